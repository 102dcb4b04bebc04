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

// The players' column's width beside a board: w and h are the width and
// height of the area the column and the board share. 112 while the board,
// about h / 10 * 9 + 22 wide, leaves no room; else a third of what is left
// over, beyond 112.
int playerColumnWidth(int w, int h);
