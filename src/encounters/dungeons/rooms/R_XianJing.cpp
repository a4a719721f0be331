// A trap: stop the arrow in the safe zone, stage after stage.
#include "encounters/dungeons/room_kinds.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

class R_XianJing : public GameRoom {
    void openGame(int tier, const Row<M_FuBenDataBase>& node) override
    {
        static const std::vector<TimingStage> stages[]{{D1, D1, D2}, {D1, D2, D3}, {D2, D3, D3}, {D3, D3, D4}};
        LittleGames::openTimingBar("lg1_back1", "避开陷阱", stages[tier], recordOf(*node));
    }
};

const RoomKind<R_XianJing> kind(RoomType::陷阱房);

} // namespace
} // namespace liunian
