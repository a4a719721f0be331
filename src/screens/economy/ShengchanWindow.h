// The workshop of one craft: the recipes that the hero knows, what the chosen one needs, and the button that makes it.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class ShengchanWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString craft READ craft CONSTANT)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    Q_PROPERTY(int actionPoints READ actionPoints NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    // What the last making came to, told in the window where the recipe's description stands until another recipe is
    // chosen: no notice could stand over the window without hiding what it made or a material to tap.
    Q_PROPERTY(QVariantList made MEMBER m_made NOTIFY changed)

public:
    explicit ShengchanWindow(ShengChanType craft);

    const Rows<M_PeiFang>& recipes() const { return m_recipes; }
    QString craft() const;
    QStringList tabs() const;
    QVariantList cells() const;
    int chosen() const;
    QVariantMap detail() const;
    int actionPoints() const;
    bool canStart() const;

    Q_INVOKABLE void onToggle(int index);
    Q_INVOKABLE void xuanzetuzhi(int index);
    Q_INVOKABLE void shengchan();
    Q_INVOKABLE void showcailiao(int index);
    Q_INVOKABLE void showchengpin();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    ShengChanType m_craft;
    int m_tab = 0;
    Rows<M_PeiFang> m_recipes;
    Row<M_PeiFang> m_currentPeiFang;
    QVariantList m_made;
};

} // namespace liunian
