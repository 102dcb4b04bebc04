// Exchanges of the move evaluation: the share of the side's largest excess
// added to a value, the atari exchange (the opponent saves a group the move
// put in atari, or loses it), and the values after the opponent's answers
// that the shape rules name.

#include "Core.h"
#include "MoveTrial.h"
#include "TacticalReader.h"

#include <algorithm>
#include <vector>

namespace nuvrad {

namespace {

constexpr int Even = 0x20;

bool isRealChain(int id) { return id > 0 && id < LoneIdFirst; }

void setStatus(CorePosition& pos, int id, std::uint8_t v) {
    if (isRealChain(id) && pos.header.ChainStones[id] != 0) pos.header.ChainFlags[id] = v;
}

// The exchange: S's move at P played again and O's answer at `answer`, O's
// string there counted safe; false when O cannot play there.
bool replayExchange(Core& core, MoveTrial& trial, int answer) {
    trial.replay();
    CorePosition& pos = core.position();
    SearchTables& s = core.search();
    if (core.CorePlayMove(answer, 3 - s.work.side) == 0) return false;
    const std::uint8_t id = pos.CoreBoard[answer];
    setStatus(pos, id, StatusSettledSafe);
    if (isRealChain(id)) pos.snapshot.header.ChainFlags[id] = StatusSettledSafe;
    s.LastMoveGroup = 0xFF;
    pos.header.LastCaptureCount = static_cast<std::int16_t>(s.work.captured - std::max<int>(s.trial.captured, 0));
    return true;
}

// The exchange value r with a quarter of the growth of S's colour total
// since the evaluation began, at most 0x21; r itself above 0x20.
int cappedTotal(const Core& core, int r) {
    if (r > Even) return r;
    const EvaluationWork& w = core.search().work;
    const int growth = core.CoreColourTotal(w.side) - w.baseTotal;
    return std::min(r + growth / 4, 0x21);
}

// The empty points of codes 0..19 around a point, on the board.
template <typename Visit>
void aroundPoint(const Core& core, int point, Visit&& visit) {
    const EdgeMask off = core.edgeMask(point);
    for (int code = 0; code < 20; ++code) {
        if (off[static_cast<std::size_t>(code)] != 0) continue;
        const int q = point + NeighbourOffsets[static_cast<std::size_t>(code)];
        if (isGridPoint(q) && core.isEmpty(q) && q != core.position().header.KoPoint) visit(q);
    }
}

// The point judgment of a move at q for `colour`.
int judgmentFor(Core& core, int q, int colour) {
    SearchTables& s = core.search();
    const std::uint8_t evaluated = s.SideToEvaluate;
    s.SideToEvaluate = static_cast<std::uint8_t>(colour);
    const int v = core.searchCandidateValues(q).first;
    s.SideToEvaluate = evaluated;
    return v;
}

}  // namespace

int Core::CoreColourTotal(int colour) const {
    return static_cast<std::int16_t>(pos_.header.HeaderWords[colour == 1 ? 3 : 2]);
}

int Core::CoreAdjustValue(int v) {
    if (v < 0x14) return v;
    const EvaluationWork& w = search_.work;
    int m = (w.side == 1 ? search_.excess1 : search_.excess2)[0];
    int share = 0;
    if (m != 0) {
        m = (m + 1) / 2;
        if (w.side != pos_.header.EngineColour) m = (m + 1) / 2;
        const int n = isGridPoint(w.point) ? search_.values.bonus(w.side, w.point) : 0;
        if (n <= 0) {
            share = m;
        } else if (n >= 16) {
            share = (m + 2) / 3;
        } else {
            const int d = 64 + ValueCurveGains[static_cast<std::size_t>(n)];
            share = (m * 64 + d / 2) / d;
        }
    }
    if (v > Even)
        v += share;
    else if (v == Even)
        v += share - (share / 2 + 1) / 2;
    else
        v += share / 2;
    return std::min(v, 255);
}

int Core::CoreAtariExchange(MoveTrial& trial) {
    EvaluationWork& w = search_.work;
    if (w.keyRank != 0xFF) return -1;
    // The last opposing group touched that stands in atari, not lost.
    const TrialMoveRecord& record = search_.savedTrial;
    int target = 0;
    for (int i = record.opposingCount - 1; i >= 0 && target == 0; --i) {
        const int id = record.opposing[static_cast<std::size_t>(i)].id;
        if (pos_.CoreBoard[record.point] != 0 && isRealChain(id) && pos_.header.ChainStones[id] != 0 &&
            pos_.header.ChainLibs[id] == 1 && !(pos_.header.ChainFlags[id] & FlagDead))
            target = id;
    }
    if (target == 0) return -1;
    std::array<int, 4> libs{};
    if (CoreLibertyList(target, libs) < 1) return -1;
    const int s = w.side;
    // The target read with S to capture and then with O to save it: S must
    // succeed, O's answer is the first move of O's reading unless it is
    // blocked by a ko.
    int a = 0;
    {
        const std::uint8_t keepChain = sw_.KeepChain;
        TacticalReader reader(*this, tactics());
        reader.setMode(TacticalReader::Single);
        reader.beginAttack(target);
        const std::uint8_t attack = reader.readAttack();
        reader.restoreReading();
        std::uint8_t escape = reading::Failure;
        if (reading::isPositive(attack)) {
            reader.takeReadSnapshot();
            reader.beginDefence(target);
            escape = reader.readDefence();
            if (reader.tree().count(reading::DefenceRoot) > 0) a = reader.tree().move(reading::DefenceRoot, 0);
            reader.restoreReading();
        }
        sw_.KeepChain = keepChain;
        if (!reading::isPositive(attack) || static_cast<std::int8_t>(escape) >= 3) return -1;
    }
    if (!isGridPoint(a) || !isEmpty(a)) return -1;
    const int v = w.value;
    const bool ko = pos_.header.KoPoint != 0;
    int b = v;
    if (ko) {
        b = v + 1;
        if (b > Even) b += (b - Even) / 2;
    }
    // S captures the target.
    if (CorePlayMove(libs[0], s) == 0) {
        trial.replay();
        return -1;
    }
    setStatus(pos_, w.chain, StatusSettledSafe);
    pos_.header.LastCaptureCount = static_cast<std::int16_t>(w.captured + std::max<int>(search_.trial.captured, 0));
    const int capture = CoreAnalysisValue();
    if (capture < Even) {
        trial.replay();
        return -1;
    }
    const int captureValue = ko ? Even + (capture - 0x21) / 2 : capture;
    CoreRecordFollowUpGain(w.point, captureValue, s);
    const int oldGain = search_.followUpWork;
    int excess = captureValue - b;
    if (ko) excess = excess * 2 / 3;
    if (excess > 0) b += excess;
    // The opponent answers at the liberty instead.
    if (!replayExchange(*this, trial, a)) {
        trial.replay();
        return std::min(b, 255);
    }
    CoreResetGroupStatus();
    const std::uint8_t saved = pos_.CoreBoard[a];
    CoreFullStatus(saved);
    setStatus(pos_, saved, StatusSettledSafe);
    int r = CoreAnalysisValue();
    if (r < Even)
        (s == 1 ? search_.FollowUpGain1 : search_.FollowUpGain2)[w.point] = static_cast<std::uint8_t>(oldGain);
    trial.replay();
    if (r <= Even && v < Even) return -1;
    const int t = cappedTotal(*this, r);
    r = CoreAdjustValue(r);
    int answer = r >= b ? b : CoreBestSecondMove(trial, a, target, b, r, t);
    if (pos_.header.Level < 6 && answer > v) answer = v;
    w.decision = 2;
    return std::clamp(answer, 0, 255);
}

int Core::CoreBestSecondMove(MoveTrial& trial, int answer, int target, int b, int r, int t) {
    EvaluationWork& w = search_.work;
    const int s = w.side;
    const int v = w.value;
    std::vector<int> candidates;
    if (!replayExchange(*this, trial, answer)) {
        trial.replay();
        return r;
    }
    auto add = [&](int q) {
        if (!isGridPoint(q) || !isEmpty(q) || q == pos_.header.KoPoint ||
            std::find(candidates.begin(), candidates.end(), q) != candidates.end())
            return;
        const KoFieldsGuard keepKo(pos_.header);
        const TrialMoveRecord keep = search_.trial;
        const int libs = CoreTrialMove(q, s);
        search_.trial = keep;
        if (libs >= 1) candidates.push_back(q);
    };
    // Points the judgment values above S's base bonus. (Its values of 4 and
    // more under a low count byte are not taken: the judgment keeps no count.)
    auto judged = [&](int q) {
        const int j = judgmentFor(*this, q, s);
        if (j > 0 && j > search_.values.baseBonus(s, q)) add(q);
    };
    aroundPoint(*this, w.point, judged);
    const EdgeMask nearP = edgeMask(w.point);
    aroundPoint(*this, answer, [&](int q) {
        for (int code = 0; code < 20; ++code)
            if (nearP[static_cast<std::size_t>(code)] == 0 &&
                w.point + NeighbourOffsets[static_cast<std::size_t>(code)] == q)
                return;
        judged(q);
    });
    // The emptied points of the exchange's log: where a group of O that was
    // settled, or one of S, gave way.
    const UndoLog& log = search_.undo;
    for (int i = 0; i < log.top; ++i) {
        const UndoEntry& e = log.entries[static_cast<std::size_t>(i)];
        const int group = e.before;
        if (!isGridPoint(e.point) || !isRealChain(group)) continue;
        if (chainColour(group) == s || pos_.snapshot.header.ChainFlags[group] >= 0xE0) add(e.point);
    }
    if (isRealChain(target) && pos_.header.ChainStones[target] != 0 && pos_.header.ChainLibs[target] == 1) {
        std::array<int, 4> libs{};
        if (CoreLibertyList(target, libs) >= 1) add(libs[0]);
        WeakNeighbours weak;
        if (CoreListWeakNeighbours(target, 1, weak))
            for (int i = 0; i < weak.count; ++i)
                if (CoreLibertyList(weak.ids[static_cast<std::size_t>(i)], libs) >= 1) add(libs[0]);
    }
    int best = r;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (!replayExchange(*this, trial, answer) || CorePlayMove(*it, s) <= 1) continue;
        CoreQuickStatus(pos_.CoreBoard[answer]);
        for (const int q : {w.point, *it}) {
            const std::uint8_t id = pos_.CoreBoard[q];
            if (q != w.point && id == pos_.CoreBoard[w.point]) continue;
            const std::uint8_t status = CoreQuickStatus(id);
            if (!(status & 0xC0)) CoreMarkGroupLost(id);
        }
        int x = CoreAnalysisValue();
        if (x > v) {
            x = v + (x - v + 1) / 2;
            const int excess = x - v;
            const int kept = t > Even ? excess : t == Even ? excess * 3 / 4 : t >= 0x14 ? excess / 2 : excess / 4;
            x = v + kept;
        }
        if (x >= b) {
            trial.replay();
            return b;
        }
        best = std::max(best, x);
    }
    trial.replay();
    return best;
}

int Core::CoreOpponentCounter(MoveTrial& trial) {
    EvaluationWork& w = search_.work;
    const int o = 3 - w.side;
    std::vector<int> points;
    aroundPoint(*this, w.point, [&](int q) {
        if (points.size() >= 4) return;
        const int j = judgmentFor(*this, q, o);
        const int base = search_.values.baseBonus(o, q);
        if ((j >= 8 && j > base) || (j >= 6 && base <= 0)) points.push_back(q);
    });
    if (points.empty()) return -1;
    int b = w.value;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (!replayExchange(*this, trial, *it)) continue;
        CoreResetGroupStatus();
        CoreFullStatus(pos_.CoreBoard[w.point]);
        int r = CoreAnalysisValue();
        const int t = cappedTotal(*this, r);
        r = CoreAdjustValue(r);
        b = r >= b ? b : CoreBestSecondMove(trial, *it, 0, b, r, t);
    }
    trial.replay();
    w.decision = 2;
    return b;
}

int Core::CoreAnswerValue(MoveTrial& trial, int answer) {
    EvaluationWork& w = search_.work;
    const int v = w.value;
    const int s = w.side;
    const int o = 3 - s;
    // O's balance as the move left it, from O's side.
    const int before = CoreBalanceFor(o);
    if (CorePlayMove(answer, o) == 0) {
        trial.replay();
        return v;
    }
    const int theirCaptures = std::max<int>(search_.trial.captured, 0);
    CoreFullStatus(pos_.CoreBoard[answer]);
    // S's string: gone when the answer captured it, else judged as the
    // evaluation found it.
    const std::uint8_t at = pos_.CoreBoard[w.point];
    bool oldSafe = false;
    if (at == 0 || at == OffBoard) {
        setStatus(pos_, w.chain, FlagsFree);
    } else {
        oldSafe = pos_.header.ChainFlags[at] == StatusSettledSafe;
        setStatus(pos_, at, w.working);
    }
    // The position judged from O's side, the answer being O's move.
    const std::uint8_t mover = pos_.SideToMove;
    pos_.SideToMove = static_cast<std::uint8_t>(o);
    search_.SideToEvaluate = static_cast<std::uint8_t>(o);
    CoreAnalysis();
    const int change = -eval_.LastScore;
    pos_.SideToMove = mover;
    search_.SideToEvaluate = static_cast<std::uint8_t>(s);
    search_.ViewedColour = static_cast<std::uint8_t>(o);
    const int balance = CoreBalanceFor(o);
    if (balance <= 0) {
        trial.replay();
        return v;
    }
    // The answer took a large gain and presses S's string, which joined
    // others, in a region that is given up: the move is worth nothing.
    if (balance - before >= 12 && isRealChain(at) && pos_.header.ChainStones[at] > 1 &&
        pos_.header.ChainLibs[at] < pos_.snapshot.header.ChainLibs[at]) {
        const int region = CoreRegionAt(w.point);
        const int kind = region != 0 ? pos_.GroupState[region] : 0;
        if (kind >= 0xE5 && kind <= 0xFE) {
            trial.replay();
            return 0;
        }
    }
    pos_.header.LastCaptureCount = static_cast<std::int16_t>(w.captured - theirCaptures);
    // S's side of the change, converted once (the analysis already scaled
    // it for a pending ko).
    const std::uint16_t scaling = eval_.ScalingFlag;
    eval_.ScalingFlag = 0;
    const int converted = CoreScoreToValue(change);
    eval_.ScalingFlag = scaling;
    int value = CoreMoveGain(converted);
    const bool snapshotSafe = isRealChain(at) && pos_.snapshot.header.ChainFlags[at] == StatusSettledSafe;
    trial.replay();
    if (value < Even) return value;
    if (v < Even) return v;
    if (oldSafe || snapshotSafe) value = CoreAdjustValue(value);
    return std::min(value, v);
}

int Core::CoreTwoAnswerValue(MoveTrial& trial, int a, int b) {
    EvaluationWork& w = search_.work;
    const int s = w.side;
    auto line = [&](int first, int second) {
        trial.replay();
        if (CorePlayMove(first, 3 - s) == 0) return w.value;
        CorePlayMove(second, s);
        const std::uint8_t at = pos_.CoreBoard[w.point];
        if (isRealChain(at)) {
            CoreFullStatus(at);
            pos_.header.ChainFlags[at] = w.working;
            if (w.working & FlagDead) CoreMarkGroupLost(at);
        }
        CoreRestoreTotals();
        return CoreAnalysisValue();
    };
    const int r1 = line(a, b);
    const int r2 = line(b, a);
    trial.replay();
    int r = std::min(r1, r2);
    if (r > w.value) r -= (r - w.value) / 2;
    w.value = r;
    w.decision = 2;
    return r;
}

}  // namespace nuvrad
