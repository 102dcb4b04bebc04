// The eye-shape pass and its shared endings; the catalogue of shapes is in
// EyeShapeEdges.cpp (corner and first-line points) and EyeShapeInner.cpp
// (second-line and inner points).

#include "EyeShapePass.h"

#include <array>

namespace nuvrad {

// Keeps references to the core's position and evaluation, so each rule reads and changes the live
// tables, and points judged later see the areas written for earlier ones. JudgeEyeShapes() drives
// the pass point by point, examine() sets the view for one point and runs the rules, and the small
// accessors translate view cells and signs to the board. The rules finish through the shared
// endings, which store area, weight and vital points.
EyeShapePass::EyeShapePass(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()) {}

void EyeShapePass::JudgeEyeShapes() {
    ev_.EyeVisited.fill(0);
    ev_.VitalPointCount = 0;
    const std::uint8_t rotation = pos_.ViewRotation;
    const std::uint8_t flip = pos_.ViewFlip;
    // The scan runs downwards, so a seen() mark has an effect only on points with a lower index
    // than the current one.
    for (int p = LastPoint; p >= FirstPoint; --p) {
        if (pos_.CoreBoard[p] != 0) continue;
        std::uint8_t& visited = ev_.EyeVisited[static_cast<std::size_t>(p)];
        if (visited) continue;
        visited = 1;
        const int a = pos_.AreaValue[p];
        // Points with area 0, 2 or -2 are skipped here, but they are already marked as visited.
        if (a == 0 || a == 2 || a == -2) continue;
        examine(p);
    }
    // The rest of the evaluation reads the board unturned.
    pos_.ViewRotation = rotation;
    pos_.ViewFlip = flip;
}

void EyeShapePass::examine(int p) {
    p_ = p;
    pos_.ViewRotation = 4;
    // Makes the owner of the area the X side. With AreaValue -7 the view is flipped: area()
    // returns 7 and even chain ids read as X.
    pos_.ViewFlip = pos_.AreaValue[p] < 0 ? 1 : 0;
    found_ = false;
    const int line = pos_.PointLine[p];
    // Stops at the first rotation whose rules set found_. mirror_ is reset each time because a
    // rule may have left it at -1.
    auto orientations = [&](auto&& rules) {
        for (int r = 4; r >= 1 && !found_; --r) {
            pos_.ViewRotation = static_cast<std::uint8_t>(r);
            mirror_ = 1;
            rules();
        }
    };
    if (line <= 1) {
        orientations([&] {
            if (is(0, 1, K::Off)) firstLine();
        });
        return;
    }
    if (line == 2) {
        orientations([&] {
            if (is(0, 2, K::Off)) secondLine();
        });
        // A second-line point that no edge shape claimed is tried again as an inner point;
        // first-line points never are.
        if (found_) return;
    }
    orientations([&] { inner(); });
}

// ---------------------------------------------------------------- cells

namespace {

// The board steps of the cell offsets (1, 0) and (0, 1) after 0..3 quarter
// turns (x, y) -> (-y, x); a turn is linear, so any cell is dx and dy of them.
constexpr std::array<int, 4> StepX{1, GridWidth, -1, -GridWidth};
constexpr std::array<int, 4> StepY{GridWidth, -1, -GridWidth, 1};

}  // namespace

// Only dx is mirrored, so up and down stay fixed. Rotation 4 gives 0 turns and the plain board.
// Rotation 3 gives -3 & 3 = 1, so the cell (1, 0) lies GridWidth further on.
int EyeShapePass::pt(int dx, int dy) const {
    // (4 - rotation) mod 4, from the two low bits of the negated rotation.
    const auto turns = static_cast<std::size_t>(-static_cast<int>(pos_.ViewRotation) & 3);
    return p_ + dx * mirror_ * StepX[turns] + dy * StepY[turns];
}

EyeShapePass::K EyeShapePass::at(int dx, int dy) const {
    const int p = pt(dx, dy);
    // The range test must come before the board read, since a far cell can point outside the
    // array.
    if (p < BoardLow || p > BoardHigh) return K::Off;
    const std::uint8_t v = pos_.CoreBoard[p];
    if (v == OffBoard) return K::Off;
    if (v == 0) return K::Empty;
    // Odd ids are colour 1; the flipped view swaps the colours.
    return ((v & 1) != 0) != (pos_.ViewFlip != 0) ? K::X : K::O;
}

int EyeShapePass::area(int dx, int dy) const {
    const int p = pt(dx, dy);
    if (!isGridPoint(p)) return 0;
    return pos_.ViewFlip ? -pos_.AreaValue[p] : pos_.AreaValue[p];
}

// The stored value without the sign change of the view, which is enough for a comparison with 0.
int EyeShapePass::raw(int dx, int dy) const {
    const int p = pt(dx, dy);
    return isGridPoint(p) ? pos_.AreaValue[p] : 0;
}

void EyeShapePass::setArea(int dx, int dy, int v) {
    const int p = pt(dx, dy);
    // Stored with the sign of the real board: 4 in a flipped view becomes -4, and area() reads it
    // back as 4.
    if (isGridPoint(p)) pos_.AreaValue[p] = static_cast<std::int8_t>(pos_.ViewFlip ? -v : v);
}

void EyeShapePass::weight(int dx, int dy, int w) {
    const int p = pt(dx, dy);
    if (isGridPoint(p)) ev_.EyeWeight[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(w);
}

void EyeShapePass::seen(int dx, int dy) {
    const int p = pt(dx, dy);
    if (isGridPoint(p)) ev_.EyeVisited[static_cast<std::size_t>(p)] = 1;
}

// Each point packs several mark fields of EyeMarkLevelBits bits; k selects the field, and the
// result says whether its EyeMarkNot bit is set.
bool EyeShapePass::pair(int dx, int dy, int k) const {
    const int p = pt(dx, dy);
    return isGridPoint(p) && ((ev_.EyeMarks[p] >> (EyeMarkLevelBits * k)) & EyeMarkNot) != 0;
}

int EyeShapePass::libs(int dx, int dy) const {
    const int p = pt(dx, dy);
    if (!isGridPoint(p)) return 0;
    const std::uint8_t v = pos_.CoreBoard[p];
    return (v == 0 || v >= ChainIdCount) ? 0 : pos_.header.ChainLibs[v];
}

int EyeShapePass::stones(int dx, int dy) const {
    const int p = pt(dx, dy);
    if (!isGridPoint(p)) return 0;
    const std::uint8_t v = pos_.CoreBoard[p];
    return (v == 0 || v >= ChainIdCount) ? 0 : pos_.header.ChainStones[v];
}

// Empty cells, cells off the grid and ids beyond the chain table all use the flags of entry 0.
// Dead is tested first and wins if both flags are set.
ChainClass EyeShapePass::cls(int dx, int dy) const {
    const int p = pt(dx, dy);
    std::uint8_t v = isGridPoint(p) ? pos_.CoreBoard[p] : 0;
    if (v >= ChainIdCount) v = 0;
    const std::uint8_t flags = pos_.header.ChainFlags[v];
    if (flags & FlagDead) return ChainClass::Dead;
    return (flags & FlagSafe) ? ChainClass::Safe : ChainClass::Open;
}

int EyeShapePass::group(int dx, int dy) const {
    const int p = pt(dx, dy);
    return isGridPoint(p) ? pos_.PointGroup[p] : 0;
}

void EyeShapePass::vitalAt(int point, int g, int urgency) {
    // A full table drops the entry silently, so callers that need several entries together ask
    // room() beforehand.
    if (ev_.VitalPointCount >= EvaluationTables::VitalPointSlots || !isGridPoint(point)) return;
    ev_.VitalPoints[static_cast<std::size_t>(ev_.VitalPointCount++)] = {
        static_cast<std::uint16_t>(point), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(urgency)};
}

void EyeShapePass::vital(int dx, int dy, int g, int urgency) { vitalAt(pt(dx, dy), g, urgency); }

bool EyeShapePass::room(int entries) const {
    return ev_.VitalPointCount + entries <= EvaluationTables::VitalPointSlots;
}

TrialResult EyeShapePass::trial(int dx, int dy, bool own) {
    const int p = pt(dx, dy);
    if (!isGridPoint(p)) return {TrialOutcome::Refused, 0};
    // Turns "own" into a real colour: own is colour 1 in the plain view and colour 2 in the
    // flipped one, and the other side is the reverse.
    const int colour = own != (pos_.ViewFlip != 0) ? 1 : 2;
    return core_.TryMove(p, colour);
}

TrialResult EyeShapePass::tryAfterBlock(int mx, int my, int bx, int by, bool own) {
    const int block = pt(bx, by);
    const int colour = own != (pos_.ViewFlip != 0) ? 1 : 2;
    if (!isGridPoint(block) || pos_.CoreBoard[block] != 0) return {TrialOutcome::Refused, 0};
    // The temporary stone belongs to the opponent of the mover: for colour 1 the id is 124, and an
    // even id reads as colour 2. It has to be removed before returning, because the pass works on
    // the live board.
    pos_.CoreBoard[block] = static_cast<std::uint8_t>(123 + colour);
    const TrialResult r = trial(mx, my, own);
    pos_.CoreBoard[block] = 0;
    return r;
}

int EyeShapePass::lineAt(int dx, int dy) const {
    const int p = pt(dx, dy);
    if (!isGridPoint(p) || pos_.CoreBoard[p] == OffBoard) return OffBoard;
    return pos_.PointLine[p];
}

// ---------------------------------------------------------------- endings

void EyeShapePass::grade(int dx, int dy) {
    if (pair(dx, dy, 0)) return;
    if (pair(dx, dy, 1))
        halfGrade(dx, dy);
    else
        fullGrade(dx, dy);
}

void EyeShapePass::halfGrade(int dx, int dy) {
    setArea(dx, dy, 4);
    weight(dx, dy, pair(dx, dy, 2) ? 4 : pair(dx, dy, 3) ? 5 : 6);
}

void EyeShapePass::fullGrade(int dx, int dy) {
    // The level 2 and 3 marks reduce even a full eye: to area 4 with weight 8, or to area 7 with
    // weight 9, instead of 8 and 12.
    if (pair(dx, dy, 2)) {
        setArea(dx, dy, 4);
        weight(dx, dy, 8);
    } else if (pair(dx, dy, 3)) {
        setArea(dx, dy, 7);
        weight(dx, dy, 9);
    } else {
        setArea(dx, dy, 8);
        weight(dx, dy, 12);
    }
}

// True asks the caller to go on with a lone dead stone. False covers both chains that do not
// qualify and those already graded here.
bool EyeShapePass::followDeadChain(int sx, int sy) {
    if (cls(sx, sy) != ChainClass::Dead) return false;
    const int n = libs(sx, sy);
    const int s = stones(sx, sy);
    if (s > 2) return false;
    if (s == 2) {
        if (n != 1) return false;
        int qx = sx, qy = sy;
        // Area 9 on the near stone moves the grade to its partner, found by its chain id to the
        // left, above or right. The cell below is only the fallback; seen from inner() it is the
        // empty point itself.
        if (area(sx, sy) == 9) {
            const std::uint8_t chain = pos_.CoreBoard[pt(sx, sy)];
            qx = sx;
            qy = sy + 1;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 0}}) {
                if (pos_.CoreBoard[pt(sx + dx, sy + dy)] == chain) {
                    qx = sx + dx;
                    qy = sy + dy;
                    break;
                }
            }
        }
        grade(qx, qy);
        return false;
    }
    if (n > 2) return false;
    if (n == 1) {
        grade(sx, sy);
        return false;
    }
    return true;
}

// (sx, sy) is the dead stone, (qx, qy) the empty cell beyond it, and the n and f cells lie in the
// chains next to the two ends. The eye is stored on the stone: full if neither end has its level 0
// mark, otherwise area 4 or 9 depending on the liberties.
void EyeShapePass::deadStoneEye(int sx, int sy, int qx, int qy, int nx, int ny, int fx, int fy, int g) {
    seen(qx, qy);
    const bool q0 = pair(qx, qy, 0);
    const bool p0 = pair(0, 0, 0);
    const int ln = libs(nx, ny);
    const int lf = libs(fx, fy);
    auto weak = [&] {
        setArea(sx, sy, 4);
        weight(sx, sy, 6);
    };
    auto both = [&] {
        if (room(2)) {
            vital(qx, qy, g, vitalUrgency(2, 2));
            vital(0, 0, g, vitalUrgency(2, 2));
        }
    };
    if (!q0 && !p0) {
        setArea(sx, sy, 8);
        weight(sx, sy, 12);
    } else if (!q0) {
        if (ln < 2)
            vital(0, 0, g, vitalUrgency(2, 2));
        else
            both();
        weak();
    } else if (!p0 || ln >= 2) {
        if (lf >= 2) both();
        weak();
    } else if (lf < 2) {
        // Both ends are marked and both chains have fewer than two liberties; this is the one case
        // that gets neither a weight nor a vital point.
        setArea(sx, sy, 9);
    } else {
        vital(0, 0, g, vitalUrgency(2, 2));
        weak();
    }
}

void EyeShapePass::atariVital(int dx, int dy, int g) {
    const int p = pt(dx, dy);
    if (!isGridPoint(p)) return;
    const std::uint8_t v = pos_.CoreBoard[p];
    // Only a chain that is not safe and has exactly one liberty goes further; the entry recorded
    // is that liberty, not the stone.
    if (v == 0 || v >= ChainIdCount || (pos_.header.ChainFlags[v] & FlagSafe) || pos_.header.ChainLibs[v] != 1) return;
    std::array<int, 4> liberties{};
    if (core_.CoreLibertyList(v, liberties) >= 1) vitalAt(liberties[0], g, vitalUrgency(2, 0));
}

// A lone stone gives 1. Larger chains give 2 unless their area is 6; with area 6, two stones on
// one liberty give 1, and others, such as three stones, give 0.
int EyeShapePass::byStones(int sx, int sy) {
    const int s = stones(sx, sy);
    if (s == 1) return 1;
    if (area(sx, sy) != 6) return 2;
    return (s == 2 && libs(sx, sy) == 1) ? 1 : 0;
}

}  // namespace nuvrad
