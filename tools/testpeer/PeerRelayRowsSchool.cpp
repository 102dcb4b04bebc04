#include "PeerRelayRows.h"

// School rooms keep a state of their own (teacher, microphone, hands, the
// board so far): PeerRelaySchool.cpp relays them, no row does.
std::span<const RelayRow> schoolRelayRows() { return {}; }
