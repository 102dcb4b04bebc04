/*
 * Moves game traffic between numbered rooms and the message layer in both directions. Outgoing
 * calls that need only a room number, or a room number and one step index, are written in place as
 * sendRoom or sendRoomStep with a fixed message number. Incoming calls look the room up afresh by
 * its number and run one method on it through small dispatch helpers, which drop the call when no
 * such room is open. The lookups rest on four pointers that start null and are set after
 * construction, so they have to be in place before the first answer arrives. Changing a message's
 * arguments usually means touching its sender, its receiver and the room method together.
 */
#pragma once

// The international chess message handler: the switchboard between the
// international chess message classes and the rooms, dialogs and hall. Its
// senders turn arguments into parameter texts for the transaction root; its
// receivers find the room a message is for and call it.

#include "GameTrsBeans.h"
#include "IChsBroadcastTargets.h"
#include "IChsContestTargets.h"
#include "IChsTargets.h"

#include "client/ichess/core/TKXICPlayMngTarget.h"
#include "client/model/CKXRecordListItems.h"
#include "client/model/GameTypes.h"

// The record-list windows, the recorded-lesson list and the record-viewing
// room as the list answers reach them.
class TKXIChsListTarget {
public:
    virtual ~TKXIChsListTarget() = default;
    // The request, dts_ICReqVIDLIST, also carries a page index, but these three numbers do not, so
    // an implementer can't tell from them which page has arrived.
    virtual void dts_ICRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXICVidInfo>& list) = 0;
    // Comes as raw bytes, unlike the sgfinfo and qpinfo answers below, which are already text; any
    // decoding is left to the implementer.
    virtual void dts_ICRspVIDINFO(const QByteArray& vddata) = 0;
    virtual void dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid,
                                      const QList<ichess::KXIChsQPList_Info>& list) = 0;
    // Names neither a user nor a room, so the implementer has to know for itself which list window
    // the answer belongs to.
    virtual void dts_IChsRspUserQPList(const QList<ichess::KXIChsQPList_Info>& list) = 0;
    virtual void dts_IChsRspUserQPInfo(const QString& sgfinfo) = 0;
    virtual void dts_ICRspVRGmQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) = 0;
    // Has exactly the parameters of dts_ICRspVRGmQPList, so the compiler will not notice if the
    // two are mixed up; only the method name tells the two kinds of list apart.
    virtual void dts_ICRspBocQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) = 0;
    virtual void dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) = 0;
    // Brings the diagrams of the record along with its text in one call; dts_IChsSclRspQPINFO has
    // no diagrams.
    virtual void dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) = 0;
    virtual void dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) = 0;
};

// Joins the general game handler with the play board's sending interface, so a board that knows
// only TKXICPlayMngTarget can still send its moves and marks through this object. The three
// methods marked override below serve that interface, and their signatures have to follow it.
class TKXIChsTrsBean final : public TKXGameTrsBean, public ichess::TKXICPlayMngTarget {
public:
    // The texts go to the base and are also kept here by reference, so the object passed in has to
    // outlive the handler. No host, list target or opener is taken; these come later through their
    // setters.
    TKXIChsTrsBean(TKXGONETTransActionRoot& root, NetSender& sender, TKXGameApplyTarget& target,
                   const platform::LanguageTexts& texts)
        : TKXGameTrsBean(root, sender, target, texts), lang_(texts) {}

    // Chess type and room types of the international chess rooms.
    static constexpr qint32 kRoomPlay = 2;
    // The other room types stand beside their own sections further down: 5, 6 and 7 for the
    // broadcast and relay rooms, 20 for the contest room.
    static constexpr qint32 kRoomWatch = 3;

    // Where the receivers reach rooms, dialogs and the hall; null: nowhere,
    // and every receiver does nothing.
    void setHost(TKXIChsHandlerHost* host) { host_ = host; }
    // Hands out the pointer unchecked, so a caller must test it for null before use, as
    // localUserId does.
    TKXIChsHandlerHost* host() const { return host_; }
    // Where the list answers go; null: nowhere.
    void setListTarget(TKXIChsListTarget* target) { lists_ = target; }
    // The local user's id, carried by the move message.
    QString localUserId() const { return host_ ? host_->localUserId() : QString(); }

    // ---- Senders: hall, rooms and game application
    void dotrs_IChsGMApply(const QString& userid) { applyGame(kTrsApply, userid); }
    // The receiving side, dotrs_IChsRecGMResponse, has a candbscr flag as well, for which this
    // sender has no argument.
    void dotrs_IChsSdRspGMApply(qint32 resint, const QString& userid);
    void dSnd_GmTpSel_IC(qint32 gmtp, const QString& usid);
    // Only the message number is chosen here; crtGameRoom does the rest of the work with the
    // description, lock flag and password.
    void dotrs_IChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd) {
        crtGameRoom(kTrsCrtGameRoom, dsc, islock, rmpwd);
    }
    // The three numbers mnyct, mnytp and grpid stand side by side with the same type, so swapped
    // arguments would compile unnoticed. They must keep this order through to crtClassRoom.
    void dotrs_IChsAppCrtSCLRM(const QString& dsc, bool issd, qint32 mnyct, qint32 mnytp, qint32 grpid,
                               const QString& rmpwd) {
        crtClassRoom(kTrsCrtClassRoom, dsc, issd, mnyct, mnytp, grpid, rmpwd);
    }
    // Takes neither a password nor a lock flag, unlike the game room above.
    void dts_ICAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
        crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
    }
    // The answer, dotrs_IChsSetGmRmRival, brings back the room and a result number but not this
    // user id.
    void dotrs_IChsAppSetGmRmRival(qint32 roomid, const QString& usid);
    void dotrs_IChsAppUsDisconTmFlow(qint32 roomid);

    // ---- Senders: conditions, colours, rule verdicts, re-game
    void dotrs_IChsGm_AppRuleEqGm(qint32 rmid);
    void dotrs_IChsRmOwnerRspReGm(qint32 rmid, bool isok);
    void dotrs_IChsRmRivalRspReGm(qint32 rmid, bool isok);
    void dotrs_IChsReqReGmStart(qint32 rmid);
    // This and the next two repeat the three re-game senders above for the second form. On the
    // receiving side the two forms meet again in askReGame and reGameAnswered, which take a
    // secondForm flag.
    void dotrs_IChsRmOwnerRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_IChsRmRivalRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_IChsReqReGmStart_CT(qint32 rmid);

    // ---- The play board's senders
    void dotrs_IChsGMGoStoneBySelf(qint32 roomid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg,
                                   qint32 rst) override;
    // A move on the review board. It lacks the rst argument of the in-game move but keeps the
    // promotion value pwchg.
    void dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) override;
    void dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) override;

    // ---- Senders: the after-game review
    void dts_IChsAppStartFP_FP(qint32 rmid) { sendRoom(30045, rmid); }
    // Carries the step index in the message, yet the matching receiver, dts_IChsRecBKOne_FP,
    // ignores it. Both sides therefore have to stand on the same step already.
    void dts_IChsAppBKOne_FP(qint32 rmid, qint32 stdx) { sendRoomStep(30046, rmid, stdx); }
    void dts_IChsAppBK5_FP(qint32 rmid, qint32 stdx) { sendRoomStep(30047, rmid, stdx); }
    // Needs no step index, because the start is the same place from any position; the jump to the
    // end, dts_IChsAppFDED_FP, does send one.
    void dts_IChsAppBKST_FP(qint32 rmid) { sendRoom(30048, rmid); }
    void dts_IChsAppFDOne_FP(qint32 rmid, qint32 stdx) { sendRoomStep(30049, rmid, stdx); }
    void dts_IChsAppFD5_FP(qint32 rmid, qint32 stdx) { sendRoomStep(30050, rmid, stdx); }
    void dts_IChsAppFDED_FP(qint32 rmid, qint32 stdx) { sendRoomStep(30051, rmid, stdx); }
    void dts_IChsAppStdyBgn_FP(qint32 rmid) { sendRoom(30052, rmid); }
    void dts_IChsAppStdyOvr_FP(qint32 rmid) { sendRoom(30053, rmid); }
    // Needs a user id besides the room, which neither sendRoom nor sendRoomStep can carry, so it
    // has a definition of its own. The same holds for the move and mark senders of the review.
    void dts_IChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid);
    void dts_IChsAppWDChgPower_FP(qint32 rmid) { sendRoom(30055, rmid); }
    void dts_IChsAppClrMark_FP(qint32 rmid) { sendRoom(30058, rmid); }
    void dts_IChsAppEndFP_FP(qint32 rmid) { sendRoom(30059, rmid); }

    // ---- Senders: the teacher's board in a school room
    void dts_IChsSclAppCLBD(qint32 rmid) { sendRoom(30070, rmid); }
    void dts_IChsSclAppCBADMD(qint32 rmid) { sendRoom(30071, rmid); }
    // The order of position, stcol and sttype must match dts_IChsSclRspCBADST, which hands the
    // four numbers on to the students' room without checking them.
    void dts_IChsSclAppCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    void dts_IChsSclAppCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_IChsSclAppCBPYMD(qint32 rmid) { sendRoom(30074, rmid); }
    void dts_IChsSclAppNBPYMD(qint32 rmid) { sendRoom(30075, rmid); }
    void dts_IChsSclAppLDQP(qint32 rmid, const QString& qpstr);
    // On the teacher's board the step index matters at both ends: the receivers pass stpidx on to
    // the students' room, while the after-game review drops its index.
    void dts_IChsSclAppGONEXT(qint32 rmid, qint32 stpidx) { sendRoomStep(30077, rmid, stpidx); }
    void dts_IChsSclAppGONEXT5(qint32 rmid, qint32 stpidx) { sendRoomStep(30078, rmid, stpidx); }
    void dts_IChsSclAppGOEND(qint32 rmid, qint32 stpidx) { sendRoomStep(30079, rmid, stpidx); }
    void dts_IChsSclAppGOPRES(qint32 rmid, qint32 stpidx) { sendRoomStep(30080, rmid, stpidx); }
    void dts_IChsSclAppGOPRES5(qint32 rmid, qint32 stpidx) { sendRoomStep(30081, rmid, stpidx); }
    // Sends a step index even for the jump to the start, unlike dts_IChsAppBKST_FP in the review.
    void dts_IChsSclAppGOSTART(qint32 rmid, qint32 stpidx) { sendRoomStep(30082, rmid, stpidx); }
    // The squares go as four separate numbers, source first and then destination, where the play
    // board's senders use QPoint. bgchg comes last, as it does in dts_IChsSclRspGOSTEP.
    void dts_IChsSclAppGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg);
    void dts_IChsSclAppCLMK(qint32 rmid) { sendRoom(30084, rmid); }
    void dts_IChsSclAppSTDBG(qint32 rmid) { sendRoom(30085, rmid); }
    void dts_IChsSclAppSTDED(qint32 rmid) { sendRoom(30086, rmid); }

    // ---- Receivers: the teacher's board relayed to a students' school
    // room, and the room's whole state for a student entering it
    void dts_IChsSclRspCLBD(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_CLBD); }
    // Like the other one-line receivers of this group, it does nothing when there is no host or no
    // students' room of the number is open. The message is not kept for later, so a student
    // entering afterwards depends on the whole state that dts_IChsSclRspCMIN brings.
    void dts_IChsSclRspCBADMD(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_CBADMD); }
    void dts_IChsSclRspCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
        toSclLkOn(rmid, &SclLkOn::NtRec_CBADST, posx, posy, stcol, sttype);
    }
    // The room's method is NtRec_AdMark, the one name in this group that does not repeat the
    // message's own ending, which matters when searching for the handler of a message.
    void dts_IChsSclRspCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
        toSclLkOn(rmid, &SclLkOn::NtRec_AdMark, posx, posy, admk);
    }
    void dts_IChsSclRspCBPYMD(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_CBPYMD); }
    void dts_IChsSclRspNBPYMD(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_NBPYMD); }
    void dts_IChsSclRspLDQP(qint32 rmid, const QString& qpstr) { toSclLkOn(rmid, &SclLkOn::NtRec_LDQP, qpstr); }
    void dts_IChsSclRspGONEXT(qint32 rmid, qint32 stpidx) { toSclLkOn(rmid, &SclLkOn::NtRec_GONEXT, stpidx); }
    void dts_IChsSclRspGONEXT5(qint32 rmid, qint32 stpidx) { toSclLkOn(rmid, &SclLkOn::NtRec_GONEXT5, stpidx); }
    void dts_IChsSclRspGOEND(qint32 rmid, qint32 stpidx) { toSclLkOn(rmid, &SclLkOn::NtRec_GOEND, stpidx); }
    void dts_IChsSclRspGOPRES(qint32 rmid, qint32 stpidx) { toSclLkOn(rmid, &SclLkOn::NtRec_GOPRES, stpidx); }
    void dts_IChsSclRspGOPRES5(qint32 rmid, qint32 stpidx) { toSclLkOn(rmid, &SclLkOn::NtRec_GOPRES5, stpidx); }
    void dts_IChsSclRspGOSTART(qint32 rmid, qint32 stpidx) { toSclLkOn(rmid, &SclLkOn::NtRec_GOSTART, stpidx); }
    // Five plain numbers go on in the order source x, source y, destination x, destination y,
    // bgchg; the room's method has to take them in that same order.
    void dts_IChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) {
        toSclLkOn(rmid, &SclLkOn::NtRec_GOSTEP, srcx, srcy, dstx, dsty, bgchg);
    }
    void dts_IChsSclRspCLMK(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_CLMK); }
    void dts_IChsSclRspSTDBG(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_STDBG); }
    void dts_IChsSclRspSTDED(qint32 rmid) { toSclLkOn(rmid, &SclLkOn::NtRec_STDED); }
    // A room already open only takes the state; a new one opens on a tab.
    void dts_IChsSclRspCMIN(const TKXIChsSclRoomState& state);
    // The teacher's own room: new (30211) or with its whole state (30335);
    // a repeated answer opens nothing new.
    void dotrs_IChsCrtSCLRm(qint32 rmid, bool issound);
    // Shares its name with the receiver above and is chosen by its single state argument. Code
    // that takes the address of either one has to spell out the signature, or the compiler can't
    // choose.
    void dotrs_IChsCrtSCLRm(const TKXIChsSclTeacherState& state);
    // The teacher's own school room of a number; null for none.
    TKXIChsSclRoomTarget* get_IChsSclRoom(qint32 roomid) const {
        // A missing host gives the same null as a room that is not open, so a caller can't tell
        // the two cases apart.
        return host_ ? host_->get_IChsSclRoom(roomid) : nullptr;
    }

    // ---- Room finders and whole-client questions
    TKXIChsPlayRoomTarget* get_IChsGamePlayRoom(qint32 roomid) const;
    bool is_HaveGmRoomPlaying() const;
    // Takes the room itself rather than its number, so the caller has to find it first, for
    // example with get_IChsGamePlayRoom.
    bool is_RoomInGming(const TKXIChsPlayRoomTarget* rm) const;
    void doSurrend_All();
    QString get_IChsGmRmLastQPInfo(qint32 roomid) const;

    // ---- Receivers: application, rooms, conditions, colours
    void dotrs_IChsRecGMApply(const QString& userid);
    void dotrs_IChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr);
    // Two user ids of the same type follow the game type, first user_room and then
    // user_challenger; swapping them would compile without a warning.
    void dotrs_CrtIChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                               const QString& user_challenger);
    void dotrs_IChsCrtGmRm(qint32 roomid);
    // isok is a number here, not a bool as in most answers below, so it can tell more than two
    // results apart and should not be narrowed to true or false on the way in.
    void dotrs_IChsSetGmRmRival(qint32 roomid, qint32 isok);
    void dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, const ichess::TKXIChsGameRuleInfo& ruleinfo,
                                         const QString& userother);
    // The overload for when only the game type is known. The one above takes a complete rule set
    // in the same place, so the type of the second argument decides which runs.
    void dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother);
    void dotrs_IChsRecGmConsult(qint32 roomid, const ichess::TKXIChsGameRuleInfo& ruleinfo);
    void dotrs_IChsRecGmConsultResult(qint32 roomid, bool rst);
    void dotrs_IChsRecEditGmConsult(qint32 roomid, const ichess::TKXIChsGameRuleInfo& ruleinfo);
    // Names both players, white first, where the receivers that first show the dialog name only
    // the other user.
    void dotrs_IChsRecGmConsultLKON(qint32 roomid, const QString& wtuserid, const QString& bkuserid,
                                    const ichess::TKXIChsGameRuleInfo& ruleinfo);
    void dotrs_IChsRecStCol(qint32 roomid, const QString& firstuser);
    void dotrs_GMPlayStart(qint32 roomid);
    void dotrs_IChsGMBegin(qint32 roomid, const QString& firstuser);

    // ---- Receivers: the game
    void dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt,
                                    const QPoint& dstpt, qint32 pwchg);
    // Requests and answers for regret and stand-off each come as a pair of overloads, one with the
    // room alone and one that also names the user. Code that registers them by address has to
    // state which signature it wants.
    void dotrs_IChsRecRegApp(qint32 roomid);
    void dotrs_IChsRecRegApp(qint32 roomid, const QString& userid);
    void dotrs_IChsRecRegRst(qint32 roomid, bool isgree);
    // The user id stands before the verdict. Leaving the verdict out while passing a string
    // literal would still compile, because a literal converts to bool and the shorter overload
    // would read it as agreement.
    void dotrs_IChsRecRegRst(qint32 roomid, const QString& userid, bool isgree);
    void dotrs_IChsRecStdOffApp(qint32 roomid);
    void dotrs_IChsRecStdOffApp(qint32 roomid, const QString& userid);
    void dotrs_IChsRecStdOffRst(qint32 roomid, bool isgree);
    void dotrs_IChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree);
    void dotrs_IChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst);
    void dts_IChsGMRMNtMngResult(qint32 rmid, qint32 resid);

    // ---- Receivers: re-game
    void dotrs_IChsRecQyReGm(qint32 rmid, qint32 gmtp);
    // Brings the white player's id where the first form brings a game type, so the two questions
    // can't share one argument list.
    void dotrs_IChsRecQyReGm_CT(qint32 rmid, const QString& whiteusid);
    void dotrs_IChsRecRspReGm(qint32 rmid, bool isok);
    void dotrs_IChsRecRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_IChsRecReGmStart(qint32 rmid);
    // Both forms of the re-game start alike, so a change to dotrs_IChsRecReGmStart changes this
    // message as well.
    void dotrs_IChsRecReGmStart_CT(qint32 rmid) { dotrs_IChsRecReGmStart(rmid); }
    void dotrs_IChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& wtusid, const QString& bkusid);
    // Has no game type, unlike the receiver above; the second form hands over only the two
    // players, white first.
    void dotrs_IChsRecReGmStartLKOn_CT(qint32 rmid, const QString& wtusid, const QString& bkusid);

    // ---- Receivers: disconnections and watching rooms
    void dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_IChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_IChsRecGmInvalidByDiscont(qint32 roomid);
    // Brings the whole game back to a returning player: clocks, users, counters, rules and the
    // moves so far. The colour flag is named for black here but for white in
    // dotrs_IChsUsCmBackToGmOther, so the same owner needs opposite values: an owner playing black
    // is ownisbk true here and owniswhite false there.
    void dotrs_IChsUsCmBackToGmSelf(qint32 roomid, qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                    const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stdcut,
                                    const ichess::TKXIChsGameRuleInfo& gmrule, const QList<ichess::KXIC_MOVPOS>& strec,
                                    const QStringList& uslist);
    void dotrs_IChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool owniswhite, qint32 wtlftm,
                                     qint32 bklftm);
    // The smallest of the watching-room openers: only the users and the owner, with no rules,
    // moves or clocks.
    void dotrs_IChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid);
    // Nicknames and levels are given by colour, but the clocks by owner and rival, and owisWhite
    // ties the two together. With owisWhite false, owlftm is black's time and rvlftm is white's,
    // so the clocks must be swapped before they are shown by colour.
    void dotrs_IChsCrtLkOnGmRmSAT(qint32 roomid, const ichess::TKXIChsGameRuleInfo& gmrule,
                                  const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                  const QString& rmowner, const QString& rmrival, const QString& wtnick,
                                  const QString& bknick, qint32 wtlev, qint32 bklev, bool owisWhite, qint32 owlftm,
                                  qint32 rvlftm);
    // Carries the result text ovrst in place of running clocks, and no rival id or colour flag.
    void dotrs_IChsCrtLkOnGmRmOVR(qint32 roomid, const ichess::TKXIChsGameRuleInfo& gmrule,
                                  const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                  const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                  const QString& ovrst, const QString& usownerid);

    // ---- Receivers: the after-game review (the step index is not passed
    // on: the room steps from its own position)
    void dts_IChsRecSvCFP_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_RecCanDs); }
    void dts_IChsRecStartFP_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_Begin); }
    // review accepts only room methods without arguments, so the unnamed index could not be passed
    // on without changing that helper.
    void dts_IChsRecBKOne_FP(qint32 rmid, qint32) { review(rmid, &TKXRoomReviewTarget::fp_goPres); }
    void dts_IChsRecBK5_FP(qint32 rmid, qint32) { review(rmid, &TKXRoomReviewTarget::fp_goPres5); }
    void dts_IChsRecBKST_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_goStart); }
    void dts_IChsRecFDOne_FP(qint32 rmid, qint32) { review(rmid, &TKXRoomReviewTarget::fp_goNext); }
    void dts_IChsRecFD5_FP(qint32 rmid, qint32) { review(rmid, &TKXRoomReviewTarget::fp_goNext5); }
    void dts_IChsRecFDED_FP(qint32 rmid, qint32) { review(rmid, &TKXRoomReviewTarget::fp_goEnd); }
    void dts_IChsRecStdyBgn_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_BgStudy); }
    void dts_IChsRecStdyOvr_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_EdStudy); }
    // Does not fit review, because the room needs the user id as well; the move and mark receivers
    // below are defined separately for the same reason.
    void dts_IChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid);
    void dts_IChsRecWDChgPower_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_OwnRecDsPower); }
    void dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg);
    void dts_IChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk);
    void dts_IChsRecClrMark_FP(qint32 rmid) { review(rmid, &TKXRoomReviewTarget::fp_RecClrMark); }
    // Has the same shape as the one-line steps above but its own definition, so don't take it for
    // granted that ending a review is a single room call.
    void dts_IChsRecEndFP_FP(qint32 rmid);
    void dotrs_IChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const ichess::TKXIChsGameRuleInfo& gmrule,
                                     const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                     const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     qint32 stdx);
    // Takes everything dotrs_IChsCrtLkOnGmRmFP_Sgl takes, in the same order, and adds the study
    // moves and the marks at the end.
    void dotrs_IChsCrtLkOnGmRmFP_Sty(qint32 roomid, const ichess::TKXIChsGameRuleInfo& gmrule,
                                     const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                     const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     qint32 stdx, const QList<ichess::KXIC_MOVPOS>& stdyrec,
                                     const QList<ichess::KXIC_MARK>& mkrec);

    // ---- Receivers: chat lines and diagrams
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg);
    void dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo);

    // ---- Contest game room (CKXIChsTrsBeanContest.cpp)
    static constexpr qint32 kRoomContest = 20;
    // Where the contest rooms open and are found; null: the contest
    // receivers do nothing.
    void setContestOpener(ichess::TKXIChsContestOpener* opener) { contestOpener_ = opener; }
    ichess::TFmICZKCntGmRmTarget* get_ICZKCntGmRm(qint32 roomid) const;
    // Sends the squares as four numbers, while the receiver dts_ICZKCntGm_RecStepGo takes them as
    // two points.
    void dts_ICZKCntGm_AppStepGo(qint32 roomid, qint32 lftime, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                 qint32 pwchg);
    void dts_ICZKGm_AppStdOff(qint32 rmid) { sendRoom(30201, rmid); }
    void dts_ICZKGm_AppRspStdOff(qint32 rmid, bool isagree);
    void dts_ICZKGm_AppTmFlow(qint32 rmid) { sendRoom(30203, rmid); }
    void dts_ICZKGm_AppSurnd(qint32 rmid) { sendRoom(30204, rmid); }
    void dts_ICZKGm_AppOvRule(qint32 rmid) { sendRoom(30205, rmid); }
    void dts_ICZKGm_AppWinOther(qint32 rmid) { sendRoom(30206, rmid); }
    void dts_ICZKGm_AppStalemate(qint32 rmid) { sendRoom(30207, rmid); }
    void dts_ICZKGm_AppRuleEqGm(qint32 rmid) { sendRoom(30208, rmid); }
    void dts_GoZKGm_CmStRm(const ichess::TKXICCntGmRoomEntry& entry);
    void dts_ICZKCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt,
                                 const QPoint& dstpt, qint32 pwchg);
    void dts_ICZKGm_RecStdOff(qint32 rmid, const QString& usid);
    void dts_ICZKGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree);
    // The winner comes as a number, not as a user id, with the text of the result beside it.
    void dts_ICZKGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr);
    // The players are told apart as user 1 and user 2, not by colour or by owner. Disconnection
    // flags, remaining times and counts come in such pairs, user 1 first each time, so a mix-up
    // within a pair would compile and give one player the other's values.
    void dts_ICZKGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                   qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus);

    // ---- Senders: record and lesson lists (a negative room is the
    // record-viewing room's)
    void dts_ICReqVIDLIST(qint32 srchkey, const QString& srchdata, qint32 pageindex, qint32 schgrpid, qint32 schopmark);
    void dts_ICReqVIDINFO(const QString& seqid, const QString& pwd);
    // Differs from dts_ICAppBocQPList only in its name, and the answers are just as alike, so the
    // request and its answer have to be kept to the same pair.
    void dts_ICAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    void dts_ICAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    void dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpnum);
    void dts_ICAppBocQPInfo(qint32 rmid, const QString& qpnum);
    void dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpnum);
    void dts_IChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    // Carries no room number, and neither does the answer, dts_IChsRspUserQPList, so the answer
    // can't be matched to a room.
    void dts_IChsAppUserQPList(const QString& usid, qint32 pgidx);
    void dts_IChsAppUserQPInfo(const QString& sgfnum);

    // ---- Receivers: record and lesson lists (record units are not used)
    void dts_ICRspSGFUNLIST(qint32, qint32, qint32, const QList<TKXICSgfUnInfo>&) {}
    // Accepts the answer and discards it without any effect, like the list answer above.
    void dts_ICRspSGFUNINFO(const QString&) {}
    // From here to dts_ICRspBocQPInfo the ten receivers have the same names and parameters as
    // TKXIChsListTarget. This class does not derive from that interface, so the compiler won't
    // report a difference: change a signature in both places.
    void dts_ICRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXICVidInfo>& list);
    void dts_ICRspVIDINFO(const QByteArray& vddata);
    void dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<ichess::KXIChsQPList_Info>& list);
    void dts_IChsRspUserQPList(const QList<ichess::KXIChsQPList_Info>& list);
    void dts_IChsRspUserQPInfo(const QString& sgfinfo);
    void dts_ICRspVRGmQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list);
    void dts_ICRspBocQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list);
    void dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo);
    void dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);
    void dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);
    // ---- Relay and broadcast rooms (CKXIChsTrsBeanBoc.cpp)
    static constexpr qint32 kRoomBocCommentator = 5;
    static constexpr qint32 kRoomBocWatch = 6;
    static constexpr qint32 kRoomRelay = 7;
    // Where the relay and broadcast rooms are opened and found; null: these
    // receivers do nothing.
    void setBocOpener(ichess::TKXIChsBocRoomOpener* opener) { bocOpener_ = opener; }
    ichess::TFrameICHSVRGMRmTarget* get_ICVRGmRoom(qint32 rmid) const;
    ichess::TFmICVRBocRmTarget* get_ICVRBocRm(qint32 rmid) const;
    ichess::TFmICVRBocLKOnRmTarget* get_ICVRBocLkOnRm(qint32 rmid) const;

    // Relay room senders: a move carries its promotion code, -1 for none.
    void dts_ICAppUPVRGmInfo(qint32 rmid, const ichess::KXIC_GAMEINFO& info);
    void dts_ICAppVRGmStart(qint32 rmid) { sendRoom(30113, rmid); }
    // Nine numbers follow the room: source, destination, pwchg, then white's time and count before
    // black's. dts_ICRspBOCGoStep takes its values in the same order, so the two should be changed
    // together.
    void dts_ICAppVRGmGoSt(qint32 rmid, qint32 srx, qint32 sry, qint32 dsx, qint32 dsy, qint32 pwchg, qint32 wttm,
                           qint32 wtsct, qint32 bktm, qint32 bksct);
    void dts_ICAppVRGmPst(qint32 rmid) { sendRoom(30115, rmid); }
    void dts_ICAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo);
    // Sends two texts and a result mark, while the answer, dts_ICRspVRGmOver, only says whether it
    // was accepted; the room has to remember what it sent.
    void dts_ICAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark);
    void dts_ICAppVRGmSvQP(qint32 rmid) { sendRoom(30119, rmid); }
    void dts_ICAppVRGmExtRmMtRm(qint32 rmid) { sendRoom(30120, rmid); }
    void dts_ICAppVRGmExtRmDelRm(qint32 rmid) { sendRoom(30121, rmid); }
    void dts_ICAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid);

    // Relay room receivers.
    void dts_ICRspCrtVRGmRm(qint32 rmid, const QString& rmdsc, qint32 errcd);
    void dts_ICRspVRGmCmAgn(qint32 rmid, const ichess::TKXICRelayRestore& room);
    // A refusal is passed on too: with isok false the room is still called and has to deal with
    // it. The same goes for the start, over and save answers.
    void dts_ICRspUPVRGmInfo(qint32 rmid, bool isok) { toRelay(rmid, &Relay::dotrs_NRvGmInfo, isok); }
    void dts_ICRspVRGmStart(qint32 rmid, bool isok) { toRelay(rmid, &Relay::dts_NRvGmStart, isok); }
    void dts_ICRspVRGmOver(qint32 rmid, bool isok) { toRelay(rmid, &Relay::dts_NRvGmOver, isok); }
    void dts_ICRspVRGmSvQP(qint32 rmid, bool isok) { toRelay(rmid, &Relay::dts_NRvSvSaveQP, isok); }
    void dts_ICRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid, qint32 retid) {
        toRelay(rmid, &Relay::dts_NRvAuthBocUser, usid, retid);
    }

    // Broadcast senders.
    void dts_ICAppCrtVRBocRoom(qint32 rmid, const QString& rmdesc, bool islock, const QString& pwd);
    void dts_ICAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx);
    // Only the squares and the promotion value, with no clock values: this is a move on the
    // commentator's board, not in the relayed game.
    void dts_ICAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg);
    void dts_ICAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_ICAppBOCMngClrMark(qint32 rmid) { sendRoom(30134, rmid); }
    void dts_ICAppBOCMngBkOne(qint32 rmid, qint32 stidx) { sendRoomStep(30135, rmid, stidx); }
    void dts_ICAppBOCMngBk5(qint32 rmid, qint32 stidx) { sendRoomStep(30136, rmid, stidx); }
    void dts_ICAppBOCMngBkSt(qint32 rmid) { sendRoom(30137, rmid); }
    void dts_ICAppBOCMngGNOne(qint32 rmid, qint32 stidx) { sendRoomStep(30138, rmid, stidx); }
    void dts_ICAppBOCMngGN5(qint32 rmid, qint32 stidx) { sendRoomStep(30139, rmid, stidx); }
    void dts_ICAppBOCMngGNLst(qint32 rmid, qint32 stidx) { sendRoomStep(30140, rmid, stidx); }
    void dts_ICAppBOCMngJump(qint32 rmid, qint32 stidx) { sendRoomStep(30141, rmid, stidx); }
    // Takes the diagram by pointer, whereas the receiver dts_ICRspBOCMngScmDgm takes it by
    // reference.
    void dts_ICAppBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm* sminfo);
    // sendRoomStep is borrowed here to carry a second room number in its step slot: vrrmid 12 with
    // rmid 40 goes out as room 12, step 40. Any change to how steps are sent, such as a range
    // check, would also reach the four senders of this kind.
    void dts_ICAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid) { sendRoomStep(30143, vrrmid, rmid); }
    void dts_ICAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid) { sendRoomStep(30144, vrrmid, rmid); }
    void dts_ICBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid) { sendRoomStep(30145, vrrmid, rmid); }
    // The first number is a broadcast room's here, bocrmid, where the three senders above pass
    // vrrmid.
    void dts_ICTsBocNmUserAppExtRm(qint32 bocrmid, qint32 rmid) { sendRoomStep(30146, bocrmid, rmid); }

    // Broadcast receivers: the rooms opened, the relayed game (a
    // commentator's room of the number first), the commentator's board.
    void dts_ICCrtVRBocRoom(const ichess::TKXICBocOpening& opening);
    void dts_ICRspBocMngCnBoc(const ichess::TKXICBocOpening& opening);
    void dts_ICCrtVRBocLkOnRoom(const ichess::TKXICBocOpening& opening);
    // Game news goes through toGame, which serves one room only: if a commentator's room and a
    // watcher's room of the same number were both open, only the commentator's would get it.
    void dts_ICRspBOCGmInfoChange(qint32 rmid, const ichess::KXIC_GAMEINFO& gminfo) {
        toGame(rmid, &BocGame::ntRc_GmInfoChg, gminfo);
    }
    void dts_ICRspBOCGmStart(qint32 rmid) { toGame(rmid, &BocGame::ntRc_GmStart); }
    void dts_ICRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg,
                            qint32 wtlftm, qint32 wtsct, qint32 bklftm, qint32 bksct);
    void dts_ICRspBOCRegtOne(qint32 rmid) { toGame(rmid, &BocGame::ntRc_GmRegretOne); }
    void dts_ICRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) {
        toGame(rmid, &BocGame::ntRc_GmOver, gmrst, gmotherinfo);
    }
    // Goes through toGame, unlike the one-line board receivers below, so a commentator's room can
    // get the diagram as well as a watcher's.
    void dts_ICRspBOCMngScmDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
        toGame(rmid, &BocGame::rec_ScmDgmByBoc, sminfo);
    }
    void dts_ICRspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {
        toLkOn(rmid, &LkOn::ntRc_BC_ChgMngMode, nowsts, stidx);
    }
    void dts_ICRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg);
    void dts_ICRspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    void dts_ICRspBOCMngClrMark(qint32 rmid) { toLkOn(rmid, &LkOn::ntRc_BC_ClrMark); }
    // The step index reaches the room here, so the watcher's board can go by the commentator's
    // position instead of counting from its own.
    void dts_ICRspBOCMngBkOne(qint32 rmid, qint32 stidx) { toLkOn(rmid, &LkOn::ntRc_BC_Pres, stidx); }
    void dts_ICRspBOCMngBk5(qint32 rmid, qint32 stidx) { toLkOn(rmid, &LkOn::ntRc_BC_Pres5, stidx); }
    void dts_ICRspBOCMngBkSt(qint32 rmid) { toLkOn(rmid, &LkOn::ntRc_BC_Start); }
    void dts_ICRspBOCMngGNOne(qint32 rmid, qint32 stidx) { toLkOn(rmid, &LkOn::ntRc_BC_Next, stidx); }
    void dts_ICRspBOCMngGN5(qint32 rmid, qint32 stidx) { toLkOn(rmid, &LkOn::ntRc_BC_Next5, stidx); }
    void dts_ICRspBOCMngGNLst(qint32 rmid, qint32 stidx) { toLkOn(rmid, &LkOn::ntRc_BC_End, stidx); }
    void dts_ICRspBOCMngJump(qint32 rmid, qint32 stidx) { toLkOn(rmid, &LkOn::ntRc_BC_ToNum, stidx); }
    // Only one room number arrives, although the matching sender gives two; it is used to find the
    // watcher's room.
    void dts_ICRspBOCMngMtExtRm(qint32 rmid) { toLkOn(rmid, &LkOn::ntRc_BC_extRmBocPause); }
    void dts_ICRspBOCMngDelExtRm(qint32 rmid) { toLkOn(rmid, &LkOn::ntRc_BC_extRmBocOver); }
    void dts_ICRspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) { toLkOn(rmid, &LkOn::ntRc_BC_UsCminCtnMng, usid); }

    // These four numbers are named, while the others in this class stand directly in the calls.
    // The senders above can use them before this point because member function bodies are compiled
    // as if the whole class were already known.
    static constexpr qint32 kTrsApply = 30001;
    static constexpr qint32 kTrsCrtGameRoom = 30040;
    static constexpr qint32 kTrsCrtClassRoom = 30041;
    static constexpr qint32 kTrsCrtVirtualRoom = 30111;

private:
    TKXIChsPlayRoomTarget* playRoom(qint32 roomid) const;
    // Any international chess room of the number, for chat, diagrams and lost connections.
    TKXChsRoomTarget* chsRoom(qint32 roomid) const;
    QString text(const char* key) const;
    QString userText(const TKXGoUserInfo* user) const;
    // The message number is a parameter, so several consult messages can share one way of writing
    // out the rules.
    void sendConsult(qint32 trsid, qint32 roomid, const ichess::TKXIChsGameRuleInfo& rule);
    void sendConsultResult(qint32 result, qint32 roomid);
    // Serves both a first proposal and a changed one; edited tells which of the two has come.
    void consultReceived(qint32 roomid, const ichess::TKXIChsGameRuleInfo& ruleinfo, bool edited);
    // accepted is taken by reference, so if the answer can come after this call returns, the
    // function must be copied, and whatever it captures has to live that long too.
    void askReGame(qint32 rmid, const QString& text, qint32 newcol, const std::function<void()>& accepted,
                   bool secondForm);
    void reGameAnswered(qint32 rmid, bool isok, bool secondForm);
    TKXIChsPlayRoomTarget* openWatchingRoom(qint32 roomid, const QStringList& uslist);
    void sendRoom(qint32 trsid, qint32 rmid);
    // stdx is sent as a plain number and need not be a step: the extra-room senders put a second
    // room number there.
    void sendRoomStep(qint32 trsid, qint32 rmid, qint32 stdx);
    // Runs a relayed review step in the play room, when there is one.
    void review(qint32 rmid, void (TKXRoomReviewTarget::*step)());

    using Relay = ichess::TFrameICHSVRGMRmTarget;
    using BocGame = ichess::TKXICBocGameTarget;
    using LkOn = ichess::TFmICVRBocLKOnRmTarget;
    // Calls a method of the relay room, the game of a broadcast room
    // (commentator's first) or a watcher's room of the number, when it is open.
    template <typename... P, typename... A>
    void toRelay(qint32 rmid, void (Relay::*call)(P...), A&&... args) {
        // The method's parameters and the passed arguments are deduced as separate packs. With one
        // shared pack, a qint32 variable would deduce as qint32& against a method taking plain
        // qint32, and the call would not compile. The methods must return void and, if overloaded,
        // need a cast at the call.
        if (auto* room = get_ICVRGmRoom(rmid)) (room->*call)(std::forward<A>(args)...);
    }
    template <typename... P, typename... A>
    void toGame(qint32 rmid, void (BocGame::*call)(P...), A&&... args) {
        // Runs on the game part shared by both kinds of broadcast room, so methods that exist only
        // in the watcher's room have to go through toLkOn.
        if (auto* room = bocGameRoom(rmid)) (room->*call)(std::forward<A>(args)...);
    }
    template <typename... P, typename... A>
    void toLkOn(qint32 rmid, void (LkOn::*call)(P...), A&&... args) {
        // Looks only for a watcher's room, so a commentator's room is not called back for board
        // steps that come this way.
        if (auto* room = get_ICVRBocLkOnRm(rmid)) (room->*call)(std::forward<A>(args)...);
    }
    using SclLkOn = TKXIChsSclLkOnTarget;
    // Calls a method of the students' school room of the number, when it is open.
    template <class C, typename... P, typename... A>
    void toSclLkOn(qint32 rmid, void (C::*call)(P...), A&&... args) {
        // The class is deduced as C instead of being fixed to SclLkOn so that inherited methods
        // work too: the address of an inherited method has the type of the class that declares it,
        // which a fixed class would not match. The host is tested first because the room lookup
        // goes through it.
        if (auto* room = host_ ? host_->get_IChsSclLkOnRoom(rmid) : nullptr) (room->*call)(std::forward<A>(args)...);
    }
    // One search for two kinds of room, returned as their common game interface; toGame relies on
    // null meaning that neither is open.
    ichess::TKXICBocGameTarget* bocGameRoom(qint32 rmid) const;
    // Opens a broadcast room tab with the opening; false when none opened.
    bool openBocRoom(ichess::TKXICBocGameTarget* room, const ichess::TKXICBocOpening& opening);

    // A reference member can't be set again, so the handler stays with the texts it was built with
    // and can't be assigned to.
    const platform::LanguageTexts& lang_;
    // Held but not owned, like the three pointers below: destroying the handler does not delete
    // the host. Only null is tested, so when a host goes away first, setHost must be called with
    // null, or the next message would reach a destroyed object.
    TKXIChsHandlerHost* host_ = nullptr;
    TKXIChsListTarget* lists_ = nullptr;
    ichess::TKXIChsBocRoomOpener* bocOpener_ = nullptr;
    // Separate from the broadcast opener and the host, so contest rooms can be left unset without
    // affecting the other receivers.
    ichess::TKXIChsContestOpener* contestOpener_ = nullptr;
};

// Registers every international chess message class the handler serves.
void registerIChsHallMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
