#include "bot/steps.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace liunian::bot {
namespace {

constexpr unsigned longestStepSeconds = 60;

// Plain buffers, because a signal handler reads them when the heap may be in ruins.
using Line = std::array<char, 320>;
Line heading;
std::array<Line, 60> lastSteps;
size_t stepCount = 0;
bool isTracing = false;

void store(Line& line, const QString& text)
{
    qstrncpy(line.data(), text.toUtf8().constData(), line.size());
}

void put(const char* prefix, const char* text)
{
    for (const char* piece : {prefix, text, "\n"})
        std::ignore = write(STDERR_FILENO, piece, std::strlen(piece));
}

void report(const char* fault)
{
    put("", "The last steps:");
    for (size_t step = stepCount - std::min(stepCount, lastSteps.size()); step < stepCount; ++step)
        put("  ", lastSteps[step % lastSteps.size()].data());
    put("FAULT: ", fault);
    put("in ", heading.data());
}

void reportSignal(int number)
{
    report(number == SIGALRM ? "The game hangs" : "The game has crashed");
    std::raise(number); // With its default action by now, so that a debugger or a core file has it.
}

} // namespace

void setReportHeading(const QString& text)
{
    store(heading, text);
}

void traceSteps()
{
    isTracing = true;
}

void noteStep(const QString& step)
{
    store(lastSteps[stepCount++ % lastSteps.size()], step);
    alarm(longestStepSeconds);
    if (isTracing)
        std::puts(qUtf8Printable(step));
}

void watchForCrashes()
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback([] { report("A sanitizer has stopped the game"); });
    const auto watched = {SIGABRT, SIGALRM};
#else
    // An overflowed stack has no room left for the handler.
    static std::array<char, 1 << 16> spareStack;
    const stack_t stack{.ss_sp = spareStack.data(), .ss_flags = 0, .ss_size = spareStack.size()};
    sigaltstack(&stack, nullptr);
    const auto watched = {SIGABRT, SIGALRM, SIGBUS, SIGFPE, SIGILL, SIGSEGV};
#endif
    struct sigaction action {};
    action.sa_handler = reportSignal;
    action.sa_flags = int(SA_ONSTACK | SA_RESETHAND);
    for (const int number : watched)
        sigaction(number, &action, nullptr);
}

void fail(const QString& fault)
{
    std::fflush(stdout);
    report(qUtf8Printable(fault));
    // The game is in no state to be taken down in order, and its data folder stays to be looked into.
    std::_Exit(EXIT_FAILURE);
}

} // namespace liunian::bot
