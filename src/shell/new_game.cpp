/*
 * Prepares the characters of a new world: it forges gear for those who may fight, then counts
 * their strength, and finally starts the features that need a first draw and saves. InitDB() runs
 * the steps in that order because each builds on the rows left by the one before.
 */
#include "shell/new_game.h"

#include "battle/alley_levels.h"
#include "encounters/dungeons/tower_floors.h"
#include "engine/log.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "life/goals.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/shared_lists.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"

namespace liunian::DB {
namespace {

// A missing recipe costs the character that piece, rather than the player the new game.
Row<M_XingNang> forgeFor(const M_Npc& npc, const Row<M_PeiFang>& recipe, const QString& wanted)
{
    if (!recipe) {
        logInfo(npc.f_name + " goes without \"" + wanted + "\", for which there is no recipe");
        return {};
    }
    const auto piece = CreateZhuangBei(recipe);
    // The piece belongs to the character through this name. Wearing it is a separate matter, which
    // fillEmptySlot() settles.
    piece->f_juesename = npc.f_name;
    return piece;
}

void fillEmptySlot(const Row<M_Npc>& npc, QString& uid, const QString& blueprint)
{
    // A character who already has a piece in the slot keeps it, and no second one is forged.
    if (!uid.isEmpty())
        return;
    if (const auto piece = forgeFor(*npc, deservedRecipe(*npc, blueprint), blueprint)) {
        // Here uid is the character's own column, so this assignment is what fills the slot.
        uid = piece->f_uid;
        ChangeZhuangBei(npc, {}, piece);
    }
}

void outfit(const Row<M_Npc>& npc)
{
    fillEmptySlot(npc, npc->f_wq_uid, npc->f_wuqiname);
    fillEmptySlot(npc, npc->f_fj_uid, npc->f_fangjuname);
    // The other weapon is forged straight from its named recipe and gets no slot; it only belongs
    // to the character.
    if (!npc->f_otherwuqiname.isEmpty())
        forgeFor(*npc, recipeOf(npc->f_otherwuqiname), npc->f_otherwuqiname);
}

// One pass over the items and the arts, instead of one for each fighter.
void rate(const Rows<M_Npc>& fighters)
{
    QHash<QString, Row<M_XingNang>> gearByUid;
    for (const auto& item : M_XingNang::FindEntities()) {
        // Items without a uid are left out, or an empty slot would find one of them. Should a uid
        // occur twice, the first row counts.
        if (!item->f_uid.isEmpty() && !gearByUid.contains(item->f_uid))
            gearByUid.insert(item->f_uid, item);
    }
    QHash<QString, Rows<M_JSWugong>> artsByOwner;
    for (const auto& art : M_JSWugong::FindEntities())
        artsByOwner[art->f_juesename].push_back(art);

    for (const auto& npc : fighters) {
        const GongLi::Loadout loadout{gearByUid.value(npc->f_wq_uid), gearByUid.value(npc->f_fj_uid),
                                      artsByOwner.value(npc->f_name)};
        GongLi::Count(npc, loadout);
    }
}

} // namespace

void InitDB()
{
    // Has to precede the choice of fighters, which goes by f_type.
    if (option()->f_diffcult == Difficult::噩梦) {
        for (const auto& master : M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::高人; }))
            master->f_type = JueSeType::普通;
    }
    const auto fighters =
        M_Npc::FindEntities([](const M_Npc& npc) { return isCommoner(npc) || npc.f_type == JueSeType::野怪; });
    // All gear must exist before rate(), which indexes the items only once.
    for (const auto& npc : fighters)
        outfit(npc);
    rate(fighters);

    option()->f_gamestarted = true;
    GameMiJing::RandomNpc();
    GameMRX::RandomNpc();
    LoadMail();
    countGoalsAtStart();
    Save();
}

} // namespace liunian::DB
