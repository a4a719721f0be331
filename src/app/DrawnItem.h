// An item that draws itself as one picture, at the size at which the window shows it rather than the canvas's: a list
// shows dozens of them, and one item draws faster than the rectangles and labels that it stands for.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace liunian {

class DrawnItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DrawnItem(QQuickItem* parent = nullptr);

signals:
    // What it draws has changed: it is drawn again. The properties of its looks notify it.
    void looksChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void fitTexture();
};

} // namespace liunian
