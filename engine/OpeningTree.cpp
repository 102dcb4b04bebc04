// The engine's corner tree. The format and the root list are fixed; the
// sequences below it are a small tree of our own: common answers to the
// eight first corner moves, a few moves deep. Every sequence is written
// with colour 2 (negative values) moving first in the corner; the root's
// second entry of each move carries the colour-swap bit so that colour 1
// reads the same tree. Mirrored first moves share their answer list through
// the axis-swap bit.

#include "OpeningTree.h"

#include <array>
#include <deque>
#include <map>

namespace nuvrad {

namespace {

struct Item {
    std::uint8_t move;  // column distance in the high nibble, row distance in the low
    std::int8_t value;
    std::uint8_t flags;
    int list;  // answer list, -1 for none
};

using List = std::vector<Item>;

enum ListId : int {
    Root,
    A33,
    A33b,
    A33c,
    A34,
    A34Low,
    A34LowEnd,
    A34High,
    A34HighEnd,
    A44,
    A44Approach,
    A44ApproachEnd,
    A44Invade,
    A44Block,
    A44Crawl,
    A44Hane,
    A44HaneEnd,
    A35,
    A35b,
    A45,
    A45b,
    ListCount
};

std::array<List, ListCount> lists() {
    std::array<List, ListCount> l;
    constexpr std::uint8_t S = TreeColourSwap;
    constexpr std::uint8_t X = TreeAxisSwap;
    l[Root] = {
        {0x33, -26, 2, A33},     {0x33, 26, 2 | S, A33},     {0x34, -26, 3, A34},     {0x34, 26, 3 | S, A34},
        {0x43, -26, 3 | X, A34}, {0x43, 26, 3 | X | S, A34}, {0x44, -26, 4, A44},     {0x44, 26, 4 | S, A44},
        {0x35, -26, 1, A35},     {0x35, 26, 1 | S, A35},     {0x53, -26, 1 | X, A35}, {0x53, 26, 1 | X | S, A35},
        {0x45, -26, 1, A45},     {0x45, 26, 1 | S, A45},     {0x54, -26, 1 | X, A45}, {0x54, 26, 1 | X | S, A45},
    };
    // 3-3: the shoulder hit, the crawl on either side, the block.
    l[A33] = {{0x44, 18, 3, A33b}};
    l[A33b] = {{0x43, -16, 2, A33c}, {0x34, -16, 2 | X, A33c}};
    l[A33c] = {{0x53, 14, 1, -1}};
    // 3-4: the low and the high approach.
    l[A34] = {{0x53, 20, 3, A34Low}, {0x54, 18, 2, A34High}};
    l[A34Low] = {{0x36, -18, 2, A34LowEnd}, {0x43, -14, 1, -1}};
    l[A34LowEnd] = {{0x73, 14, 1, -1}};
    l[A34High] = {{0x43, -16, 2, A34HighEnd}};
    l[A34HighEnd] = {{0x74, 14, 1, -1}};
    // 4-4: the knight's approach from either side and the 3-3 invasion.
    l[A44] = {{0x36, 20, 3, A44Approach}, {0x63, 20, 3 | X, A44Approach}, {0x33, 16, 1, A44Invade}};
    l[A44Approach] = {{0x63, -20, 3, A44ApproachEnd}, {0x39, -16, 1, -1}};
    l[A44ApproachEnd] = {{0x39, 16, 2, -1}};
    l[A44Invade] = {{0x34, -18, 2, A44Block}, {0x43, -18, 2 | X, A44Block}};
    l[A44Block] = {{0x43, 16, 1, A44Crawl}};
    l[A44Crawl] = {{0x53, -16, 1, A44Hane}};
    l[A44Hane] = {{0x52, 14, 1, A44HaneEnd}};
    l[A44HaneEnd] = {{0x62, -14, 1, -1}};
    // 3-5 and 4-5: the approach under the stone.
    l[A35] = {{0x43, 18, 2, A35b}};
    l[A35b] = {{0x53, -14, 1, -1}};
    l[A45] = {{0x33, 18, 2, A45b}};
    l[A45b] = {{0x43, -14, 1, -1}};
    return l;
}

OpeningTree build() {
    const std::array<List, ListCount> l = lists();
    // Lists are stored breadth first from the root, each once; an empty
    // answer list is one shared end byte at the tree's end.
    std::vector<int> order;
    std::map<int, int> depthOf;
    std::deque<int> queue{Root};
    depthOf[Root] = 0;
    while (!queue.empty()) {
        const int id = queue.front();
        queue.pop_front();
        order.push_back(id);
        for (const Item& item : l[static_cast<std::size_t>(id)])
            if (item.list >= 0 && !depthOf.count(item.list)) {
                depthOf[item.list] = depthOf[id] + 1;
                queue.push_back(item.list);
            }
    }
    std::map<int, int> offsetOf;
    int at = 0;
    OpeningTree tree;
    for (int id : order) {
        offsetOf[id] = at;
        at += static_cast<int>(l[static_cast<std::size_t>(id)].size()) * TreeEntryBytes + 1;
        if (depthOf[id] <= 1) tree.topLevelEnd = at;
        if (depthOf[id] <= 2) tree.sidePreferenceEnd = at;
    }
    const int emptyList = at;
    tree.bytes.assign(static_cast<std::size_t>(at + 1), 0);
    for (int id : order) {
        auto o = static_cast<std::size_t>(offsetOf[id]);
        for (const Item& item : l[static_cast<std::size_t>(id)]) {
            const int child = item.list >= 0 ? offsetOf[item.list] : emptyList;
            tree.bytes[o] = item.move;
            tree.bytes[o + 1] = static_cast<std::uint8_t>(item.value);
            tree.bytes[o + 2] = item.flags;
            for (int b = 0; b < 4; ++b)
                tree.bytes[o + 3 + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(child >> (8 * b));
            o += TreeEntryBytes;
            ++tree.entries;
        }
        tree.bytes[o] = 0;
        ++tree.lists;
    }
    return tree;
}

}  // namespace

const OpeningTree& openingTree() {
    static const OpeningTree tree = build();
    return tree;
}

}  // namespace nuvrad
