// The local re-evaluation search: a candidate move is played, the
// opponent's best local replies and the side's best answers are tried to a
// depth set by the level, and the static value is corrected by what the
// line of best play brings. The whole tree lives in one fixed store.

#include "LocalSearch.h"

#include "Core.h"
#include "MoveTrial.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace nuvrad {

namespace {

constexpr int Even = 0x20;
constexpr int StoreBytes = 0x3FFC;
constexpr int StoreNearlyFull = 0x3FF2;
constexpr int MaxDepth = 16;
constexpr std::array<int, 4> Sides{-1, -GridWidth, 1, GridWidth};

// Codes searched and children kept, by k = (d + 1) div 2 (plus 1 below level 8).
constexpr std::array<int, 10> CodesSearched{56, 56, 36, 20, 12, 8, 4, 4, 4, 4};
constexpr std::array<int, 10> ChildrenKept{10, 10, 8, 6, 5, 4, 3, 3, 3, 3};
// The score a reply needs to enter a node, by depth.
constexpr std::array<int, 15> Thresholds{0, 1, 1, 3, 2, 6, 5, 10, 9, 15, 14, 21, 20, 28, 27};

bool isRealChain(int id) { return id > 0 && id < LoneIdFirst; }

// Status bits that a replayed move leaves unsettled around it.
constexpr std::uint8_t SettledBits = 0xCC;

using Child = SearchReply;

class LocalSearch {
public:
    // `alpha` and `beta`: values at or below, and at or above, which the
    // caller needs to know only that the point's value lies there (0 and
    // 256: every value is needed).
    LocalSearch(Core& core, MoveTrial& trial, int rootValue, int alpha = 0, int beta = 256)
        : core_(core), pos_(core.position()), trial_(trial), s_(trial.side()), rootValue_(rootValue) {
        const int level = pos_.header.Level;
        level_ = level;
        limit_ = std::max(1, std::min(2 * (level - 5) + 1, MaxDepth - 1));
        margin_ = level >= 8 ? 6 : 3;
        // The caller's bounds are not used, nor are the children reordered:
        // a child is dropped when its own value cannot improve what the
        // siblings searched before it gave, so a bound or another order
        // would change the values themselves.
        (void)alpha;
        (void)beta;
        fixedTree_ = false;
        best_[0] = fixedTree_ ? alpha : 0;
        beta_ = fixedTree_ ? beta : 256;
        const int mode = core.search().work.mode;
        retake_ = mode == 1 || mode == 2;
        const int p = trial.point();
        bool quiet = true;
        for (int code = 0; code < 8; ++code)
            quiet = quiet && core.isEmpty(p + NeighbourOffsets[static_cast<std::size_t>(code)]);
        quiet_ = quiet ? 2 : 0;
        quiet_ = std::max(quiet_, core.search().values.bonus(s_, p) - 8);
    }

    int run() {
        line_[0] = trial_.point();
        if (!playLine(0)) return 1;
        leaf_[0] = leafValue(0);
        const int v = node(0);
        return std::max(v, 1);
    }

    int storeUsed() const { return store_; }

    // Whether the whole tree, every node with as many children as the
    // trim keeps, and the widest list of replies before the trim, fit in
    // the store.
    bool storeNeverFull() const {
        const int half = level_ / 2;
        long nodes = 1;
        long bytes = 0;
        for (int nd = 1; nd < std::min(limit_, MaxDepth); ++nd) {
            const int k = std::min((nd + 1) / 2 + (level_ < 8 ? 1 : 0), 9);
            const int kept = std::max(half, ChildrenKept[static_cast<std::size_t>(k)]);
            bytes += nodes * (4 + 4 * kept);
            nodes *= kept;
            if (bytes >= StoreNearlyFull) return false;
        }
        return bytes + 4 + 4 * GridWidth * GridWidth < StoreNearlyFull;
    }

    // The replies after a line: its moves before the last replayed, the
    // last played and valued as the depth's move; `atLine` sees the
    // position before it is valued.
    std::vector<std::pair<int, int>> repliesAfter(const std::vector<int>& line, const std::function<void()>& atLine) {
        const int n = std::min(static_cast<int>(line.size()), MaxDepth - 1);
        if (n == 0) return {};
        std::copy(line.begin(), line.begin() + n, line_.begin());
        if (!playLine(n - 1)) return {};
        if (atLine) atLine();
        leaf_[static_cast<std::size_t>(n - 1)] = leafValue(n - 1);
        std::vector<std::pair<int, int>> out;
        for (const Child& c : replies(n)) out.emplace_back(c.point, c.score);
        return out;
    }

private:
    int mover(int d) const { return (d % 2 == 0) ? s_ : 3 - s_; }

    // The point of the game's last move, 0 for none or a pass.
    int lastGameMove() const {
        const int words = pos_.MoveRecordLength / 2;
        if (words < 1 || words > MoveRecordCapacity) return 0;
        const int p = wordPoint(pos_.MoveRecord[static_cast<std::size_t>(words - 1)]);
        return isGridPoint(p) ? p : 0;
    }

    // The position of the line up to depth d, rebuilt from the snapshot:
    // the moves before d replayed, the move of d played as the depth's move.
    bool playLine(int d) {
        trial_.restore();
        core_.search().undo.top = 0;
        PositionHeader& h = pos_.header;
        int capturedS = 0;
        int capturedO = 0;
        for (int i = 0; i <= d; ++i) {
            const int move = line_[static_cast<std::size_t>(i)];
            h.KoPoint = 0;
            h.KoColour = 0;
            if (core_.CorePlayMove(move, mover(i)) == 0) return false;
            const int taken = std::max<int>(core_.search().trial.captured, 0);
            (i % 2 == 0 ? capturedS : capturedO) += taken;
            const std::uint8_t id = pos_.CoreBoard[move];
            if (i < d) {
                core_.CoreUnsettleAround(move);
                // The first answer on a point the analysis gave to the
                // other colour is lost there.
                if (i == 1 && isRealChain(id)) {
                    const int eye = core_.CoreKeptEyeColour(move);
                    if (eye != 0 && eye != mover(i)) h.ChainFlags[id] = StatusLost;
                }
            } else if (isRealChain(id)) {
                core_.CoreFullStatus(id);
                // A ko retaken at the root is read again.
                if (i == 0 && retake_) h.ChainFlags[id] = StatusReadAgain;
            }
        }
        balance_ = capturedS - capturedO;
        h.LastCaptureCount = static_cast<std::int16_t>(balance_);
        return true;
    }

    // The value of the line up to depth d, with its move on the board.
    int leafValue(int d) {
        core_.interruptCheck();
        core_.CoreRestoreTotals();
        // S's moves less the opponent's on the line, passes not counted:
        // the gain is viewed from S when S is not ahead in moves.
        int lead = 0;
        for (int i = 0; i <= d; ++i)
            if (line_[static_cast<std::size_t>(i)] != 0) lead += i % 2 == 0 ? 1 : -1;
        int w = core_.CoreAnalysisValue(lead <= 0 ? s_ : 3 - s_);
        if (lead <= 0) w = core_.CoreAdjustValue(w);
        gain_[static_cast<std::size_t>(d)] = w;
        if (d == 0) return rootValue_;
        return lineValue(d, w, earlierPart(d));
    }

    // The value of the line up to depth d > 0 whose analysis gave w, the
    // gains of the depths before it as they stand (`earlier`: their part).
    int lineValue(int d, int w, int earlier) const {
        const int c = w - gain_[static_cast<std::size_t>(d - 1)];
        const int part = ((c < 0 ? -c : c) * d + d / 2) / limit_;
        int r = w + earlier + (c > 0 ? -part : part);
        r = std::min(r, rootValue_);
        if (r <= 0) r = 1;
        if (r < Even && r < w) r = std::min(w, Even);
        if (d + 1 != limit_ && quiet_ != 0) r = quietLeafValue(r, rootValue_, balance_, level_);
        return std::clamp(r, 1, 255);
    }

    // The corrections of the depths 1 to d - 1 in the line's value.
    int earlierPart(int d) const {
        int sum = 0;
        for (int i = 1; i < d; ++i) {
            const int c = gain_[static_cast<std::size_t>(i)] - gain_[static_cast<std::size_t>(i - 1)];
            const int part = ((c < 0 ? -c : c) * i + i / 2) / limit_;
            sum += c > 0 ? -part : part;
        }
        return sum;
    }

    // Whether some value leafValue(d) can give, whatever its analysis gives
    // (0 to 255, as the nested evaluation's values and their adjustment
    // are), improves the depth's best.
    bool mayImprove(int d) const {
        const int best = best_[static_cast<std::size_t>(d)];
        const int earlier = earlierPart(d);
        for (int w = 0; w <= 255; ++w)
            if (better(d, lineValue(d, w, earlier), best)) return true;
        return false;
    }

    int scoreReply(int x, int t, int d) {
        const std::uint8_t marks = core_.evaluation().EyeMarks[x];
        const TrialMoveRecord keep = core_.search().trial;
        const KoFieldsGuard keepKo(pos_.header);
        const int libs = core_.CoreTrialMove(x, t);
        const int captured = std::max<int>(core_.search().trial.captured, 0);
        core_.search().trial = keep;
        if (libs == 0 || (libs == 1 && captured == 0 && (marks & DangerMarks) == 0)) return -1;
        // The danger term, raised by the regions at or around x as the
        // bonus's danger extra is, on a base of 12.
        int score = replyDangerTerm(marks, t);
        if (score != 0) score = core_.CoreRegionExtra(x, 12, score);
        // Threats: opposing groups short of liberties, own groups in atari.
        const PositionHeader& h = pos_.header;
        const PositionHeader& was = pos_.snapshot.header;
        std::array<int, 4> seen{};
        int seenCount = 0;
        for (int dir : Sides) {
            const std::uint8_t id = pos_.CoreBoard[x + dir];
            if (!isRealChain(id) && !isLoneStoneId(id)) continue;
            if (std::find(seen.begin(), seen.begin() + seenCount, id) != seen.begin() + seenCount) continue;
            seen[static_cast<std::size_t>(seenCount++)] = id;
            const int l = h.ChainLibs[id];
            const bool opposing = chainColour(id) != t;
            if ((opposing && l <= 2) || (!opposing && l == 1)) {
                if (l == 1 && !(h.ChainFlags[id] & FlagDead)) score += 2;
                if (isRealChain(id) && (was.ChainLibs[id] != l || was.ChainStones[id] != h.ChainStones[id])) score += 3;
                score += (h.ChainStones[id] + 1) / 2;
            }
        }
        score += captured * 2;
        // The point judgment for T and the mean of both sides.
        const std::uint8_t evaluated = core_.search().SideToEvaluate;
        core_.search().SideToEvaluate = static_cast<std::uint8_t>(t);
        const auto [mine, theirs] = core_.searchCandidateValues(x);
        core_.search().SideToEvaluate = evaluated;
        score += std::max(mine, 0) / 4 + std::max((mine + theirs) / 2, 0) / 8;
        // The base bonuses of both colours at x, and the quiet extra.
        score += core_.search().values.baseBonus(t, x) + core_.search().values.baseBonus(3 - t, x) + quiet_;
        if (score > 5) score = 5 + (score - 5) / 2;
        if (score > 7) score = 7 + (score - 7) / 2;
        int threshold = Thresholds[static_cast<std::size_t>(std::min(d, 14))];
        if (d >= 3 && d % 2 == 1 && t == pos_.header.EngineColour) --threshold;
        return score >= std::max(threshold, 1) ? score : -1;
    }

    void insert(std::vector<Child>& children, int point, int score) {
        for (Child& c : children) {
            if (c.point == point) {
                c.score = std::max(c.score, score);
                std::stable_sort(children.begin(), children.end(),
                                 [](const Child& a, const Child& b) { return a.score > b.score; });
                return;
            }
        }
        auto at = std::find_if(children.begin(), children.end(), [&](const Child& c) { return c.score < score; });
        children.insert(at, {point, score});
    }

    std::vector<Child> replies(int d) {
        const int k = std::min((d + 1) / 2 + (level_ < 8 ? 1 : 0), 9);
        const int codes = CodesSearched[static_cast<std::size_t>(k)];
        const int t = mover(d);
        const int ko = pos_.header.KoPoint;
        std::vector<Child> children;
        auto around = [&](int c, int skipAround) {
            if (!isGridPoint(c)) return;
            const EdgeMask off = core_.edgeMask(c);
            for (int code = 0; code < codes; ++code) {
                if (off[static_cast<std::size_t>(code)] != 0) continue;
                const int x = c + NeighbourOffsets[static_cast<std::size_t>(code)];
                if (!isGridPoint(x) || !core_.isEmpty(x) || x == ko) continue;
                if (skipAround != 0 && near(skipAround, x, codes)) continue;
                const int score = scoreReply(x, t, d);
                if (score >= 0) insert(children, x, score);
            }
        };
        const int current = line_[static_cast<std::size_t>(d - 1)];
        around(current, 0);
        // The side's own move two plies earlier; at depth 1 the game's last.
        const int previous = d >= 2 ? line_[static_cast<std::size_t>(d - 2)] : lastGameMove();
        around(previous, current);
        changedPoints(children, t);
        const int half = level_ / 2;
        if (static_cast<int>(children.size()) > half) {
            children.resize(std::min<std::size_t>(children.size(),
                                                  static_cast<std::size_t>(ChildrenKept[static_cast<std::size_t>(k)])));
            if (half >= 1 && static_cast<int>(children.size()) > half) {
                const int floor = children[static_cast<std::size_t>(half - 1)].score - margin_;
                while (static_cast<int>(children.size()) > half && children.back().score < floor) children.pop_back();
            }
        }
        return children;
    }

    // The points of the line's changes where T may play, scored by the
    // changes of the groups around them.
    void changedPoints(std::vector<Child>& children, int t) {
        const UndoLog& log = core_.search().undo;
        const int ko = pos_.header.KoPoint;
        std::vector<int> seen;
        for (int i = 0; i < log.top; ++i) {
            if (store_ + 4 + 4 * static_cast<int>(children.size()) >= StoreBytes) return;
            const int x = log.entries[static_cast<std::size_t>(i)].point;
            if (!isGridPoint(x) || !core_.isEmpty(x) || x == ko || std::find(seen.begin(), seen.end(), x) != seen.end())
                continue;
            seen.push_back(x);
            int libs = 0;
            {
                const TrialMoveRecord keep = core_.search().trial;
                const KoFieldsGuard keepKo(pos_.header);
                libs = core_.CoreTrialMove(x, t);
                core_.search().trial = keep;
            }
            if (libs == 0) continue;
            const int score = changeScore(x);
            if (score > 0) insert(children, x, score);
        }
    }

    int changeScore(int x) const {
        const PositionHeader& h = pos_.header;
        const PositionHeader& was = pos_.snapshot.header;
        std::array<int, 4> seen{};
        int seenCount = 0;
        int score = 0;
        for (int dir : Sides) {
            const std::uint8_t id = pos_.CoreBoard[x + dir];
            if (!isRealChain(id) || std::find(seen.begin(), seen.begin() + seenCount, id) != seen.begin() + seenCount)
                continue;
            seen[static_cast<std::size_t>(seenCount++)] = id;
            const std::uint8_t now = h.ChainFlags[id] & SettledBits;
            const std::uint8_t then = was.ChainFlags[id] & SettledBits;
            if (was.ChainStones[id] == h.ChainStones[id] && was.ChainLibs[id] == h.ChainLibs[id] && now == then)
                continue;
            score += ((now ^ then) & (FlagSafe | FlagDead)) ? 3 : 2;
            score += 4 * core_.CoreCountRegionsNear(id);
        }
        return score;
    }

    bool near(int base, int x, int codes) const {
        for (int code = 0; code < codes; ++code)
            if (base + NeighbourOffsets[static_cast<std::size_t>(code)] == x) return true;
        return false;
    }

    static bool better(int d, int a, int b) { return d % 2 == 0 ? a > b : a < b; }

    // The node whose move is line_[d]; its value for S.
    int node(int d) {
        const int nd = d + 1;
        if (store_ >= StoreBytes || nd >= limit_ || nd >= MaxDepth) return leaf_[static_cast<std::size_t>(d)];
        std::vector<Child> children = replies(nd);
        store_ += 4 + 4 * static_cast<int>(children.size());
        // The replies that last cut a line off at this depth often cut the
        // next one off too. Tried first only where the tree is the same
        // whatever order its lines take: a value between the bounds then
        // stays exactly as it was.
        if (fixedTree_) killersFirst(children, killers_[static_cast<std::size_t>(nd)]);
        best_[static_cast<std::size_t>(nd)] = nd % 2 == 0 ? -1 : 256;
        bool found = false;
        // Every child's line is rebuilt from the snapshot: the node's own
        // position is not needed again once its replies are listed.
        for (const Child& c : children) {
            if (store_ >= StoreNearlyFull) break;
            line_[static_cast<std::size_t>(nd)] = c.point;
            if (!playLine(nd)) continue;
            // No value the child's analysis could give improves its depth's
            // best: the analysis is left out, the child dropped as below.
            if (!mayImprove(nd)) continue;
            leaf_[static_cast<std::size_t>(nd)] = leafValue(nd);
            // A child whose own value cannot improve its depth's best is dropped.
            if (!better(nd, leaf_[static_cast<std::size_t>(nd)], best_[static_cast<std::size_t>(nd)])) continue;
            const int sub = node(nd);
            if (!better(nd, sub, best_[static_cast<std::size_t>(nd)])) continue;
            best_[static_cast<std::size_t>(nd)] = sub;
            found = true;
            // Cut-off: the side of an earlier depth already has a line at
            // least this good for it (depth 0 holds the caller's lower
            // bound; the upper one stands above it).
            bool cut = nd % 2 == 0 && sub >= beta_;
            for (int k = nd - 1; k >= 0 && !cut; k -= 2) {
                const int other = best_[static_cast<std::size_t>(k)];
                cut = nd % 2 == 0 ? sub >= other : sub <= other;
            }
            if (cut) {
                noteKiller(nd, c.point);
                break;
            }
        }
        return found ? best_[static_cast<std::size_t>(nd)] : leaf_[static_cast<std::size_t>(d)];
    }

    void noteKiller(int nd, int point) {
        std::array<int, 2>& k = killers_[static_cast<std::size_t>(nd)];
        if (k[0] == point) return;
        k[1] = k[0];
        k[0] = point;
    }

    Core& core_;
    CorePosition& pos_;
    MoveTrial& trial_;
    int s_;
    int rootValue_;
    int beta_ = 256;
    int level_ = 7;
    int limit_ = 1;
    int margin_ = 3;
    int quiet_ = 0;
    bool retake_ = false;
    bool fixedTree_ = false;  // the store never fills: no line depends on those before it
    std::array<std::array<int, 2>, MaxDepth> killers_{};
    int store_ = 0;
    int balance_ = 0;
    std::array<int, MaxDepth> line_{};
    std::array<int, MaxDepth> gain_{};
    std::array<int, MaxDepth> leaf_{};
    std::array<int, MaxDepth> best_{};
};

}  // namespace

void killersFirst(std::vector<SearchReply>& replies, const std::array<int, 2>& killers) {
    auto front = replies.begin();
    for (const int killer : killers) {
        const auto at = std::find_if(front, replies.end(), [&](const SearchReply& r) { return r.point == killer; });
        if (at == replies.end()) continue;
        std::rotate(front, at, at + 1);
        ++front;
    }
}

int replyDangerTerm(std::uint8_t marks, int colour) {
    const int own = marks & colourMarks(colour);
    if (own & 0xC0) return 8;
    if (own & 0x30) return 6;
    return own != 0 ? 4 : 0;
}

int quietLeafValue(int r, int root, int balance, int level) {
    const int t = std::max(4 + balance + (root < 4 ? 2 * (4 - root) : 0) + (level < 7 ? 2 : 0), 0);
    return r + ((root - r) * t + 8) / 16;
}

void Core::CoreUnsettleAround(int point) {
    if (!isGridPoint(point)) return;
    PositionHeader& h = pos_.header;
    const EdgeMask off = edgeMask(point);
    for (int code = -1; code < 20; ++code) {
        if (code >= 0 && off[static_cast<std::size_t>(code)] != 0) continue;
        const int q = code < 0 ? point : point + NeighbourOffsets[static_cast<std::size_t>(code)];
        const std::uint8_t id = pos_.CoreBoard[q];
        if (!isRealChain(id) || h.ChainLibs[id] > 3) continue;
        h.ChainFlags[id] &= SettledBits;
        WeakNeighbours weak;
        if (CoreListWeakNeighbours(id, 3, weak))
            for (int i = 0; i < weak.count; ++i)
                if (isRealChain(weak.ids[static_cast<std::size_t>(i)]))
                    h.ChainFlags[weak.ids[static_cast<std::size_t>(i)]] &= SettledBits;
    }
}

int Core::CoreCountRegionsNear(int chain) const {
    if (!isRealChain(chain) || pos_.header.ChainStones[chain] == 0) return 0;
    const int other = 3 - chainColour(chain);
    std::array<int, 2> found{};
    int count = 0;
    auto note = [&](int q) {
        const int r = CoreRegionAt(q);
        if (r == 0 || ((r & 1) ? 1 : 2) != other || (count > 0 && found[0] == r)) return;
        found[static_cast<std::size_t>(count++)] = r;
    };
    for (int p = FirstPoint; p <= LastPoint && count < 2; ++p) {
        if (pos_.CoreBoard[p] != chain) continue;
        for (int d : Sides) {
            const int l = p + d;
            if (pos_.CoreBoard[l] != 0) continue;
            note(l);
            for (int e : Sides)
                if (count < 2) note(l + e);
            if (count == 2) break;
        }
    }
    return count;
}

std::vector<std::pair<int, int>> Core::CoreSearchReplies(int colour, const std::vector<int>& line,
                                                         const std::function<void()>& atLine) {
    if (line.empty() || !isGridPoint(line.front()) || (colour != 1 && colour != 2) || !isEmpty(line.front())) return {};
    EvaluationWork& w = search_.work;
    w.point = line.front();
    w.side = colour;
    MoveTrial trial(*this, line.front(), colour);
    return LocalSearch(*this, trial, search_.values.fullValue(colour, line.front())).repliesAfter(line, atLine);
}

int Core::CoreSearchPoint(int point, int colour, int alpha, int beta) {
    if (!isGridPoint(point) || (colour != 1 && colour != 2) || !isEmpty(point)) return 1;
    EvaluationWork& w = search_.work;
    w.point = point;
    w.side = colour;
    const int rootValue = search_.values.fullValue(colour, point);
    MoveTrial trial(*this, point, colour);
    search_.undo.top = 0;
    return LocalSearch(*this, trial, rootValue, alpha, beta).run();
}

}  // namespace nuvrad
