#pragma once

// A copy of the core's position and evaluation state that is put back when
// the guard goes out of scope: the trials of the move choice, its ko-threat
// search and the opening library's look-ahead play stones on the core and
// must leave it exactly as they found it. One copy of both the position and
// the judging tables serves where the core's own snapshots (slots 62 and 63)
// would be taken.

#include "Core.h"

#include <memory>

namespace nuvrad {

class CoreStateGuard {
public:
    explicit CoreStateGuard(Core& core)
        : core_(core),
          saved_(std::make_unique<Saved>(Saved{core.pos_, core.eval_, core.sw_, core.lists_, core.lonePoints_,
                                               core.loneCount_, core.search_.GroupUnitTable,
                                               core.search_.SearchRecordedPoint, core.control_.ReportLength}))
    {
    }
    ~CoreStateGuard() { restore(); }
    CoreStateGuard(const CoreStateGuard&) = delete;
    CoreStateGuard& operator=(const CoreStateGuard&) = delete;

    void restore()
    {
        core_.pos_ = saved_->pos;
        core_.eval_ = saved_->eval;
        core_.sw_ = saved_->sw;
        core_.lists_ = saved_->lists;
        core_.lonePoints_ = saved_->lonePoints;
        core_.loneCount_ = saved_->loneCount;
        core_.search_.GroupUnitTable = saved_->groupUnits;
        core_.search_.SearchRecordedPoint = saved_->recorded;
        core_.control_.ReportLength = saved_->reportLength;
    }

private:
    struct Saved {
        CorePosition pos;
        EvaluationTables eval;
        PlacementSwitches sw;
        PlacementLists lists;
        std::array<int, 4> lonePoints;
        int loneCount;
        std::array<std::uint8_t, ChainIdCount> groupUnits;
        std::uint16_t recorded;
        int reportLength;
    };
    Core& core_;
    std::unique_ptr<Saved> saved_;
};

}  // namespace nuvrad
