// The outcome of something that can fail for reasons outside the program: a full disk, a damaged file, a broken script.
#pragma once

#include <QString>
#include <optional>

namespace liunian {

class [[nodiscard]] Status {
public:
    static Status ok() { return {}; }
    static Status failure(const QString& message)
    {
        Status status;
        status.m_failure = message;
        return status;
    }

    explicit operator bool() const { return !m_failure; }
    QString message() const { return m_failure.value_or(QString()); }

private:
    std::optional<QString> m_failure;
};

} // namespace liunian
