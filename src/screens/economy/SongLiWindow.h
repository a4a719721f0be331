// The window in which the player picks an item: `GameWindow::Show<SongLiWindow>(GameDialogue::giftChoice(npc))`.
#pragma once

#include "economy/ItemChoice.h"
#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class SongLiWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    Q_PROPERTY(bool canAct READ canAct NOTIFY changed)

public:
    explicit SongLiWindow(ItemChoice choice);

    // Needs at least one tab in the choice, even if that tab is empty. The reference points into
    // m_choice, so removing used-up rows there changes what it shows.
    const Rows<M_XingNang>& items() const { return m_choice.tabs[m_tab].items; }
    QVariantMap texts() const;
    QStringList tabs() const;
    QVariantList cells() const;
    int chosen() const;
    QVariantMap detail() const;
    bool canAct() const;

    Q_INVOKABLE void onToggle(int index);
    Q_INVOKABLE void selectItem(int index);
    Q_INVOKABLE void actionClick();
    Q_INVOKABLE void dismiss();
    void back() override { dismiss(); }

private:
    // Owned by the window, because its callbacks and lists are used until the window is dismissed.
    ItemChoice m_choice;
    int m_tab = 0;
    // Null until the player picks something, and tested before use since an action may use the
    // item up.
    Row<M_XingNang> m_currentItem;
    // Stays true once any act() has returned true, whatever later ones return.
    bool m_hasGiven = false;
};

} // namespace liunian
