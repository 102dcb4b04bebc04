// Exchanges of the move evaluation: the share of the side's largest excess
// added to a value, the atari exchange (the opponent saves a group the move
// put in atari, or loses it), and the values after the opponent's answers
// that the shape rules name.

#include "Core.h"
#include "MoveTrial.h"

#include <algorithm>

namespace nuvrad {

namespace {

constexpr int Even = 0x20;

bool isRealChain(int id) { return id > 0 && id < LoneIdFirst; }

void setStatus(CorePosition& pos, int id, std::uint8_t v)
{
    if (isRealChain(id) && pos.header.ChainStones[id] != 0)
        pos.header.ChainFlags[id] = v;
}

}  // namespace

int Core::CoreAdjustValue(int v)
{
    if (v < 0x14)
        return v;
    const EvaluationWork& w = search_.work;
    int m = (w.side == 1 ? search_.excess1 : search_.excess2)[0];
    int share = 0;
    if (m != 0) {
        m = (m + 1) / 2;
        if (w.side != pos_.header.EngineColour)
            m = (m + 1) / 2;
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

int Core::CoreAtariExchange(MoveTrial& trial)
{
    EvaluationWork& w = search_.work;
    if (w.keyRank != 0xFF)
        return -1;
    // The last opposing group touched that stands in atari, not lost.
    const TrialMoveRecord& record = search_.savedTrial;
    int target = 0;
    for (int i = record.opposingCount - 1; i >= 0 && target == 0; --i) {
        const int id = record.opposing[static_cast<std::size_t>(i)].id;
        if (pos_.CoreBoard[record.point] != 0 && isRealChain(id) && pos_.header.ChainStones[id] != 0 &&
            pos_.header.ChainLibs[id] == 1 && !(pos_.header.ChainFlags[id] & FlagDead))
            target = id;
    }
    if (target == 0)
        return -1;
    std::array<int, 4> libs{};
    if (CoreLibertyList(target, libs) < 1)
        return -1;
    const int a = libs[0];
    const int s = w.side;
    const int o = 3 - s;
    // The opponent's escape at the liberty: impossible, or clean, decides nothing.
    {
        const KoFieldsGuard keepKo(pos_.header);
        const TrialMoveRecord keep = search_.trial;
        const int escape = CoreTrialMove(a, o);
        search_.trial = keep;
        if (escape < 2 || escape >= 4)
            return -1;
    }
    const int v = w.value;
    const bool ko = pos_.header.KoPoint != 0;
    int b = v;
    if (ko) {
        b = v + 1;
        if (b > Even)
            b += (b - Even) / 2;
    }
    // S captures the target.
    if (CorePlayMove(a, s) == 0) {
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
    if (ko)
        excess = excess * 2 / 3;
    if (excess > 0)
        b += excess;
    // The opponent answers at the liberty instead.
    trial.replay();
    if (CorePlayMove(a, o) == 0) {
        trial.replay();
        return std::min(b, 255);
    }
    const std::uint8_t saved = pos_.CoreBoard[a];
    search_.LastMoveGroup = 0xFF;
    pos_.header.LastCaptureCount = static_cast<std::int16_t>(w.captured - std::max<int>(search_.trial.captured, 0));
    CoreResetGroupStatus();
    CoreFullStatus(saved);
    setStatus(pos_, saved, StatusSettledSafe);
    if (isRealChain(saved))
        pos_.snapshot.header.ChainFlags[saved] = StatusSettledSafe;
    int r = CoreAnalysisValue();
    if (r < Even)
        (s == 1 ? search_.FollowUpGain1 : search_.FollowUpGain2)[w.point] = static_cast<std::uint8_t>(oldGain);
    trial.replay();
    if (r <= Even && v < Even)
        return -1;
    r = CoreAdjustValue(r);
    int answer = r >= b ? b : r;
    if (pos_.header.Level < 6 && answer > v)
        answer = v;
    w.decision = 2;
    return std::clamp(answer, 0, 255);
}

int Core::CoreAnswerValue(MoveTrial& trial, int answer)
{
    EvaluationWork& w = search_.work;
    const int v = w.value;
    const int s = w.side;
    if (CorePlayMove(answer, 3 - s) == 0) {
        trial.replay();
        return v;
    }
    const std::uint8_t at = pos_.CoreBoard[w.point];
    std::uint8_t oldStatus = StatusSettledSafe;
    if (isRealChain(at)) {
        oldStatus = pos_.header.ChainFlags[at];
        pos_.header.ChainFlags[at] = w.working;
    }
    pos_.header.LastCaptureCount = static_cast<std::int16_t>(w.captured - std::max<int>(search_.trial.captured, 0));
    int value = CoreAnalysisValue();
    const int gained = CoreBalanceFor(3 - s);
    trial.replay();
    if (gained <= 0)
        return v;
    if (value < Even)
        return value;
    if (v < Even)
        return v;
    if (oldStatus == StatusSettledSafe)
        value = CoreAdjustValue(value);
    return std::min(value, v);
}

int Core::CoreTwoAnswerValue(MoveTrial& trial, int a, int b)
{
    EvaluationWork& w = search_.work;
    const int s = w.side;
    auto line = [&](int first, int second) {
        trial.replay();
        if (CorePlayMove(first, 3 - s) == 0)
            return w.value;
        CorePlayMove(second, s);
        const std::uint8_t at = pos_.CoreBoard[w.point];
        if (isRealChain(at)) {
            CoreFullStatus(at);
            pos_.header.ChainFlags[at] = w.working;
            if (w.working & FlagDead)
                CoreMarkGroupLost(at);
        }
        CoreRestoreTotals();
        return CoreAnalysisValue();
    };
    const int r1 = line(a, b);
    const int r2 = line(b, a);
    trial.replay();
    int r = std::min(r1, r2);
    if (r > w.value)
        r -= (r - w.value) / 2;
    w.value = r;
    w.decision = 2;
    return r;
}

}  // namespace nuvrad
