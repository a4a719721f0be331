/*
 * Makes, copies, renames and deletes characters together with their arts, which are separate rows
 * tied to them by the owner's key. createNPC builds a version of a base character for a chosen
 * level, with shared gear and newly chosen arts, while Duplicate keeps the source's level, gear
 * and arts. Both go through copyAs.
 */
#include "life/characters.h"

#include "engine/random.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/character_levels.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

// A copy plays a part of its own: it inherits none of the source's offices.
Row<M_Npc> copyAs(const Row<M_Npc>& source, const QString& key)
{
    auto copy = source.Duplicate();
    copy->f_name = key;
    copy->f_isescape = false;
    copy->f_isteammate = false;
    copy->f_isjiaotou = false;
    copy->f_isguanshiren = false;
    return copy;
}

void wearSharedGear(const Row<M_Npc>& npc, const QString& stem, ItemRare grade, QString& slot)
{
    // The piece is looked up by the stem followed by the grade's name. It stays shared: the slot
    // points to it, and its owner is not changed.
    if (const auto piece = M_XingNang::GetEntity(stem + enumName(grade))) {
        slot = piece->f_uid;
        ChangeZhuangBei(npc, {}, piece);
    }
}

} // namespace

Row<M_Npc> createNPC(const Row<M_NpcGongLi>& npcGongLi, const QString& id)
{
    if (!npcGongLi)
        return {};
    return createNPC(M_Npc::GetEntity(npcGongLi->f_juesename), npcGongLi->f_lv, id);
}

Row<M_Npc> createNPC(const Row<M_Npc>& base, int lv, const QString& id)
{
    if (!base)
        return {};
    auto npc = copyAs(base, id.isEmpty() ? ID::create() : id);
    // Without an area the built character is passed over by the yearly life on the map and by
    // TuPo::Run.
    npc->f_area.clear();
    // Gear grade and arts follow from the attributes, so the level comes first and the rating
    // last.
    setLevel(*npc, lv, growthRatesOf(*npc));
    wearReadyMadeGear(npc);
    rebuildArts(*npc, ArtPreference::MostUseful);
    GongLi::Count(npc);
    return npc;
}

void wearReadyMadeGear(const Row<M_Npc>& npc)
{
    // A copied character still carries the bonuses of the source's gear; they must go before the
    // new pieces add theirs.
    npc->f_lvli_plus = npc->f_gengu_plus = npc->f_tipo_plus = npc->f_shenfa_plus = 0;
    const ItemRare grade = gearGradeFor(attributeAverage(*npc));
    wearSharedGear(npc, npc->f_wuqiname, grade, npc->f_wq_uid);
    wearSharedGear(npc, npc->f_fangjuname, grade, npc->f_fj_uid);
}

Row<M_Npc> Duplicate(const Row<M_Npc>& npc, const QString& f_name)
{
    for (const auto& art : artsOf(npc->f_name)) {
        auto copy = art.Duplicate();
        // Each copied art needs a key of its own; its level and experience stay as they were.
        copy->f_name = ID::create();
        copy->f_juesename = f_name;
    }
    return copyAs(npc, f_name);
}

void RandomName(const Row<M_Npc>& npc)
{
    const auto surnames = M_Xing::FindEntities([](const M_Xing& xing) { return !xing.f_name.isEmpty(); });
    const auto givenNames = M_Ming::FindEntities([&](const M_Ming& ming) { return ming.f_sex == npc->f_sex; });
    // Checked before either part is set, so the name changes as a whole or not at all.
    if (surnames.empty() || givenNames.empty())
        return;
    npc->f_xing = pick(surnames)->f_name;
    npc->f_ming = pick(givenNames)->f_name;
}

void Delete(const Row<M_Npc>& npc, bool isDeleteWugong)
{
    if (!npc)
        return;
    const QString key = npc->f_name;
    if (isDeleteWugong)
        deleteArtsOf(key);
    // Looked up again by key, so nothing is deleted when the key has no row.
    if (auto row = M_Npc::GetEntity(key))
        row.Delete();
}

Rows<M_JSWugong> artsOf(const QString& owner)
{
    return M_JSWugong::GroupEntities(owner);
}

Row<M_JSWugong> addKnownArt(const QString& owner, const M_GWuGong& art, int lv)
{
    // Does not look for an art already known; rebuildArts clears the list first, so that old
    // entries are not doubled.
    auto known = M_JSWugong::NewEntity();
    known->f_name = ID::create();
    known->f_juesename = owner;
    known->f_wugongname = art.f_name;
    known->f_wugongtype = art.f_type;
    known->f_currentlv = lv;
    known->f_maxlv = 9;
    known->f_currentexp = 0;
    known->f_maxexp = 100;
    known->f_liansuo_mp = art.f_liansuo_mp;
    known->f_liansuo_fg1 = art.f_liansuo_fg1;
    known->f_liansuo_fg2 = art.f_liansuo_fg2;
    return known;
}

void deleteArtsOf(const QString& owner)
{
    auto arts = artsOf(owner);
    for (auto art = arts.rbegin(); art != arts.rend(); ++art)
        art->Delete();
}

} // namespace liunian
