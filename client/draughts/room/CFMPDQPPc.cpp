/*
 * Builds and drives a room for browsing a draughts record, trying variations and placing pieces.
 * The constructor lays out the widgets first, then creates the study manager on the board panel
 * and binds it to the move grid and the text box. Buttons and menu entries pass commands to the
 * manager, directly or through inherited steps. Handlers that may change the manager's mode then
 * call refresh_Controls, which reads Mng_Mode and enables the matching buttons. An event hook
 * supplies what is not taken from signals here: deferred board scaling and clicks on a label.
 */
#include "CFMPDQPPc.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "TKXPDEventHook.h"

#include "client/draughts/CKXPDMoveGrid.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace draughts {

namespace {

constexpr int kToolColumn = 30;
constexpr int kRightColumn = 250;
// Pixels by which the load menu opens above the top edge of its button: with that edge at screen
// height 700 the menu's corner is at 642.
constexpr int kMenuLift = 58;
const QColor kMaroon(128, 0, 0);

using recordroom::makeButton;

}  // namespace

// services_ is filled in the initializer list because ini_AllCtrls already needs it for the grid's
// cursor and for the manager. refresh_Controls comes last, since it reads the manager's mode and
// touches widgets that must exist by then.
TFMPDQPPc::TFMPDQPPc(TKXGoFrameHost& host, TKXPDQPPcHost& qphost, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), qphost_(qphost), services_(qphost.qpShowServices()) {
    setObjectName(QStringLiteral("TFMPDQPPc"));
    set_RoomNum(kRoomNum);
    ini_AllCtrls();
    refresh_Controls();
}

// Defaulted here and not in the header, where TKXPDEventHook is only declared: unique_ptr needs
// the complete type to delete it.
TFMPDQPPc::~TFMPDQPPc() = default;

void TFMPDQPPc::ini_AllCtrls() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(ini_BoardArea(), 1);
    left->addWidget(ini_BottomTools());
    row->addLayout(left, 1);
    row->addWidget(ini_RightColumn());

    // The manager takes Pnl_BdBase, and the binding below takes the grid and the text box, so this
    // must stay after the three layout calls above.
    PdCtrl_Mnger = std::make_unique<TKXPDQPStudyMnger>(Pnl_BdBase, services_);
    PdCtrl_Mnger->Room_ID = kRoomNum;
    bind_QPStudyView(*PdCtrl_Mnger, StGrid_Stmv, REdIf_Scl);
    // The callback uses this object and its manager. The watched widgets are children deleted
    // later by the QWidget base, so the hook goes before them, and Qt drops a destroyed filter
    // from the objects it watched.
    hook_ = std::make_unique<TKXPDEventHook>(nullptr, [this](QObject* w, QEvent* e) { return panelEvent(w, e); });
    Pnl_BdBase->installEventFilter(hook_.get());
    Lbl_AddStn->installEventFilter(hook_.get());

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    Mnu_LocalSGF = PopMn_GetSGF->addAction(text("MENU_LOCALSGF"));
    Mnu_LocalSGF->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    PopMn_GetSGF->addSeparator()->setObjectName(QStringLiteral("N1"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(text("MENU_SERVERSGF"));
    Mnu_ServerSGF->setObjectName(QStringLiteral("Mnu_ServerSGF"));

    connect(SpBtn_GoStart, &QPushButton::clicked, this, [this] { goQP_Start(); });
    connect(SpBtn_GoPres, &QPushButton::clicked, this, [this] { goQP_Pres(); });
    connect(SpBtn_GoNext, &QPushButton::clicked, this, [this] { goQP_Next(); });
    connect(SpBtn_GoEnd, &QPushButton::clicked, this, [this] { goQP_End(); });
    connect(SBtn_Study, &QPushButton::clicked, this, [this] { goQP_Study_Begin(); });
    connect(SBtn_Restore, &QPushButton::clicked, this, [this] { goQP_Study_Over(); });
    connect(SBtn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(SBtn_LoadSGF->mapToGlobal(QPoint(0, -kMenuLift))); });
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] { load_LocalQPFile(); });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { load_SrvQPList(); });
    connect(SBtn_NewGm, &QPushButton::clicked, this, [this] { do_CBST_NewDftGm(); });
    // Uses clicked, which Qt emits for user action but not for setChecked. With toggled, the
    // setChecked in refresh_Controls would start do_CBST_StSet again.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { do_CBST_StSet(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { qphost_.opt_FullScreen(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { PdCtrl_Mnger->to_TrsWhiteDown(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    // cellPressed reacts when the mouse goes down, before a release could complete a click.
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this, [this](int r, int c) { StGrid_StmvMouseDown(r, c); });
}

// The board panel has the stretch, so it takes the width that the fixed tool strip leaves.
// Widening the room by 100 pixels therefore widens the board panel and not the strip.
QWidget* TFMPDQPPc::ini_BoardArea() {
    Pnl_MBase = new QWidget(this);
    Pnl_MBase->setObjectName(QStringLiteral("Pnl_MBase"));
    auto* row = new QHBoxLayout(Pnl_MBase);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    Pnl_BdBase = new QWidget(Pnl_MBase);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(320, 320);
    row->addWidget(Pnl_BdBase, 1);

    Pnl_BdSToolBase = new QWidget(Pnl_MBase);
    Pnl_BdSToolBase->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Pnl_BdSToolBase->setFixedWidth(kToolColumn);
    auto* tools = new QVBoxLayout(Pnl_BdSToolBase);
    tools->setContentsMargins(1, 3, 1, 4);
    tools->setSpacing(8);
    Btn_FullScreenP = makeButton(Pnl_BdSToolBase, "Btn_FullScreenP", QStringLiteral("全"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    Btn_TrsBoard = makeButton(Pnl_BdSToolBase, "Btn_TrsBoard", QStringLiteral("⇅"));
    Btn_TrsBoard->setToolTip(text("HINT_TRSBOARD"));
    Btn_ShowCodP = makeButton(Pnl_BdSToolBase, "Btn_ShowCodP", QStringLiteral("#"));
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_ShowTools = makeButton(Pnl_BdSToolBase, "Btn_ShowTools", QStringLiteral("▾"));
    Btn_ShowTools->setToolTip(text("HINT_HIDETOOLBAR"));
    tools->addWidget(Btn_FullScreenP);
    // The stretch keeps the full-screen button at the top and pushes the three board buttons to
    // the bottom.
    tools->addStretch(1);
    for (QPushButton* b : {Btn_TrsBoard, Btn_ShowCodP, Btn_ShowTools}) tools->addWidget(b);
    row->addWidget(Pnl_BdSToolBase);
    return Pnl_MBase;
}

QWidget* TFMPDQPPc::ini_BottomTools() {
    Pnl_BtmTools = new QWidget(this);
    Pnl_BtmTools->setObjectName(QStringLiteral("Pnl_BtmTools"));
    auto* centre = new QHBoxLayout(Pnl_BtmTools);
    centre->setContentsMargins(0, 2, 0, 2);
    // The tools sit in an inner panel between two equal stretches, which keeps them centred
    // however wide the room is.
    Pnl_BtmTools_M = new QWidget(Pnl_BtmTools);
    Pnl_BtmTools_M->setObjectName(QStringLiteral("Pnl_BtmTools_M"));
    centre->addStretch(1);
    centre->addWidget(Pnl_BtmTools_M);
    centre->addStretch(1);
    auto* row = new QHBoxLayout(Pnl_BtmTools_M);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    SpBtn_GoStart = makeButton(Pnl_BtmTools_M, "SpBtn_GoStart", QStringLiteral("◀◀"));
    SpBtn_GoPres = makeButton(Pnl_BtmTools_M, "SpBtn_GoPres", QStringLiteral("◀"));
    SpBtn_GoNext = makeButton(Pnl_BtmTools_M, "SpBtn_GoNext", QStringLiteral("▶"));
    SpBtn_GoEnd = makeButton(Pnl_BtmTools_M, "SpBtn_GoEnd", QStringLiteral("▶▶"));
    SpBtn_GoStart->setToolTip(text("HINT_GOSTART"));
    SpBtn_GoPres->setToolTip(text("HINT_GOPRES"));
    SpBtn_GoNext->setToolTip(text("HINT_GONEXT"));
    SpBtn_GoEnd->setToolTip(text("HINT_GOEND"));
    for (QPushButton* b : {SpBtn_GoStart, SpBtn_GoPres, SpBtn_GoNext, SpBtn_GoEnd}) {
        b->setFlat(true);
        b->setFixedWidth(36);
        row->addWidget(b);
    }
    row->addSpacing(6);
    SBtn_Study = makeButton(Pnl_BtmTools_M, "SBtn_Study", text("CAP_STUDYPAUSE"));
    SBtn_Restore = makeButton(Pnl_BtmTools_M, "SBtn_Restore", text("CAP_STUDYRESTORE"));
    SBtn_LoadSGF = makeButton(Pnl_BtmTools_M, "SBtn_LoadSGF", text("CAP_LOADSGFFILE"));
    SBtn_NewGm = makeButton(Pnl_BtmTools_M, "SBtn_NewGm", text("CAP_NEWINIBOARD"));
    for (QPushButton* b : {SBtn_Study, SBtn_Restore, SBtn_LoadSGF, SBtn_NewGm}) row->addWidget(b);
    row->addSpacing(6);
    ChkBox_Add = new QCheckBox(Pnl_BtmTools_M);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    row->addWidget(ChkBox_Add);
    // The caption is a separate label, not the check box's own text, so it can have its own font,
    // colour and cursor. Its clicks therefore do not reach the box by themselves; the event hook
    // brings them to Lbl_AddStnClick.
    Lbl_AddStn = new TKXPlainLabel(text("CAP_PD_ADDST"), Pnl_BtmTools_M);
    Lbl_AddStn->setObjectName(QStringLiteral("Lbl_AddStn"));
    Lbl_AddStn->setTextFormat(Qt::PlainText);
    Lbl_AddStn->setCursor(Qt::PointingHandCursor);
    QFont bold = Lbl_AddStn->font();
    bold.setBold(true);
    Lbl_AddStn->setFont(bold);
    // Works on a copy, as palette() returns a const reference; the change takes effect with
    // setPalette.
    QPalette maroon = Lbl_AddStn->palette();
    maroon.setColor(QPalette::WindowText, kMaroon);
    Lbl_AddStn->setPalette(maroon);
    row->addWidget(Lbl_AddStn);
    return Pnl_BtmTools;
}

// The text box and the grid carry stretches 2 and 3, so they share the height left by the fixed
// parts: of 500 spare pixels about 200 go to the text and 300 to the moves.
QWidget* TFMPDQPPc::ini_RightColumn() {
    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Pnl_RightBase"));
    right->setFixedWidth(kRightColumn);
    auto* col = new QVBoxLayout(right);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    Pnl_QPIfCap_Base = new QWidget(right);
    Pnl_QPIfCap_Base->setObjectName(QStringLiteral("Pnl_QPIfCap_Base"));
    auto* cap = new QHBoxLayout(Pnl_QPIfCap_Base);
    cap->setContentsMargins(0, 0, 0, 0);
    auto* capLabel = new TKXPlainLabel(text("CAP_SGFINFO"), Pnl_QPIfCap_Base);
    capLabel->setObjectName(QStringLiteral("Label_QPBsInfo"));
    cap->addWidget(capLabel, 1);
    cap->addWidget(makeButton(Pnl_QPIfCap_Base, "Btn_ClrInfo", text("CAP_CLRMEMOINFO")));
    // A hidden widget takes no space in the layout, so the text box moves up to the top of the
    // column.
    Pnl_QPIfCap_Base->hide();
    col->addWidget(Pnl_QPIfCap_Base);
    REdIf_Scl = new QTextEdit(right);
    REdIf_Scl->setObjectName(QStringLiteral("REdIf_Scl"));
    REdIf_Scl->setReadOnly(true);
    col->addWidget(REdIf_Scl, 2);
    auto* dgm = new QWidget(right);
    dgm->setObjectName(QStringLiteral("Panel_QPDgmInfo"));
    auto* dgmLayout = new QVBoxLayout(dgm);
    dgmLayout->setContentsMargins(0, 0, 0, 0);
    WB_GMVaryMsg = new QTextBrowser(dgm);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    dgmLayout->addWidget(WB_GMVaryMsg);
    dgm->setFixedHeight(60);
    col->addWidget(dgm);
    auto* grid = new QWidget(right);
    grid->setObjectName(QStringLiteral("Pnl_PdnMvBs"));
    StGrid_Stmv = crt_PDMoveGrid(grid, services_.mix.CURSOR_KX);
    col->addWidget(grid, 3);
    auto* buttons = new QHBoxLayout;
    Btn_RStudy = makeButton(right, "Btn_RStudy", text("CAP_STUDYGO"));
    Btn_RExtRoom = makeButton(right, "Btn_RExtRoom", text("CAP_EXITROOM"));
    Btn_RMenu = makeButton(right, "Btn_RMenu", text("CAP_SGFSAVE"));
    // Only leaving the room has an action here.
    Btn_RStudy->setEnabled(false);
    Btn_RMenu->setEnabled(false);
    for (QPushButton* b : {Btn_RStudy, Btn_RExtRoom, Btn_RMenu}) buttons->addWidget(b);
    col->addLayout(buttons);
    return right;
}

// ---- frame operations

void TFMPDQPPc::reset_GoImg(const TKXGoResourceMIX&) { PdCtrl_Mnger->to_ResizeBdSize(); }

void TFMPDQPPc::set_StoneSoundAffect(bool issd) { PdCtrl_Mnger->is_SoundAffect = issd; }

QString TFMPDQPPc::get_FrameTitleInfo() const { return text("QP_QPAPPC"); }

void TFMPDQPPc::exit_Room() {
    // Full screen is left before the room asks to be closed. opt_FullScreen is the same call the
    // full-screen button makes, so the test keeps leaving the room from switching full screen on.
    if (qphost_.isFullScreen()) qphost_.opt_FullScreen();
    post_CloseRoom(false);
}

bool TFMPDQPPc::panelEvent(QObject* watched, QEvent* event) {
    if (watched == Pnl_BdBase) {
        // A resize only sets a mark; the scaling waits for the next paint. Three resizes followed
        // by one paint thus cost one to_ResizeBdSize.
        if (event->type() == QEvent::Resize) Is_PanelResize = true;
        if (event->type() == QEvent::Paint && Is_PanelResize) {
            // Cleared before the call, so a resize raised during the scaling sets the mark again
            // for the next paint and is not lost.
            Is_PanelResize = false;
            PdCtrl_Mnger->to_ResizeBdSize();
        }
    } else if (watched == Lbl_AddStn && event->type() == QEvent::MouseButtonRelease) {
        Lbl_AddStnClick();
    }
    // False is the filter answer that lets the widget still handle the event; the panel must go on
    // to paint itself.
    return false;
}

// ---- controls by the board's mode

void TFMPDQPPc::refresh_Controls() {
    const qint32 mode = PdCtrl_Mnger->Mng_Mode;
    // Everything that depends on the mode is switched off first, so the cases below name just what
    // to enable and nothing stays on from the previous mode. The list type is spelled out because
    // the buttons and the table have different pointer types.
    for (QWidget* w : std::initializer_list<QWidget*>{SBtn_Study, SBtn_Restore, SpBtn_GoStart, SpBtn_GoPres,
                                                      SpBtn_GoNext, SpBtn_GoEnd, StGrid_Stmv})
        w->setEnabled(false);
    const auto enable = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) w->setEnabled(true);
    };
    // The box follows the manager's real mode: a tick for a change that did not take place is
    // removed here.
    ChkBox_Add->setChecked(mode == PD_MNG_ADDSTONES);
    switch (mode) {
    case PD_MNG_RECORD:
        // Browsing a record allows six of the seven controls; restoring has no meaning until a
        // study has begun.
        enable({SBtn_Study, SpBtn_GoStart, SpBtn_GoPres, SpBtn_GoNext, SpBtn_GoEnd, StGrid_Stmv});
        break;
    case PD_MNG_RECORD_STUDY:
    case PD_MNG_SETUP_STUDY:
    // During a study the user may step back or restore, but the forward buttons and the record's
    // grid stay off.
    case PD_MNG_FREE_STUDY: enable({SBtn_Restore, SpBtn_GoStart, SpBtn_GoPres}); break;
    case PD_MNG_SETUP_PLAY:
    case PD_MNG_FREE_PLAY: enable({SBtn_Study, SpBtn_GoStart, SpBtn_GoPres}); break;
    // Other modes, such as PD_MNG_ADDSTONES, leave the seven controls disabled.
    default: break;
    }
}

void TFMPDQPPc::Btn_ShowToolsClick() {
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
    // while a parent is not shown. With the bar open, show becomes false, the bar closes and the
    // button offers to bring it back.
    const bool show = Pnl_BtmTools->isHidden();
    Pnl_BtmTools->setVisible(show);
    Btn_ShowTools->setText(show ? QStringLiteral("▾") : QStringLiteral("▴"));
    Btn_ShowTools->setToolTip(text(show ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
}

// ---- loading

void TFMPDQPPc::after_Load() {
    show_LoadedQP();
    refresh_Controls();
}

void TFMPDQPPc::load_SrvQPStr(const QString& pdnstr) {
    // The record must be in the manager before after_Load runs, as the view and the buttons are
    // then brought up to date from it.
    PdCtrl_Mnger->LoadQp_PdnStr(pdnstr);
    after_Load();
}

void TFMPDQPPc::load_LocalQPFile() {
    const qint32 remembered = PdCtrl_Mnger->qp_errcode;
    // -99 marks that no result has been recorded yet. If it is still there after the call, the
    // load ended without one: the former code, say 0, is put back and the displayed record is left
    // alone. A different code, an error included, goes on to after_Load.
    PdCtrl_Mnger->qp_errcode = -99;
    PdCtrl_Mnger->LoadQp_LocalFile();
    if (PdCtrl_Mnger->qp_errcode == -99) {
        PdCtrl_Mnger->qp_errcode = remembered;
        refresh_Controls();
        return;
    }
    after_Load();
}

// ---- study, set-up and the standard board

bool TFMPDQPPc::goQP_Study_Begin() {
    // When the manager refuses, the buttons stay as they are and the caller gets false.
    if (!PdCtrl_Mnger->goQP_Study_Begin()) return false;
    refresh_Controls();
    return true;
}

bool TFMPDQPPc::goQP_Study_Over() {
    if (!PdCtrl_Mnger->goQP_Study_Over()) return false;
    refresh_Controls();
    return true;
}

void TFMPDQPPc::do_CBST_NewDftGm() {
    PdCtrl_Mnger->doCBd_NewDftGm();
    refresh_Controls();
}

void TFMPDQPPc::Lbl_AddStnClick() {
    // Changing the box in code emits no clicked signal, so the set-up step has to be called
    // explicitly below.
    ChkBox_Add->setChecked(!ChkBox_Add->isChecked());
    do_CBST_StSet();
}

void TFMPDQPPc::do_CBST_StSet() {
    // Asks the manager's side for the state the box shows. The refresh afterwards sets the box
    // from the resulting mode, whether or not the request succeeded.
    set_AddStones(ChkBox_Add->isChecked(), text("MSG_PD_ADDSTNT"));
    refresh_Controls();
}

}  // namespace draughts
