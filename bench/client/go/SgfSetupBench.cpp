// SGF files of growing setup: loading costs the same per compressed
// point-list value whether the file holds a hundred or ten thousand.
#include "CKXGoSGFInfo.h"
#include "platform/LanguageTexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Time per value, printed next to the time per load.
void reportPerValue(benchmark::State& state, qint64 values) {
    state.counters["per_value"] = benchmark::Counter(
        static_cast<double>(values), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A record whose setup is `values` whole-board rectangles of alternating
// colours, each value expanding to 361 points.
QByteArray setupRecord(qint64 values) {
    QByteArray text = "(;GM[1]FF[4]SZ[19]";
    for (qint64 i = 0; i < values; ++i) text += i % 2 == 0 ? "AB[aa:ss]" : "AW[ss:aa]";
    text += ";B[jj])";
    return text;
}

void BM_SgfLoadSetupValues(benchmark::State& state) {
    const qint64 values = state.range(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.sgf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(setupRecord(values)) < 0) {
        state.SkipWithError("cannot write the record");
        return;
    }
    file.close();
    const platform::MapLanguageTexts language;
    for (auto _ : state) {
        TKXGoSGFInfo record;
        if (record.loadFromFile(path, language) != 1) {
            state.SkipWithError("the record did not load");
            return;
        }
        benchmark::DoNotOptimize(record.add_stones.size());
    }
    reportPerValue(state, values);
}
BENCHMARK(BM_SgfLoadSetupValues)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SgfLabelValues(benchmark::State& state) {
    const qint64 values = state.range(0);
    const QString text = QStringLiteral("LB") + QStringLiteral("[d d:A]").repeated(values);
    for (auto _ : state) benchmark::DoNotOptimize(TKXGoSGFInfo::get_AddMkByMkSgfString(text).size());
    reportPerValue(state, values);
}
BENCHMARK(BM_SgfLabelValues)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
