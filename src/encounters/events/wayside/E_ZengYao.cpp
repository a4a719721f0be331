// A chivalrous stranger notices how the hero moves, and presses a medicine for the injury into the hero's hand.

#include "encounters/events/DrawnEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Gives the hero a medicine that fits one of the current injuries. cast() fills m_givers and makes
// sure that a plain medicine exists for some injury; stage() draws the medicine and keeps its key
// in m_medicine; accept() looks it up again and hands it over. The three have to run in that
// order.
class E_ZengYao : public DrawnEvent {
public:
    E_ZengYao() : DrawnEvent({.conversation = "Event_ZengYao"}) {}

private:
    static UseType cureFor(const M_ShangBing& injury)
    {
        // An injury with less than one year on it counts as a lasting one and needs the 永久 cure.
        const bool isLasting = injury.f_nianxian < 1;
        if (injury.f_type == ShangBingType::内伤)
            return isLasting ? UseType::治愈永久内伤 : UseType::治愈新的内伤;
        return isLasting ? UseType::治愈永久外伤 : UseType::治愈新的外伤;
    }

    static Row<M_GItem> medicine(UseType kind, int strength)
    {
        // The use value is a float in the table, so it is rounded before it is compared. The
        // result is empty if no item has both this use and this strength.
        return M_GItem::FindEntity(
            [&](const M_GItem& item) { return item.f_usetype == kind && roundToInt(item.f_usevalue) == strength; });
    }

    // Each injury is matched with a medicine of its own strength: a strong one one time in five.
    static Rows<M_GItem> medicines(bool isDrawn)
    {
        Rows<M_GItem> found;
        // An injury without a matching medicine adds nothing. Two injuries with the same cure add
        // it twice, which doubles its chance in the later pick.
        for (const Row<M_ShangBing>& injury : M_ShangBing::FindEntities()) {
            // Without isDrawn no dice are rolled and the strength is 1, so cast() gets a steady
            // answer. With it, 0 to 19 out of 0 to 99 gives strength 2.
            const int strength = isDrawn && randomInt(0, 100) <= 19 ? 2 : 1;
            if (const Row<M_GItem> cure = medicine(cureFor(*injury), strength))
                found.push_back(cure);
        }
        return found;
    }

    bool cast() override
    {
        if (M_ShangBing::CountEntities() == 0 || hero()->f_xiayi < 1)
            return false;
        m_givers = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_xiayi >= 1 && npc.f_qinmidu >= 0 &&
                   npc.f_menpai != hero()->f_menpai;
        });
        return !m_givers.empty() && !medicines(false).empty() && weight() > 0;
    }

    // 侠义 50 and 名声 40 give 2000 / 100 = 20. If 名声 is 0 or less, the weight is not above 0 and
    // cast() refuses.
    int weight() const override { return roundToInt(float(hero()->f_xiayi * hero()->f_mingsheng) / 100.0f); }

    void stage() override
    {
        Rows<M_GItem> cures = medicines(true);
        // The draw can ask for strong medicines that the table lacks and come back empty. The
        // plain list is the one cast() found not empty, so the pick below has something to choose
        // from.
        if (cures.empty())
            cures = medicines(false);
        const Row<M_GItem> cure = pick(cures);
        // The key is kept rather than the shown name, because accept() finds the row by it.
        m_medicine = cure->f_name;
        open(pick(m_givers), {{"chenghu", GetChengHu(hero()->f_sex)}, {"itemname", cure->f_chnname}});
    }

    // Taking the medicine is the last that happens: it resumes the year.
    const Keys& keys() const override
    {
        static const Keys table{{"收下丹药", &E_ZengYao::accept}};
        return table;
    }

    void accept()
    {
        const Row<M_GItem> cure = M_GItem::GetEntity(m_medicine);
        Outcome().gain("获得了「" + cure->f_chnname + "」");
        AddToXingNang(cure, heroKey, 1);
        finish();
    }

    Rows<M_Npc> m_givers;
    QString m_medicine;
};

const EventKind<E_ZengYao> kind(Events::赠药);

} // namespace
} // namespace liunian
