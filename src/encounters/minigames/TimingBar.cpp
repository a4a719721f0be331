// The timing bar: an arrow sweeps to and fro over a bar with a green zone; stop it inside the zone, stage after stage.
#include "encounters/minigames/LittleGame.h"

#include "engine/Clock.h"
#include "engine/random.h"
#include "frame/sound.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Each stage runs from startGame() through tick() and press() to CheckGame(), which either ends
// the game or calls startGame() again for the next stage.
class TimingBar : public LittleGame {
public:
    // Arrow and zone are measured from the middle of the bar, so both lie between -460 and 460.
    static constexpr float barLength = 920;

    void init(const QString& background, const QString& caption, std::vector<TimingStage> stages,
              const QString& cleared)
    {
        setBackground(background);
        m_caption = caption;
        m_cleared = cleared;
        m_stages = std::move(stages);
        m_index = 0;
    }

    QVariantMap describe() const override
    {
        return {{"caption", m_caption},
                {"hint", "箭头在横条上往来不停，按下「" + m_caption + "」让它停在绿框之内。共" +
                             QString::number(m_stages.size()) + "关，每关都有时限。"},
                {"arrow", m_arrow},
                {"barLength", barLength},
                {"zoneLeft", m_zone.first},
                {"zoneRight", m_zone.second},
                {"canPress", m_canPress},
                {"stage", std::min<int>(m_index + 1, int(m_stages.size()))},
                {"stages", int(m_stages.size())},
                {"result", m_result}};
    }

    // Begins the stage at m_index, the first as well as each later one. An index past the last
    // stage means that all are cleared; with an empty list the game is won at once.
    void startGame() override
    {
        m_result.clear();
        if (m_index >= int(m_stages.size())) {
            GameOver(true);
            return;
        }
        const TimingStage& stage = m_stages[m_index];
        m_arrow = -barLength / 2;
        m_direction = 1;
        m_isSweeping = true;
        startCountdown(stage.limit);
        // The zone is a share of the bar, kept a tenth of its length away from both ends. For 0.2,
        // r lies between 0.2 and 0.8 and the centre between -276 and 276, so the zone never passes
        // -368 or 368. A share above 0.8 would put the bounds in the wrong order.
        const float r = randomFloat(stage.zone / 2 + 0.1f, 0.9f - stage.zone / 2);
        const float centre = r * barLength - barLength / 2;
        m_zone = {centre - stage.zone * barLength / 2, centre + stage.zone * barLength / 2};
        m_canPress = true;
        // The arrow runs on for 6% of a crossing after the press, about 55 units at whatever
        // speed.
        m_delay = 0.06f * stage.sweep;
        show();
    }

    void press(int) override
    {
        if (!m_canPress)
            return;
        // Cleared before the delay, so that a second press cannot schedule a second check.
        m_canPress = false;
        stopCountdown();
        after(m_delay, [this] {
            m_isSweeping = false;
            CheckGame();
        });
    }

    void tick() override
    {
        // This also guards the lookup of the stage: m_index is past the end once all are cleared,
        // but by then the sweep has stopped.
        if (!m_isSweeping)
            return;
        // The sweep is the seconds for one crossing: at 2 seconds and 50 ticks a second a step is
        // 9.2.
        const float step = barLength / (m_stages[m_index].sweep * float(Clock::ticksPerSecond));
        m_arrow += float(m_direction) * step;
        if (m_arrow >= barLength / 2) {
            // What overshoots the end is turned back: 465 becomes 455.
            m_arrow = barLength - m_arrow;
            m_direction = -1;
        } else if (m_arrow <= -barLength / 2) {
            m_arrow = -barLength - m_arrow;
            m_direction = 1;
        }
    }

    // For a test: where the arrow is, and the zone.
    float arrow() const { return m_arrow; }
    std::pair<float, float> zone() const { return m_zone; }

private:
    void CheckGame()
    {
        // Both edges of the zone count as inside.
        if (m_arrow < m_zone.first || m_arrow > m_zone.second) {
            GameOver(false);
            return;
        }
        Play(m_index + 1 == int(m_stages.size()) ? SE::OK2 : SE::OK1);
        m_result = m_cleared;
        show();
        after(0.5f, [this] {
            // Raised only after the pause, so that describe() still gives the number of the
            // cleared stage while m_result is shown.
            ++m_index;
            startGame();
        });
    }

    QString m_caption;
    QString m_cleared;
    std::vector<TimingStage> m_stages;
    int m_index = 0;
    float m_arrow = -barLength / 2;
    int m_direction = 1;
    bool m_isSweeping = false;
    bool m_canPress = false;
    float m_delay = 0.15f;
    std::pair<float, float> m_zone{0, 0};
    QString m_result;
};

const LittleGameKind<TimingBar> kind(LittleGameType::TimingBar);

} // namespace

void LittleGames::openTimingBar(const QString& background, const QString& caption,
                                const std::vector<TimingStage>& stages, const ScenesParam::BattleInfo& battleInfo,
                                const QString& cleared)
{
    if (const std::shared_ptr<LittleGame> game = open(LittleGameType::TimingBar, battleInfo)) {
        std::static_pointer_cast<TimingBar>(game)->init(background, caption, stages, cleared);
        game->show();
    }
}

} // namespace liunian
