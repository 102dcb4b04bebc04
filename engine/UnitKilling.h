#pragma once

// Unit killing: marks a lost unit's strings dead and the enemy strings in
// and around it safe; absorbs enemies of a lost unit on trial before the
// kill is decided; and judges how many stones a weak unit's enemies save.

#include "Core.h"
#include "EvaluationTables.h"
#include "InfluencePass.h"

namespace nuvrad {

class UnitKilling {
public:
    explicit UnitKilling(Core& core);

    void CoreKillUnit(int unit);
    void CoreAbsorbUnit(int absorbed, int into);
    // The lost unit u against the enemies of the work list.
    void CoreKillUnitGroup(int unit);
    // Clears w's records when a point of the new unit n belonged to w in the
    // unit map saved before the group kill's trial.
    void CoreFreeUnit(int n, int w, const BoardCells& savedMap);
    // The weak unit u (in the slot behind the work list's enemies).
    void CoreJudgeWeakGroup(int unit);

    // Points without a unit next to u whose influence toward u is 1 or 4 and
    // more join u, from 379 down.
    static void annex(CorePosition& pos, int unit);

private:
    // CoreKillUnit and CoreAbsorbUnit with the re-rating marks left for a flush.
    void killUnit(int unit);
    void absorbUnit(int absorbed, int into);
    void markAdjacentEnemySafe(int point, int direction, int unit, int chain, std::uint8_t value);
    int groupLife(int unit, int& room);
    static int rescueRule(int amount, int race);
    static bool realString(int id) { return id >= 1 && id < 122; }

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    InfluencePass pass_;
};

// The danger grade at and above which a unit counts as lost.
inline constexpr int LostDanger = 211;
inline constexpr int KilledDanger = 255;

}  // namespace nuvrad
