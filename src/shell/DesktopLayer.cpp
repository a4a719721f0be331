#include "shell/DesktopLayer.h"

#include "engine/Clock.h"
#include "engine/log.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "shell/Ads.h"
#include "shell/screens/Interlude.h"
#include "shell/screens/TapTapWindow.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr float secondsBetweenVideos = 0.5f;

} // namespace

Status DesktopLayer::call(const QString& method, const QStringList& arguments)
{
    logInfo(method + "(" + arguments.join(", ") + ")");
    if (method == "register") {
        scheduleOnce(this, 0, [] { Ads::SubPackageId(TapTapWindow::channel); });
        answer(VideoAnswer::loaded, 0);
    } else if (method == "loadAD") {
        answer(VideoAnswer::loaded, 0);
    } else if (method == "playAD") {
        playInterlude();
    } else if (method == "OpenTapTap") {
        GameResult::Post("桌面版没有商店页面，你的心意我们领了", ResultType::NORMAL);
    }
    return Status::ok();
}

void DesktopLayer::playInterlude()
{
    Interlude* interlude = GameWindow::Show<Interlude>(m_interludesPlayed++);
    connect(interlude, &Screen::closed, this, [this, interlude] {
        answer(interlude->wasWatched() ? VideoAnswer::rewarded : "视频已取消", 0);
        answer(VideoAnswer::loaded, secondsBetweenVideos);
    });
}

void DesktopLayer::answer(const QString& text, float seconds)
{
    scheduleOnce(this, seconds, [text] { Ads::ReturnInfo(text); });
}

} // namespace liunian
