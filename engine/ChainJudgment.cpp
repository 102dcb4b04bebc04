// The tactical chain judgment: every chain with one to three liberties read
// with the attacker and with its owner to move, both results in ChainFlags;
// and the re-reading of one chain after a move.

#include "Core.h"
#include "TacticalReader.h"

#include <algorithm>
#include <memory>

namespace nuvrad {

using namespace reading;

namespace {

constexpr std::uint8_t FlagsUnlistable = 0x00;
constexpr std::uint8_t FlagsEnclosed = 0x81;
constexpr std::uint8_t RaceFlagsWin = 0x51;
constexpr std::uint8_t RaceFlagsOther = 0x61;
// The result nibbles of a blocked ko won and lost: an undecided reading.
constexpr std::uint8_t KoBlockedNibble = KoBlocked & ResultNibble;
// The negation is done in int and cut back to a byte before the mask, so this is the low half of
// the negative result.
constexpr std::uint8_t KoBlockedLostNibble = static_cast<std::uint8_t>(-KoBlocked) & ResultNibble;

// The attacker-first result goes into the high half, the owner-first result into the low half.
// Both are masked because a negative result has bits set above its nibble, which would spill into
// the other half.
std::uint8_t nibbles(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint8_t>(((high & ResultNibble) << AttackerFirstShift) | (low & ResultNibble));
}

// Reads nodes out of the tree store with the tree's layout.
class StoreView {
public:
    explicit StoreView(const TacticalTables& t) : t_(t) {}
    // Words are stored low byte first, as copyNode writes them. An offset outside the store reads
    // as 0, which callers take as no child, so a bad offset ends a walk instead of reading past
    // the array.
    int word(int at) const {
        if (at < 0 || at + 1 >= TreeStoreBytes) return 0;
        return t_.TreeStore[static_cast<std::size_t>(at)] | (t_.TreeStore[static_cast<std::size_t>(at + 1)] << 8);
    }
    std::uint8_t byte(int at) const {
        return (at < 0 || at >= TreeStoreBytes) ? 0 : t_.TreeStore[static_cast<std::size_t>(at)];
    }

private:
    const TacticalTables& t_;
};

// Node fields over any area with word() and byte().
template <typename Area>
struct NodeOf {
    // The offsets follow the layout copyNode writes: parent word at 0, result at 2, entry count at
    // 3, expanded at 4, then the entries from 5, with the move word first and the child word two
    // bytes later. A change of layout has to be made in both places.
    const Area& a;
    int n;
    std::uint8_t result() const { return a.byte(n + 2); }
    int count() const { return a.byte(n + 3); }
    int move(int i) const { return a.word(n + 5 + EntryBytes * i); }
    int child(int i) const { return a.word(n + 7 + EntryBytes * i); }
};

// One judge is built for a single call on Core and works directly on that core's position and
// tables. What must outlast the call therefore goes into ChainFlags and the tactical tables; the
// reader, its trees and storeMark_ vanish with the judge.
class ChainJudge {
public:
    explicit ChainJudge(Core& core)
        : core_(core), pos_(core.position()), t_(core.tactics()), reader_(std::make_unique<TacticalReader>(core, t_)) {}

    JudgeStats run();
    std::uint8_t rejudge(int chain);
    void invalidateAround(int point);
    void rejudgeAll();

private:
    // Verdicts are read from the snapshot and setFlags writes both copies. The sweeps restore the
    // snapshot between chains, which would otherwise wipe out the verdicts already found.
    std::uint8_t flags(int c) const { return pos_.snapshot.header.ChainFlags[static_cast<std::size_t>(c)]; }
    void setFlags(int c, std::uint8_t v) {
        pos_.header.ChainFlags[static_cast<std::size_t>(c)] = v;
        pos_.snapshot.header.ChainFlags[static_cast<std::size_t>(c)] = v;
    }
    // An id without stones counts 0 liberties whatever its liberty entry still holds.
    int liberties(int c) const { return pos_.header.ChainStones[c] == 0 ? 0 : pos_.header.ChainLibs[c]; }
    bool readable(int c) const { return c < LoneIdFirst && pos_.header.ChainStones[c] != 0; }
    int adjacent(int c, int most, std::array<std::uint8_t, 46>& out) const;

    std::uint8_t readLocal(int c, bool inSweep);
    template <typename Body>
    void locally(Body&& body);
    void writeLocal(int c, std::uint8_t value);
    bool needsReading(int c) const;
    void invalidate(int c);
    void invalidateDependents(int c);

    void firstSweep();
    void readChain(int c, int libs);
    void readChainOrGiveUp(int c, int libs);
    void counterSweep();
    void enclosureSweep(bool clearKeys);
    void raceSweep();

    int storeTree(const ReadingTree& tree, int root, int lead);
    int copyNode(const ReadingTree& tree, int n, int at, int parent);
    static int treeSize(const ReadingTree& tree, int n);
    void keepAttack(int c);
    void keepDefence(int c);

    template <typename Area>
    int writeRecord(const Area& area, int root, int race);
    void writeKeyPoints(int c);
    void recordRacePairs(int c, std::uint8_t value, bool defenceHalf, bool attackHalf);
    std::uint8_t composeFlags(std::uint8_t a, std::uint8_t d, int c);

    Core& core_;
    CorePosition& pos_;
    TacticalTables& t_;
    // Members are initialised in the order declared, and the reader's construction uses t_, so
    // reader_ has to stay below it.
    std::unique_ptr<TacticalReader> reader_;
    // Where the lead bytes of the last stored attack tree begin, or 0 when that tree did not fit.
    // Since run starts the store's fill at 2, a real mark cannot be 0.
    int storeMark_ = 0;
    JudgeStats stats_;
};


// A refused listing gives 0, the same as no neighbours, and leaves out untouched; entries from the
// returned count upward mean nothing.
int ChainJudge::adjacent(int c, int most, std::array<std::uint8_t, 46>& out) const {
    WeakNeighbours weak;
    if (!core_.CoreListWeakNeighbours(c, most, weak)) return 0;
    std::copy_n(weak.ids.begin(), weak.count, out.begin());
    return weak.count;
}

// ---------------------------------------------------------------- the tree store

int ChainJudge::treeSize(const ReadingTree& tree, int n) {
    // Children are followed when their offset is greater than the parent's, so an absent child (0)
    // or a backward link ends the descent. copyNode uses the same test; if the two differed, the
    // room check in storeTree would be wrong.
    int size = NodeHeader + EntryBytes * tree.count(n);
    for (int i = 0; i < tree.count(n); ++i)
        if (const int c = tree.child(n, i); c > n) size += treeSize(tree, c);
    return size;
}

int ChainJudge::copyNode(const ReadingTree& tree, int n, int at, int parent) {
    auto& s = t_.TreeStore;
    auto put = [&](int where, int value) {
        s[static_cast<std::size_t>(where)] = static_cast<std::uint8_t>(value & 0xFF);
        s[static_cast<std::size_t>(where + 1)] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    };
    const int count = tree.count(n);
    put(at, parent);
    s[static_cast<std::size_t>(at + 2)] = tree.result(n);
    s[static_cast<std::size_t>(at + 3)] = static_cast<std::uint8_t>(count);
    s[static_cast<std::size_t>(at + 4)] = static_cast<std::uint8_t>(tree.expanded(n));
    // The space for this node's entries is reserved first and the subtrees follow one after
    // another. With two entries the first child starts at at + NodeHeader + 2 * EntryBytes, and
    // the second where the first child's subtree ended.
    int next = at + NodeHeader + EntryBytes * count;
    for (int i = 0; i < count; ++i) {
        put(at + 5 + EntryBytes * i, tree.move(n, i));
        const int c = tree.child(n, i);
        // Child offsets are rewritten from the reader's tree to the store. A link that is not
        // followed becomes 0.
        if (c > n) {
            put(at + 7 + EntryBytes * i, next);
            next = copyNode(tree, c, next, at);
        } else {
            put(at + 7 + EntryBytes * i, 0);
        }
    }
    return next;
}

// Copies a tree behind `lead` bytes at the store's fill; its data offset, or 0 when it does not fit.
int ChainJudge::storeTree(const ReadingTree& tree, int root, int lead) {
    const int start = static_cast<int>(t_.StoreFill);
    const int data = start + lead;
    // The size is checked before anything is written, and the fill moves after a full copy, so a
    // tree that does not fit leaves the store as it was.
    if (data + treeSize(tree, root) > TreeStoreBytes) return 0;
    t_.StoreFill = static_cast<std::uint32_t>(copyNode(tree, root, data, 0));
    return data;
}

// Four lead bytes are left before the attack tree; keepDefence later fills the first two. This has
// to run before keepDefence for the same chain, which takes its mark from here.
void ChainJudge::keepAttack(int c) {
    const int mark = static_cast<int>(t_.StoreFill);
    const int data = storeTree(reader_->tree(), reader_->root(), 4);
    storeMark_ = data == 0 ? 0 : mark;
    t_.AttackTreeAt[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(data);
}

// The two trees are kept as a pair or not at all. Without a stored attack tree nothing is written;
// if the defence tree does not fit, the fill goes back to the mark and the attack tree is dropped
// as well.
void ChainJudge::keepDefence(int c) {
    if (storeMark_ == 0) return;
    const int data = storeTree(reader_->tree(), reader_->root(), 2);
    if (data == 0) {
        t_.StoreFill = static_cast<std::uint32_t>(storeMark_);
        t_.AttackTreeAt[static_cast<std::size_t>(c)] = 0;
        return;
    }
    t_.DefenceTreeAt[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(data);
    // Both trees begin with the offset just past the pair.
    for (int at : {storeMark_, data - 2}) {
        t_.TreeStore[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(t_.StoreFill & 0xFF);
        t_.TreeStore[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((t_.StoreFill >> 8) & 0xFF);
    }
}

// ---------------------------------------------------------------- key points and race pairs

template <typename Area>
int ChainJudge::writeRecord(const Area& area, int root, int race) {
    const NodeOf<Area> node{area, root};
    const int record = t_.startKeyRecord(race);
    if (record == 0) return 0;
    // Entries on grid points also mark the point for evaluation; a pass gets its entry without a
    // mark.
    auto add = [&](int point, std::uint8_t result) {
        t_.addKeyEntry(record, point, result);
        if (isGridPoint(point))
            pos_.PointMarks[point] = static_cast<std::uint8_t>(pos_.PointMarks[point] | MarkEvaluate);
    };
    // The first move carries the root's own result. Later moves are added when they have a child
    // with a positive result, and carry that child's result.
    if (node.count() > 0) add(node.move(0), node.result());
    for (int i = 1; i < node.count(); ++i) {
        const int c = node.child(i);
        if (c != 0 && isPositive(area.byte(c + 2))) add(node.move(i), area.byte(c + 2));
    }
    return record;
}

// Needs both trees in the reader: the attack in the kept tree, the defence in the current one.
// When the defence has no entries the fill is put back, which discards the attack record too.
void ChainJudge::writeKeyPoints(int c) {
    const int fill = t_.KeyFill;
    const int attack = writeRecord(reader_->keptTree(), AttackRoot, 0);
    const int defence = writeRecord(reader_->tree(), reader_->root(), 0);
    if (defence == 0 || t_.KeyPoints[static_cast<std::size_t>(defence)] == 0) {
        t_.KeyFill = static_cast<std::uint16_t>(fill);
        return;
    }
    t_.AttackKeys[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(attack);
    t_.DefenceKeys[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(defence);
}

// Defence results are recorded as they are, attack results times 16, so the two halves can be told
// apart: a child result of 3 becomes 48. The value argument is used just for an attack root whose
// first move has no child.
void ChainJudge::recordRacePairs(int c, std::uint8_t value, bool defenceHalf, bool attackHalf) {
    if (defenceHalf) {
        const ReadingTree& d = reader_->tree();
        const int root = reader_->root();
        for (int i = 0; i < d.count(root); ++i) {
            const int child = d.child(root, i);
            if (child != 0 && d.move(root, i) != PassMove && isPositive(d.result(child)))
                t_.appendRacePair(d.move(root, i), c, d.result(child));
        }
    }
    if (!attackHalf) return;
    const ReadingTree& a = reader_->keptTree();
    if (a.count(AttackRoot) == 0) return;
    if (a.child(AttackRoot, 0) == 0) {
        t_.appendRacePair(a.move(AttackRoot, 0), c, value);
        return;
    }
    for (int i = 0; i < a.count(AttackRoot); ++i) {
        const int child = a.child(AttackRoot, i);
        if (child != 0 && a.move(AttackRoot, i) != PassMove && isPositive(a.result(child)))
            t_.appendRacePair(a.move(AttackRoot, i), c, a.result(child) * 16);
    }
}

std::uint8_t ChainJudge::composeFlags(std::uint8_t a, std::uint8_t d, int c) {
    // A failed defence settles the chain whatever the attack gave, so this comes first and no race
    // pairs are recorded.
    if (d == Failure) return FlagsDeadChain;
    const std::uint8_t old = pos_.header.ChainFlags[static_cast<std::size_t>(c)];
    const bool undecidedAttack = a == OutOfRoom || a == NotTried;
    // An undecided half is filled from the verdict the chain had before: a chain that was safe
    // leans to the lost ko for the attacker, one that was dead to the lost ko for its owner.
    const std::uint8_t undecidedHigh = (old & FlagSafe) ? KoBlockedLostNibble : KoBlockedNibble;
    std::uint8_t low = d & ResultNibble;
    // Low nibbles 8 and 9 are treated as an undecided defence. Pairs are then recorded from the
    // attack half alone, and from neither half when the attack is undecided as well.
    if (low == 8 || low == 9) {
        low = (old & FlagDead) ? KoBlockedLostNibble : KoBlockedNibble;
        if (undecidedAttack) return nibbles(undecidedHigh, low);
        recordRacePairs(c, a, false, true);
        return nibbles(0, low);
    }
    if (undecidedAttack) {
        recordRacePairs(c, 0, true, false);
        return nibbles(undecidedHigh, low);
    }
    recordRacePairs(c, static_cast<std::uint8_t>((a & ResultNibble) << AttackerFirstShift), true, true);
    return nibbles(a, low);
}

// ---------------------------------------------------------------- the judgment

void ChainJudge::firstSweep() {
    const PositionHeader& h = pos_.header;
    // ChainStones[0] serves as the highest chain id in use; ids from LoneIdFirst upward are left
    // out of the judgment.
    for (int c = std::min<int>(h.ChainStones[0], LoneIdFirst - 1); c >= 1; --c) {
        const int libs = liberties(c);
        const std::uint8_t f = flags(c);
        std::uint8_t v;
        if (libs == 0)
            v = FlagsFree;
        else if (libs >= 4)
            v = FlagsRejudge;
        else if (f & FlagDead)
            v = (f & FlagSafe) ? 0xFF : (f & OwnerFirst);
        else
            v = (f & FlagSafe) ? (f & AttackerFirst) : 0;
        setFlags(c, v);
    }
}

// The attack is read first, since its result decides whether a defence is needed. Its tree is kept
// twice: in the store for later use, and in the reader, because the defence reading replaces the
// current tree while the key points and race pairs still need both.
void ChainJudge::readChain(int c, int libs) {
    TacticalReader& r = *reader_;
    t_.AttackTreeAt[static_cast<std::size_t>(c)] = 0;
    t_.DefenceTreeAt[static_cast<std::size_t>(c)] = 0;
    r.beginAttack(c);
    std::uint8_t a = r.readAttack();
    ++stats_.readings;
    keepAttack(c);
    r.keepAttackTree();
    auto safe = [&] {
        r.standInDefence(c, 0);
        setFlags(c, FlagsRejudge);
        keepDefence(c);
        core_.restoreSnapshot(true);
    };

    // A chain with two liberties whose attack is not won may be in a race, which is checked before
    // the chain is called safe. With one or three liberties a failed attack settles it at once.
    if (libs == 2 && !isPositive(a)) {
        const std::uint8_t kept = a;
        if (r.tree().expanded(AttackRoot) > 0) {
            const std::uint8_t race = r.raceCheck();
            if (race != 0) {
                const int first = r.keyMove();
                r.standInDefence(c, first);
                core_.restoreSnapshot(true);
                // Multiplying by 16 and cutting to a byte moves the low nibble into the high half:
                // a result of 0xF2 gives 0x20, and with the 1 for the owner 0x21.
                setFlags(c, static_cast<std::uint8_t>(kept * 16 + 1));
                keepDefence(c);
                return;
            }
            r.takeReadSnapshot();
        }
        if (kept == Failure) {
            safe();
            return;
        }
    } else if (libs != 2 && a == Failure) {
        safe();
        return;
    }

    r.setAttackResult(a);
    r.beginDefence(c);
    const std::uint8_t d = r.readDefence();
    ++stats_.readings;
    keepDefence(c);
    // When both readings come out negative, the attack takes the defence result with its sign
    // turned: a defence of 0xFE, which is -2, makes the attack 2.
    if (isNegative(a) && isNegative(d)) a = static_cast<std::uint8_t>(-d);
    const auto high = static_cast<std::uint8_t>(a * 16);
    setFlags(c, static_cast<std::uint8_t>(high | (d & ResultNibble)));
    // Key points are written for chains whose fate depends on who moves first, and before the
    // snapshot is restored, while both trees are still in the reader.
    if ((d & ResultNibble) < (Failure & ResultNibble) && high < AttackerFirst) {
        writeKeyPoints(c);
        recordRacePairs(c, high, true, true);
    }
    core_.restoreSnapshot(true);
}

void ChainJudge::readChainOrGiveUp(int c, int libs) {
    try {
        readChain(c, libs);
    } catch (const CoreAbandon&) {
        // An abort request unwinds the whole call; chain ids running out in
        // a reading leaves only this chain undecided.
        if (core_.control().AbortRequest != 0) throw;
        core_.restoreSnapshot(true);
        // The exception left the reading half way, so the kept chain is cleared by hand. The tree
        // offsets are zeroed as well, because an attack tree may already have been entered for
        // this chain.
        core_.switches().KeepChain = 0;
        setFlags(c, nibbles(OutOfRoom, OutOfRoom));
        t_.AttackTreeAt[static_cast<std::size_t>(c)] = 0;
        t_.DefenceTreeAt[static_cast<std::size_t>(c)] = 0;
    }
}

void ChainJudge::counterSweep() {
    const PositionHeader& h = pos_.header;
    TacticalReader& r = *reader_;
    for (int c = std::min<int>(h.ChainStones[0], LoneIdFirst - 1); c >= 1; --c) {
        if (!readable(c) || !(flags(c) & FlagDead) || liberties(c) < 2) continue;
        std::array<std::uint8_t, 46> chains{};
        const int count = adjacent(c, 3, chains);
        bool worth = false;
        for (int k = 0; k < count && !worth; ++k) {
            const int x = chains[static_cast<std::size_t>(k)];
            // A dead chain is read again if a weak neighbour that is not safe has more liberties,
            // or the same number and a lower id. The id test breaks ties, so two equal neighbours
            // do not both qualify through each other.
            worth = !(h.ChainFlags[x] & FlagSafe) &&
                    (liberties(x) > liberties(c) || (liberties(x) == liberties(c) && x < c));
        }
        if (!worth) continue;
        const std::uint8_t high = flags(c) >> AttackerFirstShift;
        r.takeReadSnapshot();
        r.setAttackResult(high == KoBlockedNibble ? KoBlocked : 0);
        r.beginDefence(c);
        const std::uint8_t result = r.readCounter();
        ++stats_.readings;
        // The old verdict stands when the counter reading is negative. Otherwise the owner's half
        // and the defence tree are replaced, while the attacker's half is carried over.
        if (!isNegative(result)) {
            // No attack tree is stored just before this one, so the mark is cleared and the
            // defence tree goes in with its own two lead bytes, holding the offset just past it.
            storeMark_ = 0;
            const int mark = static_cast<int>(t_.StoreFill);
            const int data = storeTree(r.tree(), r.root(), 2);
            if (data != 0) {
                t_.DefenceTreeAt[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(data);
                t_.TreeStore[static_cast<std::size_t>(mark)] = static_cast<std::uint8_t>(t_.StoreFill & 0xFF);
                t_.TreeStore[static_cast<std::size_t>(mark + 1)] =
                    static_cast<std::uint8_t>((t_.StoreFill >> 8) & 0xFF);
            }
            setFlags(c, nibbles(high, result));
            const auto attackAt = static_cast<int>(t_.AttackTreeAt[static_cast<std::size_t>(c)]);
            if (t_.KeyFill < KeyFullMark && attackAt != 0) {
                // The attack is taken back from the store, because the reader no longer holds this
                // chain's attack tree. The defence record follows when the attack record has
                // entries, keeping the two keys together.
                const int attack = writeRecord(StoreView(t_), attackAt, 0);
                t_.AttackKeys[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(attack);
                if (attack != 0 && t_.KeyPoints[static_cast<std::size_t>(attack)] > 0)
                    t_.DefenceKeys[static_cast<std::size_t>(c)] =
                        static_cast<std::uint16_t>(writeRecord(r.tree(), r.root(), 0));
            }
        }
        core_.restoreSnapshot(true);
    }
    core_.restoreSnapshot(true);
}

void ChainJudge::enclosureSweep(bool clearKeys) {
    const PositionHeader& h = pos_.header;
    for (int c = std::min<int>(h.ChainStones[0], LoneIdFirst - 1); c >= 1; --c) {
        if (!readable(c) || (h.ChainFlags[c] & 0xC0)) continue;
        std::array<std::uint8_t, 46> chains{};
        const int count = adjacent(c, 3, chains);
        // A chain with no weak neighbours is not enclosed. One neighbour that is not dead, or that
        // has no more stones than the chain itself, is enough to rule it out.
        bool enclosed = count > 0;
        for (int k = 0; k < count && enclosed; ++k) {
            const int x = chains[static_cast<std::size_t>(k)];
            enclosed = (h.ChainFlags[x] & FlagDead) && h.ChainStones[x] > h.ChainStones[c];
        }
        if (!enclosed) continue;
        setFlags(c, FlagsEnclosed);
        // The full judgment drops the key points of an enclosed chain, so raceSweep passes over
        // it; the local re-judgment leaves the keys alone.
        if (clearKeys) {
            t_.AttackKeys[static_cast<std::size_t>(c)] = 0;
            t_.DefenceKeys[static_cast<std::size_t>(c)] = 0;
        }
    }
}

void ChainJudge::raceSweep() {
    const PositionHeader& h = pos_.header;
    for (int c = std::min<int>(h.ChainStones[0], LoneIdFirst - 1); c >= 1; --c) {
        const int record = t_.AttackKeys[static_cast<std::size_t>(c)];
        if (record == 0 || t_.KeyPoints[static_cast<std::size_t>(record)] == 0) continue;
        const int race = t_.KeyPoints[static_cast<std::size_t>(record + 1)];
        if (race == 0 || race >= ChainIdCount) continue;
        const std::uint8_t first = t_.KeyPoints[static_cast<std::size_t>(record + 4)];
        // The first entry's result moves to the high half with 0x40 added, and the owner's half is
        // kept: a result of 1 gives 0x50, so flags of 0x61 become 0x51. Chains below 0x60 are not
        // touched.
        const auto mark = static_cast<std::uint8_t>(((first & ResultNibble) << AttackerFirstShift) | 0x40);
        for (int x : {c, race})
            if (h.ChainFlags[x] >= 0x60) setFlags(x, static_cast<std::uint8_t>((h.ChainFlags[x] & OwnerFirst) | mark));
    }
}

JudgeStats ChainJudge::run() {
    PositionHeader& h = pos_.header;
    const std::uint16_t ko = h.KoPoint;
    const std::uint8_t koColour = h.KoColour;
    const std::int16_t captures = h.LastCaptureCount;
    const auto headerWords = h.HeaderWords;
    const std::uint8_t moveColour = pos_.MoveColour;
    const PlacementSwitches switches = core_.switches();
    // Colours are 1 and 2, so 3 minus the side to move is the side that moved last.
    t_.JudgedMover = static_cast<std::uint8_t>(3 - pos_.SideToMove);
    // The snapshot has to be taken before firstSweep, which reads the old flags from it, and
    // before the readings, which return to it.
    core_.takeSnapshot();

    // Offset 0 means no tree or no record in the tables below, so both areas start filling at 2.
    t_.KeyFill = 2;
    t_.StoreFill = 2;
    t_.RacePairCount = 0;
    t_.AttackKeys.fill(0);
    t_.DefenceKeys.fill(0);
    t_.AttackTreeAt.fill(0);
    t_.DefenceTreeAt.fill(0);
    reader_->setMode(TacticalReader::Judgment);
    core_.switches().RecordCaptures = 0;

    firstSweep();
    // Chains with fewer liberties are read first, so their verdicts already stand in the snapshot
    // when the longer ones are read.
    for (int libs = 1; libs <= 3; ++libs) {
        for (int c = std::min<int>(h.ChainStones[0], LoneIdFirst - 1); c >= 1; --c) {
            if (!readable(c) || liberties(c) != libs) continue;
            const std::uint8_t f = flags(c);
            if (f == 0xFF || (f & OwnerFirst) == 0 || (f & AttackerFirst) == 0) readChainOrGiveUp(c, libs);
        }
    }
    // The order of the sweeps matters: the counter readings change the dead flags the enclosure
    // test relies on, and the enclosure sweep clears keys that the race sweep would otherwise
    // follow.
    counterSweep();
    enclosureSweep(true);
    raceSweep();

    h.KoPoint = ko;
    h.KoColour = koColour;
    h.LastCaptureCount = captures;
    h.HeaderWords = headerWords;
    pos_.MoveColour = moveColour;
    // The capture recording stays off: what follows a judgment (the area
    // evaluation's trial placements) must not write the move record.
    core_.switches() = switches;
    core_.switches().RecordCaptures = 0;
    stats_.largestTree = reader_->largestTree();
    return stats_;
}

// Reads one chain in the local re-judgment; its flags.
std::uint8_t ChainJudge::readLocal(int c, bool inSweep) {
    TacticalReader& r = *reader_;
    const int libs = (c > 0 && readable(c)) ? liberties(c) : 0;
    // Lone stones, empty ids and chains with more than three liberties are not read and get
    // FlagsRejudge. A failed attack further down ends with the same value, without a defence
    // reading.
    if (libs < 1 || libs > 3) return FlagsRejudge;
    std::uint8_t result = FlagsRejudge;
    r.beginAttack(c);
    r.limitFromTop();
    const std::uint8_t a = r.readAttack();
    r.keepAttackTree();
    bool defend = a != Failure;
    if (libs == 2 && !isPositive(a)) {
        const std::uint8_t race = r.tree().expanded(AttackRoot) > 0 ? r.raceCheck() : 0;
        if (race != 0) {
            defend = false;
            result = race == Success ? RaceFlagsWin : RaceFlagsOther;
            // The other chain of the race takes the same value; in the sweep
            // only a judged one, and still to be read when it waits for that.
            const int other = r.raceChain();
            const std::uint8_t old = pos_.header.ChainFlags[static_cast<std::size_t>(other)];
            if (!inSweep || old >= 0x30)
                writeLocal(other, inSweep && needsReading(other) ? (result & AttackerFirst) : result);
        }
    }
    if (defend) {
        r.setAttackResult(a);
        r.beginDefence(c);
        r.limitFromTop();
        // composeFlags records race pairs out of both trees, so it has to run before
        // restoreReading.
        result = composeFlags(a, r.readDefence(), c);
    }
    r.restoreReading();
    return result;
}

// Runs a local re-judgment step with the ko cleared; puts back what the
// search keeps around it.
template <typename Body>
void ChainJudge::locally(Body&& body) {
    PositionHeader& h = pos_.header;
    const std::uint16_t ko = h.KoPoint;
    const std::uint8_t koColour = h.KoColour;
    const std::int16_t captures = h.LastCaptureCount;
    const auto headerWords = h.HeaderWords;
    const PlacementSwitches switches = core_.switches();
    const std::uint8_t side = pos_.ReadSide;
    // The ko is cleared before the read snapshot is taken, so the readings return to a position
    // without it. The real ko, capture count, switches and reading side are put back after the
    // body.
    h.KoPoint = 0;
    h.KoColour = 0;
    reader_->setMode(TacticalReader::Local);
    core_.switches().RecordCaptures = 0;
    reader_->takeReadSnapshot();
    body();
    h.KoPoint = ko;
    h.KoColour = koColour;
    h.LastCaptureCount = captures;
    h.HeaderWords = headerWords;
    core_.switches() = switches;
    pos_.ReadSide = side;
}

// Writes the live flags and, through the reader, those it restores from, so the new verdict
// survives the next restoreReading.
void ChainJudge::writeLocal(int c, std::uint8_t value) {
    pos_.header.ChainFlags[static_cast<std::size_t>(c)] = value;
    reader_->setSnapshotFlags(c, value);
}

std::uint8_t ChainJudge::rejudge(int c) {
    std::uint8_t result = FlagsRejudge;
    locally([&] {
        result = readLocal(c, false);
        if (c > 0 && c < ChainIdCount) writeLocal(c, result);
    });
    return result;
}

bool ChainJudge::needsReading(int c) const {
    const std::uint8_t f = pos_.header.ChainFlags[static_cast<std::size_t>(c)];
    // A half without its verdict bits is open, and the value must still be the one left by the
    // invalidation. With 0x00 in both places the chain is read; once 0x51 is written neither test
    // holds and later passes skip it.
    return ((f & 0x03) == 0 || (f & 0x30) == 0) && f == t_.FlagsAfterInvalidate[static_cast<std::size_t>(c)];
}

void ChainJudge::invalidate(int c) {
    const auto v = static_cast<std::uint8_t>(pos_.header.ChainFlags[static_cast<std::size_t>(c)] & VerdictKeptBits);
    pos_.header.ChainFlags[static_cast<std::size_t>(c)] = v;
}

void ChainJudge::invalidateAround(int p) {
    const EdgeMask mask = core_.edgeMask(p);
    // Index -1 stands for the point itself, followed by its 20 neighbours. The edge mask is tested
    // before the offset is added, so no point is taken from across the edge.
    for (int i = -1; i < 20; ++i) {
        if (i >= 0 && mask[static_cast<std::size_t>(i)] == OffBoard) continue;
        const int q = i < 0 ? p : p + NeighbourOffsets[static_cast<std::size_t>(i)];
        if (!isGridPoint(q)) continue;
        const std::uint8_t c = pos_.CoreBoard[q];
        if (c == 0 || c >= LoneIdFirst) continue;
        // A chain with more than three liberties keeps its verdict, but its weak neighbours still
        // lose theirs. Meeting a chain again does no harm, since masking twice gives the same
        // flags.
        if (liberties(c) <= 3) invalidate(c);
        std::array<std::uint8_t, 46> chains{};
        const int count = adjacent(c, 3, chains);
        for (int k = 0; k < count; ++k)
            if (chains[static_cast<std::size_t>(k)] < LoneIdFirst) invalidate(chains[static_cast<std::size_t>(k)]);
    }
    // needsReading compares with this copy, so it is made after the last mask and before
    // RejudgeAll is called.
    t_.FlagsAfterInvalidate = pos_.header.ChainFlags;
}

// Called when a chain has newly become safe: chains of the same colour that meet it at a shared
// empty point may owe their verdict to it, so theirs are opened for another reading.
void ChainJudge::invalidateDependents(int c) {
    struct Row {
        std::uint16_t mask, value;
        int first, second;  // neighbour codes: 0 left, 1 above, 2 right, 3 below
    };
    // The code holds eight neighbours at two bits each, 1 being the chain's own colour. The last
    // row, mask 0x0C0F and value 0x0005, asks for 1 in neighbours 0 and 1 and for 0 in neighbour
    // 5, and then opens the chains to the left and above.
    static constexpr std::array<Row, 10> Rows{{
        {0xC3F3, 0x4111, 0, 2},
        {0xF0FC, 0x5044, 1, 3},
        {0x43FF, 0x0111, 0, 2},
        {0xC1FF, 0x4011, 0, 2},
        {0x1CFF, 0x0411, 0, 2},
        {0x34FF, 0x1011, 0, 2},
        {0x0DFF, 0x0444, 1, 3},
        {0x70FF, 0x1044, 1, 3},
        {0x303C, 0x0014, 1, 2},
        {0x0C0F, 0x0005, 0, 1},
    }};
    static constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};
    const int own = chainColour(c);
    auto collect = [&](int q) {
        const std::uint8_t x = pos_.CoreBoard[q];
        if (x == 0 || x >= LoneIdFirst || x == c || chainColour(x) != own) return;
        const std::uint8_t after = t_.FlagsAfterInvalidate[x];
        // A safe chain keeps its verdict, and one with an empty attacker's half is already open.
        if ((after & FlagSafe) || (after & AttackerFirst) == 0) return;
        invalidate(x);
        // The comparison copy is updated too; otherwise the masked flags would differ from it and
        // needsReading would take the chain as already read.
        t_.FlagsAfterInvalidate[x] = pos_.header.ChainFlags[x];
        reader_->setSnapshotFlags(x, pos_.header.ChainFlags[x]);
    };
    for (int q = LastPoint; q >= FirstPoint; --q) {
        if (pos_.CoreBoard[q] != 0 || !core_.chainTouches(q, c)) continue;
        bool shaped = false;
        // The patterns apply when the opponent could play here and keep at least two liberties
        // without making a ko. Otherwise the chains on all four sides are opened. The guard keeps
        // the probe from changing the ko fields.
        if (q != pos_.header.KoPoint) {
            const KoFieldsGuard keep(pos_.header);
            const PlacementResult r = core_.probe(q, 3 - own);
            shaped = r.placed && r.liberties >= 2 && pos_.header.KoPoint == 0;
        }
        if (!shaped) {
            for (int side : Sides) collect(q + side);
            continue;
        }
        Pattern pattern{};
        if (!core_.LoadPattern(q, pattern)) continue;
        if (own == 2) Core::SwapPatternColours(pattern);
        int code = 0;
        for (int k = 0; k < 8; ++k) code |= pattern[static_cast<std::size_t>(k)] << (2 * k);
        for (const Row& row : Rows) {
            if ((code & row.mask) != row.value) continue;
            collect(q + Sides[static_cast<std::size_t>(row.first)]);
            collect(q + Sides[static_cast<std::size_t>(row.second)]);
            break;
        }
    }
}

void ChainJudge::rejudgeAll() {
    locally([&] {
        const PositionHeader& h = pos_.header;
        const int top = std::min<int>(h.ChainStones[0], LoneIdFirst - 1);
        for (int c = top; c >= 1; --c)
            if (readable(c) && liberties(c) >= 4) writeLocal(c, FlagsRejudge);
        t_.RacePairCount = 0;
        // Chains opened by invalidateDependents are picked up later in the same pass or in a
        // following one. The last pass opens no more, which bounds the work and leaves no chain
        // freshly cleared without a reading to come.
        for (int pass = 0; pass < 4; ++pass) {
            for (int libs = 1; libs <= 3; ++libs) {
                for (int c = top; c >= 1; --c) {
                    if (!readable(c) || liberties(c) != libs || !needsReading(c)) continue;
                    const std::uint8_t value = readLocal(c, true);
                    writeLocal(c, value);
                    if (pass < 3 && libs >= 2 && (value & FlagSafe) && !(t_.FlagsAfterInvalidate[c] & FlagSafe))
                        invalidateDependents(c);
                }
            }
        }
        enclosureSweep(false);
    });
}

}  // namespace

JudgeStats Core::JudgeChains() { return ChainJudge(*this).run(); }

std::uint8_t Core::RejudgeChain(int chain) {
    // An id outside the table gives 0x00 and builds no judge.
    if (chain < 0 || chain >= ChainIdCount) return FlagsUnlistable;
    return ChainJudge(*this).rejudge(chain);
}

void Core::InvalidateAround(int point) {
    if (isGridPoint(point)) ChainJudge(*this).invalidateAround(point);
}

void Core::RejudgeAll() { ChainJudge(*this).rejudgeAll(); }

void Core::RejudgeAfterMove(int point) {
    if (!isGridPoint(point)) return;
    const std::uint8_t c = pos_.CoreBoard[point];
    const bool deep = pos_.header.Level >= 6;
    if (c != 0 && c < LoneIdFirst && pos_.header.ChainLibs[c] >= 1 && pos_.header.ChainLibs[c] <= 4) {
        std::array<int, 4> libs{};
        const int n = CoreLibertyList(c, libs);
        // Chains of the played colour that touch a liberty of the played chain lose their verdict,
        // as the new stone may connect to them or support them. This comes before
        // InvalidateAround, whose closing copy then includes these flags.
        for (int i = n - 1; i >= 0; --i) {
            for (int side : {-1, -GridWidth, 1, GridWidth}) {
                const std::uint8_t x = pos_.CoreBoard[libs[static_cast<std::size_t>(i)] + side];
                if (x != 0 && x < LoneIdFirst && chainColour(x) == chainColour(c) && pos_.header.ChainLibs[x] <= 3)
                    pos_.header.ChainFlags[x] &= VerdictKeptBits;
            }
        }
    }
    if (deep) InvalidateAround(point);
    // The readings work with the core's own switches, view and placement lists, so these are saved
    // here and put back whichever branch runs.
    const std::uint8_t keep = sw_.KeepChain;
    const std::uint8_t lastChain = sw_.LastChainId;
    const std::uint8_t rotation = pos_.ViewRotation;
    const std::uint8_t flip = pos_.ViewFlip;
    const PlacementLists lists = lists_;
    // Below level 6 just the played chain is read again, and nothing is if the point holds no
    // listed chain.
    if (deep)
        RejudgeAll();
    else if (c != 0 && c < LoneIdFirst)
        RejudgeChain(c);
    sw_.KeepChain = keep;
    sw_.LastChainId = lastChain;
    pos_.ViewRotation = rotation;
    pos_.ViewFlip = flip;
    lists_ = lists;
}

bool Core::PlayAndRejudge(int point, int colour) {
    if (!isGridPoint(point) || (colour != 1 && colour != 2)) return false;
    const PlacementResult r = placeChecked(point, colour, true);
    if (!r.placed) return false;
    // The mover, ko and capture count of the real move are noted before the readings, which place
    // stones of their own.
    tactics_.JudgedMover = static_cast<std::uint8_t>(colour);
    tactics_.JudgedKoPoint = pos_.header.KoPoint;
    tactics_.JudgedKoColour = pos_.header.KoColour;
    tactics_.JudgedCaptureCount = pos_.header.LastCaptureCount;
    RejudgeAfterMove(point);
    return true;
}

void Core::RestoreJudgedMaps() {
    pos_.AreaValue = pos_.snapshot.SavedAreaValue;
    pos_.TerritoryValue = pos_.snapshot.territory;
    pos_.header.ChainFlags = pos_.snapshot.header.ChainFlags;
}

}  // namespace nuvrad

namespace nuvrad {

void Core::SearchPlayAndRejudge(int point) {
    // Slot 223: the search's move at its current ply, the verdicts it may
    // have touched read again, and the chains whose verdicts changed noted
    // for the ply.
    TacticalTables& t = tactics_;
    PositionHeader& h = pos_.header;
    const int k = std::clamp(t.SearchPly, 0, TacticalTables::PlyCapacity - 1);
    auto& ends = t.PlyChangedEnd;
    // A pass with no ko to lift changes no verdict, so the ply gets an empty range: its end equals
    // its start.
    if (point == 0 && h.KoPoint == 0) {
        t.PlyCaptures[static_cast<std::size_t>(k)] = 0;
        t.PlyMove[static_cast<std::size_t>(k)] = 0;
        ends[static_cast<std::size_t>(k + 1)] = ends[static_cast<std::size_t>(k)];
        return;
    }
    int p = point;
    // A pass that lifts a ko may change the verdicts that depended on it, so the chains around the
    // recorded point are read again although no stone is placed.
    if (p == 0) {
        h.KoPoint = 0;
        h.KoColour = 0;
        h.LastCaptureCount = 0;
        p = search_.SearchRecordedPoint;
        t.FlagsBefore = h.ChainFlags;
        t.JudgedMover = pos_.ReadSide;
    } else {
        // The copy is made before the masks and the move, so the comparison at the end shows the
        // whole effect of the ply. Chains changed at earlier plies of this line are opened for a
        // new reading too.
        t.FlagsBefore = h.ChainFlags;
        const int end = std::min<int>(ends[static_cast<std::size_t>(k)], TacticalTables::ChangedCapacity);
        for (int i = 0; i < end; ++i) {
            const int id = t.ChangedChains[static_cast<std::size_t>(i)].id;
            h.ChainFlags[static_cast<std::size_t>(id)] &= VerdictKeptBits;
        }
        t.JudgedMover = pos_.ReadSide;
        if (pos_.ReadSide == 1 || pos_.ReadSide == 2) placeChecked(p, pos_.ReadSide, true);
    }
    t.JudgedKoPoint = h.KoPoint;
    t.JudgedKoColour = h.KoColour;
    t.JudgedCaptureCount = h.LastCaptureCount;
    t.PlyCaptures[static_cast<std::size_t>(k)] = h.LastCaptureCount;
    if (isGridPoint(p)) InvalidateAround(p);
    {
        const std::uint8_t keep = sw_.KeepChain;
        const std::uint16_t ko = h.KoPoint;
        const std::uint8_t koColour = h.KoColour;
        const std::int16_t captures = h.LastCaptureCount;
        const std::uint8_t lastChain = sw_.LastChainId;
        const std::uint8_t readSide = pos_.ReadSide;
        RejudgeAll();
        sw_.KeepChain = keep;
        h.KoPoint = ko;
        h.KoColour = koColour;
        h.LastCaptureCount = captures;
        sw_.LastChainId = lastChain;
        pos_.ReadSide = readSide;
    }
    t.PlyMove[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(p);
    // The ply's entries begin where the previous ply's ended, overwriting what another line left
    // there. With a start of 5 and three changed chains, slots 5 to 7 are filled and the end
    // becomes 8.
    int end = std::min<int>(ends[static_cast<std::size_t>(k)], TacticalTables::ChangedCapacity);
    for (int id = std::min<int>(h.ChainStones[0], ChainIdCount - 1); id >= 1; --id) {
        if (h.ChainFlags[static_cast<std::size_t>(id)] == t.FlagsBefore[static_cast<std::size_t>(id)]) continue;
        if (end >= TacticalTables::ChangedCapacity) break;
        // The flags noted are those from before the move. Changes beyond the capacity are not
        // noted.
        t.ChangedChains[static_cast<std::size_t>(end++)] = {static_cast<std::uint8_t>(id),
                                                            t.FlagsBefore[static_cast<std::size_t>(id)]};
    }
    ends[static_cast<std::size_t>(k + 1)] = static_cast<std::uint16_t>(end);
}

}  // namespace nuvrad
