// The contest dialog's league pages: registering a branch for a team league,
// the line-up of the own pairing, and the own branches' current standings.

#include "CDlgZKGrpJnCnt.h"
#include "GrpJnCntLists.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/contest/TKXZKContestInfo.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "platform/LanguageTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <algorithm>

using namespace grpjncnt;

namespace {

// The line-up page: contests, the pairing's memo, then the member lists.
constexpr int kLineUpListY = 248;
// With the list top at 248 and this height, the lists end at 408. The note starts 6 pixels lower,
// at 414, so changing either constant moves the note along with the lists.
constexpr int kLineUpListH = 160;
// The standings page: rounds beside the memo.
constexpr int kRoundListW = 372;
const QString kRule = QStringLiteral("=========");
const QString kThinRule = QStringLiteral("---------");

// Builds a read-only text box that wraps at its own width, so no horizontal scroll bar is needed.
// The page is its Qt parent and deletes it.
QPlainTextEdit* makeMemo(QWidget* page, const QString& name, QRect rect, const QString& style) {
    auto* memo = new QPlainTextEdit(page);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setGeometry(rect);
    memo->setStyleSheet(style);
    return memo;
}

}  // namespace

void TDlgZKGrpJnCnt::clearList(QTreeView& list) {
    // Removing a selected row changes the selection, which would run the list's select handler in
    // the middle of the clearing. The blocker keeps that quiet, so callers must reset whatever
    // depends on the selection themselves, as loadLeagueBranches does with its button.
    const QSignalBlocker block(list.selectionModel());
    modelOf(list).removeRows(0, modelOf(list).rowCount());
}

// Appends an empty line and then the text indented by four spaces. Nothing is cleared here, so a
// caller that wants to replace the memo's content clears it first, while showPairing uses it to
// add a line below the pairing's description.
void TDlgZKGrpJnCnt::memoKey(QPlainTextEdit& memo, const char* key) {
    memo.appendPlainText(QString());
    memo.appendPlainText(QStringLiteral("    ") + ctx().text(key));
}

// ---- building

QList<QPair<QString, int>> TDlgZKGrpJnCnt::contestColumns(int width, bool withApply) const {
    // The contest caption takes what the fixed columns leave. Without the apply column these are
    // 32 + 30 + 40 + 60 = 162, so subtracting 200 leaves 38 pixels of the width free; with it they
    // are 232, and subtracting 268 leaves 36. A new or resized column needs both numbers adjusted.
    QList<QPair<QString, int>> columns{{QString(), 32},
                                       {ctx().text("ZKCNT_LVCLM_CHSTP"), 30},
                                       {ctx().text("ZKCNT_LVCLM_RNDCAP"), 40},
                                       {ctx().text("USGP_ST_BHCPLEVEL"), 60},
                                       {ctx().text("ZKCNT_LVCLM_CNTCAP"), width - (withApply ? 268 : 200)}};
    if (withApply) columns.append({ctx().text("ZKCNT_LVCLM_APPCAN"), 70});
    return columns;
}

QList<QPair<QString, int>> TDlgZKGrpJnCnt::branchColumns(int statusWidth) const {
    // The name column absorbs the status width, so the total stays 44 pixels below kBchListW for
    // any statusWidth. With 80 the columns are 32, kBchListW - 256, 40, 60 and 80.
    return {{QString(), 32},
            {ctx().text("USGP_ST_BHCPNAME"), kBchListW - 176 - statusWidth},
            {ctx().text("USGP_ST_BHCPCHSTYPE"), 40},
            {ctx().text("USGP_ST_BHCPLEVEL"), 60},
            {ctx().text("ZKCNT_LVCLM_STATS"), statusWidth}};
}

QWidget* TDlgZKGrpJnCnt::makeLeaguePage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_2"));
    makeLabel(page, QStringLiteral("Lbl_CntList"), ctx().text("USGP_CNT_CNTSEL"), QRect(8, 4, 300, 22), kBoldBlue);
    LstVw_CntLst =
        makeList(page, QStringLiteral("LstVw_CntLst"), QRect(8, 28, kBchListW, 180), contestColumns(kBchListW, true));
    // The handler hangs on the selection model, which Qt replaces when a view is given another
    // model. The lists are therefore emptied and refilled in place; setting a new model would
    // silently cut this connection.
    connect(LstVw_CntLst->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_CntLstSelect(); });
    Lbl_JSApp_Note = makeLabel(page, QStringLiteral("Lbl_JSApp_Note"), ctx().text("ZKCNT_EMPTY_JSGRP"),
                               QRect(8, 212, kBchListW, 22), kMaroon);
    // Starts hidden; ini_DlgData_JSApp shows it only when a manager's contest list comes out
    // empty.
    Lbl_JSApp_Note->hide();
    makeLabel(page, QStringLiteral("Lbl_BchLst_JSAP"), ctx().text("USGP_CNT_BCHSEL"), QRect(8, 238, 300, 22),
              kBoldBlue);
    LstVw_BchLst_JSAP =
        makeList(page, QStringLiteral("LstVw_BchLst_JSAP"), QRect(8, 262, kBchListW, 150), branchColumns(80));
    connect(LstVw_BchLst_JSAP->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_BchLst_JSAPSelect(); });
    SBtn_JnCntSel = makeButton(page, QStringLiteral("SBtn_JnCntSel"), ctx().text("USGP_CNT_JNCNTSEL"),
                               QRect(kPageW - 124, kClientH - 42, 116, 32));
    connect(SBtn_JnCntSel, &TKXImgGdiBitBtn::OnClick, this, [this] { doBtn_AppJSPtp(); });
    return page;
}

QWidget* TDlgZKGrpJnCnt::makeLineUpPage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_3"));
    makeLabel(page, QStringLiteral("Lbl_CntList_VTB"), ctx().text("USGP_CNT_CNTSEL"), QRect(8, 4, 300, 22), kBoldBlue);
    LstVw_CntLst_Vtb = makeList(page, QStringLiteral("LstVw_CntLst_Vtb"), QRect(8, 28, kBchListW, 96),
                                contestColumns(kBchListW, false));
    connect(LstVw_CntLst_Vtb->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_CntLst_VtbSelect(); });
    Memo_VtbInfo = makeMemo(page, QStringLiteral("Memo_VtbInfo"), QRect(8, 128, kBchListW, 90), kMaroon);

    // The braces fill the structs by position, so their order must follow the field order in the
    // header. The third one hands over the addresses of the page's control pointers, which are
    // null until this call has stored the new controls in them.
    makeMemberLists(
        page,
        {QStringLiteral("LstVw_BhUsApp_UsLst"), QStringLiteral("LstVw_BhUsApp_UsCnt"),
         QStringLiteral("SBtn_BHUst_TsRgt"), QStringLiteral("SBtn_BHUst_TsLft"), QStringLiteral("Label_BhUsApp_UsLst"),
         ctx().text("USGP_CNT_BHUSLST"), kBlue, QStringLiteral("Label_BhUsApp_UsCnt"), ctx().text("USGP_CNT_BHUSCTLST"),
         kMaroon, kLineUpListY, kLineUpListH},
        {&LstVw_BhUsApp_UsLst, &LstVw_BhUsApp_UsCnt, &SBtn_BHUst_TsRgt, &SBtn_BHUst_TsLft},
        {&TDlgZKGrpJnCnt::LstVw_BhUsApp_UsLstSelect, &TDlgZKGrpJnCnt::LstVw_BhUsApp_UsCntSelect,
         &TDlgZKGrpJnCnt::doMvUs_UtCtGp_ToCt, &TDlgZKGrpJnCnt::doMvUs_UtCtGp_ToOri});
    Lbl_JSVtbApp_UsNote = makeLabel(page, QStringLiteral("Lbl_JSVtbApp_UsNote"), jsvtprgsus_note,
                                    QRect(8, kLineUpListY + kLineUpListH + 6, kBchListW, 22), kBoldMaroon);
    SBtn_BhUstApp = makeButton(page, QStringLiteral("SBtn_BhUstApp"), ctx().text("USGP_CNT_BHUSCTLSTBT"),
                               QRect(kPageW - 124, kClientH - 42, 116, 32));
    connect(SBtn_BhUstApp, &TKXImgGdiBitBtn::OnClick, this, [this] { doBtn_AppUsVtp(); });
    return page;
}

QWidget* TDlgZKGrpJnCnt::makeNowScorePage() {
    auto* page = new QWidget(PgCtrl);
    page->setObjectName(QStringLiteral("TbSht_5"));
    LstVw_CntLst_NwScr = makeList(page, QStringLiteral("LstVw_CntLst_NwScr"), QRect(8, 8, kBchListW, 120),
                                  contestColumns(kBchListW, false));
    connect(LstVw_CntLst_NwScr->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_CntLst_NwScrSelect(); });
    makeLabel(page, QStringLiteral("Label_BhScr_Now"), ctx().text("USGP_CNT_BHCTNOWSCORE"), QRect(8, 134, 300, 22),
              kBlue);
    // The result column gets the rest of the width but at least 80 pixels: 372 - 251 = 121 here.
    // With 1 + 40 + 90 + 90 the columns add up to 342, which leaves 30 pixels free.
    LstVw_BhScr_Now = makeList(page, QStringLiteral("LstVw_BhScr_Now"), QRect(8, 158, kRoundListW, 160),
                               {{QString(), 1},
                                {ctx().text("ZKCNT_LVCLM_RNDCAP"), 40},
                                {ctx().text("USGP_CNT_CHGBHNAME"), 90},
                                {ctx().text("USGP_CNT_CHGGPNAME"), 90},
                                {ctx().text("CAP_SGFRESULT"), std::max(kRoundListW - 251, 80)}});
    connect(LstVw_BhScr_Now->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { LstVw_BhScr_NowSelect(); });
    // The memo starts 8 pixels right of the round list and ends at the right edge of the
    // full-width lists. Its bottom, 134 + 184 = 318, matches the round list's 158 + 160.
    Memo_NowScrNote = makeMemo(page, QStringLiteral("Memo_NowScrNote"),
                               QRect(16 + kRoundListW, 134, kBchListW - kRoundListW - 8, 184), kMaroon);
    Memo_NowScrNote->setFont(ctx().fonts.SFT_BIG.font);
    makeLabel(page, QStringLiteral("Label_BhUsrScr_Now"), ctx().text("USGP_CNT_BHUSCTSCORE"), QRect(8, 326, 300, 22),
              kBlue);
    LstVw_BhUsrScr_Now = makeList(page, QStringLiteral("LstVw_BhUsrScr_Now"), QRect(8, 350, kBchListW, 152),
                                  {{QString(), 1},
                                   {ctx().text("USGP_CNT_BHUSNICK"), 105},
                                   {ctx().text("USGP_CNT_CHGUSNAME"), 105},
                                   {ctx().text("CAP_SGFRESULT"), std::max(kBchListW - 240, 90)}});
    return page;
}

// ---- contest rows

void TDlgZKGrpJnCnt::addContestRow(QTreeView& list, const TKXZKContestInfo& contest, bool withApply) {
    auto* mark = new QStandardItem;
    // Column 0 carries the contest id and no text. selectedContest reads it back and looks the
    // record up again each time, so a row holds no pointer that could outlive its contest.
    mark->setData(contest.zkcnt_seqid, kIdRole);
    auto* game = new QStandardItem;
    const qint32 image = get_ChessTypeLvImgIdx(contest.zkcnt_chstype);
    // A game type without a usable image index simply gets no icon; the row keeps its cell so that
    // the later columns stay in place.
    if (image >= 0 && image < images_.size()) game->setIcon(QPixmap::fromImage(images_[image]));
    QList<QStandardItem*> row{
        mark, game, new QStandardItem(QString::number(contest.zkcnt_CtRound)),
        new QStandardItem(TKXZKContestInfo::get_CntGmLevelShowString(ctx().lang, contest.zkcnt_level)),
        new QStandardItem(contest.zkcnt_info)};
    // This text is fixed when the row is built. updateLeagueButton asks the contest again, so the
    // button can differ from an older row.
    if (withApply) row << new QStandardItem(ctx().text(contest.can_AppJSCntPtp() ? "CAP_STPUS_YES" : "CAP_STPUS_NO"));
    for (QStandardItem* item : row) item->setTextAlignment(Qt::AlignCenter);
    modelOf(list).appendRow(row);
}

// Null has two meanings: no row is selected, or the row's contest no longer exists. Only the
// second sets gone, and nothing here resets it, so the caller must start it at false.
const TKXZKContestInfo* TDlgZKGrpJnCnt::selectedContest(const QTreeView& list, bool* gone) const {
    const int row = selectedRow(list);
    if (row < 0) return nullptr;
    const TKXZKContestInfo* contest = host_.contestInfo(modelOf(list).item(row, 0)->data(kIdRole).toString());
    if (!contest && gone) *gone = true;
    return contest;
}

// Shared by the managers' load, which passes clearMemo as false, and the plain member's page,
// which passes true. It works on a copy of the pointers, so the caller's order stays untouched.
// The sort is stable: rounds 3, 5, 3 become 5, 3, 3 with the two contests of round 3 in their
// former order.
void TDlgZKGrpJnCnt::loadNowScrContests(const std::vector<const TKXZKContestInfo*>& contests, bool clearMemo) {
    clearList(*LstVw_CntLst_NwScr);
    if (clearMemo) Memo_NowScrNote->clear();
    std::vector<const TKXZKContestInfo*> sorted = contests;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TKXZKContestInfo* a, const TKXZKContestInfo* b) {
        return a->zkcnt_CtRound > b->zkcnt_CtRound;
    });
    for (const TKXZKContestInfo* contest : sorted) addContestRow(*LstVw_CntLst_NwScr, *contest, false);
    if (sorted.empty()) {
        Memo_NowScrNote->clear();
        memoKey(*Memo_NowScrNote, "ZKCNT_EMPTY_JSGRP");
        return;
    }
    // A request that is pending (1) or answered (2) is not repeated, however often the lists are
    // reloaded.
    if (reqmark_nowscr != 0) return;
    Memo_NowScrNote->clear();
    memoKey(*Memo_NowScrNote, "CAP_WAITMSG_DATAREQ");
    // The mark moves to 1 only when the request really went out. After a failed send it stays 0,
    // and the next load tries again.
    if (host_.dSnd_GrpCnt_JSCtInfo(host_.selfGroup().group_id)) reqmark_nowscr = 1;
}

// ---- page 2: the league registration

void TDlgZKGrpJnCnt::ini_DlgData_JSApp() {
    // All four lists are emptied before the rights check, so a user who has lost the manager role
    // does not keep rows from an earlier load.
    for (QTreeView* list : {LstVw_CntLst, LstVw_BchLst_JSAP, LstVw_CntLst_Vtb, LstVw_CntLst_NwScr}) clearList(*list);
    Lbl_JSApp_Note->hide();
    SBtn_JnCntSel->setS_Enabled(false);
    // A plain member stops here; the standings list is filled for them by ini_DlgData_NowScr
    // instead.
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    const std::vector<const TKXZKContestInfo*> contests = host_.teamLeagueContests();
    for (const TKXZKContestInfo* contest : contests) {
        addContestRow(*LstVw_CntLst, *contest, true);
        addContestRow(*LstVw_CntLst_Vtb, *contest, false);
    }
    loadNowScrContests(contests, false);
    if (contests.empty()) {
        Lbl_JSApp_Note->show();
        return;
    }
    // Selecting the first contest starts a chain through the selection signals: LstVw_CntLstSelect
    // loads the fitting branches, the first of them is selected, and updateLeagueButton then
    // decides on the button.
    selectRow(*LstVw_CntLst, 0);
}

void TDlgZKGrpJnCnt::LstVw_CntLstSelect() {
    if (modelOf(*LstVw_CntLst).rowCount() == 0) return;
    markSelected(*LstVw_CntLst);
    // If the contest's record has gone, the null result empties the branch list and leaves the
    // button off, without a message. The message comes only on a click, in doBtn_AppJSPtp.
    loadLeagueBranches(selectedContest(*LstVw_CntLst));
}

void TDlgZKGrpJnCnt::addLeagueBranchRow(const KXUsGrp_GUnit& unit, const QString& cntid) {
    auto* mark = new QStandardItem;
    mark->setData(unit.gunit_id, kIdRole);
    auto* game = new QStandardItem;
    const qint32 image = get_ChessTypeLvImgIdx(unit.gunit_chstype);
    if (image >= 0 && image < images_.size()) game->setIcon(QPixmap::fromImage(images_[image]));
    // The status cell depends on the contest as well as on the branch, which is why the rows are
    // rebuilt whenever another contest is selected.
    QList<QStandardItem*> row{mark, new QStandardItem(unit.gunit_name), game,
                              new QStandardItem(unit.get_BchLevelString(ctx().lang)),
                              new QStandardItem(unit.get_JSCntStsShowStr(ctx().lang, cntid))};
    for (QStandardItem* item : row) item->setTextAlignment(Qt::AlignCenter);
    modelOf(*LstVw_BchLst_JSAP).appendRow(row);
}

// Lists the branches the own user may register for this contest. A manager or the creator gets
// every branch the group returns for the contest's game and level. A branch manager gets at most
// the own branch, and only if both game and level match. A level code that yields a negative level
// leaves the list empty.
void TDlgZKGrpJnCnt::loadLeagueBranches(const TKXZKContestInfo* contest) {
    clearList(*LstVw_BchLst_JSAP);
    SBtn_JnCntSel->setS_Enabled(false);
    if (!contest) return;
    const qint32 level = get_JSGrpLevelByCode(contest->zkcnt_level);
    if (level < 0) return;
    const TKXGoUserInfo& self = host_.selfUser();
    const TKXUserGroup& group = host_.selfGroup();
    std::vector<const KXUsGrp_GUnit*> units;
    if (self.ustype_IsZKGroupMng() || self.ustype_IsZKGroupCrt()) {
        units = group.get_GrpAllBch_ChsCt(contest->zkcnt_chstype, level);
    } else if (self.ustype_IsZKGroupBrchMng()) {
        const KXUsGrp_GUser* me = group.getUserRcd(self.user_id);
        // The own member record can be missing, and a branch with id 0 does not count as one to
        // register.
        const KXUsGrp_GUnit* own = me ? group.getUnitRcd(me->guser_gunit) : nullptr;
        if (own && own->gunit_id != 0 && own->gunit_chstype == contest->zkcnt_chstype && own->gunit_level == level)
            units.push_back(own);
    }
    for (const KXUsGrp_GUnit* unit : units) addLeagueBranchRow(*unit, contest->zkcnt_seqid);
    // The button was switched off above and comes back only through this selection, so a contest
    // without a fitting branch keeps it disabled.
    if (!units.empty()) selectRow(*LstVw_BchLst_JSAP, 0);
}

void TDlgZKGrpJnCnt::LstVw_BchLst_JSAPSelect() {
    if (modelOf(*LstVw_BchLst_JSAP).rowCount() == 0) return;
    markSelected(*LstVw_BchLst_JSAP);
    updateLeagueButton();
}

// Starts from disabled and enables only when the branch and the contest still exist, the contest
// accepts applications and no branch of the group has an entry in it. So once branch A is entered,
// selecting branch B of the same group keeps the button off too.
void TDlgZKGrpJnCnt::updateLeagueButton() {
    SBtn_JnCntSel->setS_Enabled(false);
    const int row = selectedRow(*LstVw_BchLst_JSAP);
    const KXUsGrp_GUnit* unit =
        row < 0 ? nullptr
                : host_.selfGroup().getUnitRcd(modelOf(*LstVw_BchLst_JSAP).item(row, 0)->data(kIdRole).toInt());
    const TKXZKContestInfo* contest = selectedContest(*LstVw_CntLst);
    if (!unit || !contest || !contest->can_AppJSCntPtp()) return;
    // Required by the call as its output; only whether an entry was returned matters here.
    const KXUsGrp_GUnit* holder = nullptr;
    if (host_.selfGroup().get_BchGrpJSPtpInfo(contest->zkcnt_seqid, holder)) return;
    SBtn_JnCntSel->setS_Enabled(true);
}

// Checks everything again at the click, because the records may have changed since the rows were
// built. The request is sent only when contest and branch are both found, game and level fit and
// this branch has no entry yet.
void TDlgZKGrpJnCnt::doBtn_AppJSPtp() {
    bool gone = false;
    const TKXZKContestInfo* contest = selectedContest(*LstVw_CntLst, &gone);
    if (!contest) {
        Show_KXFMsgDlg(ctx().text(gone ? "USGP_CNT_SCRDATALOSE" : "USGP_CNT_JSMSTSEL"));
        return;
    }
    QStandardItemModel& rows = modelOf(*LstVw_BchLst_JSAP);
    // A single branch leaves no choice, so it is selected for the user instead of asking for a
    // selection.
    if (rows.rowCount() == 1 && selectedRow(*LstVw_BchLst_JSAP) != 0) selectRow(*LstVw_BchLst_JSAP, 0);
    const int row = selectedRow(*LstVw_BchLst_JSAP);
    if (row < 0) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_SCRNOBCH"));
        return;
    }
    const KXUsGrp_GUnit* unit = host_.selfGroup().getUnitRcd(rows.item(row, 0)->data(kIdRole).toInt());
    if (!unit) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_SCRDATALOSE"));
        return;
    }
    if (unit->gunit_chstype != contest->zkcnt_chstype) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_JSCHSNEQ"));
        return;
    }
    if (!is_JSGrpCodeFitLevel(contest->zkcnt_level, unit->gunit_level)) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_JSLEVNEQ"));
        return;
    }
    if (unit->get_JSCntPtpInfo(contest->zkcnt_seqid)) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_JSBCHBIN"));
        return;
    }
    if (!host_.dSnd_GrpCnt_AppJSPtp(contest->zkcnt_prntseqid, contest->zkcnt_seqid, host_.selfGroup().group_id,
                                    unit->gunit_id))
        return;
    // Both lists and the button stay locked until the reply, so no second request can go out in
    // between. Either reply handler unlocks the lists, and the button is decided anew by the
    // reload.
    LstVw_CntLst->setEnabled(false);
    LstVw_BchLst_JSAP->setEnabled(false);
    SBtn_JnCntSel->setS_Enabled(false);
}

// The arguments are not used: the reload reads status texts and entries from the group's records,
// which must therefore be updated before this runs.
void TDlgZKGrpJnCnt::ntRec_AppJSPtp(const QString&, const QString&, qint32, qint32) {
    LstVw_CntLst->setEnabled(true);
    LstVw_BchLst_JSAP->setEnabled(true);
    loadLeagueBranches(selectedContest(*LstVw_CntLst));
}

void TDlgZKGrpJnCnt::ntRec_AppJSPtpError(qint32 code) {
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    // An empty text means that nothing is shown for this code; the lists are unlocked and reloaded
    // either way.
    if (const QString text = host_.errorText(code); !text.isEmpty()) Show_KXFMsgDlg(text);
    LstVw_CntLst->setEnabled(true);
    LstVw_BchLst_JSAP->setEnabled(true);
    loadLeagueBranches(selectedContest(*LstVw_CntLst));
}

// ---- page 3: the line-up

const KXUsGrp_GUnit* TDlgZKGrpJnCnt::vtb_bchobj() const {
    // The branch is kept as an id and looked up on each call, so a branch that has been removed
    // gives null and not a dangling pointer. Id 0 stands for no branch.
    return vtb_bchid_ == 0 ? nullptr : host_.selfGroup().getUnitRcd(vtb_bchid_);
}

void TDlgZKGrpJnCnt::setLineUpListsEnabled(bool enabled) {
    LstVw_CntLst_Vtb->setEnabled(enabled);
    LstVw_BhUsApp_UsLst->setEnabled(enabled);
    LstVw_BhUsApp_UsCnt->setEnabled(enabled);
}

// Must run after ini_DlgData_JSApp, which fills this page's contest list: the row count decides
// whether the memo asks for a selection or says that there is no contest.
void TDlgZKGrpJnCnt::ini_DlgData_JSVtb() {
    vtb_bchid_ = 0;
    Memo_VtbInfo->clear();
    SBtn_BHUst_TsRgt->setS_Enabled(false);
    SBtn_BHUst_TsLft->setS_Enabled(false);
    SBtn_BhUstApp->setS_Enabled(false);
    memoKey(*Memo_VtbInfo, modelOf(*LstVw_CntLst_Vtb).rowCount() > 0 ? "USGP_CNT_OPMSTSELCNT" : "ZKCNT_EMPTY_JSGRP");
}

void TDlgZKGrpJnCnt::LstVw_CntLst_VtbSelect() {
    // Restores the standard note first, since moving members may have left another text there for
    // the contest shown before.
    Lbl_JSVtbApp_UsNote->setText(jsvtprgsus_note);
    if (modelOf(*LstVw_CntLst_Vtb).rowCount() == 0) return;
    markSelected(*LstVw_CntLst_Vtb);
    showPairing(selectedContest(*LstVw_CntLst_Vtb));
}

// Works through a chain of conditions and stops at the first that fails, with its reason in the
// memo. Members appear on the left only when the whole chain holds: the group has an entry, the
// contest is in stage 3 and its pairing has status 1. Otherwise both lists stay empty and no
// line-up can be put together.
void TDlgZKGrpJnCnt::showPairing(const TKXZKContestInfo* contest) {
    clearList(*LstVw_BhUsApp_UsLst);
    clearList(*LstVw_BhUsApp_UsCnt);
    SBtn_BhUstApp->setS_Enabled(false);
    Memo_VtbInfo->clear();
    vtb_bchid_ = 0;
    if (modelOf(*LstVw_CntLst_Vtb).rowCount() == 0) return memoKey(*Memo_VtbInfo, "ZKCNT_EMPTY_JSGRP");
    if (!contest) return memoKey(*Memo_VtbInfo, "USGP_CNT_OPMSTSELCNT");
    const TKXUserGroup& group = host_.selfGroup();
    const KXUsGrp_GUnit* unit = nullptr;
    const TKXZKCntGroupPtPInfo* entry = group.get_BchGrpJSPtpInfo(contest->zkcnt_seqid, unit);
    if (!entry || !unit) return memoKey(*Memo_VtbInfo, "USGP_CNT_NOBCHINCNT");
    // Set before the stage checks, so vtb_bchobj already gives the branch when the memo only
    // explains why no line-up is possible now.
    vtb_bchid_ = unit->gunit_id;
    if (contest->zkcnt_nowstage == 2) return memoKey(*Memo_VtbInfo, "USGP_CNT_CTBERGSTG");
    if (contest->zkcnt_nowstage != 3) return memoKey(*Memo_VtbInfo, "USGP_CNT_CTNOTGMTG");
    const TKXZKCntGrpVsTableInfo* pairing = contest->get_OneGRPVtInfo_ByBch(group.group_id);
    if (!pairing) return memoKey(*Memo_VtbInfo, "USGP_CNT_VTBNOTRTG");
    // From here on the description stays in the memo, and the status messages below are added
    // under it.
    Memo_VtbInfo->appendPlainText(pairing->get_DscbNoteString_ForMemo());
    Memo_VtbInfo->appendPlainText(kRule);
    if (pairing->gpvt_gmstus == 8) return memoKey(*Memo_VtbInfo, "USGP_CNT_VTBEMPWIN");
    if (pairing->gpvt_gmstus != 1) return memoKey(*Memo_VtbInfo, "USGP_CNT_VTBNOTRTG");
    // A line-up already submitted is shown only in the memo. The right list starts empty in any
    // case, so a changed line-up is picked from scratch. Ids without a member record are left out
    // of the names.
    if (entry->ctgrp_uslst.isEmpty()) {
        memoKey(*Memo_VtbInfo, "USGP_CNT_BHCNTUSLSTEPT");
    } else {
        Memo_VtbInfo->appendPlainText(QStringLiteral("【 ") + unit->gunit_name + QStringLiteral(" 】"));
        Memo_VtbInfo->appendPlainText(ctx().text("USGP_CNT_BHCNTUSLST"));
        Memo_VtbInfo->appendPlainText(kRule);
        Memo_VtbInfo->appendPlainText(QString());
        for (const QString& id : entry->ctgrp_uslst)
            if (const KXUsGrp_GUser* user = group.getUserRcd(id))
                Memo_VtbInfo->appendPlainText(QStringLiteral("【 ") + user->guser_name + QStringLiteral(" 】"));
    }
    for (const KXUsGrp_GUser* user : group.get_AllBnchUser(unit->gunit_id)) addMemberRow(*LstVw_BhUsApp_UsLst, *user);
}

void TDlgZKGrpJnCnt::LstVw_BhUsApp_UsLstSelect() { pickerSelectLeft(lineUpPicker(), vtb_bchobj()); }

void TDlgZKGrpJnCnt::LstVw_BhUsApp_UsCntSelect() { pickerSelectRight(lineUpPicker()); }

void TDlgZKGrpJnCnt::doMvUs_UtCtGp_ToCt() {
    // The button is recalculated only after a real move and needs the exact count: with five
    // members it is off, with the sixth it goes on.
    if (pickerMoveRight(lineUpPicker()))
        SBtn_BhUstApp->setS_Enabled(modelOf(*LstVw_BhUsApp_UsCnt).rowCount() == kLineUpUsers);
}

void TDlgZKGrpJnCnt::doMvUs_UtCtGp_ToOri() {
    if (pickerMoveLeft(lineUpPicker()))
        SBtn_BhUstApp->setS_Enabled(modelOf(*LstVw_BhUsApp_UsCnt).rowCount() == kLineUpUsers);
}

void TDlgZKGrpJnCnt::doBtn_AppUsVtp() {
    SBtn_BhUstApp->setS_Enabled(false);
    bool gone = false;
    const TKXZKContestInfo* contest = selectedContest(*LstVw_CntLst_Vtb, &gone);
    if (!contest) {
        Show_KXFMsgDlg(ctx().text(gone ? "USGP_CNT_SCRDATALOSE" : "USGP_CNT_JSMSTSEL"));
        return;
    }
    // This is the branch showPairing found for the contest, not something the user selects on this
    // page.
    const KXUsGrp_GUnit* unit = vtb_bchobj();
    if (!unit) {
        Show_KXFMsgDlg(ctx().text("USGP_CNT_NOBCHINCNT"));
        return;
    }
    if (modelOf(*LstVw_BhUsApp_UsCnt).rowCount() != kLineUpUsers) {
        Show_KXFMsgDlg(platform::fillPlaceholders(ctx().text("USGP_CNT_JSUSNCT"), {QString::number(kLineUpUsers)}));
        return;
    }
    const QStringList ids = memberIds(*LstVw_BhUsApp_UsCnt);
    // One member whose record has gone stops the whole submission, because a line-up is sent
    // complete or not at all.
    for (const QString& id : ids) {
        if (host_.selfGroup().getUserRcd(id)) continue;
        Show_KXFMsgDlg(ctx().text("USGP_CNT_SCRDATALOSE"));
        return;
    }
    if (!host_.dSnd_GrpCnt_AppUsVtp(contest->zkcnt_prntseqid, contest->zkcnt_seqid, host_.selfGroup().group_id,
                                    unit->gunit_id, ids))
        return;
    // The lists stay locked until a reply, so the line-up on screen remains the one that was sent.
    // The submit button has been off since the top of this method.
    setLineUpListsEnabled(false);
    SBtn_BHUst_TsRgt->setS_Enabled(false);
    SBtn_BHUst_TsLft->setS_Enabled(false);
}

void TDlgZKGrpJnCnt::ntRec_AppUsVtp(const QString&, const QString&, const QStringList&, qint32, qint32) {
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    setLineUpListsEnabled(true);
    // Rebuilds the page from the records: the picked members leave the right list, and the stored
    // line-up appears in the memo.
    showPairing(selectedContest(*LstVw_CntLst_Vtb));
}

void TDlgZKGrpJnCnt::ntRec_AppUsVtpError(qint32 code) {
    if (host_.selfUser().ustype_IsZKGroupAndNotMng()) return;
    if (const QString text = host_.errorText(code); !text.isEmpty()) Show_KXFMsgDlg(text);
    setLineUpListsEnabled(true);
    // The rebuild also drops the selection that was refused, so the six members have to be picked
    // again.
    showPairing(selectedContest(*LstVw_CntLst_Vtb));
}

// ---- page 5: the current standings

void TDlgZKGrpJnCnt::ini_DlgData_NowScr() { loadNowScrContests(host_.teamLeagueContests(), true); }

// Replaces the standings as a whole: the old ones are cleared before the new ones go in, so a
// contest absent from the reply disappears. Both result lists are emptied because their rows came
// from the old data, and the memo asks for a contest.
void TDlgZKGrpJnCnt::ntRec_GrpNowScrLst(const std::vector<TKXGrpBchCntClrInfo>& standings) {
    reqmark_nowscr = 2;
    Memo_NowScrNote->clear();
    memoKey(*Memo_NowScrNote, "USGP_CNT_HSCNTSELNOTE");
    clearList(*LstVw_BhScr_Now);
    clearList(*LstVw_BhUsrScr_Now);
    GrScr_NowCnt.clr_AllBchCntInfo();
    for (const TKXGrpBchCntClrInfo& standing : standings) GrScr_NowCnt.addOneBchCntInfo(&standing);
}

void TDlgZKGrpJnCnt::LstVw_CntLst_NwScrSelect() {
    if (modelOf(*LstVw_CntLst_NwScr).rowCount() == 0) return;
    markSelected(*LstVw_CntLst_NwScr);
    showStanding(selectedContest(*LstVw_CntLst_NwScr));
}

void TDlgZKGrpJnCnt::showStanding(const TKXZKContestInfo* contest) {
    clearList(*LstVw_BhScr_Now);
    clearList(*LstVw_BhUsrScr_Now);
    Memo_NowScrNote->clear();
    if (!contest) {
        Memo_NowScrNote->appendPlainText(QStringLiteral("    ") + ctx().text("USGP_CNT_HSCNTSELNOTE"));
        return;
    }
    const TKXGrpBchCntClrInfo* standing = GrScr_NowCnt.get_OneBchCntInfo(contest->zkcnt_seqid);
    if (!standing) {
        Memo_NowScrNote->appendPlainText(kRule);
        Memo_NowScrNote->appendPlainText(ctx().text("USGP_CNT_NOBCHINCNT"));
        return;
    }
    std::vector<const TKXBchCntGmInfo*> rounds = standing->get_AllBchRndInfo();
    // Puts the latest round on top: rounds 1, 2, 3 are listed as 3, 2, 1.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const TKXBchCntGmInfo* a, const TKXBchCntGmInfo* b) { return a->cnt_rnd > b->cnt_rnd; });
    const qint32 own = host_.selfGroup().group_id;
    for (const TKXBchCntGmInfo* round : rounds) {
        auto* mark = new QStandardItem;
        // The round number is also the key under which LstVw_BhScr_NowSelect finds the round's
        // single games.
        mark->setData(round->cnt_rnd, kIdRole);
        QList<QStandardItem*> row{mark, new QStandardItem(QString::number(round->cnt_rnd))};
        // A round that names the own group as its opponent has no opposing branch to show. Two
        // blank cells keep the row at five columns, and a fixed text takes the place of the
        // result.
        if (round->chg_grpid == own) {
            row << new QStandardItem << new QStandardItem << new QStandardItem(ctx().text("ZKCNT_VTBST_8"));
        } else {
            // The name is empty when the program has no record of that group. The same string goes
            // into the result text, so both cells agree.
            const QString name = host_.groupName(round->chg_grpid);
            auto* group = new QStandardItem(name);
            if (const QImage logo = host_.groupLogo(round->chg_grpid); !logo.isNull())
                group->setIcon(QPixmap::fromImage(logo));
            row << new QStandardItem(round->chg_bchnm) << group
                << new QStandardItem(round->get_RstString(ctx().lang, name));
        }
        for (QStandardItem* item : row) item->setTextAlignment(Qt::AlignCenter);
        modelOf(*LstVw_BhScr_Now).appendRow(row);
    }
    Memo_NowScrNote->appendPlainText(kRule);
    Memo_NowScrNote->appendPlainText(ctx().text("USGP_CNT_BCHCTNAME") + QStringLiteral(": ") + standing->bch_name);
    Memo_NowScrNote->appendPlainText(kThinRule);
    Memo_NowScrNote->appendPlainText(ctx().text("USGP_CNT_BCHCNTSCR") + QStringLiteral(": ") +
                                     QString::number(standing->bch_score));
    Memo_NowScrNote->appendPlainText(kThinRule);
    Memo_NowScrNote->appendPlainText(ctx().text("USGP_CNT_BCHCNTSEQ") + QStringLiteral(": ") +
                                     QString::number(standing->bch_nowseq));
}

// Empties the games list before looking anything up, so a lost selection or a missing standing
// never leaves another round's games on screen. The standing is found through the selected
// contest, the round through the number stored in the row.
void TDlgZKGrpJnCnt::LstVw_BhScr_NowSelect() {
    if (modelOf(*LstVw_BhScr_Now).rowCount() == 0) return;
    clearList(*LstVw_BhUsrScr_Now);
    const int row = selectedRow(*LstVw_BhScr_Now);
    const TKXZKContestInfo* contest = selectedContest(*LstVw_CntLst_NwScr);
    const TKXGrpBchCntClrInfo* standing = contest ? GrScr_NowCnt.get_OneBchCntInfo(contest->zkcnt_seqid) : nullptr;
    if (row < 0 || !standing) return;
    // Uses find so that a round number missing from the map just leaves the list empty.
    const auto round = standing->bchrdgm_map.find(modelOf(*LstVw_BhScr_Now).item(row, 0)->data(kIdRole).toInt());
    if (round == standing->bchrdgm_map.end()) return;
    for (const TKXBchUsGmInfo* game : round->second.get_AllUsGmInfo()) {
        QList<QStandardItem*> cells{new QStandardItem, new QStandardItem(game->bchus_nick),
                                    new QStandardItem(game->chgus_nick),
                                    new QStandardItem(game->get_RstString(ctx().lang))};
        for (QStandardItem* item : cells) item->setTextAlignment(Qt::AlignCenter);
        modelOf(*LstVw_BhUsrScr_Now).appendRow(cells);
    }
}
