// What the rules ask of the hero page. The turning of the year is in year/year.h; the hero's career in a sect is in
// sect_career.h and sect_leadership.h, in the same namespace.
#pragma once

namespace liunian::ZhuJue {

// Lights the hero page's martial-arts button ahead of its age, for the bag tutorial.
void showXingNangButton();

} // namespace liunian::ZhuJue
