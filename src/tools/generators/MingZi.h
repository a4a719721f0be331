// Derives the pools of surnames and given names from the authored list of full names.
#pragma once

namespace liunian::MingZi {

// Adds what the pools lack, in order of first appearance.
void fillNamePools();

} // namespace liunian::MingZi
