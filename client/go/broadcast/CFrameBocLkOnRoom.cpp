/*
 * Builds the room of a user who watches a broadcast and keeps its big board, commentary and
 * buttons in step. The commentator's board actions arrive in the ntRc_BC_ methods, take effect
 * when pmt_boc_sstdy allows them, and go to Boc_BdMng_; where an action moves to another position,
 * the index goes on to chg_NowStIdx for the commentary. The watcher's own steps end in the same
 * call by way of cli_Step. Two fields of the manager are shared by these paths: Now_Mod decides
 * which buttons are enabled, RMW_MODE whether the commentator's line reports a pause or the end.
 */
#include "CFrameBocLkOnRoom.h"

#include "TKXGoBocGameText.h"

#include "CKXGoBocLkOnMng.h"
#include "CKXGoBocSmallBdMng.h"

#include "client/controls/TKXUiContext.h"
#include "client/controls/NamedChild.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/controls/WebPane.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/room/TKXBocRoomMenus.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXResizeWatch.h"
#include "client/room/TKXRoomChatLine.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kRoad = 19;
constexpr int kNoHandicap = 0;
// Other sizes are derived from this width: the small board's base panel is 322 - 20 = 302 high,
// and ini_FrameLook divides the user list's columns from it, so a change here moves them too.
constexpr int kRightWidth = 322;
constexpr int kFaceSize = 65;
constexpr int kStoneIcon = 16;
constexpr qint32 kCallImpolite = 2;
constexpr int kManagerMenuRise = 36;
constexpr int kMenuRise = 68;

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = named<QPushButton>(parent, name);
    b->setText(caption);
    return b;
}

// Sets the mark from code. setChecked emits toggled but not triggered, and the menu handlers are
// connected to triggered, so they do not run again from here.
void setCheckImage(QAction* action, bool on) {
    action->setCheckable(true);
    action->setChecked(on);
}

}  // namespace

// The order matters: ini_AllCtrls makes the panels and menus, ini_FrameLook needs those controls,
// and both board managers are built on panels that must exist by then. The calls that show or
// enable something come last, since they reach the managers and the menus.
TFrameBocLkOnRoom::TFrameBocLkOnRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                                     TKXGoBocRoomHost& bocHost, TKXGoBocLkOnHost& lkonHost, QWidget* parent)
    : TKXGoBocRoomFrame(host, playHost, socialHost, bocHost, parent), lkonHost_(lkonHost) {
    setObjectName(QStringLiteral("TFrameBocLkOnRoom"));
    ini_AllCtrls();
    ini_FrameLook();
    const TKXGoShowServices services{host.langTexts(), bocHost.queryBoxes(), bocHost.soundOutput()};
    crt_SmallBoard(Panel_BocBd, services);
    Boc_BdMng_ = std::make_unique<TKXGoBocLkOnMng>(Panel_LftTopBase, bocHost.resourceMix(), kRoad, services);
    // The own user may be missing (null), in which case the room starts without a row for it.
    if (const TKXGoUserInfo* self = host.selfUser()) add_user(self, false);
    // The edge buttons are placed by hand from this panel's width and height, and its layout can
    // resize it after the room's own resizeEvent has run. They therefore follow the panel's
    // resizes as well, together with the board.
    new TKXResizeWatch(Panel_LftTopBase, [this] {
        place_EdgeButtons();
        Boc_BdMng_->set_Resize();
    });
    new TKXResizeWatch(Panel_BocBd, [this] { Boc_SmallBdMng().set_Resize(); });
    is_CanDgmMsg = true;
    set_CanChat(playHost.can_ChatAll());
    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->setFixedHeight(6);
    Panel_Bet->hide();
    // Hides the small board through the method and not on the panel directly, so that the menu's
    // show and hide marks agree with what is seen.
    show_SmallBoard(false);
    upd_BocCtrlState();
}

// Defined here because the header only declares TKXGoBocLkOnMng, and the unique_ptr needs the
// complete type to delete it.
TFrameBocLkOnRoom::~TFrameBocLkOnRoom() = default;

// Gives the base class the big board. It dereferences the pointer without a test, so it must not
// be reached before the constructor has created the manager.
TKXGoBocFollowMng& TFrameBocLkOnRoom::bigBoard() const { return *Boc_BdMng_; }

// ---- controls

void TFrameBocLkOnRoom::ini_AllCtrls() {
    Panel_LeftBase = named<QWidget>(this, "Panel_LeftBase");
    Panel_LftTopBase = named<QWidget>(Panel_LeftBase, "Panel_LftTopBase");
    Panel_LftTopBase->setMinimumSize(360, 360);
    auto* left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Panel_LftTopBase);
    const recordroom::BoardButtons edge = recordroom::makeBoardButtons(*Panel_LftTopBase, host().langTexts());
    Btn_ShowCodP = edge.showCod;
    Btn_FullScreenP = edge.fullScreen;
    // The manager does not exist yet when the buttons are connected. The lambda captures this and
    // reads Boc_BdMng_ at the click, which is why the controls can be built first; the tool
    // buttons below rely on the same.
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Boc_BdMng_->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });

    Panel_RightBase = named<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(kRightWidth);
    Panel_BocBdBase = named<QWidget>(Panel_RightBase, "Panel_BocBdBase");
    Panel_BocBdBase->setFixedHeight(kRightWidth - 20);
    Panel_BocBd = named<QWidget>(Panel_BocBdBase, "Panel_BocBd");
    auto* small = new QVBoxLayout(Panel_BocBdBase);
    small->setContentsMargins(0, 0, 0, 0);
    small->addWidget(Panel_BocBd);
    PageControl1 = named<QTabWidget>(Panel_RightBase, "PageControl1");
    TbSht_GM = ini_GameTab();
    TbSht_GmInfo = ini_InfoTab();
    PageControl1->addTab(TbSht_GM, text("CAP_GMINFOHINT"));
    PageControl1->addTab(TbSht_GmInfo, text("BOC_GMCLRINFO"));

    auto* tools = named<QWidget>(Panel_RightBase, "Panel_MenuBtns");
    tools->setFixedHeight(31);
    Btn_ROrbit = button(tools, "Btn_ROrbit", text("CAP_ORBITJUDGE"));
    Btn_RShowNum = button(tools, "Btn_RShowNum", text("CAP_SHOWNUM"));
    Btn_RStudy = button(tools, "Btn_RStudy", text("BOC_QPSTUDY"));
    Btn_RMenu = button(tools, "Btn_RMenu", text("CAP_MENU"));
    Btn_RExtRoom = button(tools, "Btn_RExtRoom", text("CAP_EXITROOM"));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(2, 2, 2, 2);
    toolRow->setSpacing(2);
    for (QPushButton* b : {Btn_ROrbit, Btn_RShowNum, Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) toolRow->addWidget(b);
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { toshow_OrbitJudge(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { Boc_BdMng_->to_paintNum(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });

    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(2, 2, 2, 2);
    right->setSpacing(2);
    right->addWidget(Panel_BocBdBase);
    right->addWidget(PageControl1, 1);
    right->addWidget(tools);

    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(Panel_LeftBase, 1);
    all->addWidget(Panel_RightBase);
    ini_Menus();
}

// The commentary with its navigation, the commentator's line, the users,
// the chat and the bet strip.
QWidget* TFrameBocLkOnRoom::ini_GameTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GM");
    auto* bottom = named<QWidget>(tab, "Panel_GMInfoBottom");
    bottom->setMinimumHeight(68);
    Panel_LBTlsBase = named<QWidget>(bottom, "Panel_LBTlsBase");
    Panel_LBTlsBase->setFixedHeight(24);
    auto* strip = new QHBoxLayout(Panel_LBTlsBase);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);
    const recordroom::StepButtons steps = recordroom::makeStepButtons(*Panel_LBTlsBase, host().langTexts());
    // Fills the room's button members. This must come before the table below, which copies these
    // pointers.
    steps.assignTo(Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump);
    // The watcher's own browsing steps, narrow in the right column.
    const std::pair<QPushButton*, int (TKXGoBocLkOnMng::*)()> navs[] = {
        {Btn_goStart, &TKXGoBocLkOnMng::cli_go_Start}, {Btn_goPres5, &TKXGoBocLkOnMng::cli_go_Pres5},
        {Btn_goPres, &TKXGoBocLkOnMng::cli_go_Pres},   {Btn_goNext, &TKXGoBocLkOnMng::cli_go_Next},
        {Btn_goNext5, &TKXGoBocLkOnMng::cli_go_Next5}, {Btn_goEnd, &TKXGoBocLkOnMng::cli_go_End},
    };
    // Each button calls its step on the manager and passes the resulting index to cli_Step. The
    // step is captured by an initializer because a structured binding cannot be captured by its
    // plain name before C++20.
    for (const auto& [b, step] : navs)
        connect(b, &QPushButton::clicked, this, [this, step = step] { cli_Step((Boc_BdMng_.get()->*step)()); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this] { Btn_goJumpClick(); });
    for (QWidget* w : steps.all()) {
        w->setFixedSize(w == Edit_GoJump ? 42 : 24, 22);
        strip->addWidget(w);
    }
    Btn_RefreshWithRmOwner = button(Panel_LBTlsBase, "Btn_RefreshWithRmOwner", text("BOC_LKONCAP"));
    Btn_RefreshWithRmOwner->setFixedSize(96, 24);
    // PMnu_BocStatus is made later, in ini_Menus, and is read at the click. The point lies 68
    // pixels above the button's top edge, so the menu opens over the button and not below it, near
    // the strip's lower edge.
    connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this,
            [this] { PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68))); });
    strip->addStretch(1);
    strip->addWidget(Btn_RefreshWithRmOwner);
    auto* bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    bottomColumn->setSpacing(1);
    // The commentary pane belongs to the base class, like the user list, the chat and
    // Panel_RmInfoBottom further down. This method just gives them a place; adding them to a
    // layout or splitter makes them children of its widget.
    bottomColumn->addWidget(WB_GMVaryMsg, 1);
    bottomColumn->addWidget(Panel_LBTlsBase);

    auto* mngLine = named<QWidget>(tab, "Panel_BocMngUsBase");
    Label_BocMngUserInfo = named<TKXPlainLabel>(mngLine, "Label_BocMngUserInfo");
    // The commentator's nickname goes into this label, and plain text makes Qt show any markup in
    // it as typed.
    Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
    auto* mngRow = new QHBoxLayout(mngLine);
    mngRow->setContentsMargins(2, 1, 2, 1);
    mngRow->addWidget(Label_BocMngUserInfo);

    auto* users = named<QWidget>(tab, "Pnl_RmUsInfo");
    auto* split = new QSplitter(Qt::Vertical, users);
    split->setObjectName(QStringLiteral("Split_RmUsInfo"));
    split->addWidget(ListView_RoomUser);
    split->addWidget(WB_ChatInfo);
    split->setSizes({120, 150});
    auto* userColumn = new QVBoxLayout(users);
    userColumn->setContentsMargins(0, 0, 0, 0);
    userColumn->setSpacing(1);
    userColumn->addWidget(split, 1);
    userColumn->addWidget(Panel_RmInfoBottom);

    Split_Bet = named<QWidget>(tab, "Split_Bet");
    Panel_Bet = named<QWidget>(tab, "Panel_Bet");
    auto* outer = new QSplitter(Qt::Vertical, tab);
    outer->setObjectName(QStringLiteral("Split_GM"));
    outer->addWidget(bottom);
    outer->addWidget(users);
    outer->setSizes({150, 330});
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);
    column->addWidget(mngLine);
    column->addWidget(outer, 1);
    column->addWidget(Split_Bet);
    column->addWidget(Panel_Bet);
    return tab;
}

// The players' faces, stones and names over the game's information.
QWidget* TFrameBocLkOnRoom::ini_InfoTab() {
    QWidget* tab = named<QWidget>(PageControl1, "TbSht_GmInfo");
    auto* top = named<QWidget>(tab, "Panel_GMInfoTop");
    top->setFixedHeight(104);
    // Builds one player's column. The face and stone pointers are taken by reference because the
    // lambda creates these labels and stores them in the room's members; the name label already
    // exists in the base class. The column is made without a parent and gets its owner when the
    // caller adds it to the row.
    const auto side = [top](QLabel*& face, const char* faceName, QLabel*& stone, const char* stoneName, QLabel* label) {
        face = named<TKXPlainLabel>(top, faceName);
        face->setFixedSize(kFaceSize, kFaceSize);
        face->setScaledContents(true);
        stone = named<TKXPlainLabel>(top, stoneName);
        stone->setFixedSize(kStoneIcon, kStoneIcon);
        stone->setScaledContents(true);
        auto* column = new QVBoxLayout;
        auto* row = new QHBoxLayout;
        row->addWidget(face);
        row->addWidget(stone, 0, Qt::AlignTop);
        column->addLayout(row);
        column->addWidget(label);
        return column;
    };
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(6, 4, 6, 2);
    row->addLayout(side(Image_BKFace, "Image_BKFace", ImgStone_F, "ImgStone_F", Label_BlackName));
    row->addStretch(1);
    row->addLayout(side(Image_WTFace, "Image_WTFace", ImgStone_S, "ImgStone_S", Label_WhiteName));
    Memo_GmInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(1, 1, 1, 1);
    column->addWidget(top);
    column->addWidget(Memo_GmInfo, 1);
    return tab;
}

void TFrameBocLkOnRoom::ini_Menus() {
    const auto action = [this](QMenu* menu, const char* name, const char* key) {
        return recordroom::makeMenuItem(*menu, name, text(key));
    };
    // The callbacks are matched by position: showing the small board, revoking, calling a manager,
    // saving the record. The last three look alike to the compiler, so their order has to be kept.
    // The menu's pointers are then copied into members of the room, through which other methods
    // reach them.
    roomMenus_ = new TKXBocRoomMenus(
        *this, host().langTexts(),
        {[this](bool show) { show_SmallBoard(show); },
         [this] { bocHost().dts_NtMngRevkBCRM(Relat_RMId, get_RoomNum()); },
         [this] { playHost().dotrs_USCallNTMNG(get_RoomNum(), kCallImpolite); }, [this] { Menu_SaveSGFClick(); }});
    PMnu_RmMenu = roomMenus_->PMnu_RmMenu;
    Mnu_ShowSmallBD = roomMenus_->Mnu_ShowSmallBD;
    Mnu_HideSmallBD = roomMenus_->Mnu_HideSmallBD;
    Mnu_RmNotRmd = roomMenus_->Mnu_RmNotRmd;
    R_UsOptMenu = roomMenus_->R_UsOptMenu;
    Menu_CallMng = roomMenus_->Menu_CallMng;
    Menu_RmImpolite = roomMenus_->Menu_RmImpolite;
    Menu_SaveSGF = roomMenus_->Menu_SaveSGF;

    PMnu_BocStatus = named<QMenu>(this, "PMnu_BocStatus");
    Mnu_SynVRGm = action(PMnu_BocStatus, "Mnu_SynVRGm", "BOC_SYNBOCSTDY");
    PMnu_BocStatus->addSeparator();
    Mnu_QPStudy = action(PMnu_BocStatus, "Mnu_QPStudy", "BOC_LKONBOCHIS");
    // The first state is following the commentator. Afterwards enter_OwnBrowse and leave_OwnBrowse
    // set both marks together, so that one of the two is on.
    setCheckImage(Mnu_SynVRGm, true);
    setCheckImage(Mnu_QPStudy, false);
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { leave_OwnBrowse(); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { enter_OwnBrowse(); });
}

void TFrameBocLkOnRoom::ini_FrameLook() {
    const TKXGoResourceMIX& mix = bocHost().resourceMix();
    const QPixmap face = QPixmap::fromImage(mix.get_UsFace());
    Image_BKFace->setPixmap(face);
    Image_WTFace->setPixmap(face);
    ImgStone_F->setPixmap(QPixmap::fromImage(mix.get_BKStoneImg()));
    ImgStone_S->setPixmap(QPixmap::fromImage(mix.get_WTStoneImg()));
    // The larger bold font is made once, for the commentator's line (10 points would give 12), and
    // used again for the tool buttons at the end of this method.
    QFont big = Label_BocMngUserInfo->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    Label_BocMngUserInfo->setFont(big);
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    Edit_GoJump->setFont(bocHost().uiContext().fonts.SFT_SMALL.font);
    // With a width of 322 the name column gets (322 - 3) * 2 / 5 = 127 pixels and the level column
    // 70. Wins and losses share the rest less 30: (322 - 30 - 127 - 70) / 2 = 47 each, rounded
    // down. Together that is 291, which leaves some room beside the columns.
    const int nameWidth = (kRightWidth - 3) * 2 / 5;
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::NickColumn, nameWidth);
    ListView_RoomUser->setColumnWidth(TKXRoomUserModel::LevelColumn, 70);
    for (int c : {TKXRoomUserModel::WinsColumn, TKXRoomUserModel::LossesColumn})
        ListView_RoomUser->setColumnWidth(c, (kRightWidth - 30 - nameWidth - 70) / 2);
    for (QPushButton* b : {Btn_ROrbit, Btn_RShowNum, Btn_RStudy, Btn_RMenu, Btn_RExtRoom}) b->setFont(big);
}

// Puts both buttons 20 pixels in from the right edge, one at the top and one at the bottom: a
// panel of 600 by 500 gives (580, 3) and (580, 480). They are raised because later children of the
// same panel would otherwise lie over them.
void TFrameBocLkOnRoom::place_EdgeButtons() {
    const int x = Panel_LftTopBase->width() - 20;
    Btn_FullScreenP->move(x, 3);
    Btn_ShowCodP->move(x, Panel_LftTopBase->height() - 20);
    Btn_FullScreenP->raise();
    Btn_ShowCodP->raise();
}

void TFrameBocLkOnRoom::resizeEvent(QResizeEvent* event) {
    TKXGoBocRoomFrame::resizeEvent(event);
    place_EdgeButtons();
}

// ---- the frame

void TFrameBocLkOnRoom::set_RoomNum(qint32 roomnum) {
    // The base class takes the number first. Whether chat is forbidden depends on the room's
    // number, so it can be asked only now, and the answer replaces what the constructor set from
    // can_ChatAll.
    TKXGoBocRoomFrame::set_RoomNum(roomnum);
    set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

// Leaves the full screen while the room is still there, then tells the server with the room's two
// ids, and asks for the tab to be closed last.
void TFrameBocLkOnRoom::exit_Room() {
    bocHost().leave_FullScreen();
    bocHost().goTrsBean().dts_GOBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    post_CloseRoom(false);
}

// The room, the game's name, the players and the result.
QString TFrameBocLkOnRoom::get_FrameTitleInfo() const {
    return gobroadcast::roomTitle(get_RoomNum(), Boc_GmInfo, host().langTexts());
}

// ---- the relayed game

void TFrameBocLkOnRoom::ini_FstSetInfo(const GoBocOpening& opening) {
    // ini_Opening takes in the opening and returns the moves for the big board. How they are set
    // depends on the commentator's mode: browsing adds the index the commentator is at, study adds
    // the index, the study stones and the marks. In another mode, or when the commentator's
    // actions are not shown, the manager gets the moves alone.
    const QList<TKXGoStone> moves = ini_Opening(opening);
    const bool commentator = lkonHost_.pmt_boc_sstdy();
    if (commentator && opening.bcmngmod == TKXGoBocLkOnMng::kModBrowse)
        Boc_BdMng_->ini_StonesInfo(kRoad, kNoHandicap, moves, opening.bcmngstidx);
    else if (commentator && opening.bcmngmod == TKXGoBocLkOnMng::kModStudy)
        Boc_BdMng_->ini_StonesInfo(kRoad, kNoHandicap, moves, opening.bcmngstidx,
                                   gobroadcast::stonesOf(opening.bcstlist), gobroadcast::marksOf(opening.mkrecd));
    else
        Boc_BdMng_->ini_StonesInfo(kRoad, kNoHandicap, moves);
    Now_StIdx = 0;
    set_UserRoomOwner(opening.bcmngid);
    add_userList(opening.uslist);
    // The manager has received its game above, so its mode can now decide which buttons are
    // enabled.
    upd_BocCtrlState();
    // A pane that finished its first page before the set-up shows the
    // commentary now.
    if (!Is_FirstShow) chg_NowStIdx(Boc_BdMng_->St_Index, false);
}

// ---- the commentator's board

void TFrameBocLkOnRoom::follow_Commentator(int stidx) {
    // Index 0 counts as a position to show, so the test is for a negative number and not for zero.
    // A negative index leaves the commentary where it is.
    if (stidx >= 0) chg_NowStIdx(stidx, false);
}

// Here the commentary follows the index from the message itself, unlike the steps below, which use
// the index that the manager returns. Without the rule parameter the message is dropped, and the
// manager does not learn of the new mode.
void TFrameBocLkOnRoom::ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) {
    if (!lkonHost_.pmt_boc_sstdy()) return;
    Boc_BdMng_->rmw_change_mode(chgmode, stdidx);
    follow_Commentator(stdidx);
}

// Stones and marks of the commentator change the board alone. The commentary belongs to the index
// shown, which they do not move, so neither this method nor the two for marks calls
// follow_Commentator.
void TFrameBocLkOnRoom::ntRc_BC_GoStone(qint32 px, qint32 py, qint32 col) {
    if (lkonHost_.pmt_boc_sstdy()) Boc_BdMng_->rmw_sty_AddStone(px, py, col);
}

void TFrameBocLkOnRoom::ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) {
    if (lkonHost_.pmt_boc_sstdy()) Boc_BdMng_->rmw_sty_AddMark(px, py, addchr);
}

void TFrameBocLkOnRoom::ntRc_BC_ClrMark() {
    if (lkonHost_.pmt_boc_sstdy()) Boc_BdMng_->rmw_sty_ClearMark();
}

// The commentator's index goes to the manager, which makes the step and answers with the index for
// the commentary. The other steps work alike; ntRc_BC_Start needs no index from the message, as
// its target is fixed.
void TFrameBocLkOnRoom::ntRc_BC_Pres(qint32 mngstidx) {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_Pres(mngstidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Pres5(qint32 mngstidx) {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_Pres5(mngstidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Start() {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_Start());
}

void TFrameBocLkOnRoom::ntRc_BC_Next(qint32 mngstidx) {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_Next(mngstidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Next5(qint32 mngstidx) {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_Next5(mngstidx));
}

void TFrameBocLkOnRoom::ntRc_BC_End(qint32 mngstidx) {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_End(mngstidx));
}

void TFrameBocLkOnRoom::ntRc_BC_ToNum(qint32 num) {
    if (lkonHost_.pmt_boc_sstdy()) follow_Commentator(Boc_BdMng_->rmw_go_ToNum(num));
}

// Unless the watcher browses alone, the board goes to the game's last move
// following the game.
void TFrameBocLkOnRoom::ntRc_BC_extRmBocPause() {
    // Written before the round trip below, so that leave_OwnBrowse finds kModFollow and no longer
    // the commentator's former mode. leave_Commentator depends on it too, since the commentator's
    // line takes its text from RMW_MODE.
    Boc_BdMng_->RMW_MODE = TKXGoBocLkOnMng::kModFollow;
    // A watcher in kModOwn keeps the position he is looking at. For the others, going into own
    // browsing and straight back makes the manager set the board anew, and the buttons, the menu
    // marks and the commentary go along.
    if (Boc_BdMng_->Now_Mod != TKXGoBocLkOnMng::kModOwn) {
        enter_OwnBrowse();
        leave_OwnBrowse();
    }
    leave_Commentator();
}

void TFrameBocLkOnRoom::ntRc_BC_extRmBocOver() {
    // The mode must be set first: set_ShowUsRmOwnerInfo reads it to choose the text for the end
    // instead of the one for a pause. The board itself is not moved here.
    Boc_BdMng_->RMW_MODE = TKXGoBocLkOnMng::kModEnded;
    leave_Commentator();
}

// The commentator's row goes; the commentator line shows the pause or the end.
void TFrameBocLkOnRoom::leave_Commentator() {
    // A copy, because del_user takes its argument by reference and the member may change while the
    // commentator's row is being removed. With no commentator set there is no row to delete, so
    // the line is refreshed directly.
    const QString owner = Usid_RmOwner;
    if (owner.isEmpty())
        set_RmOwnerUser(nullptr);
    else
        del_user(owner);
}

void TFrameBocLkOnRoom::ntRc_BC_UsCminCtnMng(const QString& usid) {
    // An id that the hall's list does not know gives null, and the room stays as it is.
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, true);
}

void TFrameBocLkOnRoom::set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) {
    // With a user the line shows the nickname and, in brackets, the level. Null means that nobody
    // comments at the moment, and the text then depends on the manager's RMW_MODE.
    if (usinfo) {
        Label_BocMngUserInfo->setText(text("CAP_SCLUSER") + QStringLiteral(" :  ") + usinfo->user_nickname +
                                      QStringLiteral(" ( ") + TKXGoUserInfo::getUserLevelString(usinfo->user_level) +
                                      QStringLiteral(" )"));
        return;
    }
    // While there is no manager yet, this counts as a pause.
    const bool ended = Boc_BdMng_ && Boc_BdMng_->RMW_MODE == TKXGoBocLkOnMng::kModEnded;
    Label_BocMngUserInfo->setText(text(ended ? "BOC_MODEOVER" : "BOC_MODEPAUSE"));
}

// ---- switching the big board

void TFrameBocLkOnRoom::enter_OwnBrowse() {
    // The manager switches first and may refuse, which ends the method here. The marks are set
    // explicitly because the switch can also come from ntRc_BC_extRmBocPause, without a click in
    // the menu. The commentary comes last and takes St_Index, since the position shown may differ
    // after the switch.
    if (!Boc_BdMng_->to_LkOnGmQPMode()) return;
    setCheckImage(Mnu_SynVRGm, false);
    setCheckImage(Mnu_QPStudy, true);
    upd_BocCtrlState();
    chg_NowStIdx(Boc_BdMng_->St_Index, false);
}

void TFrameBocLkOnRoom::leave_OwnBrowse() {
    // The way back, in the same order: mode, marks, buttons, then the commentary of the position
    // the board has returned to.
    if (!Boc_BdMng_->to_RefreshWithTeacher()) return;
    setCheckImage(Mnu_SynVRGm, true);
    setCheckImage(Mnu_QPStudy, false);
    upd_BocCtrlState();
    chg_NowStIdx(Boc_BdMng_->St_Index, false);
}

void TFrameBocLkOnRoom::upd_BocCtrlState() {
    // Three cases come out of the mode. With kModNone, or without a manager, everything listed
    // here is off. In kModOwn everything is on. In the other modes the four tools at the end are
    // on, but navigation is off, because its steps belong to the watcher's own browsing.
    const int mode = Boc_BdMng_ ? Boc_BdMng_->Now_Mod : TKXGoBocLkOnMng::kModNone;
    const bool ready = mode != TKXGoBocLkOnMng::kModNone;
    const bool own = mode == TKXGoBocLkOnMng::kModOwn;
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        b->setEnabled(own);
    Edit_GoJump->setEnabled(own);
    for (QPushButton* b : {Btn_RefreshWithRmOwner, Btn_RStudy, Btn_ROrbit, Btn_RShowNum}) b->setEnabled(ready);
}

void TFrameBocLkOnRoom::cli_Step(int stidx) {
    // The same rule as for the commentator's steps: a negative index means that there is nothing
    // new to show, and 0 is a valid position.
    if (stidx >= 0) chg_NowStIdx(stidx, false);
}

void TFrameBocLkOnRoom::Btn_goJumpClick() {
    // Without a usable number in the field the optional is empty and nothing moves. Otherwise the
    // jump ends in cli_Step like the other steps.
    if (const std::optional<int> num = recordroom::jumpNumber(*Edit_GoJump)) cli_Step(Boc_BdMng_->cli_go_ToNum(*num));
}

// ---- tools

void TFrameBocLkOnRoom::Btn_RStudyClick() {
    // Without a record there is nothing to study. In own browsing the study window opens at the
    // move the watcher has on the board; in the other modes it gets the record without an index.
    const std::unique_ptr<TKXGoSGFInfo> record = relayed_Record();
    if (!record) return;
    const QString sgf = record->create_SgfString();
    if (Boc_BdMng_->Now_Mod == TKXGoBocLkOnMng::kModOwn)
        lkonHost_.toShowStudyDlg_GoAt(sgf, get_RoomNum(), Boc_BdMng_->St_Index, is_CanDgmMsg);
    else
        bocHost().toShowStudyDlg_Go(sgf, get_RoomNum(), is_CanDgmMsg);
}

void TFrameBocLkOnRoom::Btn_RMenuClick() {
    // A missing own user counts as one without the manager's rights.
    const TKXGoUserInfo* self = host().selfUser();
    roomMenus_->popup(self && self->ustype_CanMnyZKCntRm(), *Btn_RMenu, kManagerMenuRise, kMenuRise);
}

// Goes through the action, so that the callback given in ini_Menus remains the one place from
// which this request is sent.
void TFrameBocLkOnRoom::Mnu_RmNotRmdClick() { Mnu_RmNotRmd->trigger(); }

// The fit comes after the panel has been made visible, because a hidden panel's size need not
// match the space it gets. When hiding there is nothing to fit. The method needs the menus and the
// small board's manager to exist.
void TFrameBocLkOnRoom::show_SmallBoard(bool show) {
    Panel_BocBdBase->setVisible(show);
    roomMenus_->mark_SmallBoard(show);
    if (show) Boc_SmallBdMng().set_Resize();
}
