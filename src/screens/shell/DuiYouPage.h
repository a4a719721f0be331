// The hero's companions, a card each. Tapping one opens the talk with that companion.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class DuiYouPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)

public:
    static constexpr int heartCount = 3;

    // How many quarters of each heart an intimacy fills.
    static QList<int> heartsFor(int qinmidu);

    QVariantList cards() const;
    QString count() const;

    // The index is one of teammates().
    Q_INVOKABLE void talkWithDuiyou(int index);
    Q_INVOKABLE void showHelp();
};

} // namespace liunian
