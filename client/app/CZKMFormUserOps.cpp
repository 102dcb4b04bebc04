// What users and managers do to each other around the main window: received
// short messages, the main window's user menu for the rooms' user lists, the call for a manager, the
// user search, a manager being called, and the room-operation tips.

#include "CZKMForm.h"
#include "CZKMFormUserOps.h"
#include "TZKMFormHosts.h"
#include "CZKMFormHall.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormGames.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CDlgToSrchUser.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/room/TKXGoFrameInterface.h"
#include "client/res/CKXWordShield.h"
#include "platform/LanguageTexts.h"

#include <QMenu>
#include <QTabWidget>

namespace {

// List codes for dotrs_ReqAddUserToSAct. That method tests only for 2, the blocked list, and
// treats every other value as the friends list, which is how 3 gets there.
constexpr qint32 kListFriends = 3;
constexpr qint32 kListBlocked = 2;
// Reasons carried by a call for a manager. The call button sends 1, and dotrs_NtMngBeCalled turns
// 1 or 2 back into words for the manager who receives the call.
constexpr qint32 kCallRogue = 1;
constexpr qint32 kCallImpolite = 2;
constexpr int kCalledBoxSeconds = 15;
// Told to the sender of a short message this user has blocked.
const QString kCmdBlockedShortMsg = QStringLiteral("ps_02");

}  // namespace

// ---- The short-message dialog's host

bool TZKMFormShortMsgHost::IS_CanChatAll() const { return form_.IS_CanChatAll; }

// The countdown is the one dts_RecIsFbtMsgAll stores, so it already contains the five seconds
// added to the server's time.
QString TZKMFormShortMsgHost::get_FbtMsgTimeStr() const { return form_.get_TimeShowStr(form_.fbtmsg_dwct); }

// With no dictionary loaded the answer is false, so no text is held back.
bool TZKMFormShortMsgHost::Is_InWordShield(const QString& text) const {
    return form_.WORDSHIELD_DIC && form_.WORDSHIELD_DIC->Is_InWordShield(text);
}

void TZKMFormShortMsgHost::Show_KXFMsgDlg(const QString& text) { form_.Show_KXFMsgDlg(text); }

// Without a hall frame the answer is false, the same as for a user the hall does not find.
bool TZKMFormShortMsgHost::is_UserInFD(const QString& usid) const {
    const TFrameHall* hall = form_.hallFrame();
    return hall && hall->get_UserInfo_InFD(usid);
}

void TZKMFormShortMsgHost::dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg) {
    form_.dotrs_UserReqSendShortMsg(usid, shdmsg);
}

void TZKMFormShortMsgHost::dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) {
    form_.dotrs_ReqAddUserToSAct(usertype, usid);
}

void TZKMFormShortMsgHost::dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) {
    form_.dotrs_ReqDelUserToSAct(usertype, usid);
}

// The form itself serves as the message receiver, so the reference is good only as long as the
// form lives.
platform::WindowMessageReceiver& TZKMFormShortMsgHost::ZKMForm() { return form_; }

// ---- Received short messages

void TZKMForm::dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) {
    dotrs_ShowRecSdMsgDlg(usid, shdmsg);
}

// Sorts a message into one of three ends: a blocked sender gets a command back, a user who
// switched these dialogs off sees nothing, and otherwise a new dialog opens. Each message gets its
// own dialog, even when several come from one sender.
void TZKMForm::dotrs_ShowRecSdMsgDlg(const QString& usid, const QString& shdmsg) {
    if (usid.isEmpty()) return;  // a message from nobody
    const TFrameHall* hall = hallFrame();
    // The blocked test stands before the settings test, so a blocked sender is told even when this
    // user has the dialogs switched off. Without a hall frame nobody counts as blocked.
    if (hall && hall->user_IsInPS(usid)) {
        do_SendUsCmd(usid, kCmdBlockedShortMsg);
        return;
    }
    // The message ends here without a dialog or a reply when the settings are not loaded or the
    // switch is off.
    if (!SETTING_DIC || !SETTING_DIC->INFO_USER_IsDrtMsg) return;
    DialogAccess& access = dialogs();
    // The host keeps only a reference to this window, so the window must outlive the dialog that
    // owns the host.
    auto made = std::make_unique<TDialogRecShortMsg>(*ui_, std::make_unique<TZKMFormShortMsgHost>(*this));
    // Taken before the move below, after which made is null. The list owns the dialog from then
    // on, and the rest of the method works through this reference.
    TDialogRecShortMsg& dlg = *made;
    dlg.dlg_id = access.MsgDlg_List.add_Dlg(std::move(made));
    dlg.sdus_id = usid;
    // Only a sender the hall knows may be answered.
    const TKXGoUserInfo* sender = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    // A message from an unknown sender is still shown, with an empty nickname and false as the
    // last argument.
    dlg.set_UsInfo(usid, sender ? sender->user_nickname : QString(), shdmsg, sender != nullptr);
    // The dialog is on top while it is being shown. It keeps that place only when CtGmDlg_List
    // holds at least one dialog; with a count of 0 it goes back to a normal window straight after
    // showing.
    setStayOnTop(dlg, true);
    access.showDlg_InCenter(dlg);
    if (access.CtGmDlg_List.get_DlgCount() == 0) setStayOnTop(dlg, false);
}

// ---- The user menu of the rooms

void TZKMForm::ini_UserOpsCtrls() {
    // The window is the menu's Qt parent, and the menu is the parent of its items, so none of them
    // is deleted by hand.
    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    // Makes an item with an empty caption, connects its click to a method of this window and names
    // the object. PopMenu_UserPopup fills the caption in later.
    const auto entry = [this](QMenu* menu, const char* name, void (TZKMForm::*onClick)()) {
        QAction* action = menu->addAction(QString(), this, onClick);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    MenuUs_PlayApply = entry(PopMenu_User, "MenuUs_PlayApply", &TZKMForm::MenuUs_PlayApplyClick);
    MenuUs_Usinfo = entry(PopMenu_User, "MenuUs_Usinfo", &TZKMForm::MenuUs_UsinfoClick);
    MenuUs_UsAddFd = entry(PopMenu_User, "MenuUs_UsAddFd", &TZKMForm::MenuUs_UsAddFdClick);
    MenuUs_UsSetPris = entry(PopMenu_User, "MenuUs_UsSetPris", &TZKMForm::MenuUs_UsSetPrisClick);
    MenuUs_SdMsg = entry(PopMenu_User, "MenuUs_SdMsg", &TZKMForm::MenuUs_SdMsgClick);
    MenuUs_TrsMoney = entry(PopMenu_User, "MenuUs_TrsMoney", &TZKMForm::MenuUs_TrsMoneyClick);
    // The separators are kept in members because PopMenu_UserPopup shows or hides each one
    // together with the items it sets apart.
    N_UsOwnerSep = PopMenu_User->addSeparator();
    MenuUs_TickOff = entry(PopMenu_User, "MenuUs_TickOff", &TZKMForm::MenuUs_TickOffClick);
    MenuUs_ForbidMsg = entry(PopMenu_User, "MenuUs_ForbidMsg", &TZKMForm::MenuUs_ForbidMsgClick);
    MenuUs_PermitMsg = entry(PopMenu_User, "MenuUs_PermitMsg", &TZKMForm::MenuUs_PermitMsgClick);
    N_UsMngSep = PopMenu_User->addSeparator();
    MenuUsMNG_FT = PopMenu_User->addMenu(QString());
    MenuUsMNG_FT->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    MenuUsMNG_FBTAllChat = entry(MenuUsMNG_FT, "MenuUsMNG_FBTAllChat", &TZKMForm::MenuUsMNG_FBTAllChatClick);
    MenuUsMNG_FBTRmEnter = entry(MenuUsMNG_FT, "MenuUsMNG_FBTRmEnter", &TZKMForm::MenuUsMNG_FBTRmEnterClick);
    MenuUsMNG_FBTPTCom = entry(MenuUsMNG_FT, "MenuUsMNG_FBTPTCom", &TZKMForm::MenuUsMNG_FBTPTComClick);
    // Qt emits aboutToShow before the menu is drawn, so captions, visible items and enabled items
    // are brought up to date at each opening.
    connect(PopMenu_User, &QMenu::aboutToShow, this, &TZKMForm::PopMenu_UserPopup);
    connect(SBtn_CallManager, &TKXImgGdiBitBtn::OnClick, this, &TZKMForm::SBtn_CallManagerClick);
}

// A manager sees the manager sub-menu in place of the game application, the
// money transfer and the room owner's items; another user on the blocked list
// gets neither a message nor money. The captions are set here: the language
// texts load after the window is made.
void TZKMForm::PopMenu_UserPopup() {
    // The sub-menu has no caption of its own to set here, so it is listed by its menuAction.
    // MENU_TICKOFFRM appears twice: for the room owner's item and for the manager's.
    const std::pair<QAction*, const char*> captions[] = {{MenuUs_PlayApply, "MENU_PLAYAPPLY"},
                                                         {MenuUs_Usinfo, "MENU_USINFO"},
                                                         {MenuUs_UsAddFd, "MENU_ADDFD"},
                                                         {MenuUs_UsSetPris, "MENU_ADDPRS"},
                                                         {MenuUs_SdMsg, "MENU_KXDMSG"},
                                                         {MenuUs_TrsMoney, "MENU_TRSMNY"},
                                                         {MenuUs_TickOff, "MENU_TICKOFFRM"},
                                                         {MenuUs_ForbidMsg, "MENU_FORBIDMSG"},
                                                         {MenuUs_PermitMsg, "MENU_PERMITMSG"},
                                                         {MenuUsMNG_FT->menuAction(), "MENU_MNGOPCP"},
                                                         {MenuUsMNG_FBTAllChat, "MENU_FBTMSGALL"},
                                                         {MenuUsMNG_FBTRmEnter, "MENU_TICKOFFRM"},
                                                         {MenuUsMNG_FBTPTCom, "MENU_TICKOFFPTFM"}};
    for (const auto& [action, key] : captions) action->setText(text(key));
    // While the user's own data is not loaded, he is treated as an ordinary user and sees the
    // owner's items.
    const bool mng = USER_INFO && USER_INFO->ustype_IsNormMng();
    for (QAction* owner :
         {MenuUs_PlayApply, MenuUs_TrsMoney, MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg, N_UsOwnerSep})
        owner->setVisible(!mng);
    // The entry in the parent menu belongs to the sub-menu's action, so it is the action that must
    // be hidden, not the QMenu.
    MenuUsMNG_FT->menuAction()->setVisible(mng);
    N_UsMngSep->setVisible(mng);
    const QString& target = UsOpeMenu_rec.OPE_USERID;
    const TFrameHall* hall = hallFrame();
    // The user's own id never counts as blocked, even if it stands on the list. While USER_INFO is
    // null the own id is unknown, and the list alone decides.
    const bool blocked =
        hall && !target.isEmpty() && (!USER_INFO || target != USER_INFO->user_id) && hall->user_IsInPS(target);
    // Nothing else prepares this menu, so the two come back for a target that is not blocked.
    MenuUs_SdMsg->setEnabled(!blocked);
    MenuUs_TrsMoney->setEnabled(!blocked);
}

// An application for a game of the program's own game from a room's user
// list; its notice goes to that room's chat.
void TZKMForm::MenuUs_PlayApplyClick() {
    // Both values are copied, so a change of UsOpeMenu_rec during the calls below cannot send the
    // notice to another room or name another user.
    const QString usid = UsOpeMenu_rec.OPE_USERID;
    const qint32 rmid = UsOpeMenu_rec.ROOM_ID;
    const TFrameHall* hall = hallFrame();
    // The lookup needs a hall frame, a user id and a room number above 0. If one is missing, or
    // the hall does not know the user, the click has no effect.
    const TKXGoUserInfo* user = hall && !usid.isEmpty() && rmid > 0 ? hall->get_UserInfo_InAll(usid) : nullptr;
    if (!user) return;
    // Managers of either kind cannot be asked for a game. The user gets a message, and neither the
    // application nor the chat notice follows.
    if (user->ustype_IsNormMng() || user->ustype_IsZKCntMng()) {
        Show_KXFMsgDlg(text("ERR_ZKADM_NOTAPPGM"));
        return;
    }
    // The game is looked up by PT_GM_TYPE and may be null, in which case no application is made.
    if (TZKMGame* game = games().game(PT_GM_TYPE)) game->applyGame(usid);
    // The five games' notices are one text.
    const QString notice = get_GMApplyWebStr_Go(usid);
    if (notice.isEmpty()) return;
    guardedDialogStep([&] {
        // get_RoomFrame wants a variable for the tab index, but only the returned frame matters
        // here. A null frame means that the notice is not posted.
        int tab = -1;
        if (TKXGoFrameInterface* room = get_RoomFrame(rmid, tab)) room->add_ChatMsg(notice);
    });
}

void TZKMForm::MenuUs_UsinfoClick() {
    if (!UsOpeMenu_rec.OPE_USERID.isEmpty()) dotrs_ReqUserInfo(UsOpeMenu_rec.OPE_USERID, true);
}

// The id is tested here because dotrs_ReqAddUserToSAct sends whatever it is given. The same holds
// for the blocked list below.
void TZKMForm::MenuUs_UsAddFdClick() {
    if (!UsOpeMenu_rec.OPE_USERID.isEmpty()) dotrs_ReqAddUserToSAct(kListFriends, UsOpeMenu_rec.OPE_USERID);
}

void TZKMForm::MenuUs_UsSetPrisClick() {
    if (!UsOpeMenu_rec.OPE_USERID.isEmpty()) dotrs_ReqAddUserToSAct(kListBlocked, UsOpeMenu_rec.OPE_USERID);
}

// Stricter than the other items: the target must also be known to the hall, not merely have an id.
void TZKMForm::MenuUs_SdMsgClick() {
    const TFrameHall* hall = hallFrame();
    if (hallActions_ && hall && hall->get_UserInfo_InAll(UsOpeMenu_rec.OPE_USERID))
        hallActions_->dotrs_ShowReqSdMsgDlg(UsOpeMenu_rec.OPE_USERID);
}

void TZKMForm::MenuUs_TrsMoneyClick() {
    if (hallActions_ && !UsOpeMenu_rec.OPE_USERID.isEmpty()) hallActions_->dts_AppSndVRMny(UsOpeMenu_rec.OPE_USERID);
}

// The request method sends the room number and id unchecked, so both are tested first. It also
// writes a tip into the room, which is why the owner's three items need a real room and not just a
// user.
void TZKMForm::MenuUs_TickOffClick() {
    if (!UsOpeMenu_rec.OPE_USERID.isEmpty() && UsOpeMenu_rec.ROOM_ID > 0)
        dotrs_UserReqTickOffRm(UsOpeMenu_rec.ROOM_ID, UsOpeMenu_rec.OPE_USERID);
}

void TZKMForm::MenuUs_ForbidMsgClick() {
    if (!UsOpeMenu_rec.OPE_USERID.isEmpty() && UsOpeMenu_rec.ROOM_ID > 0)
        dotrs_UserReqForbidMsg(UsOpeMenu_rec.ROOM_ID, UsOpeMenu_rec.OPE_USERID);
}

void TZKMForm::MenuUs_PermitMsgClick() {
    if (!UsOpeMenu_rec.OPE_USERID.isEmpty() && UsOpeMenu_rec.ROOM_ID > 0)
        dotrs_UserReqPermitMsg(UsOpeMenu_rec.ROOM_ID, UsOpeMenu_rec.OPE_USERID);
}

// The id and the hall frame are tested in the called method, so the click handler passes the
// target on as it is.
void TZKMForm::MenuUsMNG_FBTAllChatClick() { dotrs_UserReqForbidMsgPtFormByMng(UsOpeMenu_rec.OPE_USERID); }

void TZKMForm::MenuUsMNG_FBTPTComClick() { dotrs_UserReqTickOffPtFormByMng(UsOpeMenu_rec.OPE_USERID); }

// Whether the user is a manager is tested in dotrs_UserReqTickOffRmByMng, not here.
void TZKMForm::MenuUsMNG_FBTRmEnterClick() {
    dotrs_UserReqTickOffRmByMng(UsOpeMenu_rec.ROOM_ID, UsOpeMenu_rec.OPE_USERID);
}

// The hall's manager dialog on its kick or chat-ban page for the user.
void TZKMForm::dotrs_UserReqTickOffPtFormByMng(const QString& usid) {
    // Nothing is sent from here: the manager finishes the action in the hall's dialog. The
    // manager's room kick differs, as it sends its request at once.
    if (TFrameHall* hall = hallFrame(); hall && !usid.isEmpty()) hall->dShowMngDlg_TickOff(usid);
}

void TZKMForm::dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) {
    if (TFrameHall* hall = hallFrame(); hall && !usid.isEmpty()) hall->dShowMngDlg_FbtMsg(usid);
}

// ---- Call-manager button and the user search

void TZKMForm::SBtn_CallManagerClick() {
    // Disabled before any test, so a quick second click cannot send a second call. This method
    // does not enable the button again, whichever way it ends.
    SBtn_CallManager->setS_Enabled(false);
    // The pages numbered below kFixedPageCount are not rooms to call from; the page with exactly
    // that index is the first to pass.
    if (PageControl_Main->currentIndex() < kFixedPageCount || !gnrlTarget_) return;
    guardedDialogStep([&] {
        const TKXGoFrameTarget* room = gnrlTarget_->get_NowOpenRoomFrame();
        // A room number of 0 is accepted here and only a negative one is refused, unlike the user
        // menu, where 0 means no room.
        if (room && room->get_RoomNum() >= 0) dotrs_USCallNTMNG(room->get_RoomNum(), kCallRogue);
    });
}

TDlgToSrchUser* TZKMForm::getDlg_SrchUser() { return dialogs().getDlg_As<TDlgToSrchUser>(DLGTP_SrchUser); }

void TZKMForm::toShow_SUserDlg() {
    if (!RES_MIX) return;  // the dialog draws with the loaded resources
    DialogAccess& access = dialogs();
    // The dialog is filed under DLGTP_SrchUser, the same key getDlg_SrchUser looks it up by, so
    // the two must change together.
    TDlgToSrchUser* dlg = access.getDlg_OrCreate<TDlgToSrchUser>(
        DLGTP_SrchUser, [this] { return std::make_unique<TDlgToSrchUser>(*ui_, *boxes_, *hall_); });
    access.showDlg_InRestore(dlg);
}

// ---- The user-information dialog

TDialogUserInfo* TZKMForm::crtDlg_UserInfo() {
    // Callers must expect null while the resources are not loaded. TZKMFormGnrlTarget stores that
    // null, and the methods of TZKMUserInfoTarget then do nothing.
    if (!RES_MIX) return nullptr;
    return dialogs().getDlg_OrCreate<TDialogUserInfo>(
        DLGTP_UserInfo, [this] { return std::make_unique<TDialogUserInfo>(*ui_, *boxes_, *hall_); });
}

// The dialog pointer may be null, so the information is dropped when no dialog could be made.
void TZKMUserInfoTarget::set_UsAllInfo(const TKXUsAllInfo& info) {
    if (dialog) dialog->set_UsAllInfo(info);
}

void TZKMUserInfoTarget::to_ShowUsPosDrt() {
    if (dialog) dialog->to_ShowUsPosDrt();
}

bool TZKMUserInfoTarget::isVisible() const { return dialog && dialog->isVisible(); }

// Hands out the same userInfo_ object at each call and renews only the dialog pointer inside it.
// The caller thus gets a usable reference even when there is no dialog. The two methods below act
// on that pointer, so this one has to run before them.
TDialogUserInfoTarget& TZKMFormGnrlTarget::crtDlg_UserInfo() {
    userInfo_.dialog = form_.crtDlg_UserInfo();
    return userInfo_;
}

// The argument is not used: crtDlg_UserInfo hands out userInfo_, so the dialog is taken from
// there.
void TZKMFormGnrlTarget::setSDlg_ToFront(TDialogUserInfoTarget&) {
    if (userInfo_.dialog) form_.dialogs().setSDlg_ToFront(userInfo_.dialog);
}

void TZKMFormGnrlTarget::showDlg_InCenter(TDialogUserInfoTarget&) {
    if (userInfo_.dialog) form_.dialogs().showDlg_InCenter(*userInfo_.dialog);
}

// ---- A manager is called to a room

void TZKMForm::dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) {
    // Calls reach only a user who has this switch on and whose type passes ustype_CanMnyZKCntRm;
    // for others the notice ends here.
    if (!MngFnc_Set_IsRecMsg || !USER_INFO || !USER_INFO->ustype_CanMnyZKCntRm()) return;
    // The text grows in parts. For room 12 it starts with the room caption and "=12", then come
    // the caller's nickname and id, the call itself and the reason. A caller the hall does not
    // know is left out, and the rest still makes a full message.
    QString msg = text("USER_HALLRMCD") + u'=' + QString::number(rmid) + QStringLiteral("  ；");
    const TFrameHall* hall = hallFrame();
    if (const TKXGoUserInfo* caller = hall ? hall->get_UserInfo_InAll(usid) : nullptr)
        msg += caller->user_nickname + QStringLiteral("（") + text("CAP_USERID") + QStringLiteral("：") + usid +
               QStringLiteral("），");
    msg += text("MENU_CALLPTMNG") + QStringLiteral("。");
    // A code other than 1 or 2 adds no reason, and the box is shown all the same.
    if (callrst == kCallRogue) msg += text("MENU_CMNG_GMROGUE");
    if (callrst == kCallImpolite) msg += text("MENU_CMNG_RMIMPOLITE");
    TKXQueryRequest box;
    box.title = text("APP_TITLE");
    box.text = msg;
    box.okCaption = text("MENU_CMINROOM");
    box.showTime = kCalledBoxSeconds;
    // Only the answer 1 takes the manager into the room. The guard keeps a failure on entering
    // inside this step.
    if (boxes_->ask(box) == 1) guardedDialogStep([&] { hall_->dotrs_AppComInRoom(rmid); });
}

// ---- Room-operation tips

QStringList TZKMForm::get_SysChsRmOpeInfos() const {
    // The tips are HTML lines for a room's chat, each made of a text, one or more pictures and a
    // closing text.
    const QString head = text("CAP_SYSTIPSHEAD");
    // The parts are simply joined, so RootPath_EXE has to end with a path separator.
    const QString faces = RootPath_EXE + QStringLiteral("other/faces/");
    // The two spaces after each picture keep it apart from what follows, be it text or, in the
    // third tip, a second picture.
    const auto picture = [&faces](const char* file, bool noborder) {
        return TKXGoUtils::get_HtmlOnlyIMGString(faces + QLatin1String(file), noborder) + QStringLiteral("  ");
    };
    const auto tip = [&](const char* before, const QString& pictures, const char* after) {
        return TKXGoUtils::get_HtmlSystemTipsString(head, text(before) + QStringLiteral("  ") + pictures + text(after));
    };
    // The order of the list is the order of the tips. The second and third begin with the same
    // text and differ in their pictures and ending.
    return {tip("MSG_SHTBDRU", picture("bt_max.png", true), "MSG_SHTORMAXFSN"),
            tip("MSG_SHTBDRD", picture("bt_cod.png", false), "MSG_SHTORSHOWCOD"),
            tip("MSG_SHTBDRD", picture("bt_stp.png", false) + picture("bt_htp.png", false), "MSG_SHTORSHOWTPANEL")};
}

// ---- The general handler's receivers of this area

void TZKMFormGnrlTarget::dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) {
    // This and the receivers below hand their arguments on unchanged, so the rules for each notice
    // are found in the methods of TZKMForm.
    form_.dotrs_UserRecSendShortMsg(usid, shdmsg);
}

void TZKMFormGnrlTarget::dotrs_UserRecTickOffRm(qint32 rmid, bool isbyowner) {
    form_.dotrs_UserRecTickOffRm(rmid, isbyowner);
}

// The owner flag is passed on, but TZKMForm::dotrs_UserRecForbidMsg treats both cases alike.
void TZKMFormGnrlTarget::dotrs_UserRecForbidMsg(qint32 rmid, bool isbyowner) {
    form_.dotrs_UserRecForbidMsg(rmid, isbyowner);
}

void TZKMFormGnrlTarget::dotrs_UserRecPermitMsg(qint32 rmid) { form_.dotrs_UserRecPermitMsg(rmid); }

void TZKMFormGnrlTarget::dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) { form_.dts_RecIsTickOffPtFm(pmttm, istick); }

// With isfbt false this lifts the ban, and pmttm is then not looked at.
void TZKMFormGnrlTarget::dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) {
    form_.dts_RecIsFbtMsgAll(pmttm, isfbt, ismngope);
}

void TZKMFormGnrlTarget::dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) {
    form_.dotrs_NtMngBeCalled(rmid, usid, callrst);
}
