#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// The pictures and sounds of our resource libraries, drawn from a few
// parameters so that the whole set is made in a moment at build time.
namespace resgen {

// A colour of its own for every number.
QColor colourOf(int n);

// A square or oblong button-like tile: rounded, shaded in colour, with a
// small mark that tells the tiles of one row apart; state 0 normal, 1 hot,
// 2 pressed, 3 disabled.
QImage tile(int w, int h, int n, int state = 0);
// The same face without the mark: button backgrounds, under captions.
QImage buttonFace(int w, int h, int n, int state = 0);

// A wooden board texture (JPEG-able, opaque).
QImage board(int w, int h, int n);
// A window skin or a dialog background (opaque).
QImage backdrop(int w, int h, int n);
// A square window-background tile: a pale tint with faint diagonal lines
// that run on across its edges, so it tiles without seams.
QImage backgroundTile(int side, int n);

// A stone of a Go stone set: black or white, with a transparent corner.
QImage stone(int side, bool black, int set);
// A Chinese chess piece i (0-6 red king, advisor, elephant, horse, chariot,
// cannon, pawn; 7-13 the black ones) of set s.
QImage ccPiece(int side, int i, int set);
// An international chess piece i (0-5 white king, queen, rook, bishop,
// knight, pawn; 6-11 the black ones) in style s; solid for the 3-D sets.
QImage icPiece(int side, int i, int set, bool solid);
// The soft shadow under an upright chess piece.
QImage pieceShadow(int side);
// A draughts piece i (0 white man, 1 white king, 2 black man, 3 black king).
QImage pdPiece(int side, int i, int set);
// A round user face or chat face with a mood of its own.
QImage face(int side, int n, int frame = 0);
// A mark: a ring, dot or frame in colour.
QImage mark(int side, int n);
// A cursor picture: a stone (kind 0 black, 1 white) or a pointer (2).
QImage cursorPicture(int kind);

// A short mono 16-bit RIFF wave: a tone, a chord or a sweep chosen by n.
QByteArray wave(int n);

}  // namespace resgen
