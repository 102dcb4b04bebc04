// The main window as the play rooms reach it: boxes, clock, senders, the
// user operations of the rooms' menus, sounds and the Go game's services.

#include "CZKMFormGoGame.h"

#include "CZKMForm.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormHallChat.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/dlgfrms/CDialogFlashCtrl.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/ServerConnection.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

TKXQueryBoxes& TZKMFormPlayRoomHost::queryBoxes() { return form_.queryBoxes(); }
void TZKMFormPlayRoomHost::afterMessage(std::function<void()> step) { form_.afterMessage(std::move(step)); }

platform::Clock& TZKMFormPlayRoomHost::clock() { return form_.clock(); }

// The flag is shared with TZKMForm::dotrs_ShowGmReqDlg, which clears it when the challenger
// refuses the proposed conditions. A change to its meaning has to be followed there too.
void TZKMFormPlayRoomHost::set_GmResting(bool resting) { form_.USIs_GmRsting = resting; }

bool TZKMFormPlayRoomHost::can_ChatAll() const { return form_.IS_CanChatAll; }

bool TZKMFormPlayRoomHost::is_InForbitChatRm(qint32 rmid) const { return form_.is_InForbitChatRm(rmid); }

// Without a settings dictionary the answer is false, so no tips are shown.
bool TZKMFormPlayRoomHost::show_RoomTips() const {
    return form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_IsRmOpeTips;
}

// Hands out at most the first three tips as a new list. mid() stops at the end, so a list of two
// gives two and an empty one stays empty.
QStringList TZKMFormPlayRoomHost::room_OpeTips() const { return form_.SysOpeTipInfo_RmOpe.mid(0, 3); }

// The record rooms get their font through this method as well, by way of
// TZKMFormGoRecords::webFontFamily. An empty string means there is no hall chat to take a font
// from.
QString TZKMFormPlayRoomHost::chat_FontFamily() const {
    return form_.hallChat() ? form_.hallChat()->webFontFamily() : QString();
}

void TZKMFormPlayRoomHost::dSnd_GmRmRl_GmRdyCnl(qint32 rmid, bool isready) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_GmRmRl_GmRdyCnl(rmid, isready);
}

// False means the word shield caught the text and nothing was sent. Without a hall chat there is
// no shield to ask, so the text goes out unchecked. True says only that the text was handed on,
// not that the server took it.
bool TZKMFormPlayRoomHost::dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) {
    if (form_.hallChat() && form_.hallChat()->isInWordShield(text)) return false;
    form_.dotrs_SendChatTxtMsg(rmid, text);
    return true;
}

QString TZKMFormPlayRoomHost::get_SysTipsWordCivility() const { return form_.get_SysTipsWordCivility(); }

void TZKMFormPlayRoomHost::dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 base, qint32 periods) {
    form_.connection().dts_SdHrtBeatWithGmPlay(rmid, base, periods);
}

// The request goes out under another name, dSnd_NGm_AppUsDisconTmFlow. Without the general sender
// the call does nothing and the caller isn't told.
void TZKMFormPlayRoomHost::dSnd_DisConUserOverTime(qint32 rmid) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->dSnd_NGm_AppUsDisconTmFlow(rmid);
}

void TZKMFormPlayRoomHost::update_FormCaption() { form_.update_FormCaption(); }

void TZKMFormPlayRoomHost::showDlg_Flash(qint32 flashid) {
    const bool on = form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_IsOverFlash;
    const QString file = form_.get_FlashFilePath(flashid);
    // Leaving here, before the dialog is made, means that a user who has switched the animations
    // off, or an id with no file, never causes the dialog to be created.
    if (!on || file.isEmpty()) return;
    // Made at the first animation that is really shown and kept in flash_, so later ones reuse the
    // same dialog.
    if (!flash_) flash_ = new TDialogFlashCtrl(&form_);
    form_.dialogs().showDlg_Flash(flash_, on, file);
}

void TZKMFormPlayRoomHost::opt_FullScreen() { form_.opt_FullScreen(); }

QString TZKMFormPlayRoomHost::pick_ChatFace(QWidget* at) {
    return form_.hallChat() ? form_.hallChat()->pickChatFace(at) : QString();
}

void TZKMFormPlayRoomHost::popup_PreChatMsg(qint32 rmid, QPoint at) {
    if (form_.hallChat()) form_.hallChat()->showPreChatMsgMenu(rmid, at);
}

void TZKMFormPlayRoomHost::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

// Without a hall frame there are no lists to look in, so nobody counts as blocked. is_UserFriend
// answers false in the same case.
bool TZKMFormPlayRoomHost::is_UserBlocked(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InPS(usid);
}

bool TZKMFormPlayRoomHost::is_UserFriend(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InFD(usid);
}

// The room menus apply for a game of this program, as the hall's user menu does.
void TZKMFormPlayRoomHost::dotrs_GMApply(const QString& usid) {
    form_.hallActions().dotrs_GMApply(form_.gameType(), usid);
}

qint32 TZKMFormPlayRoomHost::programGameType() const { return form_.gameType(); }

QString TZKMFormPlayRoomHost::get_GMApplyWebStr(const QString& usid) const { return form_.get_GMApplyWebStr_Go(usid); }

void TZKMFormPlayRoomHost::do_ReceiveUsCmd(const QString& usid, const QString& cmd) {
    form_.do_ReceiveUsCmd(usid, cmd);
}

void TZKMFormPlayRoomHost::dotrs_ReqAddUserToSAct(qint32 list, const QString& usid) {
    form_.dotrs_ReqAddUserToSAct(list, usid);
}

void TZKMFormPlayRoomHost::dotrs_ShowReqSdMsgDlg(const QString& usid) {
    form_.hallActions().dotrs_ShowReqSdMsgDlg(usid);
}

void TZKMFormPlayRoomHost::dts_AppSndVRMny(const QString& usid) { form_.hallActions().dts_AppSndVRMny(usid); }

void TZKMFormPlayRoomHost::dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) {
    form_.dotrs_UserReqTickOffRm(rmid, usid);
}

void TZKMFormPlayRoomHost::dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid) {
    form_.dotrs_UserReqForbidMsg(rmid, usid);
}

void TZKMFormPlayRoomHost::dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid) {
    form_.dotrs_UserReqPermitMsg(rmid, usid);
}

// Unlike dotrs_UserReqForbidMsg this takes no room number, so the request names only the user.
void TZKMFormPlayRoomHost::dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) {
    form_.dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TZKMFormPlayRoomHost::dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid) {
    form_.dotrs_UserReqTickOffRmByMng(rmid, usid);
}

void TZKMFormPlayRoomHost::dotrs_UserReqTickOffPtFormByMng(const QString& usid) {
    form_.dotrs_UserReqTickOffPtFormByMng(usid);
}

void TZKMFormPlayRoomHost::dotrs_USCallNTMNG(qint32 rmid, qint32 kind) { form_.dotrs_USCallNTMNG(rmid, kind); }

// This goes to the Go game object and not to the form itself, as the rooms' other user operations
// do.
void TZKMFormPlayRoomHost::dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 resid) {
    form_.goGame().dotrs_NTMngJdgGMLoss(rmid, resid);
}

// ---- the Go game's services

TKXGoResourceMIX& TZKMFormPlayRoomHost::resourceMix() { return *form_.RES_MIX; }

TKXGoSoundOutput& TZKMFormPlayRoomHost::soundOutput() {
    // The form's output is asked for on every call and comes first. Should the form get one later,
    // new calls use it even though ownSound_ exists.
    if (TKXGoSoundOutput* sound = form_.soundOutput()) return *sound;
    // The fallback player is made once and belongs to this host, so the reference returned below
    // stays valid as long as the host does.
    if (!ownSound_) ownSound_ = std::make_unique<TKXGoWavePlayer>();
    return *ownSound_;
}

TKXGONETTransActionRoot& TZKMFormPlayRoomHost::trsRoot() { return form_.trsRoot(); }

int TZKMFormPlayRoomHost::mouseCursorStyle() const {
    // Style 3 is the value used until a settings dictionary exists.
    return form_.SETTING_DIC ? form_.SETTING_DIC->INFO_SKIN_MOUSEDTIMG : 3;
}

// The pass count comes from the contest rules at each call, so a change there applies at once.
// Three is used only while there are no rules.
qint32 TZKMFormPlayRoomHost::pmt_gmgo_passct() const {
    constexpr qint32 kDefaultPasses = 3;
    return form_.CNTRULE_DIC ? form_.CNTRULE_DIC->pmt_gmgo_passct : kDefaultPasses;
}

// Without settings the answer is false, which leaves the second cues audible.
bool TZKMFormPlayRoomHost::secondCuesSilenced() const {
    return form_.SETTING_DIC && form_.SETTING_DIC->INFO_CLOSESNDSD;
}

QString TZKMFormPlayRoomHost::recordFolder() const { return form_.get_QiPuRtPath_Go(); }

// For a rule that is already known, such as a rematch's. The form sends it only if the room still
// exists and its challenger still has the id chgid; otherwise the call has no effect.
void TZKMFormPlayRoomHost::dotrs_FirstShowGmReqDlg(qint32 rmid, const TKXGOGameRuleInfo& rule, const QString& chgid) {
    form_.dotrs_FirstShowGmReqDlg(rmid, rule, chgid);
}

// For a new game, where only the kind is known. The form fills in a default rule for that kind,
// with time_base 20, time_sec 30 and time_count 3, and then goes the same way as the overload
// above.
void TZKMFormPlayRoomHost::dotrs_FirstShowGmReqDlg(qint32 rmid, qint32 gametype, const QString& chgid) {
    form_.dotrs_FirstShowGmReqDlg(rmid, gametype, chgid);
}

qint32 TZKMFormPlayRoomHost::choose_GameKind(const TKXGoUserInfo& challenger) {
    TDlgGmTpSel dlg(form_.uiContext(), &form_);
    dlg.set_Info(challenger.user_nickname, challenger.usScore_GO);
    // The dialog is a local object and gm_sel is read on the next line, so the user's choice must
    // be made by the time this call returns.
    form_.dialogs().showModelDlg_InCenter(dlg, true);
    // Only the friendly kind is passed on as itself; whatever else gm_sel holds becomes the rated
    // kind. The caller therefore has just two values to handle.
    return dlg.gm_sel == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
}
