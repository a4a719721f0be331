/*
 * Checks the engine's small helpers against exact results: rounding, random integers, list
 * shuffling and the game's markup. The two random tests fix a seed and collect many draws in a
 * set, which shows which results can occur. The markup tests mostly run tables of input and
 * expected output through one function.
 */
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/rich_text.h"
#include "support/GameTest.h"

#include <set>

namespace liunian {
namespace {

TEST(Numbers, HalvesGoToTheEvenNeighbourAndExtremesSaturate)
{
    // Ties go to the even integer, so 2.5 gives 2 but 3.5 gives 4. NaN needs its own answer
    // because casting it to int is undefined.
    for (const auto& [value, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.51f, 1}, {NAN, 0}})
        EXPECT_EQ(roundToInt(value), rounded) << value;
    EXPECT_GT(floorToInt(INFINITY), 2'000'000'000);
}

TEST(Dice, IntegersExcludeTheUpperBound)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.integer(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.integer(5, 5), 5);
}

// The last entry stays last; every other entry may open the list.
TEST(Dice, SortRandomKeepsTheLastEntryForLast)
{
    seedRandom(11);
    for (const QStringList& given : {QStringList{}, {"甲"}, {"甲", "乙"}, {"甲", "乙", "丙", "丁"}}) {
        std::set<QString> openers;
        for (int i = 0; i < 60; ++i) {
            QStringList list = given;
            const QStringList sorted = SortRandom(list);
            EXPECT_TRUE(list.isEmpty());
            EXPECT_THAT(sorted, testing::UnorderedElementsAreArray(given));
            if (!given.isEmpty()) {
                EXPECT_EQ(sorted.back(), given.back());
                openers.insert(sorted.front());
            }
        }
        // Of four entries the last cannot open, which leaves three openers; a single entry is
        // first and last at once, hence the separate case.
        EXPECT_EQ(qsizetype(openers.size()), given.size() <= 1 ? given.size() : given.size() - 1)
            << given.join("").toStdString();
    }
}

TEST(RichText, TranslatesTheMarkup)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#A0373A80>甲</color>", R"(<font color="#80A0373A">甲</font>)"},
        {"<size=60>甲[em7]乙[/em7]</size>", R"(<span style="font-size:60px">甲<font color="#578454">乙</font></span>)"},
        {"1  贯 2\n", "1&nbsp;&nbsp;贯 2<br>"},
        {"</color><b>甲", "<b>甲</b>"},
        {"<img src=x>&", "&lt;img src=x&gt;&amp;"},
    };
    for (const auto& [markup, html] : cases)
        EXPECT_EQ(toHtml(markup), html);
}

TEST(RichText, SizesComeToThePanelsScaleButNoSmallerThanCanBeRead)
{
    // Sizes are halved and then held at 32 or more: 72 gives 36, while 60 would give 30 and
    // becomes 32.
    const std::pair<const char*, const char*> cases[] = {
        {"甲<size=120>乙</size>", "甲<size=60>乙</size>"},
        {"<size=72>甲</size><size=60>乙</size>", "<size=36>甲</size><size=32>乙</size>"},
        {"<size=200>甲</size>", "<size=100>甲</size>"},
        {"size=60 <b>甲</b>", "size=60 <b>甲</b>"},
    };
    for (const auto& [markup, scaled] : cases)
        EXPECT_EQ(onPanelScale(markup), scaled);
}

TEST(RichText, TypedTextIsShownAsTyped)
{
    const QString typed = "<b>[em1]";
    // Escaping must be idempotent, since text may pass through literal more than once on its way
    // to the screen.
    EXPECT_EQ(toHtml(literal(literal(typed))), "&lt;b&gt;[em1]");
    EXPECT_EQ(toPlainText(colored(literal(typed), "#000000")), typed);
}

} // namespace
} // namespace liunian
