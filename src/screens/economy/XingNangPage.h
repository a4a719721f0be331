// The bag page: what the hero wears, and the rest of the hero's things in four compartments.
#pragma once

#include "economy/bag.h"
#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

// Shows the view what is worn and what lies in the open compartment, and takes the taps that
// change either. The view reads through properties that all share the one changed signal, so a
// refresh makes it read them all anew. The compartment in m_tab crosses to the view as a plain
// int, and showItems takes an int in return.
class XingNangPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString power READ power NOTIFY changed)
    Q_PROPERTY(int weaponSet READ weaponSet NOTIFY changed)
    Q_PROPERTY(QVariantMap wuqi READ wuqi NOTIFY changed)
    Q_PROPERTY(QVariantMap fangju READ fangju NOTIFY changed)
    Q_PROPERTY(int tab READ tab NOTIFY changed)
    Q_PROPERTY(QVariantList redpoints READ redpoints NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)

public:
    XingNangPage();
    void refresh() override;

    // Hands out the page's own list by reference; a caller that needs the rows after m_items
    // changes must copy them.
    const Rows<M_XingNang>& items() const { return m_items; }
    QString power() const;
    int weaponSet() const;
    QVariantMap wuqi() const;
    QVariantMap fangju() const;
    int tab() const { return int(m_tab); }
    QVariantList redpoints() const;
    QVariantList cells() const;

    Q_INVOKABLE void showItems(int tab);
    Q_INVOKABLE void showXingNangItem(int index);
    Q_INVOKABLE void showWuqi();
    Q_INVOKABLE void showFangju();
    Q_INVOKABLE void swapWuqi(int set);
    Q_INVOKABLE void showHelp();

private:
    void showDetail(const Row<M_XingNang>& item);
    void zhuangbei(const Row<M_XingNang>& piece);
    void xiexia(const Row<M_XingNang>& piece);
    void shiyong(const Row<M_XingNang>& item);

    // A newly built page opens on the equipment compartment.
    BagTab m_tab = BagTab::Equipment;
    Rows<M_XingNang> m_items;
    UntilRefreshed<QVariantList> m_cells{*this};
};

} // namespace liunian
