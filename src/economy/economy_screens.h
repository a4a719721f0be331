// What the economy's rules ask of their screens, which lie above them. Each screen's own file answers its calls at
// start-up (see frame/posts.h).
#pragma once

#include "engine/Row.h"
#include "frame/posts.h"
#include "tables/schema/names.h"

namespace liunian {

struct ItemChoice;

namespace posts {
// The window in which the player makes the choice (openItemChoice).
using OpenItemChoice = Post<void(ItemChoice), "openItemChoice">;
// The engraving page, if open, takes the piece to be engraved.
using PickPieceToEngrave = Post<void(const Row<M_XingNang>&), "pickPieceToEngrave">;
} // namespace posts

} // namespace liunian
