// The hero's book of martial arts: the outer and the inner ones, the chains they form, and the way to forget one.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class WuGongPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool isNeigong READ isNeigong NOTIFY changed)
    Q_PROPERTY(QVariantList arts READ arts NOTIFY changed)
    Q_PROPERTY(QVariantList chains READ chains NOTIFY changed)
    Q_PROPERTY(QString wugongtext READ wugongtext NOTIFY changed)
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int experience READ experience NOTIFY changed)

public:
    // Asks in a conversation whether to forget the art.
    static void yiwang(const Row<M_JSWugong>& known);
    // Offers the advert that pays with a forgetting pill.
    static void offerPillAdvert(const Row<M_JSWugong>& known);
    // The answer to either: forgets the art, or opens its window again.
    static void YiWangConfirm(bool isYiWang);

    // The arts of the list on show.
    Rows<M_JSWugong> listed() const;

    bool isNeigong() const { return m_isNeigong; }
    QVariantList arts() const;
    QVariantList chains() const;
    QString wugongtext() const;
    QStringList tabs() const;
    int experience() const;

    Q_INVOKABLE void showWuGong(bool isNeiGong);
    Q_INVOKABLE void showWugongWindow(int index);
    Q_INVOKABLE void showLianSuo();

private:
    bool m_isNeigong = false;
    UntilRefreshed<QVariantList> m_arts{*this};
    UntilRefreshed<QVariantList> m_chains{*this};
};

} // namespace liunian
