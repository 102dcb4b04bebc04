#pragma once

// Terms of the local re-evaluation search.

#include <array>
#include <cstdint>
#include <vector>

namespace nuvrad {

// The danger term of a reply of `colour` at a point with these analysis
// marks: 8 for a mark in 0xC0, 6 for one in 0x30, 4 for the low bits, 0
// when none of the marks is the colour's.
int replyDangerTerm(std::uint8_t marks, int colour);

// A reply of the search and the score that ranks it.
struct SearchReply {
    int point = 0;
    int score = 0;
};

// Moves the replies at the killers' points to the front, in the killers'
// order; the others keep theirs.
void killersFirst(std::vector<SearchReply>& replies, const std::array<int, 2>& killers);

// A leaf value r of a quiet point pulled toward the root value by t
// sixteenths of the distance: t = 4 + the line's capture balance for the
// evaluated side + twice (4 - root) when that is positive, + 2 below level 7.
int quietLeafValue(int r, int root, int balance, int level);

}  // namespace nuvrad
