#pragma once

// The texts both broadcast rooms make of the relayed game: the game
// information lines, the room's title, the record's header, and the
// commentary page of a move index with its diagram blocks.

#include "client/protocol/GoBroadcastTargets.h"

#include <QString>
#include <QStringList>

class TKXGoSGFInfo;
class TXSmcDgmBocListMng;
struct KXGO_GAMEINFO;
struct TKXGoStone;

namespace platform {
class LanguageTexts;
}

namespace gobroadcast {

// The stones of a message as board stones.
QList<TKXGoStone> stonesOf(const GoStoneList& list);

// The relayed game's header as a game-information record: 19 lines, no
// handicap.
KXGO_GAMEINFO gameInfoOf(const GoBocGameHeader& header);

// The lines of the game-information memo, framed by "============".
QStringList gameInfoLines(const GoBocGameHeader& header, const platform::LanguageTexts& lang);

// The room's title: the room caption, the game's name, the players (white
// first, each with its colour word) and a result.
QString roomTitle(qint32 roomnum, const GoBocGameHeader& header, const platform::LanguageTexts& lang);

// The record's header from the game's: players, levels, name, result and
// the time limit as a text.
void fillRecordHeader(TKXGoSGFInfo& record, const GoBocGameHeader& header, const platform::LanguageTexts& lang);

// The whole commentary page of a move index with its diagrams; isregt adds
// the take-back notice.
QString commentaryPage(const TXSmcDgmBocListMng& diagrams, int stidx, bool isregt,
                       const platform::LanguageTexts& lang);

// The block appended for a newly arrived diagram, the number-th of its
// index: a note only when it carries neither record nor marks.
QString commentaryBlock(const TKXOrvanSmcDgm& dgm, int number, const platform::LanguageTexts& lang);

}  // namespace gobroadcast
