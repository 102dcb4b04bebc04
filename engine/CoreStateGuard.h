#pragma once

// A copy of the core's position and evaluation state that is put back when
// the guard goes out of scope: the trials of the move choice, its ko-threat
// search and the opening library's look-ahead play stones on the core and
// must leave it exactly as they found it. One copy of both the position and
// the judging tables serves where the core's own snapshots (slots 62 and 63)
// would be taken.

#include "Core.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace nuvrad {

// Makes the n bytes at `to` those at `from`, comparing them first: a part
// that already holds them is left unwritten.
inline void copyIfChanged(unsigned char* to, const unsigned char* from, std::size_t n) {
    if (std::memcmp(to, from, n) != 0) std::memcpy(to, from, n);
}

class CoreStateGuard {
public:
    explicit CoreStateGuard(Core& core) : core_(core), saved_(core.stateCopies().take()) {
        CoreStateCopy& s = *saved_;
        copyPosition(s.pos, core.pos_, false);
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
        copyPosition(core_.pos_, saved_->pos, false);
        restoreRest();
    }

    // The same but for the position snapshot, for a caller that takes the
    // snapshot again at once (takeSnapshot writes every field of it).
    void restoreAllButSnapshot() {
        copyPosition(core_.pos_, saved_->pos, true);
        restoreRest();
    }

private:
    // Makes `to` hold the bytes of `from` (but for the snapshot when
    // `skipSnapshot`). The parts a trial seldom changes (the move record, the
    // lines, the empty board's pattern blocks: over half the position) are
    // written only when they differ.
    static void copyPosition(CorePosition& to, const CorePosition& from, bool skipSnapshot) {
        static_assert(std::is_trivially_copyable_v<CorePosition> && std::is_standard_layout_v<CorePosition>);
        constexpr std::size_t snapshotAt = offsetof(CorePosition, snapshot);
        constexpr std::size_t snapshotEnd = snapshotAt + sizeof(PositionSnapshot);
        constexpr std::array<std::size_t, 3> seldomAt{offsetof(CorePosition, MoveRecord),
                                                      offsetof(CorePosition, PointLine),
                                                      offsetof(CorePosition, EmptyPatternBlocks)};
        constexpr std::array<std::size_t, 3> seldomSize{sizeof(CorePosition::MoveRecord),
                                                        sizeof(CorePosition::PointLine),
                                                        sizeof(CorePosition::EmptyPatternBlocks)};
        static_assert(seldomAt[0] + seldomSize[0] <= seldomAt[1] && seldomAt[1] + seldomSize[1] <= seldomAt[2] &&
                      seldomAt[2] + seldomSize[2] <= snapshotAt);
        auto* d = reinterpret_cast<unsigned char*>(&to);
        const auto* s = reinterpret_cast<const unsigned char*>(&from);
        std::size_t at = 0;
        for (std::size_t i = 0; i < seldomAt.size(); ++i) {
            std::memcpy(d + at, s + at, seldomAt[i] - at);
            at = seldomAt[i];
            copyIfChanged(d + at, s + at, seldomSize[i]);
            at += seldomSize[i];
        }
        if (skipSnapshot) {
            std::memcpy(d + at, s + at, snapshotAt - at);
            at = snapshotEnd;
        }
        std::memcpy(d + at, s + at, sizeof(CorePosition) - at);
    }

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
