// Owns screens, oldest first, and lists them for the view. A screen leaves it by closing.
#pragma once

#include "engine/Screen.h"

#include <QAbstractListModel>

namespace liunian {

class ScreenStack : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    // The screen stays valid until the present handler returns, even if it closes at once.
    template <class T, class... Arguments>
    T* open(Arguments&&... arguments)
    {
        T* screen = new T(std::forward<Arguments>(arguments)...);
        push(screen);
        return screen;
    }

    // Takes the screen over and starts it.
    void push(Screen* screen);
    void closeAll();

    int count() const { return static_cast<int>(m_screens.size()); }
    Screen* top() const { return m_screens.isEmpty() ? nullptr : m_screens.last(); }
    const QList<Screen*>& screens() const { return m_screens; }

    int rowCount(const QModelIndex& = {}) const override { return count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

signals:
    void countChanged();

private:
    void remove(Screen* screen);

    QList<Screen*> m_screens;
};

} // namespace liunian
