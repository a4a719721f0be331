// The searches of the string library, written for the sandbox: a search counts its steps against the script's
// allowance, so that no pattern, however it backtracks, can hold the game.
#pragma once

struct lua_State;

namespace liunian {

// How many steps a search may still take, and how many it took.
struct SearchBudget {
    long long (*left)(lua_State* state);
    void (*spend)(lua_State* state, long long steps);
};

// Sets find, match, gmatch and gsub in the table at the top of the stack. The budget must outlive the state.
void setPatternSearches(lua_State* state, const SearchBudget* budget);

} // namespace liunian
