// The draughts side of the main window: the draughts handler's host, the
// services of the draughts game rooms and the names of draughts records.

#include "CZKMFormPDGame.h"
#include "CZKMFormPDRecords.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormHall.h"
#include "CZKMFormPDContest.h"
#include "client/dlgfrms/DialogAccess.h"
#include "CZKMFormRooms.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/draughts/CDlgPDQPStudy.h"
#include "client/draughts/CFmPDZKNmGmPlayRm.h"
#include "client/draughts/room/CFMPDQPPc.h"
#include "client/draughts/room/CFmPDZKCntGmRm.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CDlgNGmConsult.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "platform/LanguageTexts.h"

#include <QTabWidget>

namespace {

using Room = TKXGoFrameInterface;
using draughts::TFmPDZKNmGmPlayRm;


}  // namespace

// The room takes the draughts side as its service object, so that side must outlive the room.
std::unique_ptr<TKXGoFrameInterface> crt_PDNormalRoom(TZKMForm& form) {
    return std::make_unique<TFmPDZKNmGmPlayRm>(form.roomHost(), form.playRoomHost(), form.pdGame());
}

QString TZKMFormPDGame::text(const char* key) const { return form_.langTexts().text(QLatin1String(key)); }

// The number alone does not decide: a room with the right number but of another class is passed
// over and the search goes on.
TFmPDZKNmGmPlayRm* TZKMFormPDGame::get_PDNmGmPlayRm(qint32 roomid) const {
    for (Room* room : form_.get_AllRoomFrame())
        if (room->get_RoomNum() == roomid)
            if (auto* pd = qobject_cast<TFmPDZKNmGmPlayRm*>(room)) return pd;
    return nullptr;
}

// ---- rooms

TKXGoFrameTarget* TZKMFormPDGame::get_RoomFrame(qint32 roomid) {
    // The form also reports the tab index through this variable; callers here need only the room.
    int tbindex = -1;
    return form_.get_RoomFrame(roomid, tbindex);
}

QList<TKXGoFrameTarget*> TZKMFormPDGame::get_RoomTabFrames() {
    QList<TKXGoFrameTarget*> rooms;
    for (Room* room : form_.get_AllRoomFrame()) rooms.append(room);
    return rooms;
}

// Brings the tab that holds the room to the front and then renews the window caption, which must
// follow the change of page.
void TZKMFormPDGame::activateRoomTab(TKXGoFrameTarget* room) {
    QTabWidget* tabs = form_.PageControl_Main;
    auto* frame = dynamic_cast<Room*>(room);
    // The last tab is the fallback. With 6 tabs page starts at 5; a room found inside tab 3
    // changes it to 3, while null or a room found on no tab leaves it at 5.
    int page = tabs->count() - 1;
    // The fixed pages at the front hold no rooms to look for. The test is for an ancestor because
    // the room frame sits inside the tab's page widget.
    for (int i = TZKMForm::kFixedPageCount; frame && i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(frame)) page = i;
    tabs->setCurrentIndex(page);
    form_.update_FormCaption();
}

TKXPDNmGmRoomTarget* TZKMFormPDGame::openNormalRoomTab(qint32 roomid) {
    // The room number fills the placeholder of the caption text, so room 12 puts "12" into it.
    const QString caption = platform::fillPlaceholders(text("USPOS_GMRMALLCP"), {QString::number(roomid)});
    return qobject_cast<TFmPDZKNmGmPlayRm*>(form_.crt_RoomTab(kChessTypeDraughts, Room::kRmGamePlay, roomid, caption));
}

bool TZKMFormPDGame::can_OpenNewRoom() { return form_.can_OpenNewRoom(); }
bool TZKMFormPDGame::can_CrtPlayRoom() { return form_.can_OpenNewRoom_BeAcceptIvt(); }

bool TZKMFormPDGame::contestWantsFullScreen(const QString& cntid, const QString& gmid) const {
    return form_.pdContest().contestWantsFullScreen(cntid, gmid);
}

// ---- the own user and the hall

QString TZKMFormPDGame::selfUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

// Null means that there is no hall or that the hall does not list the user; playServices() reads
// this as being offline.
const TKXGoUserInfo* TZKMFormPDGame::get_UserInfo_InAll(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

bool TZKMFormPDGame::user_IsInPS(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->user_IsInPS(usid);
}

void TZKMFormPDGame::add_HallInfo(const QString& html, bool isbr) {
    if (TFrameHall* hall = form_.hallFrame()) hall->add_HallInfo(html, isbr);
}

void TZKMFormPDGame::dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) {
    if (TFrameHall* hall = form_.hallFrame()) hall->dts_NmGmRdyOrCnl(chstype, doready, dosdmsg);
}

void TZKMFormPDGame::auto_AppGmStop() {
    if (TFrameHall* hall = form_.hallFrame()) hall->auto_AppGmStop();
}

void TZKMFormPDGame::auto_AppGmContinue() {
    if (TFrameHall* hall = form_.hallFrame()) hall->auto_AppGmContinue();
}

void TZKMFormPDGame::do_SendUsCmd(const QString& userid, const QString& cmd) { form_.do_SendUsCmd(userid, cmd); }

QString TZKMFormPDGame::get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chstype) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msg, chstype);
}

// Without loaded settings invitations count as not accepted.
bool TZKMFormPDGame::acceptsInvitations() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_PDInvate; }

bool TZKMFormPDGame::isBusyWithGame() const {
    // One of the three is enough: an application under way, a rest, or a game being played. The
    // first flag is the one setApplying() writes.
    return form_.USIs_GmApping || form_.USIs_GmRsting || form_.is_SelfGmPlaying();
}

void TZKMFormPDGame::setApplying(bool applying) { form_.USIs_GmApping = applying; }

bool TZKMFormPDGame::isMainWindowVisible() const { return form_.isVisible(); }

// ---- boxes

qint32 TZKMFormPDGame::showInvitation(const TKXPDInvitation& invitation) {
    // The box needs the loaded resources; without them the invitation ends as 0, neither agreed
    // nor refused.
    if (!form_.RES_MIX) return 0;
    const int result = form_.showDlg_Invate(invitation.usid, invitation.description);
    // The condition covers both comparisons, so the two known answers pass through and each other
    // result becomes 0.
    return result == TZKMForm::kInviteAgreed || result == TZKMForm::kInviteRefused ? result : 0;
}

qint32 TZKMFormPDGame::chooseGameType(const QString& nick, qint32 pdscore) {
    TDlgGmTpSel dlg(form_.uiContext(), &form_);
    dlg.set_Info(nick, pdscore);
    form_.dialogs().showModelDlg_InCenter(dlg, true);
    // Only an explicit friendly choice counts as friendly; whatever else the dialog holds when it
    // closes gives a rated game.
    return dlg.gm_sel == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
}

qint32 TZKMFormPDGame::chooseGameType(const TKXGoUserInfo& challenger) {
    // Uses the challenger's draughts score, not the score of another game.
    return chooseGameType(challenger.user_nickname, challenger.usScore_PD);
}

qint32 TZKMFormPDGame::askQuestion(const QString& caption, const QString& question) {
    TKXQueryRequest request;
    request.title = caption;
    request.text = question;
    // Reduces the answer to yes or no: 1 stays 1, and anything else, such as a closed box, becomes
    // 0.
    return form_.queryBoxes().ask(request) == 1 ? 1 : 0;
}

// Lets the user settle the game conditions in a modal dialog that starts from the given rule. The
// rule serves as input and output, and the dialog's result is returned unchanged.
qint32 TZKMFormPDGame::consultConditions(draughts::TKXPDGmRuleIf& rule, const QString& ownid, const QString& chgid,
                                         bool fstshow) {
    TDlgPDGmConsult dlg(form_.uiContext(), form_.queryBoxes(), form_.hallSide(), &form_);
    dlg.ini_DlgInfo(ownid, chgid, rule, fstshow);
    const int result = form_.dialogs().showModelDlg_InCenter(dlg, true);
    // Runs whatever the result is, so the caller must look at the returned value before acting on
    // the changed rule. It has to happen here because the dialog ends with this method.
    rule.set_Rule(&dlg.Rule_Info, false);
    return result;
}

// ---- the rooms' services

draughts::TKXPDPaintSettings TZKMFormPDGame::paintSettings() const {
    // When no settings are loaded, the structure goes out with its own initial values.
    draughts::TKXPDPaintSettings paint;
    if (form_.SETTING_DIC) {
        paint.shadow = form_.SETTING_DIC->INFO_PD_SHADOW;
        paint.animate = form_.SETTING_DIC->INFO_PD_STMVAVI;
    }
    return paint;
}

// The open boards take changed settings before they are drawn again.
void TZKMFormPDGame::reset_PaintSettings() {
    // Read once, so all boards get the same values.
    const draughts::TKXPDPaintSettings paint = paintSettings();
    for (TKXGoFrameInterface* room : form_.get_AllRoomFrame()) {
        // Game, contest and record rooms are separate classes, each reached through its own
        // manager; rooms of other kinds are left alone.
        if (auto* play = dynamic_cast<draughts::TFmPDZKNmGmPlayRm*>(room))
            play->manager().painter().set_Settings(paint);
        else if (auto* contest = dynamic_cast<draughts::TFmPDZKCntGmRm*>(room))
            contest->manager().painter().set_Settings(paint);
        else if (auto* record = dynamic_cast<draughts::TFMPDQPPc*>(room))
            record->manager().painter().set_Settings(paint);
    }
    // The study window is not among the room frames and is updated separately. Testing the member
    // pointer keeps this from asking for a record side that may not exist yet.
    if (draughts::TDlgPDQPStudy* study = form_.pdRecords_ ? form_.pdRecords_->user_pdqpdlg() : nullptr)
        study->PdCtrl_Mnger().painter().set_Settings(paint);
}

// RES_MIX must be loaded before this is called, since it is dereferenced. The paint settings and
// the user id are taken at the time of the call; later paint changes reach open boards through
// reset_PaintSettings(). The closing function answers with an empty string for any input.
draughts::TKXPDShowServices TZKMFormPDGame::showServices() {
    return draughts::TKXPDShowServices{
        *form_.RES_MIX, form_.langTexts(),         *this,
        soundOutput(),  form_.queryBoxes(),        paintSettings(),
        selfUserId(),   form_.get_QiPuRtPath_PD(), [](const QString&, const QString&) { return QString(); }};
}

draughts::TKXPDPlayServices TZKMFormPDGame::playServices() {
    draughts::TKXPDPlayServices play;
    play.finder = form_.pdTrsBean();
    // Asks the hall afresh on each call, so users coming and going are seen. It holds this object,
    // which must therefore outlive the returned services.
    play.isOnline = [this](const QString& usid) { return get_UserInfo_InAll(usid) != nullptr; };
    // Unlike the online check, this is fixed when the services are made, and it is false without
    // user information.
    play.selfManagesContests = form_.USER_INFO && form_.USER_INFO->ustype_CanMnyZKCntRm();
    return play;
}

TKXPDTrsBean* TZKMFormPDGame::pdSender() { return form_.pdTrsBean(); }

const TKXGoResourceMIX& TZKMFormPDGame::resourceMix() { return form_.playRoomHost().resourceMix(); }

TKXGoSoundOutput& TZKMFormPDGame::soundOutput() { return form_.playRoomHost().soundOutput(); }

bool TZKMFormPDGame::secondCuesSilenced() const { return form_.playRoomHost().secondCuesSilenced(); }

void TZKMFormPDGame::showStudyWindow(const draughts::TKXPDQiPu& record, qint32 roomid, qint32 stidx, bool candgm,
                                     qint32) {
    form_.pdRecords().showStudyDlg(record, roomid, stidx, candgm);
}

void TZKMFormPDGame::showStudyWindow(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) {
    form_.pdRecords().showStudyDlg(dgm, roomid, candgm);
}

void TZKMFormPDGame::removeOnlineUser(const QString& usid) {
    if (TFrameHall* hall = form_.hallFrame()) hall->user_Delete(1, usid);
}

// ---- record names

QString TZKMFormPDGame::gameKindText(qint32 kind) const {
    // A temporary rule is filled with the kind alone, just to use its own wording. A kind that is
    // neither rated nor friendly gives an empty string.
    draughts::TKXPDGmRuleIf rule;
    rule.game_type = kind;
    return kind == kGameKindRated || kind == kGameKindFriendly ? rule.get_GmTpShowStr(form_.langTexts()) : QString();
}

QString TZKMFormPDGame::levelListText(qint32 level) const { return TKXGoUserInfo::getUserPDLevelString(level); }

// Gives the same text as levelListText(), so lists and single names agree.
QString TZKMFormPDGame::levelName(qint32 level) const { return TKXGoUserInfo::getUserPDLevelString(level); }
