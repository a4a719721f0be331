/*
 * Supplies life-skill affairs with a borrowed face and closes them: the action point is taken, its
 * undo offered, the hero refreshed and the affair settled, in that order.
 */
#include "encounters/affairs/skills/helping.h"

#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/characters.h"

namespace liunian {

Rows<M_Npc> Helping::faces(bool mayBeTeammate)
{
    return M_Npc::FindEntities([&](const M_Npc& npc) {
        return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && (mayBeTeammate || !npc.f_isteammate);
    });
}

Row<M_Npc> Helping::stranger(bool mayBeTeammate)
{
    // Expects at least one face to choose from. The new type keeps the copy out of later searches
    // for faces.
    Row<M_Npc> copy = Duplicate(pick(faces(mayBeTeammate)), ID::create());
    RandomName(copy);
    copy->f_type = JueSeType::任务NPC橙;
    return copy;
}

void Helping::spendEffort(Outcome& outcome, QuestDialogueInfo& info)
{
    outcome.losing();
    hero()->f_xingdongli -= 1;
    outcome.lost("行动力 -1");
    outcome.offerUndo(info);
    refreshHero();
    settle();
}

void Helping::clearStage()
{
    Delete(character(), true);
}

} // namespace liunian
