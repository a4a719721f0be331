// The champion's moment after the final. Closing it brings the reward.
#pragma once

#include "engine/Screen.h"

#include <functional>

namespace liunian {

class WuLinDaHuiWinWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString champion READ champion NOTIFY changed)
    Q_PROPERTY(QString portrait READ portrait NOTIFY changed)

public:
    explicit WuLinDaHuiWinWindow(std::function<void()> action) : m_action(std::move(action)) {}

    void start() override;

    QString champion() const;
    QString portrait() const;

    Q_INVOKABLE void claim();

private:
    std::function<void()> m_action;
};

} // namespace liunian
