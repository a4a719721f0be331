// liunian-tour: walks through every screen of the real window, offscreen, and writes a picture of each.
// Its first chapter, "speed", prints the figures of launch, pages, a great fight and memory instead; it draws with GL
// when QT_QPA_PLATFORM=xcb is given under a virtual display. It fails on any logged error, which includes every QML
// warning.

#include "app/Sound.h"
#include "app/tuning.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/service.h"
#include "tour/Tour.h"
#include "tour/sheet.h"
#include "tour/speed.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace liunian {
namespace {

std::map<QString, TourChapter::Walk>& chapters()
{
    static std::map<QString, TourChapter::Walk> byName;
    return byName;
}

// What every chapter begins with: a copy of a folder that a bot left, or nothing.
QString& startingFolder()
{
    static QString folder;
    return folder;
}

void copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + '/' + entry.fileName();
        if (entry.isDir()) {
            QDir().mkpath(target);
            copyFolder(entry.filePath(), target);
        } else if (entry.fileName() != "running.lock") {
            QFile::copy(entry.filePath(), target);
        }
    }
}

void walk(const QString& name, const QString& outputFolder, QSize windowSize)
{
    const QTemporaryDir dataFolder;
    if (!startingFolder().isEmpty())
        copyFolder(startingFolder(), dataFolder.path());
    setDataFolder(dataFolder.path());
    seedRandom(1);
    {
        Tour tour(outputFolder, windowSize);
        try {
            chapters().at(name)(tour);
        } catch (const Tour::Lost& lost) {
            logError(name + ": " + lost.message);
            try {
                tour.shot(name + "-lost");
            } catch (const Tour::Lost&) {
                // The picture shows the same fault.
            }
        }
    }
    resetServices();
}

// Every picture of the tour in which a result notice is up, small, with the notice outlined: where each kind of notice
// comes to rest over the screen that it tells of.
void drawNoticeSheet(const QString& outputFolder, QSize windowSize)
{
    std::vector<SheetTile> tiles;
    for (const Tour::NoticeShown& shown : Tour::noticesShown())
        tiles.push_back({shown.picture, QImage(outputFolder + '/' + shown.picture + ".png"), {}, shown.notice});
    if (!tiles.empty())
        drawSheet(outputFolder + "/sheet-notices.png", tiles, {180, 180 * windowSize.height() / windowSize.width()}, 8);
}

void measureSpeed(QSize windowSize)
{
    printLaunchTimes(windowSize);
    const QTemporaryDir dataFolder;
    setDataFolder(dataFolder.path());
    seedRandom(1);
    printLateLifeFigures(windowSize);
    resetServices();
}

} // namespace

TourChapter::TourChapter(const char* name, Walk walk)
{
    chapters()[name] = walk;
}

} // namespace liunian

int main(int argc, char** argv)
{
    using namespace liunian;

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    const QGuiApplication application(argc, argv);
    tuneProcess();
    shareBrushFaces();
    addNumerals();

    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({{"out", "Where the pictures go.", "DIR", "tour"},
                          {"size", "The window's size.", "WxH", "540x960"},
                          {"only", "Only the chapters whose names begin like one of these.", "NAME,…"},
                          {"data",
                           "Begin every chapter from a copy of this data folder, such as a bot's, in place of "
                           "an empty one.",
                           "DIR"}});
    arguments.process(application);
    const QString size = arguments.value("size");
    const QSize windowSize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
    if (windowSize.isEmpty()) {
        std::fprintf(stderr, "--size takes a width and a height, such as 540x960\n");
        return 2;
    }
    // A chapter that finds no saved life walks a new one, so a mistyped folder would pass for the life it names.
    if (arguments.isSet("data") && !QFileInfo(arguments.value("data")).isDir()) {
        std::fprintf(stderr, "--data: %s is no folder\n", qUtf8Printable(arguments.value("data")));
        return 2;
    }
    QDir().mkpath(arguments.value("out"));
    startingFolder() = arguments.value("data");

    const QStringList beginnings = arguments.value("only").split(',');
    const auto isChosen = [&](const QString& name) {
        return std::ranges::any_of(beginnings, [&](const QString& beginning) { return name.startsWith(beginning); });
    };
    int errors = 0;
    int walked = 0;
    const LogListener listener([&](LogLevel level, const QString&) { errors += level == LogLevel::Error; });
    // The sound library, as the game loads it after its first frame: it plays whatever the chapters ask for, or stays
    // silent without a sound device.
    Sound sound;
    sound.wake();
    if (isChosen("speed")) {
        measureSpeed(windowSize);
        ++walked;
    }
    for (const auto& [name, chapter] : chapters()) {
        if (!isChosen(name))
            continue;
        walk(name, arguments.value("out"), windowSize);
        ++walked;
    }
    drawNoticeSheet(arguments.value("out"), windowSize);
    std::printf("%d chapters, %d errors\n", walked, errors);
    return errors == 0 && walked > 0 ? 0 : 1;
}
