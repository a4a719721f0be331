// The numbered buttons: press them in the order 1, 2, 3 … before the round's time runs out. A wrong one loses.
#include "encounters/minigames/LittleGame.h"

#include "engine/random.h"
#include "frame/sound.h"
#include "tables/schema/vocabulary.h"

#include <QLineF>

namespace liunian {
namespace {

// Plays a list of rounds, each with its own scattered buttons and its own countdown. startGame()
// lays out the round at m_index, or declares the win once no round is left; press() counts the
// buttons taken in order and calls startGame() again when the last one is down. The index of a
// button is its number less one, so m_pressed is both the count so far and the index wanted next.
class NumberedButtons : public LittleGame {
public:
    static constexpr int samples = 50;
    static constexpr float spread = 150;

    void init(const QString& background, std::vector<ButtonRound> rounds)
    {
        setBackground(background);
        m_rounds = std::move(rounds);
    }

    QVariantMap describe() const override
    {
        QVariantList buttons;
        for (int i = 0; i < int(m_buttons.size()); ++i)
            buttons.append(QVariantMap{
                {"x", m_buttons[i].x()}, {"y", m_buttons[i].y()}, {"number", i + 1}, {"isPressed", i < m_pressed}});
        // After the last round m_index equals the number of rounds; the cap keeps the display at 3
        // of 3 rather than 4 of 3.
        return {{"hint", "数字会散落各处，按一、二、三的次序逐个按下，赶在时限之前。按错一个便输了。"},
                {"buttons", buttons},
                {"round", std::min<int>(m_index + 1, int(m_rounds.size()))},
                {"rounds", int(m_rounds.size())}};
    }

    void startGame() override
    {
        if (m_index >= int(m_rounds.size())) {
            GameOver(true);
            return;
        }
        const ButtonRound& round = m_rounds[m_index];
        // Unlike a single limit for the whole game, this replaces the previous round's countdown,
        // so time left over is not carried on.
        startCountdown(round.seconds);
        // Emptied before the first place(), which keeps its distance from whatever is in
        // m_buttons; the last round's buttons would otherwise take up room.
        m_buttons.clear();
        for (int i = 0; i < round.buttons; ++i)
            m_buttons.push_back(place());
        m_pressed = 0;
        // startCountdown() has refreshed the window already, but before the new buttons were
        // there.
        show();
    }

    void press(int index) override
    {
        if (index < m_pressed)
            return; // Already pressed: the button no longer takes taps.
        // With two buttons pressed, index 2 is right, 0 and 1 were ignored above, and 3 loses.
        if (index != m_pressed) {
            GameOver(false);
            return;
        }
        m_pressed = index + 1;
        if (m_pressed < int(m_buttons.size()))
            return;
        // Compared before m_index moves on, so the final sound belongs to the last round.
        Play(m_index + 1 == int(m_rounds.size()) ? SE::OK2 : SE::OK1);
        ++m_index;
        startGame();
    }

private:
    // A spot at least `spread` from every button placed, if one of the samples has it; else the last sample.
    QPointF place() const
    {
        // All samples are tried and one of the free ones is picked. For the first button of a
        // round each sample is free, as there is nothing to keep away from.
        std::vector<QPointF> candidates;
        QPointF sample;
        for (int i = 0; i < samples; ++i) {
            sample = {randomFloat(-360, 360), randomFloat(-470, 470)};
            const bool isFree = std::ranges::all_of(
                m_buttons, [&](const QPointF& placed) { return QLineF(placed, sample).length() >= spread; });
            if (isFree)
                candidates.push_back(sample);
        }
        // In a crowded round the last sample may lie closer than `spread` to another button; the
        // round still gets its full number of buttons.
        return candidates.empty() ? sample : pick(candidates);
    }

    std::vector<ButtonRound> m_rounds;
    std::vector<QPointF> m_buttons;
    int m_index = 0;
    int m_pressed = 0;
};

const LittleGameKind<NumberedButtons> kind(LittleGameType::NumberedButtons);

} // namespace

void LittleGames::openNumberedButtons(const QString& background, const std::vector<ButtonRound>& rounds,
                                      const ScenesParam::BattleInfo& battleInfo)
{
    // The result is empty if the game is not registered, and then nothing is set up. The cast
    // relies on the registration above, which ties this type to this class.
    if (const std::shared_ptr<LittleGame> game = open(LittleGameType::NumberedButtons, battleInfo)) {
        std::static_pointer_cast<NumberedButtons>(game)->init(background, rounds);
        game->show();
    }
}

} // namespace liunian
