/*
 * Declares one handler for both directions of the draughts traffic. Its dRec_, dts_ and dotrs_
 * methods take decoded values and pass them to a room found through the room host, and its dSnd_
 * methods pass values to the base class for sending. Rooms reach each other's lookup through the
 * room finder interface. The host has to be set before receivers have an effect, and sending works
 * without it.
 */
#pragma once

// The draughts message handler: routes the draughts messages between the
// network, the main window and the draughts rooms, and sends what the rooms,
// the hall and the main window ask for.

#include "CKXPDRoomTargets.h"
#include "GameTrsBeans.h"
#include "client/model/GameTypes.h"

// Takes the sending side from TKXGameTrsBean and offers the room lookup through TKXPDRoomFinder,
// so code holding just that interface can find rooms without knowing the handler.
class TKXPDTrsBean final : public TKXGameTrsBean, public TKXPDRoomFinder {
public:
    // The texts are kept by reference here, so the object passed in has to live longer than the
    // handler.
    TKXPDTrsBean(TKXGONETTransActionRoot& root, NetSender& sender, TKXGameApplyTarget& target,
                 const platform::LanguageTexts& texts)
        : TKXGameTrsBean(root, sender, target, texts), texts_(texts) {}

    // Where the receivers find and open rooms; null: receivers do nothing.
    void setRoomHost(TKXPDRoomHost* host) { host_ = host; }

    // Rooms.
    TKXPDNmGmRoomTarget* get_PDNmGmPlayRm(qint32 roomid) override;
    // Gives a contest room or null, never a normal room, even if the number belongs to one.
    TKXPDCntGmRoomTarget* get_PDZKCntGmRm(qint32 roomid) override;
    bool is_HaveGmRoomPlaying() const;

    // Receivers of the normal game.
    void dRec_NGm_ApplyGm(const QString& userid);
    // candblv decides whether the user may choose the game type; without it an accepted game
    // becomes friendly.
    void dRec_NGm_ApplyGmRst(qint32 rst, const QString& usid, bool candblv);
    // Opens and fills the room without telling the host about the changed ready state;
    // dRec_NGm_GmTypeRst calls it and then does that too.
    void doTs_NGm_CrtNewRm(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid);
    void dRec_NGm_GmTypeRst(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid);
    void dRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj);
    void dRec_NGm_ConsultRst(qint32 ctrst, qint32 rmid);
    void dRec_NGm_GmStart(qint32 rmid, const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj);
    // Ignores the user's own moves; rmtm is the mover's remaining time and mvpdnstr the move as
    // text.
    void dRec_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr);
    void dRec_NGm_RBackApplay(qint32 rmid, const QString& appusid);
    void dRec_NGm_RBackRst(qint32 rmid, const QString& usid, bool isagree);
    void dRec_NGm_EquApplay(qint32 rmid, const QString& appusid);
    // Not filtered by user, unlike dRec_NGm_RBackRst, so the room also gets the user's own answer.
    void dRec_NGm_EquRst(qint32 rmid, const QString& usid, bool isagree);
    void dRec_NGm_GmOver(qint32 rmid, const QString& requsid, const QString& ovrst);
    // gmtype is part of the message but is not used for the question. The method waits for the
    // user's choice and sends the answer itself.
    void dRec_NGm_ReGmQry(qint32 rmid, const QString& fstusid, qint32 gmtype);
    void dRec_NGm_ReGmNo(qint32 rmid, const QString& usid, bool isagree);
    void dRec_NGm_BkToGmSelf(qint32 rmid, qint32 wtlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                             bool owniswt, qint32 regrmct, qint32 stdcut, const draughts::TKXPDGmRuleIf& gmruif,
                             const QStringList& strec, const QStringList& uslist);
    // Needs an open room, while dRec_NGm_BkToGmSelf opens one for the returning user.
    void dRec_NGm_BkToGmOther(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                              qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus);
    void dRec_NGm_CrtNRm(qint32 rnum);
    void dRec_NGm_CToRm(qint32 rmid, qint32 rmstus, const QString& ownusid, const QString& chgusid,
                        const QString& adusid, const QString& fstusnk, qint32 fstuslev, const QString& sctusnk,
                        qint32 sctuslev, bool ownisfst, qint32 fstuslftm, qint32 sctuslftm, qint32 stdyidx,
                        const QString& ovrst, const draughts::TKXPDGmRuleIf& gmruif, const QStringList& rmuslist,
                        const QStringList& gmstrec, const QStringList& studyrec);
    // Ends an open normal room with a result chosen from resid: 3, 1 or anything else.
    void dts_PDGMRMNtMngResult(qint32 rmid, qint32 resid);

    // Receivers of the contest game.
    void dRec_ZKPDGm_CmStRm(const TKXPDCntGmRoomEntry& entry);
    // For a contest room whose game has not begun; dRec_ZKPDGm_CmStRm takes the status from its
    // entry instead.
    void dRec_ZKPDGm_GmRmNotSt(const TKXPDCntGmRoomNotStarted& entry);
    void dRec_ZKPDGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr);
    void dRec_ZKPDGm_EquApplay(qint32 rmid, const QString& appusid);
    void dRec_ZKPDGm_EquRst(qint32 rmid, const QString& usid, bool isagree);
    void dRec_ZKPDGm_GmOver(qint32 rmid, qint32 winner, const QString& ovrst);
    void dRec_ZKPDGm_GmUsCmBk(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                              qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus);

    // Receivers the main window forwards for draughts rooms.
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg);
    // Ignores negative room numbers and accepts normal and contest rooms.
    void dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo);
    void dRec_PDGm_NDisConnect(qint32 rmid, const QString& usid, const QString& usnick);

    // Senders.
    void dSnd_NGm_ApplyGm(const QString& userid) { applyGame(kTrsApply, userid); }
    void dSnd_NGm_ApplyGmRst(qint32 rst, const QString& usid);
    void dSnd_NGm_GmTypeRst(qint32 gmtype, const QString& usid);
    void dSnd_NGm_Consult(const TKXZKNGmConsule& ngmcsobj);
    void dSnd_NGm_ConsultRst(qint32 ctrst, qint32 rmid);
    void dSnd_NGm_FstUser(qint32 rmid, const QString& fstusid);
    void dSnd_NGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr);
    void dSnd_NGm_RBackApplay(qint32 rmid);
    void dSnd_NGm_RBackRst(qint32 rmid, bool isagree);
    void dSnd_NGm_EquApplay(qint32 rmid);
    void dSnd_NGm_EquRst(qint32 rmid, bool isagree);
    void dSnd_NGm_Surnd(qint32 rmid);
    void dSnd_NGm_TmOVF(qint32 rmid);
    // The user's win, the user's loss and a draw by the rules are three separate messages holding
    // nothing but the room number, so the result lies in the choice of the method.
    void dSnd_NGm_SfWin(qint32 rmid);
    void dSnd_NGm_RuleOVF(qint32 rmid);
    void dSnd_NGm_SysRuEql(qint32 rmid);
    void dSnd_NGm_ReGmQry(qint32 rmid, bool isagree);
    void dSnd_NGm_CrtNRm(const QString& rmdsc, bool islock, const QString& passwd) {
        crtGameRoom(kTrsCrtGameRoom, rmdsc, islock, passwd);
    }
    // Carries the room number like its neighbours but uses a number outside the 40000 series.
    void dSnd_NGm_AppUsDisconTmFlow(qint32 roomid);
    void dSnd_ZKPDGm_GmMvStn(qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr);
    void dSnd_ZKPDGm_EquApplay(qint32 rmid);
    void dSnd_ZKPDGm_EquRst(qint32 rmid, bool isagree);
    void dSnd_ZKPDGm_TmOVF(qint32 rmid);
    void dSnd_ZKPDGm_Surnd(qint32 rmid);
    void dSnd_ZKPDGm_RuleOVF(qint32 rmid);
    void dSnd_ZKPDGm_SfWin(qint32 rmid);
    void dSnd_ZKPDGm_SysRuEql(qint32 rmid);

    // Both are here and not beside the other numbers in the source file, because the senders
    // defined in this class need them.
    static constexpr qint32 kTrsApply = 40001;
    static constexpr qint32 kTrsCrtGameRoom = 40018;

private:
    // Finds normal and contest rooms alike; used where a message may concern either kind.
    TKXPDRoomFrameTarget* draughtsFrame(qint32 roomid) const;
    bool isSelf(const QString& usid) const;
    void sendRoom(qint32 trsid, qint32 rmid);
    // The definition names the last parameter value, since it calls a function named flag.
    void sendRoomFlag(qint32 trsid, qint32 rmid, bool flag);
    void sendMove(qint32 trsid, qint32 rmid, const QString& usid, qint32 rmtm, const QString& mvpdnstr);
    void hallNotice(const QString& text, const char* colour);
    // A new normal room tab, or the tab of the room when it is open already
    // (then activated and null).
    TKXPDNmGmRoomTarget* newRoomTab(qint32 rmid);
    // fullscreen is an output: it is set before the host is asked for the room, whether or not a
    // room results. The host must not be null.
    TKXPDCntGmRoomTarget* contestRoom(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                      const QString& us2id, bool running, bool showNow, bool& fullscreen);

    // A reference and not a copy, so texts are looked up in the caller's object each time.
    const platform::LanguageTexts& texts_;
    // Null until setRoomHost is called. The class does not delete it, so its owner has to keep it
    // alive or set null again.
    TKXPDRoomHost* host_ = nullptr;
};

void registerPDHallMessages(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler);
