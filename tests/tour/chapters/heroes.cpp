#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "life/hero.h"
#include "staging/fights.h"
#include "staging/lives.h"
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

} // namespace
} // namespace liunian
