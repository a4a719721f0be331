/*
 * Decides whether the year brings an event and which kind it is. drawEvent cuts the weights by
 * what happened lately, fills a pool with them, and rolls a chance that depends on the pool's
 * size. The outcome goes back into the hero's f_event_percent and f_event_list, which the next
 * draw reads.
 */
#include "encounters/events/event_draw.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "life/hero.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr int eventsRemembered = 3;
constexpr float cutPerPosition = -0.3f;
constexpr int riseAfterQuietYear = 30;
constexpr int fallAfterEvent = 50;
// With less weight than this in all, the chance shrinks in proportion.
constexpr int fullPool = 100;

int chanceWith(int poolSize)
{
    const int percent = hero()->f_event_percent;
    // A percent of 60 with a pool of 50 leaves a chance of 30.
    return poolSize >= fullPool ? percent : floorToInt(float(percent * poolSize) / float(fullPool));
}

void remember(Events kind)
{
    QStringList& recent = hero()->f_event_list;
    // The oldest name makes room first, so the list does not grow past three.
    if (recent.size() >= eventsRemembered)
        recent.removeFirst();
    recent << enumName(kind);
}

} // namespace

int weightAfterRepeats(Events kind, int weight, const QStringList& recent)
{
    for (int position = 1; position <= recent.size(); ++position) {
        // Later positions are more recent and cut deeper. A weight of 44 falls to 30 at position
        // 1, to 17 at 2 and to 4 at 3; a kind listed twice is cut twice.
        if (recent[position - 1] == enumName(kind))
            weight = floorToInt((float(position) * cutPerPosition + 1.0f) * float(weight));
    }
    return weight;
}

std::optional<Events> drawEvent(const std::map<Events, int>& weights)
{
    std::vector<Events> pool;
    // Each kind stands in the pool as often as its weight, so a plain pick is a weighted one. A
    // weight of zero or less adds nothing.
    for (const auto& [kind, weight] : weights)
        pool.insert(pool.end(), std::max(0, weightAfterRepeats(kind, weight, hero()->f_event_list)), kind);

    // An empty pool counts as a quiet year as well, and is caught before the roll.
    if (pool.empty() || !chance(chanceWith(int(pool.size())))) {
        hero()->f_event_percent += riseAfterQuietYear;
        return std::nullopt;
    }
    hero()->f_event_percent -= fallAfterEvent;
    const Events kind = pick(pool);
    remember(kind);
    return kind;
}

} // namespace liunian
