// A monk calls on a hero of ill repute to mend their ways, with words first and then with his staff.

#include "encounters/cast.h"
#include "encounters/events/EventResult.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/hero.h"

namespace liunian {
namespace {

class E_QuanJie : public FightEvent {
public:
    E_QuanJie() : FightEvent("Event_QuanJie", "不听劝") {}

    static int GetPercent()
    {
        if (hero()->f_menpai == MenPai::少林寺 || monks().empty() || !ShangBing::CanAddShangBing())
            return 0;
        return std::max(0, -hero()->f_xiayi);
    }

    void Init() override { open(pick(monks())); }

private:
    static constexpr int freeRepentance = 50;
    static constexpr int forcedRepentance = 30;
    static constexpr int defiance = 15;
    static constexpr int lowestChivalry = -100;

    static Rows<M_Npc> monks()
    {
        return ordinaryCharacters(relativeToHero(0.75f, 1.25f), [](const M_Npc& npc) {
            return npc.f_menpai == MenPai::少林寺 || npc.f_name == "心灯大师" || npc.f_name == "枯树大师";
        });
    }

    void choose(const QString& choice, QuestDialogueInfo&) override
    {
        if (choice == "听劝") {
            hero()->f_xiayi += freeRepentance;
            GameResult::Post(QString("侠义值 +%1").arg(freeRepentance), ResultType::GOOD);
        }
    }

    void win() override
    {
        const int fall = std::min(defiance, hero()->f_xiayi - lowestChivalry);
        hero()->f_xiayi -= fall;
        GameResult::Append(QString("侠义值 -%1").arg(fall), ResultType::BAD);
    }

    // To a hero who has refused it, chivalry is a loss like any other.
    void lose(QuestDialogueInfo& info) override
    {
        allowUndo(info);
        hero()->f_xiayi += forcedRepentance;
        EventResult::Append(QString("侠义值 +%1").arg(forcedRepentance), ResultType::BAD);
        ShangBing::AddShangBing();
    }
};

const EventKind<E_QuanJie> kind(Events::劝诫);

} // namespace
} // namespace liunian
