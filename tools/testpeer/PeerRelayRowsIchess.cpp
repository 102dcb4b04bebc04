#include "PeerRelayRows.h"

// No ichess traffic is relayed yet.
std::span<const RelayRow> ichessRelayRows() { return {}; }
