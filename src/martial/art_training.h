// Practising and forgetting the arts that the hero knows.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

inline constexpr int topArtLevel = 9;

Row<M_GWuGong> artOf(const M_JSWugong& known);
// What an art does at a level, and what the step to the next one costs and gives.
Row<M_GWuGongDetail> artLevel(const QString& wugongname, int lv);
Row<M_GWuGongDetail> artLevel(const M_JSWugong& known);
// The hero's row of an art, or none.
Row<M_JSWugong> heroArt(const QString& wugongname);

// What the step from this level adds to an attribute.
int gainOf(const M_GWuGongDetail& level, ShuXingType attribute);

bool canPractise(const M_JSWugong& known);
// Spends martial experience on the next level and reports the gains. It does not save.
void practise(const Row<M_JSWugong>& known);

int forgettingPills();
// Gives back the art's manuals and a part of its cost, uses up a pill, and saves.
void forget(const Row<M_JSWugong>& known);

} // namespace liunian
