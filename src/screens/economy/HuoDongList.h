// The base of the screens that are a list of things to do, each drawn by HuoDongOption.qml.
#pragma once

#include "engine/Screen.h"

#include <functional>

namespace liunian {

struct HuoDongOptionParam {
    QString title;
    // For a locked row, the reason.
    QString detail;
    QString icon;
    std::function<void()> action;
    bool interactable = true;
    bool costsActionPoint = false;
    // Whom the row leads to; shown in place of the icon.
    QString portrait;
    // How far the row's figure has come, from 0 to 1, if it has one.
    std::optional<float> progress;
};

class HuoDongList : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using Options = std::vector<HuoDongOptionParam>;

    void start() override { refresh(); }
    void refresh() override;

    QVariantList rows() const;
    // The row with that title, or -1.
    int indexOf(const QString& title) const;

    Q_INVOKABLE void ClickAction(int index);

protected:
    virtual Options createOptions() = 0;

private:
    Options m_options;
};

} // namespace liunian
