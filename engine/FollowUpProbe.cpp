// The follow-up probe of the move evaluation: from a quiet move in balanced
// space, the side's next step toward the opponent's area (one diagonal step
// or two points along a line, with the point beyond it no better for the
// side) is played and judged; the best gain over the move's own value
// raises the value and the side's bonus at the point.

#include "Core.h"
#include "MoveTrial.h"

#include <algorithm>
#include <array>

namespace nuvrad {

namespace {

struct Probe {
    int dx;
    int dy;
    bool diagonal;
};

constexpr std::array<Probe, 8> Probes{{
    {-1, -1, true},
    {1, -1, true},
    {1, 1, true},
    {-1, 1, true},
    {0, -1, false},
    {1, 0, false},
    {0, 1, false},
    {-1, 0, false},
}};

// The probe's gain above 12 as a share of the value, flattened above 4.
int bonusShare(int extra, int value) {
    if (extra <= 12 || value <= 0) return 0;
    int x = (extra - 12) * 8 / value;
    if (x > 4) x -= (x - 3) / 2;
    if (x >= 7) x = 5 + (x - 5) / 2;
    return x;
}

}  // namespace

int Core::CoreFollowUpProbe(MoveTrial& trial) {
    EvaluationWork& w = search_.work;
    const int p = w.point;
    const int side = w.side;
    const int line = pos_.PointLine[p];
    const int area = pos_.AreaValue[p];
    const int region = CoreRegionAt(p);
    if (area < -2 || area > 2 || w.keyRank != 0xFF || line < 1 || line == OffBoard || (line == 1 && area != 0) ||
        (region != 0 && pos_.GroupState[region] >= 0x5F))
        return w.value;
    // Map B at P, from colour 1's side; the probes go where it is lower for side 1.
    int f = pos_.JudgedAreaValue[p];
    if (side == 1 ? f <= -6 : f >= 6) return w.value;
    f = side == 1 ? std::min(f, 0) : std::max(f, 0);
    int balance = CoreBalanceFor(side);
    if (balance <= 0) return w.value;
    balance += (balance + 15) / 16;
    const int base = std::max(CoreScoreToValue(balance), w.value);
    const auto judged = [&](int q) { return static_cast<int>(pos_.JudgedAreaValue[q]); };
    const auto empty = [&](int q) { return isGridPoint(q) && pos_.CoreBoard[q] == 0; };
    const auto at = [&](int dx, int dy) {
        const int x = pointColumn(p) + dx;
        const int y = pointRow(p) + dy;
        return x >= 1 && x <= 19 && y >= 1 && y <= 19 ? pointIndex(x, y) : 0;
    };
    // The level of P's region before the probes. The units keep no region
    // level; their life score stands for it.
    const auto levelAtP = [&] {
        const int r = CoreRegionAt(p);
        return r != 0 ? static_cast<int>(eval_.UnitLifeScore[r]) : 0;
    };
    const int levelBefore = levelAtP();
    int best = 0;
    for (const Probe& d : Probes) {
        // The points between P and the probe points, the probe points included.
        const int near = d.diagonal ? at(d.dx, d.dy) : at(2 * d.dx, 2 * d.dy);
        const int far = d.diagonal ? at(2 * d.dx, 2 * d.dy) : at(3 * d.dx, 3 * d.dy);
        const bool open = d.diagonal ? empty(at(d.dx, 0)) && empty(at(0, d.dy)) && empty(near) && empty(far)
                                     : empty(at(d.dx, d.dy)) && empty(near) && empty(far);
        if (!open) continue;
        const bool toward = side == 1 ? judged(near) < f && judged(far) <= judged(near)
                                      : judged(near) > f && judged(far) >= judged(near);
        if (!toward) continue;
        if (CorePlayMove(near, side) <= 0) {
            trial.replay();
            continue;
        }
        CoreRestoreTotals();
        const std::uint8_t evaluated = search_.SideToEvaluate;
        search_.SideToEvaluate = static_cast<std::uint8_t>(side);
        CoreRecordFollowUpGain(p, CoreAnalysis(), side);
        search_.SideToEvaluate = evaluated;
        // The balance change, plus half of what S's colour total fell short
        // of its saved value, plus three times the growth of P's region.
        const int saved = static_cast<std::int16_t>(pos_.snapshot.header.HeaderWords[side == 1 ? 3 : 2]);
        const int gain =
            CoreBalanceFor(side) + std::max(0, saved - CoreColourTotal(side)) / 2 + 3 * (levelAtP() - levelBefore);
        if (gain > 0) best = std::max(best, CoreScoreToValue(gain) - base);
        trial.replay();
    }
    if (best <= 0) return w.value;
    const int x = bonusShare(best, w.value);
    std::int8_t& k = search_.values.bonus(side, p);
    if (x != 0 && (pos_.PointMarks[p] & MarkEvaluate) != 0) {
        int raised = k;
        if (k > 0) {
            const int c = CoreCombineValues(k, x) - k;
            if (c > 0) raised = k + c;
        } else if (k == -1) {
            if (x - 1 > 0) raised = k + x - 1;
        } else if (k < -1) {
            raised = k + (x >> -k);
        }
        k = static_cast<std::int8_t>(std::clamp(raised, -128, 127));
    }
    w.value = std::min(w.value + best, 255);
    return w.value;
}

}  // namespace nuvrad
