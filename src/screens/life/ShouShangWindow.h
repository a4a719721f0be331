// The hero passes out from a wound. The story that struck the blow goes on when the hero comes to.
#pragma once

#include "battle/ScenesParam.h"
#include "engine/Screen.h"

namespace liunian {

class ShouShangWindow : public Screen {
    Q_OBJECT

public:
    explicit ShouShangWindow(ScenesParam::BattleInfo battleInfo) : m_battleInfo(std::move(battleInfo)) {}

    void start() override;

private:
    void Finish();

    ScenesParam::BattleInfo m_battleInfo;
};

} // namespace liunian
