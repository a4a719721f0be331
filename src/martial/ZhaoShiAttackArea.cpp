/*
 * Works out how far a move extends, from its table row and the length of the weapon held. A shape
 * is looked up by name at its plain size, fittedTo() gives a scaled copy of it, and reach() and
 * covers() answer for the copy they are called on. Only the parameters that belong to the area's
 * type are filled from the row.
 */
#include "martial/ZhaoShiAttackArea.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

// 1 for a weapon of its kind's usual length.
float reachFactor(const WuQi& wuQi)
{
    // Linear around the usual length: a sword 4.5 long gives (4.5 - 3.5) * 0.1 + 1 = 1.1, a tenth
    // more reach.
    const auto scaled = [&](float usualLength, float perUnit) { return (wuQi.length - usualLength) * perUnit + 1; };
    switch (wuQi.bingQi) {
    case BingQiType::拳: return scaled(1.4f, 0.3f);
    case BingQiType::刀:
    case BingQiType::剑: return scaled(3.5f, 0.1f);
    case BingQiType::枪:
    case BingQiType::棍: return scaled(7.5f, 0.0405f);
    case BingQiType::暗器: return scaled(42, 0.025f);
    default: return 1;
    }
}

} // namespace

ZhaoShiAttackArea::ZhaoShiAttackArea(const M_AttackArea& area) : areaType(area.f_type)
{
    if (areaType == AttackAreaType::Square)
        squareParam = {float(area.f_square_width), float(area.f_square_height)};
    else
        squaldParam = {area.f_squald_angle, area.f_squald_isfill, float(area.f_squald_max), float(area.f_squald_min)};
}

ZhaoShiAttackArea ZhaoShiAttackArea::named(const QString& name)
{
    return ZhaoShiAttackArea(*M_AttackArea::GetEntity(name));
}

ZhaoShiAttackArea ZhaoShiAttackArea::fittedTo(const WuQi& wuQi) const
{
    const float factor = reachFactor(wuQi);
    ZhaoShiAttackArea fitted = *this;
    fitted.squareParam.width *= factor;
    SqualdParam& sector = fitted.squaldParam;
    // Must be scaled before `min`, which is worked out from it: a ring from 6 to 10 at a factor of
    // 0.8 becomes 4 to 8, not 4.8 to 8. The angle stays as it is.
    sector.max *= factor;
    // A shrinking ring keeps its thickness, so that a short weapon does not leave a mere thread to hit with.
    if (!sector.isFill)
        sector.min =
            factor < 1 ? std::max(0.0f, sector.max - (squaldParam.max - squaldParam.min)) : factor * sector.min;
    return fitted;
}

float ZhaoShiAttackArea::reach() const
{
    return areaType == AttackAreaType::Square ? squareParam.width : squaldParam.max;
}

bool ZhaoShiAttackArea::covers(float distance) const
{
    // A filled sector ignores `min`, and a strip has no hollow. Both edges of a ring count as
    // covered.
    const bool isInHollow = areaType == AttackAreaType::Squald && !squaldParam.isFill && distance < squaldParam.min;
    return !isInHollow && distance <= reach();
}

} // namespace liunian
