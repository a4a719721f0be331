// The one place where a fight begins. An entry point casts the two sides and then loads the battle, or first lets the
// player choose companions. The name tells who hears of the outcome (battle_return.h) and the size of the sides: "3v"
// and "7v" open the companion window, "1v" and "2v" fight at once. A fight without a foe is refused.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian::GameBattle {

// Sparring; an ambush, which the target's two friends join; and the beasts of a wild spot, at most three.
void QieCuo(const Row<M_Npc>& npc);
void XiJi(const Row<M_Npc>& npc);
void YeGuai(const Row<M_Npc>& npc);

// The quests receive `returnMsg` with the win flag. `zhuangtai` is the player's starting health in percent.
void Quest_1v1(const Row<M_Npc>& npc, const QString& returnMsg, int zhuangtai = 100);
// The player leads `npc` in place of the hero.
void Quest_1v1(const Row<M_Npc>& npc, const Row<M_Npc>& target, const QString& returnMsg);
// Against three copies of the character.
void Quest_1v3(const Row<M_Npc>& npc, const QString& returnMsg);
void Quest_1vN(const Rows<M_Npc>& npcs, const QString& returnMsg);
void Quest_2v1(const Row<M_Npc>& duiyounpc, const Row<M_Npc>& npc, const QString& returnMsg);
void Quest_2vN(const Row<M_Npc>& duiyounpc, const Rows<M_Npc>& duishous, const QString& returnMsg);
void Quest_3v1(const Row<M_Npc>& npc, const QString& returnMsg);
// Against three copies of the character.
void Quest_3v3(const Row<M_Npc>& npc, const QString& returnMsg);
void Quest_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg);
// With these companions, and so without the window.
void Quest_3v3(const Rows<M_Npc>& duiyous, const Rows<M_Npc>& npcs, const QString& returnMsg);
void Quest_7v7(const Rows<M_Npc>& duishous, const QString& returnMsg, int zhuangtai);

// The running event receives `returnMsg`, or else the affairs do.
void Event_1v1(const Row<M_Npc>& npc, const QString& returnMsg);
void Event_1vN(const Rows<M_Npc>& npcs, const QString& returnMsg);
// The difficulty does not scale this foe.
void Event_2v1(const Row<M_Npc>& duiyounpc, const Row<M_Npc>& npc, const QString& returnMsg);
void Event_2vN(const Row<M_Npc>& duiyounpc, const Rows<M_Npc>& npcs, const QString& returnMsg);
// Against the character and its two friends.
void Event_3v3(const Row<M_Npc>& npc, const QString& returnMsg);
void Event_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg);
void Event_7v7(const Rows<M_Npc>& npcs, const QString& returnMsg);
// The lesson in fighting: the player leads `npc`, and the foe is not scaled.
void Event_Tutor(const Row<M_Npc>& npc, const Row<M_Npc>& duishou, const QString& returnMsg);

// The tower, the wooden-men alley, the sect duel, and a dungeon's rooms.
void MiJing_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg);
void MuRenXiang_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg);
void BiWu(const Rows<M_Npc>& duiyous, const Rows<M_Npc>& duishous);
void FuBenType1(int zhuangtai, const Rows<M_Npc>& npcs, const QString& returnMsg);
void FuBenBigType1(int zhuangtai, const Rows<M_Npc>& npcs, const QString& returnMsg);

// `returnAction` receives the win flag.
void Custom_1v1(const Row<M_Npc>& npc, std::function<void(bool)> returnAction);

} // namespace liunian::GameBattle
