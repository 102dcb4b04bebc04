/*
 * Builds the window of a room that shows one chess record, and ties its buttons to a board that a
 * derived class supplies. The constructor makes the widgets only; finish_SetUp later adds the
 * diagram pane, the pictures and the button actions, since these need the board. A step button
 * moves the board through step, which then hands the new move index to set_NowStIdx so that the
 * pane follows. Each way of loading a record reports the attempt, sets whether the record has
 * diagrams and ends in after_Load, which fills the memo and resets the buttons. The board's own
 * mode decides which buttons work, so set_OpeBtnsByMode has to run after whatever may change that
 * mode.
 */
#include "TKXQPPcRoomFrame.h"
#include "TKXBoardEdgeButtons.h"
#include "TKXGoRecordRoomParts.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/QPStudyBoard.h"
#include "client/controls/TKXRecordPane.h"
#include "client/controls/TKXUiContext.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/TKXSrvQPListDialog.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kRightColumn = 262;
constexpr int kBottomHeight = 46;
constexpr int kSmallButton = 18;
// Pixels by which the record menu opens above the top of its button, as the button sits at the
// lower edge of the room.
constexpr int kMenuLift = 68;
const QString kSeparator = QStringLiteral(" ==============");

constexpr int kSkinnedHeight = 24;

using Skin = void (*)(TKXImgGdiBitBtn*, const TKXSkinPictures&, const KXFont&, bool);

// A button of the skin's kind, its caption in the big font.
TKXImgGdiBitBtn* skinnedButton(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ui,
                               Skin skin) {
    auto* b = new TKXImgGdiBitBtn(parent);
    b->setObjectName(QLatin1String(name));
    skin(b, ui.pictures, ui.fonts.SFT_BIG, false);
    b->setCaption(caption);
    b->setFixedHeight(kSkinnedHeight);
    // With the Minimum policy the button's size hint is its least width, so a longer caption in
    // another language widens the button instead of being cut.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

}  // namespace

// The board cannot be touched here: studyBoard() is pure virtual, and the derived part of the
// object does not exist yet. pane_ therefore stays null until the derived constructor calls
// finish_SetUp.
TKXQPPcRoomFrame::TKXQPPcRoomFrame(TKXGoFrameHost& host, TKXQPPcRoomHost& qphost, qint32 roomNum, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), qphost_(qphost) {
    set_RoomNum(roomNum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    // The board area has the only stretch in both directions, so it takes all spare room; the
    // tools below keep their fixed height and the right column its fixed width.
    left->addWidget(ini_BoardArea(), 1);
    left->addWidget(ini_BottomTools());
    row->addLayout(left, 1);
    row->addWidget(ini_RightColumn());
}

// The panel is a child widget and lives on until the QWidget base deletes its children. Taking the
// filter off first keeps its late events away from a room that is already half destroyed.
TKXQPPcRoomFrame::~TKXQPPcRoomFrame() { Panel_BDBase->removeEventFilter(this); }

// Must run once only: a second call would make another pane and connect the buttons again, so that
// one click moved two steps.
void TKXQPPcRoomFrame::finish_SetUp(const TKXGoResourceMIX& mix) {
    Panel_BDBase->installEventFilter(this);
    // The direction pictures 0 to 5 on the step buttons, the tool pictures 1
    // to 3 on the board buttons (the turn button keeps its symbol).
    TKXImgGdiBitBtn* const steps[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    // The place in the array is the picture number, so the order matters: Btn_goNext is entry 3
    // and takes picture 3.
    for (int i = 0; i < 6; ++i) boardedge::showPicture(*steps[i], mix.DirectBtnList, mix.DirectBtnAList, i);
    const TKXSkinPictures& skin = qphost_.uiContext().pictures;
    boardedge::showPicture(*Btn_ShowCodP, skin.NormToolsBtnList, skin.NormToolsBtnAList,
                           boardedge::kCoordinatesPicture);
    boardedge::showPicture(*Btn_FullScreenP, skin.NormToolsBtnList, skin.NormToolsBtnAList,
                           boardedge::kFullScreenPicture);
    boardedge::followToolsPanel(*Btn_ShowTools, *Panel_Bottom, skin, host().langTexts());
    // The lookup reads Now_StIdx when the pane calls it, not now, so an id is sought among the
    // diagrams of the move then on display.
    pane_ = new TKXRecordPane(
        *WB_GMVaryMsg, host().langTexts(), [this](const QString& id) { return ScmDgm_BOC.get_SmcDgm(Now_StIdx, id); },
        {[this](const TKXOrvanSmcDgm& dgm) { showDiagram(dgm); },
         [this](qint32 rmid) { qphost_.dotrs_AppComInRoom(rmid); }, [this] { return qphost_.webFontFamily(); }});
    pane_->showBlank();

    // A double click is a second click of its own, but on the start button.
    const auto stepButton = [this](TKXImgGdiBitBtn* b, Step move, bool onlyInRecord) {
        // The values are captured by copy because the connections outlive both this helper and
        // finish_SetUp itself.
        const auto go = [this, move, onlyInRecord] { step(move, onlyInRecord); };
        connect(b, &TKXImgGdiBitBtn::OnClick, this, go);
        if (b != Btn_goStart) connect(b, &TKXImgGdiBitBtn::OnDblClick, this, go);
    };
    // The flag true keeps the pane still while studying: the three backward buttons also work in
    // study mode, where they walk through tried moves and not through the record. The forward
    // buttons are enabled in record mode only and need no such check.
    stepButton(Btn_goStart, &qpstudy::TKXQPStudyBoard::doqp_goStart, true);
    stepButton(Btn_goPres5, &qpstudy::TKXQPStudyBoard::doqp_goPres5, true);
    stepButton(Btn_goPres, &qpstudy::TKXQPStudyBoard::doqp_goPres, true);
    stepButton(Btn_goNext, &qpstudy::TKXQPStudyBoard::doqp_goNext, false);
    stepButton(Btn_goNext5, &qpstudy::TKXQPStudyBoard::doqp_goNext5, false);
    stepButton(Btn_goEnd, &qpstudy::TKXQPStudyBoard::doqp_goEnd, false);
    // The buttons are set from the mode the board reports after the call, so if no study began
    // they stay as the record needs them.
    connect(Btn_Study, &TKXImgGdiBitBtn::OnClick, this, [this] {
        studyBoard().do_BeginStudy();
        set_OpeBtnsByMode();
    });
    connect(Btn_Restore, &TKXImgGdiBitBtn::OnClick, this, [this] {
        studyBoard().do_EndStudy();
        set_OpeBtnsByMode();
    });
    connect(Btn_LoadSGF, &TKXImgGdiBitBtn::OnClick, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, -kMenuLift))); });
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] { load_LocalQPFile(); });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { show_ServerList(); });
    connect(Btn_ClrInfo, &TKXImgGdiBitBtn::OnClick, Memo_QPInfo, &QTextEdit::clear);
    connect(Btn_ShowTools, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_ShowToolsClick(); });
    connect(Btn_ShowCodP, &TKXImgGdiBitBtn::OnClick, this, [this] { paintBoardCod(); });
    connect(Btn_FullScreenP, &TKXImgGdiBitBtn::OnClick, this, [this] { qphost_.opt_FullScreen(); });
    connect(Btn_TrsBoard, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_TrsBoardClick(); });
    connect(Btn_RStudy, &TKXImgGdiBitBtn::OnClick, this, [this] { show_QPStudyDlg(); });
    connect(Btn_RExtRoom, &TKXImgGdiBitBtn::OnClick, this, [this] { exit_Room(); });
    set_OpeBtnsByMode();
}

// The four buttons get no layout; eventFilter places them along the right edge each time the panel
// has a new size.
QWidget* TKXQPPcRoomFrame::ini_BoardArea() {
    Panel_BDBase = new QWidget(this);
    Panel_BDBase->setObjectName(QStringLiteral("Panel_BDBase"));
    Panel_BDBase->setMinimumSize(360, 400);
    const TKXUiContext& ui = qphost_.uiContext();
    const auto boardButton = [this, &ui](const char* name, const char* hint) {
        return boardedge::makeSkinnedButton(*Panel_BDBase, name, text(hint), ui.pictures, boardedge::SmallSkin::B,
                                            ui.fonts.SFT_NORM, boardedge::SmallLook::BorderWhenHot);
    };
    Btn_TrsBoard = boardButton("Btn_TrsBoard", "HINT_TRSBOARD");
    Btn_TrsBoard->setCaption(QStringLiteral("⇅"));
    Btn_ShowTools = boardButton("Btn_ShowTools", "HINT_HIDETOOLBAR");
    Btn_ShowCodP = boardButton("Btn_ShowCodP", "HINT_BOARDCOD");
    Btn_ShowCodP->setCaption(QStringLiteral("#"));
    Btn_FullScreenP = boardButton("Btn_FullScreenP", "CAP_FULLSCREEN");
    Btn_FullScreenP->setCaption(QStringLiteral("全"));
    return Panel_BDBase;
}

QWidget* TKXQPPcRoomFrame::ini_BottomTools() {
    Panel_Bottom = new QWidget(this);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    Panel_Bottom->setFixedHeight(kBottomHeight);
    auto* row = new QHBoxLayout(Panel_Bottom);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(4);
    // This stretch and the equal one at the end of the row keep the buttons centred at any width.
    row->addStretch(1);
    const TKXUiContext& skinUi = qphost_.uiContext();
    const auto stepButton = [this, row, &skinUi](const char* name, const QString& caption, const char* hint) {
        TKXImgGdiBitBtn* b =
            boardedge::makeSkinnedButton(*Panel_Bottom, name, text(hint), skinUi.pictures, boardedge::SmallSkin::A,
                                         skinUi.fonts.SFT_NORM, boardedge::SmallLook::Plain);
        b->setCaption(caption);
        // One fixed width for all six, since their captions have one or two signs and would
        // otherwise give buttons of uneven width.
        b->setFixedSize(36, kSkinnedHeight);
        row->addWidget(b);
        return b;
    };
    Btn_goStart = stepButton("Btn_goStart", QStringLiteral("|◀"), "HINT_GOSTART");
    Btn_goPres5 = stepButton("Btn_goPres5", QStringLiteral("◀◀"), "HINT_GOPRES5");
    Btn_goPres = stepButton("Btn_goPres", QStringLiteral("◀"), "HINT_GOPRES");
    Btn_goNext = stepButton("Btn_goNext", QStringLiteral("▶"), "HINT_GONEXT");
    Btn_goNext5 = stepButton("Btn_goNext5", QStringLiteral("▶▶"), "HINT_GONEXT5");
    Btn_goEnd = stepButton("Btn_goEnd", QStringLiteral("▶|"), "HINT_GOEND");
    row->addSpacing(8);
    const TKXUiContext& ui = skinUi;
    Btn_Study =
        skinnedButton(Panel_Bottom, "Btn_Study", text("CAP_STUDYPAUSE"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_LightA);
    Btn_Restore =
        skinnedButton(Panel_Bottom, "Btn_Restore", text("CAP_STUDYRESTORE"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_LightA);
    Btn_LoadSGF =
        skinnedButton(Panel_Bottom, "Btn_LoadSGF", text("CAP_LOADSGFFILE"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_LightA);
    for (TKXImgGdiBitBtn* b : {Btn_Study, Btn_Restore, Btn_LoadSGF}) row->addWidget(b);
    row->addStretch(1);

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    Mnu_LocalSGF = PopMn_GetSGF->addAction(text("MENU_LOCALSGF"));
    Mnu_LocalSGF->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    PopMn_GetSGF->addSeparator()->setObjectName(QStringLiteral("N1"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(text("MENU_SERVERSGF"));
    Mnu_ServerSGF->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    return Panel_Bottom;
}

QWidget* TKXQPPcRoomFrame::ini_RightColumn() {
    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_RtBase"));
    right->setFixedWidth(kRightColumn);
    auto* col = new QVBoxLayout(right);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* head = new QHBoxLayout;
    const TKXUiContext& ui = qphost_.uiContext();
    auto* caption = new TKXPlainLabel(text("CAP_SGFINFO"), right);
    caption->setObjectName(QStringLiteral("Label_QPBsInfo"));
    caption->setFont(ui.fonts.SFT_BIG.font);
    head->addWidget(caption, 1);
    Btn_ClrInfo = skinnedButton(right, "Btn_ClrInfo", text("CAP_CLRMEMOINFO"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_Dark);
    head->addWidget(Btn_ClrInfo);
    col->addLayout(head);
    Memo_QPInfo = new QTextEdit(right);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    // The memo and the pane below it have the same stretch and so share the free height of the
    // column.
    col->addWidget(Memo_QPInfo, 1);
    WB_GMVaryMsg = new WebPane(right);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    col->addWidget(WB_GMVaryMsg, 1);
    auto* buttons = new QHBoxLayout;
    Btn_RExtRoom =
        skinnedButton(right, "Btn_RExtRoom", text("CAP_EXITROOM"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_LightB);
    Btn_RMenu = skinnedButton(right, "Btn_RMenu", text("CAP_MENU"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_LightA);
    Btn_RStudy = skinnedButton(right, "Btn_RStudy", text("CAP_STUDYGO"), ui, &TKXGoDrawUtil::set_GdiBtnSkin_LightA);
    // The menu has no entries here; the study window waits for a server record.
    Btn_RMenu->setEnabled(false);
    Btn_RStudy->setEnabled(false);
    for (TKXImgGdiBitBtn* b : {Btn_RExtRoom, Btn_RMenu, Btn_RStudy}) buttons->addWidget(b);
    col->addLayout(buttons);
    return right;
}

void TKXQPPcRoomFrame::add_ChatMsg(const QString& html) {
    // The text is inserted as markup with no escaping, so the caller has to pass finished HTML. It
    // joins the page now in the pane, and set_NowStIdx loads another page for another move.
    if (!html.isEmpty()) WB_GMVaryMsg->insertAdjacentHTML_BeforeEnd(html);
}

void TKXQPPcRoomFrame::exit_Room() {
    // The full-screen button makes the same call to switch the mode on, so it may be made here
    // only when full screen is really active.
    if (qphost_.isFullScreen()) qphost_.opt_FullScreen();
    post_CloseRoom(false);
}

// Ends the title after the second player's colour. An override replaces the closing bracket
// itself, not just what follows it.
QString TKXQPPcRoomFrame::titleEnd() const { return QStringLiteral("】"); }

// The record's title lines are used out of order: lines A, B, C give the caption, then C, then A
// with the first colour, then B with black. With fewer than three lines, or outside the record and
// study modes, the plain caption is returned.
QString TKXQPPcRoomFrame::get_FrameTitleInfo() const {
    const QString caption = text("QP_QPAPPC");
    const qint32 mode = studyBoard().qp_Mode();
    if (mode != qpstudy::kModeRecord && mode != qpstudy::kModeStudy) return caption;
    const QStringList lines = recordTitleLines();
    if (lines.size() < 3) return caption;
    return caption + QStringLiteral("   * ") + lines[2] + QStringLiteral(" * ") + lines[0] + QStringLiteral("【") +
           text(firstColourKey()) + QStringLiteral("】") + QStringLiteral(" VS  ") + lines[1] + QStringLiteral("【") +
           text("CAP_BLACK") + titleEnd();
}

// ---- board panel and step buttons

bool TKXQPPcRoomFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel_BDBase) {
        // A resize only sets the flag and the next paint does the work, so a run of resizes before
        // one paint costs a single board resize. A hidden panel is not painted and is laid out
        // once it shows.
        if (event->type() == QEvent::Resize) Is_PanelResize = true;
        if (event->type() == QEvent::Paint && Is_PanelResize) {
            // Cleared before the work, so that a resize set off by the work itself is noted for
            // the next paint and not lost.
            Is_PanelResize = false;
            const int w = Panel_BDBase->width();
            const int h = Panel_BDBase->height();
            // For a panel of 600 by 500 the buttons stand at x 580: full screen at y 3, tools at
            // 480, coordinates at 480 - 8 - 18 = 454 and turn at 428. Each of the last two is
            // placed from the one below it, so the order must stay.
            Btn_FullScreenP->move(w - 20, 3);
            Btn_ShowTools->move(w - 20, h - 20);
            Btn_ShowCodP->move(w - 20, Btn_ShowTools->y() - 8 - kSmallButton);
            Btn_TrsBoard->move(w - 20, Btn_ShowCodP->y() - 8 - kSmallButton);
            resizeBoard();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TKXQPPcRoomFrame::step(Step move, bool onlyInRecord) {
    qpstudy::TKXQPStudyBoard& board = studyBoard();
    (board.*move)();
    // The index is read after the move, and the move's bool result is not needed: at either end of
    // the record the index stays the same and set_NowStIdx returns at once.
    if (!onlyInRecord || board.qp_Mode() == qpstudy::kModeRecord) set_NowStIdx(board.Index_QPStep);
}

void TKXQPPcRoomFrame::set_OpeBtnsByMode() {
    // Everything is switched off first and each mode then adds its own buttons, so a mode not
    // named below leaves all eight disabled.
    for (QWidget* b : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                      Btn_goEnd, Btn_Study, Btn_Restore})
        b->setEnabled(false);
    switch (studyBoard().qp_Mode()) {
    case qpstudy::kModeRecord:
        for (QWidget* b : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                          Btn_goEnd, Btn_Study})
            b->setEnabled(true);
        break;
    case qpstudy::kModeStudy:
        // A study can be stepped back but not forward, and Btn_Restore is the way back to the
        // record.
        for (QWidget* b : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Restore})
            b->setEnabled(true);
        break;
    default: break;
    }
}

// isHidden tells whether the panel itself was hidden. isVisible would also be false while a parent
// is not on screen, and the switch would then go the wrong way.
void TKXQPPcRoomFrame::Btn_ShowToolsClick() { Panel_Bottom->setVisible(Panel_Bottom->isHidden()); }

// ---- memo and diagram pane

void TKXQPPcRoomFrame::add_QPInfoLines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    // Loading does not clear the memo: each record's lines are added below the last ones, set
    // apart by this line, until Btn_ClrInfo empties it.
    Memo_QPInfo->append(kSeparator);
    for (const QString& line : lines) Memo_QPInfo->append(QLatin1Char(' ') + line);
}

void TKXQPPcRoomFrame::toShow_QPStdStpNote(const QString& text) {
    if (text.isEmpty()) return;
    for (const QString& line : {QStringLiteral(" "), kSeparator, text, kSeparator}) Memo_QPInfo->append(line);
}


void TKXQPPcRoomFrame::set_NowStIdx(qint32 index) {
    // An unchanged index is skipped to spare the pane a reload; load_WithDiagrams sets the index
    // to -1 to get past this test.
    if (!is_bocqp || index < 0 || index == Now_StIdx) return;
    Now_StIdx = index;
    QList<std::optional<TKXBocDgmLine>> lines;
    // A move without diagrams gives an empty list, and the page is still loaded, so the diagrams
    // of the previous move do not stay on display.
    if (const auto* list = ScmDgm_BOC.get_dgmlist(index))
        for (const auto& d : *list) lines.append(TKXBocDgmLine{d->sdgm_id, d->sdgm_qpinfo, d->sdgm_note});
    WB_GMVaryMsg->loadPage(
        TKXGoUtils::get_HtmlPageString_Boc(host().langTexts(), get_ChessType(), index, &lines, false));
}

qsizetype TKXQPPcRoomFrame::diagramsShown() const {
    const auto* list = ScmDgm_BOC.get_dgmlist(Now_StIdx);
    // The flag is tested as well as the list because loading a plain record clears only the flag
    // and leaves the old diagrams stored.
    return is_bocqp && list ? qsizetype(list->size()) : 0;
}

void TKXQPPcRoomFrame::Show_BocScmDgmDlg(const QString& id) {
    const TKXOrvanSmcDgm* dgm = ScmDgm_BOC.get_SmcDgm(Now_StIdx, id);
    // A diagram without a record of its own has nothing to set up in the study window and is
    // passed over.
    if (dgm && !dgm->sdgm_qpinfo.isEmpty()) showDiagram(*dgm);
}

// ---- loading

void TKXQPPcRoomFrame::after_Load(bool loaded) {
    // After a failed load the memo, the buttons and the window caption stay as they were.
    if (!loaded) return;
    add_QPInfoLines(recordInfoLines());
    set_OpeBtnsByMode();
    qphost_.refreshCaption();
}

void TKXQPPcRoomFrame::load_LocalQPFile() {
    const QString file = qphost_.chooseRecordFile();
    if (file.isEmpty()) return;
    const bool loaded = loadRecordFile(file);
    loadAttempted(loaded, false);
    // A file that cannot be read is reported but leaves the flag and the pane alone, so the
    // diagrams on display remain. Only a file that loaded drops them.
    if (!loaded) return;
    is_bocqp = false;
    pane_->showBlank();
    after_Load(true);
}

void TKXQPPcRoomFrame::show_ServerList() {
    TKXSrvQPListDialog& list = listDialog();
    // A minimised window also counts as visible, hence showNormal. A list already open keeps the
    // place the user gave it.
    if (list.isVisible()) {
        list.showNormal();
        list.raise();
        return;
    }
    // Centred on the main window, not above the other windows.
    list.setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Both centres are subtracted to get the top left corner: a main window centred at (960, 540)
    // and a list of 400 by 300, centre (199, 149), give (761, 391).
    list.move(window()->frameGeometry().center() - list.rect().center());
    list.show();
    list.raise();
}

void TKXQPPcRoomFrame::show_QPStudyDlg() {
    const QString record = recordText();
    if (record.isEmpty()) return;
    showStudyWindow(record, studyBoard().Index_QPStep);
}

void TKXQPPcRoomFrame::list_PageArrived() {
    listDialog().set_OpeCtrlEnable(true);
    show_ServerList();
}

void TKXQPPcRoomFrame::load_ServerRecord(const QString& qpinfo) {
    listDialog().set_OpeCtrlEnable(true);
    listDialog().hide();
    const bool loaded = loadRecordString(qpinfo);
    loadAttempted(loaded, true);
    // The flag and the pane are cleared whether or not the record loaded, unlike for a local file.
    is_bocqp = false;
    pane_->showBlank();
    after_Load(loaded);
}

void TKXQPPcRoomFrame::load_WithDiagrams(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    listDialog().set_OpeCtrlEnable(true);
    listDialog().hide();
    const bool loaded = loadRecordString(qpinfo);
    loadAttempted(loaded, true);
    after_Load(loaded);
    // Must be set before set_NowStIdx below, which returns at once while the flag is false.
    is_bocqp = true;
    // Emptied first, as the store is keyed by move index and the old record's diagrams would mix
    // with the new ones at the same moves.
    ScmDgm_BOC.del_AllDgm();
    for (const TKXOrvanSmcDgm& d : dgms) ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // The pane shows the new record's diagrams even where the old one ended
    // at the same move.
    Now_StIdx = -1;
    set_NowStIdx(studyBoard().Index_QPStep);
}
