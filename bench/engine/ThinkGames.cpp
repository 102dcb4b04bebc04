// The think path against GNU Go: 9 x 9 games through the test entry
// (libNuvradThinkTest.so), the engine alternately black and white, every
// engine move played on GNU Go, which must accept it as legal, and the
// core's stones compared with GNU Go's after every move.
//
//   engine_games_report [games] [--level N] [--size S] [--gnugo-level L] [--max-moves M] [--show]
//
// --level sets the exported level (0..4; the default is the core's own 7).
// Prints each game's result and the time per engine move.

#include "tests/engine/ThinkGames.h"

#include "GtpPipe.h"
#include "ThinkEntryStart.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    int games = 10;
    int level = -1;
    int size = 9;
    int gnugoLevel = 0;
    int maxMoves = 0;
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show")
            show = true;
        else if (arg == "--level" && i + 1 < argc)
            level = std::atoi(argv[++i]);
        else if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--gnugo-level" && i + 1 < argc)
            gnugoLevel = std::atoi(argv[++i]);
        else if (arg == "--max-moves" && i + 1 < argc)
            maxMoves = std::atoi(argv[++i]);
        else
            games = std::max(1, std::atoi(argv[i]));
    }
    if (maxMoves <= 0) maxMoves = 3 * size * size;
    enginetest::ThinkEntryLibrary lib;
    if (!enginebench::startThinkEntryForGames(lib, level)) return 1;
    std::printf("%5s %7s %7s %7s %7s %9s %9s %10s  %s\n", "game", "engine", "moves", "passes", "illegal", "mismatch",
                "finished", "ms/move", "GNU Go's score");
    int illegal = 0;
    int mismatches = 0;
    int unfinished = 0;
    int engineWins = 0;
    double totalMs = 0;
    int totalEngineMoves = 0;
    for (int g = 0; g < games; ++g) {
        enginebench::GtpPipe gnugo(static_cast<unsigned>(2000 + g), gnugoLevel);
        if (!gnugo.running()) {
            std::fprintf(stderr, "gnugo did not run\n");
            return 1;
        }
        const int engineColour = g % 2 == 0 ? 1 : 2;
        const enginetest::ThinkGameResult r = enginetest::playThinkGame(
            lib, [&](const std::string& line) { return gnugo.command(line); }, size, engineColour, maxMoves);
        illegal += r.illegal;
        mismatches += r.boardMismatches;
        unfinished += r.finished ? 0 : 1;
        totalMs += r.engineMs;
        totalEngineMoves += r.engineMoves;
        const char winner = r.score.empty() ? '?' : r.score[0];
        if ((winner == 'B' && engineColour == 1) || (winner == 'W' && engineColour == 2)) ++engineWins;
        std::printf("%5d %7s %7d %7d %7d %9d %9s %10.1f  %s%s%s\n", g + 1, engineColour == 1 ? "black" : "white",
                    r.moves, r.enginePasses, r.illegal, r.boardMismatches, r.finished ? "yes" : "no",
                    r.engineMoves > 0 ? r.engineMs / r.engineMoves : 0.0, r.score.c_str(),
                    r.failure.empty() ? "" : "  ", r.failure.c_str());
        if (show) std::printf("%s\n", gnugo.command("showboard").value_or("").c_str());
        std::fflush(stdout);
    }
    std::printf(
        "\n%d games: %d illegal engine moves, %d board mismatches, %d unfinished, the engine won %d; "
        "%.1f ms per engine move over %d moves\n",
        games, illegal, mismatches, unfinished, engineWins, totalEngineMoves > 0 ? totalMs / totalEngineMoves : 0.0,
        totalEngineMoves);
    return illegal == 0 && mismatches == 0 ? 0 : 1;
}
