// Shows the running tutorial: the teacher's words, and a spotlight outside of which nothing can be tapped. It stands
// back while a conversation runs or the year turns. Features reach it through GameTutor.
#pragma once

#include "engine/Screen.h"
#include "screens/shell/tutorial_pages.h"

namespace liunian {

class TutorOverlay : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QVariantMap page READ pageForView NOTIFY changed)
    Q_PROPERTY(QVariantMap teacher MEMBER m_teacher NOTIFY changed)
    Q_PROPERTY(QVariantMap finger READ finger NOTIFY fingerChanged)

public:
    TutorOverlay();

    void begin(TutorListen topic);
    void turnPage();
    void finish();

    bool isRunning() const { return !m_steps.empty(); }
    bool isShown() const;
    bool holdsBack() const override { return isRunning(); }
    QString awaitedControl() const;

    // The page's own button. The view also offers it when the control that a page waits for cannot be found.
    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();

signals:
    void fingerChanged();

private:
    void presentSoon(float seconds = 0);
    void present();
    void showPage();
    void abandon();
    QVariantMap pageForView() const;
    QVariantMap finger() const;

    TutorListen m_listen{};
    std::vector<TutorStep> m_steps;
    size_t m_index = 0;
    std::optional<TutorPage> m_page;
    QVariantMap m_teacher;
    TutorBattlePoint m_finger{this};
    // One tap may pass several controls that each ask for the next page. It still turns only one.
    bool m_hasJustTurned = false;
};

} // namespace liunian
