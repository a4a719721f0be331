/*
 * Draws sixteen entrants and plays their knockout. The constructor fills the slots and pairs the
 * first round; RandomResult settles the bouts without the hero, recordBout settles the hero's, and
 * then NextRound pairs whoever is left. A loser is marked with m_round and keeps its place in
 * m_entrants, so the slot numbers in the pairings stay valid.
 */
#include "battle/Bracket.h"

#include "engine/random.h"
#include "life/characters.h"
#include "life/power_windows.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

// The power bands of slots 1 to 15.
constexpr const char* ShuiPings[]{"D", "C", "CD", "B", "CD", "BC", "CD", "A", "BC", "AB", "CD", "AB", "CD", "BC", "CD"};

PowerWindow windowOf(QChar band)
{
    switch (band.toLatin1()) {
    case 'A': return PowerWindow::between(40000, 48000);
    case 'B': return PowerWindow::between(28000, 40000);
    case 'C': return PowerWindow::between(15000, 25000);
    default: return PowerWindow::between(7500, 15000);
    }
}

Rows<M_Npc> GetNpcListByShuiPing(QChar band)
{
    return M_Npc::FindEntities([window = windowOf(band)](const M_Npc& npc) {
        return !npc.f_isteammate && npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() &&
               window.contains(npc.f_gongli);
    });
}

Row<M_Npc> createEntrant(const QString& bands)
{
    Rows<M_NpcGongLi> templates;
    for (const QChar band : bands)
        std::ranges::copy(templatesIn(windowOf(band)), std::back_inserter(templates));

    // The templates of all the letters are pooled; if there are none, one is drawn for the first
    // letter's window.
    Row<M_Npc> npc = createNPC(templates.empty() ? drawTemplate(windowOf(bands.front())) : pick(templates));
    RandomName(npc);
    npc->f_type = JueSeType::任务NPC橙;
    return npc;
}

float formOnTheDay(const DaHuiXuanShou& entrant)
{
    // Up to 10 percent either way: 30000 can reach 33000 and beat a 35000 that falls to 31500, but
    // 20000 cannot beat 30000.
    return float(entrant.xuanShou->f_gongli) * randomFloat(0.9f, 1.1f);
}

} // namespace

Bracket::Bracket()
{
    // The hero must have slot 0, on which opponent relies. The others are added one by one, as
    // NotContain looks at those already in.
    m_entrants.push_back({.isZhuJue = true});
    for (const char* bands : ShuiPings)
        m_entrants.push_back(RandomXuanShou(bands));
    NextRound();
}

DaHuiXuanShou Bracket::RandomXuanShou(const QString& bands) const
{
    Rows<M_Npc> candidates;
    for (const QChar band : bands) {
        std::ranges::copy_if(GetNpcListByShuiPing(band), std::back_inserter(candidates),
                             [this](const Row<M_Npc>& npc) { return NotContain(npc); });
    }
    if (candidates.empty())
        return {.xuanShou = createEntrant(bands), .isXuNi = true};
    return {.xuanShou = pick(candidates)};
}

bool Bracket::NotContain(const Row<M_Npc>& npc) const
{
    return std::ranges::none_of(m_entrants, [&](const DaHuiXuanShou& entrant) { return entrant.xuanShou == npc; });
}

void Bracket::NextRound()
{
    ++m_round;
    m_isRoundFinish = false;
    m_pairings.clear();

    std::optional<int> waiting;
    for (int slot = 0; slot < std::ssize(m_entrants); ++slot) {
        if (m_entrants[slot].isTaoTai())
            continue;
        if (!waiting) {
            waiting = slot;
            continue;
        }
        // Neighbours among the survivors meet: in the first round 0 meets 1, and 2 meets 3. Chance
        // decides the sides, and the shuffle below changes the order of the bouts, not who meets
        // whom.
        m_pairings.push_back(randomInt(0, 2) == 1 ? DaHuiDuiZhen{slot, *waiting} : DaHuiDuiZhen{*waiting, slot});
        waiting.reset();
    }
    shuffle(m_pairings);
}

void Bracket::RandomResult()
{
    for (DaHuiDuiZhen& pairing : m_pairings) {
        if (pairing.hasZhuJue())
            continue;
        const float left = formOnTheDay(m_entrants[pairing.XuanShou1]);
        const float right = formOnTheDay(m_entrants[pairing.XuanShou2]);
        decide(pairing, left > right);
    }
    // With the hero out, no bout is left to wait for; otherwise recordBout ends the round.
    m_isRoundFinish = zhuJue().isTaoTai();
}

void Bracket::recordBout(bool isWin)
{
    for (DaHuiDuiZhen& pairing : m_pairings) {
        // If the hero stands on the right and loses, false == false gives true, and the left side
        // wins.
        if (pairing.hasZhuJue())
            decide(pairing, isWin == m_entrants[pairing.XuanShou1].isZhuJue);
    }
    m_isRoundFinish = true;
}

void Bracket::decide(DaHuiDuiZhen& pairing, bool leftWin)
{
    pairing.leftWin = leftWin;
    m_entrants[leftWin ? pairing.XuanShou2 : pairing.XuanShou1].TaoTaiRound = m_round;
}

Row<M_Npc> Bracket::opponent() const
{
    const auto bout = std::ranges::find_if(m_pairings, &DaHuiDuiZhen::hasZhuJue);
    // The hero has slot 0, so the larger slot is the other side. Without a bout for the hero the
    // result is null.
    return bout == m_pairings.end() ? nullptr : m_entrants[std::max(bout->XuanShou1, bout->XuanShou2)].xuanShou;
}

void Bracket::dismissEntrants() const
{
    for (const DaHuiXuanShou& entrant : m_entrants) {
        // Entrants picked from the existing people are left alone; those that createEntrant made
        // are deleted.
        if (entrant.isXuNi)
            Delete(entrant.xuanShou, true);
    }
}

} // namespace liunian
