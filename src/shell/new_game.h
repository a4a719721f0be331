// What a new life does to the design content before its first save. It stands above the features whose rows it fills.
#pragma once

namespace liunian::DB {

// Turns the design content into the world of a new life and saves it. The hero and M_Option are already filled in.
void InitDB();

} // namespace liunian::DB
