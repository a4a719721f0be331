/*
 * Lays the bars out from left to right and paints the first `lit` of them in one colour and the
 * rest in the other; new bars also set the implicit width.
 */
#include "app/ChainBars.h"

#include <QPainter>

namespace liunian {

ChainBars::ChainBars(QQuickItem* parent) : DrawnItem(parent)
{
    setImplicitHeight(barHeight);
}

void ChainBars::setBars(const QList<int>& bars)
{
    if (m_bars == bars)
        return;
    m_bars = bars;
    // The right edge of the last bar, with no gap after it: bars of 2 and 3 give 3.4 + 5 + 5.1 =
    // 13.5.
    setImplicitWidth(m_bars.isEmpty() ? 0 : barRect(int(m_bars.size()) - 1).right());
    emit looksChanged();
}

QRectF ChainBars::barRect(int bar) const
{
    qreal x = 0;
    for (int before = 0; before < bar; ++before)
        x += m_bars[before] * widthPerArt + gap;
    return {x, 0, m_bars[bar] * widthPerArt, barHeight};
}

void ChainBars::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int bar = 0; bar < m_bars.size(); ++bar) {
        painter->setBrush(bar < m_lit ? m_litColour : m_unlitColour);
        painter->drawRoundedRect(barRect(bar), cornerRadius, cornerRadius);
    }
}

} // namespace liunian
