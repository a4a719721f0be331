// What is said of a life when it is over: its epitaph or story, and its score.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

QString epitaph(bool isRetirement);
// How a preset hero's scenario went. Empty for any other hero.
QString scenarioStory(GameZhuJue zhuJue);

// From 0 to 10.
float lifeScore(GameZhuJue zhuJue, int gongli);
// With one decimal, rounded down.
QString scoreText(float score);

} // namespace liunian
