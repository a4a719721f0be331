#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/dungeons/GameFuBen.h"
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "quests/story/storyline.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/TongGuanWindow.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

// A preset hero's life, with the chapter of his story under way.
void beginStory(GameZhuJue preset, QuestType chapter, const char* giver)
{
    beginLife({.age = 30});
    option()->f_zhujue = preset;
    GameQuest::CreateQuest({chapter, M_Npc::GetEntity(QString(giver))});
}

const TourChapter qiaoYunLong("heroes-qiao", [](Tour& tour) {
    beginStory(GameZhuJue::乔云龙, QuestType::侠客_乔云龙, "汪剑髯");
    // After the ten years of his trial he stands between the middle marks of his score, as a life that comes this far
    // does, so that the closing card shows a score and its blossoms rather than the nothing of a hero never trained.
    hero()->f_gongli = 17'000;
    GameQuest::ReceiveMsg({M_Npc::GetEntity(QString("汪剑髯")), "侠客QYL开始"});
    tour.wait(2);
    tour.listen();
    tour.shot("heroes-qiao-gathering");
    tour.choose("上台");
    tour.listen();
    fights::win();
    tour.listen();
    tour.shot("heroes-qiao-verdict");
});

const TourChapter lingHuLang("heroes-linghu", [](Tour& tour) {
    beginStory(GameZhuJue::令狐浪, QuestType::侠客_令狐浪1, "欧阳慕雪");
    GameDialogue::TalkTo(M_Npc::GetEntity(QString("黄钟翁")));
    tour.wait(2);
    tour.listen();
    tour.shot("heroes-linghu-gorge");
    tour.choose("凭这一剑");
    tour.listen();
    fights::win();
    tour.listen();
    tour.shot("heroes-linghu-taught");
});

Row<M_Npc> giverOf(QuestType type)
{
    const Row<M_RenWu> row = M_RenWu::FindEntity([&](const M_RenWu& chapter) { return chapter.f_questtype == type; });
    return row ? M_Npc::GetEntity(row->f_faqijuese) : nullptr;
}

// Talks to the one who gives a hero's chapter, and shoots the first words.
void hearGiver(Tour& tour, QuestType chapter, const QString& shot)
{
    GameDialogue::TalkTo(giverOf(chapter));
    tour.wait(2);
    tour.listen();
    tour.shot(shot);
}

// The cliff of the first chapter; the messenger, the stronghold and the back hall of the second.
const TourChapter baiYuFei("heroes-baiyufei", [](Tour& tour) {
    beginStory(GameZhuJue::白羽飞, QuestType::侠客_白羽飞1, "齐万山2");
    hero()->f_xingdongli = 3;
    hearGiver(tour, QuestType::侠客_白羽飞1, "heroes-baiyufei-cliff");
    GameDialogue::stop();

    CreateZhuXianQuest(1);
    hearGiver(tour, QuestType::侠客_白羽飞2, "heroes-baiyufei-messenger");
    tour.choose("进林子");
    tour.listen();
    tour.wait(1);
    tour.shot("heroes-baiyufei-stronghold");

    // Straight to the last room, whose scene is the chapter's.
    GameFuBen::current()->f_room = 7;
    GameFuBen::FuBenStart();
    FuBenPage::show();
    tour.wait(1);
    tour.shot("heroes-baiyufei-hall-room");
    tour.tap("fuben.next");
    tour.wait(2);
    tour.listen();
    tour.shot("heroes-baiyufei-hall");
});

// The snow mountains of the third chapter, and the ice cave behind the wall where the master sat down to die.
const TourChapter baiYuFeiSnow("heroes-baiyufei-snow", [](Tour& tour) {
    beginStory(GameZhuJue::白羽飞, QuestType::侠客_白羽飞3, "齐万山2");
    hero()->f_xingdongli = 3;
    hearGiver(tour, QuestType::侠客_白羽飞3, "heroes-baiyufei-snow");
    tour.choose("搜山");
    tour.listen();
    tour.choose("拔刀");
    tour.listen();
    fights::win();
    tour.wait(2);
    tour.listen();
    tour.shot("heroes-baiyufei-icecave");
    // The words cut under the art, the first line of the scene that closes the chapter.
    tour.choose("对着石壁参悟刀法");
    tour.wait(2);
    tour.shot("heroes-baiyufei-icecave-words");
});

const TourChapter baiXiang("heroes-baixiang", [](Tour& tour) {
    beginStory(GameZhuJue::白湘, QuestType::侠客_白湘1, "白湘青龙会头领");
    GameDialogue::TalkTo(M_Npc::GetEntity(QString("王阁翎1")));
    tour.wait(2);
    tour.listen();
    tour.shot("heroes-baixiang-lane");
    tour.choose("我不退");
    tour.listen();
    fights::win();
    tour.wait(2);
    tour.shot("heroes-baixiang-beaten");
    GameDialogue::stop();
    GameWindow::Show<JiYaoWindow>(JiYaoWindow::Quests);
    tour.wait(6);
    tour.shot("heroes-baixiang-journal");
});

// At the blood pool, with the family sword in hand and the strength to open its door.
const TourChapter baiXiangPool("heroes-baixiang-pool", [](Tour& tour) {
    beginStory(GameZhuJue::白湘, QuestType::侠客_白湘3, "王阁翎2");
    const Row<M_XingNang> sword = M_XingNang::GetEntity(QString("白湘青冥剑"));
    sword->f_juesename = heroKey;
    hero()->f_wq1_uid = sword->f_uid;
    hero()->f_gongli = 18000;
    GameDialogue::TalkTo(M_Npc::GetEntity(QString("王阁翎2")));
    tour.wait(2);
    tour.listen();
    tour.shot("heroes-baixiang-pool");
    tour.choose("入潭");
    tour.wait(1);
    tour.shot("heroes-baixiang-timing-bar");
    hero()->f_gongli = 26'000;
    GameWindow::Show<TongGuanWindow>();
    tour.wait(1);
    tour.shot("heroes-baixiang-clear");
});

} // namespace
} // namespace liunian
