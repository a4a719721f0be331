#include "tools/generators/NPCXingNangTest.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/character_levels.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tools/generators/DrawBag.h"
#include "tools/generators/character_columns.h"

namespace liunian::NPCXingNangTest {
namespace {

int meanOf(int least, int most)
{
    return roundToInt(static_cast<float>(least + most) * 0.5f);
}

void setBonuses(M_XingNang& piece, const M_PeiFang& recipe)
{
    const int bonus = meanOf(recipe.f_fujiavaluemin, recipe.f_fujiavaluemax);
    const bool rollsBonus = meanOf(recipe.f_fujiaqtymin, recipe.f_fujiaqtymax) >= 1;
    const bool isArmour = recipe.f_chanwutype == ItemType::防具;
    piece.f_lvli = recipe.f_guding_lv || (rollsBonus && !isArmour) ? bonus : 0;
    piece.f_gengu = recipe.f_guding_gengu || (rollsBonus && isArmour) ? bonus : 0;
    piece.f_tipo = recipe.f_guding_tipo ? bonus : 0;
    piece.f_shenfa = recipe.f_guding_shenfa ? bonus : 0;
}

void makeReadyMadePiece(const M_PeiFang& recipe)
{
    const QString key = recipe.f_tuzhi + enumName(recipe.f_chanwurare);
    Row<M_XingNang> piece = M_XingNang::GetEntity(key);
    if (!piece) {
        piece = M_XingNang::NewEntity();
        piece->f_name = key;
    }
    piece->f_uid = "uid_" + key;
    piece->f_juesename = sharedGearOwner;
    piece->f_daojuname = recipe.f_chanwuname;
    piece->f_showname = M_GItem::GetEntity(recipe.f_chanwuname)->f_chnname;
    piece->f_qty = recipe.f_chanwuqty;
    piece->f_type = recipe.f_chanwutype;
    piece->f_rare = recipe.f_chanwurare;
    piece->f_att = meanOf(recipe.f_attmin, recipe.f_attmax);
    piece->f_def = meanOf(recipe.f_defmin, recipe.f_defmax);
    piece->f_hp = meanOf(recipe.f_hpmin, recipe.f_hpmax);
    piece->f_weight = (recipe.f_weightmin + recipe.f_weightmax) * 0.5f;
    piece->f_length = (recipe.f_lengthmin + recipe.f_lengthmax) * 0.5f;
    setBonuses(*piece, recipe);
}

// Drawing without replacement keeps the kinds in proportion across the cast.
DrawBag<ItemType> spareKinds()
{
    constexpr std::pair<ItemType, size_t> shares[] = {
        {ItemType::刀, 40}, {ItemType::枪, 45}, {ItemType::棍, 35}, {ItemType::暗器, 25}};
    std::vector<ItemType> lots;
    for (const auto& [kind, count] : shares)
        lots.insert(lots.end(), count, kind);
    return DrawBag(lots);
}

// The further a pill lies below its holder's grade, the less likely it is; among occasional goods the finer are
// favoured.
float pillChance(const M_Shop& offer, ItemRare holderGrade)
{
    const auto grade = static_cast<float>(offer.f_rare);
    const float stocked = offer.f_chuxianjilv < 1 ? offer.f_chuxianjilv * (grade * 0.5f + 1) : offer.f_chuxianjilv;
    return 0.8f * (stocked / (static_cast<float>(holderGrade) - grade + 2));
}

} // namespace

const QStringList& readyMadeDrawings()
{
    static const QStringList drawings =
        QStringLiteral("基础拳套 刺拳 指虎 刃爪 基础剑 长剑 短剑 重剑 基础刀 长刀 腰刀 朴刀 "
                       "基础枪 花枪 大枪 钩镰枪 基础棍 长棍 齐眉棍 禅杖 "
                       "基础暗器 飞弹 飞镖 飞针 基础甲 软甲 皮甲 札甲")
            .split(' ');
    return drawings;
}

void p3()
{
    M_PeiFang::ForEachEntity([](const M_PeiFang& recipe) {
        if (readyMadeDrawings().contains(recipe.f_tuzhi))
            makeReadyMadePiece(recipe);
    });
}

void p1()
{
    const QStringList drawings =
        QStringLiteral("长刀 腰刀 朴刀 花枪 大枪 钩镰枪 长棍 齐眉棍 禅杖 飞弹 飞镖 飞针").split(' ');
    DrawBag<ItemType> kinds = spareKinds();
    for (const Row<M_Npc>& npc : M_Npc::FindEntities(isResident)) {
        const ItemType kind = kinds.draw();
        const ItemRare grade = deservedGearGrade(*npc);
        const Row<M_PeiFang> spare = pick(M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
            return recipe.f_chanwutype == kind && recipe.f_chanwurare == grade && drawings.contains(recipe.f_tuzhi);
        }));
        if (spare)
            npc->f_otherwuqiname = spare->f_chanwuname;
        else
            logInfo(enumName(kind) + "/" + enumName(grade) + "/0");
    }
}

void p2()
{
    const Rows<M_Shop> offers =
        M_Shop::FindEntities([](const M_Shop& offer) { return offer.f_type == ItemType::丹药; });
    for (const Row<M_Npc>& npc : M_Npc::FindEntities(isResident)) {
        const ItemRare grade = gearGradeFor(npc->f_chushizhi);
        for (const Row<M_Shop>& offer : offers) {
            const QString key = npc->f_name + "_" + offer->f_name;
            if (const Row<M_XingNang> earlier = M_XingNang::GetEntity(key))
                earlier.Delete();
            if (offer->f_rare <= grade && randomFloat(0, 1) <= pillChance(*offer, grade))
                CreateXingNang(M_GItem::GetEntity(offer->f_daojuname), npc->f_name, randomInt(1, 3))->f_name = key;
        }
    }
}

} // namespace liunian::NPCXingNangTest
