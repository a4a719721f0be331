// A life played on by the bot, opened from its folder as a player would open it (`--data`): the year's warning and the
// panel it names, the goals, the chronicle, a character sized up before a spar, and a skip weighed before it decides.
// Without a saved life the chapter walks a new one.

#include "frame/GameWindow.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/battle/BattleScene.h"
#include "screens/shell/launch.h"
#include "shell/GamePage.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

Row<M_CunDangs> savedLife()
{
    return M_CunDangs::FindEntity([](const M_CunDangs& slot) { return slot.f_isplaying; });
}

void openSavedLife(Tour& tour)
{
    launchGame();
    tour.wait(1);
    const Row<M_CunDangs> slot = savedLife();
    if (!slot) {
        beginLife();
        return;
    }
    tour.tap("踏入江湖");
    tour.tap(slot->f_isnormalmode ? "人生剧" : "侠客传");
    tour.shot("saved-slots");
    tour.tap(slot->f_playername);
    tour.wait(3);
    tour.listen();
}

// Someone clearly stronger to spar with, in a district that is open: the weakest of those a quarter above the hero.
Row<M_Npc> rivalFor()
{
    const Rows<M_Npc> people = M_Npc::FindEntities(
        [](const M_Npc& npc) {
            const Row<M_Area> area = M_Area::GetEntity(npc.f_area);
            return npc.f_type == JueSeType::普通 && !npc.f_isescape && !npc.f_isteammate && area && !area->f_islock &&
                   npc.f_gongli > hero()->f_gongli * 5 / 4;
        },
        [](const M_Npc& a, const M_Npc& b) { return a.f_gongli < b.f_gongli; });
    return people.empty() ? nullptr : people.front();
}

const TourChapter savedLifeChapter("saved-life", [](Tour& tour) {
    openSavedLife(tour);
    tour.shot("saved-main");

    GamePage::ShowMuBiao();
    tour.wait(1);
    tour.shot("saved-goals");
    tour.pressEscape();
    tour.tap("纪要");
    tour.wait(0.5);
    tour.shot("saved-chronicle");
    tour.tap("window.close");

    hero()->f_xingdongli = std::max(hero()->f_xingdongli, 1);
    tour.tap("下一年");
    tour.wait(0.5);
    tour.shot("saved-year-warning");
    tour.choose("提醒…");
    tour.wait(0.5);
    tour.shot("saved-year-reminders");
    tour.choose("打开设置");
    tour.wait(0.5);
    tour.shot("saved-year-options");
    tour.tap("window.close");

    // This year's treasure rumour says what it stands on.
    if (const Row<M_Npc> rumour =
            M_Npc::FindEntity([](const M_Npc& npc) { return npc.f_xing == "宝藏" && !npc.f_isescape; })) {
        tour.meet(rumour->f_name);
        tour.shot("saved-treasure");
        tour.choose("乡野传闻");
        tour.wait(0.5);
        tour.shot("saved-treasure-district");
        tour.pressEscape();
        tour.wait(0.5);
    }

    if (const Row<M_Npc> rival = rivalFor()) {
        rival->f_hasqiecuo = false;
        tour.meet(rival->f_name);
        tour.listen();
        tour.shot("saved-strength");
        tour.choose("切磋");
        tour.listen();
        tour.shot("saved-strength-offer");
        tour.choose("请赐教");
        tour.wait(4);
        if (findScreen<BattleScene>()) {
            tour.tap("跳过");
            tour.wait(0.5);
            tour.shot("saved-skip-warning");
            tour.tap("battle.confirmSkip");
            tour.wait(1.5);
            tour.shot("saved-skip-result");
            tour.tap("离开战场");
            tour.wait(3);
        }
    }
});

} // namespace
} // namespace liunian
