/*
 * Keeps the client's picture of the user's own group in step with the server and serves the
 * group's windows as their host. As a rule a message first changes the records in SelfGrp_Obj_,
 * the directory or the pending sets, and then the hall page and whichever dialogs exist. Where
 * records are freed, the dialog must let go of them first. Requests leave through small senders on
 * the form's transport, and the records change when the answer arrives. doIni_MainRes has to run
 * before the group dialog can open, and do_IniLoginInfo empties the login's data.
 */
#include "CZKMFormGroups.h"

#include "CZKMFormHallActions.h"

#include "CZKMForm.h"
#include "CZKMFormEconomy.h"
#include "CZKMFormMail.h"
#include "TFmZKArea.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TKXZKContestInfo.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/protocol/LeagueMessages.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"
#include "client/social/CKXUserMail.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TextListLines.h"

#include "platform/LanguageTexts.h"

#include <QVBoxLayout>

namespace {

constexpr qint32 kListFriendsType = 3;
constexpr qint32 kOpeApplications = 1;
constexpr qint32 kOpeInvitations = 2;
// The one error code with a text of its own, and only when creating a branch fails.
constexpr qint32 kBranchLimitCode = 13016;
constexpr int kErrSeconds = 20;

// Gives bare pointers in the order of the list. They are borrowed: they hold only while the
// message's list lives, so a receiver that keeps a record beyond the call needs its own copy.
template <typename T>
std::vector<const T*> views(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<const T*> out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(item.get());
    return out;
}

// The text of the operation that failed.
const char* opeTextKey(TKXGrpOpe ope) {
    switch (ope) {
    case TKXGrpOpe::CrtBch: return "USGP_OPE_CrtBch";
    case TKXGrpOpe::DelBch: return "USGP_OPE_DelBch";
    case TKXGrpOpe::MvUsToBh: return "USGP_OPE_MvUsToBh";
    // Appointing and dismissing share one text.
    case TKXGrpOpe::AsgDpMng:
    case TKXGrpOpe::DelDpMng: return "USGP_OPE_AsgDpMng";
    case TKXGrpOpe::BhMngAsg: return "USGP_OPE_BhMngAsg";
    case TKXGrpOpe::BhRenNM: return "USGP_OPE_BhRenNM";
    case TKXGrpOpe::TckOffUs: return "USGP_OPE_TckOffUs";
    case TKXGrpOpe::SelfLeave: return "USGP_OPE_SelfLeave";
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new operation is left out.
    return "USGP_OPE_SelfLeave";
}

}  // namespace

// The senders and the group get callbacks instead of values, because the user's id and group can
// change after construction, for instance at login or on joining a group. Each call reads what is
// current then. The callback for SelfGrp_Obj_ gives write access to the user's record.
TZKMFormGroups::TZKMFormGroups(TZKMForm& form)
    : form_(form),
      sender_(std::make_unique<TKXGroupSender>(
          form.trsRoot(), [this] { return selfUser().user_id; }, [this] { return selfUser().user_orgid; })),
      SelfGrp_Obj_(
          std::make_unique<TKXUserGroup>([this]() -> TKXGoUserInfo& { return const_cast<TKXGoUserInfo&>(selfUser()); },
                                         [this](const QString& usid) { return isUserOnline(usid); },
                                         form.langTexts().text(QStringLiteral("USGP_UNIT_DFTNAME")))) {
    fundSender_ = std::make_unique<TKXGroupFundSender>(form.trsRoot());
    // The fund manager asks for further pages through this callback and so needs no sender itself.
    // The lambda uses fundSender_, which is why that is made first.
    SelfGrp_Obj_->GpFundMnger.setRequest([this](TKXGrpFundList list, qint32 gid, qint32 pgidx) {
        return fundSender_->dReq_GnGrp_MoreRcd(list, gid, pgidx);
    });
}

// The page's tree follows the own group: it goes first.
TZKMFormGroups::~TZKMFormGroups() { delete page_.data(); }

void TZKMFormGroups::registerMessages() {
    registerGroupMessages(form_.trsRoot(), form_.connection(), *this);
    registerGroupFundMessages(form_.trsRoot(), form_.connection(), *this);
    registerGroupContestMessages(form_.trsRoot(), form_.connection(), *this);
}

// May be called again: the pending sets are made once, and the directory is read from groupDoc
// only the first time, so a later call does not overwrite groups received from the server.
void TZKMFormGroups::doIni_MainRes(const QByteArray& groupDoc) {
    if (!GrpOpeLstMng_BeApp_) GrpOpeLstMng_BeApp_ = std::make_unique<TKXZKGroupOpeInfoList>();
    if (!GrpOpeLstMng_BeVte_) GrpOpeLstMng_BeVte_ = std::make_unique<TKXZKGroupOpeInfoList>();
    if (GrpInfo_LstMng_) return;
    GrpInfo_LstMng_ = std::make_unique<TKXZKGroupListMng>();
    const QStringList lines = textListLines(groupDoc);
    // The lines are passed by address and end with this method, so the directory has to read them
    // during the call.
    GrpInfo_LstMng_->iniGps_WithIniFile(&lines);
}

// The login after a server transfer starts with empty pending sets, as the
// first one does.
void TZKMFormGroups::doIni_MainRes_Sct(const QString& inifile) {
    if (GrpInfo_LstMng_) GrpInfo_LstMng_->iniGps_WithIniFile(inifile);
    do_IniLoginInfo();
}

void TZKMFormGroups::do_IniLoginInfo() {
    SelfGrp_Obj_->do_IniLoginInfo();
    // Makes the next press of the group button ask the server for the lists again instead of
    // showing those of the previous login.
    Is_ReqGrpClrIf = false;
    if (GrpOpeLstMng_BeApp_) GrpOpeLstMng_BeApp_->clr_GroupOpeInfoList();
    if (GrpOpeLstMng_BeVte_) GrpOpeLstMng_BeVte_->clr_GroupOpeInfoList();
}

// ---- the group button and the group dialog

TDlgZKUsGrpInfoOpe2* TZKMFormGroups::getDlg_JUsGrpInfo() const {
    // Finds the dialog but does not make it; null means it was not opened yet or was removed.
    // Message handlers use this kind of lookup so that a notice does not create a window.
    return form_.dialogs().getDlg_As<TDlgZKUsGrpInfoOpe2>(TDlgZKUsGrpInfoOpe2::kDialogKind);
}

TDlgZKUsGrpInfoOpe2* TZKMFormGroups::getOrCreateDialog() {
    // The dialog needs the images, the directory and the pending sets. Until they are loaded the
    // result is null and showDialog does nothing.
    if (!form_.RES_MIX || !GrpInfo_LstMng_ || !GrpOpeLstMng_BeApp_) return nullptr;
    return form_.dialogs().getDlg_OrCreate<TDlgZKUsGrpInfoOpe2>(TDlgZKUsGrpInfoOpe2::kDialogKind, [this] {
        return std::make_unique<TDlgZKUsGrpInfoOpe2>(form_.uiContext(), form_.queryBoxes(), *this);
    });
}

void TZKMFormGroups::showDialog() {
    if (TDlgZKUsGrpInfoOpe2* dlg = getOrCreateDialog()) form_.dialogs().showDlg_InRestore(dlg);
}

void TZKMFormGroups::doRBtn_Group() {
    // Pressing the button counts as having seen the news, so the attention mark goes out even if
    // the lists still have to be fetched.
    form_.setFsAtn_NewGpInfo(false);
    if (Is_ReqGrpClrIf) {
        showDialog();
        return;
    }
    // The lists come first; the answer opens the dialog. The button waits.
    if (sender_->dSnd_GnGrp_ReqApVtClrLst()) form_.set_GrpClrIfIsRequired(false, false);
}

// ---- lists

void TZKMFormGroups::replaceDirectory(const TKXGrpInfoList& gplist) {
    // Set for an empty answer too: the server has replied, so the button is released and opens the
    // dialog directly from now on.
    Is_ReqGrpClrIf = true;
    form_.set_GrpClrIfIsRequired(true, true);
    // An empty list does not clear the directory; the groups already read stay.
    if (gplist.empty() || !GrpInfo_LstMng_) return;
    GrpInfo_LstMng_->clr_GroupList();
    for (const auto& g : gplist) GrpInfo_LstMng_->add_GroupInfo(g.get());
}

void TZKMFormGroups::storePending(qint32 opetype, const TKXGrpAppOrVteList& gpoplist) {
    // Type 1 goes to the applications and type 2 to the invitations. Any other type, or a set not
    // made yet, gives null and the whole list is dropped.
    TKXZKGroupOpeInfoList* store = opetype == kOpeApplications  ? GrpOpeLstMng_BeApp_.get()
                                   : opetype == kOpeInvitations ? GrpOpeLstMng_BeVte_.get()
                                                                : nullptr;
    if (!store) return;
    for (const auto& entry : gpoplist) {
        // The message's entries are const and are shared with the caller, so a copy is stamped
        // with the type of the list it came in.
        KXUsGrp_AppOrVteInfo copy(*entry);
        copy.zkapvt_opetype = opetype;
        store->add_GroupOpeInfo(&copy);
    }
}

void TZKMFormGroups::dRec_GnGrp_InfoList(const TKXGrpInfoList& gplist) { replaceDirectory(gplist); }

void TZKMFormGroups::dRec_GnGrp_AppOrVteInfoList(qint32 opetype, const TKXGrpAppOrVteList& gpoplist) {
    storePending(opetype, gpoplist);
}

// The answer to the button's request. Directory and pending set are filled before the dialog
// opens, so it can show group names and entries from the start.
void TZKMFormGroups::dRec_GnGrp_ApVtGpClrList(qint32 opetype, const TKXGrpAppOrVteList& gpoplist,
                                              const TKXGrpInfoList& gplist) {
    replaceDirectory(gplist);
    storePending(opetype, gpoplist);
    showDialog();
}

void TZKMFormGroups::dRec_GnGrp_NewAppInfo(const QString& usid, const QString& usnick, const QString& appnote) {
    if (!GrpOpeLstMng_BeApp_) return;
    // The message names only the applicant and the note. The group is the user's own, and the date
    // comes from the client's clock.
    KXUsGrp_AppOrVteInfo app;
    app.zkapvt_gp_id = SelfGrp_Obj_->group_id;
    app.zkapvt_user_id = usid;
    app.zkapvt_user_nick = usnick;
    app.zkapvt_opetype = kOpeApplications;
    app.zkapvt_opedate = nowDatetime();
    app.zkapvt_ope_desc = appnote;
    GrpOpeLstMng_BeApp_->add_GroupOpeInfo(&app);
    // Looked up again by key, so the dialog gets the record held in the set; the local app ends
    // with this method.
    const KXUsGrp_AppOrVteInfo* stored = GrpOpeLstMng_BeApp_->get_GroupOpeInfo(app.get_InfoKey());
    TDlgZKUsGrpInfoOpe2* dlg = getDlg_JUsGrpInfo();
    if (dlg && stored) dlg->add_OneNewAppInfo(*stored);
    // The mark is for news the user cannot see now, so a visible dialog leaves it off.
    if (!dlg || !dlg->isVisible()) form_.setFsAtn_NewGpInfo(true);
}

void TZKMFormGroups::dRec_GnGrp_NewVteInfo(qint32 grpid, const QString& vtnte) {
    // Invitations are ignored for a user for whom ustype_CanMnyZKCntRm holds, and before the set
    // exists.
    if (!GrpOpeLstMng_BeVte_ || selfUser().ustype_CanMnyZKCntRm()) return;
    KXUsGrp_AppOrVteInfo vte;
    vte.zkapvt_gp_id = grpid;
    vte.zkapvt_opetype = kOpeInvitations;
    vte.zkapvt_opedate = nowDatetime();
    vte.zkapvt_ope_desc = vtnte;
    GrpOpeLstMng_BeVte_->add_GroupOpeInfo(&vte);
}

// ---- the own group

void TZKMFormGroups::buildPage(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                               const TKXGrpUnitList& gutlist, const TKXGrpUserList& guslist) {
    TFrameHall* hall = form_.hallFrame();
    if (!hall) return;
    // Painting stops while the page is swapped, so no half-built state shows. The call at the end
    // turns it on again; a return placed in between would leave the hall frozen.
    hall->setUpdatesEnabled(false);
    dropPage();
    hall->set_GpPageVisible(true);
    QWidget* host = hall->groupPageHost();
    if (host) {
        // A layout made with a widget as parent installs itself there. This happens once; later
        // pages go into the same layout.
        if (!host->layout()) new QVBoxLayout(host);
        host->layout()->setContentsMargins(0, 0, 0, 0);
        page_ = new TFrameUsGrp(form_.uiContext(), *this, host);
        host->layout()->addWidget(page_);
        // The hooks stay with the hall, so each holds its own copy of the page pointer and tests
        // it before use: a link may be clicked when the page has gone.
        hall->set_GrpPaneHooks(
            [page = page_](const QString& usid) {
                if (page) page->Show_UsWebOpeMenu(usid);
            },
            [page = page_](const QString& dgmid) {
                if (page) page->Show_UsScmDgmDlg(dgmid);
            });
        // Diagrams belong to one group's chat. A refresh of the same group keeps them, so links
        // already shown still open; another group starts without them. The test has to come before
        // the page takes the new group's data.
        if (SelfGrp_Obj_->group_id != gid) SelfGrp_Obj_->List_ShowDgm.del_AllDgm();
        // A fund total that is no decimal number is not taken.
        bool isnumber = false;
        const qint64 fund = gpfndcnt.toLongLong(&isnumber);
        // "1200" is passed on as it came, while "-5", "12x" or an empty text becomes "0".
        page_->zkgrp_RecGpSfInfo(gid, gname, isnumber && fund >= 0 ? gpfndcnt : QStringLiteral("0"), gpfndmnger,
                                 views(gutlist), views(guslist));
    }
    hall->doGrpSet_IsVisible(true);
    hall->setUpdatesEnabled(true);
}

void TZKMFormGroups::dropPage() {
    if (!page_) return;
    // Hidden at once but deleted later from the event loop, so a call still running inside the
    // page can finish. Clearing page_ makes later messages skip it.
    page_->hide();
    page_->deleteLater();
    page_ = nullptr;
}

// Takes the full state of the own group, at login or refresh as well as on joining. With isnew the
// user has just joined, so pending applications and invitations have lost their purpose and are
// cleared before the page is built.
void TZKMFormGroups::dRec_GnGrp_SfInfo(bool isnew, qint32 gid, const QString& gname, const QString& gpfndcnt,
                                       const QString& gpfndmnger, const TKXGrpUnitList& gutlist,
                                       const TKXGrpUserList& guslist) {
    TKXGoUserInfo& self = const_cast<TKXGoUserInfo&>(selfUser());
    if (isnew) {
        // The dialog empties its rows before the set behind them is cleared, so no row refers to a
        // removed entry.
        if (TDlgZKUsGrpInfoOpe2* dlg = getDlg_JUsGrpInfo()) {
            dlg->set_UserOpeTypeShow(0);
            dlg->clrAll_BeAppLstItem();
        }
        if (GrpOpeLstMng_BeApp_) GrpOpeLstMng_BeApp_->clr_GroupOpeInfoList();
        if (GrpOpeLstMng_BeVte_) GrpOpeLstMng_BeVte_->clr_GroupOpeInfoList();
        self.user_orgid = gid;
        self.ustype_gpset_InGroup(true);
    }
    // The own group and role are the ones the server's member list gives.
    for (const auto& member : guslist) {
        // Only the own entry with a role from 4 to 7 counts. A role of 3 or 8 is passed over, and
        // the user's group and role stay as they were.
        if (member->guser_id != self.user_id || member->guser_type < 4 || member->guser_type > 7) continue;
        self.user_orgid = gid;
        self.ustp_grp = member->guser_type;
    }
    buildPage(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
    // The group's records were made anew: the settings dialog reads them again.
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->iniData_ToShow();
    // Only joining brings the group page to the front; a refresh leaves the user on the page now
    // open.
    if (isnew)
        if (TFrameHall* hall = form_.hallFrame()) hall->toChgPg_TPGrp();
}

void TZKMFormGroups::dRec_GnGrp_NewPeopleCmIn(const KXUsGrp_GUser& newus) {
    // False means the group did not take the member, so page and dialogs have nothing to update.
    if (!SelfGrp_Obj_->AddOneUser(newus)) return;
    if (page_) page_->reUpdate_GrpTitleDscShow();
    refreshFundLists(false);
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->usNewUser_ComIn(newus.guser_id);
}

// The shared end of being removed and of leaving: the role is withdrawn, the page goes, then the
// dialogs. Callers delete the member record first and return right after this.
void TZKMFormGroups::selfLeft() {
    TKXGoUserInfo& self = const_cast<TKXGoUserInfo&>(selfUser());
    self.ustype_gpset_InGroup(false);
    dropPage();
    if (TFrameHall* hall = form_.hallFrame()) hall->set_GpPageVisible(false);
    // The dialogs are deleted, not hidden, so opening one in a later group builds it from that
    // group's data.
    for (int kind : {TFrameUsGrp::kDlgSettings, TDlgZKGrpMny::kDialogKind, TFrameUsGrp::kDlgContests})
        form_.dialogs().ZKMDlg_Mnger.del_Dlg(kind);
}

void TZKMFormGroups::dRec_GnGrp_TickOffUser(const QStringList& usidlist) {
    // With an empty list neither the group nor the dialogs change.
    if (usidlist.isEmpty()) return;
    // The dialog lets go of the records before the group frees them.
    const bool self = usidlist.contains(selfUser().user_id);
    // Skipped when the user is among those removed, since selfLeft deletes the dialog anyway.
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting(); dlg && !self) dlg->usUser_Delete(usidlist);
    SelfGrp_Obj_->DelUsList(&usidlist);
    if (self) {
        selfLeft();
        return;
    }
    if (page_) page_->reUpdate_GrpTitleDscShow();
    refreshFundLists(false);
    // The second half of the dialog's update comes after the group has dropped the members, so it
    // works from those who remain.
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->bhUser_Chg_Set();
}

void TZKMFormGroups::dRec_GnGrp_UserLeave(const QString& usid) {
    // The same order as for a removal: the dialog releases the member, the group frees the record,
    // then the dialog settles its branch view. That last part is left out when the user has left,
    // because the dialog is deleted below.
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->usNewUser_DoDel(usid);
    SelfGrp_Obj_->DelOneUser(usid);
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting(); dlg && usid != selfUser().user_id) dlg->bhUser_Chg_Set();
    if (usid == selfUser().user_id) {
        selfLeft();
        return;
    }
    if (page_) page_->reUpdate_GrpTitleDscShow();
    refreshFundLists(false);
}

void TZKMFormGroups::sgrp_GpUsInCome(const QString& usid) {
    SelfGrp_Obj_->InCome_GrpUser(usid);
    if (page_) page_->reUpdate_GrpTitleDscShow();
}

void TZKMFormGroups::sgrp_GpUsOutLeave(const QString& usid) {
    SelfGrp_Obj_->OutLeave_GrpUser(usid);
    if (page_) page_->reUpdate_GrpTitleDscShow();
}

// Copies the scores from the hall's user record into the member's. Users outside the group are not
// found and are ignored.
void TZKMFormGroups::sgrp_UsIfStsChg(const TKXGoUserInfo& user) {
    KXUsGrp_GUser* member = SelfGrp_Obj_->getUserRcd(user.user_id);
    if (!member) return;
    member->guser_scoreIni = user.usScore_IsIni;
    member->guser_scoreGO = user.usScore_GO;
    member->guser_scoreCC = user.usScore_CC;
    member->guser_scoreIC = user.usScore_IC;
    // A member the hall lists anew has come online.
    if (!member->guser_iscnt) sgrp_GpUsInCome(user.user_id);
}

void TZKMFormGroups::sgrp_IniScore(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) {
    KXUsGrp_GUser* member = SelfGrp_Obj_->getUserRcd(usid);
    if (!member) return;
    // The scores come with this message, so they count as initialised from here on;
    // sgrp_UsIfStsChg copies that mark from the user instead.
    member->guser_scoreIni = true;
    member->guser_scoreGO = goscr;
    member->guser_scoreCC = ccscr;
    member->guser_scoreIC = icscr;
}

// The text is a nickname or an id depending on isnick. The result is null when no member matches
// and otherwise belongs to the group, so it must not be kept past a removal.
const KXUsGrp_GUser* TZKMFormGroups::sgrp_OneUserGpInfo(bool isnick, const QString& usidornk) const {
    return isnick ? SelfGrp_Obj_->getUserRcdByUsNick(usidornk) : SelfGrp_Obj_->getUserRcd(usidornk);
}

// ---- branches and managers

void TZKMFormGroups::dRec_GnGrp_CrtNewBranch(const KXUsGrp_GUnit& newbch) {
    if (!SelfGrp_Obj_->AddOneUnit(newbch)) return;
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->bch_AddOne(newbch);
}

void TZKMFormGroups::dRec_GnGrp_DelBranch(qint32 bchid) {
    const KXUsGrp_GUnit* unit = SelfGrp_Obj_->getUnitRcd(bchid);
    // Branch 0 cannot be deleted: members without a branch of their own belong there. An unknown
    // branch is ignored too.
    if (bchid == 0 || !unit) return;
    // Read now because DelOneUnit below frees the unit, after which the pointer must not be used.
    const bool managed = unit->gunit_mngusid == selfUser().user_id;
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->bch_DelOne(bchid);
    SelfGrp_Obj_->DelOneUnit(bchid);
    if (managed) {
        // A manager whose branch is deleted loses the role and with it the settings dialog. For
        // everyone else the dialog stays and finishes the deletion with bch_DelOne_Ok.
        const_cast<TKXGoUserInfo&>(selfUser()).ustype_gpset_BranchMng(false);
        form_.dialogs().ZKMDlg_Mnger.del_Dlg(TFrameUsGrp::kDlgSettings);
    } else if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) {
        dlg->bch_DelOne_Ok();
    }
}

void TZKMFormGroups::dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname) {
    if (!SelfGrp_Obj_->RenameUnitNm(bchid, newname)) return;
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->bch_BchReName(bchid, newname);
}

void TZKMFormGroups::dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) {
    TKXGoUserInfo& self = const_cast<TKXGoUserInfo&>(selfUser());
    if (!SelfGrp_Obj_->getUserRcd(self.user_id) || !SelfGrp_Obj_->getUnitRcd(bchid)) return;
    // The old role and the old manager's id are taken before bhAdmin_set overwrites them;
    // comparing was with now afterwards shows whether this message changed the user's own
    // standing.
    const bool was = self.ustype_IsZKGroupBrchMng();
    const QString previous = SelfGrp_Obj_->getUnitRcd(bchid)->gunit_mngusid;
    SelfGrp_Obj_->bhAdmin_set(bchid, usid);
    // Fetched again after the change, so that now reflects the new assignment.
    const KXUsGrp_GUser* me = SelfGrp_Obj_->getUserRcd(self.user_id);
    const bool now = me && me->usType_IsBhMng();
    TDlgZKGrpSetting2* dlg = getDlg_GrpSetting();
    // Losing the role closes the dialog. Gaining it makes the dialog set itself up again and then
    // update the branch. If the user's role is unchanged, only the branch's manager is replaced in
    // it.
    if (was && !now) {
        self.ustype_gpset_BranchMng(false);
        form_.dialogs().ZKMDlg_Mnger.del_Dlg(TFrameUsGrp::kDlgSettings);
        return;
    }
    if (!was && now) {
        self.ustype_gpset_BranchMng(true);
        if (dlg) dlg->to_SetShow();
    }
    if (dlg) dlg->bch_BchAdminSet(bchid, previous, usid);
}

void TZKMFormGroups::dRec_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist) {
    // The group moves the members first; the dialog then gets the whole list with both branches in
    // one call.
    for (const QString& id : usidlist) SelfGrp_Obj_->MoveUserToUnit(id, dstbchid);
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->bch_BchUsMoveToOther(usidlist, srcbchid, dstbchid);
    // A branch manager moved to branch 0 is a plain member there.
    const KXUsGrp_GUser* me = SelfGrp_Obj_->getUserRcd(selfUser().user_id);
    if (me && selfUser().ustype_IsZKGroupBrchMng() && !me->usType_IsBhMng())
        const_cast<TKXGoUserInfo&>(selfUser()).ustype_gpset_BranchMng(false);
    refreshFundLists(false);
}

void TZKMFormGroups::dRec_GnGrp_AsDpMng(const QStringList& usidlist) {
    SelfGrp_Obj_->usTypeSet_DpMng(usidlist, true);
    refreshFundLists(true);
    TDlgZKGrpSetting2* dlg = getDlg_GrpSetting();
    if (!dlg) return;
    // The dialog is set up for a group manager before the changed members are marked in it, so the
    // marks go into the final layout.
    if (selfUser().ustype_IsZKGroupMng()) dlg->to_SetShow();
    dlg->usTypeSet_DpMng(usidlist, true);
}

void TZKMFormGroups::dRec_GnGrp_RvkDpMng(const QStringList& usidlist) {
    SelfGrp_Obj_->usTypeSet_DpMng(usidlist, false);
    // The own role is asked only after usTypeSet_DpMng, which can alter it through the user
    // callback from the constructor. A user who is now a plain member has no settings dialog.
    if (selfUser().ustype_IsZKGroupAndNotMng()) {
        form_.dialogs().ZKMDlg_Mnger.del_Dlg(TFrameUsGrp::kDlgSettings);
        return;
    }
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->usTypeSet_DpMng(usidlist, false);
}

void TZKMFormGroups::dRec_GnGrp_Err(TKXGrpOpe ope, qint32 errcode) {
    const platform::LanguageTexts& lang = form_.langTexts();
    // Code 13016 on creating a branch gets its own text. The same code on any other operation
    // gives the general text with that operation's name filled in.
    const QString text = ope == TKXGrpOpe::CrtBch && errcode == kBranchLimitCode
                             ? lang.text(QStringLiteral("ERR_ZKCT_GPCTOVFW"))
                             : platform::fillPlaceholders(lang.text(QStringLiteral("USGP_ERR_OPENORESULT")),
                                                          {lang.text(QLatin1String(opeTextKey(ope)))});
    TDlgZKGrpSetting2* dlg = getDlg_GrpSetting();
    // Leaving the group is not tied to a page of the settings dialog, so its error goes to the
    // main window, as does any error when the dialog does not exist.
    if (!dlg || ope == TKXGrpOpe::SelfLeave) {
        form_.Show_KXFMsgDlg(text, kErrSeconds);
        return;
    }
    // A hidden dialog still gets its controls back below, but the message appears on the main
    // window, where the user can see it.
    const auto show = [&] {
        if (dlg->isVisible())
            dlg->Show_NPMsgDlg(text, kErrSeconds);
        else
            form_.Show_KXFMsgDlg(text, kErrSeconds);
    };
    // The refused page is usable again; the rows the user moved stay.
    switch (ope) {
    case TKXGrpOpe::CrtBch:
    case TKXGrpOpe::DelBch: dlg->setEnabled_BchAddOrDel(true); break;
    case TKXGrpOpe::MvUsToBh: dlg->setEnabled_BchUserSet(true); break;
    case TKXGrpOpe::AsgDpMng:
    case TKXGrpOpe::DelDpMng: dlg->setEnabled_DpMnySet(true); break;
    case TKXGrpOpe::BhMngAsg: dlg->setEnabled_BchAdminSet(true); break;
    case TKXGrpOpe::BhRenNM: dlg->setEnabled_BchReNMSet(true); break;
    case TKXGrpOpe::TckOffUs: dlg->setEnabled_UserSet(true); break;
    // Already dealt with by the early return; the label keeps the switch complete.
    case TKXGrpOpe::SelfLeave: break;
    }
    show();
}

// ---- chat and diagrams of room -2

void TZKMFormGroups::zkgrp_RecChat(const QString& usid, const QString& text) {
    if (page_) page_->zkgrp_Web_RecChatInfo(usid, text);
}

void TZKMFormGroups::zkgrp_RecChat(const QString& usid, qint32 phraseid) {
    if (page_) page_->zkgrp_Web_RecChatInfo(usid, phraseid);
}

void TZKMFormGroups::sgrp_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) {
    // A copy, because the nickname has to be filled in. The own nickname comes from the user
    // record; others are looked up in the hall and stay empty if the hall does not list them.
    TKXOrvanSmcDgm dgm(dgminfo);
    dgm.sdgm_usnick = dgm.sdgm_usid == selfUser().user_id ? selfUser().user_nickname : onlineNick(dgm.sdgm_usid);
    // A repeated id would announce a diagram other than the one its link opens.
    if (SelfGrp_Obj_->List_ShowDgm.add_SmcDgm(&dgm) < 0) return;
    if (page_) page_->show_ScmInfoToWeb(dgm);
}

void TZKMFormGroups::add_WebShowMsg(const QString& html) {
    if (page_) page_->add_WebShowMsg(html);
}

// ---- TFrameUsGrpHost

const KXUsGrp_GrpInfo* groupInfoOf(const TZKMForm& form, qint32 gid) {
    // Null both when the form has no groups object and when the directory does not know the
    // number.
    return form.groups() ? form.groups()->groupDirectory().get_GroupInfo(gid) : nullptr;
}

const TKXZKGroupListMng& TZKMFormGroups::groupDirectory() const {
    // Callers get a reference, so before doIni_MainRes an empty directory stands in for the
    // missing one.
    static const TKXZKGroupListMng kNone;
    return GrpInfo_LstMng_ ? *GrpInfo_LstMng_ : kNone;
}

const TKXGoUserInfo& TZKMFormGroups::selfUser() const {
    // Creates an empty user record if there is none, so callers always get a valid reference. The
    // object itself is not const, which is what lets other methods cast the const away to change
    // roles. The reference ends if USER_INFO is replaced.
    if (!form_.USER_INFO) form_.USER_INFO = std::make_unique<TKXGoUserInfo>();
    return *form_.USER_INFO;
}

QList<QImage> TZKMFormGroups::treeImages() const {
    // Before the images are loaded the list is empty, here and in the three methods below; index
    // into it only after checking its size.
    return form_.RES_MIX ? form_.RES_MIX->ZKGrpTvBmp_List : QList<QImage>();
}

QList<QImage> TZKMFormGroups::operationIcons() const {
    return form_.RES_MIX ? form_.RES_MIX->ZKGrpOpeBtnIc_List : QList<QImage>();
}

QList<QImage> TZKMFormGroups::operationIconsDisabled() const {
    return form_.RES_MIX ? form_.RES_MIX->ZKGrpOpeBtnIc_List_A : QList<QImage>();
}

QList<QImage> TZKMFormGroups::groupLogos() const {
    return form_.RES_MIX ? form_.RES_MIX->ListBmp_UsGrpLogo : QList<QImage>();
}

bool TZKMFormGroups::isUserOnline(const QString& usid) const {
    // Without a hall frame nobody counts as online, blocked or a friend.
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InAll(usid);
}

bool TZKMFormGroups::isUserBlocked(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InPS(usid);
}

bool TZKMFormGroups::isUserFriend(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InFD(usid);
}

QString TZKMFormGroups::onlineNick(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    const TKXGoUserInfo* user = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    return user ? user->user_nickname : QString();
}

bool TZKMFormGroups::canInviteToGame(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->is_CanInvated_GmTp(hall->get_UserInfo_InAll(usid));
}

bool TZKMFormGroups::askSure(const QString& text, int seconds) {
    // Only the result 1 is consent; any other way the box ends counts as no.
    return form_.Show_KXFMsgDlg_UsSure(text, seconds) == 1;
}

// The group's settings, fund and contest dialogs.
void TZKMFormGroups::openGroupDialog(int dlgtype) {
    if (dlgtype == TFrameUsGrp::kDlgFund) {
        openFundDialog();
        return;
    }
    if (dlgtype == TFrameUsGrp::kDlgSettings) {
        openSettingDialog();
        return;
    }
    if (dlgtype == TFrameUsGrp::kDlgContests) openContestDialog();
}

// The apply of this program's game, as the hall's user menu sends it.
void TZKMFormGroups::playApply(const QString& usid) { form_.hallActions().dotrs_GMApply(form_.gameType(), usid); }

void TZKMFormGroups::dotrs_ReqUserInfo(const QString& usid, qint32 mark) { form_.dotrs_ReqUserInfo(usid, mark, true); }

void TZKMFormGroups::dotrs_ReqAddUserToSAct(qint32 type, const QString& usid) {
    // Type 3 stays 3 and every other value becomes 2, so no third list can be addressed from here.
    form_.dotrs_ReqAddUserToSAct(type == kListFriendsType ? kListFriendsType : 2, usid);
}

void TZKMFormGroups::dotrs_ToWriteMail_UsNick(const QString& nick) {
    if (form_.mail()) form_.mail()->dotrs_ToWriteMail_UsNick(nick);
}

void TZKMFormGroups::dts_AppSndVRMny(const QString& usid) { form_.hallActions().dts_AppSndVRMny(usid); }

void TZKMFormGroups::hallGroupPane(const QString& html) {
    if (TFrameHall* hall = form_.hallFrame()) hall->zkgrp_Web_RecChatMsg(html);
}

QString TZKMFormGroups::chatLine(const QString& usid, const QString& text) const {
    return form_.chatLines().get_ShowChatMsg(usid, text);
}

QString TZKMFormGroups::chatLine(const QString& usid, qint32 phraseid) const {
    return form_.chatLines().get_ShowChatMsg(usid, phraseid);
}

QString TZKMFormGroups::diagramLine(const TKXOrvanSmcDgm& dgm) const {
    return TKXGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(form_.langTexts(), dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                        dgm.sdgm_note, get_ChessTypeCaption(dgm.sdgm_chstype, false));
}

// A diagram shared in the group opens in its game's study dialog, which
// belongs to the group's chat and may send diagrams on.
void TZKMFormGroups::toShowStudyDlg(qint32 chstype, const TKXOrvanSmcDgm& dgm) {
    // This room number is passed in place of a real one, so that a diagram sent on from the study
    // dialog goes to the group's chat.
    constexpr qint32 kGroupChat = -2;
    form_.toShowStudyDlg_Dgm(chstype, dgm, kGroupChat);
}

// ---- TDlgZKUsGrpInfoHost

QString TZKMFormGroups::nowDatetime() const { return TKXGoUtils::get_NowDatetimeString(form_.clock()); }

void TZKMFormGroups::dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& appnote) {
    sender_->dSnd_GnGrp_ToAppTkPIn(gpid, selfUser().user_nickname, appnote);
}

void TZKMFormGroups::dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree) {
    sender_->dSnd_GnGrp_ToOpeRecOrJctApp(usid, isagree);
}

platform::WindowMessageReceiver& TZKMFormGroups::ZKMForm() { return form_; }

// ---- the fund

TDlgZKGrpMny* TZKMFormGroups::getDlg_GrpMny() const {
    return form_.dialogs().getDlg_As<TDlgZKGrpMny>(TDlgZKGrpMny::kDialogKind);
}

void TZKMFormGroups::openFundDialog() {
    // A fund needs a joined group, and group numbers start at 1; 0 or less means none. The
    // settings and contest dialogs test the same three things.
    if (!form_.RES_MIX || !form_.CNTRULE_DIC || SelfGrp_Obj_->group_id <= 0) return;
    // Set only when the factory runs, so the history is requested once for each dialog made.
    // Reopening a kept dialog shows what it has; after selfLeft deletes it, the next opening asks
    // again.
    bool created = false;
    TDlgZKGrpMny* dlg = form_.dialogs().getDlg_OrCreate<TDlgZKGrpMny>(TDlgZKGrpMny::kDialogKind, [this, &created] {
        created = true;
        return std::make_unique<TDlgZKGrpMny>(form_.uiContext(), form_.queryBoxes(), *this);
    });
    if (!dlg) return;
    if (created) dlg->dReq_AllHisRcdFirst();
    form_.dialogs().showDlg_InRestore(dlg);
}

// Needs CNTRULE_DIC to exist. The methods that open the dialogs check it before they make one.
const TKXZKContestDftRuleObj& TZKMFormGroups::contestRules() const { return *form_.CNTRULE_DIC; }

bool TZKMFormGroups::dReq_SdMnyToOwnGroup(const QString& amount, const QString& note) {
    // The mark comes back in the answer as opemark and tells dRec_GnGrp_UsSdMnyToGrp which window
    // the gift was sent from.
    return fundSender_->dReq_GnGrp_SdMnyToGroup(3, amount, note, SelfGrp_Obj_->group_id, kSdMnyMarkFundDlg);
}

// A fund total the server gives is taken only as a whole number of 64 bits.
void TZKMFormGroups::dRec_GnGrp_GpFndChg(const QString& nowfdct) {
    qint64 total = 0;
    // An unreadable or negative total leaves the last known one in place, in the group and in the
    // dialog.
    if (!TKXGoUtils::to_GetIntValBySplitMny(nowfdct, total) || total < 0) return;
    // Written anew from the number, so the stored total is plain digits whatever form the message
    // used.
    SelfGrp_Obj_->group_mnycount = QString::number(total);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->set_GrpMnyCunt(SelfGrp_Obj_->group_mnycount);
}

void TZKMFormGroups::dRec_GnGrp_UsSdMnyToGrp(const TKXZKGroupRcMnyObj& sdmobj, const QString& nowfdct,
                                             const QString& cmsnct, qint32 grpid, qint32 opemark) {
    // The box may donate to any group: its notice is the giver's log line.
    if (opemark == kSdMnyMarkMoneyBox)
        if (TDlgSelfMnyBox* box = form_.economy().visibleBox())
            box->dts_Rec_SndMnyToGrp_OK(sdmobj, nowfdct, opemark, grpid, cmsnct);
    // A gift from the box may have gone to another group, whose total and records must not enter
    // the own fund.
    if (grpid != SelfGrp_Obj_->group_id) return;
    qint64 total = 0;
    // Only a total above 0 counts here, since the gift itself has just raised it;
    // dRec_GnGrp_GpFndChg alone would take 0 as well.
    const bool hasTotal = TKXGoUtils::to_GetIntValBySplitMny(nowfdct, total) && total > 0;
    if (hasTotal) dRec_GnGrp_GpFndChg(nowfdct);
    // A gift with another mark changes the total but adds no record here.
    if (opemark != kSdMnyMarkFundDlg) return;
    SelfGrp_Obj_->GpFundMnger.addOne_RcMnyRcd(&sdmobj, true);
    TDlgZKGrpMny* dlg = getDlg_GrpMny();
    // Reads the total that dRec_GnGrp_GpFndChg stored a few lines above, so that call has to come
    // first.
    if (dlg && hasTotal) dlg->dRec_SdMnyToGrp(&sdmobj, SelfGrp_Obj_->group_mnycount);
}

void TZKMFormGroups::dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint) {
    // The error carries no mark telling where the gift came from, so both windows are told.
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_SdMnyToGrp_Err(errint);
    if (TDlgSelfMnyBox* box = form_.economy().visibleBox()) box->dts_Rec_SndMnyToGrp_Err(errint);
}

bool TZKMFormGroups::dReq_SdMnyFromBox(const QString& amount, const QString& note, qint32 gid) {
    // Unlike dReq_SdMnyToOwnGroup this takes the receiving group from the caller and uses the
    // box's mark, so the answer is shown in the box.
    return fundSender_->dReq_GnGrp_SdMnyToGroup(3, amount, note, gid, kSdMnyMarkMoneyBox);
}

void TZKMFormGroups::dRec_GnGrp_HisRcMnyRcd(const TKXGrpRcMnyList& rcmnylst) {
    // The five history answers run alike: the fund manager takes the page even if no dialog
    // exists, then an existing dialog gets pointers borrowed from the message, valid for this
    // call.
    SelfGrp_Obj_->GpFundMnger.dRec_HisRcMnyRcd(&rcmnylst);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_HisRcMnyRcd(views(rcmnylst));
}

void TZKMFormGroups::dRec_GnGrp_HisWnCntRcd(const TKXGrpWinCntList& winctlst) {
    SelfGrp_Obj_->GpFundMnger.dRec_HisWnCntRcd(&winctlst);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_HisWnCntRcd(views(winctlst));
}

void TZKMFormGroups::dRec_GnGrp_HisBetRsRcd(const TKXGrpBetList& betrslst) {
    SelfGrp_Obj_->GpFundMnger.dRec_HisBetRsRcd(&betrslst);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_HisBetRsRcd(views(betrslst));
}

void TZKMFormGroups::dRec_GnGrp_HisCumstRcd(const TKXGrpCstmList& cumstlst) {
    SelfGrp_Obj_->GpFundMnger.dRec_HisCumstRcd(&cumstlst);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_HisCumstRcd(views(cumstlst));
}

void TZKMFormGroups::dRec_GnGrp_HisDpMnyRcd(const TKXGrpDspMnyList& dpmnylst) {
    SelfGrp_Obj_->GpFundMnger.dRec_HisDpMnyRcd(&dpmnylst);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_HisDpMnyRcd(views(dpmnylst));
}

void TZKMFormGroups::dRec_GnGrp_DspMnyOpeOk(const TKXZKGroupDspMnyObj& sobj) {
    // The group's own payout is recorded first, then shown in the dialog, and last the user is
    // told if among the recipients.
    SelfGrp_Obj_->GpFundMnger.addOne_DpMnyRcd(&sobj, true);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_DspMnyOpeOK(sobj);
    tellDispatched(sobj, SelfGrp_Obj_->group_name);
}

void TZKMFormGroups::dRec_GnGrp_VdMnyOpeUser(const QString& usid) {
    SelfGrp_Obj_->group_mnyopeusid = usid;
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_VdMnyOpeUser(usid);
    QString nick;
    // The chat line needs the nickname, so it is left out when the id belongs to no known member.
    if (SelfGrp_Obj_->getUserNickByID(usid, nick))
        add_WebShowMsg(form_.webMsgUtil().getGrpHtmlStr_RkMnyMnger(usid, nick));
}

void TZKMFormGroups::dRec_GnGrp_ErrVdMnyOpeUser(qint32 errint) {
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_VdMnyOpeUser_Err(errint);
}

void TZKMFormGroups::dRec_GnGrp_ErrDspMnyOpe(qint32 errint) {
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_DspMnyOpeResult(false, errint);
}

void TZKMFormGroups::dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKXZKGroupDspMnyObj& sobj) {
    TDlgZKGrpMny* dlg = getDlg_GrpMny();
    // The message names the operator by nickname, so that is compared, not the id. Only the one
    // who ordered the payout gets the confirmation in the dialog.
    if (dlg && sobj.dpmny_opuser == selfUser().user_nickname) dlg->dRec_DspMnyToOthUs_OK(sobj);
    // The payout may come from any group, so its name is looked up in the directory and stays
    // empty if the group is unknown there.
    const KXUsGrp_GrpInfo* info = GrpInfo_LstMng_ ? GrpInfo_LstMng_->get_GroupInfo(grpid) : nullptr;
    tellDispatched(sobj, info ? info->zkgrp_name : QString());
}

void TZKMFormGroups::dRec_GnGrp_DspMnyOthUsErr(qint32 errint) {
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->dRec_DspMnyToOthUs_ERR(errint);
}

void TZKMFormGroups::tellDispatched(const TKXZKGroupDspMnyObj& sobj, const QString& grpname) {
    const TKXGoUserInfo& self = selfUser();
    const qsizetype recipients = sobj.dpmny_uslst.size();
    // The list may hold ids or nicknames, so both are tried; a user in neither form gets no
    // message.
    if (!sobj.dpmny_uslst.contains(self.user_id) && !sobj.dpmny_uslst.contains(self.user_nickname)) return;
    qint64 total = 0;
    // No recipients would mean a division by zero below, and an unreadable amount cannot be shared
    // out.
    if (recipients == 0 || !TKXGoUtils::to_GetIntValBySplitMny(sobj.dpmny_count, total)) return;
    const platform::LanguageTexts& lang = form_.uiContext().lang;
    // dpmny_count is the amount for all recipients together, and the message shows one share,
    // rounded down: 1000 among 3 gives 333. The first placeholder is filled with nothing.
    QString text = platform::fillPlaceholders(
        lang.text(QStringLiteral("USGP_MSG_SEFGETBM")),
        {QString(), sobj.dpmny_opuser, grpname, TKXGoUtils::to_splitMoneyStr(qint64(total / recipients))});
    if (!sobj.dpmny_note.isEmpty()) text += QStringLiteral(" ( ") + sobj.dpmny_note + QStringLiteral(" )");
    form_.Show_KXFMsgDlg(text, kErrSeconds);
}

// Reloads a list in the fund dialog only for the user who works with it: the managers for the
// group's creator, the members for the one who operates the fund. The test for an empty id keeps
// an unset operator from matching a user without an id.
void TZKMFormGroups::refreshFundLists(bool managers) {
    TDlgZKGrpMny* dlg = getDlg_GrpMny();
    if (!dlg) return;
    const TKXGoUserInfo& self = selfUser();
    if (managers) {
        if (self.ustype_IsZKGroupCrt()) dlg->ini_GrpMngUsListData();
    } else if (!self.user_id.isEmpty() && SelfGrp_Obj_->group_mnyopeusid == self.user_id) {
        dlg->ini_GrpUserListData();
    }
}

qint32 TZKMFormGroups::gameType() const { return form_.gameType(); }

bool TZKMFormGroups::dReq_DspMnyToUser(const QString& amount, const QString& note, const QStringList& usids) {
    return fundSender_->dReq_GnGrp_DspMnyToUser(amount, note, usids);
}

bool TZKMFormGroups::dSnd_DspMnyOthUs(bool isusid, const QString& touser, qint32 amount, const QString& note) {
    return fundSender_->dSnd_GnGrp_DspMnyOthUs(isusid, touser, amount, note);
}

bool TZKMFormGroups::dReq_VdMnyOpeUser(const QString& usid) { return fundSender_->dReq_GnGrp_VdMnyOpeUser(usid); }

// ---- the settings dialog

TDlgZKGrpSetting2* TZKMFormGroups::getDlg_GrpSetting() const {
    return form_.dialogs().getDlg_As<TDlgZKGrpSetting2>(TDlgZKGrpSetting2::kDialogKind);
}

void TZKMFormGroups::openSettingDialog() {
    if (!form_.RES_MIX || !form_.CNTRULE_DIC || SelfGrp_Obj_->group_id <= 0) return;
    TDlgZKGrpSetting2* dlg = form_.dialogs().getDlg_OrCreate<TDlgZKGrpSetting2>(TDlgZKGrpSetting2::kDialogKind, [this] {
        return std::make_unique<TDlgZKGrpSetting2>(form_.uiContext(), form_.queryBoxes(), *this);
    });
    if (dlg) form_.dialogs().showDlg_InRestore(dlg);
}

const TKXGoUserLevDicMnger& TZKMFormGroups::userLevels() const {
    // As in groupDirectory, an empty table stands in until the real one is loaded, because a
    // reference has to be returned.
    static const TKXGoUserLevDicMnger kNone;
    return form_.UsLevDic_LstMng ? *form_.UsLevDic_LstMng : kNone;
}

bool TZKMFormGroups::dSnd_GrpMultMail(const QString& title, const QString& text, const QStringList& usids,
                                      const QStringList& nicks) {
    // False without the mail part; otherwise the sender's own result.
    return form_.mail() && form_.mail()->mailSender().dSnd_GrpMultMail(title, text, usids, nicks);
}

QString TZKMFormGroups::mailErrorText(qint32 code) const { return TKXUsMailMng::get_NtErrMsg(form_.langTexts(), code); }

QObject* TZKMFormGroups::messageTarget() { return &form_; }

void TZKMFormGroups::dRec_GrpMultMail(qint32 retcode, qint32 csmcount) {
    if (TDlgZKGrpSetting2* dlg = getDlg_GrpSetting()) dlg->dNtRec_GpMailRst(retcode, csmcount);
}

// ---- the group contests

TDlgZKGrpJnCnt* TZKMFormGroups::getDlg_GrpCnt() const {
    return form_.dialogs().getDlg_As<TDlgZKGrpJnCnt>(TDlgZKGrpJnCnt::kDialogKind);
}

void TZKMFormGroups::openContestDialog() {
    if (!form_.RES_MIX || !form_.CNTRULE_DIC || SelfGrp_Obj_->group_id <= 0) return;
    TDlgZKGrpJnCnt* dlg = form_.dialogs().getDlg_OrCreate<TDlgZKGrpJnCnt>(TDlgZKGrpJnCnt::kDialogKind, [this] {
        return std::make_unique<TDlgZKGrpJnCnt>(form_.uiContext(), form_.queryBoxes(), *this);
    });
    if (dlg) form_.dialogs().showDlg_InRestore(dlg);
}

bool TZKMFormGroups::scoreContestOpen() const { return form_.zkArea().CANRGS_ZKSCRCNT; }

QString TZKMFormGroups::errorText(qint32 code) const { return form_.get_ErrorResultString(code); }

bool TZKMFormGroups::dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& userids) {
    // The sender lives for this one call, so it carries the user id valid at this moment.
    return TKXZKScrCntSender(form_.trsRoot(), selfUser().user_id).dSnd_GrpCnt_AppScrCt(grpid, bchid, userids);
}

bool TZKMFormGroups::dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid) {
    return TKXZKScrCntSender(form_.trsRoot(), selfUser().user_id).dSnd_GrpCnt_CnlScrCt(grpid, bchid);
}

void TZKMFormGroups::grpScr_AppOk(qint32 bchid, const QString& nowfdct, const QStringList& uslist) {
    // The fund total holds for the whole group, so it is taken even if the branch below turns out
    // to be unknown or unchanged.
    dRec_GnGrp_GpFndChg(nowfdct);
    // The dialog follows only if the group accepted the change, which keeps the two from showing
    // different entrants.
    if (!SelfGrp_Obj_->GrpScrCt_AppOk(bchid, uslist)) return;
    if (TDlgZKGrpJnCnt* dlg = getDlg_GrpCnt()) dlg->ntRec_AppScrPtp(bchid, uslist);
}

void TZKMFormGroups::grpScr_Cancel(qint32 bchid, const QString& nowfdct) {
    dRec_GnGrp_GpFndChg(nowfdct);
    if (!SelfGrp_Obj_->GrpScrCt_Cancel(bchid)) return;
    if (TDlgZKGrpJnCnt* dlg = getDlg_GrpCnt()) dlg->ntRec_CancelScrPtp(bchid);
}

void TZKMFormGroups::grpScr_Win(qint32 bchid, const QString& nowfd, const TKXZKGroupWinCntObj* reward) {
    dRec_GnGrp_GpFndChg(nowfd);
    // GrpScrCt_PlayOver stands first so that it runs even without a reward: the contest is then
    // over for the branch, but no winning record is added.
    if (!SelfGrp_Obj_->GrpScrCt_PlayOver(bchid) || !reward) return;
    SelfGrp_Obj_->GpFundMnger.addOne_WnCntRcd(reward, true);
    if (TDlgZKGrpMny* dlg = getDlg_GrpMny()) dlg->addNew_WnCnt(*reward);
}

bool TZKMFormGroups::dSnd_GrpCnt_HisInfo(qint32 grpid) {
    return TKXGroupContestSender(form_.trsRoot()).dSnd_GrpCnt_HisInfo(grpid);
}

void TZKMFormGroups::dRec_GrpCnt_HisInfo(const TKXGrpCntHisInfo& history) {
    if (TDlgZKGrpJnCnt* dlg = getDlg_GrpCnt()) dlg->ntRec_GrpHisInfo(history);
}

bool TZKMFormGroups::dSnd_GrpCnt_JSCtInfo(qint32 grpid) {
    return TKXGroupContestSender(form_.trsRoot()).dSnd_GrpCnt_JSCtInfo(grpid);
}

void TZKMFormGroups::dRec_GrpCnt_JSCtInfo(qint32, const std::vector<TKXGrpBchCntClrInfo>& standings) {
    // The group number in the answer is not read; the standings go to the dialog as they came.
    if (TDlgZKGrpJnCnt* dlg = getDlg_GrpCnt()) dlg->ntRec_GrpNowScrLst(standings);
}

bool TZKMFormGroups::dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid) {
    return TKXZKJSCntSender(form_.trsRoot()).dSnd_GrpCnt_AppJSPtp(rootid, cntid, grpid, bchid);
}

bool TZKMFormGroups::dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid,
                                          const QStringList& userids) {
    return TKXZKJSCntSender(form_.trsRoot()).dSnd_GrpCnt_AppUsVtp(rootid, cntid, grpid, bchid, userids);
}

std::vector<const TKXZKContestInfo*> TZKMFormGroups::teamLeagueContests() const {
    // Collects the sub-contests of each root of the team league type; the roots themselves are not
    // in the result. The pointers belong to the contest store and are to be used before it
    // changes.
    TKXZKCntListMng& model = form_.zkArea().ZKCnt_Mng.store();
    std::vector<const TKXZKContestInfo*> out;
    for (const TKXZKContestInfo* root : model.get_AllJSInfo_ByTp(ZKCNT_TYPE_JSUNTROOT))
        for (const TKXZKContestInfo* sub : model.get_AllJSSubInfo(root->zkcnt_seqid, false)) out.push_back(sub);
    return out;
}

const TKXZKContestInfo* TZKMFormGroups::contestInfo(const QString& cntid) const {
    return form_.zkArea().ZKCnt_Mng.get_ContestInfo(cntid);
}

QString TZKMFormGroups::groupName(qint32 grpid) const {
    const KXUsGrp_GrpInfo* info = GrpInfo_LstMng_ ? GrpInfo_LstMng_->get_GroupInfo(grpid) : nullptr;
    return info ? info->zkgrp_name : QString();
}

QImage TZKMFormGroups::groupLogo(qint32 grpid) const {
    const KXUsGrp_GrpInfo* info = GrpInfo_LstMng_ ? GrpInfo_LstMng_->get_GroupInfo(grpid) : nullptr;
    // With 5 logos, numbers 1 to 5 pick entries 0 to 4; a number of 0 or 6, or an unknown group,
    // gives a null image.
    const QList<QImage> logos = groupLogos();
    // Logo numbers count from 1.
    return info && info->zkgrp_imgidx >= 1 && info->zkgrp_imgidx <= logos.size() ? logos[info->zkgrp_imgidx - 1]
                                                                                 : QImage();
}

void TZKMFormGroups::grpJS_AppOk(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid) {
    // Only the own group's records are kept here, while the dialog is told about other groups'
    // entries too and gets grpid to tell them apart.
    if (grpid == SelfGrp_Obj_->group_id) SelfGrp_Obj_->GrpJS_AppOk(rootid, cntid, bchid);
    if (TDlgZKGrpJnCnt* dlg = getDlg_GrpCnt()) dlg->ntRec_AppJSPtp(rootid, cntid, bchid, grpid);
}

void TZKMFormGroups::grpJS_AppUsVtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid,
                                    const QStringList& uslist) {
    // The group object finds the contest by cntid and branch alone; rootid goes only to the
    // dialog.
    if (grpid == SelfGrp_Obj_->group_id) SelfGrp_Obj_->GrpJS_AppUsVtp(cntid, bchid, uslist);
    if (TDlgZKGrpJnCnt* dlg = getDlg_GrpCnt()) dlg->ntRec_AppUsVtp(rootid, cntid, uslist, bchid, grpid);
}
