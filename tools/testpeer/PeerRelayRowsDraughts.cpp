#include "PeerRelayRows.h"

// No draughts traffic is relayed yet.
std::span<const RelayRow> draughtsRelayRows() { return {}; }
