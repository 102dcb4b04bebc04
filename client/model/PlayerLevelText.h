#pragma once

#include <QString>

// One rule for a player's level beside his nick in every game: the level's
// name from the game's dictionary; a level without a name (0, or one the
// dictionary does not hold) leaves the brackets out instead of showing
// "( )" or a bare number.
namespace platform::model {

// A level as records keep it: a decimal integer is looked up in the level
// dictionary of the game, any other text is already a name.
QString levelNameOfText(qint32 chessType, const QString& level);

// "nick ( level )" for labels and dialogs; the nick alone without a name.
QString nickWithLevel(const QString& nick, const QString& levelName);

// "nick(level)" inside record file names; the nick alone without a name.
QString nickWithLevelInFileName(const QString& nick, const QString& levelName);

}  // namespace platform::model
