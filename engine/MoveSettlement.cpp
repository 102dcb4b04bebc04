// The settlement after an evaluated move (key points applied, group states
// fixed, the gain accounting, the full value and the bonus of the point),
// the answer test of an opponent's answer and the forcing-move test.

#include "Core.h"
#include "MoveTrial.h"
#include "TacticalReader.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

namespace {

constexpr int Even = 0x20;

bool isRealChain(int id) { return id > 0 && id < LoneIdFirst; }
bool isStone(std::uint8_t v) { return v != 0 && v != OffBoard; }

enum class KeyPass { First, Record, WithoutRecord };

// The key-point lists of the chain judgment applied to the evaluated move.
class KeyPoints {
public:
    explicit KeyPoints(Core& core) : core_(core), pos_(core.position()), t_(core.tactics()), w_(core.search().work) {}

    void apply(KeyPass pass) {
        PositionHeader& h = pos_.header;
        const int highest = std::min<int>(h.ChainStones[0], LoneIdFirst - 1);
        bool pending = false;
        for (int b = 1; b <= highest; ++b) {
            const bool own = chainColour(b) == w_.side;
            const int record =
                own ? t_.DefenceKeys[static_cast<std::size_t>(b)] : t_.AttackKeys[static_cast<std::size_t>(b)];
            if (record < 2 || record >= KeyRecordLimit || t_.KeyPoints[static_cast<std::size_t>(record)] == 0) continue;
            const int second = t_.KeyPoints[static_cast<std::size_t>(record + 1)];
            if (second == 0) {
                applyList(b, record);
                continue;
            }
            if (own) {
                if (saved(b) >= 0x20 && saved(second) >= 0x20) applyList(b, record);
                continue;
            }
            if (pass == KeyPass::First && !pending) {
                if (applyList(b, record)) {
                    pending = true;
                    w_.keyRecord = true;
                    w_.recordSecond = second;
                    w_.recordGroup = b;
                }
            } else if (pass == KeyPass::Record && b == w_.recordGroup) {
                applyList(b, record);
            }
        }
    }

private:
    std::uint8_t saved(int id) const { return w_.statusBefore[static_cast<std::size_t>(id & ChainIdField)]; }

    void makeSafe(int id) {
        PositionHeader& h = pos_.header;
        if (isRealChain(id) && h.ChainStones[id] != 0 && !(h.ChainFlags[id] & StatusKilled) &&
            chainColour(id) == w_.side)
            h.ChainFlags[id] = StatusSettledSafe;
    }

    // Applies the entries of the list at `record` that name the point;
    // whether one did.
    bool applyList(int b, int record) {
        const int count = t_.KeyPoints[static_cast<std::size_t>(record)];
        const int second = t_.KeyPoints[static_cast<std::size_t>(record + 1)];
        bool matched = false;
        for (int i = 0; i < count; ++i) {
            const int at = record + 2 + 3 * i;
            if (at + 2 >= KeyAreaBytes) break;
            const int point =
                t_.KeyPoints[static_cast<std::size_t>(at)] | (t_.KeyPoints[static_cast<std::size_t>(at + 1)] << 8);
            const int r = t_.KeyPoints[static_cast<std::size_t>(at + 2)];
            if (point != w_.point || r == 0xFF) continue;
            matched = true;
            PositionHeader& h = pos_.header;
            if (r == 0xFE) {
                if (w_.side != h.EngineColour && isRealChain(b) && h.ChainStones[b] != 0)
                    h.ChainFlags[b] = StatusOwnerFirst;
                continue;
            }
            const int rank = (r < 2 && saved(b) != StatusOwnerFirst) ? 2 : r;
            w_.keyRank = std::min(w_.keyRank, rank);
            if (chainColour(b) != w_.side)
                core_.CoreMarkGroupLost(b);
            else
                makeSafe(b);
            makeSafe(second);
        }
        return matched;
    }

    Core& core_;
    CorePosition& pos_;
    TacticalTables& t_;
    EvaluationWork& w_;
};

// Steps 2 to 4 of the settlement: the value of the move.
int settlePass(Core& core, KeyPass pass) {
    CorePosition& pos = core.position();
    PositionHeader& h = pos.header;
    EvaluationWork& w = core.search().work;
    const int g = w.chain;
    if (isRealChain(g)) h.ChainFlags[g] = w.found;
    KeyPoints(core).apply(pass);
    if (isRealChain(g)) {
        if ((w.working & 0x0C) && !(h.ChainFlags[g] & FlagSafe))
            h.ChainFlags[g] = w.working;
        else
            w.working = h.ChainFlags[g];
    }
    pos.snapshot.header.ChainFlags = h.ChainFlags;
    if (isRealChain(g)) pos.snapshot.header.ChainFlags[g] = w.working;
    h.LastCaptureCount = static_cast<std::int16_t>(w.captured);
    int v = core.CoreAnalysisValue();
    if ((v == 0x1E || v == 0x1F) && h.KoPoint != 0) v = Even;
    core.search().values.fullValue(w.side, w.point) = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
    return v;
}

// The bonus of S at P: what the move captures, saves or threatens, as an
// extra that the move choice adds to the point.
void raiseBonus(Core& core) {
    CorePosition& pos = core.position();
    const PositionHeader& h = pos.header;
    const PositionSnapshot& snap = pos.snapshot;
    const PositionHeader& was = snap.header;
    const TacticalTables& keys = core.tactics();
    const RegionSnapshot& regions = core.search().regions;
    EvaluationWork& w = core.search().work;
    MoveEvaluationTables& t = core.search().values;
    const int s = w.side;
    const int p = w.point;
    const int base = t.baseBonus(s, p);
    // 1. The danger extra from S's danger marks at P, raised by the regions
    // at or around P.
    int e = -5;
    int dangerBase = 0x18;
    const std::uint8_t marks = core.CoreKeptMarks(p) & DangerMarks & colourMarks(s);
    if (marks & EyeMarkCostly) {
        dangerBase = 0x20;
        e = 0;
    } else if (marks & EyeMarkQuarter) {
        dangerBase = 0x30;
        e = 0x10;
    }
    e = core.CoreRegionExtra(p, dangerBase, e);
    // 2. Groups captured or lost (the opponent's) and saved (S's own).
    bool raised = false;
    int runningMax = base;
    std::array<int, 16> collected{};
    int regionCount = 0;
    auto collect = [&](int r) {
        if (r <= 0 || r > UnitHighest || ((r & 1) != 0) != (s == 1) || regionCount >= 16) return;
        for (int i = 0; i < regionCount; ++i)
            if (collected[static_cast<std::size_t>(i)] == r) return;
        collected[static_cast<std::size_t>(regionCount++)] = r;
    };
    auto keyPointsOf = [&](int record, auto&& visit) {
        if (record < 2 || record >= KeyRecordLimit) return;
        const int count = keys.KeyPoints[static_cast<std::size_t>(record)];
        for (int i = 0; i < count; ++i) {
            const int at = record + 2 + 3 * i;
            if (at + 2 >= KeyAreaBytes) break;
            const int q =
                keys.KeyPoints[static_cast<std::size_t>(at)] | (keys.KeyPoints[static_cast<std::size_t>(at + 1)] << 8);
            if (isGridPoint(q)) visit(q);
        }
    };
    auto regionsAround = [&](int id) {
        if (!regions.taken) return;
        for (int q = FirstPoint; q <= LastPoint; ++q) {
            if (snap.board[q] != id) continue;
            for (int d : {-1, -GridWidth, 1, GridWidth}) {
                const int n = q + d;
                if (!isGridPoint(n)) continue;
                collect(regions.region[n]);
                if (snap.board[n] == 0)
                    for (int d2 : {-1, -GridWidth, 1, GridWidth})
                        if (isGridPoint(n + d2)) collect(regions.region[n + d2]);
            }
        }
    };
    const int highest = std::min<int>(std::max(h.ChainStones[0], was.ChainStones[0]), LoneIdFirst - 1);
    for (int id = 1; id <= highest; ++id) {
        const std::uint8_t before = w.statusBefore[static_cast<std::size_t>(id)];
        if ((before & (FlagDead | FlagSafe)) || was.ChainStones[id] == 0) continue;
        int first = 0;
        for (int q = FirstPoint; q <= LastPoint && first == 0; ++q)
            if (snap.board[q] == id) first = q;
        // A group gone whose first point another group holds now is judged
        // by that group.
        int now = id;
        if (first != 0 && pos.CoreBoard[first] != id && isStone(pos.CoreBoard[first])) now = pos.CoreBoard[first];
        const bool gone = now == id && (h.ChainStones[id] == 0 || first == 0 || pos.CoreBoard[first] != id);
        const std::uint8_t status = gone ? StatusLost : h.ChainFlags[now];
        const int stones = was.ChainStones[id];
        if (chainColour(id) != s && (gone || (status & FlagDead))) {
            keyPointsOf(keys.AttackKeys[static_cast<std::size_t>(id)],
                        [&](int q) { runningMax = std::max(runningMax, t.baseBonus(s, q)); });
            regionsAround(id);
            e += stones + 6;
            raised = true;
        } else if (chainColour(id) == s && !gone && (status & FlagSafe) && !(status & FlagDead)) {
            if (before < 0x50) {
                keyPointsOf(keys.DefenceKeys[static_cast<std::size_t>(id)],
                            [&](int q) { runningMax = std::max(runningMax, t.baseBonus(s, q)); });
                regionsAround(id);
                e += stones + 6;
            } else {
                e += stones / 2;
            }
            raised = true;
        }
    }
    // 3. Nothing raised: the extra is 0, and without a key point, a record
    // or danger marks the bonus is only the base bonus. The danger marks
    // and the regions of step 1 raise the extra as the groups do.
    std::int8_t& bonus = t.bonus(s, p);
    if ((!raised && e <= -5) || e < -5) {
        e = 0;
        if (w.keyRank == 0xFF && !w.keyRecord && marks == 0) {
            bonus = static_cast<std::int8_t>(std::max<int>(bonus, base));
            return;
        }
    } else {
        e = e / 2 + (w.captured > 0 ? w.captured + 4 : 0) + 2;
        e = std::min(e, Even) / 4;
    }
    // 4. The regions collected.
    if (regionCount >= 2 || w.keyRank == 1) ++e;
    if (regionCount > 0) {
        int x = regionCount >= 2 ? 0x18 : 8;
        for (int i = 0; i < regionCount; ++i)
            x = std::clamp(x + regions.size[collected[static_cast<std::size_t>(i)]] - 0x10, 0, 0xFC);
        e += x / 8;
    }
    // 5. The candidate.
    int candidate = base;
    if (w.keyRecord) {
        candidate = Core::CoreCombineValues(std::max(candidate, 4), e);
        candidate = std::max(candidate, e + 1);
    } else if (base < 0) {
        candidate = std::max(0, base - std::min(runningMax, 0) + e);
    }
    bonus = static_cast<std::int8_t>(std::clamp(std::max<int>(bonus, candidate), -128, 127));
}

}  // namespace

int Core::CoreRegionExtra(int point, int base, int e) const {
    const RegionSnapshot& r = search_.regions;
    if (!r.taken || !isGridPoint(point)) return e;
    std::array<int, 4> around{};
    int n = 0;
    if (r.region[point] != 0) {
        around[0] = r.region[point];
        n = 1;
    } else {
        for (int d : {-1, -GridWidth, 1, GridWidth})
            if (isGridPoint(point + d)) around[static_cast<std::size_t>(n++)] = r.region[point + d];
    }
    // The units keep no offset term; their strength (life score) stands for
    // it, 0x12 being a unit just short of the full strength of 0x18.
    const bool flatEdge = pos_.PointLine[point] == 2 && pos_.snapshot.SavedAreaValue[point] == 0;
    for (int i = 0; i < n; ++i) {
        const int u = around[static_cast<std::size_t>(i)];
        if (u <= 0 || u > UnitHighest || r.kind[u] < 1 || r.kind[u] > 0xFC) continue;
        int d = std::abs(r.strength[u] - 0x12);
        if (!flatEdge) d += 2 * r.depth[u];
        d *= 2;
        if (d >= 12) continue;
        const int x = std::abs(r.kind[u] / 2 - 0x3F) / 8;
        const int k = x + x / 2;
        if (k >= 12) continue;
        d = std::max(d, k);
        const int c = ((12 - d) * base + 6) / 12 - 5;
        if (c >= 0) e = std::max(e, c);
    }
    return e;
}

Core::CoreReading Core::CoreReadNewString(int chain) {
    CoreReading out;
    const PositionHeader& h = pos_.header;
    if (!isRealChain(chain) || h.ChainLibs[chain] == 0 || h.ChainLibs[chain] > 3) return out;
    const std::uint8_t keep = sw_.KeepChain;
    TacticalReader reader(*this, tactics());
    reader.setMode(TacticalReader::Single);
    reader.beginAttack(chain);
    const std::uint8_t r = reader.readAttack();
    const ReadingTree& tree = reader.tree();
    if (tree.count(reading::AttackRoot) > 0) {
        const int first = tree.move(reading::AttackRoot, 0);
        if (isGridPoint(first)) {
            out.answer = first;
            out.flag = 1;
        }
    }
    reader.restoreReading();
    sw_.KeepChain = keep;
    out.result = reading::isPositive(r) ? 1 : reading::isNegative(r) ? -1 : 0;
    return out;
}

int Core::CoreReadAnswer(int chain, int answer) {
    if (!isRealChain(chain) || !isGridPoint(answer) || CorePlayMove(answer, 3 - chainColour(chain)) == 0) return 0;
    const PositionHeader& h = pos_.header;
    if (h.ChainLibs[chain] == 0) return -1;
    if (h.ChainLibs[chain] > 3) return 1;
    const std::uint8_t keep = sw_.KeepChain;
    TacticalReader reader(*this, tactics());
    reader.setMode(TacticalReader::Single);
    reader.takeReadSnapshot();
    reader.beginDefence(chain);
    const std::uint8_t r = reader.readDefence();
    reader.restoreReading();
    sw_.KeepChain = keep;
    return reading::isPositive(r) ? 1 : reading::isNegative(r) ? -1 : 0;
}

int Core::CoreBalanceFor(int colour) const {
    const int b = pos_.header.lastEvaluation() - search_.BalanceAtSnapshot;
    return colour == 2 ? -b : b;
}

int Core::CoreAnalysisValue() { return CoreAnalysisValue(3 - search_.work.side); }

int Core::CoreAnalysisValue(int viewed) {
    const int s = search_.work.side;
    const std::uint8_t mover = pos_.SideToMove;
    pos_.SideToMove = static_cast<std::uint8_t>(s);
    search_.SideToEvaluate = static_cast<std::uint8_t>(s);
    search_.ViewedColour = static_cast<std::uint8_t>(viewed);
    const int v = CoreAnalysis();
    pos_.SideToMove = mover;
    return CoreMoveGain(v);
}

int Core::CoreAnalysisValue(const std::function<void()>& between) {
    const int s = search_.work.side;
    const std::uint8_t mover = pos_.SideToMove;
    pos_.SideToMove = static_cast<std::uint8_t>(s);
    search_.SideToEvaluate = static_cast<std::uint8_t>(s);
    search_.ViewedColour = static_cast<std::uint8_t>(3 - s);
    int v = 0;
    if (CoreAnalysisOpen()) {
        between();
        v = CoreAnalysisClose();
    }
    pos_.SideToMove = mover;
    return v;
}

int Core::CoreSettleAfterMove(MoveTrial& trial) {
    EvaluationWork& w = search_.work;
    w.keyRank = 0xFF;
    w.keyRecord = false;
    const ChainTable flags = pos_.header.ChainFlags;
    int v = settlePass(*this, KeyPass::First);
    if (w.mode == ModeNormal && (pos_.PointMarks[w.point] & MarkEvaluate)) raiseBonus(*this);
    if (!w.keyRecord) return v;
    // The record's group taken alone, and dropped when it serves S worse.
    const int before = CoreBalanceFor(w.side);
    const EvaluationWork kept = w;
    auto again = [&](KeyPass pass) {
        trial.replay();
        w = kept;
        w.keyRecord = pass == KeyPass::Record;
        pos_.header.ChainFlags = flags;
        return settlePass(*this, pass);
    };
    v = again(KeyPass::Record);
    if (CoreBalanceFor(w.side) < before) v = again(KeyPass::WithoutRecord);
    return v;
}

int Core::CoreAnswerTest(MoveTrial& trial, int answer) {
    (void)trial;
    EvaluationWork& w = search_.work;
    const int s = w.side;
    PositionHeader& h = pos_.header;
    if (!isGridPoint(answer) || !isStone(pos_.CoreBoard[answer])) return -1;
    // The balance as the analysis views it: from the side that answered.
    const int before = CoreBalanceFor(3 - s);
    const int theirCaptures = std::max<int>(search_.trial.captured, 0);
    bool takenBack = false;
    const std::uint8_t answerChain = pos_.CoreBoard[answer];
    if (h.ChainLibs[answerChain] == 1 && h.KoPoint == 0) {
        std::array<int, 4> libs{};
        if ((isRealChain(answerChain) || isLoneStoneId(answerChain)) && CoreLibertyList(answerChain, libs) >= 1) {
            const int lib = libs[0];
            if (CorePlayMove(lib, s) != 0) {
                takenBack = true;
                const std::uint8_t was = pos_.snapshot.board[lib];
                const std::uint8_t made = pos_.CoreBoard[lib];
                if (isRealChain(made) && isRealChain(was)) h.ChainFlags[made] = pos_.snapshot.header.ChainFlags[was];
                h.LastCaptureCount =
                    static_cast<std::int16_t>(w.captured + std::max<int>(search_.trial.captured, 0) - theirCaptures);
            }
        }
    }
    if (!takenBack) h.LastCaptureCount = static_cast<std::int16_t>(w.captured - theirCaptures);
    search_.LastMoveGroup = 0xFF;
    int value = CoreAnalysisValue();
    const int b = CoreBalanceFor(3 - s);
    // The answer gains the answering side nothing: the move keeps its value;
    // more than it had before the answer: the move has none.
    if (b <= 0) return w.value;
    if (b > before) return -1;
    if (value < Even) return -1;
    if (takenBack) value = std::min(255, value + (value + 1) / 2);
    if (w.value < Even) return -1;
    return std::min(value, w.value);
}

int Core::CoreTestForcingMove(int point, int colour, int& answer) {
    answer = 0;
    if (!isGridPoint(point) || (colour != 1 && colour != 2) || !isEmpty(point)) return 0;
    EvaluationWork& w = search_.work;
    w = {};
    w.mode = ModeForcingTest;
    w.point = point;
    w.side = colour;
    MoveTrial trial(*this, point, colour);
    w.statusBefore = pos_.header.ChainFlags;
    search_.undo.top = 0;
    const int libs = CorePlayMove(point, colour);
    const TrialMoveRecord record = search_.trial;
    if (libs == 0 || (record.joinedCount == 0 && record.opposingCount == 0)) return 0;
    if (libs == 1) {
        // A self-atari is judged as the move evaluation judges one; it
        // answers no forcing mark.
        CoreJudgeTrialMove(trial);
        return 0;
    }
    bool joinedSafe = true;
    for (int i = 0; i < record.joinedCount; ++i)
        joinedSafe = joinedSafe && (w.statusBefore[record.joined[static_cast<std::size_t>(i)].id] & FlagSafe);
    if (!((record.joinedCount > 0 && joinedSafe && libs <= 3) || (record.joinedCount == 0 && libs == 2))) return 0;
    CoreSaveTrialRecord();
    w.chain = search_.LastMoveGroup;
    w.liberties = libs;
    w.captured = std::max<int>(record.captured, 0);
    w.found = w.working = CoreFullStatus(w.chain);
    // 3. The reading of the string made names the opponent's answer A.
    const CoreReading read = CoreReadNewString(w.chain);
    const int a = read.answer;
    if (read.result > 0) {
        // The string can be taken: the move must gain even so, and keep its
        // gain after the opponent's answer at A, to be no forcing move.
        CoreMarkNeighboursUnsettled(w.chain);
        w.value = CoreSettleAfterMove(trial);
        if (w.value > Even) {
            if (CoreKeptMarks(point) & DangerMarks) return 0;
            if (isGridPoint(a) && CorePlayMove(a, 3 - colour) != 0 && CoreAnswerTest(trial, a) > Even) return 0;
        }
    } else {
        if (read.flag == 0) return 0;
        // The string against the answer at A: a string of two liberties that
        // lives goes on, and any string that is not taken once more read; the
        // reader answers the same when read again, so one reading serves both.
        if (CoreReadAnswer(w.chain, a) < 0) return 0;
        // Settled with the string safe, the move alone must gain nothing.
        trial.replay();
        w.found = w.working = StatusSettledSafe;
        CoreMarkNeighboursUnsettled(w.chain);
        w.value = CoreSettleAfterMove(trial);
        if (w.value >= Even) return 0;
        answer = a;
        return 0x100;
    }
    // The connection threat: the opponent captures the string made at a
    // point where the string would join another friendly group.
    trial.replay();
    if (record.joinedCount == 0 && libs > 2) return 0;
    const PositionSnapshot& before = pos_.snapshot;
    if (record.captured > 0) {
        // After a capture: the opponent answers, and the mover fills the
        // last liberty of its string where a captured stone stood.
        if (a != 0 && isEmpty(a)) CorePlayMove(a, 3 - colour);
        std::array<int, 4> libsOf{};
        int n = 0;
        const int id = pos_.CoreBoard[point];
        if (id >= LoneIdFirst) {
            for (std::size_t side = 0; side < 4; ++side)
                if (isEmpty(point + NeighbourOffsets[side]))
                    libsOf[static_cast<std::size_t>(n++)] = point + NeighbourOffsets[side];
        } else if (id != 0) {
            n = CoreLibertyList(id, libsOf);
        }
        int fill = 0;
        for (int i = 0; i < n; ++i)
            if (before.board[libsOf[static_cast<std::size_t>(i)]] != 0) fill = libsOf[static_cast<std::size_t>(i)];
        if (fill == 0 || CorePlayMove(fill, colour) <= 1) return 0;
    }
    const int g = pos_.CoreBoard[point];
    int x = 0;
    if (CoreReadCapture(g, x) <= 0 || !isGridPoint(x)) return 0;
    if (before.board[x] != 0 || x == before.header.KoPoint) return 0;
    bool joinsAnother = false;
    for (std::size_t side = 0; side < 4; ++side) {
        const std::uint8_t id = pos_.CoreBoard[x + NeighbourOffsets[side]];
        joinsAnother = joinsAnother || (id != 0 && id != OffBoard && id != g && chainColour(id) == colour);
    }
    const TrialMoveRecord keep = search_.trial;
    const bool legal = CoreTrialMove(x, colour) > 0;
    search_.trial = keep;
    if (!joinsAnother || !legal) return 0;
    answer = x;
    return 0x100;
}

}  // namespace nuvrad
