// Shows a stack of screens, each in a ScreenView of its own: the newest, or all of them. It fills its parent item.
// Written in C++ because every screen of the game sits in one: the first of them is on the way to the title.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace liunian {

class ScreenStack;
class ScreenView;

class StackHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // A ScreenStack.
    Q_PROPERTY(QObject* stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(bool showsAll READ showsAll WRITE setShowsAll NOTIFY showsAllChanged)

public:
    explicit StackHost(QQuickItem* parent = nullptr);
    ~StackHost() override;

    QObject* stack() const;
    void setStack(QObject* stack);
    bool showsAll() const { return m_showsAll; }
    void setShowsAll(bool showsAll);

signals:
    void stackChanged();
    void showsAllChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void addViews(int first, int last);
    void removeViews(int first, int last);
    void rebuild();
    void showTop();
    void fillParent();

    QPointer<ScreenStack> m_stack;
    QList<ScreenView*> m_views;
    QMetaObject::Connection m_parentWidth;
    QMetaObject::Connection m_parentHeight;
    bool m_showsAll = false;
};

} // namespace liunian
