// Shape classes of the reader's target stones, the eye estimate of the
// further space points and the eye judgement of one reading position.

#include "EyeSpaceReader.h"

#include <cstdlib>

namespace nuvrad {

namespace {

// Sorts the target stones into a shape class, estimates the eye space further out in the space
// list, and combines both into a judgement from 0 to 2. Classification must come first: it either
// names the shape of one string by stone count or finds the points that would join separate
// stones, and leaves the class and up to two vital points in st_. The judgement then calls the
// estimate, which rebuilds k_, e1_ and e2_ on each call, and reads them with the class, the space
// list and the eye list. The point that decides the result is handed back in m_.
constexpr std::array<int, 4> Orthogonal{GridWidth, 1, -GridWidth, -1};

// The literals are one row plus or minus one column, so they hold only for rows of 20 cells. The
// tests for 40 further down, two rows, rest on the same width.
bool diagonalOffset(int d) { return d == 19 || d == -19 || d == 21 || d == -21; }
bool orthogonalNeighbours(int a, int b) {
    const int d = std::abs(a - b);
    return d == 1 || d == GridWidth;
}

// Mean rounded to the nearest integer with halves going up, also below zero. C++ division
// truncates toward zero, so a negative remainder is first moved into 0..n-1: for -3 over 2, q goes
// from -1 to -2 with r = 1, and the half rounds back up to -1.
int floorMean(int sum, int n) {
    int q = sum / n;
    int r = sum % n;
    if (r < 0) {
        --q;
        r += n;
    }
    return 2 * r >= n ? q + 1 : q;
}

}  // namespace

// Packs row and column, counted from point 190, as two signed bytes with the row on top. Point 189
// is row 0, column -1 and gives 0x00FF.
std::uint16_t EyeSpaceReader::pointOffset(int p) {
    const int row = p / GridWidth - 9;
    const int column = p % GridWidth - 10;
    return static_cast<std::uint16_t>(((row & 0xFF) << 8) | (column & 0xFF));
}

// Averages the first count entries that are not gone, reading from slot 0, so stones come before
// space points. Rows and columns are averaged apart, because a mean of raw point numbers could
// land in an unrelated column. Returns 0 when no entry is in use.
int EyeSpaceReader::targetCentroid(int count) const {
    int rows = 0, columns = 0, used = 0;
    for (int i = 0; i < st_.targetLen && used < count; ++i) {
        const TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
        if (e.word & SlotGone) continue;
        const int p = wordPoint(e.word);
        rows += p / GridWidth - 9;
        columns += p % GridWidth - 10;
        ++used;
    }
    if (used == 0) return 0;
    return (floorMean(rows, used) + 9) * GridWidth + floorMean(columns, used) + 10;
}

// Stones that already share the id targetId_, or a single stone, are classed by count alone.
// Otherwise a join class is wanted: p1_, and for JoinTwo also p2_, receive the empty points that
// would connect them, and the caller puts a hypothetical stone there before classing again.
void EyeSpaceReader::classifyTarget() {
    const int n = st_.n;
    bool oneString = true;
    for (int i = 0; i < n; ++i)
        oneString = oneString && pos_.CoreBoard[wordPoint(st_.target[static_cast<std::size_t>(i)].word)] == targetId_;
    if (n == 1 || oneString) {
        classifyByCount();
        return;
    }
    if (req_.code == 0x34) {
        const int c = req_.point;
        if (!isGridPoint(c) || !isEmpty(c)) {
            st_.cls = shape::Rejected;
            return;
        }
        p1_ = c;
        // Contact is tested by chain id, not by the listed stone itself, so a stone passes when
        // any part of its chain touches c. One chain without contact rejects the whole target.
        for (int i = 0; i < n; ++i) {
            const int id = pos_.CoreBoard[wordPoint(st_.target[static_cast<std::size_t>(i)].word)];
            bool touches = false;
            for (int d : Orthogonal) touches = touches || pos_.CoreBoard[c + d] == id;
            if (!touches) {
                st_.cls = shape::Rejected;
                return;
            }
        }
        st_.cls = shape::JoinCandidate;
        return;
    }
    // Rejected is set beforehand, so each plain return below means that no join was found.
    st_.cls = shape::Rejected;
    if (n != 2) return;
    const int first = wordPoint(st_.target[0].word);
    const int second = wordPoint(st_.target[1].word);
    const int d = first - second;
    // Two stones in line with one point between them. The midpoint is the only join considered, so
    // an occupied one leaves the class at Rejected.
    if (d == 2 || d == -2 || d == 40 || d == -40) {
        const int mid = (first + second) / 2;
        if (isEmpty(mid)) {
            p1_ = mid;
            st_.cls = shape::JoinOne;
        }
        return;
    }
    if (!diagonalOffset(d)) return;
    // The two points that touch both diagonal stones. With first = 190 and second = 211, d is -21,
    // q1 is 210 and q2 is 401 - 210 = 191.
    const int q1 = d < 0 ? first + GridWidth : first - GridWidth;
    const int q2 = first + second - q1;
    if (isEmpty(q1)) {
        p1_ = q1;
        if (isEmpty(q2)) {
            p2_ = q2;
            st_.cls = shape::JoinTwo;
        } else {
            st_.cls = shape::JoinOne;
        }
    } else if (isEmpty(q2)) {
        p1_ = q2;
        st_.cls = shape::JoinOne;
    }
}

// Clears both vital points before the shape is worked out, since the routines below write them
// only when they find one. A count outside 1 to 6 aborts the reading.
void EyeSpaceReader::classifyByCount() {
    st_.v1 = 0;
    st_.v2 = 0;
    switch (st_.n) {
    case 1: st_.cls = shape::One; break;
    case 2: st_.cls = shape::Two; break;
    case 3: shapeOfThree(); break;
    case 4:
    case 5:
    case 6: shapeOfFourToSix(); break;
    default: throw ReadAbort{};
    }
}

void EyeSpaceReader::shapeOfThree() {
    // For three stones in a row the centroid is the middle one, for a bent three it is the bend.
    // Only horizontal neighbours are counted: a horizontal row gives 2, a vertical one 0, and just
    // the bend gives exactly 1.
    const int c = st_.centroid;
    const int arms = (isOwn(c - 1) ? 1 : 0) + (isOwn(c + 1) ? 1 : 0);
    if (arms != 1) {
        bool onCorner = false;
        for (int i = 0; i < 3; ++i)
            onCorner = onCorner || corner(wordPoint(st_.target[static_cast<std::size_t>(i)].word));
        st_.cls = onCorner ? shape::StraightCorner : shape::Straight;
        return;
    }
    st_.cls = shape::BentClosed;
    int sum = 0;
    for (int i = 0; i < 3; ++i) sum += wordPoint(st_.target[static_cast<std::size_t>(i)].word);
    // The point that would complete the bend to a two by two block. Stones 190, 191 and 210 have
    // their bend at 190, so f = 591 - 380 = 211.
    const int f = sum - 2 * c;
    if (isEmpty(f)) {
        if (f == req_.point && req_.point != 0) {
            st_.cls = shape::Rejected;
        } else {
            st_.cls = shape::BentOpen;
            st_.v1 = f;
        }
    }
    // Tested last, so a bend on the corner replaces whichever class was set above, while v1 keeps
    // its value.
    if (corner(c)) st_.cls = shape::BentCorner;
}

void EyeSpaceReader::shapeOfFourToSix() {
    const int c = st_.centroid;
    std::array<int, 4> a{};
    int arms = 0;
    for (int d : Orthogonal)
        if (isOwn(c + d)) a[static_cast<std::size_t>(arms++)] = c + d;
    // Only the first diagonal stone found is kept. It must carry targetId_ itself, and 0 stands
    // for none.
    int diag = 0;
    for (int d : {GridWidth + 1, -GridWidth + 1, -GridWidth - 1, GridWidth - 1}) {
        if (rawAt(c + d) == targetId_) {
            diag = c + d;
            break;
        }
    }
    auto otherOrOff = [&](int p) { return isOther(p) || readPoint(p) == Cell::Off; };
    if (st_.n == 6) {
        st_.cls = diag ? shape::SixDiagonal : shape::Six;
        return;
    }
    if (st_.n == 5) {
        if (arms == 4) {
            st_.cls = shape::Plus;
        } else if (arms < 3 || diag == 0) {
            st_.cls = shape::Five;
        } else {
            // g is the horizontal neighbour of c beside the diagonal stone and h, below, the
            // vertical one. With c = 190 and diag = 211 they are 191 and 210. The shape has a
            // vital point only if one of them can still be filled, and g is asked first.
            const int g = diag < c ? diag + GridWidth : diag - GridWidth;
            if (otherOrOff(g)) {
                st_.cls = shape::Five;
            } else if (isEmpty(g)) {
                st_.v1 = g;
                st_.cls = shape::FiveVital;
            } else {
                const int h = c + diag - g;
                if (otherOrOff(h)) {
                    st_.cls = shape::Five;
                } else if (isOwn(h)) {
                    st_.cls = shape::FiveFilled;
                } else {
                    st_.v1 = h;
                    st_.cls = shape::FiveVital;
                }
            }
        }
        return;
    }
    if (arms == 3) {
        st_.cls = shape::FourT;
        return;
    }
    if (diag == 0) {
        st_.cls = shape::Four;
        return;
    }
    // The cases below need two arms to work with, so a four with a diagonal stone but fewer arms
    // ends the reading.
    if (arms < 2) throw ReadAbort{};
    const int a1 = a[0];
    const int a2 = a[1];
    if (a1 + a2 - c == diag) {
        st_.cls = shape::Square;
        return;
    }
    // The arms lie opposite each other, with the fourth stone beside one end. For a horizontal row
    // 189, 190, 191 with 211, g is 210 and is the vital point if empty. For a vertical row 170,
    // 190, 210 with 211, g is the arm 210, so h = 211 - 20 = 191 is taken instead.
    if (a1 + a2 == 2 * c) {
        const int g = diag >= c ? c + GridWidth : c - GridWidth;
        if (isEmpty(g)) {
            st_.v1 = g;
        } else if (isOwn(g)) {
            const int h = diag - (g - c);
            if (!otherOrOff(h)) st_.v1 = h;
        }
        if (corner(a1) || corner(a2))
            st_.cls = shape::FourLine;
        else
            st_.cls = st_.v1 ? shape::FourVital : shape::Four;
        return;
    }
    auto nextVital = [&](int p) {
        if (st_.v1 == 0)
            st_.v1 = p;
        else
            st_.v2 = p;
    };
    // A zigzag four, which has up to two vital points. With c = 190, arms 210 and 191 and diag =
    // 171, k is 211, between the arms. e equals diag, so b is 210, the arm away from the diagonal
    // stone, and r = 170 lies between c and that stone.
    const int k = a1 + a2 - c;
    if (isEmpty(k)) nextVital(k);
    const int e = c + a2 - a1;
    const int b = e == diag ? a1 : a2;
    const int r = 2 * c - b;
    if (isEmpty(r)) {
        nextVital(r);
        st_.cls = shape::FourVital;
        return;
    }
    // With r closed, the centroid moves to the arm that touches the diagonal stone, which is the
    // other bend of the zigzag: 191 in the example above.
    st_.centroid = a1 + a2 - b;
    st_.cls = st_.v1 ? shape::FourVital : shape::Four;
}

// ---------------------------------------------------------------- estimate

int EyeSpaceReader::pointCap(int p) const {
    const int i = findPair(p);
    // A point whose pair partner is taken reaches 6, the mark the estimate asks for. A point with
    // an open partner is held to 5, so it can never reach that mark by its own area value.
    if (i >= 0 && (st_.pairs[static_cast<std::size_t>(i)].partner & PairTaken)) return 6;
    const int m = std::abs(static_cast<int>(pos_.AreaValue[p]));
    return i >= 0 ? std::min(m, 5) : m;
}

EyeSpaceReader::Estimate EyeSpaceReader::eyeEstimate() {
    // Cleared before the early answers too: a K1 left by an earlier
    // estimate would otherwise reach the result list.
    k_.fill(0);
    e1_ = 0;
    e2_ = 0;
    // A class without variant bits needs no count and gets the top estimate at once.
    if ((st_.cls & shape::VariantField) == 0) return {4, 0};
    if (st_.cls == shape::FourVital && st_.targetLibs == 1 && st_.v1 != 0 && emptyNeighbours(st_.v1) == 0)
        return {4, 0};
    int c = 0;
    int f = 0;
    // Keeps the first point in e1_ and the latest different one in e2_, so a repeated point does
    // not count twice.
    auto count = [&](int p) {
        if (e1_ == 0)
            e1_ = p;
        else if (p != e1_)
            e2_ = p;
    };
    auto valued = [&](int p) {
        const int i = findEye(p);
        if (i < 0) return false;
        const int v = st_.eyes[static_cast<std::size_t>(i)].value;
        return v != 0 && !(v & EyeValueTaken);
    };
    // Walks the further space points, those from st_.boundary on. A point touching two nearer
    // points goes to k_[3] or k_[4] and is finished. Otherwise t is its one nearer neighbour, and
    // o1 and o2 are neighbours within the further part.
    for (int i = st_.boundary; i < st_.targetLen; ++i) {
        const TargetEntry& entry = st_.target[static_cast<std::size_t>(i)];
        if (entry.word & SlotGone) continue;
        const int x = wordPoint(entry.word);
        int t = 0, o1 = 0, o2 = 0;
        bool done = false;
        for (int d : Orthogonal) {
            const int j = findSpace(x + d);
            if (j < 0 || (st_.target[static_cast<std::size_t>(j)].word & SlotGone)) continue;
            if (j < st_.boundary) {
                if (t == 0) {
                    t = x + d;
                } else {
                    (k_[3] == 0 ? k_[3] : k_[4]) = x;
                    done = true;
                    break;
                }
            } else if (o1 == 0) {
                o1 = x + d;
            } else {
                o2 = x + d;
            }
        }
        if (done) continue;
        int partner = -1;  // -1 direct test, 0 nothing, else the capped test's partner
        if (t != 0) {
            // k_[0] and k_[1] hold the first further point and the nearer point it hangs on.
            // Another one on the same nearer point goes to k_[2] without raising c, so c reaches 2
            // only when different nearer points lead outward.
            if (k_[0] == 0) {
                k_[0] = x;
                k_[1] = t;
                ++c;
            } else if (k_[1] == t) {
                k_[2] = x;
            } else {
                ++c;
            }
            partner = eyeInUse(t) ? -1 : eyeInUse(x) ? t : 0;
        } else {
            // No nearer neighbour means the space runs at least one step further, which alone
            // lifts the estimate to 2 or more. The partner is the first neighbour that is not an
            // eye in use or has an open value.
            f = 1;
            if (o1 == 0) {
                partner = -1;
            } else if (!eyeInUse(o1) || valued(o1)) {
                partner = o1;
            } else if (o2 == 0) {
                partner = -1;
            } else if (!eyeInUse(o2) || valued(o2)) {
                partner = o2;
            } else if (std::abs(o1 - o2) != 19 && std::abs(o1 - o2) != 21) {
                partner = -1;
            } else {
                const int q = o1 + o2 - x;
                const int j = findSpace(q, st_.boundary);
                partner = (j >= 0 && !(st_.target[static_cast<std::size_t>(j)].word & SlotGone)) ? q : -1;
            }
        }
        if (partner > 0) {
            if (pointCap(x) >= 6) count(partner);
        } else if (partner < 0) {
            if (pointCap(x) >= 6) return {4, 1};
            const int pi = findPair(x);
            if (pi >= 0) count(pairPoint(st_.pairs[static_cast<std::size_t>(pi)].partner));
        }
    }
    if (c >= 2) f = 1;
    // A recorded point in e1_ outranks the counts. Two further points on different nearer points
    // give c = 2, so f = 1 and the answer is 2; on the same nearer point, c stays 1 and so does
    // the answer.
    return {e1_ != 0 ? 3 : f == 1 ? 2 : c, f};
}

// ---------------------------------------------------------------- judgement

int EyeSpaceReader::judgeEyeSpace() {
    // The result starts at 2 for space that is wide enough, drops to 1 when one point decides it,
    // and is 0 when the space is too small. m_ is cleared first because callers take a nonzero m_
    // as that deciding point.
    m_ = 0;
    candidateFlag_ = 0;
    if ((st_.cls & shape::VariantField) == 0) {
        candidateFlag_ = 1;
        return 2;
    }
    int a = 2;
    // An estimate of 3 without f is not enough: it rests on counted partner points only.
    auto good = [](const Estimate& e) { return e.e >= 2 && !(e.e == 3 && e.f == 0); };
    auto inList = [&](int p) {
        const int i = findSpace(p, 0);
        return i >= 0 && !(st_.target[static_cast<std::size_t>(i)].word & SlotGone);
    };
    enum class Go { Rules, Settle, End };
    Go go = Go::Rules;
    int settleOn = 0;
    Estimate est = eyeEstimate();
    if (good(est)) {
        candidateFlag_ = 1;
        go = Go::End;
    }
    // Corner rule.
    if (go == Go::Rules) {
        int q = 0;
        for (int i = SpaceStart; i < st_.targetLen && q == 0; ++i) {
            const TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
            if (!(e.word & SlotGone) && corner(wordPoint(e.word))) q = wordPoint(e.word);
        }
        if (q != 0) {
            int h = 0, y = 0, sum = 0;
            bool ended = false;
            for (int d : Orthogonal) {
                const Cell cell = readPoint(q + d);
                if (cell == Cell::Off) continue;
                sum += q + d;
                if (cell == Cell::Other)
                    ended = true;
                else if (cell == Cell::Own)
                    ++h;
                else
                    y = q + d;
            }
            // A corner has two neighbours on the board, and their sum less the corner is the
            // diagonal point: for corner q with q + 1 and q + 20 it is q + 21. If the diagonal is
            // already own, the remaining open neighbour takes its place as the key point.
            int j = sum - q;
            if (!ended && h > 0 && !isOther(j)) {
                if (isOwn(j)) {
                    ++h;
                    j = y;
                }
                if (h > 2) {
                    a = 0;
                    go = Go::End;
                } else if (h == 2) {
                    if (st_.cls == shape::FourVital && st_.v2 == 0) {
                        settleOn = st_.v1;
                        go = Go::Settle;
                    } else {
                        --a;
                        if (!complex_) {
                            m_ = j;
                            candidateFlag_ = k_[0] != 0 ? 1 : 0;
                            return a;
                        }
                        // In the complex case the stone is tried at once instead of being returned
                        // in m_. The point leaves the eye size and the estimate is taken again on
                        // the smaller space. The result is already 1 here, so a later settle
                        // brings it down to 0.
                        r_ = j;
                        const int ji = findSpace(j);
                        if (ji >= 0) {
                            TargetEntry& e = st_.target[static_cast<std::size_t>(ji)];
                            if (!(e.word & SlotGone)) --st_.eyeSize;
                            e.word = static_cast<std::uint16_t>(j | SlotTestMove);
                        }
                        if (j != 0 && isEmpty(j)) placeSurrounding(j);
                        est = eyeEstimate();
                        if (good(est)) go = Go::End;
                    }
                }
            }
        }
    }
    // Size rule.
    if (go == Go::Rules && req_.code != 0x34) {
        const int s = st_.eyeSize;
        if (s > 7) {
            go = Go::End;
        } else if (s == 6 || s == 7) {
            // Six or seven points count as wide unless they are compact. Six go on to the class
            // rules with a full cross around the centroid or a two by two block containing it;
            // seven need the cross and a diagonal point. The lookup starts at slot 0, so stones
            // count as part of the shape.
            const int c = targetCentroid(s);
            if (!inList(c)) {
                go = Go::End;
            } else {
                bool all = true;
                for (int d : Orthogonal) all = all && inList(c + d);
                if (all) {
                    if (s == 7) {
                        bool diag = false;
                        for (int d : {GridWidth + 1, -GridWidth + 1, -GridWidth - 1, GridWidth - 1})
                            diag = diag || inList(c + d);
                        if (!diag) go = Go::End;
                    }
                } else if (s == 7) {
                    go = Go::End;
                } else {
                    bool square = false;
                    for (int i = 0; i < 4; ++i) {
                        const int d = Orthogonal[static_cast<std::size_t>(i)];
                        const int d2 = Orthogonal[static_cast<std::size_t>((i + 1) % 4)];
                        square = square || (inList(c + d) && inList(c + d2) && inList(c + d + d2));
                    }
                    if (!square) go = Go::End;
                }
            }
        }
    }
    // By class.
    if (go == Go::Rules) {
        go = Go::End;
        const int cls = st_.cls;
        const int s0 = wordPoint(st_.target[0].word);
        const int s1 = wordPoint(st_.target[1].word);
        auto settle = [&](int p) {
            settleOn = p;
            go = Go::Settle;
        };
        if (cls == shape::One) {
            if (k_[0] != 0) {
                // k_[1] decides only if there is no point with two nearer neighbours, or if that
                // point is diagonal to k_[0]. Otherwise the result stays as it is.
                if (k_[3] == 0 || diagonalOffset(k_[0] - k_[3])) settle(k_[1]);
            } else if (k_[4] == 0) {
                a = 0;
            } else if (std::abs(k_[3] - k_[4]) == 2 || std::abs(k_[3] - k_[4]) == 40) {
                settle((k_[3] + k_[4]) / 2);
            }
        } else if (cls == shape::Two) {
            if (k_[2] != 0) {
                // The eye space is wide enough.
            } else if (k_[0] != 0) {
                if (k_[3] == 0) {
                    // t2 is the stone that does not touch k_[1]. If it has a space point out of
                    // reach of k_[1], one stone there does not close the space, so nothing is
                    // settled.
                    const int t2 = orthogonalNeighbours(k_[1], s0) ? s1 : s0;
                    bool near = true;
                    for (int d : Orthogonal)
                        if (spaceInUse(t2 + d)) near = near && orthogonalNeighbours(t2 + d, k_[1]);
                    if (near) settle(k_[1]);
                }
            } else if (k_[4] != 0) {
                settle((k_[3] + k_[4]) / 2);
            } else if (k_[3] == 0) {
                a = 0;
            } else {
                int x0 = s0, x1 = s1;
                // Orders the pair so that x1 is the stone diagonal to k_[3]. With x0 = 190, x1 =
                // 191 and k_[3] = 212, w is 170 and the candidate 171; if w is not in use, the
                // mirrored side tests 210 and settles on 211.
                if (diagonalOffset(k_[3] - x0)) std::swap(x0, x1);
                if (!spaceInUse(2 * x0 - x1)) {
                    const int w = 2 * x1 - k_[3];
                    if (spaceInUse(w)) {
                        if (spaceInUse(w + x1 - x0)) settle(w + x1 - x0);
                    } else if (spaceInUse(2 * x0 - 2 * x1 + k_[3])) {
                        settle(2 * x0 - 2 * x1 + k_[3] + x1 - x0);
                    } else {
                        a = 0;
                    }
                }
            }
        } else {
            const int lo = st_.eyeLo;
            const int hi = st_.eyeHi;
            int b = 0;
            bool onward = true;
            if (lo > 1) {
                onward = false;
                if (cls == shape::BentOpen) settle(st_.v1);
            } else if (lo == 1 && hi == 0) {
                if (cls == shape::FourT && st_.v2 != 0) onward = false;
            } else if (lo + hi < 2) {
                b = 0;
            } else if (cls == shape::BentOpen) {
                onward = false;
                settle(st_.v1);
            } else {
                // b becomes the point shared by the open eye entries, or 0 when they disagree,
                // since one stone cannot then answer them all.
                bool differ = false;
                for (int i = 0; i < st_.eyeLen; ++i) {
                    const EyeEntry& e = st_.eyes[static_cast<std::size_t>(i)];
                    if ((e.word & SlotGone) || e.value == 0 || (e.value & EyeValueTaken)) continue;
                    if (b == 0)
                        b = e.value;
                    else if (b != e.value)
                        differ = true;
                }
                if (differ) b = 0;
                // The compare puts hi before lo: hi = 2 with lo = 1 gives 0x201 and stops here,
                // while hi = 2 with lo = 0 gives 0x200 and goes on.
                if (cls == shape::Straight && k_[0] != 0 && hi * 256 + lo >= 0x201) onward = false;
            }
            if (onward && k_[0] != 0) {
                // The outward point k_[1] has to agree with the shared eye point. If they differ,
                // no single point covers both and the result is kept.
                if (b == 0) b = k_[1];
                if (b != k_[1]) onward = false;
            }
            if (onward) {
                if (cls == shape::FourVital && st_.v2 == 0) {
                    // Any nonzero value serves here: it makes the closing lines set
                    // candidateFlag_.
                    k_[0] = 1;
                    if (b == 0 || b == st_.v1) settle(st_.v1);
                } else if (cls == shape::FourVital) {
                    candidateFlag_ = 1;
                    if (st_.targetLibs != 2) {
                        a = 0;
                    } else {
                        // With two vital points, the one that still has empty neighbours becomes
                        // the key point. If both have some, one stone cannot cover them and the
                        // result is 0. These returns skip the closing lines, so they lower the
                        // result themselves.
                        const int ea = emptyNeighbours(st_.v1);
                        const int eb = emptyNeighbours(st_.v2);
                        if (ea == 0 && eb == 0) {
                            m_ = st_.v2;
                            e1_ = st_.v1;
                            return a - 1;
                        }
                        if (eb == 0) {
                            m_ = st_.v1;
                            return a - 1;
                        }
                        if (ea == 0) {
                            m_ = st_.v2;
                            return a - 1;
                        }
                        a = 0;
                    }
                } else if (b != 0) {
                    settle(b);
                } else {
                    a = 0;
                }
            }
        }
    }
    if (go == Go::Settle) {
        m_ = settleOn;
        --a;
    }
    if (k_[1] != 0 && complex_) AddResultPoint(k_[1], 2);
    if (k_[0] != 0) candidateFlag_ = 1;
    return a;
}

}  // namespace nuvrad
