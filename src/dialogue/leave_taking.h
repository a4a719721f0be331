// The back key in a conversation takes the choice by which the hero leaves it, where the menu has one.
#pragma once

#include <optional>

namespace liunian {

// The choice of the menu on offer that takes leave: the one that its script marks, or else the last one worded as a
// leave-taking. None while no menu is offered, or where every choice does something.
std::optional<int> leaveTakingChoice();

} // namespace liunian
