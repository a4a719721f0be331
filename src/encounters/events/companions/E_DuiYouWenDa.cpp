// Round the evening fire a teammate asks the hero's mind on a question of right and wrong.

#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Any teammate may ask, whatever the friendship. The answer touches only the hero's chivalry,
// through answerConscience, and never the bond with the speaker.
class E_DuiYouWenDa : public DrawnEvent {
public:
    E_DuiYouWenDa() : DrawnEvent({.conversation = "Event_DuiYouWenDa"}) {}

private:
    bool cast() override
    {
        m_teammates = teammates();
        return !m_teammates.empty();
    }

    // One teammate gives 17, five give 25: the size of the company matters little.
    int weight() const override { return 2 * int(m_teammates.size()) + 15; }
    void stage() override { open(pick(m_teammates)); }

    const Keys& keys() const override
    {
        static const Keys table{{"善", &E_DuiYouWenDa::sideWithGood}, {"恶", &E_DuiYouWenDa::sideWithEvil}};
        return table;
    }

    void sideWithGood() { answerConscience(true, 15); }
    void sideWithEvil() { answerConscience(false, 15); }

    Rows<M_Npc> m_teammates;
};

const EventKind<E_DuiYouWenDa> kind(Events::队友问答);

} // namespace

void answerConscience(bool isGood, int most)
{
    int& xiayi = hero()->f_xiayi;
    // Keeps the value between -100 and 100. At 92 a good answer adds 8 instead of 15; at -95 an
    // evil one takes 5.
    const int change = std::min(isGood ? 100 - xiayi : xiayi + 100, most);
    // At the bound there is nothing left to move, so no result is opened at all. A value already
    // past the bound gives a negative change and ends here too.
    if (change < 1)
        return;
    GameResult::Begin();
    xiayi += isGood ? change : -change;
    GameResult::Append(QString(isGood ? "侠义值 +%1" : "侠义值 -%1").arg(change),
                       isGood ? ResultType::GOOD : ResultType::BAD);
}

} // namespace liunian
