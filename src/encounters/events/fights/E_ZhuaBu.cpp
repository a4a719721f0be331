// A constable comes for a hero of ill repute. Whoever ends up in a cell spends part of the year getting out.

#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/hero.h"

namespace liunian {
namespace {

class E_ZhuaBu : public FightEvent {
public:
    E_ZhuaBu() : FightEvent("Event_ZhuaBu", "抓捕") {}

    static int GetPercent()
    {
        const int infamy = -hero()->f_xiayi;
        return infamy > 0 && isCrowd(constables()) ? roundToInt(float(infamy) * 0.8f) + 15 : 0;
    }

    void Init() override { open(castStranger(pick(constables())), {{"zhujue", fullName(hero())}}); }

private:
    static constexpr int escapeEffort = 2;

    static Rows<M_Npc> constables() { return ordinaryCharacters(relativeToHero(0.9f, 1.2f)); }

    void lose(QuestDialogueInfo& info) override
    {
        allowUndo(info);
        ShangBing::GetShangBing(false);
    }

    void choose(const QString& choice, QuestDialogueInfo&) override
    {
        if (choice == "越狱") {
            hero()->f_xingdongli -= escapeEffort;
            GameResult::Post(QString("行动力 -%1").arg(escapeEffort), ResultType::BAD);
        }
    }
};

const EventKind<E_ZhuaBu> kind(Events::抓捕);

} // namespace
} // namespace liunian
