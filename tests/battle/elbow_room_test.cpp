#include "battle/screens/elbow_room.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace liunian {
namespace {

TEST(ElbowRoom, OnlyTheCrowdedGiveWayAndNeverTheOneWhoActs)
{
    const QList<QPointF> shifts = elbowRoom({{0, 0}, {0, 0}, {400, 0}}, 0);
    EXPECT_TRUE(shifts[0].isNull());
    EXPECT_NEAR(QLineF({}, shifts[1]).length(), 64, 0.01);
    EXPECT_TRUE(shifts[2].isNull());
}

} // namespace
} // namespace liunian
