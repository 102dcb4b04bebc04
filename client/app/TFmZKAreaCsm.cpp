/*
 * Keeps user-created contests in step with the server and sends the own user's requests about
 * them. Each contest has a short base entry, shown in the lists, and a detailed record that is
 * fetched on demand. A request runs at once when the record is held; otherwise it is parked until
 * rec_OneCsmCntClrInfo delivers the record. Event handlers change the base entry first, then the
 * record if there is one, and tell the open dialogs last, because those read the stored data. Rule
 * checks and record changes go through a short-lived TKXZKCsmCntClrOpe built over the record and a
 * fresh env().
 */
#include "TFmZKAreaCsm.h"

#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"

#include "client/usercontest/dialogs/CDlgCsmCtCrt.h"
#include "client/usercontest/dialogs/CDlgCsmCntManage.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"
#include "CZKMForm.h"
#include "ContestWebViews.h"
#include "TFmZKArea.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/CKXWebBSUtil.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/SharedModelServices.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntFndMng.h"
#include "platform/LanguageTexts.h"

#include <limits>
#include <utility>

namespace {

// A refusal with this code does more than show a text: it also sets the held record's
// zkcsmct_gdbrgsstus to the state below.
constexpr qint32 kRegistrationClosed = 17018;
constexpr qint32 kRgsClosedState = 3;
// The play-on question closes itself as a refusal after this many seconds.
constexpr qint32 kPlgQuestionSeconds = 20;

}  // namespace

// Gathers what the rule checks need: texts, contest rules, the own user and lookups by id. It is
// built anew for each operation, so it reflects the user and rules of that moment. While the form
// has no rule set, defaultRules_ stands in. The lookups capture this object, so an env must not
// outlive it.
TKXZKCsmCntEnv TFmZKAreaCsm::env() const {
    const TKXZKContestDftRuleValues& rules = form_.CNTRULE_DIC ? *form_.CNTRULE_DIC : defaultRules_;
    TKXZKCsmCntEnv e{form_.langTexts(), rules, self(), {}, {}, {}};
    e.baseInfo = [this](const QString& id) -> const TKXZKContestInfo* { return contests_.get_CsmCntBaseInfo(id); };
    e.clrInfo = [this](const QString& id) { return contests_.get_CsmCntClrInfo(id); };
    e.groupName = [](qint32 id) { return platform::model::sharedModelServices().get_GroupName(id); };
    return e;
}

TKXZKCmCSender TFmZKAreaCsm::sender() const { return TKXZKCmCSender(form_.trsRoot(), form_.connection()); }

const TKXGoUserInfo* TFmZKAreaCsm::self() const { return form_.USER_INFO.get(); }

TKXZKContestInfo* TFmZKAreaCsm::get_CsmCntBaseInfo(const QString& cntid) { return contests_.get_CsmCntBaseInfo(cntid); }

TKXZKCsmCntClrInfo* TFmZKAreaCsm::get_CsmCntClrInfo(const QString& cntid) { return contests_.get_CsmCntClrInfo(cntid); }

bool TFmZKAreaCsm::selfInCtGaming(const QString& cntid) const { return contests_.store().get_SelfInCtGaming(cntid); }

// Passes the changed base entry to every list model of user-created contests. A null entry is
// ignored, so callers may pass a lookup result directly.
void TFmZKAreaCsm::refreshLists(TKXZKContestInfo* base) {
    if (!base) return;
    for (int i = 0; i < contests_.csmModelCount(); ++i) contests_.csmModel(i).lstvw_addCsmCntInfo(base, true);
}

// Builds an entrant from the few fields an event carries. Country and group come from the own
// user's data when the id is his, otherwise from the hall's user list. For a user found in
// neither, both fields keep their defaults.
TKXZKCsmCntUserInfo TFmZKAreaCsm::newEntrant(const QString& usid, const QString& usnick, qint32 side) const {
    TKXZKCsmCntUserInfo e;
    e.csmctuser_id = usid;
    e.csmctuser_nick = usnick;
    e.csmctuser_appwhich = QString::number(side);
    // The own user is tried first, so his entry does not depend on the hall frame being there.
    const TKXGoUserInfo* user = self() && self()->user_id == usid ? self() : nullptr;
    if (!user && form_.hallFrame()) user = form_.hallFrame()->get_UserInfo_InAll(usid);
    if (user) {
        e.csmctuser_ctyid = user->user_countryid;
        e.csmctuser_grpid = user->user_orgid;
    }
    return e;
}

// Shows the message for an error code. The lookup is a method of the operation object, which needs
// a record, so an empty one is supplied. A code without a text gives the general failure message.
void TFmZKAreaCsm::showError(qint32 errcode) const {
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrInfo none;
    const QString text = TKXZKCsmCntClrOpe(none, e).getCsmOpe_ErrMsg(errcode);
    form_.Show_KXFMsgDlg(text.isEmpty() ? form_.langTexts().text(QStringLiteral("MSG_OPE_FAIL")) : text);
}

// ---- registering

TKXZKCsmCntClrInfo* TFmZKAreaCsm::heldDetail(const QString& cntid) {
    // A detail record counts as held only while its base entry is known too.
    return contests_.get_CsmCntBaseInfo(cntid) ? contests_.get_CsmCntClrInfo(cntid) : nullptr;
}

// Runs act on the contest's record, now or when it arrives. True from the second path means only
// that the record was asked for, not that act succeeded. There is a single waiting slot, so a
// later call for another contest replaces an action still waiting.
bool TFmZKAreaCsm::withDetail(const QString& cntid, std::function<bool(TKXZKCsmCntClrInfo&)> act) {
    if (!contests_.get_CsmCntBaseInfo(cntid)) return false;
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) return act(*record);
    // The action is stored before the request goes out, so the answer finds it in place.
    pendingContest_ = cntid;
    pendingAct_ = std::move(act);
    // kFromList matters here: dRec_CmC_ApClrIf_Err clears the waiting action only for refusals
    // with that mark.
    return sender().dSnd_CmC_ApClrIf(usercontest::kFromList, cntid);
}

// Registers the own user on a side. The result is false for an invalid side, an unknown contest, a
// failed check or a request that was not sent.
bool TFmZKAreaCsm::do_RgsCsmCnt(const QString& cntid, qint32 side, QString* noMoney) {
    if (!usercontest::isSide(side)) return false;
    // A record held is used at once; one asked for comes later, with no caller to tell.
    if (TKXZKCsmCntClrInfo* record = heldDetail(cntid)) return sendRegistration(*record, side, noMoney);
    // The delayed call passes null instead of noMoney, because the caller's string may be gone
    // when the record arrives. A shortage is then shown in a message box.
    return withDetail(cntid,
                      [this, side](TKXZKCsmCntClrInfo& record) { return sendRegistration(record, side, nullptr); });
}

// Puts money on a side of a contest. It follows the same two paths as do_RgsCsmCnt, but an unknown
// contest is reported to the user instead of only returning false.
bool TFmZKAreaCsm::do_IjtCsmCnt(const QString& cntid, const QString& side, qint64 amount, QString* noMoney) {
    if (!contests_.get_CsmCntBaseInfo(cntid)) {
        form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("USGP_CNT_SCRDATALOSE")));
        return false;
    }
    if (TKXZKCsmCntClrInfo* record = heldDetail(cntid)) return sendInvestment(*record, side, amount, noMoney);
    return withDetail(cntid, [this, side, amount](TKXZKCsmCntClrInfo& record) {
        return sendInvestment(record, side, amount, nullptr);
    });
}

// With a string to fill, the text goes to the caller, who decides how to present it; without one
// it is shown here.
void TFmZKAreaCsm::lackOfMoney(const QString& text, QString* noMoney) const {
    if (noMoney)
        *noMoney = text;
    else
        form_.Show_KXFMsgDlg(text);
}

// Makes all checks on an investment and sends it only when every one passes. A failed check has
// already been reported, or handed over through noMoney, when false comes back.
bool TFmZKAreaCsm::sendInvestment(TKXZKCsmCntClrInfo& record, const QString& side, qint64 amount, QString* noMoney) {
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe ope(record, e);
    QString msg;
    // msg is captured by reference, so the box shows whatever the latest check wrote, or the
    // general failure text if it wrote nothing.
    const auto refuse = [this, &msg] {
        form_.Show_KXFMsgDlg(msg.isEmpty() ? form_.langTexts().text(QStringLiteral("MSG_OPE_FAIL")) : msg);
        return false;
    };
    // The contest must be known, not over and in its registration stage.
    const TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(record.zkcsmct_seqid);
    // The order matters: the null test comes first because the later tests read base, and a
    // finished contest is told as over, not as outside its registration stage.
    const char* stageRefusal = !base                            ? "USGP_CNT_SCRDATALOSE"
                               : base->get_CsmCtSStr_IsOver()   ? "ZKCSMCT_MSG_SLCTOV"
                               : !base->get_CsmCtSStr_IsInRgs() ? "ZKCSMCT_MSG_IVTINRGS"
                                                                : nullptr;
    if (stageRefusal) {
        msg = form_.langTexts().text(QLatin1String(stageRefusal));
        return refuse();
    }
    if (!ope.can_ThirdIjtCt()) {
        // can_ThirdIjtCt gives no text of its own, so the message is taken from the error table.
        msg = ope.getCsmOpe_ErrMsg(17012);
        return refuse();
    }
    // The amount, the own money, then the side.
    if (!TKXZKCsmCntFndMng::chk_IjtAdd_IsOk(amount, e, msg)) return refuse();
    // A shortage does not go through refuse(), so that a caller who passed noMoney can react to it
    // differently from a rule refusal.
    if (!TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(amount, e, msg)) {
        lackOfMoney(msg, noMoney);
        return false;
    }
    if (!ope.chk_SelfIjt_IsOk(side, amount, msg)) return refuse();
    return sender().dSnd_CmC_AddIvt(record.zkcsmct_seqid, usercontest::kFromList, QString::number(amount), side);
}

// Checks the side and the fee, collects personal details where they are required, and sends the
// registration. The entrant is not added here; that happens when dNtRec_CmC_AppJnCtOk arrives.
bool TFmZKAreaCsm::sendRegistration(TKXZKCsmCntClrInfo& record, qint32 side, QString* noMoney) {
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe ope(record, e);
    QString msg;
    if (!ope.chk_ToRgsCsmct(side, msg)) {
        form_.Show_KXFMsgDlg(msg.isEmpty() ? form_.langTexts().text(QStringLiteral("MSG_OPE_FAIL")) : msg);
        return false;
    }
    // The fee comes from the own copper: too little offers to buy money.
    const qint64 fee = record.zkcsmct_rstfee;
    // A contest without a fee skips the money check. With a fee of 12000 and less copper than
    // that, the text names the 12000, split for reading, and nothing is sent.
    if (fee > 0 && !TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(fee, e, msg)) {
        lackOfMoney(e.fill("ZKCSMCT_RLM_NOMONY", {TKXGoUtils::to_splitMoneyStr(fee)}), noMoney);
        return false;
    }
    // A league may ask every entrant for his personal details.
    // The dialog is modal: the record may go while it shows, so only its id is used after it.
    const QString cntid = record.zkcsmct_seqid;
    // Stays empty unless the contest is of kind 16 and asks for details, so other registrations
    // carry no personal data.
    QStringList attached;
    if (record.zkcsmct_cttype == 16 && record.zkcsmct_NdRgsAttInfo) {
        // Any result other than 1 stops the registration silently, as the user closed the dialog
        // himself. The pointer is tested as well because the entries are read from the dialog
        // afterwards.
        if (form_.doShowDlg_CtRgsAtIf(record.zkcsmct_chstype, getDlg_CsmCtIf(16)) != 1 || !form_.Dlg_CtRgsAtIf)
            return false;
        // The record is looked up again after the modal dialog. If the contest went in the
        // meantime, the user is told and nothing is sent.
        if (!contests_.get_CsmCntClrInfo(cntid)) {
            form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("USGP_CNT_SCRDATALOSE")));
            return false;
        }
        const TDlgCsmCtRgsAtcIf& d = *form_.Dlg_CtRgsAtIf;
        // The receiver gets these as a plain list, so their positions carry the meaning and the
        // order must stay.
        attached = {d.us_name, d.us_phone, d.us_ctid, d.us_sclev, d.us_area, d.us_address};
    }
    return sender().dSnd_CmC_AppRgs(cntid, side, attached);
}

// Asks for a stage operation on a contest. It needs the record already held and, unlike
// registering, does not fetch a missing one but returns false without a message.
bool TFmZKAreaCsm::do_CsmStgOpe(const QString& cntid, qint32 opemark) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return false;
    const TKXZKCsmCntEnv e = env();
    QString msg;
    if (!TKXZKCsmCntClrOpe(*record, e).can_StgOpe(opemark, msg)) {
        form_.Show_KXFMsgDlg(msg.isEmpty() ? form_.langTexts().text(QStringLiteral("MSG_OPE_FAIL")) : msg);
        return false;
    }
    return sender().dSnd_CmC_Ope(cntid, opemark);
}

// ---- creation and details

bool TFmZKAreaCsm::do_CsmCntCrt(const TKXZKCmCCreate& request) {
    // The kind is noted only once the request is out. The note and the wait dialog last until
    // rec_NewCsmCtBaseInfo or dRec_CmC_AppCrt_Err ends them.
    if (!sender().dSnd_CmC_AppCrt(request)) return false;
    crtAsked_.insert(request.cmctp);
    form_.do_SysWaitDlg_Show(form_.langTexts().text(QStringLiteral("CAP_WAITMSG_DATAUPD")), true);
    return true;
}

// Takes in a contest's base entry, whether it was just created by someone or listed at login. The
// pane and the management dialog get every one; the steps after that are only for the answer to an
// own creation request.
void TFmZKAreaCsm::rec_NewCsmCtBaseInfo(const TKXZKContestInfo& cmcobj) {
    const TKXZKContestInfo* held = contests_.add_NewCsmCtBaseInfo(&cmcobj, true);
    if (!held) return;
    // Every user's contest pane announces the new contest.
    if (TFrameHall* hall = form_.hallFrame(); hall && hall->SWebBws_ZKCntTopInfo) {
        const TKXWebContestInfo view = ContestWebViews::contest(*held);
        hall->SWebBws_ZKCntTopInfo->add_WebShowMsg(form_.webMsgUtil().get_CsmCntHtmlStr(&view));
    }
    if (mngDlg_) mngDlg_->AddOneSelfCmcBaseIf(contests_.get_CsmCntBaseInfo(cmcobj.zkcnt_seqid));
    const TKXGoUserInfo* me = self();
    // The own user counts as owner when either the id or the nick matches.
    if (!me || (cmcobj.zkcnt_csm_ownusid != me->user_id && cmcobj.zkcnt_csm_ownusnick != me->user_nickname)) return;
    // Own contests listed at login come the same way: only the answer to
    // the own request is a creation.
    if (crtAsked_.erase(cmcobj.zkcnt_type) == 0) return;
    form_.do_SysWaitDlg_Close(true);
    // The creation dialog is closed before the success message, so the message does not appear
    // over a finished form.
    toCloseDlg_CsmCntCrt(cmcobj.zkcnt_type);
    form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ZKCSMCT_MSG_CRTOK")));
    // The new contest is shown at once.
    doLstVw_ReqCsmClrInfo(cmcobj.zkcnt_seqid);
}

// Ends a refused creation. The note for the kind is removed first, so a later contest of that kind
// is not mistaken for the answer.
void TFmZKAreaCsm::dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd) {
    crtAsked_.erase(cnttype);
    form_.do_SysWaitDlg_Close(true);
    TDlgCsmCtCrt* wizard = getDlg_CsmCntCrt(cnttype);
    // A refusal belongs in the creation dialog while that is on screen, where the entries can
    // still be corrected; otherwise the main form shows it.
    if (!wizard || !wizard->isVisible()) {
        showError(errcd);
        return;
    }
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrInfo none;
    wizard->Show_NPMsgDlg(TKXZKCsmCntClrOpe(none, e).getCsmOpe_ErrMsg(errcd), 20);
}

// Stores a detail record and then serves whatever waited for it: the list's information dialog, a
// parked action and the management dialog. The stored copy is handed on, never the message's own
// object.
void TFmZKAreaCsm::rec_OneCsmCntClrInfo(qint32 reqidx, const TKXZKCsmCntClrInfo& cmclrobj) {
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrInfo* held = contests_.get_CsmCntClrInfo(cmclrobj.zkcsmct_seqid);
    if (held) {
        // A held record is updated in place, so pointers to it stay usable; only an unknown
        // contest gets a new record, which is then filled.
        TKXZKCsmCntClrOpe(*held, e).update_CsmCtInfo(&cmclrobj);
    } else if ((held = contests_.add_OneCsmCntClrInfo(&cmclrobj))) {
        TKXZKCsmCntClrOpe(*held, e).copy_CsmCtInfo(cmclrobj);
    }
    if (reqidx == usercontest::kFromList) form_.do_SysWaitDlg_Close(true);
    // The id must match, so a late answer for a contest chosen earlier does not open its dialog.
    if (held && reqidx == usercontest::kFromList && listWaiting_ == held->zkcsmct_seqid) {
        listWaiting_.clear();
        toShowDlg_CsmCntClrInfo2(held, false);
    }
    if (held && pendingAct_ && pendingContest_ == held->zkcsmct_seqid) {
        // The action is taken out of the slot before it runs. It may show a modal dialog or park a
        // new action, and clearing the slot afterwards would lose that one.
        const auto act = std::exchange(pendingAct_, nullptr);
        pendingContest_.clear();
        act(*held);
    }
    if (TDlgCsmCntManage* mng = held ? mngOwn(held->zkcsmct_seqid) : nullptr) mng->rec_OneCsmCntClrInfo(held);
    // A ladder contest that lists the own user is his, wherever he entered it.
    if (held && held->zkcsmct_cttype == 16 && self() && held->get_OneRgsUsInfo(self()->user_id))
        if (TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(held->zkcsmct_seqid)) base->zkcnt_selfinct = true;
    if (held) setContestListEnabled(true);
}

// The refusal carries no contest id, so everything that waits for a record is dropped and the list
// is enabled again. Requests with another mark are not handled here.
void TFmZKAreaCsm::dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd) {
    if (reqidx != usercontest::kFromList) return;
    pendingContest_.clear();
    pendingAct_ = nullptr;
    listWaiting_.clear();
    setContestListEnabled(true);
    form_.do_SysWaitDlg_Close(true);
    showError(errcd);
}

// ---- registration and investment events

void TFmZKAreaCsm::dNtRec_CmC_AppJnCtOk(const QString& cntid, const QString& usid, const QString& usnick,
                                        qint32 appjnwhich) {
    // A user has joined a contest. Count and own-participation flag live in the base entry and are
    // updated even when no detail record is held; the entrant himself goes only into a record.
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!base) return;
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    const bool isSelf = self() && self()->user_id == usid;
    // The count stops at the largest qint32 value instead of overflowing.
    if (base->zkcnt_usercount < std::numeric_limits<qint32>::max()) ++base->zkcnt_usercount;
    if (isSelf) base->zkcnt_selfinct = true;
    refreshLists(base);
    if (!record) return;
    const TKXZKCsmCntEnv e = env();
    const TKXZKCsmCntUserInfo entrant = newEntrant(usid, usnick, appjnwhich);
    TKXZKCsmCntClrOpe(*record, e).add_OneRgsUsInfo(&entrant, true);
    showChangedLists(*record);
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->reFresh_RgsUsList();
    if (!isSelf) return;
    // Told last, so the dialog already finds the new entrant in the record.
    if (TDlgCsmCtIfInterface* dlg = kindDialog(record->zkcsmct_cttype)) dlg->doRec_AppRgsCtOk();
}

// The record's registration state is corrected before the dialog hears of the refusal, so it does
// not read the old state.
void TFmZKAreaCsm::dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode) {
    dNtRec_CmC_AppJnCtErr(cntid, errcode);
    if (const TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid))
        if (TDlgCsmCtIfInterface* dlg = kindDialog(base->zkcnt_type)) dlg->doRec_AppRgsCtErr(errcode);
}

// The refusal is told by the information dialog.
void TFmZKAreaCsm::dNtRec_CmC_AppJnCtErr(const QString& cntid, qint32 errcode) {
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid); record && errcode == kRegistrationClosed)
        record->zkcsmct_gdbrgsstus = kRgsClosedState;
}

// An investment was accepted. It is entered in the record for everyone, but the information dialog
// is told only when the own user put money into someone else's contest.
void TFmZKAreaCsm::dNtRec_CmC_AddIvtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                                       qint32 ivtcount, const QString& assigwin) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    // The owner's own money goes into the fund; others' into their entries.
    const TKXZKCsmCntJnVntInfo ijt{ivtusid, ivtusnick, ivtcount, assigwin};
    record->add_OneIjtInfo(&ijt);
    showChangedLists(*record);
    if (!self() || self()->user_id != ivtusid) return;
    if (record->zkcsmct_owuserid == ivtusid) return;
    if (TDlgCsmCtIfInterface* dlg = kindDialog(record->zkcsmct_cttype))
        dlg->doRec_IjtCtOk(cntid, ivtusid, ivtusnick, QString::number(ivtcount), assigwin);
}

void TFmZKAreaCsm::dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode) {
    const TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    // clintmk is the mark sent with the request and tells which dialog asked, so the refusal
    // returns there. The management dialog must be visible, otherwise the main form shows the
    // text.
    if (clintmk == usercontest::kFromManage) {
        if (mngDlg_ && mngDlg_->isVisible())
            mngDlg_->dRec_CmC_AddIvtErr(errcode);
        else
            showError(errcode);
        return;
    }
    if (TDlgCsmCtIfInterface* dlg = kindDialog(record->zkcsmct_cttype)) dlg->doRec_IjtCtErr(cntid, errcode);
}

// The owner has opened his contest to investment, or changed its terms: the side to win and the
// smallest amount.
void TFmZKAreaCsm::dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct) {
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) {
        record->zkcsmct_pmtjnvnt = true;
        record->zkcsmct_owasgwin = assigwin;
        record->zkcsmct_injetmin = minvtct;
        // An information dialog showing the contest shows the new terms.
        TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(record->zkcsmct_cttype);
        // The dialog of this kind may be hidden or show another contest; it is refreshed only if
        // neither is the case.
        if (dlg && dlg->isVisible() && dlg->get_CsmCntSeqId() == cntid) dlg->doRefresh_SelCnt();
    }
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_UpdIvt(cntid);
}

// ---- stages, entrants and rounds

void TFmZKAreaCsm::dNtRec_CmC_FSOpeOk(const TKXZKCmCStgOpe& ope) {
    // Applies a stage operation to the base entry and the record. Both get the same corrected
    // round, so lists and dialogs agree.
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(ope.cntid);
    if (!base) return;
    // For kind 11, mark 3 sets the round back to 0 whatever the message says: with ctnowtrn 4 the
    // stored round is 0. In all other cases the 4 is kept.
    const qint32 round = base->zkcnt_type == 11 && ope.opemark == 3 ? 0 : ope.ctnowtrn;
    base->zkcnt_nowstage = ope.ctnowstg;
    base->zkcnt_CtRound = round;
    base->zkcnt_stg_Isactive = ope.stgisactv;
    base->zkcnt_Isactive = ope.stgisactv;
    // For kind 16, mark 1 allows further registrations and mark 2 ends them; other marks leave the
    // flag as it was.
    if (base->zkcnt_type == 16 && (ope.opemark == 1 || ope.opemark == 2)) base->zkcnt_canrgsmore = ope.opemark == 1;
    refreshLists(base);
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(ope.cntid)) {
        const TKXZKCsmCntEnv e = env();
        TKXZKCsmCntClrOpe(*record, e).doRfsh_CntStgOpe(ope.opemark, ope.ctnowstg, round, ope.stgisactv, ope.gpgsetord);
        showChangedLists(*record);
    }
}

void TFmZKAreaCsm::dRec_CmC_OpeError(const QString& cntid, qint32, qint32 errcode) {
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid); record && errcode == kRegistrationClosed)
        record->zkcsmct_gdbrgsstus = kRgsClosedState;
    mngError(errcode);
}

void TFmZKAreaCsm::dNtRec_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!base) return;
    // Computed in 64 bits and held at 0 or above: 3 counted entrants less 5 removed ones gives 0,
    // not -2.
    base->zkcnt_usercount = qint32(std::max<qint64>(0, qint64(base->zkcnt_usercount) - mvuslst.size()));
    refreshLists(base);
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) {
        const TKXZKCsmCntEnv e = env();
        TKXZKCsmCntClrOpe(*record, e).del_SomeRgsUsInfo(mvuslst);
    }
}

// The server sends the new pairings but not the round number, so the round is counted up here by
// one.
void TFmZKAreaCsm::dNtRec_CmC_CsToNextRnd(const QString& cntid, const std::vector<TKXZKCntUsVsTableInfo>& newvtblst) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!base) return;
    if (base->zkcnt_CtRound < std::numeric_limits<qint32>::max()) ++base->zkcnt_CtRound;
    refreshLists(base);
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    // Copied from the base entry rather than counted separately, so the two cannot drift apart.
    record->zkcsmct_nowround = base->zkcnt_CtRound;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe(*record, e).upd_NowVtbList_NextRnd(newvtblst);
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->addLstVw_CntInfo(base);
}

void TFmZKAreaCsm::dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark,
                                       const std::vector<TKXZKCntUsVsTableInfo>& newvtblst,
                                       const std::vector<TDbListStrPkg>& usgmvtlst) {
    // Both parts are required, because the mark belongs to the base entry and the pairings to the
    // record. Without either, nothing is changed.
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!base || !record) return;
    base->zkcnt_csm_usvtbmrk = opmark;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe ope(*record, e);
    // Only kind 14 keeps this extra list, and it is brought up to date before the pairings.
    if (record->zkcsmct_cttype == 14) ope.upd_UsOrdVtInfo(usgmvtlst);
    ope.upd_NowVtbList(newvtblst);
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_CsVtbLstOk(cntid, opmark);
}

void TFmZKAreaCsm::dRec_CmC_VtbOpe(const TKXZKCmCVtbOpe& ope) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(ope.cntid);
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(ope.cntid);
    if (!base || !record) return;
    // Mark 5 removes the games themselves, so they leave the contest area before the pairings that
    // refer to them are changed.
    if (ope.opmark == 5) form_.zkArea().zkcnt_Rec_JSGameDelLst_PS(ope.cntid, true, ope.gmidlst);
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe(*record, e).upd_LstVtInfo(ope.opmark, ope.gmidlst);
    if (TDlgCsmCntManage* mng = mngOwn(ope.cntid)) mng->dRec_CmC_VtbOpe(ope.cntid, ope.issysauto);
}

void TFmZKAreaCsm::dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!base) return;
    base->zkcnt_stginfo = newstgif;
    // The stage text is held twice, in the base entry and in the record, and both copies must
    // follow.
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) record->zkcsmct_stgnote = newstgif;
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_StgIfUpd(cntid, newstgif);
}

void TFmZKAreaCsm::dRec_CmC_GmTmUpd(const QString& cntid, const TKXOrvanGmTmMng& tmrule) {
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) {
        // The four time values are copied singly, so the rest of the record's time rule stays
        // untouched.
        record->zkcsmct_tmrule.tm_all = tmrule.tm_all;
        record->zkcsmct_tmrule.tm_stp = tmrule.tm_stp;
        record->zkcsmct_tmrule.tm_scnd = tmrule.tm_scnd;
        record->zkcsmct_tmrule.tm_scount = tmrule.tm_scount;
    }
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_GmTmUpd(cntid);
}

// Marks a contest as over and stores its winner. It updates data and lists only; dialogs are told
// by the variant with overmark, which calls this first.
void TFmZKAreaCsm::dNtRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!base) return;
    base->zkcnt_nowstage = usercontest::kStageOver;
    base->zkcnt_stg_Isactive = false;
    base->zkcnt_winner = winner;
    refreshLists(base);
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) {
        const TKXZKCsmCntEnv e = env();
        TKXZKCsmCntClrOpe ope(*record, e);
        ope.doStgOpe_PreDel();
        ope.upd_CsmCtResult(winner, winscr);
    }
}

void TFmZKAreaCsm::dNtRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!base) return;
    base->doStgOpe_PreDel(predelnote);
    refreshLists(base);
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe(*record, e).doStgOpe_PreDel(predelnote);
    showChangedLists(*record);
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_PreDel(cntid);
}

// The manager's answer does the same work as the general notice and then confirms the result in
// his dialog.
void TFmZKAreaCsm::dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote) {
    dNtRec_Cmc_MngPreDelOk(cntid, predelnote);
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid)) dlg->doRec_Mng_CtPreDelOk(cntid, predelnote);
}

void TFmZKAreaCsm::dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode) {
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid))
        dlg->doRec_Mng_CtPreDelErr(cntid, errcode);
    else
        showError(errcode);
}

void TFmZKAreaCsm::dRec_Cmc_MngDestroyOk(const QString& cntid) {
    // Any user's dialog showing the contest closes before its records go.
    if (const TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid)) {
        // Looked up directly and not through mngDlg_Showing, which gives a dialog to contest
        // managers only.
        TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(base->zkcnt_type);
        if (dlg && dlg->get_CsmCntSeqId() == cntid) {
            dlg->doDel_CsmCtClrIf();
            form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ZKCSMCT_MSG_CTDEL")));
        }
    }
    if (mngDlg_) mngDlg_->dRec_OneCntDel(cntid);
    // Comes last, because the steps above still look the contest up by its id.
    contests_.del_OneCsmContBaseInfo(cntid);
}

void TFmZKAreaCsm::dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode) {
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid))
        dlg->doRec_Mng_CtDestroyErr(cntid, errcode);
    else
        showError(errcode);
}

void TFmZKAreaCsm::dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                                       const QStringList& unklstfa) {
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid))
        dlg->doRec_Mng_URgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
}

// The dialog is found by the contest's kind and gets the id, as one dialog serves all contests of
// a kind and may be showing another.
void TFmZKAreaCsm::showChangedLists(const TKXZKCsmCntClrInfo& record) const {
    if (TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(record.zkcsmct_cttype)) dlg->doUpd_ShownLists(record.zkcsmct_seqid);
}

void TFmZKAreaCsm::dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode) {
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid)) dlg->doRec_Mng_RmDel(cntid, retcode);
}

// Gives the information dialog that shows this contest, but only to a contest manager, and null
// otherwise. Visibility is not tested, so callers that need the dialog on screen check it
// themselves. For most answers null means that the main form reports the error.
TDlgCsmCtIfInterface* TFmZKAreaCsm::mngDlg_Showing(const QString& cntid) const {
    const TKXGoUserInfo* me = self();
    const TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    if (!me || !me->ustype_IsZKCntMng() || !base) return nullptr;
    TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(base->zkcnt_type);
    return dlg && dlg->get_CsmCntSeqId() == cntid ? dlg : nullptr;
}

// Unlike showError, this returns the text as found, which may be empty; the caller handles that.
QString TFmZKAreaCsm::errorText(qint32 errcode) const {
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrInfo none;
    return TKXZKCsmCntClrOpe(none, e).getCsmOpe_ErrMsg(errcode);
}

void TFmZKAreaCsm::dNtRec_CmC_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                                      const QStringList& usnklst) {
    TKXZKContestInfo* base = contests_.get_CsmCntBaseInfo(cntid);
    // Ids and nicks belong together by position, so lists of different length are refused whole
    // before the count is touched.
    if (!base || unidlst.isEmpty() || unidlst.size() != usnklst.size()) return;
    // The sum is made in 64 bits and capped: 2147483646 entrants plus 3 new ones gives 2147483647.
    base->zkcnt_usercount =
        qint32(std::min<qint64>(std::numeric_limits<qint32>::max(), qint64(base->zkcnt_usercount) + unidlst.size()));
    refreshLists(base);
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe ope(*record, e);
    for (qsizetype i = 0; i < unidlst.size(); ++i) {
        // One message registers all its users on the same side.
        const TKXZKCsmCntUserInfo entrant = newEntrant(unidlst.at(i), usnklst.at(i), rgsset);
        ope.add_OneRgsUsInfo(&entrant, true);
    }
    showChangedLists(*record);
}

// Applies a manager's decision on the two groups allowed in a contest, tells the owner what
// changed and confirms it in the manager's dialog.
void TFmZKAreaCsm::dNtRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    // With fewer than two groups in the message both become -1, and the test for 1 or more below
    // then skips the notice to the owner.
    const qint32 g1 = gpidlst.size() >= 2 ? gpidlst.at(0) : -1;
    const qint32 g2 = gpidlst.size() >= 2 ? gpidlst.at(1) : -1;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe ope(*record, e);
    qint32 old1 = -1, old2 = -1;
    // The old limits are read before the next line overwrites them; they are needed to see a
    // change. With 3 and 5 stored, a message of 3 and 7 counts as changed. Swapped groups do too,
    // since positions are compared.
    if (!ope.mngvd_GetRgsLmt(old1, old2)) old1 = old2 = -1;
    ope.mngvd_DoUpdRgsLmt(opemark, g1, g2);
    // The owner learns what the manager made of his contest's groups.
    if (g1 >= 1 && g2 >= 1 && self() && record->zkcsmct_owuserid == self()->user_id) {
        const bool changed = g1 != old1 || g2 != old2;
        const QString groups =
            QStringLiteral(" ") + e.groupName(g1) + QStringLiteral(" , ") + e.groupName(g2) + QStringLiteral(" ");
        const auto box = [this](const char* key, const QStringList& args) {
            form_.Show_KXFMsgDlg(platform::fillPlaceholders(form_.langTexts().text(QLatin1String(key)), args));
        };
        const QString& name = record->zkcsmct_name;
        // Mark 0 with a change tells of edited groups; mark 1 tells of approval, naming the groups
        // only if they differ from before. Mark 0 without a change says nothing.
        if (opemark == 0 && changed)
            box("ZKCSMCT_MNG_EDRG01", {name, groups});
        else if (opemark == 1 && !changed)
            box("ZKCSMCT_MNG_VDOK01", {name});
        else if (opemark == 1)
            box("ZKCSMCT_MNG_VDOK02", {name, groups});
        // The box is modal: the dialog is looked for after it.
        if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->do_FreshRgsUsLst(cntid);
    }
    // Works with the id alone, since the record may have gone while a box was open.
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid)) dlg->doRec_Mng_CtVdOk(cntid);
}

// If no manager's dialog shows the contest, the refusal goes the way of the owner's management
// errors, not to showError.
void TFmZKAreaCsm::dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode) {
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid))
        dlg->doRec_Mng_CtVdErr(cntid, errcode);
    else
        mngError(errcode);
}

void TFmZKAreaCsm::dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst) {
    if (!contests_.get_CsmCntBaseInfo(cntid)) return;
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) {
        const TKXZKCsmCntEnv e = env();
        TKXZKCsmCntClrOpe(*record, e).dorgsus_move(oriset, newset, mvuslst);
    }
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_RgsUsUpd(cntid);
}

// ---- kind 16

void TFmZKAreaCsm::dRec_Cmc_MngSpcGtmLst(const QString& cntid, const QString& gtmlst) {
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) record->zkcsmct_NdIsRTmGm = gtmlst;
    // The first argument tells the dialog which setting was accepted: 4 for this list, 5 for the
    // number in the next handler.
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid)) dlg->doRec_Mng_OpeOk(4, cntid, true);
}

void TFmZKAreaCsm::dRec_Cmc_MngSpcPlgDws(const QString& cntid, qint32 dwcts) {
    if (TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) record->zkcsmct_plgdwtns = dwcts;
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid)) dlg->doRec_Mng_OpeOk(5, cntid, true);
}

void TFmZKAreaCsm::spcRefused(const QString& cntid, qint32 errcode) const {
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid))
        dlg->doRec_Mng_OpeErr(cntid, errcode);
    else
        showError(errcode);
}

// Answer to the own user's wish to be ready for a game or to withdraw it. Success stores 2 for
// ready and 1 for not ready; a refusal is shown and leaves the stored state alone.
void TFmZKAreaCsm::dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    if (retcode == 0)
        record->zkcsmct_plgstatus_self = isdordy ? 2 : 1;
    else
        showError(retcode);
    // This is a player's own answer, so the dialog is found without the manager test.
    if (TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(record->zkcsmct_cttype); dlg && dlg->get_CsmCntSeqId() == cntid)
        dlg->doRec_GmRdyOrCnl(isdordy, retcode);
}

void TFmZKAreaCsm::dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                                        qint32 overmark) {
    dNtRec_CmC_GdbNmOverOk(cntid, winner, winscr);
    // A contest over after its last round (mark 0) answers no request, but
    // what the open dialogs show of it is no longer true.
    if (const TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid)) showChangedLists(*record);
    // Mark 0 is an ending nobody asked for, so the management dialog only drops to its ended view.
    // Other marks answer a request and are confirmed in the dialogs.
    if (overmark == 0) {
        if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_CmC_PreDel(cntid);
        return;
    }
    if (TDlgCsmCntManage* mng = mngOwn(cntid)) mng->dRec_GdpNmOverOk(cntid);
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid); dlg && dlg->isVisible()) dlg->doRec_Mng_NmOverOk(cntid);
}

void TFmZKAreaCsm::dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode) {
    const TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    // An owner's refusal goes to his management side even if he is also a contest manager;
    // everyone else gets it in the manager's dialog or the main form.
    const bool owner = record && self() && record->zkcsmct_owuserid == self()->user_id;
    if (owner) {
        mngError(errcode);
        return;
    }
    if (TDlgCsmCtIfInterface* dlg = mngDlg_Showing(cntid); dlg && dlg->isVisible())
        dlg->doRec_Mng_NmOverErr(cntid, errcode);
    else
        showError(errcode);
}

// After a won or lost contest game, asks whether the user wants another and, if he agrees, reports
// him ready. The server's answer arrives in dRec_Cmc_PlgRdyOrNotGm, which sets the stored state.
void TFmZKAreaCsm::doMsg_PlgGmOver(const QString& cntid, bool iswin, bool isstdoff) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (isstdoff || !record) return;
    const TKXZKCsmCntEnv e = env();
    // The room check is passed as a function, so can_MorePlgGm can call on it when it needs to
    // know whether another room may be opened.
    if (!TKXZKCsmCntClrOpe(*record, e).can_MorePlgGm([this] { return form_.can_OpenNewRoom(); })) return;
    TKXQueryRequest request;
    request.title = form_.langTexts().text(QStringLiteral("APP_TITLE"));
    request.text = form_.langTexts().text(iswin ? QStringLiteral("ZKGM_MOGM_WIN") : QStringLiteral("ZKGM_MOGM_LOSS"));
    // "Ready": the counting caption (CAP_CANCELDEAD) would not name what OK does here.
    request.okCaption = form_.langTexts().text(QStringLiteral("CAP_GMRDY"));
    request.cancelCaption = form_.langTexts().text(QStringLiteral("ZKGMOV_CNPZKS_NO"));
    request.showTime = kPlgQuestionSeconds;
    // The question is modal, so only the contest id is used after it, not the record.
    if (form_.queryBoxes().ask(request) == 1) sender().dSnd_Cmc_PlgRdyOrNotGm(cntid, true);
}

void TFmZKAreaCsm::dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(cntid);
    if (!record) return;
    TDlgCsmCtIfInterface* dlg = getDlg_CsmCtIf(record->zkcsmct_cttype);
    // A dialog showing another contest is treated as none, so a refusal is still shown by the main
    // form.
    if (dlg && dlg->get_CsmCntSeqId() != cntid) dlg = nullptr;
    if (retcode != 0) {
        if (dlg)
            dlg->dRec_Cmc_PlgActvGm(isdordy, retcode);
        else
            showError(retcode);
        return;
    }
    // The record changes only after success. The active flag is set first and the own game state
    // is then set up anew.
    record->zkcsmct_stgisactive = isdordy;
    const TKXZKCsmCntEnv e = env();
    TKXZKCsmCntClrOpe(*record, e).ini_Plg_SelfGmStatus();
    if (dlg) dlg->dRec_Cmc_PlgActvGm(isdordy, retcode);
}

void TFmZKAreaCsm::dRec_Cmc_PlgUsStChg(const TKXZKCmCPlgUsSt& st) {
    TKXZKCsmCntClrInfo* record = contests_.get_CsmCntClrInfo(st.cntid);
    if (!record) return;
    auto found = record->zkcsmct_usermap.find(st.usid);
    // Only entrants already in the record are updated; a message about an unknown user adds
    // nobody.
    if (found == record->zkcsmct_usermap.end()) return;
    TKXZKCsmCntUserInfo& e = found->second;
    e.csmctuser_wincunt = st.ctwin;
    e.csmctuser_losscunt = st.ctlos;
    e.csmctuser_sdofcunt = st.ctstf;
    e.csmctuser_dsntcunt = st.ctlev;
    e.csmctuser_score = st.usscr;
    e.csmctuser_seqnum = st.usseq;
    // Stage 0 is stored as 1, so a stored current stage is never 0; a 3 stays 3. The earlier stage
    // on the next line is taken as sent.
    e.csmctuser_pgnowst = st.nowstg == 0 ? 1 : st.nowstg;
    e.csmctuser_pghisst = st.hisstg;
    e.csmctuser_status = st.ussts;
    // The standings shown follow each game's result.
    showChangedLists(*record);
    if (TDlgCsmCntManage* mng = mngOwn(st.cntid)) mng->do_FreshRgsUsLst(st.cntid);
    // From here on only the own user's game state in a kind 16 contest is concerned.
    if (record->zkcsmct_cttype != 16 || !self() || self()->user_id != st.usid) return;
    // Translates the entrant status into the own game state: 3 stays 3, 8 becomes 2, and 1 has the
    // state worked out from the record. Any other status leaves it unchanged.
    if (st.ussts == 3)
        record->zkcsmct_plgstatus_self = 3;
    else if (st.ussts == 8)
        record->zkcsmct_plgstatus_self = 2;
    else if (st.ussts == 1) {
        const TKXZKCsmCntEnv env_ = env();
        TKXZKCsmCntClrOpe(*record, env_).upd_Plg_SelfGmStatus();
    }
}
