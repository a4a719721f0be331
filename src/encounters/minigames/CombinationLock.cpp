// The combination lock: a wheel of symbols turns without pause; press when the code's next symbol stands in the
// middle. Each right press reverses the wheel; one wrong press loses, and one countdown covers the whole code.
#include "encounters/minigames/LittleGame.h"

#include "engine/Clock.h"
#include "engine/random.h"
#include "frame/sound.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Runs a wheel of seven labels that slide past the middle and take a new symbol whenever they wrap
// round. init() draws the code and lays out the wheel, tick() moves it, and press() compares the
// label nearest the middle with the symbol at m_index. A right press calls startGame() again,
// which either declares the win or shows the next symbol. The wheel already turns before the
// start; presses count just after it.
class CombinationLock : public LittleGame {
public:
    static constexpr int labelCount = 7;
    static constexpr float spacing = 140;
    // Seven labels at 140 each: a label that wraps moves by the whole wheel and keeps its distance
    // to its neighbours.
    static constexpr float span = 980;

    void init(const QString& background, const QString& caption, QStringList chars, int codeLength, float speed,
              float timeout)
    {
        setBackground(background);
        m_caption = caption;
        m_speed = speed;
        m_timeout = timeout;
        QStringList pool;
        for (int i = 0; i < codeLength; ++i) {
            // Symbols are taken out of the pool, so none repeats until all have been used. With 5
            // symbols and a code of 7, the first five differ and the last two come from a fresh
            // pool.
            if (pool.isEmpty())
                pool = chars;
            m_code << pool.takeAt(randomInt(0, int(pool.size())));
        }
        m_chars = SortRandom(chars);
        for (int i = 0; i < labelCount; ++i) {
            const int count = int(m_chars.size());
            // The labels start at -420, -280 and so on to 420. With fewer than seven symbols they
            // start over: with 5, the last two labels show symbols 0 and 1.
            m_labels[i] = {float(i) * spacing - spacing * (labelCount - 1) / 2, i < count ? i : (i - count) % count};
        }
        m_direction = chance(50) ? 1 : -1;
    }

    QVariantMap describe() const override
    {
        QVariantList labels;
        for (const Label& label : m_labels)
            labels.append(
                QVariantMap{{"x", label.x}, {"text", m_chars.value(label.charIndex)}, {"alpha", alphaAt(label.x)}});
        return {{"caption", m_caption},
                {"hint", "上方是机关的密码。转轮上的字停在正中时按下「" + m_caption + "」，按错一个便前功尽弃。"},
                {"code", codeText(m_isStarted ? m_index : -1)},
                {"wanted", m_code.value(m_index)},
                {"labels", labels}};
    }

    void startGame() override
    {
        // Reached from press() after the last right symbol, when m_index equals the length of the
        // code.
        if (m_index >= int(m_code.size())) {
            GameOver(true);
            return;
        }
        // Later calls skip this, so a right press does not renew the time.
        if (!m_isStarted) {
            startCountdown(m_timeout);
            m_isStarted = true;
        }
        show();
    }

    void press(int) override
    {
        if (!m_isStarted)
            return;
        // There is no dead zone: some label is always nearest, so each press is judged. At equal
        // distance the earlier label wins.
        const Label* nearest = &m_labels[0];
        for (const Label& label : m_labels) {
            if (std::abs(label.x) < std::abs(nearest->x))
                nearest = &label;
        }
        // The symbols are compared, not their positions, so any label that shows the right symbol
        // will do.
        if (m_chars.value(nearest->charIndex) != m_code[m_index]) {
            GameOver(false);
            return;
        }
        Play(m_index + 1 == int(m_code.size()) ? SE::OK2 : SE::OK1);
        ++m_index;
        m_direction = -m_direction;
        startGame();
    }

    void tick() override
    {
        const int count = int(m_chars.size());
        if (count == 0)
            return;
        for (int i = 0; i < labelCount; ++i) {
            Label& label = m_labels[i];
            // At speed 1 and 50 ticks a second a label moves 2.8 a tick and so one place a second;
            // m_speed is the seconds per place, and a larger value turns the wheel more slowly.
            float x = label.x + float(m_direction) * spacing / (float(Clock::ticksPerSecond) * m_speed);
            if (x < -560) {
                // A label that leaves on the left comes back on the right, behind the label before
                // it in the array, and takes the symbol after that one's. Label 0 passing -560
                // lands near 420 and continues from label 6.
                label.charIndex = (m_labels[(i + labelCount - 1) % labelCount].charIndex + 1) % count;
                Play(SE::Dot);
                x += span;
            } else if (x > 560) {
                // The mirror case takes the symbol before that of the next label; adding count
                // keeps the index from going negative, so 0 becomes 4 of 5.
                label.charIndex = (m_labels[(i + 1) % labelCount].charIndex - 1 + count) % count;
                Play(SE::Dot);
                x -= span;
            }
            label.x = x;
        }
    }

    static int alphaAt(float x)
    {
        // Falls in straight pieces: 255 in the middle, 150 at 140, 50 at 280 and 0 from 420 on.
        // Labels wrap beyond 560, so the old symbol vanishes unseen.
        const float d = std::abs(x);
        float alpha = 0;
        if (d <= 140)
            alpha = 150 + 105 * (140 - d) / 140;
        else if (d <= 280)
            alpha = 50 + 100 * (280 - d) / 140;
        else if (d <= 420)
            alpha = 50 * (420 - d) / 140;
        return int(alpha);
    }

private:
    struct Label {
        float x = 0;
        int charIndex = 0;
    };

    QString codeText(int marked) const
    {
        QStringList symbols;
        // A mark of -1, used before the start, matches no symbol and leaves the whole code plain.
        for (int i = 0; i < int(m_code.size()); ++i)
            symbols << (i == marked ? "<color=#578454><size=200>" + m_code[i] + "</size></color>" : m_code[i]);
        return symbols.join(' ');
    }

    QString m_caption;
    QStringList m_code;
    QStringList m_chars;
    std::array<Label, labelCount> m_labels{};
    int m_index = 0;
    float m_speed = 1;
    float m_timeout = 0;
    int m_direction = 0;
    bool m_isStarted = false;
};

const LittleGameKind<CombinationLock> kind(LittleGameType::CombinationLock);

} // namespace

void LittleGames::openCombinationLock(const QString& background, const QString& caption, const QStringList& chars,
                                      int codeLength, float speed, float timeout,
                                      const ScenesParam::BattleInfo& battleInfo)
{
    // open() has already attached the window but the game is still empty, so init() has to come
    // before show().
    if (const std::shared_ptr<LittleGame> game = open(LittleGameType::CombinationLock, battleInfo)) {
        std::static_pointer_cast<CombinationLock>(game)->init(background, caption, chars, codeLength, speed, timeout);
        game->show();
    }
}

} // namespace liunian
