// The relation matrix, unit merges and the connection candidate list.

#include "UnitLinks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

namespace nuvrad {

UnitLinks::UnitLinks(Core& core) : core_(core), pos_(core.position()), ev_(core.evaluation()) {}

void UnitLinks::CoreRelateUnits(int a, int b) {
    if (a == b || !valid(a) || !valid(b)) return;
    if (ev_.UnitRelations.test(b, a)) return;
    ev_.UnitRelations.set(b, a);
    ev_.UnitRelations.set(a, b);
}

bool UnitLinks::related(int a, int b) const { return valid(a) && valid(b) && ev_.UnitRelations.test(a, b); }

void UnitLinks::CoreMergeUnits(int v, int u, int start) {
    if (!valid(v) || !valid(u) || v == u) return;
    PointBits::matching(pos_.PointGroup, static_cast<std::uint8_t>(u)).forEach([&](int p) {
        if (p <= start) pos_.PointGroup[p] = static_cast<std::uint8_t>(v);
    });
    pos_.GroupValueA[u] = 0;
    auto take = [&](UnitTable& t) {
        const int x = t[u];
        t[u] = 0;
        return x;
    };
    auto capped = [](int x) { return static_cast<std::uint8_t>(std::min(x, 255)); };
    ev_.UnitStones[v] = capped(ev_.UnitStones[v] + take(ev_.UnitStones));
    int loss = ev_.UnitLoss[v] + take(ev_.UnitLoss);
    int carry = 0;
    if (loss >= 6) {
        loss -= 6;
        carry = 1;
    }
    ev_.UnitLoss[v] = capped(loss);
    ev_.UnitRace[v] = capped(ev_.UnitRace[v] + take(ev_.UnitRace) + carry);
    ev_.UnitLifeScore[v] = capped(ev_.UnitLifeScore[v] + take(ev_.UnitLifeScore));
    for (int i = 0; i < 4; ++i)
        if (ev_.UnitWorkList[static_cast<std::size_t>(i)] == u)
            ev_.UnitWorkList[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    RelationMatrix& r = ev_.UnitRelations;
    // The matrix is symmetric, so the rows with u's column set are the
    // columns set in u's row, read before the row is cleared.
    std::array<std::uint8_t, RelationMatrix::RowBytes> rows{};
    for (int j = 0; j < RelationMatrix::RowBytes; ++j) rows[static_cast<std::size_t>(j)] = r.rowByte(u, j);
    r.orRowInto(u, v);
    r.clearRow(u);
    const int highest = std::min<int>(ev_.UnitStones[0], UnitHighest);
    const int last = std::max(highest, std::max(u, v));
    for (int j = 0; j < RelationMatrix::RowBytes; ++j) {
        for (unsigned bits = rows[static_cast<std::size_t>(j)]; bits != 0; bits &= bits - 1) {
            const int row = 8 * j + std::countr_zero(bits);
            if (row > last || row == u) continue;
            r.clear(row, u);
            r.set(row, v);
        }
    }
    r.clear(v, v);
}

void UnitLinks::MergeSameColourUnits(int a, int b) {
    if (a == 0 || b == 0 || a == b || !sameSide(a, b)) return;
    CoreMergeUnits(std::min(a, b), std::max(a, b));
}

int UnitLinks::unitOfStone(int q) const {
    const std::uint8_t v = pos_.CoreBoard[q];
    return (v == 0 || v == OffBoard) ? 0 : pos_.PointGroup[q];
}

void UnitLinks::CoreRelateNeighbours(int p) {
    const int w = unitOfStone(p - 1);
    const int n = unitOfStone(p - GridWidth);
    const int e = unitOfStone(p + 1);
    const int s = unitOfStone(p + GridWidth);
    auto handle = [&](int x, int y) {
        if (x == y || x == 0 || y == 0 || !valid(x) || !valid(y)) return;
        if (!sameSide(x, y)) {
            CoreRelateUnits(x, y);
            return;
        }
        // A stone of the other side at p: colour 1 is the odd side.
        const int other = (x & 1) ? 2 : 1;
        const TrialResult r = core_.TryMove(p, other);
        if (p == pos_.header.KoPoint || !r.legal() || r.liberties < 2) {
            const int kept = std::min(x, y);
            const int absorbed = std::max(x, y);
            CoreMergeUnits(kept, absorbed);
            if (ev_.CandidateCount != 0) FixCandidates(kept, absorbed);
            return;
        }
        RecordCandidate(p, x, y);
    };
    const std::uint8_t south = pos_.CoreBoard[p + GridWidth];
    if (south != 0 && south != OffBoard) {
        handle(s, e);
        handle(s, n);
        handle(s, w);
    }
    if (e != 0) {
        handle(e, n);
        handle(e, w);
    }
    if (n != 0) handle(n, w);
}

void UnitLinks::RecordOrRelate(int p, int a, int b) {
    if (a == 0 || b == 0 || a == b || !valid(a) || !valid(b)) return;
    if (!sameSide(a, b) || core_.evaluation().PointState[p] == 0)
        CoreRelateUnits(a, b);
    else
        RecordCandidate(p, a, b);
}

void UnitLinks::JoinUnits(int a, int b) {
    if (!valid(a) || !valid(b) || a == b || !sameSide(a, b)) return;
    CoreMergeUnits(std::min(a, b), std::max(a, b));
    if (ev_.CandidateCount != 0) FixCandidates(std::min(a, b), std::max(a, b));
}

void UnitLinks::removeCandidate(int at) {
    auto& list = ev_.Candidates;
    for (int i = at; i + 1 < ev_.CandidateCount; ++i)
        list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
    --ev_.CandidateCount;
}

void UnitLinks::RecordCandidate(int p, int a, int b) {
    if (!valid(a) || !valid(b) || a == b) return;
    const auto low = static_cast<std::uint8_t>(std::min(a, b));
    const auto high = static_cast<std::uint8_t>(std::max(a, b));
    auto& list = ev_.Candidates;
    for (int i = ev_.CandidateCount - 1; i >= 0; --i) {
        const CandidateEntry& e = list[static_cast<std::size_t>(i)];
        if (e.low != low || e.high != high) continue;
        if (e.point == p) return;
        CoreMergeUnits(low, high);
        removeCandidate(i);
        FixCandidates(low, high);
        return;
    }
    if (ev_.CandidateCount == CandidateCapacity) removeCandidate(0);
    list[static_cast<std::size_t>(ev_.CandidateCount++)] = {low, high, static_cast<std::uint16_t>(p)};
    CoreRelateUnits(low, high);
}

void UnitLinks::FixCandidates(int kept, int absorbed) {
    std::vector<std::pair<int, int>> pending{{kept, absorbed}};
    auto& list = ev_.Candidates;
    while (!pending.empty()) {
        const auto [k, u] = pending.back();
        pending.pop_back();
        for (int i = ev_.CandidateCount - 1; i >= 0; --i) {
            if (i >= ev_.CandidateCount) continue;
            CandidateEntry& e = list[static_cast<std::size_t>(i)];
            if (e.low != u && e.high != u) continue;
            int a = e.low == u ? k : e.low;
            int b = e.high == u ? k : e.high;
            if (a == b) {
                removeCandidate(i);
                continue;
            }
            e.low = static_cast<std::uint8_t>(std::min(a, b));
            e.high = static_cast<std::uint8_t>(std::max(a, b));
            const CandidateEntry changed = e;
            for (int j = ev_.CandidateCount - 1; j >= 0; --j) {
                if (j == i) continue;
                const CandidateEntry& o = list[static_cast<std::size_t>(j)];
                if (o.low != changed.low || o.high != changed.high) continue;
                const bool samePoint = o.point == changed.point;
                removeCandidate(j);
                if (j < i) --i;
                if (!samePoint) {
                    CoreMergeUnits(changed.low, changed.high);
                    pending.emplace_back(changed.low, changed.high);
                }
            }
        }
    }
}

}  // namespace nuvrad
