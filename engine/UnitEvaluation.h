#pragma once

// The unit evaluation: settles the life of every unit, decides capturing
// races, kills the units that cannot live, corrects the ownership by shape
// and sums the result.

#include "Core.h"
#include "EvaluationTables.h"

#include <array>

namespace nuvrad {

class UnitEvaluation {
public:
    explicit UnitEvaluation(Core& core);

    // Top level: a signed number of points; nested: a value byte.
    int CoreEvaluateUnits();
    int CoreScoreToValue(int sixths);
    void CoreLinkAroundWeakStrings();

private:
    struct Running {
        int danger = 0;
        int loss = 0;
    };
    void rescuePass();
    void applyPass();
    void racePass();
    int raceVerdict(int u, int v) const;
    void groupPass();
    void creditPass();
    void firstKillPass();
    void secondKillPass();
    void killMarked();
    struct Totals {
        int own1 = 0;  // ownership toward colour 1, sixths
        int own2 = 0;
    };
    Totals ownershipTotals() const;
    void tallies(Totals& totals);
    void capturedStrings(Totals& totals);
    void alertAroundLostUnits();
    void urgencies();

    int highest() const { return std::min<int>(ev_.UnitStones[0], UnitHighest); }
    bool used(int u) const { return ev_.UnitStones[u] != 0; }
    int related(int u, std::uint8_t mask, std::array<std::uint8_t, UnitCount>& out) const;
    std::uint8_t& danger(int u) { return pos_.GroupState[u]; }
    std::uint8_t& credit(int u) { return pos_.GroupValueA[u]; }
    bool lossFree(int u) const { return ev_.UnitLoss[u] == 0; }
    bool canBeKilled(int u) const;

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
};

}  // namespace nuvrad
