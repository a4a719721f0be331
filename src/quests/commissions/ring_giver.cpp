// Who sets the ring of errands going: an old hand at the inn in 京师 who knows everybody and owes everybody a favour.
// He has work for a grown hero who is not running his errands already.

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/handlers.h"
#include "life/hero.h"
#include "life/world_update.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

constexpr const char* giverKey = "闻人笑";

bool isChainLive()
{
    return bool(M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::跑环; }));
}

// The giver's menu offers the chain while none is running.
void DescribeErrands()
{
    const Row<M_Npc> npc = GameDialogue::Npc();
    GameDialogue::setVariable("paohuan_offer", npc && npc->f_name == giverKey && hero()->f_old >= Age::comingOfAge &&
                                                   !isChainLive() && GameQuest::hasKind(QuestType::跑环));
}

// One chain at a time: a second would hear every message of the first and pay it twice.
void CreatePaoHuanQuest()
{
    if (isChainLive())
        return;
    GameDialogue::SetVariables(GameQuest::CreateQuest({QuestType::跑环, GameDialogue::Npc()}));
}

const Handlers handlers{{"DescribeErrands", DescribeErrands}, {"CreatePaoHuanQuest", CreatePaoHuanQuest}};

} // namespace
} // namespace liunian
