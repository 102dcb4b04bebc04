#pragma once

// The contest area's part for user-created contests: it receives their
// replies and events, keeps each contest's base record (in the contest
// manager, which the hall's lists show) and its detailed record current,
// and sends the own user's registration after the record's checks. The
// creation, information and management dialogs are not held by this
// program yet: what they would be told goes nowhere, and a refusal of the
// own request is shown in a message box. It opens the creation wizards and
// the information dialogs and tells them the answers that concern them.

#include "client/protocol/UserContestMessages.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <functional>
#include <memory>
#include <set>

class TDlgCsmCtCrt;
class TDlgCsmCtCrtHost;
class TDlgCsmCtIfHost;
class TDlgCsmCtIfInterface;
class TDlgCsmCntManage;
class TDlgCsmCntManageHost;

class TFmZKArea;
class TZKMForm;
class TKXZKCntGmMng;

class TFmZKAreaCsm final : public TKXZKCmCTarget {
public:
    TFmZKAreaCsm(TZKMForm& form, TKXZKCntGmMng& contests);
    ~TFmZKAreaCsm() override;

    // ---- the dialogs
    // The wizard of the kind, when the own user may create another contest.
    void toShowDlg_CsmCntCrt(qint32 kind);
    void toCloseDlg_CsmCntCrt(qint32 kind);
    TDlgCsmCtCrt* getDlg_CsmCntCrt(qint32 kind) const;
    // Opens the contest's information dialog, asking for its detail first
    // when it is not held.
    void doLstVw_ReqCsmClrInfo(const QString& cntid);
    // The information dialog of the record's kind shows it; with nddlgvsb
    // only a dialog that exists already.
    void toShowDlg_CsmCntClrInfo2(TKXZKCsmCntClrInfo* cntobj, bool nddlgvsb);
    TDlgCsmCtIfInterface* getDlg_CsmCtIf(qint32 kind) const;
    // The kept information dialog of the kind brought to the front when shown.
    TDlgCsmCtIfInterface* kindDialog(qint32 kind) const;
    // The information dialog showing the contest, for contest managers only.
    TDlgCsmCtIfInterface* mngDlg_Showing(const QString& cntid) const;
    QString errorText(qint32 errcode) const;
    // The management dialog of the own contests: made at the first call,
    // kept until the server changes or the main window goes, brought to the
    // front when shown.
    void toShowDlg_CsmCntManage();
    // Before a server change or a return to the login: the dialog goes with
    // the old server's contests.
    void doFree_MngDlg();
    // The old server's contests are gone: no request waits for one of them.
    void reset();
    TDlgCsmCntManage* mngDialog() const { return mngDlg_.get(); }
    // False with the refusal text when the own user may create no more contests.
    bool is_SelfCanCrtMoreCt(QString& msg) const;
    // True when a known contest has the name, with the clash's texts.
    bool is_EqNameCsmCt(const QString& name, QString& msg, QString& suggestion) const;

    // Sends the own creation request with the wait box; only the answer to
    // such a request is taken as a creation.
    bool do_CsmCntCrt(const TKXZKCmCCreate& request);

    // The own user registers on a side (0 for the kinds without sides).
    // Without the contest's detail the detail is asked for first and the
    // registration follows its arrival. False when nothing was sent. Too
    // little own money puts the offer to buy money into noMoney when given,
    // else into a message box.
    bool do_RgsCsmCnt(const QString& cntid, qint32 side, QString* noMoney = nullptr);

    // The own user invests amount copper backing a side (kind 15: an
    // entrant's nickname), after the amount, money and side checks in that
    // order; as a registration, without the detail it is asked for first.
    bool do_IjtCsmCnt(const QString& cntid, const QString& side, qint64 amount, QString* noMoney = nullptr);
    // The owner's stage operation after the record's check; the refusal is
    // shown. False when nothing was sent.
    bool do_CsmStgOpe(const QString& cntid, qint32 opemark);
    // A game of the own user in a ladder contest ended (won, lost or
    // drawn): when he may play on, he is asked whether to get ready for the
    // next game, and his answer is sent. A draw asks nothing.
    void doMsg_PlgGmOver(const QString& cntid, bool iswin, bool isstdoff);

    TKXZKContestInfo* get_CsmCntBaseInfo(const QString& cntid);
    // Whether the own user plays a game of the contest now.
    bool selfInCtGaming(const QString& cntid) const;
    TKXZKCsmCntClrInfo* get_CsmCntClrInfo(const QString& cntid);

    // ---- the receivers of the contest area
    void rec_NewCsmCtBaseInfo(const TKXZKContestInfo& cmcobj);
    void rec_OneCsmCntClrInfo(qint32 reqidx, const TKXZKCsmCntClrInfo& cmclrobj);
    void dNtRec_CmC_AppJnCtOk(const QString& cntid, const QString& usid, const QString& usnick, qint32 appjnwhich);
    void dNtRec_CmC_AppJnCtErr(const QString& cntid, qint32 errcode);
    void dNtRec_CmC_AddIvtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick, qint32 ivtcount,
                             const QString& assigwin);
    void dNtRec_CmC_FSOpeOk(const TKXZKCmCStgOpe& ope);
    void dNtRec_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst);
    void dNtRec_CmC_CsToNextRnd(const QString& cntid, const std::vector<TKXZKCntUsVsTableInfo>& newvtblst);
    void dNtRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr);
    void dNtRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote);
    void dNtRec_CmC_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                            const QStringList& usnklst);
    void dNtRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst);

    // ---- TKXZKCmCTarget
    void dRec_CmC_AppCrt(const TKXZKContestInfo& cmcobj) override { rec_NewCsmCtBaseInfo(cmcobj); }
    void dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd) override;
    void dRec_CmC_ApClrIf(qint32 reqidx, const TKXZKCsmCntClrInfo& cmclrobj) override {
        rec_OneCsmCntClrInfo(reqidx, cmclrobj);
    }
    void dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd) override;
    void dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset) override {
        dNtRec_CmC_AppJnCtOk(cntid, usid, usnick, rgsset);
    }
    void dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode) override;
    void dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid, const QString& ivtusnick,
                         qint32 ivtcount, const QString& assigwin) override;
    void dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode) override;
    void dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct) override;
    void dRec_CmC_UpdIvtErr(qint32 errcode) override;
    void dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode) override;
    void dRec_Cmc_MngSpcGtmLst(const QString& cntid, const QString& gtmlst) override;
    void dRec_Cmc_MngSpcGtmLst_Err(const QString& cntid, qint32 errcode) override { spcRefused(cntid, errcode); }
    void dRec_Cmc_MngSpcPlgDws(const QString& cntid, qint32 dwcts) override;
    void dRec_Cmc_MngSpcPlgDws_Err(const QString& cntid, qint32 errcode) override { spcRefused(cntid, errcode); }
    void dRec_CmC_Ope(const TKXZKCmCStgOpe& ope) override;
    void dRec_CmC_OpeError(const QString& cntid, qint32 opemark, qint32 errcode) override;
    void dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemark, const QStringList& mvuslst) override;
    void dRec_CmC_RgsUsUpdErr(qint32 errcode) override;
    void dRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst) override {
        dNtRed_Cmc_MngVdCnt(cntid, opemark, gpidlst);
    }
    void dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode) override;
    void dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark, const std::vector<TKXZKCntUsVsTableInfo>& newvtblst,
                             const std::vector<TDbListStrPkg>& usgmvtlst) override;
    void dRec_CmC_CsVtbLstErr(const QString&, qint32 errcode) override { mngError(errcode); }
    void dRec_CmC_VtbOpe(const TKXZKCmCVtbOpe& ope) override;
    void dRec_CmC_VtbOpeErr(qint32 errcode) override { mngError(errcode); }
    void dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif) override;
    void dRec_CmC_StgIfUpd_Err(qint32 errcode) override { mngError(errcode); }
    void dRec_CmC_GmTmUpd(const QString& cntid, const TKXOrvanGmTmMng& tmrule) override;
    void dRec_CmC_GmTmUpd_Err(qint32 errcode) override { mngError(errcode); }
    void dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                              qint32 overmark) override;
    void dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode) override;
    void dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote) override;
    void dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode) override;
    void dRec_Cmc_MngDestroyOk(const QString& cntid) override;
    void dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode) override;
    void dRec_CmC_CsToNextRnd(const QString& cntid, const std::vector<TKXZKCntUsVsTableInfo>& newvtblst) override;
    void dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                             const QStringList& unklstfa) override;
    void dRec_Cmc_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                          const QStringList& usnklst) override {
        dNtRec_CmC_MngURgs(cntid, rgsset, unidlst, usnklst);
    }
    void dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst) override;
    void dRec_CmC_RgsUsMoveErr(qint32 errcode) override { mngError(errcode); }
    void dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode) override;
    void dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode) override;
    void dRec_Cmc_PlgUsStChg(const TKXZKCmCPlgUsSt& state) override;

private:
    // The hall's user-contest list waits (disabled) while its detail request is out.
    void setContestListEnabled(bool enabled);
    TKXZKCsmCntEnv env() const;
    TKXZKCmCSender sender() const;
    const TKXGoUserInfo* self() const;
    // The base record's rows in the lists are shown again.
    void refreshLists(TKXZKContestInfo* base);
    // An entrant with the country and group of the user, as far as known.
    TKXZKCsmCntUserInfo newEntrant(const QString& usid, const QString& usnick, qint32 side) const;
    void showError(qint32 errcode) const;
    // A refused special operation of kind 16: the dialog that asked shows it.
    void spcRefused(const QString& cntid, qint32 errcode) const;
    // The open information dialog showing the contest shows its lists again.
    void showChangedLists(const TKXZKCsmCntClrInfo& record) const;
    // An error answer goes to the management dialog when it is shown.
    void mngError(qint32 errcode);
    // The management dialog when the contest is the own user's.
    TDlgCsmCntManage* mngOwn(const QString& cntid) const;
    bool sendRegistration(TKXZKCsmCntClrInfo& record, qint32 side, QString* noMoney);
    bool sendInvestment(TKXZKCsmCntClrInfo& record, const QString& side, qint64 amount, QString* noMoney);
    // Too little own money: the text goes to noMoney when given, else to a box.
    void lackOfMoney(const QString& text, QString* noMoney) const;
    // The contest's detail when it and its base record are held.
    TKXZKCsmCntClrInfo* heldDetail(const QString& cntid);
    // Runs act on the contest's detail, asking for the detail first when it
    // is not held.
    bool withDetail(const QString& cntid, std::function<bool(TKXZKCsmCntClrInfo&)> act);

    TZKMForm& form_;
    TKXZKCntGmMng& contests_;
    // Used until the rule list is read.
    TKXZKContestDftRuleValues defaultRules_;
    std::unique_ptr<TDlgCsmCtCrtHost> crtHost_;
    std::unique_ptr<TDlgCsmCtIfHost> ifHost_;
    std::unique_ptr<TDlgCsmCntManageHost> mngHost_;
    std::unique_ptr<TDlgCsmCntManage> mngDlg_;
    // The contest whose detail the list asked for, to be shown on arrival.
    QString listWaiting_;
    // A request waiting for its contest's detail.
    QString pendingContest_;
    std::function<bool(TKXZKCsmCntClrInfo&)> pendingAct_;
    // The kinds whose creation the own user asked for, not answered yet.
    std::set<qint32> crtAsked_;
};
