/*
 * Answers a request for help on a topic by opening the window for it.
 */
#include "screens/shell/HelpWindow.h"

#include "frame/GameWindow.h"
#include "shell/shell_screens.h"

namespace liunian {
namespace {

const Answer<posts::ShowHelp> shows([](HelpType help) { GameWindow::Show<HelpWindow>(help); });

} // namespace
} // namespace liunian
