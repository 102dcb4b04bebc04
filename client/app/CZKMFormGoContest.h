#pragma once

// The main window's side of the Go contest games: the contest game messages
// reach the Go contest room of their room number (the steps before the game
// reach it through the same receivers), the rooms the server opens are put
// on new tabs, the contests at login and their updates keep the contest
// store, and the rooms reach the contest model, the guess-first dialog and
// the hall through it.

#include "client/contest/TKXZKCntGmMng.h"
#include "client/go/contest/CFmGOZKCntGmRm.h"
#include "client/protocol/ContestGameTargets.h"
#include "client/protocol/ContestListMessages.h"

#include <functional>
#include <memory>

class TZKMForm;
class TDlgZKCntGuessFst;
struct TKXZKGuessPictures;

class TZKMFormGoContest final : public TKXZKCtGmTarget, public TKXGoZKCntRoomHost, public TKXZKCntStoreTarget {
public:
    explicit TZKMFormGoContest(TZKMForm& form);
    ~TZKMFormGoContest() override;

    // The open Go contest room of the number, or null.
    TFmGOZKCntGmRm* get_GoZKCntGmRm(qint32 roomid) const;
    // A new contest room for a tab.
    std::unique_ptr<TFmGOZKCntGmRm> crt_RoomFrame();
    // The contest games the client knows (the contest area fills it).
    TKXZKCntGmMng& contests() { return contests_; }
    // Runs the guess-first dialog modally; tests answer at once.
    std::function<qint32(TDlgZKCntGuessFst&)> runGuessDialog;

    // ---- TKXZKCtGmTarget
    QString selfUserId() const override;
    void dRec_ZKGm_GmReady(qint32 roomid, qint32 countdown, bool isaddgm) override;
    void dRec_ZKGm_GmGusFst(qint32 roomid, bool isquestion) override;
    void dRec_ZKGm_GmStart(qint32 roomid, const QString& gmid, const QString& fstusid, bool isaddgm, qint32 tmbase,
                           qint32 tmstep, qint32 tmscnd, qint32 tmscount) override;
    void dRec_ZKGm_GmRmNotSt(const TKXZKCtGmRoomNotStarted& room) override;
    void dRec_UsRjtGm(qint32 roomid, const QString& cntid) override;
    void dts_GoZKGm_CmStRm(const TKXZKCtGmGoRoomState& state) override;
    void dts_GoZKGm_RecGoStone(qint32 roomid, const QString& usid, qint32 bstime, qint32 periods, qint32 stcol,
                               qint32 posx, qint32 posy) override;
    void dts_GoZKGm_RecCalcReq(qint32 roomid, const QString& usid) override;
    void dts_GoZKGm_RecCalcRsp(qint32 roomid, const QString& usid, bool isagree) override;
    void dts_GoZKGm_RecCalcDdStn(qint32 roomid, qint32 posx, qint32 posy) override;
    void dts_GoZKGm_RecCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy) override;
    void dts_GoZKGm_RecCalOver(qint32 roomid, const QString& usid) override;
    void dts_GoZKGm_RecResult(qint32 roomid, const QString& winner, const QString& score) override;
    void dts_GoZKGm_RecGmCtn(qint32 roomid) override;
    void dts_GoZKGm_RecGameOver(qint32 roomid, const QString& winner, const QString& result) override;
    void dts_GoZKGm_RecGmUsComBack(const TKXZKCtGmGoComeBack& state) override;
    void dts_GoZKGm_RecStdOff(qint32 roomid, const QString& usid) override;
    void dts_GoZKGm_RecRspStdOff(qint32 roomid, const QString& usid, bool isagree) override;

    // ---- TKXZKCntStoreTarget
    void zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState& state) override;
    void dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                             const QString& winscr) override;
    void zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo& level) override;

    // ---- TKXGoZKCntRoomHost
    QString contestGameInfo(const QString& cntid, const QString& gmid) const override;
    qint32 contestBoardSize(const QString& cntid) const override;
    bool contestCanJudge(const QString& cntid) const override;
    QString firstMoveText(const QString& gmid, bool isaddgm) const override;
    QString doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmid, bool iswin,
                            bool isstdoff) override;
    void rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) override;
    qint32 showDlg_GuessFirst(qint32 rmid, bool isfst) override;
    void clear_HallReady() override;
    QString recordPlace() const override;
    bool overFlash() const override;
    QString chatLine(const QString& userid, const QString& msg) const override;
    QString chatLine(const QString& userid, qint32 msgid) const override;

private:
    // Runs step on the contest room of the number, guarded; nothing without one.
    template <class Step>
    void onRoom(qint32 roomid, Step step) const;
    // The contest room of the number, on a new tab when none is open.
    TFmGOZKCntGmRm* open_Room(qint32 roomid);
    // Runs step on the contest room of another game (draughts, Chinese
    // chess) of the number, guarded; false without one.
    template <class Step>
    bool onOtherRoom(qint32 roomid, Step step) const;
    // A game not yet started of another game's contest: its room opened and
    // set up; false when the contest is Go's.
    bool open_OtherRoom(const TKXZKCtGmRoomNotStarted& info);
    // Ready and guess first: the contest room's tab, when it has one, comes to
    // the front, and a minimised main window is restored.
    void show_ContestRoomTab(qint32 roomid) const;

    TZKMForm& form_;
    mutable TKXZKCntGmMng contests_;
    std::unique_ptr<TKXZKGuessPictures> guessPictures_;
};
