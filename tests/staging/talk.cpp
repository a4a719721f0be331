/*
 * Drives the shared conversation runner as a player would, with rich text reduced to plain text
 * before it is compared or returned. Both choosing and leaving listen first, so a caller need not
 * tap through the lines.
 */
#include "staging/talk.h"

#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/log.h"
#include "engine/rich_text.h"
#include "screens/shell/ResultToast.h"

namespace liunian {
namespace {

// Caps the lines of one listen() and the choices of one leave(), so that a talk that goes in
// circles cannot hang a test.
constexpr int patience = 500;

} // namespace

QString talk::listen()
{
    ConversationRunner& runner = conversations();
    QStringList heard;
    while (runner.isActive() && heard.size() < patience) {
        // The line is noted before the choices are looked at, so the one that offers them is
        // included. The runner stays on it, and listening again returns that line once more.
        heard << toPlainText(runner.line().text);
        if (!runner.choices().isEmpty())
            break;
        runner.advance();
    }
    return heard.join('\n');
}

QStringList talk::choices()
{
    listen();
    QStringList plain;
    for (const QString& choice : conversations().choices())
        plain << toPlainText(choice);
    return plain;
}

void talk::choose(const QString& words)
{
    const QStringList offered = choices();
    const auto found = std::ranges::find_if(offered, [&](const QString& choice) { return choice.contains(words); });
    if (found == offered.end())
        logError(QString("No choice \"%1\" in \"%2\": %3").arg(words, conversations().title(), offered.join(" / ")));
    else
        conversations().choose(static_cast<int>(found - offered.begin()));
}

void talk::leave()
{
    for (int step = 0; step < patience && conversations().isActive(); ++step)
        conversations().choose(static_cast<int>(choices().size()) - 1);
    if (conversations().isActive())
        logError("There is no way out of " + conversations().title());
}

QString talk::results()
{
    QStringList lines;
    for (const QVariant& line : overlay<ResultToast>().lines())
        lines << toPlainText(line.toMap()["text"].toString());
    return lines.join('\n');
}

} // namespace liunian
