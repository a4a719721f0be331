// Saves and key files may be copied from anywhere: what they hold must not lead the game outside its folder, nor make
// it hang, fill its memory, or take a strange file for a life.
#include "persistence/SaveTest.h"

#include "engine/files.h"
#include "persistence/key_file.h"
#include "persistence/records.h"
#include "tables/schema/items.h"
#include "tables/schema/slots.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zstd.h>

namespace liunian {
namespace {

using OutsideFiles = SaveTest;
using testing::ElementsAre;

void writeCount(QByteArray& out, size_t value)
{
    for (; value >= 0x80; value >>= 7)
        out.append(char(value | 0x80));
    out.append(char(value));
}

void writeText(QByteArray& out, const QString& text)
{
    writeCount(out, size_t(text.size()));
    out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A small file of the old layout, whose one table asks for millions of rows.
QByteArray manyRowsFromFewBytes(int columns, int rows = 4'000'000)
{
    QByteArray out;
    writeCount(out, 1);
    writeText(out, "M_Option");
    writeCount(out, size_t(columns));
    for (int column = 0; column < columns; ++column) {
        writeText(out, "f_isdelete" + QString::number(column));
        out.append(char(ColumnKind::Bool));
    }
    writeCount(out, size_t(rows));
    out.append(QByteArray(rows * columns, '\1'));
    seal(out, 1);
    return out;
}

// A file of the present layout, whose rows are compressed behind the size that they take unpacked.
QByteArray packed(const QByteArray& rows, quint32 declared)
{
    QByteArray out(reinterpret_cast<const char*>(&declared), sizeof declared);
    QByteArray frame(qsizetype(ZSTD_compressBound(size_t(rows.size()))), Qt::Uninitialized);
    frame.resize(
        qsizetype(ZSTD_compress(frame.data(), size_t(frame.size()), rows.constData(), size_t(rows.size()), 1)));
    out += frame;
    seal(out, 4);
    return out;
}

void writeAscii(QByteArray& out, const QString& text)
{
    writeCount(out, size_t(text.size()) * 2 + 1);
    out.append(text.toLatin1());
}

// The head of a table of the present layout that the file declares with its name column alone, stored row by row.
QByteArray headOfNames(const QString& table)
{
    QByteArray out;
    writeCount(out, 1);
    writeAscii(out, table);
    writeCount(out, 1);
    writeAscii(out, "name");
    out.append(char(ColumnKind::String));
    out.append(char(0));
    return out;
}

// Rows of the present layout that hold nothing but their form and mark, of a table that the file declares with one
// column alone, stored row by row in one stretch: how millions of rows fit in a few hundred bytes.
QByteArray emptyRows(const QString& table, int rows)
{
    QByteArray out = headOfNames(table); // Every row, not against the design.
    writeCount(out, 1);
    writeCount(out, size_t(rows));
    out.append(QByteArray(rows, '\x02')); // Each row as what differs from a new row,
    out.append(QByteArray(rows, '\x00')); // which is nothing.
    return packed(out, quint32(out.size()));
}

// One stretch of rows that each hold their name: the first `text`, and each of the others the whole of the one above
// it followed by `added`.
QByteArray namesSharedFromAbove(const QString& table, const QString& text, int rows, const QString& added = {})
{
    QByteArray out = headOfNames(table);
    writeCount(out, 1);
    writeCount(out, size_t(rows));
    out.append(QByteArray(rows, '\x02')); // Each row as what differs from a new row,
    out.append(QByteArray(rows, '\x01')); // which is its name.
    writeCount(out, 0);
    writeAscii(out, text);
    for (qsizetype row = 1, above = text.size(); row < rows; ++row, above += added.size()) {
        writeCount(out, size_t(above) * 2);
        writeAscii(out, added);
    }
    return out;
}

// Letters that no packing makes much smaller.
QString lettersOf(qsizetype length)
{
    QString letters(length, Qt::Uninitialized);
    quint32 state = 1;
    for (QChar& letter : letters) {
        state = state * 1103515245 + 12345;
        letter = QChar(u'a' + (state >> 16) % 26);
    }
    return letters;
}

// What restoring the rows costs: the memory that it takes beyond what restoring a few rows takes, and the time. Each is
// restored in a child of its own, whose peak is its own; the child tells whether the rows were read.
struct Cost {
    bool isRead = false;
    qint64 memory = 0;
    std::chrono::milliseconds time{};
};

Cost costOfRestoring(const QByteArray& rows)
{
    const auto restoreAside = [](const QByteArray& snapshot) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0)
            _exit(tableStore().restore(snapshot, TableStore::Holding::AnyTables) ? 1 : 0);
        int status = 0;
        rusage used{};
        EXPECT_EQ(wait4(child, &status, 0, &used), child);
        return Cost{WIFEXITED(status) && WEXITSTATUS(status) == 1, qint64(used.ru_maxrss) * 1024,
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)};
    };
    const Cost few = restoreAside(emptyRows("M_DanYaoCount", 3));
    EXPECT_TRUE(few.isRead);
    Cost cost = restoreAside(packed(rows, quint32(rows.size())));
    cost.memory -= few.memory;
    return cost;
}

TEST_F(OutsideFiles, AFileNameThatLeavesTheFolderIsNeverWrittenOrRead)
{
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QString outside = QDir(dataPath("..")).absoluteFilePath("outside-" + QFileInfo(dataPath("")).dir().dirName());
    ASSERT_TRUE(replaceFile(outside, "not a save"));
    const QString escape = "../" + QFileInfo(outside).fileName();
    QVariantList catalogue = records::allSlots();
    for (QVariant& record : catalogue) {
        QVariantList fields = record.toList();
        fields[15] = escape; // After the slot's name, mode and id, and twelve cells of its summary.
        record = fields;
    }
    DB::stageKey(DBKey::CunDangs, catalogue);
    DB::SaveKey(DBKey::BackUpPath, escape);
    ASSERT_TRUE(DB::finishSaving());

    relaunch();
    ASSERT_EQ(slot(1)->f_savepath, escape);
    EXPECT_FALSE(DB::Load(1));
    EXPECT_THAT(m_told, ElementsAre("存档文件已丢失"));
    beginLife(1, "青");
    DB::Save();
    DB::BackUp();
    ASSERT_TRUE(DB::finishSaving());
    for (const QString& path : {DB::getSavePath(slot(1)), DB::BackUpPath()})
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dataPath("x")).absolutePath());
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "not a save");
    kept.remove();
}

TEST_F(OutsideFiles, WhatIsNoSaveIsRefusedAtOnceAndMarksNothing)
{
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QString path = DB::getSavePath(slot(1));
    const QByteArray path8 = QFile::encodeName(path);
    const struct {
        const char* what;
        std::function<void()> make;
        const char* told;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path8.constData(), 0600), 0); }, "存档无法读取"},
        {"a link to an endless device", [&] { ASSERT_EQ(symlink("/dev/zero", path8.constData()), 0); }, "存档无法读取"},
        {"a huge file",
         [&] {
             const int handle = ::open(path8.constData(), O_WRONLY | O_CREAT, 0600);
             ASSERT_EQ(ftruncate(handle, qint64{3} << 30), 0);
             ::close(handle);
         },
         "存档无法读取"},
        {"rows without cells", [&] { ASSERT_TRUE(replaceFile(path, manyRowsFromFewBytes(0))); },
         "存档已损坏，无法读取"},
        {"rows of one flag", [&] { ASSERT_TRUE(replaceFile(path, manyRowsFromFewBytes(1))); }, "存档已损坏，无法读取"},
        {"the current game without its row", [&] { ASSERT_TRUE(replaceFile(path, manyRowsFromFewBytes(1, 0))); },
         "存档已损坏，无法读取"},
        {"millions of empty rows of a small table",
         [&] { ASSERT_TRUE(replaceFile(path, emptyRows("M_DanYaoCount", 4'000'000))); }, "存档已损坏，无法读取"},
        {"a few rows of a small table, and no current game",
         [&] { ASSERT_TRUE(replaceFile(path, emptyRows("M_DanYaoCount", 3))); }, "存档已损坏，无法读取"},
        {"a flood of nothing from a few bytes",
         [&] {
             const QByteArray nothing(48 << 20, '\0');
             ASSERT_TRUE(replaceFile(path, packed(nothing, quint32(nothing.size()))));
         },
         "存档已损坏，无法读取"},
        {"more unpacked than any world", [&] { ASSERT_TRUE(replaceFile(path, packed("\0", 1u << 31))); },
         "存档已损坏，无法读取"},
        {"rows that unpack to more than they claim", [&] { ASSERT_TRUE(replaceFile(path, packed("rows", 3))); },
         "存档已损坏，无法读取"},
        {"rows that unpack to less than they claim", [&] { ASSERT_TRUE(replaceFile(path, packed("rows", 5))); },
         "存档已损坏，无法读取"},

        {"a newer version",
         [&] {
             QByteArray block = "rows to come";
             seal(block, 99);
             ASSERT_TRUE(replaceFile(path, block));
         },
         "存档来自更新版本的游戏，请先更新游戏"},
    };
    for (const auto& [what, make, told] : cases) {
        QFile::remove(path);
        make();
        relaunch();
        EXPECT_FALSE(DB::Load(1)) << what;
        EXPECT_THAT(m_told, ElementsAre(told)) << what;
        EXPECT_TRUE(slot(1)->f_isplaying) << what;
        m_told.clear();
    }
    QFile::remove(path);
    // The few rows of a small table lack only the current game: as any tables, they read.
    ASSERT_TRUE(tableStore().restore(emptyRows("M_DanYaoCount", 3)));
    EXPECT_EQ(M_DanYaoCount::CountEntities(), 3);
}

// A file that asks for more than any table of ours holds is refused before it costs much, and one that shares its texts
// is read at what it holds.
TEST_F(OutsideFiles, WhatAFileAsksForIsBoundedByWhatOurTablesHold)
{
    QByteArray columns;
    writeCount(columns, 1);
    writeAscii(columns, "M_DanYaoCount");
    // Columns, each of no name, which 64 MB unpacked from a few bytes can hold.
    writeCount(columns, 67'000'000);
    columns.append(QByteArray((64 << 20) - columns.size(), '\0'));
    QByteArray stretches = headOfNames("M_DanYaoCount");
    writeCount(stretches, 200'000); // Far more than the table's rows, each empty.
    stretches.append(QByteArray(200'000, '\0'));
    const struct {
        const char* what;
        QByteArray rows;
        bool isRead;
    } cases[] = {
        {"more columns than any table", columns, false},
        {"more stretches than rows", stretches, false},
        {"a text longer than any of ours, repeated", namesSharedFromAbove("M_DanYaoCount", lettersOf(1 << 20), 60),
         false},
        {"a long text that grows by a letter a row",
         namesSharedFromAbove("M_DanYaoCount", lettersOf(60'000), 3000, "x"), false},
        {"a long text repeated", namesSharedFromAbove("M_DanYaoCount", lettersOf(60'000), 3000), true},
    };
    for (const auto& [what, rows, isRead] : cases) {
        const Cost cost = costOfRestoring(rows);
        EXPECT_EQ(cost.isRead, isRead) << what;
        EXPECT_LT(cost.memory, 16 << 20) << what;
        EXPECT_LT(cost.time, std::chrono::seconds(2)) << what;
    }
    ASSERT_TRUE(tableStore().restore(packed(cases[4].rows, quint32(cases[4].rows.size()))));
    ASSERT_EQ(M_DanYaoCount::CountEntities(), 3000);
    EXPECT_EQ(M_DanYaoCount::GetEntity(2999)->f_name.size(), 60'000);
    EXPECT_EQ(M_DanYaoCount::GetEntity(2999)->f_name.constData(), M_DanYaoCount::GetEntity(0)->f_name.constData());
}

// A refused file ends no life: the slot is still listed, and the undo's file, which holds the same life, is still there
// to be found when the catalogue is lost as well.
TEST_F(OutsideFiles, ARefusedFileLeavesItsLifeListedAndTheUndoFound)
{
    hero()->f_old = 20;
    ASSERT_TRUE(DB::BackUp());
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QByteArray crafted = emptyRows("M_DanYaoCount", 4'000'000);
    EXPECT_LT(crafted.size(), 4096);
    ASSERT_TRUE(replaceFile(DB::getSavePath(slot(1)), crafted));

    relaunch();
    EXPECT_FALSE(DB::Load(1));
    EXPECT_THAT(std::exchange(m_told, {}), ElementsAre("存档已损坏，无法读取"));
    EXPECT_TRUE(slot(1)->f_isplaying);
    EXPECT_EQ(slot(1)->f_old, 20);

    for (const QString& path : {DB::keyFilePath(), DB::keyFilePath() + ".spare"})
        ASSERT_TRUE(QFile::remove(path));
    relaunch();
    EXPECT_TRUE(slot(1)->f_isplaying);
    EXPECT_THAT(m_told, ElementsAre("存档目录与设置已丢失，已从存档文件找回1段人生"));
    ASSERT_TRUE(DB::Load(1));
    EXPECT_EQ(hero()->f_old, 20);
    EXPECT_EQ(hero()->f_ming, "青");
}

// With the key file damaged as well, the catalogue is listed again from the files: a life whose own file is refused is
// found in the undo's file of that life, and neither a life that came before in the slot nor one that has ended comes
// back from it.
TEST_F(OutsideFiles, WithTheKeyFileDamagedTooARefusedLifeIsFoundInItsUndoAlone)
{
    const auto damageKeys = [] {
        QByteArray keys;
        ASSERT_TRUE(readFile(DB::keyFilePath(), keys));
        ASSERT_TRUE(replaceFile(DB::keyFilePath(), keys.chopped(16)));
        ASSERT_TRUE(replaceFile(DB::keyFilePath() + ".spare", "torn as well"));
    };
    hero()->f_old = 20;
    ASSERT_TRUE(DB::BackUp());
    hero()->f_old = 21;
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QString path = DB::getSavePath(slot(1));
    ASSERT_TRUE(replaceFile(path, "torn"));
    damageKeys();
    relaunch();
    EXPECT_TRUE(slot(1)->f_isplaying);
    EXPECT_THAT(std::exchange(m_told, {}), ElementsAre("存档目录与设置已损坏，能读出的都已找回"));
    ASSERT_TRUE(DB::Load(1));
    EXPECT_EQ(hero()->f_old, 20);
    EXPECT_EQ(hero()->f_ming, "青");

    // Another life in the slot, whose own file is refused, while the undo holds the one before.
    ASSERT_TRUE(DB::BackUp());
    beginLife(1, "白");
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    ASSERT_TRUE(replaceFile(DB::getSavePath(slot(1)), "torn"));
    damageKeys();
    relaunch();
    EXPECT_EQ(slot(1)->f_playername, "沈白");
    EXPECT_FALSE(DB::Load(1));
    EXPECT_THAT(std::exchange(m_told, {}),
                ElementsAre("存档目录与设置已损坏，能读出的都已找回", "存档已损坏，无法读取"));

    // A life that has ended, whose undo is still on the disk.
    beginLife(1, "青");
    ASSERT_TRUE(DB::BackUp());
    DB::Save();
    DB::Clear();
    DB::Save(true, 1);
    ASSERT_TRUE(DB::finishSaving());
    damageKeys();
    relaunch();
    EXPECT_FALSE(slot(1)->f_isplaying);
    EXPECT_THAT(m_told, ElementsAre("存档目录与设置已损坏，能读出的都已找回"));
}

TEST_F(OutsideFiles, AFolderOrAFileThatMayNotBeWrittenIsToldApartFromAFullDisk)
{
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QByteArray folder = QFile::encodeName(dataPath(""));
    const QByteArray life = QFile::encodeName(DB::getSavePath(slot(1)));
    for (const bool isFileLocked : {false, true}) {
        SCOPED_TRACE(isFileLocked ? "the life's file" : "the folder");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Whoever runs the tests, the child may not write what is locked: the owner of none is nobody, and root's
            // file is not nobody's.
            const bool isRoot = geteuid() == 0;
            bool isLocked = !isFileLocked || chmod(life.constData(), 0444) == 0;
            isLocked = isLocked && chmod(folder.constData(), isFileLocked ? (isRoot ? 0777 : 0700) : 0500) == 0;
            isLocked = isLocked && (!isRoot || setuid(65534) == 0);
            ++hero()->f_old;
            DB::Save();
            const bool isTold = !DB::finishSaving() && m_told == QStringList{"保存失败：游戏无权写入存档目录"};
            _exit(isLocked && isTold ? 0 : 1);
        }
        int outcome = 1;
        waitpid(child, &outcome, 0);
        chmod(folder.constData(), 0700);
        chmod(life.constData(), 0644);
        EXPECT_TRUE(WIFEXITED(outcome) && WEXITSTATUS(outcome) == 0);
    }
}

TEST_F(OutsideFiles, OneRunOfTheGameHoldsTheFolderAtATime)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const char claimed = claimDataFolder() ? 'y' : 'n';
        if (write(ready[1], &claimed, 1) == 1)
            pause();
        _exit(1);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    EXPECT_EQ(claimed, 'y');
    EXPECT_FALSE(claimDataFolder());

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(claimDataFolder()); // The first run died without letting go.
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace liunian
