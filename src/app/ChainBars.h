// The levels of a chain drawn as one picture: a short rounded bar for each level, as wide as the count of arts that the
// level asks for, gold for those lit. The arts page shows a score of chains, each with its bars.
#pragma once

#include "app/DrawnItem.h"

#include <QColor>

namespace liunian {

// The base named in full, for QML's type registrar to find it.
class ChainBars : public liunian::DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    // Each level's width, in counts of arts.
    Q_PROPERTY(QList<int> bars MEMBER m_bars WRITE setBars NOTIFY looksChanged)
    Q_PROPERTY(int lit MEMBER m_lit NOTIFY looksChanged)
    Q_PROPERTY(QColor litColour MEMBER m_litColour NOTIFY looksChanged)
    Q_PROPERTY(QColor unlitColour MEMBER m_unlitColour NOTIFY looksChanged)

public:
    static constexpr qreal widthPerArt = 1.7;
    static constexpr qreal barHeight = 12;
    static constexpr qreal gap = 5;
    static constexpr qreal cornerRadius = 3;

    explicit ChainBars(QQuickItem* parent = nullptr);

    void setBars(const QList<int>& bars);
    QRectF barRect(int bar) const;
    void paint(QPainter* painter) override;

private:
    QList<int> m_bars;
    int m_lit = 0;
    QColor m_litColour;
    QColor m_unlitColour;
};

} // namespace liunian
