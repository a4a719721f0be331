// A quiz question. The right answer is given first; whoever asks it shuffles the answers.
#pragma once

#include <QStringList>

namespace liunian {

struct EventTiMu {
    EventTiMu(QString q, QStringList a) : Q(std::move(q)), As(std::move(a)), RA(As.value(0)) {}

    QString Q;
    QStringList As;
    QString RA;
};

} // namespace liunian
