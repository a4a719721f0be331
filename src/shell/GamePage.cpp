/*
 * Keeps the main scene's pages as a history of recipes, not of live screens: a page is made anew
 * from the newest entry whenever it is opened, gone back to or replayed. Entries and the
 * remembered district live in a service, apart from the scene.
 */
#include "shell/GamePage.h"

#include "engine/ScreenStack.h"
#include "engine/Stage.h"
#include "engine/service.h"
#include "frame/result_toast.h"
#include "shell/shell_screens.h"

namespace liunian {
namespace {

using GamePage::Arrival;

struct Navigation {
    std::vector<GamePage::PageHistory> histories;
    QString district;
};

std::vector<GamePage::PageHistory>& histories()
{
    return service<Navigation>().histories;
}

void showNewest(Arrival arrival)
{
    // A copy, so that the recipe stays valid if making the page changes the history.
    const auto make = histories().back().make;
    ask<posts::ShowMainScenePage>([&] { return make(arrival); });
    if (arrival == Arrival::Opened)
        resultToast().giveWayToPage();
}

std::vector<GamePage::PageAhead>& pagesAhead()
{
    // Created at first use, so pages may list themselves during static initialisation, in whatever
    // order.
    static std::vector<GamePage::PageAhead> pages;
    return pages;
}

} // namespace

void GamePage::ShowZhuJue()
{
    ask<posts::ShowHeroPage>();
}

void GamePage::open(PageHistory entry)
{
    if (!ask<posts::MainScenePages>())
        return;
    remember(std::move(entry));
    showNewest(Arrival::Opened);
}

void GamePage::remember(PageHistory entry)
{
    histories().push_back(std::move(entry));
}

void GamePage::replay()
{
    if (histories().empty())
        ShowZhuJue();
    else
        showNewest(Arrival::SceneReloaded);
}

void GamePage::Back()
{
    if (!ask<posts::MainScenePages>())
        return;
    // The newest entry is the page being left. With map, region and bag, the bag is dropped and
    // the region shown; with a single entry there is nothing beneath it.
    if (histories().size() < 2) {
        ShowZhuJue();
    } else {
        histories().pop_back();
        showNewest(Arrival::Opened);
    }
    // Last, so that a region page to which this leads back still opens its district.
    rememberedDistrict().clear();
}

void GamePage::Reset()
{
    service<Navigation>() = {};
}

bool GamePage::isShowing(const QMetaObject& page)
{
    return !histories().empty() && histories().back().name == page.className();
}

bool GamePage::buildAhead(PageAhead page)
{
    pagesAhead().push_back(std::move(page));
    return true;
}

std::vector<GamePage::PageAhead> GamePage::pagesToBuildAhead()
{
    const Screen* shown = current();
    if (!shown)
        return {};
    std::vector<PageAhead> pages = pagesAhead();
    // Works on a copy, so the page now on screen is offered again later.
    std::erase_if(pages, [shown](const PageAhead& page) { return page.type == shown->metaObject(); });
    return pages;
}

Screen* GamePage::current()
{
    ScreenStack* pages = ask<posts::MainScenePages>();
    return pages ? pages->top() : nullptr;
}

QString& rememberedDistrict()
{
    return service<Navigation>().district;
}

} // namespace liunian
