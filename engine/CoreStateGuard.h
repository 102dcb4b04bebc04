#pragma once

// A copy of the core's position and evaluation state that is put back when
// the guard goes out of scope: the trials of the move choice, its ko-threat
// search and the opening library's look-ahead play stones on the core and
// must leave it exactly as they found it. One copy of both the position and
// the judging tables serves where the core's own snapshots (slots 62 and 63)
// would be taken.

#include "Core.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace nuvrad {

class CoreStateGuard {
public:
    explicit CoreStateGuard(Core& core) : core_(core), saved_(core.stateCopies().take()) {
        CoreStateCopy& s = *saved_;
        s.pos = core.pos_;
        s.eval = core.eval_;
        s.sw = core.sw_;
        s.lists = core.lists_;
        s.lonePoints = core.lonePoints_;
        s.loneCount = core.loneCount_;
        s.groupUnits = core.search_.GroupUnitTable;
        s.recorded = core.search_.SearchRecordedPoint;
        s.reportLength = core.control_.ReportLength;
    }
    ~CoreStateGuard() {
        restore();
        core_.stateCopies().give(std::move(saved_));
    }
    CoreStateGuard(const CoreStateGuard&) = delete;
    CoreStateGuard& operator=(const CoreStateGuard&) = delete;

    void restore() {
        core_.pos_ = saved_->pos;
        restoreRest();
    }

    // The same but for the position snapshot, for a caller that takes the
    // snapshot again at once (takeSnapshot writes every field of it).
    void restoreAllButSnapshot() {
        static_assert(std::is_trivially_copyable_v<CorePosition> && std::is_standard_layout_v<CorePosition>);
        constexpr std::size_t at = offsetof(CorePosition, snapshot);
        constexpr std::size_t end = at + sizeof(PositionSnapshot);
        auto* d = reinterpret_cast<unsigned char*>(&core_.pos_);
        const auto* s = reinterpret_cast<const unsigned char*>(&saved_->pos);
        std::memcpy(d, s, at);
        std::memcpy(d + end, s + end, sizeof(CorePosition) - end);
        restoreRest();
    }

private:
    void restoreRest() {
        core_.eval_ = saved_->eval;
        core_.sw_ = saved_->sw;
        core_.lists_ = saved_->lists;
        core_.lonePoints_ = saved_->lonePoints;
        core_.loneCount_ = saved_->loneCount;
        core_.search_.GroupUnitTable = saved_->groupUnits;
        core_.search_.SearchRecordedPoint = saved_->recorded;
        core_.control_.ReportLength = saved_->reportLength;
    }

    Core& core_;
    std::unique_ptr<CoreStateCopy> saved_;
};

}  // namespace nuvrad
