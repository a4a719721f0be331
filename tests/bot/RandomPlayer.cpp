// The player who taps anything. It finds the buttons through the meta-object system, so a new screen needs nothing
// here.
#include "bot/Player.h"
#include "bot/front.h"
#include "engine/ConversationRunner.h"
#include "engine/random.h"
#include "life/hero.h"
#include "screens/battle/BattleScene.h"
#include "screens/shell/GameMiddle.h"
#include "screens/shell/Interlude.h"
#include "screens/shell/Top.h"
#include "shell/GamePage.h"

namespace liunian::bot {
namespace {

struct Button {
    Screen* screen;
    QMetaMethod method;

    QByteArray name() const { return method.enclosingMetaObject()->className() + ("::" + method.name()); }
};

// How often in a thousand a drawn button is really pressed. Left to plain chance, the first few would end every life
// or visit before it had begun. Those never pressed would begin a life other than the planned one.
struct Reluctance {
    const char* button;
    int perMille;
};
constexpr Reluctance reluctances[]{
    {"GameMiddle::nextyearclick", 30},

    {"Top::ShowOption", 30},
    {"Top::showZhuJue", 100},
    {"Top::showXingNang", 100},
    {"Top::AdGold", 50},
    {"Top::AdXingDongLi", 50},
    {"::dismiss", 400},
    {"::showHelp", 100},
    {"BattleScene::tiaoGuo", 100},
    {"BattleScene::autoBattle", 200},
    {"CunDangWindow::DeleteCunDang", 30},
    {"CunDangWindow::play", 0},
    {"DiffcultWindow::startGame", 0},
    {"VandorZhuanPage::selectJuben", 0},
};

constexpr const char* typedTexts[]{
    "",   " ",        "7",           "-3",        "99999999999",
    "云", "独孤无名", "<b>[em]</b>", "%1[var=x]", "一个长得不像话的名字一个长得不像话的名字"};

std::vector<Button> buttonsWithinReach(bool withBars)
{
    std::vector<Button> buttons;
    for (Screen* screen : screensWithinReach()) {
        if (!withBars && (qobject_cast<Top*>(screen) || qobject_cast<GameMiddle*>(screen)))
            continue;
        const QMetaObject& type = *screen->metaObject();
        for (int index = Screen::staticMetaObject.methodCount(); index < type.methodCount(); ++index) {
            if (const QMetaMethod method = type.method(index); method.methodType() != QMetaMethod::Signal)
                buttons.push_back({screen, method});
        }
    }
    return buttons;
}

class RandomPlayer : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : m_random(~seed) {}

    void usePage(Screen& page) override
    {
        if (std::exchange(m_age, hero()->f_old) != m_age)
            m_tapsLeft = m_random.integer(0, m_zeal);
        m_isSober = --m_tapsLeft <= 0 && m_isAmbitious;
        if (m_tapsLeft > 0)
            tapAnything();
        else if (m_isSober)
            m_betterSelf->usePage(page);
        else if (!GamePage::isShowingZhuJue())
            press(*findScreen<Top>(), "showZhuJue");
        else
            press(*findScreen<GameMiddle>(), "nextyearclick");
    }

    void useWindow(Screen& window) override
    {
        // Whoever asked for a video mostly sits it out.
        if (qobject_cast<Interlude*>(&window) && perMille(900))
            return wait(1);
        m_isSober&& perMille(900) ? m_betterSelf->useWindow(window) : tapAnything();
    }

    void converse() override
    {
        const int count = int(choices().size());
        if (perMille(20))
            tapAnything();
        else if (count == 0)
            tapLine();
        else if (m_isSober && perMille(700))
            m_betterSelf->converse();
        else if (conversations().title() == "NewGame" && !perMille(20))
            choose(0);
        else
            choose(m_random.integer(0, count));
    }

    void fight(BattleScene& scene) override
    {
        if (m_isSober && perMille(900))
            return m_betterSelf->fight(scene);
        if (!scene.isAuto() || perMille(100))
            tapAnything();
        wait(m_random.real(0, scene.isAuto() ? 20 : 1));
    }

    void learn() override
    {
        if (perMille(10))
            press(*front().screen, "skip");
        else
            followTutorial();
    }

    bool stray() override
    {
        const Front::Kind kind = front().kind;
        if (perMille(m_restlessness) && perMille(100))
            killAndRelaunch();
        else if (perMille(10))
            pressBackKey();
        else if (perMille(10))
            wait(m_random.real(0, 5));
        else if (kind != Front::Cover && !findScreen<GameMiddle>() && !findScreen<BattleScene>() && perMille(600))
            tapAnything();
        else
            return false;
        return true;
    }

private:
    bool perMille(int times) { return m_random.integer(0, 1000) < times; }

    template <class List>
    std::ranges::range_value_t<List> oneOf(const List& list)
    {
        return list[size_t(m_random.integer(0, int(std::size(list))))];
    }

    bool isWilling(const Button& button)
    {
        const QByteArray name = button.name();
        const auto found = std::ranges::find_if(reluctances, [&](const auto& it) { return name.endsWith(it.button); });
        return found == std::end(reluctances) || perMille(found->perMille);
    }

    QVariant anyArgument(QMetaType type)
    {
        switch (type.id()) {
        case QMetaType::Bool: return perMille(500);
        case QMetaType::QString: return QString(oneOf(typedTexts));
        case QMetaType::QPointF: return QPointF(m_random.integer(-500, 500), m_random.integer(-700, 900));
        default: return perMille(30) ? -1 : m_random.integer(0, oneOf(std::array{2, 5, 5, 12, 30}));
        }
    }

    void tapAnything()
    {
        const std::vector<Button> buttons = buttonsWithinReach(perMille(250));
        if (buttons.empty())
            return wait(1);
        const Button button = oneOf(buttons);
        if (!isWilling(button))
            return;
        QVariantList arguments;
        for (int i = 0; i < button.method.parameterCount(); ++i)
            arguments << anyArgument(button.method.parameterMetaType(i));
        press(*button.screen, button.method, arguments);
    }

    Random m_random;
    // Temperament differs from life to life: the most taps on pages in a year, and the urge to quit.
    int m_zeal = oneOf(std::array{60, 200, 500});
    int m_restlessness = oneOf(std::array{0, 3, 15});

    // Chance alone does not survive the story's second chapter. In an ambitious life, what is left of each year
    // after the tapping is spent sensibly, so that the late game is tapped at too.
    bool m_isAmbitious = perMille(700);
    bool m_isSober = false;
    std::unique_ptr<Player> m_betterSelf = carefulPlayer(0);

    int m_age = 0;
    int m_tapsLeft = 0;
};

} // namespace

std::unique_ptr<Player> randomPlayer(std::uint64_t seed)
{
    return std::make_unique<RandomPlayer>(seed);
}

} // namespace liunian::bot
