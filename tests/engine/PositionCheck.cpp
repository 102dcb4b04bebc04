/*
 * Derives chains, liberties and neighbourhood patterns from the bare colours of the stones and
 * compares them with the tables a core keeps. coreColours reduces the chain ids on the board to
 * colours, trueChains floods those into chains, and checkConsistent returns the first mismatch as
 * text. checkAgainstRebuild rebuilds a copy of the core, puts that copy through checkConsistent,
 * and then compares both cores point by point. The core under test is only read.
 */
#include "PositionCheck.h"

#include <map>
#include <memory>
#include <set>

using namespace nuvrad;

namespace enginetest {

namespace {

constexpr int sides[4] = {-1, -GridWidth, 1, GridWidth};

// A chain as the colours alone define it. The scan runs upwards, so stones.front() is its lowest
// point and can name the chain in messages.
struct TrueChain {
    std::vector<int> stones;
    int liberties = 0;
};

std::vector<TrueChain> trueChains(const std::vector<int>& colour) {
    std::vector<TrueChain> chains;
    std::vector<bool> seen(colour.size(), false);
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (colour[p] <= 0 || seen[p]) continue;
        TrueChain chain;
        // A set, because an empty point beside two stones of the chain is one liberty, not two.
        std::set<int> libs;
        chain.stones.push_back(p);
        seen[p] = true;
        // The stone list is its own work queue: it grows inside the loop, so the size is read
        // again on each turn and stones are reached by index, which stays valid when the vector
        // reallocates.
        for (std::size_t i = 0; i < chain.stones.size(); ++i) {
            for (int side : sides) {
                const int q = chain.stones[i] + side;
                // A step from the first or last row can leave the range of points, and colour has
                // no entry beyond LastPoint.
                if (q < FirstPoint || q > LastPoint) continue;
                if (colour[q] == 0)
                    libs.insert(q);
                else if (colour[q] == colour[p] && !seen[q]) {
                    seen[q] = true;
                    chain.stones.push_back(q);
                }
            }
        }
        chain.liberties = static_cast<int>(libs.size());
        chains.push_back(std::move(chain));
    }
    return chains;
}

}  // namespace

std::vector<int> coreColours(const Core& core) {
    // Indices below FirstPoint keep the -1 and so read as off the board.
    std::vector<int> colour(LastPoint + 1, -1);
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t v = core.position().CoreBoard[p];
        colour[p] = v == OffBoard ? -1 : v == 0 ? 0 : chainColour(v);
    }
    return colour;
}

std::string checkConsistent(const Core& core) {
    const CorePosition& pos = core.position();
    const std::vector<int> colour = coreColours(core);
    std::set<int> usedIds;
    for (const TrueChain& chain : trueChains(colour)) {
        const int id = pos.CoreBoard[chain.stones.front()];
        const std::string where = "chain at " + std::to_string(chain.stones.front()) + " id " + std::to_string(id);
        // Checked first, because the tests below use the id as an index into the chain tables.
        if (id >= 0x80) return where + ": raised cell left on the board";
        for (int s : chain.stones)
            if (pos.CoreBoard[s] != id) return where + ": stones carry different ids";
        if (chain.liberties == 0) return where + ": no liberty";
        // Several single stones may share one such id, so it is exempt from the uniqueness test.
        // Its ChainLibs entry must still equal the liberties counted for this stone.
        if (isLoneStoneId(id)) {
            if (chain.stones.size() != 1) return where + ": lone-stone id on a chain of several stones";
            if (pos.header.ChainLibs[id] != chain.liberties)
                return where + ": lone-stone id of the wrong liberty class";
            continue;
        }
        // The stones of this chain were found to agree on the id, so a failed insert means that a
        // separate chain already holds it.
        if (!usedIds.insert(id).second) return where + ": id shared by two chains";
        if (pos.header.ChainStones[id] != chain.stones.size())
            return where + ": stones " + std::to_string(pos.header.ChainStones[id]) + " instead of " +
                   std::to_string(chain.stones.size());
        if (pos.header.ChainLibs[id] != chain.liberties)
            return where + ": liberties " + std::to_string(pos.header.ChainLibs[id]) + " instead of " +
                   std::to_string(chain.liberties);
    }
    // An ordinary id with no chain on the board must have both its counts at zero.
    for (int id = 1; id < LoneIdFirst; ++id)
        if (!usedIds.count(id) && (pos.header.ChainStones[id] != 0 || pos.header.ChainLibs[id] != 0))
            return "free id " + std::to_string(id) + " keeps a record";
    // Id 0 is no chain; its ChainStones entry is an upper bound for the ids in use. With 7 as the
    // highest id, 6 fails, while 7 or 9 passes.
    if (!usedIds.empty() && pos.header.ChainStones[0] < *usedIds.rbegin()) return "highest id not recorded";
    // Pattern blocks from the stones alone.
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        if (colour[p] < 0) continue;
        Pattern fields{};
        if (!core.LoadPattern(p, fields)) return "pattern of " + std::to_string(p) + " does not load";
        for (int j = 0; j < PatternFields; ++j) {
            const Offset d = NeighbourDeltas[static_cast<std::size_t>(j)];
            const int x = pointColumn(p) + d.dx;
            const int y = pointRow(p) + d.dy;
            const bool onGrid = x >= 1 && x <= 19 && y >= 1 && y <= 19;
            const int q = pointIndex(x, y);
            // 3 stands for off the board. The grid test comes first, so colour is not read for a
            // neighbour at column 0 or 20, whose index may belong to another point or to none.
            const int expected = (!onGrid || colour[q] < 0) ? 3 : colour[q];
            if (fields[static_cast<std::size_t>(j)] != expected)
                return "pattern of " + std::to_string(p) + " field " + std::to_string(j);
        }
    }
    return {};
}

std::string checkAgainstRebuild(const Core& core) {
    auto rebuilt = std::make_unique<Core>(core);
    rebuilt->rebuildFromRecord();
    // Equal colours come first: after this, a point that is empty or off the board in one core is
    // so in the other, and the loop below need test only a.
    if (coreColours(*rebuilt) != coreColours(core)) return "the rebuilt stones differ";
    const std::string rebuiltState = checkConsistent(*rebuilt);
    if (!rebuiltState.empty()) return "rebuilt: " + rebuiltState;
    if (rebuilt->position().PatternBlocks != core.position().PatternBlocks) return "the rebuilt pattern blocks differ";
    for (int p = FirstPoint; p <= LastPoint; ++p) {
        const std::uint8_t a = core.position().CoreBoard[p];
        const std::uint8_t b = rebuilt->position().CoreBoard[p];
        if (a == 0 || a == OffBoard) continue;
        const int libsA = core.position().header.ChainLibs[a];
        const int libsB = rebuilt->position().header.ChainLibs[b];
        // Ids may differ between the cores, so counts are compared instead. A single stone counts
        // as 1 under a lone-stone id, and so matches an ordinary id with one stone.
        const int stonesA = isLoneStoneId(a) ? 1 : core.position().header.ChainStones[a];
        const int stonesB = isLoneStoneId(b) ? 1 : rebuilt->position().header.ChainStones[b];
        if (libsA != libsB || stonesA != stonesB) return "chain tables differ at " + std::to_string(p);
    }
    return {};
}

}  // namespace enginetest
