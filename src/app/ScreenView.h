// Draws a screen with the QML file named like its class, whose root declares `required property var screen`.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace liunian {

class Screen;

class ScreenView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    using QQuickItem::QQuickItem;
    ~ScreenView() override;

    QObject* screen() const { return m_screen; }
    void setScreen(QObject* screen);

    // Keeps a page's item hidden in its window for the next page of its kind, bound until then to `standIn`, which it
    // takes over. An item kept before for that kind is dropped.
    static void keep(const QString& file, QQuickItem& item, QObject& standIn);
    static bool isKept(const QString& file, const QQuickWindow& window);
    // The properties of a screen as they are now, for a kept item to show once the screen is gone.
    static QObject* copyOf(const QObject& screen, QObject* owner);

signals:
    void screenChanged();

protected:
    // The item is made just before the next frame: a screen that is replaced within one handler is never drawn.
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    // A page's item is hidden when its page closes, and shown again for the next page of its kind.
    void keepItem();
    bool takeKeptItem(const QString& file);
    void makeItem(const QString& file);
    // A screen that shows nothing yet, such as the conversation panel at launch, is built after the next frame, or as
    // soon as it shows something.
    bool isHiddenForNow(const Screen& screen);

    QPointer<QObject> m_screen;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_shownIn;
    bool m_isWaiting = false;
    bool m_mayBeHidden = false;
};

} // namespace liunian
