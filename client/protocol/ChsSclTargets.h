#pragma once

// The school rooms of a chess game as its handler reaches them: the
// teacher's own room (new, or with its whole state on coming back) and a
// students' room with its entry state and the teacher's board actions
// relayed by the server. Each game's students' interface adds the move,
// whose fields differ.

#include <QString>
#include <QStringList>

// The whole state of the teacher's own school room on coming back.
template <class Board>
struct TKXChsSclTeacherState {
    qint32 roomid = 0;
    bool voice = false;
    bool freeDgm = true;
    bool freeHnd = true;
    QStringList users;
    QStringList handUsers;
    Board board;
};

// The teacher's school room: made new or with its whole state, and a
// server record chosen for its board.
template <class State>
class TKXChsSclRoomTarget {
public:
    virtual ~TKXChsSclRoomTarget() = default;
    // A new room: its voice, and the own user listed.
    virtual void ini_NewRoom(bool issound) = 0;
    virtual void ini_AllRmInfo(const State& state) = 0;
    virtual void NtRc_SvSingQP(const QString& qpstr) = 0;
};

template <class State>
class TKXChsSclLkOnActions {
public:
    virtual ~TKXChsSclLkOnActions() = default;
    virtual void NtRec_IniRmInfo(const State& state) = 0;
    virtual void NtRec_CLBD() = 0;
    virtual void NtRec_CBADMD() = 0;
    virtual void NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) = 0;
    virtual void NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk) = 0;
    virtual void NtRec_CBPYMD() = 0;
    virtual void NtRec_NBPYMD() = 0;
    virtual void NtRec_LDQP(const QString& qpstr) = 0;
    virtual void NtRec_GONEXT(qint32 stpidx) = 0;
    virtual void NtRec_GONEXT5(qint32 stpidx) = 0;
    virtual void NtRec_GOEND(qint32 stpidx) = 0;
    virtual void NtRec_GOPRES(qint32 stpidx) = 0;
    virtual void NtRec_GOPRES5(qint32 stpidx) = 0;
    virtual void NtRec_GOSTART(qint32 stpidx) = 0;
    virtual void NtRec_CLMK() = 0;
    virtual void NtRec_STDBG() = 0;
    virtual void NtRec_STDED() = 0;
};
