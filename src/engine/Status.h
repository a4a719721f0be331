// The outcome of something that can fail for reasons outside the program: a full disk, a damaged file, a broken script.
#pragma once

#include <QString>
#include <optional>

namespace liunian {

class [[nodiscard]] Status {
public:
    // What the player can be told beyond that it failed.
    enum class Cause { Other, NewerVersion, NoWriting };

    static Status ok() { return {}; }
    static Status failure(const QString& message, Cause cause = Cause::Other)
    {
        Status status;
        status.m_failure = message;
        status.m_cause = cause;
        return status;
    }

    explicit operator bool() const { return !m_failure; }
    QString message() const { return m_failure.value_or(QString()); }
    Cause cause() const { return m_cause; }

private:
    std::optional<QString> m_failure;
    Cause m_cause = Cause::Other;
};

} // namespace liunian
