/*
 * Closes an everyday activity: the point is taken and the script's copy rewritten before the save,
 * and the change is announced last.
 */
#include "dialogue/effort.h"

#include "dialogue/GameDialogue.h"
#include "frame/notice.h"
#include "frame/sound.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void GameDialogue::writeActionPoints()
{
    setVariable("xingdongli", hero()->f_xingdongli);
}

void GameDialogue::finishActivity()
{
    --hero()->f_xingdongli;
    writeActionPoints();
    DB::Save();
    HeroChanged();
}

void GameDialogue::playOutcome(bool isBetter)
{
    Play(isBetter ? SE::OK2 : SE::OK1);
}

} // namespace liunian
