// Board replay with take-backs, and SGF writing and reading of many games.
#include "CKXGoBoard.h"
#include "CKXGoSGFInfo.h"
#include "platform/LanguageTexts.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A random legal game; with preferCaptures, a move that captures is taken
// whenever one exists, so the game is full of captures.
QList<TKXGoStone> randomGame(int size, int moves, quint32 seed, bool preferCaptures) {
    TKXGoBoard board(size);
    QRandomGenerator random(seed);
    int colour = gocolour::Black;
    QList<QPoint> result;
    for (int n = 0; n < moves; ++n) {
        QList<QPoint> legal, captures;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                if (!board.is_LegalMove(x, y, colour)) continue;
                legal.append({x, y});
                if (!preferCaptures) continue;
                board.set_Stone(x, y, colour, result);
                if (result.size() > 1) captures.append({x, y});
                board.play_Reback();
            }
        const QList<QPoint>& from = captures.isEmpty() ? legal : captures;
        if (from.isEmpty()) {
            board.pass_One(colour);
        } else {
            const QPoint p = from[static_cast<qsizetype>(random.bounded(static_cast<quint32>(from.size())))];
            board.set_Stone(p.x(), p.y(), colour, result);
        }
        colour = gocolour::opposite(colour);
    }
    return board.play_history().stone_id;
}

void BM_ReplayWithTakeBacks(benchmark::State& state) {
    static const QList<TKXGoStone> game = randomGame(19, 300, 7, true);
    int captured = 0;
    QList<QPoint> result;
    for (auto _ : state) {
        TKXGoBoard board(19);
        for (const TKXGoStone& move : game) {
            if (move.isPass()) {
                board.pass_One(move.st_color);
                board.play_Reback();
                board.pass_One(move.st_color);
                continue;
            }
            board.set_Stone(move.pos_x, move.pos_y, move.st_color, result);
            board.play_Reback();
            board.set_Stone(move.pos_x, move.pos_y, move.st_color, result);
        }
        captured = board.dead_black() + board.dead_white();
        benchmark::DoNotOptimize(captured);
    }
    state.counters["captured"] = captured;
    state.SetItemsProcessed(state.iterations() * game.size());
}
BENCHMARK(BM_ReplayWithTakeBacks)->Unit(benchmark::kMicrosecond);

QList<TKXGoSGFInfo> records(int games, int moves) {
    QList<TKXGoSGFInfo> list;
    for (int g = 0; g < games; ++g) {
        TKXGoSGFInfo record;
        record.initial_sgf();
        record.game_black = QStringLiteral("黑 %1").arg(g);
        record.game_white = QStringLiteral("白 %1").arg(g);
        record.game_result = QStringLiteral("BC+3.5");
        record.setStones(randomGame(19, moves, static_cast<quint32>(g), false));
        list.append(record);
    }
    return list;
}

// 1,000 games with the given number of moves each: the time per move stays flat.
void BM_SgfWrite(benchmark::State& state) {
    const QList<TKXGoSGFInfo> games = records(1000, static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const TKXGoSGFInfo& g : games) benchmark::DoNotOptimize(g.create_SgfString());
    state.SetItemsProcessed(state.iterations() * 1000 * state.range(0));
}
BENCHMARK(BM_SgfWrite)->Arg(50)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SgfRead(benchmark::State& state) {
    QStringList texts;
    for (const TKXGoSGFInfo& g : records(1000, static_cast<int>(state.range(0)))) texts.append(g.create_SgfString());
    const platform::MapLanguageTexts language;
    TKXGoSGFInfo record;
    for (auto _ : state)
        for (const QString& t : texts) benchmark::DoNotOptimize(record.loadFromString(t, false, language));
    state.SetItemsProcessed(state.iterations() * 1000 * state.range(0));
}
BENCHMARK(BM_SgfRead)->Arg(50)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

// 1,000 files of 250 moves written and read back.
void BM_SgfFilesWriteAndRead(benchmark::State& state) {
    const QList<TKXGoSGFInfo> games = records(1000, 250);
    const platform::MapLanguageTexts language;
    QTemporaryDir dir;
    TKXGoSGFInfo record;
    for (auto _ : state) {
        for (qsizetype i = 0; i < games.size(); ++i)
            games[i].writeSgfFile(dir.filePath(QStringLiteral("%1.sgf").arg(i)));
        for (qsizetype i = 0; i < games.size(); ++i)
            benchmark::DoNotOptimize(record.loadFromFile(dir.filePath(QStringLiteral("%1.sgf").arg(i)), language));
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 250);
}
BENCHMARK(BM_SgfFilesWriteAndRead)->Unit(benchmark::kMillisecond);

}  // namespace
