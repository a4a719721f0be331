// A trap: stop the arrow in the safe zone, stage after stage.
#include "encounters/dungeons/room_kinds.h"

namespace liunian {
namespace {

class R_XianJing : public RoomClass {
public:
    QList<FuBenOptionType> plays() const override { return {FuBenOptionType::LittleGame, FuBenOptionType::Reward}; }

private:
    void BeforeInit(RoomParam& roomParam) override
    {
        roomParam.strParams["fangjianname"] = RandomFangJian();
        roomParam.strParams["wupinname"] = RandomRewardType();
    }

    void Play(const Row<M_FuBenDataBase>& node) override
    {
        const int tier = powerTier(gongli());
        if (node->f_type == FuBenOptionType::LittleGame) {
            static const std::vector<TimingStage> stages[]{{D1, D1, D2}, {D1, D2, D3}, {D2, D3, D3}, {D3, D3, D4}};
            LittleGames::openTimingBar("lg1_back1", "避开陷阱", stages[tier], recordOf(*node));
        } else if (node->f_type == FuBenOptionType::Reward) {
            LittleGames::openRewardTiles(tier + 3, CreateReward(1, tier + 1), {}, recordOf(*node));
        }
    }
};

const RoomKind<R_XianJing> kind(RoomType::陷阱房);

} // namespace
} // namespace liunian
