// Where a newcomer reaches for the way out: Escape on the windows of the title and of a life, the end of a fight won
// and lost, and a district that people have left. Each check fails where the game once stood in the way.
#include "encounters/affairs/GameAffair.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "screens/battle/BattleScene.h"
#include "screens/battle/QiZi.h"
#include "screens/economy/XingNangPage.h"
#include "screens/shell/DiQuPage.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/launch.h"
#include "shell/districts.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

void escapeFrom(Tour& tour, const QString& window, const QString& left)
{
    tour.pressEscape();
    tour.wait(0.3);
    if (tour.sees(window))
        throw Tour::Lost{"Escape leaves " + window + " open"};
    if (!tour.sees(left))
        throw Tour::Lost{"Escape from " + window + " went further than " + left};
}

const TourChapter escapes("ways-out-escape", [](Tour& tour) {
    launchGame();
    tour.wait(1);
    tour.tap("踏入江湖");
    tour.tap("人生剧");
    tour.tap("slot0");
    tour.tap("就是此人");
    tour.shot("escape-difficulty");
    escapeFrom(tour, "开始此生", "就是此人");
    tour.pressEscape();
    if (tour.sees("就是此人"))
        throw Tour::Lost{"Escape does not go back from the creation page"};

    beginLife({.age = 25});
    tour.tap("middle.chronicle");
    tour.shot("escape-chronicle");
    escapeFrom(tour, "chronicle.tab", "middle.chronicle");
    tour.tap("hero.bag");
    tour.tap("设置");
    tour.shot("escape-options");
    escapeFrom(tour, "继续游戏", "top.bag");
    if (!findScreen<XingNangPage>())
        throw Tour::Lost{"Escape from the options left the bag"};
    tour.pressEscape();
    tour.wait(0.3);
    if (findScreen<XingNangPage>())
        throw Tour::Lost{"Escape with no window open does not go back a page"};
});

// 离开战场 stands where it stood after a win, and the offer of a video lies nowhere near it.
const TourChapter fightEnds("ways-out-fight", [](Tour& tour) {
    beginLife({.hasAdverts = true});
    QRectF leave;
    for (const bool isWin : {true, false}) {
        enterFight(matchOf(fightersOfPower(500, 2), 1));
        tour.wait(1.5);
        findScreen<BattleScene>()->fight().finish(isWin);
        tour.wait(1);
        tour.shot(isWin ? "fight-won" : "fight-lost");
        const QRectF here = tour.rectOf("battle.leave");
        if (isWin) {
            leave = here;
            continue;
        }
        if (here != leave)
            throw Tour::Lost{"离开战场 moves when a fight is lost"};
        if (!tour.sees("battle.help"))
            throw Tour::Lost{"no help is offered after a loss"};
        if (tour.rectOf("battle.help").adjusted(0, -200, 0, 200).intersects(leave))
            throw Tour::Lost{"the offer of a video lies by 离开战场"};
        tour.tap("battle.leave");
        tour.wait(2);
    }
});

// Three a side, two foes on one spot and the hero among them: every name stays in view.
const TourChapter crowd("ways-out-crowd", [](Tour& tour) {
    beginLife();
    enterFight(matchOf(fightersOfPower(800, 6), 3));
    tour.wait(1.5);
    BattleScene& scene = *findScreen<BattleScene>();
    std::deque<BattleJueSe>& fighters = scene.fight().fighters();
    const FieldPoint spot = fighters[3].pos;
    for (const auto& [index, offset] : {std::pair{4, FieldPoint{6, -4}}, {0, FieldPoint{40, -60}}}) {
        scene.board().pieceOf(fighters[index]).walkTo(spot + offset, 0.1f);
        fighters[index].pos = spot + offset;
    }
    scene.board().makeRoom();
    tour.wait(1);
    tour.shot("fight-crowd");
    QList<QRectF> names;
    for (const BattleJueSe& fighter : fighters) {
        const QRectF name = tour.rectOf(fighter.jueSe.name());
        for (const QRectF& other : names) {
            if (name.intersects(other))
                throw Tour::Lost{"the name of " + fighter.jueSe.name() + " lies on another"};
        }
        names.append(name);
    }
});

// The people of a district close up once those who left have gone, and a district with people shows them.
const TourChapter district("ways-out-district", [](Tour& tour) {
    beginLife({.age = 30});
    hero()->f_gongli = 6000;
    GameAffair::begin(AffairType::帮手);
    const Row<M_ShiJian> affair =
        M_ShiJian::FindEntity([](const M_ShiJian& row) { return row.f_affairtype == AffairType::帮手; });
    GamePage::ShowDiQuByInfo(whereIs(M_Npc::GetEntity(affair->f_missiontarget)));
    tour.wait(1);
    tour.listen();
    tour.choose("讨回");
    fights::win();
    tour.listen();
    tour.wait(1.5);
    tour.shot("district-after-quarrel");
    for (const QVariant& card : findScreen<DiQuPage>()->cards()) {
        if (card.toMap()["isGone"].toBool())
            throw Tour::Lost{"the people of the district keep the gaps of those who left"};
    }

    GamePage::ShowDiQu(DiDian::三清山);
    tour.wait(0.5);
    tour.tap("region.district.wds_df");
    tour.listen();
    tour.wait(0.5);
    tour.shot("district-danfang");

    M_Npc::ForEachEntity([](M_Npc& npc) {
        if (npc.f_area == "wds_df")
            npc.f_isescape = true;
    });
    tour.tap("region.district.wds_zxdd");
    tour.listen();
    tour.tap("region.district.wds_df");
    tour.wait(0.5);
    tour.shot("district-empty");
});

} // namespace
} // namespace liunian
