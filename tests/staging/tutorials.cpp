/*
 * Presses tutorial controls by name, without any page being drawn. A name is resolved to the
 * window on top, to a method of an open screen found in a fixed table, or to an entry of a list on
 * an open page. The follower repeats this for whatever control the tutorial awaits and moves the
 * clock on after each press.
 */
#include "staging/tutorials.h"

#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "engine/log.h"
#include "screens/economy/HuoDongList.h"
#include "screens/economy/XingNangPage.h"
#include "screens/martial/WuGongPage.h"
#include "screens/shell/DiQuPage.h"
#include "screens/shell/TutorOverlay.h"
#include "tables/schema/characters.h"

namespace liunian::tutorial {
namespace {

// Ties a control to the class of its screen, written without the namespace, and to the method that
// Qt invokes by name.
struct Button {
    const char* control;
    const char* screen;
    const char* invokable;
};

constexpr Button buttons[] = {
    {"tutor.next", "TutorOverlay", "next"},
    {"top.hero", "Top", "showZhuJue"},
    {"middle.back", "GameMiddle", "Back"},
    {"middle.chronicle", "GameMiddle", "ShowHideJiYao"},
    {"hero.activity", "ZhuJuePage", "showHuoDong"},
    {"hero.bag", "ZhuJuePage", "showXingNang"},
    {"hero.arts", "ZhuJuePage", "showWuGong"},
    {"hero.sect", "ZhuJuePage", "showMenPai"},
    {"hero.team", "ZhuJuePage", "showDuiYou"},
    {"item.action", "ItemDetailWindow", "shiyong"},
    {"art.practise", "WuGongDetailWindow", "xiulian"},
};

bool invoke(const Button& button)
{
    for (Screen* screen : Screen::openScreens()) {
        // Qt's class names include the namespace, hence the prefix. The first open screen that
        // matches decides the result, even if the call fails.
        if (screen->inherits(QByteArray("liunian::") + button.screen))
            return QMetaObject::invokeMethod(screen, button.invokable);
    }
    return false;
}

// The position in the rows as the page lists them, which is what its methods take, or -1 if the
// key's row is not among them.
template <class T>
int indexOfKey(const Rows<T>& rows, const QString& key)
{
    const auto found = std::ranges::find(rows, T::GetEntity(key));
    return found == rows.end() ? -1 : int(found - rows.begin());
}

// A control of a list is named by a prefix and its key or number.
bool pressInList(const QString& control)
{
    QString key;
    // Sets `key` as a side effect, so it holds the right remainder only after a true result:
    // "bag.cell3" with the prefix "bag.cell" leaves "3".
    const auto is = [&](const QString& prefix) {
        key = control.mid(prefix.size());
        return control.startsWith(prefix);
    };
    // A negative index means that the entry is not listed: nothing is pressed and the press counts
    // as failed.
    const auto choose = [](auto* screen, auto button, int index) {
        if (index >= 0)
            (screen->*button)(index);
        return index >= 0;
    };

    if (auto* list = findScreen<HuoDongList>(); list && is("activity."))
        return choose(list, &HuoDongList::ClickAction, list->indexOf(key));
    if (auto* region = findScreen<DiQuPage>(); region && is("region.district."))
        return choose(region, &DiQuPage::gotoQuyu, indexOfKey(region->districts(), key));
    // The region page is asked twice, because its districts and its people are separate lists told
    // apart by the prefix.
    if (auto* region = findScreen<DiQuPage>(); region && is("region.npc."))
        return choose(region, &DiQuPage::talk, indexOfKey(region->people(), key));
    if (auto* bag = findScreen<XingNangPage>(); bag && is("bag.tab"))
        return choose(bag, &XingNangPage::showItems, key.toInt());
    if (auto* bag = findScreen<XingNangPage>(); bag && is("bag.cell"))
        return choose(bag, &XingNangPage::showXingNangItem, key.toInt());
    if (auto* arts = findScreen<WuGongPage>(); arts && is("arts.cell"))
        return choose(arts, &WuGongPage::showWugongWindow, key.toInt());
    return false;
}

} // namespace

bool press(const QString& control)
{
    // With no window open this name falls through to the table and the lists, which do not know
    // it, and the result is false.
    if (Screen* window = stage().windows()->top(); window && control == "window.close")
        return QMetaObject::invokeMethod(window, "dismiss");
    const auto button = std::ranges::find(buttons, control, &Button::control);
    return button != std::end(buttons) ? invoke(*button) : pressInList(control);
}

void follow()
{
    constexpr int patience = 500;
    for (int move = 0; GameTutor::isShowing() && !GameDialogue::isShowing(); ++move) {
        const QString control = GameTutor::awaitedControl();
        // An empty name means that nothing is to be pressed yet, so only time passes. The limit of
        // 500 moves at 0.1 each ends a wait that leads nowhere.
        if (move == patience || (!control.isEmpty() && !press(control))) {
            logError("The tutorial waits in vain for \"" + control + '"');
            GameTutor::Skip();
        }
        Clock::advance(0.1);
    }
}

} // namespace liunian::tutorial
