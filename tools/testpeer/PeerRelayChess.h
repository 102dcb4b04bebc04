#pragma once

// What each chess game gives the shared dispatcher of its requests in relay
// mode (PeerRelayChess.cpp). The two games' operations stand at the same
// distances from their bases (client/net/CChessOps.h); what the games keep
// of a room differs, and so do the members that read or write it.

#include "PeerRelay.h"

#include "client/net/CChessOps.h"

struct PeerRelay::ChessRelayGame {
    qint32 chessType;
    // The game's operation base.
    qint32 base;
    // The claims that end a game.
    std::span<const ChessClaim> claims;
    // The game's relay rows: the conditions and requests reach the others by them.
    std::span<const RelayRow> (*rows)();
    // A new room of two paired users: the game notes its players (null: it
    // takes them from the room's members).
    void (PeerRelay::*paired)(qint32 room, const QString& owner, const QString& challenger);
    // The conditions, their answer and counter-proposal between the players.
    bool (PeerRelay::*conditions)(const ChessCall& c);
    bool (PeerRelay::*firstMover)(const ChessCall& c);
    bool (PeerRelay::*drawAnswer)(const ChessCall& c);
    // The two players of a room whose watchers learn of requests; none when
    // the game does not know them yet.
    std::optional<std::array<QString, 2>> (PeerRelay::*players)(qint32 room) const;
    // Whether the user moves first in the room's game.
    bool (PeerRelay::*movesFirst)(qint32 room, const QString& user) const;
    // A result the server decides, told to the room's members.
    void (PeerRelay::*result)(qint32 room, const QString& userId, const QString& code);
};

// One frame of a chess game's request.
struct PeerRelay::ChessCall {
    RelayLink& from;
    const TKXGONETSERMessage& message;
    const std::vector<RelayLink*>& links;
    const ChessRelayGame& game;
    qint32 op;
    // The game's operation at the distance of a Chinese chess operation from its base.
    qint32 opOf(qint32 cchessOp) const { return game.base + cchessOp - cchessops::kOpBase; }
};

// A take-back's or draw offer's request or answer as its room's watchers get it.
inline constexpr qint32 kChessWatchersFormOffset = 20;
