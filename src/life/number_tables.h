// The game's fixed numbers by rank, level and grade, and a few one-line rules. An index past the end of a table
// reads the nearest entry.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// Contribution needed to be promoted out of a rank.
int getMaxGongXian(DiWei diwei);
// A rank's yearly salary, and what the money advert pays at that rank, in 文.
int GetFengLu(DiWei diWei);
int GetAdsGold(DiWei diWei);
// The cap of each of a sect's three strengths at sect level 1 to 5.
int GetMenPaiMaxAttr(int lv);

// The power at which the commission agencies' next grade begins, and the grade of a power.
int GetJiGouMaxGongLi(int lv);
int GetJiGouLv(int gongli);

// Experience needed to leave a level: a teammate's, a craft's, a gathering skill's.
int GetDuiYouExp(int lv);
int GetShengChanExp(int lv);
int GetCaiJiExp(int lv);

// The power above which the year turn raises the hero's fame grade.
int GetMaxGongLi(Dengji dengji);
// The grade of goods that suits a character of a fame grade.
ItemRare GetZhuangBeiRare(Dengji dengji);
// How long a fresh state lasts in battle.
int GetBuffTime(BuffType buffType);
// The factor on enemies' attributes.
float GetPercent(Difficult difficult);

// The size of a change of the hero's chivalry, which the caller adds or subtracts. A famously righteous hero moves
// little in either direction.
int XiaYi(const Row<M_ZhuJue>& zhuJue, bool isAdd, int min, float percent);
// The attribute that an injury to a body part impairs.
ShuXingType GetShuXing(ShangBingBuWei buWei);

} // namespace liunian
