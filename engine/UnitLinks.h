#pragma once

// What joins or relates units: the relation matrix, merging two units, and
// the connection candidates (a pair of units of one side noted at a point;
// noted at a second point, the pair is merged).

#include "Core.h"
#include "EvaluationTables.h"

namespace nuvrad {

class UnitLinks {
public:
    explicit UnitLinks(Core& core);

    // Relation matrix.
    void CoreRelateUnits(int a, int b);
    bool related(int a, int b) const;

    // Merges `absorbed` into `kept` over the points from `start` down to 1.
    void CoreMergeUnits(int kept, int absorbed, int start = LastPoint);
    void MergeSameColourUnits(int a, int b);

    // Connection candidates.
    void CoreRelateNeighbours(int point);
    void RecordOrRelate(int point, int a, int b);
    void JoinUnits(int a, int b);
    void RecordCandidate(int point, int a, int b);
    void FixCandidates(int kept, int absorbed);

    static bool valid(int unit) { return unit > 0 && unit < UnitCount; }
    static bool sameSide(int a, int b) { return ((a ^ b) & 1) == 0; }

private:
    void removeCandidate(int at);
    int unitOfStone(int point) const;

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
};

}  // namespace nuvrad
