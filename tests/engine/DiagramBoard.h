#pragma once

// A 9 x 9 position from rows of X (black), O (white) and '.', estimated once,
// with the core's tables open to the test.

#include "RandomPlay.h"

#include "engine/Core.h"
#include "engine/NuvradEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

class DiagramBoard {
public:
    explicit DiagramBoard(const std::vector<std::string>& rows) {
        EXPECT_EQ(engine_->FirstInitial(), 1);
        EXPECT_EQ(engine_->NewEvent(9), 1);
        std::int32_t count = 0;
        std::array<std::int16_t, 361> captured{};
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char c = rows[y][x];
                if (c == '.') continue;
                const std::int32_t p = xyOf(static_cast<int>(x) + 1, static_cast<int>(y) + 1);
                EXPECT_EQ(engine_->SetMove(p, c == 'X' ? 1 : 2, &count, captured.data()), 1);
                if (c == 'O') whiteStones_.push_back(index(static_cast<int>(x) + 1, static_cast<int>(y) + 1));
            }
        }
        values_.resize(81);
        EXPECT_EQ(engine_->CalcTerritory(values_.data()), 1);
    }
    nuvrad::Core& core() { return const_cast<nuvrad::Core&>(engine_->think().core()); }
    nuvrad::NuvradEngine& engine() { return *engine_; }
    int index(int x, int y) const { return engine_->think().PointToIndex(static_cast<nuvrad::XY>(xyOf(x, y))); }
    const std::vector<int>& whiteStones() const { return whiteStones_; }

private:
    std::unique_ptr<nuvrad::NuvradEngine> engine_ = std::make_unique<nuvrad::NuvradEngine>();
    std::vector<std::int32_t> values_;
    std::vector<int> whiteStones_;
};

// The diagram under one of the eight symmetries of the 9 x 9 board, with the
// colours exchanged when asked.
inline std::vector<std::string> transformedRows(const std::vector<std::string>& rows, int symmetry,
                                                bool swapColours = false) {
    std::vector<std::string> out(9, std::string(9, '.'));
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const auto [tx, ty] = boardSymmetry(x, y, symmetry, 9);
            char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
            if (swapColours && (c == 'X' || c == 'O')) c = c == 'X' ? 'O' : 'X';
            out[static_cast<std::size_t>(ty - 1)][static_cast<std::size_t>(tx - 1)] = c;
        }
    return out;
}

// The point (x, y) marked with `mark`, which becomes an empty point; (0, 0)
// when no point carries it.
inline std::pair<int, int> takeMark(std::vector<std::string>& rows, char mark) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const auto at = rows[y].find(mark);
        if (at != std::string::npos) {
            rows[y][at] = '.';
            return {static_cast<int>(at) + 1, static_cast<int>(y) + 1};
        }
    }
    return {0, 0};
}

}  // namespace enginetest
