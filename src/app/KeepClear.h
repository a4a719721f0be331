// What a result notice must leave in view, as each screen marks it: `KeepClear.mark: KeepClear.Read` on something to
// read or look at whole (a heading, a tile, a marker on the map), `KeepClear.Words` on a group whose words and figures
// are to be read (a sheet of figures: its gaps may be covered), `KeepClear.Tap` on whatever can be tapped (every Tap
// marks itself), `KeepClear.Story` on the story a screen tells and the face it is built around (a room's log, the head
// of a portrait), `KeepClear.Cover` on a cover that hides the screen, behind which notices wait, and `KeepClear.Hides`
// on a picture that an overlay lays over the whole screen, such as a talk's scenery: what the scene beneath marks can
// then be neither seen nor tapped. Where nothing can stay clear a notice covers the story sooner than figures, and
// figures sooner than a tap.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <qqmlintegration.h>

namespace liunian {

// Tells that the marks changed: one came, went, appeared, disappeared, or was enabled or disabled. Once a turn of the
// event loop, however many changed in it.
class MarkBoard : public QObject {
    Q_OBJECT

signals:
    void changed();
};

class KeepClear : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached only.")
    QML_ATTACHED(liunian::KeepClear)
    Q_PROPERTY(Mark mark READ mark WRITE setMark NOTIFY markChanged)

public:
    enum Mark { None, Read, Words, Tap, Cover, Hides, Story };
    Q_ENUM(Mark)

    // A place to keep clear: something to read, a tap, or the story.
    struct Spot {
        enum Kind { Words, Tap, Story };
        QRectF rect;
        Kind kind;
        const QQuickItem* item;
    };

    explicit KeepClear(QObject* item);
    ~KeepClear() override;
    static KeepClear* qmlAttachedProperties(QObject* item) { return new KeepClear(item); }

    Mark mark() const { return m_mark; }
    void setMark(Mark mark);

    // The marks that can be seen now, on the canvas of `within`, in the layer that is in front: every overlay, and
    // the window in front, else the scene unless an overlay hides it. Words are measured as they are drawn, and clipped
    // where a list clips them. A tap that fills most of the screen ("tap anywhere") is not one to avoid.
    static QList<Spot> spotsInFront(const QQuickItem& within);
    // Whether a cover is down over the screen.
    static bool isCovered();
    static MarkBoard& board();

signals:
    void markChanged();

private:
    void tellBoard();

    QPointer<QQuickItem> m_item;
    Mark m_mark = None;
    int m_index = 0; // In the list of every mark.
};

} // namespace liunian
