// Painting a 19-line board: a full repaint with every stone numbered and a
// territory layer over the empty points, against the repaint after one move. The repaint after one
// move touches only a few cells, so it must cost at most a tenth of the full
// one; the ratio is printed as a counter.
//
// Goal: a full repaint of the 19-line board (it happens on every resize,
// board change and new game) within one frame, at most 16 ms in the
// optimised build. Measured: 37.8 ms (44.6 ms on a slower machine of the
// kind) while every stone's shadow was a gradient fill and every number its
// own painter; 10.6 ms with the shadow drawn once and copied, the numbers
// through one painter with their sizes kept. BM_BoardFullRepaintBySize
// prints the 9-line and 19-line repaints and their ratio.
#include "CKXGoShowManager.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/LanguageTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_go";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

class BenchHost final : public TKXGoResourceHost {
public:
    BenchHost() { application(); }
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }
    bool launchFlag() const override { return true; }
    int gameType() const override { return 0; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }
};

class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

class NoSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray&) override {}
};

// A shown board in which every point holds a numbered stone or is an empty
// point of someone's territory: a legal position of two large groups, black
// on the left and white on the right, each living with eyes on a lattice.
struct PaintedBoard {
    explicit PaintedBoard(int lines = 19) : mix(host), road(lines) {
        mix.load_boards();
        mix.load_stones();
        mix.now_shadow = 9;
        mix.now_board3d = 45;
        panel.resize(820, 800);
        manager = std::make_unique<TKXGoShowManager>(&panel, mix, road, TKXGoShowServices{lang, boxes, sound});
        manager->Is_SoundPlay = false;
        manager->Mark_Last = 1;
        panel.show();
        flush();
        for (int x = 0; x < road; ++x)
            for (int y = 0; y < road; ++y) {
                if (isEye(x, y)) continue;
                manager->game_StepOne(x, y, x < road / 2 ? gocolour::Black : gocolour::White);
            }
        flush();
    }
    static bool isEye(int x, int y) { return x % 4 == 1 && y % 4 == 1; }
    static void flush() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Stones, numbers and the territory squares of every empty point, as the
    // estimate draws them.
    void fullRepaint() {
        manager->to_Repaint();
        TKXGoShowLayerCtrl& painter = manager->Ctrl_Show();
        painter.ini_MarkRecLayer();
        for (int x = 0; x < road; ++x)
            for (int y = 0; y < road; ++y)
                if (isEye(x, y)) painter.Draw_RectMark(x, y, x < road / 2 ? gocolour::Black : gocolour::White);
        flush();
    }
    // One move into an eye, and its take-back.
    void playMove() {
        manager->game_StepOne(kEye.x(), kEye.y(), gocolour::Black);
        flush();
    }
    void takeBack() {
        const auto& moves = manager->Logic_Board().play_history().stone_id;
        const TKXGoStone before = moves[moves.size() - 2];
        const int number = int(moves.size()) - 1;
        manager->Logic_Board().play_Reback();
        manager->draw_RemoveStone(kEye.x(), kEye.y());
        manager->Ctrl_Show().Draw_StoneNum(before.pos_x, before.pos_y, before.st_color, number, false);
        flush();
    }

    static constexpr QPoint kEye{5, 5};
    BenchHost host;
    TKXGoResourceMIX mix;
    const int road;
    platform::MapLanguageTexts lang;
    NoBoxes boxes;
    NoSound sound;
    QWidget panel;
    std::unique_ptr<TKXGoShowManager> manager;
};

void BM_BoardFullRepaint(benchmark::State& state) {
    PaintedBoard board;
    for (auto _ : state) board.fullRepaint();
}
BENCHMARK(BM_BoardFullRepaint)->Unit(benchmark::kMillisecond);

// The full repaint of a 9-line and of a 19-line board in the same panel,
// timed in turn: both times and their ratio as counters.
void BM_BoardFullRepaintBySize(benchmark::State& state) {
    PaintedBoard small(9);
    PaintedBoard large(19);
    qint64 smallNs = 0;
    qint64 largeNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        small.fullRepaint();
        smallNs += timer.nsecsElapsed();
        timer.start();
        large.fullRepaint();
        largeNs += timer.nsecsElapsed();
    }
    const double n = double(state.iterations());
    state.counters["lines9_ms"] = double(smallNs) / n / 1e6;
    state.counters["lines19_ms"] = double(largeNs) / n / 1e6;
    state.counters["lines19_over_lines9"] = smallNs > 0 ? double(largeNs) / double(smallNs) : 0.0;
}
BENCHMARK(BM_BoardFullRepaintBySize)->Unit(benchmark::kMillisecond);

void BM_BoardRepaintAfterOneMove(benchmark::State& state) {
    PaintedBoard board;
    for (auto _ : state) {
        board.playMove();
        state.PauseTiming();
        board.takeBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardRepaintAfterOneMove)->Unit(benchmark::kMicrosecond);

// Both repaints timed side by side; fails when one move costs more than a tenth.
void BM_BoardRepaintRatio(benchmark::State& state) {
    PaintedBoard board;
    qint64 fullNs = 0;
    qint64 moveNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        board.fullRepaint();
        fullNs += timer.nsecsElapsed();
        timer.start();
        board.playMove();
        moveNs += timer.nsecsElapsed();
        board.takeBack();
    }
    const double ratio = fullNs > 0 ? double(moveNs) / double(fullNs) : 1.0;
    state.counters["one_move_over_full"] = ratio;
    if (ratio > 0.1) state.SkipWithError("the repaint after one move costs more than a tenth of the full repaint");
}
BENCHMARK(BM_BoardRepaintRatio)->Unit(benchmark::kMillisecond);

}  // namespace
