// Set-up of the reader's board from the core position: the target's
// liberties, the exploration of the eye space, the eye points with their
// values, the pairs of weak boundary points and the links between the
// surrounding strings.

#include "EyeSpaceReader.h"
#include "InfluencePass.h"

#include <cstdlib>

namespace nuvrad {

namespace {

// The order of the steps matters to exploreSpace, which recurses in this order and may return
// before it has tried all four directions.
constexpr std::array<int, 4> Orthogonal{GridWidth, 1, -GridWidth, -1};
constexpr std::array<int, 4> Diagonal{GridWidth - 1, -GridWidth - 1, -GridWidth + 1, GridWidth + 1};

// The literals 19 and 21 are GridWidth - 1 and GridWidth + 1 for a grid width of 20. They must
// change together with the width, as must the 40 used for two rows in addSpaceValues.
bool isDiagonal(int d) { return d == 19 || d == -19 || d == 21 || d == -21; }
bool isOrthogonal(int d) { return d == 1 || d == -1 || d == GridWidth || d == -GridWidth; }

}  // namespace

// Goes through the target's liberties and gives each kept one a value: 0, or another point that
// goes with it. It relies on st_.boundary marking the end of the liberties, so setUpReading calls
// it before the exploration appends more slots. Classes rejected at the top leave the list empty,
// though addSpaceValues may still add to it.
void EyeSpaceReader::buildEyePointList() {
    st_.eyeLen = 0;
    st_.eyeLo = 0;
    st_.eyeHi = 0;
    const int cls = st_.cls;
    if (cls < shape::Straight || cls >= shape::JoinBase || cls == shape::BentCorner || cls == shape::Square) return;
    const int c = st_.centroid;
    // Entries with a non-zero value count in eyeHi and the rest in eyeLo. An entry set aside takes
    // up a slot but enters neither count here. A full list ends the reading through ReadAbort
    // instead of dropping points.
    auto append = [&](int word, int value) {
        if (st_.eyeLen >= EyeSlots) throw ReadAbort{};
        st_.eyes[static_cast<std::size_t>(st_.eyeLen++)] = {static_cast<std::uint16_t>(word),
                                                            static_cast<std::uint16_t>(value)};
        if (hasBits(word, EyeSetAside)) return;
        if (value != 0)
            ++st_.eyeHi;
        else
            ++st_.eyeLo;
    };
    const bool plain = cls == shape::Four || cls == shape::Five || cls == shape::Six || cls == shape::SixDiagonal;
    for (int i = SpaceStart; i < st_.boundary; ++i) {
        const TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
        if (e.word & SlotGone) continue;
        const int p = wordPoint(e.word);
        if (plain) {
            append(p, 0);
            continue;
        }
        if (p == st_.v1 || p == st_.v2) continue;
        if (cls == shape::FourLine || cls == shape::FiveVital) {
            append(p, 0);
            continue;
        }
        // From here on the choice depends on where the liberty lies relative to the centroid:
        // right beside it, diagonal to it, or farther away.
        const int d = p - c;
        // A liberty beside the centroid is left out, except for FourVital, where it is listed with
        // v1 as its value.
        if (isOrthogonal(d)) {
            if (cls == shape::FourVital) append(p, st_.v1);
            continue;
        }
        // The default value is read again for each liberty, so for BentOpen a v1 recorded further
        // down for one liberty becomes the default of the later ones.
        const int start = cls == shape::BentOpen ? st_.v1 : 0;
        if (cls == shape::FourVital || cls == shape::FiveFilled) {
            append(p, 0);
            continue;
        }
        if (!isDiagonal(d)) {
            append(p, start);
            continue;
        }
        if (cls == shape::Plus || (cls == shape::StraightCorner && line(p) < 2)) continue;
        // Splits the diagonal step into a row step and a column step to get the two points
        // touching both c and p. With d = 19, dy is 20 and the points are c + 20 and c - 1; with d
        // = -19 they are c - 20 and c + 1.
        const int dy = d > 0 ? GridWidth : -GridWidth;
        const int between1 = c + dy;
        const int between2 = c + (d - dy);
        int value = start;
        bool leftOut = false;
        int word = p;
        int own = 0;
        // The first empty point between becomes the value, even after an own stone. A stone of the
        // other side or the edge stops the search and keeps the default, so the order of the two
        // points can decide the result.
        for (int b : {between1, between2}) {
            const Cell cell = readPoint(b);
            if (cell == Cell::Other || cell == Cell::Off) break;
            if (cell == Cell::Empty) {
                value = b;
                // With a non-zero default the entry is also set aside, so append stores it without
                // counting it.
                if (start != 0) word |= EyeSetAside;
                break;
            }
            ++own;
        }
        // Own stones on both points between take the liberty out of the list and record it as v1,
        // or as v2 when v1 is already set.
        if (own == 2) {
            if (st_.v1 == 0)
                st_.v1 = p;
            else
                st_.v2 = p;
            leftOut = true;
        }
        if (!leftOut) append(word, value);
    }
}

// Appends the space points found beyond the liberties, then counts the whole list again. It must
// run after setUpReading has marked the unused slots gone, since every slot still live from
// st_.boundary on is considered here.
void EyeSpaceReader::addSpaceValues() {
    const int s0 = wordPoint(st_.target[0].word);
    const int s1 = wordPoint(st_.target[1].word);
    for (int i = st_.boundary; i < st_.targetLen; ++i) {
        const TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
        if (e.word & SlotGone) continue;
        const int p = wordPoint(e.word);
        if (req_.point != 0 && isOrthogonal(p - req_.point)) continue;
        int value = 0;
        bool leftOut = false;
        if (st_.cls == shape::Two && line(p) == 1 && line(s0) == 1 && line(s1) == 1) {
            // The centroid is moved as a side effect, even if p stays in the list. The point x
            // continues the line of the two stones past s1: with s0 = x + 2 and s1 = x + 1, 2 * s1
            // - s0 gives x. If that is no corner, the line is continued past s0 instead.
            st_.centroid = s1;
            int x = 2 * s1 - s0;
            if (!isGridPoint(x) || !corner(x)) {
                st_.centroid = s0;
                x = 2 * s0 - s1;
            }
            // Leaves p out when an empty corner lies between the two stones and p, and p still has
            // at least two empty neighbours.
            if (isGridPoint(x) && corner(x) && isEmpty(x) && isOrthogonal(p - x) && emptyNeighbours(p) >= 2)
                leftOut = true;
        } else if (st_.cls == shape::One && firstOrCorner(st_.centroid) && emptyNeighbours(p) >= 2) {
            const int c = st_.centroid;
            const int d = p - c;
            int b = -1;
            // Two steps away in a straight line, the point between is the midpoint: c = 105 and p
            // = 107 give 106. It is used only if it passes firstOrCorner.
            if (d == 2 || d == -2 || d == 40 || d == -40) {
                b = (p + c) / 2;
                if (!firstOrCorner(b)) b = -1;
            } else if (isDiagonal(d)) {
                // A diagonal has two points between, whose sum is p + c. For c = 105 and p = 126
                // the first try is 125, and the other is 231 - 125 = 106.
                b = std::min(p, c) + GridWidth;
                if (!firstOrCorner(b)) b = p + c - b;
            }
            if (b > 0 && isEmpty(b)) {
                const int empties = emptyNeighbours(b);
                // With more than one empty neighbour, b becomes the value of p. With one or none,
                // p is dropped if b is a corner and otherwise keeps the value 0.
                if (empties > 1)
                    value = b;
                else if (corner(b))
                    leftOut = true;
            }
        }
        if (leftOut) continue;
        if (st_.eyeLen >= EyeSlots) throw ReadAbort{};
        st_.eyes[static_cast<std::size_t>(st_.eyeLen++)] = {static_cast<std::uint16_t>(p),
                                                            static_cast<std::uint16_t>(value)};
    }
    // These totals replace the ones from buildEyePointList, because the list has grown. A value
    // marked EyeValueTaken counts as low here.
    st_.eyeLo = 0;
    st_.eyeHi = 0;
    for (int i = 0; i < st_.eyeLen; ++i) {
        const EyeEntry& e = st_.eyes[static_cast<std::size_t>(i)];
        if (e.word & SlotGone) continue;
        if (e.value != 0 && !(e.value & EyeValueTaken))
            ++st_.eyeHi;
        else
            ++st_.eyeLo;
    }
}

// Looks for the one empty point that forms a pair with p, and stores the pair. A point already in
// a pair succeeds at once, so repeated calls add nothing. The parameter m is the magnitude the
// caller saw at p, and it affects only the orthogonal search. False means that there was no
// candidate, more than one, or a diagonal one that was ruled out.
bool EyeSpaceReader::findPairPartner(int p, int m) {
    if (findPair(p) >= 0) return true;
    // The eye test of the influence pass, undone afterwards.
    const std::int8_t inf = pos_.AreaValue[p];
    const std::uint8_t marks = ev_.EyeMarks[p];
    InfluencePass pass(core_);
    const std::optional<int> judged = pass.ReassessPoint(p);
    const int g = std::abs(judged ? *judged : static_cast<int>(pos_.AreaValue[p]));
    // Only marks newly set by this pass count. EyeMarkCostly takes precedence over EyeMarkQuarter,
    // and its flag of 0x20 rules out the search for magnitude 6 below.
    const int added = ev_.EyeMarks[p] & ~marks;
    const int flag = (added & EyeMarkCostly) ? 0x20 : (added & EyeMarkQuarter) ? 0x10 : 0;
    // Both entries of p are put back before any return below, so a failed search leaves them as
    // they were.
    pos_.AreaValue[p] = inf;
    ev_.EyeMarks[p] = marks;
    int q = 0;
    int found = 0;
    if (g == 5) {
        for (int d : Diagonal) {
            if (isEmpty(p + d) && pos_.AreaValue[p + d] == 0) {
                q = p + d;
                ++found;
            }
        }
    } else if (g == 6 && (flag == 0 || flag == 0x10)) {
        // Integer division turns m into the wanted magnitude of the neighbour: m = 3 gives 0 / 2 =
        // 0 and so 0, while m = 5 gives 2 / 2 = 1 and so 2.
        const int want = (m - 3) / 2 != 0 ? 2 : 0;
        for (int d : Orthogonal) {
            if (isEmpty(p + d) && std::abs(static_cast<int>(pos_.AreaValue[p + d])) == want) {
                q = p + d;
                ++found;
            }
        }
    }
    if (found != 1) return false;
    if (isDiagonal(q - p)) {
        // A diagonal partner is refused if either point touching both p and q is empty with a
        // magnitude below 3. For q = p + 21 these are p + 20 and p + 1.
        const int dy = q - p > 0 ? GridWidth : -GridWidth;
        for (int b : {p + dy, q - dy})
            if (isEmpty(b) && std::abs(static_cast<int>(pos_.AreaValue[b])) < 3) return false;
    }
    if (st_.pairLen >= PairSlots) throw ReadAbort{};
    st_.pairs[static_cast<std::size_t>(st_.pairLen++)] = {static_cast<std::uint16_t>(p), static_cast<std::uint16_t>(q)};
    return true;
}

// Turns a link's second point and its main point into a pair. Links without a second point, or
// whose second point has a pointCap below 6, give none.
void EyeSpaceReader::pairFromLink(const Link& l) {
    if (l.p2 == 0 || pointCap(l.p2) < 6) return;
    if (st_.pairLen >= PairSlots) throw ReadAbort{};
    st_.pairs[static_cast<std::size_t>(st_.pairLen++)] = {l.p2, static_cast<std::uint16_t>(wordPoint(l.p4))};
}

// Walks outward from x, the last point on path_, which the caller must have pushed. Points with a
// magnitude above 3 are taken into the space, weaker ones end it with a link, and stones of the
// other side put their string on the list. A qualifying own stone outside the target replaces what
// this call appended to the four lists below with a single link at x.
void EyeSpaceReader::exploreSpace(int x) {
    // These lengths are the marks to roll back to. Pairs, connect points and offsets changed in
    // existing slots are not covered by them.
    const int targetEnd = st_.targetLen;
    const int moveEnd = moveLen_;
    const int stringEnd = st_.stringLen;
    const int linkEnd = st_.linkLen;
    auto onPath = [&](int p) {
        for (int i = 0; i < pathLen_; ++i)
            if (path_[static_cast<std::size_t>(i)] == p) return true;
        return false;
    };
    // Path points before x that the exploration came through.
    const int before = pathLen_ - 1;
    auto magnitude = [&](int p) { return std::abs(static_cast<int>(pos_.AreaValue[p])); };
    // The offset InnerPointOffset is a temporary marker. setUpReading keeps only the slots that
    // carry it and then replaces it with the real offset.
    auto innerPoint = [&](int y) {
        const int i = findSpace(y);
        if (i >= 0)
            st_.target[static_cast<std::size_t>(i)].offset = InnerPointOffset;
        else
            appendTarget(y, InnerPointOffset);
    };
    auto boundaryLink = [&](int kind, int l, int p2, int key) {
        // Keeps one link per point l. When a link is already there, a non-zero p2 overwrites both
        // of its side points, a zero p2 changes nothing, and the kind passed in is ignored.
        const int found = findLinkByP4(l | CriticalLinkBits);
        if (found >= 0) {
            Link& link = st_.links[static_cast<std::size_t>(found)];
            if (p2 != 0) {
                link.p2 = static_cast<std::uint16_t>(p2);
                link.p6 = static_cast<std::uint16_t>(key);
            }
            return;
        }
        appendLink({static_cast<std::uint8_t>(kind & 0xFF), NoStringKey, static_cast<std::uint16_t>(p2),
                    static_cast<std::uint16_t>(l | CriticalLinkBits), static_cast<std::uint16_t>(key)});
    };
    for (int d : Orthogonal) {
        const int y = x + d;
        const Cell cell = readPoint(y);
        if (cell == Cell::Off || rawAt(y) == targetId_) continue;
        if (cell == Cell::Other) {
            const int id = rawAt(y);
            if (findString(id) == 0) {
                if (st_.stringLen >= StringSlots) throw ReadAbort{};
                st_.strings[static_cast<std::size_t>(st_.stringLen++)] = {static_cast<std::uint8_t>(id), 0, 0, {}};
            }
            continue;
        }
        // The target's own stones were skipped above, so this is a stone of another string on its
        // side. x is noted as a connect point even if no link follows, because setUpReading deals
        // with those points later.
        if (cell == Cell::Own) {
            markMet(y);
            if (connectLen_ < static_cast<int>(connectPoints_.size()))
                connectPoints_[static_cast<std::size_t>(connectLen_++)] = x;
            int key = 0;
            // Magnitude 1 at the stone links x with the path point before it. Otherwise x gets a
            // link without a second point, unless the path already holds three points or x is in
            // use as an eye.
            if (magnitude(y) == 1) {
                key = before >= 1 ? path_[static_cast<std::size_t>(before - 1)] : 0;
            } else if (pathLen_ >= 3 || eyeInUse(x)) {
                continue;
            }
            // Drops everything gathered through x, including by deeper calls, and leaves through
            // the return below without trying the remaining directions.
            st_.targetLen = targetEnd;
            moveLen_ = moveEnd;
            st_.stringLen = stringEnd;
            st_.linkLen = linkEnd;
            const int found = findLinkByP4(x | CriticalLinkBits);
            if (found < 0) {
                appendLink({BoundaryLinkKind, NoStringKey, static_cast<std::uint16_t>(key),
                            static_cast<std::uint16_t>(x | CriticalLinkBits), 0});
            } else if (key == 0) {
                st_.links[static_cast<std::size_t>(found)].p2 = 0;
                st_.links[static_cast<std::size_t>(found)].p6 = 0;
            }
            return;
        }
        if (magnitude(y) > 3) {
            if (onPath(y)) continue;
            markMet(y);
            innerPoint(y);
            // The path holds the stone and at most two points after it. A further point of this
            // strength is recorded as a move, once, and is not explored, which bounds the
            // recursion.
            if (pathLen_ >= 3) {
                if (findMove(y, 0) < 0) addMove(y);
            } else {
                path_[static_cast<std::size_t>(pathLen_++)] = y;
                exploreSpace(y);
                --pathLen_;
            }
            continue;
        }
        const int b = y;
        int kind = BoundaryLinkKind;
        int key = 0;
        int l = b;
        // With a path of length 1, x is the target's own stone and cannot serve as the link's
        // second point.
        int p2 = pathLen_ >= 2 ? x : 0;
        bool twoBack = true;
        bool pairDone = false;
        // A weak point of magnitude 3 with a free partner joins the space after all, and the link
        // moves out to the partner with b as its second point. x is added as the third point if at
        // least two of its sides are the edge or stones of the other side.
        if (magnitude(b) == 3 && findPairPartner(b, 3)) {
            const int q = pairPoint(st_.pairs[static_cast<std::size_t>(findPair(b))].partner);
            if (!spaceInUse(q)) {
                innerPoint(b);
                int closed = 0;
                for (int e : Orthogonal) closed += (readPoint(x + e) == Cell::Off || isOther(x + e)) ? 1 : 0;
                if (pathLen_ >= 2 && closed >= 2) key = x;
                l = q;
                p2 = b;
                pairDone = true;
            }
        }
        if (!pairDone && line(b) == 1) {
            // c is the next point after b in the same direction, and w is the step from the first
            // line to the second. Requiring c on the first line limits this part to walks along
            // the edge.
            const int c = b + (b - x);
            int w = 0;
            for (int e : Orthogonal) {
                if (isGridPoint(b + e) && line(b + e) == 2) {
                    w = e;
                    break;
                }
            }
            if (isGridPoint(c) && line(c) == 1 && w != 0) {
                const Cell cc = readPoint(c);
                const int cid = rawAt(c);
                // The overlay bit is tested before the liberty count is read, so an overlay id is
                // never used as an index into ChainLibs.
                if (cc == Cell::Other || (cc == Cell::Own && !(cid & OverlayIdBit) &&
                                          pos_.header.ChainLibs[static_cast<std::size_t>(cid)] <= 2)) {
                    kind = FirstLineLinkKind;
                } else if (cc == Cell::Empty) {
                    const Cell cw = readPoint(c + w);
                    if (cw == Cell::Own) {
                        kind = FirstLineLinkKind;
                    } else if (cw == Cell::Other) {
                        // A stone of the other side above c takes b into the space and moves the
                        // link on to c. b is kept as second point only if the same string also
                        // stands above b, and x as third point only if that string reaches over an
                        // empty x too.
                        innerPoint(b);
                        l = c;
                        twoBack = false;
                        if (rawAt(b + w) == rawAt(c + w)) {
                            p2 = b;
                            if (rawAt(x + w) == rawAt(c + w) && isEmpty(x)) key = x;
                        } else {
                            p2 = 0;
                        }
                    } else if (cw == Cell::Empty && isEmpty(b + w)) {
                        // With both second-line points open, the link moves up from b to the point
                        // above it.
                        l = b + w;
                        if (complex_) AddResultPoint(b, 2);
                    }
                }
                // The path point before x becomes the third point if it is also on the first line
                // with a stone of the other side above it. The branch that moved the link to c has
                // chosen its own third point and skips this.
                if (twoBack && before >= 1) {
                    const int pre = path_[static_cast<std::size_t>(before - 1)];
                    if (isGridPoint(pre) && line(pre) == 1 && isOther(pre + w)) key = pre;
                }
            }
        }
        boundaryLink(kind, l, p2, key);
    }
}

// The points that can start a link: empty points, by the overlay or the
// board, next to a stone of a listed string (only those have a name there,
// and all are of the other side). The overlay's points count as either; the
// link loop places nothing, lists no string and only renames overlay strings.
PointBits EyeSpaceReader::linkPoints() const {
    const PointBits boardEmpty = PointBits::matching(pos_.CoreBoard, 0);
    PointBits other;
    for (int i = 0; i < st_.stringLen; ++i)
        other |= PointBits::matching(pos_.CoreBoard, st_.strings[static_cast<std::size_t>(i)].id);
    PointBits empty = boardEmpty;
    // Overlay points are only candidates here; linkAround tests isEmpty again before it uses one.
    for (int i = 0; i < overlayLen_; ++i) {
        const int p = overlay_[static_cast<std::size_t>(i)].point;
        empty.set(p);
        other.set(p);
    }
    empty &= other.beside();
    return empty;
}

// A link from an empty point between the surrounding strings, or their merge.
void EyeSpaceReader::linkAround(int p) {
    if (!isEmpty(p) || eyeInUse(p)) return;
    std::array<int, 4> names{};
    std::array<int, 4> seen{};
    int count = 0;
    for (int d : {GridWidth, 1, -GridWidth, -1}) {
        if (!isOther(p + d)) continue;
        const int name = nameOf(p + d);
        if (name == 0 || (name & OverlayIdBit)) continue;
        bool listed = false;
        for (int j = 0; j < count; ++j) listed = listed || names[static_cast<std::size_t>(j)] == name;
        if (!listed) {
            names[static_cast<std::size_t>(count)] = name;
            seen[static_cast<std::size_t>(count++)] = p + d;
        }
    }
    if (count == 0) return;
    const bool space = spaceInUse(p);
    if (count == 1) {
        if (!space) return;
        // Up to two neighbouring eye points become the side points of the link. The zero in place
        // of a second string is what settleOneStringLinks later recognises.
        int e[2] = {0, 0};
        int found = 0;
        for (int d : {GridWidth, 1, -GridWidth, -1})
            if (found < 2 && eyeInUse(p + d)) e[found++] = p + d;
        if (found > 0)
            appendLink({static_cast<std::uint8_t>(names[0]), 0, static_cast<std::uint16_t>(e[0]),
                        static_cast<std::uint16_t>(p), static_cast<std::uint16_t>(e[1])});
        return;
    }
    if (!space && !moveLegalForTarget(p)) {
        // The third string is merged with the smaller of the first two names.
        mergeStrings(names[0], names[1]);
        if (count >= 3) mergeStrings(std::min(names[0], names[1]), names[2]);
        return;
    }
    const int n1 = seen[0];
    const int n2 = seen[1];
    // For neighbours at right angles, q is the diagonal point touching both: p + 20 and p + 1 give
    // p + 21. For opposite neighbours the sum is 2 * p and there is no such point, so the link is
    // added without one.
    const int q = n1 + n2 - p;
    const Link link{static_cast<std::uint8_t>(names[0]), static_cast<std::uint8_t>(names[1]), 0,
                    static_cast<std::uint16_t>(p), 0};
    if (n1 + n2 == 2 * p || !isEmpty(q)) {
        // An empty q is stored as second point only when p lies outside the space; inside it, no
        // link is made.
        appendLink(link);
    } else if (!space) {
        Link withQ = link;
        withQ.p2 = static_cast<std::uint16_t>(q);
        appendLink(withQ);
    }
}

// Expects the target's stones at the front of st_.target and the class, centroid and stone count
// already in st_. The steps build on each other: liberties, eye list, exploration, pruning of the
// space, and only then the added values and links. ReadAbort may leave st_ partly filled.
void EyeSpaceReader::setUpReading() {
    overlayLen_ = 0;
    st_.overlayStrings = 0;
    st_.pairLen = 0;
    st_.verdict = 2;
    st_.verdict2 = 0;
    // The lowest bit is the opposite of the target id's: id 6 gives 1 and id 7 gives 0, each with
    // OverlayIdBit added.
    st_.nextOverlay = ((targetId_ & 1) ^ 1) | OverlayIdBit;
    st_.targetLen = SpaceStart;
    st_.boundary = SpaceStart;
    int libs = 0;
    for (int i = 0; i < SpaceStart; ++i) {
        const TargetEntry& t = st_.target[static_cast<std::size_t>(i)];
        if (t.word & SlotGone) break;
        const int s = wordPoint(t.word);
        for (int d : Orthogonal) {
            const int q = s + d;
            // The findSpace test makes a liberty shared by several stones count once.
            if (isGridPoint(q) && pos_.CoreBoard[q] == 0 && findSpace(q) < 0) {
                appendTarget(q, 0);
                ++libs;
            }
        }
    }
    st_.boundary = st_.targetLen;
    st_.targetLibs = libs;
    buildEyePointList();
    st_.stringLen = 0;
    st_.linkLen = 0;
    moveLen_ = 0;
    connectLen_ = 0;
    pathLen_ = 0;
    for (int i = 0; i < SpaceStart; ++i) {
        const TargetEntry& t = st_.target[static_cast<std::size_t>(i)];
        if (t.word & SlotGone) break;
        markMet(wordPoint(t.word));
        path_[0] = wordPoint(t.word);
        pathLen_ = 1;
        exploreSpace(wordPoint(t.word));
        pathLen_ = 0;
    }
    // Without a single surrounding string there is nothing to read against.
    if (st_.stringLen == 0) throw ReadAbort{};
    for (int i = 0; i < connectLen_; ++i) {
        const int p = connectPoints_[static_cast<std::size_t>(i)];
        if (!spaceInUse(p)) continue;
        // A connect point that ended up with a link gives up its place in the space. One without a
        // link gets a surrounding stone if it is still empty.
        if (findLinkByP4(p | CriticalLinkBits) >= 0)
            dropSpace(p);
        else if (isEmpty(p))
            placeSurrounding(p);
    }
    std::array<int, LinkSlots> specials{};
    int specialCount = 0;
    for (int i = 0; i < st_.linkLen; ++i) {
        const Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l) || !special(l)) continue;
        pairFromLink(l);
        const int p = wordPoint(l.p4);
        for (int j = 0; j < specialCount; ++j) {
            const int d = std::abs(p - specials[static_cast<std::size_t>(j)]);
            // Two special links on neighbouring points, straight or diagonal, end the reading:
            // points 105 and 126 differ by 21 and abort.
            if (d == 1 || d == GridWidth || d == 19 || d == 21) throw ReadAbort{};
        }
        specials[static_cast<std::size_t>(specialCount++)] = p;
    }
    st_.eyeSize = st_.n;
    for (int i = SpaceStart; i < st_.targetLen; ++i) {
        TargetEntry& t = st_.target[static_cast<std::size_t>(i)];
        if (t.word & SlotGone) continue;
        // Slots the exploration did not mark as inner are dropped, liberties included. The eye
        // list was built from those liberties before, so this must not move ahead of
        // buildEyePointList.
        if (t.offset != InnerPointOffset) {
            t.word |= SlotGone;
            continue;
        }
        const int p = wordPoint(t.word);
        t.offset = pointOffset(p);
        ++st_.eyeSize;
        if (std::abs(static_cast<int>(pos_.AreaValue[p])) == 5) findPairPartner(p, 5);
    }
    if (!complex_) {
        for (int i = moveLen_ - 1; i >= 0; --i) {
            const int m = moves_[static_cast<std::size_t>(i)].point;
            for (int d : Orthogonal) {
                const int q = m + d;
                // Looks for a way out: an empty neighbour of a move that is neither in the space
                // nor covered by a link. The first one found for a move makes the reading complex,
                // and the magnitude at the move decides between a new link and a surrounding
                // stone.
                if (!isEmpty(q) || spaceInUse(q) || findLinkByP4(q | CriticalLinkBits) >= 0) continue;
                complex_ = true;
                const int g = std::abs(static_cast<int>(pos_.AreaValue[m]));
                if (g == 5)
                    appendLink({BoundaryLinkKind, NoStringKey, static_cast<std::uint16_t>(m),
                                static_cast<std::uint16_t>(q | CriticalLinkBits), 0});
                else if (g != 6 && isEmpty(m))
                    placeSurrounding(m);
                break;
            }
        }
    }
    addSpaceValues();
    // Links between the surrounding strings.
    linkPoints().forEachDown([&](int p) { linkAround(p); });
    refreshLiberties();
    settleOneStringLinks();
    if (!complex_) {
        int specialsLive = 0;
        for (int i = 0; i < st_.linkLen; ++i)
            specialsLive +=
                (linkLive(st_.links[static_cast<std::size_t>(i)]) && special(st_.links[static_cast<std::size_t>(i)]))
                    ? 1
                    : 0;
        if (specialsLive >= 3) {
            complex_ = true;
        } else {
            // A trial run just to count the moves. The list is emptied first so that moves from
            // the exploration do not count towards the limit of 6.
            moveLen_ = 0;
            generateMoves();
            for (int i = 0; i < st_.linkLen; ++i) {
                Link& l = st_.links[static_cast<std::size_t>(i)];
                // Strips what p4 carries besides the point from the live plain links after the
                // trial; special links keep their bits.
                if (linkLive(l) && !special(l)) l.p4 &= PointField;
            }
            if (moveLen_ > 6) complex_ = true;
        }
    }
}

// One-string links, last first: a point that is a liberty of the link's own
// string is cleared, the two points swap when the second is then set, a link
// without a first point dies, and the kept ones move to the back.
void EyeSpaceReader::settleOneStringLinks() {
    // Everything behind back is a link already kept. As i runs downward and never passes back, a
    // swap brings only links already visited into slot i, and none is skipped.
    int back = st_.linkLen - 1;
    for (int i = st_.linkLen - 1; i >= 0; --i) {
        Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l) || special(l) || l.b != 0) continue;
        const int root = rootOf(l.a);
        auto isRef = [&](int p) {
            const int e = findEye(p);
            if (e < 0 || root == 0) return false;
            // The refs hold eye indexes plus one, and root is likewise counted from one, with zero
            // meaning no string.
            for (std::uint8_t r : st_.strings[static_cast<std::size_t>(root - 1)].refs)
                if (r == e + 1) return true;
            return false;
        };
        if (l.p2 != 0 && isRef(l.p2)) l.p2 = 0;
        if (l.p6 != 0 && isRef(l.p6)) l.p6 = 0;
        // If p2 was cleared and p6 survives, the swap moves p6 to the front. If both survive they
        // trade places, so a link with p2 = A and p6 = B ends as B and A.
        if (l.p6 != 0) std::swap(l.p2, l.p6);
        if (l.p2 == 0) {
            kill(l);
            continue;
        }
        std::swap(st_.links[static_cast<std::size_t>(i)], st_.links[static_cast<std::size_t>(back)]);
        --back;
    }
}

}  // namespace nuvrad
