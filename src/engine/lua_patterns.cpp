#include "engine/lua_patterns.h"

#include "engine/LuaSandbox.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>

// Lua calls back into these and raises its errors by jumping over them: nothing here may own what a destructor frees.
namespace liunian {
namespace {

constexpr char escape = '%';
constexpr int mostCaptures = 32;
// Each item that may repeat nests a call; the machine's stack is not endless.
constexpr int deepest = 200;
constexpr ptrdiff_t openCapture = -1;
constexpr ptrdiff_t positionCapture = -2;

enum class Fault { None, OutOfSteps, TooDeep, Malformed };

struct Capture {
    const char* start;
    ptrdiff_t length; // Or one of the two kinds above.
};

struct Search {
    const SearchBudget* budget;
    const char* text;
    const char* textEnd;
    const char* patternEnd;
    long long granted;
    long long steps; // Left of those granted.
    int depth;
    int captures;
    Capture capture[mostCaptures];
    Fault fault;
    const char* complaint;
    int complaintNumber;
};

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isLower(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

bool isUpper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isAlpha(unsigned char c)
{
    return isLower(c) || isUpper(c);
}

bool isGraph(unsigned char c)
{
    return c > ' ' && c < 127;
}

bool isSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isHex(unsigned char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The classes are those of plain ASCII, whatever the locale: a byte of a longer character is of none.
bool isOfClass(unsigned char c, unsigned char name)
{
    bool isIn = false;
    switch (isUpper(name) ? name - 'A' + 'a' : name) {
    case 'a': isIn = isAlpha(c); break;
    case 'c': isIn = c < ' ' || c == 127; break;
    case 'd': isIn = isDigit(c); break;
    case 'g': isIn = isGraph(c); break;
    case 'l': isIn = isLower(c); break;
    case 'p': isIn = isGraph(c) && !isAlpha(c) && !isDigit(c); break;
    case 's': isIn = isSpace(c); break;
    case 'u': isIn = isUpper(c); break;
    case 'w': isIn = isAlpha(c) || isDigit(c); break;
    case 'x': isIn = isHex(c); break;
    case 'z': isIn = c == 0; break;
    default: return name == c;
    }
    return isUpper(name) ? !isIn : isIn;
}

bool spend(Search& search, long long steps = 1)
{
    search.steps -= steps;
    if (search.steps >= 0)
        return true;
    if (search.fault == Fault::None)
        search.fault = Fault::OutOfSteps;
    return false;
}

const char* refuse(Search& search, const char* complaint, int number = 0)
{
    if (search.fault == Fault::None) {
        search.fault = Fault::Malformed;
        search.complaint = complaint;
        search.complaintNumber = number;
    }
    return nullptr;
}

// `set` points at its '[' and `last` at its ']'.
bool isInSet(unsigned char c, const char* set, const char* last)
{
    const char* at = set + 1;
    const bool isNegated = *at == '^';
    if (isNegated)
        ++at;
    for (; at < last; ++at) {
        if (*at == escape) {
            ++at;
            if (isOfClass(c, static_cast<unsigned char>(*at)))
                return !isNegated;
        } else if (at + 2 < last && at[1] == '-') {
            if (static_cast<unsigned char>(at[0]) <= c && c <= static_cast<unsigned char>(at[2]))
                return !isNegated;
            at += 2;
        } else if (static_cast<unsigned char>(*at) == c) {
            return !isNegated;
        }
    }
    return isNegated;
}

// Just past the single-character item at `item`: a character, a class or a set.
const char* itemEnd(Search& search, const char* item)
{
    const char* at = item + 1;
    if (*item == escape) {
        if (at >= search.patternEnd)
            return refuse(search, "malformed pattern (ends with '%%')");
        return at + 1;
    }
    if (*item != '[')
        return at;
    if (at < search.patternEnd && *at == '^')
        ++at;
    // The first character of a set is taken as it stands, even a ']'.
    for (bool isFirst = true;; isFirst = false) {
        if (at >= search.patternEnd)
            return refuse(search, "malformed pattern (missing ']')");
        if (!isFirst && *at == ']')
            return at + 1;
        if (*at++ == escape && at < search.patternEnd)
            ++at;
    }
}

bool isSingleMatch(const Search& search, const char* at, const char* item, const char* end)
{
    if (at >= search.textEnd)
        return false;
    const auto c = static_cast<unsigned char>(*at);
    switch (*item) {
    case '.': return true;
    case escape: return isOfClass(c, static_cast<unsigned char>(item[1]));
    case '[': return isInSet(c, item, end - 1);
    default: return static_cast<unsigned char>(*item) == c;
    }
}

const char* matchFrom(Search& search, const char* at, const char* pattern);

const char* match(Search& search, const char* at, const char* pattern)
{
    if (search.fault != Fault::None)
        return nullptr;
    if (search.depth >= deepest) {
        search.fault = Fault::TooDeep;
        return nullptr;
    }
    ++search.depth;
    const char* const end = matchFrom(search, at, pattern);
    --search.depth;
    return end;
}

const char* longest(Search& search, const char* at, const char* item, const char* end)
{
    ptrdiff_t count = 0;
    while (isSingleMatch(search, at + count, item, end)) {
        if (!spend(search))
            return nullptr;
        ++count;
    }
    for (; count >= 0; --count) {
        if (const char* const found = match(search, at + count, end + 1); found || search.fault != Fault::None)
            return found;
    }
    return nullptr;
}

const char* shortest(Search& search, const char* at, const char* item, const char* end)
{
    for (;; ++at) {
        if (const char* const found = match(search, at, end + 1); found || search.fault != Fault::None)
            return found;
        if (!isSingleMatch(search, at, item, end))
            return nullptr;
    }
}

const char* withCapture(Search& search, const char* at, const char* pattern, ptrdiff_t kind)
{
    if (search.captures >= mostCaptures)
        return refuse(search, "too many captures");
    search.capture[search.captures++] = {at, kind};
    const char* const found = match(search, at, pattern);
    if (!found)
        --search.captures;
    return found;
}

const char* closingCapture(Search& search, const char* at, const char* pattern)
{
    int open = search.captures - 1;
    while (open >= 0 && search.capture[open].length != openCapture)
        --open;
    if (open < 0)
        return refuse(search, "invalid pattern capture");
    search.capture[open].length = at - search.capture[open].start;
    const char* const found = match(search, at, pattern);
    if (!found)
        search.capture[open].length = openCapture;
    return found;
}

// `%bxy`: from an x to the y that balances it.
const char* balanced(Search& search, const char* at, const char* ends)
{
    if (ends + 1 >= search.patternEnd)
        return refuse(search, "malformed pattern (missing arguments to '%%b')");
    if (at >= search.textEnd || *at != ends[0])
        return nullptr;
    int depth = 1;
    for (const char* next = at + 1; next < search.textEnd; ++next) {
        if (!spend(search))
            return nullptr;
        if (*next == ends[1]) {
            if (--depth == 0)
                return next + 1;
        } else if (*next == ends[0]) {
            ++depth;
        }
    }
    return nullptr;
}

// `%1` to `%9`: the text of a capture again.
const char* sameAsCapture(Search& search, const char* at, char digit)
{
    const int index = digit - '1';
    if (index < 0 || index >= search.captures || search.capture[index].length == openCapture)
        return refuse(search, "invalid capture index %%%d", index + 1);
    const Capture& capture = search.capture[index];
    if (capture.length == positionCapture || search.textEnd - at < capture.length || !spend(search, capture.length) ||
        std::memcmp(capture.start, at, size_t(capture.length)) != 0)
        return nullptr;
    return at + capture.length;
}

const char* matchFrom(Search& search, const char* at, const char* pattern)
{
    const char* const patternEnd = search.patternEnd;
    for (;;) {
        if (!spend(search))
            return nullptr;
        if (pattern >= patternEnd)
            return at;
        switch (*pattern) {
        case '(':
            if (pattern + 1 < patternEnd && pattern[1] == ')')
                return withCapture(search, at, pattern + 2, positionCapture);
            return withCapture(search, at, pattern + 1, openCapture);
        case ')': return closingCapture(search, at, pattern + 1);
        case '$':
            if (pattern + 1 == patternEnd)
                return at == search.textEnd ? at : nullptr;
            break;
        case escape:
            if (pattern + 1 >= patternEnd)
                break;
            if (pattern[1] == 'b') {
                at = balanced(search, at, pattern + 2);
                if (!at)
                    return nullptr;
                pattern += 4;
                continue;
            }
            if (pattern[1] == 'f') {
                pattern += 2;
                if (pattern >= patternEnd || *pattern != '[')
                    return refuse(search, "missing '[' after '%%f' in pattern");
                const char* const end = itemEnd(search, pattern);
                if (!end)
                    return nullptr;
                const auto before = static_cast<unsigned char>(at == search.text ? '\0' : at[-1]);
                const auto after = static_cast<unsigned char>(at < search.textEnd ? *at : '\0');
                if (isInSet(before, pattern, end - 1) || !isInSet(after, pattern, end - 1))
                    return nullptr;
                pattern = end;
                continue;
            }
            if (isDigit(static_cast<unsigned char>(pattern[1]))) {
                at = sameAsCapture(search, at, pattern[1]);
                if (!at)
                    return nullptr;
                pattern += 2;
                continue;
            }
            break;
        default: break;
        }

        const char* const end = itemEnd(search, pattern);
        if (!end)
            return nullptr;
        switch (end < patternEnd ? *end : '\0') {
        case '?':
            if (isSingleMatch(search, at, pattern, end)) {
                if (const char* const found = match(search, at + 1, end + 1); found || search.fault != Fault::None)
                    return found;
            }
            pattern = end + 1;
            continue;
        case '+': return isSingleMatch(search, at, pattern, end) ? longest(search, at + 1, pattern, end) : nullptr;
        case '*': return longest(search, at, pattern, end);
        case '-': return shortest(search, at, pattern, end);
        default:
            if (!isSingleMatch(search, at, pattern, end))
                return nullptr;
            ++at;
            pattern = end;
        }
    }
}

const SearchBudget* budgetOf(lua_State* state)
{
    return static_cast<const SearchBudget*>(lua_touserdata(state, lua_upvalueindex(1)));
}

void begin(Search& search, lua_State* state, const char* text, size_t size, const char* pattern, size_t patternSize)
{
    search.budget = budgetOf(state);
    search.text = text;
    search.textEnd = text + size;
    search.patternEnd = pattern + patternSize;
    search.granted = search.steps = search.budget->left(state);
    search.depth = 0;
    search.captures = 0;
    search.fault = Fault::None;
    search.complaint = nullptr;
    search.complaintNumber = 0;
}

// Tells the budget what the search took so far, and grants it what is left: a replacement may search in turn.
void settle(Search& search, lua_State* state)
{
    search.budget->spend(state, search.granted - search.steps);
    search.granted = search.steps = search.budget->left(state);
}

int raise(lua_State* state, const char* complaint)
{
    char place[512];
    std::snprintf(place, sizeof place, "%s", qUtf8Printable(LuaSandbox::where(state)));
    if (place[0] == '\0')
        return luaL_error(state, "%s", complaint);
    lua_pushfstring(state, "%s: %s", place, complaint);
    return lua_error(state);
}

int raiseFault(lua_State* state, Search& search)
{
    settle(search, state);
    char complaint[128];
    switch (search.fault) {
    case Fault::OutOfSteps: return raise(state, "the pattern searches the text without end");
    case Fault::TooDeep: return raise(state, "the pattern is too complex");
    default:
        std::snprintf(complaint, sizeof complaint, search.complaint, search.complaintNumber);
        return raise(state, complaint);
    }
}

void pushCapture(lua_State* state, const Search& search, int index, const char* start, const char* end)
{
    if (index >= search.captures) {
        if (index != 0) {
            char complaint[64];
            std::snprintf(complaint, sizeof complaint, "invalid capture index %%%d", index + 1);
            raise(state, complaint);
        }
        lua_pushlstring(state, start, size_t(end - start));
        return;
    }
    const Capture& capture = search.capture[index];
    if (capture.length == openCapture)
        raise(state, "unfinished capture");
    else if (capture.length == positionCapture)
        lua_pushinteger(state, capture.start - search.text + 1);
    else
        lua_pushlstring(state, capture.start, size_t(capture.length));
}

// The captures, or the whole match if there are none and `start` is given.
int pushCaptures(lua_State* state, const Search& search, const char* start, const char* end)
{
    const int count = search.captures == 0 && start ? 1 : search.captures;
    luaL_checkstack(state, count, "too many captures");
    for (int index = 0; index < count; ++index)
        pushCapture(state, search, index, start, end);
    return count;
}

// From 1 or from the end, as the library counts; 0-based, and beyond the text when it starts after it.
size_t startOf(lua_Integer position, size_t size)
{
    if (position > 0)
        return size_t(position) - 1;
    if (position == 0 || position < -lua_Integer(size))
        return 0;
    return size_t(lua_Integer(size) + position);
}

bool hasSpecials(const char* pattern, size_t size)
{
    for (const char* special = "^$*+?.([%-"; *special; ++special) {
        if (std::memchr(pattern, *special, size))
            return true;
    }
    return false;
}

// Every place where the text could begin is tried, and every character compared counts.
const char* findPlain(Search& search, const char* from, const char* wanted, size_t size)
{
    if (size == 0)
        return from;
    if (size_t(search.textEnd - from) < size)
        return nullptr;
    const char* const last = search.textEnd - size;
    for (const char* at = from; at <= last; ++at) {
        at = static_cast<const char*>(std::memchr(at, *wanted, size_t(last - at) + 1));
        if (!at)
            return nullptr;
        size_t same = 1;
        while (same < size && at[same] == wanted[same])
            ++same;
        if (!spend(search, 1 + static_cast<long long>(same) + (at - from) / 64))
            return nullptr;
        if (same == size)
            return at;
        from = at;
    }
    return nullptr;
}

int findOrMatch(lua_State* state, bool isFind)
{
    size_t size = 0;
    size_t patternSize = 0;
    const char* const text = luaL_checklstring(state, 1, &size);
    const char* pattern = luaL_checklstring(state, 2, &patternSize);
    const size_t from = startOf(luaL_optinteger(state, 3, 1), size);
    if (from > size) {
        luaL_pushfail(state);
        return 1;
    }
    Search search;
    begin(search, state, text, size, pattern, patternSize);
    if (isFind && (lua_toboolean(state, 4) || !hasSpecials(pattern, patternSize))) {
        const char* const found = findPlain(search, text + from, pattern, patternSize);
        if (search.fault != Fault::None)
            return raiseFault(state, search);
        settle(search, state);
        if (!found) {
            luaL_pushfail(state);
            return 1;
        }
        lua_pushinteger(state, found - text + 1);
        lua_pushinteger(state, lua_Integer(found - text) + lua_Integer(patternSize));
        return 2;
    }

    const bool isAnchored = patternSize > 0 && *pattern == '^';
    if (isAnchored)
        ++pattern;
    const char* at = text + from;
    do {
        search.captures = 0;
        const char* const end = match(search, at, pattern);
        if (search.fault != Fault::None)
            return raiseFault(state, search);
        if (end) {
            settle(search, state);
            if (!isFind)
                return pushCaptures(state, search, at, end);
            lua_pushinteger(state, at - text + 1);
            lua_pushinteger(state, end - text);
            return 2 + pushCaptures(state, search, nullptr, nullptr);
        }
    } while (at++ < search.textEnd && !isAnchored);
    settle(search, state);
    luaL_pushfail(state);
    return 1;
}

int find(lua_State* state)
{
    return findOrMatch(state, true);
}

int matchText(lua_State* state)
{
    return findOrMatch(state, false);
}

// Where gmatch goes on from, and where its last match ended, which an empty match may not end again.
struct Walk {
    size_t from;
    size_t lastEnd;
    bool hasMatched;
};

int walkOn(lua_State* state)
{
    size_t size = 0;
    size_t patternSize = 0;
    const char* const text = lua_tolstring(state, lua_upvalueindex(2), &size);
    const char* const pattern = lua_tolstring(state, lua_upvalueindex(3), &patternSize);
    auto* const walk = static_cast<Walk*>(lua_touserdata(state, lua_upvalueindex(4)));
    Search search;
    begin(search, state, text, size, pattern, patternSize);
    for (const char* at = text + walk->from; at <= search.textEnd; ++at) {
        search.captures = 0;
        const char* const end = match(search, at, pattern);
        if (search.fault != Fault::None)
            return raiseFault(state, search);
        if (end && !(walk->hasMatched && size_t(end - text) == walk->lastEnd)) {
            walk->from = walk->lastEnd = size_t(end - text);
            walk->hasMatched = true;
            settle(search, state);
            return pushCaptures(state, search, at, end);
        }
    }
    walk->from = size + 1;
    settle(search, state);
    return 0;
}

int gmatch(lua_State* state)
{
    size_t size = 0;
    luaL_checklstring(state, 1, &size);
    luaL_checkstring(state, 2);
    size_t from = startOf(luaL_optinteger(state, 3, 1), size);
    if (from > size)
        from = size + 1;
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    auto* const walk = static_cast<Walk*>(lua_newuserdatauv(state, sizeof(Walk), 0));
    *walk = {from, 0, false};
    lua_pushcclosure(state, walkOn, 4);
    return 1;
}

void addFormatted(lua_State* state, Search& search, luaL_Buffer& out, const char* start, const char* end)
{
    size_t size = 0;
    const char* const format = lua_tolstring(state, 3, &size);
    if (!spend(search, static_cast<long long>(size)))
        return;
    for (const char* at = format; at < format + size; ++at) {
        if (*at != escape) {
            luaL_addchar(&out, *at);
            continue;
        }
        ++at;
        if (at < format + size && *at == escape) {
            luaL_addchar(&out, escape);
        } else if (at < format + size && isDigit(static_cast<unsigned char>(*at))) {
            if (*at == '0') {
                luaL_addlstring(&out, start, size_t(end - start));
            } else {
                pushCapture(state, search, *at - '1', start, end);
                luaL_tolstring(state, -1, nullptr);
                lua_remove(state, -2);
                luaL_addvalue(&out);
            }
        } else {
            raise(state, "invalid use of '%' in replacement string");
        }
    }
}

// Whether the match was replaced: a replacement of false or nil keeps it.
bool addReplacement(lua_State* state, Search& search, luaL_Buffer& out, const char* start, const char* end, int kind)
{
    if (kind == LUA_TSTRING || kind == LUA_TNUMBER) {
        addFormatted(state, search, out, start, end);
        return true;
    }
    settle(search, state);
    if (kind == LUA_TFUNCTION) {
        lua_pushvalue(state, 3);
        const int count = pushCaptures(state, search, start, end);
        lua_call(state, count, 1);
    } else {
        pushCapture(state, search, 0, start, end);
        lua_gettable(state, 3);
    }
    search.granted = search.steps = search.budget->left(state);
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        luaL_addlstring(&out, start, size_t(end - start));
        return false;
    }
    if (!lua_isstring(state, -1)) {
        char complaint[64];
        std::snprintf(complaint, sizeof complaint, "invalid replacement value (a %s)", luaL_typename(state, -1));
        raise(state, complaint);
    }
    luaL_addvalue(&out);
    return true;
}

int substitute(lua_State* state)
{
    size_t size = 0;
    size_t patternSize = 0;
    const char* const text = luaL_checklstring(state, 1, &size);
    const char* pattern = luaL_checklstring(state, 2, &patternSize);
    const int kind = lua_type(state, 3);
    const lua_Integer most = luaL_optinteger(state, 4, lua_Integer(size) + 1);
    luaL_argexpected(state, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE,
                     3, "string/function/table");
    Search search;
    begin(search, state, text, size, pattern, patternSize);
    const bool isAnchored = patternSize > 0 && *pattern == '^';
    if (isAnchored)
        ++pattern;
    luaL_Buffer out;
    luaL_buffinit(state, &out);
    const char* at = text;
    const char* lastEnd = nullptr;
    lua_Integer count = 0;
    bool isChanged = false;
    while (count < most) {
        search.captures = 0;
        const char* const end = match(search, at, pattern);
        if (search.fault != Fault::None)
            return raiseFault(state, search);
        if (end && end != lastEnd) {
            ++count;
            isChanged = addReplacement(state, search, out, at, end, kind) || isChanged;
            if (search.fault != Fault::None)
                return raiseFault(state, search);
            at = lastEnd = end;
        } else if (at < search.textEnd) {
            luaL_addchar(&out, *at++);
        } else {
            break;
        }
        if (isAnchored)
            break;
    }
    settle(search, state);
    if (isChanged) {
        luaL_addlstring(&out, at, size_t(search.textEnd - at));
        luaL_pushresult(&out);
    } else {
        lua_pushvalue(state, 1);
    }
    lua_pushinteger(state, count);
    return 2;
}

} // namespace

void setPatternSearches(lua_State* state, const SearchBudget* budget)
{
    const luaL_Reg searches[] = {{"find", find}, {"match", matchText}, {"gmatch", gmatch}, {"gsub", substitute}};
    for (const luaL_Reg& search : searches) {
        lua_pushlightuserdata(state, const_cast<SearchBudget*>(budget));
        lua_pushcclosure(state, search.func, 1);
        lua_setfield(state, -2, search.name);
    }
}

} // namespace liunian
