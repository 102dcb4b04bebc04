// Entries of the position evaluation: the influence pass alone, with the
// units, and the evaluation that the territory judgment runs.

#include "Core.h"
#include "InfluencePass.h"
#include "ShapePass.h"
#include "UnitAssessment.h"
#include "UnitBuilder.h"
#include "UnitEvaluation.h"

namespace nuvrad {

void Core::EvaluateInfluence() {
    if (eval_.NestedFlag == 0) {
        // The position as this top-level evaluation sees it (SavedPosition
        // and the recorded ko point), which nested evaluations compare with.
        eval_.SavedBoard = pos_.CoreBoard;
        eval_.SavedLiberties = pos_.header.ChainLibs;
        eval_.SavedStatus = pos_.header.ChainFlags;
        eval_.SavedKoPoint = pos_.header.KoPoint;
    }
    InfluencePass pass(*this);
    pass.MarkEmptyPoints();
    interruptCheck();
    eval_.VitalMarks.fill(0);
    eval_.EyeWeight.fill(0);
    eval_.UnitOfInterest = 0;
    eval_.UnitsKilled = 0;
    pass.Run();
}

void Core::EvaluateInfluenceAndUnits() {
    EvaluateInfluence();
    UnitBuilder(*this).BuildUnits();
}

void Core::EvaluateAll() {
    EvaluateInfluence();
    if (!UnitBuilder(*this).BuildUnits()) UnitAssessment(*this).AssessUnits();
}

int Core::CoreEvaluate() {
    if (UnitBuilder(*this).BuildUnits()) return 0;
    UnitAssessment(*this).AssessUnits();
    return UnitEvaluation(*this).CoreEvaluateUnits();
}

int Core::EvaluatePosition() {
    EvaluateInfluence();
    return CoreEvaluate();
}

int Core::AssessOnly() {
    UnitAssessment(*this).AssessUnits();
    const int value = UnitEvaluation(*this).CoreEvaluateUnits();
    eval_.LastScoreByte = searchScore();
    return value;
}

int Core::EvaluateCounting(int side) {
    // Slot 228 after a trial placement: the passes again, as a nested
    // evaluation whose parity names the side, so that the top-level
    // judgment and its snapshots stay as they were.
    const std::uint8_t nested = eval_.NestedFlag;
    const std::uint8_t think = eval_.ThinkSide;
    eval_.NestedFlag = static_cast<std::uint8_t>(side == 1 ? 1 : 2);
    eval_.ThinkSide = static_cast<std::uint8_t>(side);
    const int value = EvaluatePosition();
    eval_.NestedFlag = nested;
    eval_.ThinkSide = think;
    return value;
}

void Core::finishingSteps() {
    InfluencePass pass(*this);
    pass.MarkEmptyPoints();
    pass.InfluencePassRestoring();
    ShapePass(*this).CoreShapeOwnership();
}

void Core::EvaluateForJudgment() {
    eval_.ThinkSide = pos_.SideToMove;
    eval_.ViewColour = 1;
    EvaluatePosition();
}

}  // namespace nuvrad
