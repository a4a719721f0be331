#include "tour/speed.h"

#include "app/GameView.h"
#include "app/PictureItem.h"
#include "app/RealTime.h"
#include "engine/files.h"
#include "engine/log.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/sects.h"
#include "screens/battle/BattleScene.h"
#include "screens/shell/LoadScene.h"
#include "shell/GamePage.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "tables/schema/items.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <ctime>
#include <malloc.h>
#include <set>

namespace liunian {
namespace {

constexpr int patienceMilliseconds = 30'000;

// On a busy machine the time waited grows, and the processor time hardly does.
struct Cost {
    double waited = 0;
    double worked = 0;
    // The time waited, less the platform's wait between the last of the handlers and the start of the frame: the
    // offscreen platform holds every frame back by a timer (QT_QPA_UPDATE_IDLE_TIME, 5 ms), where a phone's display
    // paces it.
    double unheld = 0;
};

double millisecondsOf(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

QString describe(const Cost& cost)
{
    return QString::asprintf("%5.1f ms (processor %5.1f)", cost.waited, cost.worked);
}

void print(const QString& what, const QString& figure)
{
    std::printf("%-34s %s\n", qUtf8Printable(what), qUtf8Printable(figure));
}

// A report of a sanitizer in what the program wrote, such as a built-in sanitizer writes before it stops the program.
bool reportsAFault(const QString& program, const QByteArray& written)
{
    for (const char* mark : {"Sanitizer", "runtime error:"}) {
        if (const qsizetype at = written.indexOf(mark); at >= 0) {
            const QByteArray report = written.mid(std::max<qsizetype>(0, at - 200), 1000);
            logError(program + " reports a fault: " + QString::fromUtf8(report));
            return true;
        }
    }
    return false;
}

// Starts one of the programs beside the tour afresh, with a window of that size, and times it until it notes its first
// frame. Then `meanwhile`, if any, is done while the program runs on for a moment, as it must.
Cost launch(const QString& program, const QString& cacheFolder, QSize windowSize,
            const std::function<void()>& meanwhile = {})
{
    // Fine enough for a launch of some 30 ms to be told from one a few percent longer.
    constexpr timespec poll{.tv_sec = 0, .tv_nsec = 200'000};
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("XDG_CACHE_HOME", cacheFolder);
    QProcess game;
    game.setProcessEnvironment(environment);

    const double start = millisecondsOf(CLOCK_MONOTONIC);
    game.start(QCoreApplication::applicationDirPath() + '/' + program,
               {"--size", QString("%1x%2").arg(windowSize.width()).arg(windowSize.height())});
    clockid_t processorClock{};
    const bool hasStarted = game.waitForStarted() && clock_getcpuclockid(pid_t(game.processId()), &processorClock) == 0;

    QByteArray log;
    while (!readFile(home.filePath("liunian/outLog.txt"), log) || !log.contains(GameView::firstFrameNote)) {
        if (!hasStarted || millisecondsOf(CLOCK_MONOTONIC) - start > patienceMilliseconds) {
            logError(program + " does not start: " + game.errorString());
            return {};
        }
        nanosleep(&poll, nullptr);
    }
    const Cost cost{millisecondsOf(CLOCK_MONOTONIC) - start, millisecondsOf(processorClock)};
    bool hasLived = true;
    if (meanwhile) {
        meanwhile();
        hasLived = !game.waitForFinished(1500);
        if (!hasLived)
            logError(program + " ends by itself while it shows its title, with the code " +
                     QString::number(game.exitCode()) + (game.exitStatus() == QProcess::CrashExit ? ", crashed" : ""));
    }
    game.kill();
    game.waitForFinished();
    if (reportsAFault(program, game.readAllStandardError()) || !hasLived)
        return {};
    return cost;
}

template <typename T, typename Key = std::identity>
T medianOf(std::vector<T> values, Key key = {})
{
    std::ranges::sort(values, {}, key);
    return values[values.size() / 2];
}

void pass(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes when the window is asked to start a frame.
class FrameStart : public QObject {
public:
    explicit FrameStart(QWindow& window) : m_window(window) { window.installEventFilter(this); }
    ~FrameStart() override { m_window.removeEventFilter(this); }

    // The main thread's idle time between the call and the start of the frame.
    double idleSince(double wall, double worked) const
    {
        return m_wall > 0 ? std::max(0.0, (m_wall - wall) - (m_worked - worked)) : 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::UpdateRequest && m_wall == 0) {
            m_wall = millisecondsOf(CLOCK_MONOTONIC);
            m_worked = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        }
        return false;
    }

private:
    QWindow& m_window;
    double m_wall = 0;
    double m_worked = 0;
};

// From the call to the end of the first frame that shows its result.
Cost costOfShowing(GameView& view, const std::function<void()>& show)
{
    const Cost before{millisecondsOf(CLOCK_MONOTONIC), millisecondsOf(CLOCK_PROCESS_CPUTIME_ID)};
    show();
    const double shownAt = millisecondsOf(CLOCK_MONOTONIC);
    const double shownWork = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
    const FrameStart frameStart(view);
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(patienceMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    const double waited = millisecondsOf(CLOCK_MONOTONIC) - before.waited;
    return {waited, millisecondsOf(CLOCK_PROCESS_CPUTIME_ID) - before.worked,
            waited - frameStart.idleSince(shownAt, shownWork)};
}

// An old master with more goods and arts than most lives gather.
void beginLateLife()
{
    constexpr int goodsStride = 4;
    constexpr int artsStride = 5;
    beginLife({.age = 65, .attributes = 900});
    for (const auto& item : M_GItem::FindEntities([](const M_GItem& it) { return it.Index() % goodsStride == 0; })) {
        if (!isZhuangBei(item->f_type))
            giveItem(item);
        else
            giveGear(item->f_type, item->f_rare);
    }
    for (const auto& art : M_GWuGong::FindEntities([](const M_GWuGong& it) { return it.Index() % artsStride == 0; }))
        addKnownArt(heroKey, *art, 5);
}

void printPageTimes(GameView& view)
{
    using namespace GamePage;
    const std::pair<const char*, std::function<void()>> pages[] = {
        {"bag", ShowXingNang},        {"arts", ShowWuGong},
        {"encyclopedia", ShowTuJian}, {"seclusion", ShowBiGuan},
        {"world map", ShowDaDiTu},    {"region", [] { ShowDiQu(homeOf(hero()->f_menpai)); }},
        {"companions", ShowDuiYou},   {"activities", [] { ShowHuoDong(HuoDongType{}); }},
        {"goals", ShowMuBiao},        {"engraving", ShowMingKe},
        {"practice", ShowXiuXing},    {"mail", ShowYouJian},
        {"hero", ShowZhuJue},
    };
    constexpr int readingMilliseconds = 300;
    // Each page is opened again on several rounds through them all, each time after the page before it in the list,
    // and the median is printed: on a busy machine a single opening may wait for another process's turn.
    constexpr int againRounds = 5;
    std::vector<Cost> firstTimes;
    for (const auto& [name, show] : pages) {
        firstTimes.push_back(costOfShowing(view, show));
        pass(readingMilliseconds);
    }
    std::vector<std::vector<Cost>> againTimes(std::size(pages));
    for (int round = 0; round < againRounds; ++round) {
        for (auto times = againTimes.begin(); const auto& [name, show] : pages) {
            (times++)->push_back(costOfShowing(view, show));
            pass(readingMilliseconds);
        }
    }
    for (size_t page = 0; page < std::size(pages); ++page) {
        const std::vector<Cost>& again = againTimes[page];
        print(QString("page: ") + pages[page].first,
              "first " + describe(firstTimes[page]) + "   again " + describe(medianOf(again, &Cost::waited)) +
                  QString::asprintf(", slowest %5.1f", std::ranges::max(again, {}, &Cost::waited).waited));
    }
    // The same openings, each less the time for which the platform held its frame back.
    std::printf("pages less the platform's wait\n");
    for (size_t page = 0; page < std::size(pages); ++page) {
        const std::vector<Cost>& again = againTimes[page];
        print(QString("  ") + pages[page].first,
              QString::asprintf("first %5.1f ms                    again %5.1f ms, slowest %5.1f",
                                firstTimes[page].unheld, medianOf(again, &Cost::unheld).unheld,
                                std::ranges::max(again, {}, &Cost::unheld).unheld));
    }
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

QString rendererOf(const GameView& view)
{
    switch (view.rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software: return "software";
    case QSGRendererInterface::OpenGL: return "OpenGL";
    default: return "other";
    }
}

// The main thread's frame, while seven fight seven: from one frame to the next, the processor time that it takes to
// move the pieces, lay out the scene and, unless a thread of its own renders, draw it; and the time for which it waits
// while a rendering thread takes the scene over.
void printBattleFrames(GameView& view)
{
    constexpr int settlingMilliseconds = 500;
    constexpr int watchedMilliseconds = 6000;
    enterFight(matchOf(fightersOfPower(60'000, 14), 7), Scene::BigBattleScene);
    pass(settlingMilliseconds);

    std::vector<double> work;
    std::vector<double> intervals;
    double lastWork = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
    double lastFrame = millisecondsOf(CLOCK_MONOTONIC);
    std::atomic<double> handedOver = 0;
    std::atomic<double> handingSince = 0;
    QThread* const mainThread = QThread::currentThread();
    const QObject watcher;
    QObject::connect(
        &view, &QQuickWindow::beforeSynchronizing, &watcher,
        [&] { handingSince = QThread::currentThread() == mainThread ? 0 : millisecondsOf(CLOCK_MONOTONIC); },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::afterSynchronizing, &watcher,
        [&] {
            if (const double since = handingSince.exchange(0); since > 0)
                handedOver = handedOver + (millisecondsOf(CLOCK_MONOTONIC) - since);
        },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::afterAnimating, &watcher,
        [&] {
            const double now = millisecondsOf(CLOCK_MONOTONIC);
            const double worked = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
            intervals.push_back(now - std::exchange(lastFrame, now));
            work.push_back(worked - std::exchange(lastWork, worked) + handedOver.exchange(0));
        },
        Qt::DirectConnection);
    pass(watchedMilliseconds);
    auto* scene = findScreen<BattleScene>();
    const bool wasFighting = scene && scene->fight().phase() != BattlePhase::GameOver;

    print("battle, seven against seven",
          QString::asprintf(
              "main thread %4.1f ms a frame, %4.1f at the 99th percentile; frames %4.1f ms apart, %4.1f at "
              "the 99th (%zu frames, %s%s)",
              percentile(work, 0.5), percentile(work, 0.99), percentile(intervals, 0.5), percentile(intervals, 0.99),
              work.size(), qUtf8Printable(rendererOf(view)), wasFighting ? "" : ", but the fight ended sooner"));
}

// Fills the caches as years of play would.
void travelAndFight(GameView& view)
{
    for (const DiDian place : enumMembers<DiDian>()) {
        if (M_Area::FindEntity([place](const M_Area& area) { return area.f_didian == place; }))
            costOfShowing(view, [place] { GamePage::ShowDiQu(place); });
    }
    printBattleFrames(view);
    ScenesParam::battleInfo().reset();
    LoadScene::LoadAtOnce(Scene::MainScene);
    pass(300);
}

double megabytesOf(qsizetype bytes)
{
    return double(bytes) / (1 << 20);
}

// What the heaps hand out now, in bytes.
qsizetype heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return qsizetype(heap.uordblks + heap.hblkhd);
}

QString residentFigure(const QByteArray& field)
{
    QByteArray status;
    if (!readFile("/proc/self/status", status))
        return "unknown";
    const QByteArray kilobytes = status.mid(status.indexOf(field + ':')).simplified().split(' ').value(1);
    return QString::number(kilobytes.toInt() / 1024) + " MB";
}

// The resident bytes of the process by what its pages hold: the files of fonts, of the program and its libraries, the
// script engine's own heap, the pictures kept from the last launch, which are shown straight from their files, and the
// rest, which is the heaps that malloc hands out.
struct Residence {
    qsizetype fonts = 0;
    qsizetype code = 0;
    qsizetype scripts = 0;
    qsizetype keptPictures = 0;
    qsizetype heaps = 0;
};

Residence residence()
{
    Residence resident;
    QByteArray maps;
    if (!readFile("/proc/self/smaps", maps))
        return resident;
    qsizetype* owner = &resident.heaps;
    for (const QByteArray& line : maps.split('\n')) {
        if (line.startsWith("Rss:")) {
            *owner += line.simplified().split(' ').value(1).toLongLong() * 1024;
            continue;
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's first line: its addresses, rights, offset, device, inode, and any path.
        if (fields.size() < 5 || !fields[0].contains('-') || fields[1].size() != 4)
            continue;
        const QByteArray path = fields.size() > 5 ? fields[5] : QByteArray();
        if (path.endsWith(".ttf") || path.endsWith(".otf") || path.endsWith(".ttc"))
            owner = &resident.fonts;
        else if (path.endsWith(".picture"))
            owner = &resident.keptPictures;
        else if (path.startsWith("/memfd:") && path.contains("QtQml"))
            owner = &resident.scripts;
        else if (path.startsWith('/'))
            owner = &resident.code;
        else
            owner = &resident.heaps;
    }
    return resident;
}

void collectPictures(const QQuickItem& item, std::map<qint64, qsizetype>& bytesByImage)
{
    if (const auto* picture = qobject_cast<const PictureItem*>(&item); picture && !picture->image().isNull())
        bytesByImage[picture->image().cacheKey()] = picture->image().sizeInBytes();
    for (const QQuickItem* child : item.childItems())
        collectPictures(*child, bytesByImage);
}

// Each picture once, whether an item shows it, a hidden view keeps it or the cache holds it for the next request.
qsizetype pictureBytes(const GameView& view)
{
    std::map<qint64, qsizetype> bytesByImage;
    collectPictures(*view.contentItem(), bytesByImage);
    for (const QImage& image : keptPictures())
        bytesByImage[image.cacheKey()] = image.sizeInBytes();
    qsizetype bytes = 0;
    for (const auto& [image, size] : bytesByImage)
        bytes += size;
    return bytes;
}

void printMemory(const GameView& view, qsizetype dataBytes)
{
    const Residence resident = residence();
    // Counted by their images, whether in the heaps or standing on the files kept from the last launch.
    const qsizetype pictures = pictureBytes(view);
    print("resident memory late in a life", residentFigure("VmRSS") + " (peak " + residentFigure("VmHWM") + ")");
    print("  held by",
          QString::asprintf("pictures %.0f, fonts %.0f, design data and the life %.0f, other heaps %.0f (views, "
                            "glyphs, components), script engine %.0f, program and libraries %.0f MB",
                            megabytesOf(pictures), megabytesOf(resident.fonts), megabytesOf(dataBytes),
                            megabytesOf(resident.heaps + resident.keptPictures - pictures - dataBytes),
                            megabytesOf(resident.scripts), megabytesOf(resident.code)));
}

int framesAtRest(GameView& view, int milliseconds)
{
    GamePage::ShowZhuJue();
    pass(1500);
    int frames = 0;
    const QObject watcher;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &watcher, [&frames] { ++frames; });
    pass(milliseconds);
    return frames;
}

} // namespace

bool launchToFirstFrame(const QString& cacheFolder, QSize windowSize, const std::function<void()>& meanwhile)
{
    return launch("liunian", cacheFolder, windowSize, meanwhile).waited > 0;
}

void printLaunchTimes(QSize windowSize)
{
    constexpr int coldLaunches = 5;
    constexpr int rounds = 11;
    const QString title = "liunian";
    const QString empty = "liunian-empty-window";

    std::vector<Cost> cold(coldLaunches);
    std::ranges::generate(cold, [&] { return launch(title, QTemporaryDir().path(), windowSize); });
    print("launch to title, cold caches", describe(medianOf(cold, &Cost::waited)));

    // Each round starts both programs, one right after the other, the one first that went second in the round before:
    // the machine's load then weighs on both alike, and a round's ratio compares launches made under the same load.
    const QTemporaryDir cache;
    launch(title, cache.path(), windowSize);
    launch(empty, cache.path(), windowSize);
    std::vector<Cost> titles;
    std::vector<Cost> empties;
    std::vector<double> ratios;
    std::vector<double> workRatios;
    for (int round = 0; round < rounds; ++round) {
        Cost titleCost;
        Cost emptyCost;
        if (round % 2 == 0) {
            titleCost = launch(title, cache.path(), windowSize);
            emptyCost = launch(empty, cache.path(), windowSize);
        } else {
            emptyCost = launch(empty, cache.path(), windowSize);
            titleCost = launch(title, cache.path(), windowSize);
        }
        titles.push_back(titleCost);
        empties.push_back(emptyCost);
        if (titleCost.waited > 0 && emptyCost.waited > 0)
            ratios.push_back(titleCost.waited / emptyCost.waited);
        if (titleCost.worked > 0 && emptyCost.worked > 0)
            workRatios.push_back(titleCost.worked / emptyCost.worked);
    }
    const Cost titleMedian = medianOf(titles, &Cost::waited);
    const Cost emptyMedian = medianOf(empties, &Cost::waited);
    print("launch to title, warm caches", describe(titleMedian));
    print("launch of an empty Qt Quick window", describe(emptyMedian));
    if (ratios.empty() || emptyMedian.waited <= 0)
        return;
    const auto [fewest, most] = std::ranges::minmax(ratios);
    print("title against the empty window",
          QString::asprintf("%.2f times, the median of %zu rounds (%.2f-%.2f); %.2f between the medians",
                            medianOf(ratios), ratios.size(), fewest, most, titleMedian.waited / emptyMedian.waited));
    if (workRatios.empty())
        return;
    // The processor time of each launch, which the machine's load sways less than the time waited.
    const auto [leastWork, mostWork] = std::ranges::minmax(workRatios);
    print("  by processor time",
          QString::asprintf("%.2f times, the median of %zu rounds (%.2f-%.2f); %.2f between the medians",
                            medianOf(workRatios), workRatios.size(), leastWork, mostWork,
                            medianOf(titles, &Cost::worked).worked / medianOf(empties, &Cost::worked).worked));
}

void printLateLifeFigures(QSize windowSize)
{
    const RealTime realTime;
    const qsizetype heapBefore = heapInUse();
    beginLateLife();
    const qsizetype dataBytes = heapInUse() - heapBefore;
    GameView view(windowSize);
    view.show();
    pass(3000);

    printPageTimes(view);
    travelAndFight(view);
    print("hero page at rest", QString("%1 frames in 2 s").arg(framesAtRest(view, 2000)));
    printMemory(view, dataBytes);
}

} // namespace liunian
