// A mechanism: a wheel of symbols that opens to the right code.
#include "encounters/dungeons/room_kinds.h"

#include "engine/random.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

struct Lock {
    int length;
    float speed;
    float timeout;
};

class R_JiGuan : public GameRoom {
    void openGame(int tier, const Row<M_FuBenDataBase>& node) override
    {
        // Indexed by tier, which has to be 0 to 3. Codes grow longer while speed and timeout fall:
        // tier 0 takes 3 signs with 0.7 and 21, tier 3 takes 5 with 0.4 and 10.
        static constexpr Lock locks[]{{3, 0.7f, 21}, {4, 0.6f, 18}, {4, 0.5f, 12}, {5, 0.4f, 10}};
        const Lock lock = locks[tier];
        LittleGames::openCombinationLock("lg2_back", "触碰开关", symbols(), lock.length, lock.speed, lock.timeout,
                                         recordOf(*node));
    }

    static QStringList symbols()
    {
        static const QList<QStringList> sets{
            {"甲", "乙", "丙", "丁", "戊", "已", "庚", "辛", "壬", "癸"},
            {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"},
            {"乾", "坤", "震", "巽", "坎", "离", "艮", "兑"},
            {"宫", "商", "角", "徴", "羽"},
            {"金", "木", "水", "火", "土"},
            {"宫", "商", "角", "徴", "羽"},
        };
        // randomInt leaves out its upper bound, so 0 to 6 reaches each of the six sets. The copy
        // lets takeAt below shorten the list while the static sets stay whole.
        QStringList set = sets[randomInt(0, 6)];
        // Sets of five are used whole. The longer ones are cut to 4 or 5 signs, and no sign comes
        // twice because takeAt removes it.
        if (set.size() < 6)
            return set;
        QStringList chosen;
        const int count = randomInt(4, 6);
        for (int i = 0; i < count; ++i)
            chosen << set.takeAt(randomInt(0, int(set.size())));
        return chosen;
    }
};

const RoomKind<R_JiGuan> kind(RoomType::机关房);

} // namespace
} // namespace liunian
