// A travelling merchant with one piece of gear of a named kind, fit for the hero's standing, at the mean price of its
// class. The piece is forged when it is bought, and may come out finer.

#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using enum ItemType;
constexpr std::array wares{防具, 拳套, 刀, 剑, 枪, 棍, 暗器};

class A_XingShangRen : public Stall {
public:
    KindScript script() const override { return {.conversations = {"A_XingShangRen"}}; }

private:
    bool cast() override
    {
        const auto grade = ItemRare(int(hero()->f_dengji));
        m_goods = M_GItem::FindEntities([&](const M_GItem& item) {
            return item.f_rare == grade && std::ranges::find(wares, item.f_type) != wares.end();
        });
        m_forgeable = m_goods;
        std::erase_if(m_forgeable, [](const Row<M_GItem>& item) { return !recipeOf(item->f_name); });
        return !m_forgeable.empty() && findStalls();
    }

    int weight() const override { return 18; }

    void stage() override
    {
        float total = 0;
        for (const Row<M_GItem>& item : m_goods)
            total += item->f_ccost;
        const int price = roundToInt(total / float(m_goods.size() * 100)) * 100;

        const Row<M_Npc> merchant = setUp("行商", "人");
        // A shopkeeper's figures under a pedlar's straw hat: he is met on the road, not behind a counter.
        merchant->f_touxiang = "NV_行商人";
        const QString rumour = "有" + inRumour("行商人") + "在" + inRumour(placeAndDistrict(area())) + "一带出现。";
        const Row<M_ShiJian> row = createRow("行商人", rumour);
        row->f_missiontarget = merchant->f_name;
        row->f_strparam1 = pick(m_forgeable)->f_name;
        row->f_intparam1 = price;
    }

    int price() const { return shiJian()->f_intparam1; }
    Row<M_GItem> offered() const { return M_GItem::GetEntity(shiJian()->f_strparam1); }

    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override
    {
        QVariantMap variables = where();
        variables.insert({{"daoju", enumName(offered()->f_type)},
                          {"chenghu", GetChengHu(hero()->f_sex)},
                          {"jiage", moneyText(price())},
                          // The offer is weighed against what the hero carries.
                          {"purse", moneyText(hero()->f_gold)},
                          {"enoughmoney", hero()->f_gold >= price()}});
        openConversation(info, "A_XingShangRen", variables);
    }

    const Keys& keys() const override
    {
        static const Keys table{{"行商人买下", &A_XingShangRen::buy}};
        return table;
    }

    void buy()
    {
        const Row<M_GItem> item = offered();
        GameResult::Begin();
        const int roll = randomInt(0, 100);
        using enum ShengChanResultType;
        awardGear(recipeOf(item->f_name), roll < 10 ? 大成功 : roll < 40 ? 成功 : 普通);
        hero()->f_gold -= price();
        GameResult::Append("失去 " + moneyText(price()), ResultType::BAD);
        GameResult::Append("获得了「" + item->f_chnname + "」", ResultType::GOOD);
        refreshHero();
        settle();
    }

    Rows<M_GItem> m_goods;
    Rows<M_GItem> m_forgeable;
};

const AffairKind<A_XingShangRen> kind(AffairType::行商人);

} // namespace
} // namespace liunian
