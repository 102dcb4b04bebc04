#include "TKXMoneyRoomFrame.h"

#include "TKXChatEnterFilter.h"

#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kUserListWidth = 240;
constexpr int kUserListChrome = 24;

}  // namespace

TKXMoneyRoomFrame::TKXMoneyRoomFrame(TKXGoFrameHost& host, TKXMoneyRoomHost& money, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), money_(money) {
    ini_Chrome();
}

void TKXMoneyRoomFrame::ini_Chrome() {
    Pnl_LftBase = new QWidget(this);
    Pnl_LftBase->setObjectName(QStringLiteral("Pnl_LftBase"));

    LstVw_UsList = new QTreeView(this);
    LstVw_UsList->setObjectName(QStringLiteral("LstVw_UsList"));
    doUs_LstVw_IniAllColumns(LstVw_UsList);
    int columns = 0;
    for (int c = 0; c < TKXRoomUserModel::IdColumn; ++c) columns += LstVw_UsList->columnWidth(c);
    LstVw_UsList->setFixedWidth(std::max(kUserListWidth, columns + kUserListChrome));

    Wbw_LkOnChat = new WebPane(this);
    Wbw_LkOnChat->setObjectName(QStringLiteral("Wbw_LkOnChat"));
    Wbw_LkOnChat->navigateBlank();

    Edit_Chat = new QLineEdit(this);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    new TKXChatEnterFilter(Edit_Chat, [this] { Edit_ChatSend(); });

    Btn_RExtRoom = new QPushButton(text("CAP_EXITROOM"), this);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    auto* right = new QVBoxLayout;
    right->addWidget(LstVw_UsList, 2);
    right->addWidget(Wbw_LkOnChat, 3);
    right->addWidget(Edit_Chat);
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

void TKXMoneyRoomFrame::Edit_ChatSend() {
    const QString line = Edit_Chat->text();
    if (line.trimmed().isEmpty()) return;
    if (money_.dotrs_SendChatTxtMsg(get_RoomNum(), line)) Edit_Chat->clear();
}
