// A page of the developer scene. It shows what is logged while it is open.
#pragma once

#include "engine/Screen.h"
#include "engine/log.h"

namespace liunian {

class ToolPage : public Screen {
    Q_OBJECT
    // Markup, the newest line last.
    Q_PROPERTY(QStringList log MEMBER m_log NOTIFY logged)

public:
    ToolPage();

    Q_INVOKABLE void back() override { close(); }

signals:
    void logged();

private:
    void append(const QString& line);

    QStringList m_log;
    bool m_isNewsPending = false;
    LogListener m_listener;
};

} // namespace liunian
