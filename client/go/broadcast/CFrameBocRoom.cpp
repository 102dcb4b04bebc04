/*
 * Runs the room of the user who comments on a broadcast. A navigation button makes the step on
 * Boc_BdMng_ and hands the index reached to chg_NowStIdx, which brings the commentary to it. The
 * manager's Now_Mod separates following and browsing from study, and upd_BocCtrlState enables the
 * controls by it, so it has to run after a change of mode. In study the board and its note can be
 * sent as a diagram: to_uploadGMStudy locks the note until on_BocDgmAdded opens it again. The room
 * is left either by a pause or by ending the broadcast, and closing_ lets just one of them
 * through.
 */
#include "CFrameBocRoom.h"

#include "TKXGoBocGameText.h"

#include "client/controls/NamedChild.h"
#include "client/controls/WebPane.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/room/TKXBocRoomMenus.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/room/TKXRoomChatLine.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "client/controls/TKXPanelResizeWatch.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kRightWidth = 322;
constexpr int kSmallBoardHeight = 250;
constexpr int kCallImpolite = 2;
constexpr int kManagerMenuRise = 42;
constexpr int kMenuRise = 68;
const QColor kNoteCaption(128, 0, 0);

// The circle starts at 1.5 and is 15 wide, so it ends at 16.5 and leaves 1.5 pixels on each side
// of the 18. The outline, one pixel wide, thus stays inside the picture and is not cut off.
QPixmap stoneIcon(bool black) {
    QPixmap pix(18, 18);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(black ? Qt::black : Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    return pix;
}

}  // namespace

// The controls come first, as the bet strip and both board managers are built on their panels. The
// buttons are connected after the managers exist, because the handlers use them without a test.
TFrameBocRoom::TFrameBocRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                             TKXGoBocRoomHost& bocHost, QWidget* parent)
    : TKXGoBocRoomFrame(host, playHost, socialHost, bocHost, parent) {
    setObjectName(QStringLiteral("TFrameBocRoom"));
    setMinimumSize(640, 480);
    ini_AllCtrls();
    do_RmBet_IniCtrl(Panel_Bet, nullptr);
    const TKXGoShowServices services{host.langTexts(), bocHost.queryBoxes(), bocHost.soundOutput()};
    crt_SmallBoard(Panel_BocBd, services);
    // upd_BocCtrlState and sync_MarkBox read this manager without testing for null, so nothing
    // that reaches them may run before this line.
    Boc_BdMng_ = std::make_unique<TKXGoBocPSDMng>(Panel_LftTopBase, bocHost.resourceMix(), kBoardLines, services,
                                                  bocHost.goTrsBean());
    // These buttons are placed by hand from the panel's size, so they have to be moved whenever it
    // changes.
    new TKXPanelResizeWatch(*Panel_LftTopBase, [this](QSize) { placeBoardButtons(); });
    // The own user comments: its row stays first, and its user menu is
    // the room owner's.
    add_user(host.selfUser(), false);
    set_RmOwnerUser(host.selfUser());
    connect_Ctrls();
    set_CanChat(playHost.can_ChatAll());
    upd_BocCtrlState();
    show_GmInfoLines();
}

TFrameBocRoom::~TFrameBocRoom() = default;

// ---- controls

void TFrameBocRoom::ini_AllCtrls() {
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    Panel_LeftBase = named<QWidget>(this, "Panel_LeftBase");
    auto* left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    Panel_LftTopBase = named<QWidget>(Panel_LeftBase, "Panel_LftTopBase");
    Panel_LftTopBase->setMinimumSize(300, 300);
    left->addWidget(Panel_LftTopBase, 1);
    // ini_ToolBar creates Panel_LftBtmBase, which makeToolsButton dereferences below; the tool bar
    // therefore has to be built before that button.
    left->addWidget(ini_ToolBar());
    const recordroom::BoardButtons edge = recordroom::makeBoardButtons(*Panel_LftTopBase, host().langTexts());
    Btn_FullScreenP = edge.fullScreen;
    Btn_ShowCodP = edge.showCod;
    Btn_ShowTools = recordroom::makeToolsButton(*Panel_LftTopBase, *Panel_LftBtmBase, host().langTexts());
    whole->addWidget(Panel_LeftBase, 1);
    whole->addWidget(ini_RightColumn());
    ini_Menus();
}

QWidget* TFrameBocRoom::ini_ToolBar() {
    Panel_LftBtmBase = named<QWidget>(Panel_LeftBase, "Panel_LftBtmBase");
    auto* outer = new QHBoxLayout(Panel_LftBtmBase);
    outer->setContentsMargins(4, 2, 4, 2);
    Panel_LBTlsBase = named<QWidget>(Panel_LftBtmBase, "Panel_LBTlsBase");
    outer->addStretch(1);
    outer->addWidget(Panel_LBTlsBase);
    outer->addStretch(1);

    const recordroom::StepButtons steps = recordroom::makeStepButtons(*Panel_LBTlsBase, host().langTexts());
    steps.assignTo(Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump);
    const auto button = [this](const char* name, const char* key) {
        auto* b = named<QPushButton>(Panel_LBTlsBase, name);
        b->setText(text(key));
        return b;
    };
    Btn_Study = button("Btn_Study", "CAP_STUDYPAUSE");
    Btn_Restore = button("Btn_Restore", "CAP_STUDYRESTORE");
    ChkBox_Add = named<QCheckBox>(Panel_LBTlsBase, "ChkBox_Add");
    ChkBox_Add->setText(text("BOC_ADDCHART"));
    Btn_ClrMark = button("Btn_ClrMark", "CAP_CLEARMARK");
    Label_VryDgmNoteCap = named<TKXPlainLabel>(Panel_LBTlsBase, "Label_VryDgmNoteCap");
    Label_VryDgmNoteCap->setText(text("BOC_VRYDGMNTCAP"));
    Label_VryDgmNoteCap->setStyleSheet(QStringLiteral("color:%1;").arg(kNoteCaption.name()));
    Memo_GmVaryText = named<QPlainTextEdit>(Panel_LBTlsBase, "Memo_GmVaryText");
    Memo_GmVaryText->setFixedHeight(44);
    // Keeps the note within kMaxNote characters by cutting its end: three characters too many lose
    // the last three, even if the new ones were typed in the middle. setPlainText emits
    // textChanged again, but the second run finds exactly kMaxNote characters and stops, so there
    // is no endless loop.
    connect(Memo_GmVaryText, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_GmVaryText->toPlainText();
        if (t.size() > kMaxNote) Memo_GmVaryText->setPlainText(t.left(kMaxNote));
    });
    Btn_UpChange = button("Btn_UpChange", "BOC_UPBOCSTDY");

    auto* rows = new QVBoxLayout(Panel_LBTlsBase);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    // Lays out one line of tools. A widget named as stretched takes the spare width; without one,
    // an empty stretch at the end takes it and keeps the widgets together on the left.
    const auto row = [rows](std::initializer_list<QWidget*> widgets, QWidget* stretched) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets) line->addWidget(w, w == stretched ? 1 : 0);
        if (!stretched) line->addStretch(1);
        rows->addLayout(line);
    };
    row({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump}, nullptr);
    row({Btn_Study, Btn_Restore, ChkBox_Add, Btn_ClrMark}, nullptr);
    row({Label_VryDgmNoteCap, Memo_GmVaryText, Btn_UpChange}, Memo_GmVaryText);
    return Panel_LftBtmBase;
}

QWidget* TFrameBocRoom::ini_RightColumn() {
    Panel_RightBase = named<QWidget>(this, "Panel_RightBase");
    Panel_RightBase->setFixedWidth(kRightWidth);
    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(2, 2, 2, 2);
    right->setSpacing(3);

    Panel_BocBdBase = named<QWidget>(Panel_RightBase, "Panel_BocBdBase");
    auto* smallBase = new QVBoxLayout(Panel_BocBdBase);
    smallBase->setContentsMargins(0, 0, 0, 0);
    Panel_BocBd = named<QWidget>(Panel_BocBdBase, "Panel_BocBd");
    Panel_BocBd->setFixedHeight(kSmallBoardHeight);
    smallBase->addWidget(Panel_BocBd);
    right->addWidget(Panel_BocBdBase);

    PageControl1 = named<QTabWidget>(Panel_RightBase, "PageControl1");
    TbSht_GM = named<QWidget>(PageControl1, "TbSht_GM");
    auto* gm = new QVBoxLayout(TbSht_GM);
    gm->setContentsMargins(0, 0, 0, 0);
    Panel_Bet = named<QWidget>(TbSht_GM, "Panel_Bet");
    Panel_Bet->hide();
    gm->addWidget(Panel_Bet);
    // The commentary pane comes from the base class, as do the user list, the chat, the players'
    // names and the game's information placed below. This method only arranges them in the tabs.
    gm->addWidget(WB_GMVaryMsg, 1);
    TbSht_RM = named<QWidget>(PageControl1, "TbSht_RM");
    auto* users = new QVBoxLayout(TbSht_RM);
    users->setContentsMargins(0, 0, 0, 0);
    users->setSpacing(2);
    users->addWidget(ListView_RoomUser, 2);
    users->addWidget(WB_ChatInfo, 3);
    users->addWidget(Panel_RmInfoBottom);
    TbSht_GmInfo = named<QWidget>(PageControl1, "TbSht_GmInfo");
    auto* info = new QGridLayout(TbSht_GmInfo);
    info->setContentsMargins(4, 4, 4, 4);
    const auto stone = [this](const char* name, bool black) {
        auto* l = named<TKXPlainLabel>(TbSht_GmInfo, name);
        l->setPixmap(stoneIcon(black));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    info->addWidget(stone("ImgStone_F", true), 0, 0);
    info->addWidget(stone("ImgStone_S", false), 0, 1);
    info->addWidget(Label_BlackName, 1, 0);
    info->addWidget(Label_WhiteName, 1, 1);
    // The information spans both player columns, and its row takes the spare height, so the stones
    // and names stay at the top.
    info->addWidget(Memo_GmInfo, 2, 0, 1, 2);
    info->setRowStretch(2, 1);
    PageControl1->addTab(TbSht_GM, text("CAP_GMINFOHINT"));
    PageControl1->addTab(TbSht_RM, text("CAP_RMINFOHINT"));
    PageControl1->addTab(TbSht_GmInfo, text("BOC_GMCLRINFO"));
    right->addWidget(PageControl1, 1);

    const auto button = [this](const char* name, const char* key) {
        auto* b = named<QPushButton>(Panel_RightBase, name);
        b->setText(text(key));
        return b;
    };
    Btn_ROrbit = button("Btn_ROrbit", "CAP_ORBITJUDGE");
    Btn_RShowNum = button("Btn_RShowNum", "CAP_SHOWNUM");
    Btn_RStudy = button("Btn_RStudy", "BOC_QPSTUDY");
    Btn_RMenu = button("Btn_RMenu", "CAP_MENU");
    Btn_RExtRoom = button("Btn_RExtRoom", "CAP_EXITROOM");
    auto* tools = new QGridLayout;
    tools->setSpacing(3);
    tools->addWidget(Btn_ROrbit, 0, 0);
    tools->addWidget(Btn_RShowNum, 0, 1);
    tools->addWidget(Btn_RStudy, 0, 2);
    tools->addWidget(Btn_RMenu, 1, 0);
    tools->addWidget(Btn_RExtRoom, 1, 1, 1, 2);
    right->addLayout(tools);
    return Panel_RightBase;
}

void TFrameBocRoom::ini_Menus() {
    const auto item = [this](QMenu* menu, const char* name, const char* key) {
        return recordroom::makeMenuItem(*menu, name, text(key));
    };
    // The callbacks are matched by position: small board, revoking, calling a manager, saving.
    // Those without a parameter could be swapped without the compiler noticing. The menu's
    // pointers are then copied into the room's own members.
    roomMenus_ = new TKXBocRoomMenus(*this, host().langTexts(),
                                     {[this](bool show) { show_SmallBoard(show); }, [this] { Mnu_RmNotRmdClick(); },
                                      [this] { Menu_RmImpoliteClick(); }, [this] { Menu_SaveSGFClick(); }});
    R_UsOptMenu = roomMenus_->R_UsOptMenu;
    Menu_RmImpolite = roomMenus_->Menu_RmImpolite;
    Menu_SaveSGF = roomMenus_->Menu_SaveSGF;
    PMnu_RmMenu = roomMenus_->PMnu_RmMenu;
    Mnu_ShowSmallBD = roomMenus_->Mnu_ShowSmallBD;
    Mnu_HideSmallBD = roomMenus_->Mnu_HideSmallBD;
    Mnu_RmNotRmd = roomMenus_->Mnu_RmNotRmd;
    // The small board is visible from the start in this room, and the menu's marks have to say so.
    roomMenus_->mark_SmallBoard(true);

    // The menu behind the exit button. Its two items stand for the two ways of leaving, and
    // Btn_RExtRoomClick decides before each popup which of them can be chosen.
    PMU_ExtRm = named<QMenu>(this, "PMU_ExtRm");
    Mnu_ExtMtnRm = item(PMU_ExtRm, "Mnu_ExtMtnRm", "BOC_EXTMTRM");
    Mnu_ExtDelRm = item(PMU_ExtRm, "Mnu_ExtDelRm", "BOC_EXTDSRM");
}

void TFrameBocRoom::connect_Ctrls() {
    // Takes handlers without parameters; Qt then drops the checked flag that clicked carries.
    const auto on = [this](QPushButton* b, void (TFrameBocRoom::*slot)()) {
        connect(b, &QPushButton::clicked, this, slot);
    };
    on(Btn_goStart, &TFrameBocRoom::Btn_goStartClick);
    on(Btn_goPres5, &TFrameBocRoom::Btn_goPres5Click);
    on(Btn_goPres, &TFrameBocRoom::Btn_goPresClick);
    on(Btn_goNext, &TFrameBocRoom::Btn_goNextClick);
    on(Btn_goNext5, &TFrameBocRoom::Btn_goNext5Click);
    on(Btn_goEnd, &TFrameBocRoom::Btn_goEndClick);
    on(Btn_goJump, &TFrameBocRoom::Btn_goJumpClick);
    on(Btn_Study, &TFrameBocRoom::Btn_StudyClick);
    on(Btn_Restore, &TFrameBocRoom::Btn_RestoreClick);
    on(Btn_ClrMark, &TFrameBocRoom::Btn_ClrMarkClick);
    on(Btn_UpChange, &TFrameBocRoom::to_uploadGMStudy);
    on(Btn_ROrbit, &TFrameBocRoom::Btn_ROrbitClick);
    on(Btn_RShowNum, &TFrameBocRoom::Btn_RShowNumClick);
    on(Btn_RStudy, &TFrameBocRoom::Btn_RStudyClick);
    on(Btn_RMenu, &TFrameBocRoom::Btn_RMenuClick);
    on(Btn_RExtRoom, &TFrameBocRoom::Btn_RExtRoomClick);
    // Connected to clicked and not to toggled: sync_MarkBox sets the box from code, which emits
    // toggled but not clicked, so the handler does not call itself through it.
    connect(ChkBox_Add, &QCheckBox::clicked, this, &TFrameBocRoom::ChkBox_AddClick);
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Boc_BdMng_->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });
    connect(Edit_GoJump, &QLineEdit::returnPressed, this, &TFrameBocRoom::Btn_goJumpClick);
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, &TFrameBocRoom::extRm_BocPause);
    connect(Mnu_ExtDelRm, &QAction::triggered, this, &TFrameBocRoom::extRm_BocOver);
}

// A panel of 600 by 500 puts the full screen button at (580, 3), the tools button at (580, 480)
// and the coordinates button 25 pixels above that, at (580, 455). Raising them keeps them over
// other children of the panel.
void TFrameBocRoom::placeBoardButtons() {
    const int w = Panel_LftTopBase->width();
    const int h = Panel_LftTopBase->height();
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowTools->move(w - 20, h - 20);
    Btn_ShowCodP->move(w - 20, h - 45);
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP}) b->raise();
}

void TFrameBocRoom::upd_BocCtrlState() {
    const int mode = Boc_BdMng_->Now_Mod;
    // A mode outside these four leaves the controls as they are.
    if (mode != TKXGoBocPSDMng::kModNone && mode != TKXGoBocPSDMng::kModFollow && mode != TKXGoBocPSDMng::kModBrowse &&
        mode != TKXGoBocPSDMng::kModStudy)
        return;
    // Two questions decide everything below: is there a game on the board, and is it being
    // studied. The steps back and the tools need just the game, so they stay enabled during study.
    const bool game = mode != TKXGoBocPSDMng::kModNone;
    const bool study = mode == TKXGoBocPSDMng::kModStudy;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_ROrbit, Btn_RShowNum, Btn_RStudy})
        w->setEnabled(game);
    // The forward buttons and the start of a study need a game that is not being studied.
    // Btn_Study and Btn_Restore are therefore not enabled together by this method.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_goNext, Btn_goEnd, Btn_goNext5, Btn_goJump, Btn_Study})
        w->setEnabled(game && !study);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Restore, Btn_UpChange, Btn_ClrMark}) w->setEnabled(study);
    ChkBox_Add->setEnabled(study);
    sync_MarkBox();
    // The note belongs to the diagram sent from a study, so it can be written in that mode alone.
    Memo_GmVaryText->setReadOnly(!study);
}

// The manager's Mark_Mode is the truth and the box merely shows it. Whatever may change the mark
// mode has to be followed by this call, or the box would show an old state.
void TFrameBocRoom::sync_MarkBox() { ChkBox_Add->setChecked(Boc_BdMng_->Mark_Mode == TKXGoBocPSDMng::kMarkLetter); }

// ---- the frame

QString TFrameBocRoom::get_FrameTitleInfo() const {
    return gobroadcast::roomTitle(Room_Num, Boc_GmInfo, host().langTexts());
}

// ---- the relayed game

void TFrameBocRoom::ini_FstSetInfo(const GoBocOpening& opening) {
    // gm_now_mode_ is tested after ini_Opening has taken in the opening. A game that has not
    // started leaves the big board without stones and information, but the controls are brought up
    // to date in both cases.
    const QList<TKXGoStone> moves = ini_Opening(opening);
    if (gm_now_mode_ != gobroadcast::kGameNotStarted) {
        Boc_BdMng_->ini_StonesInfo(gm_now_mode_, kBoardLines, moves, 0);
        Boc_BdMng_->set_GameInfo(Boc_GmInfo);
        bocHost().update_FormCaption();
    }
    upd_BocCtrlState();
}

void TFrameBocRoom::on_BocDgmAdded() {
    // The counterpart of to_uploadGMStudy: a new diagram clears the note and opens it for the next
    // one. If the study has been left in the meantime, the note and the button are already locked
    // by upd_BocCtrlState and must stay so, hence the test.
    if (Boc_BdMng_->Now_Mod != TKXGoBocPSDMng::kModStudy) return;
    Btn_UpChange->setEnabled(true);
    Memo_GmVaryText->clear();
    Memo_GmVaryText->setReadOnly(false);
}

// ---- navigation and study

void TFrameBocRoom::Btn_goStartClick() {
    // The three steps back can also be taken during study, so they read the mark mode again
    // afterwards. Btn_goNext, Btn_goNext5 and Btn_goEnd are disabled in study and their handlers
    // do without it.
    chg_NowStIdx(Boc_BdMng_->rmw_go_Start(), false);
    sync_MarkBox();
}
void TFrameBocRoom::Btn_goPres5Click() {
    chg_NowStIdx(Boc_BdMng_->rmw_go_Pres5(), false);
    sync_MarkBox();
}
void TFrameBocRoom::Btn_goPresClick() {
    chg_NowStIdx(Boc_BdMng_->rmw_go_Pres(), false);
    sync_MarkBox();
}
void TFrameBocRoom::Btn_goNextClick() { chg_NowStIdx(Boc_BdMng_->rmw_go_Next(), false); }
void TFrameBocRoom::Btn_goNext5Click() { chg_NowStIdx(Boc_BdMng_->rmw_go_Next5(), false); }
void TFrameBocRoom::Btn_goEndClick() { chg_NowStIdx(Boc_BdMng_->rmw_go_End(), false); }

void TFrameBocRoom::Btn_goJumpClick() {
    // The optional is empty when the field gives no usable number, and then neither the board nor
    // the commentary moves.
    if (const std::optional<int> num = recordroom::jumpNumber(*Edit_GoJump))
        chg_NowStIdx(Boc_BdMng_->rmw_go_ToNum(*num), false);
}

void TFrameBocRoom::Btn_StudyClick() {
    // The manager changes its mode first, because upd_BocCtrlState derives the controls from it;
    // in the other order the buttons would keep the state of the mode just left. Btn_RestoreClick
    // follows the same order on the way back.
    Boc_BdMng_->set_Mode_ToStudy();
    upd_BocCtrlState();
}

void TFrameBocRoom::Btn_RestoreClick() {
    Boc_BdMng_->set_Mode_ToStudyOver();
    upd_BocCtrlState();
}

void TFrameBocRoom::ChkBox_AddClick() {
    // Qt has already toggled the box when this runs. The manager is told the wish, and the box is
    // then set to the mode the manager really has, which corrects it should the two differ.
    Boc_BdMng_->set_MarkMode(ChkBox_Add->isChecked());
    sync_MarkBox();
}

void TFrameBocRoom::Btn_ClrMarkClick() {
    Boc_BdMng_->rmw_clrAllMark();
    sync_MarkBox();
}

void TFrameBocRoom::to_uploadGMStudy() {
    // The manager supplies the diagram under the own user's id, and the note is added here. The
    // button and the note are locked before sending, so a second click cannot send the same study
    // again; on_BocDgmAdded unlocks them. The diagram is a local object, so the pointer passed on
    // is valid during the call only.
    TKXOrvanSmcDgm dgm = Boc_BdMng_->get_NowScmDgm(selfId());
    dgm.sdgm_note = Memo_GmVaryText->toPlainText();
    Btn_UpChange->setEnabled(false);
    Memo_GmVaryText->setReadOnly(true);
    bocHost().goTrsBean().dts_GOAppBOCMngScmDgm(Room_Num, &dgm);
}

// ---- tools

void TFrameBocRoom::Btn_RShowNumClick() { Boc_BdMng_->to_paintNum(); }

// Clicks the button itself, as connect_Ctrls connects no handler to it; makeToolsButton was given
// the tool panel when it made the button.
void TFrameBocRoom::Btn_ShowToolsClick() { Btn_ShowTools->click(); }

void TFrameBocRoom::Btn_RStudyClick() {
    // Without a record no study window opens. The window gets the record without a move index.
    if (const std::unique_ptr<TKXGoSGFInfo> record = relayed_Record())
        bocHost().toShowStudyDlg_Go(record->create_SgfString(), Room_Num, is_CanDgmMsg);
}

// ---- menus

bool TFrameBocRoom::selfManagesRooms() const {
    // A missing own user counts as one without the right, so the test for null comes first.
    const TKXGoUserInfo* self = host().selfUser();
    return self && self->ustype_CanMnyZKCntRm();
}

void TFrameBocRoom::Btn_RMenuClick() { roomMenus_->popup(selfManagesRooms(), *Btn_RMenu, kManagerMenuRise, kMenuRise); }

void TFrameBocRoom::show_SmallBoard(bool visible) {
    // The panel and the menu's marks are changed together, so that the menu agrees with what is
    // seen.
    Panel_BocBdBase->setVisible(visible);
    roomMenus_->mark_SmallBoard(visible);
}

void TFrameBocRoom::Mnu_RmNotRmdClick() { bocHost().dts_NtMngRevkBCRM(Relat_RMId, Room_Num); }

void TFrameBocRoom::Menu_RmImpoliteClick() { playHost().dotrs_USCallNTMNG(Room_Num, kCallImpolite); }

// ---- leaving

void TFrameBocRoom::Btn_RExtRoomClick() {
    // The two tests are opposites, so exactly one item can be chosen: a pause while the game is
    // not over, the end of the broadcast once it is. They are made at each click because the game
    // may have ended since the last one. The menu opens 68 pixels above the button's top edge.
    Mnu_ExtMtnRm->setEnabled(gm_now_mode_ != gobroadcast::kGameOver);
    Mnu_ExtDelRm->setEnabled(gm_now_mode_ == gobroadcast::kGameOver);
    PMU_ExtRm->popup(Btn_RExtRoom->mapToGlobal(QPoint(0, -kMenuRise)));
}

void TFrameBocRoom::extRm_BocPause() {
    // Once the room is closing, a further choice must not send a second message for it.
    // extRm_BocOver has the same guard, so a pause cannot be followed by an end or the other way
    // round.
    if (closing_) return;
    bocHost().goTrsBean().dts_GOAppBOCMngMtExtRm(Relat_RMId, Room_Num);
    close_Tab();
}

void TFrameBocRoom::extRm_BocOver() {
    // Sends the message that ends the broadcast, where extRm_BocPause sends the one that
    // interrupts it; the message goes out before the tab is closed.
    if (closing_) return;
    bocHost().goTrsBean().dts_GOAppBOCMngDelExtRm(Relat_RMId, Room_Num);
    close_Tab();
}

void TFrameBocRoom::close_Tab() {
    // Set before anything else here, so that both exits are already blocked while the full screen
    // is left and the closing is requested.
    closing_ = true;
    bocHost().leave_FullScreen();
    post_CloseRoom(false);
}
