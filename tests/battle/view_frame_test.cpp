#include "screens/battle/view_frame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace liunian {
namespace {

// A great fight's start rows, as far as its slots reach, and the room a portrait window leaves below the gauges.
const QRectF startRows(-360, -540, 719, 1059);
const QSizeF shortWindow(450, 675);
const QSizeF tallWindow(450, 880);

TEST(ViewFrameTest, WithoutARoomTheFieldIsDrawnAsItIsMeasured)
{
    const ViewFrame frame = frameAround(startRows, {});
    EXPECT_EQ(frame.toView({120, -340}), QPointF(120, 340));
    EXPECT_FLOAT_EQ(frame.headingOf(30), -30);
    EXPECT_FLOAT_EQ(frame.lengthAlong(30, 200), 200);
}

// The box's corners meet the room's edges in the direction that binds, and the box stays inside the room in the
// other; the stretch stays between as wide as deep and half as deep again.
TEST(ViewFrameTest, TheBoxOfThePiecesFillsTheRoom)
{
    struct Case {
        QRectF box;
        QSizeF room;
    };
    for (const auto& [box, room] : {Case{startRows, shortWindow}, Case{startRows, tallWindow},
                                    Case{{-343, -310, 683, 767}, shortWindow}, Case{{-343, -310, 683, 767}, tallWindow},
                                    Case{{-100, 0, 200, 80}, tallWindow}, Case{{-360, -40, 719, 80}, shortWindow}}) {
        const ViewFrame frame = frameAround(box, room);
        const QPointF low = frame.toView({float(box.left()), float(box.top())});
        const QPointF high = frame.toView({float(box.right()), float(box.bottom())});
        EXPECT_NEAR(low.x() + high.x(), 0, 1e-3) << "the box is centred";
        EXPECT_NEAR(low.y() + high.y(), 0, 1e-3);
        EXPECT_LE(high.x(), room.width() + 1e-3);
        EXPECT_LE(low.y(), room.height() + 1e-3);
        const bool binds = std::abs(high.x() - room.width()) < 1e-3 || std::abs(low.y() - room.height()) < 1e-3;
        const qreal stretch = frame.scale.y() / frame.scale.x();
        EXPECT_TRUE(binds || std::abs(stretch - deepestStretch) < 1e-6 || box.width() < 2 * leastFramedHalf);
        EXPECT_GE(stretch, 1 - 1e-9);
        EXPECT_LE(stretch, deepestStretch + 1e-9);
    }
    const ViewFrame frame = frameAround(startRows, shortWindow);
    EXPECT_GT(frame.scale.y(), frame.scale.x()) << "a great fight is drawn deeper than wide";
    EXPECT_GT(frame.scale.x(), 1.2) << "and wider than the field's own measure";
}

// A finger on the screen finds the spot on the field that is drawn under it, and a piece turned toward a spot is drawn
// turned toward where that spot is drawn.
TEST(ViewFrameTest, TheScreenAndTheFieldAgree)
{
    const ViewFrame frame = frameAround({-343, -310, 683, 767}, tallWindow);
    for (const FieldPoint spot : {FieldPoint{0, 0}, {-343, 457}, {250, -310}, {17.5f, 102}}) {
        const FieldPoint back = frame.fromView(frame.toView(spot));
        EXPECT_NEAR(back.x, spot.x, 1e-3);
        EXPECT_NEAR(back.y, spot.y, 1e-3);
    }
    const FieldPoint from{-100, -200};
    for (const FieldPoint to : {FieldPoint{200, 100}, {-300, 250}, {-100, -500}, {150, -210}}) {
        const QPointF drawn = frame.toView(to) - frame.toView(from);
        const FieldPoint step = to - from;
        const float facing = VectorAngle(step);
        EXPECT_NEAR(frame.headingOf(facing), std::atan2(drawn.y(), drawn.x()) * 180 / std::numbers::pi, 1e-3);
        EXPECT_NEAR(frame.lengthAlong(facing, step.length()), std::hypot(drawn.x(), drawn.y()), 1e-2);
    }
}

TEST(ViewFrameTest, TheBoxGrowsToTakeInEachPoint)
{
    QRectF box = boxAround(std::nullopt, {10, 20});
    EXPECT_EQ(box, QRectF(10, 20, 0, 0));
    box = boxAround(box, {-30, 50});
    box = boxAround(box, {0, -5});
    EXPECT_EQ(box, QRectF(-30, -5, 40, 55));
}

} // namespace
} // namespace liunian
