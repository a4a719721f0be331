// The trade window: the goods of one side, the chosen one with its quantity and price, and in a shop the bulk sale.
#pragma once

#include "economy/trade.h"
#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class JiaoYiWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString portrait MEMBER m_portrait CONSTANT)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(bool isSelling READ isSelling NOTIFY changed)
    Q_PROPERTY(QVariantList cells MEMBER m_cells NOTIFY listChanged)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    Q_PROPERTY(QString quantity READ quantity NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString purse READ purse NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool sellsInBulk READ sellsInBulk NOTIFY changed)
    Q_PROPERTY(QString bulkPrice READ bulkPrice NOTIFY changed)

public:
    JiaoYiWindow(const Row<M_Npc>& npc, TradeMode mode);

    const Rows<M_XingNang>& items() const { return m_items; }
    QStringList tabs() const;
    bool isSelling() const;
    int chosen() const;
    QVariantMap detail() const;
    QString quantity() const;
    QString price() const;
    QString purse() const;
    bool canConfirm() const;
    bool sellsInBulk() const;
    QString bulkPrice() const;

    // Marks the rows of the kinds and grades that the player has ticked.
    void PiLiangSelect();

    Q_INVOKABLE void onToggle(int index);
    Q_INVOKABLE void xuanzehuowu(int index);
    Q_INVOKABLE void qtyPre() { setQty(m_qty - 1); }
    Q_INVOKABLE void qtyNext() { setQty(m_qty + 1); }
    Q_INVOKABLE void maimaiconfirm();
    Q_INVOKABLE void onToggleSell(int index);
    Q_INVOKABLE void showPiLiangWindow();
    Q_INVOKABLE void PiLiangSell();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

signals:
    // Apart from `changed`, so that choosing a cell does not make the view read a long list again.
    void listChanged();

private:
    const Counter& counter() const { return m_counters[m_tab]; }
    void setQty(int qty);
    void reloadItems();

    QString m_title;
    QString m_portrait;
    std::vector<Counter> m_counters;
    int m_tab = 0;
    Rows<M_XingNang> m_items;
    QVariantList m_cells;
    Row<M_XingNang> m_currentItem;
    int m_qty = 1;
};

} // namespace liunian
