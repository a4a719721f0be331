// The developer menu, and over it at most one tool. The tools work on the tables in memory and save nothing; leaving
// puts every table back, so that none of their work can find its way into a player's life.
#pragma once

#include "engine/ScreenStack.h"

namespace liunian {

class DeveloperScene : public Screen {
    Q_OBJECT
    Q_PROPERTY(liunian::ScreenStack* pages READ pages CONSTANT)
    Q_PROPERTY(QStringList tools READ tools CONSTANT)

public:
    DeveloperScene();

    void start() override;
    // Closes the tool, or else leaves for the title.
    Q_INVOKABLE void back() override;

    ScreenStack* pages() { return &m_pages; }
    QStringList tools() const;

    Q_INVOKABLE void openTool(int index);

private:
    void leave();

    ScreenStack m_pages{this};
};

} // namespace liunian
