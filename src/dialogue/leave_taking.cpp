#include "dialogue/leave_taking.h"

#include "engine/ConversationRunner.h"
#include "engine/rich_text.h"

namespace liunian {
namespace {

// The words of the ways out that the menus share. A menu whose way out has words of its own marks it in its script.
constexpr const char* leaveTakings[]{
    "告辞",     "晚辈告退", "改日再说",   "改日再来",   "改日再练", "改日再学", "下回再来", "下回吧",
    "回头再说", "待会再来", "稍后再去",   "容后再禀",   "再等等",   "离开",     "收功",     "算了",
    "那就算了", "再想想",   "容我再想想", "容晚辈想想", "暂且退下", "暂且退开", "暂且退走", "再闯荡几年",
};

bool takesLeave(const QString& choice)
{
    const QString words = toPlainText(choice).trimmed();
    return std::ranges::any_of(leaveTakings, [&](const char* leaving) { return words == QString(leaving); });
}

} // namespace

std::optional<int> leaveTakingChoice()
{
    if (const std::optional<int> marked = conversations().wayOut())
        return marked;
    const QStringList& choices = conversations().choices();
    for (auto index = choices.size() - 1; index >= 0; --index) {
        if (takesLeave(choices[index]))
            return int(index);
    }
    return std::nullopt;
}

} // namespace liunian
