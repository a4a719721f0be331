// Finds people by a part of their name, and takes the hero to them.
#pragma once

#include "screens/economy/HuoDongWindow.h"

namespace liunian {

class VandorWindow : public HuoDongWindow {
    Q_OBJECT

public:
    QString title() const override { return "寻访侠客"; }
    std::vector<Destination> destinations() const override { return findPeople(m_text); }

    Q_INVOKABLE void OnValueChange(const QString& text)
    {
        m_text = text;
        refresh();
    }

private:
    QString m_text;
};

} // namespace liunian
