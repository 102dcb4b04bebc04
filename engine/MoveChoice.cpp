// The move choice of the core and its position values: the score
// with komi and the mood, the full judgment and the evaluation of every
// point, the value curves, the pair list, the candidate value with its
// trial, and the choice itself (slot 38) with its ko threats and neutral
// moves.

#include "Core.h"
#include "CoreStateGuard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nuvrad {

namespace {

// Entry k is about 256 times 2 to the power -k/4, so four steps halve a value; whole halvings are
// left to the shift in valueCurve.
constexpr std::array<int, 4> CurveFactors{256, 215, 181, 152};
// Neighbours are read without a range check; the OffBoard cells around the grid stop the scans.
constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};

// The evaluation tables keep signed values in unsigned bytes: a stored 0xFF reads as -1. Comparing
// the raw bytes would rank negative values highest.
int signedByte(std::uint8_t v) { return static_cast<std::int8_t>(v); }

// Parity of the low seven bits in two's complement, so a value and its negative can differ: 6
// (110) is even, while -6 (1111010) has five bits set and is odd.
bool oddLowSeven(int a) { return (__builtin_popcount(static_cast<unsigned>(a) & 0x7F) & 1) != 0; }

int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

// Scales a by a strength s. A negative s shrinks it by one and a half quarter-halvings a step: s =
// -8 gives k = 12, a shift of 11 and factor 256, so 32 becomes 4. A positive s adds a gain that
// flattens out as a grows, approaching four times the table entry. Callers here pass an a of zero
// or more.
int Core::valueCurve(int a, int s) {
    if (s < 0) {
        const int n = -s;
        const int k = n + (n + 1) / 2;
        const int shift = 8 + k / 4;
        // Reached from s = -61 downward, where the rest would round to nothing and the shift would
        // outgrow the arithmetic.
        if (shift >= 31) return 0;
        const long long product = static_cast<long long>(a) * CurveFactors[static_cast<std::size_t>(k % 4)];
        const long long half = 1LL << (shift - 1);
        // The magnitude is rounded and the sign put back, so equal values of opposite sign shrink
        // alike.
        return static_cast<int>(product >= 0 ? (product + half) >> shift : -((-product + half) >> shift));
    }
    const int g = ValueCurveGains[static_cast<std::size_t>(std::min(s, 20))];
    return a + (2 * a * g) / (128 + a / 2);
}

int Core::scoreWithKomi() const {
    // Half the stored komi is added, rounded down: 13 adds 6. A positive sum favours colour 1.
    int s = pos_.ScoreDifference + (choice_.Komi >> 1);
    if (pos_.header.RuleByte == 1) s -= pos_.header.HandicapCount;
    return s;
}

// The mood counts how often the lead doubles the threshold: with a threshold of 10, a score of 45
// passes 10, 20 and 40 and gives 3. Mood is seen from colour 1 and MoverMood from the side to
// move. Threshold must be set before the call.
void Core::computeMood() {
    MoveChoiceTables& t = choice_;
    const int threshold = (pos_.header.HalfSize + 1) / 2 + t.Threshold;
    const int s = scoreWithKomi();
    auto doublings = [&](int v) {
        if (v < threshold) return 0;
        int mood = 1;
        long long d = 2LL * threshold;
        while (d <= 0x7FFF && v >= d) {
            ++mood;
            d *= 2;
        }
        return mood;
    };
    t.Mood = s >= 0 ? doublings(s) : -doublings(-s);
    t.MoverMood = pos_.SideToMove == 1 ? t.Mood : -t.Mood;
}

// Keeps the evaluation of the real position. valueByFormula reads AreaValue and KoPoint from here,
// not from the live tables, so follow-ups valued inside a trial are still judged by the areas
// before the move.
void Core::snapshotEvaluation() {
    ChoiceSnapshot& s = choice_.snapshot;
    s.PointGroup = pos_.PointGroup;
    s.AreaValue = pos_.AreaValue;
    s.TerritoryValue = pos_.TerritoryValue;
    s.GroupState = pos_.GroupState;
    s.GroupValueA = pos_.GroupValueA;
    s.GroupValueB = pos_.GroupValueB;
    s.HeaderWords = pos_.header.HeaderWords;
    s.KoPoint = pos_.header.KoPoint;
}

// The header words and the ko point are kept for comparison and are not written back here.
void Core::restoreEvaluationSnapshot() {
    const ChoiceSnapshot& s = choice_.snapshot;
    pos_.PointGroup = s.PointGroup;
    pos_.AreaValue = s.AreaValue;
    pos_.TerritoryValue = s.TerritoryValue;
    pos_.GroupState = s.GroupState;
    pos_.GroupValueA = s.GroupValueA;
    pos_.GroupValueB = s.GroupValueB;
}

void Core::evaluatePointForBoth(int point) {
    // Slot 79 (CorePointJudgment): the pattern loaded, the colour argument 0,
    // the candidate values of the search modules for colour 1 and colour 2.
    const std::uint8_t evaluated = search_.SideToEvaluate;
    // With colour 1 as the evaluated side the pair comes back as colour 1, then colour 2, which is
    // the order of the two tables. The caller's side is put back afterwards.
    search_.SideToEvaluate = 1;
    const auto [one, two] = searchCandidateValues(point);
    search_.SideToEvaluate = evaluated;
    choice_.EvalCurrent1[point] = static_cast<std::uint8_t>(std::clamp(one, -127, 127));
    choice_.EvalCurrent2[point] = static_cast<std::uint8_t>(std::clamp(two, -127, 127));
}

void Core::judgeAndEvaluate() {
    // The chain verdicts read afresh, kept for the estimate, and the evaluation on them.
    JudgeChains();
    sw_.LastChainId = 0;
    keepJudgment();
    EvaluateForJudgment();
}

void Core::fullJudgment() {
    // Slot 65, with the ko point cleared for the time.
    PositionHeader& h = pos_.header;
    // The ko fields are put back before estimateScore and the point evaluations, so just the
    // judgment runs without the ko.
    const std::uint16_t ko = h.KoPoint;
    const std::uint8_t koColour = h.KoColour;
    h.KoPoint = 0;
    h.KoColour = 0;
    judgeAndEvaluate();
    h.KoPoint = ko;
    h.KoColour = koColour;
    estimateScore();
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t cell = pos_.CoreBoard[p];
        if (cell == OffBoard) continue;
        if (cell != 0) {
            // Stones get a code in place of a value. Readers must test isStoneCode before taking
            // the byte as signed, or a stone would look like a strongly negative point.
            const auto code = static_cast<std::uint8_t>(0x80 + (cell & 1));
            choice_.EvalCurrent1[p] = code;
            choice_.EvalCurrent2[p] = code;
            continue;
        }
        evaluatePointForBoth(p);
    }
}

void Core::refreshEvaluations() {
    // Slot 55.
    EvaluateForJudgment();
    estimateScore();
    // The mood of the last choice must not tint these evaluations. Copying current to previous
    // also means that no point appears to have dropped since the last turn.
    choice_.MoverMood = 0;
    snapshotEvaluation();
    choice_.EvalPrevious1 = choice_.EvalCurrent1;
    choice_.EvalPrevious2 = choice_.EvalCurrent2;
    const int side = pos_.header.EngineColour;
    if (side != 1 && side != 2) return;
    const std::uint8_t evaluated = search_.SideToEvaluate;
    search_.SideToEvaluate = static_cast<std::uint8_t>(side);
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        std::uint8_t& marks = pos_.PointMarks[p];
        // Points inside a library area are left alone and keep their marks; the others have their
        // marks cleared once evaluated.
        if (pos_.CoreBoard[p] != 0 || (marks & MarkEvaluate) == 0 || (marks & MarkLibraryArea) != 0) continue;
        searchEvaluatePoint(p, marks);
        marks = 0;
    }
    search_.SideToEvaluate = evaluated;
}

// Out-of-range points and pairs beyond the capacity are dropped silently. The swap puts the point
// of the side to move first, which is what trialValue matches against its candidate; the flag sits
// in the high byte of the second word.
void Core::appendMovePair(int first, int second, std::uint8_t flag) {
    MovePairList& list = choice_.pairs;
    if (first <= 0 || first > LastPoint || second <= 0 || second > LastPoint || list.count >= MovePairList::Capacity)
        return;
    if (pos_.MoveColour != pos_.SideToMove) std::swap(first, second);
    list.pairs[static_cast<std::size_t>(list.count++)] = {static_cast<std::uint16_t>(first),
                                                          static_cast<std::uint16_t>(second | (flag << 8))};
}

std::uint8_t& Core::primaryValue(int point) {
    // The mover's own table of the move value pair (see ThinkTables.h).
    return pos_.SideToMove == 1 ? pos_.PointValue1[point] : pos_.PointValue2[point];
}

// Both accessors return references because the choice also writes through them. They follow
// SideToMove, so changing it exchanges the two tables.
std::uint8_t& Core::secondaryValue(int point) {
    return pos_.SideToMove == 1 ? pos_.PointValue2[point] : pos_.PointValue1[point];
}

bool Core::replacementTaken(int chosen, int replacement, int side) {
    if (replacement == chosen || !isGridPoint(replacement)) return false;
    // If the chosen move is the ko point or unplayable, the replacement is not used and the chosen
    // point goes on to the legality test in cleanUpChoice.
    if (chosen == pos_.header.KoPoint || illegalFor(chosen, side)) return false;
    // A replacement the side cannot play would end the choice as a pass.
    return !illegalFor(replacement, side);
}

bool Core::illegalFor(int point, int colour) {
    if (!isEmpty(point)) return true;
    // The probe can change the ko fields, so the guard puts them back when the method returns.
    const KoFieldsGuard keepKo(pos_.header);
    return !probe(point, colour).placed;
}

// The candidate value of a point for SideToMove by its formula, before any
// trial.
Core::FormulaValue Core::valueByFormula(int p) {
    FormulaProbe probed;
    return valueByFormula(p, primaryValue(p), probed);
}

int Core::formulaBound(int p) {
    // The mover's value at p only falls: the largest formula value over
    // every primary value up to the present one. The self-atari probe does
    // not depend on it and runs once.
    FormulaProbe probed;
    int bound = -1;
    // The largest value need not be at the highest e: a lower e can fall under the estimate and be
    // blended upward in the formula, so the whole range is tried.
    for (int e = primaryValue(p); e >= 0; --e) bound = std::max(bound, valueByFormula(p, e, probed).value);
    return bound;
}

bool Core::formulaCanReach(int p, int floor) {
    FormulaProbe probed;
    const int primary = primaryValue(p);
    const int secondary = secondaryValue(p);
    // Tries the present marks and MarkSettled, because a settled point is valued with fixed
    // strengths and may score higher. Both values may fall independently, hence the nested loops;
    // the shared probe keeps the placement to a single one.
    for (const std::uint8_t marks : {pos_.PointMarks[p], MarkSettled})
        for (int e = primary; e >= 0; --e)
            for (int m = secondary; m >= 0; --m)
                if (valueByFormula(p, e, m, marks, probed).value >= floor) return true;
    return false;
}

Core::FormulaValue Core::valueByFormula(int p, int primary, FormulaProbe& probed) {
    return valueByFormula(p, primary, secondaryValue(p), pos_.PointMarks[p], probed);
}

// Primary and secondary values are centred on 0x20: what lies above is a gain for the mover, or a
// gain denied to the opponent. The steps adjust e and m, split them into two terms, find a
// strength for each and add both through valueCurve. A final result tells candidateValue to skip
// the trial.
Core::FormulaValue Core::valueByFormula(int p, int primary, int secondary, std::uint8_t marks, FormulaProbe& probed) {
    const MoveChoiceTables& t = choice_;
    const int side = pos_.SideToMove;
    const int other = 3 - side;
    FormulaValue out;
    int e = primary;
    int m = secondary;
    out.e = e;
    out.m = m;
    if (e == 0) {
        out.final = true;
        return out;
    }
    const int strength = (side == 1 ? t.Strength1 : t.Strength2)[p];
    // A shortfall in strength counts double against the opponent's value: 0x1C takes 8 from m,
    // down to 0 at the lowest.
    if (strength < 0x20) m = std::max(0, m - 2 * (0x20 - strength));

    const std::uint8_t selfAtari = control_.SelfAtariCount;
    if (selfAtari != 0xFF) {
        // The probe depends on the point and the side but not on e or m, so a caller trying many
        // values reuses its result.
        if (!probed.known) {
            const KoFieldsGuard keepKo(pos_.header);
            const PlacementResult r = probe(p, side);
            probed.known = true;
            probed.weak = !r.placed || r.liberties < 2;
            probed.koTaken = t.snapshot.KoPoint != 0 && pos_.header.KoPoint == 0;
            probed.joins = lists_.friendCount > 1;
        }
        const int c = selfAtari;
        if (probed.weak) {
            if (!probed.koTaken) {
                const int shift = std::min(c + 1, 31);
                // A move left with fewer than two liberties loses most of its gain: with c = 1, an
                // e of 64 becomes 32 + (32 >> 2) - 2 = 38. The exception is a move after which the
                // ko of the snapshot is gone.
                e = e > 0x20 ? 0x20 + ((e - 0x20) >> shift) - (c + 1) : e - (c + 1);
                e = std::max(e, 0);
            }
        } else if (probed.joins && c != 0) {
            e = std::min(e + 1, 0xFF);
        }
        if (e == 0) {
            out.e = e;
            out.final = true;
            return out;
        }
    }

    bool raised = false;
    // Where the two values together show something at stake, e is averaged with the estimate. If
    // the previous evaluation was positive, the estimate is first divided by the curve's growth: e
    // = 40, an estimate of 60 and a grown value of 48 give 50, and a mean of 45.
    if (e + m > 0x40) {
        int estimate = (side == 1 ? t.Estimate1 : t.Estimate2)[p];
        if (estimate > e) {
            const int previous = signedByte((side == 1 ? t.EvalPrevious1 : t.EvalPrevious2)[p]);
            if (previous > 0) {
                const int grown = valueCurve(e, previous);
                if (grown > 0) estimate = estimate * e / grown;
            }
            const int mean = (e + estimate) / 2;
            if (mean > e) {
                e = mean;
                raised = true;
            }
        }
        int theirs = (other == 1 ? t.Estimate1 : t.Estimate2)[p];
        bool useTheirs = true;
        // If the mover's value was not raised, the opponent's estimate counts half above 0x20: 72
        // becomes 52.
        if (!raised) {
            if (theirs <= 0x20)
                useTheirs = false;
            else
                theirs = (theirs - 0x20) / 2 + 0x20;
        }
        if (useTheirs && theirs > m) {
            const int mean = (m + theirs) / 2;
            if (mean > m) m = std::min(mean, 2 * (m - 0x20) + e);
        }
    }
    out.e = e;
    out.m = m;

    // A term that does not apply stays at -1. With both values at 0x20 or more, both terms count
    // in full.
    const int e1 = e - 0x20;
    const int m1 = m - 0x20;
    int first = -1;
    int second = -1;
    if (e1 >= 0 && m1 >= 0) {
        first = e1;
        second = m1;
    } else if (e1 >= 0) {
        // The opponent's shortfall is taken from the mover's gain once: e = 40 and m = 28 give 8 +
        // 1 - 4 = 5.
        first = e1 + 1 - (-m1);
        if (first < 0) {
            out.value = 0;
            out.final = true;
            return out;
        }
    } else if (m1 <= 0) {
        out.final = true;
        return out;
    } else {
        // The mover's own shortfall counts twice: m = 42 and e = 28 give 10 + 1 - 8 = 3.
        second = m1 + 1 - 2 * (-e1);
        if (second < 0) {
            out.final = true;
            return out;
        }
    }

    // The strengths of the two terms.
    const int area = t.snapshot.AreaValue[p];
    // The area is positive for colour 1; here it is turned to the mover's view. The unturned value
    // is still needed below, where it is compared with Mood.
    const int areaFromMover = side == 1 ? area : -area;
    int s1 = 6;
    int s2 = 6;
    if ((marks & MarkSettled) == 0) {
        const int pv = signedByte((side == 1 ? t.EvalPrevious1 : t.EvalPrevious2)[p]);
        const int qv = signedByte((other == 1 ? t.EvalPrevious1 : t.EvalPrevious2)[p]);
        const int current = signedByte((side == 1 ? t.EvalCurrent1 : t.EvalCurrent2)[p]);
        // Set when a positive evaluation has since fallen. Such a point is then spared both the
        // area adjustment and the library deductions.
        const int d = (pv > 0 && pv > current) ? 1 : 0;
        int q2 = 0;
        if (qv <= pv) {
            q2 = (qv + pv) / 2;
        } else {
            const int x = 3 * qv + pv;
            const int mag = x < 0 ? -x : x;
            // Three parts of the opponent's evaluation to one of the mover's, rounded to the
            // nearest on the magnitude: 5 and 0 give 15 / 4, which becomes 4.
            const int r = (mag / 2 + 1) / 2;
            q2 = x < 0 ? -r : r;
        }
        int a1 = 0;
        int a2 = 0;
        if (pv < 6 && d == 0 && t.AdjustGate[p] == 0) {
            const int A = area;
            if (A >= -2 && A <= 2) {
                a1 = a2 = 0;
            } else if (oddLowSeven(A)) {
                a1 = A;
                a2 = -4;
            } else {
                // Traced for area 5, side 1 and mood 0: tt starts at 1 and rises to 2 because the
                // area is the mover's, so a1 and a2 are -2; the extra 1 then falls on the
                // opponent's term and makes a2 -3.
                const int clamped = std::clamp(A, -6, 6);
                int tt = std::max((clamped < 0 ? -clamped : clamped) - 4, 0);
                bool raise = true;
                const int mood = t.Mood;
                if (mood != 0) {
                    const int k = std::clamp(mood, -2, 2);
                    const int absK = k < 0 ? -k : k;
                    // A mood of the same sign as the area lowers the penalty, an opposite one
                    // raises it. When the reduction goes past zero, raise is cleared so that the
                    // later step for the mover's area does not bring it back.
                    if (sign(mood) == sign(A)) {
                        tt -= absK;
                        if (tt < 0) {
                            tt = 0;
                            raise = false;
                        }
                    } else if (A > 0 && mood < 0) {
                        tt += absK - 1;
                    } else if (A < 0 && mood > 0) {
                        tt += absK;
                    }
                }
                if (raise && areaFromMover >= 4) ++tt;
                a1 = a2 = -tt;
                const int absA = A < 0 ? -A : A;
                if (absA >= 5) {
                    int amount = absA == 5 ? 1 : 2;
                    if (mood != 0 && sign(mood) == sign(A)) amount >>= std::min(mood < 0 ? -mood : mood, 31);
                    // The term of the colour that A does not favour.
                    const int favoured = A > 0 ? 1 : 2;
                    if (side == favoured)
                        a2 -= amount;
                    else
                        a1 -= amount;
                }
            }
            // The better the evaluation, the less the adjustment counts. Shifting a negative
            // number rounds down, so a penalty stays at -1 or lower: -3 shifted by 2 gives -1.
            if (pv > 1) a1 >>= std::min(pv / 2, 31);
            if (q2 > 1) a2 >>= std::min(q2 / 2, 31);
        }
        s1 = pv + a1;
        s2 = q2 + a2;
        if (d == 0) {
            if ((marks & MarkLibraryArea) && !(marks & MarkLibraryLine)) {
                s1 -= 2;
                // A library area costs 2 on both strengths. A library line presses them much
                // lower: a strength of 8 becomes -2 and one of -4 becomes -5.
                s2 -= 2;
            } else if (marks & MarkLibraryLine) {
                if (s1 >= -4) s1 = s1 / 4 - 4;
                if (s2 >= -4) s2 = s2 / 4 - 4;
            }
        }
        // A mover who is ahead gives less weight to the own gain and more to what the opponent
        // would gain at the point; one who is behind does the reverse.
        s1 -= t.MoverMood;
        s2 += t.MoverMood;
    }
    // Outside the unsettled block, so it reaches settled points too: an area of 4 in the mover's
    // favour turns their strengths of 6 and 6 into 2 and 4.
    if (areaFromMover >= 4 && oddLowSeven(areaFromMover)) {
        s1 -= 4;
        s2 -= 2;
    }
    // A missing term counts as -1, not 0, so a lone term is worth one less; the sum is kept from
    // going below 0.
    const int termOne = first < 0 ? -1 : valueCurve(first, s1);
    const int termTwo = second < 0 ? -1 : valueCurve(second, s2);
    out.value = std::max(termOne + termTwo, 0);
    return out;
}

int Core::trialValue(int p, int own, bool slow, int floor, bool& cut) {
    // The candidate value by trial: the candidate played, its
    // follow-up points valued in the new position, the position restored.
    const int side = pos_.SideToMove;
    const int level = pos_.header.Level;
    std::array<int, 96> ups{};
    int count = 0;
    // Follow-ups may come from several sources, so duplicates, the candidate itself and points off
    // the grid are refused here. Beyond 96 points the rest are dropped.
    auto add = [&](int q) {
        if (!isGridPoint(q) || q == p || count >= static_cast<int>(ups.size())) return;
        for (int i = 0; i < count; ++i)
            if (ups[static_cast<std::size_t>(i)] == q) return;
        ups[static_cast<std::size_t>(count++)] = q;
    };
    // Must come before the placement and the change of RecordCaptures: its destructor undoes the
    // trial on every return path.
    CoreStateGuard guard(*this);
    sw_.RecordCaptures = 0;
    search_.SearchRecordedPoint = static_cast<std::uint16_t>(p);
    const PlacementResult r = placeChecked(p, side, true);
    // An unplayable candidate keeps its formula value. cut is not written on this path, so the
    // caller has to initialise it.
    if (!r.placed) return own;
    EvaluateCounting(side);
    // Recorded pairs are the preferred source. The edge follow-ups and changed neighbours below
    // are used when no pair names p as its first point.
    for (int i = 0; i < choice_.pairs.count; ++i)
        if (choice_.pairs.pairs[static_cast<std::size_t>(i)].first == p)
            add(wordPoint(choice_.pairs.pairs[static_cast<std::size_t>(i)].second));
    if (count == 0) {
        Pattern pattern{};
        // Loading a pattern may leave the view turned, so rotation and flip are saved here and put
        // back after the edge follow-ups.
        const std::uint8_t rotation = pos_.ViewRotation;
        const std::uint8_t flip = pos_.ViewFlip;
        if (LoadPattern(p, pattern)) {
            FollowUps edge;
            EdgeFollowUps(p, pattern, edge);
            for (int i = 0; i < edge.count; ++i) add(wordPoint(edge.words[static_cast<std::size_t>(i)]));
        }
        pos_.ViewRotation = rotation;
        pos_.ViewFlip = flip;
        // The nearest neighbourhood points whose state the move changed, that
        // are not yet settled and that the mover does not rate negative.
        const EdgeMask mask = edgeMask(p);
        const PointMap& current = side == 1 ? choice_.EvalCurrent1 : choice_.EvalCurrent2;
        for (int i = 0; i < 20; ++i) {
            // Masked neighbours are skipped before q indexes the tables.
            if (mask[static_cast<std::size_t>(i)] != 0) continue;
            const int q = p + NeighbourOffsets[static_cast<std::size_t>(i)];
            const int now = pos_.AreaValue[q];
            if (pos_.CoreBoard[q] != 0 || now == choice_.snapshot.AreaValue[q] || now >= 5 || now <= -5) continue;
            if (isStoneCode(current[q]) || signedByte(current[q]) < 0) continue;
            add(q);
        }
    }
    // The points the local search would read come last, the most promising
    // first: a reading only lowers the mover's value at its point and leaves
    // the other points as they were, so a point whose formula cannot beat
    // the best found so far whatever the reading gives needs none. Nor does
    // one that cannot reach the floor once the candidate's own value is
    // positive: the value is then known to lie below the floor. The slow
    // way, a point that is not evaluated in full only has its values
    // lowered, so it is left out when no lower values reach the floor.
    std::array<std::pair<int, int>, 96> reads{};
    int readCount = 0;
    const std::uint8_t moverBit = side == 1 ? 0x01 : 0x02;
    int best = own;
    bool skipped = false;
    // A reading needs to tell its value exactly only above the best so far,
    // and once the candidate's own value is positive only from the floor up:
    // a value then left below the floor is known to lie there.
    bool belowFloor = false;
    auto read = [&](int q, int& v) {
        int above = best;
        // The floor counts only while own is positive, since best is then at least 1 and its sign
        // is already known. Starting from floor - 1 keeps values from the floor upward exact.
        if (own > 0 && floor > best + 1) {
            above = floor - 1;
            belowFloor = true;
        }
        return searchLocalReading(q, side, v, above);
    };
    for (int i = 0; i < count; ++i) {
        const int q = ups[static_cast<std::size_t>(i)];
        // The table belongs to the position after the move, so a follow-up may have been filled in
        // the meantime.
        if (!isEmpty(q)) continue;
        std::uint8_t& marks = pos_.PointMarks[q];
        int v = -1;
        if (level >= 6 && (marks & MarkAnswer)) {
            if (slow) {
                if (own > 0 && !(marks & MarkEvaluate) && !formulaCanReach(q, floor)) {
                    skipped = true;
                    continue;
                }
                searchEvaluatePoint(q, marks);
            } else if (marks & moverBit) {
                // Readings are put off until the cheaper points have raised best; many may then be
                // skipped by their bound.
                reads[static_cast<std::size_t>(readCount++)] = {formulaBound(q), q};
                continue;
            }
            if (!read(q, v)) v = valueByFormula(q).value;
        } else {
            v = valueByFormula(q).value;
        }
        best = std::max(best, v);
    }
    // The stable sort keeps points with equal bounds in the order they were found, so the result
    // does not depend on the library.
    std::stable_sort(reads.begin(), reads.begin() + readCount,
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    cut = skipped && best < floor;
    // With own 10, floor 40 and bounds 60 and 35: the first is read and gives 20; 35 still beats
    // 20 but lies below the floor, so the loop stops with cut set and 20 is returned.
    for (int i = 0; i < readCount && reads[static_cast<std::size_t>(i)].first > best; ++i) {
        if (own > 0 && reads[static_cast<std::size_t>(i)].first < floor) {
            cut = true;
            break;
        }
        const int q = reads[static_cast<std::size_t>(i)].second;
        int v = -1;
        if (!read(q, v)) v = valueByFormula(q).value;
        best = std::max(best, v);
    }
    cut = cut || (belowFloor && best < floor);
    return best;
}

// Values are cached by point and by kind, with the floor they were cut at. A stored floor of 0
// marks an exact value; it cannot be mistaken for a cut, because a cut needs an own value above 0
// and a best below the floor, so that floor is at least 2.
int Core::candidateValue(int p, bool slow, int floor) {
    MoveChoiceTables& t = choice_;
    const auto at = static_cast<std::size_t>(p);
    std::uint8_t& marks = pos_.PointMarks[p];
    const std::uint8_t bit = slow ? MarkSlowCached : MarkFastCached;
    auto& cache = slow ? t.SlowValue : t.FastValue;
    auto& cutAt = slow ? t.SlowFloor : t.FastFloor;
    // A value cut at a floor serves a caller whose floor is as high. A fast
    // value that a slow one gave is valued again the slow way.
    if (marks & bit) {
        // A value cut at 40 tells that the true one is below 40. That is enough for a caller with
        // floor 50, but not for one with floor 30, for whom it is worked out again.
        if (cutAt[at] == 0 || floor >= cutAt[at]) return cache[at];
        if (!slow && (marks & MarkSlowCached)) return candidateValue(p, true, floor);
    }
    const FormulaValue f = valueByFormula(p);
    int v = f.value;
    bool cut = false;
    if (!f.final && v >= 0 && pos_.header.Level > 1) v = trialValue(p, v, slow, floor, cut);
    // A zero without any gain for the mover becomes -1, which the scan skips; a zero that still
    // rests on a primary value above 0x20 stays a possible move.
    if (v == 0 && (f.e < 0x20 || (f.e == 0x20 && f.m < 0x20))) v = -1;
    const std::int16_t floorKept = cut ? static_cast<std::int16_t>(floor) : std::int16_t{0};
    cache[at] = static_cast<std::int16_t>(v);
    cutAt[at] = floorKept;
    marks |= bit;
    // The slow value replaces the fast one, so a scan repeated after a re-check sees the lower
    // result. chooseMove relies on this.
    if (slow) {
        t.FastValue[at] = static_cast<std::int16_t>(v);
        t.FastFloor[at] = floorKept;
        marks |= MarkFastCached;
    }
    return v;
}

bool Core::candidateNegative(int p) {
    // A value cut at a floor is at least 1.
    if ((pos_.PointMarks[p] & MarkFastCached) && choice_.FastFloor[static_cast<std::size_t>(p)] != 0) return false;
    return candidateValue(p, false) < 0;
}

void Core::CorePatternPass(int /*argument*/) {
    // The pass has one form; its argument (1 from every caller) selects none.
    const PointMap& marks = pos_.PointMarks;
    const int ko = pos_.header.KoPoint;
    for (int p = LastPoint; p >= FirstPoint; --p)
        if (pos_.CoreBoard[p] == 0 && p != ko && !(marks[p] & MarkSettled)) patternMatch(p);
}

// Tries the pattern in four turns under two colourings and stops at the first library match. On
// the first and second line a turn is searched when one fixed cell of the pattern holds 3. The
// view rotation is lowered with each turn to stay in step with the pattern, and the caller's view
// is put back at the end.
void Core::patternMatch(int p) {
    Pattern pattern{};
    if (!LoadPattern(p, pattern)) return;
    const int line = pos_.PointLine[p];
    const std::uint8_t rotation = pos_.ViewRotation;
    const std::uint8_t flip = pos_.ViewFlip;
    bool found = false;
    for (int colouring = 0; colouring < 2 && !found; ++colouring) {
        pos_.ViewRotation = 4;
        for (int turn = 0; turn < 4 && !found; ++turn) {
            const bool applies = line <= 1 ? pattern[3] == 3 : line == 2 ? pattern[11] == 3 : true;
            if (applies && searchPatternLibrary(p, line, pattern)) found = true;
            RotatePattern(pattern);
            --pos_.ViewRotation;
        }
        ToggleFlip(pattern);
    }
    pos_.ViewRotation = rotation;
    pos_.ViewFlip = flip;
}

// Ties are broken by the larger primary value, then by the current evaluation. The last comparison
// accepts equality, so among full ties the point scanned later, with the lower index, wins.
bool Core::betterCandidate(int p, int v) const {
    const MoveChoiceTables& t = choice_;
    const int best = pos_.BestMove;
    if (best == 0 || v != t.BestValue) return v > t.BestValue;
    const PointMap& own = pos_.SideToMove == 1 ? pos_.PointValue1 : pos_.PointValue2;
    if (own[p] != own[best]) return own[p] > own[best];
    const PointMap& current = pos_.SideToMove == 1 ? t.EvalCurrent1 : t.EvalCurrent2;
    return signedByte(current[p]) >= signedByte(current[best]);
}

void Core::scanCandidates(bool secondPass) {
    MoveChoiceTables& t = choice_;
    const int side = pos_.SideToMove;
    const PointMap& previous = side == 1 ? t.EvalPrevious1 : t.EvalPrevious2;
    const PointMap& current = side == 1 ? t.EvalCurrent1 : t.EvalCurrent2;
    auto evaluateAgain = [&](int p) {
        std::uint8_t& marks = pos_.PointMarks[p];
        searchEvaluatePoint(p, marks);
        // The cached values rest on the old evaluation, so their marks must go or candidateValue
        // would return them unchanged.
        marks &= static_cast<std::uint8_t>(~(MarkFastCached | MarkSlowCached | MarkEvaluate));
    };
    for (int p = LastPoint; p >= FirstPoint; --p) {
        if (pos_.CoreBoard[p] != 0 || p == pos_.header.KoPoint) continue;
        const std::uint8_t marks = pos_.PointMarks[p];
        // A point marked by the library line takes part only if its evaluation has fallen since
        // the last turn.
        if ((marks & MarkLibraryLine) && !(signedByte(previous[p]) > signedByte(current[p]))) continue;
        // Only whether a value beats the best matters here: a value below
        // the best may come back cut.
        int v = candidateValue(p, false, t.BestValue);
        if (v < 0) {
            // On the first pass a negative point is dropped as it is. The second pass evaluates it
            // once more if it is still marked for that.
            if (!secondPass || !(pos_.PointMarks[p] & MarkEvaluate)) continue;
            evaluateAgain(p);
            v = candidateValue(p, false, t.BestValue);
            if (v < 0) continue;
        }
        if (!betterCandidate(p, v)) continue;
        // Full evaluation is put off until a point would become the best. It then has to win again
        // with its new value, otherwise a stale value could take the lead.
        if (pos_.PointMarks[p] & MarkEvaluate) {
            evaluateAgain(p);
            v = candidateValue(p, false, t.BestValue);
            if (v < 0 || !betterCandidate(p, v)) continue;
        }
        pos_.BestMove = static_cast<std::uint16_t>(p);
        t.BestValue = static_cast<std::int16_t>(v);
        t.ChoiceState = static_cast<std::uint8_t>((t.ChoiceState & ChoiceSecondPass) | 3);
    }
}

void Core::koThreats() {
    // Ko threats. The counting modules that value a threat are not built
    // (they count nothing yet); a threat is valued by
    // the stones of the smallest opponent chain it puts in atari, 8 a stone.
    MoveChoiceTables& t = choice_;
    const int ko = pos_.header.KoPoint;
    if (ko == 0 || !isEmpty(ko)) return;
    const int side = pos_.SideToMove;
    int koValue = valueByFormula(ko).value;
    if (pos_.header.Level >= 6) koValue = std::max(koValue, valueByFormula(ko).value);
    // Threats are looked for only when the ko is worth more than the best move found so far.
    if (koValue <= t.BestValue) return;
    int bestThreat = 0;
    int bestThreatValue = t.BestValue;
    for (int q = LastPoint; q >= FirstPoint; --q) {
        if (!isEmpty(q) || q == ko) continue;
        const int area = pos_.AreaValue[q];
        // Points at the mover's own extreme area value are not tried as threats.
        if ((side == 1 && area == 8) || (side == 2 && area == -8)) continue;
        interruptCheck();
        int value = 0;
        {
            CoreStateGuard guard(*this);
            sw_.RecordCaptures = 0;
            const PlacementResult r = placeChecked(q, side, true);
            if (!r.placed || r.liberties == 0) continue;
            int smallest = 0;
            for (int d : Sides) {
                const std::uint8_t id = pos_.CoreBoard[q + d];
                // Chains of the opponent left with one liberty count. Taking the smallest makes it
                // harmless that a chain touching q on two sides is seen twice.
                if (id == 0 || id == OffBoard || chainColour(id) == side || pos_.header.ChainLibs[id] != 1) continue;
                const int stones = pos_.header.ChainStones[id];
                smallest = smallest == 0 ? stones : std::min(smallest, stones);
            }
            if (smallest == 0) continue;  // not a threat; a self-atari that threatens nothing is dropped too
            value = 8 * smallest;
        }
        // The first threat that matches the ko is taken at once; weaker ones are kept if they beat
        // the best move. With a ko of 20 and a best of 10, two stones in atari (16) are remembered
        // and three (24) end the search.
        if (value >= koValue) {
            pos_.BestMove = static_cast<std::uint16_t>(q);
            t.BestValue = static_cast<std::int16_t>(value);
            t.ChoiceState = 3;
            return;
        }
        if (value > bestThreatValue) {
            bestThreat = q;
            bestThreatValue = value;
        }
    }
    if (bestThreat != 0) {
        pos_.BestMove = static_cast<std::uint16_t>(bestThreat);
        t.BestValue = static_cast<std::int16_t>(bestThreatValue);
        t.ChoiceState = 3;
    }
}

bool Core::neutralMove() {
    // With no positive best, a neutral move.
    MoveChoiceTables& t = choice_;
    const int side = pos_.SideToMove;
    const int ko = pos_.header.KoPoint;
    const int level = pos_.header.Level;
    for (int p = LastPoint; p >= FirstPoint; --p) {
        if (!isEmpty(p) || p == ko) continue;
        const int territory = pos_.TerritoryValue[p];
        if (primaryValue(p) >= 0x20 || territory < -3 || territory > 3) continue;
        interruptCheck();
        int related = 0;
        // The test may name a related point, and it is that point which is played, provided it
        // touches on a group of the mover that is not judged killed.
        if (searchEndgameTest(p, related) != 0x100) continue;
        if (related == 0 || related == ko || !isGridPoint(related) || !isEmpty(related)) continue;
        if (pos_.PointMarks[related] & MarkEvaluate) searchEvaluatePoint(related, pos_.PointMarks[related]);
        if (primaryValue(related) == 0) continue;
        const int g = t.snapshot.PointGroup[related];
        if (g == 0 || g >= GroupCount || chainColour(g) != side || t.snapshot.GroupState[g] >= GroupKilled) continue;
        if (illegalFor(related, side)) continue;
        // A primary value of 0 makes the formula final at once, so p is not valued again as a
        // candidate of its own.
        primaryValue(p) = 0;
        secondaryValue(p) = 0;
        pos_.BestMove = static_cast<std::uint16_t>(related);
        return true;
    }

    // Ranks a point by a, then by c. Probed points get the number of different chains they touch
    // as a, and a primary value of 0x20 gives c = 1. The others get prim + 3 when the opponent has
    // no value there, and 2 otherwise. False rules the point out.
    auto pairOf = [&](int p, int& a, int& c) {
        const int prim = primaryValue(p);
        const int sec = secondaryValue(p);
        const bool negative = candidateNegative(p);
        bool probeIt = false;
        c = 0;
        if (sec != 0 && prim >= 0x20) {
            probeIt = true;
            c = prim - 0x1F;
        } else if (negative && prim != 0 && pos_.TerritoryValue[p] == 0) {
            probeIt = true;
        }
        // Every point, not only the probed ones, must stay out of either
        // side's territory and not put its own stone in atari: a neutral move
        // that fills an own eye or stands in atari loses what it touches.
        const int territory = pos_.TerritoryValue[p];
        if (territory < -3 || territory > 3) return false;
        const KoFieldsGuard keepKo(pos_.header);
        const PlacementResult r = probe(p, side);
        if (!r.placed || r.liberties <= 1) return false;
        if (!probeIt) {
            a = sec == 0 ? prim + 3 : 2;
            return true;
        }
        std::array<std::uint8_t, 4> ids{};
        int n = 0;
        for (int d : Sides) {
            const std::uint8_t id = pos_.CoreBoard[p + d];
            if (id == 0 || id == OffBoard) continue;
            if (std::find(ids.begin(), ids.begin() + n, id) == ids.begin() + n) ids[static_cast<std::size_t>(n++)] = id;
        }
        a = n;
        return true;
    };
    int chosen = 0;
    int bestA = 0;
    int bestC = 0;
    for (int p = LastPoint; p >= FirstPoint; --p) {
        if (!isEmpty(p) || p == ko) continue;
        int a = 0;
        int c = 0;
        // A probed point that touches no chain has a = 0 and is passed over.
        if (!pairOf(p, a, c) || a < 1) continue;
        if (chosen != 0 && (a < bestA || (a == bestA && c <= bestC))) continue;
        std::uint8_t& marks = pos_.PointMarks[p];
        if ((marks & MarkEvaluate) || (level >= 6 && (marks & MarkAnswer))) {
            searchEvaluatePoint(p, marks);
            marks &= static_cast<std::uint8_t>(~(MarkFastCached | MarkSlowCached | MarkEvaluate | MarkAnswer));
            // The evaluation may have changed the values the ranking came from, so the point has
            // to qualify again before it replaces the chosen one.
            if (!pairOf(p, a, c) || a < 1) continue;
            if (chosen != 0 && (a < bestA || (a == bestA && c <= bestC))) continue;
        }
        chosen = p;
        bestA = a;
        bestC = c;
    }
    pos_.BestMove = static_cast<std::uint16_t>(chosen);
    return chosen != 0;
}

// Leaves the tables ready for the next turn: evaluation marks survive inside library areas alone,
// the previous best is marked for a fresh look if it was not chosen again, and an unplayable
// choice becomes 0, a pass.
void Core::cleanUpChoice() {
    MoveChoiceTables& t = choice_;
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (pos_.CoreBoard[p] == OffBoard) continue;
        std::uint8_t& marks = pos_.PointMarks[p];
        marks = (marks & MarkLibraryArea) ? static_cast<std::uint8_t>(marks & (MarkEvaluate | MarkLibraryArea)) : 0;
    }
    if (t.PreviousBest != 0 && t.PreviousBest != pos_.BestMove && isOnBoard(t.PreviousBest))
        pos_.PointMarks[t.PreviousBest] |= MarkEvaluate;
    t.PreviousBest = pos_.BestMove;
    restoreEvaluationSnapshot();
    if (pos_.BestMove != 0 && illegalFor(pos_.BestMove, pos_.SideToMove)) pos_.BestMove = 0;
}

// Runs as numbered steps whose order matters: evaluations are aged before the snapshot, pattern
// match and evaluations fix the threshold, the threshold fixes the mood, and the scan uses that
// mood. Later steps may replace the scanned move. BestMove and BestValue in the shared state carry
// the result from step to step.
void Core::chooseMove() {
    MoveChoiceTables& t = choice_;
    const int side = pos_.SideToMove;
    const int level = pos_.header.Level;
    PointMap& marks = pos_.PointMarks;

    // 1. Age the evaluations.
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (pos_.CoreBoard[p] == OffBoard) continue;
        const std::uint8_t c1 = t.EvalCurrent1[p];
        if (!isStoneCode(c1)) {
            const int v1 = signedByte(c1);
            const int v2 = signedByte(t.EvalCurrent2[p]);
            const bool hadPositive = (!isStoneCode(t.EvalPrevious1[p]) && signedByte(t.EvalPrevious1[p]) > 0) ||
                                     (!isStoneCode(t.EvalPrevious2[p]) && signedByte(t.EvalPrevious2[p]) > 0);
            // A point stays worth evaluating if it was positive for either side last time, or if
            // neither side now rates it negative; below level 5 one side must also rate it at 2 or
            // more.
            if (hadPositive || (v1 >= 0 && v2 >= 0 && (level >= 5 || v1 >= 2 || v2 >= 2))) marks[p] |= MarkEvaluate;
        }
        t.EvalPrevious1[p] = t.EvalCurrent1[p];
        t.EvalPrevious2[p] = t.EvalCurrent2[p];
    }

    // 2. The last record word, the mood, the snapshot.
    t.LastRecordPoint = 0;
    if (const int words = pos_.MoveRecordLength / 2; words >= 1 && words <= MoveRecordCapacity) {
        const std::uint16_t w = pos_.MoveRecord[static_cast<std::size_t>(words - 1)];
        if (moveKind(w) == 1 || moveKind(w) == 2) t.LastRecordPoint = wordPoint(w);
    }
    // The old mood is cleared because step 4 runs before computeMood sets the new one.
    t.MoverMood = 0;
    snapshotEvaluation();
    pos_.BestMove = 0;
    t.RecheckMove = 0;
    t.LookAheadDepth = 0;
    CoreClearFollowUpGains();
    for (int p = FirstPoint; p <= LastPoint; ++p)
        if (pos_.CoreBoard[p] != OffBoard) marks[p] &= static_cast<std::uint8_t>(~(MarkFastCached | MarkSlowCached));

    // 3. The opening library.
    t.BookValue = -1;
    t.BookPoint = 0;
    const LibraryProposal book = chooseOpeningMove();
    if (book.found && isEmpty(book.point)) {
        // A proposal this strong is played at once if legal. The return bypasses cleanUpChoice, so
        // the snapshot is restored here. Weaker proposals merely become the starting candidate: a
        // value of 20 enters the scan as 100.
        if (book.value >= 0x7F) {
            if (!illegalFor(book.point, side)) {
                primaryValue(book.point) = 0x7F;
                secondaryValue(book.point) = 0xFD;
                for (int p = FirstPoint; p <= LastPoint; ++p)
                    if (pos_.CoreBoard[p] != OffBoard) marks[p] &= static_cast<std::uint8_t>(~MarkLibraryLine);
                pos_.BestMove = static_cast<std::uint16_t>(book.point);
                t.BestValue = static_cast<std::int16_t>(5 * book.value);
                t.ChoiceState = 1;
                t.ChosenBy = ChoiceStep::Library;
                restoreEvaluationSnapshot();
                return;
            }
        } else {
            t.BookPoint = book.point;
            t.BookValue = 5 * book.value;
        }
    }

    // 4. The largest values, the pattern match, the marked points evaluated.
    auto largest = [&](bool own) {
        int best = 0;
        const int colour = own ? side : 3 - side;
        const PointMap& map = colour == 1 ? pos_.PointValue1 : pos_.PointValue2;
        const PointMap& previous = colour == 1 ? t.EvalPrevious1 : t.EvalPrevious2;
        for (int p = FirstPoint; p <= LastPoint; ++p) {
            if (pos_.CoreBoard[p] != 0 || map[p] <= 0x20) continue;
            int v = map[p] - 0x20;
            const int before = isStoneCode(previous[p]) ? 0 : signedByte(previous[p]);
            // Points with a negative previous evaluation count for less, so the threshold does not
            // grow on gains already judged poor.
            if (before < 0) v = valueCurve(v, before);
            best = std::max(best, v);
        }
        return best;
    };
    t.BestPrimary = largest(true);
    t.BestSecondary = largest(false);
    // The list is emptied before the pattern pass, so trialValue does not meet pairs left from an
    // earlier choice.
    t.pairs.count = 0;
    const int ko = pos_.header.KoPoint;
    CorePatternPass(1);
    for (int p = LastPoint; p >= FirstPoint; --p) {
        if (pos_.CoreBoard[p] != 0 || p == ko || (marks[p] & MarkSettled)) continue;
        if (marks[p] & MarkEvaluate) {
            searchEvaluatePoint(p, marks[p]);
            marks[p] &= static_cast<std::uint8_t>(~MarkEvaluate);
        } else {
            // Points not evaluated now are marked instead, which lets scanCandidates evaluate them
            // later if they come to compete for the best.
            marks[p] |= MarkEvaluate;
        }
    }

    // 5. The threshold and the mood.
    t.BestPrimary = largest(true);
    t.BestSecondary = largest(false);
    CoreNoteMoveValueExcesses();
    // Maxima of 48 and 40 give 11, and a BookValue of 100 gives 25, so the threshold is 25; it is
    // capped at 30. Without a proposal BookValue is -1 and its part is 0.
    t.Threshold =
        static_cast<std::uint8_t>(std::min(30, std::max((t.BestPrimary + t.BestSecondary) / 8, (t.BookValue + 1) / 4)));
    computeMood();

    // 6. The starting candidate.
    auto start = [&] {
        pos_.BestMove = static_cast<std::uint16_t>(t.BookPoint);
        t.BestValue = static_cast<std::int16_t>(t.BookPoint != 0 ? t.BookValue : -1);
        t.ChoiceState = t.BookPoint != 0 ? 1 : 3;
    };
    start();

    // 7 and 8. The scan, the slow re-check and the second pass.
    bool secondPass = false;
    // A best move whose slow value falls short starts the scan again, up to three times in a row
    // for the same point. Two points taking turns as best reset that count, so the limit of 64
    // rounds is what ends such a case.
    for (int round = 0; round < 64; ++round) {
        scanCandidates(secondPass);
        const int best = pos_.BestMove;
        if (best != 0 && best != t.BookPoint && t.BestValue > 0 && level >= 6) {
            const int count = wordPoint(t.RecheckMove) == best ? recheckCount(t.RecheckMove) : 0;
            // While a slow value below the best starts the scan again, only
            // whether it falls below matters.
            const int slow = candidateValue(best, true, count < 3 ? t.BestValue : std::numeric_limits<int>::min());
            if (slow < t.BestValue) {
                if (count < 3) {
                    t.RecheckMove = static_cast<std::uint16_t>(best | ((count + 1) << RecheckCountShift));
                    const std::uint8_t state = t.ChoiceState & ChoiceSecondPass;
                    start();
                    // start overwrites ChoiceState, so the mark of the second pass is saved before
                    // it and added back.
                    t.ChoiceState = static_cast<std::uint8_t>(t.ChoiceState | state);
                    continue;
                }
            }
            t.BestValue = static_cast<std::int16_t>(slow);
        }
        // The second pass runs once, when nothing positive was found, and goes on from the present
        // best instead of calling start.
        if (t.BestValue <= 0 && !secondPass) {
            secondPass = true;
            t.ChoiceState |= ChoiceSecondPass;
            continue;
        }
        break;
    }

    const int scanned = pos_.BestMove;
    t.ChosenBy = (t.ChoiceState & ChoiceStepField) == 1 ? ChoiceStep::LibraryKept
                 : (t.ChoiceState & ChoiceSecondPass)   ? ChoiceStep::SecondPass
                                                        : ChoiceStep::Scan;

    // 9. Ko threats.
    koThreats();
    if (pos_.BestMove != scanned) t.ChosenBy = ChoiceStep::KoThreat;

    // 10. The tactical confirmation (RefineChosenMove).
    if (pos_.BestMove != 0 && t.BestValue >= 0) {
        const int chosen = pos_.BestMove;
        const int replacement = searchConfirmMove(chosen);
        if (replacementTaken(chosen, replacement, side)) {
            pos_.BestMove = static_cast<std::uint16_t>(replacement);
            t.ChosenBy = ChoiceStep::Confirmation;
        }
    }

    // 11. A library proposal kept as the best.
    if (pos_.BestMove != 0 && pos_.BestMove == t.BookPoint && (t.ChoiceState & ChoiceStepField) == 1 &&
        t.BestValue > 0) {
        // Library values enter the scan multiplied by 5; dividing brings the value back to the
        // scale of the primary table.
        primaryValue(pos_.BestMove) = static_cast<std::uint8_t>(std::min(t.BestValue / 5, 255));
        secondaryValue(pos_.BestMove) = 0xFD;
    }

    // 12. No positive best: a neutral move, or none.
    if ((pos_.BestMove == 0 || t.BestValue <= 0) && neutralMove()) t.ChosenBy = ChoiceStep::Neutral;

    // 13. Clean up.
    cleanUpChoice();
    // Tested after the clean-up, which can still turn the choice into a pass.
    if (pos_.BestMove == 0) t.ChosenBy = ChoiceStep::None;
}

}  // namespace nuvrad
