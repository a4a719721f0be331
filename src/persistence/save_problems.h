// How the save layer tells the player that something could not be written or read.
#pragma once

#include "engine/Status.h"

#include <QString>

#include <functional>

namespace liunian::DB {

using ProblemListener = std::function<void(const QString& message)>;

// Problems that arose while nobody listened, such as a damaged key file at start-up, are delivered at once.
void setProblemListener(ProblemListener listener);

// Logs the technical `detail` and hands `message`, which is worded for the player, to the listener.
void reportProblem(const QString& message, const QString& detail);
// Whether a write went through. One that did not is reported.
bool confirmWritten(const Status& status);

} // namespace liunian::DB
