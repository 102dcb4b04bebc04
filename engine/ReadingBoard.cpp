// The reading board of the eye-space reader: point queries through the
// overlay, the tables of space points, eye points, strings, links and
// pairs, the placement of stones of either side, and the save stack.

#include "EyeSpaceReader.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

namespace {

// Steps between points numbered row by row. The order matters where a loop stops at its first hit,
// as in the search for a connecting point in placeSurrounding.
constexpr std::array<int, 4> Orthogonal{GridWidth, 1, -GridWidth, -1};
constexpr std::array<int, 4> Diagonal{GridWidth - 1, -GridWidth - 1, -GridWidth + 1, GridWidth + 1};

// A range test that guards the index into CoreBoard. A point that passes can still be OffBoard.
bool onGrid(int p) { return p >= BoardLow && p <= BoardHigh; }

}  // namespace

EyeSpaceReader::EyeSpaceReader(Core& core, EyeSpaceHost& host)
    : core_(core), pos_(core.position()), ev_(core.evaluation()), host_(host) {}

// ---------------------------------------------------------------- queries

int EyeSpaceReader::rawAt(int p) const {
    for (int i = overlayLen_ - 1; i >= 0; --i)
        if (overlay_[static_cast<std::size_t>(i)].point == p) return overlay_[static_cast<std::size_t>(i)].id;
    return onGrid(p) ? pos_.CoreBoard[p] : OffBoard;
}

EyeSpaceReader::Cell EyeSpaceReader::readPoint(int p) const {
    const int v = rawAt(p);
    if (v > ReadOffBoardAbove) return Cell::Off;
    if (v == 0) return Cell::Empty;
    // The lowest bit of a chain id carries the colour. Ids made up for the overlay must therefore
    // keep the parity of their side.
    return (v & 1) == (targetId_ & 1) ? Cell::Own : Cell::Other;
}

// Also finds slots marked SlotGone, because only the point part of the word is compared; callers
// that want a space still in use have to test the mark.
int EyeSpaceReader::findSpace(int p, int from) const {
    for (int i = from; i < st_.targetLen; ++i)
        if (wordPoint(st_.target[static_cast<std::size_t>(i)].word) == p) return i;
    return -1;
}

bool EyeSpaceReader::spaceInUse(int p) const {
    const int i = findSpace(p);
    return i >= 0 && !(st_.target[static_cast<std::size_t>(i)].word & SlotGone);
}

// Compares the whole word, so an entry carrying a mark such as SlotGone or EyeSetAside no longer
// matches. That is how taken eye points drop out of the search.
int EyeSpaceReader::findEye(int p) const {
    for (int i = 0; i < st_.eyeLen; ++i)
        if (st_.eyes[static_cast<std::size_t>(i)].word == p) return i;
    return -1;
}

// 0 stands for "no point" in the links, so it is never an eye.
bool EyeSpaceReader::eyeInUse(int p) const { return p != 0 && findEye(p) >= 0; }

// Returns a key counted from 1. This leaves 0 free for "none", both here and in the parent fields.
int EyeSpaceReader::findString(int id) const {
    for (int i = 0; i < st_.stringLen; ++i)
        if (st_.strings[static_cast<std::size_t>(i)].id == id) return i + 1;
    return 0;
}

// Merged strings point to their parent, and a root has parent 0. The guard ends the walk after
// StringSlots steps, so even a loop among the parents could not hang it.
int EyeSpaceReader::rootOf(int key) const {
    for (int guard = 0; key != 0 && guard < StringSlots; ++guard) {
        const int parent = st_.strings[static_cast<std::size_t>(key - 1)].parent;
        if (parent == 0) return key;
        key = parent;
    }
    return key;
}

int EyeSpaceReader::firstLiberty(int key) const {
    if (key <= 0 || key > st_.stringLen) return 0;
    // A reference is the eye's index plus one; 0 is a free slot, and LibertyRefGone marks a
    // liberty that has been taken.
    for (std::uint8_t r : st_.strings[static_cast<std::size_t>(key - 1)].refs)
        if (r != 0 && !(r & LibertyRefGone) && r <= st_.eyeLen)
            return wordPoint(st_.eyes[static_cast<std::size_t>(r - 1)].word);
    return 0;
}

// Counts all strings made only of overlay stones as one together: two roots in the table and three
// overlay strings give 3.
int EyeSpaceReader::rootCount() const {
    int roots = 0;
    for (int i = 0; i < st_.stringLen; ++i)
        if (st_.strings[static_cast<std::size_t>(i)].parent == 0) ++roots;
    return roots + (st_.overlayStrings > 0 ? 1 : 0);
}

bool EyeSpaceReader::singleRoot() const { return rootCount() == 1; }

int EyeSpaceReader::emptyNeighbours(int p) const {
    int count = 0;
    for (int d : Orthogonal)
        if (isEmpty(p + d)) ++count;
    return count;
}

// Compares the whole word, class bits included. The first link with that word decides: if it is
// dead the answer is -1, without a look at later ones.
int EyeSpaceReader::findLinkByP4(int word) const {
    for (int i = 0; i < st_.linkLen; ++i) {
        const Link& l = st_.links[static_cast<std::size_t>(i)];
        if (l.p4 == word) return linkLive(l) ? i : -1;
    }
    return -1;
}

bool EyeSpaceReader::innerBoundaryLink() const {
    for (int i = 0; i < st_.linkLen; ++i) {
        const Link& l = st_.links[static_cast<std::size_t>(i)];
        if (linkLive(l) && special(l) && l.p2 != 0) return true;
    }
    return false;
}

int EyeSpaceReader::findPair(int p) const {
    for (int i = 0; i < st_.pairLen; ++i)
        if (pairPoint(st_.pairs[static_cast<std::size_t>(i)].point) == p) return i;
    return -1;
}

int EyeSpaceReader::findMove(int p, int start) const {
    for (int i = start; i < moveLen_; ++i)
        if (moves_[static_cast<std::size_t>(i)].point == p) return i;
    return -1;
}

// The name under which a stone's string is merged: the overlay id itself for a string that exists
// only in the overlay, otherwise the root's key in the string table. 0 means no stone or a stone
// whose string is not in the table.
int EyeSpaceReader::nameOf(int p) const {
    const int raw = rawAt(p);
    if (raw == 0 || raw > ReadOffBoardAbove) return 0;
    if (raw & OverlayIdBit) return raw;
    const int key = findString(raw);
    return key == 0 ? 0 : rootOf(key);
}

// Asks the real position, so stones placed only in the overlay are not taken into account.
bool EyeSpaceReader::moveLegalForTarget(int p) {
    if (!isGridPoint(p) || pos_.CoreBoard[p] != 0) return false;
    return core_.TryMove(p, chainColour(targetId_)).legal();
}

// ---------------------------------------------------------------- appends

void EyeSpaceReader::markMet(int p) {
    AnalysisRecord& rec = ev_.Analysis;
    for (int i = 0; i < rec.metCount; ++i)
        if (rec.met[static_cast<std::size_t>(i)] == p) rec.metMarks[static_cast<std::size_t>(i)] = true;
}

// This append and the four that follow throw ReadAbort when their table is full, which ends the
// reading instead of continuing with an incomplete table.
void EyeSpaceReader::addMove(int p, int flag) {
    if (moveLen_ >= MoveSlots) throw ReadAbort{};
    moves_[static_cast<std::size_t>(moveLen_++)] = {static_cast<std::uint16_t>(p), static_cast<std::int16_t>(flag)};
}

void EyeSpaceReader::addKey(int p) {
    if (keyLen_ >= KeySlots) throw ReadAbort{};
    keys_[static_cast<std::size_t>(keyLen_++)] = static_cast<std::uint16_t>(p);
}

void EyeSpaceReader::appendLink(const Link& l) {
    if (st_.linkLen >= LinkSlots) throw ReadAbort{};
    st_.links[static_cast<std::size_t>(st_.linkLen++)] = l;
}

void EyeSpaceReader::appendOverlay(int p, int id) {
    if (overlayLen_ >= OverlaySlots) throw ReadAbort{};
    overlay_[static_cast<std::size_t>(overlayLen_++)] = {static_cast<std::uint16_t>(p), static_cast<std::uint8_t>(id)};
}

void EyeSpaceReader::appendTarget(int word, int offset) {
    if (st_.targetLen >= TargetSlots) throw ReadAbort{};
    st_.target[static_cast<std::size_t>(st_.targetLen++)] = {static_cast<std::uint16_t>(word),
                                                             static_cast<std::uint16_t>(offset)};
}

// Marks the slot instead of erasing it, so the indexes of the other entries stay valid. The test
// for SlotGone keeps eyeSize from being lowered twice for one point. An eye on the point goes as
// well, even if the space was already gone.
void EyeSpaceReader::dropSpace(int p) {
    const int i = findSpace(p);
    if (i >= 0 && !(st_.target[static_cast<std::size_t>(i)].word & SlotGone)) {
        st_.target[static_cast<std::size_t>(i)].word |= SlotGone;
        --st_.eyeSize;
    }
    const int e = findEye(p);
    if (e >= 0) removeLiberty(e + 1);
}

// Saves st_ as a whole. The overlay, move and key tables with their lengths are separate members
// and are not covered, so popState leaves them as they are.
void EyeSpaceReader::pushState() {
    if (depth_ >= SaveLevels) throw ReadAbort{};
    stack_[static_cast<std::size_t>(depth_++)] = st_;
}

void EyeSpaceReader::popState() {
    if (depth_ > 0) st_ = stack_[static_cast<std::size_t>(--depth_)];
}

// ---------------------------------------------------------------- strings

void EyeSpaceReader::joinNeighbours(int p, int s) {
    for (int d : Orthogonal) {
        const int q = p + d;
        if (!isOther(q)) continue;
        const int name = nameOf(q);
        if (name != 0 && name != s) {
            mergeStrings(s, name);
            // The merged name stands for both from here on.
            s = std::min(s, name);
            // mergeStrings may hang the smaller key under the larger one, so the smaller key need
            // not be the root any more.
            if (s < OverlayIdBit) s = rootOf(s);
        }
    }
}

// Joins two strings given by name, as nameOf returns it. Overlay ids lie above the table keys, so
// after the swap y is the overlay string if only one of them is.
void EyeSpaceReader::mergeStrings(int x, int y) {
    if (x == y) return;
    if (x > y) std::swap(x, y);
    int from = y;
    int into = x;
    if (y & OverlayIdBit) {
        // The overlay stones of y take over x's id, which for a table string is its id on the
        // board. From then on findString finds them like stones of that string.
        const int id = (x & OverlayIdBit) ? x : st_.strings[static_cast<std::size_t>(x - 1)].id;
        for (int i = 0; i < overlayLen_; ++i)
            if (overlay_[static_cast<std::size_t>(i)].id == y)
                overlay_[static_cast<std::size_t>(i)].id = static_cast<std::uint8_t>(id);
        --st_.overlayStrings;
    } else {
        StringEntry& sx = st_.strings[static_cast<std::size_t>(x - 1)];
        StringEntry& sy = st_.strings[static_cast<std::size_t>(y - 1)];
        auto hasRefs = [](const StringEntry& s) {
            for (std::uint8_t r : s.refs)
                if (r != 0 && !(r & LibertyRefGone)) return true;
            return false;
        };
        // The string that still has liberty references should become the root. If only y has some,
        // x is hung under y and the roles of from and into change.
        if (!hasRefs(sy)) {
            sy.parent = static_cast<std::uint8_t>(x);
        } else if (!hasRefs(sx)) {
            sx.parent = static_cast<std::uint8_t>(y);
            sy.parent = 0;
            from = x;
            into = y;
        } else {
            sy.parent = static_cast<std::uint8_t>(x);
            // Adds y's live references to x without duplicates, using free or gone slots. If x
            // holds 1 and 2 and y holds 2 and 5, only 5 is added and x.libs rises by 1. A
            // reference that finds no slot is dropped.
            for (std::uint8_t r : sy.refs) {
                if (r == 0 || (r & LibertyRefGone)) continue;
                bool present = false;
                for (std::uint8_t q : sx.refs) present = present || q == r;
                if (present) continue;
                for (std::uint8_t& slot : sx.refs) {
                    if (slot == 0 || (slot & LibertyRefGone)) {
                        slot = r;
                        ++sx.libs;
                        break;
                    }
                }
            }
        }
    }
    // Children of the absorbed string are moved to the new root, which keeps the chains of parents
    // short; the root itself is left out so that it cannot become its own parent.
    for (int i = 0; i < st_.stringLen; ++i)
        if (st_.strings[static_cast<std::size_t>(i)].parent == from && i + 1 != into)
            st_.strings[static_cast<std::size_t>(i)].parent = static_cast<std::uint8_t>(into);
    // Ordinary links name strings by key, so both ends have to follow the merge.
    for (int i = 0; i < st_.linkLen; ++i) {
        Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l) || special(l)) continue;
        if (l.a == from) l.a = static_cast<std::uint8_t>(into);
        if (l.b == from) l.b = static_cast<std::uint8_t>(into);
    }
}

// Takes an eye point out of use everywhere it is counted: in eyeHi or eyeLo, in the references of
// the root strings and in the links that rest on it. The key is the index plus one; a second call
// for the same key does nothing.
void EyeSpaceReader::removeLiberty(int key) {
    EyeEntry& e = st_.eyes[static_cast<std::size_t>(key - 1)];
    if (e.word & SlotGone) return;
    const bool valued = (e.value & EyeValueField) != 0 && !(e.value & EyeValueTaken);
    if (valued)
        --st_.eyeHi;
    else
        --st_.eyeLo;
    // Read before the mark is set, because the link fields below are compared with it.
    const int point = e.word;
    e.word |= SlotGone;
    for (int i = 0; i < st_.stringLen; ++i) {
        StringEntry& s = st_.strings[static_cast<std::size_t>(i)];
        if (s.parent != 0) continue;
        for (std::uint8_t& r : s.refs) {
            if (r == key) {
                r |= LibertyRefGone;
                if (s.libs > 0) --s.libs;
            }
        }
    }
    for (int i = 0; i < st_.linkLen; ++i) {
        Link& l = st_.links[static_cast<std::size_t>(i)];
        // A link with b == 0 rests on the points p2 and p6. When p2 is lost, p6 moves up into its
        // place; with both gone the link is dead.
        if (!linkLive(l) || special(l) || l.b != 0) continue;
        if (l.p6 == point) l.p6 = 0;
        if (l.p2 == point) {
            l.p2 = l.p6;
            l.p6 = 0;
        }
        if (l.p2 == 0) kill(l);
    }
}

// Enters the eye at this index as a liberty of the strings around it. Stones are read from the
// board, not the overlay, and the entry goes to the root of the merged string.
void EyeSpaceReader::addLibertyRefs(int index) {
    const int key = index + 1;
    const int p = wordPoint(st_.eyes[static_cast<std::size_t>(index)].word);
    for (int d : Orthogonal) {
        const int q = p + d;
        if (!onGrid(q)) continue;
        const int id = pos_.CoreBoard[q];
        if (id == 0 || id == OffBoard) continue;
        const int entry = findString(id);
        if (entry == 0) continue;
        StringEntry& s = st_.strings[static_cast<std::size_t>(rootOf(entry) - 1)];
        bool present = false;
        int held = 0;
        for (std::uint8_t r : s.refs) {
            // The comparison is exact, so a reference marked gone counts as absent and the eye can
            // be entered again after it was set aside.
            present = present || r == key;
            held += (r != 0 && !(r & LibertyRefGone)) ? 1 : 0;
        }
        // A string holds at most four live references; further eyes are not recorded.
        if (present || held >= 4) continue;
        for (std::uint8_t& slot : s.refs) {
            if (slot == 0 || (slot & LibertyRefGone)) {
                slot = static_cast<std::uint8_t>(key);
                ++s.libs;
                break;
            }
        }
    }
}

// Can be run again without harm, since addLibertyRefs passes over references already present.
void EyeSpaceReader::refreshLiberties() {
    for (int i = 0; i < st_.eyeLen; ++i)
        if (!(st_.eyes[static_cast<std::size_t>(i)].word & SlotGone)) addLibertyRefs(i);
}

// ---------------------------------------------------------------- stones

void EyeSpaceReader::placeSurrounding(int p) {
    const int id = st_.nextOverlay;
    appendOverlay(p, id);
    ++st_.overlayStrings;
    for (int i = 0; i < st_.pairLen; ++i)
        if (pairPoint(st_.pairs[static_cast<std::size_t>(i)].partner) == p)
            st_.pairs[static_cast<std::size_t>(i)].partner |= PairTaken;
    const int t = findSpace(p, 0);
    if (t >= 0) {
        // The size is lowered only for a space that was still in use.
        TargetEntry& e = st_.target[static_cast<std::size_t>(t)];
        if (!(e.word & SlotGone)) --st_.eyeSize;
        e.word |= SlotSurrounded;
    }
    // 0 means no vital point, so it must not match. A stone on v1 moves v2 up into its place; a
    // stone on either leaves v2 empty.
    if (p != 0 && (p == st_.v2 || p == st_.v1)) {
        if (p == st_.v1) {
            st_.v1 = st_.v2;
            if (st_.cls == shape::BentOpen) {
                st_.cls = shape::BentClosed;
                for (int i = 0; i < st_.eyeLen; ++i) {
                    EyeEntry& e = st_.eyes[static_cast<std::size_t>(i)];
                    // The change to BentClosed puts the eyes that were set aside back into use:
                    // their mark is stripped, they are counted again and entered as liberties.
                    if (!hasBits(e.word, EyeSetAside)) continue;
                    e.word &= PointField;
                    if ((e.value & EyeValueField) != 0 && !(e.value & EyeValueTaken))
                        ++st_.eyeHi;
                    else
                        ++st_.eyeLo;
                    addLibertyRefs(i);
                }
            }
        }
        st_.v2 = 0;
        // With its last vital point taken, the class is reduced to its count part.
        if (st_.v1 == 0 && (st_.cls == shape::FourVital || st_.cls == shape::FiveVital)) st_.cls &= shape::CountField;
    }
    joinNeighbours(p, id);
    bool lowered = false;
    for (int d : Orthogonal) {
        const int q = p + d;
        if (!isOwn(q)) continue;
        if (rawAt(q) == targetId_) {
            // The stone takes one liberty from the target however many of its stones it touches,
            // so the count goes down once.
            if (!lowered) {
                --st_.targetLibs;
                lowered = true;
            }
            continue;
        }
        const int m = std::abs(static_cast<int>(pos_.AreaValue[q]));
        // Through an own-side stone with one of these area values the surrounding strings count as
        // connected, so those around it are joined to the new one.
        if (m == 1 || m == 9) joinNeighbours(q, id);
    }
    // Read from the overlay each time, because a merge may have changed the stone's id since it
    // was placed.
    auto stillOverlay = [&] { return rawAt(p) & OverlayIdBit; };
    if (stillOverlay()) {
        int from = 0;
        // A string still on its own may be connected through a neighbouring point: the one named
        // by a matching first-line link, or else an empty neighbour outside the eye space where
        // the target has no legal move.
        for (int i = 0; i < st_.linkLen && from == 0; ++i) {
            const Link& l = st_.links[static_cast<std::size_t>(i)];
            if (linkLive(l) && l.a == FirstLineLinkKind && l.b == NoStringKey && l.p2 == p) from = wordPoint(l.p4);
        }
        if (from == 0) {
            for (int d : Orthogonal) {
                const int q = p + d;
                if (isEmpty(q) && !spaceInUse(q) && !moveLegalForTarget(q)) {
                    from = q;
                    break;
                }
            }
        }
        if (from != 0) joinNeighbours(from, rawAt(p));
        // The id is used up only if the stone still carries it. After a merge into another string
        // it is free for the next stone. The step of 2 keeps the parity and with it the colour.
        if (stillOverlay() && rawAt(p) >= st_.nextOverlay) st_.nextOverlay += 2;
    }
    if (!stillOverlay()) {
        const int entry = findString(rawAt(p));
        const int k = entry == 0 ? 0 : rootOf(entry);
        if (k != 0) {
            StringEntry& s = st_.strings[static_cast<std::size_t>(k - 1)];
            // The stone brought its string new neighbours, so live eye points beside p are entered
            // as liberties, up to the limit of four references.
            for (int d : Orthogonal) {
                const int e = findEye(p + d);
                if (e < 0) continue;
                int held = 0;
                bool present = false;
                for (std::uint8_t r : s.refs) {
                    present = present || r == e + 1;
                    held += (r != 0 && !(r & LibertyRefGone)) ? 1 : 0;
                }
                if (held >= 4) break;
                if (present) continue;
                for (std::uint8_t& slot : s.refs) {
                    if (slot == 0 || (slot & LibertyRefGone)) {
                        slot = static_cast<std::uint8_t>(e + 1);
                        ++s.libs;
                        break;
                    }
                }
            }
            for (int dd : Diagonal) {
                const int d = p + dd;
                if (!isOther(d)) continue;
                const int k2 = nameOf(d);
                if (k2 == 0 || k2 == k || (k2 & OverlayIdBit)) continue;
                // e and f are the two points that touch both p and the diagonal stone. For a step
                // of GridWidth - 1, e is p + GridWidth and f is p - 1.
                const int dy = dd > 0 ? GridWidth : -GridWidth;
                const int e = p + dy;
                const int f = d - dy;
                const bool ee = isEmpty(e);
                const bool fe = isEmpty(f);
                Link l{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k2), 0, 0, 0};
                if (!ee && !fe) continue;
                if (ee != fe) {
                    l.p4 = static_cast<std::uint16_t>(ee ? e : f);
                } else {
                    // With both points empty the link can survive one target move, since
                    // placeTarget moves p2 up to p4. A point in the eye space is kept as that
                    // reserve; with one empty point p2 stays 0.
                    const bool fSpace = spaceInUse(f);
                    l.p2 = static_cast<std::uint16_t>(fSpace ? f : e);
                    l.p4 = static_cast<std::uint16_t>(fSpace ? e : f);
                }
                bool exists = false;
                for (int i = 0; i < st_.linkLen; ++i) {
                    const Link& o = st_.links[static_cast<std::size_t>(i)];
                    // Links have no direction, so the same two strings in either order count as
                    // already linked.
                    exists = exists || (linkLive(o) && ((o.a == l.a && o.b == l.b) || (o.a == l.b && o.b == l.a)));
                }
                if (!exists) appendLink(l);
            }
        }
    }
    const int eye = findEye(p);
    if (eye >= 0) {
        eyeTaken_ = true;
        removeLiberty(eye + 1);
    } else {
        // p is no eye itself but may be the point an eye's value depends on. That eye then moves
        // from eyeHi to eyeLo. An eye set aside on p is marked gone without touching the counts,
        // which did not include it.
        for (int i = 0; i < st_.eyeLen; ++i) {
            EyeEntry& e = st_.eyes[static_cast<std::size_t>(i)];
            if (!(e.word & SlotGone) && e.value == p) {
                e.value |= EyeValueTaken;
                --st_.eyeHi;
                ++st_.eyeLo;
            } else if (hasBits(e.word, EyeSetAside) && wordPoint(e.word) == p) {
                e.word = static_cast<std::uint16_t>(wordPoint(e.word) | SlotGone);
            }
        }
    }
    for (int i = 0; i < st_.linkLen; ++i) {
        Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l)) continue;
        // A surrounding stone on p4 settles the link, so it is closed. For a special link a stone
        // on p2 or p6 does the same.
        if (wordPoint(l.p4) == p) {
            kill(l);
        } else if (special(l) && l.p2 == p) {
            kill(l);
        } else if (special(l) && l.p6 != 0 && l.p6 == p) {
            // Saved before kill changes the link, since the space at p2 may still have to be
            // dropped.
            const int p2 = l.p2;
            kill(l);
            if (complex_ && p2 != 0) dropSpace(p2);
        }
    }
}

// Puts a target stone on the point of w. A move outside, or one that answers a special link, only
// removes the neighbouring spaces; any other enlarges the target and has the shape, eyes and
// liberties worked out anew.
void EyeSpaceReader::placeTarget(int w) {
    const int p = wordPoint(w);
    // An outside stone gets another id of the same parity: it reads as own, yet is not taken for a
    // stone of the target string itself.
    appendOverlay(p, w >= TargetOutsideMove ? targetId_ + 2 : targetId_);
    for (int i = 0; i < st_.pairLen; ++i)
        if (pairPoint(st_.pairs[static_cast<std::size_t>(i)].partner) == p)
            st_.pairs[static_cast<std::size_t>(i)].point |= PairTaken;
    bool specialHandled = false;
    for (int i = 0; i < st_.linkLen; ++i) {
        Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l) || wordPoint(l.p4) != p) continue;
        const bool sp = special(l);
        if (!sp && l.b == 0) {
            kill(l);
        } else if (l.p2 == 0) {
            // A special link without a second point has no continuation here, so the reading is
            // given up.
            if (sp) throw ReadAbort{};
            kill(l);
        } else {
            // The target has taken the first connecting point, so the second moves up and the
            // class bits stay. Only the first live link on p is handled.
            l.p4 = static_cast<std::uint16_t>((l.p4 & LinkClassField) | l.p2);
            if (sp) {
                l.p2 = l.p6;
                l.p6 = 0;
                pairFromLink(l);
                specialHandled = true;
            } else {
                l.p2 = 0;
            }
        }
        break;
    }
    if (w >= TargetOutsideMove || specialHandled) {
        for (int d : Orthogonal) {
            const int i = findSpace(p + d);
            if (i >= 0 && !(st_.target[static_cast<std::size_t>(i)].word & SlotGone)) dropSpace(p + d);
        }
        return;
    }
    // Comes first because it raises st_.n and rearranges the space table, which the following
    // calls build on.
    addTargetStone(p);
    st_.centroid = targetCentroid(st_.n);
    classifyByCount();
    buildEyePointList();
    addSpaceValues();
    // The references are positions in the eye list, which has just been rebuilt, so all old ones
    // are cleared before they are entered afresh.
    for (int i = 0; i < st_.stringLen; ++i) {
        st_.strings[static_cast<std::size_t>(i)].libs = 0;
        st_.strings[static_cast<std::size_t>(i)].refs.fill(0);
    }
    refreshLiberties();
    for (int i = 0; i < st_.linkLen; ++i) {
        Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l) || special(l)) continue;
        if (l.b != 0) {
            if (l.p2 == p) l.p2 = 0;
            if (l.p6 == p) l.p6 = 0;
            continue;
        }
        // Links with a single string rest on eye points, so points missing from the new list are
        // removed, p6 moves up, and a link left without any is closed.
        if (!eyeInUse(l.p2)) l.p2 = 0;
        if (!eyeInUse(l.p6)) l.p6 = 0;
        if (l.p2 == 0) {
            l.p2 = l.p6;
            l.p6 = 0;
        }
        if (l.p2 == 0) kill(l);
    }
}

// Stones fill the target table below SpaceStart and spaces lie above it, so a full stone part ends
// the reading.
void EyeSpaceReader::addTargetStone(int p) {
    if (st_.n >= SpaceStart) throw ReadAbort{};
    const int slot = st_.n;
    const int i = findSpace(p);
    int offset = pointOffset(p);
    if (i >= 0) {
        TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
        // An entry with InnerPointOffset holds no usable offset, and the computed one is kept
        // instead.
        offset = e.offset == InnerPointOffset ? offset : e.offset;
        e.word |= SlotGone;
    }
    st_.target[static_cast<std::size_t>(slot)] = {static_cast<std::uint16_t>(p), static_cast<std::uint16_t>(offset)};
    ++st_.n;
    --st_.targetLibs;
    // Spaces touching the target are gathered in front of st_.boundary. Searching from there finds
    // only those not yet counted, and each is swapped to the border and adds a liberty: with 3
    // liberties, a stone reaching two new spaces gives 3 - 1 + 2 = 4.
    for (int d : Orthogonal) {
        const int j = findSpace(p + d, st_.boundary);
        if (j < 0 || (st_.target[static_cast<std::size_t>(j)].word & SlotGone)) continue;
        std::swap(st_.target[static_cast<std::size_t>(j)], st_.target[static_cast<std::size_t>(st_.boundary)]);
        ++st_.boundary;
        ++st_.targetLibs;
    }
}

}  // namespace nuvrad
