#pragma once

// The list rows of record entries: their column texts and colours.

#include "client/dlgfrms/TKXQPListModel.h"

#include "client/protocol/GoRecordTargets.h"

namespace platform {
class LanguageTexts;
}

namespace goqprows {

// Captions and widths of the game record columns and of the relayed and
// broadcast game columns (after the blank first column).
QStringList sgfHeaders(const platform::LanguageTexts& lang);
QList<int> sgfWidths();
QStringList gameHeaders(const platform::LanguageTexts& lang);
QList<int> gameWidths();

// The outcome for a reference user: dark red when he won, blue for a draw,
// grey otherwise (and for an unknown result).
QColor resultColour(const QString& result, const QString& bkuserid, const QString& refUserId);

// Id, date, white and level, black and level, type, handicap, result, moves;
// coloured for refUserId.
TKXQPListModel::Row sgfRow(const KXGoSGF_Info& e, const QString& refUserId, const platform::LanguageTexts& lang);
// Id, date, name, white and level, black and level, result, moves.
TKXQPListModel::Row gameRow(const KXGoVRGmQPList_Info& e);

}  // namespace goqprows
