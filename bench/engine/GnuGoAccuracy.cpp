// Accuracy of the estimate against GNU Go: seeded GNU Go self-play games on
// 9, 13 and 19 lines are played to the end; for each finished game the
// ownership map of the estimate (through the exports, as the client calls
// them) is compared with GNU Go's final status under area scoring.
//
//   engine_accuracy_report [games per size] [--write FILE]
//
// Prints the share of points on which the two agree, the share of games
// whose dead-stone sets are equal, and both engines' time per position.
// --write stores the games with GNU Go's verdicts for the accuracy guard test.

#include "tests/engine/AccuracyMeasure.h"
#include "tests/engine/NuvradLibrary.h"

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

// GNU Go in GTP mode over two pipes.
class GtpPipe {
public:
    explicit GtpPipe(unsigned seed)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            const std::string seedText = std::to_string(seed);
            for (const char* program : {"gnugo", "/usr/games/gnugo"})
                execlp(program, program, "--mode", "gtp", "--level", "1", "--seed", seedText.c_str(),
                       static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(fromChild[0], "r");
        out_ = fdopen(toChild[1], "w");
    }
    ~GtpPipe()
    {
        if (out_) {
            std::fputs("quit\n", out_);
            std::fclose(out_);
        }
        if (in_)
            std::fclose(in_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }
    GtpPipe(const GtpPipe&) = delete;
    GtpPipe& operator=(const GtpPipe&) = delete;

    bool running() { return pid_ > 0 && in_ && out_ && command("name").has_value(); }

    // The answer without "= ", or nothing on an error answer.
    std::optional<std::string> command(const std::string& line)
    {
        std::fputs((line + "\n").c_str(), out_);
        std::fflush(out_);
        std::string answer;
        char buffer[4096];
        bool first = true;
        bool failed = false;
        while (std::fgets(buffer, sizeof buffer, in_)) {
            std::string text(buffer);
            if (text == "\n") {
                if (first)
                    continue;
                break;
            }
            if (first) {
                failed = text[0] == '?';
                text = text.size() > 2 ? text.substr(2) : std::string();
                first = false;
            }
            answer += text;
        }
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == ' '))
            answer.pop_back();
        if (failed)
            return std::nullopt;
        return answer;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

bool parseVertex(const std::string& v, int size, int& x, int& y)
{
    if (v.size() < 2)
        return false;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
    if (letter < 'A' || letter > 'T' || letter == 'I')
        return false;
    x = letter - 'A' + 1 - (letter > 'I' ? 1 : 0);
    const int row = std::atoi(v.c_str() + 1);
    y = size - row + 1;
    return x >= 1 && x <= size && y >= 1 && y <= size;
}

std::vector<std::pair<int, int>> vertices(const std::string& list, int size)
{
    std::vector<std::pair<int, int>> out;
    std::istringstream in(list);
    std::string v;
    while (in >> v) {
        int x = 0;
        int y = 0;
        if (parseVertex(v, size, x, y))
            out.emplace_back(x, y);
    }
    return out;
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

enum class Outcome { Finished, Resigned, Failed };

// One self-played game with GNU Go's final status.
Outcome playGame(int size, unsigned seed, enginetest::FinishedGame& game, double& gnugoMs)
{
    GtpPipe gtp(seed);
    if (!gtp.running())
        return Outcome::Failed;
    gtp.command("boardsize " + std::to_string(size));
    gtp.command("clear_board");
    gtp.command("komi 7.5");
    game = {};
    game.size = size;
    int passes = 0;
    for (int m = 0; m < 3 * size * size && passes < 2; ++m) {
        const std::string colour = m % 2 == 0 ? "black" : "white";
        const std::optional<std::string> move = gtp.command("genmove " + colour);
        if (!move)
            return Outcome::Failed;
        int x = 0;
        int y = 0;
        if (parseVertex(*move, size, x, y)) {
            game.moves.push_back(x | (y << 8));
            passes = 0;
        } else {
            if (*move != "PASS" && *move != "pass")
                return Outcome::Resigned;  // not played to the end
            game.moves.push_back(0);
            ++passes;
        }
    }
    const auto cells = static_cast<std::size_t>(size * size);
    game.reference.assign(cells, '.');
    game.stones.assign(cells, '.');
    const auto t = Clock::now();
    const std::string dead = gtp.command("final_status_list dead").value_or("");
    const std::string blackArea = gtp.command("final_status_list black_territory").value_or("");
    const std::string whiteArea = gtp.command("final_status_list white_territory").value_or("");
    gnugoMs = msSince(t);
    auto at = [&](int x, int y) { return static_cast<std::size_t>((y - 1) * size + (x - 1)); };
    for (const char* colour : {"black", "white"})
        for (auto [x, y] : vertices(gtp.command(std::string("list_stones ") + colour).value_or(""), size)) {
            game.stones[at(x, y)] = colour[0];
            game.reference[at(x, y)] = colour[0];
        }
    for (auto [x, y] : vertices(dead, size))
        game.reference[at(x, y)] = game.stones[at(x, y)] == 'b' ? 'w' : 'b';
    for (auto [x, y] : vertices(blackArea, size))
        game.reference[at(x, y)] = 'b';
    for (auto [x, y] : vertices(whiteArea, size))
        game.reference[at(x, y)] = 'w';
    return Outcome::Finished;
}

}  // namespace

int main(int argc, char** argv)
{
    int perSize = 8;
    std::string writeTo;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--write" && i + 1 < argc)
            writeTo = argv[++i];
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
        fixture << "# GNU Go 3.8 self-play (--level 1), seeds from 1000; area-scoring owners\n";
    }
    std::printf("%5s %6s %10s %12s %12s %12s %9s\n", "size", "games", "points", "dead sets", "ours ms", "gnugo ms",
                "resigned");
    for (int size : {9, 13, 19}) {
        enginetest::Agreement agreement;
        double ours = 0;
        double theirs = 0;
        int resigned = 0;
        for (int g = 0; agreement.games < perSize && g < 4 * perSize; ++g) {
            enginetest::FinishedGame game;
            double gnugoMs = 0;
            const Outcome outcome = playGame(size, 1000 + static_cast<unsigned>(size * 100 + g), game, gnugoMs);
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
            for (std::size_t m = 0; m < game.moves.size(); ++m)
                if (game.moves[m] != 0)
                    lib.SetMove(game.moves[m], m % 2 == 0 ? 1 : 2, &count, captured.data());
            std::vector<std::int32_t> values(static_cast<std::size_t>(size * size));
            const auto t = Clock::now();
            lib.CalcTerritory(values.data());
            ours += msSince(t);
            theirs += gnugoMs;
            std::string owners(values.size(), '.');
            for (std::size_t i = 0; i < values.size(); ++i)
                owners[i] = enginetest::ownerOf(values[i], game.stones[i]);
            enginetest::addGame(agreement, game, owners);
            if (fixture.is_open())
                fixture << enginetest::writeGame(game) << "\n";
        }
        const double games = std::max(agreement.games, 1);
        std::printf("%5d %6d %9.1f%% %11.1f%% %12.2f %12.2f %9d\n", size, agreement.games, 100 * agreement.pointShare(),
                    100 * agreement.deadSetShare(), ours / games, theirs / games, resigned);
        std::fflush(stdout);
    }
    return 0;
}
