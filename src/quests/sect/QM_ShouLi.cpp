// The grand master's birthday: the hero finds a rare piece of art for the gift, by the shops, a raid or any other way,
// and hands it to the giver. There is nobody to meet and no conversation of its own.

#include "dialogue/emphasis.h"
#include "economy/bag.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "quests/sect/SupplyQuest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr ItemType artsTypes[]{ItemType::琴谱, ItemType::棋谱, ItemType::书法,
                               ItemType::绘画, ItemType::茶类, ItemType::酒类};

bool isArts(ItemType type)
{
    return std::ranges::count(artsTypes, type) > 0;
}

// One of the pieces that some shop has in stock: stocked by several shops, it is drawn more often. While no shop has
// any, one of those that the shops may stock.
QString drawGift()
{
    const auto stock = M_XingNang::FindEntities([](const M_XingNang& item) {
        return item.f_juesename.endsWith("_shop") && item.f_rare == ItemRare::四阶 && isArts(item.f_type);
    });
    if (!stock.empty())
        return pick(stock)->f_daojuname;
    const auto offers = M_Shop::FindEntities(
        [](const M_Shop& offer) { return offer.f_rare == ItemRare::四阶 && isArts(offer.f_type); });
    return offers.empty() ? QString() : pick(offers)->f_daojuname;
}

class QM_ShouLi : public SupplyQuest {
    Assignment assign(QuestDialogueInfo&) override
    {
        order(M_GItem::GetEntity(drawGift()), 1);
        const QString& name = goods()->f_chnname;
        return {
            .target = goods()->f_name,
            .contribution = 120,
            .speech = "今年为师祖祝寿的寿礼就由你来负责，去筹备" + inSpeech(QString::number(wanted()) + "份" + name) +
                      "回来。",
            .journal = "今年为师祖祝寿的寿礼就由你来负责，去筹备一份" + inJournal(name) + "。\n" + countNote(),
        };
    }

    void hear(const QuestMsg& msg, QuestDialogueInfo&) override
    {
        if (!QStringList{"购买", "出售", "袭击"}.contains(msg.message))
            return;
        advance(hasEnough() ? reportDueStep() : handedOutStep(),
                "今年为师祖祝寿的寿礼就由你来负责，去筹备" +
                    inJournal(QString::number(wanted()) + "份" + goods()->f_chnname) + "。\n" + countNote());
    }

    // The bag decides, and not the step.
    void meetGiver(QuestDialogueInfo& info) override
    {
        if (!hasEnough())
            return;
        offerReport(info);
        if (std::exchange(renwu()->f_step, reportDueStep()) != reportDue)
            DB::Save();
    }

    // Without the piece there is nothing to give: the report is refused and the duty stays.
    bool handOver() override
    {
        if (!hasEnough()) {
            GameResult::Append("「" + goods()->f_chnname + "」的数量不足", ResultType::BAD);
            return false;
        }
        takeFromStack(stack(), wanted());
        reportDelivery();
        return true;
    }

    ItemRare giftGrade() const override { return ItemRare::三阶; }
};

const QuestKind<QM_ShouLi> kind(QuestType::门派_武当_寿礼);

} // namespace
} // namespace liunian
