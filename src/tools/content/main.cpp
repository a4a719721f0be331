// liunian-content: bakes the authored tables into the design-data file, checks the content, and prints baked tables.

#include "engine/Row.h"
#include "engine/files.h"
#include "engine/log.h"
#include "tables/tables.h"
#include "tools/checks/Checker.h"
#include "tools/content/TableSources.h"
#include "tools/generators/pipeline.h"
#include "tools/repair/DBTest.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>

using namespace liunian;

namespace {

// Shared by all commands; main flushes it before it writes a failure to stderr.
QTextStream out(stdout);

// Reads the authored tables first, since the generators work from what is in the store.
// runGenerators gives no result that is looked at, so a single line logged as an error while it
// runs counts as failure.
Status buildTables(TableSources& sources)
{
    if (Status status = sources.read(); !status)
        return status;
    bool hasFailed = false;
    const LogListener listener([&](LogLevel level, const QString&) { hasFailed |= level == LogLevel::Error; });
    runGenerators();
    return hasFailed ? Status::failure("a generator failed") : Status::ok();
}

// The file is replaced only after a full build, so a failed one leaves the earlier data in place.
Status bake(TableSources& sources)
{
    if (Status status = buildTables(sources); !status)
        return status;
    return replaceFile(designDataPath(), tableStore().snapshot(TableStore::Scope::AllTables));
}

// Builds the same tables as bake, but in memory only. The faults go to stdout, and their count
// becomes the failure that main prints to stderr.
Status check(TableSources& sources)
{
    if (Status status = buildTables(sources); !status)
        return status;
    const QStringList faults =
        Checker(LIUNIAN_SOURCE_DIR, [&](const RowBase& row) { return sources.originOf(row); }).run();
    // Quiet when all is well, so that what it prints is what to mend.
    for (const QString& fault : faults)
        out << fault << '\n';
    if (faults.isEmpty())
        return Status::ok();
    return Status::failure(faults.size() == 1 ? QString("1 fault in the content")
                                              : QString("%1 faults in the content").arg(faults.size()));
}

QString cellText(const Column& column, const RowBase& row)
{
    const QVariant value = column.read(row);
    return column.enumeration ? column.enumeration->nameOf(value.toInt()) : value.toString();
}

// Prints the baked file, not the sources, so a change in the sources shows only after a bake.
// Cells are parted by tabs, one row to a line.
Status print(const QString& tableName, const QStringList& columnNames)
{
    const Table* table = tableStore().table(tableName);
    if (!table)
        return Status::failure("no table " + tableName);
    if (Status status = loadDesignData(); !status)
        return status;

    // A copy, since the unwanted columns are erased from it.
    std::vector<Column> columns = table->schema().columns;
    // A misspelt column is refused, rather than left out of the printout unnoticed.
    for (const QString& name : columnNames) {
        if (std::ranges::none_of(columns, [&](const Column& column) { return column.name == name; }))
            return Status::failure("no column " + name + " in " + tableName);
    }
    // The columns keep the schema's order, whatever the order of the names given; naming one twice
    // changes nothing.
    if (!columnNames.isEmpty())
        std::erase_if(columns, [&](const Column& column) { return !columnNames.contains(column.name); });
    for (const Column& column : columns)
        out << column.name << (&column == &columns.back() ? '\n' : '\t');
    for (const RowPointer& row : table->rows()) {
        for (const Column& column : columns)
            out << cellText(column, *row) << (&column == &columns.back() ? '\n' : '\t');
    }
    return Status::ok();
}

// Shows what the repairs would find in a design-data file. Nothing is written.
Status repair(const QString& path)
{
    // Set up before the load, so that lines logged by the load are shown too. The repairs' calls
    // hand nothing back to this function; what it shows is what they log.
    const LogListener listener([](LogLevel, const QString& line) { out << line << '\n'; });
    if (Status status = DBTest::loadDesign(path); !status)
        return status;
    DBTest::CheckXingNang();
    DBTest::Test3();
    DBTest::Test4();
    DBTest::Test5();
    return Status::ok();
}

Status run(const QStringList& arguments)
{
    // Made for every command, but the files are run only by read(), which bake and check reach
    // through buildTables.
    TableSources sources(tableStore(), LIUNIAN_SOURCE_DIR "/content/tables");
    if (arguments == QStringList{"bake"})
        return bake(sources);
    if (arguments == QStringList{"check"})
        return check(sources);
    if (arguments.size() >= 2 && arguments[0] == "print")
        return print(arguments[1], arguments.sliced(2));
    // value(0) gives an empty text when there are no arguments, so a bare call falls through to
    // the usage line. Without a file, the game's own design data is examined.
    if (arguments.value(0) == "repair" && arguments.size() <= 2)
        return repair(arguments.value(1, designDataPath()));
    return Status::failure("usage: liunian-content bake | check | repair [FILE] | print TABLE [COLUMN...]");
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before arguments() is called; the first argument, the program's name, is dropped.
    const QCoreApplication application(argc, argv);
    const Status status = run(QCoreApplication::arguments().sliced(1));
    out.flush();
    if (!status)
        QTextStream(stderr) << status.message() << '\n';
    return status ? 0 : 1;
}
