// The world map. It leads to each place, and shows the ride of an escort: from 扬州 to an ambush part of the way, and
// on to the consignee once the quest has settled it.
#pragma once

#include "engine/Screen.h"

#include <QPointF>
#include <functional>

namespace liunian {

// A window with nothing in it, which keeps every tap and the back key away while the escort rides.
class EscortRide : public Screen {
    Q_OBJECT
};

class JiangHuPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList places READ places CONSTANT)
    Q_PROPERTY(QString portrait READ portrait CONSTANT)
    Q_PROPERTY(QVariantMap leg MEMBER m_leg NOTIFY legChanged)
    Q_PROPERTY(QVariantMap dungeon READ dungeon CONSTANT)

public:
    JiangHuPage();

    void start() override;
    // The map rides whatever leg of an escort has come due, as soon as it hears of it.
    void refresh() override;

    QVariantList places() const;
    QString portrait() const;
    // The running dungeon: its name, picture and years left; empty while there is none.
    QVariantMap dungeon() const;

    // The index is that of the place, which is also its number in DiDian.
    Q_INVOKABLE void showDiQu(int index);
    Q_INVOKABLE void showFuBen();

signals:
    void legChanged();

private:
    void ride(QPointF from, QPointF to, float seconds, std::function<void()> arrive);
    void rideOnIfDue();

    // The stretch that the marker rides; empty while there is no marker.
    QVariantMap m_leg;
};

} // namespace liunian
