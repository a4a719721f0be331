// An elder of the hero's sect puts a case to the hero: would you save this one?

#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "engine/random.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Has an elder of the hero's own sect ask a question of conscience. cast() gathers the elders into
// m_elders and stage() picks one of them, so cast() has to come first. Both answers go to
// answerConscience() with the same amount and differ just in the flag.
class E_TongMenWenDa : public DrawnEvent {
public:
    E_TongMenWenDa() : DrawnEvent({.conversation = "Event_TongMenWenDa"}) {}

private:
    bool cast() override
    {
        if (hero()->f_menpai == MenPai::江湖)
            return false;
        m_elders = M_Npc::FindEntities([](const M_Npc& npc) {
            // An elder on bad terms with the hero, with 亲密度 below 0, is left out; exactly 0 still
            // counts.
            return npc.f_menpai == hero()->f_menpai && npc.f_type == JueSeType::普通 && npc.f_qinmidu >= 0 &&
                   (npc.f_diwei == DiWei::长老 || npc.f_diwei == DiWei::护法);
        });
        // Two elders are required although stage() picks one.
        return m_elders.size() >= 2;
    }

    int weight() const override { return 25; }
    void stage() override { open(pick(m_elders), {{"zhujue", fullName(hero())}}); }

    const Keys& keys() const override
    {
        static const Keys table{{"救", &E_TongMenWenDa::rescue}, {"不救", &E_TongMenWenDa::walkOn}};
        return table;
    }

    void rescue() { answerConscience(true, 10); }
    void walkOn() { answerConscience(false, 10); }

    Rows<M_Npc> m_elders;
};

const EventKind<E_TongMenWenDa> kind(Events::同门问答);

} // namespace
} // namespace liunian
