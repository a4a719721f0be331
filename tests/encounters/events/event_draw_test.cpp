/*
 * Checks the yearly draw of an event: how recent kinds lose weight, how the hero's chance moves
 * after a hit or a miss, and how a small pool lowers it. The chance and the list of recent kinds
 * live on the hero, so a draw affects the next one.
 */
#include "encounters/events/event_draw.h"
#include "life/hero.h"
#include "support/GameTest.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using EventDraw = GameTest;

TEST_F(EventDraw, RecentKindsWeighLessByTheirPosition)
{
    // The newest kind stands last and is cut most. The values fit factors near 0.7, 0.4 and 0.1
    // with fractions dropped, and a kind listed twice is cut twice: 100 becomes 70, then 27.
    const QStringList recent{"抓捕", "杀手", "挑战"};
    EXPECT_EQ(weightAfterRepeats(Events::抓捕, 10, recent), 7);
    EXPECT_EQ(weightAfterRepeats(Events::杀手, 10, recent), 3);
    EXPECT_EQ(weightAfterRepeats(Events::挑战, 10, recent), 0);
    EXPECT_EQ(weightAfterRepeats(Events::挑战, 100, recent), 9);
    EXPECT_EQ(weightAfterRepeats(Events::报仇, 10, recent), 10);
    EXPECT_EQ(weightAfterRepeats(Events::抓捕, 100, {"抓捕", "抓捕"}), 27);
}

TEST_F(EventDraw, AHitLowersTheChanceAndIsRememberedAndAMissRaisesIt)
{
    hero()->f_event_percent = 100;
    hero()->f_event_list = {"抓捕", "杀手", "挑战"};
    EXPECT_EQ(drawEvent({{Events::报仇, 100}, {Events::劝诫, -5}}), Events::报仇);
    EXPECT_EQ(hero()->f_event_percent, 50);
    EXPECT_EQ(hero()->f_event_list, QStringList({"杀手", "挑战", "报仇"}));

    // A certain miss: 报仇 is now the newest kind, so its weight of 10 falls to 0. The chance rises
    // from 50 to 80.
    EXPECT_EQ(drawEvent({{Events::报仇, 10}}), std::nullopt);
    EXPECT_EQ(hero()->f_event_percent, 80);
    EXPECT_EQ(hero()->f_event_list.size(), 3);
}

TEST_F(EventDraw, ASmallPoolScalesTheChanceDown)
{
    const auto hitsInAThousand = [](int weight) {
        int hits = 0;
        for (int year = 0; year < 1000; ++year) {
            // Both fields are reset because the draw before has changed them. At 40 percent, a
            // weight of 50 halves the chance to about 200 hits, while 300 leaves it whole.
            hero()->f_event_percent = 40;
            hero()->f_event_list.clear();
            hits += drawEvent({{Events::杀手, weight}}).has_value();
        }
        return hits;
    };
    EXPECT_NEAR(hitsInAThousand(50), 200, 50);
    EXPECT_NEAR(hitsInAThousand(300), 400, 50);
}

} // namespace
} // namespace liunian
