// A teammate who has fallen behind asks the hero for a bout. Beaten, it learns from the hero and rises a level;
// winning, it is grateful all the same. A refusal hurts.

#include "encounters/events/FightEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/GongLi.h"
#include "life/character_levels.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// The bout is settled by win or lose, while a refusal goes through keepSecret. Only a win changes
// the teammate's level; friendship can move in all three.
class E_DuiYouShengJi : public FightEvent {
public:
    E_DuiYouShengJi() : FightEvent("Event_DuiYouShengJi", {"请教"}) {}

private:
    // The highest level at which a teammate still asks, so a win can carry one to level 10 and no
    // further.
    static constexpr int highestLevel = 9;

    bool cast() override
    {
        m_pupils = M_Npc::FindEntities([](const M_Npc& npc) {
            // Each level asks for thirty points of friendship: at level 3 a teammate needs 90,
            // since 89 / 30 is floored to 2.
            return npc.f_isteammate && npc.f_dengji <= hero()->f_dengji && npc.f_lv <= highestLevel &&
                   floorToInt(float(npc.f_qinmidu) / 30.0f) >= npc.f_lv;
        });
        return !m_pupils.empty();
    }

    int weight() const override { return std::min(100, 25 * int(m_pupils.size())); }
    void stage() override { open(pick(m_pupils)); }

    void win(Outcome& outcome) override
    {
        const Row<M_Npc> pupil = speaker();
        // For a teammate held by a romance the test stops before growCloser, so the friendship
        // stays as it was and no line is shown. The level rises all the same.
        if (!isHeldByRomance(*pupil) && growCloser(*pupil, 50) >= 0)
            outcome.gain(closerLine(pupil));
        outcome.gain(fullName(pupil) + "接受了你的指点后，功力大增");
        riseALevel(*pupil);
        GongLi::Count(pupil);
        // The bounds follow the grade: a grade of value 3 draws from 6 to 12, one of value 0 from
        // 0 to 3. The sum stops at 100.
        pupil->f_mingsheng =
            std::min(100, pupil->f_mingsheng + randomInt(2 * int(pupil->f_dengji), 3 * int(pupil->f_dengji) + 3));
    }

    void lose(Outcome& outcome) override
    {
        const Row<M_Npc> pupil = speaker();
        if (!isHeldByRomance(*pupil) && growCloser(*pupil, 25) >= 0)
            outcome.gain(closerLine(pupil));
    }

    static void riseALevel(M_Npc& pupil)
    {
        // Reads the old level, so it has to stand before setLevel. A pupil who already has more
        // experience than GetDuiYouExp gives keeps it.
        pupil.f_exp = std::max(pupil.f_exp, GetDuiYouExp(pupil.f_lv));
        setLevel(pupil, pupil.f_lv + 1, growthRatesOf(pupil));
        // Comes last, so that the arts are rebuilt for a character already at the new level.
        rebuildArts(pupil, ArtPreference::MostUseful, Foundation::Unlearnt);
    }

    const Keys& keys() const override
    {
        static const Keys table{{"不便透露", &E_DuiYouShengJi::keepSecret}};
        return table;
    }

    void keepSecret(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        outcome.losing();
        // Takes 50 at most: a friendship of 30 drops to 0, and one at or below 0 does not move.
        growApart(*speaker(), 50);
        outcome.lost(apartLine(speaker()));
        outcome.offerUndo(answer);
    }

    Rows<M_Npc> m_pupils;
};

const EventKind<E_DuiYouShengJi> kind(Events::队友升级);

} // namespace
} // namespace liunian
