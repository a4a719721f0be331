/*
 * Answers the adverts' requests by method name, with an interlude in place of a video. Its replies
 * go through the clock, even at a delay of 0, so they arrive after the request has returned.
 */
#include "shell/DesktopLayer.h"

#include "engine/Clock.h"
#include "engine/log.h"
#include "frame/GameResult.h"
#include "shell/Ads.h"
#include "shell/shell_screens.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Longer than the 0.2 seconds that Ads waits before delivering, so the next video is announced
// after the last one's consequence.
constexpr float secondsBetweenVideos = 0.5f;

} // namespace

Status DesktopLayer::call(const QString& method, const QStringList& arguments)
{
    logInfo(method + "(" + arguments.join(", ") + ")");
    if (method == "register") {
        scheduleOnce(this, 0, [] { Ads::SubPackageId(Ads::reviewChannel); });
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
    ask<posts::ShowInterlude>(m_interludesPlayed++, this, [this](bool isWatched) {
        // Ads treats any text but `rewarded` as a failed play.
        answer(isWatched ? VideoAnswer::rewarded : "视频已取消", 0);
        answer(VideoAnswer::loaded, secondsBetweenVideos);
    });
}

void DesktopLayer::answer(const QString& text, float seconds)
{
    scheduleOnce(this, seconds, [text] { Ads::ReturnInfo(text); });
}

} // namespace liunian
