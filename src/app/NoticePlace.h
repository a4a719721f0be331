// Finds where a result notice rests: the place where it, and the way it rises as it fades, covers nothing that the
// screen marks to keep clear (see KeepClear), else the place that covers least: of the story before figures, and a tap
// target only where every place covers one. Where it would cover something wherever it stands, it may fade where it
// stands instead of rising, or take its narrow form, its long lines wrapped, or its compact one, its short lines two
// to a row where they fit, in a smaller hand, to fit beside what it must leave in view.
// While the notice is up it looks again as it rises and whenever a mark comes or goes, so that a button that appears
// after it, or a list that scrolls under it, moves it on, or stops it where it has risen to.
#pragma once

#include "app/KeepClear.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace liunian {

class NoticePlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The notice; it lies in the item that it is placed in, whose top left is the canvas's.
    Q_PROPERTY(QQuickItem* notice READ notice WRITE setNotice NOTIFY noticeChanged)
    Q_PROPERTY(qreal rise MEMBER m_rise NOTIFY noticeChanged)
    // Its size with every line on one line, in its narrow form, with the long lines wrapped, and in its compact form,
    // with the short lines two to a row; an empty size for a form it has none of.
    Q_PROPERTY(QSizeF wide MEMBER m_wide NOTIFY sizesChanged)
    Q_PROPERTY(QSizeF narrow MEMBER m_narrow NOTIFY sizesChanged)
    Q_PROPERTY(QSizeF compact MEMBER m_compact NOTIFY sizesChanged)
    // Its highest top, the status bar and a page's title above it.
    Q_PROPERTY(qreal ceiling MEMBER m_ceiling NOTIFY noticeChanged)
    // Where it would rest with nothing in the way.
    Q_PROPERTY(qreal usualY MEMBER m_usualY NOTIFY noticeChanged)
    // How far it has risen so far; the way behind it is no longer in question.
    Q_PROPERTY(qreal lift MEMBER m_lift NOTIFY liftChanged)
    // How far through its life it is, from 0 to 1: it looks again every twentieth of it.
    Q_PROPERTY(qreal age READ age WRITE setAge NOTIFY ageChanged)
    Q_PROPERTY(bool isShown READ isShown WRITE setShown NOTIFY isShownChanged)
    Q_PROPERTY(qreal restX READ restX NOTIFY placed)
    Q_PROPERTY(qreal restY READ restY NOTIFY placed)
    // Whether it rises as it fades; where the way up is never free of taps, it fades where it stands, or stops where
    // it has risen to.
    Q_PROPERTY(bool rises READ rises NOTIFY placed)
    // How far it has risen when it stopped.
    Q_PROPERTY(qreal stillLift READ stillLift NOTIFY placed)
    Q_PROPERTY(bool isNarrow READ isNarrow NOTIFY placed)
    Q_PROPERTY(bool isCompact READ isCompact NOTIFY placed)
    // No place was free: it covers what it must, the least of it.
    Q_PROPERTY(bool isCrowded READ isCrowded NOTIFY placed)
    // Not even a place free of taps.
    Q_PROPERTY(bool coversTaps READ coversTaps NOTIFY placed)
    // Not even a place free of figures and taps: where only the story is covered, no place would have left it clear.
    Q_PROPERTY(bool coversWords READ coversWords NOTIFY placed)
    // A cover is down over the screen, and the notice waits behind it.
    Q_PROPERTY(bool isHeldBack READ isHeldBack NOTIFY isHeldBackChanged)

public:
    explicit NoticePlace(QObject* parent = nullptr);

    // A fresh notice: the free place nearest the usual one.
    Q_INVOKABLE void place();

    QQuickItem* notice() const { return m_notice; }
    void setNotice(QQuickItem* notice);
    qreal age() const { return m_age; }
    void setAge(qreal age);
    bool isShown() const { return m_isShown; }
    void setShown(bool isShown);
    qreal restX() const { return m_rest.x(); }
    qreal restY() const { return m_rest.y(); }
    bool rises() const { return m_rises; }
    qreal stillLift() const { return m_stillLift; }
    bool isNarrow() const { return m_shape == Narrow; }
    bool isCompact() const { return m_shape == Compact; }
    bool isCrowded() const { return m_isCrowded; }
    bool coversTaps() const { return m_coversTaps; }
    bool coversWords() const { return m_coversWords; }
    bool isHeldBack() const { return m_isHeldBack; }

signals:
    void noticeChanged();
    void sizesChanged();
    void liftChanged();
    void ageChanged();
    void isShownChanged();
    void placed();
    void isHeldBackChanged();

private:
    // Looks again while the notice is up, and moves it only when its place is no longer the best.
    void check();
    // How much a place covers, of taps, of words and of the story; any tap is worse than words of any length, and any
    // words worse than the story.
    struct Cost {
        qreal taps = 0;
        qreal words = 0;
        qreal story = 0;
        bool operator<(const Cost& other) const;
    };
    // How the notice may show: wide, narrow or compact, rising or not. One that does not rise stands where it has
    // risen to.
    enum Shape { Wide, Narrow, Compact };
    struct Form {
        Shape shape;
        bool rises;
        bool operator==(const Form&) const = default;
    };
    struct Choice {
        QPointF at;
        Cost cost;
        Form form{};
    };
    void choose(bool keepsPlace);
    Choice search(const QList<KeepClear::Spot>& spots, Form form, bool keepsPlace) const;
    // What a notice of the size resting at `at` covers from now on, as it rises by `rise` and fades.
    Cost costAt(const QList<KeepClear::Spot>& spots, QSizeF size, QPointF at, qreal rise) const;
    // How far a notice of the form rises in all.
    qreal riseOf(Form form) const;
    QSizeF sizeOf(Shape shape) const;

    QPointer<QQuickItem> m_notice;
    qreal m_rise = 0;
    QSizeF m_wide;
    QSizeF m_narrow;
    QSizeF m_compact;
    qreal m_ceiling = 0;
    qreal m_usualY = 0;
    qreal m_lift = 0;
    qreal m_age = 0;
    qreal m_checkedAge = 0;
    bool m_isShown = false;
    QPointF m_rest;
    bool m_rises = true;
    qreal m_stillLift = 0;
    Shape m_shape = Wide;
    bool m_isCrowded = false;
    bool m_coversTaps = false;
    bool m_coversWords = false;
    bool m_isHeldBack = false;
};

} // namespace liunian
