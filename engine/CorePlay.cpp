// Play, deletion, take-back and rebuild of the core position. The core has
// no incremental undo: a take-back cuts the move record and replays it.

#include "Core.h"

#include <algorithm>
#include <vector>

namespace nuvrad {

namespace {

// Places and removes stones while keeping the move record, chain tables and per-point marks in
// step. A move or deletion takes a snapshot before the board changes, and markChangedPoints later
// compares the board with it to find the empty points to evaluate again. A take-back branches on
// the last record word: a deleted stone is simply put back, while a pass or a standing stone leads
// to a cut record and a full replay. The switches in sw_ are shared by these paths, so
// RecordCaptures is turned off for a replay and put back afterwards.
constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};
constexpr std::uint8_t MarkCorner = MarkLibraryArea;

// The low two bits of these kinds hold the stone's colour: 5 & 3 is 1 and 6 & 3 is 2, and the
// capture kinds 9 and 10 work the same way.
bool isDeletionWord(std::uint16_t word) { return moveKind(word) == 5 || moveKind(word) == 6; }
bool isCaptureWord(std::uint16_t word) { return moveKind(word) == 9 || moveKind(word) == 10; }

}  // namespace

bool Core::playCurrentMove(int colour) {
    pos_.MoveColour = static_cast<std::uint8_t>(colour);
    const int p = indexOfCentred(pos_.CurrentMove);
    // The ko point is barred to KoColour alone; the other colour may play there.
    if ((p == pos_.header.KoPoint && colour == pos_.header.KoColour) || !isEmpty(p)) return false;
    takeSnapshot();
    sw_.RecordCaptures = 1;
    return placeCurrentMove(p);
}

// Also used by take-backs to put stones back, so it makes no ko test and takes no snapshot;
// callers that need either do it first.
bool Core::placeCurrentMove(int point) {
    sw_.ProbeMode = 0;
    sw_.UpdatePatterns = 1;
    sw_.KeepChain = 0;
    const PlacementResult r = placeUnchecked(point, pos_.MoveColour);
    if (!r.placed) {
        control_.EngineMoveFlag = 0;
        return false;
    }
    pos_.PointValue1[point] = 0;
    pos_.PointValue2[point] = 0;
    // Every mark but the corner bit goes, including MarkEvaluate, because the point is no longer
    // empty.
    pos_.PointMarks[point] &= MarkCorner;
    afterMoveBookkeeping(point, r.liberties);
    markChangedPoints(point);
    refillSearchBudget();
    return true;
}

bool Core::deleteCurrentMove() {
    const int p = indexOfCentred(pos_.CurrentMove);
    const std::uint8_t cell = pos_.CoreBoard[p];
    if (cell == 0 || cell == OffBoard) return false;
    pos_.MoveCount = static_cast<std::int16_t>(std::max(0, pos_.MoveCount - 1));
    // Adding 4 to the colour gives the deletion kind, 5 or 6, from which a take-back recovers the
    // colour.
    appendMoveWord(4 + chainColour(cell), p);
    removeStone(p, true);
    markChangedPoints(p);
    return true;
}

void Core::removeStone(int point, bool report) {
    PositionHeader& h = pos_.header;
    const std::uint8_t id = pos_.CoreBoard[point];
    const int colour = chainColour(id);
    if (report) reportRemoval(centredOf(point));
    takeSnapshot();
    refillSearchBudget();

    // Lone-stone ids are shared by unrelated stones, so their table entries must not be cleared or
    // counted down for a single stone.
    if (!isLoneStoneId(id)) h.ChainLibs[id] = 0;
    pos_.CoreBoard[point] = 0;
    writePattern(point, 0);
    sw_.ProbeMode = 0;
    lists_ = {};
    loneCount_ = 0;
    std::array<std::uint8_t, 4> credited{};
    int creditedCount = 0;
    creditFreedPoint(point, id, credited.data(), creditedCount);

    if (!isLoneStoneId(id)) {
        --h.ChainStones[id];
        if (h.ChainStones[id] == 0) {
            h.ChainFlags[id] = FlagsFree;
        } else {
            h.ChainFlags[id] &= AttackerFirst;
            // Losing a stone may split the chain, so the rest is taken apart and regrouped. The
            // count above must be nonzero here, since dismantleChain needs at least one stone to
            // keep.
            dismantleChain(id, colour);
        }
    }

    pos_.MoveColour = static_cast<std::uint8_t>(3 - colour);
    pos_.PointValue1[point] = 0;
    pos_.PointValue2[point] = 0;
    // The distinct chains next to the freed point, left for the caller.
    lists_ = {};
    // Chains of both colours go into the enemies list. The test is by id, so two lone stones
    // sharing an id are listed once.
    for (int side : {-GridWidth, GridWidth, -1, 1}) {
        const std::uint8_t v = pos_.CoreBoard[point + side];
        if (v == 0 || v == OffBoard) continue;
        bool listed = false;
        for (int i = 0; i < lists_.enemyCount; ++i) listed = listed || lists_.enemies[i].id == v;
        if (!listed) lists_.enemies[lists_.enemyCount++] = {v, h.ChainLibs[v], point + side};
    }
    h.KoPoint = 0;
    h.KoColour = 0;
}

// Keeps one stone under the old id and places the others again. The downward scan makes the lowest
// point the keeper: stones 50, 51 and 70 are collected as 70, 51, 50, then 50 stays while 51 and
// 70 return in that order.
void Core::dismantleChain(int id, int colour) {
    PositionHeader& h = pos_.header;
    std::vector<int> stones;
    for (int q = LastPoint; q >= FirstPoint; --q)
        if (pos_.CoreBoard[q] == id) stones.push_back(q);
    const int keeper = stones.back();
    stones.pop_back();
    for (int q : stones) {
        pos_.CoreBoard[q] = 0;
        std::array<std::uint8_t, 4> credited{};
        int creditedCount = 0;
        creditFreedPoint(q, id, credited.data(), creditedCount);
    }
    int libs = 0;
    // Counted after the other stones are lifted, so points they held count as liberties; the
    // assignment below replaces whatever the table held for this id.
    for (int side : Sides) libs += pos_.CoreBoard[keeper + side] == 0 ? 1 : 0;
    h.ChainStones[id] = 1;
    h.ChainLibs[id] = static_cast<std::uint8_t>(libs);
    sw_.KeepChain = static_cast<std::uint8_t>(id);
    // Put the others back, most recently remembered first, so that they
    // regroup around the kept stone or form chains of their own.
    for (auto it = stones.rbegin(); it != stones.rend(); ++it) placeChecked(*it, colour, false);
}

void Core::markChangedPoints(int point) {
    const PositionSnapshot& s = pos_.snapshot;
    const PositionHeader& h = pos_.header;
    // The empty points next to a stone whose string differs in liberties or
    // size from the snapshot's string at that point.
    const PointBits empty = PointBits::matching(pos_.CoreBoard, 0);
    const PointBits stones = PointBits::stonesOf(pos_.CoreBoard, empty);
    PointBits changed;
    stones.forEach([&](int n) {
        const std::uint8_t v = pos_.CoreBoard[n];
        const std::uint8_t was = s.board[n];
        // Liberties and size are compared, not ids, so a chain that was merely renumbered with
        // both values equal does not count as changed.
        if (h.ChainLibs[v] != s.header.ChainLibs[was] || h.ChainStones[v] != s.header.ChainStones[was]) changed.set(n);
    });
    PointBits marked = changed.beside();
    marked &= empty;
    marked.forEach([&](int q) { pos_.PointMarks[q] |= MarkEvaluate; });
    if (point != 0) markLevelNeighbourhood(point);
}

void Core::markLevelNeighbourhood(int point) {
    if (!isOnBoard(point)) return;
    const EdgeMask mask = edgeMask(point);
    // The level sets how many neighbour offsets are visited, with levels above 9 treated as 9.
    // Entry 0 is left out of the loop, and the point itself is handled at the end.
    const int n = RingCounts[std::min<int>(pos_.header.Level, 9)];
    for (int i = n - 1; i >= 1; --i) {
        if (mask[i] != 0) continue;
        const int q = point + NeighbourOffsets[i];
        if (pos_.CoreBoard[q] == 0) pos_.PointMarks[q] |= MarkEvaluate;
    }
    if (pos_.CoreBoard[point] == 0) pos_.PointMarks[point] |= MarkEvaluate;
}

void Core::refillSearchBudget() { pos_.SearchBudget = pos_.SearchBudgetLevel; }

bool Core::takeBackMove() {
    // The length is in bytes. A set-up position's 0xFFFF gives 32767 words, above the capacity of
    // 8828, so it is refused.
    const int words = pos_.MoveRecordLength / 2;
    // The record alone decides, not MoveCount: a deletion lowers the count,
    // and a take-back refused at 0 would leave its deletion word behind.
    if (words < 1 || words > MoveRecordCapacity) return false;
    const PositionHeader& h = pos_.header;
    // With 3 handicap stones this applies while MoveCount is below 6. A last word that is a pass
    // without the colour-two bit costs one extra count: 4 becomes 3 here and 2 in
    // takeBackLastWord.
    if (h.RuleByte == 1 && h.HandicapCount >= 2 && pos_.MoveCount < 2 * h.HandicapCount) {
        ++control_.HandicapStonesPending;
        const std::uint16_t last = pos_.MoveRecord[static_cast<std::size_t>(words - 1)];
        if (!(last & MoveColourTwoBit) && wordPoint(last) == 0)
            pos_.MoveCount = static_cast<std::int16_t>(std::max(0, pos_.MoveCount - 1));
    }
    return takeBackLastWord();
}

bool Core::takeBackLastWord() {
    const int words = pos_.MoveRecordLength / 2;
    if (words < 1 || words > MoveRecordCapacity) return false;
    if (control_.SelfAtariCount != 0xFF) --control_.SelfAtariCount;
    const std::uint16_t w = pos_.MoveRecord[static_cast<std::size_t>(words - 1)];
    pos_.MoveCount = static_cast<std::int16_t>(std::max(0, pos_.MoveCount - 1));
    const int p = wordPoint(w);
    const std::uint8_t savedRecording = sw_.RecordCaptures;
    sw_.RecordCaptures = 0;

    // Replays the capture words before index `from` and cuts the record
    // behind the word the walk stops at; then rebuilds.
    auto restoreCapturesAndRebuild = [&](int from) {
        // Capture words stand just before the move that made them. With words move, move, capture,
        // capture, move and from = 4, the walk restores words 3 and 2, stops at 1 and keeps 4
        // bytes.
        int j = from - 1;
        for (; j >= 0; --j) {
            const std::uint16_t u = pos_.MoveRecord[static_cast<std::size_t>(j)];
            if (!isCaptureWord(u)) break;
            const int colour = moveKind(u) & 3;
            pos_.MoveCount = static_cast<std::int16_t>(std::max(0, pos_.MoveCount - 1));
            pos_.MoveColour = static_cast<std::uint8_t>(colour);
            pos_.CurrentMove = centredOf(wordPoint(u));
            placeCurrentMove(wordPoint(u));
            std::uint16_t& count = colour == 1 ? pos_.CapturedCount1 : pos_.CapturedCount2;
            if (count > 0) --count;
        }
        pos_.CurrentMove = j >= 0 ? centredOf(wordPoint(pos_.MoveRecord[static_cast<std::size_t>(j)])) : 0;
        pos_.MoveRecordLength = static_cast<std::uint16_t>((j + 1) * 2);
        rebuildFromRecord();
    };

    bool result = true;
    if (p == 0) {
        pos_.SideToMove = static_cast<std::uint8_t>(3 - pos_.SideToMove);
        restoreCapturesAndRebuild(words - 1);
    } else if (isDeletionWord(w)) {
        // Cancels the decrement made above for all kinds of word.
        ++pos_.MoveCount;
        pos_.MoveColour = static_cast<std::uint8_t>(moveKind(w) & 3);
        pos_.CurrentMove = centredOf(p);
        placeCurrentMove(p);
        // Set after the placement, so anything that call adds to the record is cut off along with
        // the deletion word.
        pos_.MoveRecordLength = static_cast<std::uint16_t>((words - 1) * 2);
    } else {
        pos_.SideToMove = static_cast<std::uint8_t>(moveKind(w) & 3);
        const std::uint8_t cell = pos_.CoreBoard[p];
        if (cell == 0 || cell == OffBoard) {
            // With no stone on the point there is nothing to lift, so the last word is dropped
            // without a rebuild.
            pos_.MoveRecordLength = static_cast<std::uint16_t>((words - 1) * 2);
        } else {
            removeStone(p, true);
            restoreCapturesAndRebuild(words - 1);
            markChangedPoints(p);
        }
    }
    sw_.RecordCaptures = savedRecording;
    return result;
}

void Core::rebuildFromRecord() {
    PositionHeader& h = pos_.header;
    // Saved before the tables are cleared; the last loop hands these verdicts back by id.
    const ChainTable savedFlags = h.ChainFlags;

    resetCorners();
    setCornerMarks();
    clearChainTables();
    buildEmptyBoard();
    pos_.PatternBlocks = pos_.EmptyPatternBlocks;

    const std::uint8_t savedRecording = sw_.RecordCaptures;
    sw_.RecordCaptures = 0;
    // A set-up position's record (length 0xFFFF) holds nothing to replay.
    const int words = pos_.MoveRecordLength / 2 > MoveRecordCapacity ? 0 : pos_.MoveRecordLength / 2;
    for (int i = 0; i < words; ++i) {
        const std::uint16_t w = pos_.MoveRecord[static_cast<std::size_t>(i)];
        const int p = wordPoint(w);
        const int kind = moveKind(w);
        if (p == 0) {
            // A pass ended any ko, as it did when it was played.
            h.KoPoint = 0;
            h.KoColour = 0;
            continue;
        }
        if (isDeletionWord(w)) {
            const std::uint8_t cell = pos_.CoreBoard[p];
            if (cell != 0 && cell != OffBoard) removeStone(p, false);
            continue;
        }
        // Capture words are passed over; the capturing move that follows them is placed as an
        // ordinary move.
        if (kind != 1 && kind != 2) continue;
        placeChecked(p, kind, true);
        followMove(centredOf(p), kind);
    }
    sw_.RecordCaptures = savedRecording;

    // Later comparisons start from the rebuilt position. The snapshot's area, territory and
    // pattern tables are not refreshed here.
    pos_.snapshot.header = h;
    pos_.snapshot.board = pos_.CoreBoard;

    // Entry 0 of ChainStones is the upper bound of the ids to visit. Chains with 1 to 3 liberties
    // get the saved verdict of their id, those with 4 or more are set to be judged again.
    for (int id = h.ChainStones[0]; id >= 1; --id) {
        if (h.ChainLibs[id] == 0)
            h.ChainFlags[id] = FlagsFree;
        else if (h.ChainLibs[id] >= 4)
            h.ChainFlags[id] = FlagsRejudge;
        else
            h.ChainFlags[id] = savedFlags[id];
    }
    pos_.BestMove = 0;
}

}  // namespace nuvrad
