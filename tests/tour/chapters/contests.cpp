/*
 * Runs two fighting events from the host's first words to the end, with fights::win() settling the
 * bouts so that only the screens around them are toured. The alley is entered alone and then with
 * companions; the tournament goes through its four rounds to the prizes.
 */
#include "battle/GameMRX.h"
#include "battle/WuLinDaHui.h"
#include "life/hero.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter alley("alley", [](Tour& tour) {
    beginLife();
    option()->f_diffcult = Difficult::困难;
    GameMRX::TalkStart(M_Npc::GetEntity("长眉罗汉"));
    tour.listen();
    tour.shot("alley");
    tour.choose("闯关");
    tour.shot("alley-alone");
    tour.tap("companions.fight");
    fights::win();
    tour.listen();
    tour.shot("alley-won");

    const Rows<M_Npc> people = M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::普通; });
    // Takes rows 0, 13, 26, 39 and 52, so at least 53 ordinary characters are needed.
    for (size_t i = 0; i < 5; ++i)
        people[i * 13]->f_isteammate = true;
    tour.wait(8);
    tour.choose("闯关");
    tour.tap("companions.cell1");
    tour.shot("alley-companions");
});

const TourChapter tournament("tournament", [](Tour& tour) {
    beginLife({.age = 34, .rank = DiWei::嫡传弟子});
    WuLinDaHui::CheckMission();
    WuLinDaHui::TalkStart(M_Npc::GetEntity(WuLinDaHui::hostKey));
    tour.choose("登台比武");
    tour.shot("tournament-draw");
    for (int round = 1; round <= 4; ++round) {
        tour.tap("开始比武");
        fights::win();
        tour.wait(8);
        tour.shot(QString("tournament-round%1").arg(round));
        // Rounds 1 to 3 lead to another round; after the fourth the button gives the prizes
        // instead.
        tour.tap(round < 4 ? "下一轮" : "领取奖励");
    }
    tour.wait(1);
    tour.shot("tournament-prizes");
    tour.listen();
});

} // namespace
} // namespace liunian
