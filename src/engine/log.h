// The debug log. An error is a fault of the program or its content: the game goes on, but tests and the bot fail on it.
#pragma once

#include <QString>
#include <functional>

namespace liunian {

enum class LogLevel { Info, Error };

void logInfo(const QString& message);
void logError(const QString& message);

// Hears every line of the log for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, const QString&)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    Q_DISABLE_COPY_MOVE(LogListener)

private:
    Callback m_callback;
};

} // namespace liunian
