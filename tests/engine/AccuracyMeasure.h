#pragma once

// Agreement of the estimate with a reference judgment of finished games:
// the owner of every point under area scoring and the set of dead stones.
// Owner letters: 'b' black, 'w' white, '.' nobody.

#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

struct FinishedGame {
    int size = 0;
    std::vector<std::int32_t> moves;  // xy points (0 = pass), black first, alternating
    std::string reference;            // owners, row by row from the top
    std::string stones;               // 'b', 'w' or '.' after the last move, row by row
};

// The owner of a point from the estimate's value: a live or unsettled stone
// counts for its own colour, a dead stone for the other.
inline char ownerOf(std::int32_t value, char stone) {
    switch (value) {
    case 1: return 'b';
    case 2: return 'w';
    case 3: return stone;
    default: return '.';
    }
}

struct Agreement {
    int points = 0;
    int agreeing = 0;
    int games = 0;
    int equalDeadSets = 0;
    double pointShare() const { return points == 0 ? 0 : static_cast<double>(agreeing) / points; }
    double deadSetShare() const { return games == 0 ? 0 : static_cast<double>(equalDeadSets) / games; }
};

// Adds one game: ours holds the owners from the estimate.
inline void addGame(Agreement& a, const FinishedGame& g, const std::string& ours) {
    bool sameDead = true;
    for (std::size_t i = 0; i < g.reference.size() && i < ours.size(); ++i) {
        ++a.points;
        a.agreeing += g.reference[i] == ours[i] ? 1 : 0;
        const char stone = g.stones[i];
        if (stone == '.') continue;
        const bool deadThere = g.reference[i] != stone;
        const bool deadHere = ours[i] != stone;
        sameDead = sameDead && deadThere == deadHere;
    }
    ++a.games;
    a.equalDeadSets += sameDead ? 1 : 0;
}

// One game per line: "size moves... | owners | stones", moves as x,y pairs
// ("0,0" a pass).
std::vector<FinishedGame> readGames(const std::string& text);
std::string writeGame(const FinishedGame& game);

}  // namespace enginetest
