// The generators and repairs that the developer menu offers: for each subject, the passes that can be run by hand.
#pragma once

#include <QString>
#include <vector>

namespace liunian {

struct Pass {
    QString label;
    void (*run)();
};

struct PassSet {
    QString title;
    // The first runs when the set is opened.
    std::vector<Pass> passes;
};

const std::vector<PassSet>& passSets();

// Runs the pass, then logs that it is done and which tables have grown or shrunk.
void runAndReport(const Pass& pass);

} // namespace liunian
