#pragma once

// One evaluated move on the core. The core state is kept as it was before
// the evaluation (put back when the trial ends) and the search snapshot is
// taken, so that every trial built on the move (an answer, an exchange, a
// line of the local search) starts again from exactly the same position. The
// evaluation's own results (its work cells, the value, bonus and follow-up
// tables) survive a restore; everything else comes back.
//
// Taking the snapshot changes only the position snapshot, the search's
// region copy and its balance: one copy of the rest serves both states, the
// position snapshot is taken again after a restore and the two search fields
// are kept aside for the end.

#include "Core.h"
#include "CoreStateGuard.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace nuvrad {

class MoveTrial {
public:
    MoveTrial(Core& core, int point, int side)
        : core_(core),
          point_(point),
          side_(side),
          state_(core),
          outerRegions_(core.search().regions),
          outerBalance_(core.search().BalanceAtSnapshot),
          snapshotTaken_((core.CoreTakeSearchSnapshot(), true)),
          saved_(copy(core)) {}
    // A trial that measures against the search snapshot as it stands.
    struct KeepSnapshot {};
    MoveTrial(Core& core, int point, int side, KeepSnapshot)
        : core_(core), point_(point), side_(side), state_(core), saved_(copy(core)) {}
    ~MoveTrial() {
        put(*saved_);
        if (snapshotTaken_) {
            SearchTables& s = core_.search();
            s.regions = outerRegions_;
            s.BalanceAtSnapshot = outerBalance_;
        }
        core_.searchCopies().give(std::move(saved_));
    }
    MoveTrial(const MoveTrial&) = delete;
    MoveTrial& operator=(const MoveTrial&) = delete;

    int point() const { return point_; }
    int side() const { return side_; }

    // The position as it was before the move.
    void restore() {
        if (snapshotTaken_) {
            state_.restoreAllButSnapshot();
            core_.takeSnapshot();
        } else {
            state_.restore();
        }
        put(*saved_);
    }

    // The position with the move played again, the ko lifted for it; the
    // liberties of the string made (0 when the move is illegal).
    int replay() {
        restore();
        PositionHeader& h = core_.position().header;
        h.KoPoint = 0;
        h.KoColour = 0;
        return core_.CorePlayMove(point_, side_);
    }

private:
    using Saved = SearchStateCopy;

    static std::unique_ptr<Saved> copy(Core& core) {
        std::unique_ptr<Saved> saved = core.searchCopies().take();
        copyTactics(saved->tactics, core.tactics());
        copySearch(saved->search, core.search(), 0);
        return saved;
    }

    // The tables with the tree store only up to its fill: the store is
    // written only from the fill on and read only below it (every kept tree
    // lies below the fill), so the bytes past it are written before any read.
    // The part before the store (key records, race pairs) and the store below
    // its fill are written only when they differ: the judgment writes them, a
    // trial seldom does.
    static void copyTactics(TacticalTables& to, const TacticalTables& from) {
        static_assert(std::is_trivially_copyable_v<TacticalTables> && std::is_standard_layout_v<TacticalTables>);
        constexpr std::size_t storeAt = offsetof(TacticalTables, TreeStore);
        constexpr std::size_t storeEnd = storeAt + sizeof(from.TreeStore);
        const std::size_t used = std::min<std::size_t>(from.StoreFill, TreeStoreBytes);
        auto* d = reinterpret_cast<unsigned char*>(&to);
        const auto* s = reinterpret_cast<const unsigned char*>(&from);
        copyIfChanged(d, s, storeAt);
        copyIfChanged(d + storeAt, s + storeAt, used);
        std::memcpy(d + storeEnd, s + storeEnd, sizeof(TacticalTables) - storeEnd);
    }

    // The search tables from byte `from` on, each undo log only up to its
    // top: a log is read only below its top and written only at it.
    static void copySearch(SearchTables& to, const SearchTables& from, std::size_t start) {
        static_assert(std::is_trivially_copyable_v<SearchTables> && std::is_standard_layout_v<SearchTables>);
        constexpr std::size_t undoAt = offsetof(SearchTables, undo);
        constexpr std::size_t savedUndoAt = offsetof(SearchTables, savedUndo);
        static_assert(undoAt + sizeof(UndoLog) <= savedUndoAt && offsetof(UndoLog, entries) == 0);
        auto* d = reinterpret_cast<unsigned char*>(&to);
        const auto* s = reinterpret_cast<const unsigned char*>(&from);
        std::size_t at = start;
        for (const auto& [logAt, log] : {std::pair{undoAt, &from.undo}, std::pair{savedUndoAt, &from.savedUndo}}) {
            if (logAt < at) continue;
            const auto used = static_cast<std::size_t>(std::clamp(log->top, 0, UndoLog::Capacity));
            std::memcpy(d + at, s + at, logAt - at + used * sizeof(UndoEntry));
            at = logAt + sizeof(log->entries);
        }
        std::memcpy(d + at, s + at, sizeof(SearchTables) - at);
    }

    // The evaluation's results stay: its work cells and value tables lie
    // before the undo log and are not copied, the follow-up gains are
    // written into the copy first.
    void put(Saved& saved) {
        copyTactics(core_.tactics(), saved.tactics);
        SearchTables& s = core_.search();
        static_assert(offsetof(SearchTables, work) == 0 &&
                      offsetof(SearchTables, values) < sizeof(EvaluationWork) + alignof(MoveEvaluationTables) &&
                      offsetof(SearchTables, undo) <
                          offsetof(SearchTables, values) + sizeof(MoveEvaluationTables) + alignof(UndoLog));
        saved.search.FollowUpGain1 = s.FollowUpGain1;
        saved.search.FollowUpGain2 = s.FollowUpGain2;
        saved.search.followUpWork = s.followUpWork;
        copySearch(s, saved.search, offsetof(SearchTables, undo));
    }

    Core& core_;
    int point_;
    int side_;
    CoreStateGuard state_;  // the state before the search snapshot
    RegionSnapshot outerRegions_;
    std::int16_t outerBalance_ = 0;
    bool snapshotTaken_ = false;
    std::unique_ptr<Saved> saved_;
};

}  // namespace nuvrad
