/*
 * Gives the room kinds their shared behaviour. A fighting room makes its foes only when a battle
 * node is played, and can describe them beforehand without making them. A game room plays its
 * mini-game and its reward tiles as separate nodes, both graded by the same power tier.
 */
#include "encounters/dungeons/room_kinds.h"

#include "engine/random.h"
#include "tables/schema/characters.h"
#include "tables/schema/room_scripts.h"

namespace liunian {

int powerTier(int gongli)
{
    // Each bound belongs to the tier above it: 24999 gives 0, 25000 gives 1 and 75000 gives 3.
    return gongli < 25000 ? 0 : gongli < 50000 ? 1 : gongli < 75000 ? 2 : 3;
}

void FightingRoom::battle(const M_FuBenDataBase& node)
{
    fight(CreateDuiShou(), node);
}

std::optional<OfferedFight> FightingRoom::foreseenFight(FuBenOptionType type) const
{
    if (type != FuBenOptionType::Battle)
        return std::nullopt;
    return OfferedFight{.companionPlaces = 2, .unmade = foreseenDuiShou(), .health = startingHealth()};
}

QuestDialogueInfo FightingRoom::ReceiveMsg(const QString& command)
{
    if (command == "删除对手")
        deleteFoes();
    return {};
}

QuestDialogueInfo StoryRoom::ReceiveMsg(const QString& command)
{
    // Once locked, the page keeps its exit disabled until the run is over.
    if (command == "离开锁定")
        GameFuBen::current()->f_canexit = false;
    return {};
}

std::vector<ButtonRound> twoEqualRounds(int buttons, float from, float to)
{
    // Drawn once so that both rounds match: 4 buttons at a factor of 1.5 give two rounds of time
    // 6.
    const float factor = randomFloat(from, to);
    const ButtonRound round{buttons, factor * float(buttons)};
    return {round, round};
}

void GameRoom::BeforeInit(RoomParam& roomParam)
{
    roomParam.strParams["fangjianname"] = RandomFangJian();
    roomParam.strParams["wupinname"] = RandomRewardType();
}

void GameRoom::Play(const Row<M_FuBenDataBase>& node)
{
    // Tier 0 opens the tiles with 3 and CreateReward(1, 1), tier 3 with 6 and CreateReward(1, 4).
    const int tier = powerTier(gongli());
    if (node->f_type == FuBenOptionType::LittleGame)
        openGame(tier, node);
    else if (node->f_type == FuBenOptionType::Reward)
        LittleGames::openRewardTiles(tier + 3, CreateReward(1, tier + 1), {}, recordOf(*node));
}

} // namespace liunian
