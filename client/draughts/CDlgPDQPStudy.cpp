/*
 * Builds the draughts study window and turns its buttons, labels and menu into calls on the study
 * manager PdCtrl_Mnger_, which holds the record and the current mode. Loads end in afterLoad, and
 * mode changes are followed by refreshControls, which derives the enabled buttons from Mng_Mode
 * alone. Diagrams and saved files are made from objects the manager creates for the current
 * position or record; the host sends the diagrams on to a room, the hall or a group. The controls
 * and the manager must exist before any of the public calls, so the constructor builds them all.
 */
#include "CDlgPDQPStudy.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "CKXPDMoveGrid.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/BoundedFile.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTextEdit>
#include "client/controls/CKXPlainLabel.h"

namespace draughts {

namespace {

constexpr int kClientW = 860;
constexpr int kClientH = 640;
constexpr int kBoardSide = 560;
constexpr int kToolColumn = 32;
// The right column starts at 560 + 32 + 12 = 604 and is 860 - 604 - 6 = 250 wide.
constexpr int kRightX = kBoardSide + kToolColumn + 12;
constexpr int kRightW = kClientW - kRightX - 6;
constexpr int kBottomY = kBoardSide + 8;
constexpr int kMessageSeconds = 20;
// A local file shorter than this is refused before the manager gets to load it.
constexpr int kMinFileBytes = 10;
// A group id below this counts as no group: with 399 the group entry is disabled and nothing is
// sent, with 400 both work.
constexpr qint32 kFirstGroupId = 400;

// Passed to button() as an int; any value other than the two light skins gives the dark one.
enum Skin { LightA, LightB, Dark };

const QColor kMaroon(128, 0, 0);

// The label has no click handling here; its clicks arrive through the dialog's eventFilter, so the
// caller must install that on it. Plain text format keeps markup in a caption from being
// interpreted.
QLabel* clickableLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new TKXPlainLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

TDlgPDQPStudy::TDlgPDQPStudy(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXPDStudyDlgHost& host,
                             const TKXPDShowServices& services, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), services_(services) {
    setObjectName(QStringLiteral("TDlgPDQPStudy"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    resize(kClientW + 10, kClientH + 36);
    // Fixes the size set on the line before, 870 by 676, so the absolute layout below never has to
    // adapt to a user's resizing.
    setFixedSize(size());
    to_ReAlign();
    QWidget::setFont(ctx.fonts.SFT_BIG.font);
    setS_Title(ctx.text("CAP_STUDYGO"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ini_AllCtrls();
}

TDlgPDQPStudy::~TDlgPDQPStudy() = default;

TKXImgGdiBitBtn* TDlgPDQPStudy::button(QWidget* parent, const char* name, const QString& caption, int skin) {
    auto* b = new TKXImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    if (skin == LightA)
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    else if (skin == LightB)
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    else
        TKXGoDrawUtil::set_GdiBtnSkin_Dark(b, ctx().pictures, ctx().fonts.SFT_NORM, false);
    b->setCaption(caption);
    return b;
}

// Creates the controls in dependency order: the board panel, grid and info box come before the
// manager that is bound to them, and refreshControls comes last because it reads the manager's
// mode.
void TDlgPDQPStudy::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    const auto text = [this](const char* key) { return ctx().text(key); };

    Pnl_LftTop_Base = new QWidget(base);
    Pnl_LftTop_Base->setObjectName(QStringLiteral("Pnl_LftTop_Base"));
    Pnl_LftTop_Base->setGeometry(4, 4, kBoardSide + kToolColumn + 4, kBoardSide);
    Pnl_BdBase = new QWidget(Pnl_LftTop_Base);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setGeometry(0, 0, kBoardSide, kBoardSide);
    // The filter is active before the manager exists, which is why eventFilter tests
    // PdCtrl_Mnger_.
    Pnl_BdBase->installEventFilter(this);
    Pnl_BdSToolBase = new QWidget(Pnl_LftTop_Base);
    Pnl_BdSToolBase->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Pnl_BdSToolBase->setGeometry(kBoardSide + 2, 0, kToolColumn, kBoardSide);
    Btn_TrsBoard = button(Pnl_BdSToolBase, "Btn_TrsBoard", QStringLiteral("⇅"), LightB);
    Btn_TrsBoard->setToolTip(text("HINT_TRSBOARD"));
    Btn_ShowCodP = button(Pnl_BdSToolBase, "Btn_ShowCodP", QStringLiteral("#"), LightB);
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_ShowCodP->setGeometry(2, kBoardSide - 28, kToolColumn - 4, 24);
    // Stacked above the coordinate button, so that one must be placed first: it sits at y = 560 -
    // 28 = 532, this one at 532 - 24 - 8 = 500.
    Btn_TrsBoard->setGeometry(2, Btn_ShowCodP->y() - 24 - 8, kToolColumn - 4, 24);

    Pnl_BotBase = new QWidget(base);
    Pnl_BotBase->setObjectName(QStringLiteral("Pnl_BotBase"));
    Pnl_BotBase->setGeometry(4, kBottomY, kBoardSide + kToolColumn + 4, kClientH - kBottomY - 4);
    Pnl_ToolBase = new QWidget(Pnl_BotBase);
    Pnl_ToolBase->setObjectName(QStringLiteral("Pnl_ToolBase"));
    int x = 0;
    // Lays widgets from left to right and moves x on by the width plus a gap of 4. Four buttons of
    // 36 take x to 160, the extra gap to 166, and five of 72 to 546, which becomes the panel's
    // width.
    const auto place = [&x](QWidget* w, int width, int y = 4) {
        w->setGeometry(x, y, width, 26);
        x += width + 4;
    };
    SBtn_goStart = button(Pnl_ToolBase, "SBtn_goStart", QStringLiteral("◀◀"), LightB);
    SBtn_goPres = button(Pnl_ToolBase, "SBtn_goPres", QStringLiteral("◀"), LightB);
    SBtn_goNext = button(Pnl_ToolBase, "SBtn_goNext", QStringLiteral("▶"), LightB);
    SBtn_goEnd = button(Pnl_ToolBase, "SBtn_goEnd", QStringLiteral("▶▶"), LightB);
    SBtn_goStart->setToolTip(text("HINT_GOSTART"));
    SBtn_goPres->setToolTip(text("HINT_GOPRES"));
    SBtn_goNext->setToolTip(text("HINT_GONEXT"));
    SBtn_goEnd->setToolTip(text("HINT_GOEND"));
    for (TKXImgGdiBitBtn* b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd}) place(b, 36);
    x += 6;
    Btn_Study = button(Pnl_ToolBase, "Btn_Study", text("CAP_STUDYPAUSE"), LightA);
    Btn_Restore = button(Pnl_ToolBase, "Btn_Restore", text("CAP_STUDYRESTORE"), LightA);
    Btn_SaveSGF = button(Pnl_ToolBase, "Btn_SaveSGF", text("CAP_SGFSAVE"), LightA);
    // The button opens a local record, so its caption says so.
    Btn_ClearMark = button(Pnl_ToolBase, "Btn_ClearMark", text("CAP_PD_OPENQP"), LightB);
    Btn_ClearSGF = button(Pnl_ToolBase, "Btn_ClearSGF", text("CAP_NEWINIBOARD"), LightB);
    for (TKXImgGdiBitBtn* b : {Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearMark, Btn_ClearSGF}) place(b, 72);
    const int row2 = 34;
    ChkBox_Add = new QCheckBox(Pnl_ToolBase);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    ChkBox_Add->setGeometry(0, row2 + 4, 18, 18);
    Lbl_AddStn = clickableLabel(Pnl_ToolBase, "Lbl_AddStn", text("CAP_PD_ADDST"));
    QFont bold = ctx().fonts.SFT_NORM.font;
    bold.setBold(true);
    Lbl_AddStn->setFont(bold);
    QPalette maroon = Lbl_AddStn->palette();
    maroon.setColor(QPalette::WindowText, kMaroon);
    Lbl_AddStn->setPalette(maroon);
    // The size must be taken after the bold font is set, because the sound check box is placed
    // from this label's width.
    Lbl_AddStn->adjustSize();
    Lbl_AddStn->move(22, row2 + 4);
    CkBox_StSound = new QCheckBox(Pnl_ToolBase);
    CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
    CkBox_StSound->setGeometry(Lbl_AddStn->x() + Lbl_AddStn->width() + 24, row2 + 4, 18, 18);
    Lbl_SetSound = clickableLabel(Pnl_ToolBase, "Lbl_SetSound", text("CAP_STSOUND"));
    Lbl_SetSound->setFont(ctx().fonts.SFT_NORM.font);
    Lbl_SetSound->adjustSize();
    Lbl_SetSound->move(CkBox_StSound->x() + 22, row2 + 4);
    Lbl_AddStn->installEventFilter(this);
    Lbl_SetSound->installEventFilter(this);
    Pnl_ToolBase->resize(x, row2 + 28);

    Label_ScmDgm = new TKXPlainLabel(text("CAP_SCMDGMNOTE"), base);
    Label_ScmDgm->setObjectName(QStringLiteral("Label_ScmDgm"));
    Label_ScmDgm->setFont(bold);
    QPalette blue = Label_ScmDgm->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label_ScmDgm->setPalette(blue);
    Label_ScmDgm->setGeometry(kRightX, 4, kRightW, 20);
    REdIf_Scl = new QTextEdit(base);
    REdIf_Scl->setObjectName(QStringLiteral("REdIf_Scl"));
    // Pasted text loses its formatting, in keeping with the note being read back as plain text.
    REdIf_Scl->setAcceptRichText(false);
    REdIf_Scl->setGeometry(kRightX, 26, kRightW, 70);
    Btn_SdScmDgm = button(base, "Btn_SdScmDgm", text("CAP_SDSCMDGM"), Dark);
    Btn_SdScmDgm->setGeometry(kRightX + kRightW - 110, 100, 110, 26);
    REdt_QPInfo = new QTextEdit(base);
    REdt_QPInfo->setObjectName(QStringLiteral("REdt_QPInfo"));
    REdt_QPInfo->setReadOnly(true);
    REdt_QPInfo->setGeometry(kRightX, 132, kRightW, 130);
    auto* gridPanel = new QWidget(base);
    gridPanel->setGeometry(kRightX, 268, kRightW, kClientH - 272);
    StGrid_Stmv = new QTableWidget(gridPanel);
    StGrid_Stmv->setObjectName(QStringLiteral("StGrid_Stmv"));
    StGrid_Stmv->setGeometry(0, 0, gridPanel->width(), gridPanel->height());
    TKXGoDrawUtil::ini_PDStrGrid_Ctrl(StGrid_Stmv, gridPanel, ctx().fonts, kxCursor(services_.mix.CURSOR_KX));
    for (QTextEdit* e : {REdIf_Scl, REdt_QPInfo}) e->setFont(ctx().fonts.SFT_BIG.font);

    PopMnu_SdDgm_ = new QMenu(this);
    PopMnu_SdDgm_->setObjectName(QStringLiteral("PopMnu_SdDgm"));
    PMenu_ToRoom = PopMnu_SdDgm_->addAction(text("MENU_DGM_TOROOM"));
    PopMnu_SdDgm_->addSeparator();
    PMenu_ToHall = PopMnu_SdDgm_->addAction(text("MENU_DGM_TOHALL"));
    PopMnu_SdDgm_->addSeparator();
    PMenu_ToGroup = PopMnu_SdDgm_->addAction(text("MENU_DGM_TOGROUP"));

    PdCtrl_Mnger_ = std::make_unique<TKXPDQPStudyMnger>(Pnl_BdBase, services_);
    bind_QPStudyView(*PdCtrl_Mnger_, StGrid_Stmv, REdt_QPInfo);
    CkBox_StSound->setChecked(host_.stoneSoundOn());
    // Copied by hand, since setChecked does not emit clicked.
    PdCtrl_Mnger_->is_SoundAffect = CkBox_StSound->isChecked();

    connect(SBtn_goStart, &TKXImgGdiBitBtn::OnClick, this, [this] { goQP_Start(); });
    connect(SBtn_goPres, &TKXImgGdiBitBtn::OnClick, this, [this] { goQP_Pres(); });
    connect(SBtn_goNext, &TKXImgGdiBitBtn::OnClick, this, [this] { goQP_Next(); });
    connect(SBtn_goEnd, &TKXImgGdiBitBtn::OnClick, this, [this] { goQP_End(); });
    connect(Btn_Study, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_RestoreClick(); });
    connect(Btn_SaveSGF, &TKXImgGdiBitBtn::OnClick, this, [this] { save_QPToFile(); });
    connect(Btn_ClearMark, &TKXImgGdiBitBtn::OnClick, this, [this] { test_LoadLocalFile(); });
    connect(Btn_ClearSGF, &TKXImgGdiBitBtn::OnClick, this, [this] { do_CBST_NewDftGm(); });
    connect(Btn_TrsBoard, &TKXImgGdiBitBtn::OnClick, this, [this] { PdCtrl_Mnger_->to_TrsWhiteDown(); });
    connect(Btn_ShowCodP, &TKXImgGdiBitBtn::OnClick, this, [this] { PdCtrl_Mnger_->to_ChgCodDraw(); });
    connect(Btn_SdScmDgm, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_SdScmDgmClick(); });
    // The clicked signal answers only to the user. With toggled, the setChecked in refreshControls
    // would call do_CBST_StSet again.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { do_CBST_StSet(); });
    connect(CkBox_StSound, &QCheckBox::clicked, this,
            [this] { PdCtrl_Mnger_->is_SoundAffect = CkBox_StSound->isChecked(); });
    connect(PMenu_ToRoom, &QAction::triggered, this, [this] { toSndScmDgm_ToRoom(); });
    connect(PMenu_ToHall, &QAction::triggered, this, [this] { toSndScmDgm_ToHall(); });
    connect(PMenu_ToGroup, &QAction::triggered, this, [this] { toSndScmDgm_ToGroup(); });
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StGrid_StmvMouseDown(row, col); });

    // Centres the tool row, so it needs the panel's final width from above.
    doReSt_BtmTools();
    refreshControls();
}

// The bottom panel is 596 wide and the tools 546, so the row starts at x = 25.
void TDlgPDQPStudy::doReSt_BtmTools() { Pnl_ToolBase->move((Pnl_BotBase->width() - Pnl_ToolBase->width()) / 2, 0); }

void TDlgPDQPStudy::to_PaintInnerBkImg(bool) { doReSt_BtmTools(); }

void TDlgPDQPStudy::resizeEvent(QResizeEvent* event) {
    TKXDlgRpSkinIntface::resizeEvent(event);
    // Only noted here; the board is resized at its next paint event, in eventFilter.
    Is_PanelResize = true;
}

bool TDlgPDQPStudy::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Pnl_BdBase && event->type() == QEvent::Paint && Is_PanelResize && PdCtrl_Mnger_) {
        // Cleared before the resize, so a paint event that the resize brings about does not start
        // another one.
        Is_PanelResize = false;
        PdCtrl_Mnger_->to_ResizeBdSize();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_AddStn) Lbl_AddStnClick();
        if (watched == Lbl_SetSound) Lbl_SetSoundClick();
    }
    // The watched events are passed on, not swallowed, so the panel still paints and the labels
    // still get their mouse release.
    return TKXDlgRpSkinIntface::eventFilter(watched, event);
}

void TDlgPDQPStudy::closeEvent(QCloseEvent* event) {
    // The host is told before the base class handles the close.
    host_.ownerReturns();
    TKXDlgRpSkinIntface::closeEvent(event);
}

void TDlgPDQPStudy::Lbl_AddStnClick() {
    // setChecked emits no clicked signal, so the handler is called directly to have the same
    // effect as a click on the box.
    ChkBox_Add->setChecked(!ChkBox_Add->isChecked());
    do_CBST_StSet();
}

void TDlgPDQPStudy::Lbl_SetSoundClick() {
    CkBox_StSound->setChecked(!CkBox_StSound->isChecked());
    PdCtrl_Mnger_->is_SoundAffect = CkBox_StSound->isChecked();
}

void TDlgPDQPStudy::set_CanSdDgm(bool cansd) {
    is_CanDgmMsg = cansd;
    // Visibility follows the permission alone. Whether the visible button can be pressed also
    // depends on the mode, which refreshControls decides.
    Btn_SdScmDgm->setVisible(cansd);
    refreshControls();
}

void TDlgPDQPStudy::reset_GoImg() { PdCtrl_Mnger_->to_ResizeBdSize(); }

// Disables the listed controls first and then enables those of the current mode, so nothing is
// left over from the previous mode. Btn_ClearMark is not in the list, so a local record can be
// opened in every mode. Call this after whatever may change Mng_Mode or is_CanDgmMsg.
void TDlgPDQPStudy::refreshControls() {
    const qint32 mode = PdCtrl_Mnger_->Mng_Mode;
    for (QWidget* w :
         std::initializer_list<QWidget*>{SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_Study, Btn_Restore,
                                         Btn_SaveSGF, Btn_ClearSGF, Btn_SdScmDgm, StGrid_Stmv})
        w->setEnabled(false);
    const auto enable = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) w->setEnabled(true);
    };
    // The box shows the manager's real mode; if adding stones was not taken up, the tick
    // disappears again.
    ChkBox_Add->setChecked(mode == PD_MNG_ADDSTONES);
    switch (mode) {
    // While stones are being added the listed controls stay disabled; unticking the box is the way
    // back to them.
    case PD_MNG_ADDSTONES: break;
    case PD_MNG_RECORD:
        // Sending a diagram is not offered while the record itself is shown, only once a study or
        // play mode is on.
        enable({SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_Study, Btn_SaveSGF, Btn_ClearSGF, StGrid_Stmv});
        break;
    case PD_MNG_RECORD_STUDY:
        // Next and end are left out during a study; Btn_Restore takes the place of Btn_Study.
        enable({SBtn_goStart, SBtn_goPres, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark});
        if (is_CanDgmMsg) Btn_SdScmDgm->setEnabled(true);
        break;
    case PD_MNG_SETUP_PLAY:
    case PD_MNG_FREE_PLAY:
        enable({SBtn_goStart, SBtn_goPres, Btn_Study, Btn_SaveSGF, Btn_ClearSGF});
        if (is_CanDgmMsg) Btn_SdScmDgm->setEnabled(true);
        break;
    case PD_MNG_SETUP_STUDY:
    case PD_MNG_FREE_STUDY:
        enable({SBtn_goStart, SBtn_goPres, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF});
        if (is_CanDgmMsg) Btn_SdScmDgm->setEnabled(true);
        break;
    // In any other mode a new board can still be started.
    default: Btn_ClearSGF->setEnabled(true); break;
    }
}

// ---- loading ----

void TDlgPDQPStudy::afterLoad() {
    show_LoadedQP();
    refreshControls();
}

// Each load ends in afterLoad, because the new record may bring another mode and with it other
// buttons.
void TDlgPDQPStudy::load_QPPdnInfo(const QString& pdstr) {
    PdCtrl_Mnger_->LoadQp_PdnStr(pdstr);
    afterLoad();
}

void TDlgPDQPStudy::load_QPPdnInfo(const TKXPDQiPu& qpifobj) {
    PdCtrl_Mnger_->LoadQp_PdnObj(qpifobj);
    afterLoad();
}

void TDlgPDQPStudy::load_QPPdnInfo(const TKXOrvanSmcDgm& dgmobj) {
    load_QPPdnInfo(dgmobj.sdgm_qpinfo);
    // Shown as plain text, so markup in a received note appears literally. The note lands in the
    // box that diagram() reads, so it goes along if the user sends a diagram without editing it.
    REdIf_Scl->setPlainText(dgmobj.sdgm_note);
}

void TDlgPDQPStudy::test_LoadLocalFile() {
    QString name;
    if (!doShowDlg_OpenFile(services_.recordFolder, QString::fromLatin1(PD_PDN_FILTER), QString::fromLatin1(PD_PDN_EXT),
                            name))
        return;
    // This read only checks the file: at most PDN_MAX_CHARS * 4 bytes are accepted, and the bytes
    // are then dropped, as the manager loads the file by its name.
    const platform::BoundedRead read = platform::readBoundedFile(name, PDN_MAX_CHARS * 4);
    if (!read.ok() || read.bytes.size() < kMinFileBytes) {
        // The record already shown stays in place; only a red line is added to the info box.
        append_QPInfo(ctx().text("ERR_SGFERROR"), Qt::red);
        return;
    }
    PdCtrl_Mnger_->LoadQp_LocalFile(name);
    afterLoad();
}

// ---- study, set-up and standard boards ----

void TDlgPDQPStudy::Btn_StudyClick() {
    // The buttons change only when the manager reports that the study began; Btn_RestoreClick does
    // the same for its end.
    if (PdCtrl_Mnger_->goQP_Study_Begin()) refreshControls();
}

void TDlgPDQPStudy::Btn_RestoreClick() {
    if (PdCtrl_Mnger_->goQP_Study_Over()) refreshControls();
}

void TDlgPDQPStudy::do_CBST_NewDftGm() {
    PdCtrl_Mnger_->doCBd_NewDftGm();
    refreshControls();
}

void TDlgPDQPStudy::do_CBST_StSet() {
    set_AddStones(ChkBox_Add->isChecked(), ctx().text("MSG_PD_ADDSTNT"));
    // Also brings the check box back in line with the mode the manager ended up in.
    refreshControls();
}

// ---- saving ----

void TDlgPDQPStudy::save_QPToFile() {
    // The record object belongs to this function and is freed on every return; null means there is
    // nothing to save.
    const std::unique_ptr<TKXPDQiPu> qp = PdCtrl_Mnger_->crt_NowMndQPObj();
    if (!qp) {
        Show_NPMsgDlg(ctx().text("ERR_NOSGFINFOTOSAVE"), kMessageSeconds);
        return;
    }
    // Lowered so that this window does not cover the file dialog or the overwrite question.
    // Cancelling and a failed save both run on to the line that raises it again, so a return added
    // in between would leave it lowered.
    setStayOnTop(false);
    QString name;
    // The tests run in order: a cancelled dialog skips the rest, a new name is saved without
    // asking, and an existing file needs the answer 1.
    if (doShowDlg_SaveFile(services_.recordFolder, QString::fromLatin1(PD_PDN_FILTER), QString::fromLatin1(PD_PDN_EXT),
                           QString(), name) &&
        (!QFile::exists(name) || Show_NPSelDlg(ctx().text("DTT_MSG_FRPSE")) == 1)) {
        QString err;
        if (!qp->do_SaveQP_ToFileFnc(name, err)) Show_NPMsgDlg(err, kMessageSeconds);
    }
    setStayOnTop(true);
}

void TDlgPDQPStudy::setStayOnTop(bool ontop) {
    // Changing the window's flags hides it; a shown dialog stays shown.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, ontop);
    if (shown) show();
}

// ---- diagrams ----

void TDlgPDQPStudy::Btn_SdScmDgmClick() {
    // A room needs both a number above 0 and the permission flag. The hall entry has no condition
    // and stays enabled.
    PMenu_ToRoom->setEnabled(Room_Num > 0 && Is_CanDgmToRm);
    PMenu_ToGroup->setEnabled(host_.ownGroupId() >= kFirstGroupId);
    // popup returns at once; the choice arrives later through the triggered connections.
    PopMnu_SdDgm_->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
}

std::unique_ptr<TKXOrvanSmcDgm> TDlgPDQPStudy::diagram() const {
    // Line breaks are removed without a space in their place, so a note of "ab" and "cd" on two
    // lines is sent as "abcd". The result may be null, and the three senders then send nothing.
    return PdCtrl_Mnger_->crt_NowMndDgmObj(REdIf_Scl->toPlainText().remove(u'\n'));
}

void TDlgPDQPStudy::toSndScmDgm_ToRoom() {
    // Tested again because the room number may have changed while the menu was open.
    if (Room_Num <= 0) return;
    if (const auto dgm = diagram()) host_.dts_SdSmcDgm(Room_Num, *dgm);
}

void TDlgPDQPStudy::toSndScmDgm_ToHall() {
    // Hall and group share one host call; -1 in place of a group id means the hall.
    if (const auto dgm = diagram()) host_.dSnd_HGpSmcDgm(-1, *dgm);
}

void TDlgPDQPStudy::toSndScmDgm_ToGroup() {
    // Read afresh and checked at the time of sending, so the diagram goes to the group the user
    // belongs to now, not the one the menu was opened with.
    const qint32 group = host_.ownGroupId();
    if (group < kFirstGroupId) return;
    if (const auto dgm = diagram()) host_.dSnd_HGpSmcDgm(group, *dgm);
}

}  // namespace draughts
