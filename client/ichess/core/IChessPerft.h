#pragma once

#include <QString>

#include <optional>

namespace ichess {

// Leaf positions reached by legal moves to depth plies from a position in
// standard FEN, counted by the board's own move generation; nothing (and an
// error text) for a FEN the board cannot take.
std::optional<quint64> perftFromFen(const QString& fen, int depth, QString* error);

}  // namespace ichess
