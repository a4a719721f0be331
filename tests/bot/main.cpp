// liunian-bot lives whole lives without a window, one after the other in one data folder, and stops at the first fault.
#include "bot/Life.h"
#include "bot/reach.h"
#include "bot/steps.h"
#include "engine/Registry.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/service.h"
#include "persistence/DB.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"
#include "tables/tables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

using namespace liunian;
using namespace liunian::bot;

namespace {

const QMap<QString, std::unique_ptr<Player> (*)(std::uint64_t)> styles{
    {"careful", carefulPlayer},
    {"random", randomPlayer},
};

void print(const QString& line)
{
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

[[noreturn]] void refuse(const QString& option, const QStringList& allowed)
{
    std::fprintf(stderr, "--%s takes %s\n", qUtf8Printable(option), qUtf8Printable(allowed.join(", ")));
    std::exit(2);
}

std::uint64_t numberOf(const QCommandLineParser& parser, const QString& option)
{
    bool isNumber = false;
    const std::uint64_t number = parser.value(option).toULongLong(&isNumber);
    if (!isNumber)
        refuse(option, {"a whole number"});
    return number;
}

// The member that the option names, or with "any" all of them, to be taken in turn.
template <class Enum>
std::vector<Enum> membersOf(const QCommandLineParser& parser, const QString& option, const std::vector<Enum>& all)
{
    if (parser.value(option) == "any")
        return all;
    QStringList names{"any"};
    for (const Enum member : all) {
        if (enumName(member) == parser.value(option))
            return {member};
        names << enumName(member);
    }
    refuse(option, names);
}

std::vector<GameZhuJue> presetHeroes()
{
    std::vector<GameZhuJue> heroes;
    M_VandorJuBen::ForEachEntity([&](const M_VandorJuBen& scenario) {
        if (scenario.f_iscanplay)
            heroes.push_back(scenario.f_zhujue);
    });
    return heroes;
}

// The harder lives and the preset heroes are earned by clearing the story. To play them without that, the bot is handed
// the data folder of a player who has.
void inheritUnlocks()
{
    DB::SaveKey(DBKey::难度, int(Difficult::噩梦));
    DB::LoadVDJuBen();
    M_VandorJuBen::ForEachEntity([](M_VandorJuBen& scenario) { scenario.f_isunlock = scenario.f_iscanplay; });
    DB::SaveVDJuBen();
}

// Every row whole, so that reading them back rests on no design.
void keepSavedTables(const QString& path)
{
    std::vector<Table*> saved = tableStore().tables();
    std::erase_if(saved, [](const Table* table) { return !table->schema().isSaved; });
    if (const Status status = replaceFile(path, TableStore(saved).snapshot(TableStore::Scope::AllTables)); !status)
        fail(status.message());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Lives whole lives without a window, and stops at the first fault.");
    parser.addHelpOption();
    parser.addOptions({
        {"seed", "The seed of the first life; the others count on from it.", "number", "1"},
        {"lives", "How many lives to live.", "number", "1"},
        {"style", "How to play: " + styles.keys().join(" or ") + '.', "name", "random"},
        {"sect", "The sect to join, or any.", "name", "any"},
        {"difficulty", "The difficulty, or any.", "name", "普通"},
        {"hero", "Play this preset hero, or any, instead of a hero of one's own.", "name"},
        {"trace", "Print every step."},
        {"data", "Keep the lives in this folder, which the window can open, in place of one deleted at the end.",
         "folder"},
        {"until", "Stop the first life, saved, when it reaches this age, and end the run there.", "age"},
        {"tables", "With --until, write there the saved tables as they stand at the stop, every row whole.", "file"},
        {"resume", "Only go on with the life in the data folder, and stop when it ends."},
        {"steady", "Note the hero's figures as steps, each once the saves before it are on the disk."},
        {"meridians", "Open every acupoint that a life's points pay for once it is settled, down the line."},
    });
    parser.process(application);

    const std::uint64_t firstSeed = numberOf(parser, "seed");
    const std::uint64_t lives = numberOf(parser, "lives");
    const auto makePlayer = styles.value(parser.value("style"));
    if (!makePlayer)
        refuse("style", styles.keys());
    if (parser.isSet("trace")) {
        // Line by line, so that whoever reads the steps as they come can act on each.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        traceSteps();
    }
    if (const Status design = loadDesignData(); !design)
        fail(design.message());

    using enum Difficult;
    const auto sects = membersOf(parser, "sect", openSects());
    const auto difficulties = membersOf(parser, "difficulty", std::vector{简单, 普通, 困难, 噩梦});
    const auto heroes =
        parser.isSet("hero") ? membersOf(parser, "hero", presetHeroes()) : std::vector{GameZhuJue::普通};

    const int stopAge = parser.isSet("until") ? int(numberOf(parser, "until")) : 0;
    if (parser.isSet("tables") && !parser.isSet("until"))
        refuse("tables", {"a file, with --until"});
    // Made only when it is used: a run that is killed leaves it behind.
    std::optional<QTemporaryDir> passingFolder;
    if (parser.isSet("data"))
        setDataFolder(QDir(parser.value("data")).absolutePath());
    else if (passingFolder.emplace(); passingFolder->isValid())
        setDataFolder(passingFolder->path());
    else
        fail(passingFolder->errorString());
    // A run of the game, or another bot, would write over the keys that this one saves, and this one over its.
    if (!claimDataFolder())
        fail("Another run holds the data folder " + dataPath(""));
    DB::writeEverySave(true);
    watchForCrashes();
    const LogListener listener([](LogLevel level, const QString& message) {
        // The player is told of a save that the disk refused in these words; the life would go on as if it were kept.
        if (level == LogLevel::Error || message.startsWith("保存失败"))
            fail(message);
    });
    if (parser.isSet("hero") || difficulties.back() > 普通)
        inheritUnlocks();

    seedRandom(firstSeed);
    killAndRelaunch();
    std::vector<std::map<QString, Pay>> pay;
    std::vector<qint64> written;
    bool hasStopped = false;
    // Counted by lives, since the seeds may run past the largest number and start again from zero.
    for (std::uint64_t lived = 0; lived < lives; ++lived) {
        const std::uint64_t seed = firstSeed + lived;
        setReportHeading(QString("the life of seed %1 of: %2").arg(seed).arg(application.arguments().join(' ')));
        const auto inTurn = [seed](const auto& members) { return members[seed % members.size()]; };
        const std::unique_ptr<Player> player = makePlayer(seed);
        Life life({seed, inTurn(sects), inTurn(difficulties), inTurn(heroes), stopAge, parser.isSet("resume"),
                   parser.isSet("steady"), parser.isSet("meridians")},
                  *player);
        life.play();
        print(life.summary());
        print(QString("pay seed %1  %2").arg(seed).arg(life.pay().summary()));
        pay.push_back(life.pay().paid());
        written.push_back(life.written());
        if (life.isStopped()) {
            if (parser.isSet("tables"))
                keepSavedTables(parser.value("tables"));
            hasStopped = true;
            break;
        }
    }

    std::ranges::sort(written);
    if (!written.empty()) {
        const auto megabytes = [](qint64 bytes) { return QString::number(double(bytes) / 1e6, 'f', 1); };
        print(QString("Written per life, median over the %1 lives: %2 MB (%3-%4)")
                  .arg(written.size())
                  .arg(megabytes(written[(written.size() - 1) / 2] / 2 + written[written.size() / 2] / 2))
                  .arg(megabytes(written.front()), megabytes(written.back())));
    }
    printPayMedians(pay);
    printReach();
    resetServices();
    // A life that ended before the age stopped nowhere: the tables asked for were never written.
    if (parser.isSet("tables") && !hasStopped) {
        std::fprintf(stderr, "No life reached %d, so %s was not written\n", stopAge,
                     qUtf8Printable(parser.value("tables")));
        return 1;
    }
    return 0;
}
