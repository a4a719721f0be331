// Someone of the other sex, weaker than the hero and of another sect, asks to come along.

#include "dialogue/party.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// The suitors are gathered once in cast, and stage picks the one who speaks. The party changes
// only in join, through joinParty.
class E_YiXingDuiYou : public DrawnEvent {
public:
    E_YiXingDuiYou() : DrawnEvent({.conversation = "Event_YiXingDuiYou"}) {}

private:
    static constexpr int lastAge = 39;
    static constexpr int mostTeammates = 5;

    bool cast() override
    {
        // Five teammates still let the event come, and accepting then makes six; with six already
        // there it is ruled out.
        if (hero()->f_old > lastAge || int(teammates().size()) > mostTeammates)
            return false;
        // Weaker is meant strictly: a character whose f_gongli equals the hero's is passed over,
        // as is one with no area.
        m_suitors = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_sex != hero()->f_sex && npc.f_type == JueSeType::普通 && !npc.f_isteammate &&
                   npc.f_gongli < hero()->f_gongli && !npc.f_area.isEmpty() && npc.f_menpai != hero()->f_menpai;
        });
        return !m_suitors.empty();
    }

    // Falls by one a year, from 25 at twenty to 6 at thirty-nine. The age limit in cast keeps it
    // above zero.
    int weight() const override { return 45 - hero()->f_old; }

    void stage() override
    {
        const Row<M_Npc> suitor = pick(m_suitors);
        open(suitor, {{"chenghu", GetChengHu(hero()->f_sex)}, {"xingming", fullName(suitor)}});
    }

    const Keys& keys() const override
    {
        // Only consent has a handler in this table; no other answer changes anything through it.
        static const Keys table{{"同意入队", &E_YiXingDuiYou::join}};
        return table;
    }

    void join()
    {
        const Outcome outcome;
        outcome.gain(fullName(speaker()) + "成为了你的队友");
        joinParty(speaker());
    }

    Rows<M_Npc> m_suitors;
};

const EventKind<E_YiXingDuiYou> kind(Events::异性队友);

} // namespace
} // namespace liunian
