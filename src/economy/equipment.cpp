/*
 * Keeps three things in step: the slots on the hero's row, which hold the uid of a piece, the worn
 * flag on the piece, and the hero's running bonus sums. equip and takeOff change them together
 * through setWorn and then recount the hero's power. Code that changes the bonuses of a worn piece
 * must take them out and add them again through applyWornBonuses.
 */
#include "economy/equipment.h"

#include "economy/gear_bonuses.h"
#include "economy/item_cell.h"
#include "economy/requirements.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/portraits.h"

namespace liunian {

namespace {

// Returns a reference, so that equip can write the slot. Any set other than 0 means the second.
QString& weaponSlot(int set)
{
    return set == 0 ? hero()->f_wq1_uid : hero()->f_wq2_uid;
}

Row<M_XingNang> wornIn(const QString& slot)
{
    // An empty slot means that nothing is worn there, so no search is made.
    if (slot.isEmpty())
        return {};
    return M_XingNang::FindInGroup(heroKey,
                                   [&](const M_XingNang& item) { return item.f_iseuipped && item.f_uid == slot; });
}

// The portrait shows the weapon of the first set on the hero's back.
QString portraitPartFor(ItemType weapon)
{
    const M_ZhuJue& zhuJue = *hero();
    const auto part = M_OstrelTouXiangWuQi::FindEntity([&](const M_OstrelTouXiangWuQi& row) {
        return row.f_sex == zhuJue.f_sex && row.f_menpai == zhuJue.f_menpai && row.f_bingqi == GetBingQiType(weapon);
    });
    return part ? part->f_buwei : QString();
}

void setWorn(M_XingNang& piece, bool isWorn)
{
    // Flag and sums change together. Calling this twice with the same state would count the
    // piece's bonuses twice.
    piece.f_iseuipped = isWorn;
    applyWornBonuses(piece, isWorn ? 1 : -1);
}

} // namespace

Row<M_XingNang> wornArmour()
{
    return wornIn(hero()->f_fj_uid);
}

Row<M_XingNang> wornWeapon(int set)
{
    return wornIn(weaponSlot(set));
}

int activeWeaponSet()
{
    return hero()->f_wuqiswap == 0 ? 0 : 1;
}

void selectWeaponSet(int set)
{
    hero()->f_wuqiswap = set;
}

QStringList reasonsNotToEquip(const M_XingNang& piece)
{
    const M_GItem& design = *designOf(piece);
    QStringList reasons = unmetAttributeLines(design, "装备");
    if (const auto mastery = masteryRequirement(design); mastery && !mastery->isMet())
        reasons << mastery->name + "未达要求，无法装备。";
    return reasons;
}

void equip(const Row<M_XingNang>& piece)
{
    // A piece already worn must stop here, or its bonuses would be added a second time.
    if (piece->f_iseuipped)
        return;
    const bool isArmour = piece->f_type == ItemType::防具;
    QString& slot = isArmour ? hero()->f_fj_uid : weaponSlot(activeWeaponSet());
    // The previous piece is looked up through the slot, so it has to come off before the slot is
    // overwritten.
    if (const auto previous = wornIn(slot))
        setWorn(*previous, false);
    slot = piece->f_uid;
    setWorn(*piece, true);
    // The portrait follows the first set only; a weapon put into the second leaves it as it is.
    if (!isArmour && activeWeaponSet() == 0)
        hero()->f_houbei = portraitPartFor(piece->f_type);
    GongLi::Count(hero());
}

void takeOff(const Row<M_XingNang>& piece)
{
    if (!piece->f_iseuipped)
        return;
    M_ZhuJue& zhuJue = *hero();
    // Compared before the loop below clears the slot, after which the first set's weapon could no
    // longer be recognised.
    if (zhuJue.f_wq1_uid == piece->f_uid)
        zhuJue.f_houbei.clear();
    for (QString* slot : {&zhuJue.f_fj_uid, &zhuJue.f_wq1_uid, &zhuJue.f_wq2_uid}) {
        if (*slot == piece->f_uid)
            slot->clear();
    }
    setWorn(*piece, false);
    GongLi::Count(hero());
}

void applyWornBonuses(const M_XingNang& piece, int sign)
{
    for (const GearBonus& bonus : gearBonuses) {
        // A negative column counts as 0: forged 4 with engraved -1 gives 4, not 3. Adding and
        // taking out use the same sum, so they cancel exactly as long as the piece's columns have
        // not changed in between.
        const int total = std::max(0, piece.*bonus.forged) + std::max(0, piece.*bonus.engraved);
        bonusOf(*hero(), bonus.attribute) += sign * total;
    }
}

} // namespace liunian
