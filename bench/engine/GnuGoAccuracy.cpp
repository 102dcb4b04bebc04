// Accuracy of the estimate against GNU Go: seeded GNU Go self-play games on
// 9, 13 and 19 lines are played to the end; for each finished game the
// ownership map of the estimate (through the exports, as the client calls
// them) is compared with GNU Go's final status under area scoring.
//
//   engine_accuracy_report [games per size] [--level N] [--size S] [--write FILE] [--differing FILE]
//
// Prints the share of points on which the two agree, the share of games
// whose dead-stone sets are equal, and both engines' time per position.
// --write stores the games with GNU Go's verdicts for the accuracy guard test.

#include "tests/engine/AccuracyMeasure.h"
#include "tests/engine/NuvradLibrary.h"
#include "GtpPipe.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using enginebench::GtpPipe;
using enginebench::parseVertex;

// Splits on any white space, so an answer spread over several lines reads the same as one line.
// Words that are not vertices on this board are dropped, and an empty answer gives an empty list.
std::vector<std::pair<int, int>> vertices(const std::string& list, int size) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(list);
    std::string v;
    while (in >> v) {
        int x = 0;
        int y = 0;
        if (parseVertex(v, size, x, y)) out.emplace_back(x, y);
    }
    return out;
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// main scores a Finished game, counts a Resigned one and goes on to the next seed, and ends the
// whole run on Failed.
enum class Outcome { Finished, Resigned, Failed };

// One self-played game with GNU Go's final status.
Outcome playGame(int size, unsigned seed, int level, enginetest::FinishedGame& game, double& gnugoMs) {
    GtpPipe gtp(seed, level);
    if (!gtp.running()) return Outcome::Failed;
    gtp.command("boardsize " + std::to_string(size));
    gtp.command("clear_board");
    gtp.command("komi 7.5");
    game = {};
    game.size = size;
    int passes = 0;
    // Play ends at two passes in a row or at the cap of three moves per point, 243 on 9 lines. A
    // game stopped by the cap still goes on to the final status and returns Finished.
    for (int m = 0; m < 3 * size * size && passes < 2; ++m) {
        const std::string colour = m % 2 == 0 ? "black" : "white";
        const std::optional<std::string> move = gtp.command("genmove " + colour);
        if (!move) return Outcome::Failed;
        int x = 0;
        int y = 0;
        if (parseVertex(*move, size, x, y)) {
            // The column goes in the low byte and the row in the next: D4 on 9 lines is x = 4, y =
            // 6, stored as 4 + 6 * 256 = 1540. Both start at 1, so no stone is ever stored as 0,
            // which leaves 0 free for a pass.
            game.moves.push_back(x | (y << 8));
            passes = 0;
        } else {
            if (*move != "PASS" && *move != "pass") return Outcome::Resigned;  // not played to the end
            // A pass has to take its place in the list, because main derives the colour of each
            // move from whether its index is even.
            game.moves.push_back(0);
            ++passes;
        }
    }
    const auto cells = static_cast<std::size_t>(size * size);
    game.reference.assign(cells, '.');
    game.stones.assign(cells, '.');
    // The time covers only the three status queries, not the moves played before them or the stone
    // lists read after them.
    const auto t = Clock::now();
    const std::string dead = gtp.command("final_status_list dead").value_or("");
    const std::string blackArea = gtp.command("final_status_list black_territory").value_or("");
    const std::string whiteArea = gtp.command("final_status_list white_territory").value_or("");
    gnugoMs = msSince(t);
    // Row by row from the top left, counting from 0: (4, 6) on 9 lines is 5 * 9 + 3 = 48.
    auto at = [&](int x, int y) { return static_cast<std::size_t>((y - 1) * size + (x - 1)); };
    // The first letter of the colour name, 'b' or 'w', is the mark in both maps. Each stone starts
    // as the owner of its own point.
    for (const char* colour : {"black", "white"})
        for (auto [x, y] : vertices(gtp.command(std::string("list_stones ") + colour).value_or(""), size)) {
            game.stones[at(x, y)] = colour[0];
            game.reference[at(x, y)] = colour[0];
        }
    // A dead stone's point goes to the other side. This reads the stone's colour, so it must
    // follow the loop that fills game.stones. Points that no list names stay '.'.
    for (auto [x, y] : vertices(dead, size)) game.reference[at(x, y)] = game.stones[at(x, y)] == 'b' ? 'w' : 'b';
    for (auto [x, y] : vertices(blackArea, size)) game.reference[at(x, y)] = 'b';
    for (auto [x, y] : vertices(whiteArea, size)) game.reference[at(x, y)] = 'w';
    return Outcome::Finished;
}

}  // namespace

int main(int argc, char** argv) {
    int perSize = 8;
    int level = 1;
    int onlySize = 0;
    std::string writeTo;
    std::string dumpTo;
    for (int i = 1; i < argc; ++i) {
        // An option counts only when a value follows it. Everything else is taken as the number of
        // games, where text that is not a number reads as 0 and is raised to 1.
        const std::string arg = argv[i];
        if (arg == "--write" && i + 1 < argc)
            writeTo = argv[++i];
        else if (arg == "--level" && i + 1 < argc)
            level = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--differing" && i + 1 < argc)
            dumpTo = argv[++i];
        else if (arg == "--size" && i + 1 < argc)
            onlySize = std::atoi(argv[++i]);
        else
            perSize = std::max(1, std::atoi(argv[i]));
    }
    enginetest::NuvradLibrary lib;
    if (!lib.loaded()) {
        std::cerr << "libNuvrad.so did not load: " << lib.error() << "\n";
        return 1;
    }
    lib.FirstInitial();
    std::ofstream fixture;
    if (!writeTo.empty()) {
        fixture.open(writeTo);
        fixture << "# GNU Go 3.8 self-play (--level " << level << "), seeds from 1000; area-scoring owners\n";
    }
    // --differing FILE keeps the games whose dead-stone sets differ, with our owners.
    std::ofstream differing;
    if (!dumpTo.empty()) differing.open(dumpTo);
    std::printf("%5s %6s %10s %12s %12s %12s %9s\n", "size", "games", "points", "dead sets", "ours ms", "gnugo ms",
                "resigned");
    for (int size : {9, 13, 19}) {
        // A --size other than 9, 13 or 19 matches no round, so only the heading is printed.
        if (onlySize != 0 && size != onlySize) continue;
        enginetest::Agreement agreement;
        double ours = 0;
        double theirs = 0;
        int resigned = 0;
        // Resigned games do not count towards perSize, so further seeds are tried to replace them,
        // up to four times the number asked for: 32 attempts for the default 8 games.
        for (int g = 0; agreement.games < perSize && g < 4 * perSize; ++g) {
            enginetest::FinishedGame game;
            double gnugoMs = 0;
            // Each size has its own seed range, from 1900 on 9 lines, 2300 on 13 and 2900 on 19,
            // so a run with the same level can be repeated.
            const unsigned seed = 1000 + static_cast<unsigned>(size * 100 + g);
            const Outcome outcome = playGame(size, seed, level, game, gnugoMs);
            if (outcome == Outcome::Failed) {
                std::cerr << "gnugo did not run\n";
                return 1;
            }
            if (outcome == Outcome::Resigned) {
                ++resigned;
                continue;
            }
            lib.NewEvent(size);
            std::int32_t count = 0;
            std::vector<std::int16_t> captured(361);
            // Passes are not sent to the library, but m still counts them, which keeps black on
            // the even indices.
            for (std::size_t m = 0; m < game.moves.size(); ++m)
                if (game.moves[m] != 0) lib.SetMove(game.moves[m], m % 2 == 0 ? 1 : 2, &count, captured.data());
            std::vector<std::int32_t> values(static_cast<std::size_t>(size * size));
            // Only the estimate itself is timed; replaying the moves above is left out.
            const auto t = Clock::now();
            lib.CalcTerritory(values.data());
            ours += msSince(t);
            theirs += gnugoMs;
            std::string owners(values.size(), '.');
            for (std::size_t i = 0; i < values.size(); ++i) owners[i] = enginetest::ownerOf(values[i], game.stones[i]);
            // Taken before addGame so that the test below can tell whether this game raised the
            // count; if it did not, the game is written to the --differing file.
            const int sameBefore = agreement.equalDeadSets;
            enginetest::addGame(agreement, game, owners);
            if (differing.is_open() && agreement.equalDeadSets == sameBefore)
                differing << "seed " << seed << "\n" << enginetest::writeGame(game) << "\nours " << owners << "\n";
            if (fixture.is_open()) fixture << enginetest::writeGame(game) << "\n";
        }
        // At least 1, so that a size where every game was resigned prints zero times instead of
        // dividing by zero.
        const double games = std::max(agreement.games, 1);
        std::printf("%5d %6d %9.1f%% %11.1f%% %12.2f %12.2f %9d\n", size, agreement.games, 100 * agreement.pointShare(),
                    100 * agreement.deadSetShare(), ours / games, theirs / games, resigned);
        // The next size can take long to play, so the finished row is pushed out now even when the
        // output goes to a file or pipe.
        std::fflush(stdout);
    }
    return 0;
}
