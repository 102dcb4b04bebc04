#pragma once

// Checks a core position against what its stones alone imply.

#include "engine/Core.h"

#include <string>
#include <vector>

namespace enginetest {

// Colour of each grid point: 0 empty, 1, 2 a stone, -1 off the board.
std::vector<int> coreColours(const nuvrad::Core& core);

// Empty when the chain tables, liberties, lone-stone ids and pattern blocks
// agree with the stones; else a description of the first difference.
std::string checkConsistent(const nuvrad::Core& core);

// Empty when a rebuild from the move record yields the same stones, chains
// (ids aside) and pattern blocks.
std::string checkAgainstRebuild(const nuvrad::Core& core);

}  // namespace enginetest
