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
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMoneyUserListWidth = 240;
constexpr int kMoneyUserListChrome = 24;

}  // namespace

TKXMoneyRoomFrame::TKXMoneyRoomFrame(TKXGoFrameHost& host, TKXMoneyRoomHost& money, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), money_(money) {
    ini_Chrome();
}

void TKXMoneyRoomFrame::reset_WebFont() { Wbw_LkOnChat->setBodyFontFamily(money_.chatHost().chat_FontFamily()); }

void TKXMoneyRoomFrame::ini_Chrome() {
    Pnl_LftBase = new QWidget(this);
    Pnl_LftBase->setObjectName(QStringLiteral("Pnl_LftBase"));

    LstVw_UsList = new QTreeView(this);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    doUs_LstVw_IniAllColumns(LstVw_UsList);
    int columns = 0;
    for (int c = 0; c < TKXRoomUserModel::IdColumn; ++c) columns += LstVw_UsList->columnWidth(c);
    LstVw_UsList->setFixedWidth(std::max(kMoneyUserListWidth, columns + kMoneyUserListChrome));

    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { LstVw_UsListMouseDown(pos); });

    Wbw_LkOnChat = new WebPane(this);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    paneMenu_ = new TKXWebPaneMenu(host().langTexts(), this);
    paneMenu_->attach(Wbw_LkOnChat, false);
    connect(Wbw_LkOnChat, &WebPane::documentComplete, this, [this] { Wbw_LkOnChatDocumentComplete(); });
    Wbw_LkOnChat->loadPage(TKXGoUtils::get_HtmlPageString());

    Panel_RmInfoBottom = new TKXRoomChatLine(
        money_.chatHost(), host().langTexts(), [this] { return get_RoomNum(); }, this);
    Panel_RmInfoBottom->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    Edit_Chat = Panel_RmInfoBottom->Edit_Chat;
    // The narrow column leaves the width to the edit.
    Panel_RmInfoBottom->Btn_ChatImgs->setFixedWidth(Panel_RmInfoBottom->Btn_ChatImgs->sizeHint().height() + 8);
    Panel_RmInfoBottom->Btn_PreChatMsg->setFixedWidth(
        Panel_RmInfoBottom->Btn_PreChatMsg->fontMetrics().horizontalAdvance(
            Panel_RmInfoBottom->Btn_PreChatMsg->text()) +
        16);

    Btn_RExtRoom = new QPushButton(text("CAP_EXITROOM"), this);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    auto* right = new QVBoxLayout;
    right->addWidget(LstVw_UsList, 2);
    right->addWidget(Wbw_LkOnChat, 3);
    right->addWidget(Panel_RmInfoBottom);
    right->addWidget(Btn_RExtRoom);
    auto* all = new QHBoxLayout(this);
    all->addWidget(Pnl_LftBase, 1);
    all->addLayout(right);
}

void TKXMoneyRoomFrame::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo || doUs_LstVw_GetUsItem(usinfo->user_id) >= 0) return;
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    doUs_LstVw_AddNew(*usinfo);
    doUs_LstVw_Update_All();
}

void TKXMoneyRoomFrame::del_user(const QString& userid) {
    TKXGoFrameInterface::del_user(userid);
    doUs_LstVw_Delete(userid);
}

void TKXMoneyRoomFrame::add_userList(const QStringList& uslist) {
    add_user(self(), true);
    for (const QString& usid : uslist)
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, false);
}

void TKXMoneyRoomFrame::add_ChatMsg(const QString& html) {
    Wbw_LkOnChat->insertAdjacentHTML_BeforeEnd(html);
    Wbw_LkOnChat->scrollToEnd();
}

void TKXMoneyRoomFrame::add_SysTip(const QString& text) {
    add_ChatMsg(TKXGoUtils::get_HtmlSystemTipsString(this->text("CAP_SYSTIPSHEAD"), text));
}

bool TKXMoneyRoomFrame::selfIsManager() const { return self() && self()->ustype_CanMnyZKCntRm(); }

qint64 TKXMoneyRoomFrame::selfCopper() const { return self() ? self()->omny_copp : 0; }

// Names open the user menu, room links enter their room.
void TKXMoneyRoomFrame::Wbw_LkOnChatDocumentComplete() {
    if (!Wbw_LkOnChat->hasDocument()) return;
    Wbw_LkOnChat->setBodyFontFamily(money_.chatHost().chat_FontFamily());
    Wbw_LkOnChat->setOnclick(QStringLiteral("hd_event"), [this] {
        popup_UserMenu(Wbw_LkOnChat->value(QStringLiteral("hd_pmt")).value_or(QString()), QCursor::pos());
    });
    Wbw_LkOnChat->setOnclick(QStringLiteral("hd_cmrmevent"), [this] {
        bool ok = false;
        const qint32 room = Wbw_LkOnChat->value(QStringLiteral("hd_cmrm")).value_or(QString()).trimmed().toInt(&ok);
        if (ok && room > 0) money_.chatHost().dotrs_AppComInRoom(room);
    });
}

void TKXMoneyRoomFrame::LstVw_UsListMouseDown(const QPoint& pos) {
    const QItemSelectionModel* selection = LstVw_UsList->selectionModel();
    const QModelIndexList rows = selection ? selection->selectedRows(TKXRoomUserModel::IdColumn) : QModelIndexList();
    if (rows.isEmpty()) return;
    popup_UserMenu(rows.first().data().toString(), LstVw_UsList->viewport()->mapToGlobal(pos));
}

void TKXMoneyRoomFrame::popup_UserMenu(const QString& usid, const QPoint& at) {
    if (!userMenu_) {
        userMenu_ = new TKXSclUserMenu(TKXSclUserMenu::Kind::Attendee, host(), money_.chatHost(), this);
        userMenu_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    }
    TKXSclUserMenu::Subject subject;
    subject.usid = usid;
    subject.roomid = get_RoomNum();
    userMenu_->prepare(subject);
    userMenu_->menu()->popup(at);
}
