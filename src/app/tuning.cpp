#include "app/tuning.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace liunian {
namespace {

// Each thread that draws a picture with words in it opens the fonts for itself, and keeps them.
constexpr int mostDrawingThreads = 4;

// Pictures are made on several threads and dropped on another. With a heap for each thread, and fresh pages for each
// large picture, their memory is seldom used twice.
void shareOneHeap()
{
#ifdef __GLIBC__
    constexpr int largestReusedBlock = 16 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestReusedBlock);
    mallopt(M_TRIM_THRESHOLD, largestReusedBlock);
#endif
}

} // namespace

void tuneProcess()
{
    shareOneHeap();

    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::min(mostDrawingThreads, QThread::idealThreadCount()));
    pool.setExpiryTimeout(-1);
    // Fonts must not be in use when the application ends.
    qAddPostRoutine([] { QThreadPool::globalInstance()->waitForDone(); });
    // The system's fonts are listed while the game reads its data.
    pool.start([] { QFontDatabase::families(); });
}

} // namespace liunian
