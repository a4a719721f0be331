/*
 * Opens an interlude on request and, once it has closed, tells the caller whether it ran its full
 * time or was cancelled.
 */
#include "screens/shell/Interlude.h"

#include "engine/Clock.h"
#include "frame/GameWindow.h"
#include "shell/shell_screens.h"

namespace liunian {
namespace {

const Answer<posts::ShowInterlude> shows([](int index, QObject* context, std::function<void(bool)> done) {
    Interlude* interlude = GameWindow::Show<Interlude>(index);
    QObject::connect(interlude, &Screen::closed, context, [interlude, done] { done(interlude->wasWatched()); });
});

constexpr int seasons = 4;

// From spring to winter, twice.
constexpr const char* verses[][2]{
    {"一夜溪桃红到岸", "少年负剑过山桥"}, {"荷风不管江湖事", "自送轻舟入晚凉"}, {"霜叶满山人未返", "一壶浊酒等归鸿"},
    {"雪压柴门灯未灭", "有人温酒说当年"}, {"燕子不知人已远", "衔泥还上旧时檐"}, {"午枕蝉声刀在壁", "绿阴深处梦长安"},
    {"渡口西风吹客鬓", "十年恩怨一帆轻"}, {"千峰白尽无人迹", "独向寒梅试剑锋"},
};

} // namespace

Interlude::Interlude(int number) : m_picture("Scenery/season/" + QString::number(number % seasons + 1))
{
    // Four pictures and eight couplets are indexed separately: number 5 takes picture 2 and the
    // sixth couplet, 1 the same picture with the second.
    for (const char* line : verses[number % std::size(verses)])
        m_verse << line;
}

void Interlude::start()
{
    scheduleOnce(this, seconds(), [this] {
        // Set before closing, because the answer to `closed` reads it.
        m_wasWatched = true;
        close();
    });
}

} // namespace liunian
