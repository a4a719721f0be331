/*
 * Holds one conversation after another within a single life and takes a picture of each menu or
 * outcome. Standing, difficulty and rank are written straight into the rows just before the
 * meeting that needs them, and they stay changed for all later meetings, so moving a meeting may
 * change what it shows.
 */
#include "life/hero.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

void meet(Tour& tour, const QString& key, const QString& picture)
{
    tour.meet(key);
    tour.shot("talk-" + picture);
}

// Chooses an answer by its words and pictures what follows, so the person must have been met
// first.
void follow(Tour& tour, const QString& words, const QString& picture)
{
    tour.choose(words);
    tour.shot("talk-" + picture);
}

const TourChapter talk("talk", [](Tour& tour) {
    beginLife();
    meet(tour, "纪清岚", "stranger");
    follow(tour, "邀请入队", "invitation");
    // Turning the invitation down keeps the stranger out of the party, so the same person can be
    // attacked next.
    tour.choose("改日再来");
    follow(tour, "袭击", "ambush");
    meet(tour, "孙白发", "agency");
    tour.choose("学习武功");
    tour.wait(0.5);
    tour.tap("dialogue.choice0");
    tour.shot("talk-lesson");

    option()->f_diffcult = Difficult::困难;
    const Row<M_Npc> companion = M_Npc::GetEntity("唐绮玉");
    companion->f_isteammate = true;
    companion->f_qinmidu = 120;
    meet(tour, "唐绮玉", "companion");
    follow(tour, "切磋", "spar");

    meet(tour, "胡青藤", "physician");
    meet(tour, "闻钟", "master");
    meet(tour, "ly_fld水匪1", "outlaws");
    meet(tour, "青石矿脉", "mine");
    tour.tap("dialogue.choice0");
    follow(tour, "开始", "haul");
    meet(tour, "磨盘", "exercise");
    follow(tour, "膂力", "exercised");
    tour.choose("收功");

    M_Npc::GetEntity("王丞")->f_qinmidu = -100;
    meet(tour, "王丞", "enemy");
    follow(tour, "和解", "peace");

    // Raised last, so that the meetings above are held at the hero's earlier rank.
    hero()->f_diwei = DiWei::掌门;
    meet(tour, "弘渡", "rival");
    follow(tour, "门派比武", "duel");
    meet(tour, heroSteward()->f_name, "steward");
    follow(tour, "门派近况", "report");
});

} // namespace
} // namespace liunian
