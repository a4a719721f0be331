#include "engine/Screen.h"
#include "support/GameTest.h"

namespace liunian {
namespace {

using Screens = GameTest;

// A view reads the screen's properties as the screen signals its change, and keeps what it reads then.
TEST_F(Screens, AValueIsWorkedOutAgainAfterEachRefreshAndNotBetween)
{
    Screen screen;
    int source = 1;
    int made = 0;
    std::function<int()> read;
    std::vector<int> readAsChanged;
    QObject::connect(&screen, &Screen::changed, &screen, [&] { readAsChanged.push_back(read()); });
    const UntilRefreshed<int> value(screen);
    read = [&] {
        return value([&] {
            ++made;
            return source;
        });
    };

    EXPECT_EQ(read(), 1);
    source = 2;
    EXPECT_EQ(read(), 1) << "unrefreshed, the screen gives what it gave";
    EXPECT_EQ(made, 1);

    screen.refresh();
    source = 3;
    screen.refresh();
    EXPECT_EQ(readAsChanged, (std::vector{2, 3}));
    EXPECT_EQ(read(), 3);
    EXPECT_EQ(made, 3);

    screen.close();
    source = 4;
    screen.refresh();
    EXPECT_EQ(read(), 3) << "a closed screen no longer changes";
}

} // namespace
} // namespace liunian
