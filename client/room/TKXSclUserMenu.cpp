/*
 * Builds the popup menu for a user in a school room and runs the chosen item. One table drives
 * construction for both kinds of menu, leaving a null slot for an item the kind lacks. Before each
 * showing, prepare must be called with the subject: it stores it, disables everything, then
 * re-enables items by the relation between the own user and the target. A click later reaches run,
 * which reads that same stored subject and passes the request to a host or a callback.
 */
#include "TKXSclUserMenu.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXGoFrameHost.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

constexpr qint32 kListFriends = 3;
constexpr qint32 kListBlocked = 2;

// One menu entry for both kinds. The names become object names, and a null name also keeps the
// entry out of that kind's menu, so SelPw exists only for the teacher and PlayApply only for the
// attendee.
struct ItemRow {
    TKXSclUserMenu::Item item;
    const char* teacherName;   // null: not in the teacher's menu
    const char* attendeeName;  // null: not in the attendee's menu
    const char* key;
    bool manager;  // under the managers' submenu
};

// The two menus' items in their order; each caption names what it runs.
constexpr ItemRow kRows[] = {
    {TKXSclUserMenu::SelPw, "Mnu_Scl_SelPw", nullptr, "SCM_SEPUS", false},
    {TKXSclUserMenu::PlayApply, nullptr, "MenuUs_PlayApply", "MENU_PLAYAPPLY", false},
    {TKXSclUserMenu::Usinfo, "Mnu_Scl_Usinfo", "MenuUs_Usinfo", "MENU_USINFO", false},
    {TKXSclUserMenu::AddFd, "Mnu_Scl_AddFd", "MenuUs_UsAddFd", "MENU_ADDFD", false},
    {TKXSclUserMenu::SetPris, "Mnu_Scl_SetPris", "MenuUs_UsSetPris", "MENU_ADDPRS", false},
    {TKXSclUserMenu::SdMsg, "Mnu_Scl_SdMsg", "MenuUs_SdMsg", "MENU_KXDMSG", false},
    {TKXSclUserMenu::TrsMoney, "Mnu_Scl_TrsMoney", "MenuUs_TrsMoney", "MENU_TRSMNY", false},
    {TKXSclUserMenu::TickOff, "Mnu_Scl_TickOff", "MenuUs_TickOff", "MENU_TICKOFFRM", false},
    {TKXSclUserMenu::ForbidMsg, "Mnu_Scl_ForbidMsg", "MenuUs_ForbidMsg", "MENU_FORBIDMSG", false},
    {TKXSclUserMenu::PermitMsg, "Mnu_Scl_PermitMsg", "MenuUs_PermitMsg", "MENU_PERMITMSG", false},
    {TKXSclUserMenu::MngAllChat, "Mnu_Scl_FBTPTCom", "MenuUsMNG_FBTAllChat", "MENU_FBTMSGALL", true},
    {TKXSclUserMenu::MngRmEnter, "Mnu_Scl_FBTRmEnter", "MenuUsMNG_FBTRmEnter", "MENU_TICKOFFRM", true},
    {TKXSclUserMenu::MngPtForm, "Mnu_Scl_FBTAllChat", "MenuUsMNG_FBTPTCom", "MENU_TICKOFFPTFM", true},
};

}  // namespace

// Walks the table once, so the order of rows is the order on screen. The actions are filed by Item
// value, not by position, which lets the other methods address them whatever the row order.
TKXSclUserMenu::TKXSclUserMenu(Kind kind, TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent)
    : QObject(parent), kind_(kind), host_(host), playHost_(playHost), menu_(new QMenu(parent)) {
    const bool teacher = kind == Kind::Teacher;
    const auto text = [this](const char* key) { return host_.langTexts().text(QLatin1String(key)); };
    menu_->setObjectName(teacher ? QStringLiteral("PMnu_SclUser") : QStringLiteral("PopMenu_User"));
    manager_ = new QMenu(text("MENU_MNGOPCP"), menu_);
    manager_->setObjectName(teacher ? QStringLiteral("Mnu_Scl_FT") : QStringLiteral("MenuUsMNG_FT"));
    bool managerAdded = false;
    for (const ItemRow& row : kRows) {
        const char* name = teacher ? row.teacherName : row.attendeeName;
        if (!name) continue;
        // The submenu is inserted when the first manager row comes up, so its place in the menu
        // follows the table; later manager rows only add to it.
        if (row.manager && !managerAdded) {
            menu_->addMenu(manager_);
            managerAdded = true;
        }
        QAction* action = (row.manager ? manager_ : menu_)->addAction(text(row.key));
        action->setObjectName(QLatin1String(name));
        // The item is copied so that the handler keeps its own value after the loop has moved on.
        const Item which = row.item;
        connect(action, &QAction::triggered, this, [this, which] { run(which); });
        items_[which] = action;
    }
}

TKXSclUserMenu::~TKXSclUserMenu() = default;

// Skips null slots, so a caller may name an item this kind of menu doesn't have.
void TKXSclUserMenu::enable(std::initializer_list<Item> which) {
    for (const Item i : which)
        if (items_[i]) items_[i]->setEnabled(true);
}

// Resets the state left by the previous showing before applying the new one, because the same
// actions are reused for each subject.
void TKXSclUserMenu::prepare(const Subject& subject) {
    subject_ = subject;
    for (QAction* a : items_)
        if (a) a->setEnabled(false);
    const bool teacher = kind_ == Kind::Teacher;
    // The teacher sees the room-owner items, disabled until they apply.
    for (const Item i : {TickOff, ForbidMsg, PermitMsg}) items_[i]->setVisible(teacher || subject.roomOwner);
    // Undoes the hiding at the end of an earlier call. The teacher's menu has no PlayApply action,
    // so this loop must not run there.
    if (!teacher)
        for (const Item i : {PlayApply, TrsMoney}) items_[i]->setVisible(true);
    // The submenu's items are enabled at once but stay out of reach until a role method shows the
    // submenu again.
    manager_->menuAction()->setVisible(false);
    for (const Item i : {MngAllChat, MngRmEnter, MngPtForm}) items_[i]->setEnabled(true);
    const TKXGoUserInfo* target = subject.usid.isEmpty() ? nullptr : host_.get_UserInfo_InAll(subject.usid);
    const TKXGoUserInfo* self = host_.selfUser();
    // With an empty or unknown id, or no own user, the menu stays with its items disabled and the
    // submenu hidden.
    if (!target || !self) return;
    const bool other = subject.usid != self->user_id;
    const bool selfManager = self->ustype_CanMnyZKCntRm();
    const bool friendOf = playHost_.is_UserFriend(subject.usid);
    const bool blocked = playHost_.is_UserBlocked(subject.usid);
    if (teacher)
        prepare_Teacher(other, selfManager, friendOf, blocked);
    else
        prepare_Attendee(other, selfManager, friendOf, blocked, target->ustype_CanMnyZKCntRm(),
                         target->is_CanInvatedGm(playHost_.programGameType()));
    // As the general menu does on opening: a manager has no game, money or room-owner items.
    if (!teacher && self->ustype_IsNormMng())
        for (const Item i : {PlayApply, TrsMoney, TickOff, ForbidMsg, PermitMsg}) items_[i]->setVisible(false);
}

// Each early return leaves the remaining items disabled. For example, an ordinary teacher opening
// the menu on the own row gets only Usinfo, while on a blocked user the items up to TrsMoney are
// enabled but not SdMsg, AddFd or SetPris.
void TKXSclUserMenu::prepare_Teacher(bool other, bool selfManager, bool friendOf, bool blocked) {
    // Tested before the role branches, so it holds for a managing teacher as well. All four
    // conditions must hold, including that the menu was opened from the list.
    if (subject_.roomHasVoice && subject_.handRaised && subject_.fromList && subject_.usid != subject_.teacherId)
        enable({SelPw});
    if (selfManager) {
        if (!other) return;
        enable({SdMsg, Usinfo});
        if (!friendOf) enable({AddFd, SetPris});
        manager_->menuAction()->setVisible(true);
        return;
    }
    enable({Usinfo});
    if (!other) return;
    enable({TickOff, ForbidMsg, PermitMsg, TrsMoney});
    if (blocked) return;
    enable({SdMsg});
    if (!friendOf) enable({AddFd, SetPris});
}

// The order of the tests matters: a managing target is decided first, then a managing own user,
// then the ordinary case. A room owner opening it on a blocked ordinary user ends with Usinfo,
// TickOff, ForbidMsg and PermitMsg enabled.
void TKXSclUserMenu::prepare_Attendee(bool other, bool selfManager, bool friendOf, bool blocked, bool targetManager,
                                      bool invitable) {
    if (targetManager) {
        enable({SdMsg});
        return;
    }
    if (selfManager) {
        if (!other) return;
        enable({Usinfo, SdMsg});
        if (!friendOf) enable({AddFd, SetPris});
        manager_->menuAction()->setVisible(true);
        return;
    }
    enable({Usinfo});
    if (!other) return;
    if (subject_.roomOwner) enable({TickOff, ForbidMsg, PermitMsg});
    // A blocked user gets no message and no money.
    if (blocked) return;
    enable({SdMsg, TrsMoney});
    if (!friendOf) enable({AddFd, SetPris});
    if (invitable) enable({PlayApply});
}

// Works on local copies of the id and room, so a callback that leads to another prepare can't
// change the target halfway. An empty id does nothing.
void TKXSclUserMenu::run(Item which) {
    const QString usid = subject_.usid;
    if (usid.isEmpty()) return;
    const qint32 room = subject_.roomid;
    switch (which) {
    case SelPw:
        if (onSelPw) onSelPw(usid);
        break;
    case PlayApply:
        if (room == 0) break;
        // Asked again at the click, since the answer may have changed after prepare. A blocked
        // user gets neither the application nor the chat line.
        if (playHost_.is_UserBlocked(usid)) {
            playHost_.do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
            break;
        }
        playHost_.dotrs_GMApply(usid);
        if (onChatLine) onChatLine(playHost_.get_GMApplyWebStr(usid));
        break;
    case Usinfo: host_.dotrs_ReqUserInfo(usid, true); break;
    case AddFd: playHost_.dotrs_ReqAddUserToSAct(kListFriends, usid); break;
    case SetPris: playHost_.dotrs_ReqAddUserToSAct(kListBlocked, usid); break;
    case SdMsg:
        // The user may have gone while the menu was open, so the lookup is repeated before the
        // dialog is requested.
        if (host_.get_UserInfo_InAll(usid)) playHost_.dotrs_ShowReqSdMsgDlg(usid);
        break;
    case TrsMoney: playHost_.dts_AppSndVRMny(usid); break;
    case TickOff:
        if (room > 0) playHost_.dotrs_UserReqTickOffRm(room, usid);
        break;
    case ForbidMsg:
        if (room > 0) playHost_.dotrs_UserReqForbidMsg(room, usid);
        break;
    case PermitMsg:
        if (room > 0) playHost_.dotrs_UserReqPermitMsg(room, usid);
        break;
    case MngAllChat: playHost_.dotrs_UserReqForbidMsgPtFormByMng(usid); break;
    case MngRmEnter: playHost_.dotrs_UserReqTickOffRmByMng(room, usid); break;
    case MngPtForm: playHost_.dotrs_UserReqTickOffPtFormByMng(usid); break;
    case ItemCount: break;
    }
}
