#include "TKXBocSocialRoomFrame.h"

#include "TKXPlayRoomHost.h"
#include "TKXRoomChatLine.h"
#include "TKXRoomUserOrder.h"
#include "TKXSclUserMenu.h"
#include "TKXWebPaneMenu.h"

#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include <optional>
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace {

// The level name of a user in a game's dictionary (Go for other types).
QString levelText(const TKXGoUserInfo& user, qint32 chessType) {
    return user.get_UsLevelStr_InLstVw(is_ValidChessType(chessType) ? chessType : qint32(kChessTypeGo));
}

bool isNoteOnly(const TKXOrvanSmcDgm& dgm) { return dgm.sdgm_qpinfo.isEmpty() && dgm.sdgm_admkinfo.isEmpty(); }

}  // namespace

TKXBocSocialRoomFrame::TKXBocSocialRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                                             TKXGoBocSocialHost& socialHost, qint32 chessType, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), playHost_(playHost), socialHost_(socialHost), chessType_(chessType) {
    Sort_FQ = false;
    Panel_RmInfoBottom = new TKXRoomChatLine(
        playHost_, host.langTexts(), [this] { return get_RoomNum(); }, this);
    Panel_RmInfoBottom->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    Btn_PreChatMsg = Panel_RmInfoBottom->Btn_PreChatMsg;
    Edit_Chat = Panel_RmInfoBottom->Edit_Chat;
    Btn_ChatImgs = Panel_RmInfoBottom->Btn_ChatImgs;
    ini_UserList();
    ini_Panes();
    ini_GmInfoCtrls();
}

TKXBocSocialRoomFrame::~TKXBocSocialRoomFrame() = default;

// Names from the relay are shown as they are, never as rich text.
void TKXBocSocialRoomFrame::ini_GmInfoCtrls() {
    Label_BlackName = new TKXPlainLabel(this);
    Label_BlackName->setObjectName(QStringLiteral("Label_BlackName"));
    Label_WhiteName = new TKXPlainLabel(this);
    Label_WhiteName->setObjectName(QStringLiteral("Label_WhiteName"));
    for (QLabel* l : {Label_BlackName, Label_WhiteName}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
    }
    Memo_GmInfo = new QPlainTextEdit(this);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
}

QString TKXBocSocialRoomFrame::selfId() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self ? self->user_id : QString();
}

const TKXGoUserInfo* TKXBocSocialRoomFrame::userOf(const QString& usid) const {
    if (usid.isEmpty()) return nullptr;
    return isSelf(usid) ? host().selfUser() : host().get_UserInfo_InAll(usid);
}

// ---- the user list

void TKXBocSocialRoomFrame::ini_UserList() {
    ListView_RoomUser = new QTreeView(this);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    TKXRoomUserModel& model = userModel();
    model.setChessType(chessType_);
    const char* const captions[] = {"USER_ROOMUSER", "USER_LEVEL", "USER_WINCT", "USER_FAILCT"};
    for (int c = 0; c < 4; ++c) model.setCaption(c, text(captions[c]));
    QTreeView* view = ListView_RoomUser;
    view->setModel(&userProxy());
    view->setRootIsDecorated(false);
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setMinimumHeight(40);
    view->header()->setSectionsClickable(true);
    view->header()->setStretchLastSection(false);
    view->setColumnHidden(TKXRoomUserModel::IdColumn, true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view->header(), &QHeaderView::sectionClicked, this, [this](int c) { ListView_RoomUserColumnClick(c); });
    connect(view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ListView_RoomUserMouseDown(pos); });
}

TKXRoomUserOrder TKXBocSocialRoomFrame::userOrder() const {
    TKXRoomUserOrder order;
    order.kind = TKXRoomUserOrder::Kind::Broadcast;
    order.ownerId = Usid_RmOwner;
    order.selfId = selfId();
    order.column = Comp_Sort;
    order.ascending = Sort_FQ;
    order.chessType = chessType_;
    return order;
}

void TKXBocSocialRoomFrame::list_User(const TKXGoUserInfo& user) { doUs_LstVw_AddNew(user); }

void TKXBocSocialRoomFrame::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo || usinfo->user_id.isEmpty()) return;
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    list_User(isSelf(usinfo->user_id) ? *host().selfUser() : *usinfo);
    if (isroom_user) set_UserRoomOwner(usinfo->user_id);
}

void TKXBocSocialRoomFrame::del_user(const QString& userid) {
    TKXGoFrameInterface::del_user(userid);
    doUs_LstVw_Delete(userid);
    if (!userid.isEmpty() && userid == Usid_RmOwner) set_RmOwnerUser(nullptr);
}

void TKXBocSocialRoomFrame::update_user(const TKXGoUserInfo& usinfo) {
    if (userModel().rowOf(usinfo.user_id) >= 0) list_User(usinfo);
}

void TKXBocSocialRoomFrame::add_userList(const QStringList& uslist) {
    for (const QString& usid : uslist)
        if (const TKXGoUserInfo* user = userOf(usid)) add_user(user, false);
}

void TKXBocSocialRoomFrame::set_UserRoomOwner(const QString& usid) { set_RmOwnerUser(host().get_UserInfo_InAll(usid)); }

void TKXBocSocialRoomFrame::set_RmOwnerUser(const TKXGoUserInfo* usinfo) {
    Usid_RmOwner = usinfo ? usinfo->user_id : QString();
    set_ShowUsRmOwnerInfo(usinfo);
}

void TKXBocSocialRoomFrame::set_UserListGMOrder() { userProxy().resort(); }

void TKXBocSocialRoomFrame::ListView_RoomUserColumnClick(int column) {
    if (!userOrder().sortsOnClick(column, userModel().rowCount())) return;
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    set_UserListGMOrder();
}

void TKXBocSocialRoomFrame::ListView_RoomUserMouseDown(const QPoint& pos) {
    const QModelIndexList rows = ListView_RoomUser->selectionModel()->selectedRows(TKXRoomUserModel::IdColumn);
    if (rows.isEmpty()) return;
    popup_UserMenu(rows.first().data().toString(), ListView_RoomUser->viewport()->mapToGlobal(pos));
}

void TKXBocSocialRoomFrame::popup_UserMenu(const QString& usid, const QPoint& at) {
    USID_SHOW = usid;
    if (QMenu* menu = set_UserMenuState()) menu->popup(at);
}

// The general user menu: the items the own user may use on USID_SHOW.
QMenu* TKXBocSocialRoomFrame::set_UserMenuState() {
    if (!userMenu_) {
        userMenu_ = new TKXSclUserMenu(TKXSclUserMenu::Kind::Attendee, host(), playHost_, this);
        userMenu_->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    }
    TKXSclUserMenu::Subject subject;
    subject.usid = USID_SHOW;
    subject.roomid = get_RoomNum();
    subject.roomOwner = isSelf(Usid_RmOwner);
    userMenu_->prepare(subject);
    return userMenu_->menu();
}

// ---- chat

void TKXBocSocialRoomFrame::add_ChatMsg(const QString& html) { add_PaneHtml(WB_ChatInfo, html); }

// The permission tip is shown once, and again whenever the permission
// changes: the permission is set again on every change of the room's
// number, and a tip each time would repeat the same line.
void TKXBocSocialRoomFrame::set_CanChat(bool canchat) {
    const bool allowed = canchat && playHost_.can_ChatAll();
    const bool tip = !chatTipShown_ || allowed != is_CanChatMsg;
    chatTipShown_ = true;
    is_CanChatMsg = is_CanDgmMsg = Panel_RmInfoBottom->set_CanChat(canchat, tip);
}

// ---- the panes

void TKXBocSocialRoomFrame::ini_Panes() {
    WB_ChatInfo = new WebPane(this);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    WB_GMVaryMsg = new WebPane(this);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    paneMenu_ = new TKXWebPaneMenu(host().langTexts(), this);
    PopMenu_WBOpe = paneMenu_->PopMenu_WBOpe;
    paneMenu_->onOpening = [this](WebPane* pane) { Is_BocDgmWeb = pane == WB_GMVaryMsg; };
    paneMenu_->attach(WB_ChatInfo, true);
    paneMenu_->attach(WB_GMVaryMsg, false);
    connect(WB_ChatInfo, &WebPane::documentComplete, this, [this] { hook_ChatPane(); });
    connect(WB_GMVaryMsg, &WebPane::documentComplete, this, [this] {
        hook_GmVaryPane();
        // The first page shows the commentary of the index reached so far.
        if (!Is_FirstShow) return;
        Is_FirstShow = false;
        chg_NowStIdx(shown_StIdx(), false);
    });
    for (WebPane* pane : {WB_ChatInfo, WB_GMVaryMsg}) load_PaneDoc(pane, TKXGoUtils::get_HtmlPageString());
}

// Names open the user menu, diagram links the study window, room links
// ask to enter the room.
void TKXBocSocialRoomFrame::hook_ChatPane() {
    WebPane* pane = WB_ChatInfo;
    pane->setBodyFontFamily(playHost_.chat_FontFamily());
    pane->setOnclick(QStringLiteral("hd_event"), [this, pane] {
        popup_UserMenu(pane->value(QStringLiteral("hd_pmt")).value_or(QString()), QCursor::pos());
    });
    pane->setOnclick(QStringLiteral("hd_scdgevent"),
                     [this, pane] { show_UsScmDgm(pane->value(QStringLiteral("hd_scdgmpt")).value_or(QString())); });
    pane->setOnclick(QStringLiteral("hd_cmrmevent"), [this, pane] {
        bool ok = false;
        const qint32 room = pane->value(QStringLiteral("hd_cmrm")).value_or(QString()).trimmed().toInt(&ok);
        if (ok && room > 0) socialHost_.dotrs_AppComInRoom(room);
    });
}

void TKXBocSocialRoomFrame::hook_GmVaryPane() {
    WebPane* pane = WB_GMVaryMsg;
    pane->setBodyFontFamily(playHost_.chat_FontFamily());
    pane->setOnclick(QStringLiteral("hd_scdgevent"),
                     [this, pane] { show_BocDgm(pane->value(QStringLiteral("hd_scdgmpt")).value_or(QString())); });
}

void TKXBocSocialRoomFrame::reset_WebFont() {
    for (WebPane* pane : {WB_ChatInfo, WB_GMVaryMsg}) pane->setBodyFontFamily(playHost_.chat_FontFamily());
}

void TKXBocSocialRoomFrame::add_PaneHtml(WebPane* pane, const QString& html) { pane->appendLine(html); }

void TKXBocSocialRoomFrame::load_PaneDoc(WebPane* pane, const QString& html) {
    if (!pane->hasDocument()) pane->navigateBlank();
    pane->loadPage(html);
}

// ---- users' diagrams

void TKXBocSocialRoomFrame::fill_DgmAuthor(TKXOrvanSmcDgm& dgm) const {
    const TKXGoUserInfo* author = userOf(dgm.sdgm_usid);
    dgm.sdgm_usnick = author ? author->user_nickname : QString();
    dgm.sdgm_uslvstr = author ? levelText(*author, chessType_) : QString();
}

void TKXBocSocialRoomFrame::add_UserDgm(const TKXOrvanSmcDgm& dgminfo) {
    TKXOrvanSmcDgm dgm(dgminfo);
    fill_DgmAuthor(dgm);
    ScmDgm_User.add_SmcDgm(&dgm);
    QString level, icon;
    host().doSet_UsWebScrLvAndIcImgUrl(dgm.sdgm_usid, chessType_, level, icon);
    add_ChatMsg(TKXGoUtils::get_HtmlUsScmDgmMsgString_New(host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid,
                                                          dgm.sdgm_usnick, level, dgm.sdgm_note, icon, false));
}

void TKXBocSocialRoomFrame::show_UsScmDgm(const QString& dgmid) {
    const TKXOrvanSmcDgm* dgm = ScmDgm_User.get_SmcDgm(dgmid);
    if (dgm && !dgm->sdgm_qpinfo.isEmpty()) socialHost_.toShowStudyDlg_Dgm(*dgm, get_RoomNum(), is_CanDgmMsg);
}

// ---- the commentary

void TKXBocSocialRoomFrame::add_GameStartLine() {
    add_PaneHtml(WB_GMVaryMsg, TKXGoUtils::get_HtmlBocVYDgmOnlyText(text("BOC_GMSTART")));
}

void TKXBocSocialRoomFrame::add_GameOverLine(const QString& ovinfo, const QString& otherinfo) {
    add_PaneHtml(WB_GMVaryMsg,
                 TKXGoUtils::get_HtmlSystemTipsString(
                     QString(), TKXGoUtils::get_HtmlTextFromMsgString(ovinfo + QStringLiteral("。 ") + otherinfo)));
}

void TKXBocSocialRoomFrame::chg_NowStIdx(qint32 stidx, bool isregt) {
    if (stidx < 0 || stidx == Now_StIdx) return;
    Now_StIdx = stidx;
    QList<std::optional<TKXBocDgmLine>> lines;
    if (const auto* list = ScmDgm_BOC_.get_dgmlist(stidx)) {
        for (const auto& d : *list)
            lines.append(TKXBocDgmLine{d->sdgm_id, isNoteOnly(*d) ? QString() : d->sdgm_qpinfo, d->sdgm_note});
    }
    load_PaneDoc(WB_GMVaryMsg, TKXGoUtils::get_HtmlPageString_Boc(host().langTexts(), chessType_, stidx,
                                                                  lines.isEmpty() ? nullptr : &lines, isregt));
}

void TKXBocSocialRoomFrame::ini_BocDgms(const QList<TKXOrvanSmcDgm>& dgms) {
    for (const TKXOrvanSmcDgm& dgm : dgms) ScmDgm_BOC_.add_SmcDgm(dgm.sdgm_stdidx, &dgm);
}

void TKXBocSocialRoomFrame::add_BocDgm(const TKXOrvanSmcDgm& dgminfo) {
    TKXOrvanSmcDgm dgm(dgminfo);
    fill_DgmAuthor(dgm);
    const qint32 count = ScmDgm_BOC_.add_SmcDgm(dgm.sdgm_stdidx, &dgm);
    if (dgm.sdgm_stdidx == Now_StIdx)
        add_PaneHtml(WB_GMVaryMsg, isNoteOnly(dgm) ? TKXGoUtils::get_HtmlBocVYDgmOnlyText(dgm.sdgm_note)
                                                   : TKXGoUtils::get_HtmlBocVYDgmShow(host().langTexts(), count,
                                                                                      dgm.sdgm_id, dgm.sdgm_note));
    on_BocDgmAdded();
}

void TKXBocSocialRoomFrame::show_BocDgm(const QString& dgmid) {
    const TKXOrvanSmcDgm* dgm = ScmDgm_BOC_.get_SmcDgm(Now_StIdx, dgmid);
    if (dgm && !dgm->sdgm_qpinfo.isEmpty()) socialHost_.toShowStudyDlg_Dgm(*dgm, get_RoomNum(), is_CanDgmMsg);
}
