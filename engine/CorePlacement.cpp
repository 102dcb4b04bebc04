// Stone placement, capture and ko: one pass that decides legality, removes
// captured chains, joins the stone to its friends and keeps liberties,
// lone-stone ids and pattern blocks current. As a probe it changes nothing on
// the board or in the chain records.

#include "Core.h"

#include <algorithm>
#include <cstring>

namespace nuvrad {

namespace {

constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};  // left, up, right, down
// Each bit pairs with the entry of Sides at the same index. The bits lie in the upper half of a
// byte, so examineNeighbour can count up to four usable sides in the lower half of the same byte.
constexpr std::array<std::uint8_t, 4> SideBits{0x80, 0x40, 0x20, 0x10};
// Lone-stone ids run from 0x7A to 0x7F: 0x7A and 0x7B stand for two liberties, and each further
// liberty adds 2, so the parity keeps the colour. Raising by 6 moves them to 0x80..0x85, clear of
// every ordinary lone id, and subtracting 6 gives the old id back.
constexpr std::uint8_t RaiseStep = 6;

bool isRaised(std::uint8_t cell) { return cell >= 0x80 && cell != OffBoard; }

}  // namespace

void Core::relabel(std::uint8_t from, std::uint8_t to) {
    // The cells FirstPoint..LastPoint holding `from`, eight at a time, then the rest one by one.
    auto& board = pos_.CoreBoard;
    int p = FirstPoint;
    // The bound p + 7 <= LastPoint keeps the eight-byte load and store inside the playing range,
    // so the last few cells are left to the byte loop.
    for (; p + 7 <= LastPoint; p += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, &board[p], 8);
        // XOR turns the bytes equal to `from` into zero, and each of those yields 0x80. Shifted
        // down that is 0x01, and times 0xFF it fills the whole byte, so the blend below swaps in
        // `to` there and keeps the other bytes.
        const std::uint64_t hit = PointBits::zeroByteHighs(x ^ (PointBits::Ones * from));
        if (hit == 0) continue;
        const std::uint64_t mask = (hit >> 7) * 0xFF;  // 0xFF in each byte that holds `from`
        x = (x & ~mask) | (PointBits::Ones * to & mask);
        std::memcpy(&board[p], &x, 8);
    }
    for (; p <= LastPoint; ++p)
        if (board[p] == from) board[p] = to;
}

// Runs the same path as a real move with ProbeMode set. LastCaptureCount and the ko fields of the
// header are still written, so a caller that needs the old values must keep them itself.
PlacementResult Core::probe(int point, int colour) {
    sw_.enterProbe();
    if (!isEmpty(point) || (point == pos_.header.KoPoint && colour == pos_.header.KoColour)) {
        refuse(point);
        return {};
    }
    return place(point, colour);
}

PlacementResult Core::placeChecked(int point, int colour, bool updatePatterns) {
    sw_.ProbeMode = 0;
    // The switch is only turned on here, never off. Both refuse and the end of a placement clear
    // it, so a request lasts for one move.
    if (updatePatterns) sw_.UpdatePatterns = 1;
    if (!isEmpty(point) || (point == pos_.header.KoPoint && colour == pos_.header.KoColour)) {
        refuse(point);
        return {};
    }
    return place(point, colour);
}

// Leaves out the ko test and takes ProbeMode and UpdatePatterns as the caller left them. An
// occupied point is still refused, and place still judges suicide.
PlacementResult Core::placeUnchecked(int point, int colour) {
    if (!isEmpty(point)) {
        refuse(point);
        return {};
    }
    return place(point, colour);
}

// Common exit for a move that is not played. Raised cells go back to their lone ids, and after a
// real move LastChainId becomes 0xFF, the value suicide also leaves, so no chain id from an
// earlier move lingers. A probe leaves LastChainId alone.
void Core::refuse(int /*point*/) {
    restoreRaisedCells();
    sw_.UpdatePatterns = 0;
    if (!sw_.ProbeMode) sw_.LastChainId = 0xFF;
}

void Core::restoreRaisedCells() {
    for (int i = 0; i < loneCount_; ++i) {
        std::uint8_t& cell = pos_.CoreBoard[lonePoints_[i]];
        // The test skips a cell that has since been emptied or given a chain id, because
        // subtracting the step from such a value would corrupt it.
        if (isRaised(cell)) cell = static_cast<std::uint8_t>(cell - RaiseStep);
    }
    loneCount_ = 0;
}

int Core::countChainLiberties(int id) const {
    // Each empty neighbour of the chain's stones, counted once.
    if (id < 0 || id > 0xFF) return 0;
    PointBits around = PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(id)).beside();
    around &= PointBits::matching(pos_.CoreBoard, 0);
    return around.count();
}

// Sorts one neighbour into the placement lists without touching chain records. The one board
// change is raising a lone friend, which restoreRaisedCells or the joining code must later settle.
void Core::examineNeighbour(int q, int colour, std::uint8_t directionBit) {
    PlacementLists& l = lists_;
    PositionHeader& h = pos_.header;
    const std::uint8_t v = pos_.CoreBoard[q];
    if (v == OffBoard) return;
    if (v == 0) {
        // Sets the side's bit and adds one to the count in the low bits. Empty cells on the left
        // and right give 0x80 + 1, then 0xA0 + 2, or 0xA2.
        l.directions = static_cast<std::uint8_t>((l.directions | directionBit) + 1);
        return;
    }
    // The table is read with lone-stone ids too, so its entries at those ids must hold the liberty
    // counts they stand for. This is why startChain and removeChain do not write them.
    const int libs = h.ChainLibs[v];
    if (chainColour(v) == colour) {
        for (int i = 0; i < l.friendCount; ++i)
            if (l.friends[i].id == v) return;
        if (libs == 1) ++l.atariFriendCount;
        if (isLoneStoneId(v)) {
            // Lone stones with equal colour and liberties share an id, so the id alone cannot tell
            // this one from others elsewhere. The raised value marks it as a neighbour of the new
            // stone, keeps a second lone friend from passing for a duplicate, and lets the liberty
            // scan walk only the right cells.
            const auto raised = static_cast<std::uint8_t>(v + RaiseStep);
            pos_.CoreBoard[q] = raised;
            lonePoints_[loneCount_++] = q;
            l.friends[l.friendCount++] = {raised, libs, q};
            return;
        }
        const int at = l.friendCount++;
        l.friends[at] = {v, libs, 0};
        if (at == 0) return;
        const auto& front = l.friends[0];
        // The front friend is the one whose id survives a merge. KeepChain comes first, any chain
        // with a record displaces a lone stone, a dead chain beats one that is not, and otherwise
        // the larger flag value wins while a tie leaves the front as it is. A raised front
        // therefore means that all friends are lone stones.
        bool takesFront;
        if (v == sw_.KeepChain)
            takesFront = true;
        else if (isRaised(front.id))
            takesFront = true;
        else if (sw_.KeepChain != 0 && front.id == sw_.KeepChain)
            takesFront = false;
        else if (h.ChainFlags[front.id] & FlagDead)
            takesFront = false;
        else if (h.ChainFlags[v] & FlagDead)
            takesFront = true;
        else
            takesFront = h.ChainFlags[v] > h.ChainFlags[front.id];
        if (takesFront) std::swap(l.friends[0], l.friends[at]);
        return;
    }
    // An enemy on its last liberty will be captured, so its cell counts as a liberty of the new
    // stone. This comes before the duplicate test because a captured chain touching the point on
    // two sides frees two cells.
    if (libs == 1) l.directions = static_cast<std::uint8_t>((l.directions | directionBit) + 1);
    if (isLoneStoneId(v)) {
        ++l.enemyLoneCount;
        l.enemies[l.enemyCount++] = {v, libs - 1, q};
        return;
    }
    for (int i = 0; i < l.enemyCount; ++i)
        if (l.enemies[i].id == v) return;
    // The new stone takes one liberty from the chain however many sides they share, hence one
    // entry with libs - 1. Zero marks the chain for captureEnemies.
    l.enemies[l.enemyCount++] = {v, libs - 1, 0};
}

// Gives the neighbours of a freed cell their new liberty. In a probe the gain goes to the friend
// entries in the lists; in a real move it goes to the chain record or the lone id. Raised friends
// have neither, so their list entry is used in both modes.
void Core::creditFreedPoint(int q, int removedId, std::uint8_t* credited, int& creditedCount) {
    for (int side : Sides) {
        const int n = q + side;
        const std::uint8_t v = pos_.CoreBoard[n];
        // Stones of the removed chain may still be on the board, in a probe all of them, and must
        // not be credited.
        if (v == 0 || v == OffBoard || v == removedId) continue;
        if (isRaised(v)) {
            for (int i = 0; i < lists_.friendCount; ++i)
                if (lists_.friends[i].point == n) ++lists_.friends[i].liberties;
            continue;
        }
        // A chain that touches the freed cell on several sides gains a single liberty from it.
        if (std::find(credited, credited + creditedCount, v) != credited + creditedCount) continue;
        credited[creditedCount++] = v;
        if (sw_.ProbeMode) {
            for (int i = 0; i < lists_.friendCount; ++i)
                if (lists_.friends[i].id == v) ++lists_.friends[i].liberties;
        } else if (isLoneStoneId(v)) {
            // Adding 2 means one liberty more in the same colour, so 0x7B becomes 0x7D. An id of
            // 0x7E or 0x7F already stands for four and stays.
            if (v + 2 <= 0x7F) pos_.CoreBoard[n] = static_cast<std::uint8_t>(v + 2);
        } else {
            ++pos_.header.ChainLibs[v];
        }
    }
}

void Core::removeChain(int id) {
    PositionHeader& h = pos_.header;
    const int colour = chainColour(id);
    auto remove = [&](int q) {
        if (!sw_.ProbeMode) {
            pos_.CoreBoard[q] = 0;
            if (sw_.UpdatePatterns) writePattern(q, 0);
        }
        // Each removal overwrites the point, so after a capture of one stone it names exactly that
        // cell. startChain decides whether it stands as a ko.
        h.KoPoint = static_cast<std::uint16_t>(q);
        ++h.LastCaptureCount;
        std::array<std::uint8_t, 4> credited{};
        int creditedCount = 0;
        creditFreedPoint(q, id, credited.data(), creditedCount);
        if (sw_.RecordCaptures == 1) appendMoveWord(8 + colour, q);
        if (sw_.RecordCaptures == 1 || sw_.RecordCaptures == 2) reportRemoval(centredOf(q));
    };
    if (id >= 0 && id < LoneIdFirst) {
        // A removal gives no other cell this id (a credited lone stone keeps a
        // lone id), so the chain's cells can be taken at once.
        PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(id)).forEachDown(remove);
    } else {
        for (int q = LastPoint; q >= FirstPoint; --q)
            if (pos_.CoreBoard[q] == id) remove(q);
    }
    // Lone and raised ids have no chain record to clear. A stone count of zero is what marks an id
    // as free for allocateId and startChain.
    if (!sw_.ProbeMode && !isLoneStoneId(id) && id < 0x80) {
        h.ChainStones[id] = 0;
        h.ChainLibs[id] = 0;
        h.ChainFlags[id] = FlagsFree;
    }
}

// Returns an id whose record the caller must fill in, since one obtained by relabelling still
// carries the old stone count. The search starts at colour + 2, so ids 1 and 2 are left to
// startChain.
int Core::allocateId(int colour) {
    ChainTable& stones = pos_.header.ChainStones;
    for (int id = colour + 2; id < sw_.IdLimit; id += 2) {
        if (stones[id] == 0) {
            // Id 0 is the empty cell and needs no stone count, so its slot keeps the highest id
            // handed out so far.
            stones[0] = std::max<std::uint8_t>(stones[0], static_cast<std::uint8_t>(id));
            return id;
        }
    }
    return freeIdByRelabelling(colour);
}

// Frees a record by turning a one-stone chain into a lone stone, whose id alone carries colour and
// liberties. Chains with four liberties are tried first, then three, then two; a stone with one
// liberty has no lone id and is passed over.
int Core::freeIdByRelabelling(int colour) {
    PositionHeader& h = pos_.header;
    auto listed = [&](int id) {
        for (int i = 0; i < lists_.friendCount; ++i)
            if (lists_.friends[i].id == id) return true;
        for (int i = 0; i < lists_.enemyCount; ++i)
            if (lists_.enemies[i].id == id) return true;
        return false;
    };
    for (int libs = 4; libs >= 2; --libs) {
        for (int id = colour + 2; id < sw_.IdLimit; id += 2) {
            // Chains in the placement lists are spared because their ids and counts are still in
            // use. An adjacent enemy turned into a lone stone here could also lose a second
            // liberty in demoteLoneEnemies.
            if (h.ChainStones[id] != 1 || h.ChainLibs[id] != libs || id == sw_.KeepChain || listed(id)) continue;
            for (int q = LastPoint; q >= FirstPoint; --q) {
                if (pos_.CoreBoard[q] == id) {
                    pos_.CoreBoard[q] = loneStoneId(libs, colour);
                    break;
                }
            }
            h.ChainStones[0] = std::max<std::uint8_t>(h.ChainStones[0], static_cast<std::uint8_t>(id));
            return id;
        }
    }
    // A real move takes the ids kept for reading rather than losing its stone.
    for (int id = colour + 2; sw_.IdLimit < SearchIdLimit && id < SearchIdLimit; id += 2) {
        if (id >= sw_.IdLimit && h.ChainStones[id] == 0) {
            h.ChainStones[0] = std::max<std::uint8_t>(h.ChainStones[0], static_cast<std::uint8_t>(id));
            return id;
        }
    }
    throw CoreAbandon{};
}

// Flood fill from the new point, used by the merging probe, where captured stones still stand on
// the board and lone friends still carry raised ids. The cell at the point is put back to empty
// before returning.
int Core::unionLibertiesByScan(int point, int frontId) {
    const auto& b = pos_.CoreBoard;
    pos_.CoreBoard[point] = static_cast<std::uint8_t>(frontId);
    // Per cell value: a chain of the union (a friend's id, never 0 or
    // OffBoard), or a liberty (empty, or an enemy chain this move captures).
    constexpr std::uint8_t Other = 0;
    constexpr std::uint8_t Union = 1;
    constexpr std::uint8_t Liberty = 2;
    std::array<std::uint8_t, 256> kind{};
    if (pos_.header.LastCaptureCount != 0)
        for (int i = 0; i < lists_.enemyCount; ++i) {
            const auto& e = lists_.enemies[static_cast<std::size_t>(i)];
            // Cells of a captured chain count as liberties although they are still occupied. Lone
            // ids are left out because stones elsewhere may share them.
            if (e.liberties == 0 && !isLoneStoneId(e.id)) kind[e.id] = Liberty;
        }
    kind[OffBoard] = Other;
    for (int i = 0; i < lists_.friendCount; ++i) kind[lists_.friends[static_cast<std::size_t>(i)].id] = Union;
    kind[0] = Liberty;
    // Every cell of a union chain is reached from the point through the
    // union: each liberty next to one is counted once.
    std::array<bool, LastPoint + 1> seen{};
    std::array<int, LastPoint + 1> stack;  // each entry written before it is read
    int top = 0;
    int libs = 0;
    stack[static_cast<std::size_t>(top++)] = point;
    seen[static_cast<std::size_t>(point)] = true;
    while (top > 0) {
        const int s = stack[static_cast<std::size_t>(--top)];
        for (const int q : {s - 1, s + 1, s - GridWidth, s + GridWidth}) {
            if (q < FirstPoint || q > LastPoint) continue;
            const std::uint8_t k = kind[b[q]];
            if (k == Other || seen[static_cast<std::size_t>(q)]) continue;
            // Marking a cell when it is first met keeps a liberty shared by two friends from
            // counting twice, and means no cell is pushed twice, so the stack cannot outgrow its
            // array.
            seen[static_cast<std::size_t>(q)] = true;
            if (k == Union)
                stack[static_cast<std::size_t>(top++)] = q;
            else
                ++libs;
        }
    }
    pos_.CoreBoard[point] = 0;
    return libs;
}

PlacementResult Core::place(int point, int colour) {
    PositionHeader& h = pos_.header;
    // Cleared by copying a constant: plain vector stores, not a string store.
    static constexpr PlacementLists Cleared{};
    lists_ = Cleared;
    loneCount_ = 0;
    sw_.startPlacement();
    if (colour != 1 && colour != 2) {
        refuse(point);
        return {};
    }

    for (int i = 0; i < 4; ++i) examineNeighbour(point + Sides[i], colour, SideBits[i]);

    const PlacementLists& l = lists_;
    // No side is empty or about to be captured, and every friend has this point as its last
    // liberty, so the move would leave its own stones without any. Only RuleByte 1 lets it
    // through.
    if (l.directions == 0 && (l.friendCount == 0 || l.atariFriendCount == l.friendCount)) {
        if (h.RuleByte != 1) {
            refuse(point);
            return {};
        }
        return suicide(colour);
    }

    // Captures come before the demotion so that the records they free can be reused when an enemy
    // lone stone needs one of its own.
    captureEnemies();
    if (!sw_.ProbeMode && l.enemyLoneCount != 0) demoteLoneEnemies(point, colour);

    // A stone that joins friends cannot start a ko, so any ko still standing ends here. For a
    // stone without friends, startChain makes the decision.
    if (l.friendCount >= 1) {
        h.KoPoint = 0;
        h.KoColour = 0;
    }
    PlacementResult result;
    if (l.friendCount == 0)
        result = startChain(point, colour);
    else if (l.friendCount == 1)
        result = joinChain(point);
    else
        result = mergeChains(point);
    if (!result.placed) {
        refuse(point);
        return {};
    }

    if (sw_.ProbeMode) {
        restoreRaisedCells();
    } else {
        if (result.liberties >= 4 && !isLoneStoneId(result.chainId)) h.ChainFlags[result.chainId] = FlagsRejudge;
        if (sw_.UpdatePatterns) writePattern(point, colour);
        sw_.LastChainId = static_cast<std::uint8_t>(result.chainId);
    }
    // A point left at this stage is a fresh ko, and the bar applies to the opponent.
    if (h.KoPoint != 0) h.KoColour = static_cast<std::uint8_t>(3 - colour);
    sw_.UpdatePatterns = 0;
    return result;
}

PlacementResult Core::suicide(int colour) {
    PositionHeader& h = pos_.header;
    const bool probing = sw_.ProbeMode != 0;
    // The count starts at 1 for the stone just played, which is never written to the board, and is
    // negated at the end to tell suicide from capture. Losing a chain of two as well gives -3.
    h.LastCaptureCount = 1;
    for (int i = lists_.friendCount - 1; i >= 0; --i) {
        const auto& f = lists_.friends[static_cast<std::size_t>(i)];
        if (!isRaised(f.id)) {
            removeChain(f.id);
            continue;
        }
        if (!probing) {
            pos_.CoreBoard[f.point] = 0;
            if (sw_.UpdatePatterns) writePattern(f.point, 0);
        }
        ++h.LastCaptureCount;
        std::array<std::uint8_t, 4> credited{};
        int creditedCount = 0;
        creditFreedPoint(f.point, f.id, credited.data(), creditedCount);
        if (sw_.RecordCaptures == 1) appendMoveWord(8 + colour, f.point);
    }
    if (probing) restoreRaisedCells();
    loneCount_ = 0;
    h.LastCaptureCount = static_cast<std::int16_t>(-h.LastCaptureCount);
    h.KoPoint = 0;
    h.KoColour = 0;
    sw_.UpdatePatterns = 0;
    if (!probing) sw_.LastChainId = 0xFF;
    return {true, 0, 0xFF};
}

// Settles enemies that have a chain record: those at zero are removed, and in a real move the
// others get their reduced count stored. Lone enemies keep their count in the cell and are left to
// demoteLoneEnemies.
void Core::captureEnemies() {
    PositionHeader& h = pos_.header;
    h.LastCaptureCount = 0;
    for (int i = lists_.enemyCount - 1; i >= 0; --i) {
        const auto& e = lists_.enemies[static_cast<std::size_t>(i)];
        if (isLoneStoneId(e.id)) continue;
        if (e.liberties == 0)
            removeChain(e.id);
        else if (!sw_.ProbeMode)
            h.ChainLibs[e.id] = static_cast<std::uint8_t>(e.liberties);
    }
}

void Core::demoteLoneEnemies(int point, int colour) {
    PositionHeader& h = pos_.header;
    const int enemyColour = 3 - colour;
    for (int side : Sides) {
        const int n = point + side;
        const std::uint8_t v = pos_.CoreBoard[n];
        if (!isLoneStoneId(v) || chainColour(v) != enemyColour) continue;
        std::uint8_t newId;
        if (v == 0x7A || v == 0x7B) {
            // Down to one liberty: a chain record of its own.
            newId = static_cast<std::uint8_t>(allocateId(enemyColour));
            h.ChainLibs[newId] = 1;
            h.ChainStones[newId] = 1;
            h.ChainFlags[newId] = 0;
        } else {
            // Subtracting 2 takes away one liberty and keeps the colour: 0x7E, four liberties,
            // becomes 0x7C, three.
            newId = static_cast<std::uint8_t>(v - 2);
        }
        pos_.CoreBoard[n] = newId;
        for (int i = 0; i < lists_.enemyCount; ++i)
            if (lists_.enemies[static_cast<std::size_t>(i)].point == n)
                lists_.enemies[static_cast<std::size_t>(i)].id = newId;
    }
}

PlacementResult Core::startChain(int point, int colour) {
    PositionHeader& h = pos_.header;
    const int n = lists_.libertyCount();
    // Ko needs a lone new stone that captured exactly one stone and has a single liberty, which is
    // then the captured cell. Otherwise the point left by removeChain, or an older ko, is cleared.
    if (!(n == 1 && h.LastCaptureCount == 1)) {
        h.KoPoint = 0;
        h.KoColour = 0;
    }
    if (sw_.ProbeMode) return {true, n, 0};
    int id = 0;
    const int keep = sw_.KeepChain;
    // The id in KeepChain is taken up again when its record is empty and the colour fits, so a
    // chain followed under that id keeps it.
    if (keep != 0 && h.ChainLibs[keep] == 0 && h.ChainStones[keep] == 0 && chainColour(keep) == colour) {
        id = keep;
    } else {
        for (int c = colour; c < sw_.IdLimit; c += 2) {
            if (h.ChainStones[c] == 0) {
                id = c;
                break;
            }
        }
    }
    // With no free record, a stone with two or more liberties can live as a lone id. One liberty
    // cannot be written that way, so another stone has to give up its record.
    if (id == 0) id = n >= 2 ? loneStoneId(n, colour) : freeIdByRelabelling(colour);
    h.ChainStones[0] = std::max<std::uint8_t>(h.ChainStones[0], static_cast<std::uint8_t>(id));
    if (!isLoneStoneId(id)) {
        h.ChainStones[id] = 1;
        h.ChainLibs[id] = static_cast<std::uint8_t>(n);
    }
    pos_.CoreBoard[point] = static_cast<std::uint8_t>(id);
    return {true, n, id};
}

PlacementResult Core::joinChain(int point) {
    PositionHeader& h = pos_.header;
    const int n = lists_.libertyCount();
    const auto f = lists_.friends[0];
    if (isRaised(f.id)) {
        // A lone friend: the pair shares no liberty besides the new point.
        const int libs = f.liberties + n - 1;
        if (sw_.ProbeMode) return {true, libs, 0};
        const int id = allocateId(chainColour(f.id - RaiseStep));
        pos_.CoreBoard[f.point] = static_cast<std::uint8_t>(id);
        pos_.CoreBoard[point] = static_cast<std::uint8_t>(id);
        h.ChainStones[id] = 2;
        h.ChainLibs[id] = static_cast<std::uint8_t>(libs);
        loneCount_ = 0;
        return {true, libs, id};
    }
    const int id = f.id;
    // A probe keeps capture gains in the list entry, a real move in the record. With 5 liberties,
    // 3 open sides and one of them already a liberty of the chain, the result is 5 + 3 - 1 - 1 =
    // 6. The sides are tested before the new stone gets the chain's id.
    int libs = (sw_.ProbeMode ? f.liberties : h.ChainLibs[id]) + n - 1;
    for (int i = 0; i < 4; ++i)
        if ((lists_.directions & SideBits[i]) && chainTouches(point + Sides[i], id)) --libs;
    if (libs <= 0) return {};
    if (sw_.ProbeMode) return {true, libs, id};
    ++h.ChainStones[id];
    pos_.CoreBoard[point] = static_cast<std::uint8_t>(id);
    h.ChainLibs[id] = static_cast<std::uint8_t>(libs);
    // In a real move f.liberties is still the count from before the captures, so this asks whether
    // the move as a whole gained liberties. Chains marked dead or safe keep their mark.
    if (libs > f.liberties && !(h.ChainFlags[id] & (FlagDead | FlagSafe))) h.ChainFlags[id] = FlagsRejudge;
    return {true, libs, id};
}

PlacementResult Core::mergeChains(int point) {
    PositionHeader& h = pos_.header;
    auto& board = pos_.CoreBoard;
    const auto front = lists_.friends[0];
    if (sw_.ProbeMode) return {true, unionLibertiesByScan(point, front.id), front.id};
    int id;
    if (isRaised(front.id)) {
        // Only lone stones meet here: a new chain for all of them.
        id = allocateId(chainColour(front.id - RaiseStep));
        h.ChainStones[id] = static_cast<std::uint8_t>(lists_.friendCount + 1);
        h.ChainFlags[id] = FlagsFree;
        for (int i = 0; i < lists_.friendCount; ++i)
            board[lists_.friends[static_cast<std::size_t>(i)].point] = static_cast<std::uint8_t>(id);
    } else {
        id = front.id;
        std::uint8_t& flags = h.ChainFlags[id];
        if (flags >= 0x40 && flags <= 0xDF) flags = FlagsRejudge;
        // Each other friend is folded into the front chain: a lone stone adds one, a chain adds
        // its stones and gives up its record. A front of 5 with a chain of 3 and a lone stone
        // makes 5 + 3 + 1, plus the new stone, 10.
        for (int i = 1; i < lists_.friendCount; ++i) {
            const auto& e = lists_.friends[static_cast<std::size_t>(i)];
            if (isRaised(e.id)) {
                board[e.point] = static_cast<std::uint8_t>(id);
                ++h.ChainStones[id];
                continue;
            }
            relabel(e.id, static_cast<std::uint8_t>(id));
            h.ChainStones[id] = static_cast<std::uint8_t>(h.ChainStones[id] + h.ChainStones[e.id]);
            h.ChainLibs[e.id] = 0;
            h.ChainStones[e.id] = 0;
            h.ChainFlags[e.id] = FlagsFree;
        }
        ++h.ChainStones[id];
    }
    // Every raised cell now carries the chain's id, so nothing is left to restore.
    loneCount_ = 0;
    // The stone must be on the board before the count, which works from the cells and would
    // otherwise take the point itself for a liberty. Counting afresh avoids sorting out liberties
    // that the merged chains shared.
    board[point] = static_cast<std::uint8_t>(id);
    const int libs = countChainLiberties(id);
    h.ChainLibs[id] = static_cast<std::uint8_t>(libs);
    return {true, libs, id};
}

}  // namespace nuvrad
