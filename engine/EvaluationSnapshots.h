#pragma once

// Copies of the evaluation's maps that a trial evaluation or a killed unit
// can be undone with, and the kept copy that the status pass reads.

#include "CorePosition.h"
#include "EvaluationTables.h"

namespace nuvrad {

class EvaluationSnapshots {
public:
    EvaluationSnapshots(CorePosition& pos, EvaluationTables& ev) : pos_(pos), ev_(ev) {}

    // Statuses, ownership and influence kept for the status pass.
    void CoreSaveEvaluation();
    void CoreSaveTrialBase();
    void CoreSaveTrial();
    void CoreRestoreTrialBase();
    void CoreRestoreTrial();
    void CoreRestoreTrialFull();

private:
    CorePosition& pos_;
    EvaluationTables& ev_;
};

}  // namespace nuvrad
