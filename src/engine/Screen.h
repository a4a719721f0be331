// Something the player sees: a scene, a page, a window or an overlay. What it shows is its properties, all notified by
// `changed`, and what its buttons do is its invokables. The QML file named like the class draws it, if there is a
// window.
#pragma once

#include <QObject>
#include <QVariant>
#include <optional>

namespace liunian {

class Screen : public QObject {
    Q_OBJECT

public:
    // A screen with a parent is a part of that screen, and closes with it.
    explicit Screen(Screen* parent = nullptr);
    ~Screen() override;

    // Runs once the screen is in its stack. Unlike the constructor it may open other screens, or close this one.
    virtual void start() {}
    // Has the properties read again. A screen that keeps what it shows overrides this to work it out anew.
    virtual void refresh();
    // The back key. It reaches the newest window, which takes the same way out as its cross or its cancel button, if it
    // has one; with no window open it reaches the scene, which goes back a page.
    virtual void back() {}
    // While an overlay says so, the back key reaches nothing beneath it, and reaches the overlay itself only if no
    // other overlay holds it too: a lesson or a loading cover is not left that way, and a conversation only by its way
    // out.
    virtual bool holdsBack() const { return false; }

    // Safe inside the screen's own handler: it leaves its stack and loses its delayed calls at once, and is destroyed
    // in the next frame.
    void close();
    bool isClosed() const { return m_isClosed; }
    // How often the screen has been refreshed.
    int refreshes() const { return m_refreshes; }

    // Oldest first.
    static const std::vector<Screen*>& openScreens();

signals:
    void changed();
    // Signalled as it begins to close, while its view is still on screen; `closed` follows once its parts are closed.
    void closing();
    void closed();

private:
    bool m_isClosed = false;
    int m_refreshes = 0;
};

// The newest open screen of that class, or none.
template <class T>
T* findScreen()
{
    const std::vector<Screen*>& screens = Screen::openScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (T* found = qobject_cast<T*>(*screen))
            return found;
    }
    return nullptr;
}

// Does nothing while no such screen is open.
template <class T>
void refreshScreen()
{
    if (T* screen = findScreen<T>())
        screen->refresh();
}

// What a getter of a screen worked out last, given again until the screen is refreshed: a page's view reads its lists
// as the page is shown, and the copy that stands in for the page once it has closed reads them again. Only for a screen
// that signals `changed` through refresh() alone, which counts the change before the view hears of it.
template <class T>
class UntilRefreshed {
public:
    explicit UntilRefreshed(const Screen& screen) : m_screen(screen) {}

    template <class Make>
    T operator()(Make make) const
    {
        if (!m_value || m_madeAt != m_screen.refreshes()) {
            m_value = make();
            m_madeAt = m_screen.refreshes();
        }
        return *m_value;
    }

private:
    const Screen& m_screen;
    mutable std::optional<T> m_value;
    mutable int m_madeAt = 0;
};

// A list for QML: `describe` turns each item into the QVariantMap that its delegate reads as `row`.
template <class Items, class Describe>
QVariantList listOf(const Items& items, Describe describe)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(std::size(items)));
    for (const auto& item : items)
        list.append(describe(item));
    return list;
}

// Whether an index that came from the view lies in the list.
template <class Items>
bool isIndexOf(int index, const Items& items)
{
    return index >= 0 && index < static_cast<int>(std::size(items));
}

} // namespace liunian
