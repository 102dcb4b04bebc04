/*
 * Wires a play room's controls to the room's state and to the host. The constructor builds the
 * right column, then the menus, then the chat page, because the last step needs the chat pane made
 * in the first. News comes in through methods that keep the seat copies, the seat ids in state_
 * and the user list in step, while clicks go out through playHost_. A right click in the user list
 * and a name link in the chat both set USID_SHOW, let set_MenuOpe prepare the shared user menu and
 * open it, and the menu's handlers read USID_SHOW when an item is chosen. Diagrams that arrive
 * while holds_PostedDgms answers true wait in List_HdDgm until refresh_UsScmDgm shows them.
 */
#include "TKXPlayRoomFrame.h"
#include "TKXPlayRoomTimers.h"
#include "TKXRoomChatLine.h"
#include "TKXWebPaneMenu.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/GameTypes.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace {

// Pixels. The right column is fixed to this width, so resizing the room changes only Panel_Left.
constexpr int kRightWidth = 270;
// The rule prompt's box closes itself after so many seconds.
constexpr int kRuleNoteSeconds = 30;

}  // namespace

// The parent owns the button through Qt's object tree, so callers keep the pointer without
// deleting it.
QPushButton* TKXPlayRoomFrame::makeButton(QWidget* parent, const char* name, const QString& caption, bool enabled) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(enabled);
    return b;
}

TKXPlayRoomFrame::TKXPlayRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), playHost_(playHost) {
    // Seat, ready and user list checks compare against this id. When the host has no own user yet,
    // no id is set here.
    if (const TKXGoUserInfo* self = host.selfUser()) state_.setSelfId(self->user_id);
    Sort_FQ = true;
    ini_RightCtrls();
    ini_Menus();
    ini_ChatPage();
}

TKXPlayRoomFrame::~TKXPlayRoomFrame() = default;

// The control pointers in the header have no initial value, so nothing may touch them before this
// has run.
void TKXPlayRoomFrame::ini_RightCtrls() {
    Panel_Left = new QWidget(this);
    Panel_Left->setObjectName(QStringLiteral("Panel_Left"));

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_Right"));
    right->setFixedWidth(kRightWidth);
    Btn_RExtRoom = makeButton(right, "Btn_RExtRoom", text("CAP_EXITROOM"));
    Btn_RExtRoom->setToolTip(text("CAP_EXITROOM"));
    Btn_RMenu = makeButton(right, "Btn_RMenu", text("CAP_MENU"));
    Panel_RightTools = new QWidget(right);
    Panel_RightTools->setObjectName(QStringLiteral("Panel_RightTools"));
    Btn_RMenu->setToolTip(text("CAP_MENU"));
    // The room number is passed as a function, not a value, because it can change after the chat
    // line is built.
    chatLine_ = new TKXRoomChatLine(
        playHost_, host().langTexts(), [this] { return get_RoomNum(); }, right, TKXRoomChatLine::Order::FacesFirst);
    // Goes through the virtual add_ChatMsg, so a room that overrides it also receives the lines
    // the chat line produces.
    chatLine_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    // These three are shortcuts to controls that chatLine_ created; they are valid only as long as
    // it lives.
    Btn_ChatImgs = chatLine_->Btn_ChatImgs;
    Btn_PreChatMsg = chatLine_->Btn_PreChatMsg;
    Edit_Chat = chatLine_->Edit_Chat;

    ListView_RoomUser = new QTreeView(right);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    // Without this policy Qt does not emit customContextMenuRequested, and the user menu would not
    // open from the list.
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ListView_RoomUserContextMenu(pos); });

    Memo_ResultInfo = new TKXGameLogView(right);
    Memo_ResultInfo->setObjectName(QStringLiteral("Memo_ResultInfo"));
    WBsw_ChatInfo = new WebPane(right);
    WBsw_ChatInfo->setObjectName(QStringLiteral("WBsw_ChatInfo"));

    auto* split = new QSplitter(Qt::Vertical, right);
    split->setObjectName(QStringLiteral("Split_Right"));
    split->addWidget(ListView_RoomUser);
    split->addWidget(Memo_ResultInfo);
    split->addWidget(WBsw_ChatInfo);
    // The indexes follow the order of the addWidget calls above. The weights favour the chat pane
    // when the column's height is shared out, so a reordered pane needs its weight moved too.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 2);
    split->setStretchFactor(2, 3);

    auto* top = new QHBoxLayout;
    top->addWidget(Btn_RMenu);
    top->addStretch(1);
    top->addWidget(Btn_RExtRoom);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(2, 2, 2, 2);
    rightLayout->addLayout(top);
    rightLayout->addWidget(Panel_RightTools);
    // Only the splitter has a stretch, so it takes the spare height and the rows around it keep
    // their natural size.
    rightLayout->addWidget(split, 1);
    Panel_Bet = new QWidget(right);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    rightLayout->addWidget(Panel_Bet);
    rightLayout->addWidget(chatLine_);
    do_RmBet_IniCtrl(Panel_Bet, nullptr);
    // A hidden widget takes no space in the layout, so the strip can be shown later without
    // rebuilding the column.
    Panel_Bet->hide();

    Pnl_GmRdy = new QWidget(Panel_Left);
    Pnl_GmRdy->setObjectName(QStringLiteral("Pnl_GmRdy"));
    SBtn_GmDRdy = makeButton(Pnl_GmRdy, "SBtn_GmDRdy", text("CAP_GMRDY"));
    auto* rdy = new QHBoxLayout(Pnl_GmRdy);
    rdy->setContentsMargins(0, 0, 0, 0);
    rdy->addWidget(SBtn_GmDRdy);
    Pnl_GmRdy->hide();

    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_Left, 1);
    all->addWidget(right);

    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { Btn_RExtRoomClick(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });
    connect(SBtn_GmDRdy, &QPushButton::clicked, this, [this] { SBtn_GmDRdyClick(); });
}

// The object name is more than a label: set_MenuOpe finds the items by it. The call through the
// member pointer is dispatched virtually, so MenuUs_UsDisOwnerClick reaches the override of the
// game's room. A null action leaves the item unconnected.
QAction* TKXPlayRoomFrame::userItem(QMenu* menu, const char* name, const char* key,
                                    void (TKXPlayRoomFrame::*action)()) {
    QAction* item = menu->addAction(text(key));
    item->setObjectName(QLatin1String(name));
    if (action) connect(item, &QAction::triggered, this, [this, action] { (this->*action)(); });
    return item;
}

// When an item here is renamed or removed, set_MenuOpe must change with it: it looks the items up
// by these names and uses the result without a null check.
void TKXPlayRoomFrame::ini_Menus() {
    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    userItem(PopMenu_User, "MenuUs_PlayApply", "MENU_PLAYAPPLY", &TKXPlayRoomFrame::MenuUs_PlayApplyClick);
    userItem(PopMenu_User, "MenuUs_Usinfo", "MENU_USINFO", &TKXPlayRoomFrame::MenuUs_UsinfoClick);
    userItem(PopMenu_User, "MenuUs_UsDisOwner", "CAP_GIVEPWOTHER", &TKXPlayRoomFrame::MenuUs_UsDisOwnerClick);
    userItem(PopMenu_User, "MenuUs_UsAddFd", "MENU_ADDFD", &TKXPlayRoomFrame::MenuUs_UsAddFdClick);
    userItem(PopMenu_User, "MenuUs_UsSetPris", "MENU_ADDPRS", &TKXPlayRoomFrame::MenuUs_UsSetPrisClick);
    userItem(PopMenu_User, "MenuUs_SdMsg", "MENU_KXDMSG", &TKXPlayRoomFrame::MenuUs_SdMsgClick);
    userItem(PopMenu_User, "MenuUs_TrsMoney", "MENU_TRSMNY", &TKXPlayRoomFrame::MenuUs_TrsMoneyClick);
    userItem(PopMenu_User, "MenuUs_TickOff", "MENU_TICKOFFRM", &TKXPlayRoomFrame::MenuUs_TickOffClick);
    userItem(PopMenu_User, "MenuUs_ForbidMsg", "MENU_FORBIDMSG", &TKXPlayRoomFrame::MenuUs_ForbidMsgClick);
    userItem(PopMenu_User, "MenuUs_PermitMsg", "MENU_PERMITMSG", &TKXPlayRoomFrame::MenuUs_PermitMsgClick);
    MenuUsMNG_FT = PopMenu_User->addMenu(text("MENU_MNGOPCP"));
    MenuUsMNG_FT->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    userItem(MenuUsMNG_FT, "MenuUsMNG_FBTAllChat", "MENU_FBTMSGALL", &TKXPlayRoomFrame::MenuUsMNG_FBTAllChatClick);
    userItem(MenuUsMNG_FT, "MenuUsMNG_FBTRmEnter", "MENU_TICKOFFRM", &TKXPlayRoomFrame::MenuUsMNG_FBTRmEnterClick);
    userItem(MenuUsMNG_FT, "MenuUsMNG_FBTPTCom", "MENU_TICKOFFPTFM", &TKXPlayRoomFrame::MenuUsMNG_FBTPTComClick);

    R_UsOptMenu = new QMenu(this);
    // Written in two parts so that it is not taken for a language key.
    R_UsOptMenu->setObjectName(QStringLiteral("R") + QStringLiteral("_UsOptMenu"));
    Menu_CallMng = R_UsOptMenu->addMenu(text("MENU_CALLPTMNG"));
    Menu_CallMng->setObjectName(QStringLiteral("Menu_CallMng"));
    // Unlike userItem this takes a closure, because the room's items pass extra arguments. Room
    // number and verdict code are worked out when the item is chosen, not here, where the room's
    // game is not known yet.
    const auto roomItem = [this](QMenu* menu, const char* name, const char* key, std::function<void()> run) {
        QAction* item = menu->addAction(text(key));
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, std::move(run));
    };
    roomItem(Menu_CallMng, "Menu_GmRogue", "MENU_CMNG_GMROGUE",
             [this] { playHost_.dotrs_USCallNTMNG(get_RoomNum(), 1); });
    roomItem(Menu_CallMng, "Menu_RmImpolite", "MENU_CMNG_RMIMPOLITE",
             [this] { playHost_.dotrs_USCallNTMNG(get_RoomNum(), 2); });
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(text("MENU_MNGOPCP"));
    Menu_MngJdgGmRes->setObjectName(QStringLiteral("Menu_MngJdgGmRes"));
    roomItem(Menu_MngJdgGmRes, "Menu_MngJdgBKWin", "MENU_JDGBKWIN",
             [this] { playHost_.dotrs_NTMngJdgGMLoss(get_RoomNum(), verdict_Code(true)); });
    roomItem(Menu_MngJdgGmRes, "Menu_MngJdgBKLoss", "MENU_JDGBKLOSS",
             [this] { playHost_.dotrs_NTMngJdgGMLoss(get_RoomNum(), verdict_Code(false)); });
    roomItem(Menu_MngJdgGmRes, "Menu_MngJdgHe", "MENU_JDGHE",
             [this] { playHost_.dotrs_NTMngJdgGMLoss(get_RoomNum(), kVerdictDraw); });
}

qint32 TKXPlayRoomFrame::verdict_Code(bool blackWins) const {
    // The games black opens (Go, gomoku) number the verdicts from black's win,
    // the others (the chess games, draughts) from black's loss.
    const qint32 game = get_ChessType();
    // The validity check comes first because game indexes kGameRows. An invalid type counts as a
    // game that black does not open.
    const bool fromBlackWin = is_ValidChessType(game) && kGameRows[size_t(game)].blackFirst;
    // Where black opens, a black win gives true == true, so 1, and a black loss gives 2. Elsewhere
    // a black win gives true == false, so 2, and a black loss gives 1.
    return blackWins == fromBlackWin ? 1 : 2;
}

void TKXPlayRoomFrame::ini_ChatPage() {
    paneMenu_ = new TKXWebPaneMenu(host().langTexts(), this);
    PopMenu_WBOpe = paneMenu_->PopMenu_WBOpe;
    paneMenu_->attach(WBsw_ChatInfo, false);
    WBsw_ChatInfo->navigateBlank();
    // Connected before loadPage, so that the completion of the chat page cannot be missed.
    connect(WBsw_ChatInfo, &WebPane::documentComplete, this, [this] { WBsw_ChatInfoDocumentComplete(); });
    WBsw_ChatInfo->loadPage(TKXGoUtils::get_HtmlPageString());
}

void TKXPlayRoomFrame::set_ChatPaneClearable() { paneMenu_->set_Clearable(WBsw_ChatInfo, true); }

// Runs for every completed page: font and link handlers are set each time, the room tips are added
// once.
void TKXPlayRoomFrame::WBsw_ChatInfoDocumentComplete() {
    reset_WebFont();
    hook_ChatLinks(WBsw_ChatInfo);
    // When tips are switched off the flag stays false, so a later page completion can still show
    // them if they have been switched on by then.
    if (is_AddSystpInfo || !playHost_.show_RoomTips()) return;
    for (const QString& tip : playHost_.room_OpeTips()) add_ChatMsg(tip);
    is_AddSystpInfo = true;
}

// Each link works through a pair of page elements: one receives the click, the other holds its
// parameter. The handlers capture the pane, so with several hooked panes each reads the parameter
// from its own page.
void TKXPlayRoomFrame::hook_ChatLinks(WebPane* pane) {
    pane->setOnclick(QStringLiteral("hd_event"), [this, pane] {
        // Must be set before set_MenuOpe, which reads it. A missing element gives an empty id, and
        // set_MenuOpe then leaves the user items disabled.
        USID_SHOW = pane->value(QStringLiteral("hd_pmt")).value_or(QString());
        set_MenuOpe();
        PopMenu_User->popup(QCursor::pos());
    });
    pane->setOnclick(QStringLiteral("hd_scdgevent"),
                     [this, pane] { Show_UsScmDgmDlg(pane->value(QStringLiteral("hd_scdgmpt")).value_or(QString())); });
    pane->setOnclick(QStringLiteral("hd_cmrmevent"), [this, pane] {
        bool ok = false;
        // Only a positive whole number leads to a request: " 12 " gives room 12, while an empty
        // text, "abc", "0" and "-3" are ignored.
        const qint32 room = pane->value(QStringLiteral("hd_cmrm")).value_or(QString()).trimmed().toInt(&ok);
        if (ok && room > 0) playHost_.dotrs_AppComInRoom(room);
    });
}

void TKXPlayRoomFrame::reset_WebFont() { WBsw_ChatInfo->setBodyFontFamily(playHost_.chat_FontFamily()); }

// ---- seats

void TKXPlayRoomFrame::set_SeatUser(std::unique_ptr<TKXGoUserInfo>& seat, const TKXGoUserInfo* user, bool owner) {
    // The seat keeps its own copy, so it does not depend on how long the caller's object lives.
    // Copy and id in state_ are set together here; a null user empties both.
    seat = user ? std::make_unique<TKXGoUserInfo>(user) : nullptr;
    const QString id = user ? user->user_id : QString();
    if (owner)
        state_.setOwner(id);
    else
        state_.setChallenger(id);
}

void TKXPlayRoomFrame::show_PairedPlayers() {
    // During a game, own or watched, the seats belong to its players and must not be overwritten
    // by the pair.
    if (is_InGaming() || is_LkOnInGming()) return;
    const TKXGoUserInfo* self = host().selfUser();
    const auto user = [&](const QString& id) -> const TKXGoUserInfo* {
        if (id.isEmpty()) return nullptr;
        // The own user is taken from selfUser; other ids are looked up in the hall. An id that is
        // not found gives null, and then neither seat is changed.
        if (self && self->user_id == id) return self;
        return host().get_UserInfo_InAll(id);
    };
    const TKXGoUserInfo* owner = user(state_.ownerId());
    const TKXGoUserInfo* challenger = user(state_.challengerId());
    if (!owner || !challenger) return;
    // Two who just played each other keep the seats they played in, and so
    // the result's badge and the clocks shown there, until the next game.
    const QString first = seatsByColour_ ? gmusid_fst : pairedFirst_;
    const QString second = seatsByColour_ ? gmusid_sct : pairedSecond_;
    // True only when exactly these two last sat the other way round. With A as owner, B as
    // challenger and last seats B, A, the owner goes to the second seat. Any other earlier pair,
    // or none, puts the owner first.
    const bool ownerSecond = first == challenger->user_id && second == owner->user_id;
    // The first argument is true for the first seat, so the two calls always fill different seats.
    show_SeatUser(!ownerSecond, *owner);
    show_SeatUser(ownerSecond, *challenger);
    // Remembered so that a repeated call keeps the order. If A and B then swap the roles of owner
    // and challenger, ownerSecond flips as well and both stay where they are.
    pairedFirst_ = ownerSecond ? challenger->user_id : owner->user_id;
    pairedSecond_ = ownerSecond ? owner->user_id : challenger->user_id;
    // From now on the comparison reads the paired ids instead of gmusid_fst and gmusid_sct, until
    // set_SeatsByColour is called.
    seatsByColour_ = false;
}

void TKXPlayRoomFrame::set_UserRoom(const TKXGoUserInfo* user) { set_SeatUser(userRoom_, user, true); }

void TKXPlayRoomFrame::set_UserChallenger(const TKXGoUserInfo* user) { set_SeatUser(userChallenger_, user, false); }

// ---- user list

void TKXPlayRoomFrame::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo) return;
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    // A user who already has a row is updated, so adding the same user twice does not give two
    // rows.
    if (doUs_LstVw_GetUsItem(usinfo->user_id) >= 0)
        update_user(*usinfo);
    else
        doUs_LstVw_AddNew(*usinfo);
}

void TKXPlayRoomFrame::update_user(const TKXGoUserInfo& usinfo) {
    // An update never adds a row: news of a user who is not listed is dropped.
    if (doUs_LstVw_GetUsItem(usinfo.user_id) < 0) return;
    doUs_LstVw_Update(usinfo);
}

void TKXPlayRoomFrame::del_user(const QString& userid) {
    TKXGoFrameInterface::del_user(userid);
    // Answers which seat the user held, 0 for none, and empties it in state_. The copy is dropped
    // next, so seat_Left already finds the seat empty, while the user's row is still in the list.
    const int seat = state_.leaveSeat(userid);
    if (seat == 1) userRoom_.reset();
    if (seat == 2) userChallenger_.reset();
    if (seat != 0) seat_Left(seat);
    doUs_LstVw_Delete(userid);
}

void TKXPlayRoomFrame::add_userList(const QStringList& uslist) {
    // Clears the former owner first, because the loop sets one only if the first entry is another
    // user the hall knows.
    set_UserRoom(nullptr);
    const QString self = state_.selfId();
    for (int i = 0; i < uslist.size(); ++i) {
        // With the list [A, self, C], A and C get rows and A the owner's seat. With [self, B] only
        // B gets a row and the owner's seat stays empty here; doRec_UsOwnerId can fill it with the
        // own user.
        if (uslist[i] == self) continue;
        const TKXGoUserInfo* user = host().get_UserInfo_InAll(uslist[i]);
        if (!user) continue;
        add_user(user, false);
        if (i == 0) set_UserRoom(user);
    }
    // Redraws once after the loop rather than after each user.
    doUs_LstVw_ReDrawAll();
}

void TKXPlayRoomFrame::doRec_UsOwnerId(const QString& usid) {
    TKXGoFrameInterface::doRec_UsOwnerId(usid);
    const TKXGoUserInfo* self = host().selfUser();
    // The own user comes from selfUser. An id the hall does not know empties the owner's seat.
    set_UserRoom(self && self->user_id == usid ? self : host().get_UserInfo_InAll(usid));
    // Refreshes the caption only: the enabled state is passed back as it is, so a button waiting
    // for an answer stays disabled.
    set_RdyBtns(!is_SelfInGmRdy(), SBtn_GmDRdy->isEnabled());
}

// ---- ready

void TKXPlayRoomFrame::set_RdyBtns(bool canrdy, bool isenb, bool isvisb) {
    const TKXGoUserInfo* self = host().selfUser();
    // For such an account neither overload changes anything, so the ready panel stays hidden as
    // ini_RightCtrls left it.
    if (self && self->ustype_CanMnyZKCntRm()) return;
    set_RdyBtns(canrdy, isenb);
    Pnl_GmRdy->setVisible(isvisb);
}

// canrdy means the next click would report ready, so true shows the ready caption and false the
// cancel caption.
void TKXPlayRoomFrame::set_RdyBtns(bool canrdy, bool isenb) {
    const TKXGoUserInfo* self = host().selfUser();
    if (self && self->ustype_CanMnyZKCntRm()) return;
    SBtn_GmDRdy->setText(canrdy ? text("CAP_GMRDY") : text("CAP_CANCEL"));
    SBtn_GmDRdy->setEnabled(isenb);
}

void TKXPlayRoomFrame::SBtn_GmDRdyClick() {
    // Sends the opposite of the present state, so one button serves for both ready and cancel.
    playHost_.dSnd_GmRmRl_GmRdyCnl(get_RoomNum(), !is_SelfInGmRdy());
    // Disabled so that a second click cannot send the toggle again. An error answer or a later
    // set_RdyBtns enables it.
    SBtn_GmDRdy->setEnabled(false);
}

void TKXPlayRoomFrame::dRec_GmRdyCnl(const QString& usid, bool isrdy) {
    // With rdyFollowsOwn_ false, news of another user passes (false == false) and the own user's
    // does not; with it true, the reverse holds. News of ready turns the caption to cancel.
    if ((usid == state_.selfId()) == rdyFollowsOwn_) set_RdyBtns(!isrdy, true);
    doUs_LstVw_Update_DoRdy(usid, isrdy);
}

void TKXPlayRoomFrame::dRec_GmRdyCnl_Err(qint32 errcode) {
    TKXGoFrameInterface::dRec_GmRdyCnl_Err(errcode);
    // The request failed, so the caption still fits and only the click is given back.
    SBtn_GmDRdy->setEnabled(true);
}

void TKXPlayRoomFrame::dRec_UsRdyIf(const QStringList& usrdlst) {
    TKXGoFrameInterface::dRec_UsRdyIf(usrdlst);
    // An empty list leaves the ready marks in the user list as they are.
    if (!usrdlst.isEmpty()) doUs_LstVw_Update_ReRdy();
}

// ---- chat

void TKXPlayRoomFrame::add_ChatMsg(const QString& html) {
    // If the page does not take the line there is nothing new to scroll to.
    if (!WBsw_ChatInfo->insertAdjacentHTML_BeforeEnd(html)) return;
    // The page's own auto_scroll element is tried first; the pane scrolls itself only when that
    // click fails.
    if (!WBsw_ChatInfo->click(QStringLiteral("auto_scroll"))) WBsw_ChatInfo->scrollToEnd();
}

// The permission tip is shown once, and again whenever the permission
// changes: the permission is set again on every change of the room's
// number, and a tip each time would repeat the same line.
void TKXPlayRoomFrame::set_CanChat(bool canchat) {
    const bool allowed = canchat && playHost_.can_ChatAll();
    // Compared before is_CanChatMsg is overwritten below. That flag starts as true, so without
    // chatTipShown_ a room that allows chat from the start would never show its first tip.
    const bool tip = !chatTipShown_ || allowed != is_CanChatMsg;
    chatTipShown_ = true;
    // Both flags take the chat line's answer, so posting diagrams is allowed exactly when chatting
    // is.
    is_CanChatMsg = is_CanDgmMsg = chatLine_->set_CanChat(canchat, tip);
}

void TKXPlayRoomFrame::send_ChatMsg(const QString& msgstr) { chatLine_->send_ChatMsg(msgstr); }

// ---- posted diagrams

QString TKXPlayRoomFrame::posterLevel(const TKXGoUserInfo& poster) const {
    return TKXGoUserInfo::getUserLevelString(poster.user_level);
}

void TKXPlayRoomFrame::rec_PostedDgm(const TKXOrvanSmcDgm& dgminfo) {
    // Works on a copy, because the nickname and level are filled in and the argument is const.
    TKXOrvanSmcDgm dgm(dgminfo);
    const TKXGoUserInfo* self = host().selfUser();
    const TKXGoUserInfo* poster =
        self && self->user_id == dgm.sdgm_usid ? self : host().get_UserInfo_InAll(dgm.sdgm_usid);
    // Filled in on arrival, so a held diagram keeps them even if its poster leaves before it is
    // shown. An unknown poster gives empty texts, and the diagram is still accepted.
    dgm.sdgm_usnick = poster ? poster->user_nickname : QString();
    dgm.sdgm_uslvstr = poster ? posterLevel(*poster) : QString();
    if (holds_PostedDgms()) {
        List_HdDgm.append(dgm);
        return;
    }
    show_PostedDgm(dgm);
}

void TKXPlayRoomFrame::show_PostedDgm(const TKXOrvanSmcDgm& dgm) {
    // Registered before its line appears, because a click on the line's link looks the diagram up
    // here by id.
    List_ShowDgm.add_SmcDgm(&dgm);
    // The line names the poster with his icon and bracketed level.
    QString level, icon;
    // Fills level and icon. The chat line uses this level, not the text that rec_PostedDgm stored
    // in the diagram.
    host().doSet_UsWebScrLvAndIcImgUrl(dgm.sdgm_usid, get_ChessType(), level, icon);
    // The room's own chat pane, also where a room has a second one.
    TKXPlayRoomFrame::add_ChatMsg(TKXGoUtils::get_HtmlUsScmDgmMsgString_New(
        host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick, level, dgm.sdgm_note, icon, false));
}

void TKXPlayRoomFrame::refresh_UsScmDgm() {
    // The list is emptied before anything is shown, so a diagram that arrives meanwhile goes into
    // a fresh list and does not disturb the loop. holds_PostedDgms is not asked again, so call
    // this only once the game is over.
    const QList<TKXOrvanSmcDgm> held = std::exchange(List_HdDgm, {});
    for (const TKXOrvanSmcDgm& dgm : held) show_PostedDgm(dgm);
}

void TKXPlayRoomFrame::Show_UsScmDgmDlg(const QString& scmid) {
    if (const TKXOrvanSmcDgm* dgm = List_ShowDgm.get_SmcDgm(scmid)) open_PostedDgm(*dgm);
}

// ---- boxes

bool TKXPlayRoomFrame::ask(const QString& caption, const QString& question) {
    BusyScope busy(*this);
    TKXQueryRequest request;
    request.title = caption;
    request.text = question;
    // Only the answer 1 counts as yes; every other result of the box is a no.
    return playHost_.queryBoxes().ask(request) == 1;
}

bool TKXPlayRoomFrame::confirm(const QString& caption, const QString& question) {
    BusyScope busy(*this);
    TKXQueryRequest request;
    request.title = caption;
    request.text = question;
    // The one difference from ask: both buttons get their captions from the room's own texts.
    request.okCaption = text("CAP_OK");
    request.cancelCaption = text("CAP_CANCEL");
    return playHost_.queryBoxes().ask(request) == 1;
}

// The four functions in steps must all be set, since they are called without a check and an empty
// std::function throws. Only question may be left empty.
TKXPlayRoomFrame::TKXDrawOffer TKXPlayRoomFrame::offer_DrawRequest(const TKXDrawOfferSteps& steps) {
    if (!state_.canOfferDraw()) {
        steps.notice(text("MSG_GMRMSTDOFFOVF"));
        return TKXDrawOffer::NoneLeft;
    }
    if (!confirm(steps.caption, steps.question.isEmpty() ? text("MSG_ASAPPSTDOFF") : steps.question))
        return TKXDrawOffer::Declined;
    // Asked again because the game can end or change while the box is open. The order matters: a
    // request begins only while the game runs, and if it cannot begin nothing is paused, counted
    // or sent.
    if (!steps.playing() || !state_.beginRequest(TKXPlayRequest::Draw)) return TKXDrawOffer::NotNow;
    steps.pause();
    state_.noteDrawOffer();
    steps.send();
    // Read after noteDrawOffer, so the number left already excludes this offer. After the last one
    // the none-left text is shown instead.
    steps.notice(state_.canOfferDraw() ? platform::fillPlaceholders(text("MSG_GMRMSTDOFF"),
                                                                    {QString::number(TKXPlayRoomState::kMaxDrawOffers),
                                                                     QString::number(state_.drawOffersLeft())})
                                       : text("MSG_GMRMSTDOFFOVF"));
    return TKXDrawOffer::Sent;
}

bool TKXPlayRoomFrame::ask_Request(TKXGameClockSwitch& clock, const QString& question) {
    BusyScope busy(*this);
    // Must be read before clock_Stop, or the clock would never be started again.
    const bool running = clock.clock_Running();
    clock.clock_Stop();
    const bool yes = ask(question, question);
    // A clock that stood still before the question stays stopped.
    if (running) clock.clock_Start();
    return yes;
}

void TKXPlayRoomFrame::tell(const QString& message) {
    BusyScope busy(*this);
    TKXQueryRequest request;
    request.text = message;
    request.onlyQuit = true;
    playHost_.queryBoxes().ask(request);
}

bool TKXPlayRoomFrame::tell_Remindable(const QString& title, const QString& message, int seconds,
                                       const QString& caption) {
    BusyScope busy(*this);
    bool ticked = false;
    TKXQueryRequest request;
    request.title = title;
    request.text = message;
    request.onlyQuit = true;
    request.showTime = seconds;
    // Points at a local variable, so the box may write to it only until ask returns.
    request.notRemind = &ticked;
    request.notRemindCaption = caption;
    playHost_.queryBoxes().ask(request);
    return ticked;
}

// The answer is meant to be passed back as inBox next time: true keeps the box, and a tick turns
// it to false, after which prompts go to the chat and the answer stays false.
bool TKXPlayRoomFrame::tell_RuleNote(const QString& ntstr, bool inBox) {
    // An empty prompt must not change the user's choice, so it is handed back unchanged.
    if (ntstr.isEmpty()) return inBox;
    if (!inBox) {
        add_ChatMsg(host().webMsgs().get_GmRuNtWebMsg(ntstr));
        return false;
    }
    return !tell_Remindable(text("CGR_NOTE_CAP"), ntstr, kRuleNoteSeconds, text("MSG_CGMRULESEQ_SNT"));
}

// ---- leaving

void TKXPlayRoomFrame::exit_Room() {
    // Only a user who holds a seat has the resting mark cleared; a watcher just closes the room.
    if (is_SelfGmUser()) playHost_.set_GmResting(false);
    post_CloseRoom(true);
}

void TKXPlayRoomFrame::Btn_RExtRoomClick() {
    // This asks about the own game only, so someone watching a running game leaves without a
    // question.
    if (!is_InGaming()) {
        exit_Room();
        return;
    }
    const QString question = leave_Question();
    if (confirm(question, question)) exit_Room();
}

QString TKXPlayRoomFrame::leave_Question() const {
    return text("MSG_QTRMINGMING") + QStringLiteral("  ") + text("MSG_ACQSURE");
}

// ---- menus

void TKXPlayRoomFrame::ListView_RoomUserContextMenu(const QPoint& pos) {
    const QModelIndex index = ListView_RoomUser->indexAt(pos);
    // A click below the last row names no user, so no menu opens.
    if (!index.isValid()) return;
    // The view shows the proxy's order, while the user id is looked up by source row. A user in
    // source row 5 who is sorted to the top has view row 0, and mapToSource gives 5 again.
    USID_SHOW = doUs_LstVw_getUsid(userProxy().mapToSource(index).row());
    set_MenuOpe();
    // For a scroll area this position is relative to the viewport, not to the whole widget;
    // mapping from the widget would shift the menu by the header's height.
    PopMenu_User->popup(ListView_RoomUser->viewport()->mapToGlobal(pos));
}

// Starts with everything disabled and the owner's and manager's items hidden, then opens up what
// fits the own user and the target. Nothing may survive from the previous target, since one menu
// serves all users.
void TKXPlayRoomFrame::set_MenuOpe() {
    const auto item = [this](const char* name) { return PopMenu_User->findChild<QAction*>(QLatin1String(name)); };
    // The search is recursive, so it also disables the submenu's items and the submenu's own
    // entry.
    for (QAction* a : PopMenu_User->findChildren<QAction*>()) a->setEnabled(false);
    for (const char* owner : {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"}) item(owner)->setVisible(false);
    MenuUsMNG_FT->menuAction()->setVisible(false);
    // Undoes the sweep above for the submenu's entry, so that making it visible further down is
    // enough to use it.
    MenuUsMNG_FT->menuAction()->setEnabled(true);
    const TKXGoUserInfo* target = USID_SHOW.isEmpty() ? nullptr : host().get_UserInfo_InAll(USID_SHOW);
    const TKXGoUserInfo* self = host().selfUser();
    if (!target || !self) return;
    // To such a target only a message can be sent, whoever the own user is.
    if (target->ustype_CanMnyZKCntRm()) {
        item("MenuUs_SdMsg")->setEnabled(true);
        return;
    }
    const bool other = USID_SHOW != self->user_id;
    const bool blocked = playHost_.is_UserBlocked(USID_SHOW);
    const bool friendOf = playHost_.is_UserFriend(USID_SHOW);
    if (!self->ustype_CanMnyZKCntRm()) {
        // Decides only whether the owner's items are seen. The challenger is left out where
        // ownerItems_ForChallenger answers false.
        if (is_SelfRMOwner() && (ownerItems_ForChallenger() || USID_SHOW != playState().challengerId())) {
            for (const char* owner : {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"})
                item(owner)->setVisible(true);
            if (is_Discussing() && USID_SHOW != playState().ownerId()) item("MenuUs_UsDisOwner")->setEnabled(true);
        }
        item("MenuUs_Usinfo")->setEnabled(true);
        // For the own user only the user info is enabled; owner's items shown above stay grey.
        if (!other) return;
        // Enabled without asking who owns the room: for anyone else these items are still hidden
        // and cannot be chosen.
        for (const char* owner : {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"})
            item(owner)->setEnabled(true);
        // The challenger cannot be put out of the room, but the owner can still forbid him to
        // chat.
        if (USID_SHOW == playState().challengerId()) item("MenuUs_TickOff")->setEnabled(false);
        item("MenuUs_TrsMoney")->setEnabled(true);
        // A blocked user can be neither messaged, added nor invited; the info and transfer items
        // stay available.
        if (!blocked) {
            item("MenuUs_SdMsg")->setEnabled(true);
            if (!friendOf) {
                item("MenuUs_UsAddFd")->setEnabled(true);
                item("MenuUs_UsSetPris")->setEnabled(true);
            }
            if (target->is_CanInvatedGm(get_ChessType())) item("MenuUs_PlayApply")->setEnabled(true);
        }
        return;
    }
    if (!other) return;
    item("MenuUs_Usinfo")->setEnabled(true);
    if (self->ustype_IsNormMng()) MenuUsMNG_FT->menuAction()->setVisible(true);
    // The submenu's items were disabled by the sweep too, so they need enabling one by one.
    for (QAction* a : MenuUsMNG_FT->actions()) a->setEnabled(true);
    if (!friendOf) {
        item("MenuUs_UsAddFd")->setEnabled(true);
        item("MenuUs_UsSetPris")->setEnabled(true);
    }
    item("MenuUs_SdMsg")->setEnabled(true);
}

void TKXPlayRoomFrame::set_UserOptMenu() {
    Menu_CallMng->menuAction()->setEnabled(true);
    Menu_MngJdgGmRes->menuAction()->setEnabled(true);
    Menu_CallMng->menuAction()->setVisible(false);
    Menu_MngJdgGmRes->menuAction()->setVisible(false);
    const TKXGoUserInfo* self = host().selfUser();
    // At most one submenu shows. Ordinary users, or a room without an own user, can call a
    // manager; a manager gets the verdicts, and only while a game is shown as running.
    if (!self || !self->ustype_CanMnyZKCntRm())
        Menu_CallMng->menuAction()->setVisible(true);
    else if (is_LkOnInGming())
        Menu_MngJdgGmRes->menuAction()->setVisible(true);
}

void TKXPlayRoomFrame::Btn_RMenuClick() {
    set_UserOptMenu();
    // Tells whether the entries were set visible, not whether they are on screen. A manager with
    // no running game has neither, and an empty menu must not pop up.
    if (!Menu_CallMng->menuAction()->isVisible() && !Menu_MngJdgGmRes->menuAction()->isVisible()) return;
    // The button heads the right column: the menu opens under it.
    R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, Btn_RMenu->height())));
}

void TKXPlayRoomFrame::MenuUs_PlayApplyClick() {
    // Checked again at the click, because the user may have been blocked since the menu was
    // prepared. No application is sent then.
    if (playHost_.is_UserBlocked(USID_SHOW)) {
        playHost_.do_ReceiveUsCmd(USID_SHOW, QStringLiteral("ps_03"));
        return;
    }
    playHost_.dotrs_GMApply(USID_SHOW);
    add_ChatMsg(playHost_.get_GMApplyWebStr(USID_SHOW));
}

void TKXPlayRoomFrame::MenuUs_UsinfoClick() { host().dotrs_ReqUserInfo(USID_SHOW, true); }
void TKXPlayRoomFrame::MenuUs_UsAddFdClick() { playHost_.dotrs_ReqAddUserToSAct(3, USID_SHOW); }
void TKXPlayRoomFrame::MenuUs_UsSetPrisClick() { playHost_.dotrs_ReqAddUserToSAct(2, USID_SHOW); }
void TKXPlayRoomFrame::MenuUs_SdMsgClick() { playHost_.dotrs_ShowReqSdMsgDlg(USID_SHOW); }
void TKXPlayRoomFrame::MenuUs_TrsMoneyClick() { playHost_.dts_AppSndVRMny(USID_SHOW); }
void TKXPlayRoomFrame::MenuUs_TickOffClick() { playHost_.dotrs_UserReqTickOffRm(get_RoomNum(), USID_SHOW); }
void TKXPlayRoomFrame::MenuUs_ForbidMsgClick() { playHost_.dotrs_UserReqForbidMsg(get_RoomNum(), USID_SHOW); }
void TKXPlayRoomFrame::MenuUs_PermitMsgClick() { playHost_.dotrs_UserReqPermitMsg(get_RoomNum(), USID_SHOW); }
void TKXPlayRoomFrame::MenuUsMNG_FBTAllChatClick() { playHost_.dotrs_UserReqForbidMsgPtFormByMng(USID_SHOW); }
void TKXPlayRoomFrame::MenuUsMNG_FBTRmEnterClick() { playHost_.dotrs_UserReqTickOffRmByMng(get_RoomNum(), USID_SHOW); }
void TKXPlayRoomFrame::MenuUsMNG_FBTPTComClick() { playHost_.dotrs_UserReqTickOffPtFormByMng(USID_SHOW); }
