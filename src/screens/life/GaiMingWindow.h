// The window in which a leader gives the sect a new name.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class GaiMingWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)

public:
    QString currentName() const;

    // A name that is refused leaves the window open.
    Q_INVOKABLE void confirm(const QString& typed);
    Q_INVOKABLE void cancel() { close(); }
    void back() override { cancel(); }
};

} // namespace liunian
