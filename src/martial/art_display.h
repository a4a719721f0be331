// Arts, their effects and their chains in the form that the QML components read.
#pragma once

#include "engine/Row.h"
#include "martial/chains.h"
#include "tables/schema/names.h"

#include <QVariant>

namespace liunian {

// "第三重".
QString levelName(int lv);
// A price in martial experience, in red if the hero has less.
QString experienceNeeded(int cost);

QString weaponIconOf(BingQiType bingqi);
QString stateIconOf(BuffType buff);
// A state's name with its layers, in the colour of a boon or of a bane.
QString stateLabel(BuffType buff, int layer);

// For WuGongIcon. `learned` puts the tick on it.
QVariantMap describeArt(const M_GWuGong& art, bool learned = false);
// The same with the owner's level, for WuGongIcon, WuGongOption and ArtLevelBar.
QVariantMap describeArt(const M_JSWugong& known);

// For WuGongBuffText: a battle state that a move lays on, and what it does.
QVariantMap describeState(BuffType buff, int layer);

// The first level of a chain, which stands for all of it. None if the key has no chain.
Row<M_GLianSuo> chainOf(LianSuo_MP sect);
Row<M_GLianSuo> chainOf(LianSuo_FG style);
QString chainPicture(const M_GLianSuo& chain);

// For LianSuo: a chain's badge, count and level bars.
QVariantMap describeStanding(const ChainStanding& standing);
// For LianSuoLevels: all the levels of a chain, those above `litLevels` faded.
QVariantMap describeChain(const M_GLianSuo& chain, int litLevels);
// How many of a chain's levels are in force.
int litLevels(const ChainStanding& standing);

std::vector<ChainStanding> heroChains();

} // namespace liunian
