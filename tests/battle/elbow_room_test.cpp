#include "battle/screens/elbow_room.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace liunian {
namespace {

// Whether two plates cover each other, and which.
QString overlapOf(const QList<NamePlate>& plates, const QList<QPointF>& shifts)
{
    for (qsizetype a = 0; a < plates.size(); ++a) {
        for (qsizetype b = a + 1; b < plates.size(); ++b) {
            if (plateRect(plates[a], shifts[a]).intersects(plateRect(plates[b], shifts[b])))
                return QString("plates %1 and %2").arg(a).arg(b);
        }
    }
    return {};
}

// The pieces of both sides as a board deals them out: a column of 144 each, with its jitter, on the view's axes.
QList<NamePlate> dealt(int perSide, std::mt19937& dice)
{
    QList<NamePlate> plates;
    for (const int baseY : {-340, 120}) {
        std::vector<int> columns{0, 1, 2, 3, 4};
        for (int piece = 0; piece < perSide; ++piece) {
            const auto column = columns.begin() + std::uniform_int_distribution<int>(0, int(columns.size()) - 1)(dice);
            const int x = *column * 144 - 360 + std::uniform_int_distribution<int>(0, 143)(dice);
            const int y = baseY + std::uniform_int_distribution<int>(0, 199)(dice);
            columns.erase(column);
            const int letters = std::uniform_int_distribution<int>(2, 4)(dice);
            plates.append({QPointF(x, -y), plateWidth(QString(letters, QChar(0x5C71)))});
        }
    }
    return plates;
}

TEST(ElbowRoom, OnlyTheCrowdedGiveWayAndNeverTheOneWhoActs)
{
    const QList<NamePlate> plates{{{0, 0}, 101}, {{0, 0}, 101}, {{400, 0}, 101}};
    const QList<QPointF> shifts = elbowRoom(plates, 0);
    EXPECT_TRUE(shifts[0].isNull());
    EXPECT_FALSE(shifts[1].isNull());
    EXPECT_TRUE(shifts[2].isNull());
    EXPECT_EQ(overlapOf(plates, shifts), "");
}

TEST(ElbowRoom, NoNameCoversAnotherAsTheBoardDealsThreeOrFiveASideNorInATightCrowd)
{
    std::mt19937 dice(40);
    for (int board = 0; board < 400; ++board) {
        const int perSide = board % 2 == 0 ? 3 : 5;
        const QList<NamePlate> plates = dealt(perSide, dice);
        const auto acting = std::uniform_int_distribution<int>(-1, 2 * perSide - 1)(dice);
        EXPECT_EQ(overlapOf(plates, elbowRoom(plates, acting)), "") << "board " << board;
    }

    QList<NamePlate> crowd;
    for (int piece = 0; piece < 6; ++piece)
        crowd.append({QPointF(piece * 7, piece * 5), plateWidth("山贼甲")});
    EXPECT_EQ(overlapOf(crowd, elbowRoom(crowd, 2)), "");
}

qreal closest(const QList<QPointF>& places, const QList<QPointF>& shifts)
{
    qreal least = std::numeric_limits<qreal>::max();
    for (qsizetype a = 0; a < places.size(); ++a) {
        for (qsizetype b = a + 1; b < places.size(); ++b) {
            const QPointF between = places[b] + shifts[b] - places[a] - shifts[a];
            least = std::min(least, std::hypot(between.x(), between.y()));
        }
    }
    return least;
}

qreal farthest(const QList<QPointF>& shifts)
{
    qreal most = 0;
    for (const QPointF& shift : shifts)
        most = std::max(most, std::hypot(shift.x(), shift.y()));
    return most;
}

// Seven a side, as a melee gathers them: a whole side on the spot behind one foe, pairs on one another, and the rest
// where they stand.
TEST(DrawnApart, ACrowdOnOneSpotOpensSoThatEveryFaceShowsAndNobodyStraysFar)
{
    QList<QPointF> crowd(7, QPointF(100, -200));
    QList<QPointF> shifts = drawnApart(crowd, 3);
    EXPECT_TRUE(shifts[3].isNull());
    EXPECT_GE(closest(crowd, shifts), 0.8 * facesApart);
    EXPECT_LE(farthest(shifts), farthestDrawn + 0.01);

    const QList<QPointF> pair{{0, 0}, {10, 5}, {400, 0}, {-400, 300}};
    shifts = drawnApart(pair, -1);
    EXPECT_GE(closest(pair, shifts), facesApart - 1);
    EXPECT_TRUE(shifts[2].isNull());
    EXPECT_TRUE(shifts[3].isNull());
    EXPECT_NEAR(shifts[0].x(), -shifts[1].x(), 0.01) << "both give way alike";
}

} // namespace
} // namespace liunian
