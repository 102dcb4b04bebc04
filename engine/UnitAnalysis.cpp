// Unit analysis: the eye-space scan with its life score, the judgement of a
// single eye candidate, and the cluster analysis of several candidates.

#include "UnitAnalysis.h"

#include "EvaluationSnapshots.h"
#include "InfluencePass.h"
#include "UnitAssessment.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

namespace {

// The direction offsets of the vital entries' direction bits.
constexpr std::array<int, 8> DirectionOffsets{
    -1, -GridWidth, 1, GridWidth, GridWidth - 1, -GridWidth - 1, -GridWidth + 1, GridWidth + 1};
// Neither array may be reordered freely: emptyEyeCheck walks AcrossFirst and can lower its class
// or stop part way, and valueVital follows only the first fitting neighbour in WestFirst order.
constexpr std::array<int, 4> WestFirst{-1, -GridWidth, 1, GridWidth};
constexpr std::array<int, 4> AcrossFirst{-1, 1, -GridWidth, GridWidth};

int clampByte(int v) { return std::clamp(v, 0, 255); }

// Working state of emptyCandidateValue, which packs it into one int: a in the low bits, the flag
// as 0x40. a peaks at 12 + 4 * 4 = 28, so the two do not collide.
struct CandidateValue {
    int a = 12;
    bool flag = false;  // a neighbour of class 10
};

}  // namespace

// Divides to the nearest integer and keeps the signed remainder, so the sign tells on which side
// of the quotient the exact value lies: 5 by 3 gives {2, -1}. An exact half stays with the
// truncated quotient: 5 by 2 gives {2, 1}. A divisor of 0 counts as 1.
RoundedQuotient CoreRoundDivide(int x, int n) {
    if (n == 0) n = 1;
    int q = x / n;
    int r = x - q * n;
    if (2 * std::abs(r) > std::abs(n)) {
        const int step = ((x < 0) != (n < 0)) ? -1 : 1;
        q += step;
        r = x - q * n;
    }
    return {q, r};
}

UnitAnalysis::UnitAnalysis(Core& core)
    : core_(core), pos_(core.position()), ev_(core.evaluation()), rec_(core.evaluation().Analysis) {}

// Turns a 1-based point into a column (returned) and a row, both counted from the middle of a 19 x
// 19 grid, which is where the 9 comes from. analyseCluster inverts this formula, so change both
// together. A point off the grid yields 0, 0, the same pair as the middle.
int UnitAnalysis::packCoordinates(int point, int& row) {
    if (!isGridPoint(point)) {
        row = 0;
        return 0;
    }
    row = (point - 1) / GridWidth - 9;
    return (point - 1) % GridWidth - 9;
}

// Area values are signed by colour; the sign turns them so that the unit's own side is positive.
// Class 0 stands for neutral and for hostile points alike, so callers that must tell them apart
// ask hostile as well.
int UnitAnalysis::classOf(int p) const {
    const int v = sign_ * pos_.AreaValue[p];
    return v < 0 ? 0 : v;
}

bool UnitAnalysis::hostile(int p) const { return sign_ * pos_.AreaValue[p] < 0; }

// Odd unit numbers belong to colour 1 and even ones to colour 2. The colour, sign and parity set
// here feed classOf, hostile and side, so this has to run before any of them.
void UnitAnalysis::setUnit(int u) {
    unit_ = u;
    colour_ = (u & 1) ? 1 : 2;
    sign_ = colour_ == 1 ? 1 : -1;
    ownParity_ = colour_ == 1 ? 1 : 0;
}

// A cell's parity gives its stone's colour. OffBoard is tested before that, since it is a marker
// whose parity means nothing; own stones and the edge both come out as Neither.
UnitAnalysis::Side UnitAnalysis::side(int p) const {
    const std::uint8_t c = pos_.CoreBoard[p];
    if (c == 0) return Side::Empty;
    if (c == OffBoard || (c & 1) == ownParity_) return Side::Neither;
    return Side::Enemy;
}

bool UnitAnalysis::nextToUnit(int p) const {
    return std::any_of(WestFirst.begin(), WestFirst.end(), [&](int d) { return unitAt(p + d) == unit_; });
}

// With the met list the unit is only scanned on the map as it stands. Without it, the units of the
// work list are merged into u, neighbours may be annexed, and the scan runs on that enlarged unit;
// afterwards the point map is put back, except for points given to a split-off unit.
void UnitAnalysis::CoreUnitAnalysis(int u, bool withMetList) {
    rec_.splitOff = 0;
    splitCount_ = 0;
    splitUnit_ = 0;
    if (withMetList) {
        CoreScanUnit(u, true);
        return;
    }
    // The merge, the annexation and the scan's marks all write into this map, so the whole of it
    // is kept.
    const BoardCells saved = pos_.PointGroup;
    // The entries behind u up to the slot at the count (a weak-group
    // judgement keeps the judged unit there).
    for (int i = std::min(ev_.UnitWorkCount, WorkListSize); i >= 1; --i) {
        const std::uint8_t old = ev_.UnitWorkList[static_cast<std::size_t>(i)];
        // A zero entry would match the points that have no unit and pull them all into u.
        if (old == 0) continue;
        PointBits::matching(pos_.PointGroup, old).forEach([&](int p) {
            pos_.PointGroup[p] = static_cast<std::uint8_t>(u);
        });
    }
    // annexNeighbours reads the unit and colour, so they are set here although CoreScanUnit sets
    // them again.
    setUnit(u);
    if (pos_.header.Level >= 6) annexNeighbours();
    CoreScanUnit(u, false);
    // A split-off during the scan has changed the position around u, so its danger and loss are
    // worked out anew from the life score the scan has just stored.
    if (rec_.splitOff != 0) {
        const DangerAndLoss d = CoreLifeToDanger(ev_.UnitRoom[u], ev_.UnitLifeScore[u], ev_.UnitStones[u]);
        pos_.GroupState[u] = static_cast<std::uint8_t>(std::min(d.danger, 255));
        ev_.UnitLoss[u] = static_cast<std::uint8_t>(std::clamp(d.loss, 0, 255));
    }
    pos_.PointGroup = saved;
    // The split-off unit keeps its points.
    for (int i = 0; i < splitCount_; ++i) {
        const int p = splitPoints_[static_cast<std::size_t>(i)];
        // The sign carries the destination: p went to the split-off unit, -p was left without a
        // unit.
        pos_.PointGroup[p < 0 ? -p : p] = static_cast<std::uint8_t>(p < 0 ? 0 : splitUnit_);
    }
}

void UnitAnalysis::annexNeighbours() {
    // Only points without a unit and of class 1 or 4 and up (not hostile)
    // can join. Classes stay put and a point's own turn is the only time its
    // unit changes: those points in falling order see the map as the full
    // scan does.
    PointBits joining = colour_ == 1 ? PointBits::above(pos_.AreaValue, 3) : PointBits::below(pos_.AreaValue, -3);
    // Area values are matched as bytes here, so class 1 is 0x01 for colour 1 and 0xFF, that is -1,
    // for colour 2.
    joining |= PointBits::matching(pos_.AreaValue, colour_ == 1 ? 0x01 : 0xFF);
    joining &= PointBits::matching(pos_.PointGroup, 0);
    // A point that joins counts as the unit for points visited later, so annexation can run on
    // towards lower points within this one pass, but not back to higher ones.
    joining.forEachDown([&](int p) {
        if (nextToUnit(p)) pos_.PointGroup[p] = static_cast<std::uint8_t>(unit_);
    });
}

// Adds up the values of the unit's points and its neighbours in life_, which serves as the life
// score. The scan ends early once life_ reaches 32 or the candidate list fills; otherwise
// finishScan weighs what was gathered. The result goes to UnitLifeScore, clamped to a byte.
void UnitAnalysis::CoreScanUnit(int u, bool withMetList) {
    setUnit(u);
    rec_.reset();
    listedInside_ = {};
    listedAtRim_ = {};
    rec_.keepsMet = withMetList;
    rec_.room = ev_.UnitRoom[u] & 0x7F;
    life_ = 0;
    // scanPoint gathers a second, rougher sum here from the classes of 4 to 8; finishScan uses it
    // as a shortcut to a settled life of 30.
    scratch_ = 0;
    // Set by addCandidate when the list fills; finishScan is then skipped so that the life of 30
    // given there stands.
    settled_ = false;
    // A point does something in the scan only when it is of the unit, next
    // to it, or a stone of class 1 (met at the rim); the scan changes no
    // point's unit but that of the point it visits, to a mark of its own.
    const auto own = static_cast<std::uint8_t>(u);
    PointBits visited = PointBits::matching(pos_.PointGroup, own);
    visited |= visited.beside();
    visited |= PointBits::matching(pos_.AreaValue, colour_ == 1 ? 0x01 : 0xFF);
    visited.forEachDownWhile([&](int p) { return scanPoint(p) != Flow::End; });
    if (!withMetList) {
        // Neighbours taken in during the scan carry the mark; here they become ordinary points of
        // the unit. A scan with the met list sets no marks.
        const auto marked = static_cast<std::uint8_t>(u | UnitMetMark);
        PointBits::matching(pos_.PointGroup, marked).forEach([&](int p) { pos_.PointGroup[p] = own; });
    }
    if (!settled_ && life_ < 32) finishScan();
    ev_.UnitLifeScore[u] = static_cast<std::uint8_t>(clampByte(life_));
}

// Sorts one point by where it lies and by its class, then hands it to stoneOrEmpty and, if that
// asks for a value, to pointValue. Flow::End from either stops the whole scan.
UnitAnalysis::Flow UnitAnalysis::scanPoint(int p) {
    const int g = unitAt(p);
    if (g == OffBoard) return Flow::Next;
    const int c = classOf(p);
    const bool inside = g == unit_;
    auto other = [&] {
        // A stone met at the rim of the eye space.
        if (c == 1 && !hostile(p) && enemyStone(p)) recordEnemyString(pos_.CoreBoard[p], 1);
        return Flow::Next;
    };
    if (!inside) {
        // A point of another unit, or one that does not touch this unit, matters only as a
        // possible rim stone.
        if (g != 0 || !nextToUnit(p)) return other();
        if (!rec_.keepsMet) {
            // Without the met list, class 3 neighbours are looked at but not taken in; from class
            // 4 up they are marked as the unit's.
            if (c < 3) return other();
            if (c > 3) pos_.PointGroup[p] = static_cast<std::uint8_t>(unit_ | UnitMetMark);
        }
    }
    if (c < 3) return other();
    if (c >= 9) {
        ++rec_.strong;
        if (side(p) == Side::Empty) {
            ++rec_.eyes;
            ++rec_.strongEmpty;
        } else {
            return other();
        }
    } else if (c >= 4 && !rec_.keepsMet) {
        // Class 4 adds 2 and the classes above it their distance from 4: 5 adds 1, 6 adds 2, 8
        // adds 4.
        scratch_ = std::min(255, scratch_ + (c == 4 ? 2 : c - 4));
    }
    // Carries an eye check already made on to pointValue. Running emptyEyeCheck twice for one
    // point would add its weakness twice.
    std::optional<EyeCheck> check;
    const Flow f = stoneOrEmpty(p, c, check);
    if (f != Flow::Value) return f;
    return pointValue(p, c, inside, check) ? Flow::Next : Flow::End;
}

// Counts enemy stones and empty class 6 points as eye material and lists the promising ones as
// candidates. Value means the point still has to be valued, Next that it is finished, End that the
// candidate list is full.
UnitAnalysis::Flow UnitAnalysis::stoneOrEmpty(int p, int c, std::optional<EyeCheck>& check) {
    const Side s = side(p);
    if (s == Side::Neither) return Flow::Next;
    if (s == Side::Enemy) {
        // The branches for classes 3 and 5 stand behind this test, so evenParity has to hold for
        // them and cannot mean an even number.
        if (!evenParity(c)) return Flow::Value;
        const int chain = pos_.CoreBoard[p];
        if (c == 3) {
            recordEnemyString(chain, c);
        } else if (c == 5) {
            ++rec_.class5Stones;
            if (!hostileStoneNear(p) && !addCandidate(p)) return Flow::End;
        } else if (c == 6) {
            ++rec_.class6Stones;
            ++rec_.strong;
            recordEnemyString(chain, c);
            if (!hostileStoneNear(p) && !addCandidate(p)) return Flow::End;
        }
        return Flow::Value;
    }
    if (c != 6) return Flow::Value;
    check = emptyEyeCheck(p, c);
    if (check->pass) {
        ++rec_.strong;
        ++rec_.eyes;
        if (!addCandidate(p)) return Flow::End;
    }
    return Flow::Value;
}

// Returns false when this entry fills the list, which ends the scan. The count is then put back to
// one below the capacity, and the unit gets a life of 30 without any analysis of the candidates.
bool UnitAnalysis::addCandidate(int p) {
    AnalysisRecord::Candidate& slot = rec_.candidates[static_cast<std::size_t>(rec_.candidateCount++)];
    slot.column = packCoordinates(p, slot.row);
    slot.point = p;
    if (rec_.candidateCount < AnalysisRecord::CandidateSlots) return true;
    // Eight candidates settle the unit.
    rec_.candidateCount = AnalysisRecord::CandidateSlots - 1;
    scratch_ = 0;
    life_ = 30;
    settled_ = true;
    return false;
}

// Adds the point's value to life_ and returns false once the total has reached 32, where the scan
// can stop.
bool UnitAnalysis::pointValue(int p, int c, bool inside, const std::optional<EyeCheck>& check) {
    const std::optional<int> v = check ? checkedValue(*check) : CorePointValue(p, c);
    if (!v) {
        if (c != 3 && c != 6 && c != 8) addMet(p);
        return true;
    }
    // A neighbour outside the unit counts two thirds, rounded to nearest: 6 gives 13 / 3 = 4, 12
    // gives 25 / 3 = 8, and 1 stays 1.
    const int added = inside ? *v : (2 * *v + 1) / 3;
    addLife(added);
    if (added >= 2 && added <= 11) addMet(p);
    return life_ < 32;
}

void UnitAnalysis::addMet(int p) {
    if (rec_.keepsMet && rec_.metCount < AnalysisRecord::MetSlots)
        rec_.met[static_cast<std::size_t>(rec_.metCount++)] = p;
}

// Lists each enemy chain once, through two bit sets indexed by chain id: one for chains first met
// inside the eye space and one for those first met at the rim. Once room is 12 or more nothing
// further is recorded, and askReader will not run for the unit either.
void UnitAnalysis::recordEnemyString(int chain, int c) {
    if (rec_.room >= 12) return;
    const auto id = static_cast<std::uint8_t>(chain & ChainIdField);
    const std::uint64_t bit = std::uint64_t{1} << (id % 64);
    const std::size_t word = id / 64;
    if ((listedInside_[word] | listedAtRim_[word]) & bit) {
        if (c == 1 && (listedInside_[word] & bit)) rec_.room = 12;  // met inside and at the rim
        return;
    }
    if (rec_.enemyStringCount >= static_cast<int>(rec_.enemyStrings.size())) return;
    if (c == 1) {
        listedAtRim_[word] |= bit;
        rec_.enemyStrings[static_cast<std::size_t>(rec_.enemyStringCount++)] =
            static_cast<std::uint8_t>(id | EnemyAtRim);
        return;
    }
    ++rec_.enemyStringsMet;
    // An enemy chain inside with two or more liberties counts as two eyes, on top of what its
    // points add.
    if (pos_.header.ChainLibs[id] >= 2) rec_.eyes += 2;
    listedInside_[word] |= bit;
    rec_.enemyStrings[static_cast<std::size_t>(rec_.enemyStringCount++)] = id;
}

// In spite of the name, the neighbour's point must not be hostile: it is an enemy stone standing
// on area of the unit's own side, of a class above 3 for which evenParity fails. Such a neighbour
// keeps a stone from becoming a candidate.
bool UnitAnalysis::hostileStoneNear(int p) const {
    return std::any_of(AcrossFirst.begin(), AcrossFirst.end(), [&](int d) {
        const int q = p + d;
        const int k = classOf(q);
        return enemyStone(q) && !hostile(q) && k > 3 && !evenParity(k);
    });
}

// Tests whether an empty point can serve as an eye. It starts from 8, lowers that for weak
// neighbours and gives up at a hostile one or one of another parity; own stones and the edge cost
// nothing. A class 6 point with two class 0 neighbours and two own stones ends at 8 - 6 = 2 and
// passes.
UnitAnalysis::EyeCheck UnitAnalysis::emptyEyeCheck(int p, int c) {
    EyeCheck out{false, 8, c};
    for (int d : AcrossFirst) {
        const int q = p + d;
        if (ownOrOff(q)) continue;
        if (hostile(q)) return out;
        const int k = classOf(q);
        if (k < 3) {
            out.a -= 3;
        } else if (k == 3) {
            out.a -= 2;
        } else if (!evenParity(k)) {
            return out;
        } else if (out.c > 5) {
            // An eye of its own class or better.
        } else if (out.c == 5 && k >= 9) {
            // A class 5 point beside one of class 9 or more goes on as class 3, so the neighbours
            // after it are judged by the stricter branches below.
            rec_.weakness += 2;
            out.c = 3;
        } else if (k == 5) {
            out.a += 4;
        } else {
            rec_.weakness += out.c - 2;
            return out;
        }
    }
    out.pass = true;
    return out;
}

// A point whose neighbours used up its 8 is worth 1, any other its class less 2: class 6 gives 4,
// or 1 with three class 0 neighbours (8 - 9 = -1). The value is also booked as penalty, which
// finishScan partly takes back.
std::optional<int> UnitAnalysis::checkedValue(const EyeCheck& check) {
    if (!check.pass) return std::nullopt;
    const int v = check.a <= 0 ? 1 : check.c - 2;
    rec_.penalty += v;
    return v;
}

// Values one point for the life score; nullopt means it contributes nothing by itself. It also
// changes the record's penalty and weakness, so a call is not a mere query.
std::optional<int> UnitAnalysis::CorePointValue(int p, int c) {
    if (evenParity(c)) return checkedValue(emptyEyeCheck(p, c));
    auto spoils = [&](int q, bool orEqual) {
        if (ownOrOff(q)) return false;
        const int k = classOf(q);
        return !evenParity(k) && k >= 4 && (orEqual ? k >= c : k > c);
    };
    // West and north neighbours spoil the point on an equal class, east and south ones only on a
    // higher class. Of two adjacent points of equal class, therefore, the western or northern one
    // is counted and the other is not.
    if (spoils(p - 1, true) || spoils(p - GridWidth, true) || spoils(p + 1, false) || spoils(p + GridWidth, false))
        return std::nullopt;
    if (c == 4) {
        rec_.penalty += 2;
        // The weight that the candidate analysis or a vital point left here is used if there is
        // one, and 6 if not.
        const int w = ev_.EyeWeight[static_cast<std::size_t>(p)];
        return w != 0 ? w : 6;
    }
    // An odd class is taken down by one first, so 7 would give 6 * 3 / 2 = 9, while 8 gives 12.
    return (c & ~1) * 3 / 2;
}

// Turns the scan's record into the final life: a quick settlement for large units, then the
// candidates, the weakness bonus, the reader, and last the deduction for uncertain points.
void UnitAnalysis::finishScan() {
    const int t = scratch_;
    scratch_ = 0;
    // The unit's stored room is read afresh, since the record's copy may have been raised to 12 by
    // an enemy string. A sum of 10 with a room of 16 gives 36 and settles the unit; with a room of
    // 15 it does not.
    if (t >= 16 || 2 * t + (ev_.UnitRoom[unit_] & 0x7F) >= 36) {
        life_ = 30;
        return;
    }
    rec_.room += life_;
    const int stones56 = rec_.class5Stones + rec_.class6Stones;
    // Raising room to 12 shuts the reader out. It stays open only with a class 6 stone, at least
    // two eyes and at most six stones of classes 5 and 6; with exactly six, fewer than two enemy
    // strings may have been met inside.
    if (rec_.room < 12 &&
        (rec_.class6Stones == 0 || rec_.eyes < 2 || stones56 > 6 || (stones56 == 6 && rec_.enemyStringsMet >= 2)))
        rec_.room = 12;
    const int n = rec_.candidateCount;
    bool toWeakness = true;
    if (n == 1) {
        judgeSingle(rec_.candidates[0].point);
    } else if (n >= 2) {
        // Low levels skip the cluster analysis and the penalty, and take a fixed value from the
        // number of candidates.
        if (pos_.header.Level < 3) {
            addLife(n == 2 ? 12 : n <= 5 ? 18 : 21);
            return;
        }
        toWeakness = analyseCandidates();
    }
    if (toWeakness) {
        // About a quarter of the weakness counts, in full with more than four strong points,
        // halved with four, and not at all with fewer. A weakness of 6 gives (3 + 1) / 2 = 2.
        const int w = ((rec_.weakness / 2) + 1) / 2;
        const int added = rec_.strong > 4 ? w : rec_.strong == 4 ? w / 2 : 0;
        addLife(added);
        rec_.penalty += added;
        askReader();
    }
    const int h = rec_.penalty / 2;
    if (h == 0 || life_ <= 12) return;
    if (life_ > 24) {
        life_ -= h;
        return;
    }
    // Between 12 and 24 the deduction grows with the distance from 12, and one less is taken when
    // the remainder is below half. With a penalty of 8 (h = 4), life 20 gives 32 / 12 = 2
    // remainder 8 and drops to 18; life 18 gives 2 remainder 0 and drops to 17.
    const int q = h * (life_ - 12) / 12;
    const int r = h * (life_ - 12) % 12;
    if (r >= 6)
        life_ -= q;
    else if (q - 1 > 0)
        life_ -= q - 1;
}

// Has the eye space read out move by move when the life lies in the undecided band of 12 to 23 and
// the first vital point qualifies. The reader's results then become marks on the board.
void UnitAnalysis::askReader() {
    if (rec_.vitalCount == 0 || rec_.room >= 12 || rec_.enemyStringCount == 0 || life_ < 12 || life_ > 23) return;
    const AnalysisRecord::Vital first = rec_.vitals[0];
    if (!(first.flags() & 0x04)) return;
    // The life score cell is the channel to the reader: it is filled before the read and fetched
    // back after it.
    ev_.UnitLifeScore[unit_] = static_cast<std::uint8_t>(clampByte(life_));
    EyeSpaceReader reader(core_, *this);
    reader.CoreEyeSpaceRead({first.flags() & ~1, first.point(), unit_});
    life_ = ev_.UnitLifeScore[unit_];
    const EyeSpaceReader::ResultList& results = reader.results();
    // While a work list is in use, only the life is taken over and no marks are set.
    if (ev_.UnitWorkCount != 0) return;
    for (int i = 0; i < results.count; ++i) {
        const int word = results.words[static_cast<std::size_t>(i)];
        const int p = wordPoint(word);
        int k = resultCode(word);
        // With eyes on record, the codes below 3 are dropped and the others move down one, so 3 is
        // treated like 2. A split-off during the read sets eyes to 0 and thereby switches this
        // off.
        if (rec_.eyes != 0) {
            if (k < 3) continue;
            --k;
        }
        if (k < 2 || !isGridPoint(p)) continue;
        ev_.VitalMarks[static_cast<std::size_t>(p)] |= k == 2 ? 0xC0 : 0x30;
        if (ev_.NestedFlag == 0) pos_.PointMarks[p] |= MarkEvaluate;
    }
}

// Translates a missing value into -1, as 0 can be a real one.
int UnitAnalysis::readerPointValue(int point, int cls) {
    const std::optional<int> v = CorePointValue(point, cls);
    return v ? *v : -1;
}

void UnitAnalysis::readerSplitOff(int unit, int life) { CoreSplitOffUnit(unit, life); }

// Turns the stones around the first vital point into a unit of the other colour: frees their
// chains from dead status, recomputes the influence, finds a unit number and hands over the points
// of d. Returns the new number, or 0 when there is no vital point, no stone there or no number
// left.
int UnitAnalysis::CoreSplitOffUnit(int d, int life) {
    if (rec_.vitalCount == 0) return 0;
    const AnalysisRecord::Vital& first = rec_.vitals[0];
    const int c = first.point();
    // The centre and its eight directions give at most nine chains; each is listed once.
    std::array<std::uint8_t, 9> rescued{};
    int count = 0;
    auto rescue = [&](int p) {
        const std::uint8_t id = pos_.CoreBoard[p];
        if (id == 0 || id == OffBoard) return;
        for (int i = 0; i < count; ++i)
            if (rescued[static_cast<std::size_t>(i)] == id) return;
        rescued[static_cast<std::size_t>(count++)] = id;
        std::uint8_t& status = pos_.header.ChainFlags[id];
        status = static_cast<std::uint8_t>((status & ~StatusDeadMask) | StatusSafe);
    };
    rescue(c);
    for (int k = 0; k < 8; ++k)
        if (first.directions & (1 << k)) rescue(c + DirectionOffsets[static_cast<std::size_t>(k)]);
    if (count == 0) return 0;
    // The chain flags have to be changed before these passes and the area values read after them,
    // because the points are shared out below by the new values.
    InfluencePass pass(core_);
    pass.MarkEmptyPoints();
    pass.InfluencePassRestoring();
    EvaluationSnapshots(pos_, ev_).CoreSaveTrial();
    int n = 0;
    if (ev_.UnitWorkCount > 0) {
        // In a work-list judgement the slot at the count already names the unit; it then gets only
        // life, danger and loss, and no points are moved.
        n = ev_.UnitWorkList[static_cast<std::size_t>(std::min(ev_.UnitWorkCount, WorkListSize))];
    } else {
        // Starting at the other parity gives the other colour. UnitStones[0] holds the highest
        // number in use, so a number above it is free, as is one without value and stones.
        for (int id = (d & 1) ? 2 : 1; id <= UnitHighest; id += 2) {
            if (id > ev_.UnitStones[0] || (pos_.GroupValueA[id] == 0 && ev_.UnitStones[id] == 0)) {
                n = id;
                break;
            }
        }
        if (n == 0) return 0;
        if (n > ev_.UnitStones[0]) ev_.UnitStones[0] = static_cast<std::uint8_t>(n);
    }
    if (n <= 0 || n > UnitHighest) return 0;
    ev_.UnitLifeScore[n] = static_cast<std::uint8_t>(life);
    if (ev_.UnitWorkCount == 0) {
        const int colour = (n & 1) ? 1 : 2;
        int stones = 0;
        for (int p = LastPoint; p >= FirstPoint; --p) {
            // The mask strips the scan's mark, so that points annexed during the scan are shared
            // out too.
            if ((pos_.PointGroup[p] & UnitIdField) != d) continue;
            const std::uint8_t id = pos_.CoreBoard[p];
            const int v = pos_.AreaValue[p];
            int to = -1;  // -1 stays, 0 leaves d, else moves to n
            if (id != 0 && id != OffBoard) {
                bool listed = false;
                for (int i = 0; i < count; ++i) listed = listed || rescued[static_cast<std::size_t>(i)] == id;
                if (listed) {
                    to = n;
                    ++stones;
                }
            } else if (id == 0 && (v == -1 || v < -3)) {
                to = colour == 2 ? n : -1;
            } else if (id == 0 && (v == 1 || v > 3)) {
                to = colour == 1 ? n : -1;
            } else if (id == 0) {
                to = 0;
            }
            if (to < 0) continue;
            pos_.PointGroup[p] = static_cast<std::uint8_t>(to);
            ev_.UnitStones[n] = static_cast<std::uint8_t>(std::min(255, ev_.UnitStones[n] + (to == n ? 2 : 1)));
            // Recorded because CoreUnitAnalysis restores the old map at its end and has to apply
            // these moves again.
            if (splitCount_ < static_cast<int>(splitPoints_.size()))
                splitPoints_[static_cast<std::size_t>(splitCount_++)] = static_cast<std::int16_t>(to == n ? p : -p);
        }
        splitUnit_ = n;
        pos_.GroupValueA[n] = static_cast<std::uint8_t>(std::min(255, pos_.GroupValueA[n] + stones));
        if (n > d) ev_.UnitLiberties[n] = static_cast<std::uint8_t>(n);
    }
    ev_.UnitRoom[n] = 0;
    const DangerAndLoss dl = CoreLifeToDanger(0, life, ev_.UnitStones[n]);
    pos_.GroupState[n] = static_cast<std::uint8_t>(std::min(dl.danger, 255));
    ev_.UnitLoss[n] = static_cast<std::uint8_t>(std::clamp(dl.loss, 0, 255));
    rec_.eyes = 0;
    // Tells CoreUnitAnalysis to recompute the danger of the unit that lost the points.
    rec_.splitOff = n;
    return n;
}

// Rates an empty eye candidate by its four neighbours, from 12 down to no less than 6. Hostile
// neighbours have class 0 and cost 3 like other weak ones. Two class 0 neighbours and one of class
// 5 give 12 - 6 + 4 = 10, or 74 if the fourth is of class 10.
int UnitAnalysis::emptyCandidateValue(int p) const {
    CandidateValue v;
    for (int d : WestFirst) {
        const int q = p + d;
        if (ownOrOff(q)) continue;
        const int k = classOf(q);
        if (k <= 3)
            v.a -= 3;
        else if (k == 10)
            v.flag = true;
        else if (k == 12)
            v.a -= 6;
        else if (k == 5)
            v.a += 4;
    }
    v.a = std::max(v.a, 6);
    return v.a | (v.flag ? 0x40 : 0);
}

// Values a candidate that stands alone, adds it to the life and keeps the value as the point's eye
// weight.
void UnitAnalysis::judgeSingle(int p) {
    addMet(p);
    if (side(p) == Side::Empty) {
        const int a = emptyCandidateValue(p);
        int value = 0;
        // 76 is 0x40 + 12, so this needs the flag and a rating of at least 12.
        if (a >= 76) {
            value = 12;
        } else {
            const int plain = a & ~0x40;
            // The lowest ratings gain one: three class 0 neighbours give 3, raised to 6, and so a
            // value of 7 together with a penalty of 3.
            value = plain >= 16 ? 12 : plain >= 9 ? 9 : plain + 1;
            if (plain < 9) rec_.penalty += 3;
        }
        addLife(value);
        ev_.EyeWeight[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(value);
        return;
    }
    const int chain = pos_.CoreBoard[p];
    int c = classOf(p);
    bool flag = false;
    // A chain in atari skips the neighbour test and is valued by its class alone.
    if (pos_.header.ChainLibs[chain] != 1) {
        if (pos_.header.ChainStones[chain] == 1 && !(ev_.EyeMarks[p] & EyeMarkFive)) c = 6;
        for (int d : WestFirst) {
            const int q = p + d;
            const std::uint8_t cell = pos_.CoreBoard[q];
            // Looks for a stone of the unit's colour on a point whose area value is 5 for the
            // opponent.
            const bool ownFive = cell != 0 && cell != OffBoard && chainColour(cell) == colour_ &&
                                 -(colour_ == 1 ? pos_.AreaValue[q] : -pos_.AreaValue[q]) == 5;
            const bool markedEmpty = cell == 0 && (ev_.EyeMarks[q] & EyeMarkNot);
            if (ownFive || markedEmpty) {
                // A second such neighbour leaves the candidate without value; a single one costs
                // 6, which brings a class 6 stone from 12 to 6 and others to 0.
                if (flag) return;
                flag = true;
            }
        }
    }
    int a = c == 6 ? 12 : 6;
    if (flag) a -= 6;
    if (a == 0) return;
    // Flags 0x0C contain the bit 0x04 that askReader asks for, so a lone enemy stone can start a
    // read. It has no directions.
    if (rec_.vitalCount < AnalysisRecord::VitalSlots)
        rec_.vitals[static_cast<std::size_t>(rec_.vitalCount++)] = {
            static_cast<std::uint16_t>(p | (0x0C << VitalFlagsShift)), 0, static_cast<std::uint8_t>(a)};
    addLife(a);
    ev_.EyeWeight[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(a);
}

// Works the candidate list off from its end: cutCluster isolates a compact group there, which is
// judged singly or as a cluster and removed. True means the list was used up and finishScan goes
// on with weakness and reader; false skips both.
bool UnitAnalysis::analyseCandidates() {
    int end = rec_.candidateCount;
    // Each round consumes at least one candidate, so the list bounds the rounds.
    for (int round = 0; round <= AnalysisRecord::CandidateSlots; ++round) {
        if (end == 0) return true;
        if (end == 1) {
            judgeSingle(rec_.candidates[0].point);
            return true;
        }
        int start = 0;
        cutCluster(start, end);
        if (end - start <= 0) return false;
        if (end - start == 1) {
            judgeSingle(rec_.candidates[static_cast<std::size_t>(start)].point);
            --end;
        } else {
            const int before = end;
            if (!analyseCluster(start, end)) return false;
            // A cluster that consumed nothing would come back unchanged in the next round.
            if (end == before) return false;
        }
        if (life_ >= 30) return false;
    }
    return false;
}

// Peels outlying candidates off until the part from start to end spans fewer than three steps in
// both axes. It works along the wider axis, columns when equal. The entries cut off wait before
// start for a later round.
void UnitAnalysis::cutCluster(int& start, int end) {
    auto& list = rec_.candidates;
    while (end - start > 0) {
        int minC = 19, maxC = -19, minR = 19, maxR = -19, sumC = 0, sumR = 0;
        for (int i = start; i < end; ++i) {
            const auto& e = list[static_cast<std::size_t>(i)];
            minC = std::min(minC, e.column);
            maxC = std::max(maxC, e.column);
            minR = std::min(minR, e.row);
            maxR = std::max(maxR, e.row);
            sumC += e.column;
            sumR += e.row;
        }
        const bool columns = maxC - minC >= maxR - minR;
        const int spread = columns ? maxC - minC : maxR - minR;
        if (spread < 3) return;
        const int lo = columns ? minC : minR;
        const int hi = columns ? maxC : maxR;
        // Twice the mean is compared with lo + hi, that is, the mean with the midpoint, and the
        // end farther from the mean is cut. Columns 0, 1 and 4 give 10 / 3 = 3 against 4, so the
        // entry at 4 goes.
        const RoundedQuotient m = CoreRoundDivide(2 * (columns ? sumC : sumR), end - start);
        auto value = [&](int i) {
            const auto& e = list[static_cast<std::size_t>(i)];
            return columns ? e.column : e.row;
        };
        std::array<bool, AnalysisRecord::CandidateSlots> cut{};
        if (m.quotient > lo + hi || (m.quotient == lo + hi && m.remainder > 0)) {
            for (int i = start; i < end; ++i) cut[static_cast<std::size_t>(i)] = value(i) == lo;
        } else if (m.quotient < lo + hi || m.remainder < 0) {
            for (int i = start; i < end; ++i) cut[static_cast<std::size_t>(i)] = value(i) == hi;
        } else {
            // With the mean exactly on the midpoint one end entry goes: by preference one of class
            // 5, then a stone, then the first in the list. Entries at lo and hi exist, so the last
            // pick finds one.
            int chosen = -1;
            auto pick = [&](auto&& test) {
                for (int i = start; i < end && chosen < 0; ++i)
                    if ((value(i) == lo || value(i) == hi) && test(list[static_cast<std::size_t>(i)].point)) chosen = i;
            };
            pick([&](int p) { return std::abs(pos_.AreaValue[p]) == 5; });
            pick([&](int p) { return pos_.CoreBoard[p] != 0; });
            pick([](int) { return true; });
            cut[static_cast<std::size_t>(chosen)] = true;
        }
        // The entries cut off go to the front of the part.
        std::array<AnalysisRecord::Candidate, AnalysisRecord::CandidateSlots> front{}, back{};
        int moved = 0;
        int kept = 0;
        for (int i = start; i < end; ++i) {
            const auto& e = list[static_cast<std::size_t>(i)];
            if (cut[static_cast<std::size_t>(i)])
                front[static_cast<std::size_t>(moved++)] = e;
            else
                back[static_cast<std::size_t>(kept++)] = e;
        }
        std::copy_n(front.begin(), moved, list.begin() + start);
        std::copy_n(back.begin(), kept, list.begin() + start + moved);
        start += moved;
    }
}


// Removes a point from the list wherever it is and notes in removed what it was: bit 0 for any
// hit, plus 2 for a stone of class 6. One such stone gives 3, two give 5. The order of the entries
// is not kept.
bool UnitAnalysis::takeOut(int point, int& start, int& end, int& removed) {
    auto& list = rec_.candidates;
    int i = 0;
    while (i < end && list[static_cast<std::size_t>(i)].point != point) ++i;
    if (i == end) return false;
    // An entry from the set-aside front is first swapped to its edge and start lowered, so that
    // the swap with the last entry leaves no gap in either part.
    if (i < start) {
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(start - 1)]);
        i = --start;
    }
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(end - 1)]);
    --end;
    removed |= 1;
    if (pos_.CoreBoard[point] != 0 && std::abs(pos_.AreaValue[point]) == 6) removed += 2;
    return true;
}

// Looks for the vital points of a cluster around its mean, keeps those with a usable shape in the
// sorted vital list and then values them. The candidates they cover leave the list through end.
// Returns false when the vital list is full.
bool UnitAnalysis::analyseCluster(int start, int& end) {
    const int n = end - start;
    int minC = 19, maxC = -19, minR = 19, maxR = -19, sumC = 0, sumR = 0;
    for (int i = start; i < end; ++i) {
        const auto& e = rec_.candidates[static_cast<std::size_t>(i)];
        minC = std::min(minC, e.column);
        maxC = std::max(maxC, e.column);
        minR = std::min(minR, e.row);
        maxR = std::max(maxR, e.row);
        sumC += e.column;
        sumR += e.row;
    }
    (void)minC;
    (void)minR;
    const RoundedQuotient cx = CoreRoundDivide(sumC, n);
    const RoundedQuotient rx = CoreRoundDivide(sumR, n);
    // The inverse of packCoordinates.
    const int centre = (rx.quotient + 9) * GridWidth + (cx.quotient + 9) + 1;
    std::array<int, 9> dirs{};
    int count = 0;
    auto add = [&](std::initializer_list<int> offsets) {
        for (int d : offsets) dirs[static_cast<std::size_t>(count++)] = d;
    };
    // The signs of the remainders point from the rounded centre towards the true mean. Columns 2
    // and 3 give 5 / 2 = 2 remainder 1, so the point to the east is tried as well.
    const int dRow = rx.remainder > 0 ? GridWidth : -GridWidth;
    const int dCol = cx.remainder > 0 ? 1 : -1;
    if (cx.remainder == 0 && rx.remainder == 0) {
        // With no remainder, a mean equal to the maximum means that all candidates share this
        // column, so only points along it are tried. The same holds for rows below.
        if (cx.quotient == maxC)
            add({0, -GridWidth, GridWidth});
        else if (rx.quotient == maxR)
            add({0, -1, 1});
        else
            add({0, -1, -GridWidth, 1, GridWidth, GridWidth - 1, -GridWidth - 1, -GridWidth + 1, GridWidth + 1});
    } else if (cx.remainder == 0) {
        if (cx.quotient == maxC)
            add({0, dRow});
        else
            add({0, dRow, -1, 1, dRow - 1, dRow + 1});
    } else if (rx.remainder == 0) {
        if (rx.quotient == maxR)
            add({0, dCol});
        else
            add({0, dCol, -GridWidth, GridWidth, dCol - GridWidth, dCol + GridWidth});
    } else {
        add({0, dCol, dRow, dCol + dRow});
    }
    std::array<int, 9> added{};
    int addedCount = 0;
    int ignored = 0;
    for (int i = 0; i < count; ++i) {
        const int q = centre + dirs[static_cast<std::size_t>(i)];
        if (!isGridPoint(q) || pos_.CoreBoard[q] == OffBoard || ownOrOff(q)) continue;
        const auto begin = rec_.vitals.begin();
        const auto stop = begin + rec_.vitalCount;
        if (std::any_of(begin, stop, [&](const AnalysisRecord::Vital& v) { return v.point() == q; })) continue;
        const std::optional<Descriptor> d = shapeDescriptor(q);
        if (!d) {
            // A point without a usable shape also stops being a candidate, so it is not judged
            // again in a later round.
            takeOut(q, start, end, ignored);
            continue;
        }
        if (rec_.vitalCount == AnalysisRecord::VitalSlots) {
            // A full list settles the unit.
            end = start;
            life_ = 30;
            return false;
        }
        const AnalysisRecord::Vital entry{static_cast<std::uint16_t>(q | (d->flags << 8)),
                                          static_cast<std::uint8_t>(d->directions),
                                          static_cast<std::uint8_t>(d->weight)};
        int at = 0;
        // Sorted by falling flags without bit 0, then by falling weight; an equal entry goes
        // behind. This puts the strongest shape among them first, where askReader and
        // CoreSplitOffUnit take it.
        while (at < rec_.vitalCount) {
            const AnalysisRecord::Vital& e = rec_.vitals[static_cast<std::size_t>(at)];
            const int ef = e.flags() & ~1;
            const int nf = d->flags & ~1;
            if (ef < nf || (ef == nf && e.weight < entry.weight)) break;
            ++at;
        }
        std::copy_backward(rec_.vitals.begin() + at, rec_.vitals.begin() + rec_.vitalCount,
                           rec_.vitals.begin() + rec_.vitalCount + 1);
        rec_.vitals[static_cast<std::size_t>(at)] = entry;
        ++rec_.vitalCount;
        added[static_cast<std::size_t>(addedCount++)] = q;
    }
    // Collects the directions of the points valued so far; once it is not zero, valueVital treats
    // further points as overlapping and cuts their value.
    int mask = 0;
    for (int i = 0; i < rec_.vitalCount; ++i) {
        const AnalysisRecord::Vital e = rec_.vitals[static_cast<std::size_t>(i)];
        const auto stop = added.begin() + addedCount;
        if (std::find(added.begin(), stop, e.point()) == stop) continue;
        // When the candidates are used up, only shapes that join two or more groups are still
        // valued.
        if (end - start > 0 || e.flags() >= 0x20) {
            valueVital(e, mask, start, end);
            mask |= e.directions;
        }
    }
    return true;
}

// Takes the point and the neighbours in its directions off the candidate list, then gives it a
// value that depends on how many were still there. Thus a candidate covered by two vital points
// does not count in full twice.
void UnitAnalysis::valueVital(const AnalysisRecord::Vital& entry, int mask, int& start, int& end) {
    const int p = entry.point();
    const int f = entry.flags();
    const int w = entry.weight;
    int v = entry.value();
    const int c = classOf(p);
    const bool stoneOnP = pos_.CoreBoard[p] != 0;
    int k = 0;
    int x = 0;
    auto sixStone = [&](int q) {
        return pos_.CoreBoard[q] != 0 && pos_.CoreBoard[q] != OffBoard && std::abs(pos_.AreaValue[q]) == 6;
    };
    // x counts class 6 stones that are no longer candidates, for instance because an earlier vital
    // point took them.
    auto lookFor = [&](int q) {
        if (!takeOut(q, start, end, k) && sixStone(q)) ++x;
    };
    if (c == 6 || (c == 5 && stoneOnP)) takeOut(p, start, end, k);
    for (int j = 0; j < 8; ++j)
        if (entry.directions & (1 << j)) lookFor(p + DirectionOffsets[static_cast<std::size_t>(j)]);
    // k is 3 when exactly one class 6 stone was taken. A second one right behind it belongs to the
    // same shape and is taken along.
    if (k == 3 && !stoneOnP) {
        for (int d : WestFirst) {
            const int n = p + d;
            if (!sixStone(n)) continue;
            for (int e : WestFirst)
                if (sixStone(n + e)) {
                    lookFor(n + e);
                    break;
                }
            break;
        }
    }
    // The weight kept here is what CorePointValue later reads for a class 4 point.
    auto addValue = [&](int value) {
        addLife(value);
        ev_.EyeWeight[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(clampByte(value));
    };
    if (f < 0x20) {
        if (k == 0) return;
        if (stoneOnP) {
            addValue(mask != 0 ? v / 2 : v);
            return;
        }
    } else if (stoneOnP) {
        if (mask == 0 || !(k == 0 && w < 0x60)) addValue(v);
        return;
    } else {
        // weightRule gives joining points small values of 3 to 6, which are completed here: 6
        // becomes 18, and anything else also costs a penalty of 3.
        v += 12;
        if (v != 18) rec_.penalty += 3;
    }
    if (mask == 0) {
        addValue(c == 12 ? v / 2 : v);
        return;
    }
    // From here on the point overlaps an earlier one: the value is capped at 12 and may be halved
    // or dropped, depending on what it still took itself.
    v = std::min(v, 12);
    if (x > 4) {
        addValue(v);
        return;
    }
    if (x < 4 && (f & 2)) v /= 2;
    if (k > 1)
        addValue(v);
    else if (k == 1 || w >= 0x60)
        addValue(c >= 9 ? v : v / 2);
}

// Describes the surroundings of a possible vital point: flags for the kind of shape, a bit for
// each direction that belongs to it, and a weight of class 6 count and value. nullopt means the
// point is of no use.
std::optional<UnitAnalysis::Descriptor> UnitAnalysis::shapeDescriptor(int q) {
    if (hostile(q) || classOf(q) == 15) return std::nullopt;
    const bool stoneQ = pos_.CoreBoard[q] != 0;
    const int cq = classOf(q);
    struct SideState {
        bool blocked = false;
        bool strong = false;
    };
    std::array<SideState, 4> sides{};  // W, N, E, S
    int K = 0;
    int c6 = 0;
    int specials = 0;
    bool class6Stone = false;
    bool class5 = false;
    int dirs = 0;
    // Notes an empty class 5 neighbour that is closed by own stones or the edge on at least two
    // sides.
    auto fiveTest = [&](int n) {
        if (side(n) != Side::Empty || classOf(n) != 5 || hostile(n)) return;
        int closed = 0;
        for (int d : WestFirst) closed += ownOrOff(n + d) ? 1 : 0;
        if (closed >= 2) class5 = true;
    };
    // Examines one side; false rules the whole point out, either for a hostile side or for a
    // second special one. Own stones, the edge and class 15 block the side.
    auto sideStep = [&](int i, int offset, int bit) {
        const int n = q + offset;
        SideState& s = sides[static_cast<std::size_t>(i)];
        if (ownOrOff(n)) {
            s.blocked = true;
            return true;
        }
        const int k = classOf(n);
        const bool special = stoneQ ? ((side(n) == Side::Empty && (ev_.EyeMarks[n] & EyeMarkNot)) ||
                                       (enemyStone(n) && !hostile(n) && k == 5))
                                    : (k == 0 || k == 1);
        if (special && ++specials == 2) return false;
        if (hostile(n)) return false;
        if (k == 6) {
            ++K;
            ++c6;
            if (side(n) == Side::Enemy) class6Stone = true;
        }
        fiveTest(n);
        // The bits follow the order of DirectionOffsets, through which valueVital and
        // CoreSplitOffUnit read them back.
        if (k == 6 || (enemyStone(n) && k == 5)) dirs |= bit;
        if (k == 15) {
            s.blocked = true;
            return true;
        }
        s.strong = k == 6 || (stoneQ && k > 6 && k % 2 == 0);
        return true;
    };
    enum class Corner { NotExamined, Six, Other };
    auto cornerStep = [&](int a, int b, int offset, int bit) {
        // A corner can join two sides only if both are open.
        if (sides[static_cast<std::size_t>(a)].blocked || sides[static_cast<std::size_t>(b)].blocked)
            return Corner::NotExamined;
        const int d = q + offset;
        if (side(d) == Side::Neither) return Corner::NotExamined;
        const int k = classOf(d);
        if (k == 6 || (enemyStone(d) && k == 5)) dirs |= bit;
        if (k == 6) ++K;
        fiveTest(d);
        return k == 6 ? Corner::Six : Corner::Other;
    };
    // The order matters: each corner reads the state of both its sides, so it comes after them,
    // and the south-west corner, which needs south and west, comes last.
    if (!sideStep(0, -1, 0x01) || !sideStep(1, -GridWidth, 0x02)) return std::nullopt;
    const Corner nw = cornerStep(0, 1, -GridWidth - 1, 0x20);
    if (!sideStep(2, 1, 0x04)) return std::nullopt;
    const Corner ne = cornerStep(1, 2, -GridWidth + 1, 0x40);
    if (!sideStep(3, GridWidth, 0x08)) return std::nullopt;
    const Corner se = cornerStep(2, 3, GridWidth + 1, 0x80);
    const Corner sw = cornerStep(3, 0, GridWidth - 1, 0x10);

    // Groups of strong sides joined by corners.
    const bool sW = sides[0].strong, sN = sides[1].strong, sS = sides[3].strong;
    std::array<bool, 4> bound{};
    // G counts separate groups going round from west. Strong neighbours with an open corner
    // between them are one group; with an own stone in that corner they are two, and then s below
    // becomes 0x20. bound marks a side already joined through a corner.
    int G = sW ? 1 : 0;
    if (nw == Corner::Six) {
        if (!sW && !sN)
            ++G;
        else if (sW && !sN)
            bound[0] = true;
        else if (!sW && sN)
            ++G, bound[1] = true;
        else
            bound[0] = bound[1] = true;
    } else if (nw == Corner::Other) {
        if (sW && sN)
            bound[0] = bound[1] = true;
        else if (sN)
            ++G;
    } else if (sN) {
        ++G;
    }
    // Carries the count over a corner from side x, already counted, to the next side y.
    auto middle = [&](Corner corner, int x, int y) {
        const bool sx = sides[static_cast<std::size_t>(x)].strong;
        const bool sy = sides[static_cast<std::size_t>(y)].strong;
        const bool bx = bound[static_cast<std::size_t>(x)];
        if (corner == Corner::NotExamined) {
            if (sy) ++G;
            return;
        }
        if (corner == Corner::Six) {
            if (!sx && !sy && !bx)
                ++G;
            else if (sx && !sy && bx)
                ++G;
            else if (sy && (bx || !sx))
                ++G, bound[static_cast<std::size_t>(y)] = true;
            else if (sx && sy)
                bound[static_cast<std::size_t>(y)] = true;
            return;
        }
        if (sy && (bx || !sx))
            ++G;
        else if (sx && sy)
            bound[static_cast<std::size_t>(y)] = true;
    };
    middle(ne, 1, 2);
    middle(se, 2, 3);
    // The last corner closes the ring. If west and south are both strong and neither is bound,
    // they were counted as two groups and become one here.
    if (sw != Corner::NotExamined) {
        if (bound[0] || bound[3]) {
            if (sw == Corner::Six && ((sW && bound[0] && !sS) || (sS && bound[3] && !sW))) ++G;
        } else if (sW && sS) {
            --G;
        } else if (!sW && !sS && sw == Corner::Six) {
            ++G;
        }
    }
    const int s = std::max(G, 0) * 0x10;
    const int weightSoFar = K * 0x10;
    const int candidate = emptyCandidateValue(q);
    // The value of an empty vital point. For joining points it is the small number that valueVital
    // raises by 12; for others it is the full value, up to 12.
    auto weightRule = [&](int flags) {
        if (weightSoFar >= 0x30 || (flags & 4)) return 6;
        const int plain = candidate & ~0x40;
        if (flags >= 0x20) return plain == 12 ? 6 : plain == 16 ? 5 : plain == 9 ? 4 : 3;
        if (candidate >= 76 || plain >= 16) return 12;
        if (plain >= 12) return weightSoFar >= 0x10 ? 12 : 9;
        if (plain >= 10) return 9;
        return flags >= 0x10 ? 9 : plain;
    };
    int flags = 0;
    int value = 0;
    // For enemy stones, bit 0x04 is set when the stone joins two groups or is of class 6 and up,
    // which opens the way to the reader.
    if (stoneQ) {
        if (s >= 0x20) {
            flags = c6 == 0 ? 0x24 : c6 == 1 ? 0x26 : 0x44;
            value = 12;
        } else if (cq >= 6) {
            flags = s | 0x0C;
            value = flags < 0x10 && specials == 1 ? 6 : 12;
        } else {
            if (specials == 1) return std::nullopt;
            flags = s;
            value = 6;
        }
    } else if (s >= 0x20) {
        if (c6 < 2) {
            flags = 0x22;
            value = weightRule(flags);
        } else if (cq < 6 && !class6Stone) {
            flags = 0x40;
            value = 3;
        } else if (cq < 9) {
            flags = 0x28;
            value = weightRule(flags);
        } else {
            // A stone of u's colour that may stand there; when it may not,
            // whether q is u's eye: every neighbour u's stone or off the board.
            const TrialResult t = core_.TryMove(q, pos_.ViewFlip ? 3 - colour_ : colour_);
            // With the view flipped the board holds the colours swapped, so the trial uses the
            // opposite one.
            if (t.legal()) {
                flags = cq == 9 ? 0x3C : 0x2C;
                value = weightRule(flags);
            } else {
                flags = 0x34;
                const bool eye =
                    std::all_of(WestFirst.begin(), WestFirst.end(), [&](int d) { return ownOrOff(q + d); });
                // A move barred by ko alone proves no eye, so it gets 0 like a point that is not
                // enclosed.
                value = eye && t.outcome != TrialOutcome::KoForbidden ? 4 : 0;
            }
        }
        if (flags >= 0x20 && flags != 0x40 && flags != 0x34 && value >= 4 && value <= 6 && cq < 6) value = 3;
    } else if (cq != 6) {
        return std::nullopt;
    } else if (s >= 0x10 && class5) {
        flags = s | 0x08;
        value = weightSoFar >= 0x30 ? 15 : 12;
    } else {
        flags = s;
        value = weightSoFar >= 0x20 ? 12 : weightRule(flags);
    }
    // The point itself is counted only now, since the values above go by its neighbours. The count
    // is capped at 15 to fit its part of the weight.
    if (cq == 6) ++K;
    return Descriptor{flags, dirs, (std::min(K, 15) << VitalCountShift) | (value & VitalValueField)};
}

}  // namespace nuvrad
