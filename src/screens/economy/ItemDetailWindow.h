// The popup that describes an owned item, a design item or the product of a recipe, with at most one action.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

#include <functional>

namespace liunian {

class ItemDetailWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap detail MEMBER m_detail CONSTANT)
    Q_PROPERTY(QString buttonName MEMBER m_buttonName NOTIFY changed)

public:
    explicit ItemDetailWindow(const Row<M_XingNang>& item);
    explicit ItemDetailWindow(const Row<M_GItem>& item);
    explicit ItemDetailWindow(const Row<M_PeiFang>& recipe);

    void showUseButton(const QString& buttonName, std::function<void()> action);

    Q_INVOKABLE void shiyong();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    QVariantMap m_detail;
    QString m_buttonName;
    std::function<void()> m_action;
};

} // namespace liunian
