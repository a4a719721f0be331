// The settlement of a life, which is made as the window opens. It counts up the 真元 earned, and offers once to double
// them for a video.
#pragma once

#include "engine/Clock.h"
#include "engine/Screen.h"
#include "shell/settlement.h"
#include "tables/schema/names.h"

namespace liunian {

class JieSuanWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(int shownPoints MEMBER m_shownPoints NOTIFY changed)
    Q_PROPERTY(QStringList unlocks READ unlocks NOTIFY changed)
    Q_PROPERTY(bool offersDouble MEMBER m_offersDouble NOTIFY changed)
    Q_PROPERTY(bool isVideoReady READ isVideoReady NOTIFY changed)

public:
    // For the life being played, and for one that is deleted from the save list.
    explicit JieSuanWindow(bool isScenarioClear) : m_settlement(settleLife(isScenarioClear)), m_isDelete(false) {}
    explicit JieSuanWindow(const M_CunDangs& slot) : m_settlement(settleSlot(slot)), m_isDelete(true) {}

    void start() override;

    static void adsBack(bool adsOK);

    QStringList unlocks() const { return m_settlement.lines; }
    bool isVideoReady() const;

    Q_INVOKABLE void showAds();
    Q_INVOKABLE void finish();

private:
    void countUp();
    void countOneTick();

    Settlement m_settlement;
    bool m_isDelete;
    bool m_offersDouble = true;
    int m_shownPoints = 0;
    int m_pointsPerTick = 0;
    Ticker m_counter{this, [this] { countOneTick(); }};
};

} // namespace liunian
