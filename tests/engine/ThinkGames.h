#pragma once

// Games of the think path against a GTP engine (GNU Go): the engine's moves
// come from the test entry and are played on the GTP engine, which must
// accept each of them as legal; the GTP engine's moves are played through
// SetMove. After every move the core's stones must equal the GTP engine's.

#include "ThinkEntryLibrary.h"

#include <array>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace enginetest {

// Sends one GTP command; the answer without "= ", or nothing for an error answer.
using GtpCommand = std::function<std::optional<std::string>(const std::string&)>;

struct ThinkGameResult {
    int moves = 0;
    int engineMoves = 0;
    int enginePasses = 0;
    int illegal = 0;          // engine moves the GTP engine refused
    int boardMismatches = 0;  // positions where the core and the GTP engine differ
    bool finished = false;    // two passes in a row or a resignation
    double engineMs = 0;      // time spent in the engine's moves
    std::string score;        // the GTP engine's final_score
    std::string failure;
};

inline std::string gtpVertex(int x, int y, int size) {
    std::string vertex(1, static_cast<char>('A' + x - 1 + (x >= 9 ? 1 : 0)));
    vertex += std::to_string(size - y + 1);
    return vertex;
}

inline bool gtpPoint(const std::string& v, int size, int& x, int& y) {
    if (v.size() < 2) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
    if (letter < 'A' || letter > 'T' || letter == 'I') return false;
    x = letter - 'A' + 1 - (letter > 'I' ? 1 : 0);
    y = size - std::atoi(v.c_str() + 1) + 1;
    return x >= 1 && x <= size && y >= 1 && y <= size;
}

// The GTP engine's stones as a size x size map (0 empty, 1 black, 2 white).
inline std::vector<std::int32_t> gtpStones(const GtpCommand& gtp, int size) {
    std::vector<std::int32_t> map(static_cast<std::size_t>(size * size), 0);
    for (int colour : {1, 2}) {
        std::istringstream in(gtp(colour == 1 ? "list_stones black" : "list_stones white").value_or(""));
        std::string v;
        while (in >> v) {
            int x = 0;
            int y = 0;
            if (gtpPoint(v, size, x, y)) map[static_cast<std::size_t>((y - 1) * size + (x - 1))] = colour;
        }
    }
    return map;
}

// Told of every engine move after the engine chose it and before the GTP
// engine plays it: the move's number (0-based), the colour and the point.
using EngineMoveObserver = std::function<void(int, int, std::int32_t)>;

inline ThinkGameResult playThinkGame(ThinkEntryLibrary& lib, const GtpCommand& gtp, int size, int engineColour,
                                     int maxMoves, const EngineMoveObserver& observe = {}) {
    ThinkGameResult r;
    if (lib.NewEvent(size) != 1) {
        r.failure = "NewEvent refused";
        return r;
    }
    gtp("boardsize " + std::to_string(size));
    gtp("clear_board");
    gtp("komi 7.5");
    std::array<std::int16_t, 361> captured{};
    std::vector<std::int32_t> ours(static_cast<std::size_t>(size * size));
    int passes = 0;
    int colour = 1;
    const char* names[] = {"", "black", "white"};
    for (int m = 0; m < maxMoves && passes < 2; ++m, colour = 3 - colour) {
        std::int32_t count = 0;
        if (colour == engineColour) {
            std::int32_t xy = 0;
            const auto start = std::chrono::steady_clock::now();
            const std::int32_t ok = lib.Think(colour, &xy, &count, captured.data());
            r.engineMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++r.engineMoves;
            if (ok != 1) {
                r.failure = "the engine gave no move at move " + std::to_string(m + 1);
                return r;
            }
            if (observe) observe(m, colour, xy);
            if (xy == 0) {
                ++r.enginePasses;
                ++passes;
                gtp(std::string("play ") + names[colour] + " pass");
            } else {
                passes = 0;
                const std::string vertex = gtpVertex(xy & 0xFF, xy >> 8, size);
                if (!gtp(std::string("play ") + names[colour] + " " + vertex)) {
                    ++r.illegal;
                    r.failure = "GNU Go refused the engine's move " + vertex + " at move " + std::to_string(m + 1);
                    return r;
                }
            }
        } else {
            const std::optional<std::string> move = gtp(std::string("genmove ") + names[colour]);
            if (!move) {
                r.failure = "genmove failed";
                return r;
            }
            std::string text = *move;
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (text == "resign") {
                r.finished = true;
                break;
            }
            int x = 0;
            int y = 0;
            if (text == "pass" || !gtpPoint(*move, size, x, y)) {
                ++passes;
                lib.SetMove(0, colour, &count, captured.data());
            } else {
                passes = 0;
                lib.SetMove(x | (y << 8), colour, &count, captured.data());
            }
        }
        ++r.moves;
        if (lib.BoardMap(ours.data()) != 1 || ours != gtpStones(gtp, size)) ++r.boardMismatches;
    }
    r.finished = r.finished || passes >= 2;
    r.score = gtp("final_score").value_or("?");
    return r;
}

}  // namespace enginetest
