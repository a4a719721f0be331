// The sixteen entrants of one tournament and their pairings, round by round. The slots are seeded by power, so that
// the hero meets the weakest band first and the strongest in the final.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// An entrant.
struct DaHuiXuanShou {
    // Stands in `TaoTaiRound` for someone who has lost no round.
    static constexpr int unbeaten = 5;

    bool isZhuJue = false;
    Row<M_Npc> xuanShou;
    bool isXuNi = false; // Made for this tournament, and gone after it.
    int TaoTaiRound = unbeaten;

    bool isTaoTai() const { return TaoTaiRound != unbeaten; }
};

// A pairing of two slots.
struct DaHuiDuiZhen {
    int XuanShou1 = 0;
    int XuanShou2 = 0;
    bool leftWin = false;

    bool hasZhuJue() const { return XuanShou1 == 0 || XuanShou2 == 0; }
};

class Bracket {
public:
    static constexpr int finalRound = 4;

    // Draws the entrants and pairs the first round.
    Bracket();

    void NextRound();
    // Decides every pairing but the hero's, by power with a little luck.
    void RandomResult();
    // Decides the hero's pairing.
    void recordBout(bool isWin);
    // Deletes the characters that were made for it.
    void dismissEntrants() const;

    int CurrentRound() const { return m_round; }
    bool isRoundFinish() const { return m_isRoundFinish; }
    // By slot. The hero has slot 0.
    const std::vector<DaHuiXuanShou>& xuanShous() const { return m_entrants; }
    const DaHuiXuanShou& zhuJue() const { return m_entrants.front(); }
    // In the order shown.
    const std::vector<DaHuiDuiZhen>& duiZhens() const { return m_pairings; }
    // Whom the hero meets in this round, if the hero is in it.
    Row<M_Npc> opponent() const;

private:
    DaHuiXuanShou RandomXuanShou(const QString& bands) const;
    bool NotContain(const Row<M_Npc>& npc) const;
    void decide(DaHuiDuiZhen& pairing, bool leftWin);

    std::vector<DaHuiXuanShou> m_entrants;
    std::vector<DaHuiDuiZhen> m_pairings;
    int m_round = 0;
    bool m_isRoundFinish = false;
};

} // namespace liunian
