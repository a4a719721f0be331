// The fixture of every test: a fresh run of the game on the design data, with seeded dice and a data folder of its own.
// A logged error fails the test, unless the test takes it.
#pragma once

#include "engine/Row.h"
#include "engine/log.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace liunian {

template <class T>
void PrintTo(const NameKey<T>& name, std::ostream* out)
{
    ::PrintTo(name, out);
}

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // The errors logged so far, one a line; they no longer fail the test.
    QString takeErrors();

private:
    QTemporaryDir m_dataFolder;
    QStringList m_errors;
    LogListener m_listener;
};

} // namespace liunian
