/*
 * Runs the benchmarks selected on the command line, with a temporary folder for game data that is
 * set before the design data loads and is removed on return.
 */
#include "engine/files.h"
#include "tables/tables.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir dataFolder;
    liunian::setDataFolder(dataFolder.path());
    if (const liunian::Status loaded = liunian::loadDesignData(); !loaded) {
        qCritical("%s", qUtf8Printable(loaded.message()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
