#pragma once

// The state of a contest game that a user entering its room receives: the
// same 31 values for every board game, only the move list (value 29) has
// the game's own form. Each game's entry adds its move list and the user
// list to this head.

#include <QString>
#include <QStringList>

class BodyReader;

struct TKXCntGmEntryHead {
    qint32 rmid = 0;
    QString cntid, gmid;
    QString us1id, us1nick;
    qint32 us1lev = 0, us1score = 0;
    QString us2id, us2nick;
    qint32 us2lev = 0, us2score = 0;
    bool us1isfst = false, us1isdsnet = false, us2isdsnet = false;
    qint32 us1lftm = 0, us2lftm = 0, us1dsct = 0, us2dsct = 0, us1apstct = 0, us2apstct = 0;
    qint32 actvus = 0, gmstus = 0, gmwiner = 0;
    QString winscr;
    bool isaddgm = false;
    qint32 stmall = 0, stmstp = 0, stmsnd = 0, stmcut = 0;
};

// Where the two lists sit in the body.
inline constexpr int kCntGmEntryMoves = 29;
inline constexpr int kCntGmEntryUsers = 30;

// Reads values 0 to 28; a missing or mistyped value fails the reader.
void readCntGmEntryHead(BodyReader& r, TKXCntGmEntryHead& e);

// A player's return after a disconnection: room, the returning user, both
// players' disconnected flags, times left and disconnections, the player to
// move.
struct TKXCntGmComeBack {
    qint32 rmid = 0;
    QString usid;
    bool us1isdcnet = false, us2isdcnet = false;
    qint32 us1lftm = 0, us2lftm = 0, us1dsct = 0, us2dsct = 0, actvus = 0;
};

// Reads the nine values; false when one is missing or of another kind.
bool readCntGmComeBack(BodyReader& r, TKXCntGmComeBack& c);
