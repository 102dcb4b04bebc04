// The candidate-point evaluator beside GNU Go: GNU Go plays itself into
// the middle game on 9, 13 and 19 lines; at sampled positions GNU Go's
// `top_moves` for the side to move are compared with the point that the
// evaluator values highest for that side (through the test entry,
// libNuvradThinkTest.so). A figure to watch, not a pass mark.
//
//   engine_candidates_report [games per size] [--size S] [--gnugo-level L]
//
// Prints, per size, how often the evaluator's best point is among GNU Go's
// top moves, and the share a point drawn at random among the legal ones
// would reach.

#include "tests/engine/ThinkEntryLibrary.h"

#include "GtpPipe.h"
#include "ThinkEntryStart.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using enginebench::GtpPipe;
using enginebench::parseVertex;

struct Tally {
    int positions = 0;
    int hits = 0;
    double chance = 0;  // summed share of top moves among the legal points
};

// The middle game of a size: the moves from which positions are sampled.
std::pair<int, int> middleGame(int size) {
    if (size <= 9) return {10, 30};
    if (size <= 13) return {24, 70};
    return {50, 150};
}

std::vector<std::pair<int, int>> topMoves(GtpPipe& gnugo, const std::string& colour, int size) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(gnugo.command("top_moves_" + colour).value_or(""));
    std::string vertex;
    std::string value;
    while (in >> vertex >> value) {
        int x = 0;
        int y = 0;
        if (parseVertex(vertex, size, x, y)) out.emplace_back(x, y);
    }
    return out;
}

// The point the evaluator values highest for `colour` (1 black, 2 white)
// among the legal ones, the first in row order on a tie; and the number of
// legal points.
std::pair<std::pair<int, int>, int> bestCandidate(enginetest::ThinkEntryLibrary& lib, int size, int colour) {
    std::vector<std::int32_t> black(static_cast<std::size_t>(size * size));
    std::vector<std::int32_t> white(black.size());
    if (lib.CandidateValues(black.data(), white.data()) != 1) return {{0, 0}, 0};
    const std::vector<std::int32_t>& own = colour == 1 ? black : white;
    std::pair<int, int> best{0, 0};
    int bestValue = nuvrad::thinkentry::NoCandidate;
    int legal = 0;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const std::int32_t v = own[static_cast<std::size_t>((y - 1) * size + x - 1)];
            if (v == nuvrad::thinkentry::NoCandidate || lib.CanGo(enginetest::xy(x, y), colour) != 1) continue;
            ++legal;
            if (v > bestValue) {
                bestValue = v;
                best = {x, y};
            }
        }
    }
    return {best, legal};
}

void playGame(enginetest::ThinkEntryLibrary& lib, int size, unsigned seed, int gnugoLevel, Tally& tally) {
    GtpPipe gnugo(seed, gnugoLevel);
    if (!gnugo.running()) return;
    gnugo.command("boardsize " + std::to_string(size));
    gnugo.command("clear_board");
    lib.NewEvent(size);
    std::int32_t count = 0;
    std::array<std::int16_t, 361> captured{};
    const auto [from, to] = middleGame(size);
    for (int m = 0; m < to; ++m) {
        const int colour = m % 2 == 0 ? 1 : 2;
        const std::string name = colour == 1 ? "black" : "white";
        if (m >= from && (m - from) % 4 == 0) {
            const auto top = topMoves(gnugo, name, size);
            const auto [best, legal] = bestCandidate(lib, size, colour);
            if (!top.empty() && legal > 0) {
                ++tally.positions;
                tally.hits += std::find(top.begin(), top.end(), best) != top.end() ? 1 : 0;
                tally.chance += static_cast<double>(top.size()) / legal;
            }
        }
        const std::string move = gnugo.command("genmove " + name).value_or("resign");
        int x = 0;
        int y = 0;
        if (!parseVertex(move, size, x, y) || lib.SetMove(enginetest::xy(x, y), colour, &count, captured.data()) != 1)
            return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    int games = 4;
    int onlySize = 0;
    int gnugoLevel = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc)
            onlySize = std::atoi(argv[++i]);
        else if (arg == "--gnugo-level" && i + 1 < argc)
            gnugoLevel = std::max(0, std::atoi(argv[++i]));
        else
            games = std::max(1, std::atoi(argv[i]));
    }
    enginetest::ThinkEntryLibrary lib;
    if (!enginebench::startThinkEntry(lib)) return 1;
    std::printf("%5s %7s %10s %12s %10s\n", "size", "games", "positions", "in top moves", "by chance");
    for (const int size : {9, 13, 19}) {
        if (onlySize != 0 && size != onlySize) continue;
        Tally tally;
        for (int g = 0; g < games; ++g) playGame(lib, size, static_cast<unsigned>(3000 + g), gnugoLevel, tally);
        const double n = std::max(1, tally.positions);
        std::printf("%5d %7d %10d %11.1f%% %9.1f%%\n", size, games, tally.positions, 100.0 * tally.hits / n,
                    100.0 * tally.chance / n);
        std::fflush(stdout);
    }
    return 0;
}
