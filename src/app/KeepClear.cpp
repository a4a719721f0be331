/*
 * Keeps a list of every attached mark and works out from it, when asked, which places a notice
 * should avoid. A mark joins the list when it is made and leaves it when it is destroyed; changes
 * go through tellBoard, which posts one signal however many come together. spotsInFront then walks
 * the list, drops what is hidden, disabled or behind, and measures the rest in the caller's
 * coordinates. The list and the flag are statics without a lock, so marks must be made, changed
 * and read on one thread.
 */
#include "app/KeepClear.h"

#include "app/StackHost.h"
#include "engine/Stage.h"

#include <algorithm>

namespace liunian {
namespace {

// In the order they were made; one leaves by giving its place to the last.
QList<KeepClear*>& marks()
{
    static QList<KeepClear*> all;
    return all;
}

// True from the first change until the queued signal goes out; changes in between post nothing
// more.
bool& isBoardTold()
{
    static bool told = false;
    return told;
}

enum class Layer { Scene, Window, Overlay, Elsewhere };

// Of the stage's stacks; a scene's pages have a stack of their own within it.
Layer layerOf(const QQuickItem& item)
{
    // The walk goes on past a host whose stack is none of the three, so an item on a scene's page
    // is still found to be in the scene.
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        const auto* host = qobject_cast<const StackHost*>(at);
        const QObject* stack = host ? host->stack() : nullptr;
        if (!stack)
            continue;
        if (stack == stage().scenes())
            return Layer::Scene;
        if (stack == stage().windows())
            return Layer::Window;
        if (stack == stage().overlays())
            return Layer::Overlay;
    }
    return Layer::Elsewhere;
}

// Opacity multiplies down the tree: 0.5 within a parent of 0.5 is seen at 0.25.
qreal opacityOf(const QQuickItem& item)
{
    qreal opacity = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

// A text by the words it draws, which may be much narrower than the line it is given.
QRectF drawnBox(const QQuickItem& item)
{
    QRectF box = item.boundingRect();
    if (!item.inherits("QQuickText"))
        return box;
    const qreal width = std::min(box.width(), item.property("contentWidth").toReal());
    const qreal height = std::min(box.height(), item.property("contentHeight").toReal());
    // The effective alignment, because a mirrored layout swaps left and right.
    const int across = item.property("effectiveHorizontalAlignment").toInt();
    const int down = item.property("verticalAlignment").toInt();
    // Words 60 wide in a line of 100 start at 20 when centred and at 40 when aligned right.
    const qreal x = across & Qt::AlignHCenter ? (box.width() - width) / 2
                    : across & Qt::AlignRight ? box.width() - width
                                              : 0;
    const qreal y = down & Qt::AlignVCenter  ? (box.height() - height) / 2
                    : down & Qt::AlignBottom ? box.height() - height
                                             : 0;
    return {x, y, width, height};
}

// On the canvas of `within`, as far as the lists and frames around it let it be seen.
QRectF seenBox(const QQuickItem& item, const QQuickItem& within)
{
    QRectF box = item.mapRectToItem(&within, drawnBox(item));
    for (const QQuickItem* around = item.parentItem(); around && !box.isEmpty(); around = around->parentItem()) {
        // An item that does not clip lets its children show beyond its edges, so it must not cut
        // the box.
        if (around->clip())
            box &= around->mapRectToItem(&within, around->boundingRect());
    }
    return box;
}

// The words drawn within a group, each by itself.
void addWords(const QQuickItem& item, const QQuickItem& within, QList<KeepClear::Spot>& spots)
{
    // Children are hidden and faded along with their parent, so the walk need not go below it.
    if (!item.isVisible() || item.opacity() < 0.02)
        return;
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
        if (const QRectF box = seenBox(item, within); !box.isEmpty())
            spots.append({box, KeepClear::Spot::Words, &item});
    }
    for (const QQuickItem* child : item.childItems())
        addWords(*child, within, spots);
}

} // namespace

KeepClear::KeepClear(QObject* item) : QObject(item), m_item(qobject_cast<QQuickItem*>(item))
{
    m_index = int(marks().size());
    marks().append(this);
    // A mark on something that is no item stays in the list, and the scans pass over it.
    if (!m_item)
        return;
    connect(m_item, &QQuickItem::visibleChanged, this, &KeepClear::tellBoard);
    connect(m_item, &QQuickItem::enabledChanged, this, [this] {
        if (m_mark == Tap)
            tellBoard();
    });
    connect(m_item, &QQuickItem::opacityChanged, this, [this] {
        if (m_mark == Cover || m_mark == Hides)
            tellBoard();
    });
}

KeepClear::~KeepClear()
{
    QList<KeepClear*>& all = marks();
    // The last mark takes this one's index before the swap, so that every m_index stays true and
    // no search is needed: when 1 of 0 to 3 goes, 3 moves to index 1. For the last mark itself
    // both steps change nothing.
    all.last()->m_index = m_index;
    all.swapItemsAt(m_index, all.size() - 1);
    all.removeLast();
    if (m_mark != None)
        tellBoard();
}

void KeepClear::setMark(Mark mark)
{
    if (m_mark == mark)
        return;
    m_mark = mark;
    tellBoard();
    emit markChanged();
}

void KeepClear::tellBoard()
{
    if (std::exchange(isBoardTold(), true))
        return;
    // Queued on the board and not on the mark, so the signal still comes when the mark that asked
    // for it has been destroyed.
    QMetaObject::invokeMethod(
        &board(),
        [] {
            // Cleared before the signal, so that a change made by a listener posts another.
            isBoardTold() = false;
            emit board().changed();
        },
        Qt::QueuedConnection);
}

MarkBoard& KeepClear::board()
{
    static MarkBoard board;
    return board;
}

QList<KeepClear::Spot> KeepClear::spotsInFront(const QQuickItem& within)
{
    const bool isWindowOpen = stage().windows()->count() > 0;
    // The picture must be almost opaque: while it fades in or out, the scene still shows through
    // and its marks count.
    const bool isSceneHidden = isWindowOpen || std::ranges::any_of(marks(), [](const KeepClear* mark) {
                                   return mark->m_mark == Hides && mark->m_item && mark->m_item->isVisible() &&
                                          opacityOf(*mark->m_item) > 0.9 && layerOf(*mark->m_item) == Layer::Overlay;
                               });
    const qreal screen = within.width() * within.height();
    QList<Spot> spots;
    for (const KeepClear* mark : std::as_const(marks())) {
        QQuickItem* item = mark->m_item;
        // Cover and Hides tell the state of the screen and are not places to avoid.
        if (!item || mark->m_mark == None || mark->m_mark == Cover || mark->m_mark == Hides || !item->isVisible() ||
            opacityOf(*item) < 0.02)
            continue;
        if (mark->m_mark == Tap && !item->isEnabled())
            continue;
        const Layer layer = layerOf(*item);
        if (layer == Layer::Elsewhere || (layer == Layer::Scene && isSceneHidden))
            continue;
        if (mark->m_mark == Words) {
            addWords(*item, within, spots);
            continue;
        }
        const QRectF box = seenBox(*item, within);
        // On a canvas of 1080 by 1920 the limit is 829,440, so a tap of 1080 by 800 is left out.
        // Things to read count at any size.
        if (box.isEmpty() || (mark->m_mark == Tap && box.width() * box.height() > screen * 0.4))
            continue;
        // Read has no kind of its own and counts as words.
        spots.append({box, mark->m_mark == Tap ? Spot::Tap : mark->m_mark == Story ? Spot::Story : Spot::Words, item});
    }
    return spots;
}

bool KeepClear::isCovered()
{
    // A cover counts once it is more than half opaque, in whatever layer it lies.
    return std::ranges::any_of(marks(), [](const KeepClear* mark) {
        return mark->m_mark == Cover && mark->m_item && mark->m_item->isVisible() && opacityOf(*mark->m_item) > 0.5;
    });
}

} // namespace liunian
