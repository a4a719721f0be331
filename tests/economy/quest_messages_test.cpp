/*
 * Checks which messages quests receive from production, trade and the hand-in window, and at what
 * moment. A test quest writes each message into the detail text of its own row, with the number of
 * things in the bag at that time. One string compared at the end of a case therefore proves the
 * messages, their order, and that the bag had already changed when they were sent.
 */
#include "dialogue/GameQuest.h"
#include "dialogue/Quest.h"
#include "economy/EconomyTest.h"
#include "economy/equipment.h"
#include "economy/materials.h"
#include "economy/production.h"
#include "economy/trade.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "screens/economy/SongLiWindow.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

// Links the quest's row, its registration and the lookup in heard, so all three have to use this
// same value.
constexpr QuestType listening{9002};

// Writes each message into its journal, with the number of things that the hero held on hearing it.
class Listener : public Quest {
public:
    // The row made here is the one that ReceiveMsg appends to and that heard reads.
    void Create(const QuestInfo&, QuestDialogueInfo&) override { createRow(listening)->f_valid = true; }
    void Check(const Row<M_Npc>&, QuestDialogueInfo&) override {}
    bool NextYear() override { return false; }

    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo&) override
    {
        // Counts pieces and not rows, so a stack of 5 adds 5.
        int held = 0;
        for (const Row<M_XingNang>& item : heroItems())
            held += item->f_qty;
        renwu()->f_detail += QString("%1(%2)%3;").arg(msg.message, msg.stringParam).arg(held);
    }
};

// Built at program start, which registers the kind before the fixture's constructor asks for a
// quest of it.
const QuestKind<Listener> kind(listening);

class EconomyMessages : public EconomyTest {
protected:
    EconomyMessages() { GameQuest::CreateQuest({listening}); }

    static std::string heard()
    {
        // Searches by kind, as the row's key is not known to the test.
        const auto row = M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_questtype == listening; });
        return row->f_detail.toStdString();
    }

    static void handIn(SongLiWindow& window, int index)
    {
        window.selectItem(index);
        window.actionClick();
    }

    // Any pill recipe will do, since the cases set the fields that matter to them.
    const Row<M_PeiFang> pills =
        M_PeiFang::FindEntity([](const M_PeiFang& recipe) { return recipe.f_chanwutype == ItemType::丹药; });
};

TEST_F(EconomyMessages, QuestsHearOfMakingBuyingAndSellingOnceTheBagHasChanged)
{
    pills->f_needlv = 0;
    pills->f_chanwuqty = 3;
    M_ShengChanRandom::GetEntity(0)->f_liandan = 0;
    hero()->f_liandan = 5;
    // Without materials nothing is made. The journal compared at the end starts with the later
    // success, so this attempt sent no message.
    EXPECT_FALSE(produce(pills));
    for (const Material& material : materialsOf(*pills))
        giveItem(material.item, material.needed);
    ASSERT_TRUE(produce(pills));

    const M_Npc& smith = *M_Npc::GetEntity("祝铁山");
    // The numbers follow the bag: 3 pills made, 3 - 2 = 1 after the sale, 1 + 4 = 5 after the tea
    // is bought.
    Counter(smith, TradeMode::Shop, TradeSide::Sell).deal(heroItems().front(), 2);
    Counter(smith, TradeMode::Shop, TradeSide::Buy).deal(AddToXingNang(someItem(ItemType::茶类), "祝铁山_shop", 9), 4);
    EXPECT_EQ(heard(), "生产()3;出售()1;购买()5;");
}

TEST_F(EconomyMessages, TheSectTakesItsOrderOnceAndOnlyFromAStackThatCoversIt)
{
    pills->f_chanwuqty = 3;
    // The order is for 3, so a stack of 2 is refused and the window stays open for another choice.
    const auto stack = giveItem(M_GItem::GetEntity(pills->f_chanwuname), 2);
    SongLiWindow& window = *GameWindow::Show<SongLiWindow>(ItemChoice::sectOrder(pills));
    handIn(window, 0);
    EXPECT_FALSE(window.isClosed());

    stack->f_qty = 7;
    handIn(window, 0);
    // The window has closed by now, so this click must not take a second order: 7 - 3 = 4 are
    // left, and one message was sent.
    window.actionClick();
    EXPECT_EQ(heard(), "门派生产选择确认()4;");
    EXPECT_TRUE(window.isClosed());
}

TEST_F(EconomyMessages, TheSectIsNotOfferedWhatTheHeroWears)
{
    const auto worn = giveGear(ItemType::剑);
    equip(worn);
    const auto spare = giveGear(ItemType::剑);
    giveGear(ItemType::刀);
    // Two swords share the design, but the worn one is left out, and the sabre does not match the
    // order.
    EXPECT_EQ(ItemChoice::sectOrder(recipeOf(worn->f_daojuname)).tabs.front().items, Rows<M_XingNang>{spare});
}

TEST_F(EconomyMessages, AQuestIsToldWhichRowWasPickedAndNothingIsTaken)
{
    // Two rows of the same kind of sword, so the message must carry the row's own name to tell
    // which was picked.
    const Rows<M_XingNang> offered{giveGear(ItemType::剑), giveGear(ItemType::剑)};
    const ItemChoice choice = ItemChoice::forQuest(offered, "剑", "交剑");
    // Dismissing the window sends nothing, as the journal below holds a single message.
    GameWindow::Show<SongLiWindow>(choice)->dismiss();
    handIn(*GameWindow::Show<SongLiWindow>(choice), 1);
    EXPECT_EQ(heard(), "交剑(" + offered[1]->f_name.toStdString() + ")2;");
    EXPECT_FALSE(GameWindow::isShowing());
}

} // namespace
} // namespace liunian
