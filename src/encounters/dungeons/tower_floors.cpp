/*
 * Picks three opponents for tower floors by matching character templates to a floor's power, and
 * marks which floors are on offer next. RandomNpc and CheckNewLevel choose the floors to fill and
 * pass them to fillFloors, which builds one Roster for the whole batch. The Roster sorts the
 * templates once, then draws each team from a narrow and a wide band of power. RandomNext works
 * apart from this, from the highest cleared floor and the f_isnext flags.
 */
#include "encounters/dungeons/tower_floors.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "life/power_windows.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/progression.h"

#include <algorithm>
#include <array>
#include <span>

namespace liunian::GameMiJing {
namespace {

constexpr size_t teamSize = 3;
constexpr size_t mostFloorsFilledAtOnce = 100;
constexpr int topTemplateLevel = 20;
constexpr int firstFloorOfLongStrides = 1000;

// The level templates in order of power, so that a window is a slice: a new life draws 9,000 times.
class Roster {
public:
    Roster();

    void fill(M_VandorDao& floor) const;

private:
    using Template = const M_NpcGongLi*;
    using Window = std::span<const Template>;
    using Team = std::vector<Template>;

    Window slice(PowerWindow window) const;
    Team drawTeam(int power) const;
    Template nearest(int power, const Team& team) const;
    static Template drawNewcomer(Window window, const Team& team);
    static bool isNewTo(const Team& team, Template candidate);

    std::vector<Template> m_byPower;
    Team m_strongest;
};

// The roster keeps bare pointers and owns no template, so the table's rows have to outlive it.
// fillFloors drops it as soon as its batch is done.
Roster::Roster()
{
    for (const auto& row : M_NpcGongLi::FindEntities()) {
        m_byPower.push_back(&*row);
        if (row->f_lv == topTemplateLevel)
            m_strongest.push_back(&*row);
    }
    // slice() searches this list by halves, so it has to stay in ascending order.
    std::ranges::stable_sort(m_byPower, std::less(), &M_NpcGongLi::f_gongli);
    std::ranges::stable_sort(m_strongest, std::greater(), &M_NpcGongLi::f_gongli);
    m_strongest.resize(std::min(m_strongest.size(), teamSize));
}

void Roster::fill(M_VandorDao& floor) const
{
    // Without templates nearest() would take the minimum of an empty list, which is undefined. The
    // floor is left as it was.
    if (m_byPower.empty())
        return;
    const Team team = drawTeam(floor.f_gongli);
    floor.f_npc1 = team[0]->f_name;
    floor.f_npc2 = team[1]->f_name;
    floor.f_npc3 = team[2]->f_name;
}

// Both ends are included: with powers 80, 100, 115 and 120, a window of 85 to 115 yields 100 and
// 115.
Roster::Window Roster::slice(PowerWindow window) const
{
    const auto first = std::ranges::lower_bound(m_byPower, window.lowest, {}, &M_NpcGongLi::f_gongli);
    return {first, std::ranges::upper_bound(first, m_byPower.end(), window.highest, {}, &M_NpcGongLi::f_gongli)};
}

Roster::Team Roster::drawTeam(int power) const
{
    const Window narrow = slice(PowerWindow::around(power, 0.85f, 1.15f));
    const Window wide = slice(PowerWindow::around(power, 0.65f, 1.35f));

    // The strongest stand in when even the wide window holds fewer than three templates. Otherwise
    // a single draw replaces them and the loop adds the rest. The loop also fills up a short list
    // of strongest, and ends because each pass adds one member.
    Team team = m_strongest;
    if (wide.size() >= teamSize)
        team = {pick(narrow.size() >= teamSize ? narrow : wide)};
    while (team.size() < teamSize) {
        Template next = drawNewcomer(narrow, team);
        if (!next)
            next = drawNewcomer(wide, team);
        team.push_back(next ? next : nearest(power, team));
    }
    return team;
}

// A character is repeated only if there is nobody else at all.
Roster::Template Roster::nearest(int power, const Team& team) const
{
    // false sorts before true, so any newcomer beats a character already in the team, and distance
    // decides only after that. For power 100, newcomers at 90 and 110 tie and the first in order,
    // 90, wins.
    return std::ranges::min(m_byPower, {}, [&](Template candidate) {
        return std::pair(!isNewTo(team, candidate), std::abs(candidate->f_gongli - power));
    });
}

// Uniform among the templates of characters not yet in the team; none if the window has no such template.
Roster::Template Roster::drawNewcomer(Window window, const Team& team)
{
    // A blind draw nearly always serves, and spares a walk through the window.
    if (const Template guess = pick(window); guess && isNewTo(team, guess))
        return guess;
    std::vector<Template> newcomers;
    std::ranges::copy_if(window, std::back_inserter(newcomers), [&](Template other) { return isNewTo(team, other); });
    return pick(newcomers);
}

// Compares characters, not templates: two templates of one character at different levels count as
// the same.
bool Roster::isNewTo(const Team& team, Template candidate)
{
    return std::ranges::none_of(team, [&](Template member) { return member->f_juesename == candidate->f_juesename; });
}

void fillFloors(const Rows<M_VandorDao>& floors)
{
    // Leaves before the Roster is built, which would read and sort all the templates for nothing.
    if (floors.empty())
        return;
    const Roster roster;
    for (const auto& floor : floors)
        roster.fill(*floor);
}

} // namespace

// Gaps below do not matter: with only floors 5 and 12 cleared the answer is 12.
int getCurrentLv()
{
    int highest = 0;
    for (const auto& floor : M_VandorDao::FindEntities([](const M_VandorDao& row) { return row.f_isclear; }))
        highest = std::max(highest, floor->f_lv);
    return highest;
}

// Floors that already have opponents are drawn again, so a second call replaces them all.
void RandomNpc()
{
    fillFloors(M_VandorDao::FindEntities([](const M_VandorDao& floor) { return floor.f_gongli > 0; }));
}

// A floor that lacks a single opponent gets all three drawn anew.
void CheckNewLevel()
{
    auto lacking = M_VandorDao::FindEntities([](const M_VandorDao& floor) {
        return floor.f_gongli > 0 && (floor.f_npc1.isEmpty() || floor.f_npc2.isEmpty() || floor.f_npc3.isEmpty());
    });
    lacking.resize(std::min(lacking.size(), mostFloorsFilledAtOnce));
    fillFloors(lacking);
}

// Old offers are withdrawn before the early return, so none linger when nothing lies above.
void RandomNext()
{
    for (const auto& floor : M_VandorDao::FindEntities([](const M_VandorDao& row) { return row.f_isnext; }))
        floor->f_isnext = false;

    const int current = getCurrentLv();
    const int reach = std::min(current >= firstFloorOfLongStrides ? 18 : 9, topFloor - current);
    if (reach <= 0)
        return;

    // One floor from each third of the reach.
    const std::array bounds{1, ceilToInt(float(reach) / 3), ceilToInt(float(2 * reach) / 3), reach + 1};
    for (size_t third = 0; third + 1 < bounds.size(); ++third) {
        const int lv = current + randomInt(bounds[third], bounds[third + 1]);
        if (const auto floor = M_VandorDao::FindEntity([&](const M_VandorDao& row) { return row.f_lv == lv; }))
            floor->f_isnext = true;
    }
}

} // namespace liunian::GameMiJing
