#include "battle/tactics.h"

#include <array>

namespace liunian {
namespace {

using Foes = std::vector<BattleJueSe*>;

constexpr float gridStep = 20;

// A place to stand, as seen by someone about to use a move.
struct AIPoint {
    FieldPoint point;
    float avgDistance = 0;
    float mainTargetDistance = 0;
    float mainTargetHitAngles = 0;
    bool isHitMainTarget = false;
    bool hitsAnyone = false;
};

// Ranks are compared figure by figure, and the lowest wins.
using Rank = std::array<float, 4>;

float firstIf(bool condition)
{
    return condition ? 0 : 1;
}

// Behind the target if possible; else next to anyone; else on the way to the target.
Rank meleeRank(const AIPoint& place)
{
    if (place.isHitMainTarget)
        return {0, -place.mainTargetHitAngles};
    return {1, firstIf(place.hitsAnyone), place.mainTargetDistance};
}

// As far from everyone as still reaches the target; else toward throwing distance.
Rank rangedRank(const AIPoint& place, float throwingDistance)
{
    if (place.isHitMainTarget)
        return {0, -place.avgDistance};
    return {1, firstIf(place.hitsAnyone), std::abs(place.mainTargetDistance - throwingDistance)};
}

Rank flightRank(const AIPoint& place)
{
    return {-place.avgDistance, firstIf(!place.hitsAnyone), firstIf(place.isHitMainTarget),
            place.isHitMainTarget ? -place.mainTargetHitAngles : 0};
}

// One of those within reach, the weaker the likelier.
const BattleJueSe& chooseMainTarget(const BattleJueSe& fighter, const ZhaoShi& move, const Foes& foes)
{
    const float reach = move.attackArea.reach() + fighter.stride();
    const BattleJueSe* chosen = nullptr;
    for (const BattleJueSe* foe : foes) {
        if ((foe->pos - fighter.pos).length() > reach)
            continue;
        if (!chosen || randomFloat(0, 1) <= float(chosen->hp) / float(chosen->hp + foe->hp))
            chosen = foe;
    }
    return chosen ? *chosen : *foes.back();
}

// The grid stops one step short on its upper and its right side.
std::vector<FieldPoint> standingPoints(const BattleJueSe& fighter, const Field& field)
{
    const float stride = fighter.stride();
    const int steps = floorToInt(stride / gridStep);
    std::vector<FieldPoint> points;
    for (int column = -steps; column < steps; ++column) {
        for (int row = -steps; row < steps; ++row) {
            const FieldPoint step{float(column) * gridStep, float(row) * gridStep};
            const FieldPoint point = fighter.pos + step;
            if (std::abs(point.x) <= field.plannedSize.x && std::abs(point.y) <= field.plannedSize.y &&
                step.length() <= stride)
                points.push_back(point);
        }
    }
    return points;
}

AIPoint survey(FieldPoint point, const ZhaoShi& move, const Foes& foes, const BattleJueSe& mainTarget)
{
    AIPoint place{point};
    for (const BattleJueSe* foe : foes) {
        const float distance = (foe->pos - point).length();
        place.avgDistance += distance;
        place.hitsAnyone |= move.isHit(distance);
    }
    place.avgDistance /= float(foes.size());
    place.mainTargetDistance = (mainTarget.pos - point).length();
    place.mainTargetHitAngles = getHitAngles(point, mainTarget);
    place.isHitMainTarget = move.isHit(place.mainTargetDistance);
    return place;
}

// Faces the main target, unless only others are within the move's reach: then the one most turned away.
BattleAction actionAt(const AIPoint& place, const ZhaoShi& move, const Foes& foes, const BattleJueSe& mainTarget)
{
    const auto rank = [&](const BattleJueSe* foe) {
        return Rank{firstIf(move.isHit((foe->pos - place.point).length())), firstIf(foe == &mainTarget),
                    -getHitAngles(place.point, *foe)};
    };
    const BattleJueSe* faced = *std::ranges::min_element(foes, {}, rank);
    return {place.point, VectorAngle(faced->pos - place.point), &move, place.hitsAnyone};
}

} // namespace

BattleAction planTurn(const BattleJueSe& fighter, const Foes& foes, int sideMates, const Field& field)
{
    const ZhaoShi& move = fighter.getAIZhaoShi();
    const BattleJueSe& mainTarget = chooseMainTarget(fighter, move, foes);

    std::vector<AIPoint> places;
    for (const FieldPoint point : standingPoints(fighter, field))
        places.push_back(survey(point, move, foes, mainTarget));
    if (places.empty())
        return {fighter.pos, fighter.facing, &fighter.basicMove(), true};

    const bool flees = sideMates >= 2 && float(fighter.maxhp) * 0.15f > float(fighter.hp);
    const bool outranges = move.attackArea.reach() > mainTarget.stride();
    const auto rank = [&](const AIPoint& place) {
        if (flees)
            return flightRank(place);
        return outranges ? rangedRank(place, fighter.basicMove().attackArea.reach()) : meleeRank(place);
    };
    return actionAt(*std::ranges::min_element(places, {}, rank), move, foes, mainTarget);
}

} // namespace liunian
