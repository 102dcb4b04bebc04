// The connection judge's unit and influence reads, effects, dispatch and the
// two shared families of the inner-point cases (link routines, escape
// checks).

#include "ConnectionJudge.h"

namespace nuvrad {

// Judges one empty point at a time. CoreJudgeConnections stores the point in p_, and the reads and
// effects here that need a centre or a frame work from it and the mirror flag, so it has to run
// first. The reads turn table values into what the current frame sees, the shape rules decide on
// them, and the effects pass unit ids to the shared UnitLinks or clear a point's state.
ConnectionJudge::ConnectionJudge(Core& core, UnitLinks& links) : ShapeFrame(core), links_(links) {}

// Unit ids stay the same under a colour exchange; points off the grid or marked OffBoard read as
// 0.
int ConnectionJudge::u(Cell c) const {
    const int q = point(c);
    if (!isGridPoint(q)) return 0;
    const std::uint8_t v = core_.position().PointGroup[q];
    return v == OffBoard ? 0 : v;
}

int ConnectionJudge::inf(Cell c) const {
    const int q = point(c);
    const int v = isGridPoint(q) ? core_.position().AreaValue[q] : 0;
    return swapped() ? -v : v;
}

int ConnectionJudge::infHere() const {
    const int v = core_.position().AreaValue[p_];
    return swapped() ? -v : v;
}

bool ConnectionJudge::zero(Cell c) const {
    const int q = point(c);
    // No swap is needed, since negation leaves zero alone; a cell off the grid counts as zero too.
    return !isGridPoint(q) || core_.position().AreaValue[q] == 0;
}

int ConnectionJudge::tryBAfterA(Cell move, Cell block) {
    const TrialResult r = core_.TryMoveAfterBlock(p_, view(move), view(block), 2);
    // A refused, ko-forbidden or suicidal trial gives 0, so it fails any test for a minimum of
    // liberties.
    return r.legal() ? r.liberties : 0;
}

bool ConnectionJudge::atariRival(Cell c) { return core_.ListChainsWithLiberties(p_, view(c), 1).open > 0; }

void ConnectionJudge::used(Cell x) {
    const int q = point(x);
    if (isGridPoint(q)) core_.evaluation().PointState[q] = 0;
}

void ConnectionJudge::CoreJudgeConnections(int p) {
    if (!core_.isEmpty(p)) return;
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
    // The mirror is not reset in between, so secondLine starts in whichever one innerPoint leaves.
    if (l == 2) secondLine();
    mirror_ = false;
}

void ConnectionJudge::LinkAcrossWest() {
    // W takes precedence: NW is read only when W is neither B nor off the board.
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

// Rows are indexed by the Escape value, so their order must match that enum.
constexpr EscapeMember EscapeMembers[] = {
    {true, NW, N2W2, N, NE, SW, W, N, N2, W2, N1W2, N2, N2W1},
    {true, NE, N2E2, N, NW, SE, E, N, N2, E2, N1E2, N2, N2E1},
    {false, SE, S2E2, S, SW, NE, E, S, S2, E2, S1E2, S2, S2E1},
    {false, SW, S2W2, S, SE, NW, W, S, S2, W2, S1W2, S2, S2W1},
};

}  // namespace

bool ConnectionJudge::escapeCheck(Escape which) {
    const EscapeMember& m = EscapeMembers[static_cast<int>(which)];
    const int mover = m.moverIsA ? 1 : 2;
    const int tried = mover == 1 ? tryA(m.d) : tryB(m.d);
    if (tried < 3) return true;
    if (tried > 3) return false;
    if (line(m.d) < 2) return true;
    if (line(m.d) > 2) return false;
    if (is(m.f, Want::AOrOff) && zero(m.f)) return false;
    // The answerer's colour or the edge.
    const Want answererOrOff = m.moverIsA ? Want::BOrOff : Want::AOrOff;
    if (!is(m.q, answererOrOff) && is(m.r1, answererOrOff)) return true;
    if (is(m.r2, answererOrOff)) return true;
    auto answer = [&](Cell k) { return m.moverIsA ? tryB(k) : tryA(k); };
    if (line(m.f) == 0) return !(lib(m.t1) == 3 || lib(m.t2) == 3);
    if (line(m.z) == 1) {
        if (lib(m.t1) == 3) {
            if (!is(m.y, answererOrOff) || !is(m.k1, Want::Empty)) return false;
            // Here the answer needs a fourth liberty because t1 has three; otherwise three
            // suffice. A trial giving exactly 3 is false here but true below.
            return answer(m.k1) > 3;
        }
        if (!is(m.k1, Want::Empty)) return false;
        return answer(m.k1) >= 3;
    }
    if (lib(m.t2) == 3) {
        if (!is(m.z2, Want::BOrOff) || !is(m.k2, Want::Empty)) return false;
        return answer(m.k2) > 3;
    }
    if (!is(m.k2, Want::Empty)) return false;
    return answer(m.k2) >= 3;
}

bool ConnectionJudge::northLeftCheck() {
    // Same gate as escapeCheck, but B tries N and A answers at NW.
    const int tried = tryB(N);
    if (tried < 3) return true;
    if (tried > 3) return false;
    if (line(N) < 2) return true;
    if (line(N) > 2) return false;
    if (is(N2W1, Want::BOrOff) && zero(N2W1)) return false;
    if (lib(NE) <= 3) return false;
    if (is(NW, Want::BOrOff)) return false;
    return tryA(NW) >= 3;
}

}  // namespace nuvrad
