// The connection judge's frame, predicates, effects, dispatch and the two
// shared families of the inner-point cases (link routines, escape checks).

#include "ConnectionJudge.h"

namespace nuvrad {

ConnectionJudge::ConnectionJudge(Core& core, UnitLinks& links) : core_(core), links_(links) {}

int ConnectionJudge::point(Cell c) const { return core_.PointAt(p_, view(c)); }

int ConnectionJudge::at(Cell c) const
{
    const Cell v = view(c);
    if (v < PatternFields)
        return frame_[v];
    // Cells beyond the loaded neighbourhood are read from the board.
    const int q = point(c);
    const std::uint8_t x = isGridPoint(q) ? core_.position().CoreBoard[q] : OffBoard;
    if (x == 0)
        return 0;
    if (x == OffBoard)
        return 3;
    const int colour = chainColour(x);
    return swapped() ? 3 - colour : colour;
}

bool ConnectionJudge::is(Cell c, Want w) const
{
    const int v = at(c);
    switch (w) {
    case Want::A:
        return v == 1;
    case Want::B:
        return v == 2;
    case Want::Empty:
        return v == 0;
    case Want::Off:
        return v == 3;
    case Want::NoA:
    case Want::NotAOrOff:
        return v == 0 || v == 2;
    case Want::NoB:
    case Want::NotBOrOff:
    case Want::EmptyOrA:
        return v == 0 || v == 1;
    case Want::AOrOff:
        return v == 1 || v == 3;
    case Want::BOrOff:
        return v == 2 || v == 3;
    }
    return false;
}

bool ConnectionJudge::fits(Shape shape) const
{
    for (const Req& r : shape)
        if (!is(r.cell, r.want))
            return false;
    return true;
}

namespace {

std::uint8_t stringAt(const CorePosition& pos, int q)
{
    const std::uint8_t x = isGridPoint(q) ? pos.CoreBoard[q] : 0;
    return (x == OffBoard) ? 0 : x;
}

}  // namespace

int ConnectionJudge::u(Cell c) const
{
    const int q = point(c);
    if (!isGridPoint(q))
        return 0;
    const std::uint8_t v = core_.position().PointGroup[q];
    return v == OffBoard ? 0 : v;
}

int ConnectionJudge::lib(Cell c) const { return core_.position().header.ChainLibs[stringAt(core_.position(), point(c))]; }

int ConnectionJudge::n(Cell c) const
{
    const std::uint8_t s = stringAt(core_.position(), point(c));
    return s == 0 ? 0 : core_.position().header.ChainStones[s];
}

bool ConnectionJudge::dead(Cell c) const
{
    return core_.position().header.ChainFlags[stringAt(core_.position(), point(c))] & StatusReadDead;
}

bool ConnectionJudge::alive(Cell c) const
{
    const std::uint8_t f = core_.position().header.ChainFlags[stringAt(core_.position(), point(c))];
    return !(f & StatusReadDead) && (f & StatusSafe);
}

int ConnectionJudge::inf(Cell c) const
{
    const int q = point(c);
    const int v = isGridPoint(q) ? core_.position().AreaValue[q] : 0;
    return swapped() ? -v : v;
}

int ConnectionJudge::infHere() const
{
    const int v = core_.position().AreaValue[p_];
    return swapped() ? -v : v;
}

bool ConnectionJudge::zero(Cell c) const
{
    const int q = point(c);
    return !isGridPoint(q) || core_.position().AreaValue[q] == 0;
}

int ConnectionJudge::line(Cell c) const
{
    const int q = point(c);
    return isGridPoint(q) ? core_.position().PointLine[q] : OffBoard;
}

namespace {

int libertiesOf(const TrialResult& r) { return r.legal() ? r.liberties : 0; }

}  // namespace

int ConnectionJudge::tryA(Cell c) { return libertiesOf(core_.TryMoveInView(p_, view(c), 1)); }

int ConnectionJudge::tryB(Cell c) { return libertiesOf(core_.TryMoveInView(p_, view(c), 2)); }

int ConnectionJudge::tryBAfterA(Cell move, Cell block)
{
    const Cell m = view(move);
    const Cell b = view(block);
    return libertiesOf(core_.TryMoveAfterBlock(p_, m, b, 2));
}

bool ConnectionJudge::atariRival(Cell c)
{
    return core_.ListChainsWithLiberties(p_, view(c), 1).open > 0;
}

void ConnectionJudge::used(Cell x)
{
    const int q = point(x);
    if (isGridPoint(q))
        core_.evaluation().PointState[q] = 0;
}

bool ConnectionJudge::load()
{
    mirror_ = false;
    if (!core_.LoadPattern(p_, frame_))
        return false;
    core_.position().ViewRotation = 4;
    core_.position().ViewFlip = 0;
    return true;
}

void ConnectionJudge::rotate()
{
    Core::RotatePattern(frame_);
    std::uint8_t& r = core_.position().ViewRotation;
    r = static_cast<std::uint8_t>(r <= 1 ? 4 : r - 1);
}

void ConnectionJudge::swapColours() { core_.ToggleFlip(frame_); }

void ConnectionJudge::CoreJudgeConnections(int p)
{
    if (!core_.isEmpty(p))
        return;
    p_ = p;
    mirror_ = false;
    const int l = core_.position().PointLine[p];
    if (l == 0) {
        pairs();
        return;
    }
    if (l == 1) {
        firstLine();
        return;
    }
    innerPoint();
    if (l == 2)
        secondLine();
    mirror_ = false;
}

void ConnectionJudge::LinkAcrossWest()
{
    if (is(W, Want::BOrOff))
        link(W, NE);
    else if (is(NW, Want::BOrOff))
        link(NW, S);
}

namespace {

// The members of the escape-check family (one of the shared routines).
struct EscapeMember {
    bool moverIsA;
    Cell d, f, q, r1, r2, t1, t2, z, y, k1, z2, k2;
};

constexpr EscapeMember EscapeMembers[] = {
    {true, NW, N2W2, N, NE, SW, W, N, N2, W2, N1W2, N2, N2W1},
    {true, NE, N2E2, N, NW, SE, E, N, N2, E2, N1E2, N2, N2E1},
    {false, SE, S2E2, S, SW, NE, E, S, S2, E2, S1E2, S2, S2E1},
    {false, SW, S2W2, S, SE, NW, W, S, S2, W2, S1W2, S2, S2W1},
};

}  // namespace

bool ConnectionJudge::escapeCheck(Escape which)
{
    const EscapeMember& m = EscapeMembers[static_cast<int>(which)];
    const int mover = m.moverIsA ? 1 : 2;
    const int tried = mover == 1 ? tryA(m.d) : tryB(m.d);
    if (tried < 3)
        return true;
    if (tried > 3)
        return false;
    if (line(m.d) < 2)
        return true;
    if (line(m.d) > 2)
        return false;
    if (is(m.f, Want::AOrOff) && zero(m.f))
        return false;
    // The answerer's colour or the edge.
    const Want answererOrOff = m.moverIsA ? Want::BOrOff : Want::AOrOff;
    if (!is(m.q, answererOrOff) && is(m.r1, answererOrOff))
        return true;
    if (is(m.r2, answererOrOff))
        return true;
    auto answer = [&](Cell k) { return m.moverIsA ? tryB(k) : tryA(k); };
    if (line(m.f) == 0)
        return !(lib(m.t1) == 3 || lib(m.t2) == 3);
    if (line(m.z) == 1) {
        if (lib(m.t1) == 3) {
            if (!is(m.y, answererOrOff) || !is(m.k1, Want::Empty))
                return false;
            return answer(m.k1) > 3;
        }
        if (!is(m.k1, Want::Empty))
            return false;
        return answer(m.k1) >= 3;
    }
    if (lib(m.t2) == 3) {
        if (!is(m.z2, Want::BOrOff) || !is(m.k2, Want::Empty))
            return false;
        return answer(m.k2) > 3;
    }
    if (!is(m.k2, Want::Empty))
        return false;
    return answer(m.k2) >= 3;
}

bool ConnectionJudge::northLeftCheck()
{
    const int tried = tryB(N);
    if (tried < 3)
        return true;
    if (tried > 3)
        return false;
    if (line(N) < 2)
        return true;
    if (line(N) > 2)
        return false;
    if (is(N2W1, Want::BOrOff) && zero(N2W1))
        return false;
    if (lib(NE) <= 3)
        return false;
    if (is(NW, Want::BOrOff))
        return false;
    return tryA(NW) >= 3;
}

}  // namespace nuvrad
