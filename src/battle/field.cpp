/*
 * Works out where fighters start, which way they face and whom a move hits. Outlines are built in
 * the fighter's own frame, facing +x, and the hit test carries the piece into that frame instead
 * of turning the whole outline. Only the starting slots keep state between calls.
 */
#include "battle/field.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/schema/martial_arts.h"

#include <numbers>
#include <numeric>

namespace liunian {
namespace {

constexpr int slotsPerRow = 5;
constexpr int slotWidth = 144;
constexpr int slotDepth = 200;
constexpr int rowPitch = 250;
constexpr int leastSegments = 90;

FieldPoint turned(FieldPoint point, float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// An angle of 90 gives 90 segments of 4 degrees and 22 corners (22.75 cut down), running from -44
// to +40 degrees.
Outline sectorOutline(const SqualdParam& sector)
{
    const int segments = std::max(sector.angle, leastSegments);
    const float step = 360.0f / float(segments);
    const int corners = truncateToInt(float(sector.angle) / 360 * float(segments + 1));
    // One corner makes no polygon, which happens below 8 degrees. The empty outline then touches
    // nothing.
    if (corners < 2 || sector.max <= 0)
        return {};

    const int half = corners / 2;
    const auto corner = [&](int i, float radius) { return turned({radius, 0}, float(i - half) * step); };
    Outline outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back(corner(i, sector.max));
    if (sector.isFill) {
        // The added point is the origin, which closes a filled sector at the fighter.
        outline.emplace_back();
        return outline;
    }
    const float inner = sector.max - float(roundToInt(sector.max - sector.min));
    // The inner rim runs backwards so that the ring's outline does not cross itself.
    for (int i = corners - 1; i >= 0; --i)
        outline.push_back(corner(i, inner));
    return outline;
}

float distanceToEdge(FieldPoint point, FieldPoint from, FieldPoint to)
{
    const FieldPoint edge = to - from;
    const FieldPoint offset = point - from;
    const float squaredLength = edge.x * edge.x + edge.y * edge.y;
    // Clamping keeps the nearest point on the edge itself. An edge of no length is measured from
    // its single point.
    const float along =
        squaredLength > 0 ? std::clamp((offset.x * edge.x + offset.y * edge.y) / squaredLength, 0.0f, 1.0f) : 0;
    return (offset - FieldPoint{edge.x * along, edge.y * along}).length();
}

} // namespace

FieldPoint StartSlots::draw(float baseY)
{
    // Once every slot is taken, all become free again, so places can then repeat.
    if (m_free.empty()) {
        m_free.resize(size_t(m_count));
        std::iota(m_free.begin(), m_free.end(), 0);
    }
    const auto drawn = m_free.begin() + randomInt(0, int(m_free.size()));
    const int slot = *drawn;
    m_free.erase(drawn);

    // Slot 7 is column 2 of row 1: x starts at 288 - 360 = -72 and y at 250, each with a random
    // offset within the slot.
    const int x = slot % slotsPerRow * slotWidth - slotsPerRow * slotWidth / 2 + randomInt(0, slotWidth);
    const int y = slot / slotsPerRow * rowPitch + randomInt(0, slotDepth);
    return {float(x), baseY + float(y)};
}

float VectorAngle(FieldPoint vector)
{
    const float length = vector.length();
    if (length < 1e-15f)
        return 0;
    // Rounding could push the quotient just past 1, where acos gives NaN. Since acos covers only 0
    // to 180, the sign comes from y.
    const float degrees = std::acos(std::clamp(vector.x / length, -1.0f, 1.0f)) * 57.29578f;
    return vector.y < 0 ? -degrees : degrees;
}

Outline outlineOf(const ZhaoShiAttackArea& area)
{
    if (area.areaType == AttackAreaType::Squald)
        return sectorOutline(area.squaldParam);
    const float length = area.squareParam.width;
    // The side reaches this far both ways, so a `heigth` of 50 makes a rectangle 100 across.
    const auto side = float(roundToInt(area.squareParam.heigth));
    return {{0, side}, {length, side}, {length, -side}, {0, -side}};
}

bool touchesPiece(const Outline& outline, FieldPoint origin, float facing, FieldPoint piece)
{
    const FieldPoint centre = turned(piece - origin, -facing);
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const FieldPoint from = outline[i];
        const FieldPoint to = outline[(i + 1) % outline.size()];
        if (distanceToEdge(centre, from, to) <= pieceRadius)
            return true;
        // A ray from an inner point crosses the outline an odd number of times.
        if ((from.y > centre.y) != (to.y > centre.y) &&
            centre.x < from.x + (centre.y - from.y) / (to.y - from.y) * (to.x - from.x))
            isInside = !isInside;
    }
    // Reached only when no edge lies within the piece's radius, so the piece is either wholly
    // inside or wholly outside.
    return isInside;
}

} // namespace liunian
