#pragma once

// The relay's forwarding rows, one table per game or room kind, each in its
// own file. Operation numbers of the games do not overlap.

#include "PeerRelay.h"

#include "client/model/GameTypes.h"

#include <array>

std::span<const RelayRow> goRelayRows();
std::span<const RelayRow> cchessRelayRows();
std::span<const RelayRow> ichessRelayRows();
std::span<const RelayRow> draughtsRelayRows();
std::span<const RelayRow> gomokuRelayRows();
std::span<const RelayRow> schoolRelayRows();
std::span<const RelayRow> contestRelayRows();
std::span<const RelayRow> broadcastRelayRows();

using RelayRowsOf = std::span<const RelayRow> (*)();

// Each game's rows, by game type.
inline constexpr auto kGameRelayRows = std::to_array<RelayRowsOf>({
    goRelayRows,
    cchessRelayRows,
    ichessRelayRows,
    draughtsRelayRows,
    gomokuRelayRows,
});
static_assert(kGameRelayRows.size() == kChessTypeCount, "one row for each game");

// The rows of the rooms that are no game's own: school, contest and broadcast rooms.
inline constexpr auto kRoomKindRelayRows =
    std::to_array<RelayRowsOf>({schoolRelayRows, contestRelayRows, broadcastRelayRows});
