#include "CFrameSchoolRoom.h"

#include "CKXGoRecdUtils.h"
#include "TKXGoRecordRoomParts.h"
#include "TKXGoSgfUnitFile.h"
#include "TKXSchoolRoomHost.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXPlayRoomHost.h"
#include "platform/LanguageTexts.h"

#include <QAction>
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
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {
using R = TKXGoRecdUtils;
constexpr qint32 kTrsResize = 1511;
constexpr int kRecTickMs = 100;
constexpr int kStopAskSeconds = 30;
constexpr int kBoxSeconds = 20;
constexpr qint32 kOpeMicBack = 4;
constexpr int kBoardSizes[] = {9, 13, 19};
}  // namespace

TFrameSchoolRoom::TFrameSchoolRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSchoolRoomHost& sclHost,
                                   QWidget* parent)
    : TKXSchoolRoomFrame(host, playHost, sclHost, parent) {
    setObjectName(QStringLiteral("TFrameSchoolRoom"));
    TKXGoStudyRMHost& boardHost = *this;
    mng_ = std::make_unique<TKXGoStudyRMMng>(Panel_Board, sclHost.resourceMix(), 19, sclHost.showServices(), boardHost);
    Mng_LookOn = mng_.get();
    Usid_Mic = selfId();
    Is_SclPmHnd = true;
    Label_UsRmOwner->setText(text("CAP_SCLUSER") + QStringLiteral(" :  ") +
                             (host.selfUser() ? host.selfUser()->user_nickname : QString()));
    ini_BottomCtrls();
    ini_RecordTab();
    crt_UserMenu(TKXSclUserMenu::Kind::Teacher);
    userMenu().onSelPw = [this](const QString& usid) { dNet_SclRc_OwnDoSelMicPw(usid); };

    SBtn_SdSet_RcPw = sclButton(Panel_SdSet, "SBtn_SdSet_RcPw", text("SCM_RCMPW"), false);
    add_SdSetButton(SBtn_SdSet_RcPw);
    connect(SBtn_SdSet_RcPw, &QPushButton::clicked, this, [this] { dNet_Snd_MicUser(selfId()); });

    PMnu_SclSet->addSeparator();
    Menu_Set_PDgm = PMnu_SclSet->addAction(text("SCM_PMS_DGM"));
    Menu_Set_FDgm = PMnu_SclSet->addAction(text("SCM_FBT_DGM"));
    PMnu_SclSet->addSeparator();
    Menu_Set_PHnd = PMnu_SclSet->addAction(text("SCM_PMS_HND"));
    Menu_Set_FHnd = PMnu_SclSet->addAction(text("SCM_FBT_HND"));
    const std::pair<QAction*, const char*> names[] = {{Menu_Set_PDgm, "Menu_Set_PDgm"},
                                                      {Menu_Set_FDgm, "Menu_Set_FDgm"},
                                                      {Menu_Set_PHnd, "Menu_Set_PHnd"},
                                                      {Menu_Set_FHnd, "Menu_Set_FHnd"}};
    for (const auto& [item, name] : names) {
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
    }
    connect(Menu_Set_PDgm, &QAction::triggered, this, [this] { set_PmFreeDgm(true); });
    connect(Menu_Set_FDgm, &QAction::triggered, this, [this] { set_PmFreeDgm(false); });
    connect(Menu_Set_PHnd, &QAction::triggered, this, [this] { set_PmFreeHnd(true); });
    connect(Menu_Set_FHnd, &QAction::triggered, this, [this] { set_PmFreeHnd(false); });
    refresh_PmMenu();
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
    for (QRadioButton* r : {Rbt_BKFirst, Rbt_WTFirst}) r->setEnabled(false);
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { set_TurnByRadio(true); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { set_TurnByRadio(false); });
    Btn_ClearSGF = sclButton(Panel_Bottom, "Btn_ClearSGF", text("CAP_CLEARBOARD"));
    Btn_ResetBoard = sclButton(Panel_Bottom, "Btn_ResetBoard", text("CAP_RESIZEBOARD"));
    Btn_StartRec = sclButton(Panel_Bottom, "Btn_StartRec", text("CAP_STARTREC"), false);
    Btn_PauseRec = sclButton(Panel_Bottom, "Btn_PauseRec", text("CAP_PAUSEREC"), false);
    Btn_StopRec = sclButton(Panel_Bottom, "Btn_StopRec", text("CAP_STOPREC"), false);
    ShpLabel_RecTime = new QLabel(Panel_Bottom);
    ShpLabel_RecTime->setObjectName(QStringLiteral("ShpLabel_RecTime"));
    ShpLabel_RecTime->setStyleSheet(QStringLiteral("QLabel { color: white; background: #a00000; font-weight: bold;"
                                                   " padding: 1px 6px; }"));
    ShpLabel_RecTime->hide();
    Timer_Rec = new QTimer(this);
    Timer_Rec->setInterval(kRecTickMs);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { Timer_RecTimer(); });
    connect(Btn_StartRec, &QPushButton::clicked, this, [this] {
        const QString name = sclHost().ask_LessonName();
        if (!name.trimmed().isEmpty()) do_StartRec(name);
    });
    connect(Btn_PauseRec, &QPushButton::clicked, this, [this] { do_PauseRec(); });
    connect(Btn_StopRec, &QPushButton::clicked, this, [this] { do_StopRec(); });
    const std::pair<QPushButton*, const char*> hints[] = {{Btn_BKWTTrs, "HINT_BKWTTRS"},
                                                         {Btn_AddBlack, "HINT_ADDBKSTONE"},
                                                         {Btn_AddWhite, "HINT_ADDWTSTONE"},
                                                         {Btn_AddCht, "HINT_ADDCHT"},
                                                         {Btn_AddNum, "HINT_ADDNUM"}};
    for (const auto& [button, key] : hints) {
        button->setToolTip(text(key));
        button->setMinimumWidth(28);
    }
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum}) b->setCheckable(true);

    auto* sizes = new QMenu(this);
    sizes->setObjectName(QStringLiteral("PopMn_ReBdSize"));
    for (const int size : kBoardSizes)
        connect(sizes->addAction(QString::number(size)), &QAction::triggered, this, [this, size] { reset_BoardSize(size); });
    Btn_ResetBoard->setMenu(sizes);

    // Each board button: the step, then (when it changed the board) its unit
    // of a running recording.
    TKXGoStudyRMMng& m = *mng_;
    using Unit = std::function<QByteArray(qint32)>;
    const auto navigate = [this](QPushButton* b, std::function<int()> step, Unit unit) {
        connect(b, &QPushButton::clicked, this, [this, step = std::move(step), unit = std::move(unit)] {
            if (step() == 1) rec_Action(unit);
            update_ToolButtons();
        });
    };
    navigate(Btn_goStart, [&m] { return m.go_Start(true); }, &R::crtMsgBts_GoStart);
    navigate(Btn_goPres5, [&m] { return m.go_Pres5(); }, &R::crtMsgBts_GoBack5);
    navigate(Btn_goPres, [&m] { return m.go_Pres(true); }, &R::crtMsgBts_GoBack);
    navigate(Btn_goNext, [&m] { return m.go_Next(true); }, &R::crtMsgBts_GoNext);
    navigate(Btn_goNext5, [&m] { return m.go_Next5(); }, &R::crtMsgBts_GoNext5);
    navigate(Btn_goEnd, [&m] { return m.go_End(); }, [&m](qint32 tm) { return R::crtMsgBts_GoJump(tm, m.St_Index()); });
    navigate(Btn_ClearMark, [&m] { return m.clear_Marks(true); }, &R::crtMsgBts_ClrMark);
    navigate(Btn_Study, [&m] { return m.set_ToStudyPlay(true); }, &R::crtMsgBts_GoBeginStudy);
    navigate(Btn_Restore, [&m] { return m.set_ToStudyOnly(true); }, &R::crtMsgBts_GoEndStudy);
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] { Btn_ClearSGFClick(); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this] { Btn_goJumpClick(); });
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
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum,
                                                      Btn_ClearMark, Btn_Study, Btn_Restore, Rbt_BKFirst, Rbt_WTFirst})
        tools->addWidget(w);
    tools->addStretch(1);
    auto* records = new QHBoxLayout;
    records->setSpacing(2);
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
    for (QPushButton* b : {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump}) b->setEnabled(record);
    Edit_GoJump->setEnabled(record);
    for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum, Btn_ClearMark})
        b->setEnabled(!record);
    Btn_Study->setEnabled(!study);
    Btn_Restore->setEnabled(study);
    Btn_ClearSGF->setEnabled(mode != TKXGoLessonBoardMng::kModFree);
    for (QRadioButton* r : {Rbt_BKFirst, Rbt_WTFirst}) r->setEnabled(study);
    if (study) (mng_->Is_BlackTurn ? Rbt_BKFirst : Rbt_WTFirst)->setChecked(true);
    mng_->set_MarkMode(TKXGoStudyRMMng::kMarkAlternate);
    if (!record)
        for (QPushButton* b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum}) b->setChecked(false);
}

// After a colour tool, the other colour moves first.
void TFrameSchoolRoom::select_FirstAfter(bool addedBlack) {
    if (!Rbt_BKFirst->isEnabled() || !Rbt_WTFirst->isEnabled()) return;
    (addedBlack ? Rbt_WTFirst : Rbt_BKFirst)->setChecked(true);
    set_TurnByRadio(!addedBlack);
}

void TFrameSchoolRoom::set_MarkTool(int mode) {
    mng_->set_MarkMode(mode);
    const std::pair<QPushButton*, int> tools[] = {{Btn_BKWTTrs, TKXGoStudyRMMng::kMarkAlternate},
                                                  {Btn_AddBlack, TKXGoStudyRMMng::kMarkBlack},
                                                  {Btn_AddWhite, TKXGoStudyRMMng::kMarkWhite},
                                                  {Btn_AddCht, TKXGoStudyRMMng::kMarkLetter},
                                                  {Btn_AddNum, TKXGoStudyRMMng::kMarkNumber}};
    for (const auto& [button, tool] : tools) button->setChecked(tool == mng_->Mark_Mode());
}

// ---- records on the board

void TFrameSchoolRoom::ini_RecordTab() {
    TabSht_Info->setObjectName(QStringLiteral("TabSht_SCLInfo"));
    PageControl_Right->setTabText(0, text("CAP_SCLINFO"));
    TabSht_Record->setObjectName(QStringLiteral("TabSht_SCLSGFs"));
    Label_SGFInfo = new QLabel(text("CAP_SGFINFO"), TabSht_Record);
    Label_SGFInfo->setObjectName(QStringLiteral("Label_SGFInfo"));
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
        sel_sgfnum = rows.isEmpty() ? -1 : ListView_SgfUn->indexOfTopLevelItem(rows.front()) + 1;
    });
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this, [this] { ListView_SgfUnDblClick(); });

    Btn_ShowTools = recordroom::makeToolsButton(*Panel_Left, *Panel_Bottom, host().langTexts());
    Btn_ShowTools->setFlat(false);
    Btn_ShowTools->setFixedSize(Btn_ShowCodP->size());
    edgeButtons_->insertWidget(1, Btn_ShowTools);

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
        Mnu_ServerSGFUN->setEnabled(false);
    });
}

// A record loaded on the board: its information, its text for the
// recording and, when recording, its unit.
void TFrameSchoolRoom::record_Loaded() {
    show_SGFInfo();
    rec_sgfstr = mng_->SGF_Info().SGF_String;
    rec_Action([this](qint32 tm) { return R::crtMsgBts_LoadSGF(tm, rec_sgfstr); });
}

// To the record's last move; a jump unit when it moved.
void TFrameSchoolRoom::go_RecordEnd() {
    if (mng_->go_End() == 1) rec_Action([this](qint32 tm) { return R::crtMsgBts_GoJump(tm, mng_->St_Index()); });
}

void TFrameSchoolRoom::Mnu_LocalSGFClick() {
    const QString file = sclHost().choose_SgfFile();
    if (file.isEmpty()) return;
    if (mng_->load_SGFFile(file) != 1) {
        Btn_ClearSGFClick();
        return;
    }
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
    rec_sgfstr = sgfstring;
    rec_Action([this](qint32 tm) { return R::crtMsgBts_LoadSGF(tm, rec_sgfstr); });
    mng_->clear_Marks(true);
    go_RecordEnd();
    show_SGFInfo();
    update_ToolButtons();
}

void TFrameSchoolRoom::Btn_ClearSGFClick() {
    if (mng_->clear_RMBoard(true) == 1) rec_Action(&R::crtMsgBts_GoClrBoard);
    Memo_SGFInfo->clear();
    playHost().update_FormCaption();
    update_ToolButtons();
}

void TFrameSchoolRoom::Mnu_LocalSGFUNClick() {
    const QString file = sclHost().choose_SgnFile();
    if (file.isEmpty()) return;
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
        if (record->loadFromString(sgf, true, lang) != 1) continue;
        auto* row = new QTreeWidgetItem(ListView_SgfUn);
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
    if (sel_sgfnum < 1 || sel_sgfnum > qint32(SgfUn_List.size())) return;
    if (mng_->load_SGFObject(SgfUn_List[size_t(sel_sgfnum - 1)].get()) != 1) {
        Btn_ClearSGFClick();
        return;
    }
    record_Loaded();
    update_ToolButtons();
}

void TFrameSchoolRoom::set_TurnByRadio(bool blackFirst) {
    const int mode = mng_->Now_Mod;
    if (mode == TKXGoLessonBoardMng::kModRecordStudy || mode == TKXGoLessonBoardMng::kModFreeStudy)
        mng_->Is_BlackTurn = blackFirst;
}

void TFrameSchoolRoom::on_DiagramShown(const TKXOrvanSmcDgm& d) {
    rec_Action([&d](qint32 tm) {
        return R::crtMsgBts_GO_SmcDgm(tm, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note,
                                      d.sdgm_usnick, d.sdgm_uslvstr);
    });
}

void TFrameSchoolRoom::Btn_goJumpClick() {
    const std::optional<int> n = recordroom::jumpNumber(*Edit_GoJump);
    if (n && mng_->go_ToNum(*n) == 1) rec_Action([n = *n](qint32 tm) { return R::crtMsgBts_GoJump(tm, n); });
    Edit_GoJump->clear();
}

void TFrameSchoolRoom::reset_BoardSize(int size) {
    mng_->clear_RMBoard(true);
    mng_->game_resetRoad(size);
    sendTrs(kTrsResize, {QString::number(get_RoomNum()), QString::number(size)});
    Memo_SGFInfo->clear();
    playHost().update_FormCaption();
    rec_Action([size](qint32 tm) { return R::crtMsgBts_ReSizeBd(tm, size); });
    update_ToolButtons();
}

void TFrameSchoolRoom::sendTrs(qint32 trsId, const QStringList& fields) { sclHost().sendTrs(trsId, fields); }

// Each stone and label of the teacher goes into a running recording.
void TFrameSchoolRoom::boardNotice(int x, int y, int code, bool label) {
    if (label)
        rec_Action([=](qint32 tm) { return R::crtMsgBts_GoMark(tm, x, y, QString(QChar(code))); });
    else
        rec_Action([=](qint32 tm) { return R::crtMsgBts_GoStone(tm, x, y, code); });
}

void TFrameSchoolRoom::on_ChatSent(const QString& text) {
    rec_Action([&text](qint32 tm) { return R::crtMsgBts_ShowTxt(tm, text); });
}

void TFrameSchoolRoom::rec_Action(const std::function<QByteArray(qint32)>& unit) {
    if (recorder_.is_inrecing()) recorder_.append_Action(unit(recorder_.tm_mark()));
}

// ---- lesson recording

bool TFrameSchoolRoom::ask(const QString& question, int seconds, const char* yes, const char* no) {
    const BusyScope busy(*this);
    TKXQueryRequest request;
    request.text = question;
    request.okCaption = text(yes);
    request.cancelCaption = text(no);
    request.showTime = seconds;
    return playHost().queryBoxes().ask(request) == 1;
}

void TFrameSchoolRoom::update_RecButtons() {
    const bool recording = recorder_.is_inrecing();
    const TKXGoUserInfo* self = host().selfUser();
    Btn_StartRec->setEnabled(!recording && Rm_IsSound && self && self->can_UpLoad_Go());
    Btn_PauseRec->setEnabled(recording);
    Btn_StopRec->setEnabled(recording);
    ShpLabel_RecTime->setVisible(recording);
}

// An existing lesson of the name is never replaced.
bool TFrameSchoolRoom::do_StartRec(const QString& name) {
    if (recorder_.is_inrecing()) return false;
    const QString path = TKXSclLessonRecorder::lessonPath(sclHost().programFolder(), name);
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path)) {
        notice_Folder(platform::fillPlaceholders(text("QP_VDSVMSG3"), {name.trimmed()}), path);
        return false;
    }
    str_sv_fname = path;
    recorder_.start(TKXSclLessonRecorder::snapshotOf(*mng_, rec_sgfstr));
    ShpLabel_RecTime->setText(TKXGoUtils::get_TimeMidSecStringShow(0));
    Timer_Rec->start();
    update_RecButtons();
    return true;
}

// The box is modal: while it shows, neither ticks nor voice are recorded.
void TFrameSchoolRoom::do_PauseRec() {
    if (!recorder_.is_inrecing()) return;
    recorder_.set_Pause(true);
    Timer_Rec->stop();
    {
        const BusyScope busy(*this);
        TKXQueryRequest request;
        request.text = text("MSG_RECPAUSENOTE");
        request.onlyQuit = true;
        request.showTime = -1;
        playHost().queryBoxes().ask(request);
    }
    recorder_.set_Pause(false);
    if (recorder_.is_inrecing()) Timer_Rec->start();
}

void TFrameSchoolRoom::do_StopRec(bool automatic) {
    if (!recorder_.is_inrecing()) return;
    const bool tooShort = !automatic && recorder_.tm_mark() < R::ShortRecordingTenths;
    if (tooShort &&
        !ask(platform::fillPlaceholders(text("MSG_CTVCD_NT1"), {QString::number(R::ShortRecordingMinutes)}),
             kStopAskSeconds))
        return;
    Timer_Rec->stop();
    if (tooShort) {
        recorder_.drop();
        update_RecButtons();
        return;
    }
    const QByteArray unit = recorder_.finish();
    update_RecButtons();
    save_Lesson(unit);
}

void TFrameSchoolRoom::save_Lesson(const QByteArray& unit) {
    QString path = str_sv_fname;
    while (!TKXSclLessonRecorder::writeLesson(path, unit)) {
        const QString failed = platform::fillPlaceholders(text("MSG_RECSAVEFAIL"), {QDir::toNativeSeparators(path)});
        if (!ask(failed, -1, "CAP_SAVEAS", "CAP_CLOSE")) return;
        path = sclHost().choose_LessonFile(path);
        if (path.isEmpty()) return;
    }
    str_sv_fname = path;
    notice_Folder(platform::fillPlaceholders(text("QP_VDSVMSG2"), {QDir::toNativeSeparators(path)}), path);
}

void TFrameSchoolRoom::notice_Folder(const QString& notice, const QString& path) {
    if (ask(notice, kBoxSeconds, "QP_OPDIR", "CAP_CLOSE")) sclHost().open_Folder(QFileInfo(path).absolutePath());
}

void TFrameSchoolRoom::Timer_RecTimer() {
    const bool due = recorder_.tick();
    ShpLabel_RecTime->setText(TKXGoUtils::get_TimeMidSecStringShow(recorder_.tm_mark() / 10));
    if (due) do_StopRec(true);
}

// ---- users

void TFrameSchoolRoom::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    if (!usinfo) return;
    TKXGoFrameInterface::add_user(usinfo, isroom_user);
    list_User(*usinfo);
    if (userModel().rowCount() > 1) Is_OtherUser = true;
}

void TFrameSchoolRoom::add_userByIP(const TKXGoUserInfo* usinfo, qint32 port) {
    if (!usinfo) return;
    const bool known = UserIp_Dic.contains(usinfo->user_id);
    UserIp_Dic.insert(usinfo->user_id, UserUDP_Info{usinfo->user_id, usinfo->user_ip, port});
    if (known)
        update_user(*usinfo);
    else
        add_user(usinfo, false);
}

// The microphone of a leaving holder comes back to the teacher, locally.
void TFrameSchoolRoom::del_user(const QString& userid) {
    UserIp_Dic.remove(userid);
    TKXGoFrameInterface::del_user(userid);
    unlist_User(userid);
    if (userModel().rowCount() < 2) Is_OtherUser = false;
    if (userid == Usid_Mic && userid != selfId()) dNet_SclRc_WhoMicPw(selfId(), kOpeMicBack);
}

// ---- voice and the microphone

void TFrameSchoolRoom::set_IsSound(bool issound) {
    Rm_IsSound = issound;
    if (issound) open_Capture();
    show_SoundIcon(issound);
    update_RecButtons();
}

// Sent only while another user listens and the teacher holds the microphone.
void TFrameSchoolRoom::ACMWaveIn1Data(const QByteArray& pcm) {
    const QByteArray coded = sclHost().enc_Voice(pcm);
    if (coded.isEmpty()) return;
    recorder_.append_Voice(coded);
    if (Is_OtherUser && Usid_Mic == selfId()) sclHost().doNt_Snd_SclRmSdSound(get_RoomNum(), coded);
}

void TFrameSchoolRoom::dNet_Snd_MicUser(const QString& usid) {
    if (usid.isEmpty()) return;
    SBtn_SdSet_RcPw->setEnabled(usid != selfId() && Rm_IsSound);
    const QString old = Usid_Mic;
    Usid_Mic = usid;
    if (old != usid) refresh_RowIcons();
    sclHost().doSnd_Scl_SelMicUser(get_RoomNum(), usid);
    sclHost().send_UdpSelfId();
}

void TFrameSchoolRoom::dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) {
    if (Usid_Mic == selfId()) sclHost().send_UdpSelfId();
    Usid_Mic = usid;
    if (usid == selfId()) {
        add_ChatMsg(roomNotice("SCM_PUNT10"));
        SBtn_SdSet_RcPw->setEnabled(false);
        refresh_RowIcons();
        sclHost().close_VoiceOut();
        return;
    }
    sclHost().open_VoiceOut();
    SBtn_SdSet_RcPw->setEnabled(true);
    if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) {
        set_Hand(usid, false);
        const QString note = get_SdOpeNoteStr(opmark, user->user_nickname);
        if (!note.isEmpty()) add_ChatMsg(note);
    }
    refresh_RowIcons();
}

// ---- permissions

void TFrameSchoolRoom::refresh_PmMenu() {
    Menu_Set_PDgm->setChecked(Is_SclPmDgm);
    Menu_Set_FDgm->setChecked(!Is_SclPmDgm);
    Menu_Set_PHnd->setChecked(Is_SclPmHnd);
    Menu_Set_FHnd->setChecked(!Is_SclPmHnd);
}

void TFrameSchoolRoom::set_PmFreeDgm(bool allowed) {
    if (allowed != Is_SclPmDgm) {
        Is_SclPmDgm = allowed;
        sclHost().doSnd_Scl_OnOffDgm(get_RoomNum(), allowed);
    }
    refresh_PmMenu();
}

void TFrameSchoolRoom::set_PmFreeHnd(bool allowed) {
    if (allowed != Is_SclPmHnd) {
        Is_SclPmHnd = allowed;
        clear_Hands();
        sclHost().doSnd_Scl_OnOffHnd(get_RoomNum(), allowed);
    }
    refresh_PmMenu();
}

void TFrameSchoolRoom::dNet_SclRc_PmFtDgm(bool ispms) {
    Is_SclPmDgm = ispms;
    add_ChatMsg(roomNotice(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
}

void TFrameSchoolRoom::dNet_SclRc_PmFtHnd(bool ispms) {
    Is_SclPmHnd = ispms;
    clear_Hands();
    add_ChatMsg(roomNotice(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
}

// The teacher's room shows a hand whatever the permission.
void TFrameSchoolRoom::dNet_SclRc_UsACHnd(const QString& usid, bool isahd) {
    if (host().get_UserInfo_InAll(usid)) set_Hand(usid, isahd);
}

// ---- set-up and leaving

void TFrameSchoolRoom::ini_AllRmInfo(const TKXSclRoomState& s) {
    set_RoomNum(s.roomid);
    set_IsSound(s.voice);
    add_user(host().selfUser(), true);
    Usid_Mic = selfId();
    Is_SclPmDgm = s.freeDgm;
    Is_SclPmHnd = s.freeHnd;
    add_userList(s.users, s.handUsers);
    mng_->clear_RMBoard(false);
    mng_->game_resetRoad(s.boardSize);
    const auto stones = [](const GoStoneList& list) {
        QList<TKXGoStone> out;
        for (const GoPointTriple& p : list) out.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
        return out;
    };
    const auto marks = [](const SclMarkList& list) {
        QList<Stone_Mark> out;
        for (const SclMark& m : list) out.append(Stone_Mark{m.x, m.y, m.adchr, -1});
        return out;
    };
    mng_->ini_AllMng(s.boardMode, s.sgf, s.moveIndex, stones(s.stones), stones(s.studyStones), marks(s.marks),
                     marks(s.studyMarks));
    if (s.boardMode == TKXGoLessonBoardMng::kModRecord || s.boardMode == TKXGoLessonBoardMng::kModRecordStudy) {
        // The record on the board is what a recording's snapshot carries.
        rec_sgfstr = s.sgf;
        show_SGFInfo();
    }
    update_ToolButtons();
    refresh_PmMenu();
    sclHost().close_VoiceOut();
}

bool TFrameSchoolRoom::ask_Leave() {
    return ask(text(recorder_.is_inrecing() ? "MSG_CTVCD_NT2" : "MSG_CTVCD_NT3"), kBoxSeconds);
}

void TFrameSchoolRoom::leave_Lesson() {
    Timer_Rec->stop();
    recorder_.drop();
    update_RecButtons();
    close_Capture();
    sclHost().close_VoiceOut();
    sclHost().leave_FullScreen();
}

void TFrameSchoolRoom::exit_Room() {
    if (!ask_Leave()) return;
    leave_Lesson();
    post_CloseRoom(true);
}

bool TFrameSchoolRoom::exit_Room_Qry2() {
    if (!ask_Leave()) return false;
    leave_Lesson();
    return true;
}

void TFrameSchoolRoom::exit_Room_Frc2() { leave_Lesson(); }
