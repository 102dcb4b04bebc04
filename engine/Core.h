#pragma once

// The judgment core: its position tables and the routines that change and
// read them. Routines call each other directly; the bridge routines at the
// top are what the think interface uses.

#include "CorePosition.h"
#include "KeptPoints.h"
#include "PointBits.h"
#include "StatePool.h"
#include "EvaluationTables.h"
#include "SearchTables.h"
#include "TacticalTables.h"
#include "ThinkTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace nuvrad {

// Thrown inside the core when an operation cannot be completed (chain ids
// exhausted); caught by the bridge routines, never outside the core.
struct CoreAbandon {};

// Cells of the control layer.
struct ControlCells {
    std::array<std::uint8_t, 5> SavedSettings{};
    std::uint16_t PointArg = 0;
    std::uint16_t RemovedPoint = 0;
    std::uint8_t ColourArg = 0;
    std::uint16_t DeletionMark = 0;
    std::uint8_t PassCountdown = 0;
    std::uint8_t HandicapStonesPending = 0;
    std::uint8_t GameOver = 0;
    std::uint8_t EngineMoveFlag = 0;
    std::uint8_t AbortRequest = 0;
    std::uint16_t LastMove = 0;
    std::uint8_t SelfAtariCount = 0xFF;
    std::uint8_t DebugByte = 0;
    bool started = false;

    std::uint16_t ReplayPosition = 0;  // byte offset in MoveRecord up to which a replay has gone
    std::uint32_t ValueMapSwitch = 0;
    std::int8_t ScoreAllowance = 16;  // kept beside SavedSettings; nothing changes it
    std::int16_t ScoreResult = 0;     // the score routine's result
    TimeBudget time;
    CommandState commands;
    // Points reported by slots 21 and 30 and by CoreThinkMove (1080 bytes at most).
    static constexpr int ReportCapacity = 1080;
    std::array<std::uint8_t, ReportCapacity> ReportList{};
    int ReportLength = 0;
};

// Switches and results of one placement.
struct PlacementSwitches {
    std::uint8_t ProbeMode = 0;
    std::uint8_t UpdatePatterns = 0;
    std::uint8_t RecordCaptures = 0;
    std::uint8_t KeepChain = 0;
    std::uint8_t IdLimit = SearchIdLimit;
    std::uint8_t LastChainId = 0;
    bool operator==(const PlacementSwitches&) const = default;
    // What a probe sets before it places.
    void enterProbe() {
        ProbeMode = 1;
        UpdatePatterns = 0;
    }
    // What every placement sets first.
    void startPlacement() {
        IdLimit = RecordCaptures ? GameIdLimit : SearchIdLimit;
        if (KeepChain >= LoneIdFirst) KeepChain = 0;
    }
};

// The work lists of the last placement (kept for the reading routines).
struct PlacementLists {
    struct Entry {
        std::uint8_t id = 0;  // chain id; a lone friendly stone carries its raised cell value
        int liberties = 0;    // friendly: tracked liberties; enemy: liberties minus one
        int point = 0;        // the stone's point for a lone stone, else 0
    };
    std::array<Entry, 4> friends{};
    int friendCount = 0;
    std::array<Entry, 4> enemies{};
    int enemyCount = 0;
    int enemyLoneCount = 0;
    int atariFriendCount = 0;
    std::uint8_t directions = 0;  // bits 7..4 left, up, right, down; low bits a count

    int libertyCount() const { return directions & 0x07; }
};

struct PlacementResult {
    bool placed = false;
    int liberties = 0;
    int chainId = 0;
};

// Puts the ko fields and the capture count back when it goes out of scope;
// the probes of the reading routines change them.
class KoFieldsGuard {
public:
    explicit KoFieldsGuard(PositionHeader& header)
        : header_(header), ko_(header.KoPoint), koColour_(header.KoColour), captures_(header.LastCaptureCount) {}
    ~KoFieldsGuard() {
        header_.KoPoint = ko_;
        header_.KoColour = koColour_;
        header_.LastCaptureCount = captures_;
    }
    KoFieldsGuard(const KoFieldsGuard&) = delete;
    KoFieldsGuard& operator=(const KoFieldsGuard&) = delete;

private:
    PositionHeader& header_;
    std::uint16_t ko_;
    std::uint8_t koColour_;
    std::int16_t captures_;
};

enum class TrialOutcome { Refused, KoForbidden, Suicide, EnclosedSelfAtari, MakesKo, Legal };

struct TrialResult {
    TrialOutcome outcome = TrialOutcome::Refused;
    int liberties = 0;
    bool legal() const {
        return outcome != TrialOutcome::Refused && outcome != TrialOutcome::KoForbidden &&
               outcome != TrialOutcome::Suicide;
    }
};

enum class ChainClass { Dead, Safe, Open };

// The follow-up list of the move choice: points tagged by kind in the high bits.
struct FollowUps {
    static constexpr std::uint16_t KindA = 0xFE00;
    static constexpr std::uint16_t KindB = 0x7E00;
    std::array<std::uint16_t, 64> words{};
    int count = 0;
    void add(int point, std::uint16_t kind) {
        if (count < static_cast<int>(words.size()))
            words[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(point | kind);
    }
};

// What one chain judgment read.
struct JudgeStats {
    int readings = 0;     // attack and defence readings made
    int largestTree = 0;  // the largest reading tree, in bytes
};

// A point's neighbourhood pattern: 36 fields of 0 empty, 1, 2 colour, 3 off-board.
using Pattern = std::array<std::uint8_t, PatternFields>;

// Edge mask: 0xFF for entries that lie off the board.
using EdgeMask = std::array<std::uint8_t, NeighbourCount>;

struct AdjacentCount {
    int total = 0;
    int open = 0;
};

struct GroupFacts {
    bool found = false;
    std::uint8_t valueA = 0;
    std::uint8_t valueB = 0;
    bool special = false;  // GroupState is 255
};

struct ChainFacts {
    int colour = 0;  // in view; 0 for an empty or off-board point
    int liberties = 0;
    std::uint8_t flags = 0;
};

struct WeakNeighbours {
    std::array<std::uint8_t, 47> ids{};  // ends with 0
    std::array<std::uint8_t, 47> contacts{};
    int count = 0;
    int atariCount = 0;
};

class CoreStateGuard;
class MoveTrial;

// The core state a CoreStateGuard puts back.
struct CoreStateCopy {
    CorePosition pos;
    EvaluationTables eval;
    PlacementSwitches sw;
    PlacementLists lists;
    std::array<int, 4> lonePoints{};
    int loneCount = 0;
    std::array<std::uint8_t, ChainIdCount> groupUnits{};
    std::uint16_t recorded = 0;
    int reportLength = 0;
};

// The reading and search tables a MoveTrial puts back.
struct SearchStateCopy {
    TacticalTables tactics;
    SearchTables search;
};

class Core {
    friend class CoreStateGuard;

public:
    Core();

    // Bridge routines.
    void CoreStartUp();
    void CoreNewGame();
    // Plays core colour c at point p (0 = pass). 1 played, 0 refused or passed.
    int CorePlay(int colour, int point);
    // False when the core had to give the operation up (the position is then as before).
    bool CoreDeleteStone(int point);
    bool CoreTakeBack();
    void CoreTerritory();

    // The think path: the engine's move for core colour c (left in
    // PointArg, 0 = pass); the chosen point without playing it (0xFFFF when
    // none); replay by command; the two command interpreters; the status
    // toggle after a CoreTerritory; the bridges without a caller.
    void CoreThink(int colour);
    int CoreThinkMove(int colour);
    void CoreLibraryMoves(int colour);
    int CoreReplay(int command);
    int CoreCommand(int command, int point);
    int CoreCommand2(int command, int point);
    void CorePointToggle(int point);
    void CoreSetUpPosition();
    void CoreRestart();
    void CoreRewind();
    void CoreScoreDifference();

    // The random source of the opening library: seconds plus hundredths of
    // the time of day by default; tests fix it.
    using ClockSource = std::function<unsigned()>;
    void setClockSource(ClockSource source) { clock_ = std::move(source); }
    unsigned clockValue() const;
    // A sink for the texts of the board check (CheckBoard); no box is shown.
    using MessageSink = std::function<void(const std::string&)>;
    void setMessageSink(MessageSink sink) { messages_ = std::move(sink); }
    void showMessage(const std::string& text) const;

    bool started() const { return control_.started; }
    bool lastCallAbandoned() const { return abandoned_; }

    CorePosition& position() { return pos_; }
    const CorePosition& position() const { return pos_; }
    ControlCells& control() { return control_; }
    const ControlCells& control() const { return control_; }
    PlacementSwitches& switches() { return sw_; }
    const PlacementLists& lastPlacement() const { return lists_; }
    // The placement fields a probe leaves behind.
    struct ProbeFields {
        PlacementSwitches switches;
        PlacementLists lists;
        int loneCount = 0;
    };
    ProbeFields probeFields() const { return {sw_, lists_, loneCount_}; }
    void setProbeFields(const ProbeFields& f) {
        sw_ = f.switches;
        lists_ = f.lists;
        loneCount_ = f.loneCount;
    }

    // Board representation.
    void resetPosition();
    EdgeMask edgeMask(int point) const;
    // The same as bits: bit `code` set for each code off the board.
    std::uint64_t offBoardCodes(int point) const;
    // The board's extent as the neighbourhood codes see it: the off-board
    // codes of each grid point and, per grid point, the on-board points its
    // codes reach (below FarCodesFirst and from it on). Rebuilt when the
    // board's extent changes.
    struct ReachGeometry {
        static constexpr int FarCodesFirst = 36;
        int first = -1;  // first on-board column (and row) of the square board
        std::array<std::uint64_t, LastPoint + 1> off{};
        std::array<PointBits, LastPoint + 1> nearReach{};
        std::array<PointBits, LastPoint + 1> farReach{};
    };
    const ReachGeometry& reachGeometry() const;
    // Empty-point ratings kept with what they were computed from, so that
    // a pass over an unchanged neighbourhood gives the same rating at once.
    // The kill trials of an evaluation rate the same points with other
    // stones killed, so a point keeps several neighbourhoods at once.
    struct RatingMemo {
        static constexpr int KeyBytes = 81;  // nine rows of nine cells
        static constexpr int Ways = 8;
        struct Entry {
            std::array<std::uint8_t, KeyBytes> key{};
            std::int8_t rating = 0;
        };
        struct Slots {
            std::array<std::uint64_t, Ways> digests{};  // of the keys, compared first
            std::array<Entry, Ways> entries{};
            std::uint8_t used = 0;
            std::uint8_t next = 0;  // the entry to replace next once all are used
        };
        int first = -1;  // the board extent the ratings hold for
        std::vector<Slots> points;
        // The keys of a recent marking and, per point, the rating they gave:
        // a point none of whose window's keys changed since keeps it.
        static constexpr int KeyMargin = 100;
        using CellKeys = std::array<std::uint8_t, LastPoint + 1 + 2 * KeyMargin>;
        struct KeptState {
            CellKeys keys{};
            bool usable = false;
            std::uint64_t used = 0;  // the last marking that started from it
            KeptPoints kept;         // points whose ratingThen holds for keys
            std::array<std::int8_t, LastPoint + 1> ratingThen{};
        };
        // The kill trials come back to markings seen a few trials before.
        static constexpr int KeptStates = 4;
        std::array<KeptState, KeptStates> states{};
        int current = 0;  // the state of the last marking
        // Per half-width 1..4 and cell with the margin: the digest of the row
        // of the last marking's keys of that half-width centred on it, liberties left out.
        std::array<std::array<std::uint64_t, LastPoint + 1 + 2 * KeyMargin>, 4> rowDigestsThen{};
        std::uint64_t marking = 0;  // counts the markings; a pass rates from the last one only
    };
    RatingMemo& ratingMemo() { return ratingMemo_; }
    // The eye tests of the closed points of a walk that judged every point
    // (the first on its board), with what they read beyond the ratings of
    // their 3 x 3 square and the flags there: every pass on the same board
    // takes a judgement whose square holds nothing changed from them.
    struct EyeTestMemo {
        static constexpr std::uint8_t Kept = 1;    // the judgement tried no move on the board
        static constexpr std::uint8_t Probed = 2;  // it probed a diagonal
        BoardCells board;
        BoardCells lines;
        ChainTable libs{};
        ChainTable stones{};
        ChainTable flags{};
        std::uint16_t ko = 0;
        std::uint16_t recordedKo = 0;  // the top-level evaluation's ko point
        std::uint8_t koColour = 0;
        std::uint8_t recordCaptures = 0;
        bool known = false;     // the keys and judgements are those of one whole walk
        SignedPointMap start;   // the ratings the walk started from
        PointBits closed;       // the walk's points
        SignedPointMap rating;  // a point's rating after its visit
        BoardCells marks;       // its marks after the visit
        BoardCells how;         // Kept and Probed
    };
    EyeTestMemo& eyeTestMemo() { return eyeTestMemo_; }
    // The ownership edges of the first pass on a board: what the step read
    // and wrote. A point's edge reads its own entry value and whether it is
    // held, and the ratings within two steps; the rest is the board's.
    struct EdgesMemo {
        BoardCells board;
        BoardCells lines;
        PatternArea blocks{};
        bool known = false;    // the entries and outputs are those of one whole step
        SignedPointMap entry;  // the territory values on entry
        SignedPointMap area;   // the ratings the step read
        PointBits held;        // the points it visited
        SignedPointMap out;    // the territory values it left
        PointBits moved;       // the points where they differ from the entries
    };
    EdgesMemo& edgesMemo() { return edgesMemo_; }
    void writePattern(int point, int colour);  // colour 1/2 sets, 0 clears
    void takeSnapshot();
    void restoreSnapshot(bool withFlags);
    static std::uint16_t centredOf(int point);
    static int indexOfCentred(std::uint16_t centred);
    void appendMoveWord(int kind, int point);
    void appendWord(std::uint16_t word);
    bool isOnBoard(int point) const;
    bool isEmpty(int point) const;

    // Placement, capture and ko.
    PlacementResult probe(int point, int colour);
    PlacementResult placeChecked(int point, int colour, bool updatePatterns);
    PlacementResult placeUnchecked(int point, int colour);
    bool chainTouches(int point, int id) const {
        const auto& b = pos_.CoreBoard;
        return b[point - GridWidth] == id || b[point + GridWidth] == id || b[point - 1] == id || b[point + 1] == id;
    }
    int countChainLiberties(int id) const;
    void relabel(std::uint8_t from, std::uint8_t to);  // every point holding `from` takes `to`

    // Play, deletion, take-back and rebuild.
    bool playCurrentMove(int colour);
    bool placeCurrentMove(int point);
    bool deleteCurrentMove();
    void removeStone(int point, bool report);
    void markChangedPoints(int point);
    void markLevelNeighbourhood(int point);
    void refillSearchBudget();
    bool takeBackMove();
    bool takeBackLastWord();
    void rebuildFromRecord();

    // Control and position values.
    void handicapSetUp();
    void resetThinkTables();
    void engineMove();
    bool chooseOnly();
    void levelByTime();
    void lowerLevel();
    void replayNextWord();
    void finishReplay();
    void reportPoint(int point);
    int openPointCount() const;
    void pass();
    // Lets a long-running routine go on, or gives the operation up when an
    // abort was requested (after restoring the snapshot unless the request is 3).
    void interruptCheck();
    void afterMoveBookkeeping(int point, int liberties);
    void reportRemoval(std::uint16_t centred);
    void setSearchBudget();
    void estimateScore();
    void statusPass();
    void keepJudgment();
    void restoreSavedSettings();
    void takeBack();
    // The evaluation's two finishing steps (slots 233 and 235): the influence
    // rebuilt and the shape pass.
    void finishingSteps();

    // Move choice and position values.
    void chooseMove();          // slot 38
    int scoreWithKomi() const;  // slot 52
    void computeMood();
    void refreshEvaluations();  // slot 55
    void snapshotEvaluation();  // slot 61
    void restoreEvaluationSnapshot();
    void fullJudgment();  // slot 65
    void judgeAndEvaluate();
    void evaluatePointForBoth(int point);                           // slot 79
    static int valueCurve(int value, int strength);                 // slot 81 and its twin
    void appendMovePair(int first, int second, std::uint8_t flag);  // slots 82, 83
    std::uint8_t& primaryValue(int point);
    std::uint8_t& secondaryValue(int point);
    // The candidate value of a point; below `floor` it may come back as any
    // value from 1 up to below the floor, the readings and re-evaluations
    // that cannot reach the floor left out.
    int candidateValue(int point, bool slow, int floor = std::numeric_limits<int>::min());
    // Whether the fast candidate value is negative.
    bool candidateNegative(int point);
    struct FormulaValue {
        int value = -1;
        bool final = false;  // -1 or 0 that no trial may change
        int e = 0;
        int m = 0;
    };
    FormulaValue valueByFormula(int point);
    // The largest value the formula can give at the point once the mover's
    // value there is lowered (to any value down to 0).
    int formulaBound(int point);
    // Whether the formula can reach `floor` at the point once both move
    // values there are lowered (to any values down to 0) and the point is
    // perhaps marked settled: what a re-evaluation of the point may leave.
    bool formulaCanReach(int point, int floor);
    // `cut` tells whether readings were left out for the floor.
    int trialValue(int point, int own, bool slow, int floor, bool& cut);
    // The self-atari probe of the formula, run once for a point.
    struct FormulaProbe {
        bool known = false;
        bool weak = false;     // illegal, or fewer than two liberties
        bool koTaken = false;  // the snapshot's ko is gone after the probe
        bool joins = false;    // joins more than one friendly chain
    };
    FormulaValue valueByFormula(int point, int primary, FormulaProbe& probed);
    FormulaValue valueByFormula(int point, int primary, int secondary, std::uint8_t marks, FormulaProbe& probed);
    bool illegalFor(int point, int colour);
    // Whether the move choice takes the tactical confirmation's replacement
    // of its chosen point.
    bool replacementTaken(int chosen, int replacement, int side);
    void patternMatch(int point);
    // The pattern library over every empty point but the ko point that is
    // not settled.
    void CorePatternPass(int argument);
    bool betterCandidate(int point, int value) const;
    void scanCandidates(bool secondPass);
    void koThreats();
    bool neutralMove();
    void cleanUpChoice();
    MoveChoiceTables& choice() { return choice_; }
    const MoveChoiceTables& choice() const { return choice_; }

    // View and point primitives.
    bool LoadPattern(int point, Pattern& out) const;
    static void RotatePattern(Pattern& pattern);
    void ToggleFlip(Pattern& pattern);
    static void SwapPatternColours(Pattern& pattern);
    void SwapSides(Pattern& pattern);
    int PointAt(int base, int code) const;
    int PointAtCode(int base, int code) const;
    TrialResult TryMove(int point, int colour);
    TrialResult TryMoveInView(int base, int code, int colour);
    TrialResult TryMoveForSide(int base, int code);
    TrialResult TryMoveAfterBlock(int base, int moveCode, int blockCode, int colour);
    AdjacentCount ListAdjacentChains(int base, int code, int most);
    AdjacentCount ListChainsWithLiberties(int base, int code, int liberties);
    int ChainStones(int base, int code) const;
    bool ChainInAtari(int base, int code, int& liberties) const;
    ChainClass ChainLibsAndClass(int base, int code, int& liberties) const;
    int AreaSign(int base, int code) const;
    int ReadArea(int base, int code) const;
    int ReadJudgedArea(int base, int code) const;
    int ReadSavedArea(int base, int code) const;
    int ReadTerritory(int base, int code) const;
    void WriteTerritory(int base, int code, int value);
    int WriteArea(int base, int code, int value);
    int LineAt(int base, int code) const;
    int GroupAt(int base, int code) const;
    GroupFacts GroupInfo(int base, int code) const;
    ChainFacts ChainColour(int base, int code) const;
    bool LoadPatternInView(int base, int code, Pattern& out) const;

    // Position restore and chain-neighbour services.
    void CoreRestoreSnapshot();
    void CoreRestoreSnapshotWithStatus();
    void CoreResetGroupStatus();
    void CoreRestoreTotals();
    bool CoreListWeakNeighbours(int chain, int bound, WeakNeighbours& out) const;
    int CoreFindEscapePoint(int point, int colour, int joined);  // an escape word (PackedWords.h)
    int CoreFindRescueMove(int point, int colour);
    static int CoreCombineValues(int a, int b);
    static int CoreHypot(int a, int b);
    // The first liberties of a chain in point order (up to four); the count found.
    int CoreLibertyList(int chain, std::array<int, 4>& out) const;

    // Tactical chain judgment: both reading results of every chain with one
    // to three liberties into ChainFlags, with key points, race pairs and
    // kept trees in tactics().
    JudgeStats JudgeChains();
    // Reads one chain again after a move; its new flags.
    std::uint8_t RejudgeChain(int chain);
    // Local re-judgment: clears the verdicts of the chains at and near a
    // point, reads again every chain whose verdict was cleared, and the
    // whole step after a move.
    void InvalidateAround(int point);
    void RejudgeAll();
    void RejudgeAfterMove(int point);
    // Plays a stone of `colour` at `point` and re-judges; false when refused.
    bool PlayAndRejudge(int point, int colour);
    // Puts the snapshot's area, territory and chain flags back.
    void RestoreJudgedMaps();
    // First-line follow-ups of a candidate point whose pattern was just
    // loaded: appends the first-line neighbours worth answering.
    void EdgeFollowUps(int point, Pattern& pattern, FollowUps& out);
    TacticalTables& tactics() { return tactics_; }
    EvaluationTables& evaluation() { return eval_; }
    const EvaluationTables& evaluation() const { return eval_; }

    // Position evaluation: the influence pass, then the units with their
    // connections, as far as each entry goes.
    void EvaluateInfluence();
    void EvaluateInfluenceAndUnits();
    void EvaluateAll();
    void EvaluateForJudgment();
    // The unit evaluation after the influence pass; its score answer.
    int CoreEvaluate();
    int EvaluatePosition();
    const TacticalTables& tactics() const { return tactics_; }

    // Opening library: choose an opening move (slot 85), follow a played
    // move in every corner (slot 86), list the library moves (slot 87).
    struct LibraryProposal {
        bool found = false;
        int point = 0;
        int value = 0;
    };
    LibraryProposal chooseOpeningMove();
    void followMove(std::uint16_t centred);
    void followMove(std::uint16_t centred, int colour);
    void listLibraryMoves(int colour);
    void resetCorners();
    OpeningTables& opening() { return opening_; }
    const OpeningTables& opening() const { return opening_; }

    // The search modules as far as the think path calls them; a module not
    // built yet gives the answer of a point where none of its rules applies.
    bool searchPatternLibrary(int point, int line, const Pattern& pattern);  // slots 88, 89, 90
    int searchConfirmMove(int point);                                        // slot 91 (RefineChosenMove)
    void searchEvaluatePoint(int point, std::uint8_t marks);                 // slot 92
    // Slot 93; `above`: a formula value at or below which the caller needs
    // only to know that the point's value lies there (-1: none).
    bool searchLocalReading(int point, int colour, int& value, int above = -1);
    int searchEndgameTest(int point, int& related);        // slot 94
    int searchColourCount(int colour);                     // slot 101
    int searchAnswerPairCheck(int point, int chain);       // slot 115
    std::pair<int, int> searchCandidateValues(int point);  // slot 153
    std::uint8_t searchScore();                            // CoreSearchScore

    // Position services of the search: trial moves, the undo log, regions.
    int CorePlayMove(int point, int colour);
    int CoreTrialMove(int point, int colour);
    void CoreSaveUndoLog();
    void CoreReloadUndoLog();
    void CoreSaveTrialRecord();
    std::pair<int, int> CoreRestoreTrialRecord();
    void CoreRecordFollowUpGain(int point, int value, int side);
    void CoreClearFollowUpGains();
    void CoreNoteMoveValueExcesses();
    void CoreAppendMovePair(int a, int b);
    void CoreTakeSearchSnapshot();
    void CoreRegionMerge(int first, int second);
    int CoreRegionAt(int point) const;
    // The analysis marks of a point as the search snapshot kept them, and
    // the colour of an eye they record there (0 none).
    std::uint8_t CoreKeptMarks(int point) const;
    int CoreKeptEyeColour(int point) const;
    int CoreMoveGain(int value);
    int CoreAnalysis();
    // The analysis step by step, with room between the steps to merge
    // regions, edit region records or mark map A: the influence (the
    // analysis without its region step), the regions built (false when
    // none was, the analysis then answers 0), the regions assessed, and
    // their value with the gain accounting. Open is the first two, Close
    // the last two; in order they equal CoreAnalysis and CoreMoveGain.
    void CoreAnalysisBase();
    bool CoreRegionFirstStep();
    void CoreRegionSecondStep();
    int CoreRegionValueStep();
    bool CoreAnalysisOpen();
    int CoreAnalysisClose();
    // Whether the score converter's last value was capped at 255.
    bool CoreLastValueCapped() const;
    int CoreScoreToValue(int total);
    SearchTables& search() { return search_; }
    const SearchTables& search() const { return search_; }
    // Kept copies for the guards and trials.
    StatePool<CoreStateCopy>& stateCopies() { return stateCopies_; }
    StatePool<SearchStateCopy>& searchCopies() { return searchCopies_; }

    // Move evaluation: both move values of a point (its marks back), one
    // colour's move at a point (-1 for no value), the status marks of the
    // settlement, the settlement itself and the answer test (-1 for no
    // value), the forcing-move test (0x100 with the answer point, else 0).
    int CoreEvaluatePoint(int point);
    // `searchOnly`: the local search corrects the old value whatever the
    // point's marks ask for; `alpha` and `beta` are then the search's bounds.
    int CoreEvaluateMove(int point, int colour, int old, bool searchOnly = false, int alpha = 0, int beta = 256);
    void CoreMarkGroupLost(int chain);
    void CoreMarkNeighboursUnsettled(int chain);
    // A string's status read again and left in its status byte; both
    // routines read the string alone.
    std::uint8_t CoreQuickStatus(int chain);
    std::uint8_t CoreFullStatus(int chain);
    // A lone stone's support: its colour's stones within codes 0..19 of it
    // (0 for an empty point or a string of more stones).
    int CoreLoneStoneSupport(int point) const;
    int CoreSettleAfterMove(MoveTrial& trial);
    int CoreAnswerTest(MoveTrial& trial, int answer);
    // The move evaluation's judgment of the move the trial plays, the move
    // played again from the trial's position; its value, -1 for none.
    int CoreJudgeTrialMove(MoveTrial& trial);
    int CoreTestForcingMove(int point, int colour, int& answer);
    // Readings of a target chain: the sign of the result (positive: the
    // reading's side succeeds), the answer point it names and a flag.
    struct CoreReading {
        int result = 0;
        int answer = 0;
        int flag = 0;
    };
    // The string just made, attacked with its owner's opponent moving first:
    // positive when it is taken; the answer is the attacker's first move,
    // the flag set when the reading named one.
    CoreReading CoreReadNewString(int chain);
    // The opponent of the chain's owner plays `answer`, then the owner moves
    // first: positive when the chain lives, negative when it falls, 0 when
    // nothing was read. Leaves the answer on the board.
    int CoreReadAnswer(int chain, int answer);
    // The extra `e` raised by the snapshot's regions at a point (or, when it
    // had none, around it), on the danger base `base`.
    int CoreRegionExtra(int point, int base, int e) const;
    // The balance of the last analysis: the gain of `colour` since the snapshot.
    int CoreBalanceFor(int colour) const;
    // The analysis and the gain accounting for the evaluated side.
    int CoreAnalysisValue();
    // The same with the gain accounting viewed from `viewed`.
    int CoreAnalysisValue(int viewed);
    // The same in two halves: `between` runs after the first group step,
    // where a shape rule writes its marks into AreaValue.
    int CoreAnalysisValue(const std::function<void()>& between);
    // Exchanges: the share of the largest excess, the atari exchange (-1 no
    // decision), the answer values, the opponent's strong counters.
    int CoreAdjustValue(int value);
    // The follow-up probe of a quiet move at level 6 and above: raises the
    // move value (and the side's bonus) by the best gain of a next step
    // toward the opponent's area; the new value back.
    int CoreFollowUpProbe(MoveTrial& trial);
    int CoreAtariExchange(MoveTrial& trial);
    // S's best second move after O answered at `answer` (b the value that
    // ends the search, r the start, t the capped total).
    int CoreBestSecondMove(MoveTrial& trial, int answer, int target, int b, int r, int t);
    // The smallest exchange value over O's strong moves next to P (-1: none).
    int CoreOpponentCounter(MoveTrial& trial);
    // The running total of a colour.
    int CoreColourTotal(int colour) const;
    int CoreAnswerValue(MoveTrial& trial, int answer);
    int CoreTwoAnswerValue(MoveTrial& trial, int a, int b);
    // The local re-evaluation search of a point for a colour (at least 1).
    // A value at or below `alpha` may come back as any value up to it, and
    // one at or above `beta` as any value from it.
    int CoreSearchPoint(int point, int colour, int alpha = 0, int beta = 256);
    // The replies the local search generates for the side to move after
    // `line` (the evaluated point first, `colour` its mover), best first as
    // (point, score); `atLine` sees the line's position as it is played,
    // before it is valued.
    std::vector<std::pair<int, int>> CoreSearchReplies(int colour, const std::vector<int>& line,
                                                       const std::function<void()>& atLine = {});
    // Clears the unsettled status bits (0, 1, 4 and 5) of the chains of at
    // most three liberties at and around a point and of their weak neighbours.
    void CoreUnsettleAround(int point);
    // The regions of the other colour touching a chain's liberties, up to 2.
    int CoreCountRegionsNear(int chain) const;
    // The shape reader's entries on the candidate just played: true when a
    // shape gave the verdict (decision and value in the work cells).
    bool CoreShapesAfterMove(MoveTrial& trial);
    bool CoreShapesAfterSelfAtari(MoveTrial& trial);
    // Whether a chain of at most three liberties can be captured: 1 with the
    // capturing point set, -1 when it cannot, 0 when it is not read.
    int CoreReadCapture(int chain, int& capturePoint);
    // Raises the bonus of `colour` at a point marked for full evaluation by v.
    void CoreRaiseShapeBonus(int point, int colour, int v);
    // The edge and cutting shape rules of a move valued 0x20 or more.
    void CoreShapeRules(MoveTrial& trial);
    // The chosen move, or the nearby point that its local shape asks for.
    int RefineChosenMove(int point);

    // The search's ply tables (slot 223).
    void SearchPlayAndRejudge(int point);

    // Nested evaluation: the assessment and evaluation of the units built
    // last, and the search's score (AssessOnly); the counting pass of
    // a trial position (slot 228).
    int AssessOnly();
    int EvaluateCounting(int side);

private:
    PlacementResult place(int point, int colour);
    PlacementResult suicide(int colour);
    void captureEnemies();
    void demoteLoneEnemies(int point, int colour);
    PlacementResult startChain(int point, int colour);
    PlacementResult joinChain(int point);
    PlacementResult mergeChains(int point);
    AdjacentCount listAdjacent(int base, int code, int least, int most);
    std::uint8_t cellAt(int point) const;
    void examineNeighbour(int q, int colour, std::uint8_t directionBit);
    void removeChain(int id);
    void creditFreedPoint(int q, int removedId, std::uint8_t* credited, int& creditedCount);
    int allocateId(int colour);
    int freeIdByRelabelling(int colour);
    void restoreRaisedCells();
    void refuse(int point);
    int unionLibertiesByScan(int point, int frontId);
    void buildEmptyBoard();
    void setCornerMarks();
    void writeLoneRecords();
    void clearChainTables();
    void dismantleChain(int id, int colour);
    void cornerLeaves(int corner);
    // Opening library internals (CoreOpening.cpp).
    int libraryPoint(int corner, int transform, int move) const;
    static int libraryColour(int transform, int value);
    bool libraryAvailable(int point, int colour) const;
    bool answersMet(int corner, int transform, int list, int side, int depth) const;
    bool ownReplyMet(int corner, int transform, int list, int side, int depth) const;
    bool lineCheck(int corner, int transform, int entry, int side) const;
    void markLine(int corner, int transform, int list, int depth);
    void analyseSides();
    void collectCornerCandidates(int side);
    void acceptCandidate(int corner, int entry, int point, int value, int weight, bool topLevel);
    void addCandidate(const OpeningTables::Candidate& c, bool band);
    void addTickets(int point, int weight, int value, bool topLevel);
    void addSideExtensions(int side);
    int lookAheadValue(const OpeningTables::Candidate& c, int side);
    int lookAheadSearch(int depth, int side, int alpha, int beta, std::array<std::uint16_t, 101>& line);
    void clearCornerArea(int corner, int point);
    void clearMiddleLines();
    bool cornerStillPlayable(int corner);
    int viewValue(int value) const { return pos_.ViewFlip ? -value : value; }
    bool runBridge(const std::function<void()>& body);

    std::uint64_t probeOffBoardCodes(int point) const;

    CorePosition pos_;
    mutable ReachGeometry geometry_;
    RatingMemo ratingMemo_;
    EyeTestMemo eyeTestMemo_;
    EdgesMemo edgesMemo_;
    ControlCells control_;
    PlacementSwitches sw_;
    PlacementLists lists_;
    std::array<int, 4> lonePoints_{};
    int loneCount_ = 0;
    bool abandoned_ = false;
    TacticalTables tactics_;
    EvaluationTables eval_;
    MoveChoiceTables choice_;
    OpeningTables opening_;
    SearchTables search_;
    ClockSource clock_;
    MessageSink messages_;
    StatePool<CoreStateCopy> stateCopies_;
    StatePool<SearchStateCopy> searchCopies_;
};

// For k quarter turns: the field of the unturned pattern that each field of
// the turned one holds (k calls of Core::RotatePattern).
inline const std::array<Pattern, 4> PatternFieldTurns = [] {
    std::array<Pattern, 4> turns{};
    for (std::size_t c = 0; c < turns[0].size(); ++c) turns[0][c] = static_cast<std::uint8_t>(c);
    for (std::size_t k = 1; k < turns.size(); ++k) {
        turns[k] = turns[k - 1];
        Core::RotatePattern(turns[k]);
    }
    return turns;
}();

}  // namespace nuvrad
