// The closed points' walk of markContacts, kept from the walk that judged
// every point of the board to the later ones on the same board, whichever
// pass makes them.
// A visit reads the ratings and flags of its 3 x 3 square, the board, its
// lines, chains and ko further out, and the capture switch; it writes its own
// rating and marks, and the probe switches. With the board the same, a visit
// whose square holds no changed point reads what the memo's visit read.

#include "InfluencePass.h"
#include "TrialShortcut.h"

#include <bit>
#include <cstring>

namespace nuvrad {

PointBits InfluencePass::eyeTestChanges(const PointBits& closed, const SignedPointMap& start, bool& usable) {
    Core::EyeTestMemo& memo = core_.eyeTestMemo();
    const PositionHeader& h = pos_.header;
    const std::uint8_t record = core_.switches().RecordCaptures;
    usable = memo.known && memo.ko == h.KoPoint && memo.recordedKo == ev_.SavedKoPoint && memo.koColour == h.KoColour &&
             memo.recordCaptures == record && memo.board == pos_.CoreBoard && memo.libs == h.ChainLibs &&
             memo.stones == h.ChainStones && memo.lines == pos_.PointLine;
    PointBits changed;
    if (usable) {
        changed = PointBits::differing(PointBits::bytesOf(start), PointBits::bytesOf(memo.start));
        PointBits gone = memo.closed;
        gone -= closed;
        changed |= gone;
        PointBits added = closed;
        added -= memo.closed;
        changed |= added;
        // The flags eight at a time; the stones of each changed one.
        for (std::size_t i = 0; i < memo.flags.size(); i += 8) {
            std::uint64_t a = 0;
            std::uint64_t b = 0;
            std::memcpy(&a, &memo.flags[i], sizeof a);
            std::memcpy(&b, &h.ChainFlags[i], sizeof b);
            for (std::uint64_t x = a ^ b; x != 0;) {
                const int byte = std::countr_zero(x) / 8;
                x &= ~(std::uint64_t{0xFF} << (8 * byte));
                const auto id = static_cast<std::uint8_t>(i + static_cast<std::size_t>(byte));
                if (id != 0) changed |= PointBits::matching(pos_.CoreBoard, id);
            }
        }
        // A point whose square holds a changed point: the square's points and their 3 x 3 around.
        PointBits rows = changed;
        rows |= changed.stepped(GridWidth);
        rows |= changed.stepped(-GridWidth);
        changed = rows;
        changed |= rows.stepped(1);
        changed |= rows.stepped(-1);
    } else {
        memo.board = pos_.CoreBoard;
        memo.lines = pos_.PointLine;
        memo.libs = h.ChainLibs;
        memo.stones = h.ChainStones;
        memo.ko = h.KoPoint;
        memo.recordedKo = ev_.SavedKoPoint;
        memo.koColour = h.KoColour;
        memo.recordCaptures = record;
        // Known again once this walk has judged every point.
        memo.known = false;
        memo.flags = h.ChainFlags;
        memo.start = start;
        memo.closed = closed;
    }
    return changed;
}

void InfluencePass::visitClosed(int p, PointBits& changed, bool usable, PointBits& dropped) {
    Core::EyeTestMemo& memo = core_.eyeTestMemo();
    if (usable && !changed.test(p) && (memo.how[p] & Core::EyeTestMemo::Kept)) {
        const int judged = memo.rating[p];
        setInf(p, judged);
        ev_.EyeMarks[p] = memo.marks[p];
        if (memo.how[p] & Core::EyeTestMemo::Probed) {
            // Probes change the switches the same way once or more often.
            triedMove_ = true;
            core_.switches() = switchesAfterProbe(core_.switches());
        }
        // A visit leaves 0 only as the judgement 0.
        if (judged == 0) dropped.set(p);
        return;
    }
    const bool tried = triedMove_;
    const int trials = eyeTrials_;
    triedMove_ = false;
    const int v = inf(p);
    if (const std::optional<int> judged = ReassessPoint(p)) {
        setInf(p, *judged);
        if (*judged == 0) dropped.set(p);
    } else {
        toDeadStone(p, v);
    }
    if (usable) {
        if (inf(p) != memo.rating[p]) {
            // The points still to visit whose square holds this one.
            for (int q : {p - 1, p - GridWidth - 1, p - GridWidth, p - GridWidth + 1}) changed.set(q);
        }
        triedMove_ = triedMove_ || tried;
        return;
    }
    memo.rating[p] = static_cast<std::int8_t>(inf(p));
    memo.marks[p] = ev_.EyeMarks[p];
    memo.how[p] = static_cast<std::uint8_t>((eyeTrials_ == trials ? Core::EyeTestMemo::Kept : 0) |
                                            (triedMove_ ? Core::EyeTestMemo::Probed : 0));
    triedMove_ = triedMove_ || tried;
}

}  // namespace nuvrad
