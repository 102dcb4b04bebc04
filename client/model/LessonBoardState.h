#pragma once

// The lesson board of the chess games' school rooms as the server sends it:
// the board modes and the snapshot of a whole board and of a school room.

#include <QList>
#include <QString>
#include <QStringList>

namespace lessonboard {

inline constexpr qint32 kModeNone = -1;
inline constexpr qint32 kModeCBAdd = 1;
inline constexpr qint32 kModeCBPlay = 2;
inline constexpr qint32 kModeCBStudy = 3;
inline constexpr qint32 kModeNBPlay = 4;
inline constexpr qint32 kModeNBStudy = 5;
inline constexpr qint32 kModeQP = 6;
inline constexpr qint32 kModeQPStudy = 7;

inline bool isStudyMode(qint32 mode) { return mode == kModeCBStudy || mode == kModeNBStudy || mode == kModeQPStudy; }
inline bool isRecordMode(qint32 mode) { return mode == kModeQP || mode == kModeQPStudy; }

// The snapshot of a whole lesson board: the board mode, the loaded record
// and its step, the set-up pieces and marks, the moves played and studied,
// and the study's marks.
template <class Stone, class Mark, class Move>
struct TKXLessonBoardState {
    qint32 rmmode = kModeNone;
    QString qpinfo;
    qint32 nowstpidx = 0;
    QList<Stone> addstlist;
    QList<Mark> admklist;
    QList<Move> stplaymvlist;
    QList<Move> ststdymvlist;
    QList<Mark> stdymklist;
};

// The whole state of a school room for a student who enters it: the
// teacher, the microphone holder (empty while no lesson runs), the
// teacher's disconnection wait in seconds, the permissions, the users with
// their raised hands, and the lesson board.
template <class Board>
struct TKXLessonRoomEntry {
    qint32 roomid = 0;
    bool voice = false;
    QString ownerId;
    QString ownerNick;
    qint32 ownerLevel = 0;
    QString micUserId;
    qint32 waitSeconds = 0;
    bool freeDgm = true;
    bool freeHnd = false;
    QStringList users;
    QStringList handUsers;
    Board board;
};

}  // namespace lessonboard
