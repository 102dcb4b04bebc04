#pragma once

// Shapes of the centre rule set written as square diagrams around P: rows
// from top to bottom, each from left to right, separated by '/'. P the
// point, X own stone, O opponent stone, . empty, # off board, x empty or
// own, o empty or opponent, ? not tested. A diagram becomes its list of
// cell requirements at compile time.

#include "CoreGeometry.h"
#include "ShapeFrame.h"

#include <array>
#include <cstddef>

namespace nuvrad {

// The cell reflected in the diagonal through P and (-1,1): (x, y) becomes
// (-y, -x), so (-1,0) and (0,1) change places.
constexpr Cell acrossDiagonal(Cell c) {
    const Offset d = NeighbourDeltas[c];
    for (int i = 0; i < NeighbourCount; ++i) {
        const Offset e = NeighbourDeltas[static_cast<std::size_t>(i)];
        if (e.dx == -d.dy && e.dy == -d.dx) return static_cast<Cell>(i);
    }
    return c;
}

class Diagram {
public:
    static constexpr std::size_t Capacity = 40;

    consteval Diagram(const char* text)  // NOLINT: diagrams are written as literals
    {
        std::array<const char*, 7> rows{};
        std::array<int, 7> widths{};
        int count = 0;
        const char* p = text;
        while (*p != '\0') {
            while (*p == ' ' || *p == '/') ++p;
            if (*p == '\0') break;
            if (count == 7) throw "a diagram has at most seven rows";
            rows[static_cast<std::size_t>(count)] = p;
            int w = 0;
            while (p[w] != '\0' && p[w] != ' ' && p[w] != '/') ++w;
            widths[static_cast<std::size_t>(count)] = w;
            p += w;
            ++count;
        }
        if (count != 3 && count != 5 && count != 7) throw "a diagram is 3, 5 or 7 rows high";
        const int half = count / 2;
        for (int y = 0; y < count; ++y) {
            if (widths[static_cast<std::size_t>(y)] != count) throw "a diagram is square";
            for (int x = 0; x < count; ++x) {
                const char ch = rows[static_cast<std::size_t>(y)][x];
                const int dx = x - half;
                const int dy = y - half;
                if (ch == '?') continue;
                if (ch == 'P') {
                    if (dx != 0 || dy != 0) throw "P stands in the middle";
                    continue;
                }
                if (size_ == Capacity) throw "too many tested cells";
                reqs_[size_++] = {cellOf(dx, dy), want(ch)};
            }
        }
    }

    // The same shape reflected in the diagonal through P and (-1,1).
    consteval Diagram across() const {
        Diagram out = *this;
        for (std::size_t i = 0; i < size_; ++i) out.reqs_[i].cell = acrossDiagonal(reqs_[i].cell);
        return out;
    }

    const Req* begin() const { return reqs_.data(); }
    const Req* end() const { return reqs_.data() + size_; }

private:
    static consteval Want want(char ch) {
        switch (ch) {
        case 'X': return Want::A;
        case 'O': return Want::B;
        case '.': return Want::Empty;
        case '#': return Want::Off;
        case 'x': return Want::NoB;
        case 'o': return Want::NoA;
        default: throw "unknown diagram letter";
        }
    }

    std::array<Req, Capacity> reqs_{};
    std::size_t size_ = 0;
};

}  // namespace nuvrad
