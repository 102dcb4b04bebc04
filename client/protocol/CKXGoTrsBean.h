#pragma once

// The Go message handler: its hall sender and the Go rooms the server opens
// for the user.

#include "GameTrsBeans.h"
#include "GoBroadcastTargets.h"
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
                                  const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec, const QStringList& uslist);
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

    // ---- Relay and broadcast rooms (CKXGoTrsBeanBoc.cpp)
    // Where the relay and broadcast receivers open their rooms; null: nowhere.
    void setBocOpener(TKXGoBocRoomOpener* opener) { bocOpener_ = opener; }

    // Relay room senders.
    void dts_GOAppUPVRGmInfo(qint32 rmid, const GoBocGameHeader& info);
    void dts_GOAppVRGmStart(qint32 rmid);
    void dts_GOAppVRGmGoSt(qint32 rmid, qint32 stcol, qint32 px, qint32 py, qint32 bktm, qint32 bksct, qint32 wttm,
                           qint32 wtsct);
    void dts_GOAppVRGmRegOne(qint32 rmid);
    void dts_GOAppVRGmPst(qint32 rmid);
    void dts_GOAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo);
    void dts_GOAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark);
    void dts_GOAppVRGmSvQP(qint32 rmid);
    void dts_GOAppVRGmExtRmMtRm(qint32 rmid);
    void dts_GOAppVRGmExtRmDelRm(qint32 rmid);
    void dts_GOAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid);

    // Relay room receivers.
    void dts_GORspCrtVRGmRm(qint32 rmid, const QString& rmdsc, qint32 errcd);
    void dts_GORspVRGmCmAgn(qint32 rmid, const GoRelayRestore& room);
    void dts_GORspUPVRGmInfo(qint32 rmid, bool isok);
    void dts_GORspVRGmStart(qint32 rmid, bool isok);
    void dts_GORspVRGmOver(qint32 rmid, bool isok);
    void dts_GORspVRGmSvQP(qint32 rmid, bool isok);
    void dts_GORspVRGmAuzhBocUsid(qint32 rmid, const QString& usid, qint32 retid);

    // Broadcast senders.
    void dts_GoAppCrtVRBocRoom(qint32 rmid, const QString& rmdesc, bool islock, const QString& pwd);
    void dts_GOAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx);
    void dts_GOAppBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol);
    void dts_GOAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_GOAppBOCMngClrMark(qint32 rmid);
    void dts_GOAppBOCMngBkOne(qint32 rmid, qint32 stidx);
    void dts_GOAppBOCMngBk5(qint32 rmid, qint32 stidx);
    void dts_GOAppBOCMngBkSt(qint32 rmid);
    void dts_GOAppBOCMngGNOne(qint32 rmid, qint32 stidx);
    void dts_GOAppBOCMngGN5(qint32 rmid, qint32 stidx);
    void dts_GOAppBOCMngGNLst(qint32 rmid, qint32 stidx);
    void dts_GOAppBOCMngJump(qint32 rmid, qint32 stidx);
    // Nothing for a missing diagram.
    void dts_GOAppBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm* sminfo);
    void dts_GOAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid);
    void dts_GOAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid);
    void dts_GOBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid);
    void dts_GOTsBocNmUserAppExtRm(qint32 bocrmid, qint32 rmid);

    // Broadcast receivers: the rooms the server opens ...
    void dts_GOCrtVRBocRoom(const GoBocOpening& opening);
    void dts_GORspBocMngCnBoc(const GoBocOpening& opening);
    void dts_GOCrtVRBocLkOnRoom(const GoBocOpening& opening);
    // ... the relayed game, for the commentator's room of the number, else
    // the watching room ...
    void dts_GORspBOCGmInfoChange(qint32 rmid, const GoBocGameHeader& gminfo);
    void dts_GORspBOCGmStart(qint32 rmid);
    void dts_GORspBOCGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm, qint32 bksct,
                            qint32 wtlftm, qint32 wtsct);
    void dts_GORspBOCPassOne(qint32 rmid);
    void dts_GORspBOCRegtOne(qint32 rmid);
    void dts_GORspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo);
    void dts_GORspBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo);
    // ... and the commentator's board, for the watching room only.
    void dts_GORspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx);
    void dts_GORspBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol);
    void dts_GORspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_GORspBOCMngClrMark(qint32 rmid);
    void dts_GORspBOCMngBkOne(qint32 rmid, qint32 stidx);
    void dts_GORspBOCMngBk5(qint32 rmid, qint32 stidx);
    void dts_GORspBOCMngBkSt(qint32 rmid);
    void dts_GORspBOCMngGNOne(qint32 rmid, qint32 stidx);
    void dts_GORspBOCMngGN5(qint32 rmid, qint32 stidx);
    void dts_GORspBOCMngGNLst(qint32 rmid, qint32 stidx);
    void dts_GORspBOCMngJump(qint32 rmid, qint32 stidx);
    void dts_GORspBOCMngMtExtRm(qint32 rmid);
    void dts_GORspBOCMngDelExtRm(qint32 rmid);
    void dts_GORspBOCMngCnBocLkOn(qint32 rmid, const QString& usid);

private:
    // The Go room of the number and room type, else null.
    TKXGoFrameTarget* goRoomOfType(qint32 roomid, qint32 roomtype) const;

    TKXGoRoomOpener* opener_ = nullptr;
    TKXGoTrsHost* host_ = nullptr;
    TKXGoBocRoomOpener* bocOpener_ = nullptr;

    // The broadcast room of the number: the commentator's when open, else
    // the watcher's; null for none.
    TKXGoBocGameTarget* bocGameRoom(qint32 rmid) const;
    TKXGoBocLookOnTarget* bocLookOnRoom(qint32 rmid) const;
    TKXGoRelayRoomTarget* relayRoom(qint32 rmid) const;
};

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler);
