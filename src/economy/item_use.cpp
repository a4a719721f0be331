/*
 * Uses up a pill, manual or drawing from the bag. isUsable decides whether an item can be used at
 * all, and reasonsNotToUse collects what stands in the way now. useItem runs those checks first,
 * then applies the effect that fits the item's type, takes one from the stack and calls
 * GongLi::Count. The effect functions change the hero directly and add their lines to the result
 * that useItem has begun, so they rely on the checks having passed.
 */
#include "economy/item_use.h"

#include "economy/bag.h"
#include "economy/item_cell.h"
#include "economy/requirements.h"
#include "economy/training.h"
#include "engine/numbers.h"
#include "frame/GameResult.h"
#include "frame/sound.h"
#include "life/GongLi.h"
#include "life/ShangBing.h"
#include "life/attributes.h"
#include "life/characters.h"
#include "life/goals.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

namespace {

// Upper limit for the hero's f_maxold; a pill that would exceed it adds just the years still
// missing.
constexpr int longestLife = 120;
// Upper limit for f_wuxuexiuwei, which grows with the manuals read.
constexpr int fullCultivation = 100;

struct Remedy {
    UseType use;
    ShangBingType injury;
    bool isForFreshOnly;
};

constexpr Remedy remedies[] = {
    {UseType::治愈新的内伤, ShangBingType::内伤, true},
    {UseType::治愈新的外伤, ShangBingType::外伤, true},
    {UseType::治愈永久内伤, ShangBingType::内伤, false},
    {UseType::治愈永久外伤, ShangBingType::外伤, false},
};

// Null means that the use heals no injury, which callers use to tell remedies from other pills.
const Remedy* remedyOf(UseType use)
{
    const auto found = std::ranges::find(remedies, use, &Remedy::use);
    return found == std::end(remedies) ? nullptr : found;
}

bool hasInjuryFor(const Remedy& remedy)
{
    return bool(M_ShangBing::FindEntity([&](const M_ShangBing& injury) {
        // A remedy for fresh injuries needs one whose f_nianxian is above zero; the other kind
        // accepts an injury of its type whatever that value is.
        return injury.f_type == remedy.injury && (!remedy.isForFreshOnly || injury.f_nianxian > 0);
    }));
}

Row<M_JSWugong> artTaughtBy(const M_GItem& manual)
{
    return M_JSWugong::FindInGroup(heroKey,
                                   [&](const M_JSWugong& art) { return art.f_wugongname == manual.f_usestring; });
}

QStringList reasonsNotToStudy(const M_GItem& manual)
{
    QStringList reasons;
    const auto known = artTaughtBy(manual);
    // A manual that asks for no mastery may be read out of order, too.
    if (const auto mastery = masteryRequirement(manual)) {
        if (!mastery->isMet())
            reasons << mastery->name + "未达要求，无法学会武功。";
        // f_usevalue3 is the level that the preceding volume leads to. If a manual has 3 there,
        // the art must be known with a f_maxlv of at least 3; otherwise the message names the
        // volume of the same art whose f_usevalue is 3.
        if (manual.f_usevalue3 > 0 && !(known && float(known->f_maxlv) >= manual.f_usevalue3)) {
            const auto previousVolume = M_GItem::FindEntity([&](const M_GItem& volume) {
                return volume.f_usestring == manual.f_usestring && volume.f_usevalue == manual.f_usevalue3;
            });
            reasons << "必须先修习" + previousVolume->f_chnname + "。";
        }
    }
    // An art already known takes no new place. With a limit of 5 and five arts known, a further
    // volume of one of them counts 4 others and is allowed, while a new art counts 5 and is
    // refused.
    const int otherArts = int(heroArts().size()) - (known ? 1 : 0);
    if (otherArts >= hero()->f_maxwugongqty)
        reasons << "武功数量已到达上限";
    return reasons;
}

QStringList reasonsNotToSwallow(const M_GItem& pill)
{
    QStringList reasons;
    // Items without an allowance may be taken without limit, so a missing one is no reason to
    // refuse.
    if (const auto allowance = allowanceOf(pill); allowance && allowance->f_current < 1)
        reasons << pill.f_chnname + "的服用次数已达上限，无法服用。";
    if (const Remedy* remedy = remedyOf(pill.f_usetype); remedy && !hasInjuryFor(*remedy))
        reasons << (remedy->isForFreshOnly ? "身上没有新的" : "身上没有") + enumName(remedy->injury) + "，无需服用";
    if (pill.f_usetype == UseType::回复行动力 && hero()->f_xingdongli >= hero()->f_maxxingdongli)
        reasons << "当前行动力已满，无需服用";
    if (pill.f_usetype == UseType::延长寿命 && hero()->f_maxold >= longestLife)
        reasons << "寿命已达最大值";
    return reasons;
}

void report(const QString& line)
{
    GameResult::Append(line, ResultType::GOOD);
}

// What the pill promises, even where a cap allows less.
QString amountText(const M_GItem& pill)
{
    // Seven significant digits are enough to print a float such as 0.1 without the stray digits it
    // gains as a double, and whole numbers appear without a decimal point.
    return QString::number(pill.f_usevalue, 'g', std::numeric_limits<float>::digits10 + 1);
}

void raiseAttributes(const M_GItem& pill)
{
    // A string that names no attribute counts as 全部, and the pill then raises all of them.
    const ShuXingType named = parseEnum<ShuXingType>(pill.f_usestring).value_or(ShuXingType::全部);
    for (const ShuXingType attribute : allAttributes) {
        if (named != ShuXingType::全部 && named != attribute)
            continue;
        int& value = attributeOf(*hero(), attribute);
        const int room = attributeCap(attribute) - value;
        // At 98 with a cap of 100, a pill of 5 adds 2, though the line still reads +5. The outer
        // max keeps an attribute already above its cap from being pulled down by the negative
        // room.
        value += std::max(0, std::min(truncateToInt(pill.f_usevalue), room));
        report(enumName(attribute) + " +" + amountText(pill));
    }
}

void swallow(const Row<M_GItem>& pill)
{
    Play(SE::DanYao);
    M_ZhuJue& zhuJue = *hero();
    const int amount = truncateToInt(pill->f_usevalue);
    switch (pill->f_usetype) {
    case UseType::延长寿命: {
        // Here the line reports the years really gained: at 115 a pill of 10 adds and announces 5.
        const int years = std::min(amount, longestLife - zhuJue.f_maxold);
        zhuJue.f_maxold += years;
        report(QString("延长了 %1 年寿命").arg(years));
        break;
    }
    case UseType::回复行动力:
        zhuJue.f_xingdongli += amount;
        report(QString("回复了 %1 点行动力").arg(amount));
        break;
    case UseType::增加武学经验:
        zhuJue.f_wxexp += amount;
        report("武学经验 +" + amountText(*pill));
        break;
    case UseType::提升属性: raiseAttributes(*pill); break;
    default:
        // Healing is left to ShangBing, which needs the pill's row. A use that is handled nowhere
        // above and is no remedy has no effect here.
        if (remedyOf(pill->f_usetype))
            ShangBing::ChiYao(pill);
    }
    if (const auto allowance = allowanceOf(*pill))
        --allowance->f_current;
}

Row<M_JSWugong> beginArt(const QString& name)
{
    const auto firstLevel = M_GWuGongDetail::FindEntity(
        [&](const M_GWuGongDetail& level) { return level.f_lv == 1 && level.f_wugongname == name; });
    const auto art = addKnownArt(heroKey, *M_GWuGong::GetEntity(name), 0);
    // Starts at 0 so that studyManual can lift it to the level the manual teaches. The experience
    // needed is that of level 1.
    art->f_maxlv = 0;
    art->f_maxexp = firstLevel->f_maxexp;
    return art;
}

void studyManual(const M_GItem& manual)
{
    Play(SE::Page);
    const auto known = artTaughtBy(manual);
    const auto art = known ? known : beginArt(manual.f_usestring);
    // Taking the larger value means that rereading an early volume never lowers the art: 6 stays 6
    // after a manual worth 3.
    art->f_maxlv = std::max(art->f_maxlv, truncateToInt(manual.f_usevalue));
    hero()->f_wuxuexiuwei = std::min(hero()->f_wuxuexiuwei + manual.f_usevalue2, fullCultivation);
    report(QString("武学修为 +%1").arg(manual.f_usevalue2));
    report("学会了武功 " + manual.f_chnname);
    recountArtGoals();
}

void studyDrawing(const M_GItem& drawing)
{
    Play(SE::Page);
    M_PeiFang::ForEachEntity([&](M_PeiFang& recipe) {
        // Several recipes may name the same drawing, and all of them are learned together.
        if (recipe.f_tuzhi != drawing.f_usestring)
            return;
        recipe.f_islearned = true;
        report("学会了「" + M_GItem::GetEntity(recipe.f_chanwuname)->f_chnname + "」的制作方法");
    });
}

} // namespace

bool isUsable(const M_XingNang& item)
{
    if (item.f_type != ItemType::丹药 && item.f_type != ItemType::秘笈 && item.f_type != ItemType::图纸)
        return false;
    const auto design = designOf(item);
    // The design is checked here, and the functions below dereference it, so ask this before
    // calling them.
    return design && design->f_usetype != UseType::无 && design->f_usetype != UseType::删除武功;
}

QStringList reasonsNotToUse(const M_XingNang& item)
{
    const M_GItem& design = *designOf(item);
    // Drawings share the checks for pills, which depend on the use type and the allowance rather
    // than on the item type.
    return unmetAttributeLines(design, "使用") +
           (item.f_type == ItemType::秘笈 ? reasonsNotToStudy(design) : reasonsNotToSwallow(design));
}

bool useItem(const Row<M_XingNang>& item)
{
    GameResult::Begin();
    // A refusal lists all the reasons in one result and leaves both the stack and the hero
    // untouched.
    if (const QStringList reasons = reasonsNotToUse(*item); !reasons.isEmpty()) {
        for (const QString& reason : reasons)
            GameResult::Append(reason, ResultType::NORMAL);
        return false;
    }

    const auto design = designOf(*item);
    if (item->f_type == ItemType::丹药)
        swallow(design);
    else if (item->f_type == ItemType::秘笈)
        studyManual(*design);
    else
        studyDrawing(*design);
    // One is taken only after the effect has been applied, since the item's type is still read
    // above.
    takeFromStack(item, 1);
    GongLi::Count(hero());
    return true;
}

} // namespace liunian
