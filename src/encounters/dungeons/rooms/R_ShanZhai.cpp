// The stronghold's hall: its best men, then the chief with his six.
#include "encounters/dungeons/boss_rooms.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

class R_ShanZhai : public BossRoom {
public:
    // The same three types that Play answers. A type added here needs a branch there, since Play
    // passes over others without a word.
    QList<FuBenOptionType> plays() const override
    {
        return {FuBenOptionType::Battle, FuBenOptionType::BigBattle, FuBenOptionType::Reward};
    }

private:
    void Play(const Row<M_FuBenDataBase>& node) override
    {
        if (node->f_type == FuBenOptionType::Battle) {
            battle(*node);
        } else if (node->f_type == FuBenOptionType::BigBattle) {
            // Unlike the plain battle, which is given only the node, this fight is handed its
            // foes: the list from sevenFoes().
            fight(sevenFoes(), *node, true);
        } else if (node->f_type == FuBenOptionType::Reward) {
            hoard(*node);
        }
    }
};

const RoomKind<R_ShanZhai> kind(RoomType::山寨BOSS房);

} // namespace
} // namespace liunian
