/*
 * Checks how keys, counters and the list of lives outlive a restart, and what is salvaged and told
 * to the player when the key file or its spare is damaged, lost, crafted or newer than the game. A
 * typical test saves through DB, calls DB::finishSaving, rewrites the files on disk, calls
 * relaunch and compares the loaded keys, the slots and the messages gathered in m_told. The
 * crafted files are loaded in a forked child, so that a crash or a huge allocation comes back as
 * text to compare. The last tests cover the upgrade of old data, the making of ids and the ban on
 * names.
 */
#include "persistence/SaveTest.h"

#include "engine/files.h"
#include "persistence/ID.h"
#include "persistence/Version.h"
#include "persistence/key_file.h"
#include "persistence/zb_check.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

#include <QDataStream>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace liunian {
namespace {

using Keys = SaveTest;

TEST_F(Keys, AbsentOnesHaveDefaultsAndStoredOnesOutliveTheRun)
{
    // Reading a default must not store it: BGM reads as true here while the key still does not
    // exist.
    EXPECT_TRUE(DB::LoadKeyToBool(DBKey::BGM));
    EXPECT_FALSE(DB::ExistsKey(DBKey::BGM));
    EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint), 0);

    const IntMap cheats{{"TiaoYa", 2}};
    DB::SaveKey(DBKey::BGM, false);
    DB::SaveKey(DBKey::LastNanDu, -1);
    DB::SaveKey(DBKey::PlayID, "text");
    DB::SaveKey(DBKey::经脉, QStringList{"会阴", "曲骨"});
    DB::SaveKey(DBKey::VandorDesc, QList<int>{3, 1});
    DB::SaveKey(DBKey::AffiarCheat, cheats);
    // CountKey adds one and returns the new total, 1 here and 2 after the restart. MarkKey returns
    // whether the number was marked before, so 7 gives false now and true in the next run, while 8
    // is still new then.
    EXPECT_EQ(DB::CountKey(DBKey::DS人生剧), 1);
    EXPECT_FALSE(DB::MarkKey(DBKey::RenShengDesc, 7));

    relaunch();
    EXPECT_FALSE(DB::LoadKeyToBool(DBKey::BGM));
    EXPECT_EQ(DB::LoadKeyToInt(DBKey::LastNanDu), -1);
    EXPECT_EQ(DB::LoadKeyToString(DBKey::PlayID), "text");
    EXPECT_THAT(DB::LoadKeyToList(DBKey::经脉), testing::ElementsAre("会阴", "曲骨"));
    EXPECT_THAT(DB::LoadKeyToListInt(DBKey::VandorDesc), testing::ElementsAre(3, 1));
    EXPECT_TRUE(DB::LoadKeyToDictionary(DBKey::AffiarCheat) == cheats);
    EXPECT_EQ(DB::CountKey(DBKey::DS人生剧), 2);
    EXPECT_TRUE(DB::MarkKey(DBKey::RenShengDesc, 7));
    EXPECT_FALSE(DB::MarkKey(DBKey::RenShengDesc, 8));
}

TEST_F(Keys, TheDailyCounterForgetsEarlierDays)
{
    // The value pairs a day with its count. The day is long past, so its 5 must be dropped: the
    // next count is 1, not 6.
    DB::stageKey(DBKey::DS侠客传, QVariantList{"20000101", 5});
    EXPECT_EQ(DB::CountKeyToday(DBKey::DS侠客传), 1);
    EXPECT_EQ(DB::CountKeyToday(DBKey::DS侠客传), 2);
}

TEST_F(Keys, StoredNamesAreDistinctAndNeverChange)
{
    // Equal names would merge in the set and leave it smaller than the number of enum members.
    QSet<QString> names;
    for (const DBKey key : enumMembers<DBKey>())
        names << ToKeyString(key);
    EXPECT_EQ(size_t(names.size()), enumMembers<DBKey>().size());
    // A fixed literal, because files already on disk hold their values under this name: with
    // another name the stored value would no longer be found.
    EXPECT_EQ(ToKeyString(DBKey::经脉), "185940987");
}

TEST_F(Keys, ADamagedFileIsSetAsideAndReportedOnceSomebodyListens)
{
    resetServices();
    // Planted after the reset and before the first use of a key, so that the SaveKey below is what
    // meets the damage.
    ASSERT_TRUE(replaceFile(DB::keyFilePath(), "not what was written"));
    DB::SaveKey(DBKey::SE, false);

    // The damage was met before this listener was set, so its message has to be held until now and
    // then handed over once.
    DB::setProblemListener([this](const QString& message) { m_told << message; });
    EXPECT_EQ(m_told.size(), 1);
    QByteArray kept;
    ASSERT_TRUE(readFile(DB::keyFilePath() + ".damaged", kept));
    EXPECT_TRUE(kept == "not what was written");
}

TEST_F(Keys, NoLifeAndNoProgressGoesWithADamagedOrLostFile)
{
    DB::SaveKey(DBKey::PlayID, QString(500, 'x'));
    DB::SaveKey(DBKey::PlayID, "shorter");
    DB::SaveKey(DBKey::JingMaiPoint, 40);
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());

    // The first pass tears the key file and the second removes it. Both must end alike, with
    // everything taken from the spare.
    for (const bool isLost : {false, true}) {
        ASSERT_TRUE(isLost ? QFile::remove(DB::keyFilePath()) : bool(replaceFile(DB::keyFilePath(), "torn")));
        relaunch();
        EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint), 40);
        // The exchange also empties m_told, so the check for no message further down speaks of the
        // second restart alone.
        EXPECT_THAT(std::exchange(m_told, {}), testing::ElementsAre("存档目录与设置已损坏，现已从副本恢复"));
        ASSERT_TRUE(DB::Load(1));
        EXPECT_EQ(hero()->f_ming, "青");

        // Saving must leave a good key file behind: the next run tells nothing, and the second
        // pass starts from a healthy pair.
        DB::Save();
        relaunch();
        EXPECT_TRUE(slot(1)->f_isplaying);
        EXPECT_THAT(m_told, testing::IsEmpty());
    }
}

TEST_F(Keys, WithoutAGoodSpareTheLivesAreFoundInTheirFilesAndWhatCanBeReadIsKept)
{
    DB::SaveKey(DBKey::JingMaiPoint, 40);
    hero()->f_old = 33;
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    QByteArray whole;
    ASSERT_TRUE(readFile(DB::keyFilePath(), whole));

    // Either copy cut short by its seal, and the other beyond reading or lost.
    const struct {
        // An empty file means that the key file is absent. The spare is dereferenced unchecked
        // below, so each case must give one.
        std::optional<QByteArray> file, spare;
        int points;
    } cases[] = {
        {whole.chopped(16), "torn as well", 40},
        {"torn", "torn as well", 0},
        {"torn", whole.chopped(16), 40},
        {std::nullopt, whole.chopped(16), 40},
    };
    for (const auto& [file, spare, points] : cases) {
        resetServices();
        QFile::remove(DB::keyFilePath());
        if (file) {
            ASSERT_TRUE(replaceFile(DB::keyFilePath(), *file));
        }
        ASSERT_TRUE(replaceFile(DB::keyFilePath() + ".spare", *spare));
        relaunch();
        // The life is expected in all four cases, even where the points fall to 0: it can be
        // listed again from its own save file, whereas the points are gone once neither copy of
        // the key file can be read.
        EXPECT_TRUE(slot(1)->f_isplaying);
        EXPECT_EQ(slot(1)->f_playername, "沈青");
        EXPECT_EQ(slot(1)->f_old, 33);
        EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint), points);
        EXPECT_THAT(std::exchange(m_told, {}), testing::ElementsAre("存档目录与设置已损坏，能读出的都已找回"));
        ASSERT_TRUE(DB::Load(1));
        EXPECT_EQ(hero()->f_ming, "青");
        // Finishes the writes of this pass before the next one plants its own files in the same
        // places.
        ASSERT_TRUE(DB::finishSaving());
    }
}

TEST_F(Keys, WithBothFilesLostTheLivesAreFoundInTheirFilesAndThePlayerIsTold)
{
    DB::Save();
    // A second life, so that the number in the message, 2, is really counted, and slot 3 stays as
    // the one that must not appear.
    beginLife(2, "白");
    hero()->f_old = 30;
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    for (const QString& path : {DB::keyFilePath(), DB::keyFilePath() + ".spare"})
        ASSERT_TRUE(QFile::remove(path));

    relaunch();
    EXPECT_EQ(slot(1)->f_playername, "沈青");
    EXPECT_EQ(slot(2)->f_old, 30);
    EXPECT_FALSE(slot(3)->f_isplaying);
    EXPECT_THAT(std::exchange(m_told, {}), testing::ElementsAre("存档目录与设置已丢失，已从存档文件找回2段人生"));
    ASSERT_TRUE(DB::Load(2));
    EXPECT_EQ(hero()->f_ming, "白");
    // Writes the recovered catalogue again. The next run must list slot 1 from it, though only
    // slot 2 was loaded, and have nothing to report.
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());

    relaunch();
    EXPECT_TRUE(slot(1)->f_isplaying);
    EXPECT_THAT(m_told, testing::IsEmpty());
}

TEST_F(Keys, KeysBeyondTheDamageAreFoundAndACraftedListIsNoThreat)
{
    DB::SaveKey(DBKey::JingMaiPoint, 40);
    DB::SaveKey(DBKey::经脉, QStringList{"会阴"});
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    QByteArray whole;
    ASSERT_TRUE(readFile(DB::keyFilePath(), whole));
    // The bytes of a key's name as the file holds them: a four-byte length and then two bytes a
    // letter, so "185940987" takes 4 + 18 = 22. The stream version must match that of the file, or
    // the searches below may find nothing.
    const auto written = [](DBKey key) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << ToKeyString(key);
        return bytes;
    };
    // The count of the keys, and the length of the text of a key that follows the points.
    QByteArray damaged = whole;
    // The file now claims to hold no keys at all, so a reader that trusts the count would find
    // none.
    damaged.replace(0, 4, QByteArray(4, '\0'));
    // Behind the name stand the value's type (4 bytes), its null flag (1) and the number itself
    // (4), which makes the 9 that lead to the next key.
    const qsizetype afterPoints = whole.indexOf(written(DBKey::JingMaiPoint)) + written(DBKey::JingMaiPoint).size() + 9;
    // The next key is the one about to be spoilt. Were it 经脉, the list expected below could not be
    // found.
    ASSERT_NE(whole.indexOf(written(DBKey::经脉)), afterPoints);
    // QDataStream takes a length of 0xffffffff for a null string without bytes, so a reader going
    // on from here would take the name's letters for a value. The keys beyond have to be searched
    // for.
    damaged.replace(afterPoints, 4, QByteArray(4, '\xff'));

    QByteArray crafted;
    {
        // The block ends the stream before seal appends to the same array.
        QDataStream out(&crafted, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        // One list of names that announces 4,294,967,280 entries and holds none. Its seal is
        // valid, so the count itself has to be refused.
        out << quint32(1) << ToKeyString(DBKey::经脉) << quint32(QMetaType::QStringList) << quint8(0)
            << quint32(0xfffffff0);
    }
    seal(crafted, 1);
    // The same content with its 16-byte seal replaced by one of version 2: the values are still
    // read, but the message asks for an update of the game.
    QByteArray newer = whole.chopped(16);
    seal(newer, 2);

    const struct {
        QByteArray file;
        int points;
        const char* told;
    } cases[] = {
        {damaged, 40, "存档目录与设置已损坏，能读出的都已找回"},
        {crafted, 0, "存档目录与设置已损坏，能读出的都已找回"},
        {newer, 40, "存档目录与设置来自更新版本的游戏，能读出的都已找回，请更新游戏"},
    };
    for (const auto& [file, points, told] : cases) {
        resetServices();
        ASSERT_TRUE(replaceFile(DB::keyFilePath(), file));
        ASSERT_TRUE(replaceFile(DB::keyFilePath() + ".spare", "torn as well"));
        relaunch();
        EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint), points) << told;
        // The list was saved with one name, and the two files that still hold the points hold it
        // too. The crafted file yields neither.
        EXPECT_EQ(DB::LoadKeyToList(DBKey::经脉).size(), points > 0 ? 1 : 0) << told;
        EXPECT_TRUE(slot(1)->f_isplaying) << told;
        EXPECT_THAT(std::exchange(m_told, {}), testing::ElementsAre(told));
        ASSERT_TRUE(DB::Load(1)) << told;
        DB::Save();
        ASSERT_TRUE(DB::finishSaving());
    }
}

// A figure of /proc/self/status, in kilobytes.
long statusOf(const char* field)
{
    long kilobytes = 0;
    if (FILE* const status = fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = strlen(field);
        while (fgets(line, sizeof line, status)) {
            // The colon must follow at once, so that a field whose name merely begins with the one
            // asked for does not match. For "VmPeak:   1234 kB", atol skips the blanks and stops
            // at the unit. A field that is not found gives 0.
            if (strncmp(line, field, length) == 0 && line[length] == ':')
                kilobytes = atol(line + length + 1);
        }
        fclose(status);
    }
    return kilobytes;
}

// Starts the game again in a child and returns what the look finds there, or how the child died, and how far its
// address space grew beyond a bound, which any room that a crafted count asked for and was given would pass.
std::string seenInAChild(const std::function<std::string()>& look)
{
    // The child sends its text through this pipe. What it changes in memory stays in the child,
    // but what it writes to disk does not.
    int seen[2];
    if (pipe(seen) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        // VmPeak is a high-water mark, so room that was taken and given back before the second
        // reading still counts.
        [[maybe_unused]] const long before = statusOf("VmPeak");
        std::string found = look();
        // In kilobytes: 512 << 10 is 524,288, or 512 MB. A growth of 614,400 is reported as 600
        // MB.
        [[maybe_unused]] constexpr long bound = 512 << 10;
#ifndef __SANITIZE_ADDRESS__ // Whose own reservations make the address space no measure of this.
        if (const long grown = statusOf("VmPeak") - before; grown > bound)
            found += " and grew by " + std::to_string(grown >> 10) + " MB";
#endif
        // _exit leaves without the exit handlers and buffered output inherited from the test
        // process. A short write ends in status 1, which the parent returns as "failed".
        _exit(write(seen[1], found.data(), found.size()) == ssize_t(found.size()) ? 0 : 1);
    }
    // The parent must close its own writing end, or the read below would never meet the end of the
    // pipe.
    close(seen[1]);
    std::string found;
    char buffer[256];
    for (ssize_t got; (got = read(seen[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, size_t(got));
    close(seen[0]);
    int outcome = 0;
    waitpid(child, &outcome, 0);
    // Tested before the text is used, so that an overflowed stack shows up as its signal.
    if (WIFSIGNALED(outcome))
        return "killed by signal " + std::to_string(WTERMSIG(outcome));
    return WIFEXITED(outcome) && WEXITSTATUS(outcome) == 0 ? found : "failed";
}

// The kinds, nulls and counts of values as the store writes them, with none of the values that they announce.
class Crafted {
public:
    // The number of keys is written as given and not compared with the calls of key that follow.
    explicit Crafted(quint32 keys) { m_out << keys; }
    Crafted& key(DBKey key)
    {
        m_out << ToKeyString(key);
        return *this;
    }
    // Each level is a type, a null flag and a count, 9 bytes in all, and the next level is the
    // first entry of the one before: list(2).number(7) stands for [[7]].
    Crafted& list(int depth, QMetaType::Type kind = QMetaType::QVariantList, quint32 entries = 1)
    {
        for (int level = 0; level < depth; ++level)
            m_out << quint32(kind) << quint8(0) << entries;
        return *this;
    }
    Crafted& number(qint32 number)
    {
        m_out << quint32(QMetaType::Int) << quint8(0) << number;
        return *this;
    }
    QByteArray sealed() const
    {
        // Seals a copy, so the builder's own bytes stay unsealed.
        QByteArray block = m_bytes;
        seal(block, 1);
        return block;
    }
    const QByteArray& unsealed() const { return m_bytes; }

private:
    // Must stay declared before m_out, which opens on it while the members are initialised.
    QByteArray m_bytes;
    QDataStream m_out{&m_bytes, QIODevice::WriteOnly};
};

// A crafted key file is read within bounds or refused as a damaged one, never by recursion or an allocation that its
// counts ask for, and one that reads but lists no slot leaves no life hidden.
TEST_F(Keys, ACraftedFileIsReadWithinBoundsOrRefusedAndHidesNoLife)
{
    DB::SaveKey(DBKey::JingMaiPoint, 40);
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    QByteArray good;
    ASSERT_TRUE(readFile(DB::keyFilePath(), good));

    // A valid seal carries this one past any check of the seal to the reading of its values, while
    // the unsealed one below has to be met as a damaged file.
    const QByteArray deep = Crafted(1).key(DBKey::PlayID).list(30'000).number(7).sealed();
    const QByteArray deeper = Crafted(1).key(DBKey::PlayID).list(1'000'000).number(7).unsealed();
    const QByteArray longList = Crafted(1).key(DBKey::经脉).list(1, QMetaType::QVariantList, 1 << 28).sealed();
    const QByteArray longNames = Crafted(1).key(DBKey::经脉).list(1, QMetaType::QStringList, 1 << 28).sealed();
    // This file and the two after it read well but name no slot, so the message speaks of the
    // catalogue alone and the life comes from its save file.
    const QByteArray noSlots = Crafted(1).key(DBKey::PlayID).list(2).number(7).sealed();
    const QByteArray emptySlotList = Crafted(1).key(DBKey::CunDangs).list(1, QMetaType::QVariantList, 0).sealed();
    const QByteArray strangeSlots = Crafted(1).key(DBKey::CunDangs).list(2).number(7).sealed();
    // Well formed, but more than a key file of ours ever holds, which would be kept and written again at every save.
    const auto holding = [](const QVariant& value) {
        QByteArray block;
        {
            QDataStream out(&block, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_4);
            out << quint32(1) << ToKeyString(DBKey::PlayID) << value;
        }
        seal(block, 1);
        return block;
    };
    // 4096 lists of 20 flags make 81,920 values in about half a megabyte. The text below takes
    // 1,200,000 bytes in a single value.
    const QByteArray manyValues = holding(QVariantList(4096, QVariantList(20, true)));
    const QByteArray longText = holding(QString(600'000, u'字'));
    const struct {
        const char* what;
        QByteArray file;
        QByteArray spare;
        const char* seen;
    } cases[] = {
        {"nested 30,000 deep, beside a good spare", deep, good, "存档目录与设置已损坏，现已从副本恢复 40 playing"},
        {"nested a million deep, unsealed, twice", deeper, deeper, "存档目录与设置已损坏，能读出的都已找回 0 playing"},
        {"a list that announces a quarter of a billion values", longList, longList,
         "存档目录与设置已损坏，能读出的都已找回 0 playing"},
        {"a list that announces a quarter of a billion names", longNames, longNames,
         "存档目录与设置已损坏，能读出的都已找回 0 playing"},
        {"a nested list and no slot list", noSlots, noSlots, "存档目录已损坏，已从存档文件找回1段人生 0 playing"},
        {"an empty slot list", emptySlotList, emptySlotList, "存档目录已损坏，已从存档文件找回1段人生 0 playing"},
        {"a slot list that names no slot", strangeSlots, strangeSlots,
         "存档目录已损坏，已从存档文件找回1段人生 0 playing"},
        {"more values than ours hold", manyValues, manyValues, "存档目录与设置已损坏，能读出的都已找回 0 playing"},
        {"a longer text than ours hold", longText, longText, "存档目录与设置已损坏，能读出的都已找回 0 playing"},
    };
    // Guards the depth of the cases: at 9 bytes a level, 30,000 levels take 270,000 bytes, above
    // 262,144, and a million take 9,000,000, above 8,388,608.
    EXPECT_GT(deep.size(), 256 << 10);
    EXPECT_GT(deeper.size(), 8 << 20);
    for (const auto& [what, file, spare, seen] : cases) {
        resetServices();
        ASSERT_TRUE(replaceFile(DB::keyFilePath(), file));
        ASSERT_TRUE(replaceFile(DB::keyFilePath() + ".spare", spare));
        const std::string found = seenInAChild([&] {
            relaunch();
            const int points = DB::LoadKeyToInt(DBKey::JingMaiPoint);
            const QString told = m_told.join('|');
            // The order matters: the life is loaded only if its slot is listed, and the hero is
            // looked at only once the load succeeded.
            const bool isPlaying = slot(1)->f_isplaying && DB::Load(1) && hero()->f_ming == "青";
            return QString("%1 %2 %3").arg(told).arg(points).arg(isPlaying ? "playing" : "lost").toStdString();
        });
        EXPECT_EQ(found, seen) << what;
    }
}

TEST_F(Keys, OldDataGetsTheScenariosThatItsProgressEarned)
{
    // Drops the game's own scenarios, so that the unlocked names can come from the six rows below
    // alone.
    M_VandorJuBen::table().replaceRows({});
    for (const Difficult difficulty : {Difficult::普通, Difficult::困难, Difficult::噩梦}) {
        for (const bool isPlayable : {true, false}) {
            const auto scenario = M_VandorJuBen::NewEntity();
            scenario->f_name = isPlayable ? enumName(difficulty) : "announced";
            scenario->f_difficult = difficulty;
            scenario->f_iscanplay = isPlayable;
            scenario->f_isdifficultunlock = true;
        }
    }
    const struct {
        int version;
        int progress;
        const char* unlocked;
    } cases[] = {{0, 0, ""}, {11, 1, "普通"}, {11, 3, "普通 困难"}, {12, 3, ""}};
    // Progress 1 earns the first difficulty and 3 the first two, never a scenario that is only
    // announced. Data already at version 12 is given nothing, whatever its progress.
    for (const auto& [version, progress, unlocked] : cases) {
        DB::SaveKey(DBKey::Version, version);
        DB::SaveKey(DBKey::难度, progress);
        // Clears what the case before unlocked, which would otherwise be read as earned by this
        // one.
        DB::SaveKey(DBKey::VDMUnlock, QStringList());
        Version::Check();
        EXPECT_EQ(DB::LoadKeyToList(DBKey::VDMUnlock).join(' '), unlocked);
        EXPECT_EQ(DB::LoadKeyToInt(DBKey::Version), Version::currentVersion);
    }
}

TEST(Ids, NeverRepeatWhileTheClockStandsStillOrRunsBackwards)
{
    ID::Sequence sequence;
    QStringList ids;
    for (int made = 0; made < 5000; ++made)
        ids << sequence.next(made / 1500 == 2 ? 499 : 500);
    EXPECT_EQ(ids[0], "5009001");
    // The last four digits start at 9001, reach 9999 with the 999th id and go on at 9000. From
    // there on the part before them has to change, or the ids would repeat.
    EXPECT_EQ(ids[998].right(4) + ids[999].right(4), "99999000");
    EXPECT_EQ(ids.removeDuplicates(), 0);
    EXPECT_EQ(ID::create().size(), 22);
}

TEST(BannedWords, AreFoundInsideNamesAndSpareHonestOnes)
{
    for (const char* name : {"管理员", "李白痴儿", "沈*", "xfuckx"})
        EXPECT_TRUE(zb_check::isBan(name)) << name;
    // An accent typed as its own mark is fine where it joins its letter: e and U+0308 make ë, and
    // the two marks in the last name make one letter with their e. 𠮷 is stored as the halves
    // 0xd842 and 0xdfb7, each of which is refused below when it stands alone.
    for (const char* name : {"", "李白", "曹操", "五毒掌", "𠮷田", "Zoë", "Zoe\u0308", "Vie\u0323\u0302t"})
        EXPECT_FALSE(zb_check::isBan(name)) << name;
    // Controls, a direction override, a zero-width joiner, a lone half of a character, characters for private use,
    // marks that make no letter with the one before them, the joiner of marks, pictures and the stand-in for a lost
    // character, and nothing visible.
    const QString unfit[] = {"李\n白",
                             QString("李\u0301白"),
                             QString("李白\u0301\u0302"),
                             QString("李\u034f白"),
                             QString("李\ufffd"),
                             QString::fromUcs4(U"李\U0001F600"),
                             QString::fromUcs4(U"\u2764\ufe0f白"),
                             QString("1\ufe0f\u20e3李"),
                             QString("李") + QChar(0xe000),
                             QString::fromUcs4(U"\U000F0001白"),
                             QString("李\u0301\u0301\u0301白"),
                             QString("李") + QString("\u0336").repeated(30),
                             QString("李") + QChar(0x7),
                             QString("\u202e白李"),
                             QString("李\u200d白"),
                             QString("李") + QChar(0xd842),
                             QString(QChar(0xdfb7)) + "白",
                             QString("\u3164\u3164"),
                             QString("\u2800")};
    for (const QString& name : unfit)
        EXPECT_TRUE(zb_check::isBan(name)) << name.toStdString();
}

} // namespace
} // namespace liunian
