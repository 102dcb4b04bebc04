// The main window's side of the Chinese chess relay and broadcast rooms.

#include "CZKMFormCChsBroadcast.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormRooms.h"
#include "TZKMFormHosts.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TKXGoFrameInterface.h"
#include "platform/LanguageTexts.h"

#include <QFileDialog>

std::unique_ptr<TKXGoFrameInterface> crt_CChsRelayRoomFrame(TZKMForm& form) {
    return std::make_unique<TFrameCCHSVRGMRm>(form.roomHost(), form.cchsBroadcast());
}

std::unique_ptr<TKXGoFrameInterface> crt_CChsBocLkOnRoomFrame(TZKMForm& form) {
    TZKMFormCChsBroadcast& boc = form.cchsBroadcast();
    // The same object is passed twice because it plays two parts for the room: the broadcast
    // room's host and the social host for diagrams and room entry.
    return std::make_unique<TFmCCVRBocLKOnRm>(form.roomHost(), form.playRoomHost(), boc, boc);
}

std::unique_ptr<TKXGoFrameInterface> crt_CChsBocRoomFrame(TZKMForm& form) {
    TZKMFormCChsBroadcast& boc = form.cchsBroadcast();
    return std::make_unique<TFmCCVRBocRm>(form.roomHost(), form.playRoomHost(), boc, boc);
}

TZKMFormCChsBroadcast& TZKMForm::cchsBroadcast() {
    // Created on first use and then kept, so each relay and broadcast room of the main window
    // works with the same object.
    if (!cchsBroadcast_) cchsBroadcast_ = std::make_unique<TZKMFormCChsBroadcast>(*this);
    return *cchsBroadcast_;
}

// ---- what the relay room reaches

TKXQueryBoxes& TZKMFormCChsBroadcast::queryBoxes() { return form_.queryBoxes(); }

// Empty while there is no user information.
QString TZKMFormCChsBroadcast::selfNick() const { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }

void TZKMFormCChsBroadcast::show_WaitNotice(const QString& text) {
    // An empty text is the request to close the box. Both calls pass false, so a room's wait
    // notice never locks or unlocks the main window.
    if (text.isEmpty())
        form_.do_SysWaitDlg_Close(false);
    else
        form_.do_SysWaitDlg_Show(text, false);
}

void TZKMFormCChsBroadcast::leave_FullScreen() {
    // Outside full-screen mode the call has no effect.
    if (form_.isFullScreenMode()) form_.opt_FullScreen();
}

void TZKMFormCChsBroadcast::update_FormCaption() { form_.update_FormCaption(); }

// Resources, sound and level names come from the Chinese chess game side, so these rooms share
// them with the play rooms.
TKXGoResourceMIX& TZKMFormCChsBroadcast::resourceMix() { return form_.cchsGame().resourceMix(); }

const TKXUiFonts& TZKMFormCChsBroadcast::uiFonts() const { return form_.uiContext().fonts; }

const TKXSkinPictures& TZKMFormCChsBroadcast::skinPictures() const { return form_.uiContext().pictures; }

TKXGoSoundOutput& TZKMFormCChsBroadcast::soundOutput() { return form_.cchsGame().soundOutput(); }

TKXCChsTrsBean& TZKMFormCChsBroadcast::cchsTrsBean() { return *form_.cchsGame().cchsTrsBean(); }

cchess::TKXCCQiPu::LevelName TZKMFormCChsBroadcast::levelName() const { return form_.cchsGame().levelName(); }

void TZKMFormCChsBroadcast::toShowStudyDlg_CC(const cchess::TKXCCQiPu& record, qint32 rmid) {
    // The index -1 asks for no jump: the record is loaded and left where loading puts it. The
    // false means that no diagrams can be sent from this window.
    form_.cchsGame().toShowStudyDlgAt_CC(record, rmid, -1, false);
}

bool TZKMFormCChsBroadcast::studyWindowShown() const {
    const cchess::TDlgCChsQPStudy* study = form_.cchsGame().studyWindow();
    // A study window can exist while hidden; only a visible one counts.
    return study && study->isVisible();
}

// Without the contest rules the permission counts as not given.
bool TZKMFormCChsBroadcast::pmt_boc_sstdy() const { return form_.CNTRULE_DIC && form_.CNTRULE_DIC->pmt_boc_sstdy; }

void TZKMFormCChsBroadcast::dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) { form_.dts_NtMngRevkBCRM(vrrmid, bcrmid); }

void TZKMFormCChsBroadcast::toShowStudyDlgBoc_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 jumpstidx,
                                                 bool candgm) {
    // An index of 0 or more opens the record at that step; a negative one leaves out the jump.
    form_.cchsGame().toShowStudyDlgAt_CC(record, rmid, jumpstidx, candgm);
}

QString TZKMFormCChsBroadcast::recordsFolder() const { return form_.cchsGame().recordFolder(); }

QString TZKMFormCChsBroadcast::chooseSaveFile(const QString& proposedPath, const QString& filter) {
    // The empty caption gives the file dialog its default title. The result is empty when the user
    // cancels.
    return QFileDialog::getSaveFileName(&form_, QString(), proposedPath, filter);
}

void TZKMFormCChsBroadcast::toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) {
    form_.cchsGame().toShowStudyDlgDgm_CC(dgm, rmid, candgm);
}

void TZKMFormCChsBroadcast::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

// ---- the rooms the handler opens

cchess::TFrameCCHSVRGMRmTarget* TZKMFormCChsBroadcast::crt_CCRelayRoomTab(qint32 rmid) {
    const QString caption =
        platform::fillPlaceholders(form_.langTexts().text(QStringLiteral("ROOM_CCVGMRM")), {QString::number(rmid)});
    // crt_RoomTab returns the general frame type. The cast gives null when no tab was made or the
    // frame is of another class, so the caller has to test the result.
    return qobject_cast<TFrameCCHSVRGMRm*>(
        form_.crt_RoomTab(kChessTypeCChess, TKXGoFrameInterface::kRmRelay, rmid, caption));
}

cchess::TFmCCVRBocRmTarget* TZKMFormCChsBroadcast::crt_CCBocRoomTab(qint32 rmid) {
    // The commentator's room. It differs from the watching room below in the room kind, which
    // decides the frame class expected back; the caption is built the same way for both.
    return qobject_cast<TFmCCVRBocRm*>(
        form_.crt_RoomTab(kChessTypeCChess, TKXGoFrameInterface::kRmBocCommentator, rmid, roomCaption(rmid)));
}

cchess::TFmCCVRBocLKOnRmTarget* TZKMFormCChsBroadcast::crt_CCBocLkOnRoomTab(qint32 rmid) {
    return qobject_cast<TFmCCVRBocLKOnRm*>(
        form_.crt_RoomTab(kChessTypeCChess, TKXGoFrameInterface::kRmBocLookOn, rmid, roomCaption(rmid)));
}

QString TZKMFormCChsBroadcast::roomCaption(qint32 rmid) const {
    // The room number fills the placeholder of the text, so room 12 shows 12 in its tab.
    return platform::fillPlaceholders(form_.langTexts().text(QStringLiteral("ROOM_CCBDRM")), {QString::number(rmid)});
}

// Follows the rules of Show_KXFMsgDlg: a code without a text shows nothing, and the notice may
// wait behind a message or another box.
void TZKMFormCChsBroadcast::show_ErrorResult(qint32 errcd) { form_.Show_KXFMsgDlg(form_.get_ErrorResultString(errcd)); }
