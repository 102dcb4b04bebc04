#pragma once

#include <QPixmap>

// The general of a side as a small piece for a seat: an ivory disc with a
// ring and the character in the side's colour.
QPixmap seatPiece(bool red, int size);
