// Copies the debug log into a file that starts anew with every run, and lists the latest errors over the game.
#pragma once

#include "engine/Screen.h"
#include "engine/log.h"

#include <QFile>

namespace liunian {

class OutLog : public Screen {
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)
    // Until it has a line to list, its view waits for the first frame.
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)

public:
    OutLog();

    void HandleLog(LogLevel level, const QString& line);

    // Oldest first. The list is shown while it has any.
    QStringList lines() const { return m_lines; }
    bool isShown() const { return !m_lines.isEmpty(); }
    QString version() const;

    Q_INVOKABLE void dismiss();

private:
    QFile m_file;
    QStringList m_lines;
    LogListener m_listener;
};

} // namespace liunian
