// A hall full of guards: fight them, or try to slip past.
#include "encounters/dungeons/room_kinds.h"

#include "engine/random.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

class R_Battle : public FightingRoom {
public:
    QList<FuBenOptionType> plays() const override { return {FuBenOptionType::Battle, FuBenOptionType::Reward}; }
    // This list replaces the base class's, so the base's own command has to be repeated here.
    QStringList commands() const override { return {"删除对手", "躲避结果"}; }

private:
    void BeforeInit(RoomParam& roomParam) override
    {
        // Must be set before the room's lines are filled, since they put this name in place of
        // their placeholder.
        roomParam.strParams["fangjianname"] = RandomFangJian();
        roomParam.strParams["wupinname"] = RandomRewardType();
    }

    void Play(const Row<M_FuBenDataBase>& node) override
    {
        if (node->f_type == FuBenOptionType::Battle)
            battle(*node);
        else if (node->f_type == FuBenOptionType::Reward)
            LittleGames::openRewardTiles(4, CreateReward(1, 2), {}, recordOf(*node));
    }

    QuestDialogueInfo ReceiveMsg(const QString& command) override
    {
        // Commands other than the slip past the guards go to the base class, which deletes the
        // foes.
        if (command != "躲避结果")
            return FightingRoom::ReceiveMsg(command);
        int result = randomInt(0, 100) < 75 ? 1 : -1;
        // A stored canskip of -1 overrules the draw, so the hero is caught for certain; a missing
        // key or another value leaves the draw as it fell.
        if (detail()->f_intparams.contains("canskip") && detail()->f_intparams.value("canskip") == -1)
            result = -1;
        QuestDialogueInfo info;
        // The script reads the outcome from this variable: 1 when the hero slips by, -1 when he is
        // caught.
        info.variables["nextcondition"] = result;
        return info;
    }
};

const RoomKind<R_Battle> kind(RoomType::战斗房);

} // namespace
} // namespace liunian
