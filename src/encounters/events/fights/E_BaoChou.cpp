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

namespace liunian {
namespace {

class E_BaoChou : public FightEvent {
public:
    E_BaoChou() : FightEvent("Event_BaoChou", "报仇") {}

    static int GetPercent()
    {
        if (!isCrowd(allies()) || !ShangBing::CanAddShangBing())
            return 0;
        return std::min(100, 40 * int(avengers().size()));
    }

    void Init() override
    {
        const Row<M_Npc> avenger = pick(avengers());
        Rows<M_Npc> others = allies();
        std::erase(others, avenger);
        const Row<M_Npc> ally = pick(others);
        _ally = ally->f_name;
        open(avenger, {{"bangshou", QString(fullName(ally) + GetChengHu(ally->f_sex))}});
    }

private:
    static constexpr int satisfaction = 100;

    static Rows<M_Npc> avengers()
    {
        return M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_qinmidu < 0;
        });
    }

    static Rows<M_Npc> allies() { return ordinaryCharacters(relativeToHero(1.0f, 1.5f), isOfAnotherSect); }

    // It grows with the avenger's means and with what is left of the grudge, up to half of the hero's purse.
    static int ransomFor(const M_Npc& avenger)
    {
        const int grudge = std::abs(roundToInt(float(avenger.f_qinmidu) / 100.0f));
        return std::min(roundToInt(float(hero()->f_gold) * 0.5f), avenger.f_gold * grudge * 7);
    }

    void startFight(const QString& returnTag) override
    {
        Rows<M_Npc> foes{speaker(), M_Npc::GetEntity(_ally)};
        if (const QString& key = speaker()->f_friend1; !key.isEmpty() && M_Npc::GetEntity(key))
            foes.push_back(M_Npc::GetEntity(key));
        GameBattle::Event_3v3(foes, returnTag);
    }

    void lose(QuestDialogueInfo& info) override
    {
        speaker()->f_qinmidu += satisfaction;
        GameResult::Append("你与" + fullName(speaker()) + "的关系有所缓和", ResultType::GOOD);
        allowUndo(info);
        loseGold(ransomFor(*speaker()));
        ShangBing::AddShangBing();
    }

    QString _ally;
};

const EventKind<E_BaoChou> kind(Events::报仇);

} // namespace
} // namespace liunian
