// A stranger in trouble begs the hero to see a load of precious goods safely home. The hero may take it instead.

#include "encounters/events/DrawnEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Offers a choice between a fixed reward in gold and three precious goods that cost 侠义. cast()
// checks the hero and fills m_people, from which stage() then picks the stranger, so cast() has to
// run first. Helping changes just the gold, while keeping the goods ends in a loss that can be
// offered for undoing.
class E_QiuZhu : public DrawnEvent {
public:
    E_QiuZhu() : DrawnEvent({.conversation = "Event_QiuZhu"}) {}

private:
    static constexpr int reward = 500;
    static constexpr int goodsTaken = 3;

    static Rows<M_GItem> goods()
    {
        // Both tests are ranges over enum values, so they rely on the order in which ItemRare and
        // ItemType are declared: a type added between 琴谱 and 绘画 would count as precious goods too.
        return M_GItem::FindEntities([](const M_GItem& item) {
            return item.f_rare >= ItemRare::三阶 && item.f_rare <= ItemRare::四阶 && item.f_type >= ItemType::琴谱 &&
                   item.f_type <= ItemType::绘画;
        });
    }

    bool cast() override
    {
        if (hero()->f_xiayi < 0)
            return false;
        m_people = M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::普通; });
        // The weight is half the hero's 侠义, rounded, so a hero with 0 passes the test above but is
        // turned away here; 侠义 20 gives a weight of 10.
        return !m_people.empty() && int(goods().size()) >= goodsTaken && weight() > 0;
    }

    int weight() const override { return roundToInt(float(hero()->f_xiayi) * 0.5f); }

    void stage() override
    {
        const Row<M_Npc> stranger = castStranger(pick(m_people));
        // Cleared before the conversation opens, whatever the row held, so that the stranger does
        // not enter it as a teammate, for one.
        stranger->f_isteammate = stranger->f_isescape = stranger->f_isjiaotou = false;
        open(stranger);
    }

    const Keys& keys() const override
    {
        static const Keys table{{"帮助", &E_QiuZhu::help}, {"据为己有", &E_QiuZhu::keep}};
        return table;
    }

    void help()
    {
        hero()->f_gold += reward;
        Outcome().gain("得到了" + moneyText(reward));
    }

    void keep(QuestDialogueInfo& answer)
    {
        Outcome outcome;
        Rows<M_GItem> left = goods();
        // Each item picked is erased from the list, so the same row cannot come twice. The test
        // for an empty list ends the loop early if fewer than three are left.
        for (int taken = 0; taken < goodsTaken && !left.empty(); ++taken) {
            const Row<M_GItem> item = pick(left);
            std::erase(left, item);
            AddToXingNang(item, heroKey, 1);
            outcome.gain("得到了" + item->f_chnname);
        }
        outcome.losing();
        // The loss is worked out once and kept, so the amount subtracted and the amount shown are
        // the same.
        const int loss = XiaYi(hero(), false, 10, 0.3f);
        hero()->f_xiayi -= loss;
        outcome.lost(QString("侠义值 -%1").arg(loss));
        outcome.offerUndo(answer);
    }

    Rows<M_Npc> m_people;
};

const EventKind<E_QiuZhu> kind(Events::求助);

} // namespace
} // namespace liunian
