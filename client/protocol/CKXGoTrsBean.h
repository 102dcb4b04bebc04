#pragma once

// The Go message handler: its hall sender and the Go rooms the server opens
// for the user.

#include "GameTrsBeans.h"
#include "GoPlayTargets.h"

#include <QStringList>

// Opens the Go rooms of the handler's receivers on the main window's tabs.
class TKXGoRoomOpener {
public:
    virtual ~TKXGoRoomOpener() = default;
    // A watching room of a game not started yet: the room's users and owner.
    virtual void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) = 0;
};

class TKXGoTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    // Asks the server for a Go virtual (relayed) game room.
    void dts_GOAppCrtVRGmRm(const QString& rmdsc, bool isonlygs);

    // Where the room receivers open their rooms; null: nowhere.
    void setRoomOpener(TKXGoRoomOpener* opener) { opener_ = opener; }
    // The main window's rooms; null: the receivers below find no room.
    void setHost(TKXGoTrsHost* host) { host_ = host; }
    void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid);

    // ---- Room look-ups: the room of the number when it is a Go room of
    // that kind, else null.
    TKXGoPlayRoomTarget* get_GoGamePlayRoom(qint32 roomid) const;
    TKXGoFrameTarget* get_GoVRGmRm(qint32 roomid) const;
    TKXGoFrameTarget* get_GoVRBocRm(qint32 roomid) const;
    TKXGoFrameTarget* get_GoVRBocLkOnRm(qint32 roomid) const;
    TKXGoFrameTarget* get_GoZKCntGmRm(qint32 roomid) const;
    TKXGoFrameTarget* get_GoQPMakRm() const;
    TKXGoFrameTarget* get_GoQPPcRm() const;

    // ---- Predicates
    // A Go game of the user runs in a play room or a contest game room.
    bool is_HaveGmRoomPlaying() const;
    // The frame is a Go play room whose game (own or watched) runs.
    bool is_RoomInGming(TKXGoFrameTarget* frame) const;

    // ---- Receivers for Go play rooms
    void dotrs_GoRecGmConsultLKON(qint32 roomid, const QString& bkuserid, const QString& wtuserid,
                                  const TKXGOGameRuleInfo& gmrule);
    void dotrs_GoUsCmBackToGmSelf(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                  const QString& turnuser, bool isowner, const QString& tgtuser, qint32 stfcut,
                                  const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec,
                                  const QStringList& uslist);
    void dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                   const QString& rmowner, const QString& uslogin, const QString& turnuser);
    void dotrs_GoRecGmInvalidByDiscont(qint32 roomid);
    void dotrs_GoRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_GoSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_GoGMRMNtMngResult(qint32 rmid, qint32 resid);

    // ---- Chat lines and diagrams for Go rooms
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg);
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid);
    void dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo);

private:
    // The Go room of the number and room type, else null.
    TKXGoFrameTarget* goRoomOfType(qint32 roomid, qint32 roomtype) const;

    TKXGoRoomOpener* opener_ = nullptr;
    TKXGoTrsHost* host_ = nullptr;
};

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler);
