#pragma once

// One rule for the players' column of every play room: the seat of the side
// whose pieces stand at the foot of the board sits at the foot of the
// column, the other seat at its head, so each player's name and clock are
// beside the player's pieces.

class QFont;
class QString;
class QWidget;

// Puts firstSeat at the foot of column's box layout (firstAtFoot) or at its
// head, and secondSeat at the other end; nothing when column has no box
// layout holding both seats.
void order_SeatColumn(QWidget* column, QWidget* firstSeat, QWidget* secondSeat, bool firstAtFoot);

// The width the players' column needs to show its base-time line, caption
// and a three-digit value, on one line at font.
int ruleLineWidth(const QFont& font, const QString& caption);
