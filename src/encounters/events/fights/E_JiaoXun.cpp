// A gang of villains has heard of the hero and means to take the upstart down a peg, unless the hero pays.

#include "battle/GameBattle.h"
#include "economy/bag.h"
#include "encounters/events/FightEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/events/fights/villains.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_JiaoXun : public FightEvent {
public:
    E_JiaoXun() : FightEvent("Event_JiaoXun", {"出手战斗", "事件教训"}) {}

private:
    bool cast() override
    {
        m_villains = villains();
        return isGang(m_villains);
    }

    int weight() const override { return floorToInt(float(hero()->f_mingsheng) * 0.4f) + 20; }

    void stage() override
    {
        m_toll = floorToInt(randomFloat(0.2f, 0.4f) * float(hero()->f_gold));
        open(pick(m_villains), {{"xiaohao", moneyText(m_toll)}});
    }

    // The speaker comes with two friends.
    Rows<M_Npc> foes() const override { return bandOf(speaker()); }
    int companionPlaces() const override { return 2; }
    void startFight(const QString& returnKey) override { GameBattle::Event_3v3(foes(), returnKey); }

    const Keys& keys() const override
    {
        static const Keys table{{"求饶", &E_JiaoXun::beg}};
        return table;
    }

    void beg(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        outcome.loseGold(m_toll);
        outcome.offerUndo(answer);
    }

    // One thing is surely taken, and each of the others one time in ten, as much of it as they please.
    void lose(Outcome& outcome) override
    {
        outcome.losing();
        const Rows<M_XingNang> things =
            heroBagItems([](const M_XingNang& item) { return isZhuangBei(item.f_type) || isArtsGoods(item.f_type); });
        const int surely = randomInt(0, int(things.size()));
        for (int i = 0; i < int(things.size()); ++i) {
            if (i != surely && randomInt(0, 100) > 9)
                continue;
            const Row<M_XingNang>& thing = things.at(size_t(i));
            const QString name = designName(*thing);
            const int taken = thing->f_qty >= 1 ? randomInt(1, thing->f_qty + 1) : 0;
            if (taken < 1 || taken == thing->f_qty)
                thing.Delete();
            else
                thing->f_qty -= taken;
            outcome.lost("失去了「" + name + "」" + (taken >= 2 ? "×" + QString::number(taken) : QString()));
        }
        outcome.mayInjure();
    }

    Rows<M_Npc> m_villains;
    int m_toll = 0;
};

const EventKind<E_JiaoXun> kind(Events::教训);

} // namespace
} // namespace liunian
