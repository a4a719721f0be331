/*
 * Answers posts::ShowAdvertCover by opening an AdsCover and returning it as a Screen.
 */
#include "screens/shell/AdsCover.h"

#include "frame/GameWindow.h"
#include "shell/shell_screens.h"

namespace liunian {
namespace {

const Answer<posts::ShowAdvertCover> shows([]() -> Screen* { return GameWindow::Show<AdsCover>(); });

} // namespace
} // namespace liunian
