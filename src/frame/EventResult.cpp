/*
 * Passes lines on to the game's toast while keeping the bad ones in a service, from which Cancel()
 * builds a second toast.
 */
#include "frame/EventResult.h"

#include "engine/service.h"
#include "frame/GameResult.h"
#include "tables/schema/vocabulary.h"

namespace liunian::EventResult {
namespace {

struct KeptLines {
    QStringList results;
};

} // namespace

void Begin()
{
    service<KeptLines>().results.clear();
    GameResult::Begin();
}

void Append(const QString& text, ResultType type)
{
    if (type == ResultType::BAD)
        service<KeptLines>().results << text;
    GameResult::Append(text, type);
}

void Cancel()
{
    const QStringList& results = service<KeptLines>().results;
    if (results.isEmpty())
        return;
    // Post() opens the toast through GameResult, not through Begin() here, which would empty the
    // list that the loop reads.
    GameResult::Post("成功消除了以下影响：", ResultType::GOOD);
    for (const QString& line : results)
        GameResult::Append(line, ResultType::BAD);
}

} // namespace liunian::EventResult
