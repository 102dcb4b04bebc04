// Unit killing, absorption and the weak-group judgement.

#include "UnitKilling.h"

#include "EvaluationSnapshots.h"
#include "UnitAnalysis.h"
#include "UnitAssessment.h"

#include <algorithm>

namespace nuvrad {

namespace {

constexpr std::array<int, 4> Directions{-1, -GridWidth, 1, GridWidth};

std::uint8_t sat(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

UnitKilling::UnitKilling(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()), pass_(core) {}

void UnitKilling::CoreKillUnit(int u) {
    killUnit(u);
    pass_.FlushInvalidations();
}

void UnitKilling::killUnit(int u) {
    if (u < 0 || u > 0xFF) return;
    // The unit map stays as it is here.
    PointBits::matching(pos_.PointGroup, static_cast<std::uint8_t>(u)).forEachDown([&](int p) {
        const int s = pos_.CoreBoard[p];
        if (!realString(s)) return;
        std::uint8_t& flags = pos_.header.ChainFlags[static_cast<std::size_t>(s)];
        if (((s ^ u) & 1) != 0) {
            flags = StatusSafeMark;
        } else {
            flags |= StatusKilled;
            for (int d : Directions) markAdjacentEnemySafe(p, d, u, s, StatusSafeMark);
        }
        pass_.DeferInvalidation(p);
    });
}

void UnitKilling::markAdjacentEnemySafe(int p, int d, int u, int s, std::uint8_t value) {
    const int q = p + d;
    const int unitQ = pos_.PointGroup[q];
    if (unitQ == u || pos_.CoreBoard[q] == OffBoard) return;
    auto mark = [&](int t) {
        if (realString(t) && ((t ^ s) & 1) != 0) pos_.header.ChainFlags[static_cast<std::size_t>(t)] = value;
    };
    if (pos_.CoreBoard[q] != 0) {
        mark(pos_.CoreBoard[q]);
        return;
    }
    const int beyond = q + d;
    const int t = pos_.CoreBoard[beyond];
    if (pos_.PointGroup[beyond] != u && t != 0 && t != OffBoard) mark(t);
}

void UnitKilling::CoreAbsorbUnit(int w, int u) {
    absorbUnit(w, u);
    pass_.FlushInvalidations();
}

void UnitKilling::absorbUnit(int w, int u) {
    if (w < 0 || w > 0xFF) return;
    // Each point of w leaves w at its own visit only.
    PointBits::matching(pos_.PointGroup, static_cast<std::uint8_t>(w)).forEachDown([&](int p) {
        pos_.PointGroup[p] = static_cast<std::uint8_t>(u);
        const int s = pos_.CoreBoard[p];
        if (!realString(s)) return;
        std::uint8_t& flags = pos_.header.ChainFlags[static_cast<std::size_t>(s)];
        if (((s ^ w) & 1) != 0) {
            flags = static_cast<std::uint8_t>((flags & ~StatusKilled) | StatusSafe);
        } else {
            flags |= StatusKilled;
            for (int d : Directions) markAdjacentEnemySafe(p, d, w, s, StatusSafe);
        }
        pass_.DeferInvalidation(p);
    });
}

void UnitKilling::annex(CorePosition& pos, int u) {
    // Points without a unit, each changed at its own turn only.
    PointBits::matching(pos.PointGroup, 0).forEachDown([&](int p) {
        const bool next = pos.PointGroup[p - GridWidth] == u || pos.PointGroup[p + GridWidth] == u ||
                          pos.PointGroup[p - 1] == u || pos.PointGroup[p + 1] == u;
        const int v = (u & 1) ? pos.AreaValue[p] : -pos.AreaValue[p];
        if (next && (v == 1 || v >= 4)) pos.PointGroup[p] = static_cast<std::uint8_t>(u);
    });
}

void UnitKilling::CoreKillUnitGroup(int u) {
    EvaluationSnapshots snaps(pos_, ev_);
    const BoardCells savedMap = pos_.PointGroup;
    ev_.PointState.fill(0);
    snaps.CoreSaveTrial();
    const int listed = std::min(ev_.UnitWorkCount, WorkListSize);
    for (int i = listed - 1; i >= 0; --i) absorbUnit(ev_.UnitWorkList[static_cast<std::size_t>(i)], u);
    pass_.FlushInvalidations();
    // The kills of a pass over the units often meet the same trial state.
    pass_.InfluencePassRestoringRemembered();
    annex(pos_, u);
    const int oldLife = ev_.UnitLifeScore[u];
    UnitAnalysis(core_).CoreUnitAnalysis(u, true);
    const DangerAndLoss d = CoreLifeToDanger(ev_.UnitRoom[u], ev_.UnitLifeScore[u], ev_.UnitStones[u]);
    if (const int n = ev_.Analysis.splitOff; n != 0) {
        // The eye-space reader gave strings of u back to a new unit;
        // the trial state stays in its absorbed form.
        pos_.GroupState[u] = sat(d.danger);
        ev_.UnitLoss[u] = sat(d.loss);
        pos_.GroupValueA[u] = sat(d.loss);
        pos_.GroupValueA[n] = ev_.UnitLoss[n];
        for (int i = listed - 1; i >= 0; --i) CoreFreeUnit(n, ev_.UnitWorkList[static_cast<std::size_t>(i)], savedMap);
        return;
    }
    if (d.danger >= LostDanger) {
        pos_.GroupState[u] = KilledDanger;
        ev_.UnitLoss[u] = ev_.UnitStones[u];
        pos_.GroupValueA[u] = ev_.UnitStones[u];
        ev_.UnitsKilled = sat(ev_.UnitsKilled + 1);
        for (int i = 0; i < listed; ++i) {
            const int w = ev_.UnitWorkList[static_cast<std::size_t>(i)];
            pos_.GroupState[w] = 0;
            ev_.UnitLoss[w] = 0;
            pos_.GroupValueA[w] = 0;
        }
    } else {
        ev_.UnitLifeScore[u] = static_cast<std::uint8_t>(oldLife);
    }
    snaps.CoreRestoreTrialFull();
    pos_.PointGroup = savedMap;
}

void UnitKilling::CoreFreeUnit(int n, int w, const BoardCells& savedMap) {
    if (w < 1 || w > UnitHighest || n < 1 || n > UnitHighest) return;
    PointBits met = PointBits::matching(pos_.PointGroup, static_cast<std::uint8_t>(n));
    met &= PointBits::matching(savedMap, static_cast<std::uint8_t>(w));
    if (met.empty()) return;
    for (UnitTable* t : {&ev_.UnitStones, &pos_.GroupState, &ev_.UnitLoss, &pos_.GroupValueA, &ev_.UnitLifeScore,
                         &ev_.UnitRoom, &ev_.UnitRescue, &ev_.UnitRace, &ev_.UnitLiberties})
        (*t)[w] = 0;
    ev_.UnitRelations.clearRow(w);
    for (int row = std::min<int>(ev_.UnitStones[0], UnitHighest); row >= 1; --row) ev_.UnitRelations.clear(row, w);
}

int UnitKilling::rescueRule(int a, int r) {
    if (r > 0) {
        a >>= (r / 2) + 1;
        if (r % 2 != 0) a -= ((a / 2) + 1) / 2;
        return a;
    }
    if (r >= -27) {
        const int n = -r;
        constexpr std::array<int, 4> f{256, 215, 181, 152};
        a -= (a * f[static_cast<std::size_t>(n % 4)]) >> ((n / 4 + 1) + 8);
    }
    return a;
}

int UnitKilling::groupLife(int u, int& room) {
    const int listed = std::min(ev_.UnitWorkCount, WorkListSize);
    const int w0 = ev_.UnitWorkList[0];
    const std::int16_t tally1 = static_cast<std::int16_t>(ev_.EvalTotal1);
    const std::int16_t tally2 = static_cast<std::int16_t>(ev_.EvalTotal2);
    ev_.UnitsKilled = 1;
    for (int i = 0; i < ev_.DeadCandidateCount; ++i) killUnit(ev_.DeadCandidates[static_cast<std::size_t>(i)]);
    killUnit(u);
    // The pass flushes these invalidations with its stone ratings' own: the
    // ratings read no state a flush changes (see Run) and set every stone's.
    pass_.InfluencePassRestoring();
    ev_.UnitsKilled = 0;
    const int oldLife = ev_.UnitLifeScore[w0];
    // The analysis joins the entries behind w0 and u in the slot behind them.
    UnitAnalysis(core_).CoreUnitAnalysis(w0, false);
    const bool splitOff = ev_.Analysis.splitOff != 0;
    EvaluationSnapshots(pos_, ev_).CoreRestoreTrialFull();
    int life = 0;
    if (!splitOff) {
        life = ev_.UnitLifeScore[w0];
        ev_.UnitLifeScore[w0] = static_cast<std::uint8_t>(oldLife);
    } else {
        // The capture cannot take the rescued strings; w0 keeps
        // what the analysis gave it, and its credit still holds its stones.
        life = pos_.GroupValueA[w0];
    }
    ev_.EvalTotal1 = static_cast<std::uint16_t>(tally1);
    ev_.EvalTotal2 = static_cast<std::uint16_t>(tally2);
    room = 0;
    for (int i = listed - 1; i >= 0; --i) {
        const int w = ev_.UnitWorkList[static_cast<std::size_t>(i)];
        room = std::min(32, room + (ev_.UnitRoom[w] & 0x7F));
        ev_.UnitRoom[w] |= 0x80;
    }
    return life;
}

void UnitKilling::CoreJudgeWeakGroup(int u) {
    const auto race = static_cast<std::int8_t>(ev_.UnitRace[u]);
    if (race == -128 || race > 4) return;
    const int listed = std::min(ev_.UnitWorkCount, WorkListSize);
    int e = 32;
    int life = 24;
    const int level = pos_.header.Level;
    if (level >= 2) {
        if (level >= 4) {
            life = groupLife(u, e);
        } else {
            life = 4 * std::min<int>(pos_.GroupValueA[u], 6);
            e = 0;
            for (int i = listed - 1; i >= 0; --i) {
                const int w = ev_.UnitWorkList[static_cast<std::size_t>(i)];
                e = std::min(32, e + (ev_.UnitRoom[w] & 0x7F));
                ev_.UnitRoom[w] |= 0x80;
            }
        }
        std::array<std::uint8_t, UnitCount> friends{};
        for (int i = listed - 1; i >= 0 && e < 32; --i) {
            const int w = ev_.UnitWorkList[static_cast<std::size_t>(i)];
            const int n = CoreWalkRelatedUnits(ev_.UnitRelations, w, friendMask(w), friends);
            for (int j = 0; j < n; ++j) {
                const int v = friends[static_cast<std::size_t>(j)];
                if (ev_.UnitRoom[v] & 0x80) continue;
                e = std::min(32, e + (ev_.UnitRoom[v] + 1) / 2);
                life = std::min(24, life + (ev_.UnitLifeScore[v] + 1) / 2);
            }
        }
        for (int v = std::min<int>(ev_.UnitStones[0], UnitHighest); v >= 1; --v) ev_.UnitRoom[v] &= 0x7F;
        life = std::min(life, 24);
    }
    const int g = (e >= 32 || life >= 24) ? 0 : CoreLifeToDanger(e, life, ev_.UnitStones[u]).danger;
    if (g >= LostDanger) return;
    for (int i = listed - 1; i >= 0; --i) {
        const int w = ev_.UnitWorkList[static_cast<std::size_t>(i)];
        const int dw = pos_.GroupState[w];
        if (ev_.UnitLoss[w] == 0 || dw <= g) continue;
        int a = ((dw - g) * ev_.UnitStones[w] + 128) / 256;
        const int du = pos_.GroupState[u];
        if (du < 254) a = (a * du + 128) / 256;
        a = rescueRule(a, race);
        ev_.UnitRescue[w] = sat(ev_.UnitRescue[w] + a);
    }
}

}  // namespace nuvrad
