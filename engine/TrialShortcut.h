#pragma once

// What Core::TryMove would find for a move, read from the board without
// placing it when the point's neighbours already settle it.

#include "Core.h"

namespace nuvrad {

// True when TryMove(point, colour) would call the move legal and a probe of
// it could report nothing: the point is empty and not the ko point, no
// capture is recorded, and the neighbours leave the placed stone a liberty
// whichever way the placement joins them. False says nothing.
bool trialSurelyLegal(const CorePosition& position, const PlacementSwitches& switches, int point, int colour);

// The switches any probe of an empty point leaves behind, given those before it.
PlacementSwitches switchesAfterProbe(PlacementSwitches switches);

}  // namespace nuvrad
