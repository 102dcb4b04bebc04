// The international chess handler's host and the chess play rooms' services
// in the main window.

#include "CZKMFormIChsGame.h"
#include "CZKMFormIChsBroadcast.h"
#include "CZKMFormIChsRecords.h"
#include "UserRecordLists.h"

#include "CZKMForm.h"
#include "CZKMFormHall.h"
#include "CZKMFormRooms.h"
#include "TFmZKArea.h"
#include "client/model/PlayerLevelText.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/hall/CDlgChsGmConsult.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CFrameHall.h"
#include "client/hall/TKXChatLines.h"
#include "client/ichess/room/CFmICZKCntGmRm.h"
#include "client/ichess/room/CFrameICHSSclLkOnRm.h"
#include "client/ichess/school/CFrameICHSSCLRm.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/LanguageTexts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTabWidget>

namespace {}  // namespace

// The chess game object serves as the room's third host and is created here if this is the first
// chess room.
std::unique_ptr<TKXGoFrameInterface> makeIChsPlayRoom(TZKMForm& form) {
    return std::make_unique<TFrameICHSPlayRoom>(form.roomHost(), form.playRoomHost(), form.ichsGame());
}

// Built on the first request and then kept, so the study window, the promotion asker and the
// broadcast side it holds are shared by its callers.
TZKMFormIChsGame& TZKMForm::ichsGame() {
    if (!ichsGame_) ichsGame_ = std::make_unique<TZKMFormIChsGame>(*this);
    return *ichsGame_;
}

TZKMFormIChsGame::TZKMFormIChsGame(TZKMForm& form) : form_(form) {}

// Defaulted here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
TZKMFormIChsGame::~TZKMFormIChsGame() = default;

// The study dialog is a child of the main window: it goes with the next turn
// of the event loop.
void TZKMFormIChsGame::doFree_Study() {
    if (!study_) return;
    // Deletion waits for the event loop, so without this the old window would stay on screen until
    // then.
    study_->hide();
    // Deferred because the call may come from one of the window's own handlers, which must return
    // before the object goes.
    study_->deleteLater();
    // Cleared at once so that later calls don't reach the window awaiting deletion. studyRoom_ and
    // studyNum_ keep their values, which have no effect because studyWindowOf tests study_ first.
    study_ = nullptr;
}

void TZKMFormIChsGame::show_LastRoomTab() { form_.show_LastRoomTab(); }

// Fixes the game type to chess, so callers such as the broadcast side choose just the kind of
// room.
TKXGoFrameInterface* TZKMFormIChsGame::crt_RoomTab(qint32 roomType, qint32 roomid, const QString& caption) {
    return form_.crt_RoomTab(kChessTypeIChess, roomType, roomid, caption);
}

// Goes from the handler's interface back to the concrete frame, hence dynamic_cast; a null from
// get_RoomFrame stays null.
TFrameICHSPlayRoom* TZKMFormIChsGame::get_IChsPlayRoom(qint32 roomid) const {
    return dynamic_cast<TFrameICHSPlayRoom*>(get_RoomFrame(roomid));
}

// ---------------------------------------------------------------- tabs

int TZKMFormIChsGame::tabCount() const { return form_.PageControl_Main->count(); }

TKXIChsPlayRoomTarget* TZKMFormIChsGame::playRoomOnTab(int index) const {
    // Null for a tab that holds no room or a room of another class, so a caller can walk the
    // indexes below tabCount and skip the nulls.
    return qobject_cast<TFrameICHSPlayRoom*>(form_.get_RoomFrameOnPage(index));
}

ichess::TFmICZKCntGmRmTarget* TZKMFormIChsGame::contestRoomOnTab(int index) const {
    return qobject_cast<TFmICZKCntGmRm*>(form_.get_RoomFrameOnPage(index));
}

TKXIChsPlayRoomTarget* TZKMFormIChsGame::get_RoomFrame(qint32 roomid) const {
    // The lookup also reports the tab's index through this argument; it is required by the call
    // but not used here.
    int tbindex = -1;
    return qobject_cast<TFrameICHSPlayRoom*>(form_.get_RoomFrame(roomid, tbindex));
}

TKXChsRoomTarget* TZKMFormIChsGame::get_ChsRoom(qint32 roomid) const {
    int tbindex = -1;
    TKXGoFrameInterface* room = form_.get_RoomFrame(roomid, tbindex);
    // The candidates are tried one by one because each class reaches TKXChsRoomTarget by its own
    // conversion. A null room fails every cast and comes out as null.
    if (auto* play = qobject_cast<TFrameICHSPlayRoom*>(room)) return play;
    if (auto* contest = qobject_cast<TFmICZKCntGmRm*>(room)) return contest;
    if (auto* school = qobject_cast<ichess::TKXICSclRoomFrame*>(room)) return school;
    // TKXICBocFrame is matched with dynamic_cast, as in get_BocRoomFrames, and comes last, so its
    // null is also the answer for a room of no known kind.
    return dynamic_cast<ichess::TKXICBocFrame*>(room);
}

TKXIChsPlayRoomTarget* TZKMFormIChsGame::openPlayRoom(qint32 roomid) {
    // Opening a play room twice gives back the existing one instead of a second tab. Its tab is
    // not brought forward in that case.
    if (TKXIChsPlayRoomTarget* open = get_RoomFrame(roomid)) return open;
    TKXGoFrameInterface* room = form_.crt_RoomTab(kChessTypeIChess, TKXGoFrameInterface::kRmGamePlay, roomid,
                                                  form_.roomTabCaption(roomid, "USPOS_RMGM"));
    auto* chess = qobject_cast<TFrameICHSPlayRoom*>(room);
    // Shown just when the new frame really is a chess play room; otherwise the current tab stays
    // and the caller gets null.
    if (chess) form_.show_LastRoomTab();
    return chess;
}

TKXIChsSclLkOnTarget* TZKMFormIChsGame::get_IChsSclLkOnRoom(qint32 roomid) const {
    int tbindex = -1;
    return qobject_cast<ichess::TFrameICHSSclLkOnRm*>(form_.get_RoomFrame(roomid, tbindex));
}

// Unlike openPlayRoom, this does not look for an open room first. A caller that must not get two
// tabs for one number asks get_IChsSclLkOnRoom beforehand.
TKXIChsSclLkOnTarget* TZKMFormIChsGame::crt_IChsSclLkOnRoomTab(qint32 roomid) {
    auto* room = qobject_cast<ichess::TFrameICHSSclLkOnRm*>(form_.crt_RoomTab(
        kChessTypeIChess, TKXGoFrameInterface::kRmSchoolLookOn, roomid, form_.roomTabCaption(roomid, "USPOS_RMCLASS")));
    if (room) form_.show_LastRoomTab();
    return room;
}

TKXIChsSclRoomTarget* TZKMFormIChsGame::get_IChsSclRoom(qint32 roomid) const {
    int tbindex = -1;
    return qobject_cast<ichess::TFrameICHSSCLRm*>(form_.get_RoomFrame(roomid, tbindex));
}

// Creates without looking for an open room, like the look-on variant, and uses the same caption
// key, so both kinds of school room are titled alike.
TKXIChsSclRoomTarget* TZKMFormIChsGame::crt_IChsSclRoomTab(qint32 roomid) {
    auto* room = qobject_cast<ichess::TFrameICHSSCLRm*>(
        form_.crt_RoomTab(kChessTypeIChess, TKXGoFrameInterface::kRmTeacherSchool, roomid,
                          form_.roomTabCaption(roomid, "USPOS_RMCLASS")));
    if (room) form_.show_LastRoomTab();
    return room;
}

bool TZKMFormIChsGame::can_OpenNewRoom() { return form_.can_OpenNewRoom(); }
void TZKMFormIChsGame::afterMessage(std::function<void()> step) { form_.afterMessage(std::move(step)); }

void TZKMFormIChsGame::dts_SndExtRmMsg(qint32 roomid) { form_.dts_SndExtRmMsg(roomid); }

// ---------------------------------------------------------------- the user and the hall

QString TZKMFormIChsGame::localUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

bool TZKMFormIChsGame::isMainWindowVisible() const { return form_.isVisible(); }

// A reference to the main window's own flag: what the handler writes here is seen by everything
// else that reads it.
bool& TZKMFormIChsGame::USIs_GmApping() { return form_.USIs_GmApping; }

bool& TZKMFormIChsGame::USIs_GmRsting() { return form_.USIs_GmRsting; }

bool TZKMFormIChsGame::UsIs_GmPlying() const { return form_.is_SelfGmPlaying(); }

// Without loaded settings invitations count as off.
bool TZKMFormIChsGame::invitationsOn() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_ICHSInvate; }

qint32 TZKMFormIChsGame::get_RandomInt(qint32 range) {
    // The result runs from 0 to range - 1, so a range of 6 gives 0 to 5. Zero or negative ranges
    // are caught first, because bounded needs a positive limit.
    return range > 0 ? qint32(QRandomGenerator::global()->bounded(range)) : 0;
}

bool TZKMFormIChsGame::user_IsInPS(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    // Without a hall frame nobody counts as present.
    return hall && hall->get_UserInfo_InPS(usid);
}

const TKXGoUserInfo* TZKMFormIChsGame::get_UserInfo_InAll(const QString& usid) const {
    // The local user is checked first, so he is found even when there is no hall frame. The
    // pointer belongs to the main window's USER_INFO or comes from the hall; the caller does not
    // own it.
    if (form_.USER_INFO && form_.USER_INFO->user_id == usid) return form_.USER_INFO.get();
    const TFrameHall* hall = form_.hallFrame();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

void TZKMFormIChsGame::add_HallInfo(const QString& html, bool isbr) {
    // Without a hall frame the line is dropped, not kept for later; the calls below that go to the
    // hall do nothing in that case either.
    if (TFrameHall* hall = form_.hallFrame()) hall->add_HallInfo(html, isbr);
}

void TZKMFormIChsGame::auto_AppGmStop() {
    if (TFrameHall* hall = form_.hallFrame()) hall->auto_AppGmStop();
}

void TZKMFormIChsGame::auto_AppGmContinue() {
    if (TFrameHall* hall = form_.hallFrame()) hall->auto_AppGmContinue();
}

void TZKMFormIChsGame::dts_NmGmRdyOrCnl(qint32 chstype, bool isrdy, bool iscnl) {
    // The third flag is passed on unchanged; the contest rooms put their dosdmsg value in it.
    if (TFrameHall* hall = form_.hallFrame()) hall->dts_NmGmRdyOrCnl(chstype, isrdy, iscnl);
}

void TZKMFormIChsGame::do_SendUsCmd(const QString& userid, const QString& cmd) { form_.do_SendUsCmd(userid, cmd); }

void TZKMFormIChsGame::do_ReceiveUsCmd(const QString& userid, const QString& cmd) {
    form_.do_ReceiveUsCmd(userid, cmd);
}

void TZKMFormIChsGame::Show_KXFMsgDlg(const QString& text) { form_.Show_KXFMsgDlg(text); }

QString TZKMFormIChsGame::get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chesstype) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msg, chesstype);
}

// ---------------------------------------------------------------- dialogs

int TZKMFormIChsGame::showInvitation(const QString& userid, const QString& text) {
    const int result = form_.showDlg_Invate(userid, text);
    // Turns the form's codes into the handler's: 1 for agreed, 2 for refused, 0 for any other way
    // the dialog ended.
    return result == TZKMForm::kInviteAgreed ? 1 : result == TZKMForm::kInviteRefused ? 2 : 0;
}

qint32 TZKMFormIChsGame::chooseGameKind(const QString& nick, qint32 score) {
    TDlgGmTpSel dlg(form_.uiContext(), &form_);
    dlg.set_Info(nick, score);
    form_.dialogs().showModelDlg_InCenter(dlg, true);
    // The dialog's return code is not looked at, only its selection: anything other than friendly,
    // including no valid choice, becomes a rated game.
    return dlg.gm_sel == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
}

qint32 TZKMFormIChsGame::choose_GameKind(const TKXGoUserInfo& challenger) {
    return chooseGameKind(challenger.user_nickname, challenger.usScore_IC);
}

bool TZKMFormIChsGame::ruleNotesInBox() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_SYS_CGRuNtDlg_IC; }

void TZKMFormIChsGame::set_RuleNotesInBox(bool inbox) {
    // An unchanged value returns early, which spares a save; without a settings dictionary the
    // choice is lost.
    if (!form_.SETTING_DIC || form_.SETTING_DIC->INFO_SYS_CGRuNtDlg_IC == inbox) return;
    // Must be set before saveSettingInfo, which takes no arguments and so depends on what the
    // dictionary holds.
    form_.SETTING_DIC->INFO_SYS_CGRuNtDlg_IC = inbox;
    form_.SETTING_DIC->saveSettingInfo();
}

int TZKMFormIChsGame::showConsultDlg(bool firstShow, const ichess::TKXIChsGameRuleInfo* rule, qint32 gametype,
                                     const TKXGoUserInfo* first, const TKXGoUserInfo* second,
                                     const TKXGoUserInfo* other, ichess::TKXIChsGameRuleInfo& outRule) {
    TDlgICGmConsult dlg(form_.uiContext(), form_.hallSide(), &form_);
    dlg.set_FirstShow(firstShow);
    dlg.GmType_FstShow = gametype;
    dlg.user_other = other;
    // With no rule given, the dialog keeps the rule it was constructed with.
    if (rule) dlg.set_RuleInfo(rule);
    // A missing player becomes an empty string, so the dialog can be opened with either side
    // unknown.
    const auto line = [](const TKXGoUserInfo* user) {
        return user ? platform::model::nickWithLevel(user->user_nickname,
                                                     TKXGoUserInfo::getUserICHSLevelString(user->us_ichs_level))
                    : QString();
    };
    dlg.set_UserNick(line(first), line(second));
    const int result = form_.dialogs().showModelDlg_InCenter(dlg, true);
    // Copied whatever the dialog's result was, and before the local dialog goes. The caller must
    // therefore judge by the return value whether outRule was agreed to.
    outRule.set_Rule(&dlg.Rule_Info);
    return result;
}

int TZKMFormIChsGame::askQuestion(const QString& caption, const QString& text) {
    TKXQueryRequest request;
    request.title = caption;
    request.text = text;
    return form_.queryBoxes().ask(request);
}

// ---------------------------------------------------------------- room services

const TKXGoResourceMIX& TZKMFormIChsGame::resourceMix() { return *form_.RES_MIX; }

ichess::TKXICBoardServices TZKMFormIChsGame::boardServices() {
    // Made once and kept as a member, so the asker outlives this call and is shared by the boards
    // that get these services.
    if (!promotion_)
        promotion_ = std::make_unique<ichess::TKXICPromotionDialogAsker>(form_.uiContext(), *form_.RES_MIX);
    TKXGoSoundOutput* sound = form_.soundOutput();
    // A fallback player, made just when the main window has no sound output. If the window has one
    // at a later call, that one is preferred again.
    if (!sound && !ownSound_) ownSound_ = std::make_unique<TKXGoWavePlayer>();
    // RES_MIX and SETTING_DIC are dereferenced without a test, so both must be loaded before a
    // board or study window asks for its services.
    return ichess::TKXICBoardServices{sound ? *sound : *ownSound_, *form_.SETTING_DIC, form_.langTexts(),
                                      form_.queryBoxes(), *promotion_};
}

TKXGONETTransActionRoot& TZKMFormIChsGame::trsRoot() { return form_.trsRoot(); }

// The handler must exist by now: the pointer is dereferenced without a test.
TKXIChsTrsBean& TZKMFormIChsGame::handler() { return *form_.ichsTrsBean(); }

QString TZKMFormIChsGame::recordFolder() const { return form_.get_QiPuRtPath_IChs(); }

bool TZKMFormIChsGame::secondCuesSilenced() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_CLOSESNDSD; }

QString TZKMFormIChsGame::chooseRecordSaveName(const QString& proposedName) {
    QFileDialog dialog(&form_, QString(), recordFolder() + u'/' + proposedName,
                       form_.text("CAP_QPFMT_PGN") + QStringLiteral("(*.pgn);;") + form_.text("CAP_QPFMT_SYS") +
                           QStringLiteral("(*.icf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The replace question is the program's own, below.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Completes a name typed without an extension, so "game1" comes back as "game1.pgn". The
    // existence test below then checks the name that will really be written.
    dialog.setDefaultSuffix(QStringLiteral("pgn"));
    // An empty name is the signal for a cancelled choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString name = dialog.selectedFiles().first();
    constexpr int kReplaceQuestionSeconds = 20;
    // The question appears just for an existing file. Any answer other than 1 counts as no and
    // returns the empty name, as a cancel does.
    if (QFileInfo::exists(name) &&
        form_.Show_KXFMsgDlg_UsSure(form_.text("DTT_MSG_FRPSE"), kReplaceQuestionSeconds) != 1)
        return {};
    return name;
}

QString TZKMFormIChsGame::recordPlace() const { return form_.recordPlace(); }

// ---------------------------------------------------------------- the study window

// A new window replaces the open one and keeps its owner.
ichess::TDlgIChsQPStudy& TZKMFormIChsGame::studyWindow(qint32 roomid, bool cansend) {
    QPointer<QWidget> owner;
    if (study_) {
        // Read before doFree_Study clears study_. The QPointer turns null by itself if the owner
        // is destroyed in between.
        owner = study_->ownerdlg;
        doFree_Study();
        userrecords::hideForNextStudyWindow(form_, form_.ichsRecords().userList());
    }
    // A child of the main window, which deletes it at the latest with itself; doFree_Study
    // normally does so earlier.
    study_ = new ichess::TDlgIChsQPStudy(form_.uiContext(), *form_.RES_MIX, boardServices(), *this, &form_);
    study_->set_RoomNum(roomid);
    study_->set_CanSdDgm(cansend);
    // A window opened anew may post to its room until the room says otherwise.
    study_->Is_CanDgmToRm = true;
    study_->ownerdlg = owner;
    // The room is noted here, but the record number is not: each opener sets studyNum_ right after
    // this call, or studyWindowOf would match against the previous record's number.
    studyRoom_ = roomid;
    return *study_;
}

void TZKMFormIChsGame::toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 roomid, bool cansend, qint32 qpnum,
                                         qint32 jumpstidx) {
    ichess::TDlgIChsQPStudy& window = studyWindow(roomid, cansend);
    studyNum_ = qpnum;
    // The second argument is true just when no jump follows. With jumpstidx 0 the record loads
    // with false and then jumps to index 0; with -1 it loads with true and stays there.
    window.ini_QUInfo(&record, jumpstidx < 0);
    if (jumpstidx >= 0) window.doGoJump_DxShow(jumpstidx);
    // Shown last, so the window appears with its record loaded and its position set.
    form_.dialogs().showDlg_InCenter(window);
}

void TZKMFormIChsGame::toShowStudyDlgAt_IC(const ichess::TKXICQiPu& record, qint32 roomid, qint32 jumpstidx,
                                           bool cansend) {
    ichess::TDlgIChsQPStudy& window = studyWindow(roomid, cansend);
    // This variant takes no record number, so it resets the one left by an earlier window.
    studyNum_ = -1;
    window.ini_QUInfo(&record, jumpstidx < 0);
    if (jumpstidx >= 0) window.doGoJump_DxShow(jumpstidx);
    form_.dialogs().showDlg_InCenter(window);
}

void TZKMFormIChsGame::toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool cansend) {
    ichess::TDlgIChsQPStudy& window = studyWindow(roomid, cansend);
    // A single diagram has no record number, and no jump index either, so it is loaded as it
    // stands.
    studyNum_ = -1;
    window.ini_QUInfo(&dgm);
    form_.dialogs().showDlg_InCenter(window);
}

// A record that does not read leaves the list as it was.
bool TZKMFormIChsGame::toShowStudyDlgOwned_IC(const QString& qpinfo, QWidget& owner) {
    // Has to be read before studyWindow, which, when it replaces an open window, prepares the
    // user's lists for the next one and may change what is visible.
    const bool listShown = owner.isVisible();
    ichess::TDlgIChsQPStudy& window = studyWindow(-1, true);
    studyNum_ = -1;
    // By this point any earlier study window is already gone. On failure the new one stays
    // unshown, and studyWindowOf passes over it because it is not visible.
    if (!window.ini_QUInfo(qpinfo, true)) {
        if (listShown) owner.show();
        form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ERR_SGFERROR")));
        return false;
    }
    // Replaces the owner that studyWindow carried over from the window before.
    window.ownerdlg = &owner;
    form_.dialogs().showDlg_InCenter(window);
    return true;
}

ichess::TDlgIChsQPStudy* TZKMFormIChsGame::studyWindowOf(qint32 roomid, qint32 qpnum) {
    // All conditions must hold: a window for room 7 and record 3 is not found when asked for room
    // 7 and record 4, nor while it is hidden. A null tells the caller to leave the window alone.
    if (!study_ || !study_->isVisible() || studyRoom_ != roomid || studyNum_ != qpnum) return nullptr;
    return study_;
}

void TZKMFormIChsGame::dts_SdSmcDgm(qint32 roomid, const TKXOrvanSmcDgm& dgm) {
    // Diagrams to a room go out through the Go watching side, which chess shares; the sender below
    // takes the same way.
    form_.goWatch().dts_SdSmcDgm(roomid, dgm);
}

void TZKMFormIChsGame::dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) {
    form_.goWatch().dSnd_HGpSmcDgm(dest, dgm);
}

// 0 stands for no loaded user as well as for a user whose own value is 0.
qint32 TZKMFormIChsGame::user_orgid() const { return form_.USER_INFO ? form_.USER_INFO->user_orgid : 0; }

// Fixes the game type, so the chess side can cancel nothing but the chess entry.
void TZKMFormIChsGame::do_CnlDBScrCnt_IC() { form_.zkArea().do_CnlDBScrCnt(kChessTypeIChess); }
