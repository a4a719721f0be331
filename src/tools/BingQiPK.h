// Balances the weapon classes: six fighters who differ in nothing but their weapon and its art, any two of whom spar.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

class BingQiPK {
public:
    static constexpr int fighterCount = 6;

    // Adds the fighters to the tables, unless they are there already.
    BingQiPK();

    static Row<M_Npc> fighter(int number);

    void pickLeft(int number) { m_npc1 = fighter(number); }
    void pickRight(int number) { m_npc2 = fighter(number); }
    const Row<M_Npc>& left() const { return m_npc1; }
    const Row<M_Npc>& right() const { return m_npc2; }

    // Loads the spar, or logs which side is still to be picked.
    void fight() const;

private:
    void Event_1v1() const;

    Row<M_Npc> m_npc1;
    Row<M_Npc> m_npc2;
};

} // namespace liunian
