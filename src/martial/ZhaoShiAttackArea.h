// The ground that a move covers in front of its user: a sector of a ring, or a straight strip. Lengths are in the units
// of the battle field.
#pragma once

#include "martial/gear.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

struct SqualdParam {
    int angle = 0;       // The opening in degrees, centred on the direction of attack.
    bool isFill = false; // The sector begins at the user, not at `min`.
    float max = 0;
    float min = 0;
};

struct SquareParam {
    float width = 0;  // Along the direction of attack.
    float heigth = 0; // To each side of it.
};

struct ZhaoShiAttackArea {
    ZhaoShiAttackArea() = default;
    explicit ZhaoShiAttackArea(const M_AttackArea& area);

    static ZhaoShiAttackArea named(const QString& name);

    // This shape as a longer or shorter weapon makes it.
    ZhaoShiAttackArea fittedTo(const WuQi& wuQi) const;
    // How far the shape extends from its user.
    float reach() const;
    // Whether it extends over something at that distance, if turned the right way.
    bool covers(float distance) const;

    AttackAreaType areaType = AttackAreaType::Squald;
    SqualdParam squaldParam;
    SquareParam squareParam;
};

} // namespace liunian
