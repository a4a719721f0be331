/*
 * Holds a fixed table of places and looks positions up in it. For example, 成都 gives (270, 850),
 * while a place without an entry gives middleOfMap, (540, 750).
 */
#include "shell/world_map.h"
#include "tables/schema/world.h"

namespace liunian {

std::span<const Landmark> landmarks()
{
    using enum DiDian;
    // As drawn in Scenery/world.
    static constexpr Landmark all[] = {
        {京师, {690, 330}},    {扬州, {790, 760}},     {成都, {270, 850}},    {普陀山, {950, 1010}},
        {三清山, {700, 1060}}, {九嶷山, {470, 1230}},  {紫霄崖, {480, 560}},  {云梦泽, {520, 910}},
        {不老峰, {170, 560}},  {鸣沙山, {170, 260}},   {百花谷, {170, 1330}}, {酆都, {240, 1090}},
        {饮马川, {440, 240}},  {蓬莱仙境, {950, 500}},
    };
    // The span stays valid after the return because the array is static.
    return all;
}

QPointF positionOf(DiDian place)
{
    const auto found = std::ranges::find(landmarks(), place, &Landmark::place);
    return found == landmarks().end() ? middleOfMap : found->position;
}

} // namespace liunian
