/*
 * Turns gomoku actions into outgoing messages and hands incoming ones to the room they concern. A
 * received body is parsed by its message class, which then calls the matching dRec_ method with
 * typed values; the room is looked up by its number from there. All room and window access goes
 * through the one host pointer, so setHost has to run before received room messages can have an
 * effect. The message objects hold a reference to this handler, which must therefore outlive them.
 */
#pragma once

// The gomoku message handler: its senders, and its receivers that find the
// gomoku room a received message concerns and call it.

#include "client/protocol/GameTrsBeans.h"
#include "WZQTargets.h"
#include "client/model/GameTypes.h"

class TKXWZQTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    static constexpr qint32 kTrsApply = 50001;
    static constexpr qint32 kTrsCrtGameRoom = 50020;

    // Where the receivers reach the rooms and the main window; null: nowhere
    // (received room messages are dropped).
    void setHost(TKXWZQHandlerHost* host) { host_ = host; }

    // Senders.
    void dSnd_NGm_ApplyGm(const QString& userid) { applyGame(kTrsApply, userid); }
    void dSnd_NGm_ApplyGmRst(qint32 rst, const QString& usid);
    void dSnd_NGm_GmTypeRst(qint32 gmtype, const QString& usid);
    void dSnd_NGm_FstUser(qint32 rmid, const QString& fstusid);
    void dSnd_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct, const TKXWZQNetStone& mvst);
    void dSnd_NGm_GmDelStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx);
    void dSnd_NGm_AsgBlackUser(qint32 rmid, const QString& usid, const QString& fstusid, const QString& sctusid);
    void dSnd_NGm_AsgFbStsErr(qint32 rmid);
    void dSnd_NGm_RBackApplay(qint32 rmid);
    void dSnd_NGm_RBackRst(qint32 rmid, bool isagree);
    void dSnd_NGm_EquApplay(qint32 rmid);
    void dSnd_NGm_EquRst(qint32 rmid, bool isagree);
    void dSnd_NGm_Surnd(qint32 rmid);
    void dSnd_NGm_TmOVF(qint32 rmid);
    void dSnd_NGm_SfWin(qint32 rmid);
    void dSnd_NGm_RuleOVF(qint32 rmid);
    void dSnd_NGm_RuleOVF_ChgUser(qint32 rmid);
    void dSnd_NGm_SysRuEql(qint32 rmid);
    void dSnd_NGm_CrtNRm(const QString& rmdsc, bool islock, const QString& passwd) {
        crtGameRoom(kTrsCrtGameRoom, rmdsc, islock, passwd);
    }
    void dSnd_NGm_Consult(const TKXZKNGmConsule& ngmcsobj);
    // The answer comes before the room number here, unlike in the other room senders. Both are
    // qint32, so swapped arguments would still compile.
    void dSnd_NGm_ConsultRst(qint32 ctrst, qint32 rmid);

    // Receivers, called by the gomoku message classes.
    void dRec_NGm_ApplyGm(const QString& userid);
    void dRec_NGm_ApplyGmRst(qint32 rst, const QString& usid, bool candblv);
    void dRec_NGm_GmTypeRst(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid);
    void dRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj);
    void dRec_NGm_ConsultRst(qint32 ctrst, qint32 rmid);
    void dRec_NGm_GmStart(qint32 rmid, const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj);
    void dRec_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct, const TKXWZQNetStone& mvst);
    // The message class lets through a delidx from 1 to kMaxMoves, so the index counts from 1; it
    // is not compared there with the moves the room really has.
    void dRec_NGm_GmDelStn(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx);
    void dRec_NGm_GmBackOne(qint32 rmid, const QString& usid, qint32 rmtm, qint32 sct);
    void dRec_NGm_AsgBlackUser(qint32 rmid, const QString& usid, const QString& fstusid, const QString& sctusid);
    void dRec_NGm_RBackApplay(qint32 rmid, const QString& appusid);
    void dRec_NGm_RBackRst(qint32 rmid, const QString& usid, bool isagree);
    void dRec_NGm_EquApplay(qint32 rmid, const QString& appusid);
    void dRec_NGm_EquRst(qint32 rmid, const QString& usid, bool isagree);
    void dRec_NGm_GmOver(qint32 rmid, const QString& requsid, const QString& ovrst);
    // The argument is a local of the message class and ends with the call, so anything needed
    // later has to be copied. The same holds for the entry info of dRec_NGm_CToRm.
    void dRec_NGm_BkToGmSelf(const TKXWZQResumeInfo& resume);
    void dRec_NGm_BkToGmOther(qint32 rmid, const TKXWZQComeBackInfo& comeback);
    void dRec_NGm_CrtNRm(qint32 rnum);
    void dRec_NGm_CToRm(const TKXWZQRoomEntryInfo& entry);

    // Called by the main window.
    void dRec_WZQGm_NDisConnect(qint32 rmid, const QString& usid, const QString& usnick);
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg);
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid);
    void dts_GMRMNtMngResult(qint32 rmid, qint32 resid);
    // Accepts the call and ignores both values.
    void dts_RecSmcDgm(qint32, const QString&) {}

    void doTs_NGm_CrtNewRm(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid);
    // The gomoku play room with that number (room type 2 or 3), or null.
    TKXWZQRoomTarget* get_WZQNmGmPlayRm(qint32 roomid) const;
    bool is_HaveGmRoomPlaying() const;

private:
    QString ownUserId() const { return host_ ? host_->ownUserId() : QString(); }
    // The empty test matters when there is no host: ownUserId() is then empty too, and an empty
    // usid would otherwise count as the own user.
    bool isOwn(const QString& usid) const { return !usid.isEmpty() && usid == ownUserId(); }
    // A new tab for the room, or the open tab made active (then null).
    TKXWZQRoomTarget* openRoomTab(qint32 rmid, bool askTabLimit);
    void clearHallReady();

    // The inherited constructors take no host, so this stays null until setHost. The handler just
    // borrows the pointer, and a host that goes away first must be replaced with null.
    TKXWZQHandlerHost* host_ = nullptr;
};

void registerWZQHallMessages(TKXGONETTransActionRoot& root, TKXWZQTrsBean& handler);
