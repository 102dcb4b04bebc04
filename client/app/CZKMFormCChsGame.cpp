// The Chinese chess handler's host in the main window: room tabs, the
// hall's users and flags, the dialogs of applications and conditions, and
// what the Chinese chess play rooms use of the main window.

#include "CZKMFormCChsGame.h"

#include "CZKMForm.h"
#include "CZKMFormCChsContest.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormHall.h"
#include "CZKMFormRooms.h"
#include "TFmZKArea.h"
#include "UserRecordLists.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/cchess/room/CFmCCVRBocLKOnRm.h"
#include "client/cchess/room/CFrameCCHSVRGMRm.h"
#include "client/cchess/TKXCCRecordSave.h"
#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/hall/CDlgChsGmConsult.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/model/PlayerLevelText.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QDateTime>
#include <QFileDialog>
#include <QTabWidget>

namespace {

using Room = TKXGoFrameInterface;


// A sound output that plays nothing, for a window made without one.
class SilentSound final : public TKXGoSoundOutput {
public:
    // Takes the place of a null pointer, so that rooms and the study window can play sounds
    // without testing for an output.
    void play_Wave(const QByteArray&) override {}
};

}  // namespace

// The records and lessons helpers receive this object while it is still being built. Their
// constructors may keep the reference but must not call back through it.
TZKMFormCChsGame::TZKMFormCChsGame(TZKMForm& form)
    : form_(form),
      records_(std::make_unique<TZKMFormCChsRecords>(form, *this)),
      lessons_(std::make_unique<TZKMFormCChsLessons>(form, *this)) {}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TZKMFormCChsGame::~TZKMFormCChsGame() = default;

// Drops the dialogs only. The two helper objects stay, and new_StudyWindow builds another study
// window when one is next needed.
void TZKMFormCChsGame::doFree_Dialogs() {
    study_.reset();
    records_->doFree_Dialogs();
    lessons_->doFree_Dialogs();
}

// ---- rooms

TFrameCCHSPlayRoom* TZKMFormCChsGame::get_CChsPlayRoom(qint32 roomid) const {
    // The tab index is an output of the lookup that is not needed here. The result is null for an
    // unknown room and for a room of another class.
    int tbindex = -1;
    return qobject_cast<TFrameCCHSPlayRoom*>(form_.get_RoomFrame(roomid, tbindex));
}

std::unique_ptr<TKXGoFrameInterface> TZKMFormCChsGame::crt_PlayRoomFrame() {
    return std::make_unique<TFrameCCHSPlayRoom>(form_.roomHost(), form_.playRoomHost(), *this);
}

namespace {

// The Chinese chess frame of a room: its play, contest, relay or broadcast room.
cchess::TKXCChsFrameTarget* chsFrameOf(Room* room) {
    // The classes are tried in turn, and each return converts to the common Chinese chess
    // interface. A null room passes through every cast as null, so callers may hand in a failed
    // lookup unchecked.
    if (auto* play = qobject_cast<TFrameCCHSPlayRoom*>(room)) return play;
    if (auto* contest = qobject_cast<TFmCCZKCntGmRm*>(room)) return contest;
    if (auto* relay = qobject_cast<TFrameCCHSVRGMRm*>(room)) return relay;
    // dynamic_cast finds this base class without needing Qt's meta-object data for it, which
    // qobject_cast would.
    if (auto* boc = dynamic_cast<TKXCCBocRoomFrame*>(room)) return boc;
    if (auto* school = qobject_cast<cchess::TKXCCSclRoomFrame*>(room)) return school;
    return nullptr;
}

}  // namespace

QList<cchess::TKXCChsFrameTarget*> TZKMFormCChsGame::get_RoomTabFrames() {
    QList<cchess::TKXCChsFrameTarget*> rooms;
    // Rooms of other games yield null and are left out; the rest keep the order of the main
    // window's list.
    for (Room* room : form_.get_AllRoomFrame())
        if (cchess::TKXCChsFrameTarget* frame = chsFrameOf(room)) rooms.append(frame);
    return rooms;
}

cchess::TKXCChsFrameTarget* TZKMFormCChsGame::get_RoomFrame(qint32 roomid) {
    int tbindex = -1;
    // Null when the room does not exist or belongs to another game.
    return chsFrameOf(form_.get_RoomFrame(roomid, tbindex));
}

cchess::TFmCCZKCntGmRmTarget* TZKMFormCChsGame::openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen,
                                                                bool showNow) {
    // The contest side decides between a tab and a full-screen window. The cast gives null if no
    // room of this class came back.
    return qobject_cast<TFmCCZKCntGmRm*>(form_.cchsContest().openRoom(roomid, gmid, fullscreen, showNow));
}

cchess::TFrameCCHSPlayRoomTarget* TZKMFormCChsGame::crt_CChsPlayRoomTab(qint32 roomid) {
    // The frame kind requested and the class in the cast belong together: with a mismatch the tab
    // would exist while the caller received null.
    return qobject_cast<TFrameCCHSPlayRoom*>(
        form_.crt_RoomTab(kChessTypeCChess, Room::kRmGamePlay, roomid, form_.roomTabCaption(roomid, "USPOS_RMGM")));
}

cchess::TKXCChsSclLkOnTarget* TZKMFormCChsGame::crt_CChsSclLkOnRoomTab(qint32 rmid) {
    // Watching a lesson and teaching one use the same caption key; only the room kind and the
    // frame class differ.
    return qobject_cast<cchess::TFrameCCHSSclLkOnRm*>(
        form_.crt_RoomTab(kChessTypeCChess, Room::kRmSchoolLookOn, rmid, form_.roomTabCaption(rmid, "USPOS_RMCLASS")));
}

cchess::TKXCChsSclRoomTarget* TZKMFormCChsGame::crt_CChsSclRoomTab(qint32 rmid) {
    return qobject_cast<cchess::TFrameCCHSSCLRm*>(
        form_.crt_RoomTab(kChessTypeCChess, Room::kRmTeacherSchool, rmid, form_.roomTabCaption(rmid, "USPOS_RMCLASS")));
}

void TZKMFormCChsGame::save_Record(const cchess::TKXCCQiPu& record) {
    // The saving code chooses no file itself but calls back into chooseSaveFile, which gives the
    // file dialog the main window as its parent.
    const QString notice = cchess::saveRecordAs(
        record, recordsFolder(),
        [this](const QString& proposed, const QString& filter) { return chooseSaveFile(proposed, filter); },
        form_.langTexts());
    // An empty notice means there is nothing to tell the user.
    if (!notice.isEmpty()) Show_KXFMsgDlg(notice);
}

// Renames the tab of a room whose number has become known. A room that does not sit on a tab of
// the main window matches no page, and nothing changes.
void TZKMFormCChsGame::roomNumberSet(QWidget* room, qint32 rmid) {
    for (int page = 0; page < form_.PageControl_Main->count(); ++page) {
        QWidget* sheet = form_.PageControl_Main->widget(page);
        // The room is a direct child of its tab sheet, so the sheet is recognised as the room's
        // parent.
        if (sheet != room->parentWidget()) continue;
        form_.PageControl_Main->setTabText(page, form_.roomTabCaption(rmid, "USPOS_RMGM"));
        // The object name follows the number too: room 12 gives TabSheet_Room12.
        sheet->setObjectName(QStringLiteral("TabSheet_Room%1").arg(rmid));
    }
}

void TZKMFormCChsGame::activate_LastRoomTab() { form_.show_LastRoomTab(); }
bool TZKMFormCChsGame::can_OpenNewRoom() { return form_.can_OpenNewRoom(); }
void TZKMFormCChsGame::afterMessage(std::function<void()> step) { form_.afterMessage(std::move(step)); }
bool TZKMFormCChsGame::can_CrtPlayRoom() { return form_.can_CrtPlayRoom(); }
void TZKMFormCChsGame::dts_SndExtRmMsg(qint32 roomid) { form_.dts_SndExtRmMsg(roomid); }
void TZKMFormCChsGame::update_FormCaption() { form_.update_FormCaption(); }
bool TZKMFormCChsGame::is_MainWindowVisible() const { return form_.isVisible(); }

// ---- users and flags

const TKXGoUserInfo& TZKMFormCChsGame::USER_INFO() const { return form_.USER_INFO ? *form_.USER_INFO : noUser_; }

const TKXGoUserInfo* TZKMFormCChsGame::get_UserInfo_InAll(const QString& usid) const {
    // The user himself is tried first, so he is found even without a hall. The pointer refers to
    // the main window's or the hall's own data and is not the caller's to delete.
    if (form_.USER_INFO && form_.USER_INFO->user_id == usid) return form_.USER_INFO.get();
    const TFrameHall* hall = form_.hallFrame();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

bool TZKMFormCChsGame::user_IsInPS(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    // Without a hall nobody counts as being in the list.
    return hall && hall->user_IsInPS(usid);
}

// This flag and the next are returned by reference: the handler writes straight into the main
// window's own state. Whether a game is being played is only reported, not set.
bool& TZKMFormCChsGame::USIs_GmApping() { return form_.USIs_GmApping; }
bool& TZKMFormCChsGame::USIs_GmRsting() { return form_.USIs_GmRsting; }
bool TZKMFormCChsGame::UsIs_GmPlying() const { return form_.is_SelfGmPlaying(); }

bool TZKMFormCChsGame::INFO_USER_CCHSInvate() const {
    // Missing settings count as switched off, here and in the other settings queries of this
    // class.
    return form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_CCHSInvate;
}

void TZKMFormCChsGame::do_SendUsCmd(const QString& usid, const QString& cmd) { form_.do_SendUsCmd(usid, cmd); }
void TZKMFormCChsGame::do_ReceiveUsCmd(const QString& usid, const QString& cmd) { form_.do_ReceiveUsCmd(usid, cmd); }

// ---- the hall

void TZKMFormCChsGame::add_HallInfo(const QString& html, bool isbr) {
    // Text that arrives while there is no hall is dropped, not kept for later.
    if (TFrameHall* hall = form_.hallFrame()) hall->add_HallInfo(html, isbr);
}

void TZKMFormCChsGame::auto_AppGmStop() {
    if (TFrameHall* hall = form_.hallFrame()) hall->auto_AppGmStop();
}

void TZKMFormCChsGame::auto_AppGmContinue() {
    if (TFrameHall* hall = form_.hallFrame()) hall->auto_AppGmContinue();
}

void TZKMFormCChsGame::dts_NmGmRdyOrCnl(qint32 chesstype, bool isrdy, bool tosend) {
    if (TFrameHall* hall = form_.hallFrame()) hall->dts_NmGmRdyOrCnl(chesstype, isrdy, tosend);
}

// No condition is applied here, whatever the argument.
bool TZKMFormCChsGame::doCan_AppDbScrGm(qint32) { return true; }

void TZKMFormCChsGame::do_CnlDBScrCnt_CC() { form_.zkArea().do_CnlDBScrCnt(kChessTypeCChess); }

// ---- dialogs

cchess::TKXCChsConsultAnswer TZKMFormCChsGame::showDlg_GmConsult(const cchess::TKXCChsConsultRequest& request) {
    // The dialog lives only for this call. The modal run below returns once it is closed, and the
    // result is then read from its members.
    TDlgCCGmConsult dlg(form_.uiContext(), form_.hallSide(), &form_);
    dlg.set_FirstShow(request.firstShow);
    dlg.user_other = request.userOther;
    // A given game type other than friendly is treated as rated. Without one the dialog keeps its
    // own default.
    if (request.gameType)
        dlg.GmType_FstShow = *request.gameType == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
    // On the first showing the rule is entered both as the current and as the original one and
    // marked as set. In later rounds set_RuleInfo takes it over instead. With no rule the dialog
    // is left as constructed.
    if (request.rule && request.firstShow) {
        dlg.Rule_Info.set_Rule(&*request.rule);
        dlg.Rule_Ori.set_Rule(&*request.rule);
        dlg.Is_SetRule = true;
    } else if (request.rule) {
        dlg.set_RuleInfo(&*request.rule);
    }
    // A missing user gives an empty line, so either side of the request may be null.
    const auto line = [](const TKXGoUserInfo* user) {
        return user ? platform::model::nickWithLevel(user->user_nickname,
                                                     TKXGoUserInfo::getUserCCHSLevelString(user->us_cchs_level))
                    : QString();
    };
    dlg.set_UserNick(line(request.first), line(request.second));
    cchess::TKXCChsConsultAnswer answer;
    answer.result = form_.dialogs().showModelDlg_InCenter(dlg, true);
    // The rule is copied out whatever way the dialog was closed, so the caller must look at the
    // result before using it.
    answer.rule.set_Rule(&dlg.Rule_Info);
    return answer;
}

qint32 TZKMFormCChsGame::showDlg_Invate(const QString& usid, const QString& text) {
    return form_.showDlg_Invate(usid, text);
}

qint32 TZKMFormCChsGame::showDlg_GmTpSel(const QString& nick, qint32 score) {
    TDlgGmTpSel dlg(form_.uiContext(), &form_);
    dlg.set_Info(nick, score);
    form_.dialogs().showModelDlg_InCenter(dlg, true);
    // The result of the modal run is not used. Only the selection counts, and anything but
    // friendly is taken as rated.
    return dlg.gm_sel == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
}

qint32 TZKMFormCChsGame::showDlg_Query(const QString& caption, const QString& question) {
    // Captions and show time are not set, so the request's own defaults apply.
    TKXQueryRequest request;
    request.title = caption;
    request.text = question;
    return form_.queryBoxes().ask(request);
}

void TZKMFormCChsGame::Show_KXFMsgDlg(const QString& text) { form_.Show_KXFMsgDlg(text); }

// ---- texts

QString TZKMFormCChsGame::get_GMApplyWebStr_CC(const QString& usid) const { return form_.get_GMApplyWebStr_Go(usid); }

QString TZKMFormCChsGame::get_ShowChatMsg_New(const QString& usid, const QString& msg) const {
    return form_.roomHost().get_ShowChatMsg_New(usid, msg);
}

QString TZKMFormCChsGame::get_ShowChatMsg_New(const QString& usid, qint32 msgid) const {
    return form_.roomHost().get_ShowChatMsg_New(usid, msgid);
}

QString TZKMFormCChsGame::get_HtmlSystemInfoString(const QString& text, const QString& colour) const {
    return TKXGoUtils::get_HtmlSystemInfoString(text, colour);
}

// ---- the play rooms' services

TKXGoResourceMIX& TZKMFormCChsGame::resourceMix() { return *form_.RES_MIX; }

const TKXUiFonts& TZKMFormCChsGame::uiFonts() const { return form_.uiContext().fonts; }

TKXGoSoundOutput& TZKMFormCChsGame::soundOutput() {
    // Static, so that the returned reference stays valid after the call. One silent output serves
    // every caller.
    static SilentSound silent;
    return form_.soundOutput() ? *form_.soundOutput() : silent;
}

// May be null; the notices at the end of this file test it before use.
TKXCChsTrsBean* TZKMFormCChsGame::cchsTrsBean() { return form_.cchsTrsBean(); }

TKXGONETTransActionRoot& TZKMFormCChsGame::trsRoot() { return form_.trsRoot(); }

cchess::TKXCCQiPu::LevelName TZKMFormCChsGame::levelName() const {
    // The function captures nothing, so it may outlive this object.
    return [](qint32 level) { return TKXGoUserInfo::getUserCCHSLevelString(level); };
}

QString TZKMFormCChsGame::recordFolder() const { return form_.get_QiPuRtPath_CChs(); }

QString TZKMFormCChsGame::recordPlace() const { return form_.recordPlace(); }

// Taken from the main window's clock and converted to UTC before the date is cut out. At UTC+8,
// 01:00 local time is 17:00 UTC of the previous day, so the previous date is returned.
QDate TZKMFormCChsGame::utcToday() const { return form_.clock().now().toUTC().date(); }

bool TZKMFormCChsGame::secondCuesSilenced() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_CLOSESNDSD; }

bool TZKMFormCChsGame::ruleNotesInBox() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_SYS_CGRuNtDlg_CC; }

void TZKMFormCChsGame::set_RuleNotesInBox(bool inbox) {
    // An unchanged value returns early, which avoids writing the settings again.
    if (!form_.SETTING_DIC || form_.SETTING_DIC->INFO_SYS_CGRuNtDlg_CC == inbox) return;
    form_.SETTING_DIC->INFO_SYS_CGRuNtDlg_CC = inbox;
    form_.SETTING_DIC->saveSettingInfo();
}

// The main window keeps one study window: a new one replaces the old. A
// room's game stays over an open full-screen contest window.
void TZKMFormCChsGame::toShowStudyDlg_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm,
                                         qint32 jumpstidx) {
    cchess::TDlgCChsQPStudy& study = new_StudyWindow(rmid, qpnum, candgm);
    // The two branches exclude each other: -1 loads with true and makes no jump, while 0 loads
    // with false and then jumps to step 0. The record must be loaded before the jump.
    study.ini_QUInfo(&record, jumpstidx < 0);
    if (jumpstidx >= 0) study.doGoJump_DxShow(jumpstidx);
    // Also at a jump index: a window under the full-screen contest window could not be seen.
    if (form_.dialogs().CtGmDlg_List.get_DlgCount() > 0) study.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Shown last, because changing a window flag hides a widget that is already visible.
    form_.dialogs().showDlg_InCenter(study);
}

// A posted diagram belongs to no game of the room.
void TZKMFormCChsGame::toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) {
    // The -1 as game number keeps studyWindowOf from taking this window for one of the room's
    // numbered games.
    new_StudyWindow(rmid, -1, candgm).ini_QUInfo(&dgm);
    form_.dialogs().showDlg_InCenter(*study_);
}

void TZKMFormCChsGame::toShowStudyDlgAt_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 jumpstidx,
                                           bool candgm) {
    // Loads and jumps like toShowStudyDlg_CC, but records no game number and does not raise the
    // window over a full-screen contest.
    cchess::TDlgCChsQPStudy& study = new_StudyWindow(rmid, -1, candgm);
    study.ini_QUInfo(&record, jumpstidx < 0);
    if (jumpstidx >= 0) study.doGoJump_DxShow(jumpstidx);
    form_.dialogs().showDlg_InCenter(study);
}

void TZKMFormCChsGame::toShowStudyDlgText_CC(const QString& qpinfo, qint32 rmid, qint32 jumpstidx, bool candgm) {
    cchess::TDlgCChsQPStudy& study = new_StudyWindow(rmid, -1, candgm);
    study.ini_QUInfo(qpinfo, false);
    // The jump is made for every index, so a negative one does not mean "no jump" as it does in
    // toShowStudyDlgAt_CC.
    study.doGoJump_DxShow(jumpstidx);
    form_.dialogs().showDlg_InCenter(study);
}

void TZKMFormCChsGame::toShowStudyDlgOwned_CC(const QString& qpinfo, QWidget& owner) {
    cchess::TDlgCChsQPStudy& study = new_StudyWindow(-1, -1, true);
    // Set after new_StudyWindow, which would otherwise leave the owner of the replaced window in
    // place. The room and game numbers are both -1, as the record belongs to the owner and not to
    // a room.
    study.ownerdlg = &owner;
    study.ini_QUInfo(qpinfo, true);
    form_.dialogs().showDlg_InCenter(study);
}

void TZKMFormCChsGame::toShow_RecordViewNote(const QString& text) {
    // The note is dropped when no record-viewing room is open.
    if (cchess::TFMCCQPPc* room = records_->get_CCQPPcRm()) room->toShow_QPStdStpNote(text);
}

// ---- record-list answers: the record-viewing room's, else a school room's.

void TZKMFormCChsGame::dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid,
                                            const QList<cchess::KXCChsQPList_Info>& list) {
    // The first call reports whether the record-viewing room took the answer; only a refusal
    // passes it on to a school room. The handlers below work the same way.
    if (!records_->rec_RecordList(usid, rmid, list)) records_->rec_SclRecordList(usid, rmid, list);
}
void TZKMFormCChsGame::dts_CCRspVRGmQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) {
    // The first argument tells the two sources apart: false for relay games, true for broadcast
    // games.
    if (!records_->rec_GameList(false, rmid, list)) records_->rec_SclGameList(false, rmid, list);
}
void TZKMFormCChsGame::dts_CCRspBocQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) {
    if (!records_->rec_GameList(true, rmid, list)) records_->rec_SclGameList(true, rmid, list);
}
void TZKMFormCChsGame::dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) {
    if (!records_->rec_Record(rmid, qpinfo)) records_->rec_SclRecord(rmid, qpinfo);
}
void TZKMFormCChsGame::dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    // The diagrams reach the record-viewing room only; the school room's call carries just the
    // record text.
    if (!records_->rec_RecordWithDiagrams(false, rmid, qpinfo, dgms)) records_->rec_SclRecord(rmid, qpinfo, false);
}
void TZKMFormCChsGame::dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    if (!records_->rec_RecordWithDiagrams(true, rmid, qpinfo, dgms)) records_->rec_SclRecord(rmid, qpinfo, false);
}

// A window that replaces another keeps its owner.
cchess::TDlgCChsQPStudy& TZKMFormCChsGame::new_StudyWindow(qint32 rmid, qint32 qpnum, bool candgm) {
    // A guarded pointer: it becomes null if the owner is destroyed while the old window is being
    // closed, so the new window cannot inherit a dangling one.
    QPointer<QWidget> owner;
    if (study_) {
        // Read before the reset, since the pointer is stored in the window that is about to be
        // destroyed.
        owner = study_->ownerdlg;
        study_.reset();
        // Done only when a window is being replaced; a first study window leaves the user's record
        // list as it is.
        userrecords::hideForNextStudyWindow(form_, records_->userList());
    }
    study_ =
        std::make_unique<cchess::TDlgCChsQPStudy>(form_.uiContext(), *form_.RES_MIX, soundOutput(),
                                                  static_cast<cchess::TKXCCStudyDlgHost&>(*this), levelName(), &form_);
    study_->ownerdlg = owner;
    // Room, game number and diagram permission are in place before the caller loads a record or
    // shows the window.
    study_->set_RoomNum(rmid);
    study_->Now_QPNumID = qpnum;
    study_->set_CanSdDgm(candgm);
    return *study_;
}

cchess::TDlgCChsQPStudy* TZKMFormCChsGame::studyWindowOf(qint32 rmid, qint32 qpnum) {
    // All conditions must hold: a visible window for game 3 of room 12 is not returned for game 4
    // of that room. The pointer is good only until the next new_StudyWindow or doFree_Dialogs.
    if (!study_ || !study_->isVisible() || study_->RoomNum() != rmid || study_->Now_QPNumID != qpnum) return nullptr;
    return study_.get();
}

bool TZKMFormCChsGame::contestWantsFullScreen(const QString& cntid, const QString& gmid) const {
    return form_.cchsContest().contestWantsFullScreen(cntid, gmid);
}

void TZKMFormCChsGame::showContestRoom(cchess::TFmCCZKCntGmRmTarget& room, bool activateTab) {
    // The handler knows the room only by its interface, so the real frame is recovered here. The
    // caption is refreshed even if the cast fails.
    if (auto* frame = dynamic_cast<TFmCCZKCntGmRm*>(&room)) form_.cchsContest().showRoom(*frame, activateTab);
    form_.update_FormCaption();
}

void TZKMFormCChsGame::dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) { form_.goWatch().dts_SdSmcDgm(rmid, dgm); }
void TZKMFormCChsGame::dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) {
    form_.goWatch().dSnd_HGpSmcDgm(dest, dgm);
}

QString TZKMFormCChsGame::chooseSaveFile(const QString& proposedPath, const QString& filter) {
    // An empty result means that the user cancelled.
    return QFileDialog::getSaveFileName(&form_, QString(), proposedPath, filter);
}

// The user record list comes back with its list enabled.
void TZKMFormCChsGame::giveBack_OwnerDlg(QWidget& owner) { TKXUserQPListDialog::giveBack(owner); }

// ---- the general handler's notices

void TZKMFormCChsGame::dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) {
    // There may be no Chinese chess handler yet; the notice is then dropped. The same holds for
    // the three methods below.
    if (TKXCChsTrsBean* handler = form_.cchsTrsBean()) handler->dotrs_CChsSNDisConnect(rmid, usid, usnick);
}

void TZKMFormCChsGame::dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) {
    // The user named here is the one who loses by the disconnection, passed on under the handler's
    // own method name.
    if (TKXCChsTrsBean* handler = form_.cchsTrsBean()) handler->dotrs_CChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
}

void TZKMFormCChsGame::dotrs_GmFailByDisconnect(qint32 rmid) {
    if (TKXCChsTrsBean* handler = form_.cchsTrsBean()) handler->dotrs_CChsRecGmInvalidByDiscont(rmid);
}

void TZKMFormCChsGame::net_GMRMNtMngResult(qint32 rmid, qint32 resid) {
    // Room number and result code are passed on unchanged; their meaning is left to the handler.
    if (TKXCChsTrsBean* handler = form_.cchsTrsBean()) handler->dts_CChsGMRMNtMngResult(rmid, resid);
}
