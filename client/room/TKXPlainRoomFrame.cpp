/*
 * Shows a notice naming the game beside a user list, a chat pane and an exit button; moves and
 * marks are ignored. The constructor stores the game and room type and then builds the widgets.
 * Users come in singly, as a list or as the owner, and each way ends in add_user, which informs
 * the base class and then the inherited list functions. Leaving goes from the button through
 * exit_Room to a request to close the room.
 */
#include "TKXPlainRoomFrame.h"

#include "client/controls/WebPane.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include "client/controls/CKXPlainLabel.h"

namespace {

// The least width of the list; wider columns enlarge it.
constexpr int kUserListWidth = 260;
// Frame and vertical scroll bar around the list's columns.
constexpr int kUserListChrome = 24;

}  // namespace

// The types are stored first because the notice built in ini_AllCtrls names the game from
// chessType_.
TKXPlainRoomFrame::TKXPlainRoomFrame(TKXGoFrameHost& host, qint32 chessType, qint32 roomType, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), chessType_(chessType), roomType_(roomType) {
    ini_AllCtrls();
}

void TKXPlainRoomFrame::ini_AllCtrls() {
    setObjectName(QStringLiteral("TKXPlainRoomFrame"));
    Lbl_Notice = new TKXPlainLabel(this);
    Lbl_Notice->setObjectName(QStringLiteral("Lbl_Notice"));
    Lbl_Notice->setWordWrap(true);
    Lbl_Notice->setAlignment(Qt::AlignCenter);
    Lbl_Notice->setMargin(12);
    Lbl_Notice->setStyleSheet(
        QStringLiteral("QLabel { background: #fff8dc; color: #5a3a00; border: 1px solid #d8c38a;"
                       " font-size: 15px; }"));
    // The game's caption goes into the placeholder of the translated text.
    Lbl_Notice->setText(platform::fillPlaceholders(text("RMFM_NOTOPEN"), {get_ChessTypeCaption(chessType_, false)}));

    Web_Chat = new WebPane(this);
    Web_Chat->setObjectName(QStringLiteral("Web_Chat"));
    Web_Chat->navigateBlank();

    ListView_Users = new QTreeView(this);
    ListView_Users->setObjectName(QStringLiteral("ListView_Users"));
    // Sets up the columns, so it must come before their widths are added up.
    doUs_LstVw_IniAllColumns(ListView_Users);
    int columns = 0;
    // Counts only the columns before IdColumn. With 300 pixels of them the list becomes 324 wide;
    // with 200 the sum is 224 and the minimum of 260 applies.
    for (int c = 0; c < TKXRoomUserModel::IdColumn; ++c) columns += ListView_Users->columnWidth(c);
    ListView_Users->setFixedWidth(std::max(kUserListWidth, columns + kUserListChrome));

    SBtn_ExitRoom = new QPushButton(text("RMFM_EXITROOM"), this);
    SBtn_ExitRoom->setObjectName(QStringLiteral("SBtn_ExitRoom"));
    connect(SBtn_ExitRoom, &QPushButton::clicked, this, [this] { SBtn_ExitRoomClick(); });

    auto* left = new QVBoxLayout;
    left->addWidget(Lbl_Notice);
    left->addWidget(Web_Chat, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(ListView_Users, 1);
    right->addWidget(SBtn_ExitRoom);
    auto* all = new QHBoxLayout(this);
    // Only the left side stretches, so the list keeps its width and the notice and chat take the
    // rest.
    all->addLayout(left, 1);
    all->addLayout(right);
}

void TKXPlainRoomFrame::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo) return;
    // The base class learns of the user before the list gets its row.
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    doUs_LstVw_AddNew(*usinfo);
    doUs_LstVw_Update_All();
}

void TKXPlainRoomFrame::del_user(const QString& userid) {
    TKXGoFrameInterface::del_user(userid);
    doUs_LstVw_Delete(userid);
}

void TKXPlainRoomFrame::add_userList(const QStringList& uslist) {
    for (const QString& usid : uslist) {
        // Passes through add_user, so that the base class and the list receive the same users.
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, false);
    }
}

void TKXPlainRoomFrame::set_RMUserOwner(const TKXGoUserInfo* usinfo) {
    if (!usinfo) return;
    // The owner's id is recorded first, so it is already set while the user's row is added and the
    // list updated.
    doRec_UsOwnerId(usinfo->user_id);
    add_user(usinfo, true);
}

void TKXPlainRoomFrame::add_ChatMsg(const QString& html) {
    // The line goes in before the scroll, otherwise the pane would stop short of it.
    Web_Chat->insertAdjacentHTML_BeforeEnd(html);
    Web_Chat->scrollToEnd();
}

// The number comes first: room 12 gives "12" followed directly by the translated text.
QString TKXPlainRoomFrame::get_FrameTitleInfo() const { return QString::number(get_RoomNum()) + text("USPOS_ROOMHD"); }
