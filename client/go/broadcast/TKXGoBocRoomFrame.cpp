#include "TKXGoBocRoomFrame.h"

#include "CKXGoBocSmallBdMng.h"
#include "TKXGoBocGameText.h"
#include "TKXGoBocRecordMng.h"
#include "TKXGoBocRoomHost.h"

#include "client/controls/KXColor.h"
#include "client/controls/WebPane.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/room/TKXSclUserMenu.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXRoomChatLine.h"
#include "client/room/TKXWebPaneMenu.h"
#include "platform/LanguageTexts.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

constexpr qint32 kChessTypeGo = 0;
constexpr int kMinSortRows = 2;
const QColor kUnlistedColour(128, 128, 128);

// Rows of users the hall does not list are grey; the level column takes
// the colour of the user's Go score level.
class UserRowDelegate final : public QStyledItemDelegate {
public:
    UserRowDelegate(const TKXGoFrameHost& host, QObject* parent) : QStyledItemDelegate(parent), host_(host) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString usid = index.sibling(index.row(), TKXRoomUserModel::IdColumn).data().toString();
        if (const auto colour = TKXGoBocRoomFrame::userTextColour(host_, usid, index.column()))
            option->palette.setColor(QPalette::Text, *colour);
    }

private:
    const TKXGoFrameHost& host_;
};

}  // namespace

TKXGoBocRoomFrame::TKXGoBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                                     TKXGoBocSocialHost& socialHost, TKXGoBocRoomHost& bocHost, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), playHost_(playHost), socialHost_(socialHost), bocHost_(bocHost) {
    Sort_FQ = false;
    Panel_RmInfoBottom = new TKXRoomChatLine(playHost_, host.langTexts(), [this] { return get_RoomNum(); }, this);
    Panel_RmInfoBottom->onChatLine = [this](const QString& html) { add_ChatMsg(html); };
    Btn_PreChatMsg = Panel_RmInfoBottom->Btn_PreChatMsg;
    Edit_Chat = Panel_RmInfoBottom->Edit_Chat;
    Btn_ChatImgs = Panel_RmInfoBottom->Btn_ChatImgs;
    ini_UserList();
    ini_Panes();
    ini_GmInfoCtrls();
    dlg_orbit = new TDialogOrbitJudgeShow(bocHost.uiContext(), *this, [this] { return &bigBoard(); });
}

TKXGoBocRoomFrame::~TKXGoBocRoomFrame() = default;

// Names from the relay are shown as they are, never as rich text.
void TKXGoBocRoomFrame::ini_GmInfoCtrls() {
    Label_BlackName = new QLabel(this);
    Label_BlackName->setObjectName(QStringLiteral("Label_BlackName"));
    Label_WhiteName = new QLabel(this);
    Label_WhiteName->setObjectName(QStringLiteral("Label_WhiteName"));
    for (QLabel* l : {Label_BlackName, Label_WhiteName}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
    }
    Memo_GmInfo = new QPlainTextEdit(this);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
}

void TKXGoBocRoomFrame::crt_SmallBoard(QWidget* panel, const TKXGoShowServices& services) {
    Boc_SmallBdMng_ = std::make_unique<TKXGoBocSmallBdMng>(panel, bocHost_.resourceMix(), kBoardLines, services);
    Boc_SmallBdMng_->Is_SoundPlay = false;
}

QString TKXGoBocRoomFrame::selfId() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self ? self->user_id : QString();
}

const TKXGoUserInfo* TKXGoBocRoomFrame::userOf(const QString& usid) const {
    if (usid.isEmpty()) return nullptr;
    return isSelf(usid) ? host().selfUser() : host().get_UserInfo_InAll(usid);
}

// ---- the user list

void TKXGoBocRoomFrame::ini_UserList() {
    ListView_RoomUser = new QTreeView(this);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    listProxy_ = new TKXRoomUserSortProxy(
        host(),
        [this] {
            TKXRoomUserOrder order;
            order.ownerId = Usid_RmOwner;
            order.managersFirst = false;
            order.selfId = selfId();
            order.column = Comp_Sort;
            order.ascending = Sort_FQ;
            order.chessType = kChessTypeGo;
            return order;
        },
        this);
    listProxy_->setSourceModel(&userModel());
    TKXRoomUserModel& model = userModel();
    model.setChessType(kChessTypeGo);
    const char* const captions[] = {"USER_ROOMUSER", "USER_LEVEL", "USER_WINCT", "USER_FAILCT"};
    for (int c = 0; c < 4; ++c) model.setCaption(c, text(captions[c]));
    QTreeView* view = ListView_RoomUser;
    view->setModel(listProxy_);
    view->setItemDelegate(new UserRowDelegate(host(), view));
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

std::optional<QColor> TKXGoBocRoomFrame::userTextColour(const TKXGoFrameHost& host, const QString& usid,
                                                        int column) {
    const TKXGoUserInfo* user = host.get_UserInfo_InAll(usid);
    if (!user) return kUnlistedColour;
    if (column != TKXRoomUserModel::LevelColumn) return std::nullopt;
    return kxcolor::toQColor(TColor(TKXGoUserInfo::getUsScrLevelColor_ByChess(user->usScore_GO, kChessTypeGo)));
}

void TKXGoBocRoomFrame::list_User(const TKXGoUserInfo& user) { doUs_LstVw_AddNew(user); }

void TKXGoBocRoomFrame::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo || usinfo->user_id.isEmpty()) return;
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    list_User(isSelf(usinfo->user_id) ? *host().selfUser() : *usinfo);
    if (isroom_user) set_UserRoomOwner(usinfo->user_id);
}

void TKXGoBocRoomFrame::del_user(const QString& userid) {
    TKXGoFrameInterface::del_user(userid);
    doUs_LstVw_Delete(userid);
    if (!userid.isEmpty() && userid == Usid_RmOwner) set_RmOwnerUser(nullptr);
}

void TKXGoBocRoomFrame::update_user(const TKXGoUserInfo& usinfo) {
    if (userModel().rowOf(usinfo.user_id) >= 0) list_User(usinfo);
}

void TKXGoBocRoomFrame::add_userList(const QStringList& uslist) {
    for (const QString& usid : uslist)
        if (const TKXGoUserInfo* user = userOf(usid)) add_user(user, false);
}

void TKXGoBocRoomFrame::set_UserRoomOwner(const QString& usid) { set_RmOwnerUser(host().get_UserInfo_InAll(usid)); }

void TKXGoBocRoomFrame::set_RmOwnerUser(const TKXGoUserInfo* usinfo) {
    Usid_RmOwner = usinfo ? usinfo->user_id : QString();
    set_ShowUsRmOwnerInfo(usinfo);
}

void TKXGoBocRoomFrame::set_UserListGMOrder() { listProxy_->resort(); }

void TKXGoBocRoomFrame::ListView_RoomUserColumnClick(int column) {
    if (column < TKXRoomUserModel::LevelColumn || column > TKXRoomUserModel::LossesColumn) return;
    if (userModel().rowCount() < kMinSortRows) return;
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    set_UserListGMOrder();
}

QStringList TKXGoBocRoomFrame::shownUserIds() const {
    QStringList ids;
    for (int row = 0; row < listProxy_->rowCount(); ++row)
        ids << listProxy_->index(row, TKXRoomUserModel::IdColumn).data().toString();
    return ids;
}

void TKXGoBocRoomFrame::ListView_RoomUserMouseDown(const QPoint& pos) {
    const QModelIndexList rows = ListView_RoomUser->selectionModel()->selectedRows(TKXRoomUserModel::IdColumn);
    if (rows.isEmpty()) return;
    popup_UserMenu(rows.first().data().toString(), ListView_RoomUser->viewport()->mapToGlobal(pos));
}

void TKXGoBocRoomFrame::popup_UserMenu(const QString& usid, const QPoint& at) {
    USID_SHOW = usid;
    if (QMenu* menu = set_UserMenuState()) menu->popup(at);
}

// The general user menu: the items the own user may use on USID_SHOW.
QMenu* TKXGoBocRoomFrame::set_UserMenuState() {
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

void TKXGoBocRoomFrame::add_ChatMsg(const QString& html) { add_PaneHtml(WB_ChatInfo, html); }

// The permission tip is shown once, and again whenever the permission changes.
void TKXGoBocRoomFrame::set_CanChat(bool canchat) {
    const bool allowed = canchat && playHost_.can_ChatAll();
    const bool tip = !chatTipShown_ || allowed != is_CanChatMsg;
    chatTipShown_ = true;
    is_CanChatMsg = is_CanDgmMsg = Panel_RmInfoBottom->set_CanChat(canchat, tip);
}

// ---- the panes

void TKXGoBocRoomFrame::ini_Panes() {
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
        chg_NowStIdx(bigBoard().St_Index, false);
    });
    for (WebPane* pane : {WB_ChatInfo, WB_GMVaryMsg}) load_PaneDoc(pane, TKXGoUtils::get_HtmlPageString());
}

// Names open the user menu, diagram links the study window, room links
// ask to enter the room.
void TKXGoBocRoomFrame::hook_ChatPane() {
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

void TKXGoBocRoomFrame::hook_GmVaryPane() {
    WebPane* pane = WB_GMVaryMsg;
    pane->setBodyFontFamily(playHost_.chat_FontFamily());
    pane->setOnclick(QStringLiteral("hd_scdgevent"),
                     [this, pane] { show_BocDgm(pane->value(QStringLiteral("hd_scdgmpt")).value_or(QString())); });
}

void TKXGoBocRoomFrame::reset_WebFont() {
    for (WebPane* pane : {WB_ChatInfo, WB_GMVaryMsg}) pane->setBodyFontFamily(playHost_.chat_FontFamily());
}

void TKXGoBocRoomFrame::add_PaneHtml(WebPane* pane, const QString& html) { pane->appendLine(html); }

void TKXGoBocRoomFrame::load_PaneDoc(WebPane* pane, const QString& html) {
    if (!pane->hasDocument()) pane->navigateBlank();
    pane->loadPage(html);
}

// ---- users' diagrams

void TKXGoBocRoomFrame::fill_DgmAuthor(TKXOrvanSmcDgm& dgm) const {
    const TKXGoUserInfo* author = userOf(dgm.sdgm_usid);
    dgm.sdgm_usnick = author ? author->user_nickname : QString();
    dgm.sdgm_uslvstr = author ? TKXGoUserInfo::getUserLevelString(author->user_level) : QString();
}

void TKXGoBocRoomFrame::add_UserDgm(const TKXOrvanSmcDgm& dgminfo) {
    TKXOrvanSmcDgm dgm(dgminfo);
    fill_DgmAuthor(dgm);
    ScmDgm_User.add_SmcDgm(&dgm);
    add_ChatMsg(TKXGoUtils::get_HtmlUsScmDgmMsgString_New(host().langTexts(), dgm.sdgm_id, dgm.sdgm_usid,
                                                         dgm.sdgm_usnick, dgm.sdgm_uslvstr, dgm.sdgm_note, QString(),
                                                         false));
}

void TKXGoBocRoomFrame::show_UsScmDgm(const QString& dgmid) {
    const TKXOrvanSmcDgm* dgm = ScmDgm_User.get_SmcDgm(dgmid);
    if (dgm && !dgm->sdgm_qpinfo.isEmpty()) socialHost_.toShowStudyDlg_Dgm(*dgm, get_RoomNum(), is_CanDgmMsg);
}

// ---- the boards

void TKXGoBocRoomFrame::reset_GoImg(const TKXGoResourceMIX&) {
    for (TKXGoShowManager* board : {static_cast<TKXGoShowManager*>(&bigBoard()),
                                    static_cast<TKXGoShowManager*>(Boc_SmallBdMng_.get())}) {
        board->reset_GoImg(bocHost_.resourceMix());
        board->to_Repaint();
    }
}

void TKXGoBocRoomFrame::set_RoomNum(qint32 roomnum) {
    TKXNoSchoolRoomFrame::set_RoomNum(roomnum);
    bigBoard().Room_ID = roomnum;
}

void TKXGoBocRoomFrame::set_StoneSoundAffect(bool issd) { bigBoard().Is_SoundPlay = issd; }

// ---- the relayed game

QList<TKXGoStone> TKXGoBocRoomFrame::ini_Opening(const GoBocOpening& opening) {
    gm_now_mode_ = opening.gmnowstatus;
    Relat_RMId = opening.rlyrmid;
    set_RoomNum(opening.rmid);
    Boc_GmInfo = gobroadcast::gameInfoOf(opening.header);
    show_GmInfoLines();
    for (const TKXOrvanSmcDgm& dgm : opening.bcsdgmlist) ScmDgm_BOC_.add_SmcDgm(dgm.sdgm_stdidx, &dgm);
    const QList<TKXGoStone> moves = gobroadcast::stonesOf(opening.strec);
    Boc_SmallBdMng_->ini_StonesInfo(kBoardLines, 0, moves);
    return moves;
}

void TKXGoBocRoomFrame::show_GmInfoLines() {
    bigBoard().set_GameInfo(Boc_GmInfo);
    Label_BlackName->setText(Boc_GmInfo.bk_name);
    Label_WhiteName->setText(Boc_GmInfo.wt_name);
    Memo_GmInfo->setPlainText(gobroadcast::gameInfoLines(Boc_GmInfo, host().langTexts()).join(u'\n'));
}

void TKXGoBocRoomFrame::ntRc_GmInfoChg(const GoBocGameHeader& gminfo) {
    Boc_GmInfo = gobroadcast::gameInfoOf(gminfo);
    show_GmInfoLines();
    bocHost_.update_FormCaption();
}

void TKXGoBocRoomFrame::ntRc_GmStart() {
    gm_now_mode_ = gobroadcast::kGameRunning;
    Boc_SmallBdMng_->game_Start(kBoardLines, 0);
    bigBoard().net_RmGoStart(kBoardLines, 0);
    bigBoard().set_GameInfo(Boc_GmInfo);
    upd_BocCtrlState();
    add_PaneHtml(WB_GMVaryMsg, TKXGoUtils::get_HtmlBocVYDgmOnlyText(text("BOC_GMSTART")));
}

void TKXGoBocRoomFrame::ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 stcol, qint32, qint32, qint32, qint32) {
    Boc_SmallBdMng_->game_NetGoStone(scx, scy, stcol);
    bigBoard().net_RmGoStone(scx, scy, stcol);
    follow_Page(false);
}

void TKXGoBocRoomFrame::ntRc_GmPassOne() {
    Boc_SmallBdMng_->game_PassOne();
    bigBoard().net_RmGoPass();
    follow_Page(false);
}

void TKXGoBocRoomFrame::ntRc_GmRegretOne() {
    Boc_SmallBdMng_->game_Regret();
    bigBoard().net_RmRegret();
    follow_Page(true);
}

void TKXGoBocRoomFrame::ntRc_GmOver(const QString& ovinfo, const QString& otherinfo) {
    gm_now_mode_ = gobroadcast::kGameOver;
    Boc_GmInfo.gm_result = ovinfo;
    show_GmInfoLines();
    Boc_SmallBdMng_->game_Over();
    add_PaneHtml(WB_GMVaryMsg, TKXGoUtils::get_HtmlSystemTipsString(
                                   QString(), TKXGoUtils::get_HtmlTextFromMsgString(ovinfo + QStringLiteral("。 ") + otherinfo)));
    upd_BocCtrlState();
    bocHost_.update_FormCaption();
}

// ---- the commentary

void TKXGoBocRoomFrame::follow_Page(bool isregt) {
    if (bigBoard().Now_Mod == TKXGoBocFollowMng::kModFollow) chg_NowStIdx(bigBoard().St_Index, isregt);
}

void TKXGoBocRoomFrame::chg_NowStIdx(qint32 stidx, bool isregt) {
    if (stidx < 0 || stidx == Now_StIdx) return;
    Now_StIdx = stidx;
    load_PaneDoc(WB_GMVaryMsg, gobroadcast::commentaryPage(ScmDgm_BOC_, stidx, isregt, host().langTexts()));
}

void TKXGoBocRoomFrame::rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) {
    TKXOrvanSmcDgm dgm(dgminfo);
    fill_DgmAuthor(dgm);
    const qint32 count = ScmDgm_BOC_.add_SmcDgm(dgm.sdgm_stdidx, &dgm);
    if (dgm.sdgm_stdidx == Now_StIdx)
        add_PaneHtml(WB_GMVaryMsg, gobroadcast::commentaryBlock(dgm, count, host().langTexts()));
    on_BocDgmAdded();
}

void TKXGoBocRoomFrame::show_BocDgm(const QString& dgmid) {
    const TKXOrvanSmcDgm* dgm = ScmDgm_BOC_.get_SmcDgm(Now_StIdx, dgmid);
    if (dgm && !dgm->sdgm_qpinfo.isEmpty()) socialHost_.toShowStudyDlg_Dgm(*dgm, get_RoomNum(), is_CanDgmMsg);
}

// ---- tools

void TKXGoBocRoomFrame::toshow_OrbitJudge() { dlg_orbit->toggle_Estimate(); }

std::unique_ptr<TKXGoSGFInfo> TKXGoBocRoomFrame::relayed_Record() const {
    std::unique_ptr<TKXGoSGFInfo> record = Boc_SmallBdMng_->get_NowStudyDlgSgfObj();
    if (record) gobroadcast::fillRecordHeader(*record, Boc_GmInfo, host().langTexts());
    return record;
}

void TKXGoBocRoomFrame::Menu_SaveSGFClick() {
    const BusyScope busy(*this);
    if (const std::unique_ptr<TKXGoSGFInfo> record = relayed_Record())
        bocHost_.save_Sgf(*record);
    else
        host().Show_KXFMsgDlg(text("ERR_NOSGFINFOTOSAVE"));
}
