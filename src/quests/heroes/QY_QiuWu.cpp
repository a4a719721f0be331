// A friend's wish for a fine piece of the kind that the friend collects: the hero finds one and brings it.

#include "dialogue/emphasis.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/heroes/Wish.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// ReceiveMsg() switches between Seeking and Found as the bag changes; Check() sets Brought once
// the lover is met with the piece in hand.
enum Step { Seeking = 1, Brought = 2, Found = 10 };
constexpr int bringing = 2; // The conversation's step at which the lover takes the piece.

// Messages after which the bag may hold more or fewer of the piece. Selling is among them, so a
// wish can fall back from Found to Seeking.
const QStringList recountingKeys{"采集", "生产", "购买", "出售"};

QuestPlot seekingPlot()
{
    return {
        .conversation = "QingYuan_QiuWu",
        .stages = {{Seeking, "seeking", Visit::Giver, true, bringing},
                   {Found, "found", Visit::Giver, true, bringing},
                   {Brought, "bring", Visit::Giver}},
    };
}

// How the lover speaks of the kind of thing wanted.
QString kindWord(ItemType type)
{
    // A type outside this table gives an empty word.
    static const QMap<ItemType, QString> words{{ItemType::琴谱, "丝竹"}, {ItemType::棋谱, "对弈"},
                                               {ItemType::书法, "书墨"}, {ItemType::绘画, "丹青"},
                                               {ItemType::茶类, "茗茶"}, {ItemType::酒类, "杜康"}};
    return words.value(type);
}

class QY_QiuWu : public Wish {
public:
    QY_QiuWu() : Wish(seekingPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_GItem> item = M_GItem::GetEntity(M_QingYuan::GetEntity(request.stringParam)->f_missiontarget);
        const Row<M_RenWu> row = createWish(request, LIUNIAN_STEP(Seeking), info);
        // Must be set before journal() is called, which looks the piece up by this key.
        row->f_missiontarget = item->f_name;
        // The number of pieces that handOver() takes from the stack.
        row->f_intparam1 = 1;
        row->f_detail = journal();
        DB::Save();
        info.variables["missionitemtype"] = kindWord(item->f_type);
        info.variables["missiontarget"] = item->f_chnname;
    }

    // The hero's bag is read, not the step: a piece found in any way is offered at once.
    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        // The base check comes first and so sees the step as it stood before this visit; the row
        // moves to Brought after it. A row already at Brought is left alone, which spares a save
        // on each further visit.
        Wish::Check(npc, info);
        if (isSetAside() || !isLover(npc) || heldCount() < 1 || step() == Brought)
            return;
        renwu()->f_step = LIUNIAN_STEP(Brought);
        DB::Save();
    }

    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) override
    {
        // These messages bypass Wish::ReceiveMsg() and its test of the sender, since the hero may
        // gather or trade far from the lover.
        if (!recountingKeys.contains(msg.message))
            return Wish::ReceiveMsg(msg, info);
        if (isSetAside())
            return;
        renwu()->f_detail = journal();
        // Buying the first piece makes the count 1, the step Found and the journal's end （1/1）;
        // selling it again gives 0, Seeking and （0/1）. This also takes back a Brought step when
        // the piece is gone.
        renwu()->f_step = heldCount() < 1 ? LIUNIAN_STEP(Seeking) : LIUNIAN_STEP(Found);
        DB::Save();
    }

private:
    Row<M_GItem> wanted() const { return M_GItem::GetEntity(renwu()->f_missiontarget); }

    Row<M_XingNang> heldStack() const
    {
        // Finds one stack, which must belong to the hero: the same item in another character's bag
        // does not count.
        return M_XingNang::FindEntity([&, key = renwu()->f_missiontarget](const M_XingNang& stack) {
            return stack.f_daojuname == key && stack.f_juesename == heroKey;
        });
    }

    int heldCount() const
    {
        const Row<M_XingNang> stack = heldStack();
        return stack ? stack->f_qty : 0;
    }

    QString journal() const
    {
        return "帮助" + inJournal(fullName(lover())) + "寻找" + inJournal(wanted()->f_chnname) + "。" +
               inJournal(QString("（%1/1）").arg(heldCount()));
    }

    // Asks the bag, not the step, so a piece that came without one of the recounting messages is
    // noticed too.
    bool isReady(const QuestStage&) const override { return heldCount() >= 1; }

    void describe(const QuestStage&, QuestDialogueInfo& info) const override
    {
        info.variables["missiontarget"] = wanted()->f_chnname;
        info.variables["rewarditem"] = rewardItem() ? rewardItem()->f_chnname : QString();
    }

    // The plot has no fights, so there is nothing to settle.
    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap&) override {}

    const Keys& keys() const override
    {
        static const Keys table{{"情缘寻物奖励", &QY_QiuWu::handOver}};
        return table;
    }

    void handOver(QuestDialogueInfo& info)
    {
        const Row<M_XingNang> stack = heldStack();
        // The piece may have left the bag since the scene was offered; then nothing is taken and
        // the wish stays open.
        if (!stack)
            return;
        // One piece goes: a stack of 3 stays with 2, while a stack of 1 falls to 0 and is deleted,
        // so that no empty stack is left behind.
        stack->f_qty -= renwu()->f_intparam1;
        if (stack->f_qty < 1)
            stack.Delete();
        GameResult::Begin();
        GameResult::Append("失去了 「" + wanted()->f_chnname + "」", ResultType::BAD);
        // The result was begun above for the line about the loss. Passing true keeps fulfil() from
        // beginning another, and loss and reward stand together.
        fulfil(info, /*isResultOpen=*/true);
    }
};

const QuestKind<QY_QiuWu> kind(QuestType::情缘_求物);

} // namespace
} // namespace liunian
