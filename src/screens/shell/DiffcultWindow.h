// The last step of character creation: the difficulty. One that is still locked can be read about, but not started.
#pragma once

#include "engine/Screen.h"
#include "shell/new_life.h"

namespace liunian {

class DiffcultWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList levels READ levels NOTIFY changed)
    Q_PROPERTY(QString desc READ desc NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)

public:
    explicit DiffcultWindow(NewHero choices);

    QVariantList levels() const;
    QString desc() const;
    bool canStart() const;

    // From 0 for the easiest.
    Q_INVOKABLE void SelectDiffuclt(int index);
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    NewHero m_choices;
};

} // namespace liunian
