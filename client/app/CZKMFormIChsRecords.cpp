/*
 * Stands between the international chess handler and the windows that show records. Requests from
 * the lists and the record-viewing room go out through the handler, and its answers come back here
 * to be routed by room number to the record-viewing room or to the school list. The dialogs and
 * the lesson holder are made on first use and owned here, while records open in the study window
 * kept by the form's game part. Without a handler, requests are dropped without a message.
 */
#include "CZKMFormIChsRecords.h"

#include "ChsSclRecordLists.h"

#include "CZKMForm.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormIChsLessons.h"
#include "CZKMFormRooms.h"
#include "UserRecordLists.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/TZKMDlgMnger.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QFileDialog>

// Made on the first call and kept by the form, so later calls return the same object with its
// lists.
TZKMFormIChsRecords& TZKMForm::ichsRecords() {
    if (!ichsRecords_) ichsRecords_ = std::make_unique<TZKMFormIChsRecords>(*this);
    return *ichsRecords_;
}

// Destroys both lists, so pointers taken earlier from userList or sclList dangle afterwards; the
// next use makes new ones. The lesson holder itself stays and frees only its own dialogs.
void TZKMFormIChsRecords::doFree_Dialogs() {
    userList_.reset();
    sclList_.reset();
    if (lessons_) lessons_->doFree_Dialogs();
}

TZKMFormIChsRecords::TZKMFormIChsRecords(TZKMForm& form) : form_(form) {}

// Defined here rather than in the header because the header only forward-declares the lesson
// class, and unique_ptr needs the complete type to delete it.
TZKMFormIChsRecords::~TZKMFormIChsRecords() = default;

TZKMFormIChsLessons& TZKMFormIChsRecords::lessons() {
    if (!lessons_) lessons_ = std::make_unique<TZKMFormIChsLessons>(form_);
    return *lessons_;
}

TKXIChsTrsBean* TZKMFormIChsRecords::handler() const { return form_.ichsTrsBean(); }

// ---- the user record list

ichess::TDlgIChsUsQPList& TZKMFormIChsRecords::USICHS_QPDLG() {
    // The cast below is needed because the list host is a private base: the conversion is allowed
    // inside this class but not inside make_unique.
    if (!userList_)
        userList_ = std::make_unique<ichess::TDlgIChsUsQPList>(form_.uiContext(), form_.queryBoxes(),
                                                               static_cast<TKXUserQPListHost&>(*this));
    return *userList_;
}

void TZKMFormIChsRecords::dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) {
    ichess::TDlgIChsUsQPList& list = USICHS_QPDLG();
    list.set_UserID(usid);
    list.set_UserNick(usnick);
    // Only page 0 resets the list's page index. A request for page 2, say, changes the user shown
    // and is sent, but leaves the index as the list has it.
    if (pgidx == 0) list.set_PageIndex(0);
    if (TKXIChsTrsBean* h = handler()) h->dts_IChsAppUserQPList(usid, pgidx);
}

void TZKMFormIChsRecords::dotrs_ReqUserQPInfo(const QString& qpnum) {
    if (TKXIChsTrsBean* h = handler()) h->dts_IChsAppUserQPInfo(qpnum);
}

// The lambda adds the rows, because only this class knows the dialog's type and row type; the
// shared helper gets the empty state as a separate flag.
void TZKMFormIChsRecords::dts_IChsRspUserQPList(const QList<ichess::KXIChsQPList_Info>& list) {
    userrecords::showPage(form_, USICHS_QPDLG(), list.isEmpty(),
                          [&](ichess::TDlgIChsUsQPList& dlg) { dlg.add_SgfListInToLv(list); });
}

// The record opens in the study window, which gives the list back when it
// closes; a record that does not read leaves the list as it was.
void TZKMFormIChsRecords::dts_IChsRspUserQPInfo(const QString& sgfinfo) {
    ichess::TDlgIChsUsQPList& list = USICHS_QPDLG();
    // Enabled before the record is tried, so the list is usable again even if the text cannot be
    // read. It is hidden only once the study window has accepted it as the owner to give back.
    list.set_ListEnable(true);
    if (form_.ichsGame().toShowStudyDlgOwned_IC(sgfinfo, list)) list.hide();
}

void TZKMFormIChsRecords::userQPListClosed() { userrecords::showUserInfoAgain(form_); }

// ---- the record-viewing room

std::unique_ptr<TKXGoFrameInterface> TZKMFormIChsRecords::crt_QPPcRoom() {
    return std::make_unique<ichess::TFMICQPPc>(form_.roomHost(), *this);
}

// Finding a frame under the room number is not enough: its room type and chess type must match
// too, and the cast still yields null for another class. Callers must therefore test the result
// each time, since the tab may have closed between request and answer.
ichess::TFMICQPPc* TZKMFormIChsRecords::get_ICQPPcRm() const {
    int tbindex = -1;
    TKXGoFrameInterface* room = form_.get_RoomFrame(ichess::TFMICQPPc::kRoomNum, tbindex);
    if (!room || room->get_RoomType() != TKXGoFrameInterface::kRmRecordView ||
        room->get_ChessType() != kChessTypeIChess)
        return nullptr;
    return qobject_cast<ichess::TFMICQPPc*>(room);
}

// ---- the server record list of a teacher's school room

ichess::TDlgIChsSvQPList& TZKMFormIChsRecords::SVQPDLG_ICHS() {
    if (!sclList_) sclList_ = std::make_unique<ichess::TDlgIChsSvQPList>(form_.uiContext(), form_.queryBoxes(), *this);
    return *sclList_;
}

// One list dialog serves all school rooms, so the room number passed here tells it which one it is
// opened for.
void TZKMFormIChsRecords::opendlg_SclServQP(qint32 rmid) { chsscllists::open(form_, SVQPDLG_ICHS(), rmid); }

// Empty until the form has user information, as is the nickname below.
QString TZKMFormIChsRecords::ownUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }
QString TZKMFormIChsRecords::ownUserNick() const {
    return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString();
}
void TZKMFormIChsRecords::dts_IChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    if (TKXIChsTrsBean* h = handler()) h->dts_IChsSclAppQPLIST(srchkey, srchdata, rmid, pgidx);
}
void TZKMFormIChsRecords::dts_ICAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    if (TKXIChsTrsBean* h = handler()) h->dts_ICAppVRGmQPList(srchkey, srchdata, rmid, pgidx);
}
void TZKMFormIChsRecords::dts_ICAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    if (TKXIChsTrsBean* h = handler()) h->dts_ICAppBocQPList(srchkey, srchdata, rmid, pgidx);
}
void TZKMFormIChsRecords::dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpnum) {
    if (TKXIChsTrsBean* h = handler()) h->dts_IChsSclAppQPINFO(rmid, qpnum);
}
void TZKMFormIChsRecords::dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpnum) {
    if (TKXIChsTrsBean* h = handler()) h->dts_ICAppVRGmQPInfo(rmid, qpnum);
}
void TZKMFormIChsRecords::dts_ICAppBocQPInfo(qint32 rmid, const QString& qpnum) {
    if (TKXIChsTrsBean* h = handler()) h->dts_ICAppBocQPInfo(rmid, qpnum);
}

const TKXUiContext& TZKMFormIChsRecords::uiContext() const { return form_.uiContext(); }
TKXQueryBoxes& TZKMFormIChsRecords::queryBoxes() { return form_.queryBoxes(); }
bool TZKMFormIChsRecords::isFullScreen() const { return form_.isFullScreenMode(); }
void TZKMFormIChsRecords::opt_FullScreen() { form_.opt_FullScreen(); }
void TZKMFormIChsRecords::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }
QString TZKMFormIChsRecords::webFontFamily() const { return form_.playRoomHost().chat_FontFamily(); }
void TZKMFormIChsRecords::refreshCaption() { form_.update_FormCaption(); }
const TKXGoResourceMIX& TZKMFormIChsRecords::resMix() { return form_.ichsGame().resourceMix(); }
ichess::TKXICBoardServices TZKMFormIChsRecords::boardServices() { return form_.ichsGame().boardServices(); }

// The result is empty when the user cancels the file dialog.
QString TZKMFormIChsRecords::chooseRecordFile() {
    const platform::LanguageTexts& lang = form_.langTexts();
    // MSG_SGFFILE names Chinese chess records; international chess records by their own name.
    return QFileDialog::getOpenFileName(&form_, lang.text(QStringLiteral("CAP_LOADSGFFILE")),
                                        form_.get_QiPuRtPath_IChs(),
                                        lang.text(QStringLiteral("CAP_QPFMT_SYS")) + QStringLiteral(" (*.icf)"));
}

QString TZKMFormIChsRecords::chooseSaveFile(const QString& proposedName) {
    return form_.ichsGame().chooseRecordSaveName(proposedName);
}

void TZKMFormIChsRecords::toShowStudyDlgText_IC(const QString& qpinfo, qint32 jumpstidx) {
    ichess::TKXICQiPu record(&form_.langTexts());
    // An unreadable text ends here without a message, unlike in the lesson playback.
    if (record.loadFromString(qpinfo, false) < 0) return;
    // The index is clamped because a negative one would open the record at its end: -1 becomes 0,
    // the start, while 12 stays 12. Sending is always allowed from this room.
    form_.ichsGame().toShowStudyDlg_IC(record, ichess::TFMICQPPc::kRoomNum, true, -1, qMax(0, jumpstidx));
}

void TZKMFormIChsRecords::toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm) {
    form_.ichsGame().toShowStudyDlgDgm_IC(dgm, ichess::TFMICQPPc::kRoomNum, true);
}

// ---- list answers: negative room numbers belong to the record-viewing
// room (an answer for it while it is closed is dropped), others to the
// teacher's school room of the number; the commentators' rooms take no
// lists.

void TZKMFormIChsRecords::dts_ICRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                           const QList<TKXICVidInfo>& list) {
    // A list answer is of use only to a lesson holder that already exists, so none is made for it.
    // The lesson itself, below, does create the holder if needed.
    if (lessons_) lessons_->rec_VidList(srchkey, sgrpid, sopemark, list);
}
void TZKMFormIChsRecords::dts_ICRspVIDINFO(const QByteArray& vddata) { lessons().rec_VidInfo(vddata); }

// A page for a school room while its teacher's room is open.
void TZKMFormIChsRecords::dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid,
                                               const QList<ichess::KXIChsQPList_Info>& list) {
    if (rmid < 0) {
        if (ichess::TFMICQPPc* room = get_ICQPPcRm()) room->rec_ZKGmQPListInfo(usid, list);
        return;
    }
    // The list is shown only if the handler exists and still knows the room. The dialog is passed
    // by reference, so it is created even when that test fails.
    TKXIChsTrsBean* h = handler();
    chsscllists::showPage(form_, SVQPDLG_ICHS(), rmid, h && h->get_IChsSclRoom(rmid),
                          [&](ichess::TDlgIChsSvQPList& dlg) { dlg.add_SgfListInfo(usid, list); });
}
// A relayed or broadcast list for a room that is open.
void TZKMFormIChsRecords::rec_SclGameList(bool broadcast, qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) {
    // No room test is made here, unlike for the server list above; the room number goes to the
    // shared helper as it is.
    chsscllists::showGames(form_, SVQPDLG_ICHS(), broadcast, rmid, list);
}

void TZKMFormIChsRecords::dts_ICRspVRGmQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) {
    // Room 0 and above are school rooms for lists, so 0 goes to the school list and -1 to the
    // record-viewing room.
    if (rmid >= 0) return rec_SclGameList(false, rmid, list);
    if (ichess::TFMICQPPc* room = get_ICQPPcRm()) room->rec_VRGmQPListInfo(list);
}
void TZKMFormIChsRecords::dts_ICRspBocQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) {
    if (rmid >= 0) return rec_SclGameList(true, rmid, list);
    if (ichess::TFMICQPPc* room = get_ICQPPcRm()) room->rec_BocQPListInfo(list);
}
// The record chosen for a school room goes to its teacher's board.
void TZKMFormIChsRecords::dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) {
    if (rmid < 0) {
        if (ichess::TFMICQPPc* room = get_ICQPPcRm()) room->rec_ZKGmQPInfo(qpinfo);
        return;
    }
    TKXIChsTrsBean* h = handler();
    // The target is null when the handler or the room is gone, and the helper receives it that
    // way. The flag is true for server records and false for relayed or broadcast ones.
    chsscllists::toRoom(SVQPDLG_ICHS(), h ? h->get_IChsSclRoom(rmid) : nullptr, true, qpinfo);
}
// A relayed or broadcast record for a room: only a teacher's school room
// takes it, without its diagrams.
void TZKMFormIChsRecords::rec_SclGameRecord(qint32 rmid, const QString& qpinfo) {
    TKXIChsTrsBean* h = handler();
    chsscllists::toRoom(SVQPDLG_ICHS(), h ? h->get_IChsSclRoom(rmid) : nullptr, false, qpinfo);
}

void TZKMFormIChsRecords::dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    // Records split at 1, not at 0 as the lists do: room 1 goes to the school side, 0 and -1 to
    // the record-viewing room. Only the latter receives the diagrams.
    if (rmid >= 1) return rec_SclGameRecord(rmid, qpinfo);
    if (ichess::TFMICQPPc* room = get_ICQPPcRm()) room->rec_VRGmQPInfo(qpinfo, dgms);
}
void TZKMFormIChsRecords::dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    // Same split as for relayed records, so the two must be changed together.
    if (rmid >= 1) return rec_SclGameRecord(rmid, qpinfo);
    if (ichess::TFMICQPPc* room = get_ICQPPcRm()) room->rec_BocQPInfo(qpinfo, dgms);
}
