/*
 * Runs batches of file steps on a writer thread that post() starts on demand and that ends when
 * the queue is empty. One mutex guards the queue, the failures and the flags, but steps execute
 * with it released. Waiting for idle, as finish() and the hook before a fork do, also joins the
 * thread.
 */
#include "engine/FileQueue.h"

#include <algorithm>
#include <pthread.h>

namespace liunian {
namespace {

FileQueue* liveQueue = nullptr;

} // namespace

FileQueue::FileQueue()
{
    // A child process has only the thread that forked it: it must not inherit a write half done.
    static const int registered = pthread_atfork(
        [] {
            if (liveQueue)
                liveQueue->waitUntilIdle();
        },
        nullptr, nullptr);
    Q_UNUSED(registered);
    liveQueue = this;
}

FileQueue::~FileQueue()
{
    finish();
    if (liveQueue == this)
        liveQueue = nullptr;
}

void FileQueue::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_isWriting; });
    // Joining with the mutex held cannot deadlock, since a writer that has cleared m_isWriting
    // never locks it again.
    if (m_writer.joinable())
        m_writer.join();
}

void FileQueue::post(Batch batch)
{
    std::unique_lock lock(m_mutex);
    // Only the last waiting batch can give way, which keeps the order: {a} yields to {a, b}, but
    // {a, b} stays ahead of {a}.
    if (!m_isWritingEvery && !m_waiting.empty() &&
        std::ranges::all_of(m_waiting.back().files, [&](const QString& file) { return batch.files.contains(file); }))
        m_waiting.back() = std::move(batch);
    else
        m_waiting.push_back(std::move(batch));
    if (m_isWriting)
        return;
    // The last writer has said it is done, and does nothing more.
    if (m_writer.joinable())
        m_writer.join();
    m_isWriting = true;
    m_writer = std::thread([this] { run(); });
}

void FileQueue::setWritingEveryBatch(bool isEvery)
{
    const std::lock_guard lock(m_mutex);
    m_isWritingEvery = isEvery;
}

void FileQueue::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_waiting.empty()) {
        const Batch batch = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        Status status = Status::ok();
        for (const Step& step : batch.steps) {
            if (status = step(); !status)
                break;
        }
        lock.lock();
        if (!status) {
            m_failures.push_back({status, batch.onFailure});
            // The mutex is held here, so the listener must not call back into the queue.
            if (m_listener)
                m_listener();
        }
    }
    // Cleared under the same lock that found the queue empty, so a concurrent post() is either
    // picked up by the loop or starts a new writer.
    m_isWriting = false;
    m_idle.notify_all();
}

std::vector<FileQueue::Failure> FileQueue::finish()
{
    waitUntilIdle();
    return takeFailures();
}

std::vector<FileQueue::Failure> FileQueue::takeFailures()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_failures, {});
}

void FileQueue::setFailureListener(std::function<void()> listener)
{
    const std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

} // namespace liunian
