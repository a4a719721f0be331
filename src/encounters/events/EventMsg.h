// A message to the running event: the text of a choice, or the return tag of a fight.
#pragma once

#include <QString>

namespace liunian {

struct EventMsg {
    explicit EventMsg(QString message, bool isWin = false) : message(std::move(message)), boolParam(isWin) {}

    QString message;
    bool boolParam = false; // After a fight: whether it was won.
};

} // namespace liunian
