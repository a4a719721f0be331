// A teammate who holds the hero dear brings a present: goods of the grade it likes best, and now and then, from the
// closest of friends, a piece of gear.

#include "economy/prizes.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class E_LiWu : public DrawnEvent {
public:
    E_LiWu() : DrawnEvent({.conversation = "Event_LiWu"}) {}

private:
    static constexpr int fondness = 200;

    static Rows<M_GItem> presentsOf(ItemRare grade, bool isGear)
    {
        return M_GItem::FindEntities([&](const M_GItem& item) {
            if (item.f_rare != grade)
                return false;
            return isGear ? isZhuangBei(item.f_type) && bool(recipeOf(item.f_name)) : isArtsGoods(item.f_type);
        });
    }

    // A teammate of a grade that no goods are made in has nothing to give.
    bool cast() override
    {
        m_givers.clear();
        m_weight = 0;
        for (const Row<M_Npc>& teammate : teammates()) {
            if (teammate->f_qinmidu < fondness || presentsOf(teammate->f_likerare, false).empty())
                continue;
            const int above = teammate->f_qinmidu - fondness;
            m_weight += floorToInt(float(above) / 10.0f);
            for (int entry = 0; entry < floorToInt(float(above) / 5.0f); ++entry)
                m_givers.push_back(teammate);
        }
        return m_weight > 0;
    }

    int weight() const override { return m_weight; }

    void stage() override
    {
        const Row<M_Npc> giver = pick(m_givers);
        Rows<M_GItem> presents;
        if (giver->f_qinmidu == closestFriendship && randomInt(0, 100) < 10)
            presents = presentsOf(giver->f_likerare, true);
        if (presents.empty())
            presents = presentsOf(giver->f_likerare, false);
        const Row<M_GItem> present = pick(presents);
        m_present = present->f_name;
        open(giver, {{"daoju", present->f_chnname}});
    }

    // The present is the last that happens: accepting it resumes the year.
    const Keys& keys() const override
    {
        static const Keys table{{"收下礼物", &E_LiWu::accept}};
        return table;
    }

    void accept()
    {
        const Row<M_GItem> present = M_GItem::GetEntity(m_present);
        const Outcome outcome;
        outcome.gain("获得了「" + present->f_chnname + "」");
        if (isZhuangBei(present->f_type))
            awardGear(recipeOf(present->f_name));
        else
            AddToXingNang(present, heroKey, 1)->f_isnew = true;
        finish();
    }

    Rows<M_Npc> m_givers;
    int m_weight = 0;
    QString m_present;
};

const EventKind<E_LiWu> kind(Events::送礼);

} // namespace
} // namespace liunian
