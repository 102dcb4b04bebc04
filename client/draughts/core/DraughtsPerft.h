#pragma once

#include <QString>

#include <optional>

namespace draughts {

class TKXPDBoard;

// Leaf positions reached by legal moves to depth plies; each distinct move
// counts once (a capture path per end cell, duplicate paths merged).
quint64 perft(TKXPDBoard& board, int depth);

// The same from a position in PDN FEN form ("W:W31-50:B1-20" is the start);
// none with the reason in error when the position cannot be read.
std::optional<quint64> perftFromFen(const QString& fen, int depth, QString* error);

}  // namespace draughts
