#pragma once

// The tactical reading search: whether one chain with one to three liberties
// can be captured with the attacker to move, or saved with its owner to move.
// An AND/OR search over a tree kept in one flat byte area, with a byte budget,
// a ply cap and a per-node candidate limit that follows the level. Moves are
// played on the core position and undone by restoring the reading snapshot
// and replaying the path from the root; the position after each prefix of the
// path is kept, so a replay places only the moves after the longest kept one.

#include "Core.h"
#include "TacticalTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace nuvrad {

namespace reading {
inline constexpr std::uint8_t NotRead = 0x00;
inline constexpr std::uint8_t Success = 0x01;
inline constexpr std::uint8_t KoWin = 0x02;
inline constexpr std::uint8_t KoBlocked = 0x03;
inline constexpr std::uint8_t OutOfRoom = 0xF8;
inline constexpr std::uint8_t NotTried = 0xF9;
inline constexpr std::uint8_t Failure = 0xFF;

inline constexpr int TreeCapacity = 8192;
inline constexpr int PassMove = 0xFFFF;
inline constexpr int DepthCap = 70;
inline constexpr int AttackRoot = 8;
inline constexpr int DefenceRoot = 6;
inline constexpr int NodeHeader = 5;
inline constexpr int EntryBytes = 4;

// A result as the other side sees it: success and failure exchange, the two ko
// results exchange, the rest stay.
constexpr std::uint8_t flipView(std::uint8_t r) {
    switch (r) {
    case Success: return Failure;
    case Failure: return Success;
    case KoWin: return KoBlocked;
    case KoBlocked: return KoWin;
    default: return r;
    }
}
constexpr bool isNegative(std::uint8_t r) { return r >= 0x80; }
constexpr bool isPositive(std::uint8_t r) { return r != 0 && r < 0x80; }
}  // namespace reading

// The flat reading tree. A node at offset n: parent word, result, candidate
// count, expanded count, then per candidate a point word and a child word.
// Every access is checked against the area.
class ReadingTree {
public:
    int top() const { return word(0); }
    void setTop(int at) { setWord(0, at); }

    int word(int at) const;
    void setWord(int at, int value);
    std::uint8_t byte(int at) const;
    void setByte(int at, std::uint8_t value);

    int parent(int n) const { return word(n); }
    std::uint8_t result(int n) const { return byte(n + 2); }
    void setResult(int n, std::uint8_t r) { setByte(n + 2, r); }
    int count(int n) const { return byte(n + 3); }
    void setCount(int n, int c) { setByte(n + 3, static_cast<std::uint8_t>(c)); }
    int expanded(int n) const { return byte(n + 4); }
    void setExpanded(int n, int c) { setByte(n + 4, static_cast<std::uint8_t>(c)); }
    int move(int n, int i) const { return word(n + 5 + reading::EntryBytes * i); }
    void setMove(int n, int i, int p) { setWord(n + 5 + reading::EntryBytes * i, p); }
    int child(int n, int i) const { return word(n + 7 + reading::EntryBytes * i); }
    void setChild(int n, int i, int c) { setWord(n + 7 + reading::EntryBytes * i, c); }
    // Whether candidate i of node n fits in the area.
    static bool entryFits(int n, int i) { return n + 5 + reading::EntryBytes * (i + 1) <= reading::TreeCapacity; }

    // Creates a node at the top; the caller has made sure its header fits.
    int createNode(int parentNode);
    void exchangeEntries(int n, int i, int j);

    const std::array<std::uint8_t, reading::TreeCapacity>& bytes() const { return bytes_; }

private:
    std::array<std::uint8_t, reading::TreeCapacity> bytes_{};
};

// The part of the position a reading changes and puts back.
struct ReadSnapshot {
    std::uint16_t KoPoint = 0;
    std::uint8_t KoColour = 0;
    std::int16_t LastCaptureCount = 0;
    ChainTable ChainLibs{};
    ChainTable ChainStones{};
    ChainTable ChainFlags{};
    BoardCells board;
};

// One chain's reading results and where its trees went.
struct ChainReading {
    std::uint8_t attack = 0;
    std::uint8_t defence = 0;
};

class TacticalReader {
public:
    TacticalReader(Core& core, TacticalTables& tables);

    // Reading modes: the chain judgment, a single reading, the local re-judgment.
    enum Mode : std::uint8_t { Judgment = 0, Single = 1, Local = 2 };
    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }

    // Root set-up; the attack root takes the reading snapshot.
    void beginAttack(int target);
    void beginDefence(int target);
    // Limits as the local re-judgment sets them: the budget from the tree top.
    void limitFromTop();
    // Reads the root just set up and leaves its result in the root node.
    std::uint8_t readAttack();
    std::uint8_t readDefence();
    std::uint8_t readCounter();

    // A root that stands as a tree without a reading: the owner to move,
    // result 1, and one entry when move is not 0.
    void standInDefence(int target, int move);
    // Writes a flags byte into the chain table and the reading snapshot's copy.
    void setSnapshotFlags(int chain, std::uint8_t flags) {
        snapshot_.ChainFlags[static_cast<std::size_t>(chain)] = flags;
        forgetReplayed();
    }

    // Puts the position back as the reading snapshot holds it.
    void restoreReading();
    void takeReadSnapshot();

    // Copies the tree into the kept copy (the attack tree survives the defence reading).
    void keepAttackTree() { kept_ = tree_; }
    const ReadingTree& tree() const { return tree_; }
    const ReadingTree& keptTree() const { return kept_; }
    int root() const { return root_; }
    int largestTree() const { return largestTree_; }
    void setAttackResult(std::uint8_t r) { attackResult_ = r; }

    // The first n liberties of a chain in point order; false for lone-stone
    // ids and chains with fewer.
    bool listLiberties(int chain, int n, std::array<int, 4>& out) const;

    // Capturing-race check on the two-liberty target after a failed attack.
    // Leaves the first move in keyMove(); the race result, or 0 when none.
    std::uint8_t raceCheck();
    int keyMove() const { return keyMove_; }
    int raceChain() const { return raceChain_; }

private:
    enum class Kind { CaptureOneLib, EscapeOneLibRoot, EscapeOneLib, Capture, Escape, Counter };
    struct Pair {
        int attack = 0;
        int reply = 0;
    };

    std::uint8_t readNode(Kind kind, int parent);
    std::uint8_t captureOneLib(int node);
    void generateCapture(int node, bool& failAtOnce);
    void generateEscapeOneLib(int node);
    void generateEscape(int node);
    void generateCounter(int node);
    void prune(int node);
    std::uint8_t loop(int node, bool ownerMoves);
    std::uint8_t expand(int node, int i, bool ownerMoves);
    std::uint8_t readDown(Kind kind, int node);
    std::uint8_t closeNode(int node);
    bool askRoom(int node, int remaining);
    void returnToPath();
    void replayMove(int i);
    void resetHistory();

    // The reading fields of the position.
    void copyReading(ReadSnapshot& to) const;
    void putReading(const ReadSnapshot& from);
    void useSnapshot(const ReadSnapshot& s) {
        snapshot_ = s;
        forgetReplayed();
    }

    // Candidate lists of the node under construction.
    bool listed(int node, int p) const;
    int indexOf(int node, int p) const;
    bool insertAt(int node, int at, int p, std::uint8_t key);
    void removeAt(int node, int at);
    void insertKeyed(int node, int p);
    void insertPriority(int node, int p);
    void insertFront(int node, int p);
    void insertFrontBelowRoot(int node, int p);
    void append(int node, int p);
    std::uint8_t candidateKey(int p) const;
    int candidateLimit() const;

    // Generation rules.
    void addAttackerLiberty(int node, int p);
    void addLibertiesByLine(int node, int first, int second);
    void libertiesForAttacker(int node, const std::array<int, 4>& libs, const std::array<int, 4>& values, int n, int d);
    void movesAgainstAdjacent(int node, bool attackMode, int most);
    void aroundAdjacent(int node, bool attackMode, const std::array<std::uint8_t, 46>& chains, int count);
    void emptyPointsNextTo(int node, int chain, bool attackMode);
    void capturesOfAtariNeighbours(int node);
    void escapeShapes(int node, const std::array<int, 4>& libs, int n);
    int findSafeAttack(int p, int colour);
    int adjacentChains(int chain, int most, std::array<std::uint8_t, 46>& out) const;
    int libertiesOf(int chain) const;
    bool chainNextTo(int p, int chain) const;

    // Capture classification of the target's single liberty.
    enum class SingleCapture { Captures, KoCapture, Blocked, PlayItOut, Fails };
    SingleCapture checkSingleCapture(int p);

    // Capturing races.
    std::array<Pair, 2> findRacePair();
    bool pickRaceChains(int& second);
    std::uint8_t readRace(int second);
    void recordRace(std::uint8_t result);

    Core& core_;
    CorePosition& pos_;
    TacticalTables& tables_;
    ReadingTree tree_;
    ReadingTree kept_;
    ReadSnapshot snapshot_;
    std::array<std::int8_t, 400> history_{};
    std::array<std::uint8_t, 64> keys_{};
    // Moves from the root with the chain kept when each was played.
    std::array<std::pair<int, int>, reading::DepthCap + 4> path_{};
    void pushPath(int move) {
        replayedCount_ = std::min(replayedCount_, pathLength_);
        path_[static_cast<std::size_t>(pathLength_++)] = {move, target_};
    }
    int pathLength_ = 0;

    // The snapshot with the first k + 1 path moves replayed on it, for each k
    // below replayedCount_; a move replaced in the path drops those after it.
    struct Replayed {
        ReadSnapshot position;
        Core::ProbeFields fields;
        bool placed = false;  // a stone was placed on the way: the fields are the ones it left
    };
    std::vector<Replayed> replayed_;
    int replayedCount_ = 0;
    void forgetReplayed() { replayedCount_ = 0; }
    void putReplayed(const Replayed& r);
    void keepReplayed(int k);

    int root_ = 0;
    int rootTarget_ = 0;
    int rootColour_ = 0;
    int target_ = 0;
    int readSide_ = 0;
    int depth_ = 0;
    int nodeLimit_ = 0;
    int childLimit_ = 0;
    int priorityCount_ = 0;
    int largestTree_ = 0;
    Mode mode_ = Judgment;
    std::uint8_t attackResult_ = 0;
    int keyMove_ = 0;
    int replyMove_ = 0;
    int raceChain_ = 0;
};

}  // namespace nuvrad
