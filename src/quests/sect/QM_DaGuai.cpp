// Clearing the riffraff from the wilds below the sect. They are ordinary wild foes, and are back the next year.
// `intparam1` of `intparam2` are beaten; `strparam1` says where they are and `strparam2` what they are called.

#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "life/hero.h"
#include "quests/sect/SectQuest.h"
#include "quests/sect/sect_grounds.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

Rows<M_Npc> wildFoesIn(const QString& area)
{
    return M_Npc::FindEntities([&](const M_Npc& npc) { return npc.f_type == JueSeType::野怪 && npc.f_area == area; });
}

class QM_DaGuai : public SectQuest {
    Assignment assign(QuestDialogueInfo&) override
    {
        const Row<M_Area> wilds = heroSectGrounds().wilds;
        const Rows<M_Npc> foes = wildFoesIn(wilds->f_name);
        renwu()->f_intparam2 = int(foes.size());
        renwu()->f_strparam1 = placeAndDistrict(wilds);
        renwu()->f_strparam2 = foes.empty() ? QString() : fullName(foes.front());
        return {
            .target = wilds->f_name,
            .contribution = 50,
            .speech = inSpeech(quarry()) + "严重地影响了我们的出入，你去把他们消灭了。",
            .journal = progressNote(),
        };
    }

    // The fights report every wild foe beaten; only those of the duty's wilds count.
    const Keys& keys() const override
    {
        static const Keys table{{"消灭野怪", &QM_DaGuai::countBeaten, SentBy::Game}};
        return table;
    }

    void countBeaten(const QuestMsg& msg)
    {
        if (!msg.npc || msg.npc->f_area != renwu()->f_missiontarget)
            return;
        const Rows<M_Npc> foes = wildFoesIn(renwu()->f_missiontarget);
        renwu()->f_intparam1 = int(std::ranges::count_if(foes, [](const Row<M_Npc>& foe) { return foe->f_isescape; }));
        if (renwu()->f_intparam1 < int(foes.size())) {
            advance(handedOutStep(), progressNote());
        } else {
            complete("已将" + renwu()->f_strparam2 + "全部消灭");
            openReport();
        }
    }

    ItemRare giftGrade() const override { return ItemRare::二阶; }

    QString quarry() const { return renwu()->f_strparam1 + "的" + renwu()->f_strparam2; }

    QString progressNote() const
    {
        return "把" + inJournal(quarry()) + "消灭了。\n" + renwu()->f_strparam2 + ":" +
               tally(renwu()->f_intparam1, renwu()->f_intparam2);
    }
};

const QuestKind<QM_DaGuai> kind(QuestType::门派_剿匪);

} // namespace
} // namespace liunian
