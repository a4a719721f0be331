// The page navigator of the main scene. Its history outlives scene loads, so that a player who leaves for a battle
// comes back to the page they left. Outside the main scene nothing here shows anything.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian {

// A jump target on the region page: it opens the district and talks to the character, if one is given.
struct DiQuInfo {
    DiDian diDian{};
    Row<M_Area> area;
    Row<M_Npc> npc;
};

namespace GamePage {

// The hero page, to which the rules too may lead back; its file answers the call (shell/shell_screens.h).
void ShowZhuJue();
// Each shows its page and adds it to the history. They are defined beside their pages, through open().
void ShowDaDiTu();
void ShowDuiYou();
void ShowDiQu(DiDian diDian);
// The history restarts, so that Back leads to the world map.
void ShowDiQuByInfo(const DiQuInfo& info);
void ShowHuoDong(HuoDongType type);
void ShowXingNang();
void ShowWuGong();
void ShowTuJian();
void ShowMuBiao();
void ShowBiGuan();
void ShowMingKe();
void ShowXiuXing();
void ShowYouJian();
void ShowFuBen();

void Back();
// Forgets the history and the region page's remembered district.
void Reset();

// Whether the newest page of the history is of the class given.
bool isShowing(const QMetaObject& page);
// The same for two pages; defined beside them, as the calls that show them are.
bool isShowingZhuJue();
bool isShowingXingNang();
// The page on screen, or none.
Screen* current();

// How a page came to be shown.
enum class Arrival { Opened, SceneReloaded };

struct PageHistory {
    QString name; // The page's class.
    std::function<Screen*(Arrival)> make;
};

void open(PageHistory entry);
// Adds an entry without showing its page, for Back to find.
void remember(PageHistory entry);
// Shows the newest entry again, or else the hero page. The main scene does this when it starts.
void replay();

// An entry for a page made from these arguments, which it keeps: pass keys and values, not rows.
template <class Page, class... Arguments>
PageHistory entryFor(Arguments... arguments)
{
    return {Page::staticMetaObject.className(), [=](Arrival) -> Screen* { return new Page(arguments...); }};
}

template <class Page, class... Arguments>
void open(Arguments... arguments)
{
    open(entryFor<Page>(arguments...));
}

// A page that is slow to build the first time lists itself, once, with how to make it as it would open now. Its view is
// then built while the player looks at another page of the main scene, and kept for the page's first opening. What it
// makes must show what the page would show, for it is never started: it is read once and closed.
struct PageAhead {
    const QMetaObject* type;
    std::function<Screen*()> make;
};

bool buildAhead(PageAhead page);

template <class Page>
bool buildAhead()
{
    return buildAhead({&Page::staticMetaObject, [] { return new Page; }});
}

// Those that are not on screen, oldest listed first; none outside the main scene.
std::vector<PageAhead> pagesToBuildAhead();

} // namespace GamePage

// The district that the region page showed last. A battle leaves it alone; Back and Reset clear it.
QString& rememberedDistrict();

} // namespace liunian
