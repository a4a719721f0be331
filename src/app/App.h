// What QML needs of the program besides its screens. It is the singleton `App` of the module `liunian`.
#pragma once

#include "engine/Stage.h"

namespace liunian {

class App : public QObject {
    Q_OBJECT
    Q_PROPERTY(liunian::Stage* stage READ stage CONSTANT)

public:
    using QObject::QObject;

    static App& instance();

    static Stage* stage() { return &liunian::stage(); }

    // Window units for one unit of the logical canvas.
    qreal canvasScale() const { return m_canvasScale; }
    Q_INVOKABLE void setCanvasScale(qreal scale);

    Q_INVOKABLE QString toHtml(const QString& markup) const;
    Q_INVOKABLE QString toPlainText(const QString& markup) const;
    Q_INVOKABLE void playButton() const;

signals:
    void canvasScaleChanged();

private:
    qreal m_canvasScale = 1;
};

} // namespace liunian
