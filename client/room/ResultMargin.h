#pragma once

// One reading of a game's result margin as the server or another user sends
// it, for every room that shows or counts one.

#include <optional>

class QString;

// The margin text as a number: nothing when it is not a finite number or is
// larger than the points of a 19x19 board.
std::optional<double> readResultMargin(const QString& text);
