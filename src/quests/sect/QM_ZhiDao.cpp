// The constabulary or an escort agency has asked the temple to coach its young men. The hero goes to the client, and
// takes on three of them at once.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

struct Client {
    const char* title;
    MenPai sect;
    const char* area;
};

constexpr std::array<Client, 2> clients{{{"捕头", MenPai::六扇门, "ly_lsm"}, {"镖头", MenPai::长风镖局, "gs_cfbj"}}};

class QM_ZhiDao : public DuelDuty {
public:
    QM_ZhiDao()
        : DuelDuty("ZhiDaoDiZi",
                   {.start = "少林指导战斗开始", .returnKey = "少林指导战斗", .sides = Sides::AgainstThree})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const Client& client = pick(clients);
        const auto candidates = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && npc.f_menpai != MenPai::少林寺 && npc.f_diwei < DiWei::掌门 &&
                   npc.f_sex == Sex::男;
        });
        const Row<M_Npc> head = made(copyFor(pick(candidates), {}, JueSeType::任务NPC橙, client.area, false));
        head->f_ming = client.title;
        head->f_menpai = client.sect;
        head->f_xing = drawSurname();
        const QString sect = ToShowString(client.sect);
        return {
            .target = head->f_name,
            .contribution = 120,
            .speech = inSpeech(sect) + "的" + inSpeech(fullName(head)) +
                      "日前委托本寺派人去指导一下他们的年轻弟子，这事就由你来办吧。",
            .journal = "前往" + inJournal(sect) + "指导" + inJournal(fullName(head)) + "的年轻弟子。",
        };
    }

    // The client's own young men, who are not his to lose: the same three of them stand up each time.
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override
    {
        if (!target())
            return {};
        const MenPai sect = target()->f_menpai;
        return {
            M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_menpai == sect && npc.f_type == JueSeType::龙套; })};
    }

    void describeTarget(QuestDialogueInfo& info) const override
    {
        info.variables["targetmenpai"] = ToShowString(target()->f_menpai);
    }

    QString deed() const override { return "已顺利指导" + ToShowString(target()->f_menpai) + "的年轻弟子"; }
    ItemRare giftGrade() const override { return ItemRare::三阶; }
};

const QuestKind<QM_ZhiDao> kind(QuestType::门派_少林_指导武功);

} // namespace
} // namespace liunian
