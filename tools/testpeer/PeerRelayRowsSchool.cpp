#include "PeerRelayRows.h"

// No school traffic is relayed yet.
std::span<const RelayRow> schoolRelayRows() { return {}; }
