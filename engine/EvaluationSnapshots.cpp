/*
 * Copies chain flags and point maps between the live position and single fixed slots, so a second
 * save overwrites the first and restores cannot nest.
 */
#include "EvaluationSnapshots.h"

namespace nuvrad {

void EvaluationSnapshots::CoreSaveEvaluation() {
    pos_.JudgedChainFlags = pos_.header.ChainFlags;
    pos_.JudgedTerritoryValue = pos_.TerritoryValue;
    pos_.JudgedAreaValue = pos_.AreaValue;
    ev_.Copies.SavedEyeWeight = ev_.EyeWeight;
    ev_.Copies.SavedVitalMarks = ev_.VitalMarks;
}

void EvaluationSnapshots::CoreSaveTrialBase() {
    ev_.Copies.TrialBaseStatus = pos_.header.ChainFlags;
    ev_.Copies.TrialBaseInfluence = pos_.AreaValue;
    // Fills the trial slot too, so either restore works before a separate CoreSaveTrial.
    CoreSaveTrial();
}

void EvaluationSnapshots::CoreSaveTrial() {
    ev_.Copies.TrialStatus = pos_.header.ChainFlags;
    ev_.Copies.TrialInfluence = pos_.AreaValue;
    ev_.Copies.TrialOwnership = pos_.TerritoryValue;
    ev_.Copies.TrialEyeMarks = ev_.EyeMarks;
}

// Ownership and eye marks have no base copy, so they keep their current values here.
void EvaluationSnapshots::CoreRestoreTrialBase() {
    pos_.header.ChainFlags = ev_.Copies.TrialBaseStatus;
    pos_.AreaValue = ev_.Copies.TrialBaseInfluence;
}

void EvaluationSnapshots::CoreRestoreTrial() {
    pos_.header.ChainFlags = ev_.Copies.TrialStatus;
    pos_.AreaValue = ev_.Copies.TrialInfluence;
}

// Adds ownership and eye marks, which CoreRestoreTrial leaves untouched.
void EvaluationSnapshots::CoreRestoreTrialFull() {
    pos_.TerritoryValue = ev_.Copies.TrialOwnership;
    ev_.EyeMarks = ev_.Copies.TrialEyeMarks;
    CoreRestoreTrial();
}

}  // namespace nuvrad
