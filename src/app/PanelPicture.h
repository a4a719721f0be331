// The plain look of a panel (ui/Panel.qml), drawn as one picture at the size at which the window shows it, and
// shared by every panel of that size and look. A long list's entries each stand on one: the panel's two rounded
// rectangles with their edges cost the software renderer a score of fills and corner pieces an entry, and one picture a
// single copy.
#pragma once

#include "app/SizedPicture.h"

#include <QColor>

namespace liunian {

// The base named in full, for QML's type registrar to find it.
class PanelPicture : public liunian::SizedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY looksChanged)
    Q_PROPERTY(QColor edge MEMBER m_edge NOTIFY looksChanged)
    Q_PROPERTY(QColor innerEdge MEMBER m_innerEdge NOTIFY looksChanged)

public:
    // As Panel draws them, in the canvas's units.
    static constexpr qreal radius = 10;
    static constexpr qreal edgeWidth = 2;
    static constexpr qreal innerMargin = 8;
    static constexpr qreal innerRadius = 5;

    struct Looks {
        QColor color;
        QColor edge;
        QColor innerEdge;
        bool operator==(const Looks&) const = default;
    };
    // A panel of `units` in the canvas's units, drawn `scale` pixels to the unit.
    static QImage draw(QSizeF units, qreal scale, const Looks& looks);

    explicit PanelPicture(QQuickItem* parent = nullptr);

protected:
    void updatePolish() override;

private:
    QColor m_color;
    QColor m_edge;
    QColor m_innerEdge;
};

} // namespace liunian
