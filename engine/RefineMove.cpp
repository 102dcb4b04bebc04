// The refinement of the chosen move: when the local shape around the point
// the move choice settled on is one of a fixed set of shapes, a nearby point
// replaces it (the capture next to an own stone in atari, a step towards
// the edge, the vital point of a shape). Rules are written for one
// orientation with the engine's stones as X; the frame turns for the other
// edges, and each rule written "R1 / R2" is also tried mirrored.

#include "Core.h"
#include "ShapeFrame.h"

#include <optional>

namespace nuvrad {

namespace {

// The cells of a rule as the rule lists write them: a kind (X own, O
// opponent, . empty, # off board, .X empty or own, .O empty or opponent,
// X# own or off board) followed by its offsets "(dx,dy)"; kinds separated
// by ';'.
class CellText {
public:
    // Exceeding this stops the build, because the constructor runs at compile time. The longest
    // rule, in ListD, takes 32 cells.
    static constexpr std::size_t Capacity = 48;

    // Being consteval, it turns each throw reached while parsing into a compile error, so a
    // mistyped rule can't get into the program. It is left implicit so that rule tables can hold
    // plain literals.
    consteval CellText(const char* text)  // NOLINT: rules are written as literals
    {
        // The kind stays in force until the next one is read, so "X (0,1) (1,-1)" asks for an own
        // stone on both cells.
        Want want = Want::Empty;
        const char* p = text;
        while (*p != '\0') {
            if (*p == ' ' || *p == ';') {
                ++p;
                continue;
            }
            if (*p == '(') {
                ++p;
                const int dx = number(p);
                if (*p != ',') throw "an offset is (dx,dy)";
                ++p;
                const int dy = number(p);
                if (*p != ')') throw "an offset is (dx,dy)";
                ++p;
                if (size_ == Capacity) throw "too many cells";
                reqs_[size_++] = {cellOf(dx, dy), want};
                continue;
            }
            const char a = p[0];
            // Reading one character ahead stays inside the literal: p[0] is not the terminator, so
            // p[1] is at worst the terminator itself.
            const char b = p[1];
            // Two-character kinds must be tested before the single ones. Otherwise ".X (1,0)"
            // would read as "." and then "X", and demand an own stone where an empty cell is also
            // allowed.
            if (a == '.' && b == 'X') {
                want = Want::NoB;
                p += 2;
            } else if (a == '.' && b == 'O') {
                want = Want::NoA;
                p += 2;
            } else if (a == 'X' && b == '#') {
                want = Want::AOrOff;
                p += 2;
            } else {
                want = a == 'X'   ? Want::A
                       : a == 'O' ? Want::B
                       : a == '.' ? Want::Empty
                       : a == '#' ? Want::Off
                                  : throw "unknown kind";
                ++p;
            }
        }
    }

    // The range ends at size_, so the unused slots of reqs_ are not taken for conditions.
    const Req* begin() const { return reqs_.data(); }
    const Req* end() const { return reqs_.data() + size_; }

private:
    // Takes the pointer by reference and leaves it on the first character after the digits, where
    // the caller expects ',' or ')'.
    static consteval int number(const char*& p) {
        const bool negative = *p == '-';
        if (negative) ++p;
        if (*p < '0' || *p > '9') throw "a number";
        int v = 0;
        while (*p >= '0' && *p <= '9') v = 10 * v + (*p++ - '0');
        return negative ? -v : v;
    }

    std::array<Req, Capacity> reqs_{};
    std::size_t size_ = 0;
};

// What a rule does once its cells hold: fire with an outcome, or stop
// (a then-condition failed).
struct Outcome {
    // The default is a stop, which is what the empty braces in stop() return.
    bool fire = false;
    Cell cell = W;
};

// Runs the rules around one point. run() picks a rule family by the point's distance from the
// edge, the family turns the frame and picks a list from the neighbouring cells, and tryList,
// tryPair and tryRule work through it. A rule that fires writes its point to chosen_, which
// otherwise still holds the original point. The turn and the colour swap live in the shared core
// position, not in this object, so RefineChosenMove has to restore them.
class Refiner : public ShapeFrame {
public:
    // p_ is a member of the base class, so it can't go into the initialiser list.
    Refiner(Core& core, int point) : ShapeFrame(core) { p_ = point; }

    int run();

private:
    using Then = Outcome (Refiner::*)(Cell);
    // Without a then-function the rule fires on its outcome cell as soon as the cells fit. With
    // one, that function receives the outcome and may replace or refuse it.
    struct Rule {
        CellText cells;
        Cell outcome;
        Then then = nullptr;
    };
    // Stop means that the cells fitted but the then-condition failed. It ends the search through a
    // list just as Fire does, while chosen_ keeps its value.
    enum class Result { NoMatch, Stop, Fire };

    Result tryRule(const Rule& rule);
    // A rule and its mirror image; the first that matches decides.
    Result tryPair(const Rule& rule);
    template <std::size_t N>
    Result tryList(const std::array<Rule, N>& rules);

    bool centre();
    void firstLine();
    void secondLine();

    // Conditions.
    int libs(Cell c) const { return at(c) == 1 || at(c) == 2 ? lib(c) : 0; }
    bool noWeakNeighbour(Cell c) const { return core_.ListAdjacentChains(p_, view(c), 2).total == 0; }
    // At the default least of 2, a move that makes a ko passes whatever its liberty count. A
    // higher least, such as the 4 in thenF2b5, needs the real liberties.
    bool ownMoveLegal(Cell c, int least = 2) {
        const TrialResult t = core_.TryMoveInView(p_, view(c), 1);
        return t.legal() && (t.liberties >= least || (least == 2 && t.outcome == TrialOutcome::MakesKo));
    }
    // A ko counts as one liberty here, so it fails a least of 3, but the second condition lets it
    // pass at exactly 2.
    bool oppMoveWith(Cell c, int least) {
        const TrialResult t = core_.TryMoveInView(p_, view(c), 2);
        if (!t.legal()) return false;
        return (t.outcome == TrialOutcome::MakesKo ? 1 : t.liberties) >= least ||
               (least == 2 && t.outcome == TrialOutcome::MakesKo);
    }

    // Fires on the cell given. stop() takes a cell too and ignores it, so that both fit the same
    // conditional expression.
    Outcome fire(Cell c) { return {true, c}; }
    Outcome stop(Cell) { return {}; }
    Outcome thenA1(Cell);
    Outcome thenA5(Cell);
    Outcome thenC1(Cell);
    Outcome thenD1(Cell);
    Outcome thenF11(Cell);
    Outcome thenF111(Cell);
    Outcome thenF31(Cell);
    Outcome thenF32(Cell);
    Outcome thenF2a1(Cell);
    Outcome thenF2b1(Cell);
    Outcome thenF2b5(Cell);
    Outcome thenF2d1(Cell);
    Outcome thenF2d3(Cell);
    Outcome thenF2d5(Cell);
    Outcome thenF2d7(Cell);
    Outcome thenS3(Cell);
    bool auxiliaryShape(const CellText& shape, int at) const;

    int chosen_ = 0;
};

Refiner::Result Refiner::tryRule(const Rule& rule) {
    if (!fitsAll(rule.cells)) return Result::NoMatch;
    const Outcome o = rule.then != nullptr ? (this->*rule.then)(rule.outcome) : fire(rule.outcome);
    if (!o.fire) return Result::Stop;
    // The cell has to become a board point now, while the frame still has the turn and mirror in
    // which the rule matched.
    chosen_ = point(o.cell);
    return Result::Fire;
}

Refiner::Result Refiner::tryPair(const Rule& rule) {
    const Result first = tryRule(rule);
    // A Stop in the first orientation also rules out the mirrored try; just NoMatch goes on to it.
    if (first != Result::NoMatch) return first;
    // The guard must have a name: it lasts to the end of the function, so the second tryRule still
    // runs mirrored.
    const Mirror mirrored(*this);
    return tryRule(rule);
}

template <std::size_t N>
Refiner::Result Refiner::tryList(const std::array<Rule, N>& rules) {
    // Order matters: the first rule whose cells fit decides for the whole list, even when its
    // condition then refuses the move.
    for (const Rule& r : rules) {
        const Result result = tryPair(r);
        if (result != Result::NoMatch) return result;
    }
    return Result::NoMatch;
}

// ---------------------------------------------------------------- centre lists

Outcome Refiner::thenA1(Cell) {
    // Does not refuse: it chooses N if the chain at (-1,-2) has at least 2 liberties and those at
    // W and S exactly 2, and N2 otherwise.
    const Cell c = libs(cellOf(-1, -2)) >= 2 && libs(W) == 2 && libs(S) == 2 ? N : N2;
    return fire(c);
}

// The cell tested is the rule's own outcome, so the point is taken if an own stone there gets 2
// liberties or makes a ko.
Outcome Refiner::thenA5(Cell c) { return ownMoveLegal(cellOf(-2, 1)) ? fire(c) : stop(c); }

Outcome Refiner::thenC1(Cell c) {
    const Cell q = cellOf(1, 3);
    if (!weak(q) || libs(q) != 3) return stop(c);
    // The corner cell is found as one step east of (2,3). It has to be on the grid and empty; the
    // grid test comes first because the point then indexes CoreBoard.
    const int corner = pointBeyond(cellOf(2, 3), E);  // (3,3)
    if (!isGridPoint(corner) || core_.position().CoreBoard[corner] != 0) return stop(c);
    return fire(c);
}

bool Refiner::auxiliaryShape(const CellText& shape, int at) const {
    // The shape read around another point of the frame, in the same turn,
    // mirror and colours.
    Refiner aux(core_, at);
    CorePosition& pos = core_.position();
    // Both frames share these two view fields, so they are noted before aux.load() and aux is then
    // brought back to the same turn and colours.
    const std::uint8_t rotation = pos.ViewRotation;
    const std::uint8_t flip = pos.ViewFlip;
    if (!aux.load()) return false;
    while (pos.ViewRotation != rotation) aux.rotate();
    if (pos.ViewFlip != flip) aux.swapColours();
    // The mirror is set on aux itself, so a rule being tried mirrored has its auxiliary shapes
    // mirrored too.
    aux.setMirror(mirrored());
    return aux.fitsAll(shape);
}

Outcome Refiner::thenD1(Cell) {
    // An own stone on one of these four cells decides for NW at once. After that an own stone on
    // (1,4) decides for W, and the auxiliary shapes are read if neither is there.
    for (const Cell c : {cellOf(1, 2), cellOf(-1, 2), cellOf(0, 3), cellOf(1, 3)})
        if (is(c, Want::A)) return fire(NW);
    if (is(cellOf(1, 4), Want::A)) return fire(W);
    // Shapes A, B and C are read around the point N4, so their offsets count from there. D and E
    // are read around the chosen point itself.
    static constexpr CellText ShapeA(
        "X (0,1) (1,-1); O (-1,-1); . (-1,0) (0,-1) (1,0) (-1,1) (1,1) (-2,0) (2,0) (-2,1) (-2,-1) "
        "(2,-1) (2,1)");
    static constexpr CellText ShapeB("X (0,1); O (-2,1); . (-1,0) (1,0) (-1,1) (1,1) (-2,0) (2,0) (2,1)");
    static constexpr CellText ShapeC(
        "X (0,1); O (0,-1); .O (-1,-1) (1,-1); . (-1,0) (1,0) (-1,1) (1,1) (-2,0) (2,0) (-2,1) "
        "(2,1)");
    static constexpr CellText ShapeD(
        "X (0,2); O (-2,2); . (-2,0) (2,0) (2,2) (-2,1) (2,1) (1,2) (-1,2) (1,3) (0,3) (2,3)");
    static constexpr CellText ShapeE(
        "X (0,2); O (0,4); .O (1,4) (-1,4); . (-2,0) (2,0) (-2,2) (2,2) (-2,1) (2,1) (1,2) "
        "(-1,2) (1,3) (-1,3) (0,3) (2,3) (-2,3)");
    const int q = point(N4);
    if (auxiliaryShape(ShapeA, q)) return fire(NW);
    // If A fails, B or C must hold for the search to go on; with neither, W is taken. When one
    // holds, D or E around the chosen point refuses the move, and without them it goes to NW.
    if (!auxiliaryShape(ShapeB, q) && !auxiliaryShape(ShapeC, q)) return fire(W);
    // In the mirror image d is read mirrored; e is its own mirror image.
    return fitsAll(ShapeD) || fitsAll(ShapeE) ? stop(W) : fire(NW);
}

bool Refiner::centre() {
    static constexpr std::array<Rule, 3> ListA{{
        {"X (-1,0) (0,1) (-1,-1) (1,-1) (1,1) (2,0); O (-1,1) (-1,-2) (2,1); . (0,-1) (1,0) (0,-2) (2,-2) (1,-2) (2,-1); "
         "# (0,-3) (3,0)",
         N, &Refiner::thenA1},
        {"X (-1,0) (0,1) (-2,1); O (-1,1) (1,1) (0,2); . (0,-1) (-1,2); .X (1,0)", cellOf(-1, 2)},
        {"X (-1,0) (0,1) (-1,-1); O (-1,1) (1,1); . (0,2) (-2,2) (-2,1) (1,2) (-1,2); .O (1,0); # (0,3)", cellOf(-2, 1),
         &Refiner::thenA5},
    }};
    static constexpr std::array<Rule, 1> ListB{{
        {"X (0,1) (1,-1) (2,0) (2,1); O (-1,0) (-1,1) (1,1); . (1,0) (0,2) (2,2) (1,2) (-1,2); # (0,3)", cellOf(1, 2)},
    }};
    static constexpr std::array<Rule, 1> ListC{{
        {"X (1,1) (1,3); O (0,1) (0,2); . (-1,0) (0,-1) (1,0) (-1,-1) (1,-1) (2,0) (2,2) (2,-1) (2,1) (1,2) (3,1) (3,0); "
         "# (4,0); . (3,2); X (2,3)",
         E, &Refiner::thenC1},
    }};
    static constexpr std::array<Rule, 1> ListD{{
        {"X (0,2) (0,-3); . (-1,0) (0,-1) (1,0) (0,1) (-1,1) (-1,-1) (1,-1) (1,1) (-2,0) (0,-2) (2,0) (-2,-2) (2,-2) "
         "(2,2) (-2,1) (-2,-1) (-1,-2) (1,-2) (2,-1) (2,1); .X (1,2) (-1,2) (-1,-3) (1,-3) (1,3) (0,3); # (3,0); "
         ".X (0,-4) (1,-4); . (2,3)",
         W, &Refiner::thenD1},
    }};
    // Tries the four turns of the board. The cell at S, then its neighbours, choose the list for
    // each turn.
    for (int turn = 0; turn < 4; ++turn) {
        Result r = Result::NoMatch;
        if (is(S, Want::BOrOff)) {
            r = tryList(ListC);
        } else if (is(S, Want::Empty)) {
            const bool open = is(W, Want::Empty) && is(N, Want::Empty) && is(E, Want::Empty);
            if (open && is(S2, Want::AOrOff)) {
                // The result is dropped on purpose: once all four neighbours are empty and S2 is
                // own or off board, this list has the last word and no further turn is tried,
                // matched or not.
                tryList(ListD);
                return true;
            }
        } else if (is(W, Want::AOrOff) || is(E, Want::AOrOff)) {
            // From here on S holds an own stone, since opponent, off-board and empty were handled
            // above.
            r = tryList(ListA);
        } else if (is(W, Want::B) || is(E, Want::B)) {
            r = tryList(ListB);
        } else {
            r = tryList(ListC);
        }
        // A Stop ends the turning as well, not just a rule that fired.
        if (r != Result::NoMatch) return true;
        rotate();
    }
    return false;
}

// ---------------------------------------------------------------- first-line lists

Outcome Refiner::thenF11(Cell c) {
    // The opponent's chain at (-2,-1) needs more than 2 liberties, and the own chains at N and
    // (1,-3) exactly 3 each.
    return libs(cellOf(-2, -1)) > 2 && libs(N) == 3 && libs(cellOf(1, -3)) == 3 && noWeakNeighbour(N) ? fire(c)
                                                                                                      : stop(c);
}

Outcome Refiner::thenF111(Cell c) {
    return libs(W) == 4 && libs(N) > 2 && libs(cellOf(-2, -3)) > 2 ? fire(c) : stop(c);
}

// Opponent stones stand on NW and NE, above the empty cells W and E. If the NE chain has 1
// liberty, E must be that liberty, so playing there captures; W does the same for NW. With both
// chains in atari, or neither, the move is refused.
Outcome Refiner::thenF31(Cell c) {
    if (libs(NE) < 2) {
        // Also asks that W2 is empty or own; an opponent stone or the board's end there stops the
        // rule.
        if (libs(NW) >= 2 && is(W2, Want::NoB)) return fire(E);
        return stop(c);
    }
    if (libs(NW) < 2 && is(E2, Want::NoB)) return fire(W);
    return stop(c);
}

Outcome Refiner::thenF32(Cell c) {
    if (libs(cellOf(-2, -1)) < 2) return stop(c);
    // W is taken if both (-2,-2) and (-1,-3) are own or off board. Otherwise the move goes to
    // (-1,-2), provided an own stone can be placed there with 2 liberties or a ko.
    if (is(cellOf(-2, -2), Want::AOrOff) && is(cellOf(-1, -3), Want::AOrOff)) return fire(W);
    return ownMoveLegal(cellOf(-1, -2)) ? fire(cellOf(-1, -2)) : stop(c);
}

Outcome Refiner::thenF2a1(Cell c) {
    if (libs(N) != 3 || libs(cellOf(-2, -1)) <= 2 || !noWeakNeighbour(N)) return stop(c);
    // An opponent chain at W3 with more than 2 liberties refuses the move; a shorter one, or no
    // opponent stone there, lets it through.
    if (is(W3, Want::B) && libs(W3) > 2) return stop(c);
    return fire(c);
}

Outcome Refiner::thenF2b1(Cell c) { return libs(N) == 3 && noWeakNeighbour(N) ? fire(c) : stop(c); }

Outcome Refiner::thenF2b5(Cell c) {
    // The outcome of this rule is N3 itself, and the own stone placed there must have 4 liberties.
    return libs(N) == 4 && noWeakNeighbour(N) && ownMoveLegal(N3, 4) ? fire(c) : stop(c);
}

// The opponent's chain at W needs 2 or more liberties, the own chains at NW and N3 exactly 2.
Outcome Refiner::thenF2d1(Cell c) { return libs(W) >= 2 && libs(NW) == 2 && libs(N3) == 2 ? fire(c) : stop(c); }

Outcome Refiner::thenF2d3(Cell c) {
    // These liberty counts must hold before the cells to the east choose between N and NE.
    if (libs(NW) != 2 || libs(cellOf(-2, -1)) <= 2 || libs(N3) <= 2) return stop(c);
    if (is(E2, Want::Off)) return fire(N);
    if (is(E2, Want::B)) return fire(NE);
    if (is(E2, Want::A)) return libs(E2) <= 2 ? fire(NE) : stop(c);
    // E2 is empty from here on. For example, with (2,-1) empty and an opponent chain of 3
    // liberties at (3,-1), the outcome is N. If that chain had 2, the cell (2,-2) would decide.
    if (is(cellOf(2, -1), Want::AOrOff)) return fire(N);
    if (is(cellOf(3, -1), Want::AOrOff)) return fire(NE);
    if (is(cellOf(3, -1), Want::B) && libs(cellOf(3, -1)) > 2) return fire(N);
    return fire(is(cellOf(2, -2), Want::AOrOff) ? NE : N);
}

Outcome Refiner::thenF2d5(Cell c) {
    return libs(NW) == 2 && libs(cellOf(-2, -1)) > 2 && libs(N3) > 2 ? fire(c) : stop(c);
}

Outcome Refiner::thenF2d7(Cell c) {
    // Fires if the opponent could play N with 3 liberties and (-1,-2) with 2, where a ko is enough
    // for the second but not for the first.
    return libs(cellOf(-2, -1)) > 2 && oppMoveWith(N, 3) && oppMoveWith(cellOf(-1, -2), 2) ? fire(c) : stop(c);
}

void Refiner::firstLine() {
    // Three shapes appear twice, once with column 3 on the board and once with "# (3,0)", because
    // no cell kind covers empty, own and off board together.
    static constexpr std::array<Rule, 8> ListF1{{
        {"X (0,-1) (-1,-1) (0,-2) (1,-3); O (-1,0) (-2,-1) (0,-3); . (1,0) (1,-1) (-2,0) (2,0) (2,-2) (1,-2) (2,-1) "
         "(3,-1) (3,0); # (-1,1) (1,1); X (2,-3); . (3,-2)",
         cellOf(2, -1), &Refiner::thenF11},
        {"X (0,-1) (0,-2); O (-1,0) (-1,-1); . (1,0) (-2,0) (-2,-2) (-2,-1) (-1,-2); .X (1,-1) (2,0) (2,-1) (-3,-1) "
         "(3,-1) (-3,0) (3,0); .O (-1,-3)",
         cellOf(-1, -2)},
        {"X (0,-1) (1,-2); O (-1,0) (-1,-1); . (1,0) (-2,0) (0,-2) (-2,-2) (-2,-1) (-1,-2) (0,-3); .X (1,-1) (2,0) "
         "(2,-1) (-3,-1) (-1,-3) (3,-1) (-3,0) (3,0)",
         cellOf(-1, -2)},
        {"X (0,-1) (0,-2); O (-1,0) (-1,-1); . (1,0) (-2,0) (-2,-2) (-2,-1) (-1,-2); .X (1,-1) (2,0) (2,-1) (-3,-1) "
         "(-3,0); .O (-1,-3); # (3,0)",
         cellOf(-1, -2)},
        {"X (0,-1) (1,-2); O (-1,0) (-1,-1); . (1,0) (-2,0) (0,-2) (-2,-2) (-2,-1) (-1,-2) (0,-3); .X (1,-1) (2,0) "
         "(2,-1) (-3,-1) (-1,-3) (-3,0); # (3,0)",
         cellOf(-1, -2)},
        {"X (0,-1) (0,-2); O (-1,0) (-1,-1) (-1,-2); . (1,0) (-2,0) (-2,-2) (-2,-1) (-3,-1) (-3,0); .X (1,-1) (2,0) "
         "(2,-1) (3,-1) (3,0); O (-3,-2); X (-2,-3)",
         cellOf(-2, -2), &Refiner::thenF111},
        {"X (0,-1) (0,-2); O (-1,0) (-1,-1) (-1,-2); . (1,0) (-2,0) (-2,-2) (-2,-1) (-3,-1) (-3,0); .X (1,-1) (2,0) "
         "(2,-1); # (3,0); O (-3,-2); X (-2,-3)",
         cellOf(-2, -2), &Refiner::thenF111},
        {"X (0,-1) (0,-2) (-2,-1); O (-1,0) (-1,-1) (-3,-1); . (1,0) (-2,0) (-2,-2) (-1,-2) (-3,0)", cellOf(-1, -2)},
    }};
    static constexpr std::array<Rule, 2> ListF3{{
        {"X (0,-1) (-2,-1); O (-1,-1) (1,-1); . (-1,0) (1,0) (-2,0) (0,-2) (-1,-2); # (-1,1) (1,1)", W,
         &Refiner::thenF32},
        {"X (0,-1) (0,-2) (-1,-2); O (-1,-1) (-2,-2) (-1,-3); . (-1,0) (-2,0) (-2,-1); .X (1,-1); # (-3,0); "
         ". (-2,-3)",
         W},
    }};
    // The condition checks both sides and picks E or W itself, so the stored outcome goes unused
    // and no mirrored try is needed.
    static constexpr Rule RuleF31{"X (0,-1); O (-1,-1) (1,-1); . (-1,0) (1,0); # (-1,1) (1,1)", E, &Refiner::thenF31};
    static constexpr std::array<Rule, 1> ListF2a{{
        {"X (-1,0) (-2,-1) (0,-3); O (0,-1) (-1,-1) (0,-2) (1,-3); . (1,0) (1,-1) (-2,0) (2,0) (2,-2) (1,-2) (2,-1)", E,
         &Refiner::thenF2a1},
    }};
    static constexpr std::array<Rule, 3> ListF2b{{
        {"X (-1,-1); O (0,-1) (0,-2) (2,-2) (1,-2) (3,-1); . (-1,0) (1,0) (1,-1) (2,0) (2,-1) (3,0); # (-1,1) (1,1); "
         "X (3,-2)",
         E, &Refiner::thenF2b1},
        {"X (-1,-1) (0,-3); O (0,-1) (0,-2) (1,-3); . (-1,0) (1,0) (1,-1) (2,0) (2,-2) (1,-2) (2,-1); .X (-2,0) "
         "(-2,-1) (-3,0); # (-1,1) (1,1) (3,0); .O (2,-3)",
         NE, &Refiner::thenF2b1},
        {"X (-1,-1) (-1,-3); O (0,-1) (0,-2); . (-1,0) (1,0) (1,-1) (2,0) (2,-2) (1,-2) (2,-1) (1,-3) (0,-3); .X (-2,0) "
         "(-2,-1) (-3,0); # (-1,1) (1,1) (3,0); .O (2,-3)",
         N3, &Refiner::thenF2b5},
    }};
    static constexpr std::array<Rule, 1> ListF2c{{
        {"X (-1,0) (-2,-2) (-2,-1); O (-2,0); . (0,-1) (1,0) (-1,-1) (1,-1); .X (0,-2) (-1,-2)", N},
    }};
    static constexpr std::array<Rule, 4> ListF2d{{
        {"X (-1,-1) (1,-1) (-1,-2) (1,-3) (0,-3); O (-1,0) (-1,-3); . (0,-1) (1,0) (0,-2) (1,-2)", N,
         &Refiner::thenF2d1},
        {"X (-1,-1) (-1,-2) (0,-3); O (-1,0) (-2,-1) (-1,-3); . (0,-1) (1,0) (1,-1) (-2,0) (0,-2) (1,-2); # (-1,1) (1,1)",
         N, &Refiner::thenF2d3},
        {"X (-1,-1) (-1,-2) (1,-2); O (-1,0) (-2,-1) (0,-3); . (0,-1) (1,0) (1,-1) (-2,0) (0,-2) (2,-1); # (-1,1) (1,1)",
         N, &Refiner::thenF2d5},
        {"X (-1,-1); O (-1,0) (-2,-1); . (0,-1) (1,0) (1,-1) (-2,0) (0,-2) (-1,-2); .O (-3,0)", N, &Refiner::thenF2d7},
    }};
    static constexpr std::array<Rule, 1> ListF2e{{
        {"X (-1,-1) (-2,-2); O (0,-2) (-1,-2); . (-1,0) (0,-1) (1,0) (1,-1) (-2,0) (2,0) (2,-2) (-2,-1) (1,-2) (2,-1) "
         "(-3,-1); .X (-3,-2)",
         N},
    }};
    // Turns the frame until the edge lies at S, the orientation the first-line rules are written
    // for. Three turns reach all four positions.
    for (int turn = 0; turn < 3 && !is(S, Want::Off); ++turn) rotate();
    if (!is(S, Want::Off)) return;
    // Read after the turning, because W and E mean different points before it.
    const bool sideOwn = is(W, Want::A) || is(E, Want::A);
    const bool sideOpp = is(W, Want::B) || is(E, Want::B);
    if (is(N, Want::A)) {
        // An own stone above, with an opponent stone or a corner at one side, leads to ListF1. If
        // both sides are clear, the liberties of the stone above choose between RuleF31 and
        // ListF3.
        if (sideOpp || is(W, Want::Off) || is(E, Want::Off)) {
            tryList(ListF1);
        } else if (libs(N) < 2) {
            // The single rule whose gate reads a liberty count; no mirror.
            if (tryRule(RuleF31) == Result::NoMatch) tryList(ListF3);
        } else {
            tryList(ListF3);
        }
    } else if (is(N, Want::B)) {
        if (sideOwn)
            tryList(ListF2a);
        else
            tryList(ListF2b);
    } else if (sideOwn) {
        tryList(ListF2c);
    } else if (sideOpp) {
        tryList(ListF2d);
    } else {
        tryList(ListF2e);
    }
}

// ---------------------------------------------------------------- second-line list

Outcome Refiner::thenS3(Cell c) {
    const Cell far = cellOf(3, -1);
    // SW is empty or own by the rule's cells. An empty cell counts 0 liberties and passes, while
    // an own chain there with 2 or more refuses the move.
    return libs(N) == 3 && libs(SW) < 2 && (alive(far) || libs(far) >= 2) ? fire(c) : stop(c);
}

void Refiner::secondLine() {
    static constexpr Rule RuleS1{"X (-1,1) (-2,1) (-3,0); O (-1,0) (0,1) (-2,0); . (1,0) (1,1) (-3,1); # (0,2)",
                                 cellOf(-3, 1)};
    static constexpr std::array<Rule, 3> OwnAbove{{
        {"X (0,-1) (1,-1) (2,-1) (3,0); O (-1,0) (-1,-1) (3,-1); . (1,0) (0,1) (1,1) (2,0) (2,1) (3,1); .X (-1,1); "
         "# (2,2)",
         SE, &Refiner::thenS3},
        {"X (-1,0) (0,-1); O (-1,-1) (-2,0) (-3,-1); . (1,0) (0,1) (-1,1) (1,-1) (1,1) (-2,-2) (-2,-1) (-1,-2) (-3,0); "
         ".X (0,-2) (2,0); # (0,2)",
         cellOf(-1, -2)},
        {"X (-1,0) (0,-1) (1,-1); O (-1,-1) (-2,0); . (1,0) (0,1) (-1,1) (1,1) (-2,1); # (-3,0)", SW},
    }};
    static constexpr std::array<Rule, 1> OppAbove{{
        {"X (-1,0) (1,-1) (3,-1); O (0,-1) (1,-2); . (1,0) (0,1) (-1,1) (1,1) (2,0) (2,-2) (2,-1) (2,1) (3,1) (3,0); "
         "X (4,-1); O (3,-2)",
         E},
    }};
    // Firing is detected by chosen_ leaving this value, so a Stop does not end the loop: the
    // remaining turns are still tried, unlike in centre().
    const int start = p_;
    for (int turn = 0; turn < 4 && chosen_ == start; ++turn) {
        // The rules need the edge two steps below. Near a corner that holds in two of the four
        // turns, and the second is tried if the first moves nothing.
        if (is(S2, Want::Off)) {
            if (is(S, Want::BOrOff)) {
                // Both the rule and its mirror are tried; the mirror's outcome wins.
                tryRule(RuleS1);
                const Mirror mirrored(*this);
                tryRule(RuleS1);
            } else if (is(S, Want::Empty) && is(N, Want::A)) {
                tryList(OwnAbove);
            } else if (is(S, Want::Empty) && is(N, Want::B)) {
                tryList(OppAbove);
            }
        }
        if (chosen_ == start) rotate();
    }
}

int Refiner::run() {
    // Set before the first exit, so each path on which no rule fires returns the original point.
    chosen_ = p_;
    if (!load()) return p_;
    // Swaps the colours when the engine plays colour 2, so that X in the rules stands for the
    // engine's stones. This has to come before the first rule is read.
    if (core_.position().header.EngineColour == 2) swapColours();
    const int line = core_.position().PointLine[p_];
    if (line == 0) return p_;
    if (line == 1)
        firstLine();
    else if (line == 2)
        secondLine();
    else
        centre();
    return chosen_;
}

}  // namespace

int Core::RefineChosenMove(int point) {
    // An occupied point or one off the grid comes back unchanged, so the rules can assume an empty
    // centre.
    if (!isGridPoint(point) || !isEmpty(point)) return point;
    // The refiner turns and swaps the view held in pos_. Both fields are saved here and put back
    // below, so the caller's view is the same afterwards; the result is a board point and does not
    // depend on it.
    const std::uint8_t rotation = pos_.ViewRotation;
    const std::uint8_t flip = pos_.ViewFlip;
    const int chosen = Refiner(*this, point).run();
    pos_.ViewRotation = rotation;
    pos_.ViewFlip = flip;
    return chosen;
}

}  // namespace nuvrad
