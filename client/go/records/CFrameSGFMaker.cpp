/*
 * Runs the room where Go records are made: one record is edited on the board, and finished records
 * are gathered in a unit list that is saved as one file. SgfUn_List holds the records and
 * ListView_SgfUn shows them, so both must change together and in the same order. Places in the
 * unit count from 1: sel_sgfnum is the selected row and upsgf_index the row loaded for replacing,
 * with -1 for none. Loading onto the board first goes through Btn_ClearSGFClick, which forgets the
 * replace target, and ends with set_BtnStates, which fits the buttons to the board's mode.
 */
#include "CFrameSGFMaker.h"

#include "client/room/TKXGoRecordRoomParts.h"
#include "client/controls/TKXPanelResizeWatch.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/go/TKXGoSgfUnitFile.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

// Results of the unit rows read as the results of rule 2.
constexpr int kRuleForResult = 2;

// Takes the part after the last dot in lower case, so "Game.SGF" gives "sgf" and a name without a
// dot gives an empty string.
QString lowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

}  // namespace

TFrameSGFMaker::TFrameSGFMaker(TKXGoFrameHost& host, TKXGoSGFMakerHost& mkhost, TKXGoResourceMIX& resmix,
                               const TKXGoShowServices& services, QWidget* parent)
    : TKXNoSchoolRoomFrame(host, parent), mkhost_(mkhost) {
    set_RoomNum(kRoomNumber);
    // Creates Panel_Board, which the board manager below is built on, so it has to run first. The
    // click handlers it connects use Mng_LookOn only when clicked, by which time the manager
    // exists.
    ini_AllCtrls();
    Mng_LookOn = std::make_unique<TKXGoSGFMakerRMMng>(Panel_Board, resmix, recordroom::kBoardLines, services);
    Mng_LookOn->Room_ID = kRoomNumber;
    // These three buttons are outside a layout and follow the panel's edges. On a 600 by 600 panel
    // with a Btn_ShowCodP 20 high, the number button goes to (578, 578) and Btn_ShowCodP 5 pixels
    // above it, at (578, 553).
    new TKXPanelResizeWatch(*Panel_Board, [this](QSize size) {
        Btn_FullScreenP->move(size.width() - 20, 3);
        Btn_ShowNumSt->move(size.width() - 22, size.height() - 22);
        Btn_ShowCodP->move(size.width() - 22, size.height() - 22 - 5 - Btn_ShowCodP->height());
    });
    set_BtnStates();
    // Replacing needs a unit row loaded on the board; ListView_SgfUnDblClick enables the button
    // once that has happened.
    Btn_UpToSgfUn->setEnabled(false);
}

TFrameSGFMaker::~TFrameSGFMaker() = default;

// ---- controls

void TFrameSGFMaker::ini_AllCtrls() {
    setObjectName(QStringLiteral("TFrameSGFMaker"));
    Panel_Board = new QWidget(this);
    Panel_Board->setObjectName(QStringLiteral("Panel_Board"));
    Panel_Board->setMinimumSize(360, 360);
    const platform::LanguageTexts& lang = host().langTexts();
    const recordroom::BoardButtons small = recordroom::makeBoardButtons(*Panel_Board, lang);
    Btn_ShowCodP = small.showCod;
    Btn_FullScreenP = small.fullScreen;
    Btn_ShowNumSt =
        recordroom::makeBoardButton(*Panel_Board, "Btn_ShowNumSt", QStringLiteral("№"), text("CAP_SHOWNUM"));
    Panel_Tools = ini_ToolBar();
    QWidget* column = ini_RightColumn();
    recordroom::layOutRoom(*this, *Panel_Board, *Panel_Tools, *column);
    ini_Menus();

    // Qt drops the checked flag of the clicked signal here, so plain methods without parameters
    // can serve as slots.
    const auto on = [this](QPushButton* b, void (TFrameSGFMaker::*slot)()) {
        connect(b, &QPushButton::clicked, this, slot);
    };
    on(Btn_goStart, &TFrameSGFMaker::Btn_goStartClick);
    on(Btn_goPres5, &TFrameSGFMaker::Btn_goPres5Click);
    on(Btn_goPres, &TFrameSGFMaker::Btn_goPresClick);
    on(Btn_goNext, &TFrameSGFMaker::Btn_goNextClick);
    on(Btn_goNext5, &TFrameSGFMaker::Btn_goNext5Click);
    on(Btn_goEnd, &TFrameSGFMaker::Btn_goEndClick);
    on(Btn_goJump, &TFrameSGFMaker::Btn_goJumpClick);
    on(Btn_ClearMark, &TFrameSGFMaker::Btn_ClearMarkClick);
    on(Btn_Study, &TFrameSGFMaker::Btn_StudyClick);
    on(Btn_Restore, &TFrameSGFMaker::Btn_RestoreClick);
    on(Btn_ClearSGF, &TFrameSGFMaker::Btn_ClearSGFClick);
    on(Btn_SaveSgf, &TFrameSGFMaker::Btn_SaveSgfClick);
    on(Btn_SaveSgfUn, &TFrameSGFMaker::Btn_SaveSgfUnClick);
    on(Btn_AddToSgfUn, &TFrameSGFMaker::Btn_AddToSgfUnClick);
    on(Btn_UpToSgfUn, &TFrameSGFMaker::Btn_UpToSgfUnClick);
    on(Btn_RExtRoom, &TFrameSGFMaker::exit_Room);
    // The clicked signal comes from a user's press and not from setChecked. Btn_MarkToggled and
    // set_BtnStates can therefore release these buttons without calling the handler again.
    for (QPushButton* b : {Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum})
        connect(b, &QPushButton::clicked, this, [this, b](bool down) { Btn_MarkToggled(b, down); });
    // As with the mark buttons, clicked keeps the unchecking in set_BtnStates from choosing a
    // first colour.
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { Rbt_FirstClick(true); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { Rbt_FirstClick(false); });
    connect(Btn_ShowNumSt, &QPushButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_LookOn->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { mkhost_.toggleFullScreen(); });
    connect(Btn_ResetBoard, &QPushButton::clicked, this, [this] { PopMn_ReBdSize->popup(QCursor::pos()); });
    // The menu opens from a point 60 pixels above the button's top left corner.
    connect(Btn_OpenFile, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_OpenFile->mapToGlobal(QPoint(0, -60))); });
    connect(ListView_SgfUn, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> rows = ListView_SgfUn->selectedItems();
        // Turns the zero-based row index into a place in the unit: the top row gives 1, an empty
        // selection -1. The methods that use sel_sgfnum check it against the list before indexing.
        sel_sgfnum = rows.isEmpty() ? -1 : ListView_SgfUn->indexOfTopLevelItem(rows.front()) + 1;
    });
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this, [this] { ListView_SgfUnDblClick(); });
    connect(ListView_SgfUn, &QWidget::customContextMenuRequested, this, [this] {
        // An empty list has nothing to remove or move, so no menu opens.
        if (ListView_SgfUn->topLevelItemCount() == 0) return;
        set_UnitMenuItems();
        PopMu_SgfUntOpe->popup(QCursor::pos());
    });
}

// Steps and marks on the first row, trying and the board on the second;
// opening and the unit's buttons at the right end.
QWidget* TFrameSGFMaker::ini_ToolBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel_Tools"));
    const recordroom::StepButtons steps = recordroom::makeStepButtons(*bar, host().langTexts());
    steps.assignTo(Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump);
    // Makes a button that stays down when pressed. The buttons are not grouped in Qt, since none
    // of them being down is a valid state; Btn_MarkToggled releases the others.
    const auto mark = [&](const char* name, const QString& symbol, const char* hint) {
        QPushButton* b = recordroom::makeButton(bar, name, symbol);
        b->setToolTip(text(hint));
        b->setCheckable(true);
        b->setFixedWidth(34);
        return b;
    };
    Btn_AddBlack = mark("Btn_AddBlack", QStringLiteral("●"), "HINT_ADDBKSTONE");
    Btn_AddWhite = mark("Btn_AddWhite", QStringLiteral("○"), "HINT_ADDWTSTONE");
    Btn_AddCht = mark("Btn_AddCht", QStringLiteral("A"), "HINT_ADDCHT");
    Btn_AddNum = mark("Btn_AddNum", QStringLiteral("1"), "HINT_ADDNUM");
    Btn_ClearMark = recordroom::makeButton(bar, "Btn_ClearMark", text("CAP_CLEARMARK"));
    Btn_Study = recordroom::makeButton(bar, "Btn_Study", text("CAP_STUDYPAUSE"));
    Btn_Restore = recordroom::makeButton(bar, "Btn_Restore", text("CAP_STUDYRESTORE"));
    Rbt_BKFirst = new QRadioButton(text("CAP_STDOPE_BKFIRST"), bar);
    Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
    Rbt_WTFirst = new QRadioButton(text("CAP_STDOPE_WTFIRST"), bar);
    Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
    Btn_ClearSGF = recordroom::makeButton(bar, "Btn_ClearSGF", text("CAP_CLEARBOARD"));
    Btn_ResetBoard = recordroom::makeButton(bar, "Btn_ResetBoard", text("CAP_RESIZEBOARD"));
    Btn_OpenFile = recordroom::makeButton(bar, "Btn_OpenFile", text("CAP_SGFUTOPEN"));
    Btn_AddToSgfUn = recordroom::makeButton(bar, "Btn_AddToSgfUn", text("CAP_SGFUTADD"));
    Btn_UpToSgfUn = recordroom::makeButton(bar, "Btn_UpToSgfUn", text("CAP_SGFUTUPD"));

    auto* first = new QHBoxLayout;
    first->addStretch(1);
    for (QWidget* w : steps.all()) first->addWidget(w);
    first->addSpacing(8);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum, Btn_ClearMark})
        first->addWidget(w);
    first->addStretch(1);
    first->addWidget(Btn_AddToSgfUn);
    first->addWidget(Btn_OpenFile);
    auto* second = new QHBoxLayout;
    second->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Rbt_BKFirst, Rbt_WTFirst, Btn_ClearSGF,
                                                      Btn_ResetBoard})
        second->addWidget(w);
    second->addStretch(1);
    second->addWidget(Btn_UpToSgfUn);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(4, 2, 6, 2);
    rows->addLayout(first);
    rows->addLayout(second);
    return bar;
}

// The record's name and result, its header lines, the unit list and the
// save buttons.
QWidget* TFrameSGFMaker::ini_RightColumn() {
    QWidget* column = recordroom::makeColumn(*this);
    ShpGrp_SgfInfo = new QGroupBox(text("CAP_SGFINFO"), column);
    ShpGrp_SgfInfo->setObjectName(QStringLiteral("ShpGrp_SgfInfo"));
    ShpGrp_SgfInfo->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; color: #800000; }"));
    // Makes a captioned edit and returns it with its row. The row has no parent layout yet; it
    // joins the group box below through addLayout, which takes ownership.
    const auto field = [&](const char* name, const char* caption) {
        auto* edit = new QLineEdit(ShpGrp_SgfInfo);
        edit->setObjectName(QLatin1String(name));
        auto* row = new QHBoxLayout;
        row->addWidget(new TKXPlainLabel(text(caption) + QStringLiteral(" : "), ShpGrp_SgfInfo));
        row->addWidget(edit, 1);
        return std::pair{edit, row};
    };
    const auto [name, nameRow] = field("Edit_SgfName", "CAP_SGFUTNAME");
    const auto [result, resultRow] = field("Edit_SgfResult", "CAP_SGFRESULT");
    Edit_SgfName = name;
    Edit_SgfResult = result;
    auto* group = new QVBoxLayout(ShpGrp_SgfInfo);
    group->addLayout(nameRow);
    group->addLayout(resultRow);

    REdit_QPInfo = new QPlainTextEdit(column);
    REdit_QPInfo->setObjectName(QStringLiteral("REdit_QPInfo"));
    // Only show_SGFInfo writes here; the name and result are the parts the user edits.
    REdit_QPInfo->setReadOnly(true);
    Lbl_SgfUnCap = new TKXPlainLabel(text("CAP_SGFUTINFO"), column);
    Lbl_SgfUnCap->setObjectName(QStringLiteral("Lbl_SgfUnCap"));
    Lbl_SgfUnCap->setStyleSheet(QStringLiteral("font-weight: bold; color: #0000ff;"));
    ListView_SgfUn = new QTreeWidget(column);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setRootIsDecorated(false);
    // Without this policy the view does not emit customContextMenuRequested, and the unit menu
    // would not open.
    ListView_SgfUn->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView_SgfUn->setHeaderLabels({text("CAP_SGFUTNUM"), text("CAP_SGFUTNAME"), text("CAP_SGFRESULT")});
    // One width for each of the three header labels above; the loop below counts to the same 3.
    const int widths[] = {48, 95, 95};
    for (int c = 0; c < 3; ++c) ListView_SgfUn->setColumnWidth(c, widths[c]);
    Btn_SaveSgf = recordroom::makeButton(column, "Btn_SaveSgf", text("CAP_SGFSAVE"));
    Btn_SaveSgfUn = recordroom::makeButton(column, "Btn_SaveSgfUn", text("CAP_SGFUTSAVE"));
    Btn_RExtRoom = recordroom::makeButton(column, "Btn_RExtRoom", text("CAP_EXITROOM"));

    auto* saves = new QHBoxLayout;
    saves->addWidget(Btn_SaveSgf);
    saves->addWidget(Btn_SaveSgfUn);
    saves->addWidget(Btn_RExtRoom);
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(ShpGrp_SgfInfo);
    right->addWidget(REdit_QPInfo, 1);
    right->addWidget(Lbl_SgfUnCap);
    right->addWidget(ListView_SgfUn, 2);
    right->addLayout(saves);
    return column;
}

void TFrameSGFMaker::ini_Menus() {
    // Creates a named menu entry and connects it if a slot is given. The board sizes pass null
    // because their handler needs the size as an argument.
    const auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TFrameSGFMaker::*slot)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if (slot) connect(action, &QAction::triggered, this, slot);
        return action;
    };
    PopMn_ReBdSize = new QMenu(this);
    PopMn_ReBdSize->setObjectName(QStringLiteral("PopMn_ReBdSize"));
    for (const auto& [name, road] : {std::pair{"N91", 9}, std::pair{"N131", 13}, std::pair{"N191", 19}}) {
        QAction* size = item(PopMn_ReBdSize, name, QString::number(road), nullptr);
        // The size is copied into the lambda under its own name, since a structured binding cannot
        // be captured directly in C++17 and the loop variable is gone when the entry is chosen.
        connect(size, &QAction::triggered, this, [this, road = road] { to_ResetBoardSize(road); });
    }
    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    item(PopMn_GetSGF, "Mnu_LocalSGF", text("MENU_LDLOCL_QPUN"), &TFrameSGFMaker::Mnu_LocalSGFClick);
    item(PopMn_GetSGF, "Mnu_ServerSGF", text("MENU_SERVERSGF"), &TFrameSGFMaker::Mnu_ServerSGFClick);
    PopMu_SgfUntOpe = new QMenu(this);
    PopMu_SgfUntOpe->setObjectName(QStringLiteral("PopMu_SgfUntOpe"));
    Mnu_RmvOneSgf = item(PopMu_SgfUntOpe, "Mnu_RmvOneSgf", text("CAP_SGFUTDEL"), &TFrameSGFMaker::Mnu_RmvOneSgfClick);
    Mnu_ClrListSgfUn =
        item(PopMu_SgfUntOpe, "Mnu_ClrListSgfUn", text("CAP_SGFUTDELLIST"), &TFrameSGFMaker::Mnu_ClrListSgfUnClick);
    Mnu_MoveUp = item(PopMu_SgfUntOpe, "Mnu_MoveUp", text("MENU_MOVEUP"), &TFrameSGFMaker::Mnu_MoveUpClick);
    // The separator is kept in a member so that set_UnitMenuItems can hide it when only one of the
    // two move entries is shown.
    N3 = PopMu_SgfUntOpe->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    Mnu_MoveDown = item(PopMu_SgfUntOpe, "Mnu_MoveDown", text("MENU_MOVEDW"), &TFrameSGFMaker::Mnu_MoveDownClick);
}

// ---- the frame

void TFrameSGFMaker::reset_GoImg(const TKXGoResourceMIX& res) {
    Mng_LookOn->reset_GoImg(const_cast<TKXGoResourceMIX&>(res));
}

void TFrameSGFMaker::exit_Room() { post_CloseRoom(false); }

QString TFrameSGFMaker::get_FrameTitleInfo() const { return text("USPOS_RMSGFMK"); }

// ---- the board

void TFrameSGFMaker::set_BtnStates() {
    // Without a board the buttons are set as for making a new record.
    const int mode = Mng_LookOn ? Mng_LookOn->Now_Mod : TKXGoSGFMakerRMMng::kModMaking;
    const bool making = mode == TKXGoSGFMakerRMMng::kModMaking;
    const bool browsing = mode == TKXGoSGFMakerRMMng::kModBrowsing;
    const bool trying = mode == TKXGoSGFMakerRMMng::kModTrying;
    Btn_Study->setEnabled(!trying);
    Btn_Restore->setEnabled(trying);
    Btn_ClearSGF->setEnabled(!making);
    // Steps forward and jumps are offered only while browsing. The three backward buttons are not
    // touched here and stay usable in the other modes.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump})
        w->setEnabled(browsing);
    for (QPushButton* b : {Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum, Btn_ClearMark}) {
        b->setEnabled(!browsing);
        // The released buttons match the alternating mark mode set at the end of this method.
        if (!browsing) b->setChecked(false);
    }
    for (QRadioButton* r : {Rbt_BKFirst, Rbt_WTFirst}) {
        r->setEnabled(trying);
        // An exclusive radio button that is checked refuses to be unchecked by code. Exclusivity
        // is lifted for a moment so both can be cleared, then restored so that the user can again
        // pick only one.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    if (Mng_LookOn) Mng_LookOn->set_MarkMode(TKXGoStudyRMMng::kMarkAlternate);
}

void TFrameSGFMaker::Btn_goJumpClick() {
    bool ok = false;
    const int num = Edit_GoJump->text().toInt(&ok);
    // An empty text or one like "12a" fails the conversion and leaves the board where it is.
    if (ok) Mng_LookOn->go_ToNum(num);
}

void TFrameSGFMaker::Btn_MarkToggled(QPushButton* button, bool down) {
    // Pairs the mark buttons with their board modes, so that one loop can both find the new mode
    // and release the other buttons.
    static constexpr std::pair<QPushButton * TFrameSGFMaker::*, int> kModes[] = {
        {&TFrameSGFMaker::Btn_AddBlack, TKXGoStudyRMMng::kMarkBlack},
        {&TFrameSGFMaker::Btn_AddWhite, TKXGoStudyRMMng::kMarkWhite},
        {&TFrameSGFMaker::Btn_AddCht, TKXGoStudyRMMng::kMarkLetter},
        {&TFrameSGFMaker::Btn_AddNum, TKXGoStudyRMMng::kMarkNumber},
    };
    // After a click the button already has this state; setting it again makes the method work for
    // a direct call too.
    button->setChecked(down);
    int mode = TKXGoStudyRMMng::kMarkAlternate;
    // Makes the four buttons act as a group in which at most one is down. Pressing white while
    // black is down releases black and gives kMarkWhite; pressing white again releases it, no
    // entry sets a mode, and kMarkAlternate remains.
    for (const auto& [member, markMode] : kModes) {
        QPushButton* b = this->*member;
        if (b == button) {
            if (down) mode = markMode;
        } else if (down) {
            b->setChecked(false);
        }
    }
    Mng_LookOn->set_MarkMode(mode);
}

void TFrameSGFMaker::Btn_StudyClick() {
    // Only a result of 1 refreshes the buttons. The refresh also releases the mark buttons and
    // resets the mark mode, so it is left out for other results.
    if (Mng_LookOn->set_ToStudyPlay() == 1) set_BtnStates();
}

void TFrameSGFMaker::Btn_RestoreClick() {
    if (Mng_LookOn->set_ToStudyOnly() == 1) set_BtnStates();
}

void TFrameSGFMaker::Rbt_FirstClick(bool black) { Mng_LookOn->set_IsBlackFirst(black); }

// Serves the clear button and is also the common first step before a resize or a load. It leaves
// the unit list and the selected row alone, so ListView_SgfUnDblClick can still use sel_sgfnum
// after calling it.
void TFrameSGFMaker::Btn_ClearSGFClick() {
    Mng_LookOn->clear_RMBoard(true);
    Edit_SgfName->clear();
    Edit_SgfResult->clear();
    // The board no longer shows the row it was loaded from, so an update now would overwrite that
    // row with an unrelated record.
    upsgf_index = -1;
    Btn_UpToSgfUn->setEnabled(false);
    set_BtnStates();
}

void TFrameSGFMaker::to_ResetBoardSize(int road) {
    // The size is checked before anything is cleared, so a refused size does not cost the user the
    // current record.
    if (road != 9 && road != 13 && road != 19) return;
    Btn_ClearSGFClick();
    Mng_LookOn->game_resetRoad(road);
    Mng_LookOn->to_Repaint();
}

void TFrameSGFMaker::show_SGFInfo() {
    const TKXGoSGFInfo& sgf = Mng_LookOn->SGF_Info();
    const platform::LanguageTexts& lang = host().langTexts();
    Edit_SgfName->setText(sgf.game_name);
    // The result is turned into text under the same rule as in the unit rows, so a record reads
    // alike in both places.
    Edit_SgfResult->setText(TKXGoSGFInfo::get_GMResultString(sgf.game_result, kRuleForResult, lang));
    recordroom::appendInfoLines(*REdit_QPInfo, sgf.get_SGFBaseInfoList(lang));
}

void TFrameSGFMaker::load_SingleServerSGF(const QString& qpinfo) {
    const BusyScope busy(*this);
    // Clearing comes before the load, so a text that fails to load leaves an empty board and empty
    // fields, not the previous record.
    Btn_ClearSGFClick();
    if (Mng_LookOn->load_SGFString(qpinfo) == 1) {
        show_SGFInfo();
        Mng_LookOn->go_End();
    }
    // Runs after success and failure alike, because clearing, loading and go_End may each leave
    // the board in another mode.
    set_BtnStates();
}

// ---- the unit

bool TFrameSGFMaker::chk_NameAndResult() {
    // The user is asked only if the name or the result is empty. Answer 1 lets the caller go on
    // with the empty field; other answers stop it.
    if (!Edit_SgfName->text().isEmpty() && !Edit_SgfResult->text().isEmpty()) return true;
    TKXQueryRequest request;
    request.title = text("APP_TITLE");
    request.text = text("MSG_SGFNAMEORRES_ISNIL");
    request.showTime = -1;
    return mkhost_.queryBoxes().ask(request) == 1;
}

std::unique_ptr<TKXGoSGFInfo> TFrameSGFMaker::new_UnitRecord() const {
    // Builds a separate record that the caller owns, with name and result taken from the edits as
    // they stand now.
    return Mng_LookOn->get_SaveSGFObj(Edit_SgfName->text(), Edit_SgfResult->text());
}

void TFrameSGFMaker::set_RowTexts(qint32 pos, const TKXGoSGFInfo& record) {
    // Place 1 is item 0 of the view. For a place outside the view topLevelItem returns null and
    // nothing is written. Column 0 is left alone, because the number belongs to the row and not to
    // the record.
    QTreeWidgetItem* row = ListView_SgfUn->topLevelItem(pos - 1);
    if (!row) return;
    row->setText(1, record.game_name);
    row->setText(2, TKXGoSGFInfo::get_GMResultString(record.game_result, kRuleForResult, host().langTexts()));
}

void TFrameSGFMaker::append_UnitRecord(std::unique_ptr<TKXGoSGFInfo> record) {
    // Constructing the item with the view as parent appends it at the end, the same place
    // push_back gives the record.
    auto* row = new QTreeWidgetItem(ListView_SgfUn);
    // The number is taken before the record is added: with 3 records the new row reads "4". After
    // push_back the size is 4, so set_RowTexts fills that same row.
    row->setText(0, QString::number(SgfUn_List.size() + 1));
    SgfUn_List.push_back(std::move(record));
    // The record is read through the list, since the parameter is empty after the move.
    set_RowTexts(qint32(SgfUn_List.size()), *SgfUn_List.back());
}

void TFrameSGFMaker::renumber_Rows() {
    // Needed after a removal: when row 2 of 4 goes, the rows numbered 3 and 4 become 2 and 3.
    for (int k = 0; k < ListView_SgfUn->topLevelItemCount(); ++k)
        ListView_SgfUn->topLevelItem(k)->setText(0, QString::number(k + 1));
}

void TFrameSGFMaker::Btn_AddToSgfUnClick() {
    const BusyScope busy(*this);
    if (chk_NameAndResult()) append_UnitRecord(new_UnitRecord());
}

void TFrameSGFMaker::Btn_UpToSgfUnClick() {
    const BusyScope busy(*this);
    // The place is tested first, so no question is asked when there is nothing to replace.
    if (upsgf_index < 1 || !chk_NameAndResult()) return;
    std::unique_ptr<TKXGoSGFInfo> record = new_UnitRecord();
    // A place past the end cannot be indexed, so the record is appended: place 3 with 2 records
    // becomes row 3.
    if (upsgf_index > qint32(SgfUn_List.size())) {
        append_UnitRecord(std::move(record));
        return;
    }
    // The assignment destroys the record that was at this place; the row texts are then renewed
    // from the new one.
    SgfUn_List[size_t(upsgf_index - 1)] = std::move(record);
    set_RowTexts(upsgf_index, *SgfUn_List[size_t(upsgf_index - 1)]);
}

void TFrameSGFMaker::select_UnitRow(qint32 pos) {
    // Zero, a negative place and one past the last row all end in a null row, which clears the
    // selection.
    QTreeWidgetItem* row = pos > 0 ? ListView_SgfUn->topLevelItem(pos - 1) : nullptr;
    if (row)
        ListView_SgfUn->setCurrentItem(row);
    else
        ListView_SgfUn->clearSelection();
}

void TFrameSGFMaker::ListView_SgfUnDblClick() {
    if (sel_sgfnum < 1 || sel_sgfnum > qint32(SgfUn_List.size())) return;
    Btn_ClearSGFClick();
    // The board gets a plain pointer, and the list stays the owner of the record.
    if (Mng_LookOn->load_SGFObject(SgfUn_List[size_t(sel_sgfnum - 1)].get()) == 1) {
        // Set only after a successful load, and after the clearing above, which resets it to -1. A
        // failed load thus leaves the update button disabled.
        upsgf_index = sel_sgfnum;
        Btn_UpToSgfUn->setEnabled(true);
        show_SGFInfo();
    }
    set_BtnStates();
}

void TFrameSGFMaker::set_UnitMenuItems() {
    const qint32 count = qint32(SgfUn_List.size());
    // The last selection may be -1, so both ends are checked before the entries are offered.
    const bool selected = sel_sgfnum >= 1 && sel_sgfnum <= count;
    const bool up = selected && sel_sgfnum > 1;
    const bool down = selected && sel_sgfnum < count;
    Mnu_RmvOneSgf->setEnabled(selected);
    Mnu_MoveUp->setVisible(up);
    Mnu_MoveDown->setVisible(down);
    // The separator needs an entry on each side. With 3 records, row 1 shows only the move down,
    // row 2 both moves and the separator, row 3 only the move up.
    N3->setVisible(up && down);
}

void TFrameSGFMaker::Mnu_RmvOneSgfClick() {
    if (sel_sgfnum < 1 || sel_sgfnum > qint32(SgfUn_List.size())) return;
    // The record goes first because taking the row out can change the selection, and its handler
    // rewrites sel_sgfnum. In the other order the wrong record could be erased.
    SgfUn_List.erase(SgfUn_List.begin() + (sel_sgfnum - 1));
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
    delete ListView_SgfUn->takeTopLevelItem(sel_sgfnum - 1);
    renumber_Rows();
    // Places after the removed row have shifted, so the replace target is dropped even if another
    // row was removed.
    upsgf_index = -1;
    Btn_UpToSgfUn->setEnabled(false);
}

void TFrameSGFMaker::Mnu_ClrListSgfUnClick() {
    SgfUn_List.clear();
    ListView_SgfUn->clear();
    // Set by hand so that the value does not depend on a selection signal from the emptied view.
    sel_sgfnum = -1;
    upsgf_index = -1;
    Btn_UpToSgfUn->setEnabled(false);
}

// The record changes places with its neighbour; the rows keep their numbers
// and the selection its row. A record loaded for replacing is followed.
void TFrameSGFMaker::move_UnitRecord(int step) {
    const qint32 p = sel_sgfnum;
    // A step of -1 from row 3 gives p = 3 and q = 2. The check below also turns away a missing
    // selection, where p is -1, and a move past either end.
    const qint32 q = p + step;
    const qint32 count = qint32(SgfUn_List.size());
    if (p < 1 || p > count || q < 1 || q > count) return;
    // Only the owning pointers change places; the records stay where they are in memory.
    std::swap(SgfUn_List[size_t(p - 1)], SgfUn_List[size_t(q - 1)]);
    // Painting is held back so that both rows change on screen together.
    ListView_SgfUn->setUpdatesEnabled(false);
    set_RowTexts(p, *SgfUn_List[size_t(p - 1)]);
    set_RowTexts(q, *SgfUn_List[size_t(q - 1)]);
    ListView_SgfUn->setUpdatesEnabled(true);
    // If row 2 is loaded for replacing and row 3 moves up, q is 2 and upsgf_index becomes 3, so an
    // update still reaches the same record.
    if (upsgf_index == p)
        upsgf_index = q;
    else if (upsgf_index == q)
        upsgf_index = p;
}

// ---- files

QString TFrameSGFMaker::self_Folder() const {
    const QString folder = QDir(mkhost_.programFolder()).filePath(QStringLiteral("self"));
    // mkpath also succeeds when the folder is already there, so this can run at every call and the
    // file dialogs start in an existing folder.
    QDir().mkpath(folder);
    return folder;
}

// The chosen name made safe, with its extension, under a name no file has:
// an existing file is never replaced.
void TFrameSGFMaker::save_Text(const QString& chosen, const QString& ext, const QString& content) {
    const QFileInfo info(chosen);
    // Only the file name is sanitized; the folder is taken from the chosen path as it is.
    QString name = platform::sanitizeFileName(info.fileName());
    // A name ending in ".SGF" is kept, while one ending in ".txt" becomes ".txt.sgf". The
    // extension is completed before the search for a free name, so the search covers the final
    // name.
    if (lowerSuffix(name) != ext) name += u'.' + ext;
    const QString path = platform::uniqueFilePath(info.absolutePath(), name);
    // The text is written as UTF-8 with a byte order mark in front, and the size compared below
    // includes those three bytes.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + content.toUtf8();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and only commit puts it under the final name. If
    // opening or writing falls short, commit is skipped and no partial file appears.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) host().Show_KXFMsgDlg(text("MSG_SGFSAVE_FAIL"));
}

void TFrameSGFMaker::Btn_SaveSgfClick() {
    const BusyScope busy(*this);
    if (!chk_NameAndResult()) return;
    // Name and result are copied because the edits are cleared before the text of the record is
    // built.
    const QString name = Edit_SgfName->text();
    const QString result = Edit_SgfResult->text();
    const QString folder = mkhost_.recordFolder();
    QDir().mkpath(folder);
    const QString chosen = mkhost_.chooseSaveFile(folder, text("CAP_SGFCAP") + QStringLiteral("(*.sgf)|*.sgf"));
    // A cancelled dialog returns before the edits are cleared, so the user's entries stay.
    if (chosen.isEmpty()) return;
    Edit_SgfName->clear();
    Edit_SgfResult->clear();
    save_Text(chosen, QStringLiteral("sgf"), Mng_LookOn->get_SaveSGFString(name, result));
}

void TFrameSGFMaker::Btn_SaveSgfUnClick() {
    const BusyScope busy(*this);
    if (SgfUn_List.empty()) return;
    const QString chosen =
        mkhost_.chooseSaveFile(self_Folder(), text("CAP_SGFUNCAP") + QStringLiteral("(*.sgn)|*.sgn"));
    if (chosen.isEmpty()) return;
    QStringList texts;
    // The records are written in list order, so moves made in the unit list decide their order in
    // the file.
    for (const auto& record : SgfUn_List) texts << record->create_SgfString();
    save_Text(chosen, QStringLiteral("sgn"), TKXGoSGFInfo::get_SGFToSGFUNStr(texts));
}

void TFrameSGFMaker::Mnu_LocalSGFClick() {
    const BusyScope busy(*this);
    const QString filter =
        text("CAP_SGFCAP") + u',' + text("CAP_SGFUNCAP") + QStringLiteral("(*.sgf,*.sgn)|*.sgf;*.sgn|");
    load_LocalFiles(mkhost_.chooseOpenFiles(self_Folder(), filter));
}

void TFrameSGFMaker::load_LocalFiles(const QStringList& files) {
    const BusyScope busy(*this);
    // A single .sgf file is opened on the board for editing. Other choices go to the unit list:
    // one .sgn adds its records, two .sgf files add two rows, and files with another suffix are
    // passed over.
    if (files.size() == 1 && lowerSuffix(files.front()) == QLatin1String("sgf")) {
        Btn_ClearSGFClick();
        if (Mng_LookOn->load_SGFFile(files.front()) == 1) {
            show_SGFInfo();
            Mng_LookOn->go_End();
        }
        set_BtnStates();
        return;
    }
    for (const QString& file : files) {
        const QString ext = lowerSuffix(file);
        if (ext == QLatin1String("sgn")) {
            append_UnitFile(file);
        } else if (ext == QLatin1String("sgf") && files.size() > 1) {
            auto record = std::make_unique<TKXGoSGFInfo>();
            // A file that does not load is skipped and its record freed with the unique_ptr, while
            // the loop goes on to the next file.
            if (record->loadFromFile(file, host().langTexts()) == 1) append_UnitRecord(std::move(record));
        }
    }
}

// Unreadable, short or oversized unit files and texts that are no record
// are skipped.
void TFrameSGFMaker::append_UnitFile(const QString& fname) {
    for (const QString& sgf : TKXGoSGFInfo::get_SGFUNListSGF(readSgfUnitFile(fname))) {
        auto record = std::make_unique<TKXGoSGFInfo>();
        // Records are loaded one by one, so a bad text in the middle does not keep the later ones
        // out of the list. Those that load are added behind the rows already there.
        if (record->loadFromString(sgf, true, host().langTexts()) == 1) append_UnitRecord(std::move(record));
    }
}
