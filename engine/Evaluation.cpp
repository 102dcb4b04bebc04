// Entries of the position evaluation: the influence pass alone, with the
// units, and the evaluation that the territory judgment runs.

#include "Core.h"
#include "EyeShapePass.h"
#include "InfluencePass.h"
#include "UnitAssessment.h"
#include "UnitBuilder.h"
#include "UnitEvaluation.h"

namespace nuvrad {

void Core::EvaluateInfluence()
{
    InfluencePass pass(*this);
    pass.MarkEmptyPoints();
    interruptCheck();
    eval_.VitalMarks.fill(0);
    eval_.EyeWeight.fill(0);
    eval_.UnitOfInterest = 0;
    eval_.UnitsKilled = 0;
    pass.Run();
    EyeShapePass(*this).JudgeEyeShapes();
}

void Core::EvaluateInfluenceAndUnits()
{
    EvaluateInfluence();
    UnitBuilder(*this).BuildUnits();
}

void Core::EvaluateAll()
{
    EvaluateInfluence();
    if (!UnitBuilder(*this).BuildUnits())
        UnitAssessment(*this).AssessUnits();
}

int Core::CoreEvaluate()
{
    if (UnitBuilder(*this).BuildUnits())
        return 0;
    UnitAssessment(*this).AssessUnits();
    return UnitEvaluation(*this).CoreEvaluateUnits();
}

int Core::EvaluatePosition()
{
    EvaluateInfluence();
    return CoreEvaluate();
}

void Core::EvaluateForJudgment()
{
    eval_.ThinkSide = pos_.SideToMove;
    eval_.ViewColour = 1;
    EvaluatePosition();
}

}  // namespace nuvrad
