// The screen of NPCTouXiangCreate: its preview, its selector rows and a button for each of its jobs.
#pragma once

#include "tools/generators/NPCTouXiangCreate.h"
#include "tools/screens/ToolPage.h"

namespace liunian {

class PortraitEditor : public ToolPage {
    Q_OBJECT
    Q_PROPERTY(QVariantMap preview READ preview NOTIFY changed)
    Q_PROPERTY(QVariantList selectors READ selectors NOTIFY changed)
    Q_PROPERTY(QVariantList jobs READ jobs CONSTANT)

public:
    PortraitEditor();

    QVariantMap preview() const;
    QVariantList selectors() const;
    QVariantList jobs() const;

    // Forwards if `by` is positive, else backwards.
    Q_INVOKABLE void step(int selector, int by);
    Q_INVOKABLE void run(int job);

private:
    struct Selector {
        QString name;
        NPCTouXiangToggle* toggle;
    };

    NPCTouXiangCreate m_editor;
    std::vector<Selector> m_selectors;
};

} // namespace liunian
