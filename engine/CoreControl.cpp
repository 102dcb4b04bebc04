// Game control of the core: the bridge routines, pass, bookkeeping, the
// territory wrapper with its status pass, the score estimate and the search
// budget.

#include "Core.h"

#include <algorithm>

namespace nuvrad {

namespace {

// Runs the game operations a caller may start so that an abandoned one leaves a consistent
// position, and keeps the counters that belong to the move record. The bridge routines hand their
// work to runBridge as a body; interruptCheck throws CoreAbandon, which unwinds to runBridge,
// where the saved counters go back and the record is replayed. The territory estimate runs in a
// fixed order: chain judgment, keepJudgment, evaluation, statusPass and last estimateScore, which
// reads the Judged tables that the earlier steps leave in pos_.
constexpr std::uint8_t PseudoIdFirst = MarkedIdFirst;
// The pseudo ids a marked stone takes after the status pass (+ 1 for colour 1):
// dead, unsettled and settled.
constexpr int PseudoDead = 0x78, PseudoUnsettled = 0x7A, PseudoSettled = 0x7E;
// PointStatus of an unsettled stone: this bit and the colour that would own it.
constexpr int StatusUnsettled = 0x80;

}  // namespace

// Returns true when the body ran to its end and false when CoreAbandon cut it short. The counters
// saved here go back by hand, while the board is rebuilt from the record. Changes the body made in
// control_ are not undone.
bool Core::runBridge(const std::function<void()>& body) {
    // What an abandoned operation must put back before the record is replayed.
    const std::uint16_t recordLength = pos_.MoveRecordLength;
    const std::int16_t moveCount = pos_.MoveCount;
    const std::uint16_t captured1 = pos_.CapturedCount1;
    const std::uint16_t captured2 = pos_.CapturedCount2;
    const std::uint8_t side = pos_.SideToMove;
    const std::uint16_t currentMove = pos_.CurrentMove;
    abandoned_ = false;
    // A request left from an earlier operation would stop this one at its first interruptCheck.
    control_.AbortRequest = 0;
    try {
        body();
        return true;
    } catch (const CoreAbandon&) {
        abandoned_ = true;
    }
    // The length goes back before the replay, so words the body appended are cut off and the
    // rebuild works on the record as it stood at the start.
    pos_.MoveRecordLength = recordLength;
    pos_.MoveCount = moveCount;
    pos_.CapturedCount1 = captured1;
    pos_.CapturedCount2 = captured2;
    pos_.SideToMove = side;
    pos_.CurrentMove = currentMove;
    // The body may have stopped with switches half set, so they return to their defaults before
    // the replay.
    sw_ = {};
    try {
        rebuildFromRecord();
    } catch (const CoreAbandon&) {
        // Even the recorded position no longer fits: start from an empty board.
        resetPosition();
        // The length goes to 0 with the board, or the next replay would meet the same unfit moves.
        // DeletionMark holds a record length and so goes with it.
        pos_.MoveRecordLength = 0;
        control_.DeletionMark = 0;
    }
    return false;
}

void Core::resetThinkTables() {
    // Komi is a setting stored among the results, so it is carried across the wipe of choice_.
    const std::int8_t komi = choice_.Komi;
    choice_ = {};
    choice_.Komi = komi;
    // The search modules' strengths read 0x20 as neutral.
    choice_.Strength1.fill(0x20);
    choice_.Strength2.fill(0x20);
    opening_ = {};
    search_ = {};
}

// Returns at once while AbortRequest is 0. Otherwise it throws, and the snapshot is restored first
// unless the request is 3. The caller must be running under runBridge, which catches the
// exception.
void Core::interruptCheck() {
    if (control_.AbortRequest == 0) return;
    if (control_.AbortRequest != 3) restoreSnapshot(true);
    throw CoreAbandon{};
}

void Core::CoreStartUp() {
    control_.DebugByte = 0x80;
    control_.started = true;
}

void Core::CoreNewGame() {
    runBridge([&] {
        resetPosition();
        pos_.MoveRecordLength = 0;
        const PositionHeader& h = pos_.header;
        control_.SavedSettings = {h.RuleByte, h.EngineColour, h.HandicapCount, h.HalfSize, h.Level};
        control_.DeletionMark = 0;
        control_.ValueMapSwitch = 1;
        control_.GameOver = 0;
        control_.PassCountdown = 0;
        control_.commands = {};
        resetThinkTables();
        handicapSetUp();
        // This comes after handicapSetUp, which may leave stones pending. The snapshot is taken
        // while colour 1 is to move; the switch to colour 2 follows, since CorePlay places pending
        // stones as colour 2.
        if (h.HandicapCount >= 2 && pos_.SideToMove == 1) takeSnapshot();
        if (control_.HandicapStonesPending != 0) pos_.SideToMove = 2;
    });
}

// Returns 1 when the stone was played and 0 for a pass, a bad argument, a refused point or an
// abandoned run. ColourArg carries the result out of the body: it still holds 1 or 2 after a
// refusal, and is set to 0, or to 3 when a pass of colour 1 followed the move.
int Core::CorePlay(int colour, int point) {
    ControlCells& c = control_;
    c.ColourArg = static_cast<std::uint8_t>(colour);
    c.PointArg = static_cast<std::uint16_t>(point);
    if (colour != 1 && colour != 2) return 0;
    if (point == 0) {
        runBridge([&] {
            pass();
            // The old countdown is read before it is set again: non-zero means that no move has
            // used up an earlier pass, and with EngineColour 0 the second pass ends the game.
            const std::uint8_t was = c.PassCountdown;
            c.PassCountdown = 1;
            if (was != 0 && pos_.header.EngineColour == 0) c.GameOver = 1;
        });
        return 0;
    }
    // A point off the board never reaches the placement.
    if (!isOnBoard(point)) return 0;
    const bool completed = runBridge([&] {
        pos_.CurrentMove = centredOf(point);
        // While stones are pending, the point is played as colour 2 whatever colour was passed in.
        // A refused point leaves the pending count as it was, so the stone can be placed
        // elsewhere.
        if (c.HandicapStonesPending != 0) {
            pos_.SideToMove = 2;
            const bool played = playCurrentMove(2);
            sw_.RecordCaptures = 0;
            if (!played) return;
            c.LastMove = pos_.CurrentMove;
            appendWord(static_cast<std::uint16_t>(moveWord(2, point) + MoveHandicapMark));
            EvaluateForJudgment();
            markLevelNeighbourhood(point);
            if (--c.HandicapStonesPending == 0) pos_.SideToMove = 1;
            c.ColourArg = 0;
            return;
        }
        c.EngineMoveFlag = 0;
        if (!playCurrentMove(colour)) return;
        pos_.SideToMove = static_cast<std::uint8_t>(3 - colour);
        appendMoveWord(colour, point);
        // A countdown of 1, as a pass leaves it, just runs out here. From 3, the next two moves
        // are followed by a pass of colour 1 and the third brings it to 0. pass() records
        // SideToMove, hence the switch to 1 before it and back to 2 after.
        if (c.PassCountdown != 0 && --c.PassCountdown != 0) {
            pos_.SideToMove = 1;
            pass();
            pos_.SideToMove = 2;
            c.ColourArg = 3;
        } else {
            c.ColourArg = 0;
        }
    });
    if (!completed) return 0;
    return (c.ColourArg == 1 || c.ColourArg == 2) ? 0 : 1;
}

bool Core::CoreDeleteStone(int point) {
    control_.PointArg = static_cast<std::uint16_t>(point);
    if (!isOnBoard(point)) return false;
    return runBridge([&] {
        pos_.CurrentMove = centredOf(point);
        deleteCurrentMove();
        // takeBack compares this mark with the record length to see whether the record still ends
        // with the deletion.
        control_.DeletionMark = pos_.MoveRecordLength;
    });
}

bool Core::CoreTakeBack() {
    return runBridge([&] { takeBack(); });
}

void Core::takeBack() {
    if (pos_.MoveRecordLength / 2 > MoveRecordCapacity) return;  // a set-up position's record is unusable
    // Valid only while the record holds at least one word, that is from a length of 2, because the
    // length counts bytes.
    auto lastWord = [&] { return pos_.MoveRecord[static_cast<std::size_t>(pos_.MoveRecordLength / 2 - 1)]; };
    // If nothing was recorded since the last deletion, the run of kind 5 and 6 words at the end
    // comes off first; the call after the loop then takes back one more entry.
    if (pos_.MoveRecordLength == control_.DeletionMark) {
        while (pos_.MoveRecordLength >= 2 && (moveKind(lastWord()) == 5 || moveKind(lastWord()) == 6))
            if (!takeBackMove()) break;
    }
    takeBackMove();
    control_.PointArg = control_.RemovedPoint;
    if (pos_.MoveRecordLength >= 2) {
        // A pass has no point, so LastMove falls back on CurrentMove.
        const int p = wordPoint(lastWord());
        control_.LastMove = p == 0 ? pos_.CurrentMove : centredOf(p);
    }
}

void Core::CoreTerritory() {
    runBridge([&] {
        JudgeChains();
        sw_.LastChainId = 0;
        keepJudgment();
        EvaluateForJudgment();
        // statusPass renames marked stones on the board and overwrites chain flags, so both are
        // saved here and put back after it. The Judged tables, PointStatus and the counts stay as
        // the result.
        const BoardCells board = pos_.CoreBoard;
        const ChainTable flags = pos_.header.ChainFlags;
        for (std::uint8_t id : {PseudoDead, PseudoDead + 1}) {
            pos_.header.ChainFlags[id] = FlagsDeadChain;
            pos_.JudgedChainFlags[id] = FlagsDeadChain;
        }
        statusPass();
        pos_.CoreBoard = board;
        pos_.header.ChainFlags = flags;
    });
}

void Core::keepJudgment() {
    // Every estimate starts from this position's chain verdicts; the unit
    // evaluation replaces them with its own judgment when it has units. A
    // position without units keeps no ownership or unit verdict of an
    // earlier estimate.
    pos_.JudgedChainFlags = pos_.header.ChainFlags;
    pos_.JudgedAreaValue.fill(0);
    pos_.JudgedTerritoryValue.fill(0);
    pos_.PointGroup.fill(0);
    pos_.GroupState.fill(0);
    pos_.GroupValueA.fill(0);
    pos_.GroupValueB.fill(0);
}

// Gives stones and empty points a status and counts them per colour. PointStatus becomes 0 for a
// settled stone or a neutral point, the owner's colour for territory and dead stones, and 0x80
// plus the other colour for an unsettled stone, so 0x82 for one of colour 1. When pseudo ids are
// on the board, a second scan repeats the work on the tables that finishingSteps refreshed.
void Core::statusPass() {
    pos_.AreaCount1 = 0;
    pos_.AreaCount2 = 0;
    auto countFor = [&](int colour) { ++(colour == 1 ? pos_.AreaCount1 : pos_.AreaCount2); };
    auto ownEmpty = [&](int p, int colour) {
        pos_.JudgedTerritoryValue[p] = static_cast<std::int8_t>(colour == 1 ? 6 : -6);
        pos_.PointStatus[p] = static_cast<std::uint8_t>(colour);
        countFor(colour);
    };
    for (int scan = 0; scan < 2; ++scan) {
        bool pseudoSeen = false;
        for (int p = LastPoint; p >= FirstPoint; --p) {
            std::uint8_t& b = pos_.CoreBoard[p];
            if (b >= ChainIdCount) continue;
            if (b == 0) {
                const int v = pos_.JudgedTerritoryValue[p];
                // Values of 1 and from 4 up belong to colour 1, and -1 and from -4 down to colour
                // 2. The rest, such as 3 or -2, are neutral and stored as 0; owned points are
                // stored as 6 or -6.
                if (v == -1 || v < -3) {
                    ownEmpty(p, 2);
                } else if (v == 1 || v > 3) {
                    ownEmpty(p, 1);
                } else {
                    pos_.JudgedTerritoryValue[p] = 0;
                    pos_.PointStatus[p] = 0;
                }
                continue;
            }
            const int k = chainColour(b);
            const bool pseudo = b >= PseudoIdFirst;
            pseudoSeen = pseudoSeen || pseudo;
            int g = pos_.PointGroup[p];
            if (g >= GroupCount) g = 0;
            const int gColour = g != 0 ? chainColour(g) : 0;
            const std::uint8_t judged = pos_.JudgedChainFlags[b];
            const bool special = g != 0 && pos_.GroupState[static_cast<std::size_t>(g)] == GroupKilled;
            // A stone is dead in three cases: it has no unit and its chain is flagged killed, its
            // own unit is killed, or it lies in a unit of the other colour that is not killed.
            const bool dead = (g == 0 && (judged & StatusKilled)) || (g != 0 && special && k == gColour) ||
                              (g != 0 && !special && k != gColour);
            const bool unsettled = !dead && g != 0 && !special && k == gColour &&
                                   (pos_.GroupValueA[static_cast<std::size_t>(g)] != 0 || !(judged & FlagSafe));
            // Bit 0 of an id gives the colour. Keeping it in the new id, as in 0x7A + 1 for colour
            // 1, lets chainColour still work after the renaming.
            const int parity = b & 1;
            if (dead) {
                ownEmpty(p, 3 - k);
                if (pseudo) b = static_cast<std::uint8_t>(PseudoDead + parity);
            } else if (unsettled) {
                pos_.PointStatus[p] = static_cast<std::uint8_t>(StatusUnsettled + (3 - k));
                countFor(k);
                if (pseudo) b = static_cast<std::uint8_t>(PseudoUnsettled + parity);
            } else {
                pos_.PointStatus[p] = 0;
                countFor(k);
                if (pseudo) b = static_cast<std::uint8_t>(PseudoSettled + parity);
            }
        }
        if (scan == 1 || !pseudoSeen) break;
        // Only the first 64 entries are copied, so the dead flags that CoreTerritory put at 0x78
        // and 0x79 are still there for finishingSteps.
        std::copy_n(pos_.JudgedChainFlags.begin(), 64, pos_.header.ChainFlags.begin());
        finishingSteps();
        pos_.JudgedChainFlags = pos_.header.ChainFlags;
        pos_.JudgedAreaValue = pos_.AreaValue;
        pos_.JudgedTerritoryValue = pos_.TerritoryValue;
        pos_.AreaCount1 = 0;
        pos_.AreaCount2 = 0;
    }
    estimateScore();
}

// Gathers the points of colour 1 in w and those of colour 2 in b, so a positive difference means
// that colour 1 is ahead. A stone of a killed chain counts 2 for the other side, for the prisoner
// and the point under it. Komi takes no part.
void Core::estimateScore() {
    int b = pos_.CapturedCount1;
    int w = pos_.CapturedCount2;
    // The number of units: entry 0 of the first unit table.
    const int groups = std::min<int>(eval_.UnitStones[0], GroupCount - 1);
    // Units that are neither killed nor in state 0 give half their GroupValueA to the other side;
    // odd units are colour 1, so theirs goes to b.
    for (int g = groups; g >= 1; --g) {
        const std::uint8_t state = pos_.GroupState[static_cast<std::size_t>(g)];
        if (state == 0 || state == GroupKilled) continue;
        (g & 1 ? b : w) += pos_.GroupValueA[static_cast<std::size_t>(g)] / 2;
    }
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t cell = pos_.CoreBoard[p];
        if (cell == OffBoard) continue;
        if (cell == 0) {
            const int v = pos_.JudgedTerritoryValue[p];
            if (v == 1 || v >= 4)
                ++w;
            else if (v == -1 || v <= -4)
                ++b;
        } else if (cell < ChainIdCount && (pos_.JudgedChainFlags[cell] & StatusKilled)) {
            (chainColour(cell) == 1 ? b : w) += 2;
        }
    }
    pos_.ScoreDifference = static_cast<std::int16_t>(w - b);
}

void Core::setSearchBudget() {
    const int level = pos_.header.Level;
    if (level >= 5) {
        pos_.TreeBudget = 0x2000;
        pos_.SearchBudgetLevel = 8;
    } else if (level >= 3) {
        pos_.TreeBudget = 0x1800;
        pos_.SearchBudgetLevel = 5;
    } else {
        pos_.TreeBudget = 0x1000;
        pos_.SearchBudgetLevel = 3;
    }
    pos_.SearchBudget = pos_.SearchBudgetLevel;
}

// Records a pass for SideToMove and ends a ko. The side to move is not switched here; callers that
// need that do it themselves.
void Core::pass() {
    control_.PointArg = 0;
    ++pos_.MoveCount;
    appendWord(pos_.SideToMove == 1 ? passWord(1) : passWord(2));
    pos_.header.KoPoint = 0;
    pos_.header.KoColour = 0;
    pos_.header.LastCaptureCount = 0;
    markChangedPoints(0);
}

void Core::afterMoveBookkeeping(int point, int liberties) {
    ++pos_.MoveCount;
    // A positive count is stones the mover took and a negative one stones the mover lost. With
    // colour 1 moving, 3 adds 3 to CapturedCount2 and -2 adds 2 to CapturedCount1.
    const int captured = pos_.header.LastCaptureCount;
    if (captured > 0)
        (pos_.MoveColour == 1 ? pos_.CapturedCount2 : pos_.CapturedCount1) += static_cast<std::uint16_t>(captured);
    else if (captured < 0)
        (pos_.MoveColour == 1 ? pos_.CapturedCount1 : pos_.CapturedCount2) += static_cast<std::uint16_t>(-captured);
    pos_.ReadSide = pos_.MoveColour;
    if (liberties > 0) {
        control_.PointArg = static_cast<std::uint16_t>(point);
        followMove(centredOf(point));
    }
}

void Core::reportRemoval(std::uint16_t centred) {
    const int index = indexOfCentred(centred);
    control_.PointArg = static_cast<std::uint16_t>(index);
    control_.RemovedPoint = static_cast<std::uint16_t>(index);
    // Slot 21 also reports the point (centred, and a 0 byte) in ReportList.
    ControlCells& c = control_;
    // An entry takes three bytes, so it is written only when all three fit; a full list still
    // leaves RemovedPoint set.
    if (isOnBoard(index) && c.ReportLength < ControlCells::ReportCapacity - 2) {
        c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = static_cast<std::uint8_t>(centred & 0xFF);
        c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = static_cast<std::uint8_t>(centred >> 8);
        c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = 0;
    }
}

}  // namespace nuvrad
