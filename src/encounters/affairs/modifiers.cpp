// The affairs that nobody plays: for a year they move a price, a commission's reward or a yield. Each is only a rumour
// and a signed percentage in its row, which the market, the agencies and the gathering spots look up.

#include "dialogue/GameQuest.h"
#include "dialogue/emphasis.h"
#include "encounters/affairs/AffairClass.h"
#include "engine/random.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

constexpr const char* green = "#085C00FF";
constexpr const char* red = "#A0373AFF";

// One direction in which a value can go. The two bounds are positive, and the sign alone makes the
// result a loss or a gain.
struct Swing {
    const char* word;
    const char* colour;
    int sign;
    int least; // In percent, both ends included.
    int most;
};

// Leaves the kinds to supply a weight and a stage(), which calls createSwing() with a subject and
// two swings. The row comes back so that a kind can add what the change applies to.
class Modifier : public AffairClass {
protected:
    // Nobody is needed to move a price.
    bool cast() override { return true; }

    // The rumour is the subject, followed by the way it went.
    Row<M_ShiJian> createSwing(const QString& label, const QString& subject, const Swing& down, const Swing& up)
    {
        // The draw gives 0 or 1, so down and up are equally likely.
        const Swing& swing = randomInt(0, 2) == 0 ? down : up;
        Row<M_ShiJian> row = createRow(label, subject + colored(swing.word, swing.colour) + "。");
        // The upper end of the draw is left out, hence the + 1. For a fall of 20 to 49 the draw
        // runs from 20 up to but not including 50, and the row gets -20 to -49.
        row->f_intparam1 = swing.sign * randomInt(swing.least, swing.most + 1);
        return row;
    }
};

class PriceModifier : public Modifier {
public:
    PriceModifier(const char* goods, const char* itemTypes, const char* crashColour = green)
        : m_goods(goods), m_itemTypes(itemTypes), m_crashColour(crashColour)
    {
    }

    int weight() const override { return 2; }

    void stage() override
    {
        // Prices move by -15 to -39 or by +30 to +59 percent. These swings are built here because
        // the colour of a crash differs between goods.
        const Swing crash{"暴跌", m_crashColour, -1, 15, 39};
        const Swing boom{"暴涨", red, +1, 30, 59};
        // The row's target holds item types, not a character. It is kept apart from the name in
        // the rumour, since one name can cover several types.
        createSwing("价格", "各地" + inRumour(m_goods) + "价格", crash, boom)->f_missiontarget = m_itemTypes;
    }

private:
    // Plain pointers that own nothing, so the text has to outlive the object. The string literals
    // in the registrations below last as long as the program.
    const char* m_goods;
    const char* m_itemTypes;
    const char* m_crashColour;
};

// Shared by rewards and yields: -20 to -49 percent, or +50 to +79.
constexpr Swing fall{"下降", green, -1, 20, 49};
constexpr Swing rise{"提升", red, +1, 50, 79};

class RewardModifier : public Modifier {
public:
    RewardModifier(QuestType commission, const char* agency, const char* work)
        : m_commission(commission), m_agency(agency), m_work(work)
    {
    }

    // Nobody gossips about the pay for work that is not on offer.
    bool cast() override { return GameQuest::hasKind(m_commission); }
    int weight() const override { return 7; }
    void stage() override { createSwing("奖励", "今年" + inRumour(m_agency) + m_work + "奖励", fall, rise); }

private:
    // Used only to decide whether the affair can happen. The rumour is built from the other two
    // texts.
    QuestType m_commission;
    const char* m_agency;
    const char* m_work;
};

class YieldModifier : public Modifier {
public:
    YieldModifier(const char* spots, ItemType goods) : m_spots(spots), m_goods(goods) {}

    int weight() const override { return 7; }

    void stage() override
    {
        const QString goods = enumName(m_goods);
        // The same name goes into the rumour and into the row, so what players read and what the
        // row says about the goods agree.
        createSwing("采集", "今年各地" + inRumour(m_spots) + "的" + goods + "数量", fall, rise)->f_strparam1 = goods;
    }

private:
    const char* m_spots;
    ItemType m_goods;
};

// The first text is the name in the rumour, the second the item types for the row.
const AffairKind<PriceModifier> A_Price_Qin(AffairType::琴价格, "琴谱", "琴谱");
const AffairKind<PriceModifier> A_Price_Qi(AffairType::棋价格, "棋谱", "棋谱");
const AffairKind<PriceModifier> A_Price_Shu(AffairType::书价格, "书法", "书法");
const AffairKind<PriceModifier> A_Price_Hua(AffairType::画价格, "绘画", "绘画");
const AffairKind<PriceModifier> A_Price_Cha(AffairType::茶价格, "茶类", "茶类");
const AffairKind<PriceModifier> A_Price_Jiu(AffairType::酒价格, "酒类", "酒类");
const AffairKind<PriceModifier> A_Price_DanYao(AffairType::丹药价格, "丹药", "丹药");
const AffairKind<PriceModifier> A_Price_FangJu(AffairType::防具价格, "防具", "防具");
const AffairKind<PriceModifier> A_Price_QuanTao(AffairType::拳套价格, "拳套", "拳套");
// One affair for two types: blades and swords share a single percentage, with the types separated
// by a comma.
const AffairKind<PriceModifier> A_Price_DaoJian(AffairType::刀剑价格, "刀剑", "刀,剑");
const AffairKind<PriceModifier> A_Price_QiangBang(AffairType::枪棒价格, "枪棒", "枪,棍");
// The one kind that passes its own crash colour, so its fall is shown in the same red as a rise.
const AffairKind<PriceModifier> A_Price_Anqi(AffairType::暗器价格, "暗器", "暗器", red);

const AffairKind<RewardModifier> A_Weituo_LSM(AffairType::六扇门奖励, QuestType::抓捕, "锦衣卫", "追捕悬赏");
const AffairKind<RewardModifier> A_Weituo_CFBJ(AffairType::镖局奖励, QuestType::运镖, "厉风镖局", "运镖委托");
const AffairKind<RewardModifier> A_Weituo_ZHG(AffairType::追魂阁奖励, QuestType::行刺, "追魂阁", "行刺密令");

const AffairKind<YieldModifier> A_CaiJi_WK(AffairType::挖矿数量, "挖矿点", ItemType::矿石);
const AffairKind<YieldModifier> A_CaiJi_CY(AffairType::采药数量, "采药点", ItemType::草药);
const AffairKind<YieldModifier> A_CaiJi_DL(AffairType::打猎数量, "打猎点", ItemType::皮毛);

} // namespace
} // namespace liunian
