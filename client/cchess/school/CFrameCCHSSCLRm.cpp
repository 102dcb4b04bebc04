#include "CFrameCCHSSCLRm.h"

#include "client/go/CKXGoRecdUtils.h"
#include "client/go/TKXGoRecordRoomParts.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cchess {

namespace {

using R = TKXGoRecdUtils;
using M = TKXCCSCLMng;

// The steps of the teacher's board that a running recording takes from the sender.
constexpr qint32 kTrsSetUp = 20071;
constexpr qint32 kTrsSetUpPiece = 20072;
constexpr qint32 kTrsMark = 20073;
constexpr qint32 kTrsSetUpPlay = 20074;
constexpr qint32 kTrsMove = 20083;

// The set-up pieces by kind (general to soldier): their menu entries and captions.
struct PieceEntry {
    const char* red;
    const char* black;
    const char* caption;
};
constexpr PieceEntry kPieces[] = {
    {"MN_Rd_King", "MN_BK_King", "CAP_CCHSST_RWG"}, {"MN_Rd_Shi", "MN_BK_Shi", "CAP_CCHSST_SI"},
    {"MN_Rd_Xiang", "MN_BK_Xiang", "CAP_CCHSST_XG"}, {"MN_Rd_Ma", "MN_BK_Ma", "CAP_CCHSST_MA"},
    {"MN_Rd_Che", "MN_BK_Che", "CAP_CCHSST_CE"},    {"MN_Rd_Pao", "MN_BK_Pao", "CAP_CCHSST_PO"},
    {"MN_Rd_Bing", "MN_BK_Bing", "CAP_CCHSST_BG"},
};
// The piece names on the menus and the chosen-piece picture.
constexpr char16_t kRedNames[] = {u'帅', u'仕', u'相', u'马', u'车', u'炮', u'兵'};
constexpr char16_t kBlackNames[] = {u'将', u'士', u'象', u'马', u'车', u'炮', u'卒'};

QString pieceName(bool red, qint32 kind) { return QString(QChar((red ? kRedNames : kBlackNames)[kind - 1])); }

}  // namespace

TFrameCCHSSCLRm::TFrameCCHSSCLRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCCSclRoomHost& ccHost,
                                 QWidget* parent)
    : TKXSclTeacherRoom(host, playHost, ccHost, &makeBoard<TKXCCSCLMng>, parent) {
    setObjectName(QStringLiteral("TFrameCCHSSCLRm"));
    Mng_Scl().set_Host(this);
    ini_ToolPanel();
    ini_PieceMenus();
    ini_RecordTab();
    set_ButtonOpe();
}

TFrameCCHSSCLRm::~TFrameCCHSSCLRm() { Mng_Scl().set_Host(nullptr); }

// ---- the tool panel

template <class Step, class Unit>
void TFrameCCHSSCLRm::boardButton(QPushButton* button, Step step, Unit unit, bool modeChange) {
    connect(button, &QPushButton::clicked, this, [this, step, unit, modeChange] {
        if (!step(Mng_Scl())) return;
        rec_Action([this, &unit](qint32 tm) { return unit(tm, Mng_Scl().Index_QPStep); });
        if (modeChange) set_ButtonOpe();
    });
}

void TFrameCCHSSCLRm::ini_ToolPanel() {
    Panel_LeftBotmBase = new QWidget(this);
    Panel_LeftBotmBase->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    const platform::LanguageTexts& lang = host().langTexts();
    const recordroom::StepButtons steps = recordroom::makeStepButtons(*Panel_LeftBotmBase, lang);
    Btn_goStart = steps.start;
    Btn_goPres5 = steps.pres5;
    Btn_goPres = steps.pres;
    Btn_goNext = steps.next;
    Btn_goNext5 = steps.next5;
    Btn_goEnd = steps.end;
    // The lesson board steps by buttons only.
    delete steps.jumpEdit;
    delete steps.jump;
    Btn_Study = sclButton(Panel_LeftBotmBase, "Btn_Study", text("CAP_STUDYPAUSE"));
    Btn_Restore = sclButton(Panel_LeftBotmBase, "Btn_Restore", text("CAP_STUDYRESTORE"));
    Btn_LoadSGF = sclButton(Panel_LeftBotmBase, "Btn_LoadSGF", text("CAP_LOADSGFFILE"));
    Btn_ClearSGF = sclButton(Panel_LeftBotmBase, "Btn_ClearSGF", text("CAP_CLEARBOARD"));
    Btn_NewBoard = sclButton(Panel_LeftBotmBase, "Btn_NewBoard", text("CAP_NEWINIBOARD"));
    Btn_ClearMark = sclButton(Panel_LeftBotmBase, "Btn_ClearMark", text("CAP_CLEARMARK"));
    ChkBox_Add = new QCheckBox(text("CAP_ADDSTMK"), Panel_LeftBotmBase);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    ChkBox_Add->setStyleSheet(QStringLiteral("QCheckBox { font-weight: bold; }"));
    Btn_AddRedStone = sclButton(Panel_LeftBotmBase, "Btn_AddRedStone", pieceName(true, KXCC_JIANG));
    Btn_AddRedStone->setStyleSheet(QStringLiteral("QPushButton { color: #b00000; font-weight: bold; }"));
    Btn_AddBlackStone = sclButton(Panel_LeftBotmBase, "Btn_AddBlackStone", pieceName(false, KXCC_JIANG));
    Btn_AddBlackStone->setStyleSheet(QStringLiteral("QPushButton { color: black; font-weight: bold; }"));
    Btn_AddCht = sclButton(Panel_LeftBotmBase, "Btn_AddCht", QStringLiteral("A"));
    const std::pair<QPushButton*, const char*> hints[] = {
        {Btn_AddRedStone, "HINT_ADDREDSTONE"}, {Btn_AddBlackStone, "HINT_ADDBKSTONE"}, {Btn_AddCht, "HINT_ADDCHT"}};
    for (const auto& [button, key] : hints) {
        button->setToolTip(text(key));
        button->setCheckable(true);
        button->setMinimumWidth(28);
    }
    Image_AddSt = new QLabel(Panel_LeftBotmBase);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setMinimumWidth(22);

    boardButton(Btn_goStart, [](M& m) { return m.doqp_goStart(); }, &R::crtMB_CC_GOSTART, false);
    boardButton(Btn_goPres5, [](M& m) { return m.doqp_goPres5(); }, &R::crtMB_CC_GOBACK5, false);
    boardButton(Btn_goPres, [](M& m) { return m.doqp_goPres(); }, &R::crtMB_CC_GOBACK, false);
    boardButton(Btn_goNext, [](M& m) { return m.doqp_goNext(); }, &R::crtMB_CC_GONEXT, false);
    boardButton(Btn_goNext5, [](M& m) { return m.doqp_goNext5(); }, &R::crtMB_CC_GONEXT5, false);
    boardButton(Btn_goEnd, [](M& m) { return m.doqp_goEnd(); }, &R::crtMB_CC_GOEND, false);
    const auto noIndex = [](QByteArray (*unit)(qint32)) { return [unit](qint32 tm, qint32) { return unit(tm); }; };
    boardButton(Btn_Study, [](M& m) { return m.set_ToStudy(true); }, noIndex(&R::crtMB_CC_BGSTUDY), true);
    boardButton(Btn_Restore, [](M& m) { return m.set_ToStudy(false); }, noIndex(&R::crtMB_CC_OVSTUDY), true);
    boardButton(Btn_ClearMark, [](M& m) { return m.clear_AddMark(); }, noIndex(&R::crtMB_CC_CLRMARK), false);
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] {
        if (Mng_Scl().set_ClrBoardAll()) {
            set_ButtonOpe();
            rec_Action(&R::crtMB_CC_CLRBOARD);
        }
        clear_RecordTab();
    });
    connect(Btn_NewBoard, &QPushButton::clicked, this, [this] {
        if (Mng_Scl().set_NewBoardAll()) {
            set_ButtonOpe();
            rec_Action(&R::crtMB_CC_SETNBDPLAY);
        }
        clear_RecordTab();
    });
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddMouseUp(); });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] { Btn_AddChtClick(); });
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, 0))); });

    auto* nav = new QHBoxLayout;
    nav->setSpacing(2);
    for (QWidget* w : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd}) nav->addWidget(w);
    nav->addStretch(1);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkBox_Add, Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht,
                                                      Image_AddSt, Btn_ClearMark, Btn_Study, Btn_Restore})
        tools->addWidget(w);
    tools->addStretch(1);
    auto* records = new QHBoxLayout;
    records->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_LoadSGF, Btn_ClearSGF, Btn_NewBoard, Btn_StartRec,
                                                      Btn_PauseRec, Btn_StopRec, ShpLabel_RecTime})
        records->addWidget(w);
    records->addStretch(1);
    auto* rows = new QVBoxLayout(Panel_LeftBotmBase);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->addLayout(nav);
    rows->addLayout(tools);
    rows->addLayout(records);
    add_BelowBoard(Panel_LeftBotmBase);

    Btn_ShowTools = recordroom::makeToolsButton(*Panel_Left, *Panel_LeftBotmBase, lang);
    Btn_ShowTools->setFlat(false);
    Btn_ShowTools->setFixedSize(Btn_ShowCodP->size());
    edgeButtons_->insertWidget(1, Btn_ShowTools);
}

void TFrameCCHSSCLRm::ini_PieceMenus() {
    PPMenu_AddRdSt = new QMenu(this);
    PPMenu_AddRdSt->setObjectName(QStringLiteral("PPMenu_AddRdSt"));
    PPMenu_AddBkSt = new QMenu(this);
    PPMenu_AddBkSt->setObjectName(QStringLiteral("PPMenu_AddBkSt"));
    for (qint32 kind = KXCC_JIANG; kind <= KXCC_BING; ++kind) {
        const PieceEntry& e = kPieces[kind - 1];
        const QString blackCaption = kind == KXCC_JIANG ? text("CAP_CCHSST_WG") : text(e.caption);
        QAction* red = PPMenu_AddRdSt->addAction(pieceName(true, kind) + QStringLiteral("  ") + text(e.caption));
        red->setObjectName(QLatin1String(e.red));
        QAction* black = PPMenu_AddBkSt->addAction(pieceName(false, kind) + QStringLiteral("  ") + blackCaption);
        black->setObjectName(QLatin1String(e.black));
        connect(red, &QAction::triggered, this, [this, kind] { choose_SetupPiece(kind, KXCC_COL_RD); });
        connect(black, &QAction::triggered, this, [this, kind] { choose_SetupPiece(kind, KXCC_COL_BK); });
    }
    connect(Btn_AddRedStone, &QPushButton::clicked, this, [this] {
        Btn_AddRedStone->setChecked(Mng_Scl().add_mode == M::ADDMODE_STONE && Mng_Scl().add_stone().c_col == KXCC_COL_RD);
        PPMenu_AddRdSt->popup(Btn_AddRedStone->mapToGlobal(QPoint(0, -1)));
    });
    connect(Btn_AddBlackStone, &QPushButton::clicked, this, [this] {
        Btn_AddBlackStone->setChecked(Mng_Scl().add_mode == M::ADDMODE_STONE &&
                                      Mng_Scl().add_stone().c_col == KXCC_COL_BK);
        PPMenu_AddBkSt->popup(Btn_AddBlackStone->mapToGlobal(QPoint(0, -1)));
    });
}

void TFrameCCHSSCLRm::choose_SetupPiece(qint32 kind, qint32 colour) {
    CXCCStone piece;
    piece.c_type = kind;
    piece.c_col = colour;
    TKXCCSCLMng& m = Mng_Scl();
    m.add_mode = M::ADDMODE_STONE;
    if (!m.set_AddToBoardStone(piece)) return;
    Btn_AddRedStone->setChecked(colour == KXCC_COL_RD);
    Btn_AddBlackStone->setChecked(colour == KXCC_COL_BK);
    Btn_AddCht->setChecked(false);
    const bool red = colour == KXCC_COL_RD;
    Image_AddSt->setText(pieceName(red, kind));
    Image_AddSt->setStyleSheet(red ? QStringLiteral("QLabel { color: #b00000; font-weight: bold; }")
                                   : QStringLiteral("QLabel { color: black; font-weight: bold; }"));
}

void TFrameCCHSSCLRm::Btn_AddChtClick() {
    Btn_AddCht->setChecked(true);
    Image_AddSt->setText(QStringLiteral("A"));
    Image_AddSt->setStyleSheet(QStringLiteral("QLabel { color: #00008b; font-weight: bold; }"));
    Mng_Scl().add_mode = M::ADDMODE_MARK;
    if (Btn_AddRedStone->isEnabled()) {
        Btn_AddRedStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
    }
}

// The box's new state goes to the board; a refusal puts it back.
void TFrameCCHSSCLRm::ChkBox_AddMouseUp() {
    const bool isadd = ChkBox_Add->isChecked();
    if (!Mng_Scl().set_MoadToAdd(isadd)) {
        ChkBox_Add->setChecked(!isadd);
        return;
    }
    set_ButtonOpe();
}

void TFrameCCHSSCLRm::set_ButtonOpe() {
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study,
                           Btn_Restore, Btn_LoadSGF, Btn_ClearMark, Btn_ClearSGF, Btn_AddCht, Btn_AddRedStone,
                           Btn_AddBlackStone, Btn_NewBoard})
        b->setEnabled(false);
    ChkBox_Add->setEnabled(false);
    Image_AddSt->clear();
    const qint32 mode = Mng_Scl().Mng_Mode;
    QList<QWidget*> on;
    const auto release = [this] {
        for (QPushButton* b : {Btn_AddCht, Btn_AddRedStone, Btn_AddBlackStone}) b->setChecked(false);
    };
    if (mode == M::MNGMODE_NONE) {
        ChkBox_Add->setChecked(false);
        on = {ChkBox_Add, Btn_NewBoard, Btn_LoadSGF, Btn_ClearMark, Btn_ClearSGF};
    } else if (mode == M::MNGMODE_CBADD) {
        release();
        on = {ChkBox_Add,  Btn_AddCht,   Btn_AddRedStone, Btn_AddBlackStone, Btn_NewBoard, Btn_LoadSGF,
              Btn_ClearMark, Btn_ClearSGF, Btn_goStart,     Btn_goPres5,       Btn_goPres};
    } else if (mode == M::MNGMODE_CBPLAY || mode == M::MNGMODE_NBPLAY || mode == M::MNGMODE_QP) {
        on = {Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study};
        if (mode == M::MNGMODE_QP) on << Btn_goNext << Btn_goNext5 << Btn_goEnd;
    } else if (M::isStudyMode(mode)) {
        release();
        on = {ChkBox_Add,  Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart,
              Btn_goPres5, Btn_goPres,   Btn_Restore, Btn_ClearMark};
        if (ChkBox_Add->isChecked()) on << Btn_AddCht;
    }
    for (QWidget* w : on) w->setEnabled(true);
}

// ---- records

void TFrameCCHSSCLRm::ini_RecordTab() {
    TabSht_Info->setObjectName(QStringLiteral("TbSht_RmInfo"));
    PageControl_Right->setTabText(0, text("CAP_RMINFOHINT"));
    TabSht_Record->setObjectName(QStringLiteral("TbSht_QPInfo"));
    PageControl_Right->setTabText(1, text("CAP_QPUNINFO"));
    ListView_SgfUn = new QTreeWidget(TabSht_Record);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setRootIsDecorated(false);
    ListView_SgfUn->setHeaderLabels({text("CAP_SGFUTNUM"), text("CAP_SGFUTNAME"), text("CAP_SGFRESULT")});
    const int widths[] = {45, 95, 110};
    for (int c = 0; c < 3; ++c) ListView_SgfUn->setColumnWidth(c, widths[c]);
    recordColumn_->addWidget(ListView_SgfUn, 1);

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    const auto item = [this](const char* name, const char* key) {
        QAction* a = PopMn_GetSGF->addAction(text(key));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Mnu_LocalSGF = item("Mnu_LocalSGF", "MENU_LOCALSGF");
    Mnu_ServerSGF = item("Mnu_ServerSGF", "MENU_SERVERSGF");
    Mnu_LocalSGFUN = item("Mnu_LocalSGFUN", "CAP_LDLOCALSGFUN");
    Mnu_ServerSGFUN = item("Mnu_ServerSGFUN", "CAP_LDPTSGFUN");
    // Record units are not offered in this room.
    Mnu_LocalSGFUN->setEnabled(false);
    Mnu_ServerSGFUN->setEnabled(false);
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] {
        const QString file = ccHost().choose_CCRecordFile();
        if (!file.isEmpty()) load_LocalQPFile(file);
    });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { ccHost().opendlg_CCServQP(get_RoomNum()); });
}

bool TFrameCCHSSCLRm::load_LocalQPFile(const QString& fname) {
    if (!Mng_Scl().doqp_LoadFromFile(fname)) return false;
    record_Loaded();
    return true;
}

void TFrameCCHSSCLRm::NtRc_SvSingQP(const QString& qpstr) {
    if (Mng_Scl().doqp_LoadFromString(qpstr, false)) record_Loaded();
}

void TFrameCCHSSCLRm::record_Loaded() {
    show_QPInfoLines(Mng_Scl().Manul_Chs().get_QPInfoShowStrList());
    set_ButtonOpe();
    rec_Action([this](qint32 tm) { return R::crtMB_CC_LOADQP(tm, Mng_Scl().Manul_Chs().get_SaveQiPuString()); });
    doStyQP_GoEnd();
}

void TFrameCCHSSCLRm::doStyQP_GoEnd() {
    if (Mng_Scl().doqp_goEnd()) rec_Action([this](qint32 tm) { return R::crtMB_CC_GOEND(tm, Mng_Scl().Index_QPStep); });
}

void TFrameCCHSSCLRm::clear_RecordTab() { clear_RecordLines(); }

// ---- the board's steps: sent, then into a running recording

void TFrameCCHSSCLRm::send_BoardStep(qint32 trsid, const QStringList& fields) {
    ccHost().sendTrs(trsid, fields);
    const auto at = [&fields](int i) { return i < fields.size() ? fields.at(i).toInt() : 0; };
    switch (trsid) {
    case kTrsSetUp: rmAct_SetMdCBDAdd(); break;
    case kTrsSetUpPiece: rmAct_AddOneStone(at(1), at(2), at(3), at(4)); break;
    case kTrsMark: rmAct_AddMark(at(2), at(3), fields.value(1)); break;
    case kTrsSetUpPlay: rmAct_SetMdCBDPlay(); break;
    case kTrsMove: rmAct_PlayStep(at(1), at(2), at(3), at(4)); break;
    default: break;
    }
}

void TFrameCCHSSCLRm::rmAct_SetMdCBDAdd() { rec_Action(&R::crtMB_CC_SETMDCBD); }

void TFrameCCHSSCLRm::rmAct_SetMdCBDPlay() { rec_Action(&R::crtMB_CC_SETCBDPLAY); }

void TFrameCCHSSCLRm::rmAct_AddOneStone(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    rec_Action([=](qint32 tm) { return R::crtMB_CC_ADDSTONE(tm, posx, posy, stcol, sttype); });
}

void TFrameCCHSSCLRm::rmAct_AddMark(qint32 posx, qint32 posy, const QString& admk) {
    rec_Action([&](qint32 tm) { return R::crtMB_CC_ADDMARK(tm, posx, posy, admk); });
}

void TFrameCCHSSCLRm::rmAct_PlayStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    rec_Action([=](qint32 tm) { return R::crtMB_CC_PYSTEP(tm, srcx, srcy, dstx, dsty); });
}

void TFrameCCHSSCLRm::on_ChatSent(const QString& line) {
    rec_Action([&line](qint32 tm) { return R::crtMB_CC_SHOWTXT(tm, line); });
}

void TFrameCCHSSCLRm::on_DiagramShown(const TKXOrvanSmcDgm& d) {
    rec_Action([&d](qint32 tm) {
        return R::crtMsgBts_CC_SmcDgm(tm, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note,
                                      d.sdgm_usnick, d.sdgm_uslvstr);
    });
}

// ---- the recording's snapshot and file

// The whole board; in set-up the pieces and marks placed so far stand for
// the record's, so that playback shows the same board.
QByteArray TFrameCCHSSCLRm::lessonSnapshot() const {
    const TKXCCSCLMng& m = Mng_Scl();
    const TKXCCQiPu& record = m.Manul_Chs();
    const bool setUp = m.Mng_Mode == M::MNGMODE_CBADD;
    const QList<CXCCStone>& pieces = setUp ? m.the_board().addStones() : record.add_stones;
    const QList<KXCC_MARK>& marks = setUp ? m.Add_Marks() : record.add_marks;
    return R::crtMB_CC_INI(m.Mng_Mode, record.get_SaveQiPuString(), m.Index_QPStep, pieces, marks, m.Ply_AddMoves(),
                           m.St_AddMoves(), m.Add_Marks());
}

QByteArray TFrameCCHSSCLRm::pack_Lesson(const QByteArray& sound, const QByteArray& actions, qint32 seconds) const {
    return R::crt_OrvanRecData(R::GameChineseChess, sound, actions, seconds, qint32(sound.size()));
}

QString TFrameCCHSSCLRm::lessonExtension() const { return R::fileExtension(R::GameChineseChess); }

bool TFrameCCHSSCLRm::can_RecLesson() const {
    const TKXGoUserInfo* self = host().selfUser();
    return self && self->can_UpLoad_CC();
}

// ---- the room's state

void TFrameCCHSSCLRm::ini_NewRoom(bool issound) {
    set_IsSound(issound);
    add_user(host().selfUser(), false);
}

void TFrameCCHSSCLRm::ini_AllRmInfo(const TKXCChsSclTeacherState& s) {
    begin_RoomState(s.roomid, s.voice, s.freeDgm, s.freeHnd, s.users, s.handUsers);
    Mng_Scl().set_Visible(false);
    Mng_Scl().NtIni_Mng_ALL(s.board);
    if (in_RecordMode()) show_QPInfoLines(Mng_Scl().Manul_Chs().get_QPInfoShowStrList());
    ChkBox_Add->setChecked(s.board.rmmode == M::MNGMODE_CBADD);
    Mng_Scl().set_Visible(true);
    set_ButtonOpe();
    end_RoomState();
}

}  // namespace cchess
