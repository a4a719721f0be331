#include "app/NoticePlace.h"

namespace liunian {
namespace {

// From the sides and the foot of the canvas.
constexpr qreal margin = 30;
constexpr qreal step = 10;
// How near the notice may come to a mark.
constexpr qreal gap = 8;

} // namespace

NoticePlace::NoticePlace(QObject* parent) : QObject(parent), m_isHeldBack(KeepClear::isCovered())
{
    connect(&KeepClear::board(), &MarkBoard::changed, this, [this] {
        const bool isHeldBack = KeepClear::isCovered();
        if (std::exchange(m_isHeldBack, isHeldBack) != isHeldBack)
            emit isHeldBackChanged();
        if (m_isShown && !m_isHeldBack)
            check();
    });
}

void NoticePlace::setNotice(QQuickItem* notice)
{
    if (m_notice == notice)
        return;
    if (m_notice)
        m_notice->disconnect(this);
    m_notice = notice;
    // More lines may come after the first: the place is found again for the whole of them.
    if (m_notice) {
        const auto grown = [this] {
            if (m_isShown)
                check();
        };
        connect(m_notice, &QQuickItem::widthChanged, this, grown);
        connect(m_notice, &QQuickItem::heightChanged, this, grown);
    }
    emit noticeChanged();
}

void NoticePlace::setAge(qreal age)
{
    if (m_age == age)
        return;
    m_age = age;
    emit ageChanged();
    // It rises and fades anyway, frame by frame: a look every few frames finds a list that scrolled under it.
    if (m_isShown && m_age - m_checkedAge >= 0.05)
        check();
}

void NoticePlace::setShown(bool isShown)
{
    if (m_isShown == isShown)
        return;
    m_isShown = isShown;
    emit isShownChanged();
}

void NoticePlace::place()
{
    m_lift = m_age = m_checkedAge = 0;
    choose(false);
}

void NoticePlace::check()
{
    m_checkedAge = m_age;
    choose(true);
}

NoticePlace::Cost NoticePlace::costAt(const QList<KeepClear::Spot>& spots, QPointF at, qreal rise) const
{
    // Where it stands now, and the way still to rise, where it is read less and fades.
    const qreal width = m_notice->width() + 2 * gap;
    const QRectF standing(at.x() - gap, at.y() - std::min(m_lift, rise) - gap, width, m_notice->height() + 2 * gap);
    const QRectF way(standing.x(), at.y() - rise - gap, width, std::max<qreal>(0, rise - m_lift));
    Cost cost;
    for (const KeepClear::Spot& spot : spots) {
        const QRectF here = spot.rect & standing;
        const QRectF there = spot.rect & way;
        const qreal covered = here.width() * here.height() + there.width() * there.height() / 2;
        (spot.isTap ? cost.taps : cost.words) += covered;
    }
    return cost;
}

NoticePlace::Choice NoticePlace::search(const QList<KeepClear::Spot>& spots, qreal rise, bool keepsPlace) const
{
    const QQuickItem& area = *m_notice->parentItem();
    const qreal width = m_notice->width();
    const qreal centre = (area.width() - width) / 2;
    // Centred, else anywhere across, as near the middle as it can be.
    QList<qreal> columns{centre};
    for (int column = 0; margin + column * 3 * step + width + margin <= area.width(); ++column)
        columns << margin + column * 3 * step;
    if (width + 2 * margin < area.width())
        columns << area.width() - margin - width;
    const qreal highest = m_ceiling + rise;
    const qreal lowest = std::max(highest, area.height() - margin - m_notice->height() + std::min(m_lift, rise));

    const QPointF wanted(keepsPlace ? m_rest.x() : centre,
                         std::clamp(keepsPlace ? m_rest.y() : m_usualY, highest, lowest));
    const auto distance = [&](QPointF at) { return std::abs(at.y() - wanted.y()) + std::abs(at.x() - wanted.x()); };
    Choice best{wanted, costAt(spots, wanted, rise)};
    for (int row = 0; highest + row * step <= lowest; ++row) {
        const qreal y = highest + row * step;
        for (const qreal x : columns) {
            const Choice here{{x, y}, costAt(spots, {x, y}, rise)};
            // Where it stands is kept while it covers no more than anywhere else.
            if (here.cost < best.cost ||
                (!keepsPlace && !(best.cost < here.cost) && distance(here.at) < distance(best.at)))
                best = here;
        }
    }
    return best;
}

void NoticePlace::choose(bool keepsPlace)
{
    if (!m_notice || !m_notice->parentItem() || m_notice->width() <= 0)
        return;
    const QList<KeepClear::Spot> spots = KeepClear::spotsInFront(*m_notice->parentItem());
    bool rises = keepsPlace ? m_rises : true;
    Choice best = search(spots, rises ? m_rise : 0, keepsPlace);
    // Where its way up would cover something wherever it stands, it fades where it stands, if that covers less.
    if (!keepsPlace && best.cost.taps + best.cost.words >= 1) {
        if (const Choice still = search(spots, 0, false); still.cost < best.cost) {
            best = still;
            rises = false;
        }
    }
    const bool isCrowded = best.cost.taps + best.cost.words >= 1;
    const bool coversTaps = best.cost.taps >= 1;
    if (best.at == m_rest && rises == m_rises && isCrowded == m_isCrowded && coversTaps == m_coversTaps)
        return;
    m_rest = best.at;
    m_rises = rises;
    m_isCrowded = isCrowded;
    m_coversTaps = coversTaps;
    emit placed();
}

bool NoticePlace::Cost::operator<(const Cost& other) const
{
    // Within a pixel is a tie.
    if (std::abs(taps - other.taps) >= 1)
        return taps < other.taps;
    return words < other.words - 1;
}

} // namespace liunian
