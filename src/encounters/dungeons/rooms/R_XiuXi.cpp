// A quiet corner: rest, or practise.
#include "encounters/dungeons/RoomClass.h"

#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/hero.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class R_XiuXi : public RoomClass {
public:
    // ReceiveMsg compares against these exact words, so a wording changed here has to change there
    // too.
    QStringList commands() const override { return {"休息", "修行"}; }

private:
    QuestDialogueInfo ReceiveMsg(const QString& command) override
    {
        if (command == "休息") {
            GameResult::Begin();
            const Row<M_FuBen> run = GameFuBen::current();
            // Rest adds at most 30 and stops at 100: from 60 it gives 30, from 85 only 15, and at
            // 100 it still reports a gain of 0.
            const int gain = std::min(30, 100 - run->f_zhuangtai);
            run->f_zhuangtai += gain;
            GameResult::Append("状态 + " + QString::number(gain), ResultType::GOOD);
        } else if (command == "修行") {
            GameResult::Begin();
            EXP::GetEXP(hero(), randomFloat(1.6f, 2.4f));
        }
        return {};
    }
};

const RoomKind<R_XiuXi> kind(RoomType::休息房);

} // namespace
} // namespace liunian
