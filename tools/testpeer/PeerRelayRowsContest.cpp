#include "PeerRelayRows.h"

// No contest traffic is relayed yet.
std::span<const RelayRow> contestRelayRows() { return {}; }
