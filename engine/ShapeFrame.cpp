// The working frame of the shape rule sets: cell reads through the view,
// the string facts of a cell, trial moves and the frame's turning.

#include "ShapeFrame.h"

#include "EvaluationTables.h"

namespace nuvrad {

// Turns named cells into board points and reads the stones, strings and lines there. point() puts
// a name through the mirror and the core's view, and the string facts and trial moves go through
// the same mirror. load() sets the frame upright and unmirrored before rotate() and swapColours()
// change it. Cells outside the loaded pattern are read from the board, so pattern and view
// settings must change together.
int ShapeFrame::point(Cell c) const { return core_.PointAt(p_, view(c)); }

int ShapeFrame::pointBeyond(Cell a, Cell b) const {
    // The turned offset of b, taken apart into columns and rows.
    const int offset = point(b) - p_;
    // Rounds to the nearest row instead of truncating, so dx may be negative: an offset of
    // GridWidth - 1 gives dy 1 and dx -1, not dy 0 and a long step east.
    const int dy = (offset + (offset >= 0 ? GridWidth / 2 : -GridWidth / 2)) / GridWidth;
    const int dx = offset - dy * GridWidth;
    const int from = point(a);
    if (!isGridPoint(from)) return 0;
    const int x = pointColumn(from) + dx;
    const int y = pointRow(from) + dy;
    return x >= 1 && x <= 19 && y >= 1 && y <= 19 ? pointIndex(x, y) : 0;
}

int ShapeFrame::atTurned(Cell c, int turns) const {
    const Cell v = view(c);
    if (v >= PatternFields) return beyond(c);
    return frame_[PatternFieldTurns[static_cast<std::size_t>(turns & 3)][v]];
}

int ShapeFrame::beyond(Cell c) const {
    const int q = point(c);
    const std::uint8_t x = isGridPoint(q) ? core_.position().CoreBoard[q] : OffBoard;
    if (x == 0) return 0;
    if (x == OffBoard) return 3;
    const int colour = chainColour(x);
    return swapped() ? 3 - colour : colour;
}

// Empty, off-board and off-grid cells all give 0. lib, dead and alive then read entry 0 of the
// header tables, while n tests for it.
std::uint8_t ShapeFrame::stringAt(Cell c) const {
    const int q = point(c);
    const std::uint8_t x = isGridPoint(q) ? core_.position().CoreBoard[q] : 0;
    return (x == OffBoard) ? 0 : x;
}

int ShapeFrame::lib(Cell c) const { return stringLiberties(stringAt(c)); }

int ShapeFrame::n(Cell c) const {
    const std::uint8_t s = stringAt(c);
    return s == 0 ? 0 : core_.position().header.ChainStones[s];
}

bool ShapeFrame::dead(Cell c) const { return deadString(stringAt(c)); }

bool ShapeFrame::alive(Cell c) const {
    const std::uint8_t f = core_.position().header.ChainFlags[stringAt(c)];
    return !(f & StatusReadDead) && (f & StatusSafe);
}

int ShapeFrame::line(Cell c) const {
    const int q = point(c);
    return isGridPoint(q) ? core_.position().PointLine[q] : OffBoard;
}

namespace {

int libertiesOf(const TrialResult& r) { return r.legal() ? r.liberties : 0; }

}  // namespace

int ShapeFrame::tryA(Cell c) { return libertiesOf(core_.TryMoveInView(p_, view(c), 1)); }

int ShapeFrame::tryB(Cell c) { return libertiesOf(core_.TryMoveInView(p_, view(c), 2)); }

bool ShapeFrame::load() {
    mirror_ = false;
    if (!core_.LoadPattern(p_, frame_)) return false;
    core_.position().ViewRotation = 4;
    core_.position().ViewFlip = 0;
    return true;
}

void ShapeFrame::rotate() {
    Core::RotatePattern(frame_);
    std::uint8_t& r = core_.position().ViewRotation;
    // Cycles 4, 3, 2, 1 and back to 4.
    r = static_cast<std::uint8_t>(r <= 1 ? 4 : r - 1);
}

void ShapeFrame::swapColours() { core_.ToggleFlip(frame_); }

}  // namespace nuvrad
