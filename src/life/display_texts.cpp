/*
 * Turns enum values, amounts and a few table rows into the Chinese text shown to the player. Most
 * functions hand an enum value to `word`, which uses it as a position in a literal list, so the
 * order of such a list must match the numeric values of its enum. Mappings that share answers or
 * cover scattered values use a switch or a table of pairs instead. Only the sect name depends on
 * the current game, through the hero and sect rows; the rest work from their arguments alone. An
 * unknown value generally gives an empty text or a general word, not an error.
 */
#include "life/display_texts.h"

#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

// The word at an index, or an empty text outside the list.
template <class Index>
QString word(Index index, std::initializer_list<const char*> words)
{
    // Both bounds are compared as int, so a negative index fails the first test instead of turning
    // into a huge unsigned position. With three words, index 2 gives the last one and index 3 an
    // empty text.
    return int(index) >= 0 && int(index) < int(words.size()) ? QString::fromUtf8(words.begin()[int(index)]) : QString();
}

// Replaces each "{}" in the text. A text without the mark comes back unchanged and the number is
// dropped.
QString withNumber(const char* text, int number)
{
    return QString::fromUtf8(text).replace("{}", QString::number(number));
}

} // namespace

QString ToShowString(MenPai menpai)
{
    const auto zhuJue = hero();
    const auto sect = sectInfo();
    // The null test lets a sect be named while there is no hero row. The hero's own name for the
    // sect applies only if the hero is 掌门 of this very sect; a blank name falls through to the
    // list.
    const bool isLedByHero = zhuJue && zhuJue->f_menpai == menpai && zhuJue->f_diwei == DiWei::掌门;
    if (isLedByHero && sect && !sect->f_menpainame.isEmpty())
        return sect->f_menpainame;
    // These words differ from enumerators such as 少林寺 and 丐帮, which GetShowName uses, so the
    // enumerator's name is no substitute for this list.
    return word(menpai, {"菩提门", "真武教", "十方寨", "七星观", "潇湘剑派", "长生门", "玄女斋", "蓬莱帮", "幽冥教",
                         "百花门", "罗刹教", "断魂庄", "锦衣卫", "金光寺", "追魂阁", "厉风镖局", "江湖人士", "九曜会"});
}

QString ToShowString(DiWei diwei)
{
    // countGoalsAtStart matches this text against the `f_param` of rank goals. Other wording here
    // would stop those goals from being found.
    return enumName(diwei);
}

QString ToShowString(BingQiType bingqi)
{
    return enumName(bingqi);
}

QString ToShowString(ShangBingChengDu chengDu, ShangBingType type)
{
    // Any type other than 外伤 takes the second list, so position 1 reads 出血 for an outer injury and
    // 闭穴 otherwise.
    return type == ShangBingType::外伤 ? word(chengDu, {"擦伤", "出血", "骨折"})
                                       : word(chengDu, {"淤阻", "闭穴", "断脉"});
}

QString JiChuZhaoShi(BingQiType bingqi)
{
    return "基础" + GetWuGongType(bingqi);
}

QString GetWuGongType(BingQiType bingqi)
{
    return word(bingqi, {"拳法", "刀法", "剑法", "枪法", "棍法", "暗器", "内功"});
}

QString GetWuYi(BingQiType bingQiType)
{
    // Seven positions fold into four words: 1 and 2 share 刀剑, 3 and 4 share 枪棒, 0 and 6 share 拳掌.
    // Because 内功 has no word of its own here, masteryName handles it before calling this.
    return word(bingQiType, {"拳掌", "刀剑", "刀剑", "枪棒", "枪棒", "暗器", "拳掌"});
}

QString ToWuGongDesc(Dengji dengji)
{
    return word(dengji, {"略有小成", "炉火纯青", "出类拔萃", "已臻化境", "登峰造极"});
}

QString GetJiGouLvName(int lv)
{
    return word(lv, {"普通", "铜牌", "银牌", "金牌", "王牌"});
}

QString GetDanWei(ItemType itemType)
{
    switch (itemType) {
    case ItemType::琴谱:
    case ItemType::棋谱:
    case ItemType::秘笈: return "本";
    case ItemType::书法:
    case ItemType::绘画: return "幅";
    case ItemType::茶类: return "罐";
    case ItemType::酒类: return "瓶";
    case ItemType::丹药: return "颗";
    case ItemType::拳套: return "对";
    case ItemType::剑:
    case ItemType::刀:
    case ItemType::枪:
    case ItemType::暗器: return "把";
    case ItemType::棍: return "根";
    case ItemType::防具: return "件";
    case ItemType::草药: return "株";
    default: return "份";
    }
}

QString GetChengHu(Sex sex)
{
    return sex == Sex::男 ? "大侠" : "女侠";
}

QString ToTalkString(Sex sex)
{
    return GetChengHu(sex);
}

QString GetTA(Sex sex)
{
    return sex == Sex::男 ? "他" : "她";
}

QString GetNiCheng(const Row<M_ZhuJue>& zhuJue)
{
    // A given name of two or more characters stands alone. A single character takes 儿, and with no
    // given name the surname takes it: 李 with 明 gives 明儿, 李 alone gives 李儿.
    if (zhuJue->f_ming.size() > 1)
        return zhuJue->f_ming;
    return (zhuJue->f_ming.isEmpty() ? zhuJue->f_xing : zhuJue->f_ming) + "儿";
}

QString GetNiCheng2(const Row<M_ZhuJue>& zhuJue)
{
    // A short given name is joined to the surname here instead of taking 儿, so 李 with 明 gives 李明.
    return zhuJue->f_ming.size() > 1 ? zhuJue->f_ming : zhuJue->f_xing + zhuJue->f_ming;
}

QString GetJiaoQing(int qinmidu)
{
    // A step is 100 points, with everything below 100, negatives included, on the first word and
    // everything from 300 up on the last. So 299 gives 莫逆之交 and 300 gives 生死之交, the same bound
    // from which recountFriendGoals counts a close friend.
    return word(std::clamp(qinmidu / 100, 0, 3), {"泛泛之交", "君子之交", "莫逆之交", "生死之交"});
}

QString ToChnNum(int number)
{
    const QString numeral =
        word(number, {"零",   "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",  "十",
                      "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"});
    // An empty word means that the number lies outside 0 to 20, so 21 becomes "21" and -1 becomes
    // "-1".
    return numeral.isEmpty() ? QString::number(number) : numeral;
}

QString ToGoldString(int gold)
{
    // One 贯 is 1000 文. 999 stays wholly in 文, 2500 splits into 2 and 500, and 3000 still prints
    // its 0 文.
    if (gold < 1000)
        return QString("%1  文").arg(gold);
    return QString("%1  贯   %2   文").arg(gold / 1000).arg(gold % 1000);
}

QString NoSpace(QString text)
{
    // Works on its own copy, so the caller's text keeps its blanks. Blanks inside the text go too,
    // not just those at the ends.
    text.removeIf([](QChar character) { return character.isSpace(); });
    return text;
}

QString moneyText(int gold)
{
    return NoSpace(ToGoldString(gold));
}

QString emphasisedName(const M_GItem& item)
{
    // %1 stands in both the opening and closing tag and gets the same number, one above the
    // grade's value, so grade 0 uses em1. Passing both texts in one call keeps a percent sign in
    // the item's name from being read as a placeholder.
    return QString("[em%1]%2[/em%1]").arg(QString::number(int(item.f_rare) + 1), item.f_chnname);
}

QString GetShowName(FangZhen fangZhen, MenPai menPai)
{
    // The sect chooses the list and the policy the position in it. Position 0 is blank for 逍遥派,
    // 日月神教 and 五毒教, and a sect without a case also gives an empty text.
    switch (menPai) {
    case MenPai::少林寺:
        return word(fangZhen,
                    {"无为而治", "习武修禅", "开垦农田", "宣扬佛法", "增添武僧", "广招信众", "修建佛塔", "扩大规模"});
    case MenPai::武当派:
        return word(fangZhen,
                    {"无为而治", "行侠江湖", "种药炼丹", "加固道观", "以武会友", "经营药房", "增建宫殿", "扩大规模"});
    case MenPai::丐帮:
        return word(fangZhen,
                    {"无为而治", "加固关口", "酿造米酒", "修葺关隘", "网罗人才", "经营酒馆", "扩建总坛", "扩大规模"});
    case MenPai::逍遥派:
        return word(fangZhen, {"", "驯养灵雕", "采集雪莲", "增设集市", "收伏帮会", "搜集贡品", "扩展宫殿", "扩大规模"});
    case MenPai::古墓派:
        return word(fangZhen,
                    {"无为而治", "救助孤女", "养蚕缫丝", "修葺庭院", "闭门苦修", "织布制衣", "修建园林", "扩大规模"});
    case MenPai::日月神教:
        return word(fangZhen, {"", "招募恶徒", "收买贪官", "扩充分坛", "吞并势力", "洗劫富人", "修葺圣坛", "扩大规模"});
    case MenPai::五毒教:
        return word(fangZhen, {"", "提取花毒", "探寻奇花", "修建花园", "钻研毒方", "开垦花田", "扩大花圃", "扩大规模"});
    default: return {};
    }
}

QString GetDesc(FangZhen fangZhen)
{
    return word(fangZhen, {"", "战斗力++，凝聚力+", "生产力++，凝聚力+", "战斗力+，生产力+，凝聚力++",
                           "战斗力+++，凝聚力+", "生产力+++，凝聚力+", "战斗力++，生产力++，凝聚力++", "门派规模+"});
}

QString getDesc(BuffType buffType, int layer)
{
    // The 0 printed after the mark makes a layer worth ten percent: 3 layers of 猛攻 read 30%.
    // Movement states double the layer first, so 2 layers read 40%. 中毒 and 烈火 have no such 0 and
    // show points, so 2 layers read 6 and 24.
    switch (buffType) {
    case BuffType::猛攻: return withNumber("伤害提升{}0%。", layer);
    case BuffType::坚守: return withNumber("防御提升{}0%。", layer);
    case BuffType::神速: return withNumber("速度提升{}0%。", layer);
    case BuffType::神行: return withNumber("移动距离提升{}0%。", 2 * layer);
    case BuffType::聚气: return withNumber("真气回复速度提升{}0%。", layer);
    case BuffType::内伤: return withNumber("防御降低{}0%。", layer);
    case BuffType::脱臼: return withNumber("伤害降低{}0%。", layer);
    case BuffType::封穴: return "一段时间无法行动。";
    case BuffType::目盲: return withNumber("命中率降低{}0%。", layer);
    case BuffType::中毒: return withNumber("持续失去{}点体力。", 3 * layer);
    case BuffType::散攻: return "一段时间无法回复真气。";
    case BuffType::缚足: return withNumber("移动距离降低{}0%。", 2 * layer);
    case BuffType::寒气: return withNumber("速度降低{}0%。", layer);
    case BuffType::烈火: return withNumber("受伤时额外失去{}点体力。", 12 * layer);
    case BuffType::通脉: return "一段时间内不会被封穴。";
    default: return {};
    }
}

QString GetDesc(BeiDongType beiDongType, int param)
{
    // Found by key, so the order of the rows is free. Only the mark follows `param`; other
    // figures, such as the 25% of 玉女心经, are part of the wording and must be edited by hand if the
    // rule changes.
    static constexpr std::pair<BeiDongType, const char*> passives[] = {
        {BeiDongType::金钟罩, "受到攻击时，伤害降低{}点"},
        {BeiDongType::纯阳无极功, "行动结束后恢复{}点体力"},
        {BeiDongType::擒龙功, "攻击造成的「脱臼」状态层数+{}"},
        {BeiDongType::化功大法, "攻击时有{}%几率化去对方1点真气"},
        {BeiDongType::小无相功, "攻击时可以穿透对方{}%防御"},
        {BeiDongType::北冥神功, "受到攻击时有{}%几率获得1点真气"},
        {BeiDongType::吸星大法, "攻击时有{}%几率获得1点真气"},
        {BeiDongType::五毒神功, "攻击造成的「中毒」状态层数+{}"},
        {BeiDongType::玉女心经, "当生命值低于{}%时，伤害提升25%"},
        {BeiDongType::乾坤大挪移, "闪避几率增加{}%"},
        {BeiDongType::金雁功, "移动范围增加{}%"},
        {BeiDongType::先天气功, "力竭时有一次复活的机会，并恢复{}%体力"},
        {BeiDongType::枯荣禅功, "防御会随着体力的降低而提升，最高可达{}%"},
        {BeiDongType::混元功, "战斗开始时获得{}点额外真气"},
        {BeiDongType::紫霞神功, "每次使用招式后攻击提升{}%，最多提升3次"},
        {BeiDongType::斗转星移, "闪避后行动顺序获得提前"},
        {BeiDongType::九阳神功, "当获得增益状态时，有{}%几率令层数翻倍"},
        {BeiDongType::九阴真经, "当获得减益状态时，有{}%几率免疫该状态"},
        {BeiDongType::金刚般若功, "护体风格效果触发时，对攻击者造成内伤{}"},
        {BeiDongType::真武归藏决, "同时兼备刚猛和阴柔两种风格时，行动结束时40%获得聚气{}"},
        {BeiDongType::葬花真经, "击败中毒的对手时，每层中毒状态会恢复2.5%体力上限的体力值"},
        {BeiDongType::轩辕宝典, "十方寨连锁效果触发造成目标脱臼时，回复伤害的{}%体力值"},
        {BeiDongType::化影追魂术, "侧击和背击时千变连锁效果触发几率+{}%"},
        {BeiDongType::寒魄功, "所有武学招式70%附加寒气{}"},
        {BeiDongType::琉璃素心经, "目标为男性时，致命连锁效果触发几率+{}%"},
    };
    for (const auto& [passive, text] : passives) {
        if (passive == beiDongType)
            return withNumber(text, param);
    }
    return {};
}

} // namespace liunian
