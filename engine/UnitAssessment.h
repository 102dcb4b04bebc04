#pragma once

// Unit assessment: finds weak units, shares each side's spare room among
// its weak units and converts room and life score into danger and loss.
// A weak unit is read by the unit analysis; a unit that stays short of
// life is marked (danger 1) and its vital points are marked for the search.

#include "Core.h"
#include "EvaluationTables.h"

#include <array>

namespace nuvrad {

struct DangerAndLoss {
    int danger = 0;
    int loss = 0;
};

// Room e, life score L and the unit's size: its danger grade and expected loss.
DangerAndLoss CoreLifeToDanger(int room, int life, int size);

// The units related to u that the mask lets through (0x55 even ids, 0xAA odd
// ids, 0xFF all), in walk order: ids 72..79 first, each byte from bit 0 up.
int CoreWalkRelatedUnits(const RelationMatrix& relations, int unit, std::uint8_t mask,
                         std::array<std::uint8_t, UnitCount>& out);
inline std::uint8_t friendMask(int unit) { return (unit & 1) ? 0xAA : 0x55; }
inline std::uint8_t enemyMask(int unit) { return (unit & 1) ? 0x55 : 0xAA; }

class UnitAssessment {
public:
    explicit UnitAssessment(Core& core);

    void AssessUnits();
    void CountUnitLiberties();
    void ReadUnitEyes(int unit);
    // Gives units that can capture a weak string the eye potential of the capture.
    void CoreCaptureFollowUp();

    int readings() const { return readings_; }

private:
    friend class UnitAssessmentProbe;
    void shareRoom();
    int collectEnemyUnits(int chain, std::array<int, WorkListSize>& list, int& weak) const;
    bool libertyEdgeTest(int chain, int liberty);
    void captureTrial(int chain, int unit, int capturer, const std::array<int, 3>& liberties, int count);
    void markVitalPoints(int unit, int sum, int difference);
    void markEyeShapeVitals(int unit, int sum, int difference);
    void followUpMarks(int point);
    void alert(int point);
    std::uint8_t& vital(int point) { return ev_.VitalMarks[static_cast<std::size_t>(point)]; }
    int highest() const { return ev_.UnitStones[0]; }
    bool hasStones(int u) const { return pos_.GroupValueA[u] != 0; }

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    int weakSides_ = 0;
    int readings_ = 0;
};

}  // namespace nuvrad
