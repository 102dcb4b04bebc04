// The tactical reading search over the core position.

#include "TacticalReader.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace nuvrad {

using namespace reading;

namespace {

// The order matters to findSafeAttack, which returns the first neighbour that passes its test.
constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};  // left, up, right, down
// Indexed by a point's line clamped to 3, so a first-line point adds 1 to its key, a second-line
// point 8, and a point on the third line or higher 12.
constexpr std::array<std::uint8_t, 4> LineBonus{0, 1, 8, 12};

// Board bytes from 1 to 0x7F are chain numbers. Empty points (0) and bytes from 0x80 up are no
// stone, so they must be sorted out before a byte is used as a chain index.
bool isStone(std::uint8_t v) { return v != 0 && v < 0x80; }

}  // namespace

// ---------------------------------------------------------------- the tree

int ReadingTree::word(int at) const {
    // Both bytes must lie inside the tree. A read outside it gives 0, which the search takes as
    // "no child" in a link field.
    if (at < 0 || at + 1 >= TreeCapacity) return 0;
    return bytes_[static_cast<std::size_t>(at)] | (bytes_[static_cast<std::size_t>(at + 1)] << 8);
}

void ReadingTree::setWord(int at, int value) {
    assert(at >= 0 && at + 1 < TreeCapacity);
    // With asserts compiled out, a write that does not fit is dropped whole, so a word is never
    // half written. The low byte goes first: 0x1234 is stored as 0x34, 0x12.
    if (at < 0 || at + 1 >= TreeCapacity) return;
    bytes_[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::uint8_t ReadingTree::byte(int at) const {
    return (at < 0 || at >= TreeCapacity) ? 0 : bytes_[static_cast<std::size_t>(at)];
}

void ReadingTree::setByte(int at, std::uint8_t value) {
    assert(at >= 0 && at < TreeCapacity);
    if (at >= 0 && at < TreeCapacity) bytes_[static_cast<std::size_t>(at)] = value;
}

// A node is laid down at the top and the top moves up by the header alone. Its candidate entries
// follow the header, so a node must get its complete list before the next node is created.
int ReadingTree::createNode(int parentNode) {
    const int n = top();
    setWord(n, parentNode);
    setResult(n, NotRead);
    setCount(n, 0);
    setExpanded(n, 0);
    setTop(n + NodeHeader);
    return n;
}

// Move and child link travel together, so a move keeps its subtree. The keys_ array is not
// touched: a caller that still needs key order has to swap the keys itself, as insertFront does.
void ReadingTree::exchangeEntries(int n, int i, int j) {
    const int mi = move(n, i);
    const int ci = child(n, i);
    setMove(n, i, move(n, j));
    setChild(n, i, child(n, j));
    setMove(n, j, mi);
    setChild(n, j, ci);
}

// ---------------------------------------------------------------- set-up

TacticalReader::TacticalReader(Core& core, TacticalTables& tables)
    : core_(core), pos_(core.position()), tables_(tables) {}

// These fields and those in putReading must stay the same set. A field that placements change but
// that is missing from either one would leak from one line of reading into the next.
void TacticalReader::copyReading(ReadSnapshot& to) const {
    const PositionHeader& h = pos_.header;
    to.KoPoint = h.KoPoint;
    to.KoColour = h.KoColour;
    to.LastCaptureCount = h.LastCaptureCount;
    to.ChainLibs = h.ChainLibs;
    to.ChainStones = h.ChainStones;
    to.ChainFlags = h.ChainFlags;
    to.board = pos_.CoreBoard;
}

// KeepChain is a switch and not part of the copy, so whoever restores a position sets it again
// afterwards, as returnToPath and readRace do.
void TacticalReader::putReading(const ReadSnapshot& from) {
    PositionHeader& h = pos_.header;
    h.KoPoint = from.KoPoint;
    h.KoColour = from.KoColour;
    h.LastCaptureCount = from.LastCaptureCount;
    h.ChainLibs = from.ChainLibs;
    h.ChainStones = from.ChainStones;
    h.ChainFlags = from.ChainFlags;
    pos_.CoreBoard = from.board;
}

// The kept replays were built on the previous snapshot and mean nothing on a new one, so they go
// whenever a snapshot is taken.
void TacticalReader::takeReadSnapshot() {
    copyReading(snapshot_);
    forgetReplayed();
}

void TacticalReader::restoreReading() { putReading(snapshot_); }

// Makes the current position the base that every later return starts from, then sets up the tree
// for the side against the target. Colours are 1 and 2, so 3 - colour is the opponent.
void TacticalReader::beginAttack(int target) {
    takeReadSnapshot();
    root_ = AttackRoot;
    rootTarget_ = target_ = target;
    core_.switches().KeepChain = static_cast<std::uint8_t>(target);
    readSide_ = rootColour_ = 3 - chainColour(target);
    // The two bytes just below the root hold the target and the side to move, outside the node
    // itself.
    tree_.setByte(root_ - 2, static_cast<std::uint8_t>(target));
    tree_.setByte(root_ - 1, static_cast<std::uint8_t>(readSide_));
    tree_.setTop(root_);
    // The budget counts from the root's end and never runs past the tree.
    nodeLimit_ = childLimit_ = std::min(root_ + NodeHeader + static_cast<int>(pos_.TreeBudget), TreeCapacity);
    depth_ = 0;
    pathLength_ = 0;
}

// Unlike beginAttack this takes no snapshot: the reading goes back to the one already held, so
// that one must fit the current position. The owner of the target moves first here.
void TacticalReader::beginDefence(int target) {
    root_ = DefenceRoot;
    rootTarget_ = target_ = target;
    core_.switches().KeepChain = static_cast<std::uint8_t>(target);
    readSide_ = rootColour_ = chainColour(target);
    tree_.setByte(root_ - 2, static_cast<std::uint8_t>(target));
    tree_.setByte(root_ - 1, static_cast<std::uint8_t>(readSide_));
    tree_.setTop(root_);
    nodeLimit_ = childLimit_ = std::min(root_ + NodeHeader + static_cast<int>(pos_.TreeBudget), TreeCapacity);
    depth_ = 0;
    pathLength_ = 0;
    // The snapshot stays, but replayMove colours the moves from rootColour_, which may differ from
    // the last reading's, so prefixes kept under it cannot be reused.
    forgetReplayed();
}

// Builds a defence tree that looks read without reading one: a single node marked Success, holding
// the given move with no child, or no entry at all when the move is 0.
void TacticalReader::standInDefence(int target, int move) {
    beginDefence(target);
    const int node = tree_.createNode(0);
    if (move != 0) insertAt(node, 0, move, 0);
    tree_.setResult(node, Success);
}

// Counts a fresh budget from the present top instead of the root, so that what the tree already
// holds does not use up the room of the next reading.
void TacticalReader::limitFromTop() {
    nodeLimit_ = childLimit_ = std::min(tree_.top() + static_cast<int>(pos_.TreeBudget), TreeCapacity);
    resetHistory();
}

std::uint8_t TacticalReader::readAttack() {
    const Kind kind = libertiesOf(target_) < 2 ? Kind::CaptureOneLib : Kind::Capture;
    const std::uint8_t r = readNode(kind, 0);
    // readNode hands its result back without storing it; storing it in the node is the caller's
    // part. expand and captureOneLib do the same for the nodes below the root.
    tree_.setResult(root_, r);
    return r;
}

std::uint8_t TacticalReader::readDefence() {
    const Kind kind = libertiesOf(target_) < 2 ? Kind::EscapeOneLibRoot : Kind::Escape;
    const std::uint8_t r = readNode(kind, 0);
    tree_.setResult(root_, r);
    return r;
}

std::uint8_t TacticalReader::readCounter() {
    const std::uint8_t r = readNode(Kind::Counter, 0);
    tree_.setResult(root_, r);
    return r;
}

// ---------------------------------------------------------------- helpers

int TacticalReader::libertiesOf(int chain) const {
    // A chain without stones counts as 0 liberties whatever its ChainLibs entry still says. The
    // search relies on this: 0 after a move means the target has been taken.
    if (chain <= 0 || chain >= ChainIdCount || pos_.header.ChainStones[chain] == 0) return 0;
    return pos_.header.ChainLibs[chain];
}

bool TacticalReader::chainNextTo(int p, int chain) const { return core_.chainTouches(p, chain); }

// Gives true when the chain has at least n liberties. On false, out is left as it was, and chain
// numbers from LoneIdFirst up are refused outright, so callers must handle false even for a chain
// that stands on the board.
bool TacticalReader::listLiberties(int chain, int n, std::array<int, 4>& out) const {
    if (chain <= 0 || chain >= LoneIdFirst || n > 4) return false;
    std::array<int, 4> found{};
    if (core_.CoreLibertyList(chain, found) < n) return false;
    out = found;
    return true;
}

// Entries of out beyond the returned count are not written, so loops must stop at the count. A
// failed listing looks the same as having no such neighbours.
int TacticalReader::adjacentChains(int chain, int most, std::array<std::uint8_t, 46>& out) const {
    WeakNeighbours weak;
    if (!core_.CoreListWeakNeighbours(chain, most, weak)) return 0;
    std::copy_n(weak.ids.begin(), weak.count, out.begin());
    return weak.count;
}

// Starting at 4 gives every point some credit. expand takes one off for each negative result, so
// after four of them (4, 3, 2, 1, 0) a point with no other claim is no longer played out.
void TacticalReader::resetHistory() { history_.fill(4); }

// Level 3 allows 8 candidates. insertKeyed checks this limit; insertFront, insertPriority and
// append do not, so a list can grow longer.
int TacticalReader::candidateLimit() const { return (pos_.header.Level + 1) * 2; }

// Scores a point by what a stone there would gain, to order candidates highest first. On the third
// line, beside the target with three empty sides, it is 3 * 4 + 12 = 24. Away from the target with
// four empty sides it is (16 - 2) / 2 + 12 = 19.
std::uint8_t TacticalReader::candidateKey(int p) const {
    const PositionHeader& h = pos_.header;
    const int own = chainColour(target_);
    int s = 0;
    int c = 0;
    bool touchesTarget = false;
    for (int side : Sides) {
        const std::uint8_t v = pos_.CoreBoard[p + side];
        if (v == 0) {
            s += 4;
        } else if (!isStone(v)) {
            continue;
        } else if (v == target_) {
            touchesTarget = true;
        } else if (chainColour(v) == own) {
            // A friendly chain brings its liberties other than this point: one with three
            // liberties adds 4 * 2 + 2 = 10.
            s += 4 * (h.ChainLibs[v] - 1) + 2;
        } else if (h.ChainLibs[v] == 1) {
            // An opposing chain that this point would capture scores by size: one stone adds 7,
            // two stones 11. Such a capture also replaces the line bonus with 12, so a capture on
            // the edge is not marked down for its line.
            const int k = h.ChainStones[v];
            s += 5 + 4 * (k - 1) + 2;
            c += k;
        }
    }
    auto key = static_cast<std::uint8_t>(touchesTarget ? s : static_cast<std::uint8_t>(s - 2) / 2);
    const int line = std::min<int>(pos_.PointLine[p], 3);
    key = static_cast<std::uint8_t>(key + (c > 0 ? 12 : LineBonus[static_cast<std::size_t>(line)]));
    return key;
}

// A probe that leaves the ko fields as they were.
namespace {
PlacementResult probeKeepingKo(Core& core, int p, int colour) {
    // The guard covers the ko fields and nothing of the placement lists, so callers can still read
    // lastPlacement() for this probe after it returns.
    const KoFieldsGuard keep(core.position().header);
    return core.probe(p, colour);
}
}  // namespace

// ---------------------------------------------------------------- candidate lists

int TacticalReader::indexOf(int node, int p) const {
    for (int i = 0; i < tree_.count(node); ++i)
        if (tree_.move(node, i) == p) return i;
    return -1;
}

bool TacticalReader::listed(int node, int p) const { return indexOf(node, p) >= 0; }

// Opens a gap at the given index and keeps keys_ in step with the moves. There is one keys_ array
// for all nodes, so its contents belong to the list being built and are gone once a child builds
// its own.
bool TacticalReader::insertAt(int node, int at, int p, std::uint8_t key) {
    const int n = tree_.count(node);
    if (n >= static_cast<int>(keys_.size()) || !ReadingTree::entryFits(node, n)) return false;
    for (int i = n; i > at; --i) {
        tree_.setMove(node, i, tree_.move(node, i - 1));
        keys_[static_cast<std::size_t>(i)] = keys_[static_cast<std::size_t>(i - 1)];
    }
    tree_.setMove(node, at, p);
    keys_[static_cast<std::size_t>(at)] = key;
    // Moves are shifted without their child links, so the links are cleared here. Inserting is
    // therefore meant for a list none of whose moves has been read yet.
    for (int i = 0; i <= n; ++i) tree_.setChild(node, i, 0);
    tree_.setCount(node, n + 1);
    // The top is set to the end of this list. Anything stored above the node would be cut off,
    // which is why the node must be the last one in the tree.
    tree_.setTop(node + NodeHeader + EntryBytes * (n + 1));
    return true;
}

// Child links are not shifted along, which is harmless while the list is being built and they are
// all 0. The top drops by one entry, so this too needs the last node of the tree.
void TacticalReader::removeAt(int node, int at) {
    const int n = tree_.count(node);
    for (int i = at; i + 1 < n; ++i) {
        tree_.setMove(node, i, tree_.move(node, i + 1));
        keys_[static_cast<std::size_t>(i)] = keys_[static_cast<std::size_t>(i + 1)];
    }
    tree_.setCount(node, n - 1);
    tree_.setTop(node + NodeHeader + EntryBytes * (n - 1));
}

// Adds a point in falling key order behind the priority entries; a full list or a point already
// listed leaves things unchanged. The limit makes the order of the generator's calls matter, since
// earlier rules take the places first.
void TacticalReader::insertKeyed(int node, int p) {
    const int n = tree_.count(node);
    if (n >= candidateLimit() || listed(node, p)) return;
    const std::uint8_t key = candidateKey(p);
    // priorityCount_ can exceed the list length. When it is 255 the floor is the end of the list,
    // so points are appended whatever their key.
    const int floor = std::min(priorityCount_, n);
    int at = floor;
    // Searching from the back puts an equal key behind those already there: 15 added to 20, 15,
    // 15, 9 lands at index 3.
    for (int j = n - 1; j >= floor; --j) {
        if (keys_[static_cast<std::size_t>(j)] >= key) {
            at = j + 1;
            break;
        }
    }
    insertAt(node, at, p, key);
}

// Sorts among the priority entries alone and then enlarges that group, so the later insertKeyed
// calls stay behind the new point. The candidate limit is not checked.
void TacticalReader::insertPriority(int node, int p) {
    if (listed(node, p)) return;
    const std::uint8_t key = candidateKey(p);
    const int n = tree_.count(node);
    const int ceiling = std::min(priorityCount_, n);
    int at = 0;
    for (int j = ceiling - 1; j >= 0; --j) {
        if (keys_[static_cast<std::size_t>(j)] >= key) {
            at = j + 1;
            break;
        }
    }
    if (insertAt(node, at, p, key) && priorityCount_ < 255) ++priorityCount_;
}

// Brings a point to the head of the list, adding it with the highest key if it is new.
// priorityCount_ is left alone, so the group it marks does not grow.
void TacticalReader::insertFront(int node, int p) {
    const int at = indexOf(node, p);
    if (at > 0) {
        // Moving up one step at a time keeps the order of the others: D brought forward in A B C D
        // gives D A B C. A single swap would throw A to the back.
        for (int i = at; i > 0; --i) {
            tree_.exchangeEntries(node, i, i - 1);
            std::swap(keys_[static_cast<std::size_t>(i)], keys_[static_cast<std::size_t>(i - 1)]);
        }
        return;
    }
    if (at < 0) insertAt(node, 0, p, 0xFF);
}

void TacticalReader::insertFrontBelowRoot(int node, int p) {
    // Below the root the newest find is tried first, since one success ends the loop there. At the
    // root the point is ranked by key within the priority group.
    if (depth_ >= 1)
        insertFront(node, p);
    else
        insertPriority(node, p);
}

// The key 0 lets points that are inserted by key later go ahead of this one. The candidate limit
// does not apply, so a pass or a last resort still finds a place in a full list.
void TacticalReader::append(int node, int p) {
    if (!listed(node, p)) insertAt(node, tree_.count(node), p, 0);
}

// ---------------------------------------------------------------- the readers

std::uint8_t TacticalReader::readNode(Kind kind, int parent) {
    if (kind != Kind::EscapeOneLibRoot) core_.interruptCheck();
    const int savedLimit = nodeLimit_;
    // Takes over the room that the parent's askRoom set aside for this child. A one-liberty
    // capture keeps the parent's own limit instead. The old limit comes back before returning, so
    // the siblings are measured against the right one.
    if (kind != Kind::CaptureOneLib) nodeLimit_ = childLimit_;
    const int node = tree_.createNode(parent);
    largestTree_ = std::max(largestTree_, tree_.top());
    const bool atRoot = node == root_;
    const bool checks = kind != Kind::EscapeOneLibRoot && !(kind == Kind::CaptureOneLib && atRoot);
    // One counter serves whichever list is being built, so a node must finish its list before loop
    // reads a child, which resets the counter.
    priorityCount_ = 0;

    std::uint8_t r = OutOfRoom;
    // Past the depth cap or the room for this child no list is generated and OutOfRoom stands. The
    // two root cases exempt from this run even with no budget left.
    if (!checks || (depth_ < DepthCap && node < childLimit_)) {
        switch (kind) {
        case Kind::CaptureOneLib: r = captureOneLib(node); break;
        case Kind::EscapeOneLibRoot:
        case Kind::EscapeOneLib:
            if (libertiesOf(target_) == 0) {
                // At the root a target that is already gone means there was no question to read;
                // deeper down it means its owner has lost it.
                r = atRoot ? NotRead : Failure;
                break;
            }
            generateEscapeOneLib(node);
            r = loop(node, true);
            break;
        case Kind::Capture: {
            bool failAtOnce = false;
            if (libertiesOf(target_) == 0) {
                r = atRoot ? NotRead : Failure;
                break;
            }
            generateCapture(node, failAtOnce);
            // generateCapture can find that the target gets away whatever is played; then the node
            // fails with no candidate tried.
            r = failAtOnce ? Failure : loop(node, false);
            break;
        }
        case Kind::Escape:
            if (libertiesOf(target_) == 0) {
                r = atRoot ? NotRead : Failure;
                break;
            }
            generateEscape(node);
            r = loop(node, true);
            break;
        case Kind::Counter:
            generateCounter(node);
            r = loop(node, true);
            break;
        }
    }
    largestTree_ = std::max(largestTree_, tree_.top());
    nodeLimit_ = savedLimit;
    return r;
}

// Judges the capture of a target in atari at its last liberty p by one probe, leaving the doubtful
// case to be played out. Two or more stones count as captured at once, because the owner cannot
// simply retake at a ko. For a single stone the liberties of the capturing chain decide.
TacticalReader::SingleCapture TacticalReader::checkSingleCapture(int p) {
    const PositionHeader& h = pos_.header;
    if (p == h.KoPoint) return SingleCapture::Blocked;
    if (h.ChainStones[target_] >= 2) return SingleCapture::Captures;
    const PlacementResult r = probeKeepingKo(core_, p, 3 - chainColour(target_));
    if (!r.placed) return SingleCapture::Fails;
    if (r.liberties >= 2) return SingleCapture::Captures;
    const PlacementLists& lists = core_.lastPlacement();
    // The stone taken leaves its point empty, so a lone capturing stone with fewer than two
    // liberties has just that point: the shape of a ko.
    if (lists.friendCount == 0) return SingleCapture::KoCapture;
    int stone = 0;
    // The target has one stone here, larger chains having returned above, so the first match is
    // the whole chain.
    for (int q = FirstPoint; q <= LastPoint && stone == 0; ++q)
        if (pos_.CoreBoard[q] == target_) stone = q;
    // Starts at 1 for the capturing stone and adds one for each side of the captured stone held by
    // a chain that the capture joins. One such side gives 2, which is played out; two or more give
    // Fails.
    int count = 1;
    for (int side : Sides) {
        const int q = stone + side;
        const std::uint8_t v = pos_.CoreBoard[q];
        for (int i = 0; i < lists.friendCount; ++i) {
            const auto& f = lists.friends[static_cast<std::size_t>(i)];
            // A friend with a point set is matched by that point, one without by its chain number.
            if ((f.point != 0 && f.point == q) || (f.point == 0 && v == f.id)) {
                ++count;
                break;
            }
        }
    }
    if (count == 1) return SingleCapture::Captures;
    return count == 2 ? SingleCapture::PlayItOut : SingleCapture::Fails;
}

std::uint8_t TacticalReader::captureOneLib(int node) {
    std::array<int, 4> libs{};
    if (!listLiberties(target_, 1, libs)) return node == root_ ? NotRead : Failure;
    const int p = libs[0];
    if (!insertAt(node, 0, p, 0)) return OutOfRoom;
    // Gives the single move a child that carries the result, so this node has the same form as one
    // filled by expand. If even a header does not fit, the answer is OutOfRoom.
    auto leaf = [&](std::uint8_t r) {
        if (tree_.top() + NodeHeader > TreeCapacity) return OutOfRoom;
        const int child = tree_.createNode(node);
        tree_.setChild(node, 0, child);
        tree_.setResult(child, r);
        tree_.setExpanded(node, 1);
        return r;
    };
    switch (checkSingleCapture(p)) {
    case SingleCapture::Captures: return leaf(Success);
    case SingleCapture::KoCapture: return leaf(KoWin);
    case SingleCapture::Blocked: return leaf(KoBlocked);
    case SingleCapture::Fails: return leaf(Failure);
    case SingleCapture::PlayItOut: break;
    }

    // The attacker takes; the owner retakes at the capturing chain's only
    // liberty, and the capture of the retaking chain decides.
    if (tree_.top() + 2 * NodeHeader + EntryBytes >= nodeLimit_) return leaf(OutOfRoom);
    const int attacker = readSide_;
    const int savedTarget = target_;
    const PlacementResult taken = core_.placeChecked(p, attacker, false);
    std::array<int, 4> retake{};
    // If the capturing chain's single liberty cannot be listed there is no retake to read, and the
    // capture counts. The path has not been extended yet, so returnToPath takes the stone off
    // again.
    if (!taken.placed || taken.chainId <= 0 || !listLiberties(taken.chainId, 1, retake)) {
        returnToPath();
        return leaf(Success);
    }
    // The move goes on the path once it stands on the board: the deeper nodes rebuild the position
    // from the path and would lose this capture without it.
    pushPath(p);
    const int reply = tree_.createNode(node);
    tree_.setChild(node, 0, reply);
    tree_.setExpanded(node, 1);
    insertAt(reply, 0, retake[0], 0);
    std::uint8_t result = Success;  // no retake: the capture stands
    const PlacementResult back = core_.placeChecked(retake[0], 3 - attacker, false);
    if (back.placed && back.chainId > 0 && back.chainId < LoneIdFirst) {
        pushPath(retake[0]);
        target_ = back.chainId;
        core_.switches().KeepChain = static_cast<std::uint8_t>(target_);
        // The next node created will start at the present top, so the link can be set before the
        // node exists. Both branches below create exactly that node first.
        const int grand = tree_.top();
        tree_.setChild(reply, 0, grand);
        const int libs = libertiesOf(target_);
        // Two moves have been played, so the attacker is to move again: the depth rises by 2 and
        // readSide_ stays as it is.
        depth_ += 2;
        childLimit_ = nodeLimit_;
        // With four or more liberties the retaking chain is taken to have escaped without reading.
        // An empty node is still made so that the link set above is valid.
        if (libs >= 1 && libs <= 3) {
            result = readNode(libs == 1 ? Kind::CaptureOneLib : Kind::Capture, reply);
        } else {
            tree_.createNode(reply);
            result = Failure;
        }
        depth_ -= 2;
        // The owner's view of the attacker's reading; the reply node and this
        // node read it from the attacker's side again.
        tree_.setResult(grand, flipView(result));
        tree_.setExpanded(reply, 1);
        --pathLength_;
    }
    tree_.setResult(reply, result);
    --pathLength_;
    // The target must be back before returnToPath, which sets KeepChain from it. By now the path
    // has lost both moves, so the replay ends at the position this node was entered with.
    target_ = savedTarget;
    core_.switches().KeepChain = static_cast<std::uint8_t>(target_);
    returnToPath();
    return result;
}

void TacticalReader::generateEscapeOneLib(int node) {
    std::array<int, 4> libs{};
    if (!listLiberties(target_, 1, libs)) return;
    insertFront(node, libs[0]);
    priorityCount_ = 1;
    // With the target on its last liberty these go in through insertFront and so come ahead of the
    // extension, apart from ko points and likely recaptures, which are appended behind it.
    capturesOfAtariNeighbours(node);
    if (node == root_) {
        // The root reads its moves in key order.
        const int n = tree_.count(node);
        std::array<std::pair<int, int>, 64> order{};
        for (int i = 0; i < n; ++i)
            order[static_cast<std::size_t>(i)] = {candidateKey(tree_.move(node, i)), tree_.move(node, i)};
        std::stable_sort(order.begin(), order.begin() + n, [](auto a, auto b) { return a.first > b.first; });
        for (int i = 0; i < n; ++i) {
            tree_.setMove(node, i, order[static_cast<std::size_t>(i)].second);
            keys_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(order[static_cast<std::size_t>(i)].first);
        }
    }
    prune(node);
}

// Lists the attacker's moves by first asking what the owner would gain at each of up to three
// liberties. If two extensions give more than d liberties the attacker cannot stop both and the
// node fails; if one does, that point is the only move listed. At the root neither short cut is
// taken.
void TacticalReader::generateCapture(int node, bool& failAtOnce) {
    const int n = std::min(libertiesOf(target_), 3);
    std::array<int, 4> libs{};
    if (n < 1 || !listLiberties(target_, n, libs)) {
        failAtOnce = true;
        return;
    }
    const int owner = chainColour(target_);
    std::array<int, 4> values{};
    for (int i = 0; i < n; ++i) {
        PositionHeader& h = pos_.header;
        const KoFieldsGuard keep(h);
        // The owner's extension is measured as if no ko were pending, since by the owner's turn
        // the ban may have lapsed.
        h.KoPoint = 0;
        h.KoColour = 0;
        const PlacementResult r = core_.probe(libs[static_cast<std::size_t>(i)], owner);
        int v = r.placed ? r.liberties : 0;
        // The high bit marks an extension that captures. Read as a signed byte, 2 liberties with a
        // capture is 0x82, or -126, so it does not pass the "more than d" tests below.
        if (r.placed && h.LastCaptureCount > 0) v += 0x80;
        values[static_cast<std::size_t>(i)] = v;
    }
    // Extensions that capture nothing first, each group by value, highest first.
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) {
        const int va = values[static_cast<std::size_t>(a)];
        const int vb = values[static_cast<std::size_t>(b)];
        if ((va >= 0x80) != (vb >= 0x80)) return va < 0x80;
        return va > vb;
    });
    std::array<int, 4> sortedLibs{};
    std::array<int, 4> sortedValues{};
    for (int i = 0; i < n; ++i) {
        sortedLibs[static_cast<std::size_t>(i)] = libs[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        sortedValues[static_cast<std::size_t>(i)] =
            values[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    }
    auto signedValue = [&](int i) {
        return static_cast<int>(static_cast<std::int8_t>(sortedValues[static_cast<std::size_t>(i)]));
    };
    // From depth SearchBudget on, 4 liberties are already enough for the target to count as out of
    // reach; before that it takes 5. This trims the deep lines.
    const int d = depth_ >= pos_.SearchBudget ? 3 : 4;
    if (node != root_) {
        if (n >= 2 && signedValue(1) > d) {
            failAtOnce = true;
            return;
        }
        if (signedValue(0) > d) {
            insertFront(node, sortedLibs[0]);
            return;
        }
    }
    libertiesForAttacker(node, sortedLibs, sortedValues, n, d);
    // Neighbouring chains are considered when no extension exceeds d. If the best one reaches
    // exactly d, the listing asks for 1 instead of 3, which narrows it to chains in atari.
    if (signedValue(0) <= d) movesAgainstAdjacent(node, true, signedValue(0) < d ? 3 : 1);
}

// Lists the owner's moves: shapes around the liberties, then moves against weak neighbours, then
// captures. The calls run in this order because insertKeyed stops at the candidate limit, so the
// later rules get what room is left.
void TacticalReader::generateEscape(int node) {
    const int n = std::min(libertiesOf(target_), 3);
    std::array<int, 4> libs{};
    if (n < 1 || !listLiberties(target_, n, libs)) return;
    const bool atRoot = node == root_;
    // closeNode leaves the best move at index 0, so this is the attacker's main point from the
    // kept attack tree. The owner tries it as well, provided it is still empty.
    if (atRoot && mode_ == Judgment && kept_.count(AttackRoot) > 0) {
        const int best = kept_.move(AttackRoot, 0);
        if (best != PassMove && isGridPoint(best) && pos_.CoreBoard[best] == 0) insertKeyed(node, best);
    }
    escapeShapes(node, libs, n);
    movesAgainstAdjacent(node, false, 3);
    capturesOfAtariNeighbours(node);
    if (depth_ >= 1 && depth_ <= pos_.SearchBudget - 1) {
        std::array<std::uint8_t, 46> chains{};
        const int count = adjacentChains(target_, 3, chains);
        for (int k = 0; k < count && tree_.count(node) < candidateLimit(); ++k) {
            const int x = chains[static_cast<std::size_t>(k)];
            if (pos_.header.ChainLibs[x] != 3) continue;
            // A safe chain that had three or more liberties before the reading began has not been
            // weakened by it, so its liberties are not worth trying.
            if ((pos_.header.ChainFlags[x] & FlagSafe) && snapshot_.ChainLibs[x] >= 3) continue;
            std::array<int, 4> xl{};
            if (!listLiberties(x, 3, xl)) continue;
            for (int j = 2; j >= 0; --j) append(node, xl[static_cast<std::size_t>(j)]);
        }
    }
    if (atRoot) {
        // The root alone widens the list to the points beside each liberty, and just as far as the
        // candidate limit allows.
        for (int i = 0; i < n && tree_.count(node) < candidateLimit(); ++i)
            for (int side : {-1, 1, -GridWidth, GridWidth}) {
                const int q = libs[static_cast<std::size_t>(i)] + side;
                if (pos_.CoreBoard[q] == 0) insertKeyed(node, q);
            }
    }
    prune(node);
    // Added after pruning, as a pass is no placement. At the root, passing makes sense when the
    // attack was blocked by a ko; below it the owner may find that no answer is needed.
    if (!atRoot || attackResult_ == KoBlocked) append(node, PassMove);
}

// Lists moves against the target's weak neighbours and nothing at the target's own liberties, so
// it reads whether the pressure can be turned round.
void TacticalReader::generateCounter(int node) {
    std::array<std::uint8_t, 46> chains{};
    const int count = adjacentChains(target_, 3, chains);
    aroundAdjacent(node, false, chains, count);
    prune(node);
    if (node != root_ || attackResult_ == KoBlocked) append(node, PassMove);
}

// Tests each candidate by a probe. Moves that cannot be placed or leave no liberty go; moves that
// join the target may be dropped, replaced by a rescue move, or brought to the front. It runs
// last, since its swaps leave keys_ out of step with the list.
void TacticalReader::prune(int node) {
    const int t = depth_ > pos_.SearchBudget ? 3 : 4;
    for (int i = 0; i < tree_.count(node);) {
        const int mv = tree_.move(node, i);
        // A pass cannot be probed and the ko point would be refused. Both stay, since expand has
        // its own answer for each.
        if (mv == PassMove || mv == pos_.header.KoPoint) {
            ++i;
            continue;
        }
        const PlacementResult r = probeKeepingKo(core_, mv, readSide_);
        if (!r.placed || r.liberties == 0) {
            // The next entry slides into place i, so the index must not advance after a removal.
            removeAt(node, i);
            continue;
        }
        const PlacementLists& lists = core_.lastPlacement();
        bool joinsTarget = false;
        for (int k = 0; k < lists.friendCount; ++k)
            joinsTarget = joinsTarget || lists.friends[static_cast<std::size_t>(k)].id == target_;
        if (joinsTarget) {
            if (r.liberties < 2) {
                // With one liberty before and one after, the extension gains nothing. If the
                // target had more, the move shortens it, and a rescue move is looked for instead.
                if (r.liberties == libertiesOf(target_)) {
                    removeAt(node, i);
                    continue;
                }
                const int rescue = core_.CoreFindRescueMove(mv, readSide_);
                if (rescue != 0 && isGridPoint(rescue) && pos_.CoreBoard[rescue] == 0) {
                    if (listed(node, rescue)) {
                        removeAt(node, i);
                        continue;
                    }
                    // The entry at the head moves to place i, overwriting the candidate, and the
                    // rescue move takes the head. The candidate is replaced and the list keeps its
                    // length.
                    tree_.setMove(node, i, tree_.move(node, 0));
                    tree_.setMove(node, 0, rescue);
                }
            } else if (depth_ > 1 && r.liberties >= t) {
                tree_.exchangeEntries(node, i, 0);
            }
        }
        ++i;
    }
}

// ---------------------------------------------------------------- generation rules

int TacticalReader::findSafeAttack(int p, int colour) {
    // Looks for a point beside p where a stone keeps at least two liberties, for use when p itself
    // would leave the attacker short. Gives 0 when there is none.
    for (int side : Sides) {
        const int q = p + side;
        if (pos_.CoreBoard[q] != 0 || q == pos_.header.KoPoint) continue;
        const PlacementResult r = probeKeepingKo(core_, q, colour);
        if (r.placed && r.liberties >= 2) return q;
    }
    return 0;
}

// Adds one of the target's liberties for the attacker, graded by how the stone there would stand.
// Good ones go to the front, so of two good liberties the one added later is tried first; callers
// choose their order with that in mind.
void TacticalReader::addAttackerLiberty(int node, int p) {
    // A priority count of 0, set for three liberties at the reduced d, means the liberties go in
    // without a probe.
    if (priorityCount_ == 0) {
        insertFront(node, p);
        return;
    }
    if (p == pos_.header.KoPoint) {
        // The pass comes before the ko point because expand clears the ko on a pass, whereas the
        // ko point itself ends as KoBlocked.
        append(node, PassMove);
        append(node, p);
        return;
    }
    const int attacker = 3 - chainColour(target_);
    const PlacementResult r = probeKeepingKo(core_, p, attacker);
    if (r.placed && r.liberties >= 2) {
        insertFront(node, p);
        return;
    }
    if (r.placed && r.liberties == 1) {
        const int joined = core_.lastPlacement().friendCount;
        int escape = 0;
        {
            const KoFieldsGuard keep(pos_.header);
            // The returned value holds more than a point, so the mask must be applied before it is
            // used as one.
            escape = core_.CoreFindEscapePoint(p, attacker, joined) & EscapePointField;
        }
        const int safe = findSafeAttack(p, attacker);
        if (safe != 0) append(node, safe);
        if (escape != 0 && isGridPoint(escape) && pos_.CoreBoard[escape] == 0) append(node, escape);
        // The liberty itself comes last: a stone there would be in atari, so the safer neighbour
        // and the escape point are tried first.
        append(node, p);
        return;
    }
    const int safe = findSafeAttack(p, attacker);
    if (safe != 0) append(node, safe);
}

// When both liberties pass the probe the second call ends up in front. So a liberty on the first
// line is added first and tried last, and otherwise the first of the pair is the one tried first.
void TacticalReader::addLibertiesByLine(int node, int first, int second) {
    if (pos_.PointLine[second] >= 2 && pos_.PointLine[first] < 2) {
        addAttackerLiberty(node, first);
        addAttackerLiberty(node, second);
    } else {
        addAttackerLiberty(node, second);
        addAttackerLiberty(node, first);
    }
}

void TacticalReader::libertiesForAttacker(int node, const std::array<int, 4>& libs, const std::array<int, 4>& values,
                                          int n, int d) {
    // The count steers later insertions: 1 keeps the head of the list fixed, 0 makes
    // addAttackerLiberty skip its probe, and 255 makes insertKeyed append at the end.
    priorityCount_ = d == 4 ? 1 : (n == 3 ? 0 : 255);
    if (n == 1) {
        addAttackerLiberty(node, libs[0]);
        return;
    }
    if (n == 3) {
        // The liberty added first tends to be tried last. A first-line liberty is chosen for that,
        // or else the one at index 2, where the owner's extension is worth least.
        int firstAt = 2;
        for (int i : {2, 1, 0}) {
            if (pos_.PointLine[libs[static_cast<std::size_t>(i)]] <= 1) {
                firstAt = i;
                break;
            }
        }
        addAttackerLiberty(node, libs[static_cast<std::size_t>(firstAt)]);
        std::array<int, 2> rest{};
        int k = 0;
        for (int i = 0; i < 3; ++i)
            if (i != firstAt) rest[static_cast<std::size_t>(k++)] = libs[static_cast<std::size_t>(i)];
        addLibertiesByLine(node, rest[0], rest[1]);
        return;
    }
    const int first = libs[0];
    const int second = libs[1];
    // Both extensions must give the owner at least 3 liberties before a net is considered; below
    // the root both must give exactly 3. Values are raw here, so a capturing extension, 0x80 or
    // more, also passes the test for 3.
    const bool runs = values[1] >= 3 && (node == root_ || (values[0] == 3 && values[1] == 3));
    const int gap = std::abs(first - second);
    if (!runs || (gap != GridWidth - 1 && gap != GridWidth + 1)) {
        addLibertiesByLine(node, first, second);
        return;
    }
    const int upper = std::min(first, second);
    const int lower = std::max(first, second);
    // For two diagonal liberties these are the other two corners of their square. With liberties
    // at column 6, row 6 and column 5, row 7 they are column 5, row 6 and column 6, row 7.
    const int besideUpper = pointIndex(pointColumn(lower), pointRow(upper));
    const int besideLower = pointIndex(pointColumn(upper), pointRow(lower));
    int q = pos_.CoreBoard[besideUpper] == 0 ? besideUpper : (pos_.CoreBoard[besideLower] == 0 ? besideLower : 0);
    if (q != 0 && pos_.PointLine[q] <= 1) q = 0;
    if (q == 0) {
        addLibertiesByLine(node, first, second);
        return;
    }
    if (static_cast<std::int8_t>(values[0]) > 3) {
        addLibertiesByLine(node, first, second);
        append(node, q);
    } else if (pos_.PointLine[first] == 2 || pos_.PointLine[second] == 2) {
        const int that = pos_.PointLine[first] == 2 ? first : second;
        // The second-line liberty is added last so that it comes ahead of the other, and the net
        // point waits behind both.
        addAttackerLiberty(node, that == first ? second : first);
        addAttackerLiberty(node, that);
        append(node, q);
    } else {
        addLibertiesByLine(node, first, second);
        const int own = chainColour(target_);
        // The net point leads the list unless an attacking chain beside the target has two
        // liberties or fewer. Then there may be no time for a loose move, and the direct liberties
        // come first.
        bool touchesShort = false;
        for (int p = FirstPoint; p <= LastPoint && !touchesShort; ++p) {
            const std::uint8_t v = pos_.CoreBoard[p];
            touchesShort = isStone(v) && v != target_ && chainColour(v) != own && pos_.header.ChainLibs[v] <= 2 &&
                           chainNextTo(p, target_);
        }
        if (touchesShort)
            append(node, q);
        else
            insertFront(node, q);
    }
}

// Tries the liberties of the target's weak neighbours that have two of them, then hands the same
// list to aroundAdjacent. In attack mode the mover owns those neighbours, as adjacent chains of
// one colour would be one chain, so the moves strengthen them; otherwise they press them.
void TacticalReader::movesAgainstAdjacent(int node, bool attackMode, int most) {
    std::array<std::uint8_t, 46> chains{};
    const int count = adjacentChains(target_, most, chains);
    const PositionHeader& h = pos_.header;
    const bool judgmentRoot = node == root_ && mode_ == Judgment;
    for (int k = 0; k < count; ++k) {
        const int x = chains[static_cast<std::size_t>(k)];
        if ((x < LoneIdFirst && h.ChainLibs[x] < 2) || (h.ChainFlags[x] & StatusDeadMask)) continue;
        if (judgmentRoot && tables_.AttackKeys[static_cast<std::size_t>(x)] != 0) continue;
        if (h.ChainLibs[x] != 2) continue;
        std::array<int, 4> xl{};
        if (!listLiberties(x, 2, xl)) continue;
        for (int j = 0; j < 2; ++j) {
            const int p = xl[static_cast<std::size_t>(j)];
            const int saved = pos_.snapshot.SavedAreaValue[p];
            // Skips points whose saved value is beyond 3 either way and has an odd number of set
            // bits in its byte: 4 (one bit) and 7 (three bits) are skipped, 5 (two bits) and -4
            // (0xFC, six bits) are not.
            if (std::abs(saved) > 3 && (std::popcount(static_cast<unsigned>(static_cast<std::uint8_t>(saved))) & 1))
                continue;
            const PlacementResult r = probeKeepingKo(core_, p, readSide_);
            if (r.placed && r.liberties >= 2) insertKeyed(node, p);
        }
    }
    aroundAdjacent(node, attackMode, chains, count);
    if (!attackMode) return;
    for (int k = 0; k < count; ++k) {
        const int x = chains[static_cast<std::size_t>(k)];
        std::array<int, 4> xl{};
        if (h.ChainLibs[x] != 1 || !listLiberties(x, 1, xl)) continue;
        const PlacementResult r = probeKeepingKo(core_, xl[0], readSide_);
        // The attacker's own chain in atari is worth extending if it gets at least two liberties;
        // with one it could be taken next move.
        if (!r.placed || r.liberties <= 1) continue;
        if (h.ChainFlags[x] & FlagDead)
            insertFront(node, xl[0]);
        else
            append(node, xl[0]);
    }
}

// Uses what is already known about each neighbour. Chains marked dead are handled at any depth,
// through a stored attack tree or their empty neighbours; the others count at the root alone,
// through race pairs and key records.
void TacticalReader::aroundAdjacent(int node, bool attackMode, const std::array<std::uint8_t, 46>& chains, int count) {
    const PositionHeader& h = pos_.header;
    const bool atRoot = node == root_;
    for (int k = 0; k < count; ++k) {
        const int x = chains[static_cast<std::size_t>(k)];
        if (h.ChainLibs[x] < 2 || x >= LoneIdFirst) continue;
        if (h.ChainFlags[x] & StatusDeadMask) {
            const std::uint32_t at = tables_.AttackTreeAt[static_cast<std::size_t>(x)];
            // Entry 0 of the stored tree is used in place of a scan. Offsets up to 6 are read,
            // which the bound on the store covers, and 0 means that no tree is stored.
            if (!attackMode && atRoot && at != 0 && at + 8 < TreeStoreBytes) {
                const auto& s = tables_.TreeStore;
                const std::uint8_t result = s[at + 2];
                const int candidates = s[at + 3];
                const int p = s[at + 5] | (s[at + 6] << 8);
                // The store may describe an older board, so the move is taken only if its point is
                // still empty. Otherwise the points next to the chain are scanned.
                if (!isNegative(result) && candidates > 0 && isGridPoint(p) && pos_.CoreBoard[p] == 0) {
                    append(node, p);
                    continue;
                }
            }
            emptyPointsNextTo(node, x, attackMode);
            continue;
        }
        if (!atRoot) continue;
        if (mode_ != Judgment) {
            for (int i = 0; i < tables_.RacePairCount; ++i) {
                const RacePair& rp = tables_.RacePairs[static_cast<std::size_t>(i)];
                // The mask drops bit 7, which recordRace sets in numbers it passes to
                // appendRacePair; without it a marked chain would never match x.
                if ((rp.chain & 0x7F) != x || !isGridPoint(rp.point)) continue;
                if (pos_.CoreBoard[rp.point] == 0 && rp.point != h.KoPoint) append(node, rp.point);
            }
        }
        const std::uint16_t record = attackMode ? tables_.DefenceKeys[static_cast<std::size_t>(x)]
                                                : tables_.AttackKeys[static_cast<std::size_t>(x)];
        if (record == 0 || record + 4 >= KeyAreaBytes || tables_.KeyPoints[record] == 0) continue;
        // The record's first move, low byte first. If its point has been filled since, the chain's
        // empty neighbours are tried instead.
        const int p = tables_.KeyPoints[record + 2] | (tables_.KeyPoints[record + 3] << 8);
        if (isGridPoint(p) && pos_.CoreBoard[p] == 0)
            append(node, p);
        else
            emptyPointsNextTo(node, x, attackMode);
    }
}

void TacticalReader::emptyPointsNextTo(int node, int chain, bool attackMode) {
    const int libs = pos_.header.ChainLibs[chain];
    int taken = 0;
    for (int q = LastPoint; q >= FirstPoint && taken < libs; --q) {
        if (pos_.CoreBoard[q] != 0 || !chainNextTo(q, chain)) continue;
        // Counts liberties found, whether or not a stone can be placed there, so that the scan can
        // stop at the chain's last one instead of running over the whole board.
        ++taken;
        const PlacementResult r = probeKeepingKo(core_, q, readSide_);
        if (!r.placed) continue;
        if (attackMode) {
            // In attack mode a move must raise the chain above its present liberties, and linking
            // two or more friends counts as one more. For a chain with 2, a linking move that also
            // ends with 2 counts as 3 and is kept.
            const int extra = core_.lastPlacement().friendCount >= 2 ? 1 : 0;
            if (r.liberties + extra > libs) append(node, q);
        } else if (r.liberties >= 3) {
            insertFrontBelowRoot(node, q);
        } else if (r.liberties == 2) {
            append(node, q);
        }
    }
}

// Adds the capture of each neighbour in atari, ranked by how useful it is. Captures that may be
// taken straight back go to the end; the rest go to the front when the target itself is in atari,
// since they must be tried before anything slower.
void TacticalReader::capturesOfAtariNeighbours(int node) {
    std::array<std::uint8_t, 46> chains{};
    const int count = adjacentChains(target_, 1, chains);
    const PositionHeader& h = pos_.header;
    const int own = chainColour(target_);
    for (int k = 0; k < count; ++k) {
        const int x = chains[static_cast<std::size_t>(k)];
        std::array<int, 4> xl{};
        int p = 0;
        if (x < LoneIdFirst) {
            if (!listLiberties(x, 1, xl)) continue;
            p = xl[0];
        } else {
            continue;
        }
        const bool single = h.ChainStones[x] == 1;
        // The point is banned for now but still listed, so that expand records KoBlocked and the
        // result shows that the outcome hangs on a ko.
        if (single && p == h.KoPoint) {
            append(node, p);
            continue;
        }
        // Stays true for a lone stone when p has no other empty side, no friendly chain beside it
        // and no second chain in atari. The capturing stone would then have the captured point as
        // its single liberty.
        bool recapture = single;
        for (int side : Sides) {
            const std::uint8_t v = pos_.CoreBoard[p + side];
            if (v == 0 || (isStone(v) && v != x && (chainColour(v) == own || h.ChainLibs[v] == 1))) recapture = false;
        }
        if (recapture)
            append(node, p);
        else if (libertiesOf(target_) == 1)
            insertFront(node, p);
        else
            insertFrontBelowRoot(node, p);
    }
}

// Adds the owner's liberties and the points that make shape with them. Liberties that lie close
// together are treated as a pair; one left without a partner is paired with the point straight
// beyond it.
void TacticalReader::escapeShapes(int node, const std::array<int, 4>& libs, int n) {
    std::array<bool, 3> covered{};
    auto closeShape = [&](int a, int b) {
        const int gap = std::abs(a - b);
        std::array<int, 4> closing{};
        int m = 0;
        // Diagonal liberties close with the two other corners of their square. Neighbours in a row
        // close with the points above and below each, neighbours in a column with those to the
        // left and right.
        if (gap == GridWidth - 1 || gap == GridWidth + 1) {
            const int upper = std::min(a, b);
            const int lower = std::max(a, b);
            closing[static_cast<std::size_t>(m++)] = pointIndex(pointColumn(lower), pointRow(upper));
            closing[static_cast<std::size_t>(m++)] = pointIndex(pointColumn(upper), pointRow(lower));
        } else if (gap == 1) {
            closing = {a - GridWidth, a + GridWidth, b - GridWidth, b + GridWidth};
            m = 4;
        } else if (gap == GridWidth) {
            closing = {a - 1, a + 1, b - 1, b + 1};
            m = 4;
        } else {
            // Liberties further apart make no shape, and the caller then leaves them to the
            // single-liberty rule below.
            return false;
        }
        insertKeyed(node, a);
        insertKeyed(node, b);
        for (int i = 0; i < m; ++i) {
            const int q = closing[static_cast<std::size_t>(i)];
            const std::uint8_t v = pos_.CoreBoard[q];
            if (v == 0) {
                insertKeyed(node, q);
            } else if (isStone(v) && chainColour(v) != chainColour(target_) && pos_.header.ChainLibs[v] == 1) {
                // The shape point is held by an opposing chain in atari, so the move that captures
                // it is listed in its place.
                std::array<int, 4> xl{};
                if (listLiberties(v, 1, xl)) insertKeyed(node, xl[0]);
            }
        }
        return true;
    };
    auto pair = [&](int i, int j) {
        if (closeShape(libs[static_cast<std::size_t>(i)], libs[static_cast<std::size_t>(j)])) {
            covered[static_cast<std::size_t>(i)] = true;
            covered[static_cast<std::size_t>(j)] = true;
        }
    };
    if (n >= 2) pair(0, 1);
    if (n == 3) {
        pair(0, 2);
        // When both liberties already belong to a pair the third pairing would add little, so it
        // is left out.
        if (!covered[2] || !covered[1]) pair(1, 2);
    }
    for (int i = 0; i < n; ++i) {
        if (covered[static_cast<std::size_t>(i)]) continue;
        const int p = libs[static_cast<std::size_t>(i)];
        insertKeyed(node, p);
        for (int side : Sides) {
            if (pos_.CoreBoard[p + side] != target_) continue;
            // The point on the far side of the liberty from the target's stone: with the stone to
            // the left (side -1) this is p + 1, the next step of a straight extension.
            const int beyond = p - side;
            const std::uint8_t v = pos_.CoreBoard[beyond];
            if (v == 0) {
                insertKeyed(node, beyond);
            } else if (isStone(v) && chainColour(v) != chainColour(target_) && pos_.header.ChainLibs[v] == 1) {
                std::array<int, 4> xl{};
                if (listLiberties(v, 1, xl)) insertKeyed(node, xl[0]);
            }
        }
    }
}

// ---------------------------------------------------------------- the search loop

bool TacticalReader::askRoom(int node, int remaining) {
    const int top = tree_.top();
    if (node == root_ && mode_ == Judgment) {
        int room = pos_.TreeBudget;
        // A judging root reads all its moves, so each gets its own share. Eight moves get (1024 /
        // 8) * 32 = 4096 at most, while up to four moves may each use the whole tree budget.
        const int n = tree_.count(node);
        if (n > 4) room = std::min(room, (1024 / n) * 32);
        childLimit_ = std::min(top + room, nodeLimit_);
        return top + NodeHeader < childLimit_;
    }
    const int free = nodeLimit_ - NodeHeader - top;
    if (free <= 0) return false;
    if (free < 512) {
        childLimit_ = nodeLimit_;
    } else {
        // Holds room back for the moves still to come: half of it with three or more left, this
        // one included, a third with two, nothing for the last. With 900 free and two moves left,
        // 300 is held and this child may use 600.
        const int held = remaining > 2 ? free / 2 : free * (remaining - 1) / (remaining + 1);
        childLimit_ = nodeLimit_ - held;
    }
    return true;
}

std::uint8_t TacticalReader::loop(int node, bool ownerMoves) {
    const int n = tree_.count(node);
    if (n == 0) return Failure;
    // These roots need a result for every move, so success does not end the loop. Elsewhere one
    // success settles the node.
    const bool readAll = node == root_ && (mode_ == Judgment || (ownerMoves && libertiesOf(target_) == 1));
    for (int i = 0; i < n; ++i) {
        if (!askRoom(node, n - i)) {
            if (i == 0) {
                // Nothing was read, so the list is cut off and its space given back. If a later
                // move finds no room, the node is judged by the moves already read.
                tree_.setCount(node, 0);
                tree_.setTop(node + NodeHeader);
                return OutOfRoom;
            }
            break;
        }
        if (expand(node, i, ownerMoves) == Success && !readAll) break;
    }
    return closeNode(node);
}

// Picks the best result, the lower number being the better one, and swaps that entry to index 0.
// Other code relies on this: findRacePair and generateEscape read the main move there. Moves with
// no child or marked NotTried are passed over, and if none remain the node is NotTried.
std::uint8_t TacticalReader::closeNode(int node) {
    const int n = tree_.count(node);
    if (n == 0) return Failure;
    int best = -1;
    for (int i = 0; i < n; ++i) {
        const int c = tree_.child(node, i);
        if (c == 0) continue;
        const std::uint8_t r = tree_.result(c);
        if (r == NotTried) continue;
        bool better;
        if (best < 0)
            better = true;
        else if (mode_ == Local)
            better = r < best;
        else if (r == OutOfRoom)
            better = false;  // a move read to a loss wins over an undecided one
        else
            better = best == OutOfRoom || r < best;
        if (better) {
            best = r;
            tree_.exchangeEntries(node, i, 0);
        }
    }
    return best < 0 ? NotTried : static_cast<std::uint8_t>(best);
}

// The child answers from the opponent's point of view, so its result is turned round here. Side
// and depth are put back before returning, for the next sibling.
std::uint8_t TacticalReader::readDown(Kind kind, int node) {
    readSide_ = 3 - readSide_;
    ++depth_;
    const std::uint8_t r = flipView(readNode(kind, node));
    --depth_;
    readSide_ = 3 - readSide_;
    return r;
}

// Plays one candidate, reads what follows and puts everything back. On the way out the board is
// rebuilt by returnToPath and the ko fields are set from the copies taken here, so the next
// candidate starts from the same position.
std::uint8_t TacticalReader::expand(int node, int i, bool ownerMoves) {
    PositionHeader& h = pos_.header;
    const std::uint16_t ko = h.KoPoint;
    const std::uint8_t koColour = h.KoColour;
    const std::int16_t captures = h.LastCaptureCount;
    // Near the root each candidate starts with fresh credit, so that bad results under one main
    // line do not suppress points in another.
    if (depth_ < 4) resetHistory();
    // Whatever happens next, the first node created lands at this address, through leaf or through
    // readNode, so the link is set in advance.
    const int child = tree_.top();
    tree_.setChild(node, i, child);
    const int mv = tree_.move(node, i);
    auto leaf = [&](std::uint8_t r) {
        tree_.createNode(node);
        return r;
    };

    std::uint8_t r = NotRead;
    bool moved = false;
    const int own = chainColour(target_);
    // Decides whether a point deserves to be played: it still has credit, or it touches the
    // target, another chain of the target's colour, or a chain in atari.
    auto tried = [&](int p) {
        if (history_[static_cast<std::size_t>(p)] > 0) return true;
        for (int side : Sides) {
            const std::uint8_t v = pos_.CoreBoard[p + side];
            if (v == target_ || (isStone(v) && (chainColour(v) == own || h.ChainLibs[v] == 1))) return true;
        }
        return false;
    };
    if (mv == PassMove) {
        h.KoPoint = 0;
        h.KoColour = 0;
        moved = true;
    } else if (mv == h.KoPoint) {
        r = leaf(KoBlocked);
    } else if (!isGridPoint(mv) || !tried(mv)) {
        // An unpromising defence is marked NotTried, which closeNode ignores, so it does not count
        // as a refutation. For the attacker it simply counts as a failed attack.
        r = leaf(ownerMoves ? NotTried : Failure);
    } else {
        const PlacementResult placed = core_.placeChecked(mv, readSide_, false);
        moved = placed.placed && placed.liberties > 0;
        if (!moved) r = leaf(Failure);
    }

    if (moved) {
        pushPath(mv);
        const int libs = libertiesOf(target_);
        if (ownerMoves) {
            // After the owner's move a target with one liberty can be taken at once. Two liberties
            // are read on, and three as well up to depth SearchBudget; beyond that, or with four
            // or more, the target is taken to have escaped.
            if (libs < 2)
                r = leaf(Failure);
            else if (libs == 2 || (libs == 3 && depth_ <= pos_.SearchBudget))
                r = readDown(Kind::Capture, node);
            else
                r = leaf(Success);
        } else if (libs == 0) {
            r = leaf(Success);
        } else {
            r = readDown(libs < 2 ? Kind::EscapeOneLib : Kind::Escape, node);
        }
        // The path must be shortened before returnToPath below, or the move just read would be
        // replayed onto the board.
        --pathLength_;
    }
    tree_.setResult(child, r);
    tree_.setExpanded(node, tree_.expanded(node) + 1);
    if (mv != PassMove && isGridPoint(mv)) {
        std::int8_t& counter = history_[static_cast<std::size_t>(mv)];
        counter = static_cast<std::int8_t>(isNegative(r) ? std::max(counter - 1, -100) : std::min(counter + 1, 100));
    }
    // The board has to be rebuilt after a move or pass and also after a refused placement, which
    // ends as Failure. KoBlocked and NotTried never touched the board, so they skip the replay.
    if (moved || r == Failure) {
        returnToPath();
    }
    h.KoPoint = ko;
    h.KoColour = koColour;
    h.LastCaptureCount = captures;
    return r;
}

// Puts the position back as the snapshot with the path replayed on it. A
// placement reads and writes only the reading fields and the placement fields,
// so the position after a prefix, with the fields its last stone left, stands
// for replaying that prefix: only the moves after the longest kept prefix are
// placed. A recording placement also reports its captures, so with recording
// on every replay is done in full.
void TacticalReader::returnToPath() {
    const bool keep = core_.switches().RecordCaptures == 0;
    int k = keep ? std::min(replayedCount_, pathLength_) : 0;
    if (k == 0)
        restoreReading();
    else
        putReplayed(replayed_[static_cast<std::size_t>(k - 1)]);
    for (; k < pathLength_; ++k) {
        replayMove(k);
        if (keep) keepReplayed(k);
    }
    if (keep) replayedCount_ = std::max(replayedCount_, pathLength_);
    // replayMove sets KeepChain for each move it plays, so the switch must be pointed back at the
    // target at the end.
    core_.switches().KeepChain = static_cast<std::uint8_t>(target_);
}

void TacticalReader::replayMove(int i) {
    const auto [mv, keep] = path_[static_cast<std::size_t>(i)];
    if (mv == PassMove) {
        pos_.header.KoPoint = 0;
        pos_.header.KoColour = 0;
        return;
    }
    core_.switches().KeepChain = static_cast<std::uint8_t>(keep);
    // Colour follows from the index, the root's side playing the even ones. Passes therefore have
    // to be on the path too, or the colours after them would be swapped.
    core_.placeChecked(mv, i % 2 == 0 ? rootColour_ : 3 - rootColour_, false);
}

void TacticalReader::putReplayed(const Replayed& r) {
    putReading(r.position);
    // A prefix of passes alone has placed no stone and has no placement fields to put back.
    if (r.placed) core_.setProbeFields(r.fields);
}

void TacticalReader::keepReplayed(int k) {
    if (k == static_cast<int>(replayed_.size())) replayed_.emplace_back();
    Replayed& r = replayed_[static_cast<std::size_t>(k)];
    copyReading(r.position);
    // True once the prefix holds at least one stone, not merely when its last move is one: after a
    // pass the fields of the stone before it are still in force.
    r.placed = path_[static_cast<std::size_t>(k)].first != PassMove ||
               (k > 0 && replayed_[static_cast<std::size_t>(k - 1)].placed);
    if (r.placed) r.fields = core_.probeFields();
}

// ---------------------------------------------------------------- capturing races

std::array<TacticalReader::Pair, 2> TacticalReader::findRacePair() {
    // Pairs each liberty of a two-liberty target with the owner's best answer to it in the tree
    // just read. A pair left at 0, 0 means that liberty is unusable: the ko point, a poor
    // placement, a move not read, or a reply that is a pass or the ko point.
    std::array<Pair, 2> pairs{};
    std::array<int, 4> libs{};
    const int attacker = 3 - chainColour(target_);
    readSide_ = attacker;
    if (!listLiberties(target_, 2, libs)) return pairs;
    for (int i : {1, 0}) {
        const int a = libs[static_cast<std::size_t>(i)];
        if (a == pos_.header.KoPoint) continue;
        int reply = 0;
        {
            const KoFieldsGuard keep(pos_.header);
            const PlacementResult r = core_.probe(a, attacker);
            if (!r.placed || !(r.liberties >= 2 || pos_.header.LastCaptureCount == 1)) continue;
            const int at = indexOf(root_, a);
            const int child = at < 0 ? 0 : tree_.child(root_, at);
            // A child without expanded moves has no tested answer; in a closed one the best answer
            // stands at index 0.
            if (child == 0 || tree_.expanded(child) == 0) continue;
            reply = tree_.move(child, 0);
            if (reply == PassMove || reply == pos_.header.KoPoint) continue;
        }
        pairs[static_cast<std::size_t>(i)] = {a, reply};
    }
    return pairs;
}

// Picks the owner's chains that the key move touches as race opponents: one to three liberties,
// not the target, and not next to the reply, which would help them. The first two kept are
// compared and the shorter one leads. With a single chain kept, second is that same chain.
bool TacticalReader::pickRaceChains(int& second) {
    const PlacementResult r = probeKeepingKo(core_, keyMove_, 3 - chainColour(target_));
    if (!r.placed) return false;
    const PlacementLists& lists = core_.lastPlacement();
    std::array<int, 4> kept{};
    int count = 0;
    for (int i = 0; i < lists.enemyCount; ++i) {
        const auto& e = lists.enemies[static_cast<std::size_t>(i)];
        const int libs = e.liberties;
        if (e.id == target_ || e.id >= LoneIdFirst || e.id == 0 || libs < 1 || libs > 3 ||
            chainNextTo(replyMove_, e.id))
            continue;
        kept[static_cast<std::size_t>(count++)] = e.id;
    }
    if (count == 0) return false;
    raceChain_ = kept[0];
    if (count >= 2 && pos_.header.ChainLibs[kept[1]] < pos_.header.ChainLibs[kept[0]]) raceChain_ = kept[1];
    second = kept[static_cast<std::size_t>(count - 1)];
    return true;
}

// Plays the key move and the reply, then reads whether the attacker can capture one of the race
// chains. The position, target and side are put back afterwards, but tree_ is left holding the
// race reading, so the caller must take what it needs from the tree beforehand.
std::uint8_t TacticalReader::readRace(int second) {
    const int owner = chainColour(target_);
    const int raceTarget = target_;
    // A copy is needed because takeReadSnapshot and beginAttack below both overwrite the snapshot
    // of the outer reading.
    const ReadSnapshot reading = snapshot_;
    const int side = readSide_;
    std::uint8_t found = 0;
    const bool played =
        core_.placeChecked(keyMove_, 3 - owner, false).placed && core_.placeChecked(replyMove_, owner, false).placed;
    if (played) {
        takeReadSnapshot();
        const ReadSnapshot race = snapshot_;
        for (int chain : {raceChain_, second}) {
            const int libs = libertiesOf(chain);
            if (chain == 0 || libs < 1 || libs > 3) continue;
            // Each chain is read from the position right after the two moves, not from what the
            // previous reading left.
            useSnapshot(race);
            restoreReading();
            beginAttack(chain);
            const std::uint8_t r = readAttack();
            if (isPositive(r)) {
                raceChain_ = chain;
                found = r;
                break;
            }
        }
    }
    useSnapshot(reading);
    restoreReading();
    target_ = rootTarget_ = raceTarget;
    core_.switches().KeepChain = static_cast<std::uint8_t>(target_);
    readSide_ = side;
    // Recorded only after the position is restored, because recordRace probes the board as it
    // stood before the key move.
    if (found != 0) recordRace(found);
    return found;
}

void TacticalReader::recordRace(std::uint8_t result) {
    tables_.appendRacePair(keyMove_, target_ + 0x80, raceChain_ + (result != Success ? 0x80 : 0));
    // Outside a judgment, or with the key area full, the race pair is all that is kept.
    if (mode_ != Judgment || tables_.KeyFill >= KeyFullMark) return;
    const int attack = tables_.startKeyRecord(raceChain_);
    tables_.addKeyEntry(attack, keyMove_, result);
    const int defence = tables_.startKeyRecord(raceChain_);
    tables_.addKeyEntry(defence, keyMove_, Success);
    tables_.addKeyEntry(defence, replyMove_, Success);
    std::array<int, 4> libs{};
    const int raceLibs = std::min(libertiesOf(raceChain_), 4);
    if (raceLibs > 0 && listLiberties(raceChain_, raceLibs, libs)) {
        for (int i = 0; i < raceLibs; ++i) {
            const PlacementResult r = probeKeepingKo(core_, libs[static_cast<std::size_t>(i)], chainColour(raceChain_));
            // An extension that brings the race chain to five or more liberties is noted as a way
            // to save it.
            if (r.placed && r.liberties >= 5) tables_.addKeyEntry(defence, libs[static_cast<std::size_t>(i)], Success);
        }
    }
    // The capture points of the chains in atari beside RaceChain that leave
    // it five or more liberties once the chain is taken.
    std::array<std::uint8_t, 46> atari{};
    const int inAtari = adjacentChains(raceChain_, 1, atari);
    const PointBits race = PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(raceChain_));
    for (int k = 0; k < inAtari; ++k) {
        const int x = atari[static_cast<std::size_t>(k)];
        std::array<int, 4> xl{};
        if (x >= LoneIdFirst || !listLiberties(x, 1, xl)) continue;
        const int q = xl[0];
        // The points that will be free once chain x is captured: those empty now and those x's
        // stones stand on.
        PointBits free = PointBits::matching(pos_.CoreBoard, 0);
        free |= PointBits::matching(pos_.CoreBoard, static_cast<std::uint8_t>(x));
        PointBits stones = race;
        // If the capturing stone touches the race chain it becomes part of it, so its neighbours
        // count as liberties too.
        if (core_.chainTouches(q, raceChain_)) stones.set(q);
        PointBits after = stones.beside();
        after &= free;
        int count = after.count();
        // The capture point is still empty on the board but will hold a stone, so it is no
        // liberty: six free points including q leave 5, which is just enough.
        if (after.test(q)) --count;
        if (count >= 5) tables_.addKeyEntry(defence, q, Success);
    }
    // The records were started for the race chain but are filed under the target, so a later
    // look-up by the target finds the race's moves.
    tables_.AttackKeys[static_cast<std::size_t>(target_)] = static_cast<std::uint16_t>(attack);
    tables_.DefenceKeys[static_cast<std::size_t>(target_)] = static_cast<std::uint16_t>(defence);
    for (int p : {keyMove_, replyMove_})
        if (isGridPoint(p)) pos_.PointMarks[p] = static_cast<std::uint8_t>(pos_.PointMarks[p] | MarkEvaluate);
}

std::uint8_t TacticalReader::raceCheck() {
    const int target = target_;
    // Both pairs are collected before any race is read, because readRace builds its reading in the
    // same tree.
    const std::array<Pair, 2> pairs = findRacePair();
    std::uint8_t result = 0;
    for (int i : {0, 1}) {
        const Pair& pair = pairs[static_cast<std::size_t>(i)];
        if (pair.attack == 0 || pair.reply == 0) continue;
        keyMove_ = pair.attack;
        replyMove_ = pair.reply;
        int second = 0;
        if (!pickRaceChains(second)) continue;
        result = readRace(second);
        if (isPositive(result)) break;
        result = 0;
    }
    if (result == 0) return 0;
    // A second reply: the capture of a chain in atari next to both chains.
    std::array<std::uint8_t, 46> chains{};
    const int count = adjacentChains(target, 1, chains);
    for (int k = 0; k < count; ++k) {
        const int x = chains[static_cast<std::size_t>(k)];
        std::array<int, 4> xl{};
        // A capture at the key move itself is no new reply, since the attacker's first move
        // already fills that point.
        if (x >= LoneIdFirst || !listLiberties(x, 1, xl) || xl[0] == keyMove_) continue;
        bool touchesRace = false;
        for (int q = FirstPoint; q <= LastPoint && !touchesRace; ++q)
            touchesRace = pos_.CoreBoard[q] == x && chainNextTo(q, raceChain_);
        if (!touchesRace) continue;
        const int firstReply = replyMove_;
        const int firstChain = raceChain_;
        replyMove_ = xl[0];
        // Reads the same race with the capture as the reply. Passing raceChain_ as second keeps
        // the reading to that chain.
        const std::uint8_t again = readRace(raceChain_);
        // This reply stops the race altogether, so the target is not caught by it after all.
        if (again == 0) return 0;
        // A lower number is better for the attacker. If the second reply is the weaker defence,
        // the first reply, its chain and its result stand; otherwise the owner is credited with
        // the second.
        if (again < result) {
            replyMove_ = firstReply;
            raceChain_ = firstChain;
        } else {
            result = again;
        }
        break;
    }
    return result;
}

}  // namespace nuvrad
