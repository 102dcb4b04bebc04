#pragma once

// Move-path counting from a position given in the common Chinese chess FEN
// layout: ten ranks from black's side, pieces rnbakcp (black) and RNBAKCP
// (red), digits for empty points, then "w" (red) or "b" (black) to move.

#include <QString>

#include <optional>

namespace cchess {

class TKXCCBoard;

// Sets up the board from a FEN text; false with a reason when the text or
// the position it describes is not valid.
bool setBoardFromFen(TKXCCBoard& board, const QString& fen, qint32* sideToMove, QString* error);

// Leaf positions reached by legal moves of the board in depth plies.
std::optional<quint64> perft(TKXCCBoard& board, qint32 sideToMove, int depth, QString* error);

std::optional<quint64> perftFromFen(const QString& fen, int depth, QString* error);

}  // namespace cchess
