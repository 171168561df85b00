// Loading a full unit table: 1501 units and 51 categories.

#include "database/database.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/list_model.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace vyx {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// Lines of realistic length: a name, an abbreviation, a sentence, a factor with a decimal comma.
void WriteFullTables(const QString& folder) {
    QByteArray units = "Version 1\r\n";
    for (int i = 0; i < kUnitTableSize; ++i) {
        units += "Unit number " + QByteArray::number(i) + "|u" + QByteArray::number(i) +
                 "|A made-up unit that stands in for a real one of its category.|" +
                 QByteArray::number(1 + i % 97) + ",0254E" + QByteArray::number(i % 7 - 3) +
                 (i % 5 == 0 ? "|O-E-/\r\n" : "|MS-1-\r\n");
    }
    Write(folder + QStringLiteral("file1.dat"), units);
    QByteArray categories;
    for (int c = 0; c < kCategoryTableSize; ++c) {
        const int first = c * 29;
        categories += "Category " + QByteArray::number(c) + "|" + QByteArray::number(first) + "|" +
                      QByteArray::number(first + 28) + "|What the category measures.|-\r\n";
    }
    Write(folder + QStringLiteral("file2.dat"), categories);
}

// Loads the tables from a folder again and again, into empty tables each time: the program loads
// once into empty tables, so emptying them again is not part of the cost.
void LoadRepeatedly(benchmark::State& state, const QString& folder) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetState();
        State().settings.appFolder = folder;
        SetDecimalSeparator(QLatin1Char(','));
        state.ResumeTiming();
        test::ListModel box;
        LoadUnits(box);
        benchmark::DoNotOptimize(box.items.size());
    }
}

void BM_LoadUnits(benchmark::State& state) {
    QTemporaryDir dir;
    WriteFullTables(dir.path() + QLatin1Char('/'));
    LoadRepeatedly(state, dir.path() + QLatin1Char('/'));
    if (State().database.unitCount != kUnitTableSize - 1 ||
        State().database.categoryCount != kCategoryTableSize - 1)
        state.SkipWithError("the synthetic tables did not load in full");
}
BENCHMARK(BM_LoadUnits)->Unit(benchmark::kMicrosecond);

// The database the program ships with.
void BM_LoadShippedDatabase(benchmark::State& state) {
    LoadRepeatedly(state, QStringLiteral(VYX_DATA_DIR "/"));
    state.SetLabel(std::to_string(State().database.unitCount + 1) + " units, " +
                   std::to_string(State().database.categoryCount + 1) + " categories");
}
BENCHMARK(BM_LoadShippedDatabase)->Unit(benchmark::kMicrosecond);

// A unit file of about 100 MB, 700,000 lines: all but the table's first 1501 lie past its end
// and are only counted.
void BM_LoadHugeUnitFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    WriteFullTables(folder);
    const QByteArray line = "A unit past the end of the table|upe|A made-up unit whose line lies beyond the "
                            "table, where nothing of it is stored.|1,0254E-3|MS-1-\r\n";
    QByteArray units = "Version 1\r\n";
    units.reserve(line.size() * 700000 + 16);
    for (int i = 0; i < 700000; ++i)
        units += line;
    Write(folder + QStringLiteral("file1.dat"), units);
    units.clear();
    LoadRepeatedly(state, folder);
    if (State().database.unitCount != 32767) state.SkipWithError("the huge file was not read to its end");
}
BENCHMARK(BM_LoadHugeUnitFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vyx
