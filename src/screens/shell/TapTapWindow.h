// Asks a seasoned player for a review. It may be put off once; after a second answer of any kind it never returns.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class TapTapWindow : public Screen {
    Q_OBJECT

public:
    static bool isDue();

    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Reject();
    Q_INVOKABLE void Close() { close(); }
    void back() override { Close(); }
};

} // namespace liunian
