#pragma once

// The gomoku messages: transaction ids 50001-50031 sent, operations
// 50002-50102 received. Received values are checked before they reach the
// handler: a missing or wrong-kind element, a stone off the largest board or
// of no colour, a list or record position out of range drop the message.

#include "WZQTargets.h"

#include <optional>

class BodyReader;
class TKXGONETSERObject;
class TKXGONETTransActionRoot;
class TKXWZQTrsBean;

namespace wzqwire {

// The largest board has 25 lines; no game holds more records than twice its points.
constexpr qint32 kMaxRoad = 25;
constexpr qint32 kMaxMoves = kMaxRoad * kMaxRoad * 2;

// A stone Sequence [x, y, colour]: on a 25-line board or a pass, colour 1 or 2.
std::optional<TKXWZQNetStone> readStone(const TKXGONETSERObject* value);
// A Sequence of stones, at most kMaxMoves of them, every one valid.
std::optional<TKXWZQNetStoneList> readStoneList(const TKXGONETSERObject* value);
// The 14 values of a negotiation.
std::optional<TKXZKNGmConsule> readConsult(const TKXGONETSERObject* value);
// A Sequence of Strings.
std::optional<QStringList> readUsers(const TKXGONETSERObject* value);

}  // namespace wzqwire

// Registers every gomoku message class with the handler.
void registerWZQMessages(TKXGONETTransActionRoot& root, TKXWZQTrsBean& handler);
