/*
 * Mirrors the rows of a ScreenStack in m_views, with the view of each row at the same index.
 * Inserted and removed rows go through addViews and removeViews, while a reset, a new stack or the
 * end of the stack rebuilds the whole list. After a change showTop picks the views to be seen. No
 * view is made before the component is complete: componentComplete then catches up with the stack
 * as it stands.
 */
#include "app/StackHost.h"

#include "app/ScreenView.h"
#include "engine/ScreenStack.h"

#include <QQmlEngine>

namespace liunian {

StackHost::StackHost(QQuickItem* parent) : QQuickItem(parent) {}

StackHost::~StackHost()
{
    // The views go first, while this item still knows them.
    qDeleteAll(std::exchange(m_views, {}));
}

QObject* StackHost::stack() const
{
    return m_stack;
}

void StackHost::setStack(QObject* object)
{
    // An object of another type becomes null here and counts as no stack.
    auto* stack = qobject_cast<ScreenStack*>(object);
    if (m_stack == stack)
        return;
    if (m_stack)
        m_stack->disconnect(this);
    m_stack = stack;
    if (m_stack) {
        connect(m_stack, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { addViews(first, last); });
        connect(m_stack, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { removeViews(first, last); });
        connect(m_stack, &QAbstractItemModel::modelReset, this, &StackHost::rebuild);
        // QPointers to the stack are already null when this signal comes, so rebuild only clears
        // the views.
        connect(m_stack, &QObject::destroyed, this, &StackHost::rebuild);
    }
    if (isComponentComplete())
        rebuild();
    emit stackChanged();
}

void StackHost::setShowsAll(bool showsAll)
{
    if (m_showsAll == showsAll)
        return;
    m_showsAll = showsAll;
    showTop();
    emit showsAllChanged();
}

void StackHost::componentComplete()
{
    QQuickItem::componentComplete();
    fillParent();
    rebuild();
}

void StackHost::rebuild()
{
    // Without views the last index is -1, and removeViews returns at once.
    removeViews(0, int(m_views.size()) - 1);
    if (m_stack && m_stack->count() > 0)
        addViews(0, m_stack->count() - 1);
}

void StackHost::addViews(int first, int last)
{
    if (!isComponentComplete())
        return;
    for (int row = first; row <= last; ++row) {
        auto* view = new ScreenView(this);
        // The view makes its screen's item through the engine that made this host.
        QQmlEngine::setContextForObject(view, qmlContext(this));
        view->setSize(size());
        // Drawn in the order of the stack, newest on top.
        if (row < m_views.size())
            view->stackBefore(m_views[row]);
        // Later views move up by one, as the model's rows did: with views A and B, a new row 1
        // gives A, new, B.
        m_views.insert(row, view);
        view->setScreen(m_stack->data(m_stack->index(row), Qt::UserRole).value<QObject*>());
    }
    showTop();
}

void StackHost::removeViews(int first, int last)
{
    if (first > last)
        return;
    for (ScreenView* view : m_views.mid(first, last - first + 1)) {
        // Perhaps in a handler of its own item: it goes once that handler has returned.
        view->setVisible(false);
        view->setParentItem(nullptr);
        // Until then it stays a QObject child of this host, and is freed with it if the host goes
        // first.
        view->deleteLater();
    }
    m_views.remove(first, last - first + 1);
    showTop();
}

void StackHost::showTop()
{
    for (qsizetype index = 0; index < m_views.size(); ++index)
        m_views[index]->setVisible(m_showsAll || index == m_views.size() - 1);
}

void StackHost::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        fillParent();
}

void StackHost::fillParent()
{
    // The old parent's size must no longer move this item once it has another parent, or none.
    disconnect(m_parentWidth);
    disconnect(m_parentHeight);
    QQuickItem* parent = parentItem();
    if (!parent)
        return;
    const auto follow = [this, parent] {
        setPosition({});
        setSize(parent->size());
    };
    m_parentWidth = connect(parent, &QQuickItem::widthChanged, this, follow);
    m_parentHeight = connect(parent, &QQuickItem::heightChanged, this, follow);
    // The signals tell only of later changes, so the present size is taken now.
    follow();
}

void StackHost::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    for (ScreenView* view : std::as_const(m_views))
        view->setSize(now.size());
}

} // namespace liunian
