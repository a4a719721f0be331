// The geometry of the battle field. The origin is its centre, x runs to the right and y up; the hero's side starts in
// the lower half. Angles are degrees, counter-clockwise from +x.
#pragma once

#include "martial/ZhaoShiAttackArea.h"

#include <cmath>

namespace liunian {

struct FieldPoint {
    float x = 0;
    float y = 0;

    FieldPoint operator+(FieldPoint other) const { return {x + other.x, y + other.y}; }
    FieldPoint operator-(FieldPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const FieldPoint&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

inline constexpr float pieceRadius = 50;

struct Field {
    FieldPoint groundSize;  // Half the extent within which the player may move.
    FieldPoint plannedSize; // The same for a fighter that the computer plays.
    int slotsPerSide;
    float heroBaseY; // Where the rows of starting slots begin.
    float allyBaseY;
    float foeBaseY;
    bool isBig; // The computer plays the hero too.
};

inline constexpr Field normalField{{450, 450}, {400, 400}, 5, -340, -340, 120, false};
inline constexpr Field bigField{{450, 600}, {450, 600}, 10, -540, -340, 70, true};

// Hands out one side's starting places at random, each in a slot of its own for as long as the slots last.
class StartSlots {
public:
    explicit StartSlots(int count) : m_count(count) {}

    FieldPoint draw(float baseY);

private:
    int m_count;
    std::vector<int> m_free;
};

// The direction of a vector, from -180 to 180; 0 for no vector.
float VectorAngle(FieldPoint vector);

// A closed polygon around a fighter who stands at the origin and faces +x.
using Outline = std::vector<FieldPoint>;

// What is drawn for a move, and exactly what it hits. A sector is built of whole segments, so it is a little narrower
// than its nominal angle and may be lopsided.
Outline outlineOf(const ZhaoShiAttackArea& area);
// Whether the outline, placed at `origin` and turned to `facing`, touches a piece.
bool touchesPiece(const Outline& outline, FieldPoint origin, float facing, FieldPoint piece);

} // namespace liunian
