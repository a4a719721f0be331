// The window in which the player ticks the kinds and grades to mark for the bulk sale.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class PiLiangWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY changed)

public:
    QVariantList ticks() const;

    Q_INVOKABLE void onToggle(int index);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }
};

} // namespace liunian
