#pragma once

// The eye-space reader: reads the small fight around enemy stones enclosed
// in a unit on a private reading board (overlay stones over the string map),
// classifies the enclosed stones' shape, judges the eye space and searches
// the key points. It answers a verdict that sets the unit's life score, a
// list of result points and, in some outcomes, a split-off request.

#include "Core.h"
#include "EvaluationTables.h"

#include <array>
#include <cstdint>

namespace nuvrad {

// What the reader asks of the unit analysis that called it.
class EyeSpaceHost {
public:
    virtual ~EyeSpaceHost() = default;
    // The value of a point for the analysed unit, or -1 when it has none.
    virtual int readerPointValue(int point, int cls) = 0;
    // Splits the rescued stones of the first vital entry off the unit.
    virtual void readerSplitOff(int unit, int life) = 0;

protected:
    EyeSpaceHost() = default;
    EyeSpaceHost(const EyeSpaceHost&) = default;
    EyeSpaceHost& operator=(const EyeSpaceHost&) = default;
};

// Thrown inside a read when a table would overflow or the reading board is
// inconsistent; the entry catches it and runs its finish.
struct ReadAbort {};

struct ReaderRequest {
    int code = 0;   // flag byte of the first vital entry, bit 0 cleared
    int point = 0;  // the candidate point
    int unit = 0;
};

// Shape classes of the target stones: the stone count in the high nibble,
// the shape's variant in the low one (0 the plain shape); the classes above
// JoinBase are those of stones that join others.
namespace shape {
inline constexpr int CountField = 0xF0, VariantField = 0x0F, JoinBase = 0x80;
inline constexpr int One = 0x11, Two = 0x21, Straight = 0x31, BentClosed = 0x32, BentOpen = 0x33, StraightCorner = 0x34,
                     BentCorner = 0x35, Four = 0x40, FourVital = 0x41, FourLine = 0x42, FourT = 0x43, Square = 0x44,
                     Five = 0x50, FiveVital = 0x51, FiveFilled = 0x52, Plus = 0x53, Six = 0x60, SixDiagonal = 0x61,
                     JoinCandidate = 0x81, JoinOne = 0x82, JoinTwo = 0x83, Rejected = 0x84;
}

class EyeSpaceReader {
public:
    EyeSpaceReader(Core& core, EyeSpaceHost& host);

    // The entry: reads the eye space of the analysis record's candidates.
    void CoreEyeSpaceRead(const ReaderRequest& request);

    struct ResultList {
        std::array<std::uint16_t, 20> words{};
        int count = 0;
    };
    const ResultList& results() const { return results_; }
    void AddResultPoint(int point, int code);

    // Read-only views for tests.
    int shapeClass() const { return st_.cls; }
    int stoneCount() const { return st_.n; }
    int vital1() const { return st_.v1; }
    int vital2() const { return st_.v2; }
    int verdict() const { return st_.verdict; }
    int secondVerdict() const { return st_.verdict2; }
    bool aborted() const { return aborted_; }

    // Save stack depth.
    static constexpr int SaveLevels = 12;

    // Tables of the reading board.
    struct Overlay {
        std::uint16_t point = 0;
        std::uint8_t id = 0;
    };
    struct TargetEntry {
        std::uint16_t word = 0;    // a target word (PackedWords.h)
        std::uint16_t offset = 0;  // packed offset; InnerPointOffset an inner point during the exploration
    };
    struct EyeEntry {
        std::uint16_t word = 0;   // an eye-point word (PackedWords.h)
        std::uint16_t value = 0;  // a second point, EyeValueTaken when it was taken
    };
    struct StringEntry {
        std::uint8_t id = 0;
        std::uint8_t parent = 0;
        std::uint8_t libs = 0;
        std::array<std::uint8_t, 4> refs{};
    };
    struct Link {
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        std::uint16_t p2 = 0;
        std::uint16_t p4 = 0;  // point and class (linkClass)
        std::uint16_t p6 = 0;  // LinkChainEnd set at the end of a chain of one-liberty strings
    };
    struct Pair {
        std::uint16_t point = 0;    // PairTaken: the partner taken by a target-side stone
        std::uint16_t partner = 0;  // PairTaken: taken by a surrounding-side stone
    };
    struct Move {
        std::uint16_t point = 0;
        std::int16_t flag = 0;
    };

    static constexpr int OverlaySlots = 15;
    static constexpr int TargetSlots = 15;
    static constexpr int SpaceStart = 6;
    static constexpr int EyeSlots = 9;
    static constexpr int StringSlots = 12;
    static constexpr int LinkSlots = 15;
    static constexpr int PairSlots = 8;
    static constexpr int MoveSlots = 80;
    static constexpr int KeySlots = 62;

    // The block that one save copies.
    struct State {
        std::array<EyeEntry, EyeSlots> eyes{};
        int eyeLen = 0;
        int eyeLo = 0;  // entries without a value
        int eyeHi = 0;  // entries with a value
        std::array<Link, LinkSlots> links{};
        int linkLen = 0;
        std::array<StringEntry, StringSlots> strings{};
        int stringLen = 0;
        std::array<TargetEntry, TargetSlots> target{};
        int targetLen = 0;
        int boundary = SpaceStart;
        int targetLibs = 0;
        int eyeSize = 0;
        int v1 = 0, v2 = 0, centroid = 0;
        int verdict = 0, verdict2 = 0;
        int overlayStrings = 0;
        int n = 0;
        int cls = 0;
        std::array<Pair, PairSlots> pairs{};
        int pairLen = 0;
        int nextOverlay = 0;
    };

private:
    friend class EyeSpaceReaderProbe;

    // Reading board (points through the overlay).
    enum class Cell { Off, Empty, Own, Other };
    int rawAt(int p) const;
    Cell readPoint(int p) const;
    bool isOwn(int p) const { return readPoint(p) == Cell::Own; }
    bool isOther(int p) const { return readPoint(p) == Cell::Other; }
    bool isEmpty(int p) const { return readPoint(p) == Cell::Empty; }
    int findSpace(int p, int from = SpaceStart) const;
    bool spaceInUse(int p) const;
    int findEye(int p) const;
    bool eyeInUse(int p) const;
    int findString(int id) const;
    int rootOf(int key) const;
    int firstLiberty(int key) const;
    bool singleRoot() const;
    int rootCount() const;
    int emptyNeighbours(int p) const;
    int findLinkByP4(int word) const;
    bool innerBoundaryLink() const;
    int findPair(int p) const;
    int findMove(int p, int start) const;
    bool linkLive(const Link& l) const { return !(l.a == l.b && l.a == NoStringKey); }
    bool special(const Link& l) const { return l.a >= FirstLineLinkKind && l.b == NoStringKey && l.a != l.b; }
    void kill(Link& l) { l.a = l.b = NoStringKey; }
    int nameOf(int p) const;  // string name of a surrounding stone, 0 for none
    bool moveLegalForTarget(int p);

    void markMet(int p);
    void addMove(int p, int flag = 0);
    void addKey(int p);
    void pushState();
    void popState();
    void placeSurrounding(int p);
    void placeTarget(int word);
    void addTargetStone(int p);
    void joinNeighbours(int p, int s);
    void mergeStrings(int x, int y);
    void removeLiberty(int key);
    void addLibertyRefs(int eyeIndex);
    void refreshLiberties();
    void appendLink(const Link& l);
    void appendOverlay(int p, int id);
    void appendTarget(int word, int offset);
    void dropSpace(int p);

    // Shapes.
    static std::uint16_t pointOffset(int p);
    int targetCentroid(int count) const;
    void classifyTarget();
    void classifyByCount();
    void shapeOfThree();
    void shapeOfFourToSix();
    int line(int p) const { return pos_.PointLine[p]; }
    bool corner(int p) const { return line(p) == 0; }
    bool firstOrCorner(int p) const { return line(p) <= 1; }

    // Eye estimate and judgement.
    struct Estimate {
        int e = 0;
        int f = 0;
    };
    Estimate eyeEstimate();
    int pointCap(int p) const;
    int judgeEyeSpace();

    // Set-up.
    void setUpReading();
    PointBits linkPoints() const;
    void linkAround(int p);
    void settleOneStringLinks();
    void exploreSpace(int x);
    void buildEyePointList();
    void addSpaceValues();
    bool findPairPartner(int p, int m);
    void pairFromLink(const Link& l);

    // Searches.
    void generateMoves();
    int generateBoundaryMoves();
    enum class Cmp { Below, Equal, Above };
    struct Classified {
        Cmp cmp = Cmp::Below;
        int word = 0;
    };
    Classified classifyMove(int m);
    void evaluateLinks(int from);
    struct SaveAnswer {
        Cmp cmp = Cmp::Below;
        int value = 0;
    };
    SaveAnswer saveAtariStrings(int v);
    struct SearchAnswer {
        int verdict = 0;
        int key = 0;
    };
    // x: first move (0 none; TargetSideMove the target side); callerLink: the link
    // whose point the surrounding side plays, or -1.
    SearchAnswer lifeSearch(int x, int callerLink);
    SearchAnswer lifeSearchBody(int& verdict, int& key);
    bool grantMove(int& verdict, int& key);
    Cmp lifeSearchPair(int p, int& key, int link);
    int minimaxRead(int x);
    int minimaxBody(int x, bool surrounding);
    int targetTry(int m);
    void countNode();
    void keyPointSearch();

    // Entry parts.
    bool readBody();  // true when the verdict sets the score
    bool connectionVerdicts(int reply);
    void takeOffHypothetical(int p);
    bool connectionCheck();
    void twoCut();
    void finish();
    void score();
    void emitResults();

    Core& core_;
    CorePosition& pos_;
    EvaluationTables& ev_;
    EyeSpaceHost& host_;
    ReaderRequest req_;
    ResultList results_;
    State st_;
    std::array<State, SaveLevels> stack_{};
    int depth_ = 0;
    std::array<Overlay, OverlaySlots> overlay_{};
    int overlayLen_ = 0;
    std::array<Move, MoveSlots> moves_{};
    int moveLen_ = 0;
    std::array<std::uint16_t, KeySlots> keys_{};
    int keyLen_ = 0;
    int targetId_ = 0;
    int connection_ = 0;
    int p1_ = 0, p2_ = 0;
    bool mapSaved_ = false;
    std::array<std::uint8_t, 380> savedMap_{};
    bool complex_ = false;
    int adjustment_ = 0;
    bool eyeTaken_ = false;
    bool aborted_ = false;
    // Judgement scratch.
    std::array<int, 5> k_{};
    int e1_ = 0, e2_ = 0, m_ = 0, r_ = 0, candidateFlag_ = 0;
    // Minimax.
    int ply_ = 0;
    std::array<int, 64> best_{};
    bool surroundingMoved_ = false;
    // Exploration.
    std::array<int, 3> path_{};
    int pathLen_ = 0;
    std::array<int, 400> connectPoints_{};
    int connectLen_ = 0;
    // Searches stop (the read aborts) after this many nodes: twelve save
    // levels and five moves a node alone bound a read only at billions.
    static constexpr int NodeBudget = 4000;
    int nodes_ = 0;
};

}  // namespace nuvrad
