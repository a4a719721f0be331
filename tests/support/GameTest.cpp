/*
 * Surrounds a test with one run of the game and turns logged errors into test failures.
 */
#include "support/GameTest.h"

#include "engine/files.h"
#include "engine/random.h"
#include "engine/service.h"
#include "tables/tables.h"

namespace liunian {

// m_errors is declared before the listener that writes to it, so it exists first and outlives it.
GameTest::GameTest()
    : m_listener([this](LogLevel level, const QString& message) {
          if (level == LogLevel::Error)
              m_errors << message;
      })
{
    setDataFolder(m_dataFolder.path());
    seedRandom(1);
    if (const Status status = loadDesignData(); !status)
        logError(status.message());
}

GameTest::~GameTest()
{
    // The services go first, so that an error logged while they shut down still counts.
    resetServices();
    EXPECT_EQ(takeErrors(), "");
}

QString GameTest::takeErrors()
{
    return std::exchange(m_errors, {}).join('\n');
}

} // namespace liunian
