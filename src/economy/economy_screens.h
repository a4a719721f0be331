// What the economy's rules ask of their screens, which lie above them. Each screen's own file answers its calls at
// start-up (see frame/posts.h).
#pragma once

#include "engine/Row.h"
#include "frame/posts.h"
#include "tables/schema/names.h"

namespace liunian {

struct ItemChoice;

namespace posts {
struct OpenItemChoice {
    using Call = void(ItemChoice);
    static constexpr const char* name = "openItemChoice";
};
struct PickPieceToEngrave {
    using Call = void(const Row<M_XingNang>&);
    static constexpr const char* name = "pickPieceToEngrave";
};
} // namespace posts

// The engraving page, if open, takes the piece to be engraved.
inline void pickPieceToEngrave(const Row<M_XingNang>& piece)
{
    ask<posts::PickPieceToEngrave>(piece);
}

} // namespace liunian
