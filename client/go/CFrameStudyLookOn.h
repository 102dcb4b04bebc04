#pragma once

// The Go school room as an attendee sees it (room type 4): the lesson board
// following the teacher's relayed actions, over the attendee's side every
// game's school room shares (the teacher's line, the countdown, the voice,
// the hand and the microphone).

#include "CKXGoStudyRMLookOnMng.h"
#include "TKXSchoolRoomFrame.h"
#include "TKXSchoolRoomHost.h"

#include "client/protocol/SchoolTargets.h"
#include "client/room/TKXSclStudentRoom.h"

class TFrameStudyLookOn final : public TKXSclStudentRoom<TKXSchoolRoomFrame> {
    Q_OBJECT
public:
    TFrameStudyLookOn(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                      QWidget* parent = nullptr);
    ~TFrameStudyLookOn() override;

    TKXGoLessonBoardMng& lessonBoard() const override { return *Mng_LookOn; }
    // Also the room's chat permission, told in the chat pane.
    void set_RoomNum(qint32 roomnum) override;

    // The room as it is created (modes 10 to 13) or from a snapshot.
    void ini_FromState(const TKXSclRoomState& state);
    void set_UserRoomOwner(const QString& usid);
    void set_UserPortRoomOwner(qint32 port) { USUDPPORT_RMOWNER = port; }

    // The teacher's relayed actions.
    void net_AddStone(qint32 x, qint32 y, qint32 col) { Mng_LookOn->add_Stone(x, y, col, true); }
    void net_AddMark(qint32 x, qint32 y, QChar chr) { Mng_LookOn->add_CNMark(x, y, chr); }
    void net_ClrMarks() { Mng_LookOn->clear_Marks(false); }
    void net_GoPres() { Mng_LookOn->go_Pres(false); }
    void net_GoPres5() { Mng_LookOn->go_Pres5(); }
    void net_GoStart() { Mng_LookOn->go_Start(false); }
    void net_GoNext() { Mng_LookOn->go_Next(false); }
    void net_GoNext5() { Mng_LookOn->go_Next5(); }
    void net_GoJump(qint32 stnum) { Mng_LookOn->go_ToNum(stnum); }
    void net_ResetBDSize(qint32 bdsz);
    void net_LoadSGFString(const QString& sgfstring);
    void net_SetStudyPlay() { Mng_LookOn->set_ToStudyPlay(false); }
    void net_SetStudyOnly() { Mng_LookOn->set_ToStudyOnly(false); }
    void net_ClrSGF();

    TKXGoStudyRMLookOnMng& manager() { return *Mng_LookOn; }
    QString USIP_RMOWNER;
    qint32 USUDPPORT_RMOWNER = -1;

private:
    void addStones(const GoStoneList& list);
    void addMarks(const SclMarkList& list);

    TKXGoStudyRMLookOnMng* Mng_LookOn = nullptr;  // owned through mng_
    std::unique_ptr<TKXGoStudyRMLookOnMng> mng_;
};
