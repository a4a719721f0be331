// A stranger stakes a title on a duel with the famous hero. Declining costs fame, and losing costs more.

#include "economy/titles.h"
#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/ShangBing.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Offers a duel in which the hero can win a title and risks fame. cast() gathers challengers and
// titles, and stage() picks one of each and stores the title's key, which win() uses to grant it.
// Declining and losing both cost fame, but only declining offers an undo and only losing may
// injure.
class E_TiaoZhan : public FightEvent {
public:
    E_TiaoZhan() : FightEvent("Event_TiaoZhan", {"挑战"}) {}

private:
    // A famous hero, a stranger of about the same strength, and a title still to be won.
    bool cast() override
    {
        // Without fame there is nothing to attract a challenger, and the searches below are
        // skipped.
        if (hero()->f_mingsheng <= 0)
            return false;
        m_challengers = ordinaryCharacters(relativeToHero(0.75f, 1.25f), isOfAnotherSect);
        m_titles = titles();
        // Both lists must be filled, since stage() picks from each without checking again.
        return isCrowd(m_challengers) && !m_titles.empty();
    }

    // Fame of 50 gives 20 + 10 = 30.
    int weight() const override { return roundToInt(float(hero()->f_mingsheng) * 0.4f) + 10; }

    void stage() override
    {
        // The row returned by castStranger() is used both as the speaker and for the name in the
        // text, so the two agree.
        const Row<M_Npc> challenger = castStranger(pick(m_challengers));
        m_ChengHao = pick(m_titles)->f_name;
        open(challenger, {{"chenghao", m_ChengHao}, {"duishou", fullName(challenger)}});
    }

    static Rows<M_ChengHao> titles()
    {
        using enum ChengHaoRare;
        // Indexed by the hero's standing, so standing 2 draws from 中级. The table has five entries
        // and at() throws beyond index 4, so a new standing needs a new entry here.
        constexpr std::array gradeByStanding{初级, 初级, 中级, 中级, 高级};
        return drawableTitles(gradeByStanding.at(int(hero()->f_dengji)));
    }

    const Keys& keys() const override
    {
        static const Keys table{{"拒绝挑战", &E_TiaoZhan::decline}};
        return table;
    }

    void decline(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        outcome.loseFame(10, 0.18f);
        outcome.offerUndo(answer);
    }

    // The title is fetched by the key saved in stage(), so the one granted is the one the
    // challenger named.
    void win(Outcome& outcome) override { outcome.gain(grantTitle(M_ChengHao::GetEntity(m_ChengHao))); }

    void lose(Outcome& outcome) override
    {
        outcome.loseFame(18, 0.32f);
        outcome.mayInjure();
    }

    Rows<M_Npc> m_challengers;
    Rows<M_ChengHao> m_titles;
    QString m_ChengHao;
};

const EventKind<E_TiaoZhan> kind(Events::挑战);

} // namespace
} // namespace liunian
