/*
 * Builds a Go board window for stepping through a record, trying out variations, estimating and
 * counting, and passes nearly every action on to the board manager Mng_LookOn. The constructor
 * creates the controls first and the manager second, and a record is then loaded through one of
 * the ini_StonesInfo overloads. Handlers change the manager's mode and afterwards call
 * set_ButtonStates, which derives the enabled controls from Now_Mod and IsOrbit_Judge. Moves of a
 * live game are added to the record as they come, while a retraction may wait until the board is
 * back in review mode. Game details and count results are appended to one memo, and a diagram with
 * its note can be sent to a room, the hall or a group.
 */
#include "CDialogGameLookOn.h"

#include "CKXGoSGFInfo.h"
#include "TKXGoOrbitText.h"
#include "TKXGoPlayTexts.h"

#include "client/dlgfrms/KeptDialogs.h"
#include "client/dlgfrms/TKXUserQPListDialog.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/ModelValues.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include "client/controls/CKXPlainLabel.h"

namespace {

using Mng = TKXGoLookOnStudyMng;

constexpr int kWindowW = 906;
constexpr int kWindowH = 700;
constexpr int kPaneW = 200;
// Positive destinations below this number are taken as rooms, those from it upwards as groups.
// toSndScmDgm and the group entry of the send menu both depend on this split.
constexpr qint32 kFirstGroup = 400;

// Without a focus policy the button never takes the keyboard focus, so a click leaves it in the
// note or the jump field.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString num(double v) { return platform::model::shortestDecimal(v); }

// Lays the board out again whenever its panel changes size.
class BoardResize final : public QObject {
public:
    // The panel becomes the parent and so deletes this filter with itself, which is why the dialog
    // keeps no pointer to it. The board is held by reference only and is not owned.
    BoardResize(QWidget* panel, TKXGoLookOnStudyMng& board, QPushButton* cod)
        : QObject(panel), board_(board), cod_(cod) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            // The filter is installed on the panel alone, so the watched object is that widget and
            // the cast holds.
            auto* panel = static_cast<QWidget*>(watched);
            // Keeps the coordinates button in the lower right corner, 1 pixel from the right edge
            // and 6 from the bottom. On a panel of 700 by 600 the 24 by 22 button lands at 675,
            // 572.
            cod_->move(panel->width() - cod_->width() - 1, panel->height() - cod_->height() - 6);
            board_.set_Resize();
        }
        // The base filter returns false, so the panel still gets its own resize event.
        return QObject::eventFilter(watched, event);
    }

private:
    TKXGoLookOnStudyMng& board_;
    QPushButton* cod_;
};

}  // namespace

// The order matters: ini_AllCtrls makes the panel that the manager is built on, the resize filter
// needs both the manager and the coordinates button, and set_ButtonStates reads the manager's
// mode. The button is raised after the manager is built, so that nothing the manager put on the
// panel covers it.
TDialogGameLookOn::TDialogGameLookOn(TKXGoResourceMIX& resmix, const TKXGoShowServices& services,
                                     TKXGoLookOnDlgHost& host, QObject* messageTarget, QWidget* parent)
    : TXPanelSkinForm(parent), host_(host), lang_(services.lang) {
    setObjectName(QStringLiteral("TDialogGameLookOn"));
    setS_Title(text("CAP_STUDYGO"));
    setS_WinIconMaxEnable(false);
    resize(kWindowW, kWindowH);
    setMinimumSize(690, 540);
    ini_AllCtrls();
    Mng_LookOn = std::make_unique<Mng>(Panel_TopBase, resmix, services, messageTarget);
    new BoardResize(Panel_TopBase, *Mng_LookOn, Btn_ShowCod);
    Btn_ShowCod->raise();
    set_ButtonStates();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

TDialogGameLookOn::~TDialogGameLookOn() = default;

// Gives the owner dialog back before the window closes. The pointer is cleared at once, so a
// second close does not give the same owner back again.
void TDialogGameLookOn::closeEvent(QCloseEvent* event) {
    if (QWidget* owner = ownerdlg) TKXUserQPListDialog::giveBack(*owner);
    ownerdlg = nullptr;
    TXPanelSkinForm::closeEvent(event);
}

QString TDialogGameLookOn::text(const char* key) const { return lang_.text(QLatin1String(key)); }

// Runs while Mng_LookOn is still null. The click handlers only capture this and look the manager
// up when they fire, so nothing in here may call the manager directly or trigger a handler that
// does.
void TDialogGameLookOn::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    Panel_TopBase = new QWidget(base);
    Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
    Btn_ShowCod = button(Panel_TopBase, "Btn_ShowCod", QStringLiteral("A1"));
    Btn_ShowCod->setFixedSize(24, 22);
    Btn_ShowCod->setToolTip(text("HINT_BOARDCOD"));

    auto* tools = new QWidget(base);
    tools->setObjectName(QStringLiteral("Panel_ToolBase"));
    tools->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 5px; }"));
    Btn_goStart = button(tools, "Btn_goStart", QStringLiteral("|<"));
    Btn_goPres5 = button(tools, "Btn_goPres5", QStringLiteral("<<"));
    Btn_goPres = button(tools, "Btn_goPres", QStringLiteral("<"));
    Btn_goNext = button(tools, "Btn_goNext", QStringLiteral(">"));
    Btn_goNext5 = button(tools, "Btn_goNext5", QStringLiteral(">>"));
    Btn_goEnd = button(tools, "Btn_goEnd", QStringLiteral(">|"));
    Edit_GoJump = new QLineEdit(tools);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    // The validator still lets an empty field through as an unfinished entry, so Btn_goJumpClick
    // has to check the conversion itself.
    Edit_GoJump->setValidator(new QIntValidator(0, Mng::kMaxRecordMoves, Edit_GoJump));
    Edit_GoJump->setFixedWidth(40);
    Btn_goJump = button(tools, "Btn_goJump", QStringLiteral("Go"));
    Btn_BKWTTrs = button(tools, "Btn_BKWTTrs", QStringLiteral("●○"));
    Btn_AddBlack = button(tools, "Btn_AddBlack", QStringLiteral("●"));
    Btn_AddWhite = button(tools, "Btn_AddWhite", QStringLiteral("○"));
    Btn_AddCht = button(tools, "Btn_AddCht", QStringLiteral("A"));
    Btn_ClearMark = button(tools, "Btn_ClearMark", text("CAP_CLEARMARK"));
    Btn_CalcStart = button(tools, "Btn_CalcStart", text("CAP_STDCALCBEGIN"));
    Btn_Study = button(tools, "Btn_Study", text("CAP_STUDYPAUSE"));
    Btn_Restore = button(tools, "Btn_Restore", text("CAP_STUDYRESTORE"));
    Btn_Orbit = button(tools, "Btn_Orbit", text("CAP_ORBITJUDGE"));
    Btn_ShowNum = button(tools, "Btn_ShowNum", text("CAP_SHOWNUM"));
    Btn_SaveSGF = button(tools, "Btn_SaveSGF", text("CAP_SGFSAVE"));
    CkBox_StSound = new QCheckBox(text("CAP_STSOUND"), tools);
    CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
    // Ticked before its toggled signal is connected further down. The other way round, the handler
    // would run at once and use the manager before it exists.
    CkBox_StSound->setChecked(true);
    Btn_CalcOver = button(tools, "Btn_CalcOver", text("CAP_STDCALCOVER"));
    const std::pair<QPushButton*, const char*> hints[] = {
        {Btn_goStart, "HINT_GOSTART"},     {Btn_goPres5, "HINT_GOPRES5"}, {Btn_goPres, "HINT_GOPRES"},
        {Btn_goNext, "HINT_GONEXT"},       {Btn_goJump, "HINT_GOJUMP"},   {Btn_goEnd, "HINT_GOEND"},
        {Btn_goNext5, "HINT_GONEXT5"},     {Btn_BKWTTrs, "HINT_BKWTTRS"}, {Btn_AddBlack, "HINT_ADDBKSTONE"},
        {Btn_AddWhite, "HINT_ADDWTSTONE"}, {Btn_AddCht, "HINT_ADDCHT"}};
    for (const auto& [b, key] : hints) b->setToolTip(text(key));
    // These four act as one exclusive choice, but no button group enforces it. choose_MarkTool
    // does so by hand after each click.
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht}) b->setCheckable(true);
    Btn_BKWTTrs->setChecked(true);

    auto* rows = new QVBoxLayout(tools);
    rows->setContentsMargins(0, 2, 0, 2);
    rows->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(2);
    first->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                      Btn_goEnd, Edit_GoJump, Btn_goJump, Btn_BKWTTrs, Btn_AddBlack,
                                                      Btn_AddWhite, Btn_AddCht, Btn_ClearMark, Btn_CalcStart})
        first->addWidget(w);
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    second->setSpacing(2);
    second->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_Orbit, Btn_ShowNum, Btn_SaveSGF,
                                                      CkBox_StSound, Btn_CalcOver})
        second->addWidget(w);
    second->addStretch(1);
    rows->addLayout(first);
    rows->addLayout(second);

    auto* pane = new QWidget(base);
    pane->setObjectName(QStringLiteral("Panel_Right"));
    pane->setFixedWidth(kPaneW);
    Label_InfoCap = new TKXPlainLabel(text("CAP_SGFINFO"), pane);
    Label_InfoCap->setObjectName(QStringLiteral("Label_InfoCap"));
    Btn_ClrInfo = button(pane, "Btn_ClrInfo", text("CAP_CLRMEMOINFO"));
    Memo_Orbit = new QPlainTextEdit(pane);
    Memo_Orbit->setObjectName(QStringLiteral("Memo_Orbit"));
    Memo_Orbit->setReadOnly(true);
    Label_ScmDgm = new TKXPlainLabel(text("CAP_SCMDGMNOTE"), pane);
    Label_ScmDgm->setObjectName(QStringLiteral("Label_ScmDgm"));
    Btn_SdScmDgm = button(pane, "Btn_SdScmDgm", text("CAP_SDSCMDGM"));
    Memo_ScmDgm = new QPlainTextEdit(pane);
    Memo_ScmDgm->setObjectName(QStringLiteral("Memo_ScmDgm"));
    for (QLabel* l : {Label_InfoCap, Label_ScmDgm}) l->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    auto* paneRows = new QVBoxLayout(pane);
    paneRows->setContentsMargins(2, 2, 2, 2);
    auto* infoHead = new QHBoxLayout;
    infoHead->addWidget(Label_InfoCap, 1);
    infoHead->addWidget(Btn_ClrInfo);
    auto* noteHead = new QHBoxLayout;
    noteHead->addWidget(Label_ScmDgm, 1);
    noteHead->addWidget(Btn_SdScmDgm);
    paneRows->addLayout(infoHead);
    paneRows->addWidget(Memo_Orbit, 1);
    paneRows->addLayout(noteHead);
    paneRows->addWidget(Memo_ScmDgm, 1);

    PopMnu_SdDgm = new QMenu(this);
    PopMnu_SdDgm->setObjectName(QStringLiteral("PopMnu_SdDgm"));
    PMenu_ToRoom = PopMnu_SdDgm->addAction(text("MENU_DGM_TOROOM"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToHall = PopMnu_SdDgm->addAction(text("MENU_DGM_TOHALL"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToGroup = PopMnu_SdDgm->addAction(text("MENU_DGM_TOGROUP"));
    PMenu_ToRoom->setObjectName(QStringLiteral("PMenu_ToRoom"));
    PMenu_ToHall->setObjectName(QStringLiteral("PMenu_ToHall"));
    PMenu_ToGroup->setObjectName(QStringLiteral("PMenu_ToGroup"));

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    // The board panel takes all spare height and, through the outer row, all spare width. The tool
    // rows and the right pane keep their size.
    left->addWidget(Panel_TopBase, 1);
    left->addWidget(tools);
    auto* all = new QHBoxLayout(base);
    all->setContentsMargins(2, 2, 2, 2);
    all->addLayout(left, 1);
    all->addWidget(pane);

    // With the dialog as context object the connections end when it is destroyed, so no handler
    // outlives it.
    const auto on = [this](QPushButton* b, auto&& f) { connect(b, &QPushButton::clicked, this, f); };
    on(Btn_goStart, [this] { Mng_LookOn->go_Start(true); });
    on(Btn_goPres5, [this] { Mng_LookOn->go_Pres5(); });
    on(Btn_goPres, [this] { Mng_LookOn->go_Pres(true); });
    on(Btn_goNext, [this] { Mng_LookOn->go_Next(true); });
    on(Btn_goNext5, [this] { Mng_LookOn->go_Next5(); });
    on(Btn_goEnd, [this] { Mng_LookOn->go_End(); });
    on(Btn_goJump, [this] { Btn_goJumpClick(); });
    on(Btn_BKWTTrs, [this] { choose_MarkTool(Btn_BKWTTrs, Mng::kMarkAlternate); });
    on(Btn_AddBlack, [this] { choose_MarkTool(Btn_AddBlack, Mng::kMarkBlack); });
    on(Btn_AddWhite, [this] { choose_MarkTool(Btn_AddWhite, Mng::kMarkWhite); });
    on(Btn_AddCht, [this] { choose_MarkTool(Btn_AddCht, Mng::kMarkLetters); });
    on(Btn_ClearMark, [this] { Mng_LookOn->to_ClearAddMks(); });
    on(Btn_CalcStart, [this] { Btn_CalcStartClick(); });
    on(Btn_Study, [this] { Btn_StudyClick(); });
    on(Btn_Restore, [this] { Btn_RestoreClick(); });
    on(Btn_Orbit, [this] { Btn_OrbitClick(); });
    on(Btn_ShowNum, [this] { Btn_ShowNumClick(); });
    on(Btn_SaveSGF, [this] { Btn_SaveSGFClick(); });
    on(Btn_CalcOver, [this] { Btn_CalcOverClick(); });
    on(Btn_ShowCod, [this] { Mng_LookOn->draw_boardcod(); });
    on(Btn_ClrInfo, [this] { Memo_Orbit->clear(); });
    on(Btn_SdScmDgm, [this] { Btn_SdScmDgmClick(); });
    connect(CkBox_StSound, &QCheckBox::toggled, this, [this](bool on) { Mng_LookOn->Is_SoundPlay = on; });
    // Room and group numbers are read when the entry is chosen, not when it is connected, so later
    // changes count. The value -1 stands for the hall.
    connect(PMenu_ToRoom, &QAction::triggered, this, [this] { toSndScmDgm(room_num); });
    connect(PMenu_ToHall, &QAction::triggered, this, [this] { toSndScmDgm(-1); });
    connect(PMenu_ToGroup, &QAction::triggered, this, [this] { toSndScmDgm(host_.ownGroupId()); });
}

// ---- filling

void TDialogGameLookOn::ini_StonesInfo(const QString& sgfstring, bool jumptoend) {
    // The record has to be loaded first, because the info lines and sgfyd are taken from what the
    // manager has parsed. sgfyd later decides which headings add_CalcResultInfo writes.
    Mng_LookOn->ini_StonesInfo(sgfstring, jumptoend, lang_);
    add_SGFInfo(&Mng_LookOn->SGF_Info());
    sgfyd = Mng_LookOn->SGF_Info().game_hate;
    set_ButtonStates();
}

// Loads from a ready stone list instead of text and, unlike the other two overloads, adds no game
// details to the memo.
void TDialogGameLookOn::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids) {
    Mng_LookOn->ini_StonesInfo(gmroad, ydsize, stids);
    sgfyd = Mng_LookOn->SGF_Info().game_hate;
    set_ButtonStates();
}

// A null diagram leaves the current record and note as they are. Otherwise the diagram's note
// replaces the text in the note editor, from where toSndScmDgm takes it when the diagram is sent
// on.
void TDialogGameLookOn::ini_StonesInfo(const TKXOrvanSmcDgm* smcinfo) {
    if (!smcinfo) return;
    Mng_LookOn->ini_StonesInfo(smcinfo, lang_);
    add_SGFInfo(&Mng_LookOn->SGF_Info());
    sgfyd = Mng_LookOn->SGF_Info().game_hate;
    Memo_ScmDgm->setPlainText(smcinfo->sdgm_note);
    set_ButtonStates();
}

// The number is kept twice: here for choosing where a diagram goes, and in the manager for its own
// use. Set it through this method so that the two stay equal.
void TDialogGameLookOn::set_DlgRoomNum(qint32 rmid) {
    room_num = rmid;
    Mng_LookOn->Room_ID = rmid;
}

// The flag also feeds set_ButtonStates, which enables the send button only while variations are
// being tried out.
void TDialogGameLookOn::set_CanSdDgm(bool cansd) {
    is_CanDgmMsg = cansd;
    Btn_SdScmDgm->setVisible(cansd);
}

void TDialogGameLookOn::set_CanSaveSGF(bool cansave) { Btn_SaveSGF->setVisible(cansave); }

void TDialogGameLookOn::add_SGFInfo(const TKXGoSGFInfo* sgfparsInfo) {
    if (sgfparsInfo) add_GameInfo(sgfparsInfo->get_SGFBaseInfoList(lang_));
}

// Appends, so earlier entries stay until the clear button is pressed. An empty list writes
// nothing, not even the separator line.
void TDialogGameLookOn::add_GameInfo(const QStringList& lines) {
    if (lines.isEmpty()) return;
    Memo_Orbit->appendPlainText(QStringLiteral(" ----------"));
    for (const QString& line : lines) Memo_Orbit->appendPlainText(u' ' + line);
}

// ---- the live record

void TDialogGameLookOn::doRfsh_GoStep(qint32 posx, qint32 posy, qint32 stcol) {
    Mng_LookOn->append_Move(posx, posy, stcol);
}

// Drops the last two moves from the record and notes how far the shown position must step back.
// Cut_RgtIdx keeps the lowest length reached while the step back is pending. If 50 moves shrink to
// 48 and then 46, three new moves make 49 and another retraction leaves 47, it stays 46, because
// the stones shown after move 46 may no longer be those of the record.
void TDialogGameLookOn::doRfsh_RegRet() {
    Mng_LookOn->remove_LastMoves(2);
    const qint32 moves = Mng_LookOn->record_Moves();
    if (Cut_RgtIdx < 0 || Cut_RgtIdx > moves) Cut_RgtIdx = moves;
    Is_HsRgt = true;
    doRfsh_BdWithRet();
}

// Carries out a pending retraction, but only in review mode, so a variation being tried out is not
// disturbed. Until then the flag and the index are kept, and Btn_RestoreClick calls this again.
void TDialogGameLookOn::doRfsh_BdWithRet() {
    if (!Is_HsRgt || Mng_LookOn->Now_Mod != Mng::kModReview) return;
    Is_HsRgt = false;
    if (Cut_RgtIdx < 0) Cut_RgtIdx = 0;
    // The test on go_Pres ends the loop when no further step back is possible; without it an index
    // that stopped falling would loop for ever.
    while (Mng_LookOn->St_Index > Cut_RgtIdx && Mng_LookOn->go_Pres(false) > 0) {}
    // A negative index means that no retraction is pending, so the next one starts from its own
    // record length.
    Cut_RgtIdx = -1;
}

// The position is not needed, since the whole count is worked out afresh and appended to the memo
// below the earlier one.
void TDialogGameLookOn::go_MarkDead(qint32, qint32) {
    if (Mng_LookOn->Now_Mod == Mng::kModCounting) add_CalcResultInfo();
}

// ---- buttons

void TDialogGameLookOn::Btn_goJumpClick() {
    bool ok = false;
    const int n = Edit_GoJump->text().trimmed().toInt(&ok);
    if (ok) Mng_LookOn->go_ToNum(n);
}

// Each try-out starts with the alternating stones tool, whichever tool was used last. The buttons
// are refreshed last, from the new mode.
void TDialogGameLookOn::Btn_StudyClick() {
    Mng_LookOn->set_ToStudyPlay();
    choose_MarkTool(Btn_BKWTTrs, Mng::kMarkAlternate);
    set_ButtonStates();
}

// The pending retraction comes after the mode change, because doRfsh_BdWithRet returns at once
// outside review mode.
void TDialogGameLookOn::Btn_RestoreClick() {
    Mng_LookOn->set_ToStudyOnly();
    set_ButtonStates();
    doRfsh_BdWithRet();
}

// A click on a checkable button toggles it, so pressing the active tool again would switch it off.
// Setting all four states here checks it again and clears the others, which keeps exactly one tool
// chosen when one of the four is passed.
void TDialogGameLookOn::choose_MarkTool(QPushButton* pressed, int markMode) {
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht}) b->setChecked(b == pressed);
    Mng_LookOn->set_MarkMode(markMode);
}

// Works as a toggle: a press during an estimate cancels it, any other press starts one. A missing
// result is turned into an empty list, so both cases leave the memo untouched.
void TDialogGameLookOn::Btn_OrbitClick() {
    if (Mng_LookOn->IsOrbit_Judge()) {
        Mng_LookOn->orbit_cancel();
        set_ButtonStates();
        return;
    }
    const std::optional<QList<int>> counts = Mng_LookOn->orbit_calc();
    const QStringList lines = counts ? get_OrbitJudgeLines(*counts, lang_) : QStringList();
    if (lines.isEmpty()) return;
    for (const QString& line : lines) Memo_Orbit->appendPlainText(line);
    Memo_Orbit->show();
    set_ButtonStates();
}

// The first use lays the board out once more before the numbers are painted. The flag keeps this
// to one time, as BoardResize deals with later changes of size.
void TDialogGameLookOn::Btn_ShowNumClick() {
    if (!numbersLaidOut_) {
        numbersLaidOut_ = true;
        Mng_LookOn->set_Resize();
    }
    Mng_LookOn->to_paintNum();
}

void TDialogGameLookOn::toShow_AllNum() {
    // to_paintNum steps from "last move only" to "every stone".
    Mng_LookOn->Mark_Last = 0;
    // Goes through the button handler so that the first-time layout is done on this path too.
    Btn_ShowNumClick();
}

void TDialogGameLookOn::Btn_SaveSGFClick() {
    const TKXGoSGFInfo& record = Mng_LookOn->SGF_Info();
    // A record without moves can still be saved if it has added stones; only when both lists are
    // empty is there nothing to write.
    if (record.stone_id.isEmpty() && record.add_stones.isEmpty()) {
        host_.Show_KXFMsgDlg(text("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    // The window normally stays above others and could cover the file chooser or a message box.
    // The flag is set again once the save call returns, whether or not a file was written.
    setStayOnTop(*this, false);
    record.saveToFileByNODate(
        host_.recordFolder(),
        [this](const QString& folder, const QString& name, const QString& filter) {
            return host_.chooseSaveFile(folder, name, filter);
        },
        [this](const QString& message) { host_.Show_KXFMsgDlg(message); }, lang_);
    setStayOnTop(*this, true);
}

// A running estimate is cancelled before counting mode is requested. If the manager refuses the
// mode, no result is written; otherwise the first count appears at once and go_MarkDead adds a new
// one after each change.
void TDialogGameLookOn::Btn_CalcStartClick() {
    if (Mng_LookOn->IsOrbit_Judge()) Mng_LookOn->orbit_cancel();
    if (!Mng_LookOn->set_ModeSingleCalc_Orbit()) return;
    set_ButtonStates();
    add_CalcResultInfo();
}

void TDialogGameLookOn::Btn_CalcOverClick() {
    Mng_LookOn->set_ModeSingleCalcCanCel();
    set_ButtonStates();
}

// Only the room and group entries depend on the situation; the hall entry stays enabled. popup
// returns immediately, so the sending happens in the menu actions connected in ini_AllCtrls.
void TDialogGameLookOn::Btn_SdScmDgmClick() {
    PMenu_ToRoom->setEnabled(room_num > 0 && Is_CanDgmToRm);
    PMenu_ToGroup->setEnabled(host_.ownGroupId() >= kFirstGroup);
    PopMnu_SdDgm->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
}

// Sends the present position with the note to one destination. With room 12 open, 12 goes to the
// room, -1 to the hall and 400 to a group, while 0 and a foreign room such as 13 are dropped
// without a message.
void TDialogGameLookOn::toSndScmDgm(qint32 dest) {
    if (dest == 0 || (dest > 0 && dest < kFirstGroup && dest != room_num)) return;
    TKXOrvanSmcDgm dgm = Mng_LookOn->get_NowScmDgm(host_.ownUserId());
    // The editor separates lines with a single line feed, while the note is sent with carriage
    // return and line feed.
    dgm.sdgm_note = Memo_ScmDgm->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
    dgm.sdgm_chstype = 0;
    // The own room is tested first, so everything that reaches the other call is the hall or a
    // group.
    if (dest == room_num && room_num > 0)
        host_.dts_SdSmcDgm(room_num, dgm);
    else
        host_.dSnd_HGpSmcDgm(dest, dgm);
}

// ---- button states

void TDialogGameLookOn::set_ButtonStates() {
    const int mode = Mng_LookOn->Now_Mod;
    const bool estimate = Mng_LookOn->IsOrbit_Judge();
    const bool browsing = mode == Mng::kModReview && !estimate;
    const bool trying = mode == Mng::kModDiscuss && !estimate;
    const bool counting = mode == Mng::kModCounting;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump, Edit_GoJump, Btn_Study})
        w->setEnabled(browsing);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_goStart, Btn_goPres5, Btn_goPres})
        w->setEnabled(browsing || trying);
    Btn_Restore->setEnabled(trying);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_ClearMark})
        w->setEnabled(trying);
    Btn_SdScmDgm->setEnabled(trying && is_CanDgmMsg);
    Btn_ShowCod->setEnabled(browsing || trying || (estimate && !counting));
    Btn_ShowNum->setEnabled(browsing || trying || counting || estimate);
    // Stays enabled during an estimate, because the same button ends it.
    Btn_Orbit->setEnabled(browsing || trying || estimate);
    Btn_CalcStart->setEnabled(browsing || trying);
    Btn_CalcOver->setEnabled(counting);
}

// ---- the count pane

QString TDialogGameLookOn::stoneFraction(double v) const {
    if (v == 0) return {};
    const double whole = std::floor(v);
    const double f = v - whole;
    const QString c = QString::number(qint64(whole));
    const QString unit = text("MSG_GAMEOVERCHN");
    // Below one stone there is no whole part to join, so 0.75 reads as 3/4 and the unit, without a
    // leading 0.
    const QString pre = whole > 0 ? c + text("MSG_CHNRESPREOVER") : QString();
    if (f < 0.25) return c + unit;
    if (f < 0.5) return pre + QStringLiteral("1/4") + unit;
    // A half is worded in another order: 2.5 puts the unit after the 2 and the half last, whereas
    // 0.5 puts the half before the unit.
    if (f < 0.75) return whole > 0 ? c + unit + text("MSG_CHNRESHALF") : text("MSG_CHNRESHALF") + unit;
    return pre + QStringLiteral("3/4") + unit;
}

// Writes stone counts, then the area result, then the second result, as one memo entry. From the
// manager's list r[0] and r[1] are the margins of the two results, r[2] and r[3] the area totals
// of Black and White, and r[4] and r[5] the totals of the second result. A list shorter than six
// writes nothing.
void TDialogGameLookOn::add_CalcResultInfo() {
    const QList<float> r = Mng_LookOn->game_calcResult();
    if (r.size() < 6) return;
    const TKXGoBoard& b = Mng_LookOn->Logic_Board();
    const QString appLv = text("APP_LV");
    // Both levels word the area totals in fractions, but only level 1 does so for the margin;
    // level 2 shows the margin as a plain number.
    const bool phrases = appLv == u"1" || appLv == u"2";
    const auto kv = [this](const char* key, const QString& v) { return text(key) + QStringLiteral(" : ") + v; };
    QStringList lines{kv("MSG_BKSTINBD", QString::number(b.black_count())),
                      kv("MSG_BKSCOREPRE", QString::number(b.area_black())),
                      kv("MSG_BKDEADINBD", QString::number(b.dead_clblack())),
                      kv("MSG_BKDEADAGO", QString::number(b.dead_black())),
                      QString(),
                      kv("MSG_WTSTINBD", QString::number(b.white_count())),
                      kv("MSG_WTSCOREPRE", QString::number(b.area_white())),
                      kv("MSG_WTDEADINBD", QString::number(b.dead_clwhite())),
                      kv("MSG_WTDEADAGO", QString::number(b.dead_white())),
                      QString(),
                      kv("MSG_DBALIVE", QString::number(b.alive_double())),
                      QString()};
    // Only the headings of the two results depend on this; the figures are taken from the manager
    // as they are.
    const bool handicap = sgfyd > 0;
    if (handicap)
        lines << text("MSG_BLACKNOYIELD") << text("CAP_RULE_CHN");
    else
        lines << text("GAME_RULECHN") + QStringLiteral(" : ");
    const auto total = [&](float v) { return phrases ? stoneFraction(v) : num(v) + text("MSG_GAMEOVERCHN"); };
    lines << kv("CAP_BLACK", total(r[2])) << kv("CAP_WHITE", total(r[3]));
    // The margin is seen from Black's side. For an area margin of -3.75 the head says that Black
    // lost and the amount is 3.75, in words at level 1 and as a number with its unit otherwise.
    // Exactly zero is a draw and has no amount.
    const auto result = [&](float margin, bool area) {
        if (margin == 0) return text("MSG_GAMESTANDOFF");
        const QString head = text(margin > 0 ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + QStringLiteral(" : ");
        const double m = std::fabs(margin);
        if (area && appLv == u"1") return head + stoneFraction(m);
        return head + num(m) + QStringLiteral("  ") + text(area ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
    };
    lines << result(r[0], true) << QString();
    if (handicap)
        lines << text("MSG_BLACKNOYIELD") << text("CAP_RULE_JPN");
    else
        lines << text("GAME_RULEJP") + QStringLiteral(" : ");
    lines << kv("CAP_BLACK", num(r[4]) + text("MSG_GAMEOVERJPN"))
          << kv("CAP_WHITE", num(r[5]) + text("MSG_GAMEOVERJPN"));
    lines << result(r[1], false);
    // Everything goes over in one call, so the whole count gets a single separator line above it.
    add_GameInfo(lines);
}
