#include "frame/GameResult.h"

#include "engine/Stage.h"
#include "frame/ResultToast.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void GameResult::Begin()
{
    overlay<ResultToast>().begin();
}

void GameResult::Begin(bool hold)
{
    Begin();
    overlay<ResultToast>().setHeld(hold);
}

void GameResult::Append(const QString& text, ResultType type)
{
    overlay<ResultToast>().append(text, type);
}

void GameResult::End()
{
    overlay<ResultToast>().hide();
}

QVariantList GameResult::Take()
{
    ResultToast& toast = overlay<ResultToast>();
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
