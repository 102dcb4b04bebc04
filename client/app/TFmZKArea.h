#pragma once

// The contest area of the main window's contest tab: the per-game buttons of
// the score and knockout contests with their timers, the receivers of the
// score, double-score and registration messages, the game-status and
// game-over handling of contest games and the money events. The contest
// manager it fills is the one the contest rooms read; the hall's contest
// views show it.

#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TKXZKCntSelfInfo.h"
#include "client/contest/TZkCtRgsStsInfoLstMng.h"
#include "client/contest/TZkCtRgsStsListModel.h"
#include "client/protocol/ContestListMessages.h"
#include "client/protocol/ContestScoreMessages.h"
#include "client/protocol/LeagueMessages.h"
#include "platform/Clock.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>

class TDlgGrpCtRgsNt;
class TDlgZKCntMng;
class TDlgZKCntMngHost;
class TDlgZKCntOpe;
class TDlgZKCntOpeHost;
class TKXImgGdiBitBtn;
class TKXGoUserInfo;
class TXShapeGroup;
class QTreeView;
class TZKMForm;
class TFmZKAreaCsm;

class TFmZKArea final : public QWidget, public TKXZKScrCntTarget, public TKXZKJSCntTarget, public TKXZKCntListTarget {
    Q_OBJECT
public:
    static constexpr qint32 kScoreGames = kChessTypeCount;
    static constexpr qint32 kKnockoutGames = 3;

    TFmZKArea(TZKMForm& form, TKXZKCntGmMng& contests, QWidget* parent);
    ~TFmZKArea() override;

    // A server change or return to the login: the contests, the own
    // participation and the flags start again.
    void reset();
    // Hooks the hall's contest views to the manager.
    void attachHall();
    // A user-created contest list's columns 5 to 7 follow its width from now
    // on: the wide form for a view 900 pixels or wider now, else the narrow.
    static void bind_CsmListResize(QTreeView& view);
    // The receivers and the registration of user-created contests.
    TFmZKAreaCsm& csmEvents();
    // Those receivers when they were made, else null.
    TFmZKAreaCsm* keptCsmEvents() const { return csm_.get(); }

    TKXZKCntGmMng& ZKCnt_Mng;
    TKXZKCntSelfInfo ZKCnt_SelfPtPMng;
    bool CANRGS_ZKSCRCNT = true;
    bool PsScr_AppChkMny = false;

    TXShapeGroup* Shp_CntOpe_PS = nullptr;
    TXShapeGroup* Shp_CntOpe_JS = nullptr;
    // GO, CC, IC, PD, WZQ.
    std::array<TKXImgGdiBitBtn*, kScoreGames> SBtn_AppCt_PS{};
    // GO, CC, IC.
    std::array<TKXImgGdiBitBtn*, kKnockoutGames> SBtn_AppCtIn_JS{};
    std::array<std::unique_ptr<platform::Timer>, kScoreGames> Timer_ScrCnt;
    std::array<std::unique_ptr<platform::Timer>, kKnockoutGames> Timer_JSCnt;

    // ---- lookups
    TKXZKContestInfo* get_ContestInfo(const QString& cntid);
    TKXZKGameInfo* get_GameInfo(const QString& gmid) { return ZKCnt_Mng.get_GameInfo(gmid); }
    TKXZKContestInfo* get_ContestInfo_WithGmId(const QString& gmid);

    // ---- score-contest buttons
    void reSet_PsCntBtn(qint32 chstp, bool isincnt, bool isenb);
    void reSet_PsCntBtn_WhTmOpe(qint32 chstp, qint32 opemark);
    void reSet_AllPsCntBtn();
    void reFresh_ScrCntBtns() { reSet_AllPsCntBtn(); }
    void Timer_ScrCntTimer(qint32 chstp);

    // ---- registering and cancelling
    void do_RgsOrCnlPsCnt(qint32 chstp);
    void do_RgsOrCnlPsCnt_GO() { do_RgsOrCnlPsCnt(0); }
    void do_RgsOrCnlPsCnt_CC() { do_RgsOrCnlPsCnt(1); }
    void do_RgsOrCnlPsCnt_IC() { do_RgsOrCnlPsCnt(2); }
    void do_RgsOrCnlPsCnt_PD() { do_RgsOrCnlPsCnt(3); }
    void do_RgsOrCnlPsCnt_WZQ() { do_RgsOrCnlPsCnt(4); }
    void doAppJnCnt_Scr(qint32 chstype);
    void doCancelScrCnt_Scr(qint32 chstype);
    void do_RgsOrCnlDBScrCnt(qint32 chstype);
    void do_CnlDBScrCnt(qint32 chstype);
    void doAppJnCnt_DBScr(qint32 chstype);
    void doCancelCnt_DBScr(qint32 chstype);

    // ---- knockout buttons
    void SBtn_AppCtIn_JSClick(qint32 chstp);
    void rfsh_SelfJsCntBtn(qint32 chstp);
    void Timer_JSCntTimer(qint32 chstp);

    // ---- contest games
    void dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                             const QString& winscr) override;
    qint32 get_GmOverStatus(const QString& cntid, const QString& gmseqid, bool iswin, bool isstdoff) {
        return ZKCnt_Mng.get_GmOverStatus(cntid, gmseqid, iswin, isstdoff);
    }
    QString doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmseqid, bool iswin, bool isstdoff);
    void toCmin_SelGmRm(const QModelIndex& index);

    // ---- money
    void zkmny_RefreshSelf(const QString& gd, const QString& sv, const QString& cop);
    void zkmny_RecUsSdMoney(const QString& usid, qint32 whmny, const QString& howmh, const QString& gd,
                            const QString& sv, const QString& cop, const QString& cmsnct);
    void zkmny_RspSdMoneyOk(const QString& usid, qint32 whmny, const QString& howmh, const QString& gd,
                            const QString& sv, const QString& cop, const QString& cmsnct);
    void zkmny_trsOk(const QString& gd, const QString& sv, const QString& cop) { zkmny_RefreshSelf(gd, sv, cop); }
    void zkmny_RspOpeError(qint32 errcd);

    // Registered users of a game by the statistics (levels up to 14).
    qint32 registeredUsers(qint32 chstp) const;

    // ---- TKXZKScrCntTarget
    void dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) override;
    void dRec_IniScoreUs_Error(qint32 errcode) override;
    void rec_RgsStcInfo(const std::vector<TZkCtRgsStsInfo>& rgslst) override;
    void rec_RgsStcInfo(const TZkCtRgsStsInfo& rgsif, bool isrfnote) override;
    void rec_AppScrCnt_Ok(const TKXZKScrCntAppOk& reply) override;
    void rec_AppScrCntError(qint32 chstype, qint32 errcode) override;
    void rec_CancelScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) override;
    void rec_CancelScrCntError(qint32 chstype, qint32 errcode) override;
    void zkcnt_Rec_PsScrCntInfo(const TKXZKCntData_PSScrCnt& data) override;
    void rec_ScrCntStgOver(const TKXZKScrCntStgOver& over) override;
    void rec_ScrCntDel(const QString& scrcntid) override;
    void zkcnt_Rec_SelfCtScrChg(qint32 chstype, qint32 nowscr) override;
    void dRec_ZKScrCntAtvNow(bool scrisactive) override;
    void rec_AppDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money, bool issyssdmny, qint32 sysallsdct,
                            qint32 sysnowsdct) override;
    void rec_AppDBScrCnt_Ok(qint32 chstype) override;
    void rec_AppDBScrCntError(qint32 chstype, qint32 errcode) override;
    void rec_CancelDBScrCnt_Ok(qint32 chstype, const TKXZKCntMoney& money) override;
    void rec_CancelDBScrCnt_Ok(qint32 chstype) override;
    void rec_CancelDBScrCntError(qint32 chstype, qint32 errcode) override;
    void rec_NewScrCnt(const TKXZKContestInfo& dbcntif, const TKXZKGameInfo& dbgminfo) override;
    void rec_SelfDBScrCntOver(const TKXZKDBScrGmOver& over) override;
    // The own double-score game was set up and not played: its state and its contest go.
    void rec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid);
    void rec_DBScrCntOver(const QString& cntid) override;
    void zkcnt_Rec_GrpScrCntInfo(const TKXZKCntData_GRPScrCnt& data) override;
    // The fund, the branch's status, a reward record when money was won,
    // and the notice on the group page.
    void zkcnt_Rec_GrpScrCntSfWin(const TKXZKGrpScrWin& win) override;
    // The fund and the branch's registration, the group page's notice, the
    // open contest dialog and the notice to a registered member.
    void zkcnt_Rec_GrpScrCt_AppOk(const TKXZKGrpScrAppOk& reply) override;
    // The registration notice to the own user when uslist names him and the
    // reminder setting is on; the answers go into the settings.
    void show_GrpCtRgsNotice(const QStringList& uslist);
    // The hall's notices (HTML) of the own active user-created contests:
    // first those the user registered in, then those he holds.
    QStringList get_AllSelfPlgNtInfo();
    // Runs the notice modally and gives its result (tests answer at once).
    std::function<int(TDlgGrpCtRgsNt&)> runGrpCtRgsNt;
    void zkcnt_Rec_GrpScrCt_Cancel(const TKXZKGrpScrCancel& reply) override;
    void ntRec_AppScrPtpError(qint32 errcode) override;
    void ntRec_CancelScrPtpError(qint32 errcode) override;

    // ---- TKXZKJSCntTarget
    void dRec_JSPSCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) override;
    void dRec_JSPSCnt_Del(const TKXZKJSDelete& del) override { deleteLeague(del, true); }
    void dRec_JSPSCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode) override;
    void dRec_JSPSCnt_GMActive(const QString& rootid, const QString& levelid, qint32 opecode) override;
    void dRec_JSCnt_UpdInfo(const QString& rootid, const QString& levelid, const QString& allinfo,
                            const QString& stginfo, const QString& levelinfo) override;
    void dRec_JSPSCnt_VtIfLst(const QString& rootid, const QString& levelid,
                              const std::vector<TKXZKCntUsVsTableInfo>& rows) override;
    void dRec_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe& ope) override;
    void dRec_JSCnt_UpdUsPtpInfo(const QString& usid, const QString& nick,
                                 const TKXZKCntUserJSClrPtInfo& standing) override;
    void dRec_JSPSCnt_AppPt(const QString& rootid, const QString& levelid) override;
    void dRec_JSPSCnt_AppPtError(const QString& rootid, qint32 errcode) override;
    void dRec_JSPSCnt_RdyGm(const QString& levelid) override;
    void dRec_JSPSCnt_RdyGmError(const QString& levelid, qint32 errcode) override;
    void dRec_JSPSCnt_CnclRdyGm(const QString& levelid) override;
    void dRec_JSPSCnt_CnclRdyGmError(const QString& levelid, qint32 errcode) override;
    void dRec_JSPSCnt_NewCntGame(const std::vector<TKXZKGameInfo>& games) override;
    void dRec_JSPSCnt_CntGmDel(const QString& rootid, const QString& levelid, bool beforeplay,
                               const QStringList& gmids) override;
    // Drops the contest's listed games; games removed before play mark
    // their hall rooms first.
    void zkcnt_Rec_JSGameDelLst_PS(const QString& cntid, bool isdelprang, const QStringList& gmids);
    void dRec_JSPSCnt_PtpSelfChange(const QString& levelid, const QString& gmid, qint32 result, qint32 score) override;
    void dRec_JSGrpCnt_InfoLst(const TKXZKContestInfo& root, const std::vector<TKXZKContestInfo>& levels) override;
    void dRec_JSGRPCnt_Del(const TKXZKJSDelete& del) override { deleteLeague(del, false); }
    void dRec_JSGRPCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode) override {
        dRec_JSPSCnt_StgMng(rootid, levelid, opecode);
    }
    void dRec_JSGRPCnt_VtIfLst(const QString& rootid, const QString& levelid,
                               const std::vector<TKXZKCntGrpVsTableInfo>& rows) override;
    void dRec_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe& ope) override;
    void dRec_JSGRPCnt_GRPVtRstIf(const QString& levelid, const QString& vtid, qint32 status, qint32 winner,
                                  const QString& result) override;
    void dRec_JSGRPCnt_VtIfChg(const QString& rootid, const QString& levelid, const QString& vtid, qint32 winner,
                               const QString& result) override;
    // The league information dialog, when open, shows these.
    void dRec_JSCnt_UsPtpInfo(const QString& usid, const QString& nick,
                              const std::vector<TKXZKCntUserJSClrPtInfo>& standings) override;
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid,
                                    const std::vector<TKXZKCntUsVsTableInfo>& rows) override;
    void dRec_JSCnt_MngError(qint32 refusal, qint32 errcode) override;
    // The own group's branch keeps a confirmed league registration or
    // line-up; the open group contest dialog reloads.
    void dRec_GrpCnt_AppJSPtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid) override;
    void dRec_GrpCnt_AppUsVtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid,
                              const QStringList& usids) override;

    // ---- TKXZKCntListTarget: the store's messages go to the store the
    // contest rooms read; the lists are cached for the league dialogs.
    void zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState& state) override;
    // Every league with its levels, then every user-created contest, into
    // the contest pane.
    void addJSInfo_ToWeb();
    void addCsmCtInfo_ToWeb();
    // The HTML of one league with its levels, appended to the contest pane.
    void reLoad_OneJSInfo_ToWeb(const QString& rootid);
    QString jsInfoHtml(const TKXZKContestInfo& root) const;
    void zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo& level) override;
    void rec_CntUsListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) override;
    void rec_JSPS_RstListInfo(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& users) override;
    void rec_JSGRP_RstListInfo(const QString& cntid, const std::vector<TKXZKCntUntJSGrpInfo>& teams) override;
    void zkcnt_Rec_JSPSLastGmOverChpIf(const QString& levelid, const TKXZKCsmCntUserInfo& champion,
                                       const TKXZKCsmCntUserInfo& second) override;
    // The group score registrations are listed by the management dialog only.
    void dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>& records) override;

    // ---- the league information dialog
    const std::vector<TKXZKCsmCntUserInfo>* get_PSJS_UsListInfo(const QString& cntid) const {
        return ZKCnt_Mng.get_CntUsListInfo(cntid);
    }
    const std::vector<TKXZKCsmCntUserInfo>* get_JSPS_RstListInfo(const QString& cntid) const {
        return ZKCnt_Mng.get_CntJSPSRstListInfo(cntid);
    }
    const std::vector<TKXZKCntUntJSGrpInfo>* get_JSGRP_RstListInfo(const QString& cntid) const {
        return ZKCnt_Mng.get_CntJSGRPRstListInfo(cntid);
    }
    // What the league information and management dialogs read and send through.
    TDlgZKCntOpeHost& leagueInfoHost();
    TDlgZKCntMngHost& leagueMngHost();

private:
    QString transferParty(const QString& usid) const;
    // A personal pairing operation applied to its level and its games.
    void apply_PsVtOpe(const TKXZKJSVtOpe& ope);
    // Tells the contest room of the game type that its game is over without a winner.
    void doubleGameOver(qint32 type, qint32 room);
    // A league level of a game kind with a knockout button; null otherwise.
    TKXZKContestInfo* leagueLevel(const QString& levelid);
    void deleteLeague(const TKXZKJSDelete& del, bool refreshButton);
    void knockoutRefused(qint32 chstp, qint32 errcode);
    void ini_AllCtrls();
    void ini_BtnSkins();
    TKXGoUserInfo* self() const;
    TKXZKScrCntSender sender() const;
    QString text(const char* key) const;
    QString gameCaption(qint32 chstp) const;
    QString moneyCaption(qint32 mnytype) const;
    // Amount text of a prize: the amount itself below 10000, else its display text.
    QString prizeText(qint64 amount) const;
    void showError(qint32 errcode, bool buyOnShortage);
    // The notice into the contest pane and the hall chat.
    void notice(const QString& html, bool toPane = true);
    // The HTML into the contest pane alone.
    void toPane(const QString& html);
    // The own score participation of a contest, made when there is none.
    TKXZKCntUserPtPInfo& ownScorePart(const QString& cntid);
    qint32* scoreOf(qint32 chstp) const;
    qint32* knockoutState(qint32 chstp);
    QString* knockoutContest(qint32 chstp);
    qint32& doubleState(qint32 chstype);
    void restart(platform::Timer& timer, int ms);

    // The league information dialog for users that are not contest
    // managers, when it is open.
    TDlgZKCntOpe* infoDialog() const;
    // The league management dialog, when the user is a contest manager and it is open.
    TDlgZKCntMng* mngDialog() const;

    TZKMForm& form_;
    TZkCtRgsStsInfoLstMng rgsStatus_;
    // The hall's registration status list over rgsStatus_, with the short
    // captions and widths that fit the hall's list panel.
    TZkCtRgsStsListModel rgsModel_{rgsStatus_, false};
    std::unique_ptr<TDlgZKCntOpeHost> leagueHost_;
    std::unique_ptr<TDlgZKCntMngHost> mngHost_;
    std::unique_ptr<TFmZKAreaCsm> csm_;
};
