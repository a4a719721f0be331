#include "persistence/save_problems.h"

#include <QDebug>
#include <QStringList>

#include <utility>

namespace DB {
namespace {

ProblemListener currentListener;
QStringList undelivered;

} // namespace

void setProblemListener(ProblemListener listener)
{
    currentListener = std::move(listener);
    if (!currentListener)
        return;
    for (const QString& message : std::exchange(undelivered, {}))
        currentListener(message);
}

void reportProblem(const QString& message, const QString& detail)
{
    qWarning().noquote() << message << detail;
    if (currentListener)
        currentListener(message);
    else if (!undelivered.contains(message))
        undelivered.append(message);
}

} // namespace DB
