// The one art that the hero may invent in seclusion. It is stored as a record, a catalogue row with ten level rows, and
// a known art. Its quality, a percentage that every improvement raises, decides its grade, cost and power.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <array>

namespace liunian::ZiChuang {

inline const QString m_zuChuangName = QStringLiteral("自创武功");

inline constexpr int actionPointCost = 3;
inline constexpr int totalPoints = 20;
inline constexpr int maxPointsInPool = 10;

// Intent, breath, form and spirit.
using Points = std::array<int, 4>;

// None while the hero has no such art.
Row<M_ZiChuangWuGong> record();
Row<M_GWuGong> art();

// The conditions for inventing one.
bool hasActionPoints();
bool hasMasteredWeapon();
bool hasRoomForArt();

// All the points, dealt so that they tend to gather in few pools.
Points randomPoints();
QString randomName(BingQiType kind);
bool isFitName(const QString& typed);

// The same points and kind always give the same art. It is known at once, at the top level.
void ziChuangWuGong(BingQiType kind, const Points& points, const QString& name);

// In martial experience.
int GetGaiLiangExp(WuGongRare rare);
bool canImprove();
// Raises the quality, renames the art, and draws anew whatever is not locked.
void gaiLiang(const QString& name);

// Sets grade and cost by the quality; true if the grade has changed.
bool countRare(const M_ZiChuangWuGong& quality, M_GWuGong& wuGong);
// Sets the power and the state's strength, which are the same at every level.
void countWeili(const M_ZiChuangWuGong& quality, const M_GWuGong& wuGong);

// Asks in a conversation whether to give the art up, unless the hero's story depends on it.
void askToForget();
// Removes it without any refund.
void yiWangZiChuang();

} // namespace liunian::ZiChuang
