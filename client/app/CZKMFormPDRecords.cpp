// The draughts record windows of the main window: the user and server record
// lists, the study dialog opened from the user list, and the replay room
// that takes the server's records.

#include "CZKMFormPDRecords.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormPDGame.h"
#include "CZKMFormRooms.h"
#include "UserRecordLists.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/TZKMDlgMnger.h"
#include "TZKMFormHosts.h"

#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"

#include <QFileDialog>

#include <utility>

namespace {

// The one value of INFO_STSDAFFECT that stoneSoundOn takes as silent; 0, 2 or anything else leaves
// the sound on.
constexpr qint32 kNoStoneSound = 1;

}  // namespace

// The room gets the form's single draughts record handler as its host. pdRecords() makes that
// handler if it does not exist yet, so a room can be built before any list was opened.
std::unique_ptr<TKXGoFrameInterface> crt_PDQPPcRoom(TZKMForm& form) {
    return std::make_unique<draughts::TFMPDQPPc>(form.roomHost(), form.pdRecords());
}

TZKMFormPDRecords::TZKMFormPDRecords(TZKMForm& form) : form_(form) {}

TZKMFormPDRecords::~TZKMFormPDRecords() = default;

draughts::TDlgUsQPListPD& TZKMFormPDRecords::USQPDLG_PD() {
    // Made on the first call and then kept, so hiding the window does not lose the object. A
    // reference taken here goes stale once doFree_Dialogs has run; ask again instead of storing
    // it.
    if (!userList_)
        userList_ = std::make_unique<draughts::TDlgUsQPListPD>(form_.uiContext(), form_.queryBoxes(), *this);
    return *userList_;
}

draughts::TDlgSvQPListPD& TZKMFormPDRecords::SVQPDLG_PD() {
    if (!serverList_)
        serverList_ = std::make_unique<draughts::TDlgSvQPListPD>(form_.uiContext(), form_.queryBoxes(), *this);
    return *serverList_;
}

draughts::TFMPDQPPc* TZKMFormPDRecords::get_PDQPPcRm() const {
    // The lookup fills in the tab index, which is not needed here. A frame found under the replay
    // room's number still has to match both the room type and the chess type before the cast;
    // otherwise the caller gets null, the same as for no tab at all.
    int tbindex = -1;
    TKXGoFrameInterface* room = form_.get_RoomFrame(draughts::TFMPDQPPc::kRoomNum, tbindex);
    if (!room || room->get_RoomType() != TKXGoFrameInterface::kRmRecordView ||
        room->get_ChessType() != draughts::TFMPDQPPc::kChessType)
        return nullptr;
    return qobject_cast<draughts::TFMPDQPPc*>(room);
}

// ---- received lists and records

void TZKMFormPDRecords::dRec_UsQpList(const QString& usid, const QList<const TXZKQPListInfo*>* qplist) {
    // The hidden state is read once, before the list is filled, and decides two things. A hidden
    // dialog starts a new listing: it is cleared first and shown at the end. A visible one is not
    // cleared here, so a further page arriving while it is open does not wipe the rows already
    // there.
    draughts::TDlgUsQPListPD& dlg = USQPDLG_PD();
    const bool hidden = dlg.isHidden();
    if (hidden) dlg.clr_allList();
    dlg.doRec_QPList(usid, qplist);
    if (hidden) form_.dialogs().showDlg_InCenter(dlg);
}

void TZKMFormPDRecords::dRec_UsQpInfo(const QString& qpinfo) {
    // The list is only hidden, not freed, because ownerReturns shows it again when the study
    // dialog closes. studyOwned_ has to be set after newStudyDlg, which puts it back to false when
    // there was no earlier study dialog.
    draughts::TDlgUsQPListPD& list = USQPDLG_PD();
    list.set_ListEnable(true);
    list.hide();
    newStudyDlg().load_QPPdnInfo(qpinfo);
    studyOwned_ = true;
    form_.dialogs().showDlg_InCenter(*study_);
}

// A dialog that replaces another keeps its owner.
draughts::TDlgPDQPStudy& TZKMFormPDRecords::newStudyDlg() {
    // study_ stays set until this method or doFree_Dialogs resets it, so a dialog that is merely
    // closed also takes this branch. The old one is destroyed before the new one is built, so two
    // never exist together, and references from an earlier call are dead afterwards.
    if (study_) {
        study_.reset();
        userrecords::hideForNextStudyWindow(form_, userList_.get());
    } else {
        studyOwned_ = false;
    }
    study_ = std::make_unique<draughts::TDlgPDQPStudy>(form_.uiContext(), form_.queryBoxes(), *this, qpShowServices());
    return *study_;
}

// The record is loaded before goQP_Jump, since the jump to move stidx needs the moves in place.
// studyOwned_ is not set here: a first dialog opened from a room brings no user list back on
// closing.
void TZKMFormPDRecords::showStudyDlg(const draughts::TKXPDQiPu& record, qint32 roomid, qint32 stidx, bool candgm) {
    draughts::TDlgPDQPStudy& dlg = newStudyDlg();
    dlg.load_QPPdnInfo(record);
    dlg.set_RoomNum(roomid);
    dlg.set_CanSdDgm(candgm);
    dlg.goQP_Jump(stidx);
    form_.dialogs().showDlg_InCenter(dlg);
}

// A diagram is a single position, so unlike the record overload there is no move to jump to.
void TZKMFormPDRecords::showStudyDlg(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) {
    draughts::TDlgPDQPStudy& dlg = newStudyDlg();
    dlg.load_QPPdnInfo(dgm);
    dlg.set_RoomNum(roomid);
    dlg.set_CanSdDgm(candgm);
    form_.dialogs().showDlg_InCenter(dlg);
}

void TZKMFormPDRecords::dRec_RmQpList(qint32 schkey, const QString& schval, qint32 rmid,
                                      const QList<const TXZKQPListInfo*>* qplist) {
    draughts::TDlgSvQPListPD& dlg = SVQPDLG_PD();
    // An answer has arrived, so the controls are enabled again before the rows are filled in.
    // Unlike the user list, this dialog is not cleared here when it was hidden.
    dlg.set_OpeCtrlEnable(true);
    dlg.doRec_QPList_User(schkey, schval, qplist, rmid);
    if (dlg.isHidden()) form_.dialogs().showDlg_InCenter(dlg);
}

void TZKMFormPDRecords::dRec_RmQpInfo(qint32 rmid, const QString& qpinfo) {
    draughts::TDlgSvQPListPD& dlg = SVQPDLG_PD();
    dlg.set_OpeCtrlEnable(true);
    dlg.hide();
    // Only a negative rmid sends the record to the replay room: with -1 it is loaded there, with 5
    // the method ends here, the list already hidden. Without an open replay room the record is
    // dropped.
    if (rmid >= 0) return;
    if (draughts::TFMPDQPPc* room = get_PDQPPcRm()) room->load_SrvQPStr(qpinfo);
}

// ---- the lists' requests

void TZKMFormPDRecords::dSnd_QPALL_UsQpList(const QString& usid, qint32 chstype, qint32 page) {
    // Without a general message bean the request is dropped silently, here and in the three
    // senders below.
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_QPALL_UsQpList(usid, chstype, page);
}

void TZKMFormPDRecords::dSnd_QPALL_UsQpInfo(qint32 chstype, const QString& qpid) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_QPALL_UsQpInfo(chstype, qpid);
}

void TZKMFormPDRecords::dSnd_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid,
                                            qint32 pgidx) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_QPALL_RmQpList(chstype, schkey, schval, rmid, pgidx);
}

void TZKMFormPDRecords::dSnd_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpseqid) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_QPALL_RmQpInfo(chstype, rmid, qpseqid);
}

QString TZKMFormPDRecords::onlineNick(const QString& usid) const {
    // Looks among the users the hall knows; with no hall frame, or for a user it does not list,
    // the result is an empty string.
    const TFrameHall* hall = form_.hallFrame();
    const TKXGoUserInfo* user = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    return user ? user->user_nickname : QString();
}

void TZKMFormPDRecords::listClosed() { userrecords::showUserInfoAgain(form_); }

QString TZKMFormPDRecords::selfUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

QString TZKMFormPDRecords::selfNick() const { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }

// ---- the study dialog's host

qint32 TZKMFormPDRecords::ownGroupId() const { return form_.USER_INFO ? form_.USER_INFO->user_orgid : 0; }

void TZKMFormPDRecords::dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) {
    form_.goWatch().dts_SdSmcDgm(rmid, dgm);
}

void TZKMFormPDRecords::dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) {
    form_.goWatch().dSnd_HGpSmcDgm(dest, dgm);
}

// Sound is on by default: it also counts as on while no settings are loaded.
bool TZKMFormPDRecords::stoneSoundOn() const {
    return !form_.SETTING_DIC || form_.SETTING_DIC->INFO_STSDAFFECT != kNoStoneSound;
}

void TZKMFormPDRecords::ownerReturns() {
    // The flag is cleared as it is read, so a second call does nothing. The list is enabled again
    // before it is shown, and skipped if it no longer exists.
    const bool owned = std::exchange(studyOwned_, false);
    if (owned && userList_) {
        userList_->set_ListEnable(true);
        userList_->show();
    }
}

// ---- the replay room's host

draughts::TKXPDShowServices TZKMFormPDRecords::qpShowServices() {
    // Starts from the services of the draughts game and replaces just the file chooser, so all
    // other services stay the same as in the game rooms.
    draughts::TKXPDShowServices services = form_.pdGame().showServices();
    services.openFile = [](const QString& folder, const QString& filter) {
        QString qtFilter = filter;
        // Each bar becomes a space: "Text|*.txt" is passed on as "Text *.txt". A cancelled chooser
        // returns an empty name.
        qtFilter.replace(QLatin1Char('|'), QLatin1Char(' '));
        return QFileDialog::getOpenFileName(nullptr, QString(), folder, qtFilter);
    };
    return services;
}

bool TZKMFormPDRecords::isFullScreen() const { return form_.isFullScreenMode(); }

void TZKMFormPDRecords::opt_FullScreen() { form_.playRoomHost().opt_FullScreen(); }

void TZKMFormPDRecords::load_SrvQPList() {
    draughts::TDlgSvQPListPD& dlg = SVQPDLG_PD();
    dlg.set_ServQPAll(true);
    // A minimized window does not count as hidden, so it takes the else branch, where showNormal
    // restores it before it is raised and given the focus.
    if (dlg.isHidden()) {
        form_.dialogs().showDlg_InCenter(dlg);
    } else {
        dlg.showNormal();
        dlg.raise();
        dlg.activateWindow();
    }
}

// ---- the main window's hooks

TZKMFormPDRecords& TZKMForm::pdRecords() {
    // Created on first use and then shared by every caller, so the lists, the study dialog and the
    // replay room all work on the same state.
    if (!pdRecords_) pdRecords_ = std::make_unique<TZKMFormPDRecords>(*this);
    return *pdRecords_;
}

// The ownership flag goes with the dialogs, so that a later ownerReturns does not act on a list
// that was freed. The two lists are built afresh when next asked for.
void TZKMFormPDRecords::doFree_Dialogs() {
    userList_.reset();
    serverList_.reset();
    study_.reset();
    studyOwned_ = false;
}

// Incoming record-list messages reach the dRec_ methods through this pointer.
TKXQPListTarget* TZKMFormGnrlTarget::qpListTarget() { return &form_.pdRecords(); }
