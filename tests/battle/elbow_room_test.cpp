#include "screens/battle/elbow_room.h"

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

// Whether two pieces' boxes, face, bar and plate, cover each other as drawn, and which.
QString coveredPieces(const QList<QPointF>& places, const QList<QPointF>& shifts)
{
    for (qsizetype a = 0; a < places.size(); ++a) {
        for (qsizetype b = a + 1; b < places.size(); ++b) {
            const QPointF between = places[b] + shifts[b] - places[a] - shifts[a];
            if (std::abs(between.x()) < pieceWidth - 1 && std::abs(between.y()) < pieceHeight - 1)
                return QString("pieces %1 and %2").arg(a).arg(b);
        }
    }
    return {};
}

// Seven a side, as a melee gathers them: a whole side on the spot behind one foe, pairs on one another, and the rest
// where they stand.
TEST(DrawnApart, ACrowdOnOneSpotOpensSoThatNoPieceCoversAnotherAndNobodyStraysFar)
{
    QList<QPointF> crowd(7, QPointF(100, -200));
    QList<QPointF> shifts = drawnApart(crowd, 3);
    EXPECT_TRUE(shifts[3].isNull());
    EXPECT_EQ(coveredPieces(crowd, shifts), "");
    EXPECT_GE(closest(crowd, shifts), pieceWidth - 1);
    EXPECT_LE(farthest(shifts), farthestInCrowd + 0.01);

    const QList<QPointF> pair{{0, 0}, {10, 5}, {400, 0}, {-400, 300}};
    shifts = drawnApart(pair, -1);
    EXPECT_EQ(coveredPieces(pair, shifts), "");
    EXPECT_LE(farthest(shifts), pieceWidth / 2 + 0.01) << "each goes half the way";
    EXPECT_TRUE(shifts[2].isNull());
    EXPECT_TRUE(shifts[3].isNull());
    EXPECT_NEAR(shifts[0].x(), -shifts[1].x(), 0.01) << "both give way alike";
}

// Seven a side in the thick of it: three of one side on the spot behind one foe at the top left, two of the other
// side on and beside them, and the rest dealt over the board in pairs and alone; whoever acts, no piece covers another.
TEST(DrawnApart, NoPieceCoversAnotherInASevenASideMelee)
{
    std::mt19937 dice(40);
    const auto within = [&](int from, int to) { return qreal(std::uniform_int_distribution<int>(from, to)(dice)); };
    for (int board = 0; board < 200; ++board) {
        QList<QPointF> places;
        const QPointF corner(within(-440, -360), within(-420, -340));
        for (int piece = 0; piece < 3; ++piece)
            places.append(corner + QPointF(within(-8, 8), within(-8, 8)));
        places << corner + QPointF(within(60, 90), within(60, 120))
               << corner + QPointF(within(-20, 20), within(120, 160));
        for (int pair = 0; pair < 3; ++pair) {
            const QPointF spot(within(-100, 440), within(-200, 420));
            places << spot << spot + QPointF(within(-30, 30), within(-30, 30));
        }
        for (int alone = 0; alone < 3; ++alone)
            places.append({within(-440, 440), within(-420, 420)});
        const auto acting = std::uniform_int_distribution<int>(-1, int(places.size()) - 1)(dice);
        const QList<QPointF> shifts = drawnApart(places, acting);
        EXPECT_EQ(coveredPieces(places, shifts), "") << "board " << board;
        EXPECT_LE(farthest(shifts), farthestInCrowd + 0.01) << "board " << board;
    }
}

// A crowd against the edge of the screen opens inward: no piece is drawn aside out of the room the screen leaves.
TEST(DrawnApart, ACrowdAtTheEdgeStaysOnTheScreen)
{
    const QRectF room(-450, -675, 900, 1350);
    const QList<QPointF> crowd{{-440, -660}, {-430, -650}, {-445, -640}, {-300, -668}, {440, 600}, {445, 610}};
    const QList<QPointF> shifts = drawnApart(crowd, -1, pieceHeight, room);
    EXPECT_EQ(coveredPieces(crowd, shifts), "");
    for (qsizetype piece = 0; piece < crowd.size(); ++piece)
        EXPECT_TRUE(room.contains(crowd[piece] + shifts[piece])) << "piece " << piece;
    const QList<QPointF> unbounded = drawnApart(crowd, -1);
    qsizetype strays = 0;
    for (qsizetype piece = 0; piece < crowd.size(); ++piece)
        strays += room.contains(crowd[piece] + unbounded[piece]) ? 0 : 1;
    EXPECT_GT(strays, 0) << "unbounded, the crowd would open outward";
}

} // namespace
} // namespace liunian
