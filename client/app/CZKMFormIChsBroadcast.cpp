// The main window's side of the chess relay and broadcast rooms.

#include "CZKMFormIChsBroadcast.h"

#include "CZKMForm.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormRooms.h"

#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TKXGoFrameInterface.h"
#include "platform/LanguageTexts.h"


// The first call may also create the chess game object and its broadcast side, since both
// accessors build on demand. The relay frame takes no play room host, unlike the two broadcast
// frames below.
std::unique_ptr<TKXGoFrameInterface> crt_IChsRelayRoomFrame(TZKMForm& form) {
    return std::make_unique<TFrameICHSVRGMRm>(form.roomHost(), form.ichsGame().broadcast());
}

// The broadcast side is passed twice because it implements two interfaces, the broadcast room host
// and the social host; both arguments are the same object.
std::unique_ptr<TKXGoFrameInterface> crt_IChsBocLkOnRoomFrame(TZKMForm& form) {
    TZKMFormIChsBroadcast& boc = form.ichsGame().broadcast();
    return std::make_unique<TFmICVRBocLKOnRm>(form.roomHost(), form.playRoomHost(), boc, boc);
}

std::unique_ptr<TKXGoFrameInterface> crt_IChsBocRoomFrame(TZKMForm& form) {
    TZKMFormIChsBroadcast& boc = form.ichsGame().broadcast();
    return std::make_unique<TFmICVRBocRm>(form.roomHost(), form.playRoomHost(), boc, boc);
}

// Made at first use and kept in broadcast_, so later callers get the same object.
TZKMFormIChsBroadcast& TZKMFormIChsGame::broadcast() {
    if (!broadcast_) broadcast_ = std::make_unique<TZKMFormIChsBroadcast>(form_);
    return *broadcast_;
}

// ---- what the relay room reaches

TKXQueryBoxes& TZKMFormIChsBroadcast::queryBoxes() { return form_.queryBoxes(); }

// Empty while no user information is loaded.
QString TZKMFormIChsBroadcast::selfNick() const { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }

// One method both opens and closes the notice: an empty text is the request to close, so a caller
// must send one to take its notice down.
void TZKMFormIChsBroadcast::show_WaitNotice(const QString& text) {
    if (text.isEmpty())
        form_.do_SysWaitDlg_Close(false);
    else
        form_.do_SysWaitDlg_Show(text, false);
}

// The test comes first so that a call from a normal window leaves its mode alone.
void TZKMFormIChsBroadcast::leave_FullScreen() {
    if (form_.isFullScreenMode()) form_.opt_FullScreen();
}

void TZKMFormIChsBroadcast::update_FormCaption() { form_.update_FormCaption(); }

const TKXGoResourceMIX& TZKMFormIChsBroadcast::resourceMix() { return form_.ichsGame().resourceMix(); }

ichess::TKXICBoardServices TZKMFormIChsBroadcast::boardServices() { return form_.ichsGame().boardServices(); }

TKXIChsTrsBean& TZKMFormIChsBroadcast::ichsTrsBean() { return form_.ichsGame().handler(); }

const TKXUiFonts& TZKMFormIChsBroadcast::uiFonts() const { return form_.uiContext().fonts; }

const TKXSkinPictures& TZKMFormIChsBroadcast::skinPictures() const { return form_.uiContext().pictures; }

// Opens the record without leave to send diagrams (false), without a record number (-1) and
// without a position to jump to (-1).
void TZKMFormIChsBroadcast::toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 rmid) {
    form_.ichsGame().toShowStudyDlg_IC(record, rmid, false, -1, -1);
}

// A study window that exists but is hidden counts as not shown, as does none at all.
bool TZKMFormIChsBroadcast::studyWindowShown() const {
    const ichess::TDlgIChsQPStudy* study = form_.ichsGame().openStudyWindow();
    return study && study->isVisible();
}

// ---- what the broadcast rooms reach

bool TZKMFormIChsBroadcast::pmt_boc_sstdy() const { return form_.CNTRULE_DIC && form_.CNTRULE_DIC->pmt_boc_sstdy; }

// Unlike toShowStudyDlg_IC, this passes on a start position and the right to send diagrams. An
// index of 0 is still a jump; a negative one opens the record without jumping.
void TZKMFormIChsBroadcast::toShowStudyDlgBoc_IC(const ichess::TKXICQiPu& record, qint32 rmid, qint32 jumpstidx,
                                                 bool candgm) {
    form_.ichsGame().toShowStudyDlgAt_IC(record, rmid, jumpstidx, candgm);
}

void TZKMFormIChsBroadcast::dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) { form_.dts_NtMngRevkBCRM(vrrmid, bcrmid); }

// Empty when the user cancels or declines to replace an existing file, so the caller must test for
// that before writing.
QString TZKMFormIChsBroadcast::chooseRecordFile(const QString& proposedName) {
    return form_.ichsGame().chooseRecordSaveName(proposedName);
}

void TZKMFormIChsBroadcast::toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) {
    form_.ichsGame().toShowStudyDlgDgm_IC(dgm, rmid, candgm);
}

void TZKMFormIChsBroadcast::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

// ---- the rooms the handler opens and finds

ichess::TFrameICHSVRGMRmTarget* TZKMFormIChsBroadcast::crt_ICRelayRoomTab(qint32 rmid) {
    const QString caption =
        platform::fillPlaceholders(form_.langTexts().text(QStringLiteral("ROOM_ICVGMRM")), {QString::number(rmid)});
    // Null when no tab was made or its frame is of another class. The new tab is not brought
    // forward here; that is the separate step activate_LastRoomTab.
    return qobject_cast<TFrameICHSVRGMRm*>(form_.ichsGame().crt_RoomTab(TKXGoFrameInterface::kRmRelay, rmid, caption));
}

ichess::TFmICVRBocRmTarget* TZKMFormIChsBroadcast::crt_ICBocRoomTab(qint32 rmid) {
    // The room type and the cast must agree: if the room table made another frame class for
    // kRmBocCommentator, the caller would get null although a tab exists.
    return qobject_cast<TFmICVRBocRm*>(
        form_.ichsGame().crt_RoomTab(TKXGoFrameInterface::kRmBocCommentator, rmid, roomCaption(rmid)));
}

ichess::TFmICVRBocLKOnRmTarget* TZKMFormIChsBroadcast::crt_ICBocLkOnRoomTab(qint32 rmid) {
    return qobject_cast<TFmICVRBocLKOnRm*>(
        form_.ichsGame().crt_RoomTab(TKXGoFrameInterface::kRmBocLookOn, rmid, roomCaption(rmid)));
}

// Shared by watching and commentating rooms, so their tabs differ by number alone; room 12 puts
// "12" into the text's placeholder.
QString TZKMFormIChsBroadcast::roomCaption(qint32 rmid) const {
    return platform::fillPlaceholders(form_.langTexts().text(QStringLiteral("ROOM_ICBDRM")), {QString::number(rmid)});
}

void TZKMFormIChsBroadcast::activate_LastRoomTab() { form_.ichsGame().show_LastRoomTab(); }

QList<ichess::TKXICBocFrame*> TZKMFormIChsBroadcast::get_BocRoomFrames() {
    QList<ichess::TKXICBocFrame*> rooms;
    // Rooms are picked by the interface they implement, not by their type number. The order of the
    // main window's list is kept, and no match gives an empty list. The pointers are borrowed, so
    // use them before a room can close.
    for (TKXGoFrameInterface* room : form_.get_AllRoomFrame())
        if (auto* frame = dynamic_cast<ichess::TKXICBocFrame*>(room)) rooms.append(frame);
    return rooms;
}

void TZKMFormIChsBroadcast::show_ErrorResult(qint32 errcd) { form_.Show_KXFMsgDlg(form_.get_ErrorResultString(errcd)); }
