/*
 * A thin front to the one shared toast, which holds the lines and the state.
 */
#include "frame/GameResult.h"

#include "frame/result_toast.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void GameResult::Begin()
{
    resultToast().begin();
}

void GameResult::Begin(bool hold)
{
    // The hold is set last, since a toast already held ignores begin().
    Begin();
    resultToast().setHeld(hold);
}

void GameResult::Append(const QString& text, ResultType type)
{
    resultToast().append(text, type);
}

void GameResult::End()
{
    resultToast().hide();
}

QVariantList GameResult::Take()
{
    ResultLines& toast = resultToast();
    // Copied first, because hiding the toast clears its lines.
    const QVariantList lines = toast.lines();
    toast.hide();
    return lines;
}

void GameResult::Post(const QString& text, ResultType type)
{
    Begin();
    Append(text, type);
}

} // namespace liunian
