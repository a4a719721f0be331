// A button for each pass of one generator or repair.
#pragma once

#include "tools/passes.h"
#include "tools/screens/ToolPage.h"

namespace liunian {

class PassPage : public ToolPage {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList passes READ passes CONSTANT)

public:
    explicit PassPage(const PassSet& set) : m_set(set) {}

    void start() override
    {
        // Does the same as a press of the first button, so its report is logged too; the index
        // check in run() covers an empty set.
        if (m_set.runsFirst)
            run(0);
    }

    QString title() const { return m_set.title; }
    QVariantList passes() const
    {
        return listOf(m_set.passes, [](const Pass& pass) { return pass.label; });
    }

    Q_INVOKABLE void run(int index)
    {
        if (isIndexOf(index, m_set.passes))
            runAndReport(m_set.passes[index]);
    }

private:
    // A reference, not a copy: the set must outlive the page, as those of passSets() and
    // testScenes() do.
    const PassSet& m_set;
};

} // namespace liunian
