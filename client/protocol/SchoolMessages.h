#pragma once

// The messages of the Go school room: the teacher's board actions and their
// relay to the attendees, the attendee's room creations and the snapshots of
// a running lesson, a user coming in, the room voice, the microphone, the
// teacher's permissions, raised hands, the teacher's disconnection and the
// end of the lesson. The classes live in SchoolMessages.cpp; the board
// actions go out through TKXSclBoardSender (or the transaction root with the
// same ids), the microphone and permissions through the general handler.

#include "SchoolTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

class TKXGnrlTrsBean;

// The teacher's board actions, 1502 to 1515. Each returns false when
// nothing was sent.
class TKXSclBoardSender {
public:
    virtual ~TKXSclBoardSender() = default;
    virtual bool send(qint32 trsid, const QStringList& params) = 0;
};

// Sends through the transaction root.
class TKXSclRootSender final : public TKXSclBoardSender {
public:
    explicit TKXSclRootSender(TKXGONETTransActionRoot& root) : root_(root) {}
    bool send(qint32 trsid, const QStringList& params) override { return root_.do_SendTrs(trsid, params); }

private:
    TKXGONETTransActionRoot& root_;
};

// Transaction ids of the teacher's board actions.
namespace school {
inline constexpr qint32 kTrsStone = 1502;
inline constexpr qint32 kTrsMark = 1503;
inline constexpr qint32 kTrsClearMarks = 1504;
inline constexpr qint32 kTrsBack = 1505;
inline constexpr qint32 kTrsBack5 = 1506;
inline constexpr qint32 kTrsToStart = 1507;
inline constexpr qint32 kTrsNext = 1508;
inline constexpr qint32 kTrsNext5 = 1509;
inline constexpr qint32 kTrsJump = 1510;
inline constexpr qint32 kTrsResize = 1511;
inline constexpr qint32 kTrsLoadSgf = 1512;
inline constexpr qint32 kTrsBeginStudy = 1513;
inline constexpr qint32 kTrsEndStudy = 1514;
inline constexpr qint32 kTrsClearSgf = 1515;
// The room voice's reception channel.
inline constexpr qint32 kTrsVoiceChannel = 111;
}  // namespace school

// Registers the school message classes: received ones call target, the
// microphone and permission notices reach the rooms through handler.
void registerSchoolMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXSchoolTarget& target,
                            TKXGnrlTrsBean& handler);
