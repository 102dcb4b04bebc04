/*
 * Links the record-viewing room and two record lists with the protocol handler and the study
 * windows. Requests from the room or a list go out through the handler, and answers come back
 * through the rec_ methods, which pass them to the room, a list or a teacher's school room. Both
 * list dialogs are created on first use and kept until doFree_Dialogs. The viewing room is not
 * stored here but looked up on the tabs for each answer, so closing it needs no notice to this
 * class.
 */
#include "CZKMFormCChsRecords.h"

#include "ChsSclRecordLists.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormRooms.h"
#include "UserRecordLists.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/TZKMDlgMnger.h"

#include "client/protocol/CKXCChsTrsBean.h"

#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QFileDialog>

TZKMFormCChsRecords::TZKMFormCChsRecords(TZKMForm& form, TZKMFormCChsGame& game) : form_(form), game_(game) {}

TZKMFormCChsRecords::~TZKMFormCChsRecords() = default;

// References obtained earlier from the two list accessors dangle after this. userList() and
// sclList() then return null until an accessor builds a new dialog.
void TZKMFormCChsRecords::doFree_Dialogs() {
    userList_.reset();
    sclList_.reset();
}

std::unique_ptr<TKXGoFrameInterface> TZKMFormCChsRecords::crt_QPPcRoom() {
    return std::make_unique<cchess::TFMCCQPPc>(form_.roomHost(), *this);
}

cchess::TFMCCQPPc* TZKMFormCChsRecords::get_CCQPPcRm() const {
    // get_RoomFrame requires this output argument; the tab position itself is not used here.
    int tbindex = -1;
    TKXGoFrameInterface* room = form_.get_RoomFrame(cchess::TFMCCQPPc::kRoomNum, tbindex);
    // Finding the room number is not enough: the frame must also be a record view and belong to
    // Chinese chess, otherwise the caller gets null as if the room were closed.
    if (!room || room->get_RoomType() != TKXGoFrameInterface::kRmRecordView ||
        room->get_ChessType() != kChessTypeCChess)
        return nullptr;
    return qobject_cast<cchess::TFMCCQPPc*>(room);
}

// ---- answers: negative room numbers belong to the record-viewing room; an
// answer for it while it is closed is dropped.

bool TZKMFormCChsRecords::rec_RecordList(const QString& usid, qint32 rmid,
                                         const QList<cchess::KXCChsQPList_Info>& list) {
    // The result says whether the answer was meant for the viewing room, not whether it was shown.
    // With rmid -1 and the room closed the list is dropped and true is returned; with rmid 5 the
    // result is false and the caller has to deliver it elsewhere.
    if (rmid >= 0) return false;
    if (cchess::TFMCCQPPc* room = get_CCQPPcRm()) room->rec_ZKGmQPListInfo(usid, list);
    return true;
}

bool TZKMFormCChsRecords::rec_GameList(bool broadcast, qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) {
    if (rmid >= 0) return false;
    cchess::TFMCCQPPc* room = get_CCQPPcRm();
    if (room && broadcast) room->rec_BocQPListInfo(list);
    if (room && !broadcast) room->rec_VRGmQPListInfo(list);
    return true;
}

bool TZKMFormCChsRecords::rec_Record(qint32 rmid, const QString& qpinfo) {
    if (rmid >= 0) return false;
    if (cchess::TFMCCQPPc* room = get_CCQPPcRm()) room->rec_ZKGmQPInfo(qpinfo);
    return true;
}

bool TZKMFormCChsRecords::rec_RecordWithDiagrams(bool broadcast, qint32 rmid, const QString& qpinfo,
                                                 const QList<TKXOrvanSmcDgm>& dgms) {
    if (rmid >= 1) return false;
    cchess::TFMCCQPPc* room = get_CCQPPcRm();
    if (room && broadcast) room->rec_BocQPInfo(qpinfo, dgms);
    if (room && !broadcast) room->rec_VRGmQPInfo(qpinfo, dgms);
    return true;
}

// ---- the server record list of a teacher's school room

cchess::TDlgCChsSvQPList& TZKMFormCChsRecords::SVQPDLG_CCHS() {
    // One dialog serves all school rooms, so each call that uses it also passes the room number or
    // the room.
    if (!sclList_) sclList_ = std::make_unique<cchess::TDlgCChsSvQPList>(form_.uiContext(), form_.queryBoxes(), *this);
    return *sclList_;
}

void TZKMFormCChsRecords::opendlg_SclServQP(qint32 rmid) { chsscllists::open(form_, SVQPDLG_CCHS(), rmid); }

void TZKMFormCChsRecords::rec_SclRecordList(const QString& usid, qint32 rmid,
                                            const QList<cchess::KXCChsQPList_Info>& list) {
    // Without a handler no school room can be found, so the page is reported as having no open
    // room. The lambda captures its data by reference and is valid only during this call.
    TKXCChsTrsBean* h = handler();
    chsscllists::showPage(form_, SVQPDLG_CCHS(), rmid, h && h->get_CChsSclRoom(rmid),
                          [&](cchess::TDlgCChsSvQPList& dlg) { dlg.add_SgfListInfo(usid, list); });
}

void TZKMFormCChsRecords::rec_SclGameList(bool broadcast, qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) {
    chsscllists::showGames(form_, SVQPDLG_CCHS(), broadcast, rmid, list);
}

void TZKMFormCChsRecords::rec_SclRecord(qint32 rmid, const QString& qpinfo, bool own) {
    TKXCChsTrsBean* h = handler();
    // The room may be null here, either because there is no handler or because the handler does
    // not know the number; own goes along so that toRoom can tell the teacher's own request from a
    // relayed record.
    chsscllists::toRoom(SVQPDLG_CCHS(), h ? h->get_CChsSclRoom(rmid) : nullptr, own, qpinfo);
}

// ---- the user record list

cchess::TDlgCChsUsQPList& TZKMFormCChsRecords::USCCHS_QPDLG() {
    // The cast has to be made here, inside the class: TKXUserQPListHost is a private base, and
    // make_unique could not do that conversion itself. The school list needs no cast because its
    // host is a public base.
    if (!userList_)
        userList_ = std::make_unique<cchess::TDlgCChsUsQPList>(form_.uiContext(), form_.queryBoxes(),
                                                               static_cast<TKXUserQPListHost&>(*this));
    return *userList_;
}

void TZKMFormCChsRecords::dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) {
    cchess::TDlgCChsUsQPList& list = USCCHS_QPDLG();
    // The user is set before the request goes out, so the list already names the right person when
    // the answer arrives. This happens even when there is no handler and nothing is sent.
    list.set_UserID(usid);
    list.set_UserNick(usnick);
    // Only a first page resets the index: asking for page 0 sets it to 0, while asking for page 2
    // leaves the list's own index as it is.
    if (pgidx == 0) list.set_PageIndex(0);
    if (TKXCChsTrsBean* h = handler()) h->dts_CChsAppUserQPList(usid, pgidx);
}

void TZKMFormCChsRecords::dotrs_ReqUserQPInfo(const QString& qpnum) {
    if (TKXCChsTrsBean* h = handler()) h->dts_CChsAppUserQPInfo(qpnum);
}

void TZKMFormCChsRecords::rec_UserQPList(const QList<cchess::KXCChsQPList_Info>& list) {
    // An empty answer is still passed on, with a flag of its own, so that showPage can treat it
    // differently from a page with rows.
    userrecords::showPage(form_, USCCHS_QPDLG(), list.isEmpty(),
                          [&](cchess::TDlgCChsUsQPList& dlg) { dlg.add_SgfListInToLv(list); });
}

// The record opens in a new study window that gives the list back when it closes.
void TZKMFormCChsRecords::rec_UserQPInfo(const QString& qpinfo) {
    cchess::TDlgCChsUsQPList& list = USCCHS_QPDLG();
    // Enabled before it is hidden, so the list accepts input again once the study window gives it
    // back.
    list.set_ListEnable(true);
    game_.toShowStudyDlgOwned_CC(qpinfo, list);
    list.hide();
}

void TZKMFormCChsRecords::userQPListClosed() { userrecords::showUserInfoAgain(form_); }

// ---- the room's services

TKXCChsTrsBean* TZKMFormCChsRecords::handler() const { return game_.cchsTrsBean(); }

QString TZKMFormCChsRecords::ownUserId() const { return game_.USER_INFO().user_id; }
QString TZKMFormCChsRecords::ownUserNick() const { return game_.USER_INFO().user_nickname; }

void TZKMFormCChsRecords::dts_CChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    // With no handler the request is dropped silently and no answer will follow; the five requests
    // below behave the same way.
    if (TKXCChsTrsBean* h = handler()) h->dts_CChsSclAppQPLIST(srchkey, srchdata, rmid, pgidx);
}
void TZKMFormCChsRecords::dts_CCAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    if (TKXCChsTrsBean* h = handler()) h->dts_CCAppVRGmQPList(srchkey, srchdata, rmid, pgidx);
}
void TZKMFormCChsRecords::dts_CCAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    if (TKXCChsTrsBean* h = handler()) h->dts_CCAppBocQPList(srchkey, srchdata, rmid, pgidx);
}
void TZKMFormCChsRecords::dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpnum) {
    if (TKXCChsTrsBean* h = handler()) h->dts_CChsSclAppQPINFO(rmid, qpnum);
}
void TZKMFormCChsRecords::dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpnum) {
    if (TKXCChsTrsBean* h = handler()) h->dts_CCAppVRGmQPInfo(rmid, qpnum);
}
void TZKMFormCChsRecords::dts_CCAppBocQPInfo(qint32 rmid, const QString& qpnum) {
    if (TKXCChsTrsBean* h = handler()) h->dts_CCAppBocQPInfo(rmid, qpnum);
}

const TKXUiContext& TZKMFormCChsRecords::uiContext() const { return form_.uiContext(); }
TKXQueryBoxes& TZKMFormCChsRecords::queryBoxes() { return form_.queryBoxes(); }
TKXGoResourceMIX& TZKMFormCChsRecords::resMix() { return game_.resourceMix(); }
TKXGoSoundOutput& TZKMFormCChsRecords::soundOutput() { return game_.soundOutput(); }
cchess::TKXCCQiPu::LevelName TZKMFormCChsRecords::levelName() const { return game_.levelName(); }
bool TZKMFormCChsRecords::isFullScreen() const { return form_.isFullScreenMode(); }
void TZKMFormCChsRecords::opt_FullScreen() { form_.opt_FullScreen(); }

QString TZKMFormCChsRecords::chooseRecordFile() {
    // The dialog blocks until the user decides, and cancelling gives an empty string, which
    // callers must expect.
    return QFileDialog::getOpenFileName(
        &form_, form_.langTexts().text(QStringLiteral("CAP_LOADSGFFILE")), game_.recordFolder(),
        form_.langTexts().text(QStringLiteral("MSG_SGFFILE")) + QStringLiteral(" (*.ccf)"));
}

void TZKMFormCChsRecords::toShowStudyDlg_CC(const QString& qpinfo, qint32 jumpstidx) {
    // The fourth argument is left at its default, so diagrams may be sent from this window; a
    // negative move index opens the record at its end.
    game_.toShowStudyDlgText_CC(qpinfo, cchess::TFMCCQPPc::kRoomNum, jumpstidx);
}

void TZKMFormCChsRecords::toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm) {
    // Diagram sending is spelled out as true because this call has no default for it, which
    // matches the text version above.
    game_.toShowStudyDlgDgm_CC(dgm, cchess::TFMCCQPPc::kRoomNum, true);
}

void TZKMFormCChsRecords::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }
// Uses the play rooms' chat font, so the viewing room follows the same setting.
QString TZKMFormCChsRecords::webFontFamily() const { return form_.playRoomHost().chat_FontFamily(); }
void TZKMFormCChsRecords::refreshCaption() { form_.update_FormCaption(); }
