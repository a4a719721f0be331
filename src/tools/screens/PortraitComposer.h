// The screen of HeadLayer: the composed portrait, a stepper for each layer and the grey of the hair.
#pragma once

#include "tools/generators/HeadLayer.h"
#include "tools/screens/ToolPage.h"

namespace liunian {

class PortraitComposer : public ToolPage {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString portrait READ portrait NOTIFY changed)
    Q_PROPERTY(QVariantList layers READ layers NOTIFY changed)

public:
    void start() override { randomChar(); }

    QString name() const;
    // The layers over each other, each tinted as the composer has it.
    QString portrait() const;
    QVariantList layers() const;

    Q_INVOKABLE void randomChar();
    Q_INVOKABLE void step(int layer, int by);
    Q_INVOKABLE void changeColor(int level);
    Q_INVOKABLE void save() { m_composer.save(); }

private:
    HeadLayer m_composer;
};

} // namespace liunian
