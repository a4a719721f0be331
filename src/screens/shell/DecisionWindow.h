// Asks before a step that concerns a whole life, with the face of the hero in question.
#pragma once

#include "engine/Screen.h"

#include <functional>

namespace liunian {

class DecisionWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString portrait MEMBER m_portrait CONSTANT)
    Q_PROPERTY(QString question MEMBER m_question CONSTANT)
    Q_PROPERTY(QString yes MEMBER m_yes CONSTANT)

public:
    DecisionWindow(QString portrait, QString question, QString yes, std::function<void()> act)
        : m_portrait(std::move(portrait)), m_question(std::move(question)), m_yes(std::move(yes)), m_act(std::move(act))
    {
    }

    Q_INVOKABLE void cancel() { close(); }
    void back() override { cancel(); }
    Q_INVOKABLE void confirm()
    {
        if (isClosed())
            return;
        close();
        m_act();
    }

private:
    QString m_portrait;
    QString m_question;
    QString m_yes;
    std::function<void()> m_act;
};

} // namespace liunian
