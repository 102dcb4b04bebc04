/*
 * Builds and runs a contest dialog with seven pages: individual and team contests, the pairings of
 * each, the user's own participation, a searched user's participation, and knockout entrants or
 * results. The constructor makes the widgets, sets their texts and shows the first page; ini_Data
 * then fills the lists from the host's contest store. A contest row keeps just the contest's id,
 * so each selection looks the contest up again and hands it to a show_ method. Requests leave
 * through host_.sendRequest, mostly with the lists involved disabled, and the ntRec_ methods take
 * the answers and enable them again. The two participation pages share one layout and one filling
 * method, and differ in where their records are kept.
 */
#include "CDlgZKCntOpe.h"
#include "LeagueDialogWidgets.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"

#include <QComboBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Goes to makeList as the list width and also sets the width of the page stack in ini_AllCtrls, so
// a change here resizes both.
constexpr int kListWidth = 560;
// These are the values of zkcnt_type that the dialog knows. A contest of a score kind is listed on
// one information page, while a knockout kind also gets a row on its pairing page; ini_CntListInfo
// drops other values.
constexpr qint32 kKindPersonalScore = 3;
constexpr qint32 kKindPersonalKnockout = 4;
constexpr qint32 kKindTeamScore = 5;
constexpr qint32 kKindTeamKnockout = 6;

using leaguedlg::compareCells;
using leaguedlg::positiveOrEmpty;
using leaguedlg::sortRows;

}  // namespace

// The order of the three calls matters: ini_Texts writes to widgets that ini_AllCtrls creates, and
// sel_Page calls setDown on the buttons in tsbtn_list, so all of them must exist by then. The
// dialog keeps references to host and boxes and owns neither, so both must outlive it.
TDlgZKCntOpe::TDlgZKCntOpe(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKCntOpeHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), boxes_(boxes) {
    setObjectName(QStringLiteral("TDlgZKCntOpe"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    setFont(ctx.fonts.SFT_BIG.font);
    ini_AllCtrls();
    ini_Texts();
    sel_Page(tsbtn_list[0]);
}

TDlgZKCntOpe::~TDlgZKCntOpe() = default;

void TDlgZKCntOpe::to_PaintInnerBkImg(bool) {}

QTreeWidget* TDlgZKCntOpe::makeList(QWidget* parent, const char* name,
                                    const std::vector<std::pair<const char*, int>>& columns) {
    return leaguedlg::makeList(ctx(), parent, name, columns, kListWidth);
}

QPlainTextEdit* TDlgZKCntOpe::makeMemo(QWidget* parent, const char* name) { return leaguedlg::makeMemo(parent, name); }

QLabel* TDlgZKCntOpe::makeLabel(QWidget* parent, const char* name, const char* key, const QColor& color, bool bold) {
    return leaguedlg::makeLabel(ctx(), parent, name, key, color, bold);
}

// Makes a tab button and its page as a pair. The button goes to the slot given by index, but the
// page is simply appended to the stack, so pages must be added in order from 0 or sel_Page would
// open the wrong one. Object names count from 1: index 4 gives Pnl_TsBase_5.
QWidget* TDlgZKCntOpe::addPage(qint32 index, const char* captionKey) {
    auto* button = leaguedlg::makePageButton(ctx(), Panel_SPF_ContBase, index, captionKey);
    connect(button, &TKXImgGdiBitBtn::OnClick, this, [this, button] { sel_Page(button); });
    tsbtn_list[size_t(index)] = button;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Pnl_TsBase_%1").arg(index + 1));
    PgCtrl_All->addWidget(page);
    return page;
}

void TDlgZKCntOpe::ini_AllCtrls() {
    resize(720, 520);
    PgCtrl_All = new QStackedWidget(Panel_SPF_ContBase);
    PgCtrl_All->setObjectName(QStringLiteral("PgCtrl_All"));
    // The stack is 16 wider than the lists to leave room for layout margins: 560 + 16 = 576, so it
    // runs from x 136 to 712 and fits the dialog width of 720.
    PgCtrl_All->setGeometry(136, 4, kListWidth + 16, 470);
    // Shared by all seven contest lists. The order must match the cells that add_CntItem writes:
    // game icon, level, contest text, stage.
    const std::vector<std::pair<const char*, int>> contestColumns = {
        {"ZKCNT_LVCLM_CHSTP", 32}, {"USGP_ST_BHCPLEVEL", 60}, {"ZKCNT_LVCLM_CNTCAP", 0}, {"ZKCNT_LVCLM_STGRNDCP", 90}};
    const QColor maroon(128, 0, 0);
    const QColor blue(0, 0, 255);

    // 1: individual contests
    QWidget* p = addPage(0, "ZKCNT_PSOPE_INFOPSN");
    auto* v = new QVBoxLayout(p);
    v->addWidget(makeLabel(p, "Lbl_Psc_Lst", "ZKCNT_PSOPE_NWCNTLST", blue, true));
    v->addWidget(LstVw_PsIf_CntLevLst = makeList(p, "LstVw_PsIf_CntLevLst", contestColumns), 1);
    v->addWidget(Memo_PsIf_CntLev = makeMemo(p, "Memo_PsIf_CntLev"), 1);

    // 2: team contests
    p = addPage(1, "ZKCNT_PSOPE_INFOGRP");
    v = new QVBoxLayout(p);
    v->addWidget(makeLabel(p, "Lbl_Gpc_Lst", "ZKCNT_PSOPE_NWCNTLST", blue, true));
    v->addWidget(LstVw_GrpIf_CntLst = makeList(p, "LstVw_GrpIf_CntLst", contestColumns), 1);
    v->addWidget(makeLabel(p, "Lbl_GpIf_GrpCap", "ZKCNT_PSOPE_GPLSTCAP", maroon, true));
    auto* h = new QHBoxLayout;
    // This list is for team knockouts and the next one for team score contests; show_GrpCntInfo
    // shows one and hides the other. Its sort reads columns 3 and 4 by number, so moving columns
    // here means changing it too.
    LstVw_GrpIf_GrpLst = makeList(p, "LstVw_GrpIf_GrpLst",
                                  {{"", 1},
                                   {"ZKCNT_LVCLM_GRPNM", 90},
                                   {"ZKCNT_LVCLM_BCHNAME", 80},
                                   {"ZKCNT_LVCLM_JSSEQC", 50},
                                   {"ZKCNT_LVCLM_JSSCOR", 80}});
    LstVw_GrpIf_GrpScrLst =
        makeList(p, "LstVw_GrpIf_GrpScrLst", {{"", 1}, {"ZKCNT_LVCLM_GRPNM", 90}, {"ZKCNT_LVCLM_BCHNAME", 90}});
    // Both lists get the same stretch because just one is visible at a time, which keeps the 3 to
    // 2 split with the memo whichever one is shown.
    h->addWidget(LstVw_GrpIf_GrpLst, 3);
    h->addWidget(LstVw_GrpIf_GrpScrLst, 3);
    h->addWidget(Memo_GpIf_GrpIF = makeMemo(p, "Memo_GpIf_GrpIF"), 2);
    v->addLayout(h, 1);

    // 3: individual league pairings
    p = addPage(2, "ZKCNT_OPE_GMVSTABLE_PS");
    v = new QVBoxLayout(p);
    v->addWidget(LstVw_PsVtb_Cnt = makeList(p, "LstVw_PsVtb_Cnt", contestColumns), 1);
    // The first two cells are filled from the game id and the other five by
    // leaguedlg::userPairingSides, so the columns have to stay in that order.
    v->addWidget(LstVw_PsVtb_TbLst = makeList(p, "LstVw_PsVtb_TbLst",
                                              {{"ZKCNT_LVCLM_CTSET", 40},
                                               {"ZKCNT_LVCLM_SETNM", 40},
                                               {"CAP_USNICK", 90},
                                               {"ZKCNT_LVCLM_JSSCOR", 68},
                                               {"CAP_USNICK", 90},
                                               {"ZKCNT_LVCLM_JSSCOR", 68},
                                               {"ZKCNT_LVCLM_STATS", 0}}),
                 2);
    v->addWidget(Memo_PsVtb_TbInfo = makeMemo(p, "Memo_PsVtb_TbInfo"), 1);

    // 4: team league pairings
    p = addPage(3, "ZKCNT_OPE_GMVSTABLE_GRP");
    v = new QVBoxLayout(p);
    v->addWidget(LstVw_GrpVtb_Cnt = makeList(p, "LstVw_GrpVtb_Cnt", contestColumns), 1);
    // Column 0 is an empty strip of width 1. The real cells start at column 1, which is the offset
    // show_GrpVtbList passes to setTeamPairingLogos.
    v->addWidget(LstVw_GrpVtb_TbLst = makeList(p, "LstVw_GrpVtb_TbLst",
                                               {{"", 1},
                                                {"ZKCNT_LVCLM_RNDCAP", 40},
                                                {"USGP_MNY_BCHNAME", 70},
                                                {"ZKCNT_USERGRPCAP", 90},
                                                {"ZKCNT_LVCLM_JSSCOR", 50},
                                                {"USGP_MNY_BCHNAME", 70},
                                                {"ZKCNT_USERGRPCAP", 90},
                                                {"ZKCNT_LVCLM_JSSCOR", 50},
                                                {"ZKCNT_LVCLM_STATS", 0}}),
                 2);
    v->addWidget(Memo_GrpVtb_TbInfo = makeMemo(p, "Memo_GrpVtb_TbInfo"), 1);
    PMnu_ReqGpCrVtf = new QMenu(this);
    QAction* clr = PMnu_ReqGpCrVtf->addAction(text("MENU_CTGP_CRVTIF"));
    clr->setObjectName(QStringLiteral("Mnu_ReqClrGpVtIf"));
    connect(clr, &QAction::triggered, this, [this] { Mnu_ReqClrGpVtIfClick(); });
    // Without this policy Qt does not emit customContextMenuRequested. For an item view the signal
    // gives a position inside the viewport, so it is the viewport, not the list, that maps it to
    // the screen.
    LstVw_GrpVtb_TbLst->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_GrpVtb_TbLst, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PMnu_ReqGpCrVtf->popup(LstVw_GrpVtb_TbLst->viewport()->mapToGlobal(at)); });
    // The double-click takes the same path as the menu entry, and doBtn_ReqJsCtGrpVtClrInfo reads
    // the pairing from the selection rather than from the clicked item.
    connect(LstVw_GrpVtb_TbLst, &QTreeWidget::itemDoubleClicked, this, [this] { Mnu_ReqClrGpVtIfClick(); });

    // 5 and 6: own and searched participation
    const auto participation = [&](QWidget* page, bool own, QVBoxLayout* layout) {
        // Builds the widgets that pages 5 and 6 have in common and returns pointers to them; own
        // only picks object names and captions. The layout comes from the caller because page 6
        // has already put its search row into it.
        ParticipationPage pp{};
        layout->addWidget(makeLabel(page, own ? "Lbl_SeIf_CntLst" : "Lbl_User_CntLst",
                                    own ? "ZKCNT_PSOPE_SELFINCNTLST" : "ZKCNT_PSOPE_SCHUSINCNTLST", maroon, true));
        layout->addWidget(pp.contests = makeList(page, own ? "LstVw_SfIf_CtLst" : "LstVw_UsIf_CtLst", contestColumns),
                          2);
        layout->addWidget(
            makeLabel(page, own ? "Lbl_SeIf_CntScr" : "Lbl_User_CntScr", "ZKCNT_PSOPE_CNTSCORCAP", maroon, true));
        auto* row = new QHBoxLayout;
        // Column 0 holds the row caption and the other three the counts, in the order in which
        // add_ScoreRows writes them.
        pp.record = makeList(page, own ? "LstVw_SfIf_CtScr" : "LstVw_UsIf_CtScr",
                             {{"", 140}, {"USER_WINCT", 50}, {"USER_FAILCT", 50}, {"USER_STDOFF", 50}});
        row->addWidget(pp.record, 3);
        auto* shapes = new QVBoxLayout;
        // Stacks a caption above a framed value box and returns the box. The box gets no text key,
        // since showParticipation sets its text for each contest.
        const auto shape = [&](const char* capName, const char* capKey, const char* name) {
            shapes->addWidget(makeLabel(page, capName, capKey, QColor(0, 0, 255), true));
            QLabel* value = makeLabel(page, name, nullptr, QColor(128, 0, 0), true);
            value->setAlignment(Qt::AlignCenter);
            value->setMinimumWidth(70);
            value->setStyleSheet(QStringLiteral("color: #800000; background: #f4ead2; border: 1px solid #b0a080"));
            shapes->addWidget(value);
            return value;
        };
        pp.score = shape(own ? "Lbl_SeIf_CnsOwScr" : "Lbl_User_CnsOwScr", "ZKCNT_PSOPE_CNTOWSCR",
                         own ? "ShpLb_SeIf_CnsOwScr" : "ShpLb_UsIf_CnsOwScr");
        pp.place = shape(own ? "Lbl_SeIf_CnsOwSeq" : "Lbl_User_CnsOwSeq", "ZKCNT_PSOPE_CNTOWSEQ",
                         own ? "ShpLb_SeIf_CnsOwSeq" : "ShpLb_UsIf_CnsOwSeq");
        row->addLayout(shapes, 1);
        layout->addLayout(row, 2);
        layout->addWidget(
            makeLabel(page, own ? "Lbl_SeIf_CntVsTbl" : "Lbl_User_CntVsTbl", "ZKCNT_PSOPE_LSTVSTBCAP", maroon, true));
        layout->addWidget(pp.pairing = makeList(page, own ? "LstVw_SfIf_VsTbl" : "LstVw_UsIf_VsTbl",
                                                {{"", 1},
                                                 {"ZKCNT_LVCLM_CTSET", 40},
                                                 {"ZKCNT_LVCLM_SETNM", 40},
                                                 {"ZKCNT_LVCLM_VSUSNICK", 90},
                                                 {"ZKCNT_LVCLM_STATS", 60},
                                                 {"ZKCNT_LVCLM_GMOTHINFO", 0}}),
                          1);
        pp.memo = makeMemo(page, own ? "Memo_SeIf_Info" : "Memo_UsIf_Info");
        layout->addWidget(pp.memo, 2);
        return pp;
    };
    p = addPage(4, "ZKCNT_PSOPE_INFOSELF");
    // The struct is what the shared code works on. The named members set below point to the same
    // widgets, so both must be kept in step if a widget is ever replaced.
    selfPage_ = participation(p, true, new QVBoxLayout(p));
    LstVw_SfIf_CtLst = selfPage_.contests;
    LstVw_SfIf_CtScr = selfPage_.record;
    LstVw_SfIf_VsTbl = selfPage_.pairing;
    Memo_SeIf_Info = selfPage_.memo;
    ShpLb_SeIf_CnsOwScr = selfPage_.score;
    ShpLb_SeIf_CnsOwSeq = selfPage_.place;
    p = addPage(5, "ZKCNT_PSOPE_INFOSRCH");
    v = new QVBoxLayout(p);
    h = new QHBoxLayout;
    CBox_LgIdx = new QComboBox(p);
    CBox_LgIdx->setObjectName(QStringLiteral("CBox_LgIdx"));
    Edit_UserID = new QLineEdit(p);
    Edit_UserID->setObjectName(QStringLiteral("Edit_UserID"));
    Edit_UserID->setMaxLength(kSearchMaxLength);
    Edit_UserID->setAlignment(Qt::AlignCenter);
    Btn_SearchUser = new TKXImgGdiBitBtn(p);
    Btn_SearchUser->setObjectName(QStringLiteral("Btn_SearchUser"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(Btn_SearchUser, ctx().pictures, ctx().fonts.SFT_BIG, false);
    Btn_SearchUser->setFixedSize(80, 28);
    connect(Btn_SearchUser, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_SearchUserClick(); });
    Lbl_SchUser = makeLabel(p, "Lbl_SchUser", nullptr, QColor(0, 0, 255), false);
    h->addWidget(CBox_LgIdx);
    h->addWidget(Edit_UserID, 1);
    h->addWidget(Btn_SearchUser);
    h->addWidget(Lbl_SchUser, 1);
    v->addLayout(h);
    // The layout v already holds the search row, so the participation widgets are placed below it.
    userPage_ = participation(p, false, v);
    LstVw_UsIf_CtLst = userPage_.contests;
    LstVw_UsIf_CtScr = userPage_.record;
    LstVw_UsIf_VsTbl = userPage_.pairing;
    Memo_UsIf_Info = userPage_.memo;
    ShpLb_UsIf_CnsOwScr = userPage_.score;
    ShpLb_UsIf_CnsOwSeq = userPage_.place;

    // 7: knockout entrants and results
    p = addPage(6, "ZKCNT_OPE_JSUSLST");
    v = new QVBoxLayout(p);
    v->addWidget(LstVw_PsIf_UsLstCnt = makeList(p, "LstVw_PsIf_UsLstCnt", contestColumns), 1);
    h = new QHBoxLayout;
    SBtn_Sh_PJSUSList = new TKXImgGdiBitBtn(p);
    SBtn_Sh_PJSUSList->setObjectName(QStringLiteral("SBtn_Sh_PJSUSList"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_Sh_PJSUSList, ctx().pictures, ctx().fonts.SFT_BIG, false);
    SBtn_Sh_PJSRst = new TKXImgGdiBitBtn(p);
    SBtn_Sh_PJSRst->setObjectName(QStringLiteral("SBtn_Sh_PJSRst"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(SBtn_Sh_PJSRst, ctx().pictures, ctx().fonts.SFT_BIG, false);
    for (TKXImgGdiBitBtn* b : {SBtn_Sh_PJSUSList, SBtn_Sh_PJSRst}) b->setFixedSize(100, 28);
    connect(SBtn_Sh_PJSUSList, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_Sh_PJSUSListClick(); });
    connect(SBtn_Sh_PJSRst, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_Sh_PJSRstClick(); });
    auto* notes = new QVBoxLayout;
    // The two notes belong to the two buttons beside them: the first is about the entrant list and
    // the second about the results. askEntrantList writes its waiting text to the one whose button
    // was pressed.
    notes->addWidget(Lbl_PSJSUsList_Note = makeLabel(p, "Lbl_PSJSUsList_Note", "ZKCNT_PSOPE_USSHSELCT", maroon, true));
    notes->addWidget(Lbl_PSJSScr_Note = makeLabel(p, "Lbl_PSJSScr_Note", "ZKCNT_PSOPE_CTSRSELCT", blue, true));
    h->addLayout(notes, 1);
    h->addWidget(SBtn_Sh_PJSUSList);
    h->addWidget(SBtn_Sh_PJSRst);
    v->addLayout(h);
    v->addWidget(LstVw_PJSUsLst = makeList(p, "LstVw_PJSUsLst",
                                           {{"", 1},
                                            {"CAP_USNICK", 160},
                                            {"CAP_USERID", 160},
                                            {"ZKCNT_LVCLM_JSSCOR", 100},
                                            {"ZKCNT_LVCLM_JSSEQC", 80}}),
                 2);

    // Selection handlers: only a selected, present row acts, except where a
    // deselection empties a participation page.
    const auto onSelect = [this](QTreeWidget* list, auto show) {
        // One connection serves all seven contest lists, with show as a pointer to the member that
        // fills the page. With rows but no selection it passes null, so every show_ method has to
        // cope with null. Exceptions are caught here because Qt does not support letting them
        // escape from a slot.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list, show] {
            try {
                // An empty list is left alone, so that a note such as the one iniData_ContestPage
                // writes for a page without contests is not replaced.
                if (list->topLevelItemCount() == 0) return;
                (this->*show)(selectedContest(list));
            } catch (...) {}
        });
    };
    onSelect(LstVw_PsIf_CntLevLst, &TDlgZKCntOpe::show_PsCntInfo);
    onSelect(LstVw_GrpIf_CntLst, &TDlgZKCntOpe::show_GrpCntInfo);
    onSelect(LstVw_PsVtb_Cnt, &TDlgZKCntOpe::show_PsVtbList);
    onSelect(LstVw_GrpVtb_Cnt, &TDlgZKCntOpe::show_GrpVtbList);
    onSelect(selfPage_.contests, &TDlgZKCntOpe::show_SelfCnt);
    onSelect(userPage_.contests, &TDlgZKCntOpe::show_SchUserCnt);
    onSelect(LstVw_PsIf_UsLstCnt, &TDlgZKCntOpe::show_PJSUsList);
    // A pairing is found in two steps: the contest selected in the upper list, then the game id
    // stored in column 0 of the row. If either is missing, the memo keeps its text.
    connect(LstVw_PsVtb_TbLst, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> sel = LstVw_PsVtb_TbLst->selectedItems();
        TKXZKContestInfo* contest = selectedContest(LstVw_PsVtb_Cnt);
        if (sel.isEmpty() || !contest) return;
        if (const auto* vt = contest->get_OneUsVtInfo(sel.first()->data(0, Qt::UserRole).toString()))
            Memo_PsVtb_TbInfo->setPlainText(vt->get_DscbNoteString_ForMemo());
    });
    // Works like the handler above, but the row key is the team pairing's id, and the memo puts
    // the ZKCNT_OPE_VTCLRIFDBCK text between two rulers before the pairing's details.
    connect(LstVw_GrpVtb_TbLst, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> sel = LstVw_GrpVtb_TbLst->selectedItems();
        TKXZKContestInfo* contest = selectedContest(LstVw_GrpVtb_Cnt);
        if (sel.isEmpty() || !contest) return;
        const auto* vt = contest->get_OneGRPVtInfo(sel.first()->data(0, Qt::UserRole).toString());
        if (!vt) return;
        Memo_GrpVtb_TbInfo->setPlainText(QStringList{QStringLiteral("========="), text("ZKCNT_OPE_VTCLRIFDBCK"),
                                                     QStringLiteral("========="), QString(),
                                                     vt->get_DscbNoteString_ForMemo()}
                                             .join(QLatin1Char('\n')));
    });
}

void TDlgZKCntOpe::ini_Texts() {
    setS_Title(text("ZKCNT_INFOCAP"));
    // The order of the entries is fixed: Btn_SearchUserClick takes index 1 as a search by nickname
    // and anything else as a search by id. Index 1 is also the starting choice.
    CBox_LgIdx->addItems({text("CAP_USERID"), text("CAP_USNICK")});
    CBox_LgIdx->setCurrentIndex(1);
    Btn_SearchUser->setCaption(text("CAP_SEARCHBYNAME"));
    SBtn_Sh_PJSUSList->setCaption(text("ZKCNT_OPE_USLISTSRH"));
    SBtn_Sh_PJSRst->setCaption(text("ZKCNT_OPE_CTRTSCRSH"));
    // Both buttons start disabled. show_PJSUsList enables one of them when the selected contest
    // has a list that can be asked for.
    SBtn_Sh_PJSUSList->setS_Enabled(false);
    SBtn_Sh_PJSRst->setS_Enabled(false);
}

// Makes the buttons act as a radio group: the button's position in tsbtn_list selects the page
// with the same index, and every other button is released. Every slot must hold a button, since
// each one is used.
void TDlgZKCntOpe::sel_Page(TKXImgGdiBitBtn* button) {
    for (size_t i = 0; i < tsbtn_list.size(); ++i) {
        if (tsbtn_list[i] == button)
            PgCtrl_All->setCurrentIndex(int(i));
        else
            tsbtn_list[i]->setDown(false);
    }
    // Set here and not left to the click, because the constructor and Btn_SearchUserClick also
    // change the page from code.
    button->setDown(true);
}

// ---- rows

void TDlgZKCntOpe::add_CntItem(QTreeWidget* list, TKXZKContestInfo* contest) {
    // Callers pass the result of an id lookup straight in, so a contest that is not in the store
    // simply gets no row.
    if (!contest) return;
    QString stage;
    // Each knockout kind has its own stage text; the score kinds show their stage or round
    // instead.
    if (contest->zkcnt_type == kKindPersonalKnockout)
        stage = contest->get_JSStageShowString_US();
    else if (contest->zkcnt_type == kKindTeamKnockout)
        stage = contest->get_JSStageShowString_GRP();
    else
        stage = contest->get_CntStgOrRnd_ShowString(false);
    // The game column draws the game; its name is the tip.
    auto* row =
        new QTreeWidgetItem({QString(), TKXZKContestInfo::get_CntGmLevelShowString(ctx().lang, contest->zkcnt_level),
                             contest->zkcnt_info, stage});
    row->setIcon(0, host_.gameIcon(contest->zkcnt_chstype));
    row->setToolTip(0, contest->get_ChsTypeShowStr());
    // The id is stored instead of the pointer. contestOf looks it up on each use, so a row does
    // not depend on the contest object staying at the same address.
    row->setData(0, Qt::UserRole, contest->zkcnt_seqid);
    for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
    list->addTopLevelItem(row);
}

// Returns whether a row was added. A record without a game id has no pairing yet, and
// showParticipation uses the false result to leave the pairing's text out of the memo as well.
bool TDlgZKCntOpe::add_UsVsItem(QTreeWidget* list, const TKXZKCntUsVsTableInfo& vt, const QString& usid) {
    if (vt.usvt_gmid.isEmpty()) return false;
    QString letter;
    QString table;
    get_GmSetTableByGmId(vt.usvt_gmid, letter, table);
    // Shows the other side: for sides A and B, usid A gives B's nickname and usid B gives A's. Any
    // id that is not side 1 is taken as side 2, so usid should be one of the players.
    const QString opponent = usid == vt.usvt_usid_1 ? vt.usvt_usnick_2 : vt.usvt_usnick_1;
    auto* row = new QTreeWidgetItem({QString(), letter, table, opponent, vt.get_gmStusShowString(), vt.usvt_otherinfo});
    for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
    list->addTopLevelItem(row);
    return true;
}

// Adds two rows, the _stg counts first and the _all counts second, each in the column order of the
// record list. The list is not cleared here; showParticipation does that beforehand.
void TDlgZKCntOpe::add_ScoreRows(QTreeWidget* list, const TKXZKCntUserJSClrPtInfo& info) {
    const auto add = [list](const QString& caption, qint32 w, qint32 l, qint32 d) {
        auto* row = new QTreeWidgetItem({caption, QString::number(w), QString::number(l), QString::number(d)});
        for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
        list->addTopLevelItem(row);
    };
    add(text("ZKCNT_PSOPE_CNTSTGSCR"), info.cuser_winct_stg, info.cuser_filct_stg, info.cuser_stfct_stg);
    add(text("ZKCNT_PSOPE_CNTALLSCR"), info.cuser_winct_all, info.cuser_filct_all, info.cuser_stfct_all);
}

void TDlgZKCntOpe::add_PJSUsItem(const TKXZKCsmCntUserInfo& user) { leaguedlg::addEntrantRow(LstVw_PJSUsLst, user); }

void TDlgZKCntOpe::upd_PJSUsLstCap() { leaguedlg::updEntrantCaption(ctx(), LstVw_PJSUsLst); }

// Turns a row back into its contest through the id in column 0. The result can be null, so callers
// test it before use.
TKXZKContestInfo* TDlgZKCntOpe::contestOf(QTreeWidgetItem* item) {
    return item ? host_.contests().get_ContestInfo(item->data(0, Qt::UserRole).toString()) : nullptr;
}

// Gives null when nothing is selected. If several rows were selected, just the first would count.
TKXZKContestInfo* TDlgZKCntOpe::selectedContest(QTreeWidget* list) {
    const QList<QTreeWidgetItem*> sel = list->selectedItems();
    return sel.isEmpty() ? nullptr : contestOf(sel.first());
}

// Leaves an empty list without a selection. It may emit selection signals, so callers that want
// the page filled exactly once block them first.
void TDlgZKCntOpe::selectFirst(QTreeWidget* list) {
    list->clearSelection();
    if (QTreeWidgetItem* first = list->topLevelItem(0)) {
        list->setCurrentItem(first);
        first->setSelected(true);
    }
}

// Sorts by game type and then by level within a type. With (type, level) pairs, (2, 3), (1, 5) and
// (2, 1) come out as (1, 5), (2, 1), (2, 3). Both values are read from the contest, not from the
// cell text, since the type column shows only an icon.
void TDlgZKCntOpe::sortContests(QTreeWidget* list) {
    sortRows(list, [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const TKXZKContestInfo* ca = contestOf(a);
        const TKXZKContestInfo* cb = contestOf(b);
        if (!ca || !cb) return false;
        if (ca->zkcnt_chstype != cb->zkcnt_chstype) return ca->zkcnt_chstype < cb->zkcnt_chstype;
        return ca->zkcnt_level < cb->zkcnt_level;
    });
}

void TDlgZKCntOpe::sortEntrants() { leaguedlg::sortEntrants(LstVw_PJSUsLst); }

// ---- loading

void TDlgZKCntOpe::ini_Data() {
    // Must come first: it refills the lists, and iniData_ContestPage goes by their row counts to
    // decide between selecting a contest and showing the empty note.
    ini_CntListInfo();
    iniData_ContestPage(LstVw_PsIf_CntLevLst, {}, Memo_PsIf_CntLev, "ZKCNT_PSOPE_NOPSCNTIF");
    // Sets a defined starting state with only the score list visible. If there are team contests,
    // the next call selects the first one and show_GrpCntInfo switches the lists to suit its kind.
    LstVw_GrpIf_GrpScrLst->setVisible(true);
    LstVw_GrpIf_GrpLst->setVisible(false);
    iniData_ContestPage(LstVw_GrpIf_CntLst, {LstVw_GrpIf_GrpLst, LstVw_GrpIf_GrpScrLst}, Memo_GpIf_GrpIF,
                        "ZKCNT_PSOPE_NOUNTCNTIF");
    iniData_ContestPage(LstVw_PsVtb_Cnt, {LstVw_PsVtb_TbLst}, Memo_PsVtb_TbInfo, "ZKCNT_PSOPE_NOPSCNTIF");
    iniData_ContestPage(LstVw_GrpVtb_Cnt, {LstVw_GrpVtb_TbLst}, Memo_GrpVtb_TbInfo, "ZKCNT_PSOPE_NOUNTCNTIF");
    // A normal manager has no participation page, so its button is hidden and its data is not
    // loaded. Btn_SearchUserClick makes the same test before it jumps to that page.
    const bool ownPage = !host_.isNormalManager();
    tsbtn_list[4]->setVisible(ownPage);
    if (ownPage) iniData_SelfScr();
}

void TDlgZKCntOpe::ini_CntListInfo() {
    // The lists of the two participation pages are missing here on purpose of scope:
    // show_SelfCntList and show_SchUserRst clear those themselves.
    for (QTreeWidget* list :
         {LstVw_PsIf_CntLevLst, LstVw_GrpIf_CntLst, LstVw_PsVtb_Cnt, LstVw_GrpVtb_Cnt, LstVw_PsIf_UsLstCnt,
          LstVw_GrpIf_GrpLst, LstVw_GrpIf_GrpScrLst, LstVw_PsVtb_TbLst, LstVw_GrpVtb_TbLst, LstVw_PJSUsLst})
        list->clear();
    for (QPlainTextEdit* memo : {Memo_PsIf_CntLev, Memo_GpIf_GrpIF, Memo_PsVtb_TbInfo, Memo_GrpVtb_TbInfo})
        memo->clear();
    // Deals each contest out to the pages by its kind. An individual knockout gets three rows, on
    // pages 1, 3 and 7; a team knockout gets two, on pages 2 and 4; a score contest gets one.
    for (TKXZKContestInfo* contest : host_.contests().store().get_AllCntInfo()) {
        switch (contest->zkcnt_type) {
        case kKindPersonalScore: add_CntItem(LstVw_PsIf_CntLevLst, contest); break;
        case kKindPersonalKnockout:
            add_CntItem(LstVw_PsIf_CntLevLst, contest);
            add_CntItem(LstVw_PsVtb_Cnt, contest);
            add_CntItem(LstVw_PsIf_UsLstCnt, contest);
            break;
        case kKindTeamScore: add_CntItem(LstVw_GrpIf_CntLst, contest); break;
        case kKindTeamKnockout:
            add_CntItem(LstVw_GrpIf_CntLst, contest);
            add_CntItem(LstVw_GrpVtb_Cnt, contest);
            break;
        default: break;
        }
    }
    // Page 7 is prepared here because ini_Data makes no iniData_ContestPage call for it.
    // show_PJSUsList rebuilds the entrant list from scratch, so the direct call gives the same
    // rows even if the selection signal has already run it.
    if (LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0) {
        sortContests(LstVw_PsIf_UsLstCnt);
        selectFirst(LstVw_PsIf_UsLstCnt);
        show_PJSUsList(selectedContest(LstVw_PsIf_UsLstCnt));
    }
}

// Prepares a contest page after its list has been filled. Without rows, the list and its dependent
// lists are disabled and the memo shows the text for emptyKey; with rows, the contests are sorted
// and the first one is opened.
void TDlgZKCntOpe::iniData_ContestPage(QTreeWidget* list, const std::vector<QTreeWidget*>& others, QPlainTextEdit* memo,
                                       const char* emptyKey) {
    const bool rows = list->topLevelItemCount() > 0;
    list->setEnabled(rows);
    for (QTreeWidget* other : others) other->setEnabled(rows);
    if (!rows) {
        memo->setPlainText(text(emptyKey));
        return;
    }
    sortContests(list);
    // selectFirst clears, sets and selects, which could run the page's handler several times.
    // Signals are blocked meanwhile and then emitted once by hand; the unblock has to come before
    // that, because a blocked list emits nothing.
    QSignalBlocker quiet(list);
    selectFirst(list);
    quiet.unblock();
    emit list->itemSelectionChanged();
}

// ---- pages 1 to 4

void TDlgZKCntOpe::show_PsCntInfo(TKXZKContestInfo* contest) {
    // With no selection the memo keeps the text of the contest shown last.
    if (!contest) return;
    Memo_PsIf_CntLev->setPlainText(host_.contests().get_CntInfoStrLst(contest->zkcnt_seqid).join(QLatin1Char('\n')));
}

void TDlgZKCntOpe::show_GrpCntInfo(TKXZKContestInfo* contest) {
    if (!contest) return;
    // The kind decides which of the two lists is refilled and shown. The other one is only hidden,
    // and is cleared when a contest of its own kind is next selected.
    if (contest->zkcnt_type == kKindTeamScore) {
        LstVw_GrpIf_GrpScrLst->clear();
        Memo_GpIf_GrpIF->setPlainText(host_.contests().get_CntInfoStrLst_GRPSCR(contest).join(QLatin1Char('\n')));
        // Two rows per first-stage pairing: each side's group (with its logo) and branch.
        std::vector<TKXZKCntGroupPtInfo*> first;
        std::vector<TKXZKCntGroupPtInfo*> second;
        // The call fills both vectors, but only the pairings in the first are turned into rows.
        host_.contests().store().get_GrpScrCntGpList(contest->zkcnt_seqid, first, second);
        // Fetched once and reused for every row of the loop.
        const TDlgCntUsVtbClrInfo::GroupLookup groups = host_.groupLookup();
        for (const TKXZKCntGroupPtInfo* part : first)
            leaguedlg::addGroupScoreRows(LstVw_GrpIf_GrpScrLst, *part, groups);
        LstVw_GrpIf_GrpLst->setVisible(false);
        LstVw_GrpIf_GrpScrLst->setVisible(true);
    } else if (contest->zkcnt_type == kKindTeamKnockout) {
        LstVw_GrpIf_GrpLst->clear();
        Memo_GpIf_GrpIF->setPlainText(host_.contests().get_CntInfoStrLst_GRPJS(contest).join(QLatin1Char('\n')));
        const TDlgCntUsVtbClrInfo::GroupLookup groups = host_.groupLookup();
        for (const TKXZKCntUntJSGrpInfo& team : contest->UntJsGrp_Lst)
            leaguedlg::addTeamRow(LstVw_GrpIf_GrpLst, team, groups);
        LstVw_GrpIf_GrpScrLst->setVisible(false);
        LstVw_GrpIf_GrpLst->setVisible(true);
        // Sorting needs at least two rows, so shorter lists skip it.
        if (LstVw_GrpIf_GrpLst->topLevelItemCount() > 1)
            sortRows(LstVw_GrpIf_GrpLst, [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
                bool oka = false;
                bool okb = false;
                const int pa = a->text(3).toInt(&oka);
                const int pb = b->text(3).toInt(&okb);
                // Column 3 is compared as a number, so that 2 comes before 10; compared as text,
                // "10" would come first. If a cell does not parse as a number, the scores in
                // column 4 decide.
                if (oka && okb) return pa < pb;
                return compareCells(a->text(4), b->text(4)) < 0;
            });
    }
}

void TDlgZKCntOpe::show_PsVtbList(TKXZKContestInfo* contest) {
    if (!contest) return;
    LstVw_PsVtb_TbLst->clear();
    Memo_PsVtb_TbInfo->clear();
    const auto pairings = contest->get_USVtInfoLst();
    for (const TKXZKCntUsVsTableInfo* vt : pairings) {
        // Without a game id there is no set letter or table number to show, and no key by which
        // the selection handler could find the pairing.
        if (vt->usvt_gmid.isEmpty()) continue;
        QString letter;
        QString table;
        get_GmSetTableByGmId(vt->usvt_gmid, letter, table);
        auto* row = new QTreeWidgetItem(QStringList{letter, table} << leaguedlg::userPairingSides(*vt));
        // This is the key that the selection handler passes to get_OneUsVtInfo.
        row->setData(0, Qt::UserRole, vt->usvt_gmid);
        for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
        LstVw_PsVtb_TbLst->addTopLevelItem(row);
    }
    Memo_PsVtb_TbInfo->setPlainText(text(pairings.empty() ? "ZKCNT_PSOPE_CNTNOVTIF" : "ZKCNT_PSOPE_SELVTBSEIF"));
}

void TDlgZKCntOpe::show_GrpVtbList(TKXZKContestInfo* contest) {
    if (!contest) return;
    LstVw_GrpVtb_TbLst->clear();
    Memo_GrpVtb_TbInfo->clear();
    const auto pairings = contest->get_GRPVtInfoLst();
    const TDlgCntUsVtbClrInfo::GroupLookup groups = host_.groupLookup();
    for (const TKXZKCntGrpVsTableInfo* vt : pairings) {
        // The leading empty cell fills the narrow column 0, which is why the logos are set from
        // column 1.
        auto* row = new QTreeWidgetItem(QStringList{QString()} << leaguedlg::teamPairingSides(*vt));
        leaguedlg::setTeamPairingLogos(row, 1, *vt, groups);
        // The key serves twice: the selection handler finds the pairing by it, and
        // doBtn_ReqJsCtGrpVtClrInfo sends it with the request.
        row->setData(0, Qt::UserRole, vt->gpvt_seqid);
        for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
        LstVw_GrpVtb_TbLst->addTopLevelItem(row);
    }
    Memo_GrpVtb_TbInfo->setPlainText(text(pairings.empty() ? "ZKCNT_PSOPE_CNTNOVTIF" : "ZKCNT_PSOPE_SELVTBSEIF"));
}

// A double-click or the menu entry asks for the user pairings of the
// selected team pairing.
void TDlgZKCntOpe::Mnu_ReqClrGpVtIfClick() { doBtn_ReqJsCtGrpVtClrInfo(); }

// Asks the server side for the user pairings within the selected team pairing. It needs a contest
// selected above and a pairing selected below, and does nothing if either is missing or the
// pairing has no id.
void TDlgZKCntOpe::doBtn_ReqJsCtGrpVtClrInfo() {
    const TKXZKContestInfo* contest = selectedContest(LstVw_GrpVtb_Cnt);
    const QList<QTreeWidgetItem*> sel = LstVw_GrpVtb_TbLst->selectedItems();
    if (!contest || sel.isEmpty()) return;
    const QString vtid = sel.first()->data(0, Qt::UserRole).toString();
    if (vtid.isEmpty()) return;
    // The contest id goes first and the pairing id second. If sending fails, the method returns
    // before the lists are disabled, so the user can try again at once.
    if (!host_.sendRequest(kTrsTeamPairing, {contest->zkcnt_seqid, vtid})) {
        host_.sendFailed();
        return;
    }
    // Both lists stay disabled until the answer comes, which stops a second request and keeps the
    // selection as it was. The two ntRec_JsCtGrpVt_ methods enable them again.
    LstVw_GrpVtb_Cnt->setEnabled(false);
    LstVw_GrpVtb_TbLst->setEnabled(false);
}

void TDlgZKCntOpe::ntRec_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid,
                                               const std::vector<TKXZKCntUsVsTableInfo>& usvtlst) {
    // The results open through showTeamPairingResults, which is given the host's showModal as the
    // way to run its dialog. The lists are enabled only after that call returns.
    leaguedlg::showTeamPairingResults(
        ctx(), host_.contests().get_ContestInfo(cntid), gpvtbid, usvtlst, host_.groupLookup(),
        [this](QDialog& dlg) { return host_.showModal(dlg); }, this);
    LstVw_GrpVtb_Cnt->setEnabled(true);
    LstVw_GrpVtb_TbLst->setEnabled(true);
}

void TDlgZKCntOpe::ntRec_JsCtGrpVt_ClrUsVtInfoError(qint32 errcode) {
    const QString msg = host_.errorText(errcode);
    // An error code without a text shows no message, but the lists are enabled in either case, or
    // the page would stay locked.
    if (!msg.isEmpty()) message(msg);
    LstVw_GrpVtb_Cnt->setEnabled(true);
    LstVw_GrpVtb_TbLst->setEnabled(true);
}

// ---- page 5: own participation

void TDlgZKCntOpe::iniData_SelfScr() {
    const auto all = host_.selfParticipation().get_AllSelfCntPtInfo();
    // Copied into a vector of const pointers because show_SelfCntList takes that form, which
    // ntRec_ClrJSCntIfLst can build from a received list as well.
    show_SelfCntList(std::vector<const TKXZKCntUserJSClrPtInfo*>(all.begin(), all.end()));
}

// Uses the records only for their contest ids and keeps none of the pointers. The figures are read
// later by show_SelfCnt from host_.selfParticipation(), so the list need only live as long as this
// call.
void TDlgZKCntOpe::show_SelfCntList(const std::vector<const TKXZKCntUserJSClrPtInfo*>& list) {
    self_reqsts = 2;
    const ParticipationPage& pg = selfPage_;
    // The blocker lasts until the method returns, so neither clearing nor selecting runs the
    // handler. The page is filled once, by the direct call at the end.
    QSignalBlocker quiet(pg.contests);
    for (QTreeWidget* l : {pg.contests, pg.record, pg.pairing}) l->clear();
    pg.memo->clear();
    for (const TKXZKCntUserJSClrPtInfo* info : list)
        add_CntItem(pg.contests, host_.contests().get_ContestInfo(info->cntseq_id));
    // Counts rows rather than records: a record whose contest is not in the store adds no row, so
    // a list with records can still end up as an empty page.
    const bool rows = pg.contests->topLevelItemCount() > 0;
    for (QTreeWidget* l : {pg.contests, pg.record, pg.pairing}) l->setEnabled(rows);
    if (!rows) {
        // The text is shared with the search page, where %1% stands for the searched user; here
        // the placeholder is just removed.
        pg.memo->setPlainText(text("ZKCNT_PSOPE_NOUSPTCTIF").replace(QLatin1String("%1%"), QString()));
        return;
    }
    sortContests(pg.contests);
    selectFirst(pg.contests);
    show_SelfCnt(selectedContest(pg.contests));
}

// Fills everything below the contest list for either participation page. The contest must not be
// null, which both callers check. usid tells which side of the pairing is the user, and endedText
// is used only when the record is no longer active.
void TDlgZKCntOpe::showParticipation(const ParticipationPage& pg, TKXZKContestInfo* contest,
                                     const TKXZKCntUserJSClrPtInfo& info, const QString& usid,
                                     const QString& endedText) {
    pg.record->clear();
    pg.pairing->clear();
    add_ScoreRows(pg.record, info);
    // A negative score means there is none to show: -1 leaves the box empty, while 0 is a real
    // score and appears as "0".
    pg.score->setText(info.cuser_ctscr < 0 ? QString() : QString::number(info.cuser_ctscr));
    pg.place->setText(positiveOrEmpty(info.cuser_ctrank, 0));
    QStringList lines = host_.contests().get_CntInfoStrLst(contest->zkcnt_seqid);
    // The pairing's text follows the contest's text, but only if add_UsVsItem found a game and
    // added a row.
    if (add_UsVsItem(pg.pairing, info.cuser_vtbinfo, usid)) lines << info.cuser_vtbinfo.get_DscbNoteString_ForMemo();
    // The memo starts with the user's status, then a ruler, then the contest lines collected
    // above.
    QStringList memo{QString(), info.cuser_isctactv ? text("ZKCNT_PSOPE_USINJSING") : endedText, QString(),
                     QStringLiteral("========="), QString()};
    memo << lines;
    pg.memo->setPlainText(memo.join(QLatin1Char('\n')));
}

void TDlgZKCntOpe::show_SelfCnt(TKXZKContestInfo* contest) {
    const ParticipationPage& pg = selfPage_;
    pg.memo->clear();
    // The two texts tell apart a page with no contests at all and one where nothing is selected.
    if (!contest) {
        pg.memo->setPlainText(
            text(pg.contests->topLevelItemCount() == 0 ? "ZKCNT_PSOPE_NOANYJSUF_SELF" : "ZKCNT_PSOPE_USIFTOSEL"));
        return;
    }
    // Not const, because the stage in the record is changed below.
    TKXZKCntUserJSClrPtInfo* info = host_.selfParticipation().get_JsCntInfo(contest->zkcnt_seqid);
    if (!info) return;
    // A knockout that has moved on since the record was written makes the record stale, so an
    // update is requested, but only from stage 4 on. The page is still filled now from the record
    // at hand.
    if (contest->zkcnt_type == kKindPersonalKnockout && contest->zkcnt_nowstage != info->cuser_cntstage_now &&
        contest->zkcnt_nowstage >= 4) {
        host_.sendRequest(kTrsSelfUpdate, {QStringLiteral("1"), host_.selfId(), contest->zkcnt_seqid});
        // Writing the new stage into the record stops repeated requests. With the record at 4 and
        // the contest at 5, the first selection sends one request and sets 5; selecting the
        // contest again finds them equal and sends nothing.
        info->cuser_cntstage_now = contest->zkcnt_nowstage;
    }
    const QString ended = text("ZKCNT_PSOPE_USJSENTED_SELF")
                              .replace(QLatin1String("%1%"), get_JSStageStr(ctx().lang, info->cuser_inlosstg));
    showParticipation(pg, contest, *info, host_.selfId(), ended);
}

// ---- page 6: search

void TDlgZKCntOpe::Btn_SearchUserClick() {
    // Trimmed first, so input made of blanks counts as empty and surrounding blanks do not defeat
    // the comparisons below.
    const QString what = Edit_UserID->text().trimmed();
    if (what.isEmpty()) {
        message(text("ZKCNT_PSOPE_SUSEMPSDATA"));
        return;
    }
    const bool byNick = CBox_LgIdx->currentIndex() == 1;
    // srchus_id and srchus_nick hold the user of the last search result, set by show_SchUserRst.
    // Which of them is compared depends on the chosen kind of search.
    const bool same = what == (byNick ? srchus_nick : srchus_id);
    const bool own = what == (byNick ? host_.selfNick() : host_.selfId());
    // The user's own name is checked before anything is sent, since page 5 already shows that
    // data. A normal manager has no page 5 and gets a message instead.
    if (own) {
        if (!host_.isNormalManager())
            sel_Page(tsbtn_list[4]);
        else
            message(text("ZKCNT_PSOPE_CNOTSCHSEF"));
        return;
    }
    if (same) {
        message(text("ZKCNT_PSOPE_SUSREEQUAL").replace(QLatin1String("%1%"), what));
        return;
    }
    // The flag in the request runs opposite to the combo index: a nickname search has index 1 but
    // sends "0", and an id search has index 0 but sends "1".
    if (!host_.sendRequest(kTrsSearch, {byNick ? QStringLiteral("0") : QStringLiteral("1"), what})) {
        host_.sendFailed();
        return;
    }
    user_reqsts = 1;
    // Blocks a second search while one is pending. show_SchUserRst and ntRec_ClrJSCntIfLstError
    // lift it again.
    setSearchEnabled(false);
    // Appended, not set, so the text already in the memo stays readable while waiting.
    userPage_.memo->appendPlainText(QStringLiteral("---------- ") + text("CAP_WAITMSG_DATAREQ") +
                                    QStringLiteral("---------- "));
}

void TDlgZKCntOpe::setSearchEnabled(bool on) {
    Btn_SearchUser->setS_Enabled(on);
    userPage_.contests->setEnabled(on);
}

void TDlgZKCntOpe::ntRec_ClrJSCntIfLst(const QString& usid, const QString& usnick,
                                       const std::vector<TKXZKCntUserJSClrPtInfo>& ciflst) {
    // The same answer type serves both participation pages. A match on either the id or the
    // nickname sends it to the user's own page, otherwise it is a search result.
    if (usid == host_.selfId() || usnick == host_.selfNick()) {
        std::vector<const TKXZKCntUserJSClrPtInfo*> list;
        // The pointers refer to elements of ciflst and are valid only during this call, which is
        // enough because show_SelfCntList does not keep them.
        for (const auto& info : ciflst) list.push_back(&info);
        show_SelfCntList(list);
        return;
    }
    show_SchUserRst(usid, usnick, ciflst);
}

void TDlgZKCntOpe::ntRec_ClrJSCntIfLstError(qint32 errcode) {
    const QString msg = host_.errorText(errcode);
    if (!msg.isEmpty()) message(msg);
    // Done whether or not there was a message to show, or no further search could be started.
    setSearchEnabled(true);
}

void TDlgZKCntOpe::show_SchUserRst(const QString& usid, const QString& usnick,
                                   const std::vector<TKXZKCntUserJSClrPtInfo>& list) {
    const ParticipationPage& pg = userPage_;
    user_reqsts = 2;
    // Remembered for the repeat check in Btn_SearchUserClick. show_SchUserCnt also needs the id to
    // find the opponent and the nickname for its texts.
    srchus_id = usid;
    srchus_nick = usnick;
    setSearchEnabled(true);
    const QString label = QStringLiteral(" %1 ( %2 ) ").arg(usnick, usid);
    if (list.empty()) {
        const QString note = text("ZKCNT_PSOPE_NOUSPTCTIF").replace(QLatin1String("%1%"), label);
        if (pg.contests->topLevelItemCount() == 0)
            pg.memo->setPlainText(note);
        else
            pg.memo->appendPlainText(QStringLiteral("---------- ") + note + QStringLiteral("---------- "));
        return;
    }
    // Holds back the selection handler until the method returns; the last line fills the page
    // directly, once.
    QSignalBlocker quiet(pg.contests);
    for (QTreeWidget* l : {pg.contests, pg.record, pg.pairing}) l->clear();
    pg.memo->clear();
    user_clrifmap.clear();
    for (const TKXZKCntUserJSClrPtInfo& info : list) {
        // Keeps one record and one row per contest. For records A, B, A, the first two add rows
        // and the third is merged into the stored A by upd_ClrInfo. The map holds copies, so later
        // selections do not depend on the received list.
        auto [at, added] = user_clrifmap.try_emplace(info.cntseq_id, info);
        if (!added)
            at->second.upd_ClrInfo(&info);
        else
            add_CntItem(pg.contests, host_.contests().get_ContestInfo(info.cntseq_id));
    }
    Lbl_SchUser->setText(label);
    // None of the contests may be in the store, in which case there is nothing to sort or select.
    if (pg.contests->topLevelItemCount() == 0) return;
    sortContests(pg.contests);
    selectFirst(pg.contests);
    show_SchUserCnt(selectedContest(pg.contests));
}

// The counterpart of show_SelfCnt for the searched user. It reads the copies in user_clrifmap and
// never asks for an update.
void TDlgZKCntOpe::show_SchUserCnt(TKXZKContestInfo* contest) {
    const ParticipationPage& pg = userPage_;
    pg.memo->clear();
    if (!contest) {
        pg.memo->setPlainText(pg.contests->topLevelItemCount() == 0
                                  ? text("ZKCNT_PSOPE_NOANYJSUF").replace(QLatin1String("%1%"), srchus_nick)
                                  : text("ZKCNT_PSOPE_USIFTOSEL"));
        return;
    }
    const auto found = user_clrifmap.find(contest->zkcnt_seqid);
    // The map is keyed by contest id, the same id the row carries; without a record the memo stays
    // empty.
    if (found == user_clrifmap.end()) return;
    const TKXZKCntUserJSClrPtInfo& info = found->second;
    const QString ended = text("ZKCNT_PSOPE_USJSENTED")
                              .replace(QLatin1String("%1%"), srchus_nick)
                              .replace(QLatin1String("%2%"), get_JSStageStr(ctx().lang, info.cuser_inlosstg));
    showParticipation(pg, contest, info, srchus_id, ended);
}

// ---- page 7: knockout entrants and results

void TDlgZKCntOpe::fillEntrants(const std::vector<TKXZKCsmCntUserInfo>& users) {
    // Replaces all rows. show_PJSUsList counts them afterwards to see whether a usable list was
    // found.
    LstVw_PJSUsLst->clear();
    for (const TKXZKCsmCntUserInfo& user : users) add_PJSUsItem(user);
    upd_PJSUsLstCap();
    sortEntrants();
}

void TDlgZKCntOpe::show_PJSUsList(TKXZKContestInfo* contest) {
    // Both buttons start off again for each contest, and at most one is enabled at the end. That
    // happens only when no stored list gave any rows.
    SBtn_Sh_PJSUSList->setS_Enabled(false);
    SBtn_Sh_PJSRst->setS_Enabled(false);
    LstVw_PJSUsLst->clear();
    if (!contest) {
        Lbl_PSJSUsList_Note->setText(text("ZKCNT_OPE_IFPLSSELSEE"));
        upd_PJSUsLstCap();
        return;
    }
    Lbl_PSJSUsList_Note->setText(text("ZKCNT_PSOPE_USSHSELCT"));
    Lbl_PSJSScr_Note->setText(text("ZKCNT_PSOPE_CTSRSELCT"));
    TKXZKCntGmMng& mng = host_.contests();
    // Stored results take precedence over a stored entrant list. As soon as either yields a row
    // the method returns with both buttons disabled, since there is nothing left to ask for.
    if (const auto* results = mng.get_CntJSPSRstListInfo(contest->zkcnt_seqid)) {
        fillEntrants(*results);
        if (LstVw_PJSUsLst->topLevelItemCount() > 0) return;
    } else if (const auto* entrants = mng.get_CntUsListInfo(contest->zkcnt_seqid)) {
        fillEntrants(*entrants);
        if (LstVw_PJSUsLst->topLevelItemCount() > 0) return;
    }
    if (contest->zkcnt_type != kKindPersonalKnockout) return;
    // The stage decides which list can be requested: 3 enables neither button, 4 and 98 enable the
    // entrant list, and 99 enables the results. askEntrantList tests the same limits, so change
    // both together.
    if (contest->zkcnt_nowstage >= 99)
        SBtn_Sh_PJSRst->setS_Enabled(true);
    else if (contest->zkcnt_nowstage >= 4)
        SBtn_Sh_PJSUSList->setS_Enabled(true);
}

// Sends the request behind either button; results tells which one. The button is disabled at once
// and comes back here only if sending fails, so a click cannot send twice.
void TDlgZKCntOpe::askEntrantList(TKXImgGdiBitBtn* button, bool results) {
    button->setS_Enabled(false);
    TKXZKContestInfo* contest = selectedContest(LstVw_PsIf_UsLstCnt);
    if (!contest || contest->zkcnt_type != kKindPersonalKnockout) return;
    const qint32 stage = contest->zkcnt_nowstage;
    // Repeats the stage check of show_PJSUsList, because the contest's stage may have changed
    // since the button was enabled. Results need 99 or more, entrants 4 to 98.
    if (results ? stage < 99 : (stage < 4 || stage > 98)) return;
    if (!host_.sendRequest(results ? kTrsResults : kTrsEntrants, {contest->zkcnt_seqid})) {
        host_.sendFailed();
        button->setS_Enabled(true);
        return;
    }
    // Keeps the contest selected until the answer arrives. The receiving methods ignore the
    // contest id in the answer, so they rely on the selection not changing in the meantime.
    LstVw_PsIf_UsLstCnt->setEnabled(false);
    (results ? Lbl_PSJSScr_Note : Lbl_PSJSUsList_Note)->setText(text("CAP_WAITMSG_DATAUPD"));
}

void TDlgZKCntOpe::SBtn_Sh_PJSUSListClick() { askEntrantList(SBtn_Sh_PJSUSList, false); }
void TDlgZKCntOpe::SBtn_Sh_PJSRstClick() { askEntrantList(SBtn_Sh_PJSRst, true); }

// Common end of both requests; note and key say which label to update and with what text. An empty
// answer leaves the rows as they are.
void TDlgZKCntOpe::recEntrantList(const std::vector<TKXZKCsmCntUserInfo>& uslst, QLabel* note, const char* key) {
    if (LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0) LstVw_PsIf_UsLstCnt->setEnabled(true);
    if (!uslst.empty()) {
        LstVw_PJSUsLst->clear();
        for (const TKXZKCsmCntUserInfo& user : uslst) add_PJSUsItem(user);
    }
    // Goes by the rows now in the list, not by the answer, so the text for an empty list appears
    // only when the list really is empty.
    note->setText(text(LstVw_PJSUsLst->topLevelItemCount() > 0 ? key : "ZKCNT_PSOPE_PSJSUSLSTNULL"));
    upd_PJSUsLstCap();
    sortEntrants();
}

// The unnamed contest id is not checked: the rows go to the page as it stands, with the contest
// list disabled since the request.
void TDlgZKCntOpe::ntRec_UsLstIf_PsJS(const QString&, const std::vector<TKXZKCsmCntUserInfo>& uslst) {
    recEntrantList(uslst, Lbl_PSJSUsList_Note, "ZKCNT_PSOPE_USSHSELCT");
}

void TDlgZKCntOpe::ntRec_CntRstIf_PsJS(const QString&, const std::vector<TKXZKCsmCntUserInfo>& uslst) {
    recEntrantList(uslst, Lbl_PSJSScr_Note, "ZKCNT_PSOPE_CTSRSELCT");
}

// Every notice of the dialog goes through here, so they share the title, the single way out and
// the display time.
void TDlgZKCntOpe::message(const QString& msg) {
    TKXQueryRequest r;
    r.title = text("APP_TITLE");
    r.text = msg;
    r.onlyQuit = true;
    r.showTime = 20;
    boxes_.ask(r);
}

void TDlgZKCntOpe::closeEvent(QCloseEvent* event) {
    // The base class handles the event first and the host is told last, so nothing in this method
    // touches the dialog after dialogClosed.
    TKXDlgRpSkinIntface::closeEvent(event);
    host_.dialogClosed();
}
