// The hero's career in a sect: joining, the ranks and their ceremony, the salary, the yearly offer of duties, and
// the penalty for straying from the sect's side.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::ZhuJue {

// Makes the hero the sect's newest member and holds the ceremony.
void SelectMenPai(MenPai menPai);
// The ceremony for the hero's present rank: robe, storehouse goods, manuals, goals and the steward's words.
void MenPaiShengJi();
// The manuals that the hero's sect hands on at the hero's present rank.
Rows<M_GItem> manualsOfRank();
// Puts the goods reserved for the hero's sect and rank on sale in the storehouse.
void AddShangPinToKuFang();
// At twenty the sect's other members appear on the map, and its storehouse opens.
void openSectToHero();

// What the promotion check at the coming turn of the year holds for the hero, as things stand.
enum class PromotionOutlook {
    None,         // no sect, or its leader already
    Unearned,     // the contribution falls short of the rank's maximum
    Earned,       // the next rank, or for a 护法 the leader's trial
    TrialRunning, // the leader's trial is under way
};
PromotionOutlook promotionOutlook();
// Promotes the hero, or offers the leader's trial, if the contribution suffices. True when a conversation opened.
bool CheckShengJi();
void ZhangMenShiLian();
// Pays the salary every time it is called. The steward's yearly conversation calls it once.
void GetFengLu();

// Summons a hero whose chivalry offends the sect. True when the conversation opened.
bool CheckMianBi();
// Serves so many units of that penalty.
void faceTheWall(int units);

} // namespace liunian::ZhuJue
