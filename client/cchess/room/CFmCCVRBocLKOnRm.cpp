#include "CFmCCVRBocLKOnRm.h"

#include "client/cchess/TKXCCVRGmBocLkOnMng.h"
#include "client/controls/WebPane.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXResizeWatch.h"
#include "client/room/TKXRoomChatLine.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using cchess::TKXCCVRGmBocLkOnMng;

namespace {

constexpr int kRightWidth = 322;
const QString kFrameLine = QStringLiteral("============");

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

void setChecked(QAction* action, bool on) {
    action->setCheckable(true);
    action->setChecked(on);
}

bool hasResult(const cchess::KXCC_GAMEINFO& info) { return info.gm_result.size() > 1; }

}  // namespace

TFmCCVRBocLKOnRm::TFmCCVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                   TKXCChsBocRoomHost& bocHost, QWidget* parent)
    : TKXBocSocialRoomFrame(host, playHost, socialHost, cchess::kChessTypeCChs, parent), bocHost_(bocHost) {
    setObjectName(QStringLiteral("TFmCCVRBocLKOnRm"));
    ini_AllCtrls();
    Boc_BdMng_ = std::make_unique<TKXCCVRGmBocLkOnMng>(Panel_LeftBase, bocHost.resourceMix(), host.langTexts(),
                                                       bocHost.soundOutput(), bocHost.levelName());
    new TKXResizeWatch(Panel_LeftBase, [this] { Boc_BdMng_->to_ResizeBdSize(); });
    if (const TKXGoUserInfo* self = host.selfUser()) add_user(self, false);
    set_CanChat(playHost.can_ChatAll());
    upd_BocCtrlState();
}

TFmCCVRBocLKOnRm::~TFmCCVRBocLKOnRm() = default;

qint32 TFmCCVRBocLKOnRm::shown_StIdx() const { return Boc_BdMng_ ? Boc_BdMng_->get_IndexQPStep() : 0; }

// ---- controls

void TFmCCVRBocLKOnRm::ini_AllCtrls() {
    Panel_LeftBase = named<QWidget>(this, "Panel_LeftBase");
    Panel_LeftBase->setMinimumSize(360, 400);
    Panel_RightBase = named<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(kRightWidth);
    PageControl1 = named<QTabWidget>(Panel_RightBase, "PageControl1");
    PageControl1->addTab(ini_GameTab(), text("CAP_GMINFOHINT"));
    PageControl1->addTab(ini_InfoTab(), text("BOC_GMCLRINFO"));

    auto* tools = named<QWidget>(Panel_RightBase, "Panel_MenuBtns");
    Btn_RStudy = named<QPushButton>(tools, "Btn_RStudy");
    Btn_RStudy->setText(text("BOC_QPSTUDY"));
    Btn_RExtRoom = named<QPushButton>(tools, "Btn_RExtRoom");
    Btn_RExtRoom->setText(text("CAP_EXITROOM"));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(2, 2, 2, 2);
    toolRow->addStretch(1);
    toolRow->addWidget(Btn_RStudy);
    toolRow->addWidget(Btn_RExtRoom);
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(2, 2, 2, 2);
    right->setSpacing(2);
    right->addWidget(PageControl1, 1);
    right->addWidget(tools);
    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_LeftBase, 1);
    all->addWidget(Panel_RightBase);

    PMnu_BocStatus = named<QMenu>(this, "PMnu_BocStatus");
    Mnu_SynVRGm = PMnu_BocStatus->addAction(text("BOC_SYNBOCSTDY"));
    Mnu_SynVRGm->setObjectName(QStringLiteral("Mnu_SynVRGm"));
    Mnu_QPStudy = PMnu_BocStatus->addAction(text("BOC_LKONBOCHIS"));
    Mnu_QPStudy->setObjectName(QStringLiteral("Mnu_QPStudy"));
    setChecked(Mnu_SynVRGm, true);
    setChecked(Mnu_QPStudy, false);
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { leave_OwnBrowse(); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { enter_OwnBrowse(); });
}

// The commentator's line, the commentary with the navigation, the users
// and the chat.
QWidget* TFmCCVRBocLKOnRm::ini_GameTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GM");
    Label_BocMngUserInfo = named<QLabel>(tab, "Label_BocMngUserInfo");
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));

    auto* strip = named<QWidget>(tab, "Panel_LBTlsBase");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const std::pair<QPushButton**, std::pair<const char*, qint32 (TKXCCVRGmBocLkOnMng::*)()>> steps[] = {
        {&Btn_goStart, {"|<", &TKXCCVRGmBocLkOnMng::cli_go_Start}},
        {&Btn_goPres5, {"<<", &TKXCCVRGmBocLkOnMng::cli_go_Pres5}},
        {&Btn_goPres, {"<", &TKXCCVRGmBocLkOnMng::cli_go_Pres}},
        {&Btn_goNext, {">", &TKXCCVRGmBocLkOnMng::cli_go_Next}},
        {&Btn_goNext5, {">>", &TKXCCVRGmBocLkOnMng::cli_go_Next5}},
        {&Btn_goEnd, {">|", &TKXCCVRGmBocLkOnMng::cli_go_End}},
    };
    for (const auto& [slot, step] : steps) {
        auto* b = new QPushButton(QLatin1String(step.first), strip);
        b->setFixedSize(28, 22);
        connect(b, &QPushButton::clicked, this,
                [this, fn = step.second] { follow_Index((Boc_BdMng_.get()->*fn)()); });
        row->addWidget(b);
        *slot = b;
    }
    Btn_goStart->setObjectName(QStringLiteral("Btn_goStart"));
    Btn_goNext->setObjectName(QStringLiteral("Btn_goNext"));
    Btn_RefreshWithRmOwner = named<QPushButton>(strip, "Btn_RefreshWithRmOwner");
    Btn_RefreshWithRmOwner->setText(text("BOC_LKONCAP"));
    connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this, [this] {
        PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68)));
    });
    row->addStretch(1);
    row->addWidget(Btn_RefreshWithRmOwner);

    auto* commentary = new QWidget(tab);
    auto* commentaryColumn = new QVBoxLayout(commentary);
    commentaryColumn->setContentsMargins(0, 0, 0, 0);
    commentaryColumn->setSpacing(1);
    commentaryColumn->addWidget(WB_GMVaryMsg, 1);
    commentaryColumn->addWidget(strip);

    auto* users = new QSplitter(Qt::Vertical, tab);
    users->addWidget(ListView_RoomUser);
    users->addWidget(WB_ChatInfo);
    users->setSizes({120, 150});
    auto* outer = new QSplitter(Qt::Vertical, tab);
    outer->addWidget(commentary);
    outer->addWidget(users);
    outer->setSizes({170, 300});
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);
    column->addWidget(Label_BocMngUserInfo);
    column->addWidget(outer, 1);
    column->addWidget(Panel_RmInfoBottom);
    const int nameWidth = (kRightWidth - 3) * 2 / 5;
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::NickColumn, nameWidth);
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::LevelColumn, 70);
    return tab;
}

// Red's and black's names over the game's information.
QWidget* TFmCCVRBocLKOnRm::ini_InfoTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GmInfo");
    auto* names = new QHBoxLayout;
    names->addWidget(Label_BlackName);
    names->addWidget(Label_WhiteName);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->addLayout(names);
    column->addWidget(Memo_GmInfo, 1);
    return tab;
}

// ---- the frame

void TFmCCVRBocLKOnRm::set_RoomNum(qint32 roomnum) {
    TKXBocSocialRoomFrame::set_RoomNum(roomnum);
    Boc_BdMng_->Room_ID = roomnum;
    set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TFmCCVRBocLKOnRm::reset_GoImg(const TKXGoResourceMIX&) { Boc_BdMng_->to_ResizeBdSize(); }

void TFmCCVRBocLKOnRm::set_StoneSoundAffect(bool issd) { Boc_BdMng_->set_IsPlaySound(issd); }

void TFmCCVRBocLKOnRm::exit_Room() {
    bocHost_.leave_FullScreen();
    bocHost_.cchsTrsBean().dts_CCBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    post_CloseRoom(false);
}

// The room, the game's name, the players (red first) and the result.
QString TFmCCVRBocLKOnRm::get_FrameTitleInfo() const {
    QString title = platform::fillPlaceholders(text("ROOM_CCBDRM"), {QString::number(get_RoomNum())});
    if (!gmInfo_.gm_name.isEmpty()) title += QStringLiteral("  ") + gmInfo_.gm_name + QStringLiteral("  ");
    if (!gmInfo_.rd_name.isEmpty() && !gmInfo_.bk_name.isEmpty())
        title += gmInfo_.rd_name + QStringLiteral("【") + text("GAME_RED") + QStringLiteral("】 VS  ") +
                 gmInfo_.bk_name + QStringLiteral("【") + text("GAME_BLACK") + QStringLiteral("】   ");
    if (hasResult(gmInfo_)) title += gmInfo_.gm_result;
    return title;
}

void TFmCCVRBocLKOnRm::show_GmInfoLines() {
    Label_BlackName->setText(gmInfo_.rd_name);
    Label_WhiteName->setText(gmInfo_.bk_name);
    const auto side = [this](const char* key, const QString& name, const QString& level) {
        return text(key) + QStringLiteral(" : ") + name + QStringLiteral(" , ") + level;
    };
    QStringList lines{kFrameLine, gmInfo_.gm_name, side("GAME_RED", gmInfo_.rd_name, gmInfo_.rd_level),
                      side("GAME_BLACK", gmInfo_.bk_name, gmInfo_.bk_level), gmInfo_.gm_otherinfo};
    if (hasResult(gmInfo_)) lines << gmInfo_.gm_result;
    lines << kFrameLine;
    Memo_GmInfo->setPlainText(lines.join(u'\n'));
}

// ---- the relayed game

void TFmCCVRBocLKOnRm::ini_FstSetInfo(const cchess::TKXCCBocOpening& opening) {
    gmMode_ = opening.gmnowstatus;
    Relat_RMId = opening.rlyrmid;
    set_RoomNum(opening.rmid);
    gmInfo_ = opening.gminfo;
    show_GmInfoLines();
    ini_BocDgms(opening.bcsdgmlist);
    const bool started = opening.gmnowstatus != gobroadcast::kGameNotStarted;
    if (showsCommentator())
        Boc_BdMng_->set_MngIniInfo(started, opening.bcmngmod, opening.bcmngstidx, opening.strec, opening.bcstlist,
                                   opening.mkrecd);
    else
        Boc_BdMng_->set_MngIniInfo(started, TKXCCVRGmBocLkOnMng::kModFollow, 0, opening.strec, {}, {});
    Now_StIdx = -1;
    set_UserRoomOwner(opening.bcmngid);
    add_userList(opening.uslist);
    upd_BocCtrlState();
    // A pane that finished its first page before the set-up shows the
    // commentary now.
    if (!Is_FirstShow) chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocLKOnRm::ntRc_GmInfoChg(const cchess::KXCC_GAMEINFO& gminfo) {
    gmInfo_ = gminfo;
    show_GmInfoLines();
    bocHost_.update_FormCaption();
}

void TFmCCVRBocLKOnRm::ntRc_GmStart() {
    gmMode_ = gobroadcast::kGameRunning;
    Boc_BdMng_->net_RmGoStart();
    upd_BocCtrlState();
    add_GameStartLine();
}

void TFmCCVRBocLKOnRm::ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32, qint32, qint32,
                                   qint32) {
    Boc_BdMng_->net_RmGoStone(srcx, srcy, dstx, dsty);
    if (Boc_BdMng_->Mng_Mode == TKXCCVRGmBocLkOnMng::kModFollow) follow_Index(shown_StIdx());
}

void TFmCCVRBocLKOnRm::ntRc_GmRegretOne() {
    Boc_BdMng_->net_RmRegret();
    if (Boc_BdMng_->Mng_Mode == TKXCCVRGmBocLkOnMng::kModFollow) chg_NowStIdx(shown_StIdx(), true);
}

void TFmCCVRBocLKOnRm::ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) {
    gmMode_ = gobroadcast::kGameOver;
    gmInfo_.gm_result = gmrst;
    show_GmInfoLines();
    add_GameOverLine(gmrst, gmotherinfo);
    bocHost_.update_FormCaption();
}

// ---- the commentator's board

void TFmCCVRBocLKOnRm::follow_Index(qint32 stidx) {
    if (stidx >= 0) chg_NowStIdx(stidx, false);
}

void TFmCCVRBocLKOnRm::ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) {
    if (!showsCommentator()) return;
    Boc_BdMng_->rmw_change_mode(chgmode, stdidx);
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModOwn) follow_Index(stdidx);
}

void TFmCCVRBocLKOnRm::ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    if (showsCommentator()) Boc_BdMng_->rmw_sty_AddStone(srcx, srcy, dstx, dsty);
}

void TFmCCVRBocLKOnRm::ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) {
    if (showsCommentator()) Boc_BdMng_->rmw_sty_AddMark(px, py, addchr);
}

void TFmCCVRBocLKOnRm::ntRc_BC_ClrMark() {
    if (showsCommentator()) Boc_BdMng_->rmw_sty_ClearMark();
}

void TFmCCVRBocLKOnRm::ntRc_BC_Pres(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Pres(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Pres5(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Pres5(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Start() {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Start());
}

void TFmCCVRBocLKOnRm::ntRc_BC_Next(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Next(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_Next5(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_Next5(mngstidx));
}

void TFmCCVRBocLKOnRm::ntRc_BC_End(qint32 mngstidx) {
    if (showsCommentator()) follow_Index(Boc_BdMng_->rmw_go_End(mngstidx));
}

// A jump is the commentator's browsing at that index.
void TFmCCVRBocLKOnRm::ntRc_BC_ToNum(qint32 num) {
    if (!showsCommentator()) return;
    Boc_BdMng_->rmw_change_mode(TKXCCVRGmBocLkOnMng::kModBrowse, num);
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModOwn) follow_Index(num);
}

// Unless the watcher browses alone, the board goes back to following the game.
void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocPause() {
    if (Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModNone &&
        Boc_BdMng_->Mng_Mode != TKXCCVRGmBocLkOnMng::kModOwn)
        Boc_BdMng_->rmw_change_mode(TKXCCVRGmBocLkOnMng::kModFollow, 0);
    Boc_BdMng_->RMW_MODE = TKXCCVRGmBocLkOnMng::kModFollow;
    leave_Commentator();
}

void TFmCCVRBocLKOnRm::ntRc_BC_extRmBocOver() {
    broadcastOver_ = true;
    leave_Commentator();
}

// The commentator's row goes; the commentator line shows the pause or the end.
void TFmCCVRBocLKOnRm::leave_Commentator() {
    const QString owner = Usid_RmOwner;
    if (owner.isEmpty())
        set_RmOwnerUser(nullptr);
    else
        del_user(owner);
}

void TFmCCVRBocLKOnRm::ntRc_BC_UsCminCtnMng(const QString& usid) {
    broadcastOver_ = false;
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, true);
}

void TFmCCVRBocLKOnRm::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) {
    if (usinfo) {
        Label_BocMngUserInfo->setText(text("CAP_SCLUSER") + QStringLiteral(" :  ") + usinfo->user_nickname +
                                      QStringLiteral(" ( ") +
                                      TKXGoUserInfo::getUserCCHSLevelString(usinfo->us_cchs_level) +
                                      QStringLiteral(" )"));
        return;
    }
    Label_BocMngUserInfo->setText(text(broadcastOver_ ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
}

// ---- switching the big board

void TFmCCVRBocLKOnRm::enter_OwnBrowse() {
    if (!Boc_BdMng_->to_LkOnGmQPMode()) return;
    setChecked(Mnu_SynVRGm, false);
    setChecked(Mnu_QPStudy, true);
    upd_BocCtrlState();
    chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocLKOnRm::leave_OwnBrowse() {
    if (!Boc_BdMng_->to_RefreshWithTeacher()) return;
    setChecked(Mnu_SynVRGm, true);
    setChecked(Mnu_QPStudy, false);
    upd_BocCtrlState();
    chg_NowStIdx(shown_StIdx(), false);
}

void TFmCCVRBocLKOnRm::upd_BocCtrlState() {
    const qint32 mode = Boc_BdMng_ ? Boc_BdMng_->Mng_Mode : TKXCCVRGmBocLkOnMng::kModNone;
    const bool own = mode == TKXCCVRGmBocLkOnMng::kModOwn;
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->setEnabled(own);
    const bool ready = mode != TKXCCVRGmBocLkOnMng::kModNone;
    Btn_RefreshWithRmOwner->setEnabled(ready);
    Btn_RStudy->setEnabled(ready);
}

void TFmCCVRBocLKOnRm::Btn_RStudyClick() {
    if (const std::unique_ptr<cchess::TKXCCQiPu> record = Boc_BdMng_->get_NowStdyDlgQPString())
        bocHost_.toShowStudyDlg_CC(*record, get_RoomNum());
    else
        host().Show_KXFMsgDlg(text("ERR_NOSGFINFOTOSAVE"));
}
