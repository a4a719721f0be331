/*
 * Keeps two flags in one shared service: the lock is opened once per run, while being inside lasts
 * from entering to leaving.
 */
#include "shell/DeveloperDoor.h"

#include "engine/Stage.h"
#include "engine/service.h"
#include "shell/shell_screens.h"
#include "tables/schema/vocabulary.h"

namespace liunian::DeveloperDoor {
namespace {

struct Door {
    bool isUnlocked = false;
    bool isInside = false;
};

} // namespace

void unlock()
{
    service<Door>().isUnlocked = true;
}

bool isUnlocked()
{
    return service<Door>().isUnlocked;
}

void enter()
{
    if (!isUnlocked())
        return;
    // Set before the load, so that the scene already finds it true while starting.
    service<Door>().isInside = true;
    stage().load(sceneName);
}

bool isInside()
{
    return service<Door>().isInside;
}

void leave()
{
    service<Door>().isInside = false;
    ask<posts::LoadSceneAtOnce>(Scene::StartScene);
}

} // namespace liunian::DeveloperDoor
