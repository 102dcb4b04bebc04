// The think path of the control layer: the engine's
// move with its time control, the choose-only move, the handicap set-up,
// replay by command, the two command interpreters, the status toggle and
// the bridges that nothing in the library calls.

#include "Core.h"
#include "UnitKilling.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace nuvrad {

namespace {

// Runs the engine's turn and the commands that set up, replay, step back and score a game. A turn
// goes from the level chosen by the clock, through a full judgment and the move choice, to a
// placement or a pass. The entry points hand their work to runBridge, and nearly all of it acts on
// the shared position pos_ and the control cells control_. Colours are 1 and 2, so 3 minus a
// colour is the other one. The move record is measured in bytes, two to a word, while its array is
// indexed by word.
constexpr int CommandEnter = 0x0D;


}  // namespace

unsigned Core::clockValue() const {
    // A clock installed from outside takes precedence over the system time.
    if (clock_) return clock_();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // The sum is seconds of the minute plus hundredths, not an elapsed time: at 12.345 s it is 12
    // + 34 = 46.
    return static_cast<unsigned>(local.tm_sec) + static_cast<unsigned>(ms / 10);
}

void Core::showMessage(const std::string& text) const {
    if (messages_) messages_(text);
}

void Core::reportPoint(int point) {
    // Slot 30: a point index (2 bytes) while the list holds less than 1080 bytes.
    ControlCells& c = control_;
    // Stopping one byte short of the capacity keeps the two bytes together; a point that does not
    // fit is dropped without notice. The low byte goes first.
    if (c.ReportLength >= ControlCells::ReportCapacity - 1) return;
    c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = static_cast<std::uint8_t>(point & 0xFF);
    c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = static_cast<std::uint8_t>(point >> 8);
}

// Handicap set-up (slot 33), run by every new game.
void Core::handicapSetUp() {
    PositionHeader& h = pos_.header;
    ControlCells& c = control_;
    const bool big = h.HalfSize == 9;
    // No handicap or a handicap of one places nothing, but the search budget still has to be set
    // for the new game.
    if (h.HandicapCount <= 1) {
        setSearchBudget();
        return;
    }
    if (h.RuleByte == 1 && h.EngineColour != 2) {
        // Free placement: the stones come later through the play bridge.
        c.PassCountdown = h.HandicapCount;
        pos_.CurrentMove = big ? centredWord(7, -6) : 0;
        c.LastMove = pos_.CurrentMove;
        setSearchBudget();
        return;
    }

    pos_.SideToMove = 2;
    pos_.MoveColour = 2;
    pos_.MoveCount = 0;
    // From here the stones are colour 2's: either the fixed points below or, under rule 1 with the
    // engine as colour 2, points the engine chooses itself.
    c.HandicapStonesPending = 0;
    const int n = h.HandicapCount;
    const bool free = h.RuleByte == 1;
    std::array<std::uint16_t, 10> fixed{};
    int fixedCount = 0;
    int pending = 0;
    if (!free) {
        // The centre is taken for 5, 7 and from 9 up. The loop below then fills the rest in table
        // order: 5 gives the centre and four corners, 6 the corners and two side points, 8 all but
        // the centre. Beyond 9 the surplus is pending, so 11 gives nine fixed stones and two
        // pending.
        if (n == 5 || n == 7 || n >= 9) fixed[static_cast<std::size_t>(fixedCount++)] = centredWord(0, 0);
        if (n > 9) pending = n - 9;
        static constexpr std::array<std::pair<int, int>, 8> points{
            {{-6, 6}, {6, -6}, {-6, -6}, {6, 6}, {-6, 0}, {6, 0}, {0, 6}, {0, -6}}};
        // On 13 x 13 every non-zero coordinate moves 3 towards the centre, on 9 x 9 4.
        const int step = h.HalfSize == 6 ? 3 : h.HalfSize == 4 ? 4 : 0;
        for (int i = 0; fixedCount < n - pending && i < 8; ++i) {
            // The shift keeps the sign and leaves 0 alone, so 6 becomes 3 on 13 x 13 and 2 on 9 x
            // 9, and centre lines stay centre lines.
            auto towards = [&](int v) { return v > 0 ? v - step : v < 0 ? v + step : 0; };
            fixed[static_cast<std::size_t>(fixedCount++)] =
                centredWord(towards(points[i].first), towards(points[i].second));
        }
        c.HandicapStonesPending = static_cast<std::uint8_t>(pending);
    }

    auto placeStone = [&](std::uint16_t at) {
        pos_.SideToMove = 2;
        pos_.CurrentMove = at;
        const int p = indexOfCentred(at);
        // playCurrentMove works from CurrentMove, which is why it is set first. A taken or refused
        // point returns false before anything is added to the record.
        if (!isEmpty(p) || !playCurrentMove(2)) return false;
        sw_.RecordCaptures = 0;
        appendWord(static_cast<std::uint16_t>(moveWord(2, p) + MoveHandicapMark));
        // The evaluation is renewed after each stone so that the next choice by engineStone sees
        // the stones already down.
        EvaluateForJudgment();
        markLevelNeighbourhood(p);
        return true;
    };
    auto engineStone = [&]() -> int {
        pos_.SideToMove = 2;
        const LibraryProposal book = chooseOpeningMove();
        // A library proposal is used only when its point is empty and its value is at least 12;
        // otherwise the normal judgment and move choice run.
        if (book.found && isEmpty(book.point) && book.value >= 12) return book.point;
        const std::uint8_t level = h.Level;
        // The choice runs at level 2 and the game's own level is put back straight after it. The
        // result can be 0 when no move was found, which the caller skips.
        h.Level = 2;
        fullJudgment();
        chooseMove();
        h.Level = level;
        return pos_.BestMove;
    };

    for (int i = 0; i < fixedCount; ++i) placeStone(fixed[static_cast<std::size_t>(i)]);
    // Under rule 1 the engine chooses all n stones. Otherwise it chooses just the surplus, and
    // only when it plays colour 2; for the other side the surplus stays counted in
    // HandicapStonesPending.
    const int chosen = free ? n : (h.EngineColour == 2 ? pending : 0);
    for (int i = 0; i < chosen; ++i) {
        const int p = engineStone();
        // A stone that cannot be chosen or placed is skipped, not tried again, so fewer than the
        // asked number may stand at the end.
        if (p == 0 || !placeStone(centredOf(p))) continue;
        if (c.HandicapStonesPending != 0) --c.HandicapStonesPending;
        if (free) {
            // Each free stone is followed by a recorded pass of colour 1, which keeps the record
            // alternating. Command 'U' of CoreCommand relies on this when it refuses to go back
            // below twice the handicap count, for example below 6 moves for 3 stones.
            appendWord(passWord(1));
            ++pos_.MoveCount;
        }
    }
    if (!free) pos_.CurrentMove = big ? centredWord(7, n < 4 ? 6 : 4) : pos_.CurrentMove;
    c.LastMove = pos_.CurrentMove;
    // Colour 2 has had its stones, so colour 1 moves first.
    pos_.SideToMove = 1;
    if (h.EngineColour == 2) c.HandicapStonesPending = 0;
    setSearchBudget();
}

void Core::CoreThink(int colour) {
    // Cleared before the colour check, so a bad colour leaves the same 0 that a pass leaves.
    control_.PointArg = 0;
    if (colour != 1 && colour != 2) return;
    runBridge([&] {
        pos_.header.EngineColour = static_cast<std::uint8_t>(colour);
        pos_.SideToMove = static_cast<std::uint8_t>(colour);
        control_.EngineMoveFlag = 1;
        engineMove();
    });
    // engineMove clears the flag itself when a stone is placed; this also covers the pass and the
    // bad outcome of a placement.
    control_.EngineMoveFlag = 0;
}

// The engine move (slot 5).
void Core::engineMove() {
    ControlCells& c = control_;
    // The level is settled before the judgment and the choice, so that the whole move runs under
    // one budget.
    levelByTime();
    fullJudgment();
    chooseMove();
    const int side = pos_.SideToMove;
    int best = pos_.BestMove;
    if (best != 0) {
        pos_.MoveColour = static_cast<std::uint8_t>(side);
        // The snapshot has to be taken before the stone goes down, so that it holds the position
        // the move was chosen in.
        takeSnapshot();
        sw_.RecordCaptures = 1;
        const PlacementResult r = placeChecked(best, side, true);
        sw_.RecordCaptures = 0;
        // A refused placement is turned into a pass: BestMove is cleared and control falls through
        // to the pass below.
        if (!r.placed) {
            best = 0;
            pos_.BestMove = 0;
        } else {
            // A move that leaves its chain with one liberty adds the chain's size, and other moves
            // count down by one. The byte wraps and 0xFF is its resting value: from 0xFF a
            // three-stone chain gives 2, the next three quiet moves give 1, 0 and 0xFF, and there
            // it stays.
            if (r.liberties == 1)
                c.SelfAtariCount = static_cast<std::uint8_t>(c.SelfAtariCount + pos_.header.ChainStones[r.chainId]);
            else if (c.SelfAtariCount != 0xFF)
                --c.SelfAtariCount;
            appendMoveWord(side, best);
            refillSearchBudget();
            pos_.CurrentMove = centredOf(best);
            c.PassCountdown = 0;
            afterMoveBookkeeping(best, r.liberties);
            // The point is now occupied, so its two move values no longer apply.
            pos_.PointValue1[best] = 0;
            pos_.PointValue2[best] = 0;
            markChangedPoints(best);
            pos_.SideToMove = static_cast<std::uint8_t>(3 - side);
            c.EngineMoveFlag = 0;
            c.PointArg = static_cast<std::uint16_t>(best);
            return;
        }
    }
    pass();
    // PassCountdown is read after pass() and before it is cleared; a value that is not zero at
    // this moment ends the game. A placed move sets it to 0.
    const std::uint8_t was = c.PassCountdown;
    c.PassCountdown = 0;
    pos_.SideToMove = static_cast<std::uint8_t>(3 - pos_.SideToMove);
    if (was != 0) c.GameOver = 1;
    c.PointArg = 0;
}

int Core::CoreThinkMove(int colour) {
    control_.ReportLength = 0;
    // 0xFFFF stands for no move, both for a bad colour and when the choice finds nothing. Unlike
    // CoreThink, this path does not adjust the level by time.
    if (colour != 1 && colour != 2) return 0xFFFF;
    int chosen = 0xFFFF;
    runBridge([&] {
        pos_.SideToMove = static_cast<std::uint8_t>(colour);
        if (chooseOnly()) chosen = pos_.BestMove;
    });
    return chosen;
}

// Slot 36: evaluation and move choice from CurrentMove, nothing played.
bool Core::chooseOnly() {
    fullJudgment();
    chooseMove();
    const int best = pos_.BestMove;
    // Without a move, neither the report nor CurrentMove is touched.
    if (best == 0) return false;
    const std::uint16_t at = centredOf(best);
    ControlCells& c = control_;
    // The entry is three bytes, the centred point with its low byte first and then the side to
    // move, and it is written whole or not at all.
    if (c.ReportLength + 3 <= ControlCells::ReportCapacity) {
        c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = static_cast<std::uint8_t>(at & 0xFF);
        c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = static_cast<std::uint8_t>(at >> 8);
        c.ReportList[static_cast<std::size_t>(c.ReportLength++)] = pos_.SideToMove;
    }
    pos_.CurrentMove = at;
    return true;
}

void Core::CoreLibraryMoves(int colour) {
    // Emptied before the colour check, so a refused call cannot leave an earlier list to be read
    // as its answer.
    control_.ReportLength = 0;
    if (colour != 1 && colour != 2) return;
    runBridge([&] { listLibraryMoves(colour); });
}

void Core::lowerLevel() {
    // Level 3 is the floor for lowering; a game set to 3 or less keeps its level, however short
    // the time.
    if (pos_.header.Level > 3) {
        --pos_.header.Level;
        setSearchBudget();
    }
}

int Core::openPointCount() const {
    // Points still open: empty points whose influence is below 5 in size;
    // those the last judgment left unchanged count 1 (2 when neutral), the
    // others half as much. Counted in halves.
    int halves = 0;
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (pos_.CoreBoard[p] != 0) continue;
        const int a = pos_.AreaValue[p];
        if (a >= 5 || a <= -5) continue;
        if (a == pos_.JudgedAreaValue[p])
            halves += a == 0 ? 4 : 2;
        else
            halves += 1;
    }
    // Three unchanged neutral points, one unchanged point of value 3 and one changed point make 12
    // + 2 + 1 = 15 halves, so 7 points.
    return halves / 2;
}

// Level by time (engine move only).
void Core::levelByTime() {
    TimeBudget& t = control_.time;
    const int m = pos_.MoveCount;
    auto compare = [&](int e) {
        // TimePerMove is held in half units, hence the division by 2. With 30 moves to go, 20
        // halves a move and no slack, x is 300: above 300 left the level rises, below 280 it
        // falls, and in between it stays. The gap of one TimePerMove keeps the level from swinging
        // on every move.
        const int x = t.TimeMovesToGo * t.TimePerMove / 2 + t.TimeSlack;
        if (e > x) {
            // Time in hand can win back levels lost earlier, but not lift the level above the one
            // saved in the settings.
            if (pos_.header.Level < control_.SavedSettings[4]) {
                ++pos_.header.Level;
                setSearchBudget();
            }
        } else if (e + t.TimePerMove < x) {
            lowerLevel();
        }
    };
    // The first call compares against the plan as it stood and only then writes the new one;
    // reversing the two would measure the time against figures just derived from it.
    if (t.TimeStarted == 0) {
        if (t.TimeMovesLeft - m > 0) t.TimeMovesToGo = static_cast<std::uint8_t>(std::min(t.TimeMovesLeft - m, 255));
        const int e = t.TimeBudgetLeft - t.TimeUsed;
        if (e > 0) {
            compare(e);
        } else {
            // With the time used up, the level falls by two steps instead of one, still no lower
            // than the floor.
            lowerLevel();
            lowerLevel();
        }
        t.TimeStarted = 1;
        t.TimeMovesLeft = static_cast<std::uint8_t>(std::clamp(t.TimeMovesTotal - m, 0, 255));
        t.TimeBudgetLeft = static_cast<std::uint16_t>(t.TimeBudgetTotal - t.TimeUsed);
        // At least one move is assumed, which also keeps the division below from dividing by zero.
        const int moves = std::max<int>(t.TimeMovesLeft, 1);
        // Rounded half units per move: 600 left for 40 moves gives (1200 + 20) / 40 = 30, which is
        // 15 a move. The result is capped to fit its byte.
        const int perMove = (2 * t.TimeBudgetLeft + moves / 2) / moves;
        t.TimePerMove = static_cast<std::uint8_t>(perMove > 255 ? 255 : perMove);
        return;
    }
    const int left = t.TimeMovesTotal - m;
    if (left <= 0) return;
    int toGo = std::min(left, 255);
    const int open = openPointCount();
    // When the board has fewer open points than the plan has moves, the two are averaged: 60 moves
    // and 20 open points give 40, so more time goes to each move.
    if (open < toGo) toGo = (toGo + open) / 2;
    t.TimeMovesToGo = static_cast<std::uint8_t>(toGo);
    const int e = t.TimeBudgetTotal - t.TimeUsed;
    if (e <= 0) {
        lowerLevel();
        lowerLevel();
        return;
    }
    compare(e);
}

void Core::replayNextWord() {
    const std::uint16_t w = pos_.MoveRecord[static_cast<std::size_t>(control_.ReplayPosition / 2)];
    // The position moves on before any early return, so each word is consumed even when it changes
    // nothing; otherwise the loop of command 'Q' would not end.
    control_.ReplayPosition = static_cast<std::uint16_t>(control_.ReplayPosition + 2);
    if (w & MoveCapturedBit) return;
    const int p = wordPoint(w);
    const int kind = moveKind(w);
    // Point 0 is a pass. It changes the turn, counts as a move and lifts the ko ban.
    if (p == 0) {
        pos_.SideToMove = static_cast<std::uint8_t>(kind & 3);
        ++pos_.MoveCount;
        pos_.SideToMove = static_cast<std::uint8_t>(3 - pos_.SideToMove);
        pos_.header.KoPoint = 0;
        pos_.header.KoColour = 0;
        return;
    }
    // These kinds take a stone off the board again, so the move count goes down, though not below
    // zero.
    if (kind == 5 || kind == 6) {
        const std::uint8_t cell = pos_.CoreBoard[p];
        if (cell != 0 && cell != OffBoard) removeStone(p, false);
        pos_.MoveCount = static_cast<std::int16_t>(std::max(0, pos_.MoveCount - 1));
        return;
    }
    if (kind != 1 && kind != 2) return;
    pos_.SideToMove = static_cast<std::uint8_t>(kind);
    pos_.MoveColour = static_cast<std::uint8_t>(kind);
    pos_.CurrentMove = centredOf(p);
    // An occupied point is left as it is, but the turn still passes on.
    if (isEmpty(p)) placeCurrentMove(p);
    pos_.SideToMove = static_cast<std::uint8_t>(3 - kind);
}

void Core::finishReplay() {
    // Capture recording is turned off before the rebuild, since the reset commands leave it at 2
    // during a replay.
    sw_.RecordCaptures = 0;
    rebuildFromRecord();
    fullJudgment();
    setSearchBudget();
    pos_.StoreFill = 2;
    pos_.BestMove = 0;
    judgeAndEvaluate();
    refreshEvaluations();
}

int Core::CoreReplay(int command) {
    ControlCells& c = control_;
    int result = 0;
    runBridge([&] {
        const int words = pos_.MoveRecordLength / 2;
        // A length beyond the array must not be used as an index. CoreSetUpPosition stores 0xFFFF,
        // which reads as 32767 words.
        const bool usable = words <= MoveRecordCapacity;
        switch (command) {
        case 0:
            restoreSavedSettings();
            resetPosition();
            c.ReplayPosition = 0;
            return;
        case 'A':
            // The game continues from the point reached: the part of the record not yet replayed
            // is cut off.
            if (usable && c.ReplayPosition <= pos_.MoveRecordLength) pos_.MoveRecordLength = c.ReplayPosition;
            finishReplay();
            return;
        case ';':
            resetPosition();
            c.ReplayPosition = 0;
            sw_.RecordCaptures = 2;
            return;
        case 'K': {
            if (!usable || c.ReplayPosition == 0) return;
            const std::uint16_t length = pos_.MoveRecordLength;
            // The record is shortened to the replay position so that takeBackMove removes the last
            // move replayed, not the last one recorded. At byte 80 of 200, taking back one word
            // leaves the position at 78; the length then returns to 200 and the later moves can be
            // replayed again.
            pos_.MoveRecordLength = std::min(c.ReplayPosition, length);
            if (takeBackMove()) {
                c.ReplayPosition = pos_.MoveRecordLength;
                const int n = pos_.MoveRecordLength / 2;
                if (n >= 1) {
                    const int p = wordPoint(pos_.MoveRecord[static_cast<std::size_t>(n - 1)]);
                    // A pass has no point to show, so CurrentMove is used in its place.
                    c.LastMove = p == 0 ? pos_.CurrentMove : centredOf(p);
                }
            }
            pos_.MoveRecordLength = length;
            return;
        }
        case 'E': finishReplay(); return;
        default: break;
        }
        if (!usable) {
            result = 1;
            return;
        }
        // One word is replayed for a single step, or all the remaining ones for 'Q'. The result 1
        // tells the caller that the end is reached.
        do {
            if (c.ReplayPosition >= pos_.MoveRecordLength) break;
            replayNextWord();
        } while (command == 'Q');
        result = c.ReplayPosition >= pos_.MoveRecordLength ? 1 : 0;
    });
    return result;
}

int Core::CoreCommand(int command, int point) {
    ControlCells& c = control_;
    c.ReportLength = 0;
    if (point != 0 && isGridPoint(point)) pos_.CurrentMove = centredOf(point);
    int result = 0;
    runBridge([&] {
        const PositionHeader& h = pos_.header;
        switch (command) {
        case 0:
            c.commands.rememberedSide = pos_.SideToMove;
            result = 1;
            return;
        case CommandEnter: {
            // A preset colour overrides the side to move, and below it also stops the turn from
            // changing, so several stones of one colour can be set in a row.
            const int colour = c.commands.presetColour != 0 ? c.commands.presetColour : pos_.SideToMove;
            if (!playCurrentMove(colour)) {
                sw_.RecordCaptures = 0;
                return;
            }
            sw_.RecordCaptures = 0;
            const int p = indexOfCentred(pos_.CurrentMove);
            appendWord(static_cast<std::uint16_t>(moveWord(colour, p) + MoveCommandMark));
            c.LastMove = pos_.CurrentMove;
            if (c.commands.presetColour == 0) pos_.SideToMove = static_cast<std::uint8_t>(3 - pos_.SideToMove);
            result = 1;
            return;
        }
        case 'U':
            // The stones of a free handicap and the passes between them cannot be taken back.
            if (h.RuleByte == 1 && h.HandicapCount >= 2 && pos_.MoveCount < 2 * h.HandicapCount) return;
            if (pos_.MoveRecordLength / 2 > MoveRecordCapacity || !takeBackMove()) return;
            if (const int n = pos_.MoveRecordLength / 2; n >= 1) {
                const int p = wordPoint(pos_.MoveRecord[static_cast<std::size_t>(n - 1)]);
                c.LastMove = p == 0 ? pos_.CurrentMove : centredOf(p);
            }
            rebuildFromRecord();
            result = 1;
            return;
        case 'O':
            if (c.commands.rememberedSide != 0) pos_.SideToMove = c.commands.rememberedSide;
            pos_.CurrentMove = c.LastMove;
            result = 1;
            return;
        default: return;
        }
    });
    return result;
}

int Core::CoreCommand2(int command, int point) {
    ControlCells& c = control_;
    CommandState& s = c.commands;
    c.ReportLength = 0;
    if (point != 0 && isGridPoint(point)) pos_.CurrentMove = centredOf(point);
    int result = 0;
    runBridge([&] {
        switch (command) {
        case 0:
            takeSnapshot();
            // A copy is kept apart from pos_.snapshot because later calls of takeSnapshot, such as
            // the one in engineMove, overwrite that one.
            s.snapshot = pos_.snapshot;
            s.snapshotTaken = true;
            s.captured1 = pos_.CapturedCount1;
            s.captured2 = pos_.CapturedCount2;
            s.lastMove = c.LastMove;
            s.recordLength = pos_.MoveRecordLength;
            s.lengthKnown = true;
            s.moveCount = pos_.MoveCount;
            s.side = pos_.SideToMove;
            result = 1;
            return;
        case CommandEnter: {
            const int colour = pos_.SideToMove;
            const int p = indexOfCentred(pos_.CurrentMove);
            // placeUnchecked is used below, so occupied points and the ko ban have to be refused
            // here.
            if (!isEmpty(p) || (p == pos_.header.KoPoint && colour == pos_.header.KoColour)) return;
            pos_.MoveColour = static_cast<std::uint8_t>(colour);
            sw_.ProbeMode = 0;
            sw_.UpdatePatterns = 1;
            sw_.KeepChain = 0;
            const PlacementResult r = placeUnchecked(p, colour);
            if (!r.placed) return;
            afterMoveBookkeeping(p, r.liberties);
            markChangedPoints(p);
            refillSearchBudget();
            appendMoveWord(colour, p);
            c.LastMove = pos_.CurrentMove;
            pos_.SideToMove = static_cast<std::uint8_t>(3 - colour);
            result = 1;
            return;
        }
        case 'U':
            // Moves can be taken back only as far as the record length noted by command 0; the
            // game before it stays untouched.
            if (!s.lengthKnown || pos_.MoveRecordLength <= s.recordLength) return;
            if (pos_.MoveRecordLength / 2 > MoveRecordCapacity || !takeBackMove()) return;
            result = 1;
            return;
        case 'R':
        case 'S':
        case 'T':
            if (!s.snapshotTaken) return;
            // The snapshot's position, and the record and counters that go with it.
            pos_.snapshot = s.snapshot;
            restoreSnapshot(true);
            pos_.CapturedCount1 = s.captured1;
            pos_.CapturedCount2 = s.captured2;
            c.LastMove = s.lastMove;
            pos_.CurrentMove = c.LastMove;
            pos_.MoveRecordLength = s.recordLength;
            pos_.MoveCount = s.moveCount;
            pos_.SideToMove = s.side;
            // 'S' and 'T' also end the use of 'U' until command 0 runs again. The snapshot itself
            // stays, so the restore can be repeated.
            if (command != 'R') s.lengthKnown = false;
            result = 1;
            return;
        default: return;
        }
    });
    return result;
}

void Core::CorePointToggle(int p) {
    if (!isOnBoard(p)) return;
    runBridge([&] {
        const std::uint8_t b = pos_.CoreBoard[p];
        if (b == 0) {
            std::int8_t& v = pos_.JudgedTerritoryValue[p];
            // Empty points go round in three steps. From 0 the value becomes 6, then -6, then 0,
            // and the score changes by +1, -2 and +1, which adds up to nothing over a full round.
            if (v > 0) {
                pos_.PointStatus[p] = 2;
                v = -6;
                --pos_.AreaCount1;
                ++pos_.AreaCount2;
                pos_.ScoreDifference = static_cast<std::int16_t>(pos_.ScoreDifference - 2);
            } else if (v == -6) {
                pos_.PointStatus[p] = 0;
                v = 0;
                --pos_.AreaCount2;
                pos_.ScoreDifference = static_cast<std::int16_t>(pos_.ScoreDifference + 1);
            } else {
                pos_.PointStatus[p] = 1;
                v = static_cast<std::int8_t>(v + 6);
                ++pos_.AreaCount1;
                pos_.ScoreDifference = static_cast<std::int16_t>(pos_.ScoreDifference + 1);
            }
            return;
        }
        PositionHeader& h = pos_.header;
        // Work starts from the flags of the last judgment, so each toggle builds on the status
        // last shown.
        std::copy_n(pos_.JudgedChainFlags.begin(), 64, h.ChainFlags.begin());
        const int k = chainColour(b);
        int g = pos_.PointGroup[p];
        if (g >= GroupCount) g = 0;
        auto flipChain = [&](int id) {
            if (id >= LoneIdFirst || id <= 0) return;
            const std::uint8_t judged = pos_.JudgedChainFlags[static_cast<std::size_t>(id)];
            if (judged & StatusKilled)
                h.ChainFlags[static_cast<std::size_t>(id)] =
                    static_cast<std::uint8_t>((judged & ~StatusKilled) | FlagSafe);
            else
                h.ChainFlags[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>((judged & 0x3F) | StatusKilled);
        };
        // A stone in a group of its own colour switches the whole group; otherwise just its chain
        // is switched.
        if (g != 0 && chainColour(g) == k) {
            if (pos_.GroupState[g] != GroupKilled) {
                pos_.GroupState[g] = 0xFF;
                UnitKilling(*this).CoreKillUnit(g);
            } else {
                pos_.GroupState[g] = 0;
                pos_.GroupValueA[g] = 0;
                // A chain is met once for each of its stones; this list makes sure its flags are
                // written once. Lone stones have no flags here and merely leave the group.
                std::array<bool, ChainIdCount> seen{};
                for (int q = LastPoint; q >= FirstPoint; --q) {
                    const std::uint8_t id = pos_.CoreBoard[q];
                    if (pos_.PointGroup[q] != g || id == 0 || id == OffBoard) continue;
                    pos_.PointGroup[q] = 0;
                    if (id < LoneIdFirst && chainColour(id) == k && !seen[id]) {
                        seen[id] = true;
                        h.ChainFlags[id] =
                            static_cast<std::uint8_t>((pos_.JudgedChainFlags[id] & ~StatusKilled) | FlagSafe);
                    }
                }
            }
        } else {
            // The stone lies in a group of the other colour, so its chain is taken out of that
            // group before its status is flipped.
            if (g != 0) {
                if (b < LoneIdFirst && h.ChainStones[b] > 1) {
                    for (int q = FirstPoint; q <= LastPoint; ++q)
                        if (pos_.CoreBoard[q] == b) pos_.PointGroup[q] = 0;
                } else {
                    pos_.PointGroup[p] = 0;
                }
            }
            flipChain(b);
        }
        finishingSteps();
        // The result becomes the new judgment, which the next toggle starts from.
        pos_.JudgedChainFlags = h.ChainFlags;
        pos_.JudgedAreaValue = pos_.AreaValue;
        pos_.JudgedTerritoryValue = pos_.TerritoryValue;
        // The status pass marks the ids of marked stones on the board; in
        // this core those ids are lone-stone ids, so the board is kept.
        const BoardCells board = pos_.CoreBoard;
        statusPass();
        pos_.CoreBoard = board;
    });
}

void Core::CoreSetUpPosition() {
    runBridge([&] {
        pos_.MoveRecordLength = 0xFFFF;
        pos_.StoreFill = 2;
        pos_.BestMove = 0;
        setSearchBudget();
        takeSnapshot();
        JudgeChains();
        keepJudgment();
        EvaluateForJudgment();
        for (int p = FirstPoint; p <= LastPoint; ++p)
            if (pos_.CoreBoard[p] != OffBoard) pos_.PointMarks[p] = 0;
        const int ko = pos_.header.KoPoint;
        if (ko != 0 && isGridPoint(ko)) {
            // The stones beside a ko point belong to the side that has just captured there, so the
            // other side is to move. The right neighbour is asked when the left one is empty or
            // off the board.
            std::uint8_t next = pos_.CoreBoard[ko - 1];
            if (next == 0 || next == OffBoard) next = pos_.CoreBoard[ko + 1];
            if (next != 0 && next != OffBoard) pos_.SideToMove = static_cast<std::uint8_t>(3 - chainColour(next));
        }
    });
}

void Core::restoreSavedSettings() {
    PositionHeader& h = pos_.header;
    h.RuleByte = control_.SavedSettings[0];
    h.EngineColour = control_.SavedSettings[1];
    h.HandicapCount = control_.SavedSettings[2];
    h.HalfSize = control_.SavedSettings[3];
    h.Level = control_.SavedSettings[4];
}

void Core::CoreRestart() {
    runBridge([&] {
        // The settings go back before the reset, so that it runs with the saved board size; a
        // level lowered by the clock is restored as well.
        restoreSavedSettings();
        resetPosition();
        pos_.MoveRecordLength = 0;
        control_.DeletionMark = 0;
        sw_.RecordCaptures = 2;
    });
}

void Core::CoreRewind() {
    runBridge([&] {
        resetPosition();
        control_.ReplayPosition = 0;
        sw_.RecordCaptures = 2;
    });
}

void Core::CoreScoreDifference() {
    const PositionHeader& h = pos_.header;
    int score = 0;
    if (h.RuleByte == 0) {
        // The score is kept doubled, so an odd allowance can carry a half point. Positive values
        // favour colour 1.
        score = 2 * pos_.ScoreDifference + control_.ScoreAllowance;
    } else {
        score = 2 * (pos_.AreaCount1 - pos_.AreaCount2) + control_.ScoreAllowance;
        // Under these rules colour 1 gets one point for each handicap stone: areas of 180 and 181,
        // an allowance of 13 and 3 stones give -2 + 13 + 6 = 17.
        if (h.RuleByte >= 2 && h.HandicapCount >= 2) score += 2 * h.HandicapCount;
    }
    control_.ScoreResult = static_cast<std::int16_t>(score);
}

}  // namespace nuvrad
