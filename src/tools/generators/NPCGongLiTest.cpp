/*
 * Measures characters by building a copy at a level, reading its power and attribute average, and
 * deleting it again. ToLv records such a measure if it is within range, and p1 and p3 run it over
 * spans of levels. The rows are found by character and level, so recording again updates them. The
 * gear functions use the same measure to decide how strong a character's own pieces must be.
 */
#include "tools/generators/NPCGongLiTest.h"

#include "life/bag_items.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tools/generators/character_columns.h"

namespace liunian {

Row<M_NpcGongLi> levelRowOf(const QString& character, int lv)
{
    // Searches by the two columns and not by the key, which may have been given a # to keep it
    // unique.
    return M_NpcGongLi::FindEntity(
        [&](const M_NpcGongLi& row) { return row.f_lv == lv && row.f_juesename == character; });
}

namespace NPCGongLiTest {
namespace {

// A key that ends in a digit can spell another character's row: 甲1 at level 1 and 甲 at level 11.
QString freeKeyFor(const QString& character, int lv)
{
    const QString key = character + QString::number(lv);
    const bool isTaken = bool(M_NpcGongLi::FindEntity([&](const M_NpcGongLi& row) { return row.f_name == key; }));
    // With 甲11 taken by 甲1 at level 1, 甲 at level 11 gets 甲#11.
    return isTaken ? character + "#" + QString::number(lv) : key;
}

void record(const M_Npc& npc, int lv, Measure measured)
{
    Row<M_NpcGongLi> row = levelRowOf(npc.f_name, lv);
    if (!row) {
        const QString key = freeKeyFor(npc.f_name, lv);
        row = M_NpcGongLi::NewEntity();
        row->f_name = key;
    }
    row->f_juesename = npc.f_name;
    row->f_lv = lv;
    // Both figures start equal; SaveGongLi2 can set the second apart, and recording the level
    // again levels them.
    row->f_gongli = row->f_full_gongli = measured.gongli;
    row->f_avg = measured.avg;
    row->f_sex = npc.f_sex;
    row->f_menpai = npc.f_menpai;
}

void recordLevels(const Row<M_Npc>& npc, int first, int last)
{
    for (int lv = first; lv <= last; ++lv) {
        // A level too weak to be rated is only skipped.
        if (!ToLv(npc, lv) && measure(npc, lv).gongli > highestPower)
            return;
    }
}

template <class Filter>
void copySexAndSect(Filter applies)
{
    for (const auto& row : M_NpcGongLi::FindEntities()) {
        // Rows whose character is no longer in the table are left alone.
        if (const auto npc = M_Npc::GetEntity(row->f_juesename); npc && applies(*npc)) {
            row->f_sex = npc->f_sex;
            row->f_menpai = npc->f_menpai;
        }
    }
}

// `slot` is the character's own field for the piece's id. Without a recipe for the product, the
// character keeps what it wears.
void wearOwnPiece(const Row<M_Npc>& npc, const QString& product, int leastStrength, QString& slot)
{
    const auto recipe = M_PeiFang::FindEntity([&](const M_PeiFang& it) { return it.f_chanwuname == product; });
    if (!recipe)
        return;
    const auto piece = newItem(*recipe);
    piece->f_juesename = npc->f_name;
    // Only ever raises: with a least strength of 100, a piece of 40 becomes 100 and one of 120
    // stays.
    piece->f_zhushuxing = std::max(piece->f_zhushuxing, leastStrength);
    slot = piece->f_uid;
    ChangeZhuangBei(npc, {}, piece);
}

} // namespace

Measure measure(const Row<M_Npc>& npc, int lv)
{
    const Row<M_Npc> built = createNPC(npc, lv);
    // The figures are copied out before the built character is deleted.
    const Measure measured{built->f_gongli, attributeAverage(*built)};
    Delete(built, true);
    return measured;
}

bool ToLv(const Row<M_Npc>& npc, int lv)
{
    const Measure measured = measure(npc, lv);
    if (measured.gongli < 1 || measured.gongli > highestPower)
        return false;
    record(*npc, lv, measured);
    return true;
}

void SaveGongLi(const Row<M_Npc>& npc)
{
    // Unlike ToLv, this sets no limits on the power.
    record(*npc, npc->f_lv, {npc->f_gongli, attributeAverage(*npc)});
}

void SaveGongLi2(const Row<M_Npc>& npc)
{
    // Does nothing if the level has no row yet.
    if (const auto row = levelRowOf(npc->f_name, npc->f_lv))
        row->f_full_gongli = npc->f_gongli;
}

void p1()
{
    if (const auto spy = M_Npc::GetEntity("青龙会探子正主线"))
        recordLevels(spy, 0, 50);
}

void p3()
{
    for (const auto& npc : M_Npc::FindEntities(isResidentOrMaster))
        recordLevels(npc, 1, 30);
    for (const char* recruit : {"白羽飞5", "萧若兰5", "闻天语"}) {
        if (const auto npc = M_Npc::GetEntity(recruit))
            recordLevels(npc, npc->f_lv + 1, fullyGrownLevel + 1);
    }
}

void p2()
{
    copySexAndSect(isResident);
}

void p4()
{
    copySexAndSect([](const M_Npc& npc) { return npc.f_type == JueSeType::普通 || npc.f_type == JueSeType::高人; });
}

void GetZhuangBei(const Row<M_Npc>& npc)
{
    wearReadyMadeGear(npc);
}

void GetZhuangBei2(const Row<M_Npc>& npc, int lv)
{
    struct Band {
        int fromAverage;
        int weapon;
        int armour;
    };
    // Ordered from the highest, since the first band that fits is taken: an average of 500 misses
    // 501 and gets 30 and 750.
    constexpr Band bands[] = {{801, 100, 2800}, {651, 80, 2100}, {501, 60, 1500}, {351, 30, 750}, {0, 5, 250}};

    // Raised to at least 0, so that the last band always fits and the search never comes back
    // empty. Measured once, before either piece is put on, so both come from the same band.
    const int average = std::max(0, measure(npc, lv).avg);
    const Band& band = *std::ranges::find_if(bands, [&](const Band& it) { return average >= it.fromAverage; });
    wearOwnPiece(npc, npc->f_wuqiname, band.weapon, npc->f_wq_uid);
    wearOwnPiece(npc, npc->f_fangjuname, band.armour, npc->f_fj_uid);
}

Row<M_XingNang> newItem(const M_PeiFang& peiFang)
{
    const auto piece = M_XingNang::NewEntity();
    piece->f_name = ID::create();
    piece->f_uid = ID::create();
    piece->f_daojuname = peiFang.f_chanwuname;
    piece->f_qty = peiFang.f_chanwuqty;
    piece->f_type = peiFang.f_chanwutype;
    piece->f_rare = peiFang.f_chanwurare;
    // Whole-number middle: 10 and 15 give 12.
    piece->f_zhushuxing = (peiFang.f_zhushuxingmin + peiFang.f_zhushuxingmax) / 2;
    // A product without an item entry gets no display name from here.
    if (const auto item = M_GItem::GetEntity(peiFang.f_chanwuname))
        piece->f_showname = item->f_chnname;
    return piece;
}

} // namespace NPCGongLiTest
} // namespace liunian
