#include "screens/battle/status_room.h"

#include <gtest/gtest.h>

namespace liunian {
namespace {

TEST(StatusRoom, IconsStandAboveALonePieceAndMoveToTheSideThatIsClear)
{
    // Alone, or with nobody near: above.
    EXPECT_EQ(statusRows({{0, 0}, {500, 0}}, {3, 2}), (QList<QPointF>{{0, -92}, {0, -92}}));

    // A piece just above: the row goes to a side of the piece; with pieces on every side but below, below.
    const QList<QPointF> beside = statusRows({{0, 0}, {0, -130}}, {2, 0});
    EXPECT_EQ(beside[0].y(), 0);
    EXPECT_GT(std::abs(beside[0].x()), 62);
    const QList<QPointF> under = statusRows({{0, 0}, {0, -130}, {150, 0}, {-150, 0}}, {4, 0, 0, 0});
    EXPECT_EQ(under[0], QPointF(0, 100));
}

TEST(StatusRoom, APieceAtTheEdgeOfTheViewKeepsItsIconsInIt)
{
    // Hemmed in above and on the right by the view's left edge: the free side is past the edge, so the row goes below.
    const QList<QPointF> places{{-480, 0}, {-480, -130}, {-330, 0}};
    const QList<int> counts{2, 0, 0};
    const QRectF view(-540, -960, 1080, 1920);
    EXPECT_LT(statusRows(places, counts)[0].x(), 0);
    EXPECT_EQ(statusRows(places, counts, view)[0], QPointF(0, 100));
    // Past the edge on the left, a face on the right, another's icons below: the row had rather lie on the edge of the
    // face above than hide those icons.
    const QList<QPointF> crowd{{40, 200}, {0, -160}, {0, 0}, {160, 0}};
    EXPECT_EQ(statusRows(crowd, {1, 0, 3, 0}, QRectF(-100, -960, 1080, 1920))[2], QPointF(0, -92));
    // Where the view leaves room, the side is as good as before.
    EXPECT_EQ(statusRows({{0, 0}, {0, -130}}, {2, 0}, view), statusRows({{0, 0}, {0, -130}}, {2, 0}));
}

} // namespace
} // namespace liunian
