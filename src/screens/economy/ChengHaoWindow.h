// The titles that the hero owns and what they add up to. The player picks the one to show.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class ChengHaoWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList titles READ titles NOTIFY changed)
    Q_PROPERTY(QStringList bonuses READ bonuses CONSTANT)

public:
    // The first entry stands for showing none.
    QVariantList titles() const;
    QStringList bonuses() const;

    // Counts the owned titles from 0; -1 is none.
    Q_INVOKABLE void onToggle(int index);
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }
};

} // namespace liunian
