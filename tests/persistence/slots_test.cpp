#include "persistence/SaveTest.h"

#include "dialogue/GameQuest.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "persistence/ID.h"
#include "persistence/key_file.h"
#include "persistence/records.h"
#include "shell/new_game.h"
#include "shell/settlement.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/tables.h"

#include <QDataStream>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zstd.h>

namespace liunian {
namespace {

using testing::ElementsAre;
using Cells = QMap<QString, QVariantList>;

// Read column by column, so that the comparison does not rest on the snapshot code under test.
Cells savedCells()
{
    Cells cells;
    for (const Table* table : tableStore().tables()) {
        if (!table->schema().isSaved)
            continue;
        for (const Column& column : table->schema().columns) {
            QVariantList& values = cells[table->schema().name + '.' + column.name];
            for (const RowPointer& row : table->rows())
                values << column.read(*row);
        }
    }
    return cells;
}

// Every table, row by row in order, each row as its cells read one by one.
using Tables = QMap<QString, QList<QVariantList>>;

Tables everyRow()
{
    Tables tables;
    for (const Table* table : tableStore().tables()) {
        QList<QVariantList>& rows = tables[table->schema().name];
        for (const RowPointer& row : table->rows()) {
            QVariantList& cells = rows.emplace_back();
            for (const Column& column : table->schema().columns)
                cells << column.read(*row);
        }
    }
    return tables;
}

// Where the tables first part: a table's count of rows, or a cell.
std::string firstDifference(const Tables& before, const Tables& after)
{
    for (const Table* table : tableStore().tables()) {
        const QString& name = table->schema().name;
        const QList<QVariantList>& was = before[name];
        const QList<QVariantList>& is = after[name];
        if (was.size() != is.size())
            return QString("%1 has %2 rows, not %3").arg(name).arg(is.size()).arg(was.size()).toStdString();
        for (qsizetype row = 0; row < was.size(); ++row) {
            for (qsizetype column = 0; column < was[row].size(); ++column) {
                if (was[row][column] == is[row][column])
                    continue;
                QString message;
                QDebug(&message).noquote() << name << "row" << row << was[row].front().toString()
                                           << table->schema().columns[size_t(column)].name << was[row][column]
                                           << "came back as" << is[row][column];
                return message.toStdString();
            }
        }
    }
    return {};
}

class Slots : public SaveTest {
protected:
    // Saves, starts the game again and loads the slot: every saved cell must come back as it was. What else the file
    // must show is looked at once it is written.
    void expectEveryCellBack(const std::string& what = {}, const std::function<void()>& whenWritten = {})
    {
        const Cells before = savedCells();
        ASSERT_TRUE(DB::Save());
        if (whenWritten) {
            ASSERT_TRUE(DB::finishSaving());
            whenWritten();
        }
        relaunch();
        ASSERT_TRUE(DB::Load(1));
        const Cells after = savedCells();
        for (const QString& column : before.keys())
            EXPECT_TRUE(after[column] == before[column]) << column.toStdString() << what;
    }
};

void scribble(const Column& column, RowBase& row)
{
    void* const cell = column.cell(row);
    const int number = randomInt(-1'000'000, 1'000'000);
    const QString text = "剑𠮷<b>" + ID::create();
    switch (column.kind) {
    case ColumnKind::String: *static_cast<QString*>(cell) = text; break;
    case ColumnKind::Int:
    case ColumnKind::Enum: memcpy(cell, &number, sizeof number); break;
    case ColumnKind::Long: *static_cast<qint64*>(cell) = number * 1'000'000'007LL; break;
    case ColumnKind::Float: *static_cast<float*>(cell) = float(number) / 7; break;
    case ColumnKind::Bool: *static_cast<bool*>(cell) = chance(50); break;
    case ColumnKind::Ints: *static_cast<QList<int>*>(cell) = {number, 0, -number}; break;
    case ColumnKind::Strings: *static_cast<QStringList*>(cell) = {text, "", text}; break;
    case ColumnKind::IntMap: *static_cast<IntMap*>(cell) = {{text, number}, {"", 0}}; break;
    case ColumnKind::StringMap: *static_cast<StringMap*>(cell) = {{text, "7"}, {"empty", ""}}; break;
    }
}

QByteArray contentOf(const QString& path)
{
    QByteArray bytes;
    EXPECT_TRUE(readFile(path, bytes));
    return bytes;
}

// Makes every write fail as on a full disk, whoever runs the tests.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16)
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit full{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_limit{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Slots, EveryCellOfALivedInWorldComesBack)
{
    DB::InitDB();
    for (Table* table : tableStore().tables()) {
        if (!table->schema().isSaved)
            continue;
        if (table->rows().size() > 2)
            table->remove(*table->rows()[1]);
        table->append();
        for (int added = 0; added < 3; ++added) {
            RowBase* row = table->append();
            for (const Column& column : table->schema().columns)
                scribble(column, *row);
        }
    }
    expectEveryCellBack();
}

// Changed where it lies, as the game changes a cell: the row keeps its texts, lists and maps, and alters them.
void alter(const Column& column, RowBase& row)
{
    void* const cell = column.cell(row);
    switch (column.kind) {
    case ColumnKind::String: *static_cast<QString*>(cell) += "变"; break;
    case ColumnKind::Int:
    case ColumnKind::Enum: ++*static_cast<int*>(cell); break;
    case ColumnKind::Long: ++*static_cast<qint64*>(cell); break;
    case ColumnKind::Float: *static_cast<float*>(cell) += 0.5f; break;
    case ColumnKind::Bool: *static_cast<bool*>(cell) = !*static_cast<bool*>(cell); break;
    case ColumnKind::Ints: static_cast<QList<int>*>(cell)->append(7); break;
    case ColumnKind::Strings: static_cast<QStringList*>(cell)->append("x"); break;
    case ColumnKind::IntMap: static_cast<IntMap*>(cell)->insert("k", 1); break;
    case ColumnKind::StringMap: static_cast<StringMap*>(cell)->insert("k", "v"); break;
    }
}

// A save writes again only the rows that changed since the last: each kind of change must reach the disk.
TEST_F(Slots, EveryChangeSinceTheLastSaveComesBack)
{
    DB::InitDB();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(DB::Save());
        for (Table* table : tableStore().tables()) {
            if (!table->schema().isSaved || table->rows().empty())
                continue;
            const auto& columns = table->schema().columns;
            const size_t rows = table->rows().size();
            // A cell of its own each round, in the first row and in one far down, and never the name.
            if (columns.size() > 1) {
                alter(columns[1 + size_t(round) % (columns.size() - 1)], *table->rows()[0]);
                alter(columns.back(), *table->rows()[rows / 2]);
            }
            if (round == 1 && rows > 2)
                table->remove(*table->rows()[rows - 2]);
            if (round == 2)
                table->appendCopyOf(*table->rows()[0]);
        }
    }
    ASSERT_TRUE(DB::Save());
    ++hero()->f_gongli;             // A change that leaves every piece of the save as long as it was.
    option()->f_gamestarted = true; // Only a life that is running is loaded.
    expectEveryCellBack();
}

// A row is compared with what was last saved of it as one block of memory: the cells that lie at either end of it,
// each changed alone in its save, must reach the disk.
TEST_F(Slots, ACellAtEitherEndOfItsRowComesBackChangedAlone)
{
    DB::InitDB();
    const auto placeOf = [](const Column& column, RowBase& row) {
        return static_cast<char*>(column.cell(row)) - reinterpret_cast<char*>(&row);
    };
    for (const bool isLast : {true, false}) {
        ASSERT_TRUE(DB::Save());
        for (Table* table : tableStore().tables()) {
            if (!table->schema().isSaved || table->rows().empty() || table->schema().columns.size() < 2)
                continue;
            RowBase& row = *table->rows()[table->rows().size() / 2];
            // The name, which comes first, is never changed here.
            const auto& columns = table->schema().columns;
            const auto end =
                std::ranges::max_element(columns.begin() + 1, columns.end(), {}, [&](const Column& column) {
                    return isLast ? placeOf(column, row) : -placeOf(column, row);
                });
            alter(*end, row);
        }
        expectEveryCellBack(isLast ? " last" : " first");
    }
}

// A save knows a text by where it lies, so what it compares with must keep each text it saw alive: a text let go of
// and replaced by one of the same length would often lie in the very same place.
TEST_F(Slots, ATextReplacedByOneOfItsLengthInEverySaveComesBack)
{
    const QStringList names{"一二", "三四", "五六", "七八", "九十"};
    for (const QString& name : names) {
        hero()->f_ming = QString();
        hero()->f_ming = QString(name.constData(), name.size());
        ++M_VandorDao::GetEntity(1)->f_gongli; // Another row of a stretch elsewhere changes too.
        ASSERT_TRUE(DB::Save() && DB::finishSaving());
    }
    relaunch();
    ASSERT_TRUE(DB::Load(1));
    EXPECT_EQ(hero()->f_ming, names.back());
}

// Many saves follow one that changed nothing since: the file that holds the life already is left alone, unless it has
// gone or another was put in its place.
TEST_F(Slots, ASaveThatChangedNothingLeavesOnlyItsOwnFileAlone)
{
    hero()->f_old = 20;
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    const QString path = DB::getSavePath(slot(1));
    const std::optional<FileStamp> written = stampOf(path);
    ASSERT_TRUE(written);
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    EXPECT_EQ(stampOf(path), written);

    const auto isSavedAt = [&](int old) {
        relaunch();
        return DB::Load(1) && hero()->f_old == old;
    };
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    EXPECT_TRUE(isSavedAt(20));
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    ASSERT_TRUE(replaceFile(path, "put here by someone else"));
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    EXPECT_TRUE(isSavedAt(20));

    hero()->f_old = 21;
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    EXPECT_NE(stampOf(path), written);
    EXPECT_TRUE(isSavedAt(21));
    EXPECT_THAT(m_told, testing::IsEmpty());
}

// A row of a design name is saved as what differs from the first design row of that name.
TEST_F(Slots, RowsOfDesignNamesComeBackWithEveryChangeAndNoMore)
{
    DB::InitDB();
    for (Table* table : tableStore().tables()) {
        if (!table->schema().isSaved || table->rows().size() < 3)
            continue;
        const auto& columns = table->schema().columns;
        for (size_t column = 1; column < columns.size(); column += 2)
            scribble(columns[column], *table->rows()[0]);
        RowBase* twin = table->appendCopyOf(*table->rows()[1]); // Compared with the first of its name.
        scribble(columns.back(), *twin);
        table->remove(*table->rows()[2]);
    }
    expectEveryCellBack({}, [] {
        EXPECT_LT(contentOf(DB::getSavePath(slot(1))).size(),
                  tableStore().snapshot(TableStore::Scope::AllTables).size() / 4);
    });
}

// A table is saved as its design with the life's changes: the design rows untouched take no room, whatever the life
// does to the others, save after save, each saving again only what changed.
TEST_F(Slots, ATableSavedAsItsDesignComesBackThroughEveryChangeOfItsRows)
{
    const QByteArray life = tableStore().snapshot();
    tableStore().resetToDesign();
    EXPECT_LT(tableStore().snapshot().size(), 8 << 10);
    ASSERT_TRUE(tableStore().restore(life));
    DB::InitDB();
    const auto renamed = [](Table& table, size_t at, const QString& name) {
        *static_cast<QString*>(table.schema().columns.front().cell(*table.rows()[at])) = name;
    };
    Table& arts = M_JSWugong::table();
    Table& goods = M_XingNang::table();
    Table& people = M_Npc::table();
    Table& levels = M_GWuGongDetail::table();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a cell deep in the design", [&] { alter(arts.schema().columns[2], *arts.rows()[700]); }},
        {"the first and the last design rows deleted",
         [&] {
             arts.remove(*arts.rows().front());
             arts.remove(*arts.rows().back());
         }},
        {"a design row moved to the end",
         [&] {
             RowBase& moved = *goods.rows()[100];
             goods.appendCopyOf(moved);
             goods.remove(moved);
         }},
        {"a design row twice, and a row made in play",
         [&] {
             goods.appendCopyOf(*goods.rows()[5]);
             goods.append();
         }},
        {"the last row of a stretch renamed as another design row",
         [&] { renamed(people, 63, people.nameOf(*people.rows()[10])); }},
        {"the first row of a stretch renamed as a number",
         [&] { renamed(people, 128, "4000000000000000000000000000000000001"); }},
        {"a row renamed as a number too long to be stored as one",
         [&] { renamed(people, 129, "400000000000000000000000000000000000100"); }},
        {"a table emptied",
         [&] {
             while (!levels.rows().empty())
                 levels.remove(*levels.rows().back());
         }},
        {"rows made in play after the design's",
         [&] {
             for (int row = 0; row < 70; ++row)
                 scribble(levels.schema().columns.front(), *levels.append());
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        ASSERT_TRUE(DB::Save()) << change;
    }
    expectEveryCellBack();
}

// Lives late in their years, as the careful bot's tables stood when it stopped them (`--until AGE --tables FILE`),
// every row whole, so that reading them rests on no design: each saved, changed and saved again comes back as the very
// tables that it was, row for row in order. Else a draw among the rows after an undo or a relaunch falls elsewhere than
// it would have in the life that went on unsaved.
TEST_F(Slots, ALateLifeComesBackRowForRowInEveryTable)
{
    // One's own hero at 60 (seed 5001), and 白湘 a year before her story ends (seed 6262 --hero any), who is one of
    // the world's characters too, taken off the map where the design puts her.
    for (const auto& [file, age] : {std::pair{"own_hero_60.save", 60}, std::pair{"baixiang_21.save", 21}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(tableStore().restore(contentOf(QString(SAVES_DIR) + '/' + file), TableStore::Holding::SavedGame));
        ASSERT_EQ(hero()->f_old, age);
        const bool isOwnHero = option()->f_zhujue == GameZhuJue::普通;
        option()->f_slotid = 1;
        ASSERT_TRUE(DB::Save());
        // The next save writes again only the stretches that changed.
        ++hero()->f_gongli;
        M_Npc::table().remove(*M_Npc::table().rows()[M_Npc::table().rows().size() / 3]);
        ASSERT_TRUE(DB::Save());
        const Tables before = everyRow();
        relaunch();
        ASSERT_TRUE(isOwnHero ? DB::Load(1) : DB::LoadVDM(1));
        EXPECT_EQ(firstDifference(before, everyRow()), "");

        // Straight from a snapshot of its own, as the list of slots is rebuilt.
        const QByteArray saved = tableStore().snapshot();
        tableStore().resetToDesign();
        ASSERT_TRUE(tableStore().restore(saved, TableStore::Holding::SavedGame));
        DB::LoadCunDang();
        DB::LoadMail();
        EXPECT_EQ(firstDifference(before, everyRow()), "");
    }
}

// Rows as the older layouts wrote them: a count in one byte, a text as its length and two bytes a character.
struct OlderRows {
    QByteArray bytes;

    void count(int value) { bytes.append(char(value)); }
    void text(const QString& value)
    {
        count(int(value.size()));
        bytes.append(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
    }
    // As the third layout wrote a text: its length twice over, one more if it is ASCII and then takes a byte a
    // character.
    void markedText(const QString& value)
    {
        const bool isNarrow = std::ranges::all_of(value, [](QChar c) { return c.unicode() < 0x80; });
        count(int(value.size()) * 2 + isNarrow);
        if (isNarrow)
            bytes.append(value.toLatin1());
        else
            bytes.append(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
    }
    template <typename Cell>
    void cell(const Cell& value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A table's name, its columns and how many rows follow.
    // Compressed and sealed as a snapshot of that layout.
    QByteArray packed(quint32 version) const
    {
        const auto size = quint32(bytes.size());
        QByteArray old(reinterpret_cast<const char*>(&size), sizeof size);
        old.resize(qsizetype(sizeof size + ZSTD_compressBound(size_t(size))));
        old.resize(qsizetype(sizeof size + ZSTD_compress(old.data() + sizeof size, size_t(old.size()) - sizeof size,
                                                         bytes.constData(), size_t(size), 1)));
        seal(old, version);
        return old;
    }
    void table(const QString& name, const QList<std::pair<QString, ColumnKind>>& columns, int rows)
    {
        text(name);
        count(int(columns.size()));
        for (const auto& [column, kind] : columns) {
            text(column);
            count(int(kind));
        }
        count(rows);
    }
};

// The name of a design character past the first whose surname is not empty.
QString surnamed(size_t from)
{
    const auto people = M_Npc::FindEntities();
    const auto found = std::find_if(people.begin() + qsizetype(from), people.end(),
                                    [](const Row<M_Npc>& person) { return !person->f_xing.isEmpty(); });
    return found == people.end() ? QString() : QString((*found)->f_name);
}

TEST_F(Slots, ASaveOfTheFirstLayoutStillLoads)
{
    // Every row whole, each cell as it lies in memory, and nothing compressed.
    OlderRows old;
    old.count(1);
    old.table("M_Mail", {{"name", ColumnKind::String}, {"item1qty", ColumnKind::Int}, {"isget", ColumnKind::Bool}}, 2);
    for (const auto& [name, quantity, isGot] : {std::tuple{"书信", 3, true}, std::tuple{"包裹", -7, false}}) {
        old.text(name);
        old.cell(quantity);
        old.cell(isGot);
    }
    seal(old.bytes, 1);
    ASSERT_TRUE(tableStore().restore(old.bytes));
    ASSERT_EQ(M_Mail::CountEntities(), 2);
    EXPECT_EQ(M_Mail::GetEntity("书信")->f_item1qty, 3);
    EXPECT_TRUE(M_Mail::GetEntity("书信")->f_isget);
    EXPECT_EQ(M_Mail::GetEntity("包裹")->f_item1qty, -7);
    EXPECT_FALSE(option()->f_gamestarted); // A table that the file does not hold has its design content.
}

// Compressed, texts two bytes a character, and a row either whole or the cells that differ from its design row.
TEST_F(Slots, ASaveOfTheSecondLayoutStillLoads)
{
    const QString designed = M_Npc::FindEntities().front()->f_name;
    const QString emptied = surnamed(1);
    ASSERT_FALSE(emptied.isEmpty());
    OlderRows rows;
    rows.count(2);
    rows.table("M_Mail", {{"name", ColumnKind::String}, {"item1qty", ColumnKind::Int}}, 1);
    rows.count(0); // Whole.
    rows.text("abc");
    rows.cell(9);
    rows.table("M_Npc", {{"name", ColumnKind::String}, {"xing", ColumnKind::String}}, 2);
    rows.count(1); // What differs from the design row of its name.
    rows.count(0b10);
    rows.text(designed);
    rows.text("郭");
    rows.count(1);
    rows.count(0b10);
    rows.text(emptied);
    rows.text(""); // Emptied in play.

    const auto size = quint32(rows.bytes.size());
    QByteArray old(reinterpret_cast<const char*>(&size), sizeof size);
    old.resize(qsizetype(sizeof size + ZSTD_compressBound(size_t(size))));
    old.resize(qsizetype(sizeof size + ZSTD_compress(old.data() + sizeof size, size_t(old.size()) - sizeof size,
                                                     rows.bytes.constData(), size_t(size), 1)));
    seal(old, 2);
    ASSERT_TRUE(tableStore().restore(old));
    EXPECT_EQ(M_Mail::GetEntity("abc")->f_item1qty, 9);
    ASSERT_EQ(M_Npc::CountEntities(), 2);
    EXPECT_EQ(M_Npc::GetEntity(designed)->f_xing, "郭");
    EXPECT_EQ(M_Npc::GetEntity(emptied)->f_xing, "");
}

// Texts marked as ASCII or not, and a row whole, the cells that differ from its design row, or those that differ from a
// new row.
TEST_F(Slots, ASaveOfTheThirdLayoutStillLoads)
{
    const Row<M_Npc> design = M_Npc::FindEntities().front();
    const QString designed = design->f_name;
    const QString given = design->f_ming;
    const QString emptied = surnamed(1);
    ASSERT_FALSE(emptied.isEmpty());
    OlderRows rows;
    rows.count(2);
    rows.markedText("M_Mail");
    rows.count(2);
    rows.markedText("name");
    rows.count(int(ColumnKind::String));
    rows.markedText("item1qty");
    rows.count(int(ColumnKind::Int));
    rows.count(2);
    rows.count(2); // What differs from a new row.
    rows.count(0b11);
    rows.markedText("abc");
    rows.cell(9);
    rows.count(0); // Whole.
    rows.markedText("信");
    rows.cell(-7);
    rows.markedText("M_Npc");
    rows.count(2);
    rows.markedText("name");
    rows.count(int(ColumnKind::String));
    rows.markedText("xing");
    rows.count(int(ColumnKind::String));
    rows.count(2);
    rows.count(1); // What differs from the design row of its name.
    rows.count(0b10);
    rows.markedText(designed);
    rows.markedText("郭");
    rows.count(1);
    rows.count(0b10);
    rows.markedText(emptied);
    rows.markedText(""); // Emptied in play.

    ASSERT_TRUE(tableStore().restore(rows.packed(3)));
    EXPECT_EQ(M_Mail::GetEntity("abc")->f_item1qty, 9);
    EXPECT_EQ(M_Mail::GetEntity("信")->f_item1qty, -7);
    ASSERT_EQ(M_Npc::CountEntities(), 2);
    EXPECT_EQ(M_Npc::GetEntity(designed)->f_xing, "郭");
    EXPECT_EQ(M_Npc::GetEntity(designed)->f_ming, given);
    EXPECT_EQ(M_Npc::GetEntity(emptied)->f_xing, "");
}

// A stretch of rows that says more than it holds, or what no snapshot of ours says, is refused before any table is
// touched.
TEST_F(Slots, AStretchOfRowsThatContradictsItselfIsRefused)
{
    const auto snapshot = [](int form, int mark, const QByteArray& name) {
        OlderRows rows;
        rows.count(1);
        rows.markedText("M_Mail");
        rows.count(2);
        rows.markedText("name");
        rows.count(int(ColumnKind::String));
        rows.markedText("title");
        rows.count(int(ColumnKind::String));
        rows.count(0); // Every row.
        rows.count(1);
        rows.count(1);
        rows.count(form);
        rows.count(mark);
        rows.bytes.append(name);
        rows.count(0);         // The title shares nothing with the one above,
        rows.markedText("题"); // and is this.
        return rows.packed(4);
    };
    const QByteArray named = QByteArray(1, char(0)) + QByteArray(1, char(2 * 1 + 1)) + "a";
    ASSERT_TRUE(tableStore().restore(snapshot(2, 0b11, named)));
    EXPECT_EQ(M_Mail::GetEntity("a")->f_title, "题");

    const std::pair<const char*, QByteArray> contradictions[] = {
        {"a name that shares more with the one above than there is",
         snapshot(2, 0b11, QByteArray(1, char(2 * 3)) + named.mid(1))},
        {"a number of more digits than a number is stored with",
         snapshot(2, 0b11, QByteArray(1, char(1)) + QByteArray(18, char(0xff)) + QByteArray(1, char(0x7f)))},
        {"a deleted design row in a table stored row by row", snapshot(3, 0b11, named)},
        {"a changed design row without its name", snapshot(1, 0b10, named)},
    };
    for (const auto& [contradiction, bytes] : contradictions) {
        EXPECT_FALSE(tableStore().restore(bytes)) << contradiction;
        EXPECT_EQ(M_Mail::GetEntity("a")->f_title, "题") << contradiction;
    }
}

TEST_F(Slots, TheCatalogueFollowsEachLifeFromStartToEnd)
{
    hero()->f_old = 31;
    hero()->f_huzi = "长须";
    option()->f_diffcult = Difficult::简单;
    DB::Save();
    beginLife(1, "客");
    option()->f_zhujue = GameZhuJue::白湘;
    DB::Save();

    relaunch();
    EXPECT_EQ(slot(1)->f_playername, "沈青");
    EXPECT_EQ(slot(1)->f_old, 31);
    EXPECT_EQ(slot(1)->f_huzi, "长须");
    EXPECT_EQ(slot(1)->f_difficult, Difficult::简单);
    EXPECT_TRUE(slot(1)->f_isplaying);
    EXPECT_EQ(DB::LoadKeyToString(DBKey::NewestCunDang), slot(1, false)->f_name);
    ASSERT_TRUE(DB::LoadVDM(1));
    EXPECT_EQ(hero()->f_ming, "客");

    const QString file = slot(1)->f_savepath;
    DB::Clear();
    DB::Save(true, 1);
    relaunch();
    EXPECT_FALSE(slot(1)->f_isplaying);
    EXPECT_EQ(slot(1)->f_playername + slot(1)->f_huzi, "");
    EXPECT_EQ(slot(1)->f_menpai, MenPai::江湖);
    EXPECT_EQ(slot(1)->f_old, 10);
    EXPECT_EQ(slot(1)->f_savepath, file);
    EXPECT_EQ(DB::LoadKeyToString(DBKey::NewestCunDang), "");
    EXPECT_TRUE(slot(1, false)->f_isplaying);
}

TEST_F(Slots, ADamagedOrMissingFileIsRefusedAndNothingIsTouched)
{
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QString path = DB::getSavePath(slot(1));
    const QByteArray good = contentOf(path);
    beginLife(2, "白");
    const Cells running = savedCells();

    QList<QByteArray> damaged{{}, good.first(3), good.first(good.size() / 2), good.chopped(1), good + '\0'};
    for (const int at : {0, randomInt(0, int(good.size())), int(good.size()) - 10, int(good.size()) - 1}) {
        damaged << good;
        damaged.last()[at] ^= char(1 << randomInt(0, 8));
    }
    for (const QByteArray& bytes : damaged) {
        ASSERT_TRUE(replaceFile(path, bytes));
        EXPECT_FALSE(DB::Load(1));
        EXPECT_THAT(std::exchange(m_told, {}), ElementsAre("存档已损坏，无法读取"));
        EXPECT_TRUE(contentOf(path) == bytes);
    }
    QFile::remove(path);
    EXPECT_FALSE(DB::Load(1));
    EXPECT_THAT(m_told, ElementsAre("存档文件已丢失"));
    EXPECT_TRUE(savedCells() == running);
}

TEST_F(Slots, AFullDiskIsReportedAndLeavesTheLastSaveGood)
{
    hero()->f_old = 20;
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    hero()->f_old = 21;
    QStringList logged;
    const LogListener listener([&](LogLevel, const QString& line) { logged << line; });
    const bool hasWritten = [] {
        const FullDisk disk;
        DB::Save();
        DB::BackUp();
        return DB::finishSaving();
    }();
    EXPECT_FALSE(hasWritten);
    EXPECT_FALSE(DB::canUndo());
    EXPECT_THAT(m_told, testing::Contains("保存失败，请检查存储空间"));
    // Each failure in the log with its cause, the first and those after it.
    const QStringList failures = logged.filter("保存失败");
    EXPECT_GE(failures.size(), 2);
    EXPECT_EQ(failures.filter(QString::fromLocal8Bit(strerror(EFBIG))).size(), failures.size())
        << logged.join('\n').toStdString();

    relaunch();
    EXPECT_EQ(slot(1)->f_old, 20);
    ASSERT_TRUE(DB::Load(1));
    EXPECT_EQ(hero()->f_old, 20);
}

TEST_F(Slots, AFolderThatCannotBeWrittenIsReportedAndListsNoLife)
{
    ASSERT_TRUE(replaceFile(dataPath("obstacle"), {}));
    setDataFolder(dataPath("obstacle/saves"));
    EXPECT_FALSE(DB::Save() && DB::finishSaving());
    EXPECT_THAT(m_told, ElementsAre("保存失败，请检查存储空间"));
    EXPECT_FALSE(slot(1)->f_isplaying);
}

// While the disk lags, a save that waits gives way to a later one, unless every save is to be written, as when what
// they cost is counted. The disk lags here until all the saves are handed in, however fast or slow the machine.
TEST_F(Slots, EverySaveIsWrittenWhenWhatTheyCostIsCounted)
{
    ASSERT_TRUE(DB::Save() && DB::finishSaving());
    const auto stepsOfTwentySaves = [&](bool isEvery) {
        DB::writeEverySave(isEvery);
        std::atomic<int> steps = 0;
        std::atomic<bool> isAllHandedIn = false;
        setWriteStepListener([&] {
            ++steps;
            while (!isAllHandedIn)
                usleep(100);
        });
        for (int save = 0; save < 20; ++save) {
            ++hero()->f_old;
            DB::Save();
        }
        isAllHandedIn = true;
        EXPECT_TRUE(DB::finishSaving());
        setWriteStepListener({});
        DB::writeEverySave(false);
        return steps.load();
    };
    // The slot's file in four steps, the key file in four and its spare copy in two.
    EXPECT_LT(stepsOfTwentySaves(false), 20 * 10);
    EXPECT_GE(stepsOfTwentySaves(true), 20 * 10);
}

TEST_F(Slots, AKilledSaveLeavesTheOldStateOrTheNew)
{
    // The hero is near the start of the file and the tower near its end; a torn file would set them apart.
    const auto topFloor = [] { return M_VandorDao::GetEntity(M_VandorDao::CountEntities() - 1); };
    const auto saveStep = [&](int step) {
        hero()->f_old = topFloor()->f_gongli = step;
        return DB::Save();
    };
    ASSERT_TRUE(saveStep(0));

    for (int round = 0; round < 15; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // A save has finished once it is on the disk.
            for (int step = hero()->f_old + 1;
                 saveStep(step) && DB::finishSaving() && write(finished[1], &step, sizeof step) > 0;)
                ++step;
            _exit(1);
        }
        close(finished[1]);
        usleep(randomInt(0, 60'000));
        kill(saver, SIGKILL);
        int outcome = 0;
        waitpid(saver, &outcome, 0);
        ASSERT_TRUE(WIFSIGNALED(outcome));
        int lastFinished = hero()->f_old;
        while (read(finished[0], &lastFinished, sizeof lastFinished) > 0) {
        }
        close(finished[0]);

        relaunch();
        ASSERT_TRUE(DB::Load(1));
        EXPECT_THAT(hero()->f_old, testing::AnyOf(lastFinished, lastFinished + 1));
        EXPECT_EQ(topFloor()->f_gongli, hero()->f_old);
    }
    EXPECT_THAT(m_told, testing::IsEmpty());
}

// Paid and over, or neither: a life that can still be played has not been paid for.
TEST_F(Slots, TheEndOfALifeIsPaidOnceWheneverTheGameStops)
{
    const auto liveAgain = [] {
        beginLife(1, "青");
        hero()->f_gongli = 9000;
        DB::Save();
        return DB::finishSaving();
    };
    const auto settle = [] { return settleLife(false).points; };
    ASSERT_TRUE(liveAgain());
    int paidBefore = 0;
    const auto check = [&](int points, const char* when) {
        relaunch();
        const int paid = DB::LoadKeyToInt(DBKey::JingMaiPoint) - paidBefore;
        EXPECT_TRUE(slot(1)->f_isplaying ? paid == 0 : paid == points) << when << ": paid " << paid;
        if (slot(1)->f_isplaying) {
            ASSERT_TRUE(DB::Load(1)) << when;
            EXPECT_EQ(settle(), points);
            ASSERT_TRUE(DB::finishSaving());
            relaunch();
            EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint) - paidBefore, points) << when;
        }
        paidBefore = DB::LoadKeyToInt(DBKey::JingMaiPoint);
        m_told.clear();
        ASSERT_TRUE(liveAgain());
    };
    const int points = settle();
    ASSERT_TRUE(DB::finishSaving());
    check(points, "undisturbed");

    // A disk that fills up at every size, from the first byte to beyond both files.
    for (const rlim_t room : {16, 512, 2'048, 8'192, 32'768, 131'072}) {
        {
            const FullDisk disk(room);
            settle();
            DB::finishSaving();
        }
        check(points, "full disk");
    }
    // Stopped between every two steps of its writes, from the first to past the last.
    int stop = 1;
    for (;; ++stop) {
        const pid_t settler = fork();
        ASSERT_GE(settler, 0);
        if (settler == 0) {
            int steps = 0;
            setWriteStepListener([&] {
                if (++steps == stop)
                    _exit(3);
            });
            settle();
            DB::finishSaving();
            _exit(0);
        }
        int outcome = 0;
        waitpid(settler, &outcome, 0);
        ASSERT_TRUE(WIFEXITED(outcome));
        check(points, ("stopped at step " + std::to_string(stop)).c_str());
        if (WEXITSTATUS(outcome) == 0)
            break;
        ASSERT_LT(stop, 40);
    }
    EXPECT_GT(stop, 8); // The key file, its spare and the slot file, each in several steps.
    for (int round = 0; round < 12; ++round) {
        const pid_t settler = fork();
        ASSERT_GE(settler, 0);
        if (settler == 0) {
            settle();
            DB::finishSaving();
            _exit(0);
        }
        usleep(randomInt(0, 6'000));
        kill(settler, SIGKILL);
        waitpid(settler, nullptr, 0);
        check(points, "killed");
    }
}

// A copy put back under another slot's name goes on in the slot it was put in, and is saved there alone.
TEST_F(Slots, TheSlotBeingLoadedDecidesWhereItsLifeIsSaved)
{
    for (const int named : {2, 99}) {
        beginLife(1, "青");
        DB::Save();
        beginLife(named, "白");
        hero()->f_old = 30;
        if (named == 2)
            DB::Save();
        ASSERT_TRUE(DB::finishSaving());
        // The other slot's file, or a life of a slot that is not there.
        const QByteArray copy = named == 2 ? contentOf(DB::getSavePath(slot(2))) : tableStore().snapshot();
        ASSERT_TRUE(replaceFile(DB::getSavePath(slot(1)), copy));

        relaunch();
        ASSERT_TRUE(DB::Load(1)) << named;
        EXPECT_EQ(hero()->f_ming, "白");
        hero()->f_old = 31;
        ASSERT_TRUE(DB::Save() && DB::finishSaving()) << named;
        relaunch();
        EXPECT_EQ(slot(1)->f_old, 31) << named;
        EXPECT_EQ(slot(2)->f_old, 30) << named;
        EXPECT_THAT(std::exchange(m_told, {}), testing::IsEmpty());
    }
    // Nor does a save into a slot that is not there pass for done.
    option()->f_slotid = 99;
    EXPECT_FALSE(DB::Save());
    EXPECT_THAT(m_told, ElementsAre("保存失败：没有这个存档位"));
}

// A file in a playing slot's place that holds no running life of the slot's mode, whether an ended game or a life of
// the other mode, is refused: the slot is still listed, nothing is touched, and the life is paid once when settled.
TEST_F(Slots, AFileThatIsNoLifeOfItsSlotIsRefusedAndEndsNothing)
{
    hero()->f_gongli = 9000;
    ASSERT_TRUE(DB::BackUp());
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    const QString path = DB::getSavePath(slot(1));
    DB::Clear();
    const QByteArray ended = tableStore().snapshot();
    beginLife(1, "客");
    option()->f_zhujue = GameZhuJue::白湘;
    const QByteArray otherMode = tableStore().snapshot();

    for (const QByteArray& file : {ended, otherMode}) {
        ASSERT_TRUE(replaceFile(path, file));
        relaunch();
        const Cells untouched = savedCells();
        EXPECT_FALSE(DB::Load(1));
        EXPECT_THAT(std::exchange(m_told, {}), ElementsAre("存档已损坏，无法读取"));
        EXPECT_TRUE(savedCells() == untouched);
        EXPECT_TRUE(contentOf(path) == file);
        EXPECT_TRUE(slot(1)->f_isplaying);
        EXPECT_TRUE(QFile::exists(DB::BackUpPath()));
    }
    relaunch();
    const int points = settleSlot(*slot(1)).points;
    ASSERT_TRUE(DB::finishSaving());
    relaunch();
    EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint), points);
    EXPECT_FALSE(slot(1)->f_isplaying);
    EXPECT_FALSE(QFile::exists(DB::BackUpPath()));
}

// Once a life is over, no file holds it running: whatever the key file then loses, it neither comes back nor is paid
// again. An undo taken for another hero is left alone.
TEST_F(Slots, AnEndedLifeNeverComesBackWhateverTheKeysLose)
{
    beginLife(2, "白");
    DB::Save();
    beginLife(1, "青");
    hero()->f_gongli = 9000;
    ASSERT_TRUE(DB::BackUp());
    DB::Save();
    ASSERT_TRUE(DB::finishSaving());
    relaunch();
    settleSlot(*slot(2));
    ASSERT_TRUE(DB::finishSaving());
    EXPECT_TRUE(QFile::exists(DB::BackUpPath()));
    const int paidForTheOther = DB::LoadKeyToInt(DBKey::JingMaiPoint);

    ASSERT_TRUE(DB::Load(1));
    const int points = settleLife(false).points;
    ASSERT_TRUE(DB::finishSaving());
    EXPECT_FALSE(QFile::exists(DB::BackUpPath()));
    QByteArray keys;
    ASSERT_TRUE(readFile(DB::keyFilePath(), keys));
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << ToKeyString(DBKey::CunDangs);
    }
    ASSERT_GE(keys.indexOf(written), 0);
    QByteArray damaged = keys;
    damaged[keys.indexOf(written) + written.size()] ^= 0x40; // The kind of the slot list's value.

    for (const bool isLost : {false, true}) {
        for (const QString& file : {DB::keyFilePath(), DB::keyFilePath() + ".spare"}) {
            if (isLost)
                QFile::remove(file);
            else
                ASSERT_TRUE(replaceFile(file, damaged));
        }
        relaunch();
        EXPECT_FALSE(slot(1)->f_isplaying) << isLost;
        EXPECT_EQ(DB::LoadKeyToInt(DBKey::JingMaiPoint), isLost ? 0 : paidForTheOther + points) << isLost;
        EXPECT_FALSE(DB::Load(1)) << isLost;
        m_told.clear();
    }
}

TEST_F(Slots, AQuestOfATypeWithoutAClassIsPassedOver)
{
    M_RenWu::NewEntity()->f_questtype = QuestType(21);
    DB::Save();

    relaunch();
    ASSERT_TRUE(DB::Load(1));
    GameQuest::Init();
    EXPECT_FALSE(GameQuest::nextYear());
}

TEST_F(Slots, UndoRestoresTheTablesButKeepsTheMail)
{
    EXPECT_FALSE(DB::LoadBackUp());
    hero()->f_gold = 500;
    ASSERT_TRUE(DB::BackUp());
    hero()->f_gold = 0;
    DB::Save();
    M_Mail::NewEntity()->f_name = "letter";

    ASSERT_TRUE(DB::canUndo());
    ASSERT_TRUE(DB::LoadBackUp());
    DB::Save();
    ++hero()->f_old;
    EXPECT_FALSE(DB::canUndo());

    relaunch();
    ASSERT_TRUE(DB::Load(1));
    EXPECT_FALSE(DB::canUndo());
    EXPECT_EQ(hero()->f_gold, 500);
    EXPECT_TRUE(M_Mail::GetEntity("letter"));
}

TEST_F(Slots, AllLivesShareOneMailboxThatNeverDoubles)
{
    M_Mail::NewEntity()->f_title = "nameless";
    const auto sent = M_Mail::NewEntity();
    sent->f_name = "parcel";
    sent->f_item4 = "tea";
    sent->f_item4qty = 3;
    sent->f_isdelete = true;
    DB::Save();

    relaunch();
    beginLife(2, "白");
    DB::Save();
    ASSERT_TRUE(DB::Load(2));
    ASSERT_EQ(M_Mail::CountEntities(), 2);
    const auto received = M_Mail::GetEntity("parcel");
    EXPECT_EQ(received->f_item4, "tea");
    EXPECT_EQ(received->f_item4qty, 3);
    EXPECT_TRUE(received->f_isdelete && !received->f_isget);
}

TEST_F(Slots, AMissingTextIsStoredAsAnEmptyOne)
{
    const auto mail = M_Mail::NewEntity();
    mail->f_name = "blank";
    mail->f_desc = QString();
    slot(1)->f_huzi = QString();
    for (const QVariantList& list : {records::allMails(), records::allSlots()}) {
        for (const QVariant& record : list) {
            for (const QVariant& value : record.toList()) {
                if (value.metaType() == QMetaType::fromType<QString>()) {
                    EXPECT_FALSE(value.toString().isNull());
                }
            }
        }
    }
    EXPECT_EQ(records::allMails().back().toList().at(2).metaType(), QMetaType::fromType<QString>());
}

TEST_F(Slots, AStoredRecordNeitherMakesARowNorRenumbersOne)
{
    const int rows = M_CunDangs::CountEntities();
    M_CunDangs::NewEntity()->f_name = "dropped";
    const auto renumbered = slot(1);
    renumbered->f_slotid = 77;
    renumbered->f_gongli = 900;
    DB::SaveCunDang();

    relaunch();
    EXPECT_EQ(slot(1)->f_gongli, 900);
    EXPECT_EQ(M_CunDangs::CountEntities(), rows);
}

} // namespace
} // namespace liunian
