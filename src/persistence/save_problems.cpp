/*
 * Passes problem messages worded for the player to a single listener, and keeps them in a list
 * while none is set.
 */
#include "persistence/save_problems.h"

#include "engine/log.h"
#include "engine/service.h"

#include <QStringList>

namespace liunian::DB {
namespace {

struct Problems {
    ProblemListener listener;
    QStringList undelivered;
};

} // namespace

void setProblemListener(ProblemListener listener)
{
    auto& problems = service<Problems>();
    problems.listener = std::move(listener);
    if (!problems.listener)
        return;
    // The list is emptied before the first delivery, so setting a listener again does not repeat
    // old messages.
    for (const QString& message : std::exchange(problems.undelivered, {}))
        problems.listener(message);
}

void reportProblem(const QString& message, const QString& detail)
{
    logInfo(message + ' ' + detail);
    auto& problems = service<Problems>();
    // Duplicates are dropped while waiting: a write failing five times before a listener exists is
    // delivered once, but five times to a listener already there.
    if (problems.listener)
        problems.listener(message);
    else if (!problems.undelivered.contains(message))
        problems.undelivered.append(message);
}

bool confirmWritten(const Status& status)
{
    if (!status)
        reportProblem(status.cause() == Status::Cause::NoWriting ? "保存失败：游戏无权写入存档目录"
                                                                 : "保存失败，请检查存储空间",
                      status.message());
    return bool(status);
}

} // namespace liunian::DB
