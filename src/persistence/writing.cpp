/*
 * Owns the queue that writes save files and turns its failures into reports. The queue's listener
 * posts reportFailedWrites to the application's event loop, while finishSaving waits and reports
 * directly.
 */
#include "persistence/writing.h"

#include "engine/service.h"
#include "persistence/key_file.h"
#include "persistence/save_problems.h"

#include <QCoreApplication>

namespace liunian::DB {
namespace {

// For as long as the program runs, or until asked otherwise.
bool isWritingEverySave = false;

struct Writing {
    Writing()
    {
        // The queue takes the flag when it is constructed, so a choice made earlier still holds
        // for it.
        queue.setWritingEveryBatch(isWritingEverySave);
        queue.setFailureListener([] {
            // Queued, so that the report runs in the application's thread and not inside the
            // queue's callback.
            if (QCoreApplication* const application = QCoreApplication::instance())
                QMetaObject::invokeMethod(application, &reportFailedWrites, Qt::QueuedConnection);
        });
    }

    FileQueue queue;
};

bool report(std::vector<FileQueue::Failure> failures)
{
    for (FileQueue::Failure& failure : failures) {
        keysUnwritten();
        // The batch's own callback is optional and runs before the player is told.
        if (failure.onFailure)
            failure.onFailure();
        confirmWritten(failure.status);
    }
    return failures.empty();
}

} // namespace

void write(FileQueue::Batch batch)
{
    service<Writing>().queue.post(std::move(batch));
}

bool finishSaving()
{
    return report(service<Writing>().queue.finish());
}

void reportFailedWrites()
{
    report(service<Writing>().queue.takeFailures());
}

void writeEverySave(bool isEvery)
{
    isWritingEverySave = isEvery;
    service<Writing>().queue.setWritingEveryBatch(isEvery);
}

} // namespace liunian::DB
