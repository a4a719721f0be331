/*
 * Draws a recipe for the sect's yearly offer, supplies the hero with its materials, and follows
 * his bag until the finished pieces can be handed in. getRenWu() has to run before assign(),
 * because the drawn recipe passes between them through the shared OfferedRecipe. From then on
 * hear() moves the duty between handedOut and made as the hero's holdings change. The giver's
 * conversation opens the choice of pieces, its confirmation leads to deliverProduct(), and at
 * reportDue only the report remains.
 */
#include "quests/sect/QM_ShengChan.h"

#include "dialogue/emphasis.h"
#include "economy/ItemChoice.h"
#include "economy/life_skills.h"
#include "engine/random.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// By the product's grade.
constexpr std::array contributions{50, 70, 100, 150, 250};

// The defaults stand for an item that no craft here makes: 无 is not among the crafts getRenWu()
// draws, so it passes such recipes over.
struct Product {
    ShengChanType craft = ShengChanType::无;
    const char* kindWord = "";
    const char* measureWord = "";
};

Product productOf(ItemType type)
{
    using enum ShengChanType;
    static const QMap<ItemType, Product> products{
        {ItemType::丹药, {炼丹, "丹药", "份"}}, {ItemType::防具, {裁缝, "防具", "件"}},
        {ItemType::拳套, {锻造, "武器", "个"}}, {ItemType::棍, {锻造, "武器", "根"}},
        {ItemType::剑, {锻造, "武器", "把"}},   {ItemType::刀, {锻造, "武器", "把"}},
        {ItemType::枪, {锻造, "武器", "把"}},   {ItemType::暗器, {锻造, "武器", "把"}},
    };
    return products.value(type);
}

// What the yearly offer has named.
struct OfferedRecipe {
    // The f_name of the recipe. A draw that finds nothing leaves the previous name in place.
    QString m_peiFang;
};

int getReward(ItemRare rare)
{
    // The grade's number is the index, so a grade of value 2 earns 100; at() throws for a value
    // past 4.
    return contributions.at(int(rare));
}

void handOutBlueprint(const M_PeiFang& recipe, QuestDialogueInfo& info)
{
    const Row<M_GItem> blueprint = M_GItem::FindEntity(
        [&](const M_GItem& item) { return item.f_type == ItemType::图纸 && item.f_usestring == recipe.f_tuzhi; });
    // A hero who still has the blueprint gets no second one, and the tutor variables stay unset.
    if (findStack(heroKey, blueprint->f_name))
        return;
    CreateXingNang(blueprint, heroKey, 1);
    GameResult::Append("获得了" + blueprint->f_chnname, ResultType::GOOD);
    info.variables["shengchantutor"] = true;
    info.variables["itemname"] = M_GItem::GetEntity(recipe.f_chanwuname)->f_chnname;
    info.variables["tuzhiname"] = blueprint->f_chnname;
}

void handOutMaterial(const QString& key, int quantity)
{
    // A recipe with fewer than three materials leaves the spare keys empty.
    if (key.isEmpty())
        return;
    const Row<M_GItem> material = M_GItem::GetEntity(key);
    AddToXingNang(material, heroKey, quantity);
    GameResult::Append(QString("获得了 「%1」×%2").arg(material->f_chnname).arg(quantity), ResultType::GOOD);
}

const QuestKind<QM_ShengChan> kind(QuestType::门派_生产);

} // namespace

QString QM_ShengChan::getRenWu()
{
    // The craft is drawn before the recipe, so the number of recipes in a craft does not weigh on
    // its chance. If the drawn craft has none that fits, the offer is empty, even when another
    // craft has one.
    const ShengChanType craft = pick(std::array{ShengChanType::锻造, ShengChanType::裁缝, ShengChanType::炼丹});
    const int level = partyLevel(craft);
    const Row<M_PeiFang> recipe = pick(M_PeiFang::FindEntities([&](const M_PeiFang& row) {
        return row.f_isbasic && row.f_needlv <= level && row.f_chanwurare <= highestGrade() &&
               productOf(row.f_chanwutype).craft == craft;
    }));
    if (!recipe)
        return "生产（无）";
    service<OfferedRecipe>().m_peiFang = recipe->f_name;
    const Row<M_GItem> product = M_GItem::GetEntity(recipe->f_chanwuname);
    return offerLabel("生产", product, getReward(product->f_rare));
}

KindScript QM_ShengChan::script() const
{
    KindScript script = SectQuest::script();
    script.conversations << "MenPai_ShengChan";
    return script;
}

SectQuest::Assignment QM_ShengChan::assign(QuestDialogueInfo& info)
{
    const Row<M_PeiFang> recipe = M_PeiFang::GetEntity(service<OfferedRecipe>().m_peiFang);
    // Comes first: goods(), wanted() and the notes below read the order.
    order(M_GItem::GetEntity(recipe->f_chanwuname), recipe->f_chanwuqty);

    GameResult::Begin();
    if (!recipe->f_islearned)
        handOutBlueprint(*recipe, info);
    handOutMaterial(recipe->f_cailiao1, recipe->f_cailiao1qty);
    handOutMaterial(recipe->f_cailiao2, recipe->f_cailiao2qty);
    handOutMaterial(recipe->f_cailiao3, recipe->f_cailiao3qty);

    return {
        .target = goods()->f_name,
        .contribution = getReward(recipe->f_chanwurare),
        .speech = shortage() + "你领了这些材料，去生产一" + productOf(goods()->f_type).measureWord +
                  goods()->f_chnname + "回来交给我。",
        .journal = progressNote(),
    };
}

void QM_ShengChan::hear(const QuestMsg& msg, QuestDialogueInfo& info)
{
    // Once the pieces are handed in, only the report is left, whatever the bag holds.
    if (step() == reportDue)
        return;
    // Works both ways: losing a piece after made puts the duty back to handedOut with a fresh
    // count.
    if (changesHoldings(msg)) {
        if (hasEnough())
            // A step of the row alone: the giver's conversation shows the report once the pieces are made.
            advance(ConversationStep::kept(made), deliveryNote());
        else
            advance(handedOutStep(), progressNote());
    } else {
        keys().answer(*this, msg.message, msg, info);
    }
}

const Quest::Keys& QM_ShengChan::keys() const
{
    // The first key comes from the giver's conversation, the second from the game once the pieces
    // have been picked.
    static const Keys table{{"门派生产选择", &QM_ShengChan::chooseProduct},
                            {"门派生产选择确认", &QM_ShengChan::deliverProduct, SentBy::Game}};
    return table;
}

void QM_ShengChan::chooseProduct()
{
    openItemChoice(ItemChoice::sectOrder(recipeOf(goods()->f_name)));
}

void QM_ShengChan::deliverProduct()
{
    complete("已交付" + goods()->f_chnname);
    openReport();
}

void QM_ShengChan::meetGiver(QuestDialogueInfo& info)
{
    // Tested before the bag, which may no longer hold the pieces once they are handed in. With
    // neither a report due nor enough pieces, nothing is offered.
    if (step() == reportDue) {
        offerReport(info);
    } else if (hasEnough()) {
        offer(info, {"门派任务", "MenPai_ShengChan"});
        info.variables["wupin"] = goods()->f_chnname;
    }
}

// The hand-in window has taken the pieces already.
bool QM_ShengChan::handOver()
{
    reportDelivery();
    return true;
}

QString QM_ShengChan::shortage() const
{
    return QString("门派内的%1储备不足，").arg(productOf(goods()->f_type).kindWord);
}

QString QM_ShengChan::progressNote() const
{
    // For three swords this reads 生产3把, the measure word coming from productOf().
    return shortage() + "你去生产" + QString::number(wanted()) + productOf(goods()->f_type).measureWord +
           inJournal(goods()->f_chnname) + "回来。" + countNote();
}

} // namespace liunian
