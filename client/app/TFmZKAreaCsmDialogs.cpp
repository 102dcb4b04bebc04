// The contest area's creation wizards and information dialogs of
// user-created contests: opening them, what they ask of the area, and
// closing them.

#include "client/usercontest/dialogs/CDlgCmRtLmtGrp.h"
#include "client/usercontest/dialogs/CDlgCmRtLmtScr.h"
#include "client/usercontest/dialogs/CDlgCmRtLmtUId.h"
#include "client/usercontest/dialogs/CDlgCsmCtCrt.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"
#include "client/usercontest/dialogs/CsmVtbDialogParts.h"
#include "CZKMForm.h"
#include "CZKMFormGroups.h"
#include "CZKMFormHall.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TFmZKAreaCsm.h"
#include "client/contest/CKXZKContestOBJ.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/contest/TKXZKCntListMng.h"
#include "client/hall/CFrameHall.h"
#include "platform/WindowMessage.h"

#include <limits>

namespace {

// These marks in csmctrgs_mark decide which limit dialog both CrtHost and IfHost open. A mark
// outside 1 to 3 opens none: showLimitDialog then returns 2 and showRgsLmt returns false.
constexpr qint32 kMarkLevels = 1;
constexpr qint32 kMarkGroups = 2;
constexpr qint32 kMarkUsers = 3;
// Compared with user_act of the hall's user record in MngHost::isPlaying. It shares the value 3
// with kMarkUsers, but the two are unrelated.
constexpr qint32 kPlaying = 3;

// The user is in the hall's online list.
bool inHall(const TZKMForm& form, const QString& usid) {
    // Without a hall frame nobody counts as online.
    return form.hallFrame() && form.hallFrame()->get_UserInfo_InAll(usid) != nullptr;
}

// Serves the creation wizards by passing their questions to the area and their window needs to the
// main window. It keeps plain references to both, so neither may be destroyed while a wizard can
// still call it.
class CrtHost final : public TDlgCsmCtCrtHost {
public:
    CrtHost(TZKMForm& form, TFmZKAreaCsm& area, std::function<TKXZKCsmCntEnv()> env)
        : form_(form), area_(area), env_(std::move(env)) {}
    // Calls the stored function each time instead of keeping a result, so a dialog that asks again
    // gets the values of that moment.
    TKXZKCsmCntEnv env() const override { return env_(); }
    bool nameTaken(const QString& name, QString& msg, QString& suggestion) const override {
        return area_.is_EqNameCsmCt(name, msg, suggestion);
    }
    // The mark already set in rstn selects the dialog, which is filled from rstn and run modally.
    // The return value is the dialog's own result, and take copies the chosen limits back into
    // rstn only when that result is 1.
    int showLimitDialog(qint32 kind, qint32 game, TKXZKCsmCntRgsRstnInfo& rstn) override {
        const TKXZKCsmCntEnv e = env_();
        // The level dialog needs the level dictionary. Without it, mark 1 matches none of the
        // later tests either and ends at the final return.
        if (rstn.csmctrgs_mark == kMarkLevels && form_.UsLevDic_LstMng) {
            TDlgCmRtLmtScrAsg dlg(form_.uiContext(), *form_.UsLevDic_LstMng);
            dlg.to_ShowAndSetData(game, &rstn);
            return take(dlg, dlg.rgslmtobj, rstn);
        }
        if (rstn.csmctrgs_mark == kMarkUsers) {
            TDlgCmRtLmtUIdAsg dlg(form_.uiContext(), e);
            dlg.to_ShowAndSetData(kind, &rstn);
            return take(dlg, dlg.rgslmtobj, rstn);
        }
        const TZKMFormGroups* groups = form_.groups();
        // Both the groups part of the main window and its group list may be null, so they are
        // tested before the dialog takes the list by reference.
        if (rstn.csmctrgs_mark == kMarkGroups && groups && groups->GrpInfo_LstMng()) {
            TDlgCmRtLmtGrpAsg dlg(form_.uiContext(), *groups->GrpInfo_LstMng(), groups->groupLogos());
            dlg.to_ShowAndSetData(&rstn);
            return take(dlg, dlg.rgslmtobj, rstn);
        }
        // No dialog was run and rstn is unchanged. The value differs from the 1 that stands for an
        // accepted choice.
        return 2;
    }
    bool sendCreate(const TKXZKCmCCreate& request) override { return area_.do_CsmCntCrt(request); }
    void buyMoney() override { form_.doPageUrl_BuyGold(); }
    // Tells the main window that the dialog kept under this type has closed. The type goes into
    // both message parameters.
    void dialogClosed(qint32 dlgtp) override { platform::sendMessage(form_, WM_DROP_KEPTDLG, dlgtp, dlgtp); }

private:
    // Runs a limit dialog and takes over its choice. The chosen object belongs to the dialog, so
    // it has to be copied here, before the caller's local dialog goes out of scope.
    int take(QDialog& dlg, const TKXZKCsmCntRgsRstnInfo& chosen, TKXZKCsmCntRgsRstnInfo& rstn) {
        const int result = form_.dialogs().showModelDlg_InCenter(dlg, true);
        if (result == 1) rstn = chosen;
        return result;
    }

    TZKMForm& form_;
    TFmZKAreaCsm& area_;
    std::function<TKXZKCsmCntEnv()> env_;
};

// Serves the information dialogs. Lookups, registration and injection go through the area, while
// the other operations are sent directly with a TKXZKCmCSender; most of those first test
// isManager, and the short-circuiting && then returns false without sending anything.
class IfHost final : public TDlgCsmCtIfHost {
public:
    IfHost(TZKMForm& form, TFmZKAreaCsm& area, std::function<TKXZKCsmCntEnv()> env)
        : form_(form), area_(area), env_(std::move(env)) {}
    TKXZKCsmCntEnv env() const override { return env_(); }
    TKXZKCsmCntClrInfo* record(const QString& cntid) override { return area_.get_CsmCntClrInfo(cntid); }
    bool doRgs(const QString& cntid, qint32 side, QString& noMoney) override {
        return area_.do_RgsCsmCnt(cntid, side, &noMoney);
    }
    bool doIjt(const QString& cntid, const QString& side, qint64 amount, QString& noMoney) override {
        return area_.do_IjtCsmCnt(cntid, side, amount, &noMoney);
    }
    void buyMoney() override { form_.doPageUrl_BuyGold(); }
    int showModal(QDialog& dlg) override { return form_.dialogs().showModelDlg_InCenter(dlg, true); }
    void dialogClosed(qint32 dlgtp) override { platform::sendMessage(form_, WM_DROP_KEPTDLG, dlgtp, dlgtp); }
    // Before a user record exists the answer is false, which also blocks the sends that depend on
    // it.
    bool isManager() const override { return form_.USER_INFO && form_.USER_INFO->ustype_IsZKCntMng(); }
    bool selfInCtGaming(const QString& cntid) const override { return area_.selfInCtGaming(cntid); }
    bool sendPreDel(const QString& cntid, const QString& reason) override {
        return isManager() && sender().dSnd_Cmc_MngPreDel(cntid, reason);
    }
    bool sendDestroy(const QString& cntid) override { return isManager() && sender().dSnd_Cmc_MngDestroy(cntid); }
    bool sendMngURgs(const QString& cntid, qint32 side, const QStringList& nicks) override {
        return isManager() && sender().dSnd_Cmc_MngURgsOpe(cntid, side, nicks);
    }
    // Finds the rooms in which the given games are held. The ids become hash keys for the hall's
    // lookup, so a repeated id counts once; without a hall the result is false and rooms stays
    // untouched.
    bool roomsOf(const QStringList& gmids, QList<qint32>& rooms) const override {
        const TFrameHall* hall = form_.hallFrame();
        QHash<QString, bool> games;
        for (const QString& id : gmids) games.insert(id, true);
        return hall && hall->get_RoomNumLst_ByGmid(&games, &rooms);
    }
    bool sendRmDel(const QString& cntid, const QList<qint32>& rooms) override {
        return isManager() && sender().dSnd_Cmc_MngRmDel(cntid, rooms);
    }
    bool sendNmOver(const QString& cntid) override { return sender().dSnd_CmC_GdbNmOver(cntid); }
    bool sendGmRdy(const QString& cntid, bool isdordy) override {
        return sender().dSnd_Cmc_PlgRdyOrNotGm(cntid, isdordy);
    }
    // Shows a contest's entry limits, with the same choice by mark as in the creation wizard. True
    // means that a dialog was shown, whatever it returned; false means that no dialog fits the
    // mark or that the list it needs is absent.
    bool showRgsLmt(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntRgsRstnInfo& rstn) override {
        const TKXZKCsmCntEnv e = env_();
        if (rstn.csmctrgs_mark == kMarkLevels && form_.UsLevDic_LstMng) {
            TDlgCmRtLmtScrInfo dlg(form_.uiContext(), e, *form_.UsLevDic_LstMng);
            dlg.to_ShowData(&rec, &rstn);
            form_.dialogs().showModelDlg_InCenter(dlg, true);
            return true;
        }
        if (rstn.csmctrgs_mark == kMarkUsers) {
            TDlgCmRtLmtUIdInfo dlg(form_.uiContext(), e);
            dlg.to_ShowData(&rec, &rstn);
            form_.dialogs().showModelDlg_InCenter(dlg, true);
            return true;
        }
        const TZKMFormGroups* groups = form_.groups();
        if (rstn.csmctrgs_mark == kMarkGroups && groups && groups->GrpInfo_LstMng()) {
            TDlgCmRtLmtGrpInfo dlg(form_.uiContext(), e, *groups->GrpInfo_LstMng(), groups->groupLogos());
            dlg.to_ShowData(&rec, &rstn);
            form_.dialogs().showModelDlg_InCenter(dlg, true);
            return true;
        }
        return false;
    }
    bool sendMngVd(const QString& cntid, qint32 opemark, const QList<qint32>& gpids) override {
        return isManager() && sender().dSnd_Cmc_MngVdCnt(cntid, opemark, gpids);
    }
    bool sendGmActv(const QString& cntid, bool isdoactv) override {
        return isManager() && sender().dSnd_Cmc_PlgActvGm(cntid, isdoactv);
    }
    bool sendSpcGtm(const QString& cntid, const QString& gtmlst) override {
        return isManager() && sender().dSnd_Cmc_MngSpcGtmLst(cntid, gtmlst);
    }
    bool sendSpcDws(const QString& cntid, qint32 dwcts) override {
        return isManager() && sender().dSnd_Cmc_MngSpcPlgDws(cntid, dwcts);
    }
    QString errorText(qint32 errcode) const override { return area_.errorText(errcode); }

private:
    // Built for each request from the main window's current transport and connection, so the host
    // itself holds on to neither.
    TKXZKCmCSender sender() const { return TKXZKCmCSender(form_.trsRoot(), form_.connection()); }

    TZKMForm& form_;
    TFmZKAreaCsm& area_;
    std::function<TKXZKCsmCntEnv()> env_;
};

// Serves the management dialog. Contest data comes from the area and the contest store, presence
// from the hall, and each operation is sent as its own request whose bool result reports on the
// sending; the outcome arrives later through the area's dRec_ methods.
class MngHost final : public TDlgCsmCntManageHost {
public:
    MngHost(TZKMForm& form, TFmZKAreaCsm& area, TKXZKCntGmMng& contests, std::function<TKXZKCsmCntEnv()> env)
        : form_(form), area_(area), contests_(contests), env_(std::move(env)) {}
    TKXZKCsmCntEnv env() const override { return env_(); }
    std::vector<TKXZKContestInfo*> ownContests() override { return contests_.store().get_AllCsmCntBSCInfo_SelfOwn(); }
    TKXZKContestInfo* baseInfo(const QString& cntid) override { return area_.get_CsmCntBaseInfo(cntid); }
    bool isOwn(const TKXZKContestInfo& contest) const override { return TKXZKCntListMng::is_SelfOwn(contest); }
    TKXZKCsmCntClrInfo* record(const QString& cntid) override { return area_.get_CsmCntClrInfo(cntid); }
    bool isOnline(const QString& usid) const override { return inHall(form_, usid); }
    // A user who is not in the hall's list, or any user while there is no hall, counts as not
    // playing.
    bool isPlaying(const QString& usid) const override {
        const TKXGoUserInfo* user = form_.hallFrame() ? form_.hallFrame()->get_UserInfo_InAll(usid) : nullptr;
        return user && user->user_act == kPlaying;
    }
    bool sendDetail(const QString& cntid) override {
        // The origin constant marks the request as coming from the management dialog; a request
        // from the contest list carries kFromList instead.
        return sender().dSnd_CmC_ApClrIf(usercontest::kFromManage, cntid);
    }
    bool sendStageOpe(const QString& cntid, qint32 ope) override { return sender().dSnd_CmC_Ope(cntid, ope); }
    // Uses the same request as IfHost::sendNmOver, so a change to it affects both dialogs.
    bool sendEndContest(const QString& cntid) override { return sender().dSnd_CmC_GdbNmOver(cntid); }
    bool sendStageInfo(const QString& cntid, const QString& text) override {
        return sender().dSnd_CmC_StgIfUpd(cntid, text);
    }
    bool sendAddIvt(const QString& cntid, const QString& amount, const QString& assign) override {
        // Sends the origin along with the amount. TFmZKAreaCsm::dRec_CmC_AddIvt compares its
        // clintmk with the same constant to tell this dialog's own additions from others.
        return sender().dSnd_CmC_AddIvt(cntid, usercontest::kFromManage, amount, assign);
    }
    bool sendUpdIvt(const QString& cntid, const QString& assign, qint32 least) override {
        return sender().dSnd_CmC_UpdIvt(cntid, assign, least);
    }
    bool sendRemoveEntrants(const QString& cntid, const QStringList& ids) override {
        return sender().dSnd_CmC_RgsUsUpd(cntid, ids);
    }
    bool sendMoveEntrants(const QString& cntid, qint32 from, qint32 to, const QStringList& ids) override {
        return sender().dSnd_CmC_RgsUsMove(cntid, from, to, ids);
    }
    bool sendPairingList(const QString& cntid, qint32 mark, const std::vector<TDbListStrPkg>& table) override {
        return sender().dSnd_CmC_CsVtbLst(cntid, mark, table);
    }
    bool sendPairingOpe(const QString& cntid, qint32 ope, bool sysstart, const QString& note,
                        const QStringList& gameids) override {
        return sender().dSnd_CmC_VtbOpe(cntid, ope, sysstart, note, gameids);
    }
    bool sendGameTime(const QString& cntid, qint32 all, qint32 step, qint32 snd, qint32 count) override {
        return sender().dSnd_CmC_GmTmUpd(cntid, all, step, snd, count);
    }
    int showModal(QDialog& dlg) override { return form_.dialogs().showModelDlg_InCenter(dlg, true); }
    void buyMoney() override { form_.doPageUrl_BuyGold(); }

private:
    TKXZKCmCSender sender() const { return TKXZKCmCSender(form_.trsRoot(), form_.connection()); }

    TZKMForm& form_;
    TFmZKAreaCsm& area_;
    TKXZKCntGmMng& contests_;
    std::function<TKXZKCsmCntEnv()> env_;
};

// What the dialogs show of the hall: its icons and who is online.
TKXZKCsmCntEnv withHall(TKXZKCsmCntEnv e, TZKMForm& form) {
    // The environment came in by value, so the additions here stay in the copy that is returned.
    e.sheetFonts = sheetFontsOf(form.uiContext().fonts);
    // Both functions hold the main window by reference, so an environment kept by a dialog may be
    // used only while the main window exists.
    e.listIcon = [&form](qint32 index) { return form.hallSide().listIcon(index); };
    e.isOnline = [&form](const QString& usid) { return inHall(form, usid); };
    return e;
}

}  // namespace

// Creates the three hosts while the area is still under construction. That works because the hosts
// only store the references and the function here; none of them calls back into the area before a
// dialog asks something.
TFmZKAreaCsm::TFmZKAreaCsm(TZKMForm& form, TKXZKCntGmMng& contests) : form_(form), contests_(contests) {
    // Each host gets its own copy of this function. It runs env() anew at every call and then adds
    // the hall's part.
    const auto dialogEnv = [this] { return withHall(env(), form_); };
    crtHost_ = std::make_unique<CrtHost>(form_, *this, dialogEnv);
    ifHost_ = std::make_unique<IfHost>(form_, *this, dialogEnv);
    mngHost_ = std::make_unique<MngHost>(form_, *this, contests_, dialogEnv);
}

// Defined here, where the host and dialog types are complete, because the unique_ptr members need
// complete types to delete what they own.
TFmZKAreaCsm::~TFmZKAreaCsm() = default;

// Contest managers have no limit. Anyone else must own fewer contests than the rules allow: with a
// limit of 3, owning 2 gives true, and owning 3 gives false with a message that names the 3. msg
// is written only when the answer is false.
bool TFmZKAreaCsm::is_SelfCanCrtMoreCt(QString& msg) const {
    const TKXGoUserInfo* me = self();
    if (me && me->ustype_IsZKCntMng()) return true;
    const TKXZKCsmCntEnv e = env();
    const qint32 most = e.rules.pmt_csmct_maxct;
    if (contests_.store().get_AllSelfOwnCsmCnt_Cnt(true) < most) return true;
    msg = e.fill("ZKCSMCT_MSG_MAXCSMCUT", {QString::number(most)});
    return false;
}

// True means that the name is taken. Both texts are emptied first, so a free name leaves nothing
// from an earlier check in them.
bool TFmZKAreaCsm::is_EqNameCsmCt(const QString& name, QString& msg, QString& suggestion) const {
    msg.clear();
    suggestion.clear();
    if (!contests_.is_EqNameCsmCt(name)) return false;
    QString free;
    // Tries numbered variants until one is free: if "Cup" and "Cup-1" are taken, the suggestion is
    // built from "Cup-2". The bound keeps the counter from overflowing.
    for (qint32 n = 1; n < std::numeric_limits<qint32>::max(); ++n) {
        free = name + QStringLiteral("-") + QString::number(n);
        if (!contests_.is_EqNameCsmCt(free)) break;
    }
    const TKXZKCsmCntEnv e = env();
    msg = e.fill("ZKCSMCT_MSG_EXEQNMCT", {name});
    suggestion = e.fill("ZKCSMCT_MSG_CRTCNMSG", {name, free});
    return true;
}

TDlgCsmCtCrt* TFmZKAreaCsm::getDlg_CsmCntCrt(qint32 kind) const {
    return form_.dialogs().getDlg_As<TDlgCsmCtCrt>(get_CsmCntCrtDlgTp(kind));
}

// Opens the wizard for a contest kind or brings the open one forward. The limit is tested before
// the dialog is looked up, so a user who has reached it gets the message even if a wizard is
// already open.
void TFmZKAreaCsm::toShowDlg_CsmCntCrt(qint32 kind) {
    const qint32 dgtp = get_CsmCntCrtDlgTp(kind);
    // Type 0 stands for a kind without a wizard, and nothing happens.
    if (dgtp == 0) return;
    QString msg;
    if (!is_SelfCanCrtMoreCt(msg)) {
        form_.Show_KXFMsgDlg(msg);
        return;
    }
    DialogAccess& access = form_.dialogs();
    TDlgCsmCtCrt* dlg = access.getDlg_OrCreate<TDlgCsmCtCrt>(
        dgtp, [this, kind] { return newCsmCtCrt(kind, form_.uiContext(), form_.queryBoxes(), *crtHost_); });
    if (!dlg) return;
    // A visible wizard is only restored, so it keeps its place on the screen instead of being
    // centred again.
    if (dlg->isVisible()) {
        access.showDlg_InRestore(dlg);
        return;
    }
    access.showDlg_InCenter(*dlg);
}

void TFmZKAreaCsm::toCloseDlg_CsmCntCrt(qint32 kind) {
    if (TDlgCsmCtCrt* dlg = getDlg_CsmCntCrt(kind)) dlg->close();
}

TDlgCsmCtIfInterface* TFmZKAreaCsm::getDlg_CsmCtIf(qint32 kind) const {
    return form_.dialogs().getDlg_As<TDlgCsmCtIfInterface>(get_CsmCntIfDlgTp(kind));
}

// Finds the information dialog of a kind and, as a side effect, brings it forward if it is
// visible. A hidden dialog is returned as it is, and the result may be null.
TDlgCsmCtIfInterface* TFmZKAreaCsm::kindDialog(qint32 kind) const {
    TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(kind);
    if (dlg && dlg->isVisible()) form_.dialogs().showDlg_InRestore(dlg);
    return dlg;
}

// The hall or its list may not exist, in which case the call does nothing.
void TFmZKAreaCsm::setContestListEnabled(bool enabled) {
    if (TFrameHall* hall = form_.hallFrame(); hall && hall->LstVw_CsmCnt_All)
        hall->LstVw_CsmCnt_All->setEnabled(enabled);
}

// Handles a request for details from the contest list. A record already held is shown at once;
// otherwise the details are requested, and the list stays disabled with the id in listWaiting_
// while the answer is due.
void TFmZKAreaCsm::doLstVw_ReqCsmClrInfo(const QString& cntid) {
    if (TKXZKCsmCntClrInfo* held = contests_.get_CsmCntClrInfo(cntid)) {
        listWaiting_.clear();
        setContestListEnabled(true);
        toShowDlg_CsmCntClrInfo2(held, false);
        return;
    }
    // An unknown contest is dropped before the list is disabled, since no request would follow
    // that could lead to enabling it again.
    if (!contests_.get_CsmCntBaseInfo(cntid)) return;
    setContestListEnabled(false);
    listWaiting_ = cntid;
    if (sender().dSnd_CmC_ApClrIf(usercontest::kFromList, cntid)) {
        form_.do_SysWaitDlg_Show(form_.langTexts().text(QStringLiteral("CAP_WAITMSG_DATAREQ")), true);
        return;
    }
    // Not sent: nothing will answer.
    listWaiting_.clear();
    setContestListEnabled(true);
}

// Fills the information dialog of the record's kind and shows it. With nddlgvsb set, only an
// existing dialog is refreshed: none is created, and a hidden one is not put on the screen by this
// method.
void TFmZKAreaCsm::toShowDlg_CsmCntClrInfo2(TKXZKCsmCntClrInfo* cntobj, bool nddlgvsb) {
    if (!cntobj) return;
    const qint32 kind = cntobj->zkcsmct_cttype;
    const qint32 dgtp = get_CsmCntIfDlgTp(kind);
    if (dgtp == 0) return;
    DialogAccess& access = form_.dialogs();
    TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(kind);
    if (!dlg && nddlgvsb) return;
    if (!dlg) {
        dlg = access.getDlg_OrCreate<TDlgCsmCtIfInterface>(
            dgtp, [this, kind] { return newCsmCtIf(kind, form_.uiContext(), form_.queryBoxes(), *ifHost_); });
    }
    if (!dlg) return;
    // Filled before it is shown, so the dialog does not appear with the contest it held before.
    dlg->to_ShowCntClrInfo(cntobj);
    if (dlg->isVisible())
        access.showDlg_InRestore(dlg);
    else if (!nddlgvsb)
        access.showDlg_InCenter(*dlg);
}

// ---- the management dialog

void TFmZKAreaCsm::toShowDlg_CsmCntManage() {
    // Unlike the wizards, this dialog is owned by the area itself, is created at first use and is
    // kept when it closes.
    if (!mngDlg_) mngDlg_ = std::make_unique<TDlgCsmCntManage>(form_.uiContext(), form_.queryBoxes(), *mngHost_);
    DialogAccess& access = form_.dialogs();
    if (mngDlg_->isVisible()) {
        access.showDlg_InRestore(mngDlg_.get());
        return;
    }
    access.showDlg_InCenter(*mngDlg_);
    // The contest list is loaded only when the dialog goes from hidden to shown. If it is already
    // visible, the early return above leaves its content alone.
    mngDlg_->ini_AllSelfOwnCnt();
}

// Gives up ownership before anything else, so mngDlg_ is null at once and the next opening creates
// a new dialog. deleteLater postpones the destruction to the event loop, which allows a call from
// one of the dialog's own handlers.
void TFmZKAreaCsm::doFree_MngDlg() {
    if (!mngDlg_) return;
    TDlgCsmCntManage* dlg = mngDlg_.release();
    dlg->hide();
    dlg->deleteLater();
}

// Forgets the requests still waiting for an answer and the pending action. Open dialogs and the
// hosts are not affected.
void TFmZKAreaCsm::reset() {
    listWaiting_.clear();
    pendingContest_.clear();
    pendingAct_ = nullptr;
    crtAsked_.clear();
}

// Returns the management dialog only if it exists, the contest is known and the own user owns it.
// The dialog need not be visible, so receivers also update a hidden one.
TDlgCsmCntManage* TFmZKAreaCsm::mngOwn(const QString& cntid) const {
    const TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    return mngDlg_ && base && TKXZKCntListMng::is_SelfOwn(*base) ? mngDlg_.get() : nullptr;
}

void TFmZKAreaCsm::mngError(qint32 errcode) {
    // The dialog must be visible here, otherwise the error would go to a hidden window and the
    // user would not see it.
    if (mngDlg_ && mngDlg_->isVisible())
        mngDlg_->dNtRec_CmC_OpeErr(errcode);
    else
        showError(errcode);
}

void TFmZKAreaCsm::dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid,
                                   const QString& ivtusnick, qint32 ivtcount, const QString& assigwin) {
    // The addition counts as the dialog's own only if it was sent from the management dialog and
    // the user id is that of the own user.
    const bool own = clintmk == usercontest::kFromManage && self() && self()->user_id == ivtusid;
    TDlgCsmCntManage* mng = own ? mngOwn(cntid) : nullptr;
    if (!mng) {
        dNtRec_CmC_AddIvtOk(cntid, ivtusid, ivtusnick, ivtcount, assigwin);
        return;
    }
    // This path does not go through dNtRec_CmC_AddIvtOk, so the addition is entered into the held
    // record here, before the dialog is told.
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) {
        const TKXZKCsmCntJnVntInfo ijt{ivtusid, ivtusnick, ivtcount, assigwin};
        record->add_OneIjtInfo(&ijt);
    }
    mng->dRec_CmC_AddIvt(cntid);
}

void TFmZKAreaCsm::dRec_CmC_UpdIvtErr(qint32 errcode) { mngError(errcode); }

// Passes a stage operation first to the general receiver, then to the management dialog, and looks
// up the contest for the hall notice only after both.
void TFmZKAreaCsm::dRec_CmC_Ope(const TKXZKCmCStgOpe& ope) {
    dNtRec_CmC_FSOpeOk(ope);
    if (TDlgCsmCntManage* mng = mngOwn(ope.cntid)) mng->dNtRec_CmC_Ope(ope.cntid);
    // The two constants are equal by value only: one is compared with the operation mark, the
    // other with the contest's current stage.
    constexpr qint32 kStart = 3, kPlayStage = 3;
    if (ope.opemark != kStart) return;
    // A started league the own user plays in is announced in the hall.
    const TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(ope.cntid);
    TFrameHall* hall = form_.hallFrame();
    if (base && hall && base->zkcnt_type == ZKCNT_TYPE_PSPLG && base->zkcnt_selfinct &&
        base->zkcnt_nowstage == kPlayStage && base->zkcnt_stg_Isactive)
        hall->add_HallInfo(form_.webMsgUtil().get_CsmCntPlgInfo(base->zkcnt_seqid, base->zkcnt_name));
}

void TFmZKAreaCsm::dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemark, const QStringList& mvuslst) {
    // The general receiver handles each removal; the management dialog is told afterwards, and
    // only for a contest of the own user.
    dNtRec_CmC_RgsUsUpd(cntid, mvuslst);
    TDlgCsmCntManage* mng = mngOwn(cntid);
    if (!mng) return;
    // Mark 1: the removal came from another client of the own user.
    if (opemark == 1)
        mng->do_FreshRgsUsLst(cntid);
    else
        mng->dRec_CmC_RgsUsUpd(cntid);
}

void TFmZKAreaCsm::dRec_CmC_RgsUsUpdErr(qint32 errcode) { mngError(errcode); }


void TFmZKAreaCsm::dRec_CmC_CsToNextRnd(const QString& cntid, const std::vector<TKXZKCntUsVsTableInfo>& newvtblst) {
    // The new pairings go to the general receiver before the management dialog hears of the next
    // round.
    dNtRec_CmC_CsToNextRnd(cntid, newvtblst);
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_NextRound(cntid);
}
