// Explains one topic of the game in numbered items.
#pragma once

#include "engine/Screen.h"
#include "shell/help_texts.h"

namespace liunian {

class HelpWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString topic READ topic CONSTANT)
    Q_PROPERTY(QStringList items READ items CONSTANT)

public:
    explicit HelpWindow(HelpType type) : m_help(helpOn(type)) {}

    QString topic() const { return m_help.topic; }
    QStringList items() const { return m_help.items; }

    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    HelpText m_help;
};

} // namespace liunian
