// The hall's user menu, user search, manager-functions dialog and the
// wiring of the room and user views to their handlers.
#include "CFrameHall.h"

#include "HallGameRows.h"

#include "THallHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/GameTypes.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeView>

#include <functional>

namespace {

// Together with kFriends, this tells the add and delete requests which of the two lists to change.
constexpr qint32 kBlocked = 2;
constexpr qint32 kFriends = 3;
// The page numbers are compared with PgCtrl_User->currentIndex(), so they must follow the order of
// its tabs.
constexpr int kPageFriends = 1;
constexpr int kPageBlocked = 2;
constexpr qint32 kNotOnline = 4;
constexpr qint32 kOpeNormal = 1;
constexpr qint32 kOpeWhere = 2;
constexpr qint32 kSearchNoteSeconds = 15;
// Set on the manager-functions dialog while the hot key keeps it hidden.
constexpr char kHiddenByHotKey[] = "mbnqHiddenByHotKey";

// Calls back on a mouse press in a view, before the view handles it.
class MousePressWatcher final : public QObject {
public:
    // The viewport is the parent and deletes the watcher, so callers create it with a bare new and
    // keep no pointer. Item views get their mouse events on the viewport, and its coordinates are
    // the ones indexAt expects.
    MousePressWatcher(QWidget* viewport, std::function<void(Qt::MouseButton, const QPoint&)> onPress)
        : QObject(viewport), onPress_(std::move(onPress)) {
        viewport->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt delivers the second press of a double click as a different event type, so a double
        // click reports one press here.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            onPress_(mouse->button(), mouse->position().toPoint());
        }
        // Returning false passes the event on, so the view still does its own selection and click
        // handling.
        return false;
    }

private:
    std::function<void(Qt::MouseButton, const QPoint&)> onPress_;
};

void bringToFront(QWidget& dlg) {
    // Raising a minimized window does not restore it, so that is done first.
    if (dlg.isMinimized()) dlg.showNormal();
    dlg.raise();
    dlg.activateWindow();
}

}  // namespace

// Only the first call has an effect; a second one would build the menus again and connect every
// button twice. The host is kept by address, so it must outlive its use by this frame. Until this
// call actions_ is null, which is why the handlers test it.
void TFrameHall::set_ActionHost(THallActionHost& actions) {
    if (actions_) return;
    actions_ = &actions;
    // Creates a timer without starting it. The button handlers start the timers, and each tick
    // handler stops its own.
    const auto newTimer = [&actions](int interval, std::function<void()> onTick) {
        std::unique_ptr<platform::Timer> timer = actions.clock().createTimer();
        timer->setInterval(interval);
        timer->setCallback(std::move(onTick));
        return timer;
    };
    Timer_SPair = newTimer(5000, [this] { Timer_SPairTimer(); });
    Timer_RdGm = newTimer(3000, [this] { Timer_RdGmTimer(); });
    buildActionMenus();
}

void TFrameHall::buildActionMenus() {
    PopMenu_Room = new QMenu(this);
    PopMenu_Room->setObjectName(QStringLiteral("PopMenu_Room"));
    MenuRm_Comin = PopMenu_Room->addAction(text("MENU_CMINROOM"), this, &TFrameHall::MenuRm_CominClick);
    MenuRm_Usinfo = PopMenu_Room->addAction(text("MENU_RMUSINFO"));
    MenuRm_CrtOBRom = PopMenu_Room->addAction(text("MENU_RMCTOBRM"));

    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    // Adds an entry whose text comes from key and whose object name is name, and connects it to a
    // method of this frame.
    const auto entry = [this](QMenu* menu, const char* name, const char* key, void (TFrameHall::*onClick)()) {
        QAction* action = menu->addAction(text(key), this, onClick);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    MenuUs_PlayApply = entry(PopMenu_User, "MenuUs_PlayApply", "MENU_PLAYAPPLY", &TFrameHall::MenuUs_PlayApplyClick);
    MenuUs_Usinfo = entry(PopMenu_User, "MenuUs_Usinfo", "MENU_USINFO_CAP", &TFrameHall::MenuUs_UsinfoClick);
    MenuUs_ShUsPos = entry(PopMenu_User, "MenuUs_ShUsPos", "MENU_SHUSPOS", &TFrameHall::MenuUs_ShUsPosClick);
    MenuUs_UsAddFd = entry(PopMenu_User, "MenuUs_UsAddFd", "MENU_ADDFD", &TFrameHall::MenuUs_UsAddFdClick);
    MenuUs_UsSetPris = entry(PopMenu_User, "MenuUs_UsSetPris", "MENU_ADDPRS", &TFrameHall::MenuUs_UsSetPrisClick);
    MenuUs_SdMsg = entry(PopMenu_User, "MenuUs_SdMsg", "MENU_KXDMSG", &TFrameHall::MenuUs_SdMsgClick);
    MenuUs_TrsMoney = entry(PopMenu_User, "MenuUs_TrsMoney", "MENU_TRSMNY", &TFrameHall::MenuUs_TrsMoneyClick);
    MenuUsMNG_FT = PopMenu_User->addMenu(text("MENU_MNGOPCP"));
    MenuUsMNG_FT->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    MenuUsMNG_FBTAllChat =
        entry(MenuUsMNG_FT, "MenuUsMNG_FBTAllChat", "MENU_FBTMSGALL", &TFrameHall::MenuUsMNG_FBTAllChatClick);
    MenuUsMNG_FBTPTCom =
        entry(MenuUsMNG_FT, "MenuUsMNG_FBTPTCom", "MENU_TICKOFFPTFM", &TFrameHall::MenuUsMNG_FBTPTComClick);

    // The lambdas copy the view pointer, so one pair of handlers serves both room views and can
    // tell which one was used.
    for (QTreeView* view : {ListView_RmInfo_All, ListView_VRRm_ALL}) {
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, view](const QModelIndex& index) { ListView_RmInfo_AllDblClick(view, index); });
        new MousePressWatcher(view->viewport(), [this, view](Qt::MouseButton button, const QPoint& pos) {
            ListView_RmInfo_AllMouseDown(view, button, pos);
        });
    }
    for (QTreeView* view : {ListView_UsInfo_All, ListView_Us_FdList, ListView_Us_PsList}) {
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, view](const QModelIndex& index) { ListView_UsInfo_AllDblClick(view, index); });
        new MousePressWatcher(view->viewport(), [this, view](Qt::MouseButton button, const QPoint& pos) {
            ListView_UsInfo_AllMouseDown(view, button, pos);
        });
    }
    connect(Btn_AutoReq, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::Btn_AutoReqClick);
    connect(Btn_CreateRoom, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::Btn_CreateRoomClick);
    connect(SBtn_GmRdy_All, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_GmRdy_AllClick);
    connect(SBtn_ToSrUser, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_ToSrUserClick);
    connect(SBtn_SelfMny, &TKXImgGdiBitBtn::OnClick, this, &TFrameHall::SBtn_SelfMnyClick);
    buildContestMenu();
}

// Returns an empty id for an unknown view, an invalid index or a row without a user, so callers
// need just one test.
QString TFrameHall::userAtRow(QTreeView* view, const QModelIndex& index) const {
    const UserList* list = userList(view);
    if (!list || !index.isValid()) return {};
    const TKXGoUserInfo* user = list->model->objectAt(list->proxy->mapToSource(index).row());
    return user ? user->user_id : QString();
}

void TFrameHall::ListView_UsInfo_AllMouseDown(QTreeView* view, Qt::MouseButton button, const QPoint& pos) {
    if (button != Qt::RightButton || !PopMenu_User) return;
    const QModelIndex index = view->indexAt(pos);
    const QString usid = userAtRow(view, index);
    if (usid.isEmpty()) return;
    // The watcher runs before the view handles the press, so the row is made current here.
    view->setCurrentIndex(index);
    USID_SHOW = usid;
    // The user id and both origin flags must be set before set_UsMenuState, which reads USID_SHOW
    // and Is_InPage to choose the entries. Is_InWeb is read later, when an add or delete entry is
    // clicked.
    Is_InPage = true;
    Is_InWeb = false;
    set_UsMenuState();
    PopMenu_User->popup(view->viewport()->mapToGlobal(pos));
}

void TFrameHall::ListView_UsInfo_AllDblClick(QTreeView* view, const QModelIndex& index) {
    if (!actions_ || !view->selectionModel()->isSelected(index)) return;
    const UserList* list = userList(view);
    if (!list || !index.isValid()) return;
    const TKXGoUserInfo* user = list->model->objectAt(list->proxy->mapToSource(index).row());
    if (!user) return;
    USID_SHOW = user->user_id;
    // For a user who passes ustype_IsNormMng the id is still stored in USID_SHOW, but no
    // information is requested.
    if (!user->ustype_IsNormMng()) actions_->dotrs_ReqUserInfo(USID_SHOW, kOpeNormal, true);
}

// Sets the menu up for USID_SHOW. Everything is switched off first, then each case enables what
// applies and may return early. Is_InPage says that the click came from a list in the hall, so the
// page's own delete entry may be offered.
void TFrameHall::set_UsMenuState() {
    if (!PopMenu_User) return;
    // The cases below only enable entries, so without this reset some would stay on from the
    // previously shown user.
    for (QAction* action : {MenuUs_PlayApply, MenuUs_Usinfo, MenuUs_ShUsPos, MenuUs_UsAddFd, MenuUs_UsSetPris,
                            MenuUs_SdMsg, MenuUs_TrsMoney})
        action->setEnabled(false);
    // The captions may still read as delete entries from an earlier use on the friends or blocked
    // page.
    MenuUs_UsAddFd->setText(text("MENU_ADDFD"));
    MenuUs_UsSetPris->setText(text("MENU_ADDPRS"));
    MenuUsMNG_FT->menuAction()->setVisible(false);
    if (USID_SHOW.isEmpty()) return;
    MenuUs_Usinfo->setEnabled(true);
    const TKXGoUserInfo* self = host_.selfUser();
    // For the user's own row, only the information entry stays enabled.
    if (self && USID_SHOW == self->user_id) return;
    const TKXGoUserInfo* online = get_UserInfo_InAll(USID_SHOW);
    // The position can be asked only for a user found in the list of all users.
    MenuUs_ShUsPos->setEnabled(online != nullptr);
    const int page = PgCtrl_User->currentIndex();
    // On the blocked page the user can be taken off the list, but not messaged, paid or invited.
    if (page == kPageBlocked && Is_InPage) {
        MenuUs_UsSetPris->setText(text("MENU_DELPRS"));
        MenuUs_UsSetPris->setEnabled(true);
        Is_InPage = false;
        return;
    }
    if (page == kPageFriends && Is_InPage) {
        MenuUs_UsAddFd->setText(text("MENU_DELFD"));
        MenuUs_UsAddFd->setEnabled(true);
        Is_InPage = false;
        // Two records are used here: the friend list's copy decides on messages and money, while
        // the invitation needs the record from the list of all users. If that one is null, the
        // play entry stays disabled.
        if (const TKXGoUserInfo* friendUser = get_UserInfo_InFD(USID_SHOW);
            friendUser && friendUser->user_act != kNotOnline) {
            MenuUs_SdMsg->setEnabled(true);
            MenuUs_TrsMoney->setEnabled(true);
        }
        if (online && !online->ustype_CanMnyZKCntRm()) MenuUs_PlayApply->setEnabled(is_CanInvated_GmTp(online));
        return;
    }
    if (!online) return;
    // Such a user can be messaged, but not befriended, blocked, paid or invited from this menu.
    if (online->ustype_CanMnyZKCntRm()) {
        MenuUs_SdMsg->setEnabled(true);
        return;
    }
    const bool blocked = user_IsInPS(USID_SHOW);
    // Adding is offered only for a user on neither list. A friend must first be removed on the
    // friends page before the block entry becomes available.
    if (!blocked && !get_UserInfo_InFD(USID_SHOW)) {
        MenuUs_UsAddFd->setEnabled(true);
        MenuUs_UsSetPris->setEnabled(true);
    }
    // A user with this right gets the management submenu and can message even a blocked user, but
    // gets no money or play entry. For others, a blocked user leaves all three of those entries
    // off.
    if (self && self->ustype_CanMnyZKCntRm()) {
        MenuUsMNG_FT->menuAction()->setVisible(true);
        MenuUs_SdMsg->setEnabled(true);
    } else if (!blocked) {
        MenuUs_SdMsg->setEnabled(true);
        MenuUs_TrsMoney->setEnabled(true);
        MenuUs_PlayApply->setEnabled(is_CanInvated_GmTp(online));
    }
    Is_InPage = false;
}

void TFrameHall::MenuUs_PlayApplyClick() {
    if (actions_) actions_->dotrs_GMApply(gameType(), USID_SHOW);
}

void TFrameHall::MenuUs_UsinfoClick() {
    if (actions_) actions_->dotrs_ReqUserInfo(USID_SHOW, kOpeNormal, true);
}

void TFrameHall::MenuUs_ShUsPosClick() {
    if (actions_) actions_->dotrs_ReqUserInfo(USID_SHOW, kOpeWhere, true);
}

// The entry adds to the list unless the menu came from that list's own page.
void TFrameHall::MenuUs_UsAddFdClick() {
    if (!actions_) return;
    // The page is read at click time. On page 1 with Is_InWeb false this deletes the friend; with
    // Is_InWeb true, or on another page, it adds.
    const bool add = PgCtrl_User->currentIndex() != kPageFriends || Is_InWeb;
    add ? actions_->dotrs_ReqAddUserToSAct(kFriends, USID_SHOW) : actions_->dotrs_ReqDelUserToSAct(kFriends, USID_SHOW);
    // Cleared after use, so that a later click is not taken for one from the web.
    Is_InWeb = false;
}

void TFrameHall::MenuUs_UsSetPrisClick() {
    if (!actions_) return;
    // The same rule for the blocked list, with page 2 as its own page.
    const bool add = PgCtrl_User->currentIndex() != kPageBlocked || Is_InWeb;
    add ? actions_->dotrs_ReqAddUserToSAct(kBlocked, USID_SHOW) : actions_->dotrs_ReqDelUserToSAct(kBlocked, USID_SHOW);
    Is_InWeb = false;
}

void TFrameHall::MenuUs_SdMsgClick() {
    if (actions_) actions_->dotrs_ShowReqSdMsgDlg(USID_SHOW);
}

void TFrameHall::MenuUs_TrsMoneyClick() {
    if (actions_) actions_->dts_AppSndVRMny(USID_SHOW);
}

void TFrameHall::MenuUsMNG_FBTAllChatClick() {
    if (actions_) actions_->dotrs_UserReqForbidMsgPtFormByMng(USID_SHOW);
}

void TFrameHall::MenuUsMNG_FBTPTComClick() {
    if (actions_) actions_->dotrs_UserReqTickOffPtFormByMng(USID_SHOW);
}

void TFrameHall::SBtn_ToSrUserClick() {
    if (!actions_) return;
    const TKXGoUserInfo* self = host_.selfUser();
    // Users with this right search through their own dialog, and the text in the edit field is not
    // used.
    if (self && self->ustype_IsZKCntMng()) {
        actions_->toShow_SUserDlg();
        return;
    }
    const QString nick = Edt_SrchUser->text().trimmed();
    // The text is trimmed first, so a nick of spaces alone also brings up the note instead of a
    // request.
    if (nick.isEmpty()) {
        actions_->Show_KXFMsgDlg(text("CAP_SUSRNOTE"), kSearchNoteSeconds);
        return;
    }
    // The last argument is false because a nick is sent; the menu handlers pass a user id with
    // true.
    actions_->dotrs_ReqUserInfo(nick, kOpeNormal, false);
    // The button stays disabled until doSetBtnEnb_SrchUser is called with true.
    doSetBtnEnb_SrchUser(false);
}

void TFrameHall::doSetBtnEnb_SrchUser(bool enabled) { SBtn_ToSrUser->setS_Enabled(enabled); }

void TFrameHall::SBtn_SelfMnyClick() {
    if (!actions_) return;
    const TKXGoUserInfo* self = host_.selfUser();
    if (self && self->ustype_CanMnyZKCntRm())
        doShow_MngFncDlg();
    else
        actions_->toShowDlg_SelfMny();
}

// The dialog is created on first use and then kept in dlg_mngfnc. If it is already visible it is
// only brought forward, which also restores it when minimized; if hidden, it is shown in the
// center again.
void TFrameHall::doShow_MngFncDlg() {
    if (!actions_) return;
    if (!dlg_mngfnc) {
        dlg_mngfnc = std::make_unique<TDlgMngFnc>(ctx_, actions_->queryBoxes(), actions_->hallDlgHost());
        actions_->showDlg_InCenter(*dlg_mngfnc);
        bringToFront(*dlg_mngfnc);
    } else if (dlg_mngfnc->isVisible()) {
        bringToFront(*dlg_mngfnc);
    } else {
        actions_->showDlg_InCenter(*dlg_mngfnc);
    }
    // Showing the dialog this way cancels the hot key's mark, so a later to_ShowOrHideAllDlg(true)
    // does not reopen it after the user has closed it.
    dlg_mngfnc->setProperty(kHiddenByHotKey, false);
}

void TFrameHall::dShowMngDlg_FbtMsg(const QString& usid) {
    doShow_MngFncDlg();
    // doShow_MngFncDlg normally creates the dialog, but returns without one while there is no
    // action host, so the pointer is still tested.
    if (dlg_mngfnc) dlg_mngfnc->ini_FbtMsg(usid);
}

void TFrameHall::dShowMngDlg_TickOff(const QString& usid) {
    doShow_MngFncDlg();
    if (dlg_mngfnc) dlg_mngfnc->ini_TickOff(usid);
}

void TFrameHall::dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) {
    // A result never creates the dialog: if it was never opened the result is dropped, and if it
    // is hidden it is shown again to display the result.
    if (!dlg_mngfnc) return;
    doShow_MngFncDlg();
    dlg_mngfnc->dRec_OpRst(rstmk, opemk, usid, usnick, optm);
}

// Brings back only what it hid itself. A visible dialog is marked and hidden, and the next call
// with true shows it and clears the mark. A dialog that was already closed gets no mark, so it
// stays closed.
void TFrameHall::to_ShowOrHideAllDlg(bool show) {
    if (!dlg_mngfnc) return;
    if (show) {
        if (dlg_mngfnc->property(kHiddenByHotKey).toBool()) {
            dlg_mngfnc->setProperty(kHiddenByHotKey, false);
            dlg_mngfnc->showAgain();
        }
    } else if (dlg_mngfnc->isVisible()) {
        dlg_mngfnc->setProperty(kHiddenByHotKey, true);
        dlg_mngfnc->hide();
    }
}

bool TFrameHall::is_CanInvated(const TKXGoUserInfo* user, const QString& selfid, qint32 chstp) {
    if (!user || user->user_id == selfid) return false;
    // The type is checked before it is used as an index into us_invited.
    if (!is_ValidChessType(chstp)) return false;
    // Both conditions must hold: a user who accepts invitations for this game but has user_act 4
    // is refused.
    return user->us_invited[size_t(chstp)] && (user->user_act == 1 || user->user_act == 2);
}

bool TFrameHall::is_CanInvated_GmTp(const TKXGoUserInfo* user) const {
    const TKXGoUserInfo* self = host_.selfUser();
    // Without a self user the id is empty, so the comparison excludes nobody who has an id.
    return is_CanInvated(user, self ? self->user_id : QString(), gameType());
}

bool TFrameHall::is_CanInvated_GmTp() const {
    // The lookup may give null, which is_CanInvated turns into false.
    return !USID_SHOW.isEmpty() && is_CanInvated_GmTp(get_UserInfo_InAll(USID_SHOW));
}

void TFrameHall::auto_AppGmStop() {
    // The caption changes before the buttons are realigned, so that the layout works with the new
    // text.
    Btn_AutoReq->setCaption(text("CAP_AUTOAPPLYGO"));
    reAlign_HallPnlBtns_Rm();
}
