// What the pages of the start scene have in common.
#pragma once

#include "screens/shell/LoadScene.h"
#include "screens/shell/StartLayer.h"

namespace liunian {

class StartPage : public Screen {
    Q_OBJECT

public:
    Q_INVOKABLE void back() final
    {
        if (isInUse())
            leave();
    }

protected:
    virtual void leave() { StartLayer::closeWindow(); }

    // False once a life is being entered: its tables must then be left alone.
    bool isInUse() const { return !isClosed() && !LoadScene::isCovering(); }
};

} // namespace liunian
