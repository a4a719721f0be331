// Unique names for the rows made in play and for save files.
#pragma once

#include <QString>

#include <cstdint>

namespace liunian::ID {

// A name is a time, in 100 ns ticks since 1601, followed by a counter that runs from 9000 to 9999.
class Sequence {
public:
    // Never repeats, even when the clock stands still or is set back.
    QString next(std::int64_t now);

private:
    std::int64_t m_ticks = 0;
    int m_counter = 0;
};

// 22 digits: too many for any number type, so keep it as text in Lua and QML too.
QString create();

} // namespace liunian::ID
