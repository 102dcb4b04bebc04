#pragma once

// The working frame of a shape rule set: the neighbourhood pattern of one
// point, turned by quarter turns (ViewRotation), mirrored west to east and
// seen with the colours exchanged (ViewFlip), so that each rule is written
// once for one orientation and one side. A is the side in view, B the other.

#include "Core.h"
#include "FrameCells.h"

#include <initializer_list>

namespace nuvrad {

// What a rule asks of one cell.
enum class Want : std::uint8_t {
    A,
    B,
    Empty,
    Off,
    NoA,  // empty or B
    NoB,  // empty or A
    AOrOff,
    BOrOff,
    NotAOrOff,  // empty or B (neither A nor off board)
    NotBOrOff,
    EmptyOrA,  // cells beyond the frame: empty or an A stone
};

struct Req {
    Cell cell;
    Want want;
};

using Shape = std::initializer_list<Req>;

class ShapeFrame {
public:
    explicit ShapeFrame(Core& core) : core_(core) {}

    // Reading the frame (through the view's rotation, mirror and colours).
    // 0 empty, 1 A, 2 B, 3 off board.
    int at(Cell c) const {
        const Cell v = view(c);
        return v < PatternFields ? frame_[v] : beyond(c);
    }
    // at(c) as it reads after `turns` more calls of rotate() (with the
    // view's rotation set to match for cells beyond the neighbourhood).
    int atTurned(Cell c, int turns) const;
    // is(c, w) as it reads after `turns` more calls of rotate().
    bool isTurned(Cell c, Want w, int turns) const {
        const auto v = static_cast<unsigned>(atTurned(c, turns));
        return v < 4 && ((WantValues[static_cast<std::size_t>(w)] >> v) & 1) != 0;
    }
    bool is(Cell c, Want w) const {
        const auto v = static_cast<unsigned>(at(c));
        return v < 4 && ((WantValues[static_cast<std::size_t>(w)] >> v) & 1) != 0;
    }
    bool fits(Shape shape) const { return fitsAll(shape); }
    // Every requirement of a list of cell requirements (a diagram) holds.
    template <typename Reqs>
    bool fitsAll(const Reqs& reqs) const {
        for (const Req& r : reqs)
            if (!is(r.cell, r.want)) return false;
        return true;
    }
    int point(Cell c) const;
    // The point at the sum of two cells' offsets (a cell beyond the
    // neighbourhood); 0 when it lies beyond the grid.
    int pointBeyond(Cell a, Cell b) const;
    int lib(Cell c) const;
    int n(Cell c) const;
    bool dead(Cell c) const;
    bool alive(Cell c) const;
    bool weak(Cell c) const { return !dead(c) && !alive(c); }
    int line(Cell c) const;
    // Liberties of a trial move of A (of B) on the cell; 0 when illegal.
    int tryA(Cell c);
    int tryB(Cell c);

    // Frame control: the pattern of the frame's point upright in the plain view.
    bool load();
    void rotate();
    void swapColours();
    bool swapped() const { return core_.position().ViewFlip != 0; }
    void setMirror(bool m) { mirror_ = m; }
    bool mirrored() const { return mirror_; }
    // The cell of the unmirrored frame that a name stands for.
    Cell view(Cell c) const { return mirror_ ? nuvrad::mirrored(c) : c; }

    // Flips the frame's mirror for the life of the object (when `when` holds).
    class Mirror {
    public:
        explicit Mirror(ShapeFrame& frame, bool when = true) : frame_(frame), when_(when) { flip(); }
        ~Mirror() { flip(); }
        Mirror(const Mirror&) = delete;
        Mirror& operator=(const Mirror&) = delete;

    private:
        void flip() {
            if (when_) frame_.mirror_ = !frame_.mirror_;
        }
        ShapeFrame& frame_;
        bool when_;
    };

    // Runs `rule` in the frame as it is and then mirrored, until one answers true.
    template <typename Rule>
    bool firstSide(Rule&& rule) {
        if (rule()) return true;
        const Mirror mirrored(*this);
        return rule();
    }
    // Runs `rule` in the frame as it is and then mirrored.
    template <typename Rule>
    void bothSides(Rule&& rule) {
        rule();
        const Mirror mirrored(*this);
        rule();
    }
    // Runs `rule` in the plain view and then in the mirror image, until one answers true.
    template <typename Rule>
    bool eitherSide(Rule&& rule) {
        const bool was = mirror_;
        mirror_ = false;
        const bool done = firstSide(rule);
        mirror_ = was;
        return done;
    }

protected:
    // Per want, bit v set for each cell value v (0..3) that meets it.
    static constexpr std::array<std::uint8_t, 11> WantValues{0b0010, 0b0100, 0b0001, 0b1000, 0b0101, 0b0011,
                                                             0b1010, 0b1100, 0b0101, 0b0011, 0b0011};
    // A cell beyond the loaded neighbourhood, read from the board.
    int beyond(Cell c) const;
    std::uint8_t stringAt(Cell c) const;
    // The facts of a string by its id (0 for no string).
    int stringLiberties(std::uint8_t string) const { return core_.position().header.ChainLibs[string]; }
    bool deadString(std::uint8_t string) const {
        return (core_.position().header.ChainFlags[string] & StatusReadDead) != 0;
    }

    Core& core_;
    int p_ = 0;
    Pattern frame_{};
    bool mirror_ = false;
};

}  // namespace nuvrad
