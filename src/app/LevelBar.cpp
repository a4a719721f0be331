/*
 * Paints the segments and the volume marks, and mixes colours while a change of level fades in.
 * setLevel stores the colours on show and puts m_fade at 0; the owner of the item then has to
 * raise `fade` to 1, and each step repaints through colourOf. Segments and marks are placed by the
 * same step, taken from the item's width, so they stay in line at any size.
 */
#include "app/LevelBar.h"

#include <QPainter>

namespace liunian {
namespace {

constexpr qreal markSize = 44;
constexpr qreal segmentGap = 5;
constexpr qreal openHeight = 18;
constexpr qreal closedHeight = 4;
constexpr qreal cornerRadius = 3;
// One for each volume, as paint looks them up by volume: a change of levels or levelsAVolume needs
// a change here.
const QString numerals[] = {"三", "六", "九"};

// As a colour animation goes: each channel, alpha too, straight from one colour to the other.
QColor between(const QColor& from, const QColor& to, qreal share)
{
    // From 0.2 to 0.6 at a share of 0.25 gives 0.3.
    const auto channel = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

} // namespace

LevelBar::LevelBar(QQuickItem* parent) : DrawnItem(parent)
{
    setImplicitHeight(markSize);
    // The limit has a signal of its own, which the base does not redraw on.
    connect(this, &LevelBar::limitChanged, this, [this] { update(); });
}

void LevelBar::setLevel(int level)
{
    if (m_level == level)
        return;
    // A level set as the item is made is shown at once; a later one fades in from what is shown then.
    if (isComponentComplete()) {
        // Must come before m_level changes, as colourOf depends on it. A fade cut short goes on
        // from its mixed colours without a jump.
        for (int segment = 0; segment < levels; ++segment)
            m_fadingFrom[segment] = colourOf(segment);
        m_fade = 0;
    }
    m_level = level;
    update();
    emit levelChanged();
}

void LevelBar::setLimit(int limit)
{
    if (std::exchange(m_limit, limit) != limit)
        emit limitChanged();
}

void LevelBar::setFade(qreal fade)
{
    if (qFuzzyCompare(m_fade, fade))
        return;
    m_fade = fade;
    update();
    emit fadeChanged();
}

void LevelBar::setReached(const QColor& colour)
{
    if (std::exchange(m_reached, colour) != colour)
        emit looksChanged();
}

void LevelBar::setUnreached(const QColor& colour)
{
    if (std::exchange(m_unreached, colour) != colour)
        emit looksChanged();
}

QColor LevelBar::settledColourOf(int segment) const
{
    return segment < m_level ? m_reached : m_unreached;
}

QColor LevelBar::colourOf(int segment) const
{
    return m_fade >= 1 ? settledColourOf(segment) : between(m_fadingFrom[segment], settledColourOf(segment), m_fade);
}

QRectF LevelBar::segmentRect(int segment) const
{
    // A width of 562 gives a step of 60, and segment 2 then runs from 120 to 175.
    const qreal step = (width() - 22) / levels;
    const qreal height = segment < m_limit ? openHeight : closedHeight;
    return {segment * step, (this->height() - height) / 2, step - segmentGap, height};
}

QRectF LevelBar::markRect(int volume) const
{
    const qreal step = (width() - 22) / levels;
    // At that step the first mark spans 156 to 200 and the last 516 to 560: the 22 taken off the
    // width keeps the last one inside the item.
    return {levelsAVolume * (volume + 1) * step - markSize / 2 - 2, 0, markSize, markSize};
}

void LevelBar::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    for (int segment = 0; segment < levels; ++segment) {
        painter->setBrush(colourOf(segment));
        painter->drawRoundedRect(segmentRect(segment), cornerRadius, cornerRadius);
    }
    // The marks come after all the segments because they overlap them.
    painter->setFont(m_font);
    for (int volume = 0; volume < levels / levelsAVolume; ++volume) {
        const int at = levelsAVolume * (volume + 1);
        // A limit of 6 shows two marks, and one below 3 shows none.
        if (m_limit < at)
            continue;
        const bool isReached = m_level >= at;
        const QRectF mark = markRect(volume);
        // The numeral of the mark before has left its pen set, which would outline this disc.
        painter->setPen(Qt::NoPen);
        painter->setBrush(isReached ? m_markReached : m_markUnreached);
        painter->drawEllipse(mark);
        painter->setPen(isReached ? m_numeralReached : m_numeralUnreached);
        painter->drawText(mark, Qt::AlignCenter, numerals[volume]);
    }
}

} // namespace liunian
