// The scene in which a life is lived: one page between the status bar and the bar of main buttons.
#pragma once

#include "engine/ScreenStack.h"
#include "screens/shell/GameMiddle.h"
#include "screens/shell/Top.h"

namespace liunian {

class MainScene : public Screen {
    Q_OBJECT
    Q_PROPERTY(liunian::ScreenStack* pages READ pages CONSTANT)
    Q_PROPERTY(liunian::Screen* top MEMBER m_top CONSTANT)
    Q_PROPERTY(liunian::Screen* middle READ middle CONSTANT)
    Q_PROPERTY(bool isInConversation READ isInConversation NOTIFY changed)

public:
    MainScene();

    void start() override;
    // Brings the page and both bars up to date.
    void refresh() override;
    void back() override;

    // The old page is closed before the new one is made.
    void showPage(const std::function<Screen*()>& make);

    bool isInConversation() const;
    ScreenStack* pages() { return &m_pages; }
    Screen* middle() const { return m_middle; }

private:
    ScreenStack m_pages{this};
    Screen* m_top = new Top(this);
    GameMiddle* m_middle = new GameMiddle(this);
};

} // namespace liunian
