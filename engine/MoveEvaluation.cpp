// The evaluation of a candidate move: both colours' move values of a point,
// one colour's move played on the core and judged (its string's life, ko,
// self-atari, the groups it captures, saves or endangers), and the status
// marks that the judgment sets on the groups around it.

#include "Core.h"
#include "MoveTrial.h"

#include <algorithm>

namespace nuvrad {

namespace {

constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};
constexpr int Even = 0x20;

bool isRealChain(int id) { return id > 0 && id < LoneIdFirst; }
std::uint8_t colourBit(int colour) { return colour == 1 ? 0x01 : 0x02; }

// A verdict of one evaluation: the value (-1 for none) and whether the
// point is to be searched again by the local search.
struct Verdict {
    int value = -1;
    bool again = false;
};

// The judgment of the move once it stands on the board.
class MoveJudge {
public:
    MoveJudge(Core& core, MoveTrial& trial)
        : core_(core), pos_(core.position()), w_(core.search().work), trial_(trial) {}

    Verdict run(bool full);

private:
    int level() const { return pos_.header.Level; }
    std::uint8_t status(int id) const { return pos_.header.ChainFlags[id]; }
    void setStatus(int id, std::uint8_t v) {
        if (isRealChain(id)) pos_.header.ChainFlags[id] = v;
    }
    Verdict finish(int v) const { return {v, level() >= 6 && v != 1}; }  // step 15
    Verdict afterRules(int v);                                           // step 14
    Verdict small(int v);                                                // step 16
    Verdict selfAtari();
    Verdict captureTest();
    Verdict answerRule(int answer);
    void manyLiberties();
    Verdict settle();

    Core& core_;
    CorePosition& pos_;
    EvaluationWork& w_;
    MoveTrial& trial_;
};

Verdict MoveJudge::run(bool full) {
    const int p = w_.point;
    const int s = w_.side;
    PositionHeader& h = pos_.header;
    int libs = core_.CorePlayMove(p, s);
    if (libs == 0 && core_.search().trial.point == p) {
        // A suicide the rules allow: no value, and no bonus raised. The
        // engine keeps no per-point work table to clear.
        trial_.restore();
        return {};
    }
    if (libs == 0) {
        if (w_.mode == ModeNormal && full) {
            std::int8_t& bonus = core_.search().values.bonus(s, p);
            bonus = static_cast<std::int8_t>(std::max<int>(bonus, core_.search().values.baseBonus(s, p)));
        }
        return {};
    }
    if (h.KoPoint != 0) {
        // A ko capture: the groups of S that the captured stone holds in
        // atari are paired with the point for the move choice.
        trial_.restore();
        for (int d : Sides) {
            const int id = pos_.CoreBoard[p + d];
            if (!isRealChain(id) || chainColour(id) == s || h.ChainLibs[id] != 1) continue;
            WeakNeighbours weak;
            if (core_.CoreListWeakNeighbours(id, 1, weak)) {
                for (int i = 0; i < weak.count; ++i) {
                    std::array<int, 4> libsOf{};
                    if (core_.CoreLibertyList(weak.ids[static_cast<std::size_t>(i)], libsOf) >= 1)
                        core_.CoreAppendMovePair(p, libsOf[0]);
                }
            }
            break;
        }
        libs = trial_.replay();
        if (libs == 0) return {};
    }
    w_.found = StatusSettledSafe;
    w_.working = StatusSettledSafe;
    core_.CoreSaveTrialRecord();
    w_.chain = core_.search().LastMoveGroup;
    w_.liberties = libs;
    w_.captured = std::max<int>(core_.search().trial.captured, 0);
    w_.decision = 0;

    // The shape stage.
    if (libs == 1) {
        if (w_.mode == 1 || w_.mode == 2) setStatus(w_.chain, StatusReadAgain);
        core_.CoreShapesAfterSelfAtari(trial_);
    } else {
        core_.CoreShapesAfterMove(trial_);
    }
    if (w_.decision >= 1) {
        core_.search().values.fullValue(s, p) = static_cast<std::uint8_t>(std::clamp(w_.value, 0, 255));
        if (w_.mode == ModeSingleColour) w_.mode = ModeNormal;
        return w_.decision == 1 ? Verdict{w_.value, false} : finish(w_.value);
    }

    // The status of the string made; a single-colour pass answers nothing.
    if (w_.mode == ModeSingleColour) return {};
    const int g = w_.chain;
    if (libs >= 2 && (status(g) & FlagDead)) {
        w_.found = w_.working = StatusLost;
        return settle();
    }
    if (w_.mode != ModeStatusKnown) {
        if (libs == 1) {
            // A self-atari that captured nothing takes the quick status;
            // after a capture, or a ko verdict, the full one.
            setStatus(g, StatusSettledSafe);
            std::uint8_t found = w_.captured > 0 ? core_.CoreFullStatus(g) : core_.CoreQuickStatus(g);
            if (w_.captured == 0 && found == 0x21) {
                setStatus(g, StatusSettledSafe);
                found = core_.CoreFullStatus(g);
            }
            w_.found = w_.working = found;
        } else {
            w_.found = w_.working = core_.CoreFullStatus(g);
        }
    }
    if (libs == 1) return selfAtari();
    manyLiberties();
    return settle();
}

Verdict MoveJudge::selfAtari() {
    if ((w_.found & FlagSafe) || w_.found == 0x21) return settle();
    if (w_.captured > 0) {
        w_.working = StatusOwnerFirst;
        return settle();
    }
    w_.working = StatusLost;
    // The opponent's groups that are not lost take back their statuses.
    PositionHeader& h = pos_.header;
    for (int id = std::min<int>(h.ChainStones[0], LoneIdFirst - 1); id >= 1; --id)
        if (h.ChainStones[id] != 0 && chainColour(id) != w_.side && !(status(id) & FlagDead))
            h.ChainFlags[id] = w_.statusBefore[static_cast<std::size_t>(id)];
    core_.CoreMarkNeighboursUnsettled(w_.chain);
    w_.value = core_.CoreSettleAfterMove(trial_);
    if (core_.CoreKeptMarks(w_.point) & DangerMarks) return afterRules(w_.value);
    if (w_.found & 0x40) return answerRule(w_.value);
    if (w_.value < Even) return (w_.working & 0xC0) ? finish(w_.value) : Verdict{0, false};
    return captureTest();
}

Verdict MoveJudge::captureTest() {
    // The opponent takes the string at its liberty; what is left after it?
    std::array<int, 4> libs{};
    if (core_.CoreLibertyList(w_.chain, libs) < 1) return {0, false};
    const int o = 3 - w_.side;
    const bool pair = pos_.header.ChainStones[w_.chain] == 2 && w_.captured == 0;
    const int taken = core_.CorePlayMove(libs[0], o);
    if (taken == 0 || (pair && taken <= 1)) return {0, false};
    return answerRule(core_.CoreAnswerTest(trial_, libs[0]));
}

Verdict MoveJudge::answerRule(int answer) {
    if (answer <= 0x1E) return {0, false};
    w_.value = (answer == 0x1F || answer == Even) ? 0x1E : answer;
    MoveEvaluationTables& t = core_.search().values;
    for (int colour : {1, 2}) {
        std::int8_t& bonus = t.bonus(colour, w_.point);
        bonus = std::max<std::int8_t>(bonus, 0);
    }
    return finish(w_.value);
}

void MoveJudge::manyLiberties() {
    const int g = w_.chain;
    const std::uint8_t found = w_.found;
    if (w_.mode != ModeStatusKnown) {
        // A point the analysis found to be an eye: its owner's string is
        // safe there, the other colour's lost and searched again.
        if (const int eye = core_.CoreKeptEyeColour(w_.point); eye != 0) {
            if (eye == w_.side) {
                w_.working = StatusSettledSafe;
            } else {
                w_.working = StatusLost;
                w_.decision = 2;
                core_.CoreMarkNeighboursUnsettled(g);
            }
            return;
        }
        if (found < 0x20) {
            w_.working = StatusLost;
            core_.CoreMarkNeighboursUnsettled(g);
            return;
        }
        if (found >= 0x50 && found <= 0x5F) {
            // A string that joined another: the one made lives, the one it
            // merged with is counted lost.
            const TrialMoveRecord& t = core_.search().trial;
            int merged = 0;
            for (int i = 0; i < t.joinedCount && merged == 0; ++i)
                if (t.joined[static_cast<std::size_t>(i)].id != g) merged = t.joined[static_cast<std::size_t>(i)].id;
            if (merged != 0) {
                setStatus(g, StatusSettledSafe);
                setStatus(merged, StatusLostMerged);
                core_.CoreMarkNeighboursUnsettled(g);
            } else {
                w_.working = StatusSettledSafe;
            }
            return;
        }
        if (found >= 0x60 && found <= 0x6F) return;
    }
    if (w_.liberties >= 4) {
        w_.working = StatusSettledSafe;
        return;
    }
    // A lone first-line stone with all its liberties free among enough of
    // its own stones adds nothing: it counts as lost.
    const int line = pos_.PointLine[w_.point];
    if (!(status(g) & FlagDead) && line <= 1 && w_.liberties == line + 2 && core_.CoreLoneStoneSupport(w_.point) >= 5)
        w_.working = StatusLostMerged;
}

Verdict MoveJudge::settle() {
    const int p = w_.point;
    const int s = w_.side;
    w_.value = core_.CoreSettleAfterMove(trial_);
    // The changes of the running totals that the move caused.
    const SearchTables& st = core_.search();
    const bool engineSide = s == pos_.header.EngineColour;
    int first = st.Change2;
    int second = st.Change1;
    if (pos_.header.EngineColour == 1) std::swap(first, second);
    MoveEvaluationTables& t = core_.search().values;
    auto add = [](std::int16_t& cell, int amount) {
        cell = static_cast<std::int16_t>(std::clamp(cell + amount, -32768, 32767));
    };
    if (engineSide) {
        add(t.TotalChange1[static_cast<std::size_t>(p)], first);
        if (second < 0) add(t.TotalChange2[static_cast<std::size_t>(p)], -second);
    } else {
        if (first < 0) add(t.TotalChange1[static_cast<std::size_t>(p)], -first);
        if (second > 0) add(t.TotalChange2[static_cast<std::size_t>(p)], second);
    }

    int v = w_.value;
    if (w_.keyRecord) {
        if (v == 0) return {0, false};
        return v < Even ? small(v) : finish(v);
    }
    if (v == 0) return {0, false};
    if (level() >= 6 && w_.liberties >= 3) v = core_.CoreFollowUpProbe(trial_);
    if (v < Even) {
        const int decided = core_.CoreAtariExchange(trial_);
        if (decided >= 0) {
            w_.value = decided;
            return decided >= Even ? finish(decided) : small(decided);
        }
        return small(v);
    }
    if (w_.decision == 0) core_.CoreShapeRules(trial_);
    return afterRules(w_.value);
}

Verdict MoveJudge::afterRules(int v) {
    if (v == 0) return {0, false};
    if (w_.decision == 1) return {v, false};
    if (w_.decision >= 2 || v >= Even) return finish(v);
    return small(v);
}

Verdict MoveJudge::small(int v) {
    if (w_.side != pos_.header.EngineColour || w_.found == 0x21) return finish(v);
    if (w_.found < 0x70) return {0, false};
    const int region = core_.CoreRegionAt(w_.point);
    if (region != 0 && pos_.GroupState[region] == GroupKilled) return {0, false};
    const SearchTables& st = core_.search();
    if (!st.Contact || core_.CoreBalanceFor(w_.side) > -0x40) return finish(v);
    return {w_.keyRecord ? v : 0, false};
}

}  // namespace

std::uint8_t Core::CoreQuickStatus(int chain) {
    if (!isRealChain(chain) || pos_.header.ChainStones[chain] == 0)
        return chain > 0 && chain < ChainIdCount ? pos_.header.ChainFlags[chain] : FlagsFree;
    PositionHeader& h = pos_.header;
    tactics_.JudgedMover = search_.work.side;
    tactics_.JudgedKoPoint = h.KoPoint;
    tactics_.JudgedKoColour = h.KoColour;
    tactics_.JudgedCaptureCount = h.LastCaptureCount;
    const KoFieldsGuard keepKo(h);
    const std::uint8_t keep = sw_.KeepChain;
    const std::uint8_t lastChain = sw_.LastChainId;
    const PlacementLists lists = lists_;
    const std::uint8_t v = RejudgeChain(chain);
    sw_.KeepChain = keep;
    sw_.LastChainId = lastChain;
    lists_ = lists;
    h.ChainFlags[chain] = v;
    return v;
}

// The full status is the string's own judgment, as the quick one: judging
// the chains around it again as well took the think half as long again
// and leaves a replayed line's chains settled where the search needs
// them unsettled.
std::uint8_t Core::CoreFullStatus(int chain) { return CoreQuickStatus(chain); }

int Core::CoreLoneStoneSupport(int point) const {
    // The support of a lone stone: its colour's stones among codes 0..19
    // around it (0 for an empty point or a string of more stones).
    if (!isGridPoint(point)) return 0;
    const std::uint8_t id = pos_.CoreBoard[point];
    if (id == 0 || id == OffBoard || (isRealChain(id) && pos_.header.ChainStones[id] != 1)) return 0;
    const int own = chainColour(id);
    const EdgeMask off = edgeMask(point);
    int count = 0;
    for (int code = 0; code < 20; ++code) {
        if (off[static_cast<std::size_t>(code)] != 0) continue;
        const std::uint8_t q = pos_.CoreBoard[point + NeighbourOffsets[static_cast<std::size_t>(code)]];
        if (q != 0 && q != OffBoard && chainColour(q) == own) ++count;
    }
    return count;
}

void Core::CoreMarkGroupLost(int chain) {
    if (!isRealChain(chain) || pos_.header.ChainStones[chain] == 0) return;
    pos_.header.ChainFlags[chain] = StatusLost;
    CoreMarkNeighboursUnsettled(chain);
}

void Core::CoreMarkNeighboursUnsettled(int chain) {
    if (chain <= 0 || chain >= ChainIdCount) return;
    PositionHeader& h = pos_.header;
    const int own = chainColour(chain);
    auto unsettle = [&](int q) {
        const std::uint8_t id = pos_.CoreBoard[q];
        if (!isRealChain(id) || chainColour(id) == own || (h.ChainFlags[id] & FlagDead)) return;
        h.ChainFlags[id] = StatusReadAgain;
    };
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (pos_.CoreBoard[p] != chain) continue;
        for (int d : Sides) {
            const int q = p + d;
            unsettle(q);
            if (pos_.CoreBoard[q] == 0)
                for (int e : Sides) unsettle(q + e);
        }
    }
}

int Core::CoreEvaluateMove(int point, int colour, int old, bool searchOnly, int alpha, int beta) {
    EvaluationWork& w = search_.work;
    const int mode = w.mode;
    w = {};
    w.mode = mode;
    w.point = point;
    w.side = colour;
    if (!isGridPoint(point) || (colour != 1 && colour != 2) || !isEmpty(point)) return -1;
    w.baseTotal = CoreColourTotal(colour);
    const bool koRetake = point == pos_.header.KoPoint && colour == pos_.header.KoColour;
    if (searchOnly || !(pos_.PointMarks[point] & MarkEvaluate)) {
        // A re-evaluation: the local search corrects the old value; a ko
        // the colour may not retake is searched as if lifted.
        w.value = old;
        const KoFieldsGuard keepKo(pos_.header);
        if (koRetake) {
            pos_.header.KoPoint = 0;
            pos_.header.KoColour = 0;
            w.mode = colour;
        }
        const int v = CoreSearchPoint(point, colour, alpha, beta);
        pos_.PointMarks[point] &= static_cast<std::uint8_t>(~colourBit(colour));
        return v;
    }
    Verdict verdict;
    {
        MoveTrial trial(*this, point, colour);
        PositionHeader& h = pos_.header;
        if (koRetake) {
            h.KoPoint = 0;
            h.KoColour = 0;
            w.mode = colour;
        }
        search_.undo.top = 0;
        search_.SideToEvaluate = static_cast<std::uint8_t>(colour);
        search_.ViewedColour = static_cast<std::uint8_t>(3 - colour);
        w.statusBefore = h.ChainFlags;
        verdict = MoveJudge(*this, trial).run(true);
    }
    if (verdict.again) pos_.PointMarks[point] |= colourBit(colour);
    return verdict.value;
}

int Core::CoreJudgeTrialMove(MoveTrial& trial) {
    trial.restore();
    return MoveJudge(*this, trial).run(false).value;
}

int Core::CoreEvaluatePoint(int point) {
    if (!isGridPoint(point) || pos_.CoreBoard[point] == OffBoard) return 0;
    EvaluationWork& w = search_.work;
    w.mode = ModeNormal;
    interruptCheck();
    const int c = pos_.header.EngineColour == 1 ? 1 : 2;
    const bool full = (pos_.PointMarks[point] & MarkEvaluate) != 0;
    auto table = [&](int colour) -> std::uint8_t& {
        return (colour == 1 ? pos_.PointValue1 : pos_.PointValue2)[point];
    };
    auto evaluate = [&](int colour, int mode) {
        const int old = table(colour);
        if (!full) {
            if (!(pos_.PointMarks[point] & colourBit(colour))) return old;
            pos_.PointMarks[point] &= static_cast<std::uint8_t>(~colourBit(colour));
        }
        search_.work.mode = mode;
        // A re-evaluation keeps the lower of the two values: the search
        // need not tell one from the old value up.
        const int v = std::max(
            full ? CoreEvaluateMove(point, colour, old) : CoreEvaluateMove(point, colour, old, false, 0, old), 0);
        return full ? v : std::min(old, v);
    };
    // A library line point is first tried for the engine's colour alone:
    // unless a shape rule fixes its value, nothing is stored.
    const bool single = full && (pos_.PointMarks[point] & MarkLibraryLine);
    const int mine = evaluate(c, single ? ModeSingleColour : ModeNormal);
    if (search_.work.mode != ModeSingleColour) {
        const int theirs = evaluate(3 - c, ModeNormal);
        table(c) = static_cast<std::uint8_t>(std::clamp(mine, 0, 255));
        table(3 - c) = static_cast<std::uint8_t>(std::clamp(theirs, 0, 255));
    }
    if (point == pos_.header.KoPoint) {
        for (int colour : {1, 2}) {
            std::int8_t& bonus = search_.values.bonus(colour, point);
            bonus = std::max<std::int8_t>(bonus, 0);
        }
    }
    return pos_.PointMarks[point];
}

}  // namespace nuvrad
