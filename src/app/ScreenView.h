// Draws a screen with the QML file named like its class, whose root declares `required property var screen`.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace liunian {

class ScreenView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    using QQuickItem::QQuickItem;
    ~ScreenView() override;

    QObject* screen() const { return m_screen; }
    void setScreen(QObject* screen);

signals:
    void screenChanged();

protected:
    // The item is made just before the next frame: a screen that is replaced within one handler is never drawn.
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QPointer<QObject> m_screen;
    QPointer<QQuickItem> m_item;
};

} // namespace liunian
