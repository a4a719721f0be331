// Someone whom the hero has wronged comes back with stronger company. Beating the hero cools the grudge.

#include "battle/GameBattle.h"
#include "encounters/cast.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_BaoChou : public FightEvent {
public:
    E_BaoChou() : FightEvent("Event_BaoChou", {"报仇"}) {}

private:
    static constexpr int satisfaction = 100;

    bool cast() override
    {
        m_avengers = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_qinmidu < 0;
        });
        m_allies = ordinaryCharacters(relativeToHero(1.0f, 1.5f), isOfAnotherSect);
        return !m_avengers.empty() && isCrowd(m_allies) && ShangBing::CanAddShangBing();
    }

    int weight() const override { return std::min(100, 40 * int(m_avengers.size())); }

    void stage() override
    {
        const Row<M_Npc> avenger = pick(m_avengers);
        std::erase(m_allies, avenger);
        const Row<M_Npc> ally = pick(m_allies);
        m_ally = ally->f_name;
        open(avenger, {{"bangshou", QString(fullName(ally) + GetChengHu(ally->f_sex))}});
    }

    // It grows with the avenger's means and with what is left of the grudge, up to half of the hero's purse.
    static int ransomFor(const M_Npc& avenger)
    {
        const int grudge = std::abs(roundToInt(float(avenger.f_qinmidu) / 100.0f));
        return std::min(roundToInt(float(hero()->f_gold) * 0.5f), avenger.f_gold * grudge * 7);
    }

    // The avenger brings the one who helps and a friend.
    Rows<M_Npc> foes() const override
    {
        Rows<M_Npc> foes{speaker(), M_Npc::GetEntity(m_ally)};
        if (const QString& key = speaker()->f_friend1; !key.isEmpty() && M_Npc::GetEntity(key))
            foes.push_back(M_Npc::GetEntity(key));
        return foes;
    }
    int companionPlaces() const override { return 2; }
    void startFight(const QString& returnTag) override { GameBattle::Event_3v3(foes(), returnTag); }

    void lose(Outcome& outcome) override
    {
        speaker()->f_qinmidu += satisfaction;
        outcome.gain("你与" + fullName(speaker()) + "的关系有所缓和");
        outcome.loseGold(ransomFor(*speaker()));
        outcome.injure();
    }

    Rows<M_Npc> m_avengers;
    Rows<M_Npc> m_allies;
    QString m_ally;
};

const EventKind<E_BaoChou> kind(Events::报仇);

} // namespace
} // namespace liunian
