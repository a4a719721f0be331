/*
 * Runs one year for the characters. growCharacters builds a catalogue of gear, arts and pastimes,
 * then takes the characters one by one: flags are cleared, a teammate may rise one level, and a
 * commoner with an area earns, drifts, renews gear and perhaps buys a gift. The rise comes first
 * because the grade of gear follows the attributes it raises. The catalogue is a snapshot, so
 * whatever a step replaces must be handed on or written back before GongLi::Count uses it.
 */
#include "life/character_growth.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/power_windows.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace liunian {
namespace {

constexpr int highestTeammateLevel = 10;
constexpr int giftChance = 20;
// The share of an item's price that a character pays for it.
constexpr float giftPriceShare = 0.2f;

// Everyone is rated every year, so gear, arts and gifts are looked up once rather than searched for each character.
struct Catalogue {
    QHash<QString, Row<M_XingNang>> gearByUid;
    QHash<QString, Rows<M_JSWugong>> artsByOwner;
    Rows<M_GItem> pastimes;

    Catalogue()
    {
        for (const auto& piece : M_XingNang::FindEntities([](const M_XingNang& row) { return !row.f_uid.isEmpty(); })) {
            if (!gearByUid.contains(piece->f_uid))
                gearByUid.insert(piece->f_uid, piece);
        }
        for (const auto& art : M_JSWugong::FindEntities())
            artsByOwner[art->f_juesename].push_back(art);
        // Depends on the enumerators up to 酒类 being the pastimes; likes() turns down a kind it
        // does not name.
        pastimes = M_GItem::FindEntities([](const M_GItem& item) { return item.f_type <= ItemType::酒类; });
    }
};

// The power the hero must have before a teammate follows to the next level.
std::optional<int> powerToRise(const M_Npc& npc, const Row<M_NPCXiSui>& washing, int lv)
{
    if (washing) {
        // Entry lv holds the power for reaching lv + 1. Past the end of the list no power is
        // known, and the template is not asked instead.
        if (lv >= 0 && lv < int(washing->f_gonglis.size()))
            return washing->f_gonglis[lv];
    } else if (const auto next = templateOf(npc.f_name, lv + 1)) {
        // Halfway between the template's two ratings: 1000 and 1500 ask for 1250.
        return roundToInt(float(next->f_gongli + next->f_full_gongli) * 0.5f);
    }
    logError(QString("No power is known for %1 at level %2").arg(npc.f_name).arg(lv + 1));
    return std::nullopt;
}

bool raiseTeammate(const Row<M_Npc>& npc)
{
    const auto washing = M_NPCXiSui::FindEntity([&](const M_NPCXiSui& row) { return row.f_juesename == npc->f_name; });
    // A washing record keeps its own level, and that one is compared and raised; the character's
    // level then follows it.
    const int lv = washing ? washing->f_lv : npc->f_lv;
    // Experience is compared but not spent, so a teammate held back by the hero's power can rise
    // in a later year without earning it again.
    if (lv >= highestTeammateLevel || npc->f_exp < GetDuiYouExp(lv))
        return false;
    const auto needed = powerToRise(*npc, washing, lv);
    if (!needed || hero()->f_gongli < *needed)
        return false;

    if (washing)
        washing->f_lv = lv + 1;
    // The order matters: arts depend on the new attributes, and the rating comes after both.
    setLevel(*npc, lv + 1, washing ? growthRatesOf(*washing) : growthRatesOf(*npc));
    rebuildArts(*npc, ArtPreference::Humblest);
    GongLi::Count(npc);

    const int grade = int(npc->f_dengji);
    // Grade 0 gains 0 to 2 fame and grade 2 gains 4 to 8, up to 100.
    npc->f_mingsheng = std::min(100, npc->f_mingsheng + randomInt(2 * grade, 3 * grade + 3));
    return true;
}

void earnAndDrift(M_Npc& npc)
{
    constexpr std::pair<int, int> incomes[] = {{30, 50}, {80, 120}, {150, 250}, {300, 500}, {600, 1000}};
    const int grade = int(npc.f_dengji);
    const auto drift = [&] { return randomInt(-(grade + 1), grade + 1); };

    // The grade is used as an index, so it must lie between 0 and 4.
    npc.f_gold += randomInt(incomes[grade].first, incomes[grade].second);
    npc.f_mingsheng = std::clamp(npc.f_mingsheng + drift(), 0, 100);
    npc.f_xiayi = std::clamp(npc.f_xiayi + drift(), -100, 100);
}

// Gives the piece that the slot holds afterwards.
Row<M_XingNang> renewGear(const Row<M_Npc>& npc, QString& slot, const QString& blueprint, const Catalogue& catalogue)
{
    // An empty slot stays empty: gear is replaced here, not handed out.
    if (slot.isEmpty())
        return {};
    const auto old = catalogue.gearByUid.value(slot);
    const bool isOwn = old && old->f_juesename == npc->f_name;
    if (isOwn && old->f_rare >= deservedGearGrade(*npc))
        return old;

    const auto recipe = deservedRecipe(*npc, blueprint);
    // Without a recipe for this grade and blueprint the old piece stays, even if it is below the
    // deserved grade.
    if (!recipe)
        return old;

    auto piece = CreateZhuangBei(recipe);
    piece->f_juesename = npc->f_name;
    piece->f_isnew = true;
    slot = piece->f_uid;
    // A stolen piece took its bonuses with it at the theft.
    const bool isStillWorn = isOwn || (old && old->f_juesename == sharedGearOwner);
    ChangeZhuangBei(npc, isStillWorn ? old : Row<M_XingNang>(), piece);
    return piece;
}

bool likes(const M_Npc& npc, ItemType kind)
{
    switch (kind) {
    case ItemType::茶类: return npc.f_l_cha;
    case ItemType::酒类: return npc.f_l_jiu;
    case ItemType::琴谱: return npc.f_l_qin;
    case ItemType::棋谱: return npc.f_l_qi;
    case ItemType::书法: return npc.f_l_shu;
    case ItemType::绘画: return npc.f_l_hua;
    default: return false;
    }
}

void buyGift(M_Npc& npc, const Rows<M_GItem>& pastimes)
{
    // An item priced 52 costs 10.4, rounded up to 11; the test and the payment use the same
    // figure.
    const auto priceOf = [](const Row<M_GItem>& item) { return ceilToInt(item->f_ccost * giftPriceShare); };
    const ItemRare grade = GetZhuangBeiRare(npc.f_dengji);

    Rows<M_GItem> affordable;
    std::ranges::copy_if(pastimes, std::back_inserter(affordable), [&](const Row<M_GItem>& item) {
        return item->f_rare == grade && likes(npc, item->f_type) && priceOf(item) <= npc.f_gold;
    });
    if (affordable.empty())
        return;

    const auto gift = pick(affordable);
    AddToXingNang(gift, npc.f_name, 1)->f_isnew = true;
    npc.f_gold -= priceOf(gift);
}

void liveOnMap(const Row<M_Npc>& npc, const Catalogue& catalogue)
{
    earnAndDrift(*npc);
    const auto weapon = renewGear(npc, npc->f_wq_uid, npc->f_wuqiname, catalogue);
    const auto armour = renewGear(npc, npc->f_fj_uid, npc->f_fangjuname, catalogue);
    if (chance(giftChance))
        buyGift(*npc, catalogue.pastimes);
    // Both pieces come from renewGear, since the catalogue does not hold those forged during this
    // pass.
    if (!npc->f_wq_uid.isEmpty() || !npc->f_fj_uid.isEmpty())
        GongLi::Count(npc, {weapon, armour, catalogue.artsByOwner.value(npc->f_name)});
}

} // namespace

QStringList growCharacters()
{
    Catalogue catalogue;
    QStringList risen;
    for (const auto& npc : M_Npc::FindEntities()) {
        npc->f_hasqiecuo = false;
        npc->f_isescape = false;
        if (npc->f_isteammate && raiseTeammate(npc)) {
            risen.append(fullName(npc));
            // rebuildArts deleted the old rows and made new ones, so the snapshot must be
            // refreshed before liveOnMap rates the character by it.
            catalogue.artsByOwner[npc->f_name] = artsOf(npc->f_name);
        }
        if (isCommoner(*npc) && !npc->f_area.isEmpty())
            liveOnMap(npc, catalogue);
    }
    return risen;
}

} // namespace liunian
