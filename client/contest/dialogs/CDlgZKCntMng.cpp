/*
 * Lets an administrator create, edit, advance and end contest leagues. Two lists drive everything:
 * choosing a league refills the level list and picks its first level, and choosing a level refills
 * the pages that depend on it. Rows hold contest ids only, and the records are looked up through
 * the host each time. A button sends a request through the host and locks the controls that could
 * disturb it; the dRec_ and ntRec_ methods or a full reload unlock them again and redraw from the
 * records.
 */
#include "CDlgZKCntMng.h"
#include "LeagueDialogWidgets.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDialogW = 860;
constexpr int kDialogH = 560;
constexpr int kPagesLeft = 136;
// 136 + 708 = 844, so a margin of 16 remains to the dialog's right edge at 860.
constexpr int kPagesW = 708;
constexpr int kListsH = 150;
constexpr int kLevelListW = 400;
// The two league kinds are compared with the selected league's type, the two knockout kinds with a
// level's type; the two records must not be mixed up in these tests.
constexpr qint32 kKindPersonalLeague = 1;
constexpr qint32 kKindTeamLeague = 2;
constexpr qint32 kKindPersonalKnockout = 4;
constexpr qint32 kKindTeamKnockout = 6;
// From this stage on a personal level is asked for its results, below it for its entrants.
constexpr qint32 kStageOver = 99;
const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);
// Score contests switched on and off.
constexpr qint32 kScoreOn = 1, kScoreOff = 2;

// The empty flag is dropped on purpose: requests have fixed positions for their fields, so an
// empty memo still has to fill its place.
QString linesOf(const TKXLinesEdit* memo) {
    bool empty = false;
    return TKXGoUtils::get_MemoLinesString(memo, empty);
}

}  // namespace

// ini_AllCtrls has to run before sel_Page, which uses the page stack and goes through the whole of
// tsbtn_list.
TDlgZKCntMng::TDlgZKCntMng(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKCntMngHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), treeImages_(host.treeImages()) {
    setObjectName(QStringLiteral("TDlgZKCntMng"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    setFont(ctx.fonts.SFT_BIG.font);
    setS_Title(ctx.text("ZKCNT_OPE_ZKMNGCAP"));
    ini_AllCtrls();
    sel_Page(tsbtn_list[0]);
}

TDlgZKCntMng::~TDlgZKCntMng() = default;

TKXImgGdiBitBtn* TDlgZKCntMng::makeButton(QWidget* parent, const char* name, const char* key) {
    auto* b = halldlg::make<TKXImgGdiBitBtn>(parent, name);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_BIG, true);
    b->setCaption(text(key));
    b->setMinimumSize(120, 32);
    return b;
}

// The index is used for the button slot, while the page's place in the stack comes from the order
// of the calls. sel_Page takes one number for both, so pages must be added in index order without
// gaps. Object names count from one: index 0 becomes TbSht_1.
QWidget* TDlgZKCntMng::addPage(qint32 index, const char* captionKey) {
    auto* button = leaguedlg::makePageButton(ctx(), Panel_SPF_ContBase, index, captionKey);
    connect(button, &TKXImgGdiBitBtn::OnClick, this, [this, button] { sel_Page(button); });
    tsbtn_list[size_t(index)] = button;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TbSht_%1").arg(index + 1));
    PgCtrl_All->addWidget(page);
    return page;
}

// Builds all controls and connections once and fills in no contest data; that is left to
// reLoad_ZkJSCntInfo. The pages must be created in the order of their numbers, see addPage.
void TDlgZKCntMng::ini_AllCtrls() {
    resize(kDialogW, kDialogH);
    QWidget* base = Panel_SPF_ContBase;
    const auto label = [&](QWidget* parent, const char* name, const char* key, const QColor& color, bool bold) {
        return leaguedlg::makeLabel(ctx(), parent, name, key, color, bold);
    };
    auto* leagues = label(base, "Lbl_CntList", "ZKCNT_OPE_JSLIST", kMaroon, true);
    leagues->setGeometry(kPagesLeft, 4, 290, 22);
    LstVw_JSList = leaguedlg::makeList(ctx(), base, "LstVw_JSList", {{"", 32}, {"", 0}}, 290);
    LstVw_JSList->setHeaderHidden(true);
    LstVw_JSList->setGeometry(kPagesLeft, 28, 300, kListsH - 28);
    auto* levels = label(base, "Lbl_CntLvLst", "ZKCNT_OPE_CNTLVLST", kMaroon, true);
    levels->setGeometry(kPagesLeft + 308, 4, kLevelListW, 22);
    LstVw_CntLvList = leaguedlg::makeList(
        ctx(), base, "LstVw_CntLvList",
        {{"ZKCNT_LVCLM_LEVEL", 80}, {"ZKCNT_LVCLM_USERCOUNT", 50}, {"ZKCNT_LVCLM_STGRNDCP", 0}}, kLevelListW - 8);
    LstVw_CntLvList->setGeometry(kPagesLeft + 308, 28, kLevelListW, kListsH - 28);
    PgCtrl_All = new QStackedWidget(base);
    PgCtrl_All->setObjectName(QStringLiteral("PgCtrl_All"));
    // The stack starts at 156 and is 560 - 150 - 60 = 350 high, so it ends at 506.
    PgCtrl_All->setGeometry(kPagesLeft, kListsH + 6, kPagesW, kDialogH - kListsH - 60);
    const auto memo = [&](QWidget* parent, const char* name) {
        auto* m = halldlg::make<TKXLinesEdit>(parent, name);
        m->setAcceptRichText(false);
        return m;
    };

    // 1: create a league
    QWidget* p = addPage(0, "ZKCNT_OPE_CRTNEWJS");
    auto* v = new QVBoxLayout(p);
    auto* games = new QHBoxLayout;
    // The game and kind captions in the extra big font.
    const auto xbig = [this](QLabel* l) {
        QFont f = ctx().fonts.SFT_XBIG.font;
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    games->addWidget(xbig(label(p, "Lbl_Crt_ChsType", "ZKCNT_LVCLM_CHSTP", kMaroon, true)));
    // Exclusive radio buttons are the buttons of one parent and its
    // children: the game buttons get a box of their own, as the kind buttons.
    auto* gameBox = new QWidget(p);
    auto* gameRow = new QHBoxLayout(gameBox);
    gameRow->setContentsMargins(0, 0, 0, 0);
    for (auto [field, name, key] : {std::tuple{&RdBtn_Crt_GO, "RdBtn_Crt_GO", "CAP_CPGO"},
                                    std::tuple{&RdBtn_Crt_CC, "RdBtn_Crt_CC", "CAP_CPCCHS"},
                                    std::tuple{&RdBtn_Crt_IC, "RdBtn_Crt_IC", "CAP_CPICHS"}}) {
        *field = halldlg::make<QRadioButton>(gameBox, name);
        (*field)->setText(text(key));
        gameRow->addWidget(*field);
    }
    games->addWidget(gameBox);
    games->addStretch();
    v->addLayout(games);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(xbig(label(p, "Lbl_Crt_CntType", "ZKCNT_LVCLM_CNTTP", kBlue, true)));
    auto* kindBox = new QWidget(p);
    auto* kindRow = new QHBoxLayout(kindBox);
    kindRow->setContentsMargins(0, 0, 0, 0);
    RdBtn_Crt_PS = halldlg::make<QRadioButton>(kindBox, "RdBtn_Crt_PS");
    RdBtn_Crt_PS->setText(text("ZKCNT_JSCAP"));
    RdBtn_Crt_GRP = halldlg::make<QRadioButton>(kindBox, "RdBtn_Crt_GRP");
    RdBtn_Crt_GRP->setText(text("ZKCNT_JSUNTCAP"));
    kindRow->addWidget(RdBtn_Crt_PS);
    kindRow->addWidget(RdBtn_Crt_GRP);
    kinds->addWidget(kindBox);
    kinds->addStretch();
    v->addLayout(kinds);
    // One button of each box is checked from the start, because BtnDo_CrtNewJs treats "neither of
    // the others" as a choice of its own.
    RdBtn_Crt_GO->setChecked(true);
    RdBtn_Crt_PS->setChecked(true);
    v->addWidget(label(p, "Lbl_Crt_AllInfo", "ZKCNT_OPE_JSALLINFO", kBlue, false));
    v->addWidget(Memo_Crt_AllInfo = memo(p, "Memo_Crt_AllInfo"), 1);
    // The memo opens with a note but stays editable; BtnDo_CrtNewJs sends whatever it holds at the
    // click.
    Memo_Crt_AllInfo->setPlainText(QStringLiteral("    ") + text("ZKCNT_OPE_CRTNOTE"));
    v->addWidget(SBtn_CrtNewJS = makeButton(p, "SBtn_CrtNewJS", "ZKCNT_OPE_CRTOK"), 0, Qt::AlignRight);
    connect(SBtn_CrtNewJS, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::BtnDo_CrtNewJs);

    // 2: information texts
    p = addPage(1, "ZKCNT_OPE_UPDINFO");
    v = new QVBoxLayout(p);
    v->addWidget(label(p, "Lbl_IFUpd_AllInfo", "ZKCNT_OPE_JSALLINFO", kMaroon, false));
    v->addWidget(Memo_IfUp_All = memo(p, "Memo_IfUp_All"), 1);
    v->addWidget(label(p, "Lbl_IFUpd_StgInfo", "ZKCNT_OPE_JSSTAGEINFO", kMaroon, false));
    v->addWidget(Memo_IfUp_Stg = memo(p, "Memo_IfUp_Stg"), 1);
    v->addWidget(label(p, "Lbl_IFUpd_CntInfo", "ZKCNT_OPE_CTLVINFO", kBlue, false));
    v->addWidget(Memo_IfUp_SubCt = memo(p, "Memo_IfUp_SubCt"), 1);
    v->addWidget(SBtn_UpdCntInfo = makeButton(p, "SBtn_UpdCntInfo", "ZKCNT_OPE_BTNUPDINFO"), 0, Qt::AlignRight);
    connect(SBtn_UpdCntInfo, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::BtnDo_UpdPSJSCntInfo);

    // 3: ending, games and stages
    p = addPage(2, "ZKCNT_OPE_STGOPE");
    v = new QVBoxLayout(p);
    v->addWidget(label(p, "Lbl_StgMng_LevNote", "ZKCNT_OPE_ENDMG", kMaroon, true));
    auto* ending = new QHBoxLayout;
    RdBtn_Stg_LvSel = halldlg::make<QRadioButton>(p, "RdBtn_Stg_LvSel");
    RdBtn_Stg_LvSel->setText(text("ZKCNT_OPE_CNTLVSEL"));
    RdBtn_Stg_LvAll = halldlg::make<QRadioButton>(p, "RdBtn_Stg_LvAll");
    RdBtn_Stg_LvAll->setText(text("ZKCNT_OPE_CNTLVALL"));
    // These two share the page as parent and so exclude each other. The narrower choice is preset,
    // so that ending every level takes a deliberate click.
    RdBtn_Stg_LvSel->setChecked(true);
    for (QRadioButton* r : {RdBtn_Stg_LvSel, RdBtn_Stg_LvAll}) {
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
    }
    ending->addWidget(RdBtn_Stg_LvSel);
    ending->addWidget(RdBtn_Stg_LvAll);
    ending->addStretch();
    ending->addWidget(SBtn_Stg_EndLv = makeButton(p, "SBtn_Stg_EndLv", "ZKCNT_OPE_CNTLVDEL"));
    ending->addWidget(SBtn_Stg_EndAll = makeButton(p, "SBtn_Stg_EndAll", "ZKCNT_OPE_CNTALLDEL"));
    v->addLayout(ending);
    auto* gamesRow = new QHBoxLayout;
    gamesRow->addWidget(label(p, "Lbl_StgMng_GmActvNote", "ZKCNT_OPE_ACTVE", kMaroon, true));
    gamesRow->addStretch();
    gamesRow->addWidget(SBtn_Stg_GmStart = makeButton(p, "SBtn_Stg_GmStart", "ZKCNT_OPE_GMPYSTART"));
    gamesRow->addWidget(SBtn_Stg_GmOver = makeButton(p, "SBtn_Stg_GmOver", "ZKCNT_OPE_GMPYOVER"));
    v->addLayout(gamesRow);
    v->addWidget(label(p, "Lbl_StgMng_CtLevNote", "ZKCNT_OPE_STAGE", kMaroon, true));
    v->addWidget(Memo_CtOpe_SubInfo = leaguedlg::makeMemo(p, "Memo_CtOpe_SubInfo"), 1);
    auto* stageRow = new QHBoxLayout;
    stageRow->addWidget(Cmbox_EndOpe = halldlg::make<QComboBox>(p, "Cmbox_EndOpe"), 1);
    stageRow->addWidget(SBtn_Stg_StgOpe = makeButton(p, "SBtn_Stg_StgOpe", "ZKCNT_OPE_SUREOPE"));
    v->addLayout(stageRow);
    connect(SBtn_Stg_EndLv, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::SBtn_Stg_EndLvClick);
    connect(SBtn_Stg_EndAll, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::SBtn_Stg_EndAllClick);
    // Start and stop share one handler and differ only in the flag they pass.
    connect(SBtn_Stg_GmStart, &TKXImgGdiBitBtn::OnClick, this, [this] { BtnDo_CntGmActvMng(true); });
    connect(SBtn_Stg_GmOver, &TKXImgGdiBitBtn::OnClick, this, [this] { BtnDo_CntGmActvMng(false); });
    connect(SBtn_Stg_StgOpe, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::BtnDo_CntStgMng);

    // 4, 5: the pairing tables of a personal and of a team knockout level
    ini_VtbPage(vtbPs, 3, false);
    // No addPage call in this function fills slots 3 and 4 of tsbtn_list, so these two calls must
    // do it before the next page is added and before sel_Page walks the array.
    ini_VtbPage(vtbGrp, 4, true);

    // 6: entrants or results of a personal level
    p = addPage(5, "ZKCNT_OPE_JSUSLST");
    v = new QVBoxLayout(p);
    auto* asks = new QHBoxLayout;
    // Created without a text key; the text changes with the level and with the state of a request,
    // and is set in doSel_JsCntSbuInfo_PgPSJSUsLstOpe and the request methods.
    asks->addWidget(Lbl_PSJSUsList_Note = label(p, "Lbl_PSJSUsList_Note", nullptr, kMaroon, true), 1);
    asks->addWidget(SBtn_Sh_PJSUSList = makeButton(p, "SBtn_Sh_PJSUSList", "ZKCNT_OPE_USLISTSRH"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_Sh_PJSUSList, ctx().pictures, ctx().fonts.SFT_BIG, true);
    asks->addWidget(SBtn_Sh_PJSRst = makeButton(p, "SBtn_Sh_PJSRst", "ZKCNT_OPE_CTRTSCRSH"));
    v->addLayout(asks);
    v->addWidget(LstVw_PJSUsLst = leaguedlg::makeList(ctx(), p, "LstVw_PJSUsLst",
                                                      {{"", 1},
                                                       {"CAP_USNICK", 186},
                                                       {"CAP_USERID", 186},
                                                       {"ZKCNT_LVCLM_JSSCOR", 100},
                                                       {"ZKCNT_LVCLM_JSSEQC", 70}},
                                                      kPagesW),
                 1);
    connect(SBtn_Sh_PJSUSList, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::SBtn_Sh_PJSUSListClick);
    connect(SBtn_Sh_PJSRst, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::SBtn_Sh_PJSRstClick);

    // 7: team standings of a team level
    p = addPage(6, "ZKCNT_OPE_JSGRPSCR");
    v = new QVBoxLayout(p);
    v->addWidget(LstVw_GrpIf_GrpLst = leaguedlg::makeList(ctx(), p, "LstVw_GrpIf_GrpLst",
                                                          {{"", 1},
                                                           {"ZKCNT_LVCLM_GRPNM", 186},
                                                           {"ZKCNT_LVCLM_BCHNAME", 186},
                                                           {"ZKCNT_LVCLM_JSSEQC", 100},
                                                           {"ZKCNT_LVCLM_JSSCOR", 70}},
                                                          kPagesW));

    // 8: score contests on and off; group score registrations
    p = addPage(7, "ZKCNT_CAP_OPEOTHER");
    v = new QVBoxLayout(p);
    PageControl1 = halldlg::make<QTabWidget>(p, "PageControl1");
    v->addWidget(PageControl1);
    auto* switchTab = halldlg::make<QWidget>(PageControl1, "TbSht_OST_1");
    PageControl1->addTab(switchTab, text("ZKCNT_CAP_SRCSTPBG"));
    auto* switchCol = new QVBoxLayout(switchTab);
    auto* score = new QHBoxLayout;
    score->addWidget(SBtn_ZKScrCtStart = makeButton(switchTab, "SBtn_ZKScrCtStart", "ZKCNT_CAP_ZKSCRCTSTART"));
    score->addWidget(SBtn_ZKScrCtStop = makeButton(switchTab, "SBtn_ZKScrCtStop", "ZKCNT_CAP_ZKSCRCTSTOP"));
    score->addStretch();
    switchCol->addLayout(score);
    switchCol->addStretch();
    auto* rgsTab = halldlg::make<QWidget>(PageControl1, "TbSht_OST_2");
    PageControl1->addTab(rgsTab, text("ZKCNT_CAP_GRPRGSIF"));
    auto* rgsCol = new QVBoxLayout(rgsTab);
    rgsCol->addWidget(SBtn_GetGrpScrRgs = makeButton(rgsTab, "SBtn_GetGrpScrRgs", "CAP_REFRESH"), 0, Qt::AlignRight);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(SBtn_GetGrpScrRgs, ctx().pictures, ctx().fonts.SFT_BIG, true);
    rgsCol->addWidget(
        LstVw_GrpScrRgs = leaguedlg::makeList(
            ctx(), rgsTab, "LstVw_GrpScrRgs",
            {{"ZKCNT_LVCLM_CHSTP", 30}, {"ZKCNT_LVCLM_LEVEL", 80}, {"ZKCNT_LVCLM_BERGSCAP", 0}}, kPagesW - 40),
        1);
    connect(SBtn_GetGrpScrRgs, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntMng::SBtn_GetGrpScrRgsClick);
    connect(SBtn_ZKScrCtStart, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_ZKScrCtClick(true); });
    connect(SBtn_ZKScrCtStop, &TKXImgGdiBitBtn::OnClick, this, [this] { SBtn_ZKScrCtClick(false); });

    // Selecting a league or a level refreshes the pages.
    connect(LstVw_JSList, &QTreeWidget::itemSelectionChanged, this, [this] {
        // With no rows there is nothing to mark or look up, and the pages stay as they are.
        if (LstVw_JSList->topLevelItemCount() == 0) return;
        markSelected(LstVw_JSList);
        // This also rebuilds the level list, so a change of league drops the chosen level and
        // moves to the new league's first one.
        doSel_JsCntRootInfo(selectedLeague());
    });
    connect(LstVw_CntLvList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (LstVw_CntLvList->topLevelItemCount() == 0) return;
        markSelected(LstVw_CntLvList);
        // Only the level's pages are refreshed here; the league's own texts and buttons do not
        // depend on the level.
        doSel_JsCntSubCtInfo(selectedLevel());
    });
}

// The position of the button in tsbtn_list is the index of its page. The other buttons are raised
// in the same pass, so one button at a time stays down, and each slot must already hold a button.
void TDlgZKCntMng::sel_Page(TKXImgGdiBitBtn* button) {
    for (size_t i = 0; i < tsbtn_list.size(); ++i) {
        if (tsbtn_list[i] == button)
            PgCtrl_All->setCurrentIndex(int(i));
        else
            tsbtn_list[i]->setDown(false);
    }
    button->setDown(true);
}

// Reloads before showing, so that the lists match the host's current records, then opens on the
// last page, index 7, in place of the first one chosen by the constructor.
void TDlgZKCntMng::ini_Show() {
    reLoad_ZkJSCntInfo();
    sel_Page(tsbtn_list[7]);
}

// The host is told after the base class has handled the event.
void TDlgZKCntMng::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    host_.dialogClosed();
}

// A row carries an id and no pointer, so it can outlast its contest record without dangling.
// Callers must expect null, both for a missing row and for an id that no longer leads to a record.
TKXZKContestInfo* TDlgZKCntMng::contestOf(QTreeWidgetItem* item) const {
    return item ? host_.contests().get_ContestInfo(item->data(0, Qt::UserRole).toString()) : nullptr;
}

// Null means either that no row is selected or that its record cannot be found; checkedLevel tells
// these two apart for levels.
TKXZKContestInfo* TDlgZKCntMng::selectedLeague() const {
    const QList<QTreeWidgetItem*> sel = LstVw_JSList->selectedItems();
    return sel.isEmpty() ? nullptr : contestOf(sel.first());
}

TKXZKContestInfo* TDlgZKCntMng::selectedLevel() const {
    const QList<QTreeWidgetItem*> sel = LstVw_CntLvList->selectedItems();
    return sel.isEmpty() ? nullptr : contestOf(sel.first());
}

// ---- the league list

void TDlgZKCntMng::reLoad_ZkJSCntInfo() {
    // Clearing and selecting would run the selection handler on a half-built list. With the
    // signals blocked, the pages are refreshed by the explicit doSel_JsCntRootInfo call below
    // instead.
    const QSignalBlocker quiet(LstVw_JSList);
    LstVw_JSList->clear();
    LstVw_CntLvList->clear();
    for (const TKXZKContestInfo* league : host_.contests().store().get_AllJSInfo()) {
        auto* row = new QTreeWidgetItem({QString(), league->zkcnt_info});
        // This id is what contestOf reads back; without it the row could not be resolved to its
        // league.
        row->setData(0, Qt::UserRole, league->zkcnt_seqid);
        // The game icon goes into column 1, since markSelected overwrites the icon of column 0.
        row->setIcon(1, treeIcon(get_ChessTypeLvImgIdx(league->zkcnt_chstype)));
        LstVw_JSList->addTopLevelItem(row);
    }
    // A reload also ends any wait: it releases the create button and the lists that
    // BtnDo_CrtNewJs, BtnDo_UpdPSJSCntInfo or lockStagePage had disabled. The stage buttons follow
    // from the refresh below.
    SBtn_CrtNewJS->setS_Enabled(true);
    LstVw_JSList->setEnabled(true);
    LstVw_CntLvList->setEnabled(true);
    // The old selection is not restored; after each reload the first league is the current one.
    // Without any league, the null call empties the pages of the previous data.
    if (QTreeWidgetItem* first = LstVw_JSList->topLevelItem(0)) {
        first->setSelected(true);
        markSelected(LstVw_JSList);
        doSel_JsCntRootInfo(contestOf(first));
    } else {
        doSel_JsCntRootInfo(nullptr);
    }
    setScoreButtons();
}

// Null stands for "no league" and is passed on to each part. The league's pages come first,
// because the information page clears the level memo that the level refresh at the end fills
// again.
void TDlgZKCntMng::doSel_JsCntRootInfo(TKXZKContestInfo* league) {
    doSel_JsCntRootInfo_PgInfoUpd(league);
    doSel_JsCntRootInfo_PgCntStgOpe(league);
    // Held until the end of the method, so selecting the first level below does not start a second
    // refresh beside the explicit one.
    const QSignalBlocker quiet(LstVw_CntLvList);
    LstVw_CntLvList->clear();
    if (league) {
        for (TKXZKContestInfo* level : host_.contests().store().get_AllJSSubInfo(league->zkcnt_seqid, true)) {
            // The two knockout kinds have stage texts of their own; a level of another type falls
            // back to the general stage or round text.
            const QString stage = level->zkcnt_type == kKindPersonalKnockout ? level->get_JSStageShowString_US()
                                  : level->zkcnt_type == kKindTeamKnockout   ? level->get_JSStageShowString_GRP()
                                                                             : level->get_CntStgOrRnd_ShowString(true);
            auto* row = new QTreeWidgetItem({TKXZKContestInfo::get_CntGmLevelShowString(level->zkcnt_level),
                                             QString::number(level->zkcnt_usercount), stage});
            row->setData(0, Qt::UserRole, level->zkcnt_seqid);
            // Column 1 shows the number of users, but its user data holds the numeric level for
            // the sort below. Compared as numbers, level 9 comes before level 10, which a text
            // comparison would reverse.
            row->setData(1, Qt::UserRole, level->zkcnt_level);
            LstVw_CntLvList->addTopLevelItem(row);
        }
        leaguedlg::sortRows(LstVw_CntLvList, [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return a->data(1, Qt::UserRole).toInt() < b->data(1, Qt::UserRole).toInt();
        });
    }
    // A league without levels gives null here; contestOf passes the null on, and the level pages
    // are reset rather than left with the last league's data.
    QTreeWidgetItem* first = LstVw_CntLvList->topLevelItem(0);
    if (first) first->setSelected(true);
    markSelected(LstVw_CntLvList);
    doSel_JsCntSubCtInfo(contestOf(first));
}

// An index outside the image list gives an empty icon, so a game or state without a picture still
// gets its row.
QIcon TDlgZKCntMng::treeIcon(qint32 index) const {
    return index >= 0 && index < treeImages_.size() ? QIcon(QPixmap::fromImage(treeImages_[index])) : QIcon();
}

// Goes over all rows and not just the new one, so the mark also disappears from the row that was
// selected before. Image 0 is the mark.
void TDlgZKCntMng::markSelected(QTreeWidget* list) const {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        row->setIcon(0, row->isSelected() ? treeIcon(0) : QIcon());
    }
}

// A null level is valid: the methods that take it clear their controls or show a prompt. Each
// selection change of a level ends up here, directly or through the league.
void TDlgZKCntMng::doSel_JsCntSubCtInfo(TKXZKContestInfo* level) {
    doSel_JsCntSubInfo_PgInfoUpd(level);
    doSel_JsCntSbuInfo_PgCntStgOpe(level);
    doSel_JsCntSbuInfo_PgPSJSUsLstOpe(level);
    doSel_JsCntSbuInfo_PgGrpRst(level);
    fillVtbPages();
}

// ---- information page

void TDlgZKCntMng::doSel_JsCntRootInfo_PgInfoUpd(TKXZKContestInfo* league) {
    // The level text belongs to the former selection and goes first, whatever follows; a caller
    // that still has a level must fill it again, as dRec_UpdJsCntInfo_OK does.
    Memo_IfUp_SubCt->clear();
    if (league) {
        TKXGoUtils::put_StringsToMemo(league->zkcnt_allinfo, *Memo_IfUp_All);
        TKXGoUtils::put_StringsToMemo(league->zkcnt_stginfo, *Memo_IfUp_Stg);
        SBtn_UpdCntInfo->setS_Enabled(true);
        return;
    }
    // Nothing can be saved without a league. The text then depends on whether the list holds
    // leagues that could be selected or is empty altogether.
    SBtn_UpdCntInfo->setS_Enabled(false);
    Memo_IfUp_Stg->clear();
    Memo_IfUp_All->setPlainText(
        text(LstVw_JSList->topLevelItemCount() > 0 ? "ZKCNT_OPE_IFPLSSELSEE" : "ZKCNT_OPE_NOANYCTTOSEE"));
}

// With no level a prompt appears only if leagues exist; with an empty league list this memo stays
// blank, as the league memo already carries the message.
void TDlgZKCntMng::doSel_JsCntSubInfo_PgInfoUpd(TKXZKContestInfo* level) {
    Memo_IfUp_SubCt->clear();
    if (level) {
        TKXGoUtils::put_StringsToMemo(level->zkcnt_allinfo, *Memo_IfUp_SubCt);
    } else if (LstVw_JSList->topLevelItemCount() > 0) {
        Memo_IfUp_SubCt->setPlainText(text("ZKCNT_OPE_IFPLSSELSUBSEE"));
    }
}

// Sends league id, level id, both league texts and the level text as five fields. Without a level
// the second and fifth are empty strings but keep their places: id, "", text, text, "".
void TDlgZKCntMng::BtnDo_UpdPSJSCntInfo() {
    // Disabled before the request goes out, so a second click cannot send the same update again.
    SBtn_UpdCntInfo->setS_Enabled(false);
    const TKXZKContestInfo* league = selectedLeague();
    if (!league) return;
    const TKXZKContestInfo* level = selectedLevel();
    // False means that no answer is to be waited for, so the button is released at once and the
    // lists stay usable.
    if (!host_.sendRequest(kTrsUpdateInfo,
                           {league->zkcnt_seqid, level ? level->zkcnt_seqid : QString(), linesOf(Memo_IfUp_All),
                            linesOf(Memo_IfUp_Stg), level ? linesOf(Memo_IfUp_SubCt) : QString()})) {
        SBtn_UpdCntInfo->setS_Enabled(true);
        return;
    }
    // The answer carries no id here and is applied to the current selection, so the selection must
    // not move while the request is open.
    LstVw_JSList->setEnabled(false);
    LstVw_CntLvList->setEnabled(false);
}

// Shows the texts as the records now hold them, not as they were typed. The lists were locked
// meanwhile, so the selection is still the one that was sent.
void TDlgZKCntMng::dRec_UpdJsCntInfo_OK() {
    SBtn_UpdCntInfo->setS_Enabled(true);
    LstVw_JSList->setEnabled(true);
    LstVw_CntLvList->setEnabled(true);
    TKXZKContestInfo* league = selectedLeague();
    if (!league) return;
    // This call clears the level memo, so the level text has to be written after it.
    doSel_JsCntRootInfo_PgInfoUpd(league);
    if (const TKXZKContestInfo* level = selectedLevel())
        TKXGoUtils::put_StringsToMemo(level->zkcnt_allinfo, *Memo_IfUp_SubCt);
}

// The memos are left alone, so the typed texts survive a refusal and can be sent again.
void TDlgZKCntMng::ntRec_UpdJsCntInfo_Error(qint32 errcode) {
    showError(errcode);
    SBtn_UpdCntInfo->setS_Enabled(true);
    LstVw_JSList->setEnabled(true);
    LstVw_CntLvList->setEnabled(true);
}

// ---- creating

void TDlgZKCntMng::BtnDo_CrtNewJs() {
    // Sent as 0, 1 or 2 in the order of the buttons; the third needs no test because one button of
    // the box is checked.
    const qint32 game = RdBtn_Crt_GO->isChecked() ? 0 : RdBtn_Crt_CC->isChecked() ? 1 : 2;
    const qint32 trs = RdBtn_Crt_PS->isChecked() ? kTrsCreatePersonal : kTrsCreateTeam;
    // The button is locked only if the request went out. It comes back with
    // ntRec_CrtNewJsCnt_Error or with the next reload of the lists.
    if (host_.sendRequest(trs, {QString::number(game), linesOf(Memo_Crt_AllInfo)})) SBtn_CrtNewJS->setS_Enabled(false);
}

void TDlgZKCntMng::ntRec_CrtNewJsCnt_Error(qint32 errcode) {
    showError(errcode);
    SBtn_CrtNewJS->setS_Enabled(true);
}

// ---- stage page

void TDlgZKCntMng::doSel_JsCntRootInfo_PgCntStgOpe(TKXZKContestInfo* league) {
    // Ending depends on the league alone: even with no level selected, the whole league or all its
    // levels can be ended.
    halldlg::setEnabled({RdBtn_Stg_LvAll, RdBtn_Stg_LvSel}, league != nullptr);
    SBtn_Stg_EndLv->setS_Enabled(league != nullptr);
    SBtn_Stg_EndAll->setS_Enabled(league != nullptr);
}

void TDlgZKCntMng::doSel_JsCntSbuInfo_PgCntStgOpe(TKXZKContestInfo* level) {
    // Everything is switched off and emptied first; the conditions below then only switch on, so
    // each early return leaves a consistent page.
    Cmbox_EndOpe->clear();
    Cmbox_EndOpe->setEnabled(false);
    for (TKXImgGdiBitBtn* b : {SBtn_Stg_StgOpe, SBtn_Stg_GmStart, SBtn_Stg_GmOver}) b->setS_Enabled(false);
    Memo_CtOpe_SubInfo->clear();
    // Entry i of this list is the operation code for line i of the combo box. Both must be cleared
    // and filled together, since BtnDo_CntStgMng uses the combo's index here.
    opest_list.clear();
    if (!level) return;
    Memo_CtOpe_SubInfo->setPlainText(level->get_CntInfoLst().join(QLatin1Char('\n')));
    // A level that is no longer active still shows its information but offers no operation.
    if (!level->zkcnt_Isactive) return;
    const QStringList operations = level->get_JSStageOpeString(opest_list);
    if (!operations.isEmpty()) {
        Cmbox_EndOpe->addItems(operations);
        Cmbox_EndOpe->setCurrentIndex(0);
        Cmbox_EndOpe->setEnabled(true);
        SBtn_Stg_StgOpe->setS_Enabled(true);
    }
    // Games can be switched only in stage 3 or 4 of a personal knockout level whose stage is
    // active, and then just one button is enabled. In stage 3 with the games not running that is
    // the start button; once they run, the stop button.
    if (level->zkcnt_stg_Isactive && level->zkcnt_type == kKindPersonalKnockout &&
        (level->zkcnt_nowstage == 3 || level->zkcnt_nowstage == 4))
        (level->zkcnt_game_Isactive ? SBtn_Stg_GmOver : SBtn_Stg_GmStart)->setS_Enabled(true);
}

// The common gate for operations on a single level: it returns a level that exists and is active,
// or null after telling the user why. Only a missing league gives null without a message, so
// callers need not report anything themselves.
TKXZKContestInfo* TDlgZKCntMng::checkedLevel() {
    if (!selectedLeague()) return nullptr;
    const QList<QTreeWidgetItem*> sel = LstVw_CntLvList->selectedItems();
    if (sel.isEmpty()) {
        host_.message(text("ZKCNT_OPE_ENDONELELNOTE"));
        return nullptr;
    }
    TKXZKContestInfo* level = contestOf(sel.first());
    // The row is there but its record is not, as can happen when the list is older than the
    // records.
    if (!level) {
        host_.message(text("ZKCNT_OPE_DATALOSE"));
        return nullptr;
    }
    if (!level->zkcnt_Isactive) {
        host_.message(text("ZKCNT_OPE_ENDONELELBEDEL"));
        return nullptr;
    }
    return level;
}

// Holds the page still while a request is open, lists included, so that the answer meets the same
// selection. It must be followed by ntRec_JSPSCnt_GMActive, ntRec_StageOpeError or a reload, or
// the page stays locked.
void TDlgZKCntMng::lockStagePage() {
    halldlg::setEnabled({LstVw_JSList, LstVw_CntLvList, RdBtn_Stg_LvSel, RdBtn_Stg_LvAll, Cmbox_EndOpe}, false);
    for (TKXImgGdiBitBtn* b : {SBtn_Stg_EndLv, SBtn_Stg_EndAll, SBtn_Stg_GmStart, SBtn_Stg_GmOver, SBtn_Stg_StgOpe})
        b->setS_Enabled(false);
}

void TDlgZKCntMng::BtnDo_CntStgMng() {
    const TKXZKContestInfo* league = selectedLeague();
    // Called before the combined test below, so its message appears even when the combo box has no
    // valid choice.
    const TKXZKContestInfo* level = checkedLevel();
    const int choice = Cmbox_EndOpe->currentIndex();
    // An empty combo box has index -1; the upper bound keeps the lookup in opest_list within
    // range.
    if (!league || !level || choice < 0 || choice >= opest_list.size()) return;
    // The next line knows only two request types and would treat any other league as a team
    // league, so other types are turned away first.
    if (league->zkcnt_type != kKindPersonalLeague && league->zkcnt_type != kKindTeamLeague) return;
    const qint32 trs = league->zkcnt_type == kKindPersonalLeague ? kTrsStagePersonal : kTrsStageTeam;
    if (host_.sendRequest(trs, {league->zkcnt_seqid, level->zkcnt_seqid, QString::number(opest_list[choice])}))
        lockStagePage();
}

// Uses one request type for both kinds of league; the third field is "1" to start and "0" to stop.
void TDlgZKCntMng::BtnDo_CntGmActvMng(bool isstart) {
    const TKXZKContestInfo* league = selectedLeague();
    const TKXZKContestInfo* level = checkedLevel();
    if (!league || !level) return;
    if (host_.sendRequest(
            kTrsGames, {league->zkcnt_seqid, level->zkcnt_seqid, isstart ? QStringLiteral("1") : QStringLiteral("0")}))
        lockStagePage();
}

// The last three fields name the scope: one level is (id, 0, 0), all levels ("", 1, 0) and the
// whole league ("", 0, 1). Callers set at most one of the two flags and give an id only when both
// are false.
void TDlgZKCntMng::sendEnd(const TKXZKContestInfo& league, const QString& levelid, bool alllevels, bool wholeleague) {
    if (league.zkcnt_type != kKindPersonalLeague && league.zkcnt_type != kKindTeamLeague) return;
    const qint32 trs = league.zkcnt_type == kKindPersonalLeague ? kTrsEndPersonal : kTrsEndTeam;
    // Here the lock comes before the request. If sending fails, a full reload lifts it, which also
    // moves the selection back to the first league.
    lockStagePage();
    if (!host_.sendRequest(trs, {league.zkcnt_seqid, levelid, alllevels ? QStringLiteral("1") : QStringLiteral("0"),
                                 wholeleague ? QStringLiteral("1") : QStringLiteral("0")}))
        reLoad_ZkJSCntInfo();
}

// Needs no level, so checkedLevel and its messages are bypassed.
void TDlgZKCntMng::SBtn_Stg_EndAllClick() {
    if (const TKXZKContestInfo* league = selectedLeague()) sendEnd(*league, QString(), false, true);
}

void TDlgZKCntMng::SBtn_Stg_EndLvClick() {
    const TKXZKContestInfo* league = selectedLeague();
    if (!league) return;
    // Ending all levels works without a selected level; only the single case below demands an
    // active one.
    if (RdBtn_Stg_LvAll->isChecked()) {
        sendEnd(*league, QString(), true, false);
        return;
    }
    if (const TKXZKContestInfo* level = checkedLevel()) sendEnd(*league, level->zkcnt_seqid, false, false);
}

// Works out the enabled buttons from the records instead of restoring their former state, since
// the operation may have changed what is allowed. The lists are released last.
void TDlgZKCntMng::ntRec_JSPSCnt_GMActive() {
    doSel_JsCntRootInfo_PgCntStgOpe(selectedLeague());
    doSel_JsCntSbuInfo_PgCntStgOpe(selectedLevel());
    LstVw_JSList->setEnabled(true);
    LstVw_CntLvList->setEnabled(true);
}

// A refused operation unlocks the page in the same way as a completed one; only the message is
// extra.
void TDlgZKCntMng::ntRec_StageOpeError(qint32 errcode) {
    showError(errcode);
    ntRec_JSPSCnt_GMActive();
}

// ---- entrants and standings

void TDlgZKCntMng::doSel_JsCntSbuInfo_PgPSJSUsLstOpe(TKXZKContestInfo* level) {
    // Both request buttons start disabled; one of them is enabled further down only if there are
    // no rows to show.
    SBtn_Sh_PJSUSList->setS_Enabled(false);
    SBtn_Sh_PJSRst->setS_Enabled(false);
    LstVw_PJSUsLst->clear();
    Lbl_PSJSUsList_Note->setText(text("ZKCNT_OPE_IFPLSSELSUBSEE"));
    if (level) {
        TKXZKCntGmMng& mng = host_.contests();
        // Results take precedence over entrants, and the first list that yields rows ends the
        // loop. A missing or empty result list falls through: with no results and 12 entrants, the
        // 12 entrants are shown.
        for (const auto* users :
             {mng.get_CntJSPSRstListInfo(level->zkcnt_seqid), mng.get_CntUsListInfo(level->zkcnt_seqid)}) {
            if (!users) continue;
            for (const TKXZKCsmCntUserInfo& user : *users) leaguedlg::addEntrantRow(LstVw_PJSUsLst, user);
            leaguedlg::sortEntrants(LstVw_PJSUsLst);
            if (LstVw_PJSUsLst->topLevelItemCount() > 0) break;
        }
        // Only a personal knockout level without local rows may ask the server. At stage 3 that
        // enables the entrants button, at stage 99 the results button.
        if (LstVw_PJSUsLst->topLevelItemCount() == 0 && level->zkcnt_type == kKindPersonalKnockout)
            (level->zkcnt_nowstage < kStageOver ? SBtn_Sh_PJSUSList : SBtn_Sh_PJSRst)->setS_Enabled(true);
    }
    leaguedlg::updEntrantCaption(ctx(), LstVw_PJSUsLst);
}

// Checks the level again at the click and sends only for stages 2 to 98. The button is disabled
// first, so repeated clicks do not repeat the request.
void TDlgZKCntMng::SBtn_Sh_PJSUSListClick() {
    SBtn_Sh_PJSUSList->setS_Enabled(false);
    const TKXZKContestInfo* level = selectedLevel();
    if (!level || level->zkcnt_type != kKindPersonalKnockout || level->zkcnt_nowstage < 2 ||
        level->zkcnt_nowstage >= kStageOver)
        return;
    if (host_.sendRequest(kTrsEntrants, {level->zkcnt_seqid}))
        Lbl_PSJSUsList_Note->setText(text("CAP_WAITMSG_DATAUPD"));
}

// The counterpart for finished levels: it sends only from stage 99 on, and the waiting text
// appears only if the request went out.
void TDlgZKCntMng::SBtn_Sh_PJSRstClick() {
    SBtn_Sh_PJSRst->setS_Enabled(false);
    const TKXZKContestInfo* level = selectedLevel();
    if (!level || level->zkcnt_type != kKindPersonalKnockout || level->zkcnt_nowstage < kStageOver) return;
    if (host_.sendRequest(kTrsResults, {level->zkcnt_seqid})) Lbl_PSJSUsList_Note->setText(text("CAP_WAITMSG_DATAUPD"));
}

void TDlgZKCntMng::ntRec_UsLstIf_PsJS(const QString&, const std::vector<TKXZKCsmCntUserInfo>& uslst) {
    // An empty answer leaves the rows already shown in place.
    if (!uslst.empty()) {
        LstVw_PJSUsLst->clear();
        for (const TKXZKCsmCntUserInfo& user : uslst) leaguedlg::addEntrantRow(LstVw_PJSUsLst, user);
    }
    // Judged by the rows now in the list, not by the answer, so the "none" text does not appear
    // above a filled list.
    Lbl_PSJSUsList_Note->setText(
        text(LstVw_PJSUsLst->topLevelItemCount() > 0 ? "ZKCNT_OPE_IFPLSSELSUBSEE" : "ZKCNT_PSOPE_PSJSUSLSTNULL"));
    leaguedlg::updEntrantCaption(ctx(), LstVw_PJSUsLst);
    leaguedlg::sortEntrants(LstVw_PJSUsLst);
}

// Higher places and scores first.
void TDlgZKCntMng::doSel_JsCntSbuInfo_PgGrpRst(TKXZKContestInfo* level) {
    // Cleared before the type test, so a level of another kind shows an empty list instead of the
    // previous teams.
    LstVw_GrpIf_GrpLst->clear();
    if (!level || level->zkcnt_type != kKindTeamKnockout) return;
    const TDlgCntUsVtbClrInfo::GroupLookup groups = host_.groupLookup();
    for (const TKXZKCntUntJSGrpInfo& team : level->UntJsGrp_Lst)
        leaguedlg::addTeamRow(LstVw_GrpIf_GrpLst, team, groups);
    leaguedlg::sortRows(LstVw_GrpIf_GrpLst, [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        // Column 3 decides only if both rows have a value there; otherwise both are compared by
        // column 4. If one row has place 2 and the other none, with scores 10 and 7, the score
        // puts the 10 first.
        const bool places = !a->text(3).isEmpty() && !b->text(3).isEmpty();
        const int column = places ? 3 : 4;
        return leaguedlg::compareCells(a->text(column), b->text(column)) > 0;
    });
}

// ---- score contests

void TDlgZKCntMng::setScoreButtons() {
    // Derived from the host's state alone, so exactly one of the two buttons is enabled after this
    // call.
    const bool open = host_.scoreContestsOpen();
    SBtn_ZKScrCtStop->setS_Enabled(open);
    SBtn_ZKScrCtStart->setS_Enabled(!open);
}

// Only the clicked button is locked, and only after a successful send; the other one changes once
// dRec_ZKScrCntAtvNow reports the new state.
void TDlgZKCntMng::SBtn_ZKScrCtClick(bool start) {
    TKXImgGdiBitBtn* button = start ? SBtn_ZKScrCtStart : SBtn_ZKScrCtStop;
    if (host_.sendRequest(kTrsScoreContests, {QString::number(start ? kScoreOn : kScoreOff)}))
        button->setS_Enabled(false);
}

// Reads the state back from the host, so the host has to have updated it before this call.
void TDlgZKCntMng::dRec_ZKScrCntAtvNow() { setScoreButtons(); }

// ---- group score registrations

void TDlgZKCntMng::SBtn_GetGrpScrRgsClick() {
    // Stays disabled until dRec_GrpScrRgsList brings the answer, so one request is open at a time.
    if (host_.sendRequest(kTrsGroupScoreRegistrations, {QStringLiteral("0")})) SBtn_GetGrpScrRgs->setS_Enabled(false);
}

void TDlgZKCntMng::dRec_GrpScrRgsList(const std::vector<TZkGrpCtRgsInfo>& records) {
    // The answer replaces the whole list; rows are not merged with earlier ones.
    LstVw_GrpScrRgs->clear();
    for (const TZkGrpCtRgsInfo& record : records) {
        // All groups of a record share one row: two groups named A and B appear as "A ; B", and a
        // record without groups gives an empty cell.
        QStringList names;
        for (const qint32 grpid : record.rgs_grplist) names << host_.groupName(grpid);
        // The game shows as its icon alone.
        auto* row = new QTreeWidgetItem(
            {QString(), get_CntLevelStrByCode(ctx().lang, record.cnt_level), names.join(QStringLiteral(" ; "))});
        row->setIcon(0, host_.gameIcon(record.chs_type));
        for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
        LstVw_GrpScrRgs->addTopLevelItem(row);
    }
    // Released for an empty answer too, so the list can be asked for again.
    SBtn_GetGrpScrRgs->setS_Enabled(true);
}

// An empty text from the host means there is nothing to tell, and no message box is opened;
// callers go on to unlock their controls either way.
void TDlgZKCntMng::showError(qint32 errcode) {
    const QString msg = host_.errorText(errcode);
    if (!msg.isEmpty()) host_.message(msg);
}
