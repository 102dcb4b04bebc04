#pragma once

// Board steps the relay and broadcast board managers share: a move of a
// relayed record played on the board model alone, and a pass or a
// take-back shown on the board with its marks and sound.

#include <QList>

class TKXGoShowManager;
struct Stone_Mark;

namespace gobroadcast {

// Plays a record move on the board model only (no drawing, no sound): a
// point off the board is a pass of its colour, any other a move with the
// rules (a refused move changes nothing).
void silentStep(TKXGoShowManager& mng, int x, int y, int colour);

// Records a pass of a colour: unless move numbers are shown, the mark of
// the move before it is erased; the pass sound plays when sounds are on.
void shownPass(TKXGoShowManager& mng, int colour);

// Takes back the board's last entry: the stone is erased, the stones it
// had captured are drawn again (numbered when numbers are shown) and the
// new last move is marked (triangle, or its number) unless numbers are
// shown on every move; with markAlways the new last move is marked (or
// numbered) also when no stone came back. False with nothing to take back.
bool shownTakeBack(TKXGoShowManager& mng, bool markAlways);

// The marks of a study: with move numbers shown (style 1) the last
// `studied` entries of the board's history get the numbers 1 to studied;
// otherwise the last entry gets the triangle (style 0) or, when something
// was studied, the number studied (style 2). The mark layer is cleared first.
void paintStudyNumbers(TKXGoShowManager& mng, qsizetype studied);

// The letter marks of a study drawn at their points.
void drawLetters(TKXGoShowManager& mng, const QList<Stone_Mark>& marks);

}  // namespace gobroadcast
