#include "CKXWordShield.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

constexpr int kChatLines = 100000;

// Words and lines drawn from the same mixed alphabet of Latin letters and
// common Chinese characters, so that partial matches are frequent.
QString randomText(QRandomGenerator& rng, int minLength, int maxLength) {
    static const QString alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz") + QString::fromUtf8("的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年");
    const int length = minLength + static_cast<int>(rng.bounded(maxLength - minLength + 1));
    QString text;
    for (int i = 0; i < length; ++i) text.append(alphabet[static_cast<int>(rng.bounded(alphabet.size()))]);
    return text;
}

QStringList randomWords(int count) {
    QRandomGenerator rng(7);
    QStringList words;
    for (int i = 0; i < count; ++i) words.append(randomText(rng, 4, 8));
    return words;
}

const QStringList& chatLines() {
    static const QStringList lines = [] {
        QRandomGenerator rng(11);
        QStringList result;
        for (int i = 0; i < kChatLines; ++i) result.append(randomText(rng, 10, 60));
        return result;
    }();
    return lines;
}

// Checks 100,000 chat lines against a filter of state.range(0) words.
void BM_WordShield_ChatLines(benchmark::State& state) {
    const TKXWordShield shield(randomWords(static_cast<int>(state.range(0))));
    const QStringList& lines = chatLines();
    int hits = 0;
    for (auto _ : state) {
        for (const QString& line : lines) hits += shield.Is_InWordShield(line) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_WordShield_ChatLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
