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
    std::vector<Pass> passes;
    bool runsFirst = true; // The first runs when the set is opened.
};

const std::vector<PassSet>& passSets();
// The test scenes: a fight of a fixed line-up, the test conversation and a line in the log. Nothing runs on opening.
const PassSet& testScenes();

// Runs the pass, then logs that it is done and which tables have grown or shrunk.
void runAndReport(const Pass& pass);

} // namespace liunian
