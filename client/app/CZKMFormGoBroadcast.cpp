// The main window's side of the Go relay and broadcast rooms.

#include "CZKMFormGoBroadcast.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormRooms.h"
#include "CZKMFormSchool.h"
#include "TZKMFormHosts.h"

#include "client/go/CDialogGameLookOn.h"
#include "client/go/broadcast/CFrameBocRoom.h"
#include "client/go/broadcast/CFrameVitrualGMRoom.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TKXGoFrameInterface.h"
#include "platform/LanguageTexts.h"

namespace {

// Puts the room number into the language text of the key, so for room 12 the placeholder in the
// text becomes "12".
QString caption(const TZKMForm& form, const char* key, qint32 rmid) {
    return platform::fillPlaceholders(form.langTexts().text(QLatin1String(key)), {QString::number(rmid)});
}

}  // namespace

std::unique_ptr<TKXGoFrameInterface> crt_GoRelayRoomFrame(TZKMForm& form) {
    return std::make_unique<TFrameVitrualGMRoom>(form.roomHost(), form.goBroadcast());
}

std::unique_ptr<TKXGoFrameInterface> crt_GoBocRoomFrame(TZKMForm& form) {
    TZKMFormGoBroadcast& boc = form.goBroadcast();
    // The same object is passed twice because it serves the room through two interfaces, as room
    // host and as social host.
    return std::make_unique<TFrameBocRoom>(form.roomHost(), form.playRoomHost(), boc, boc);
}

std::unique_ptr<TKXGoFrameInterface> crt_GoBocLkOnRoomFrame(TZKMForm& form) {
    TZKMFormGoBroadcast& boc = form.goBroadcast();
    // Passed three times here: the watchers' room also takes it as its look-on host, which
    // supplies the self-study permission and the study window at a given move.
    return std::make_unique<TFrameBocLkOnRoom>(form.roomHost(), form.playRoomHost(), boc, boc, boc);
}

// One object serves all relay and broadcast rooms as well as the Go handler's requests to open
// them. It is made on the first call.
TZKMFormGoBroadcast& TZKMForm::goBroadcast() {
    if (!goBroadcast_) goBroadcast_ = std::make_unique<TZKMFormGoBroadcast>(*this);
    return *goBroadcast_;
}

// ---- what the rooms reach

TKXGoResourceMIX& TZKMFormGoBroadcast::resourceMix() { return form_.playRoomHost().resourceMix(); }

TKXGoSoundOutput& TZKMFormGoBroadcast::soundOutput() { return form_.playRoomHost().soundOutput(); }

TKXQueryBoxes& TZKMFormGoBroadcast::queryBoxes() { return form_.queryBoxes(); }

// The handler pointer is dereferenced unchecked, so the Go handler must exist before a room calls
// this.
TKXGoTrsBean& TZKMFormGoBroadcast::goTrsBean() { return *form_.goTrsBean(); }

// Empty as long as the own user is not set.
QString TZKMFormGoBroadcast::selfNick() const { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }

// One call both opens and closes the wait dialog: a text shows it, an empty text closes it.
void TZKMFormGoBroadcast::show_WaitNotice(const QString& text) {
    if (text.isEmpty())
        form_.do_SysWaitDlg_Close(false);
    else
        form_.do_SysWaitDlg_Show(text, false);
}

void TZKMFormGoBroadcast::leave_FullScreen() {
    // The switch is called only while full-screen mode is on, so a call in the normal window
    // changes nothing.
    if (form_.isFullScreenMode()) form_.opt_FullScreen();
}

void TZKMFormGoBroadcast::update_FormCaption() { form_.update_FormCaption(); }

void TZKMFormGoBroadcast::toShowStudyDlg_Go(const QString& sgf, qint32 roomid, bool cansenddgm) {
    form_.goWatch().toShowStudyDlg_Go(sgf, roomid, 0, cansenddgm);
}

void TZKMFormGoBroadcast::toShowRelayStudy_Go(const QString& sgf, qint32 roomid) {
    // A study window that is already visible stays as it is, and the relay record is not loaded
    // over it.
    if (const TDialogGameLookOn* open = form_.goWatch().lookOnDialog(); open && open->isVisible()) return;
    form_.goWatch().toShowStudyDlg_Go(sgf, roomid, 0, false);
    // Asked for again after the opening call, since the window may not have existed at the check
    // above. It can still be null, and only an existing window gets the permission to save the
    // record.
    if (TDialogGameLookOn* window = form_.goWatch().lookOnDialog()) window->set_CanSaveSGF(true);
}

void TZKMFormGoBroadcast::toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) {
    form_.goWatch().toShowStudyDlg_Dgm(dgm, rmid, candgm);
}

void TZKMFormGoBroadcast::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

// Without loaded contest rules the answer is no.
bool TZKMFormGoBroadcast::pmt_boc_sstdy() const { return form_.CNTRULE_DIC && form_.CNTRULE_DIC->pmt_boc_sstdy; }

const TKXUiContext& TZKMFormGoBroadcast::uiContext() const { return form_.uiContext(); }

void TZKMFormGoBroadcast::toShowStudyDlg_GoAt(const QString& sgf, qint32 roomid, qint32 jumpidx, bool candgm) {
    // A negative move index becomes 0, the start: -1 opens at 0, while 25 stays 25.
    form_.goWatch().toShowStudyDlg_Go(sgf, roomid, 0, candgm, qMax(0, jumpidx));
}

void TZKMFormGoBroadcast::save_Sgf(const TKXGoSGFInfo& record) { form_.school().save_Sgf(record); }

void TZKMFormGoBroadcast::dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) { form_.dts_NtMngRevkBCRM(vrrmid, bcrmid); }

// ---- the rooms the handler opens

TKXGoRelayRoomTarget* TZKMFormGoBroadcast::crt_GoRelayRoomTab(qint32 rmid) {
    // The main window makes the tab and its frame by game and room kind. The cast then gives the
    // handler the interface it speaks to, so the result is null when no frame came back or the
    // frame does not have that interface.
    TKXGoFrameInterface* frame =
        form_.crt_RoomTab(kChessTypeGo, TKXGoFrameInterface::kRmRelay, rmid, caption(form_, "ROOM_GOVGMRM", rmid));
    return dynamic_cast<TKXGoRelayRoomTarget*>(frame);
}

TKXGoBocCommentatorTarget* TZKMFormGoBroadcast::crt_GoBocRoomTab(qint32 rmid) {
    // Commentator and watcher tabs share one caption text. Only the room kind passed here decides
    // which of the two frames is made.
    TKXGoFrameInterface* frame = form_.crt_RoomTab(kChessTypeGo, TKXGoFrameInterface::kRmBocCommentator, rmid,
                                                   caption(form_, "ROOM_GOBDRM", rmid));
    return dynamic_cast<TKXGoBocCommentatorTarget*>(frame);
}

TKXGoBocLookOnTarget* TZKMFormGoBroadcast::crt_GoBocLkOnRoomTab(qint32 rmid) {
    TKXGoFrameInterface* frame =
        form_.crt_RoomTab(kChessTypeGo, TKXGoFrameInterface::kRmBocLookOn, rmid, caption(form_, "ROOM_GOBDRM", rmid));
    return dynamic_cast<TKXGoBocLookOnTarget*>(frame);
}

// The number is turned into a readable text first, since the message dialog takes text.
void TZKMFormGoBroadcast::show_ErrorResult(qint32 errcd) { form_.Show_KXFMsgDlg(form_.get_ErrorResultString(errcd)); }
