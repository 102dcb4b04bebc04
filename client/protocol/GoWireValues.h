#pragma once

// Reading and checking the values that Go messages share: the game
// conditions, a point triple, a stone list, a list of user ids and the
// clock values. Every reader fails the BodyReader (and gives nothing) for a
// missing element, an element of another kind or a value out of range.

#include "GoPlayTargets.h"

#include "client/net/BodyReader.h"

#include <optional>

namespace goplay {

// The two inner parts of the game-conditions sequence: [time_base, time_sec,
// time_count] and [game_type, game_rule, game_road, yield_count, regt_count,
// orbit_judge, white_yield, stone_col]. The other fields keep the rule's
// defaults.
std::optional<TKXGOGameRuleInfo> readRule(BodyReader& times, BodyReader& terms);
// The whole game-conditions sequence [room, times, terms]; room set too.
std::optional<TKXGOGameRuleInfo> readConditions(BodyReader& conditions, qint32& roomid);
// A point triple at index: colour 1 or 2, 0 <= x, y < boardSize (or, with
// withPass, the pass -1, -1).
std::optional<GoPointTriple> readPoint(BodyReader& r, int index, qint32 boardSize = kMaxBoardSize,
                                       bool withPass = false);
// A stone list of at most maxCount triples on a board of boardSize; with
// withPasses a triple (colour, -1, -1) is a pass.
std::optional<GoStoneList> readStones(BodyReader& list, qint32 boardSize, qint32 maxCount, bool withPasses = false);
// A Sequence of user ids, at most kMaxRoomUsers.
std::optional<QStringList> readUserIds(BodyReader& list);

// Clock values. A base time left is -1 once the side is in byo-yomi (the
// clock counts the base down past 0 to -1); lengths and seconds are never
// negative; periods left count down to 0.
bool isClockBase(qint32 seconds);
bool isClockTime(qint32 seconds);
bool isClockPeriods(qint32 periods);
bool isColour(qint32 colour);

}  // namespace goplay
