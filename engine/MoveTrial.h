#pragma once

// One evaluated move on the core. The whole core state is kept twice: as it
// was before the evaluation (put back when the trial ends) and with the
// search snapshot taken, so that every trial built on the move (an answer,
// an exchange, a line of the local search) starts again from exactly the
// same position. The evaluation's own results (its work cells, the value,
// bonus and follow-up tables) survive a restore; everything else comes back.

#include "Core.h"
#include "CoreStateGuard.h"

#include <memory>

namespace nuvrad {

class MoveTrial {
public:
    MoveTrial(Core& core, int point, int side)
        : core_(core),
          point_(point),
          side_(side),
          outer_(core),
          outerSaved_(copy(core)),
          state_((core.CoreTakeSearchSnapshot(), core)),
          saved_(copy(core)) {}
    // A trial that measures against the search snapshot as it stands.
    struct KeepSnapshot {};
    MoveTrial(Core& core, int point, int side, KeepSnapshot)
        : core_(core),
          point_(point),
          side_(side),
          outer_(core),
          outerSaved_(copy(core)),
          state_(core),
          saved_(copy(core)) {}
    ~MoveTrial() {
        put(*outerSaved_);
        core_.searchCopies().give(std::move(saved_));
        core_.searchCopies().give(std::move(outerSaved_));
    }
    MoveTrial(const MoveTrial&) = delete;
    MoveTrial& operator=(const MoveTrial&) = delete;

    int point() const { return point_; }
    int side() const { return side_; }

    // The position as it was before the move.
    void restore() {
        state_.restore();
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
        saved->tactics = core.tactics();
        saved->search = core.search();
        return saved;
    }

    void put(const Saved& saved) {
        core_.tactics() = saved.tactics;
        SearchTables& s = core_.search();
        const EvaluationWork work = s.work;
        const MoveEvaluationTables values = s.values;
        const PointMap gain1 = s.FollowUpGain1;
        const PointMap gain2 = s.FollowUpGain2;
        const int followUpWork = s.followUpWork;
        s = saved.search;
        s.work = work;
        s.values = values;
        s.FollowUpGain1 = gain1;
        s.FollowUpGain2 = gain2;
        s.followUpWork = followUpWork;
    }

    Core& core_;
    int point_;
    int side_;
    CoreStateGuard outer_;
    std::unique_ptr<Saved> outerSaved_;
    CoreStateGuard state_;
    std::unique_ptr<Saved> saved_;
};

}  // namespace nuvrad
