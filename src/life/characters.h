// Making, copying, naming and removing live characters. Nothing here saves.
#pragma once

#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

// Builds a complete character from a level template, under the key `id` or a fresh one. Arts that the key owned
// are replaced. None when there is no template, or it names no character.
Row<M_Npc> createNPC(const Row<M_NpcGongLi>& npcGongLi, const QString& id = {});
// The same for any character and level. The level templates themselves are measured with it.
Row<M_Npc> createNPC(const Row<M_Npc>& base, int lv, const QString& id = {});
// Puts on the shared gear of the grade that the character's attributes earn. Its bonuses replace all others.
void wearReadyMadeGear(const Row<M_Npc>& npc);

// A copy of a character and its arts under a new key. Bag rows are not copied.
Row<M_Npc> Duplicate(const Row<M_Npc>& npc, const QString& f_name);
void RandomName(const Row<M_Npc>& npc);
// Removes a character, whose bag rows stay. Does nothing for none.
void Delete(const Row<M_Npc>& npc, bool isDeleteWugong);

// A person who lives an ordinary life, as opposed to a merchant, a beast, a quest figure or a gathering spot.
inline bool isCommoner(const M_Npc& npc)
{
    return npc.f_type == JueSeType::普通 || npc.f_type == JueSeType::龙套;
}

Rows<M_JSWugong> artsOf(const QString& owner);
// Adds a known art for the hero or a character.
Row<M_JSWugong> addKnownArt(const QString& owner, const M_GWuGong& art, int lv);
void deleteArtsOf(const QString& owner);

} // namespace liunian
