#pragma once

// The recorded board actions of a Go lesson, decoded and handed to the
// replaying room's board operations. A malformed action and an unknown
// code are skipped whole.

#include "client/model/TKXOrvanSmcDgm.h"

#include <QChar>
#include <QString>

#include <optional>

class BodyReader;
class TKXGONETSERMessage;

class TKXGoLessonReplayTarget {
public:
    virtual ~TKXGoLessonReplayTarget() = default;
    virtual void net_ResetBDSize(qint32 bdsz) = 0;
    virtual void net_LoadSGFString(const QString& sgfstring) = 0;
    virtual void net_GoJump(qint32 stnum) = 0;
    virtual void net_SetStudyPlay() = 0;
    virtual void net_SetStudyOnly() = 0;
    virtual void net_AddStone(qint32 x, qint32 y, qint32 col) = 0;
    virtual void net_AddMark(qint32 x, qint32 y, QChar chr) = 0;
    virtual void net_ClrMarks() = 0;
    virtual void net_GoPres() = 0;
    virtual void net_GoPres5() = 0;
    virtual void net_GoStart() = 0;
    virtual void net_GoNext() = 0;
    virtual void net_GoNext5() = 0;
    virtual void net_ClrSGF() = 0;
    // A chat text of the lesson, and a diagram posted in it.
    virtual void add_TextMsg(const QString& text) = 0;
    virtual void add_SmcDgm(const TKXOrvanSmcDgm& dgm) = 0;
};

// Applies one recorded action by its head code.
void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXGoLessonReplayTarget& target);

// A posted diagram of a lesson (of every game): [id, user id, record,
// marks, note, nick, level]; nothing when a field is missing.
std::optional<TKXOrvanSmcDgm> read_LessonDgm(BodyReader& body);
