// What several kinds of room share: the ordinary battle, the numbered buttons at a gate, and the grades of rewards.
#pragma once

#include "encounters/dungeons/RoomClass.h"
#include "encounters/minigames/LittleGame.h"
#include "tables/schema/room_scripts.h"

namespace liunian {

// The four grades of a room's power: below 25000, 50000, 75000 and above.
int powerTier(int gongli);

// A room that fights three foes of its power on a Battle node, and knows "删除对手".
class FightingRoom : public RoomClass {
public:
    QStringList commands() const override { return {"删除对手"}; }

protected:
    void battle(const M_FuBenDataBase& node);
    std::optional<OfferedFight> foreseenFight(FuBenOptionType type) const override;
    QuestDialogueInfo ReceiveMsg(const QString& command) override;
};

// A room whose mini-game, when it is won, opens a board of reward tiles.
class GameRoom : public RoomClass {
public:
    QList<FuBenOptionType> plays() const override { return {FuBenOptionType::LittleGame, FuBenOptionType::Reward}; }

protected:
    void BeforeInit(RoomParam& roomParam) override;
    void Play(const Row<M_FuBenDataBase>& node) override;
    // The room's own game, at the grade of its power.
    virtual void openGame(int tier, const Row<M_FuBenDataBase>& node) = 0;
};

// The last room of a hero's story dungeon: it plays only the chapter's conversations, and its script can lock the
// way out while the story runs. The chapter moves the script on through `GameFuBen::PlayBack`.
class StoryRoom : public RoomClass {
public:
    QList<FuBenOptionType> plays() const override { return {FuBenOptionType::Conversation}; }
    QStringList commands() const override { return {"离开锁定"}; }

protected:
    QuestDialogueInfo ReceiveMsg(const QString& command) override;
};

// Rounds of numbered buttons, equal in count and time; the time is the count times a factor drawn once from `from`
// to `to`.
std::vector<ButtonRound> twoEqualRounds(int buttons, float from, float to);

} // namespace liunian
