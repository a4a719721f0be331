// What the rules ask of the hero page, which answers at start-up (see frame/posts.h). The turning of the year is in
// year/year.h; the hero's career in a sect is in sect_career.h and sect_leadership.h, in the same namespace.
#pragma once

#include "frame/posts.h"

namespace liunian {

namespace posts {
// Lights the hero page's martial-arts button ahead of its age, for the bag tutorial.
using ShowXingNangButton = Post<void(), "showXingNangButton">;
} // namespace posts

} // namespace liunian
