/*
 * Lists the valid quests and affairs as rows for the view, and passes control on when the window
 * is dismissed. Both lists are read afresh from their tables, so a refresh is enough to show a
 * change. Dismissing turns the tutorial's page and, in a window opened by the new year, resumes
 * the year's steps.
 */
#include "screens/shell/JiYaoWindow.h"

#include "frame/GameWindow.h"
#include "frame/life_windows.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "quests/story/older_line.h"
#include "screens/shell/GameTutor.h"
#include "shell/new_life.h"
#include "tables/schema/affairs.h"
#include "tables/schema/quests.h"
#include "year/year.h"

namespace liunian {
namespace {

const LifeWindowOpener opener(
    LifeWindow::RumoursOfTheYear, [](bool isAuto) { GameWindow::Show<JiYaoWindow>(JiYaoWindow::Rumours, isAuto); },
    [] { return findScreen<JiYaoWindow>() != nullptr; });

} // namespace

// The table is counted without a filter, so even a quest that is no longer valid keeps the yard
// from opening.
void JiYaoWindow::start()
{
    // Opened at ten, before anything is written in it, it is where the older telling of the story begins.
    if (hero() && hero()->f_old == startingAge && M_RenWu::CountEntities() == 0)
        openTheYard();
}

QVariantList JiYaoWindow::quests() const
{
    const Rows<M_RenWu> open =
        M_RenWu::FindEntities([](const M_RenWu& quest) { return quest.f_valid; },
                              [](const M_RenWu& a, const M_RenWu& b) { return a.f_missiontype < b.f_missiontype; });
    return listOf(open, [](const Row<M_RenWu>& quest) {
        // A deadline below 1 means none: 0 reads 无, 3 reads 3年, and exactly 1 also marks the quest
        // as urgent.
        const QString deadline = quest->f_qixian < 1 ? "无" : QString::number(quest->f_qixian) + "年";
        return QVariantMap{{"title", quest->f_renwuname},
                           {"deadline", "期限：" + deadline},
                           {"isUrgent", quest->f_qixian == 1},
                           {"reward", quest->f_reward},
                           {"detail", quest->f_detail},
                           {"kind", enumName(quest->f_missiontype).remove("任务")},
                           {"isMainLine", quest->f_missiontype == MissionType::主线任务}};
    });
}

QVariantList JiYaoWindow::rumours() const
{
    // An affair that is finished but still valid stays in the list, marked as over.
    const Rows<M_ShiJian> affairs = M_ShiJian::FindEntities([](const M_ShiJian& affair) { return affair.f_valid; });
    return listOf(affairs, [](const Row<M_ShiJian>& affair) {
        return QVariantMap{{"text", affair->f_detail}, {"isOver", affair->f_isfinish}};
    });
}

void JiYaoWindow::showTab(int tab)
{
    if (tab != Quests && tab != Rumours)
        return;
    m_tab = tab;
    refresh();
}

void JiYaoWindow::dismiss()
{
    // A second tap must not turn another page of the tutorial or move the year on twice.
    if (isClosed())
        return;
    close();
    // The tutorial first: the year's next step may start one, whose first page this tap must not turn.
    GameTutor::Next();
    // A window that the player opened by hand leaves the year where it is.
    if (m_isAuto)
        ZhuJue::NextYearDialogue(ZhuJue::SectOfferStep);
}

} // namespace liunian
