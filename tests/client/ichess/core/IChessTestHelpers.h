#pragma once

#include "client/ichess/core/CKXICBoard.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace ichess::test {

// Square from algebraic text: "e1" is (4, 7).
QPoint sq(const char* name);
// Plays moves given as "e2e4" (with an optional promotion letter "e7e8q");
// fails the test on an illegal move. Returns the last result.
qint32 play(TKXICBoard& board, std::initializer_list<const char*> moves);
// A position from a FEN piece-placement field.
QList<KXIC_Stone> stonesFromPlacement(const QString& placement);
// Every legal move of a colour as (from, to).
QList<QPair<QPoint, QPoint>> legalMoves(TKXICBoard& board, qint32 col);
// The SAN texts of the board's history.
QStringList sanTexts(const TKXICBoard& board);

}  // namespace ichess::test
