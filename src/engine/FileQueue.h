// Writes files on a thread of their own, so that the disk never holds up a tap. Batches are written one after the
// other, in the order they were handed in, and the steps of a batch in their order, stopping at the first that fails:
// a kill at any moment leaves the files as some prefix of the batches would.
#pragma once

#include "engine/Status.h"

#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace liunian {

class FileQueue {
public:
    using Step = std::function<Status()>;
    struct Batch {
        // The files that the steps replace.
        QStringList files;
        std::vector<Step> steps;
        // Called on the game's thread when the failure is taken.
        std::function<void()> onFailure;
    };
    struct Failure {
        Status status;
        std::function<void()> onFailure;
    };

    FileQueue();
    // Whatever was handed in reaches the disk before the game closes.
    ~FileQueue();
    Q_DISABLE_COPY_MOVE(FileQueue)

    // A batch that has not started yet gives way to a later one that replaces at least the same files, since the later
    // one would have written over it at once; unless every batch is to be written, as when what they cost is counted.
    void post(Batch batch);
    void setWritingEveryBatch(bool isEvery);
    // Waits until every batch is written, and returns the failures not yet taken.
    std::vector<Failure> finish();
    // The failures since they were last taken, without waiting.
    std::vector<Failure> takeFailures();

    // Told on the writing thread of each failure; whoever listens must move it on to the game's own thread.
    void setFailureListener(std::function<void()> listener);

private:
    void run();
    void waitUntilIdle();

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Batch> m_waiting;
    std::vector<Failure> m_failures;
    std::function<void()> m_listener;
    bool m_isWriting = false;
    bool m_isWritingEvery = false;
    // Runs only while there is something to write, so that an idle game holds no thread and may fork.
    std::thread m_writer;
};

} // namespace liunian
