// The Go watching, rematch and review dispatch of the main window.

#include "CZKMFormGoWatch.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormGoUserRecords.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/KeptDialogs.h"
#include "TZKMFormHosts.h"

#include "client/go/CFramePlayGoRoom.h"
#include "client/go/records/CDialogUserSGF.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/GoPlayMessages.h"
#include "platform/LanguageTexts.h"

#include <QFileDialog>

namespace {

// The value get_RoomType must give before onWatching applies a watcher's notice.
constexpr qint32 kRmGameLookOn = 3;
constexpr qint32 kTrsHallDiagram = 2630;

}  // namespace

TZKMFormGoWatch::TZKMFormGoWatch(TZKMForm& form) : form_(form) {}

TZKMFormGoWatch::~TZKMFormGoWatch() = default;

// Finds the frame by room number and runs step on it. qobject_cast gives null for a missing frame
// as well as for one of another class, so a notice for a closed room or another game's room is
// dropped without a message.
template <class Step>
void TZKMFormGoWatch::onWatching(qint32 roomid, Step step) const {
    int tbindex = -1;
    auto* room = qobject_cast<TFramePlayGoRoom*>(form_.get_RoomFrame(roomid, tbindex));
    // Played and watched games share the class TFramePlayGoRoom, so the cast alone cannot tell
    // them apart; the type test keeps watchers' notices out of a game the user plays.
    if (room && room->get_RoomType() == kRmGameLookOn) guardedDialogStep([&] { step(*room); });
}

// Unlike onWatching this looks in the game play rooms and does not test the room type, so a
// rematch or review notice reaches the room whether the user plays or watches there.
template <class Step>
void TZKMFormGoWatch::onPlayRoom(qint32 roomid, Step step) const {
    auto* room = qobject_cast<TFramePlayGoRoom*>(form_.get_GamePlayRoom(roomid));
    if (room) guardedDialogStep([&] { step(*room); });
}

// ---- watchers' notices

void TZKMFormGoWatch::net_LKONGoStone(qint32 roomid, qint32 bstime, qint32 secct, qint32 x, qint32 y, qint32 colour) {
    // One notice carries both the stone and the clock of the same colour: the stone is set first,
    // then the time. Both calls are in one step, so they reach the same room or neither is made.
    onWatching(roomid, [&](TFramePlayGoRoom& room) {
        room.net_LkOnGoStone(x, y, colour);
        room.game_LkOnsetTime(colour, bstime, secct);
    });
}

void TZKMFormGoWatch::net_LKONAppRegRet(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnAppRegRet(usid); });
}

void TZKMFormGoWatch::net_LKONRespRegRet(qint32 roomid, const QString& usid, bool isagree) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnRespRegRet(usid, isagree); });
}

void TZKMFormGoWatch::net_LKONGoPass(qint32 roomid, const QString& usid, qint32 bstime, qint32 secct) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnGoPass(usid, bstime, secct); });
}

void TZKMFormGoWatch::net_LKONGMSurrend(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnGMSurrend(usid); });
}

void TZKMFormGoWatch::net_LKONAppStdOff(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnAppStdOff(usid); });
}

void TZKMFormGoWatch::net_LKONRespStdOff(qint32 roomid, const QString& usid, bool isagree) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnRespStdOff(usid, isagree); });
}

void TZKMFormGoWatch::net_LKONGMTimeFlow(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnGMTimeFlow(usid); });
}

void TZKMFormGoWatch::net_LKONAPPCalc(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnAPPCalc(usid); });
}

void TZKMFormGoWatch::net_LKONRespCalc(qint32 roomid, const QString& usid, bool isagree) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnRespCalc(usid, isagree); });
}

void TZKMFormGoWatch::net_LKONStoneMarkDead(qint32 roomid, qint32 x, qint32 y, qint32 colour) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnStoneMarkDead(x, y, colour); });
}

void TZKMFormGoWatch::net_LKONStoneMarkDBAlive(qint32 roomid, qint32 x, qint32 y, qint32 colour) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnStoneMarkDBAlive(x, y, colour); });
}

void TZKMFormGoWatch::net_LKONCalcOver(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnCalcOver(usid); });
}

void TZKMFormGoWatch::net_LKONCalcResult(qint32 roomid, const QString& winner, const QString& score) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnCalcResult(winner, score); });
}

void TZKMFormGoWatch::net_LKONCancelCalc(qint32 roomid, const QString& usid) {
    onWatching(roomid, [&](TFramePlayGoRoom& room) { room.net_LkOnCancelCalc(usid); });
}

// ---- rematch

void TZKMFormGoWatch::dotrs_RecRMReGMQuery(qint32 roomid, qint32 status) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.dotrs_RecQueryReGame(status); });
}

void TZKMFormGoWatch::dotrs_RecCHRspReGM(qint32 roomid, bool isagree) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.dotrs_RecRspReGame(isagree); });
}

// The overload decides what the room does, not the room type: without a user name dotrs_RecReGm
// runs, with bkuser the _LKON form runs. onPlayRoom does not check that the form suits the room.
void TZKMFormGoWatch::dotrs_RspReGM(qint32 roomid) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.dotrs_RecReGm(); });
}

void TZKMFormGoWatch::dotrs_RspReGM(qint32 roomid, const QString& bkuser) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.dotrs_RecReGm_LKON(bkuser); });
}

// ---- review

void TZKMFormGoWatch::fupan_RecCanDiscuss(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecCanDiscuss(); });
}

void TZKMFormGoWatch::fupan_RecToDiscuss(qint32 roomid, bool isdis) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.fupan_RecToDiscuss(isdis); });
}

void TZKMFormGoWatch::fupan_RecDSGoPres(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSGoPres(); });
}

void TZKMFormGoWatch::fupan_RecDSGoPres5(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSGoPres5(); });
}

void TZKMFormGoWatch::fupan_RecDSGoStart(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSGoStart(); });
}

void TZKMFormGoWatch::fupan_RecDSGoNext(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSGoNext(); });
}

void TZKMFormGoWatch::fupan_RecDSGoNext5(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSGoNext5(); });
}

void TZKMFormGoWatch::fupan_RecDSGoJump(qint32 roomid, qint32 stdx) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.fupan_RecDSGoJump(stdx); });
}

void TZKMFormGoWatch::fupan_RecDSToStudyPlay(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSToStudyPlay(); });
}

void TZKMFormGoWatch::fupan_RecDSToStudyOnly(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSToStudyOnly(); });
}

void TZKMFormGoWatch::fupan_RecDSAddStone(qint32 roomid, qint32 x, qint32 y, qint32 colour) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.fupan_RecDSAddStone(x, y, colour); });
}

void TZKMFormGoWatch::fupan_RecDSAddMark(qint32 roomid, qint32 x, qint32 y, QChar chr) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.fupan_RecDSAddMark(x, y, chr); });
}

void TZKMFormGoWatch::fupan_RecDSClrMarks(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecDSClrMarks(); });
}

void TZKMFormGoWatch::fupan_RecToOwnDiscuss(qint32 roomid, const QString& usid) {
    onPlayRoom(roomid, [&](TFramePlayGoRoom& room) { room.fupan_RecToOwnDiscuss(usid); });
}

void TZKMFormGoWatch::fupan_RecUsOwnerRecPower(qint32 roomid) {
    onPlayRoom(roomid, [](TFramePlayGoRoom& room) { room.fupan_RecUsOwnerRecPower(); });
}

// ---- watching rooms the server fills

bool TZKMFormGoWatch::hallKnows(qint32 roomid) const {
    // Before the hall frame exists no room counts as known, so the openers for finished and
    // reviewed games do nothing.
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_RoomInfo_InAll(roomid);
}

TFramePlayGoRoom* TZKMFormGoWatch::crt_WatchingTab(qint32 roomid) {
    // The play room's class, put into watching mode.
    auto* room = qobject_cast<TFramePlayGoRoom*>(form_.crt_RoomTab(kChessTypeGo, TKXGoFrameInterface::kRmGamePlay,
                                                                   roomid, form_.roomTabCaption(roomid, "USPOS_RMGM")));
    if (room) room->set_RMType_GMLkOn();
    return room;
}

// Opens a running game in three steps: the room is filled, its tab is shown, and only then does
// show_MissingPlayer run. Unlike the two openers below, this one does not ask the hall whether it
// lists the room.
void TZKMFormGoWatch::dotrs_GoCrtLkOnGmRmSAT(const GoWatchRunningGame& game) {
    TFramePlayGoRoom* room = crt_WatchingTab(game.roomid);
    if (!room) return;
    guardedDialogStep([&] { room->setup_LkOnRunning(game); });
    form_.show_LastRoomTab();
    guardedDialogStep([&] { room->show_MissingPlayer(game); });
}

void TZKMFormGoWatch::dotrs_GoCrtLkOnGmRmOVR(const GoWatchFinishedGame& game) {
    // Tested before the tab is made, so a room that the hall does not list leaves no empty tab
    // behind.
    if (!hallKnows(game.roomid)) return;
    TFramePlayGoRoom* room = crt_WatchingTab(game.roomid);
    if (!room) return;
    guardedDialogStep([&] { room->setup_LkOnFinished(game); });
    form_.show_LastRoomTab();
}

void TZKMFormGoWatch::dotrs_GoCrtLkOnGmRmRStd(const GoWatchFinishedGame& game) {
    if (!hallKnows(game.roomid)) return;
    TFramePlayGoRoom* room = crt_WatchingTab(game.roomid);
    if (!room) return;
    // The review opener takes the same message type and the same path as the finished one; this
    // setup call is the only difference.
    guardedDialogStep([&] { room->setup_LkOnReview(game); });
    form_.show_LastRoomTab();
}

// ---- the watching window

TDialogGameLookOn& TZKMFormGoWatch::new_LookOn(qint32 roomid, qint32 gameNo, bool candgm) {
    // Makes the window but does not show it: a caller loads its record first and then calls
    // show_LookOn. The reference stays valid until the next new_LookOn or doFree_LookOn, as both
    // destroy the window.
    TZKMFormPlayRoomHost& rooms = form_.playRoomHost();
    const TKXGoShowServices services{form_.langTexts(), rooms.queryBoxes(), rooms.soundOutput(),
                                     rooms.mouseCursorStyle()};
    // A window that replaces another keeps its owner; the user-record list and
    // the user information make room for it.
    QPointer<QWidget> owner;
    if (lookOn_) {
        // Read before the reset, because the owner is stored in the window about to go. The local
        // QPointer turns null by itself if the owner is destroyed.
        owner = lookOn_->ownerdlg;
        // An explicit reset destroys the old window before the new one is constructed. Assigning
        // to lookOn_ alone would build the new one first, and two would exist for a moment.
        lookOn_.reset();
        // keptList and getDlg_As only find what already exists; USSGF_DLG would create a list just
        // to hide it.
        if (TDialogUserSGF* list = form_.goRecords().userRecords().keptList()) list->hide();
        if (auto* info = form_.dialogs().getDlg_As<TDialogUserInfo>(TDialogUserInfo::kDialogKind);
            info && info->isVisible())
            info->hide();
    }
    // This object is the window's host: its questions about the user and its sending, message and
    // save-file calls come back to the methods below. It must therefore outlive the window, which
    // ownership through lookOn_ ensures.
    lookOn_ = std::make_unique<TDialogGameLookOn>(rooms.resourceMix(), services, *this, &form_);
    // The inherited owner, null for a first window. toShowStudyDlgOwned_Go overwrites it
    // afterwards with its own.
    lookOn_->ownerdlg = owner;
    lookOn_->set_DlgRoomNum(roomid);
    lookOn_->game_num = gameNo;
    lookOn_->set_CanSdDgm(candgm);
    return *lookOn_;
}

// Call only after new_LookOn, since lookOn_ is dereferenced without a test.
void TZKMFormGoWatch::show_LookOn() { form_.dialogs().showDlg_InCenter(*lookOn_); }

void TZKMFormGoWatch::toShowStudyDlg_Go(const QString& sgf, qint32 roomid, qint32 gameNo, bool candgm,
                                        qint32 jumpstidx) {
    TDialogGameLookOn& window = new_LookOn(roomid, gameNo, candgm);
    // With the default jumpstidx of -1 the second argument is true and no jump follows. With 0 or
    // 12 it is false and doGoJump_DxShow goes to that index before the window is shown, so the
    // user does not see another position first.
    window.ini_StonesInfo(sgf, jumpstidx < 0);
    if (jumpstidx >= 0) window.doGoJump_DxShow(jumpstidx);
    show_LookOn();
}

void TZKMFormGoWatch::toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) {
    // A diagram belongs to no numbered game, so the game number is 0.
    TDialogGameLookOn& window = new_LookOn(roomid, 0, candgm);
    window.set_CanSaveSGF(true);
    window.ini_StonesInfo(&dgm);
    show_LookOn();
    // This runs on the window already shown, unlike the loading calls above it.
    window.toShow_AllNum();
}

void TZKMFormGoWatch::toShowStudyDlgOwned_Go(const QString& sgf, QWidget& owner) {
    // Room -1 stands for no room and game 0 for no game, while sending diagrams stays allowed. The
    // owner is set after new_LookOn, so it takes the place of one inherited from a replaced
    // window.
    TDialogGameLookOn& window = new_LookOn(-1, 0, true);
    window.ownerdlg = &owner;
    window.ini_StonesInfo(sgf, true);
    show_LookOn();
}

TKXGoWatchFollower* TZKMFormGoWatch::watchFollower(qint32 roomid, qint32 gameNo) const {
    // Room, game number and visibility must all fit. If the room has gone on to game 3 while the
    // window holds game 2, the result is null and the window is left alone. The pointer is
    // borrowed and ends with the window.
    if (!lookOn_ || lookOn_->room_num != roomid || lookOn_->game_num != gameNo || !lookOn_->isVisible()) return nullptr;
    return lookOn_.get();
}

void TZKMFormGoWatch::go_MarkDead(qintptr, qintptr lparam) {
    if (!lookOn_ || !lookOn_->isVisible()) return;
    // The low 32 bits of lparam unpack into three bytes. The window takes the first two; the third
    // is not read here, nor is wparam.
    const std::array<quint8, 3> point = TKXGoUtils::get_GoStoneMsgInfo(qint32(lparam));
    lookOn_->go_MarkDead(point[0], point[1]);
}

// Without user information the id is empty and the group below is 0; neither call creates the
// record, as TZKMFormGroups::selfUser does.
QString TZKMFormGoWatch::ownUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

qint32 TZKMFormGoWatch::ownGroupId() const { return form_.USER_INFO ? form_.USER_INFO->user_orgid : 0; }

bool TZKMFormGoWatch::chatAllowed() const {
    // A refusal has a side effect: the ban notice with the formatted time is shown here, so
    // callers simply return and add no message of their own.
    if (form_.IS_CanChatAll) return true;
    form_.Show_KXFMsgDlg(platform::fillPlaceholders(form_.langTexts().text(QStringLiteral("MSG_FBTMSG_SHOW")),
                                                    {form_.get_TimeShowStr(form_.fbtmsg_dwct)}));
    return false;
}

void TZKMFormGoWatch::dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) {
    const platform::LanguageTexts& lang = form_.langTexts();
    // The general ban is tested first and shows its notice. A ban for this room alone ends the
    // call without a message from here.
    if (!chatAllowed() || form_.is_InForbitChatRm(rmid)) return;
    TKXGoPlaySender(form_.trsRoot())
        .sendDiagram(rmid, dgm.sdgm_usid, dgm.sdgm_qpinfo, dgm.sdgm_admkinfo, dgm.sdgm_note);
    // The text depends on whether a game is running in the room at this moment, and it is shown
    // right after the send without waiting for an answer.
    form_.Show_KXFMsgDlg(
        lang.text(rm_IsInGming(rmid) ? QStringLiteral("MSG_SCMDGMAFGMOV") : QStringLiteral("MSG_SCMDGMBESDED")));
}

// Whether a game runs in the room, asked of the handler of the room's game.
bool TZKMFormGoWatch::rm_IsInGming(qint32 rmid) const {
    int tbindex = -1;
    TKXGoFrameInterface* frame = form_.get_RoomFrame(rmid, tbindex);
    if (!frame) return false;
    // Each game's handler is asked in its own way: Go by the frame, kChessTypeCChess by the room
    // number, kChessTypeIChess by the room object looked up from the number. A handler that does
    // not exist, another chess type or a standard exception counts as no game running.
    try {
        switch (frame->get_ChessType()) {
        case kChessTypeGo: return form_.goTrsBean() && form_.goTrsBean()->is_RoomInGming(frame);
        case kChessTypeCChess: return form_.cchsTrsBean() && form_.cchsTrsBean()->is_RoomInGming(rmid);
        case kChessTypeIChess:
            return form_.ichsTrsBean() &&
                   form_.ichsTrsBean()->is_RoomInGming(form_.ichsTrsBean()->get_IChsGamePlayRoom(rmid));
        default: return false;
        }
    } catch (const std::exception&) {
        return false;
    }
}

void TZKMFormGoWatch::dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) {
    // Only the general chat ban applies here; no room is involved, so is_InForbitChatRm is not
    // asked.
    if (!chatAllowed()) return;
    // Numbers travel as text and the order of the list is the order of the message's fields. The
    // chess type is among them, unlike in the room's diagram call. Success shows nothing; a failed
    // send shows the failure message.
    const bool sent = form_.trsRoot().do_SendTrs(
        kTrsHallDiagram, {QString::number(dest), dgm.sdgm_usid, QString::number(dgm.sdgm_chstype), dgm.sdgm_qpinfo,
                          dgm.sdgm_admkinfo, dgm.sdgm_note});
    if (!sent) form_.showSendFailure();
}

void TZKMFormGoWatch::Show_KXFMsgDlg(const QString& text) { form_.Show_KXFMsgDlg(text); }

QString TZKMFormGoWatch::recordFolder() const { return form_.playRoomHost().recordFolder(); }

QString TZKMFormGoWatch::chooseSaveFile(const QString& folder, const QString& proposedName, const QString& filter) {
    // The watching window is the file dialog's parent, so the dialog is modal to it. Qt returns an
    // empty string when the user cancels, and that goes to the caller unchanged.
    return QFileDialog::getSaveFileName(lookOn_.get(), QString(), folder + u'/' + proposedName, filter);
}

// ---- the play rooms' study window

void TZKMFormPlayRoomHost::toShowStudyDlg_Go(const QString& sgf, qint32 roomid, qint32 gameNo, bool candgm,
                                             qint32 jumpstidx) {
    // Play rooms use the same single window as the record list, so opening a study from a room
    // replaces a record that is open.
    form_.goWatch().toShowStudyDlg_Go(sgf, roomid, gameNo, candgm, jumpstidx);
}

void TZKMFormPlayRoomHost::toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) {
    form_.goWatch().toShowStudyDlg_Dgm(dgm, roomid, candgm);
}

TKXGoWatchFollower* TZKMFormPlayRoomHost::watchFollower(qint32 roomid, qint32 gameNo) {
    return form_.goWatch().watchFollower(roomid, gameNo);
}
