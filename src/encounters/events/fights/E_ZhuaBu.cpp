// A constable comes for a hero of ill repute. Whoever ends up in a cell spends part of the year getting out.

#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_ZhuaBu : public FightEvent {
public:
    E_ZhuaBu() : FightEvent("Event_ZhuaBu", {"抓捕"}) {}

private:
    static constexpr int escapeEffort = 2;

    bool cast() override
    {
        if (hero()->f_xiayi >= 0)
            return false;
        m_constables = ordinaryCharacters(relativeToHero(0.9f, 1.2f));
        return isCrowd(m_constables);
    }

    int weight() const override { return roundToInt(float(-hero()->f_xiayi) * 0.8f) + 15; }
    void stage() override { open(castStranger(pick(m_constables)), {{"zhujue", fullName(hero())}}); }

    void lose(Outcome& outcome) override { outcome.mayInjure(); }
    // The cell is still to come: the advert spares the hero the escape, wounded or not.
    Outcome::Undo undoRule() const override { return Outcome::Undo::AfterRisk; }

    const Keys& keys() const override
    {
        static const Keys table{{"越狱", &E_ZhuaBu::escape}};
        return table;
    }

    void escape()
    {
        hero()->f_xingdongli -= escapeEffort;
        GameResult::Post(QString("行动力 -%1").arg(escapeEffort), ResultType::BAD);
    }

    Rows<M_Npc> m_constables;
};

const EventKind<E_ZhuaBu> kind(Events::抓捕);

} // namespace
} // namespace liunian
