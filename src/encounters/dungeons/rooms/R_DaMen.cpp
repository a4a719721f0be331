// The gate: the guards, or a way round them by quick feet.
#include "encounters/dungeons/room_kinds.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

// Foes, their forecast and the command that deletes them come from FightingRoom; only the way
// round by mini-game is added here.
class R_DaMen : public FightingRoom {
public:
    QList<FuBenOptionType> plays() const override { return {FuBenOptionType::Battle, FuBenOptionType::LittleGame}; }

private:
    void Play(const Row<M_FuBenDataBase>& node) override
    {
        if (node->f_type == FuBenOptionType::Battle)
            battle(*node);
        else if (node->f_type == FuBenOptionType::LittleGame)
            LittleGames::openNumberedButtons("lg3_back3", rounds(shenfa()), recordOf(*node));
    }

    // A higher value means fewer buttons and more time for each. Below 500 there are 5 buttons in
    // 5 to 7.5; from 900 on, 2 buttons in 3.5 to 4.5. A bound such as 500 itself falls in the next
    // band.
    static std::vector<ButtonRound> rounds(int s)
    {
        if (s < 500)
            return twoEqualRounds(5, 1, 1.5f);
        if (s < 700)
            return twoEqualRounds(4, 1.25f, 1.75f);
        if (s < 900)
            return twoEqualRounds(3, 1.5f, 2);
        return twoEqualRounds(2, 1.75f, 2.25f);
    }
};

const RoomKind<R_DaMen> kind(RoomType::山门);

} // namespace
} // namespace liunian
