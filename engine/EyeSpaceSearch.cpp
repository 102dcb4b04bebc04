// Move generation and the searches of the eye-space reader: the link
// evaluation, the saving of surrounding strings in atari, the life search,
// the minimax over values 0..2 and the key-point search.

#include "EyeSpaceReader.h"

#include <algorithm>
#include <cstdlib>

namespace nuvrad {

namespace {

// Positions are judged here by trial: a stone goes on the reading board, the eye space is judged
// again, and the state is put back. The life search starts at verdict 2 and takes one off for each
// move it must concede, while the minimax lets both sides alternate over the same 0 to 2 scale,
// where 2 is best for the surrounding side. Both rely on evaluateLinks to tell which links are
// critical, and both work directly on st_, so a trial must be bracketed by pushState and popState.
// The overlay, move and key lists lie outside that saved block and are cut back to their earlier
// length by hand. A ReadAbort ends the read from any depth.
constexpr std::array<int, 4> Orthogonal{GridWidth, 1, -GridWidth, -1};
// Bounds the repeated passes of saveAtariStrings and of the capture step. Each stone placed there
// can leave another string short of liberties, so the passes repeat until one changes nothing; a
// read still changing after 16 passes aborts.
constexpr int PassLimit = 16;

// True when the low nibble of the class is set: One (0x11) gives 1 and passes, while the plain
// Four, Five and Six (0x40, 0x50, 0x60) give 0. In lifeSearchBody those plain classes therefore
// skip the capture and link steps.
bool variant(int cls) { return (cls & shape::VariantField) != 0; }

}  // namespace

// ---------------------------------------------------------------- moves

void EyeSpaceReader::generateMoves() {
    // Duplicates are looked for only from this index on, so moves that an enclosing node left in
    // the shared list do not hide a move of this node. The order of the groups below matters too:
    // minimaxBody keeps just the first five moves, so a late group can be cut off.
    const int start = moveLen_;
    auto push = [&](int p) {
        if (p != 0) addMove(p);
    };
    auto once = [&](int p, int flag = 0) {
        if (p != 0 && findMove(p, start) < 0) addMove(p, flag);
    };
    // The link classes must be current before the loop reads them, since stones placed since the
    // last evaluation may have settled a link or made it critical.
    evaluateLinks(0);
    for (int i = 0; i < st_.linkLen; ++i) {
        const Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l)) continue;
        // Special links without a second point are left out here because generateBoundaryMoves
        // handles them.
        if ((special(l) && l.p2 != 0) || (!special(l) && linkClass(l.p4) == LinkCritical)) push(wordPoint(l.p4));
    }
    // A pair gives a move only while neither half carries PairTaken and its point is still empty;
    // the move is then the partner, not the point itself.
    for (int i = st_.pairLen - 1; i >= 0; --i) {
        const Pair& pr = st_.pairs[static_cast<std::size_t>(i)];
        if (!(pr.point & PairTaken) && !(pr.partner & PairTaken) && isEmpty(pr.point)) once(pr.partner);
    }
    // For one or two stones the outer space points serve as moves, and only when the centroid lies
    // on the first line or in the corner. Larger shapes use their vital points instead, except
    // FourT, which adds nothing in this step.
    if (st_.cls <= shape::Two) {
        if (firstOrCorner(st_.centroid)) {
            for (int i = st_.boundary; i < st_.targetLen; ++i) {
                const TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
                if (e.word & SlotGone) continue;
                const int p = wordPoint(e.word);
                const int eye = findEye(p);
                // An outer point qualifies when it has no eye entry, or when its entry still has
                // an untaken second point. An entry with value 0 is passed over.
                if (eye < 0 || (st_.eyes[static_cast<std::size_t>(eye)].value != 0 &&
                                !(st_.eyes[static_cast<std::size_t>(eye)].value & EyeValueTaken)))
                    push(p);
            }
        }
    } else if (st_.cls != shape::FourT) {
        once(st_.v1);
        once(st_.v2);
    }
    // A single stone with line value 2 adds its two empty neighbours of line value 1 as a couple.
    // When only one such neighbour exists, nothing is added.
    if (st_.cls == shape::One && line(st_.centroid) == 2) {
        int first = 0;
        for (int d : Orthogonal) {
            const int q = st_.centroid + d;
            if (isGridPoint(q) && line(q) == 1 && isEmpty(q)) {
                if (first == 0) {
                    first = q;
                } else {
                    once(first);
                    once(q);
                    break;
                }
            }
        }
    }
    // Inner space points become moves only for a reason: a special link names the point as its
    // second point, two different surrounding strings meet there, or it touches an outer point
    // whose eye entry has no value.
    for (int i = SpaceStart; i < st_.boundary; ++i) {
        const TargetEntry& e = st_.target[static_cast<std::size_t>(i)];
        if (e.word & SlotGone) continue;
        const int p = wordPoint(e.word);
        if (eyeInUse(p) || findMove(p, start) >= 0) continue;
        bool add = false;
        for (int j = 0; j < st_.linkLen && !add; ++j) {
            const Link& l = st_.links[static_cast<std::size_t>(j)];
            add = linkLive(l) && special(l) && l.p2 == p;
        }
        // A string's name here: its overlay id; its core id when its entry
        // is a root; else the parent field of its parent's entry.
        int firstName = -1;
        for (int d : Orthogonal) {
            if (add) break;
            const int q = p + d;
            if (!isOther(q)) continue;
            const int raw = rawAt(q);
            int name = raw;
            if (!(raw & OverlayIdBit)) {
                const int key = findString(raw);
                if (key == 0) continue;
                const int parent = st_.strings[static_cast<std::size_t>(key - 1)].parent;
                if (parent != 0) name = st_.strings[static_cast<std::size_t>(parent - 1)].parent;
            }
            // The first named neighbour sets the reference and a later one with another name makes
            // the point worth playing. Neighbours 3, 3 and 5 add it; 3 and 3 do not, because both
            // stones already belong to one string.
            if (firstName < 0)
                firstName = name;
            else if (name != firstName)
                add = true;
        }
        for (int d : Orthogonal) {
            if (add) break;
            const int q = p + d;
            const int j = findSpace(q, st_.boundary);
            if (j < 0 || (st_.target[static_cast<std::size_t>(j)].word & SlotGone)) continue;
            const int eye = findEye(q);
            add = eye >= 0 && st_.eyes[static_cast<std::size_t>(eye)].value == 0;
        }
        if (add) once(p);
    }
    if (st_.n >= 3) {
        for (int i = 0; i < st_.eyeLen; ++i) {
            const EyeEntry& e = st_.eyes[static_cast<std::size_t>(i)];
            if (!(e.word & SlotGone) && e.value != 0 && !(e.value & EyeValueTaken)) once(e.value);
        }
    }
}

// Collects the special links that have no second point and returns how many it added. The callers
// depend on the count: above zero it replaces the full judgement, and in minimaxBody it gives
// value 0 at once when the target side is to move. The moves carry flag 1, which keyPointSearch
// takes as already won by the target side.
int EyeSpaceReader::generateBoundaryMoves() {
    const int e = eyeEstimate().e;
    int added = 0;
    for (int i = 0; i < st_.linkLen; ++i) {
        const Link& l = st_.links[static_cast<std::size_t>(i)];
        if (!linkLive(l) || !special(l) || l.p2 != 0) continue;
        const int p = wordPoint(l.p4);
        bool add = false;
        // The tests run in order. More than two target liberties add the link whatever the
        // estimate; an estimate of 4 with two or more stones then rules it out; exactly two
        // liberties add it; with fewer, the surroundings of the point decide.
        if (st_.targetLibs > 2) {
            add = true;
        } else if (e >= 4 && st_.n >= 2) {
            add = false;
        } else if (st_.targetLibs == 2) {
            add = true;
        } else {
            for (int d : Orthogonal) {
                const int q = p + d;
                if (isEmpty(q)) {
                    add = true;
                } else if (isOther(q)) {
                    const int id = rawAt(q);
                    // A neighbouring stone counts when it is a board stone outside the reader's
                    // string table and its chain has one liberty left.
                    add = add || (!(id & OverlayIdBit) && findString(id) == 0 &&
                                  pos_.header.ChainLibs[static_cast<std::size_t>(id)] == 1);
                }
            }
        }
        if (add) {
            addMove(p, 1);
            ++added;
        }
    }
    return added;
}

// Tells how the target side would play m. Below means the move is not worth trying, Above that the
// returned word is played as it stands, and Equal that the returned point is placed first and m is
// played after it.
EyeSpaceReader::Classified EyeSpaceReader::classifyMove(int m) {
    const int i = findSpace(m);
    if (i < 0 || (st_.target[static_cast<std::size_t>(i)].word & SlotGone)) return {Cmp::Above, m | TargetOutsideMove};
    const int eye = findEye(m);
    const bool inside = i < st_.boundary;
    if ((eye >= 0 && inside) || (eye >= 0 && st_.eyes[static_cast<std::size_t>(eye)].value == 0))
        return {Cmp::Below, 0};
    if (inside) return {Cmp::Above, m | TargetSideMove};
    const int d = st_.centroid - m;
    int q = 0;
    // These distances are the diagonals, where m and the centroid share two neighbours. The code
    // takes one and switches to the other when the first is not on the first line or in the
    // corner. With a row step of 20, m = 100 and centroid 119, the choice is 120 first, then 200 +
    // 19 - 120 = 99.
    if (d == 19 || d == -19 || d == 21 || d == -21) {
        q = m + GridWidth + (d <= 0 ? d : 0);
        if (!(isGridPoint(q) && firstOrCorner(q))) q = 2 * m + d - q;
    } else {
        // On a straight line the point halfway is taken: m = 100 and centroid 102 give d = 2 and
        // the point 101.
        q = m + d / 2;
    }
    return {Cmp::Equal, q | TargetSideMove};
}

// ---------------------------------------------------------------- links

void EyeSpaceReader::evaluateLinks(int from) {
    const int roots = rootCount();
    auto libsOf = [&](int key) {
        if (key <= 0 || key > st_.stringLen) return 0;
        return static_cast<int>(st_.strings[static_cast<std::size_t>(rootOf(key) - 1)].libs);
    };
    std::array<bool, LinkSlots> visited{};
    for (int j = from; j < st_.linkLen; ++j) {
        Link& l = st_.links[static_cast<std::size_t>(j)];
        if (!linkLive(l) || special(l)) continue;
        const bool wasSettled = linkClass(l.p4) == LinkSettled;
        // With one root left all surrounding strings are already joined, so no link can be cut.
        if (roots == 1) {
            setLinkClass(l.p4, LinkSettled);
            continue;
        }
        int s = 0;
        int p = 0;
        bool settled = false;
        bool walk = true;
        if (l.b != 0) {
            if (eyeInUse(wordPoint(l.p4))) {
                setLinkClass(l.p4, LinkSettled);
                continue;
            }
            if (libsOf(l.a) <= 1 && libsOf(l.b) <= 1) {
                // Two links between the same two strings settle each other, as losing one still
                // leaves the other. This ends the whole pass, so later links keep the class they
                // had.
                int twin = -1;
                for (int k = j + 1; k < st_.linkLen && twin < 0; ++k) {
                    const Link& o = st_.links[static_cast<std::size_t>(k)];
                    if (linkLive(o) && !special(o) && ((o.a == l.a && o.b == l.b) || (o.a == l.b && o.b == l.a)))
                        twin = k;
                }
                if (twin >= 0) {
                    setLinkClass(l.p4, LinkSettled);
                    setLinkClass(st_.links[static_cast<std::size_t>(twin)].p4, LinkSettled);
                    return;
                }
                // Both strings are short and no second link joins them, so there is no chain to
                // walk. The marker in P6 tells the link step to read the liberties of both strings
                // instead of one stored point.
                p = LinkChainEnd;
                walk = false;
            } else {
                // The walk starts from the string that is short of liberties. If both have more
                // than one, it starts at a and settles in its first round.
                s = libsOf(l.b) > 1 ? l.a : l.b;
            }
        } else {
            s = l.a;
        }
        // p holds the one liberty point known for the chain so far, 0 for none. If p is 45, a
        // further link with second point 45 brings nothing new, while one with second point 64 is
        // a second way out and settles the link.
        for (int guard = 0; walk && guard < LinkSlots + 1; ++guard) {
            if (libsOf(s) > 1) {
                settled = true;
                break;
            }
            if (guard == 0) {
                p = libsOf(s) == 1 ? firstLiberty(rootOf(s)) : 0;
                visited.fill(false);
                visited[static_cast<std::size_t>(j)] = true;
            }
            int next = 0;
            for (int k = 0; k < st_.linkLen && next == 0 && !settled; ++k) {
                Link& o = st_.links[static_cast<std::size_t>(k)];
                if (visited[static_cast<std::size_t>(k)] || !linkLive(o) || special(o)) continue;
                if (o.a != s && o.b != s) continue;
                // Marking the link before it is followed keeps the walk from stepping back over it
                // to the string it came from.
                visited[static_cast<std::size_t>(k)] = true;
                if (o.b == 0) {
                    if (o.p6 != 0)
                        settled = true;
                    else if (o.p2 == p)
                        continue;
                    else if (p != 0)
                        settled = true;
                    else
                        p = o.p2;
                    continue;
                }
                const int t = o.a == s ? o.b : o.a;
                const int tl = libsOf(t);
                if (tl > 1) {
                    settled = true;
                } else if (tl == 0) {
                    next = t;
                } else if (o.p2 == p) {
                    next = t;
                } else if (p != 0) {
                    settled = true;
                } else {
                    p = firstLiberty(rootOf(t));
                    next = t;
                }
            }
            if (settled || next == 0) break;
            s = next;
        }
        if (settled) {
            setLinkClass(l.p4, LinkSettled);
            continue;
        }
        // eyeTaken_ spares one link from dropping from settled to critical. The flag is cleared by
        // the first link that uses it, so the next such link in the same pass is downgraded as
        // usual.
        if (eyeTaken_ && wasSettled) {
            eyeTaken_ = false;
            continue;
        }
        setLinkClass(l.p4, LinkCritical);
        if (l.b != 0) l.p6 = static_cast<std::uint16_t>(p);
    }
}

// Fills the last liberty of each root string that no usable link can still save, judging again
// after each stone. Below means a string is lost or the judgement fell to 0, Equal that it fell to
// 1, Above that all held. The stones stay on the board, so the caller must have saved the state if
// it wants them off.
EyeSpaceReader::SaveAnswer EyeSpaceReader::saveAtariStrings(int v) {
    int value = v;
    bool handled = true;
    for (int pass = 0; handled && rootCount() > 1; ++pass) {
        if (pass >= PassLimit) throw ReadAbort{};
        handled = false;
        for (int i = 0; i < st_.stringLen; ++i) {
            const StringEntry& s = st_.strings[static_cast<std::size_t>(i)];
            if (s.parent != 0 || s.libs > 1) continue;
            const int key = i + 1;
            bool linked = false;
            for (int k = 0; k < st_.linkLen && !linked; ++k) {
                const Link& l = st_.links[static_cast<std::size_t>(k)];
                // A link whose point is already in use as an eye cannot rescue the string, so it
                // does not count as a connection here.
                linked = linkLive(l) && !special(l) && (l.a == key || l.b == key) && !eyeInUse(wordPoint(l.p4));
            }
            if (linked) continue;
            if (s.libs == 0) return {Cmp::Below, 0};
            const int liberty = firstLiberty(key);
            if (liberty == 0 || !isEmpty(liberty)) return {Cmp::Below, 0};
            placeSurrounding(liberty);
            const int a = judgeEyeSpace();
            if (a < 2) return {a == 0 ? Cmp::Below : Cmp::Equal, a};
            // The value is one above the candidate flag, so that a success cannot be confused with
            // the 0 of a failure.
            value = candidateFlag_ + 1;
            handled = true;
        }
    }
    return {value != 0 ? Cmp::Above : Cmp::Below, value};
}

// ---------------------------------------------------------------- searches

void EyeSpaceReader::countNode() {
    // Both searches count before they save anything, so when the budget runs out here the new node
    // has nothing of its own to undo.
    if (++nodes_ > NodeBudget) throw ReadAbort{};
}

// Plays x, if any, and reads how well the surrounding side holds: 2 without a concession, 1 with
// one, 0 when it fails. With x = 0 nothing is pushed, so stones placed during the read stay in st_
// for the caller, although the overlay and key lengths are still cut back.
EyeSpaceReader::SearchAnswer EyeSpaceReader::lifeSearch(int x, int callerLink) {
    countNode();
    const int overlay = overlayLen_;
    const int firstKey = keyLen_ > 0 ? keys_[0] : 0;
    const int keyLen = keyLen_;
    eyeTaken_ = false;
    bool pushed = false;
    int verdict = 2;
    int key = 0;
    auto restore = [&] {
        if (pushed) popState();
        overlayLen_ = overlay;
        keyLen_ = keyLen;
        if (keyLen_ > 0) keys_[0] = static_cast<std::uint16_t>(firstKey);
    };
    try {
        if (x != 0) {
            pushState();
            // Set only after pushState returns, so that an abort raised by the push itself is not
            // answered with a pop of someone else's level.
            pushed = true;
            const int p = wordPoint(x);
            if (!isEmpty(p)) {
                restore();
                // A point that is no longer empty cannot be played, and the attempt counts as
                // harmless to the surrounding side.
                return {2, 0};
            }
            if (x & TargetSideMove) {
                placeTarget(x);
            } else {
                placeSurrounding(p);
                // The mark goes on the working copy after the push, so the restore takes it off
                // again and the caller's link keeps its class.
                if (callerLink >= 0) setLinkClass(st_.links[static_cast<std::size_t>(callerLink)].p4, LinkPlayed);
            }
        }
        const SearchAnswer out = lifeSearchBody(verdict, key);
        restore();
        return out;
    } catch (const ReadAbort&) {
        restore();
        throw;
    }
}

// The verdict starts at 2, so the first concession leaves 1 and the second leaves 0, which ends
// the search. The judged move also has to bring the judgement back to 2, otherwise one move was
// not enough and the verdict falls to 0 directly.
bool EyeSpaceReader::grantMove(int& verdict, int& key) {
    // One judged move is granted: place it and judge again.
    --verdict;
    if (m_ > 0) {
        const int m = m_;
        if (isEmpty(m)) placeSurrounding(m);
        key = m;
        if (judgeEyeSpace() < 2) verdict = 0;
    } else {
        key = r_;
    }
    return verdict > 0;
}

EyeSpaceReader::SearchAnswer EyeSpaceReader::lifeSearchBody(int& verdict, int& key) {
    const int a = judgeEyeSpace();
    if (a == 0) return {0, key};
    if (a == 1 && !grantMove(verdict, key)) return {0, key};
    // Capture step.
    bool handled = true;
    // Strings with at most one liberty that no live link names can only be saved by playing that
    // liberty. A string without an empty liberty loses the whole read. The class is tested again
    // on each round because the stones placed here may change it.
    for (int pass = 0; handled && variant(st_.cls) && rootCount() > 1; ++pass) {
        if (pass >= PassLimit) throw ReadAbort{};
        handled = false;
        for (int i = 0; i < st_.stringLen && variant(st_.cls); ++i) {
            const StringEntry& s = st_.strings[static_cast<std::size_t>(i)];
            if (s.parent != 0 || s.libs > 1) continue;
            const int k = i + 1;
            bool named = false;
            for (int j = 0; j < st_.linkLen && !named; ++j) {
                const Link& l = st_.links[static_cast<std::size_t>(j)];
                named = linkLive(l) && !special(l) && (l.a == k || l.b == k);
            }
            if (named) continue;
            const int liberty = s.libs == 0 ? 0 : firstLiberty(k);
            if (liberty == 0 || !isEmpty(liberty)) return {0, key};
            AddResultPoint(liberty, 1);
            placeSurrounding(liberty);
            const int j = judgeEyeSpace();
            if (j == 0) return {0, key};
            if (j == 1 && !grantMove(verdict, key)) return {0, key};
            handled = true;
        }
    }
    // Link step.
    evaluateLinks(0);
    auto targetPoint = [&](int p) {
        for (int i = 0; i < SpaceStart; ++i)
            if (wordPoint(st_.target[static_cast<std::size_t>(i)].word) == p) return true;
        return false;
    };
    for (int j = 0; j < st_.linkLen && variant(st_.cls); ++j) {
        Link& l = st_.links[static_cast<std::size_t>(j)];
        if (!linkLive(l) || linkClass(l.p4) != LinkCritical || targetPoint(wordPoint(l.p4))) continue;
        bool asOneString = !special(l) && l.b == 0;
        if (!asOneString) {
            const int p4 = wordPoint(l.p4);
            AddResultPoint(p4, 2);
            int c = 0, d = 0;
            bool decide = true;
            bool end = false;
            // Combines the answers for the points of one link. Above ends the read with the
            // verdict untouched. So does an Equal whose key was already found for another point,
            // since one move then serves both. Keys 45 and then 46 differ, so the link costs one
            // and 46 becomes the key.
            auto rule = [&](Cmp r, int k) {
                if (r == Cmp::Below) return;
                if (r == Cmp::Above) {
                    end = true;
                } else if (k != 0 && (k == c || k == d)) {
                    AddResultPoint(k, 2);
                    end = true;
                } else {
                    c = k;
                }
            };
            const int p2 = l.p2;
            const int p6 = l.p6;
            if (p2 != 0) {
                // If the target side playing the second point already ruins the eye space, the
                // link cannot be held by answering there, and it is treated like a one-string
                // link: its own point must be played.
                if (!eyeInUse(p2) && lifeSearch(p2 | TargetSideMove, j).verdict == 0) {
                    asOneString = true;
                    decide = false;
                } else {
                    int k = 0;
                    const Cmp r = lifeSearchPair(p2, k, j);
                    if (r == Cmp::Above)
                        end = true;
                    else if (r == Cmp::Equal)
                        c = k;
                }
            }
            if (decide && !end) {
                if (p6 != 0 && !(p6 & LinkChainEnd) && p6 != p2) {
                    int k = 0;
                    rule(lifeSearchPair(p6, k, j), k);
                } else if (p6 & LinkChainEnd) {
                    const int lb = l.b != 0 ? firstLiberty(rootOf(l.b)) : 0;
                    if (lb != 0 && lb != p2) {
                        int k = 0;
                        const Cmp r = lifeSearchPair(lb, k, j);
                        if (r == Cmp::Above) {
                            end = true;
                        } else if (r == Cmp::Equal) {
                            if (k != 0 && k == c) {
                                AddResultPoint(k, 2);
                                end = true;
                            } else if (c == 0) {
                                c = k;
                            } else {
                                d = k;
                            }
                        }
                    }
                    // b's liberty at P2 goes straight to the decision; without
                    // one, a's liberty is read as well.
                    const int la = firstLiberty(rootOf(l.a));
                    if (!end && (lb == 0 || lb != p2) && la != 0) {
                        int k = 0;
                        rule(lifeSearchPair(la, k, j), k);
                    }
                }
            }
            if (end) return {verdict, key};
            if (decide) {
                if (c != 0) {
                    key = c;
                    return {verdict - 1, key};
                }
                asOneString = true;
            }
        }
        // The surrounding side spends a concession and takes the link point itself. The position
        // must then judge at 2 again, and only the links after this one are evaluated anew.
        if (asOneString) {
            if (--verdict == 0) return {0, key};
            const int p4 = wordPoint(l.p4);
            key = p4;
            setLinkClass(l.p4, LinkCaptured);
            if (isEmpty(p4)) placeSurrounding(p4);
            if (judgeEyeSpace() < 2) return {0, key};
            evaluateLinks(j + 1);
        }
    }
    // Neighbour step.
    for (int round = 0; round < 2; ++round) {
        const int c = st_.centroid;
        for (int d : Orthogonal) {
            const int n = c + d;
            if (!isGridPoint(n) || !isEmpty(n)) continue;
            if (lifeSearch(n | TargetSideMove, -1).verdict == 0) {
                if (--verdict == 0) return {0, n};
                key = n;
                placeSurrounding(n);
            }
        }
        if (st_.cls != shape::Two) break;
        const int first = wordPoint(st_.target[0].word);
        st_.centroid = first == c ? wordPoint(st_.target[1].word) : first;
    }
    return {verdict, key};
}

// Reads p as a surrounding move. Verdict 2 is Above. With verdict 1 the key of that line is tried
// on its own, from the same position, and is Equal only if it reaches 2. The key is set even when
// the answer is Below, so callers must look at the answer first.
EyeSpaceReader::Cmp EyeSpaceReader::lifeSearchPair(int p, int& key, int link) {
    const SearchAnswer r1 = lifeSearch(p, link);
    key = r1.key;
    if (r1.verdict == 0) return Cmp::Below;
    if (r1.verdict >= 2) {
        AddResultPoint(p, 2);
        return Cmp::Above;
    }
    if (r1.key != 0 && lifeSearch(r1.key, link).verdict >= 2) {
        AddResultPoint(p, 2);
        return Cmp::Equal;
    }
    return Cmp::Below;
}

// Wraps one node: it saves state and side, plays x through minimaxBody and puts all back on both
// the normal and the aborted way out. The result is the value for the surrounding side, whoever
// moved.
int EyeSpaceReader::minimaxRead(int x) {
    countNode();
    const int overlay = overlayLen_;
    const int moveLen = moveLen_;
    const bool surrounding = !(x & TargetSideMove);
    const bool sideBefore = surroundingMoved_;
    ++ply_;
    if (ply_ >= static_cast<int>(best_.size())) throw ReadAbort{};
    surroundingMoved_ = surrounding;
    eyeTaken_ = false;
    pushState();
    auto restore = [&] {
        popState();
        overlayLen_ = overlay;
        moveLen_ = moveLen;
        surroundingMoved_ = sideBefore;
        --ply_;
    };
    try {
        const int value = minimaxBody(x, surrounding);
        restore();
        return value;
    } catch (const ReadAbort&) {
        restore();
        throw;
    }
}

int EyeSpaceReader::minimaxBody(int x, bool surrounding) {
    const int p = wordPoint(x);
    if (!isEmpty(p)) throw ReadAbort{};
    if (surrounding)
        placeSurrounding(p);
    else
        placeTarget(x);
    const int start = moveLen_;
    const Estimate est = eyeEstimate();
    const int boundary = generateBoundaryMoves();
    // The surrounding side has just moved and the target side still has a boundary move, which
    // decides the node without further reading.
    if (boundary > 0 && surrounding) return 0;
    if (boundary == 0 && est.e == 4) return 2;
    // An estimate of 3 skips the judgement and limits the node to the points the estimate left,
    // plus any boundary moves.
    if (est.e == 3) {
        if (e1_ != 0) addMove(e1_);
        if (e2_ != 0) addMove(e2_);
    } else if (boundary == 0) {
        int a = judgeEyeSpace();
        int saved = -1;
        if (a == 2 && !innerBoundaryLink()) {
            // The saves' stones stay for the rest of the node.
            const SaveAnswer s = saveAtariStrings(candidateFlag_ + 1);
            a = s.cmp == Cmp::Below ? 0 : s.cmp == Cmp::Equal ? 1 : 2;
            saved = s.value;
        }
        const int m = m_;
        const int e1 = e1_;
        if (a == 0) return 0;
        if (a == 1) {
            // One more surrounding move is needed. With the target side to move that is too late,
            // so the value is 0; otherwise the judged points are the moves to try.
            if (surrounding) return 0;
            if (m != 0) addMove(m);
            if (e1 != 0) addMove(e1);
        } else {
            const int flag = candidateFlag_;
            generateMoves();
            // A quiet position returns its static value: the one from the saves if they ran, else
            // the plain candidate flag.
            if (moveLen_ == start) return saved >= 0 ? saved : flag;
            moveLen_ = std::min(moveLen_, start + 5);
        }
    }
    const bool targetToMove = surrounding;
    int& best = best_[static_cast<std::size_t>(ply_)];
    // The starting value is the worst for the side to move, so a target side without a usable move
    // leaves 2 and a surrounding side without one leaves 0.
    best = targetToMove ? 2 : 0;
    // Fixed before the loop because child nodes append their own moves behind this index and cut
    // them off again when they return.
    const int end = moveLen_;
    for (int i = start; i < end; ++i) {
        const int m = moves_[static_cast<std::size_t>(i)].point;
        int child = 0;
        if (targetToMove) {
            const Classified c = classifyMove(m);
            if (c.cmp == Cmp::Below) continue;
            if (c.cmp == Cmp::Above) {
                if (!isEmpty(wordPoint(c.word))) continue;
                child = minimaxRead(c.word);
            } else {
                // The target side gets two stones in this try: the point in between, placed under
                // a save of its own, and then m as the child move. If m is no longer empty the try
                // yields 2.
                const int overlay = overlayLen_;
                pushState();
                const int q = wordPoint(c.word);
                if (isEmpty(q)) placeTarget(c.word);
                moves_[static_cast<std::size_t>(i)].flag = -1;
                child = isEmpty(m) ? minimaxRead(m | TargetSideMove) : 2;
                popState();
                overlayLen_ = overlay;
            }
            if (child == 0) return 0;
            if (child < best) {
                best = child;
                // A cut against the nodes above where the other side chooses; they lie at every
                // second ply. If such a node already has 1 in hand and this one has dropped to 1,
                // it will not be chosen, so its remaining moves need no reading.
                for (int k = ply_ - 1; k >= 1; k -= 2)
                    if (child <= best_[static_cast<std::size_t>(k)]) return best;
            }
        } else {
            if (!isEmpty(m)) continue;
            child = minimaxRead(m);
            if (child == 2) return 2;
            if (child > best) {
                best = child;
                for (int k = ply_ - 1; k >= 1; k -= 2)
                    if (child >= best_[static_cast<std::size_t>(k)]) return best;
            }
        }
    }
    return best;
}

// The root's version of a target move, with the same three cases as in minimaxBody. A move not
// worth trying or no longer possible returns 2, meaning the target side gains nothing by it.
int EyeSpaceReader::targetTry(int m) {
    const Classified c = classifyMove(m);
    if (c.cmp == Cmp::Below) return 2;
    if (c.cmp == Cmp::Above) return isEmpty(wordPoint(c.word)) ? minimaxRead(c.word) : 2;
    const int overlay = overlayLen_;
    pushState();
    int r = 2;
    try {
        if (isEmpty(wordPoint(c.word))) placeTarget(c.word);
        r = isEmpty(m) ? minimaxRead(m | TargetSideMove) : 2;
    } catch (const ReadAbort&) {
        popState();
        overlayLen_ = overlay;
        throw;
    }
    popState();
    overlayLen_ = overlay;
    return r;
}

// Tries each candidate for both sides from the current position. During the loop, verdict is the
// best value when the surrounding side moves first, and second the worst when the target side
// does. The closing step turns the two into the stored verdicts.
void EyeSpaceReader::keyPointSearch() {
    const int overlay = overlayLen_;
    ply_ = 0;
    eyeTaken_ = false;
    moveLen_ = 0;
    int verdict = 0;
    int second = 2;
    const Estimate est = eyeEstimate();
    // Copied now because generateBoundaryMoves runs the estimate again.
    const int e1 = e1_;
    const int e2 = e2_;
    const int boundary = generateBoundaryMoves();
    auto done = [&](int v, int v2) {
        st_.verdict = v;
        st_.verdict2 = v2;
        overlayLen_ = overlay;
    };
    if (boundary == 0 && est.e == 4) {
        done(2, 2);
        return;
    }
    if (est.e == 3) {
        if (e1 != 0) addMove(e1);
        if (e2 != 0) addMove(e2);
    } else if (boundary == 0) {
        int a = judgeEyeSpace();
        int value = candidateFlag_;
        if (a == 2 && !innerBoundaryLink()) {
            // The saves' stones stay for the moves that follow.
            const SaveAnswer s = saveAtariStrings(candidateFlag_ + 1);
            a = s.cmp == Cmp::Below ? 0 : s.cmp == Cmp::Equal ? 1 : 2;
            value = s.value;
        }
        const int m = m_;
        const int je1 = e1_;
        if (a == 0) {
            done(0, 0);
            return;
        }
        if (a == 1) {
            verdict = 0;
            second = 0;
            // Flag 1 saves a read: the judgement already says one move is missing, so the target
            // side is taken to succeed at this point, and only the surrounding side's move is
            // searched.
            if (m != 0) addMove(m, 1);
            if (je1 != 0) addMove(je1, 1);
        } else {
            generateMoves();
            if (moveLen_ == 0) {
                // Takes back the one that saveAtariStrings adds: a candidate flag of 1 comes back
                // as 2 and is stored as 1.
                done(2, (value - 1) & 0xFF);
                return;
            }
        }
    }
    // Keeps one entry per point. A later call replaces the flags, so the outcome of the
    // surrounding move overrides the plain entry made by the target's try.
    auto setKey = [&](int m, int flags) {
        for (int i = 0; i < keyLen_; ++i) {
            if (wordPoint(keys_[static_cast<std::size_t>(i)]) == m) {
                keys_[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(m | flags);
                return;
            }
        }
        addKey(m | flags);
    };
    second = 2;
    verdict = 0;
    for (int i = 0; i < moveLen_; ++i) {
        const Move mv = moves_[static_cast<std::size_t>(i)];
        const int m = mv.point;
        int r = 0;
        if (mv.flag == 1) {
            setKey(m, 0);
            second = 0;
        } else {
            r = targetTry(m);
            if (r == 0) {
                setKey(m, 0);
                second = 0;
            } else if (r == 1) {
                second = std::min(second, 1);
            }
        }
        if (!isEmpty(m)) continue;
        const int r2 = minimaxRead(m);
        if (r2 == 0) continue;
        verdict = std::max(verdict, r2);
        // A point that works for both sides is marked KeyRefuted. One that gives the surrounding
        // side 2 is a full key, and one that gives just 1 stays provisional until the second
        // verdict is known.
        setKey(m, r == 0 ? KeyRefuted : r2 == 2 ? 0 : KeyProvisional);
    }
    // No target move reached 0, so the eye space holds even when the target side starts, and keys
    // worth only 1 are dropped. Loop results 2 and 1 are stored as 2 and 1; loop results 1 and 1
    // as 2 and 0.
    if (second != 0) {
        int kept = 0;
        for (int i = 0; i < keyLen_; ++i)
            if (!hasBits(keys_[static_cast<std::size_t>(i)], KeyProvisional))
                keys_[static_cast<std::size_t>(kept++)] = keys_[static_cast<std::size_t>(i)];
        keyLen_ = kept;
        second = 1;
        if (verdict != 2) {
            second = 0;
            verdict = 2;
        }
    } else {
        // The target side succeeds when it starts, so the first move matters and provisional keys
        // become plain ones. Loop results 2 and 0 are stored as 1 and 1, while 1 and 0 stay as
        // they are.
        for (int i = 0; i < keyLen_; ++i)
            if (hasBits(keys_[static_cast<std::size_t>(i)], KeyProvisional))
                keys_[static_cast<std::size_t>(i)] &= PointField;
        if (verdict == 2) {
            verdict = 1;
            second = 1;
        }
    }
    done(verdict, second);
}

}  // namespace nuvrad
