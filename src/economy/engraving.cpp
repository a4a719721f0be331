/*
 * Replaces the engraving on a piece of equipment. engrave first tests the name and the materials,
 * then uses the materials up, rewrites the piece and saves. The hero's running sums include the
 * bonuses of worn pieces, so for those the old values are taken out before the roll and the new
 * ones added after it.
 */
#include "economy/engraving.h"

#include "economy/equipment.h"
#include "economy/gear_bonuses.h"
#include "economy/materials.h"
#include "engine/random.h"
#include "engine/rich_text.h"
#include "frame/GameResult.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/zb_check.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

namespace {

// Lengths are those of QString::size, which counts UTF-16 units; both limits are allowed.
constexpr int shortestName = 2;
constexpr int longestName = 7;

bool isEngravable(const M_XingNang& piece)
{
    static const QStringList tooHard{"寒铁剑", "寒铁刀", "寒铁枪", "寒铁棍", "寒铁拳套", "寒铁钉", "琉璃甲"};
    return piece.f_rare == ItemRare::五阶 && isZhuangBei(piece.f_type) && piece.f_juesename == heroKey &&
           !tooHard.contains(piece.f_daojuname);
}

void rollBonuses(M_XingNang& piece, const M_GMingKe& inscription)
{
    // randomInt leaves out its upper bound, so one is added to let the maximum be rolled.
    const auto roll = [&] { return randomInt(inscription.f_fujiavaluemin, inscription.f_fujiavaluemax + 1); };
    std::vector<int*> open;
    for (const GearBonus& bonus : gearBonuses) {
        const bool isFixed = inscription.*bonus.fixedByInscription;
        // Attributes that are not fixed are set to 0, which wipes out what an earlier engraving
        // gave.
        piece.*bonus.engraved = isFixed ? roll() : 0;
        if (!isFixed)
            open.push_back(&(piece.*bonus.engraved));
    }
    // Fixed attributes count towards the quantity: with a quantity of 3 and one fixed, two more
    // are drawn from the other three. If more are fixed than the quantity asks for, they all stay
    // and none is drawn.
    for (int given = int(gearBonuses.size() - open.size()); given < inscription.f_fujiaqty && !open.empty(); ++given) {
        const auto drawn = open.begin() + randomInt(0, int(open.size()));
        **drawn = roll();
        // A drawn attribute leaves the list, so it cannot be drawn twice and its roll overwritten.
        open.erase(drawn);
    }
}

} // namespace

Rows<M_XingNang> engravablePieces()
{
    return M_XingNang::FindEntities(isEngravable, [](const M_XingNang& a, const M_XingNang& b) {
        // The kind decides only between pieces that are both worn or both not worn.
        return a.f_iseuipped != b.f_iseuipped ? a.f_iseuipped : a.f_type < b.f_type;
    });
}

Rows<M_GMingKe> inscriptions()
{
    return M_GMingKe::FindEntities([](const M_GMingKe& inscription) { return !inscription.f_name.isEmpty(); });
}

bool engrave(const Row<M_XingNang>& piece, const M_GMingKe& inscription, const QString& typedName)
{
    if (zb_check::isBan(typedName) || typedName.size() < shortestName || typedName.size() > longestName) {
        GameResult::Post("这个名字不合礼数，请换一个。", ResultType::BAD);
        return false;
    }
    const Materials materials = materialsOf(inscription, piece);
    // The last way out: past this point the materials are spent, so any new refusal belongs above.
    if (!areAtHand(materials))
        return false;
    consume(materials);

    if (piece->f_iseuipped)
        applyWornBonuses(*piece, -1);
    piece->f_mingkecitiao = inscription.f_name;
    // The length was tested on the name as typed, before literal is applied for display.
    piece->f_showname = literal(typedName);
    piece->f_mingke_fg = inscription.f_fengge;
    rollBonuses(*piece, inscription);
    if (piece->f_iseuipped) {
        applyWornBonuses(*piece, 1);
        GongLi::Count(hero());
    }

    GameResult::Post("在「" + piece->f_showname + "」上刻上了铭纹「" + inscription.f_chname + "」", ResultType::GOOD);
    DB::Save();
    return true;
}

} // namespace liunian
