#include "PeerRelayRows.h"

// No cchess traffic is relayed yet.
std::span<const RelayRow> cchessRelayRows() { return {}; }
