/*
 * Builds and runs the teacher's side of a Go lesson room: the board tools, the list of records and
 * the recording of the lesson. A button or menu first acts on the board through mng_; if the board
 * reports 1 for changed, a matching unit goes to rec_Action, so the recording follows what the
 * board really did. rec_sgfstr holds the text of the loaded record for both the load unit and the
 * lesson snapshot, so the paths that load a record set it before they record. update_ToolButtons
 * then fits the controls to the board's mode. The rows of the record list and SgfUn_List run in
 * parallel, with sel_sgfnum counting from 1.
 */
#include "CFrameSchoolRoom.h"

#include "CKXGoRecdUtils.h"
#include "TKXGoLessonSnapshot.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "TKXGoSgfUnitFile.h"
#include "TKXSchoolRoomHost.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include "client/controls/CKXPlainLabel.h"

namespace {
using R = TKXGoRecdUtils;
constexpr qint32 kTrsResize = 1511;
constexpr int kBoardSizes[] = {9, 13, 19};
}  // namespace

TFrameSchoolRoom::TFrameSchoolRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                                   QWidget* parent)
    : TKXSclTeacherRoom(host, playHost, sclHost, parent) {
    setObjectName(QStringLiteral("TFrameSchoolRoom"));
    TKXGoStudyRMHost& boardHost = *this;
    // The order matters from here on: the tools take a reference to the manager, the record tab
    // adds a button to the bottom panel, and the last call sets controls made by both.
    mng_ = std::make_unique<TKXGoStudyRMMng>(Panel_Board, sclHost.resourceMix(), 19, sclHost.showServices(), boardHost);
    // A plain pointer to the same object; mng_ remains the owner.
    Mng_LookOn = mng_.get();
    ini_BottomCtrls();
    ini_RecordTab();
    update_ToolButtons();
}

// The capture goes with the room (the base); the main window, which may be
// gone already, is not called.
TFrameSchoolRoom::~TFrameSchoolRoom() = default;

void TFrameSchoolRoom::ini_BottomCtrls() {
    Panel_Bottom = new QWidget(this);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    const recordroom::StepButtons steps = recordroom::makeStepButtons(*Panel_Bottom, host().langTexts());
    steps.assignTo(Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump);
    Btn_BKWTTrs = sclButton(Panel_Bottom, "Btn_BKWTTrs", QStringLiteral("◐"));
    Btn_AddBlack = sclButton(Panel_Bottom, "Btn_AddBlack", QStringLiteral("●"));
    Btn_AddWhite = sclButton(Panel_Bottom, "Btn_AddWhite", QStringLiteral("○"));
    Btn_AddCht = sclButton(Panel_Bottom, "Btn_AddCht", QStringLiteral("A"));
    Btn_AddNum = sclButton(Panel_Bottom, "Btn_AddNum", QStringLiteral("1"));
    Btn_ClearMark = sclButton(Panel_Bottom, "Btn_ClearMark", text("CAP_CLEARMARK"));
    Btn_Study = sclButton(Panel_Bottom, "Btn_Study", text("CAP_STUDYPAUSE"));
    Btn_Restore = sclButton(Panel_Bottom, "Btn_Restore", text("CAP_STUDYRESTORE"));
    Btn_LoadSGF = sclButton(Panel_Bottom, "Btn_LoadSGF", text("CAP_LOADSGFFILE"));
    Rbt_BKFirst = new QRadioButton(text("CAP_STDOPE_BKFIRST"), Panel_Bottom);
    Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
    Rbt_WTFirst = new QRadioButton(text("CAP_STDOPE_WTFIRST"), Panel_Bottom);
    Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
    // Disabled until update_ToolButtons finds a study mode. select_FirstAfter reads this enabled
    // state to know whether a first player can be chosen.
    for (QRadioButton* r : {Rbt_BKFirst, Rbt_WTFirst}) r->setEnabled(false);
    // The clicked signal comes from the user and not from setChecked. So update_ToolButtons can
    // show the turn on the radio buttons without writing it back to the board.
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { set_TurnByRadio(true); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { set_TurnByRadio(false); });
    Btn_ClearSGF = sclButton(Panel_Bottom, "Btn_ClearSGF", text("CAP_CLEARBOARD"));
    Btn_ResetBoard = sclButton(Panel_Bottom, "Btn_ResetBoard", text("CAP_RESIZEBOARD"));
    const std::pair<QPushButton*, const char*> hints[] = {{Btn_BKWTTrs, "HINT_BKWTTRS"},
                                                          {Btn_AddBlack, "HINT_ADDBKSTONE"},
                                                          {Btn_AddWhite, "HINT_ADDWTSTONE"},
                                                          {Btn_AddCht, "HINT_ADDCHT"},
                                                          {Btn_AddNum, "HINT_ADDNUM"}};
    for (const auto& [button, key] : hints) {
        button->setToolTip(text(key));
        button->setMinimumWidth(28);
    }
    // A checkable button flips by itself when clicked; set_MarkTool then sets all five again, so
    // one tool at most stays lit.
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum}) b->setCheckable(true);

    auto* sizes = new QMenu(this);
    sizes->setObjectName(QStringLiteral("PopMn_ReBdSize"));
    // The size is captured by value, as the loop variable is gone by the time an entry is chosen.
    for (const int size : kBoardSizes)
        connect(sizes->addAction(QString::number(size)), &QAction::triggered, this,
                [this, size] { reset_BoardSize(size); });
    // The size menu drops at the cursor.
    connect(Btn_ResetBoard, &QPushButton::clicked, this, [sizes] { sizes->popup(QCursor::pos()); });

    // Each board button: the step, then (when it changed the board) its unit
    // of a running recording.
    TKXGoStudyRMMng& m = *mng_;
    using Unit = std::function<QByteArray(qint32)>;
    // Ties a button to a board step and to the builder of its recording unit. A step that does not
    // return 1, such as going back at the start, records nothing, yet the buttons are refreshed in
    // either case because the mode may differ.
    const auto navigate = [this](QPushButton* b, std::function<int()> step, Unit unit) {
        connect(b, &QPushButton::clicked, this, [this, step = std::move(step), unit = std::move(unit)] {
            if (step() == 1) rec_Action(unit);
            update_ToolButtons();
        });
    };
    navigate(
        Btn_goStart, [&m] { return m.go_Start(true); }, &R::crtMsgBts_GoStart);
    navigate(
        Btn_goPres5, [&m] { return m.go_Pres5(); }, &R::crtMsgBts_GoBack5);
    navigate(
        Btn_goPres, [&m] { return m.go_Pres(true); }, &R::crtMsgBts_GoBack);
    navigate(
        Btn_goNext, [&m] { return m.go_Next(true); }, &R::crtMsgBts_GoNext);
    navigate(
        Btn_goNext5, [&m] { return m.go_Next5(); }, &R::crtMsgBts_GoNext5);
    // The end of the record has no unit of its own and is recorded as a jump. The move number is
    // read when the unit is built, after the step, so it is the number of the last move and not of
    // the one left behind.
    navigate(
        Btn_goEnd, [&m] { return m.go_End(); }, [&m](qint32 tm) { return R::crtMsgBts_GoJump(tm, m.St_Index()); });
    navigate(
        Btn_ClearMark, [&m] { return m.clear_Marks(true); }, &R::crtMsgBts_ClrMark);
    navigate(
        Btn_Study, [&m] { return m.set_ToStudyPlay(true); }, &R::crtMsgBts_GoBeginStudy);
    navigate(
        Btn_Restore, [&m] { return m.set_ToStudyOnly(true); }, &R::crtMsgBts_GoEndStudy);
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] { Btn_ClearSGFClick(); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this] { Btn_goJumpClick(); });
    // The menu is made later, in ini_RecordTab. That works because the lambda reads the member at
    // the click, not now.
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, 0))); });
    connect(Btn_BKWTTrs, &QPushButton::clicked, this, [this] { set_MarkTool(TKXGoStudyRMMng::kMarkAlternate); });
    connect(Btn_AddBlack, &QPushButton::clicked, this, [this] {
        set_MarkTool(TKXGoStudyRMMng::kMarkBlack);
        select_FirstAfter(true);
    });
    connect(Btn_AddWhite, &QPushButton::clicked, this, [this] {
        set_MarkTool(TKXGoStudyRMMng::kMarkWhite);
        select_FirstAfter(false);
    });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] { set_MarkTool(TKXGoStudyRMMng::kMarkLetter); });
    connect(Btn_AddNum, &QPushButton::clicked, this, [this] { set_MarkTool(TKXGoStudyRMMng::kMarkNumber); });

    auto* nav = new QHBoxLayout;
    nav->setSpacing(2);
    for (QWidget* w : steps.all()) nav->addWidget(w);
    nav->addStretch(1);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    // The element type is spelled out because push buttons and radio buttons are mixed, and a bare
    // list of both would have no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum,
                                                      Btn_ClearMark, Btn_Study, Btn_Restore, Rbt_BKFirst, Rbt_WTFirst})
        tools->addWidget(w);
    tools->addStretch(1);
    auto* records = new QHBoxLayout;
    records->setSpacing(2);
    // The recording buttons and the time label are not made in this function, so they must exist
    // before it runs. Adding them to this layout makes them children of the bottom panel.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_LoadSGF, Btn_ClearSGF, Btn_ResetBoard, Btn_StartRec,
                                                      Btn_PauseRec, Btn_StopRec, ShpLabel_RecTime})
        records->addWidget(w);
    records->addStretch(1);
    auto* rows = new QVBoxLayout(Panel_Bottom);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->addLayout(nav);
    rows->addLayout(tools);
    rows->addLayout(records);

    add_BelowBoard(Panel_Bottom);
}

// The tools that mean something in the board's mode; the stone tool again.
void TFrameSchoolRoom::update_ToolButtons() {
    const int mode = mng_->Now_Mod;
    const bool record = mode == TKXGoLessonBoardMng::kModRecord;
    const bool study = mode == TKXGoLessonBoardMng::kModRecordStudy || mode == TKXGoLessonBoardMng::kModFreeStudy;
    // Moving forward needs a loaded record, so these go off outside record mode; the buttons that
    // go back are left enabled.
    for (QPushButton* b : {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump}) b->setEnabled(record);
    Edit_GoJump->setEnabled(record);
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum, Btn_ClearMark})
        b->setEnabled(!record);
    Btn_Study->setEnabled(!study);
    Btn_Restore->setEnabled(study);
    Btn_ClearSGF->setEnabled(mode != TKXGoLessonBoardMng::kModFree);
    for (QRadioButton* r : {Rbt_BKFirst, Rbt_WTFirst}) r->setEnabled(study);
    // Shows whose turn it is on the board. As setChecked sends no clicked signal, the turn itself
    // is not changed.
    if (study) (mng_->Is_BlackTurn ? Rbt_BKFirst : Rbt_WTFirst)->setChecked(true);
    // Each refresh puts the mark mode back to alternating stones. A label or colour tool therefore
    // does not survive a step, a load or a clear and has to be chosen again.
    mng_->set_MarkMode(TKXGoStudyRMMng::kMarkAlternate);
    if (!record)
        for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum}) b->setChecked(false);
}

// After a colour tool, the other colour moves first.
void TFrameSchoolRoom::select_FirstAfter(bool addedBlack) {
    // Outside a study mode both buttons are off and the turn is not the teacher's to choose, so
    // nothing happens.
    if (!Rbt_BKFirst->isEnabled() || !Rbt_WTFirst->isEnabled()) return;
    (addedBlack ? Rbt_WTFirst : Rbt_BKFirst)->setChecked(true);
    // Needed besides setChecked, which sends no click. After the black tool, white is checked and
    // false is passed, so Is_BlackTurn becomes false.
    set_TurnByRadio(!addedBlack);
}

void TFrameSchoolRoom::set_MarkTool(int mode) {
    mng_->set_MarkMode(mode);
    const std::pair<QPushButton*, int> tools[] = {{Btn_BKWTTrs, TKXGoStudyRMMng::kMarkAlternate},
                                                  {Btn_AddBlack, TKXGoStudyRMMng::kMarkBlack},
                                                  {Btn_AddWhite, TKXGoStudyRMMng::kMarkWhite},
                                                  {Btn_AddCht, TKXGoStudyRMMng::kMarkLetter},
                                                  {Btn_AddNum, TKXGoStudyRMMng::kMarkNumber}};
    // The buttons follow the mode the board now reports, not the argument, so they show what the
    // next click will do. It also lights a tool again that its own second click had switched off.
    for (const auto& [button, tool] : tools) button->setChecked(tool == mng_->Mark_Mode());
}

// ---- records on the board

void TFrameSchoolRoom::ini_RecordTab() {
    TabSht_Info->setObjectName(QStringLiteral("TabSht_SCLInfo"));
    PageControl_Right->setTabText(0, text("CAP_SCLINFO"));
    TabSht_Record->setObjectName(QStringLiteral("TabSht_SCLSGFs"));
    Label_SGFInfo = new TKXPlainLabel(text("CAP_SGFINFO"), TabSht_Record);
    Label_SGFInfo->setObjectName(QStringLiteral("Label_SGFInfo"));
    // The caption goes above whatever the column already holds, while the list is added at its end
    // and takes the spare height.
    recordColumn_->insertWidget(0, Label_SGFInfo);
    ListView_SgfUn = new QTreeWidget(TabSht_Record);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setRootIsDecorated(false);
    ListView_SgfUn->setHeaderLabels({text("CAP_SGFUTNUM"), text("CAP_SGFUTNAME"), text("CAP_SGFRESULT")});
    const int widths[] = {48, 95, 108};
    for (int c = 0; c < 3; ++c) ListView_SgfUn->setColumnWidth(c, widths[c]);
    recordColumn_->addWidget(ListView_SgfUn, 1);
    connect(ListView_SgfUn, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> rows = ListView_SgfUn->selectedItems();
        // Kept counting from 1, with -1 for no selection: the top row, index 0, gives 1.
        // ListView_SgfUnDblClick takes the 1 off again.
        sel_sgfnum = rows.isEmpty() ? -1 : ListView_SgfUn->indexOfTopLevelItem(rows.front()) + 1;
    });
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this, [this] { ListView_SgfUnDblClick(); });

    Btn_ShowTools = add_ToolsButton(*Panel_Bottom);

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    const auto item = [this](const char* name, const char* key, std::function<void()> run) {
        QAction* a = PopMn_GetSGF->addAction(text(key));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    Mnu_LocalSGF = item("Mnu_LocalSGF", "MENU_LOCALSGF", [this] { Mnu_LocalSGFClick(); });
    Mnu_ServerSGF = item("Mnu_ServerSGF", "MENU_SERVERSGF", [this] { sclHost().opendlg_ServSGF(get_RoomNum()); });
    Mnu_LocalSGFUN = item("Mnu_LocalSGFUN", "CAP_LDLOCALSGFUN", [this] { Mnu_LocalSGFUNClick(); });
    Mnu_ServerSGFUN = item("Mnu_ServerSGFUN", "CAP_LDPTSGFUN", [this] {
        sclHost().opendlg_SGFUN();
        // Switched off while the dialog is in use, so it cannot be opened twice from here;
        // toFree_UnListDlg switches it on again.
        Mnu_ServerSGFUN->setEnabled(false);
    });
}

// A record loaded on the board: its information, its text for the
// recording and, when recording, its unit.
void TFrameSchoolRoom::record_Loaded() {
    show_SGFInfo();
    // Kept even if nothing is being recorded, since a recording started later puts this text into
    // its snapshot.
    rec_sgfstr = mng_->SGF_Info().SGF_String;
    rec_Action([this](qint32 tm) { return R::crtMsgBts_LoadSGF(tm, rec_sgfstr); });
}

// To the record's last move; a jump unit when it moved.
void TFrameSchoolRoom::go_RecordEnd() {
    // Nothing is recorded if the board already stood at the end. The jump number is read after the
    // move, so it names the position reached.
    if (mng_->go_End() == 1) rec_Action([this](qint32 tm) { return R::crtMsgBts_GoJump(tm, mng_->St_Index()); });
}

void TFrameSchoolRoom::Mnu_LocalSGFClick() {
    const QString file = sclHost().choose_SgfFile();
    // An empty name means no file was chosen; the board stays as it is.
    if (file.isEmpty()) return;
    if (mng_->load_SGFFile(file) != 1) {
        // A record that does not load leaves a cleared board, not the one before, and the clearing
        // is recorded like one made by the button.
        Btn_ClearSGFClick();
        return;
    }
    // The load is recorded before the jump, so a replay has the record on its board when the jump
    // asks for a move in it.
    record_Loaded();
    go_RecordEnd();
    update_ToolButtons();
}

// The server's record, already parsed by the handler: loaded without 1512,
// the board's labels cleared, shown at its last move.
void TFrameSchoolRoom::dotrs_LoadServerSGFString(const QString& sgfstring) {
    if (mng_->load_SGFString(sgfstring) != 1) {
        Btn_ClearSGFClick();
        return;
    }
    // The text is kept as it was received, where the local load takes it from the board's record
    // information. It must be set before the unit below, which reads it.
    rec_sgfstr = sgfstring;
    rec_Action([this](qint32 tm) { return R::crtMsgBts_LoadSGF(tm, rec_sgfstr); });
    mng_->clear_Marks(true);
    go_RecordEnd();
    show_SGFInfo();
    update_ToolButtons();
}

void TFrameSchoolRoom::Btn_ClearSGFClick() {
    // The clearing is recorded only if the board changed; the information text, the caption and
    // the buttons are brought up to date either way.
    if (mng_->clear_RMBoard(true) == 1) rec_Action(&R::crtMsgBts_GoClrBoard);
    Memo_SGFInfo->clear();
    playHost().update_FormCaption();
    update_ToolButtons();
}

void TFrameSchoolRoom::Mnu_LocalSGFUNClick() {
    const QString file = sclHost().choose_SgnFile();
    if (file.isEmpty()) return;
    // The old list goes before the file is read, so a file that gives no unit text leaves an empty
    // list and no selection that points into old records.
    ListView_SgfUn->clear();
    SgfUn_List.clear();
    sel_sgfnum = -1;
    const QString unit = readSgfUnitFile(file);
    if (!unit.isEmpty()) dotrs_LoadSgfUNData(unit);
}

// The records of a unit text; those that do not parse are dropped.
void TFrameSchoolRoom::dotrs_LoadSgfUNData(const QString& untext) {
    ListView_SgfUn->clear();
    SgfUn_List.clear();
    sel_sgfnum = -1;
    const platform::LanguageTexts& lang = host().langTexts();
    constexpr int kRuleForResult = 2;
    for (const QString& sgf : TKXGoSGFInfo::get_SGFUNListSGF(untext)) {
        auto record = std::make_unique<TKXGoSGFInfo>();
        // A record that fails to parse adds neither a row nor an entry, which keeps both lists in
        // step. If the second of three fails, the third is shown as number 2 and stored at index
        // 1.
        if (record->loadFromString(sgf, true, lang) != 1) continue;
        auto* row = new QTreeWidgetItem(ListView_SgfUn);
        // The size is read before the record is stored, so the first row gets 0 + 1 = 1.
        row->setText(0, QString::number(SgfUn_List.size() + 1));
        row->setText(1, record->game_name);
        row->setText(2, TKXGoSGFInfo::get_GMResultString(record->game_result, kRuleForResult, lang));
        SgfUn_List.push_back(std::move(record));
    }
    PageControl_Right->setCurrentWidget(TabSht_Record);
}

void TFrameSchoolRoom::toFree_UnListDlg() { Mnu_ServerSGFUN->setEnabled(true); }

// The unit's selected record on the board (sent as a load, not taken to its end).
void TFrameSchoolRoom::ListView_SgfUnDblClick() {
    // Covers both no selection, which is -1, and a number past the end of the list.
    if (sel_sgfnum < 1 || sel_sgfnum > qint32(SgfUn_List.size())) return;
    // The board gets a plain pointer; SgfUn_List keeps the record, so it can be loaded again.
    if (mng_->load_SGFObject(SgfUn_List[size_t(sel_sgfnum - 1)].get()) != 1) {
        Btn_ClearSGFClick();
        return;
    }
    record_Loaded();
    update_ToolButtons();
}

void TFrameSchoolRoom::set_TurnByRadio(bool blackFirst) {
    const int mode = mng_->Now_Mod;
    // The turn can be set by hand in the two study modes; in the others the board's own order of
    // moves stands.
    if (mode == TKXGoLessonBoardMng::kModRecordStudy || mode == TKXGoLessonBoardMng::kModFreeStudy)
        mng_->Is_BlackTurn = blackFirst;
}

void TFrameSchoolRoom::on_DiagramShown(const TKXOrvanSmcDgm& d) {
    // The builder refers to the caller's diagram and does not copy it, so it has to be run before
    // this method returns. on_ChatSent relies on the same rule for its text.
    rec_Action([&d](qint32 tm) {
        return R::crtMsgBts_GO_SmcDgm(tm, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note,
                                      d.sdgm_usnick, d.sdgm_uslvstr);
    });
}

void TFrameSchoolRoom::Btn_goJumpClick() {
    const std::optional<int> n = recordroom::jumpNumber(*Edit_GoJump);
    // Without a usable number in the field, or if the board does not move, nothing is recorded.
    // The number is copied into the builder under the same name, without the optional around it.
    if (n && mng_->go_ToNum(*n) == 1) rec_Action([n = *n](qint32 tm) { return R::crtMsgBts_GoJump(tm, n); });
}

// Empties the board, changes its size, tells the server and then records one resize unit. The
// clearing gets no unit of its own, so a replay has to take the resize as both.
void TFrameSchoolRoom::reset_BoardSize(int size) {
    mng_->clear_RMBoard(true);
    mng_->game_resetRoad(size);
    // The message carries the room number first and the new size second, both as text, for example
    // a 13 for the middle entry of the size menu.
    sendTrs(kTrsResize, {QString::number(get_RoomNum()), QString::number(size)});
    Memo_SGFInfo->clear();
    playHost().update_FormCaption();
    rec_Action([size](qint32 tm) { return R::crtMsgBts_ReSizeBd(tm, size); });
    update_ToolButtons();
}

void TFrameSchoolRoom::sendTrs(qint32 trsId, const QStringList& fields) { sclHost().sendTrs(trsId, fields); }

// Each stone and label of the teacher goes into a running recording.
void TFrameSchoolRoom::boardNotice(int x, int y, int code, bool label) {
    // The meaning of code depends on label: for a label it is a character code, so 65 is recorded
    // as "A"; for a stone it is passed on as the number it is.
    if (label)
        rec_Action([=](qint32 tm) { return R::crtMsgBts_GoMark(tm, x, y, QString(QChar(code))); });
    else
        rec_Action([=](qint32 tm) { return R::crtMsgBts_GoStone(tm, x, y, code); });
}

void TFrameSchoolRoom::on_ChatSent(const QString& text) {
    rec_Action([&text](qint32 tm) { return R::crtMsgBts_ShowTxt(tm, text); });
}

// ---- users

void TFrameSchoolRoom::add_userByIP(const TKXGoUserInfo* usinfo, qint32 port) {
    if (!usinfo) return;
    // Has to be read before the insert, after which the id would always be found. Without it a
    // returning user would be added a second time instead of updated.
    const bool known = UserIp_Dic.contains(usinfo->user_id);
    // An insert under a known id replaces the entry, so a new address or port takes the place of
    // the old one.
    UserIp_Dic.insert(usinfo->user_id, UserUDP_Info{usinfo->user_id, usinfo->user_ip, port});
    if (known)
        update_user(*usinfo);
    else
        add_user(usinfo, false);
}

void TFrameSchoolRoom::del_user(const QString& userid) {
    // The address entry is kept by this class alone, so it is removed here before the base takes
    // the user out of the room.
    UserIp_Dic.remove(userid);
    TKXSclTeacherRoom::del_user(userid);
}

// ---- lesson recording

QByteArray TFrameSchoolRoom::lessonSnapshot() const { return goLessonSnapshot(*mng_, rec_sgfstr); }

// The length of the sound in bytes is handed over beside the sound itself, apart from the length
// of the lesson in seconds.
QByteArray TFrameSchoolRoom::pack_Lesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) const {
    return R::crt_OrvanRecData(R::GameGo, sound, actions, seconds, qint32(sound.size()));
}

QString TFrameSchoolRoom::lessonExtension() const { return R::fileExtension(R::GameGo); }

bool TFrameSchoolRoom::can_RecLesson() const {
    const TKXGoUserInfo* self = host().selfUser();
    // Without a signed-in user the answer is no; otherwise the right to upload Go records decides.
    return self && self->can_UpLoad_Go();
}

// ---- set-up

void TFrameSchoolRoom::ini_AllRmInfo(const TKXSclRoomState& s) {
    // Rebuilds the whole room from a state sent by the server. The board work lies between
    // begin_RoomState and end_RoomState, and nothing in this function is sent to a recording.
    begin_RoomState(s.roomid, s.voice, s.freeDgm, s.freeHnd, s.users, s.handUsers);
    mng_->clear_RMBoard(false);
    // The size has to be right before the stones are placed: a point such as 15, 15 exists on a 19
    // board but not on a 13 one.
    mng_->game_resetRoad(s.boardSize);
    const auto stones = [](const GoStoneList& list) {
        QList<TKXGoStone> out;
        // The order of the list is kept, as it is the only order of the stones that reaches the
        // board.
        for (const GoPointTriple& p : list) out.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
        return out;
    };
    const auto marks = [](const SclMarkList& list) {
        QList<Stone_Mark> out;
        for (const SclMark& m : list) out.append(Stone_Mark{m.x, m.y, m.adchr, -1});
        return out;
    };
    // The record and its move number, the stones, the study stones and both sets of marks go over
    // in one call, together with the mode.
    mng_->ini_AllMng(s.boardMode, s.sgf, s.moveIndex, stones(s.stones), stones(s.studyStones), marks(s.marks),
                     marks(s.studyMarks));
    if (s.boardMode == TKXGoLessonBoardMng::kModRecord || s.boardMode == TKXGoLessonBoardMng::kModRecordStudy) {
        // The record on the board is what a recording's snapshot carries.
        rec_sgfstr = s.sgf;
        show_SGFInfo();
    }
    // Comes after the mode is set, since the tools and the radio buttons are chosen by it.
    update_ToolButtons();
    end_RoomState();
}
