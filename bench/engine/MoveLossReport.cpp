// The engine's moves measured one by one against GNU Go: games of the think
// path against GNU Go (as engine_games_report plays them); before each engine
// move is played, GNU Go's `top_moves` for that position and the values of
// every move it considered (`all_move_values`). The loss of a move is GNU
// Go's best value less the value GNU Go gives the engine's move (0 when it
// gives it none).
//
//   engine_move_loss_report [games] [--size S] [--gnugo-level L] [--level N] [--worst K]
//
// Prints the mean loss per move and per choosing step, then the K largest
// losses (10 by default), each with the moves that lead to it, the board,
// the engine's move, GNU Go's top moves and the step that chose the move.

#include "tests/engine/ThinkGames.h"

#include "GtpPipe.h"
#include "ThinkEntryStart.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TopMove {
    std::string vertex;
    double value = 0;
};

struct Measured {
    int game = 0;
    int move = 0;  // 1-based
    int colour = 0;
    std::string engineMove;
    int step = 0;
    double loss = 0;
    std::vector<TopMove> top;
    std::string sequence;  // the moves before, GTP vertices
    std::string board;
};

constexpr std::array<const char*, 8> StepNames{"none (pass)", "library",   "library kept", "scan",
                                               "second pass", "ko threat", "confirmation", "neutral"};

const char* stepName(int step) {
    return step >= 0 && step < static_cast<int>(StepNames.size()) ? StepNames[static_cast<std::size_t>(step)] : "?";
}

std::vector<TopMove> movesOf(const std::string& answer) {
    std::vector<TopMove> out;
    std::istringstream in(answer);
    TopMove t;
    while (in >> t.vertex >> t.value) out.push_back(t);
    return out;
}

double lossOf(const std::vector<TopMove>& top, const std::vector<TopMove>& valued, const std::string& move) {
    if (top.empty()) return 0;
    for (const TopMove& t : valued)
        if (t.vertex == move) return std::max(0.0, top.front().value - t.value);
    return top.front().value;
}

}  // namespace

int main(int argc, char** argv) {
    int games = 10;
    int size = 9;
    int gnugoLevel = 1;
    int level = -1;
    int worst = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--gnugo-level" && i + 1 < argc)
            gnugoLevel = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--level" && i + 1 < argc)
            level = std::atoi(argv[++i]);
        else if (arg == "--worst" && i + 1 < argc)
            worst = std::max(1, std::atoi(argv[++i]));
        else
            games = std::max(1, std::atoi(argv[i]));
    }
    if (size != 9 && size != 13 && size != 19) {
        std::fprintf(stderr, "the size is 9, 13 or 19\n");
        return 2;
    }
    enginetest::ThinkEntryLibrary lib;
    if (!enginebench::startThinkEntryForGames(lib, level)) return 1;

    std::vector<Measured> all;
    int wins = 0;
    for (int g = 0; g < games; ++g) {
        enginebench::GtpPipe gnugo(static_cast<unsigned>(2000 + g), gnugoLevel);
        if (!gnugo.running()) {
            std::fprintf(stderr, "gnugo did not run\n");
            return 1;
        }
        const int engineColour = g % 2 == 0 ? 1 : 2;
        std::vector<std::string> played;
        auto gtp = [&](const std::string& line) {
            std::optional<std::string> answer = gnugo.command(line);
            // Every move played on GNU Go, in order: the sequence before each position.
            if (answer && line.rfind("play ", 0) == 0)
                played.push_back(line.substr(line.find(' ', 5) + 1));
            else if (answer && line.rfind("genmove ", 0) == 0)
                played.push_back(*answer);
            return answer;
        };
        auto observe = [&](int m, int colour, std::int32_t xy) {
            Measured r;
            r.game = g + 1;
            r.move = m + 1;
            r.colour = colour;
            r.engineMove = xy == 0 ? "PASS" : enginetest::gtpVertex(xy & 0xFF, xy >> 8, size);
            r.step = lib.CoreState(nuvrad::thinkentry::ChosenBy, 0);
            r.top = movesOf(gnugo.command(colour == 1 ? "top_moves_black" : "top_moves_white").value_or(""));
            // GNU Go leaves an empty all_move_values answer unterminated: asked only after top moves.
            if (!r.top.empty())
                r.loss = lossOf(r.top, movesOf(gnugo.command("all_move_values").value_or("")), r.engineMove);
            for (const std::string& v : played) r.sequence += (r.sequence.empty() ? "" : " ") + v;
            r.board = gnugo.command("showboard").value_or("");
            all.push_back(std::move(r));
        };
        const enginetest::ThinkGameResult result =
            enginetest::playThinkGame(lib, gtp, size, engineColour, 3 * size * size, observe);
        const char winner = result.score.empty() ? '?' : result.score[0];
        const bool won = (winner == 'B' && engineColour == 1) || (winner == 'W' && engineColour == 2);
        wins += won ? 1 : 0;
        std::printf("game %2d  engine %s  %3d moves  %s%s%s\n", g + 1, engineColour == 1 ? "black" : "white",
                    result.moves, result.score.c_str(), result.failure.empty() ? "" : "  ", result.failure.c_str());
        std::fflush(stdout);
    }
    if (all.empty()) return 1;

    double total = 0;
    std::array<double, StepNames.size()> stepLoss{};
    std::array<int, StepNames.size()> stepMoves{};
    for (const Measured& r : all) {
        total += r.loss;
        if (r.step >= 0 && r.step < static_cast<int>(StepNames.size())) {
            stepLoss[static_cast<std::size_t>(r.step)] += r.loss;
            ++stepMoves[static_cast<std::size_t>(r.step)];
        }
    }
    std::printf("\n%d games on %d lines against GNU Go level %d: the engine won %d; %zu engine moves, mean loss %.2f\n",
                games, size, gnugoLevel, wins, all.size(), total / static_cast<double>(all.size()));
    std::printf("%-14s %7s %10s\n", "step", "moves", "mean loss");
    for (std::size_t s = 0; s < StepNames.size(); ++s)
        if (stepMoves[s] > 0) std::printf("%-14s %7d %10.2f\n", StepNames[s], stepMoves[s], stepLoss[s] / stepMoves[s]);

    std::stable_sort(all.begin(), all.end(), [](const Measured& a, const Measured& b) { return a.loss > b.loss; });
    all.resize(std::min(all.size(), static_cast<std::size_t>(worst)));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Measured& r = all[i];
        std::printf("\n#%zu  loss %.2f  game %d move %d (%s): engine %s by %s; GNU Go", i + 1, r.loss, r.game, r.move,
                    r.colour == 1 ? "black" : "white", r.engineMove.c_str(), stepName(r.step));
        for (std::size_t t = 0; t < std::min<std::size_t>(r.top.size(), 5); ++t)
            std::printf(" %s %.2f", r.top[t].vertex.c_str(), r.top[t].value);
        std::printf("\nmoves: %s\n%s\n", r.sequence.c_str(), r.board.c_str());
    }
    return 0;
}
