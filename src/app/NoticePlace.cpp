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
        // Looked at once the change is over: the look may give it another form, and so another size.
        connect(m_notice, &QQuickItem::widthChanged, this, grown, Qt::QueuedConnection);
        connect(m_notice, &QQuickItem::heightChanged, this, grown, Qt::QueuedConnection);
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
    m_lift = m_age = m_checkedAge = m_stillLift = 0;
    m_rises = true;
    choose(false);
}

void NoticePlace::check()
{
    m_checkedAge = m_age;
    choose(true);
}

qreal NoticePlace::riseOf(Form form) const
{
    return form.rises ? m_rise : m_rises ? m_lift : m_stillLift;
}

QSizeF NoticePlace::sizeOf(Shape shape) const
{
    return shape == Compact ? m_compact : shape == Narrow ? m_narrow : m_wide;
}

NoticePlace::Cost NoticePlace::costAt(const QList<KeepClear::Spot>& spots, QSizeF size, QPointF at, qreal rise) const
{
    // Where it stands now, and the way still to rise, where it is read less and fades.
    const qreal width = size.width() + 2 * gap;
    const QRectF standing(at.x() - gap, at.y() - std::min(m_lift, rise) - gap, width, size.height() + 2 * gap);
    const QRectF way(standing.x(), at.y() - rise - gap, width, std::max<qreal>(0, rise - m_lift));
    Cost cost;
    for (const KeepClear::Spot& spot : spots) {
        const QRectF here = spot.rect & standing;
        const QRectF there = spot.rect & way;
        const qreal covered = here.width() * here.height() + there.width() * there.height() / 2;
        (spot.kind == KeepClear::Spot::Tap     ? cost.taps
         : spot.kind == KeepClear::Spot::Story ? cost.story
                                               : cost.words) += covered;
    }
    return cost;
}

NoticePlace::Choice NoticePlace::search(const QList<KeepClear::Spot>& spots, Form form, bool keepsPlace) const
{
    const QQuickItem& area = *m_notice->parentItem();
    const QSizeF size = sizeOf(form.shape);
    const qreal rise = riseOf(form);
    const qreal width = size.width();
    const qreal centre = (area.width() - width) / 2;
    // Centred, else anywhere across, as near the middle as it can be.
    QList<qreal> columns{centre};
    for (int column = 0; margin + column * 3 * step + width + margin <= area.width(); ++column)
        columns << margin + column * 3 * step;
    if (width + 2 * margin < area.width())
        columns << area.width() - margin - width;
    const qreal highest = m_ceiling + rise;
    const qreal lowest = std::max(highest, area.height() - margin - size.height() + std::min(m_lift, rise));

    // Where it stands, as far as it still fits there when it has grown or changed its form.
    const QPointF wanted(
        keepsPlace ? std::clamp(m_rest.x(), std::min(margin, centre), std::max(centre, area.width() - margin - width))
                   : centre,
        std::clamp(keepsPlace ? m_rest.y() : m_usualY, highest, lowest));
    const auto distance = [&](QPointF at) { return std::abs(at.y() - wanted.y()) + std::abs(at.x() - wanted.x()); };
    Choice best{wanted, costAt(spots, size, wanted, rise), form};
    for (int row = 0; highest + row * step <= lowest; ++row) {
        const qreal y = highest + row * step;
        for (const qreal x : columns) {
            const Choice here{{x, y}, costAt(spots, size, {x, y}, rise), form};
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
    if (!m_notice || !m_notice->parentItem() || m_wide.width() <= 0)
        return;
    const QList<KeepClear::Spot> spots = KeepClear::spotsInFront(*m_notice->parentItem());
    // The first of its forms that is free wins, in this order: wide and rising, wide where it stands, narrow and
    // rising, narrow where it stands, compact and rising, compact where it stands; where none is, the one that covers
    // least. One that is up keeps its wide form while that is free, and goes back to a fuller form as soon as that is;
    // one that has stopped does not rise again.
    QList<Form> forms;
    if (keepsPlace && m_shape == Wide)
        forms << Form{Wide, m_rises};
    for (const Shape shape : {Wide, Narrow, Compact}) {
        for (const bool rises : {true, false}) {
            const Form form{shape, rises};
            const bool isKept = !forms.empty() && forms.first() == form;
            if (!isKept && !sizeOf(shape).isEmpty() && !(keepsPlace && rises && !m_rises))
                forms << form;
        }
    }
    const auto isFree = [](const Choice& choice) {
        return choice.cost.taps + choice.cost.words + choice.cost.story < 1;
    };
    // Among forms that all cover something, the one it has is kept on a tie.
    const auto isCurrent = [&](const Form& form) { return keepsPlace && form == Form{m_shape, m_rises}; };
    // A notice that takes another form goes where that form is best, as a fresh one would.
    Choice best = search(spots, forms.first(), isCurrent(forms.first()));
    for (const Form& form : forms.sliced(1)) {
        if (isFree(best))
            break;
        const Choice other = search(spots, form, isCurrent(form));
        if (isFree(other) || other.cost < best.cost || (isCurrent(form) && !(best.cost < other.cost)))
            best = other;
    }
    const bool isCrowded = !isFree(best);
    const bool coversTaps = best.cost.taps >= 1;
    const bool coversWords = best.cost.taps + best.cost.words >= 1;
    const qreal stillLift = best.form.rises ? 0 : riseOf(best.form);
    if (best.at == m_rest && best.form == Form{m_shape, m_rises} && stillLift == m_stillLift &&
        isCrowded == m_isCrowded && coversTaps == m_coversTaps && coversWords == m_coversWords)
        return;
    m_rest = best.at;
    m_rises = best.form.rises;
    m_shape = best.form.shape;
    m_stillLift = stillLift;
    m_isCrowded = isCrowded;
    m_coversTaps = coversTaps;
    m_coversWords = coversWords;
    emit placed();
}

bool NoticePlace::Cost::operator<(const Cost& other) const
{
    // Within a pixel is a tie.
    if (std::abs(taps - other.taps) >= 1)
        return taps < other.taps;
    if (std::abs(words - other.words) >= 1)
        return words < other.words;
    return story < other.story - 1;
}

} // namespace liunian
