#include "PeerRelayRows.h"

// No gomoku traffic is relayed yet.
std::span<const RelayRow> gomokuRelayRows() { return {}; }
