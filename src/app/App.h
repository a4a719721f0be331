// What QML needs of the program besides its screens. It is the singleton `App` of the module `liunian`.
#pragma once

#include "engine/Stage.h"

#include <QUrl>

#include <QQmlEngine>

namespace liunian {

class App : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant stage READ stage CONSTANT)

public:
    static App& instance();
    static App* create(QQmlEngine*, QJSEngine*);

    static QVariant stage() { return QVariant::fromValue(&liunian::stage()); }

    // Window units for one unit of the logical canvas.
    qreal canvasScale() const { return m_canvasScale; }
    Q_INVOKABLE void setCanvasScale(qreal scale);

    // The list as it is now. A list property of a screen that QML keeps is read again from the screen at every look
    // into it, as often as its length or an element is asked for.
    Q_INVOKABLE QVariantList once(const QVariantList& list) const { return list; }
    Q_INVOKABLE QString toHtml(const QString& markup) const;
    Q_INVOKABLE QString toPlainText(const QString& markup) const;
    Q_INVOKABLE void playButton() const;
    // A shader of content/shaders, as the build has compiled it.
    Q_INVOKABLE QUrl shader(const QString& name) const;

signals:
    void canvasScaleChanged();

private:
    App() = default;

    qreal m_canvasScale = 1;
};

} // namespace liunian
