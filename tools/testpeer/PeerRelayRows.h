#pragma once

// The relay's forwarding rows, one table per game or room kind, each in its
// own file. Operation numbers of the games do not overlap.

#include "PeerRelay.h"

std::span<const RelayRow> goRelayRows();
std::span<const RelayRow> cchessRelayRows();
std::span<const RelayRow> ichessRelayRows();
std::span<const RelayRow> draughtsRelayRows();
std::span<const RelayRow> gomokuRelayRows();
std::span<const RelayRow> schoolRelayRows();
std::span<const RelayRow> contestRelayRows();
std::span<const RelayRow> broadcastRelayRows();
