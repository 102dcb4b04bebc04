#include "PeerRelayRows.h"

// Contest games need more than forwarding (the sender's id goes into the
// requests, the peer decides the game over): PeerRelayContest relays them.
std::span<const RelayRow> contestRelayRows() { return {}; }
