/*
 * Moves the main story on by letting quest years and the hero's age advance together until the
 * chapter's term has run out.
 */
#include "staging/story.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "quests/story/storyline.h"
#include "staging/lives.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "year/year.h"

namespace liunian {

Row<M_RenWu> story::chapter()
{
    return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_missiontype == MissionType::主线任务; });
}

void story::awaitChapter()
{
    // At least one year passes, even if the term is already at 0. A chapter row must exist.
    do {
        GameQuest::nextYear();
        hero()->f_old += 1;
    } while (chapter()->f_qixian > 0);
    ZhuJue::NextYearDialogue(ZhuJue::EventStep);
}

void story::beginAtChapter(MenPai sect, int number)
{
    // Chapters count from 1 to 5: chapter 2 begins a life at age 20.
    constexpr int announcedAt[]{14, 20, 30, 40, 55};
    beginLife({.age = announcedAt[number - 1], .sect = sect});
    GameDialogue::SetNPC(heroSteward());
    CreateZhuXianQuest(number);
    awaitChapter();
}

} // namespace liunian
