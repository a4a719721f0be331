// The chain of steps that follows the turn of a year, each of which may open a conversation that resumes it.

#include "year/year.h"

#include "battle/WuLinDaHui.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/GameEvent.h"
#include "frame/life_windows.h"
#include "frame/posts.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/world_update.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian::ZhuJue {
namespace {

// Starts the first due chapter of the main line that answers its call.
bool CheckZhuXian()
{
    const auto due = M_RenWu::FindEntities([](const M_RenWu& quest) {
        return quest.f_missiontype == MissionType::主线任务 && quest.f_qixian < 1 && !quest.f_missiontarget.isEmpty();
    });
    return std::ranges::any_of(due, [](const Row<M_RenWu>& chapter) {
        GameDialogue::stop();
        const auto answer = GameQuest::ReceiveMsg({M_Npc::GetEntity(instructorKey), chapter->f_missiontarget});
        return !answer.conversation.isEmpty() || GameDialogue::isShowing();
    });
}

bool CheckEvent()
{
    const bool isOpened = CheckZhuXian() || GameEvent::RandomEvent();
    if (hero()->f_old >= Age::comingOfAge) {
        WuLinDaHui::CheckMission();
        GameAffair::RandomAffair();
    }
    return isOpened;
}

bool showJiangHuChuanWen()
{
    if (hero()->f_old < Age::comingOfAge)
        return false;
    showLifeWindow(LifeWindow::RumoursOfTheYear, /*isAuto=*/true);
    return true;
}

} // namespace

void NextYearDialogue(int step)
{
    if (step <= EventStep && CheckEvent())
        return;
    if (step <= PromotionStep && CheckShengJi())
        return;
    if (step <= WallFacingStep && CheckMianBi())
        return;
    if (step <= RumourStep && showJiangHuChuanWen())
        return;
    if (step <= SectOfferStep)
        SelectMenPaiRenWu();
}

namespace {
const Answer<posts::ResumeYear> resumer(NextYearDialogue);
} // namespace

} // namespace liunian::ZhuJue
