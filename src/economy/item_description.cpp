/*
 * Turns items, designs, recipes and inscriptions into coloured markup. Gear is described as a list
 * of blocks, each a heading with its lines, which joined puts together according to the verbosity;
 * other items show their own description text. The itemDetail overloads wrap the result with the
 * cell and the requirements into one map through sheet. The remaining public functions reuse the
 * same blocks and engraving lines for worn pieces and the engraving page.
 */
#include "economy/item_description.h"

#include "economy/gear_bonuses.h"
#include "economy/item_cell.h"
#include "economy/requirements.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/rarity_colours.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

namespace {

// The dark brown heads the sections of a full description; the lighter one heads them on the engraving page and
// beside a list, and heads a recipe's use; the grey-brown is for what is said plainly, and requirements that are met.
const QString headingColour = "#3F1000";
const QString lightHeadingColour = "#71553f";
const QString plainColour = "#8e735e";
const QString badColour = "#9b4048";
const QString bonusColour = "#3538a6";
const QString engravingColour = "#b16a3f";
const QString replacedColour = "#969696";

const QString diamond = "♦︎ ";
const QString indent = "    ";
const QString bullet = indent + diamond;

// A section of a description. Builders may return one without lines, since joined leaves it out
// together with its heading.
struct Block {
    QString heading;
    QStringList lines;
};

QString joined(const std::vector<Block>& blocks, Verbosity verbosity, const QString& heading = headingColour)
{
    // Full puts a coloured heading over each block and a blank line between blocks; Brief runs the
    // bare lines together. If no block has lines, the result is an empty string.
    const bool isFull = verbosity == Verbosity::Full;
    QStringList parts;
    for (const Block& block : blocks) {
        if (!block.lines.isEmpty())
            parts << (isFull ? colored(block.heading, heading) + '\n' : QString()) + block.lines.join('\n');
    }
    return parts.join(isFull ? "\n\n" : "\n");
}

QString oneDecimal(float value)
{
    return QString::number(value, 'f', 1);
}

QString range(int from, int to)
{
    return QString("%1~%2").arg(from).arg(to);
}

QString raised(const QString& what, const QString& amount)
{
    return what + "   +" + amount;
}

QString reachWord(ItemType type)
{
    return type == ItemType::暗器 ? "射程：" : "长度：";
}

Block materialBlock(ItemType type, const QString& weight, const QString& length)
{
    Block block{"材质属性", {colored(bullet + "重量：" + weight, plainColour)}};
    // Armour has no length, so its block ends with the weight.
    if (type != ItemType::防具)
        block.lines << colored(bullet + reachWord(type) + length, plainColour);
    return block;
}

QStringList combatLines(const M_XingNang& piece, const QString& mark, const QString& gap)
{
    QStringList lines;
    // A value of zero gets no line. A negative number brings its own minus sign and is shown in
    // the bad colour: attack 12, defence 0 and health -5 give two lines, "+12" and "-5".
    for (const auto& [word, value] : {std::pair{"攻击", piece.f_att}, {"防御", piece.f_def}, {"体力", piece.f_hp}}) {
        const QString number = QString::number(value);
        if (value != 0)
            lines << mark + word + gap + (value > 0 ? '+' + number : colored(number, badColour));
    }
    return lines;
}

// A range that spans zero promises nothing, and gets no line; only the workshop warns of a loss of attack or defence.
QStringList combatRanges(const M_PeiFang& recipe, bool warnsOfLoss)
{
    QStringList lines;
    // A range of 3 to 8 reads "+3~8". A range of -5 to 2 gets no line without the warning, as its
    // upper end is not negative; with the warning its lower end counts, and it reads "2~-5" in the
    // bad colour. Losses are written with the milder end first, which is why the arguments are
    // swapped.
    const auto add = [&](const char* word, int least, int most, bool warns) {
        if (least > 0)
            lines << bullet + raised(word, range(least, most));
        else if ((warns ? least : most) < 0)
            lines << bullet + word + "   " + colored(range(most, least), badColour);
    };
    add("攻击", recipe.f_attmin, recipe.f_attmax, warnsOfLoss);
    add("防御", recipe.f_defmin, recipe.f_defmax, warnsOfLoss);
    // Health never warns, so it is shown as a loss only when even the best result is below zero.
    add("体力", recipe.f_hpmin, recipe.f_hpmax, false);
    return lines;
}

// The range of a recipe's or an inscription's bonus, under the name of the first attribute that it always raises.
template <class Rule>
QString bonusRange(const Rule& rule, bool Rule::*GearBonus::*isFixed)
{
    // isFixed picks a column of GearBonus, and that column in turn points to a flag of the rule.
    // This double step lets recipes and inscriptions share the search, though their flags are
    // fields of different tables. If no flag is set, the attribute is left to chance and the text
    // says so.
    const auto fixed =
        std::ranges::find_if(gearBonuses, [&](const GearBonus& bonus) { return rule.*(bonus.*isFixed); });
    return raised(fixed == gearBonuses.end() ? "随机属性" : enumName(fixed->attribute),
                  range(rule.f_fujiavaluemin, rule.f_fujiavaluemax));
}

// The order of gearBonuses decides which bonus comes first when a piece has several. The column
// chooses between forged and engraved values. The result points into that table and is null when
// no value is above zero, so callers must test it.
const GearBonus* firstBonus(const M_XingNang& piece, int M_XingNang::*GearBonus::*column)
{
    const auto found =
        std::ranges::find_if(gearBonuses, [&](const GearBonus& bonus) { return piece.*(bonus.*column) > 0; });
    return found == gearBonuses.end() ? nullptr : &*found;
}

std::vector<Block> forgedBlocks(const M_XingNang& piece)
{
    Block bonuses{"附加属性", {}};
    // Lists all the forged bonuses above zero, whereas a worn piece's short lines stop at the
    // first.
    for (const GearBonus& bonus : gearBonuses) {
        if (const int value = piece.*bonus.forged; value > 0)
            bonuses.lines << colored(bullet + raised(enumName(bonus.attribute), QString::number(value)), bonusColour);
    }
    return {materialBlock(piece.f_type, oneDecimal(piece.f_weight), oneDecimal(piece.f_length)),
            {"基础属性", combatLines(piece, bullet, "   ")},
            bonuses};
}

std::vector<Block> recipeBlocks(const M_PeiFang& recipe, Verbosity verbosity)
{
    // Brief is the workshop's view: it shows the combat ranges alone, and it is also what switches
    // on the warning of a possible loss.
    const bool isBrief = verbosity == Verbosity::Brief;
    const Block combat{"基础属性", combatRanges(recipe, isBrief)};
    if (isBrief)
        return {combat};
    Block bonuses{"附加属性", {}};
    // The bonus is announced only if the recipe guarantees at least one; a minimum of 0 leaves the
    // block empty, and it disappears.
    if (recipe.f_fujiaqtymin >= 1)
        bonuses.lines << colored(bullet + bonusRange(recipe, &GearBonus::fixedByRecipe), bonusColour);
    return {materialBlock(recipe.f_chanwutype, oneDecimal(recipe.f_weightmin) + '~' + oneDecimal(recipe.f_weightmax),
                          oneDecimal(recipe.f_lengthmin) + '~' + oneDecimal(recipe.f_lengthmax)),
            combat, bonuses};
}

// An engraving, or the inscription that would make one.
struct Engraving {
    QString name;
    LianSuo_FG style{};
    QString bonus;

    QStringList lines(const QString& mark, const QString& colour) const
    {
        // An empty name stands for no engraving at all, which is what a default Engraving holds.
        if (name.isEmpty())
            return {};
        // The name has to stay the first line, because a brief description keeps that one and cuts
        // off the rest.
        QStringList lines{colored(mark + name + "：", colour)};
        const auto chain = M_GLianSuo::FindEntity([&](const M_GLianSuo& row) { return row.f_fengge == style; });
        // The style line needs both a real style and a chain row for it; 无 gets no line even if a
        // row should carry it.
        if (style != LianSuo_FG::无 && chain)
            lines << colored(indent + mark + "获得一个额外的「" + chain->f_chnname + "」风格", colour);
        if (!bonus.isEmpty())
            lines << colored(indent + mark + bonus, colour);
        return lines;
    }
};

// Style and bonus are read from the piece itself, as they are the values it actually received. The
// inscription supplies nothing but the name.
Engraving engravingOf(const M_XingNang& piece)
{
    const auto inscription = piece.f_mingkecitiao.isEmpty() ? nullptr : M_GMingKe::GetEntity(piece.f_mingkecitiao);
    if (!inscription)
        return {};
    const GearBonus* bonus = firstBonus(piece, &GearBonus::engraved);
    return {inscription->f_chname, piece.f_mingke_fg,
            bonus ? raised(enumName(bonus->attribute), QString::number(piece.*bonus->engraved)) : QString()};
}

// Nothing has been engraved yet, so the bonus is given as the range the inscription allows, and
// left out if it grants none.
Engraving engravingOf(const M_GMingKe& inscription)
{
    return {inscription.f_chname, inscription.f_fengge,
            inscription.f_fujiaqty > 0 ? bonusRange(inscription, &GearBonus::fixedByInscription) : QString()};
}

QString gearText(const M_XingNang& piece, Verbosity verbosity)
{
    std::vector<Block> blocks = forgedBlocks(piece);
    const QStringList engraving = engravingOf(piece).lines(bullet, engravingColour);
    // Brief keeps the name line. Taking the first line of an empty list is harmless and leaves a
    // block that joined drops.
    blocks.push_back({"铭刻属性", verbosity == Verbosity::Full ? engraving : engraving.mid(0, 1)});
    return joined(blocks, verbosity);
}

QString plainText(const M_GItem& item)
{
    QString text = item.f_desc;
    // The allowance is shown as what remains out of the maximum; swallowing a pill lowers the
    // first number by one.
    if (const auto allowance = allowanceOf(item))
        text += QString("（可以服用 %1/%2 颗）").arg(allowance->f_current).arg(allowance->f_max);
    return colored(text, plainColour);
}

QString needsText(const M_GItem& item, const QString& heading)
{
    std::vector<Requirement> requirements = attributeRequirements(item);
    if (const auto mastery = masteryRequirement(item))
        requirements.push_back(*mastery);
    Block block{isZhuangBei(item.f_type) ? "装备需求" : "使用需求", {}};
    for (const Requirement& requirement : requirements) {
        block.lines << indent + colored(diamond + requirement.name + "达到" + QString::number(requirement.needed),
                                        requirement.isMet() ? plainColour : badColour);
    }
    // Joined as Full whatever the verbosity, so the heading stays even in a brief description and
    // only its colour changes. An item without requirements yields an empty string.
    return joined({block}, Verbosity::Full, heading);
}

QString needsHeading(Verbosity verbosity)
{
    return verbosity == Verbosity::Full ? headingColour : lightHeadingColour;
}

QVariantMap sheet(const QVariantMap& cell, ItemType type, ItemRare rare, int qty, const QString& desc,
                  const QString& needs)
{
    return {{"cell", cell},
            {"name", cell["name"]},
            {"type", enumName(type)},
            {"rare", enumName(rare)},
            {"rareColour", DarkColor(rare)},
            {"quantity", qty >= 2 ? QString("数量：%1").arg(qty) : QString()},
            {"desc", desc},
            {"needs", needs}};
}

} // namespace

QVariantMap itemDetail(const M_XingNang& item, Verbosity verbosity)
{
    // Requirements and plain text belong to the design, so the bag row must have one. Gear values,
    // in contrast, are read from the row.
    const M_GItem& design = *designOf(item);
    const QString prefix = !design.f_iscailiao ? "" : verbosity == Verbosity::Full ? "【材料】\n\n" : "【材料】\n";
    const QString body = isZhuangBei(item.f_type) ? gearText(item, verbosity) : plainText(design);
    // The count is blanked in the cell because the sheet states the quantity in a field of its
    // own.
    return sheet(itemCell(item, {}), item.f_type, item.f_rare, item.f_qty, prefix + body,
                 needsText(design, needsHeading(verbosity)));
}

QVariantMap itemDetail(const M_GItem& item)
{
    // A bare design has no rolled values, allowance or requirements to show, and its quantity of 1
    // stays hidden.
    return sheet(itemCell(item), item.f_type, item.f_rare, 1, colored(item.f_desc, plainColour), {});
}

QVariantMap itemDetail(const M_PeiFang& recipe, Verbosity verbosity)
{
    const M_GItem& product = *M_GItem::GetEntity(recipe.f_chanwuname);
    // The product's type decides the form: gear is described by the ranges of the recipe, anything
    // else by the product's own text.
    const QString body =
        isZhuangBei(product.f_type) ? joined(recipeBlocks(recipe, verbosity), verbosity) : plainText(product);
    // Only gear follows the verbosity here; the needs of other products keep the lighter heading
    // even in a full description.
    const QString needs =
        needsText(product, isZhuangBei(product.f_type) ? needsHeading(verbosity) : lightHeadingColour);
    return sheet(itemCell(recipe), product.f_type, product.f_rare, recipe.f_chanwuqty, body, needs);
}

// Kept short for the equipment slot: combat values, one forged bonus and the engraving's name
// without its effects.
QStringList wornLines(const M_XingNang& piece)
{
    QStringList lines = combatLines(piece, diamond, " ");
    if (const GearBonus* bonus = firstBonus(piece, &GearBonus::forged))
        lines << colored(diamond + enumName(bonus->attribute) + QString(" +%1").arg(piece.*bonus->forged), bonusColour);
    if (const QString engraving = engravingOf(piece).name; !engraving.isEmpty())
        lines << colored(diamond + engraving, engravingColour);
    return lines;
}

QString materialLine(const M_XingNang& piece)
{
    const QString weight = "重量 ：" + oneDecimal(piece.f_weight);
    return piece.f_type == ItemType::防具 ? weight
                                          : weight + "  " + reachWord(piece.f_type) + oneDecimal(piece.f_length);
}

QString forgedText(const M_XingNang& piece)
{
    // Leaves the engraving out, since engravingPreview describes that separately.
    return joined(forgedBlocks(piece), Verbosity::Full, lightHeadingColour);
}

QString engravingPreview(const M_XingNang& piece, const Row<M_GMingKe>& chosen)
{
    const Engraving present = engravingOf(piece);
    // With an inscription chosen, its lines come first, marked "+", and those of the present
    // engraving follow in grey, marked "-". A piece not yet engraved shows only the "+" lines.
    // With neither, the text is empty and has no heading.
    const QStringList lines = chosen ? engravingOf(*chosen).lines(indent + "+ ", engravingColour) +
                                           present.lines(indent + "- ", replacedColour)
                                     : present.lines(bullet, engravingColour);
    return joined({{"铭刻属性", lines}}, Verbosity::Full, lightHeadingColour);
}

QString inscriptionText(const M_GMingKe& inscription)
{
    return engravingOf(inscription).lines(diamond, engravingColour).join('\n');
}

} // namespace liunian
