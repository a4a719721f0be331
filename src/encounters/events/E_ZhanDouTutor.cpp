#include "encounters/events/E_ZhanDouTutor.h"

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "life/hero.h"
#include "shell/ScenesParam.h"

namespace liunian {
namespace {

enum Lesson { Introduction = 1, AfterDemonstration, AfterPractice };

Row<M_Npc> tutor()
{
    return M_Npc::GetEntity("名士");
}

void teach(Lesson lesson, const Row<M_Npc>& speaker)
{
    GameDialogue::StartConversation(speaker,
                                    {"ZhanDouTutor", {{"tutor_step", int(lesson)}, {"zhujuename", fullName(hero())}}});
}

} // namespace

void E_ZhanDouTutor::Init()
{
    teach(Introduction, heroSteward());
}

QuestDialogueInfo E_ZhanDouTutor::ReceiveMsg(const EventMsg& msg)
{
    if (msg.message == "战斗教学演示开始")
        GameBattle::Event_Tutor(tutor(), M_Npc::GetEntity("霍青木高手"), "战斗教学演示");
    else if (msg.message == "战斗教学演示")
        teach(AfterDemonstration, tutor());
    else if (msg.message == "战斗教学练习开始") {
        GameBattle::Event_1v1(M_Npc::GetEntity("名士家仆"), "战斗教学练习");
        ScenesParam::battleParams()->isByHand = true;
    } else if (msg.message == "战斗教学练习")
        teach(AfterPractice, tutor());
    else if (msg.message == "战斗教学结束")
        finish();
    return {};
}

} // namespace liunian
