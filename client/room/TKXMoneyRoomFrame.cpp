/*
 * Builds a room's window and runs its right-hand column: the user list, the chat pane, the chat
 * line and the exit button. The constructor makes the widgets, then users arrive through
 * add_userList and add_user, which hand each new one to the base class and to the list's model.
 * The hidden id column of that model is the key for finding, removing and picking a user. Clicks
 * on names in the chat and context-menu requests in the list both end in popup_UserMenu, while the
 * chat line, the user menu and system tips all write through add_ChatMsg.
 */
#include "TKXMoneyRoomFrame.h"

#include "TKXPlayRoomHost.h"
#include "TKXRoomChatLine.h"
#include "TKXSclUserMenu.h"
#include "TKXWebPaneMenu.h"

#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Of these 240 pixels the icon takes 21 and the nick 240 - 54 = 186, which leaves 33 for the frame
// and a scroll bar.
constexpr int kMoneyUserListWidth = 240;
// The icon column, and the width the nick column leaves of the list.
constexpr int kIconColumnWidth = 21;
constexpr int kNickColumnMargin = 54;

// The user id rides in a column that is never shown.
enum UserListColumn { IconColumn, NickColumn, IdColumn, UserListColumns };

}  // namespace

// money_ has to be bound before ini_Chrome runs, because the chat line built there already asks it
// for the chat host.
TKXMoneyRoomFrame::TKXMoneyRoomFrame(TKXGoFrameHost& host, TKXMoneyRoomHost& money, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), money_(money) {
    ini_Chrome();
}

// Changes the font of the page already shown; Wbw_LkOnChatDocumentComplete sets the same font
// whenever a page has finished loading.
void TKXMoneyRoomFrame::reset_WebFont() { Wbw_LkOnChat->setBodyFontFamily(money_.chatHost().chat_FontFamily()); }

void TKXMoneyRoomFrame::ini_Chrome() {
    Pnl_LftBase = new QWidget(this);
    Pnl_LftBase->setObjectName(QStringLiteral("Pnl_LftBase"));

    // The list must exist before the layout below takes it in.
    ini_UserList();

    Wbw_LkOnChat = new WebPane(this);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    paneMenu_ = new TKXWebPaneMenu(host().langTexts(), this);
    paneMenu_->attach(Wbw_LkOnChat, false);
    // Connected before loadPage, so that the completion of this first page cannot be missed; the
    // click handlers are installed there.
    connect(Wbw_LkOnChat, &WebPane::documentComplete, this, [this] { Wbw_LkOnChatDocumentComplete(); });
    Wbw_LkOnChat->loadPage(TKXGoUtils::get_HtmlPageString());

    // The room number is passed as a function, so the chat line gets the number valid when it asks
    // and not the one at construction.
    Panel_RmInfoBottom = new TKXRoomChatLine(
        money_.chatHost(), host().langTexts(), [this] { return get_RoomNum(); }, this);
    Panel_RmInfoBottom->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    // A shortcut to the edit inside the chat line, which remains its holder.
    Edit_Chat = Panel_RmInfoBottom->Edit_Chat;
    // The narrow column leaves the width to the edit.
    Panel_RmInfoBottom->Btn_ChatImgs->setFixedWidth(Panel_RmInfoBottom->Btn_ChatImgs->sizeHint().height() + 8);
    // The caption's own width plus 16 pixels, so a longer translation still fits.
    Panel_RmInfoBottom->Btn_PreChatMsg->setFixedWidth(
        Panel_RmInfoBottom->Btn_PreChatMsg->fontMetrics().horizontalAdvance(
            Panel_RmInfoBottom->Btn_PreChatMsg->text()) +
        16);

    Btn_RExtRoom = new QPushButton(text("CAP_EXITROOM"), this);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    // The list and the chat pane share the spare height 2 to 3; the chat line and the exit button
    // have no stretch.
    auto* right = new QVBoxLayout;
    right->addWidget(LstVw_UsList, 2);
    right->addWidget(Wbw_LkOnChat, 3);
    right->addWidget(Panel_RmInfoBottom);
    right->addWidget(Btn_RExtRoom);
    auto* all = new QHBoxLayout(this);
    // The left panel has the only stretch factor, so it takes the width gained when the window
    // grows.
    all->addWidget(Pnl_LftBase, 1);
    all->addLayout(right);
}

// Two columns: the user's icon without caption, and the nicks under the
// count of the room's users.
void TKXMoneyRoomFrame::ini_UserList() {
    LstVw_UsList = new QTreeView(this);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    users_ = new QStandardItemModel(0, UserListColumns, this);
    users_->setHorizontalHeaderLabels({QString(), text("USER_ROOMUSER")});
    LstVw_UsList->setModel(users_);
    LstVw_UsList->setRootIsDecorated(false);
    LstVw_UsList->setSortingEnabled(false);
    LstVw_UsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UsList->setSelectionMode(QAbstractItemView::SingleSelection);
    LstVw_UsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UsList->header()->setDefaultAlignment(Qt::AlignCenter);
    // A stretched last section would override the nick column's computed width.
    LstVw_UsList->header()->setStretchLastSection(false);
    LstVw_UsList->header()->setSectionsClickable(false);
    // Must come before the column widths: the header raises a smaller width to its minimum, which
    // could be above 21 by default.
    LstVw_UsList->header()->setMinimumSectionSize(kIconColumnWidth);
    LstVw_UsList->setFixedWidth(kMoneyUserListWidth);
    LstVw_UsList->setColumnWidth(IconColumn, kIconColumnWidth);
    // Reads the width that setFixedWidth has just applied, so it has to follow that call.
    LstVw_UsList->setColumnWidth(NickColumn, LstVw_UsList->width() - kNickColumnMargin);
    // Hidden only in the view; the model keeps the ids, and get_UserItem and the context menu read
    // them from there.
    LstVw_UsList->setColumnHidden(IdColumn, true);

    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { LstVw_UsListMouseDown(pos); });
}

void TKXMoneyRoomFrame::add_UserItem(const TKXGoUserInfo& usinfo) {
    auto* icon = new QStandardItem;
    icon->setIcon(host().listIcon(usinfo.usicon_GetListVWIconIdx()));
    auto* nick = new QStandardItem(usinfo.user_nickname);
    nick->setTextAlignment(Qt::AlignCenter);
    auto* id = new QStandardItem(usinfo.user_id);
    // The order must match UserListColumn. The model takes ownership of the items when the row
    // goes in.
    const QList<QStandardItem*> row{icon, nick, id};
    // Without a known own user the row is simply appended.
    const TKXGoUserInfo* own = self();
    if (own && own->user_id == usinfo.user_id)
        users_->insertRow(0, row);
    else
        users_->appendRow(row);
}

// Searches row by row for an exact id and gives -1 for none. A row number holds only until the
// next insertion or removal, since the own user's row goes in at 0 and shifts the others.
int TKXMoneyRoomFrame::get_UserItem(const QString& usid) const {
    for (int row = 0; row < users_->rowCount(); ++row)
        if (users_->item(row, IdColumn)->text() == usid) return row;
    return -1;
}

// Counts the model's rows, so it has to run after the row was added or removed; three users give a
// caption ending in "(3)".
void TKXMoneyRoomFrame::upd_UserCountCaption() {
    users_->setHeaderData(NickColumn, Qt::Horizontal,
                          text("USER_ROOMUSER") + u'(' + QString::number(users_->rowCount()) + u')');
}

void TKXMoneyRoomFrame::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    // A user already listed is dropped before the base class hears of it, so repeated notices
    // neither double a row nor raise the count.
    if (!usinfo || get_UserItem(usinfo->user_id) >= 0) return;
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    add_UserItem(*usinfo);
    upd_UserCountCaption();
}

void TKXMoneyRoomFrame::del_user(const QString& userid) {
    // The base class is told even when the list has no row for this id; the caption changes only
    // with a row.
    TKXGoFrameInterface::del_user(userid);
    const int row = get_UserItem(userid);
    if (row < 0) return;
    users_->removeRow(row);
    upd_UserCountCaption();
}

void TKXMoneyRoomFrame::add_userList(const QStringList& uslist) {
    // If the list names the own user again, add_user's check for listed ids skips the second
    // entry.
    add_user(self(), true);
    for (const QString& usid : uslist)
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, false);
}

void TKXMoneyRoomFrame::add_ChatMsg(const QString& html) {
    Wbw_LkOnChat->insertAdjacentHTML_BeforeEnd(html);
    // Scrolled after the insertion, so that the end includes the new line.
    Wbw_LkOnChat->scrollToEnd();
}

void TKXMoneyRoomFrame::add_SysTip(const QString& text) {
    // The parameter hides the text() method, hence this->text for the caption.
    add_ChatMsg(TKXGoUtils::get_HtmlSystemTipsString(this->text("CAP_SYSTIPSHEAD"), text));
}

// False as long as the own user is not known.
bool TKXMoneyRoomFrame::selfIsManager() const { return self() && self()->ustype_CanMnyZKCntRm(); }

// An unknown own user counts as having no copper.
qint64 TKXMoneyRoomFrame::selfCopper() const { return self() ? self()->omny_copp : 0; }

// Names open the user menu, room links enter their room.
void TKXMoneyRoomFrame::Wbw_LkOnChatDocumentComplete() {
    if (!Wbw_LkOnChat->hasDocument()) return;
    Wbw_LkOnChat->setBodyFontFamily(money_.chatHost().chat_FontFamily());
    Wbw_LkOnChat->setOnclick(QStringLiteral("hd_event"), [this] {
        // The id is read at the click, so one handler serves every name; the handler gets no
        // position, so the menu opens at the cursor.
        popup_UserMenu(Wbw_LkOnChat->value(QStringLiteral("hd_pmt")).value_or(QString()), QCursor::pos());
    });
    Wbw_LkOnChat->setOnclick(QStringLiteral("hd_cmrmevent"), [this] {
        bool ok = false;
        // " 12 " enters room 12, while an empty, non-numeric, too large or non-positive value does
        // nothing.
        const qint32 room = Wbw_LkOnChat->value(QStringLiteral("hd_cmrm")).value_or(QString()).trimmed().toInt(&ok);
        if (ok && room > 0) money_.chatHost().dotrs_AppComInRoom(room);
    });
}

void TKXMoneyRoomFrame::LstVw_UsListMouseDown(const QPoint& pos) {
    const QItemSelectionModel* selection = LstVw_UsList->selectionModel();
    // Takes the selected row and not the one under pos. selectedRows needs whole rows selected, as
    // ini_UserList sets it up.
    const QModelIndexList rows = selection ? selection->selectedRows(IdColumn) : QModelIndexList();
    if (rows.isEmpty()) return;
    // A scroll area reports the position in viewport coordinates, so the viewport has to map it.
    popup_UserMenu(rows.first().data().toString(), LstVw_UsList->viewport()->mapToGlobal(pos));
}

void TKXMoneyRoomFrame::popup_UserMenu(const QString& usid, const QPoint& at) {
    // Made at the first use and kept: popup() returns while the menu is still open, so the menu
    // has to outlive this call.
    if (!userMenu_) {
        userMenu_ = new TKXSclUserMenu(TKXSclUserMenu::Kind::Attendee, host(), money_.chatHost(), this);
        userMenu_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    }
    TKXSclUserMenu::Subject subject;
    subject.usid = usid;
    // Filled in anew for each opening, so the menu never keeps the user or room of the one before.
    subject.roomid = get_RoomNum();
    userMenu_->prepare(subject);
    userMenu_->menu()->popup(at);
}
