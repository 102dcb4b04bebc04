/*
 * Times how long a word filter takes to check a fixed set of chat lines, with filters of different
 * sizes. Words and lines come from the same alphabet through generators with fixed seeds, so each
 * run sees the same data. The filter and the lines are made before the timed loop, which then
 * holds only the checks.
 */
#include "CKXWordShield.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

constexpr int kChatLines = 100000;

// Words and chat lines drawn from one alphabet of Latin letters, digits and
// 500 Chinese characters, so that partial matches happen all the time.
const QString& alphabet() {
    static const QString letters = [] {
        QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        for (char16_t c = 0x4E00; c < 0x4E00 + 500; ++c) text.append(QChar(c));
        return text;
    }();
    return letters;
}

// Both bounds are included: bounded() leaves out its argument, hence the + 1. For 10 to 60 it
// draws 0 to 50 and adds 10.
QString randomText(QRandomGenerator& rng, int minLength, int maxLength) {
    const QString& letters = alphabet();
    const int length = minLength + static_cast<int>(rng.bounded(maxLength - minLength + 1));
    QString text;
    for (int i = 0; i < length; ++i) text.append(letters[static_cast<int>(rng.bounded(letters.size()))]);
    return text;
}

QStringList randomWords(int count) {
    // Seeded anew on each call, so the 1,000 words of the smaller filter are also the first 1,000
    // of the larger.
    QRandomGenerator rng(7);
    QStringList words;
    for (int i = 0; i < count; ++i) words.append(randomText(rng, 3, 6));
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
    // hits runs on over all passes, so it is divided by their number.
    state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

}  // namespace

// The empty filter gives the base cost of the calls, to set the other two against.
BENCHMARK(BM_WordShield_ChatLines)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
