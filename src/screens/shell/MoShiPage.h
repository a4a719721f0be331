// The choice between a life of one's own (人生剧) and a preset hero's (侠客传), which has to be earned.
#pragma once

#include "screens/shell/StartPage.h"

namespace liunian {

class MoShiPage : public StartPage {
    Q_OBJECT
    Q_PROPERTY(bool isHeroModeLocked READ isHeroModeLocked CONSTANT)
    Q_PROPERTY(QString lockHint READ lockHint CONSTANT)

public:
    static bool isHeroModeLocked();
    static QString lockHint() { return "通关「人生剧」普通难度后解锁"; }

    Q_INVOKABLE void normalMode();
    Q_INVOKABLE void vandorMode();
};

} // namespace liunian
