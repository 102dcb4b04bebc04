/*
 * Turns stored games into records and back, one text line each. The reader drops lines that don't
 * fit the format, while the writer emits the layout the reader accepts.
 */
#include "AccuracyMeasure.h"

#include <sstream>

namespace enginetest {

std::vector<FinishedGame> readGames(const std::string& text) {
    std::vector<FinishedGame> games;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        FinishedGame g;
        if (!(in >> g.size) || (g.size != 9 && g.size != 13 && g.size != 19)) continue;
        std::string item;
        bool ok = true;
        while (in >> item && item != "|") {
            const std::size_t comma = item.find(',');
            if (comma == std::string::npos) {
                ok = false;
                break;
            }
            const int x = std::stoi(item.substr(0, comma));
            const int y = std::stoi(item.substr(comma + 1));
            // Zero passes the range check because 0,0 stands for a pass.
            if (x < 0 || y < 0 || x > g.size || y > g.size) {
                ok = false;
                break;
            }
            // The column sits in the low byte and the row above it: 3,4 becomes 3 + 4 * 256 =
            // 1027.
            g.moves.push_back(x == 0 ? 0 : (x | (y << 8)));
        }
        std::string bar;
        in >> g.reference >> bar >> g.stones;
        const auto cells = static_cast<std::size_t>(g.size * g.size);
        // Both strings need one letter per point, 81 on a 9-line board, so a truncated line is
        // dropped.
        if (ok && g.reference.size() == cells && g.stones.size() == cells) games.push_back(std::move(g));
    }
    return games;
}

std::string writeGame(const FinishedGame& g) {
    std::ostringstream out;
    out << g.size;
    // Undoes the packing: 1027 gives 3,4, and a pass gives 0,0.
    for (std::int32_t m : g.moves) out << ' ' << (m & 0xFF) << ',' << (m >> 8);
    out << " | " << g.reference << " | " << g.stones;
    return out.str();
}

}  // namespace enginetest
