/*
 * Lists the legal moves of a position by plain search, plays them on copies and counts the
 * resulting game tree. generate walks the board with step, collects the longest captures and falls
 * back to quiet moves when there are none. play turns one of these moves into the next position,
 * and perft alternates the two down to a given depth. Nothing is shared between calls, so
 * positions can be explored in any order.
 */
#pragma once

// An independent, deliberately simple move generator for international
// draughts, used to check the board's move generation on many positions.
// Squares 1..50; pieces +1 white man, +2 white king, -1 black man, -2 black king.

#include <array>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace oracle {

// Index 0 stays unused, because square number 0 stands for off the board.
struct Position {
    std::array<int, 51> sq{};
    bool whiteToMove = true;
};

// Bit s of captured stands for square s, so 50 squares fit in 64 bits. Two capture routes with the
// same start, end and taken pieces compare equal and count as one move.
struct Move {
    int from = 0;
    int to = 0;
    std::uint64_t captured = 0;
    auto key() const { return std::tie(from, to, captured); }
    bool operator<(const Move& o) const { return key() < o.key(); }
};

// Row 0 holds squares 1 to 5, and playable squares have an odd x + y. For example x = 0, y = 1
// gives 5 + 0 + 1 = 6; light squares and points off the board give 0.
inline int squareAt(int x, int y) {
    if (x < 0 || x > 9 || y < 0 || y > 9 || (x + y) % 2 == 0) return 0;
    return 5 * y + x / 2 + 1;
}

// Square 46 decodes to x = 0, y = 9; a step of (1, -1) reaches (1, 8), which is square 41. The
// input must be 1 to 50, so callers stop once they get 0.
inline int step(int square, int dx, int dy) {
    const int y = (square - 1) / 5;
    const int x = 2 * ((square - 1) % 5) + (y % 2 == 0 ? 1 : 0);
    return squareAt(x + dx, y + dy);
}

constexpr int kDirs[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

inline std::vector<Move> generate(const Position& p) {
    const int me = p.whiteToMove ? 1 : -1;
    std::set<Move> captures;
    std::size_t most = 1;
    std::vector<Move> plain;
    for (int from = 1; from <= 50; ++from) {
        if (p.sq[from] * me <= 0) continue;
        const bool king = p.sq[from] * me == 2;
        // The moving piece has left its starting square, so a capture may cross that square or end
        // on it.
        const auto empty = [&](int s) { return s != 0 && (p.sq[s] == 0 || s == from); };
        const auto enemy = [&](int s) { return s != 0 && s != from && p.sq[s] * me < 0; };
        // Depth-first search over capture sequences; captured pieces stay until the end.
        auto search = [&](auto&& self, int at, std::uint64_t taken, std::size_t count) -> void {
            bool extended = false;
            for (const auto& d : kDirs) {
                int n = step(at, d[0], d[1]);
                if (king)
                    while (empty(n)) n = step(n, d[0], d[1]);
                // A piece already taken is still on the board: it cannot be jumped twice, and it
                // blocks the way.
                if (!enemy(n) || (taken >> n & 1)) continue;
                // A king may land on each free square behind the captured piece, and each landing
                // is searched separately; a man has just the first.
                for (int land = step(n, d[0], d[1]); empty(land); land = step(land, d[0], d[1])) {
                    extended = true;
                    self(self, land, taken | (std::uint64_t(1) << n), count + 1);
                    if (!king) break;
                }
            }
            if (!extended && count > 0) {
                // A longer sequence discards the shorter ones found so far, also those of other
                // pieces, since only the maximum capture is legal.
                if (count > most) {
                    captures.clear();
                    most = count;
                }
                if (count == most) captures.insert({from, at, taken});
            }
        };
        search(search, from, 0, 0);
        for (const auto& d : kDirs) {
            // Quiet man moves go forward only, towards lower rows for White; the capture search
            // above uses all four directions for men too.
            if (!king && d[1] != (me > 0 ? -1 : 1)) continue;
            for (int n = step(from, d[0], d[1]); n != 0 && p.sq[n] == 0; n = step(n, d[0], d[1])) {
                plain.push_back({from, n, 0});
                if (!king) break;
            }
        }
    }
    if (!captures.empty()) return {captures.begin(), captures.end()};
    return plain;
}

inline Position play(Position p, const Move& m) {
    int piece = p.sq[m.from];
    // Emptied before the target is filled, because a circular capture can end where it began.
    p.sq[m.from] = 0;
    for (int s = 1; s <= 50; ++s)
        if (m.captured >> s & 1) p.sq[s] = 0;
    // Promotion looks at the final square alone, so a man that merely passes the far row during a
    // capture stays a man.
    if (piece == 1 && m.to <= 5) piece = 2;
    if (piece == -1 && m.to >= 46) piece = -2;
    p.sq[m.to] = piece;
    p.whiteToMove = !p.whiteToMove;
    return p;
}

inline std::uint64_t perft(const Position& p, int depth) {
    if (depth == 0) return 1;
    const std::vector<Move> moves = generate(p);
    // The last level is counted without playing its moves. A side with no moves contributes 0.
    if (depth == 1) return moves.size();
    std::uint64_t n = 0;
    for (const Move& m : moves) n += perft(play(p, m), depth - 1);
    return n;
}

}  // namespace oracle
