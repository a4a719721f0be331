// A close companion teaches the hero one level of a life skill that the companion knows better.

#include "dialogue/GameDialogue.h"
#include "dialogue/effort.h"
#include "economy/life_skills.h"
#include "engine/handlers.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/hero.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// Sets one flag for each skill, so that the script can offer just the lessons this companion can
// give. The names must be ones that lifeSkill knows, as its result is dereferenced untested.
void QingJiao()
{
    constexpr std::pair<const char*, const char*> flags[] = {
        {"挖矿", "canteachwakuang"}, {"采药", "canteachcaiyao"},  {"打猎", "canteachdalie"},
        {"锻造", "canteachduanzao"}, {"炼丹", "canteachliandan"}, {"裁缝", "canteachcaifeng"},
    };
    for (const auto& [name, flag] : flags) {
        const LifeSkill& skill = *lifeSkill(name);
        // The companion's level counts only up to topLevel, so a hero who has reached the top is
        // offered no lesson even by a companion whose stored level is higher.
        setVariable(flag, std::min(LifeSkill::topLevel, (*Npc()).*skill.companionLevel) > (*hero()).*skill.level);
    }
}

void ConfiemQingJiao()
{
    GameResult::Begin();
    // A name that lifeSkill does not know raises nothing, but the experience is still given and
    // the activity still finished.
    if (const LifeSkill* skill = lifeSkill(variable("qijiaojineng").toString()))
        raiseLifeSkill(*skill);
    EXP::GetEXP(hero(), 0.8f);
    finishActivity();
}

const Handlers handlers{{"QingJiao", QingJiao}, {"ConfiemQingJiao", ConfiemQingJiao}};

} // namespace
} // namespace liunian
