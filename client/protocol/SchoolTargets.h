#pragma once

// What the Go school messages reach: the main window's receivers of the
// teacher's relayed board actions, of the room creations and snapshots, of a
// user coming into the teacher's room and of the room voice.
//
// Received values arrive decoded and checked: points lie on the largest
// board, colours are 1 or 2, a board size is 9..19, a board mode 10..13,
// lists stay within the caps of GoPlayTargets.h, a mark carries one
// character. A room still checks a point against its own board.

#include "GoPlayTargets.h"

#include <QByteArray>
#include <QChar>

// A label on the lesson board: its character and 0-based point.
struct SclMark {
    QChar adchr;
    qint32 x = 0;
    qint32 y = 0;
    bool operator==(const SclMark&) const = default;
};
using SclMarkList = QList<SclMark>;

namespace school {
// Board modes of the lesson board.
inline constexpr qint32 kModeRecord = 10;
inline constexpr qint32 kModeRecordStudy = 11;
inline constexpr qint32 kModeFree = 12;
inline constexpr qint32 kModeFreeStudy = 13;
inline constexpr qint32 kMinBoardSize = 9;
// SGF text of one lesson record.
inline constexpr qsizetype kMaxSgfChars = 4 * 1024 * 1024;
}  // namespace school

// The lesson board and the room as one user meets them: a creation for an
// attendee (the board in one of four modes), an attendee's full snapshot of a
// running lesson, or the teacher's snapshot on coming back. Fields a message
// does not carry keep these defaults.
struct TKXSclRoomState {
    qint32 roomid = 0;
    bool voice = false;
    // The attendee's view: the teacher, its UDP port (creation only), nick,
    // the microphone holder (empty: no lesson) and the seconds left to wait
    // for a disconnected teacher (snapshot only).
    QString ownerId;
    QString ownerNick;
    qint32 ownerUdpPort = -1;
    QString micUserId;
    qint32 waitSeconds = 0;
    bool snapshot = false;
    // Both sides.
    qint32 boardSize = 19;
    bool freeDgm = true;
    bool freeHnd = false;
    qint32 boardMode = school::kModeFree;
    QString sgf;
    // A negative index: the record at its start, set-up not shown.
    qint32 moveIndex = 0;
    QStringList users;
    QStringList handUsers;
    GoStoneList stones;
    SclMarkList marks;
    GoStoneList studyStones;
    SclMarkList studyMarks;
};

// The main window's receivers of the school messages.
class TKXSchoolTarget {
public:
    virtual ~TKXSchoolTarget() = default;

    // ---- the teacher's board actions, relayed to an attendee's room
    virtual void dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) = 0;
    virtual void dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) = 0;
    virtual void dotrs_SclLkOnRmClrMark(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoPres(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoPres5(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoStart(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoNext(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoNext5(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum) = 0;
    virtual void dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz) = 0;
    virtual void dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring) = 0;
    virtual void dotrs_SclLkOnRmBgPlay(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmEndPlay(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmClrSGF(qint32 rmid) = 0;

    // ---- rooms
    // A user came into the teacher's room, reachable on the UDP port.
    virtual void dotrs_CmUserToSCLRM(qint32 rmid, const QString& usid, qint32 usport) = 0;
    // An attendee's room: a creation in one of the four modes or a snapshot.
    virtual void dotrs_CrtStudyLookOnRM(const TKXSclRoomState& state) = 0;
    // The teacher came back into the own running room.
    virtual void dotrs_CrtSchoolRoom(const TKXSclRoomState& state) = 0;

    // ---- voice
    // Encoded voice of a room over the connection, as raw bytes.
    virtual void doNt_Rec_SoundData(qint32 rmid, const QByteArray& bytes) = 0;
};
