// The chore, every pupil's first duty: twice at the woodpile, the well or the broom, in a room of the sect's home.
// `intparam1` counts the rounds done.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/posts.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sects.h"
#include "quests/sect/SectQuest.h"
#include "quests/sect/sect_grounds.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The texts follow the name of the room, and %1 is the amount.
struct Chore {
    JueSeType kind;
    const char* amount;
    const char* order;
    const char* firstNote;
};

// In the order in which a pupil meets them, one a year.
constexpr std::array chores{
    Chore{JueSeType::打扫, "2次", "很久没有打扫了，去那里打扫%1吧。", "很久没有打扫了，去那里打扫%1。"},
    Chore{JueSeType::挑水, "2缸", "的水不够用了，去那里挑满%1井水吧。", "的水不够用了，去那里挑满%1井水。"},
    Chore{JueSeType::砍柴, "2堆", "的柴不够用了，去那里把%1木头砍成木柴吧。", "的柴不够用了，去将%1木头砍成木柴。"},
};

class QM_DaZa : public SectQuest {
    static constexpr int firstAge = 15;
    static constexpr int rounds = 2;
    static constexpr int pocketMoney = 100;

    static Chore chooseChore()
    {
        const int year = hero()->f_old - firstAge;
        return year >= 0 && year < int(chores.size()) ? chores[year] : pick(chores);
    }

    // The very first chore is in the main hall, where the tutorial leads.
    static Row<M_Area> chooseRoom()
    {
        const Rows<M_Area> rooms = M_Area::FindEntities([home = homeOf(hero()->f_menpai)](const M_Area& area) {
            return area.f_didian == home && area.f_groundtype == BattleBackGround::室内 && !area.f_islock &&
                   area.f_defaultnpc.isEmpty();
        });
        return hero()->f_old == firstAge || rooms.empty() ? heroSectGrounds().hall : pick(rooms);
    }

    Assignment assign(QuestDialogueInfo&) override
    {
        const Chore chore = chooseChore();
        const Row<M_Area> room = chooseRoom();
        const Row<M_Npc> spot = M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_type == chore.kind; });
        spot->f_area = room->f_name;
        spot->f_isescape = false;
        return {
            .target = spot->f_name,
            .contribution = 20,
            .speech = inSpeech(room->f_chnname) + QString(chore.order).arg(inSpeech(chore.amount)),
            .journal = inJournal(room->f_chnname) + QString(chore.firstNote).arg(inJournal(chore.amount)) + "\n" +
                       enumName(chore.kind) + ":" + tally(0, rounds),
        };
    }

    // The chore's conversation names the chore it is for; only the one that the steward ordered counts.
    const Keys& keys() const override
    {
        static const Keys table{{"砍柴", &QM_DaZa::doChore}, {"挑水", &QM_DaZa::doChore}, {"打扫", &QM_DaZa::doChore}};
        return table;
    }

    void doChore(const QuestMsg& msg, QuestDialogueInfo& info)
    {
        if (msg.message != enumName(target()->f_type))
            return;
        const int done = ++renwu()->f_intparam1;
        info.variables["isjixudaza"] = done < rounds;
        if (done < rounds) {
            advance(handedOutStep(), progressNote(done));
        } else {
            target()->f_isescape = true;
            target()->f_area.clear();
            complete("已完成" + msg.message + "任务");
        }
    }

    QString progressNote(int done) const
    {
        const Chore& chore = *std::ranges::find(chores, target()->f_type, &Chore::kind);
        const QString words = chore.kind == JueSeType::打扫 ? chore.firstNote : chore.order;
        return inJournal(M_Area::GetEntity(target()->f_area)->f_chnname) + words.arg(inJournal(chore.amount)) + "\n" +
               enumName(chore.kind) + "：" + tally(done, rounds);
    }

    bool handOver() override
    {
        nextTutorialStep();
        return true;
    }

    ItemRare giftGrade() const override { return ItemRare::一阶; }

    void payExtra() override
    {
        hero()->f_gold += pocketMoney;
        GameResult::Append("获得了 " + ToGoldString(pocketMoney), ResultType::GOOD);
    }

    void lapse() override
    {
        SectQuest::lapse();
        target()->f_area.clear();
    }
};

const QuestKind<QM_DaZa> kind(QuestType::门派_打杂);

} // namespace
} // namespace liunian
