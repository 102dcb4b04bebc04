#pragma once

// What both broadcast rooms make of the relayed game: the message's stones
// and marks as board ones, the game-information record and its lines, the
// room's title and the record's header.

#include "client/go/CKXGoBoard.h"
#include "client/protocol/GoBroadcastTargets.h"

#include <QString>
#include <QStringList>

class TKXGoSGFInfo;

namespace platform {
class LanguageTexts;
}

namespace gobroadcast {

QList<TKXGoStone> stonesOf(const GoStoneList& list);
QList<Stone_Mark> marksOf(const GoMarkList& list);

// The relayed game's header as a game-information record: 19 lines, no
// handicap.
KXGO_GAMEINFO gameInfoOf(const GoBocGameHeader& header);

// The lines of the game-information memo, framed by "============".
QStringList gameInfoLines(const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang);

// The room's title: the room caption, the game's name, the players (white
// first, each with its colour word) and a result.
QString roomTitle(qint32 roomnum, const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang);

// The record's header from the game's: players, levels, name, result and
// the time limit as a text.
void fillRecordHeader(TKXGoSGFInfo& record, const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang);

}  // namespace gobroadcast
