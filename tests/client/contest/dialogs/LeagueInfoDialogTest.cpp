/*
 * Drives the league information dialog without a server: the tests call its click handlers, read
 * the requests recorded by Host, and hand answers back through the ntRec_ methods before checking
 * the widgets. Boxes records message texts, and Host also holds the contest store and takes over
 * modal dialogs. Contests go into host.mng before ini_Data, because the lists are read right after
 * that call. A request that went out disables the controls it came from until its answer arrives,
 * which several tests check on both sides. Some tests also save pictures of the dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/contest/dialogs/CDlgZKCntOpe.h"
#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXImgGdiBitBtn.h"

namespace league_info_dialog_test {

namespace {

class Boxes final : public TKXQueryBoxes {
public:
    QStringList texts;
    // Returns at once with 1, so no message box waits for a click and the texts can be checked in
    // the order they came.
    int ask(const TKXQueryRequest& r) override {
        texts << r.text;
        return 1;
    }
};

// Supplies what the dialog asks of its surroundings and keeps a record of what it does with them.
// The stores are members handed out by reference, so a test can fill them before the dialog exists
// and read them afterwards.
class Host final : public TDlgZKCntOpeHost {
public:
    TKXZKCntGmMng mng;
    TKXZKCntSelfInfo self;
    std::vector<std::pair<qint32, QStringList>> sent;
    bool sendsGoOut = true;
    int sendFailures = 0;
    TKXZKCntGmMng& contests() override { return mng; }
    TKXZKCntSelfInfo& selfParticipation() override { return self; }
    QString selfId() const override { return QStringLiteral("u1001"); }
    QString selfNick() const override { return QStringLiteral("小明"); }
    bool isNormalManager() const override { return false; }
    bool sendRequest(qint32 trs, const QStringList& fields) override {
        // A refused request is not recorded, so the size of sent counts only the requests that
        // went out.
        if (!sendsGoOut) return false;
        sent.emplace_back(trs, fields);
        return true;
    }
    QString errorText(qint32) const override { return QString(); }
    void sendFailed() override { ++sendFailures; }
    void dialogClosed() override {}
    TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const override {
        // Captures nothing, which works because logo() is static, so the lookup does not depend on
        // the Host's lifetime. Only group 401 is known; 402, used as the opponent, takes the path
        // without name or logo.
        return [](qint32 grpid) -> std::optional<TDlgCntUsVtbClrInfo::Group> {
            if (grpid == 401) return TDlgCntUsVtbClrInfo::Group{QStringLiteral("东城棋社"), logo()};
            return std::nullopt;
        };
    }
    static QImage logo() {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        return picture;
    }
    // Does not run the dialog but notes its rows and title and returns, so a test goes on without
    // user input. The notes are needed because the test itself gets no hold of the dialog.
    int showModal(QDialog& dlg) override {
        auto* results = qobject_cast<TDlgCntUsVtbClrInfo*>(&dlg);
        // -1 marks a dialog of another class, which keeps it apart from a results dialog that has
        // 0 rows.
        shownRows = results ? results->LstVw_UsVtb->topLevelItemCount() : -1;
        shownTitle = dlg.windowTitle();
        // With no rows, both the picture and shownSecondRow stay as the call before left them.
        if (results && shownRows > 0) {
            results->show();
            QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
            results->grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/teamPairingResults.png"));
            shownSecondRow.clear();
            // topLevelItem(1) is null when there is a single row, and shownSecondRow then stays
            // empty.
            if (auto* row = results->LstVw_UsVtb->topLevelItem(1))
                for (int c = 0; c < row->columnCount(); ++c) shownSecondRow << row->text(c);
        }
        return 1;
    }
    // A plain picture of its own colour per game.
    QIcon gameIcon(qint32 chstype) const override {
        // The hue is the game kind times 120, so kinds 0, 1 and 2 give 0, 120 and 240. Kind 3
        // would give 360, which is outside Qt's hue range of 0 to 359.
        if (chstype < 0 || chstype > 2) return {};
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(chstype * 120, 200, 200));
        return QIcon(picture);
    }
    int shownRows = -1;
    QString shownTitle;
    QStringList shownSecondRow;
};

// Makes a personal league record; the team tests change zkcnt_type afterwards. The default level
// code 21 is the one that shows as ZKCNT_JSLEV_1.
TKXZKContestInfo level(const QString& id, qint32 chstype, qint32 stage, qint32 code = 21) {
    TKXZKContestInfo c;
    c.zkcnt_seqid = id;
    c.zkcnt_level = code;
    c.zkcnt_prntseqid = QStringLiteral("R") + id;
    c.zkcnt_type = ZKCNT_TYPE_PSJS;
    c.zkcnt_chstype = chstype;
    c.zkcnt_nowstage = stage;
    c.zkcnt_info = QStringLiteral("春季围棋联赛");
    return c;
}

// The index gives both id and nick, so entrant(1, 3, 1) is u2001 with score 3 in first place. A
// place of 0 stands for an entrant without a place.
TKXZKCsmCntUserInfo entrant(int i, qint32 score, qint32 place) {
    TKXZKCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("u%1").arg(2000 + i);
    u.csmctuser_nick = QStringLiteral("棋手%1").arg(i);
    u.csmctuser_score = score;
    u.csmctuser_seqnum = place;
    return u;
}

// Gives each test a fresh host with two personal leagues. Members are destroyed in reverse order,
// so the context goes before the texts it was built from.
struct LeagueDialog : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    Boxes boxes;
    Host host;
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
        // Tests rely on these values: L1 is game kind 0 at stage 5, L2 is game kind 1 at stage 3,
        // and their level codes 21 and 23 lead to different level texts.
        for (auto c : {level(QStringLiteral("L1"), 0, 5, 21), level(QStringLiteral("L2"), 1, 3, 23)})
            host.mng.add_NewJSContest(&c);
    }
};

}  // namespace

// Entrant lists handed in through the receiver: empty, one page, several
// pages, and one withdrawn entrant (no place).
TEST_F(LeagueDialog, EntrantListsFromTheReceiver) {
    struct Case {
        int count;
        bool withdrawn;
        int rows;
        const char* note;
    };
    const Case cases[] = {{0, false, 0, "ZKCNT_PSOPE_PSJSUSLSTNULL"},
                          {5, false, 5, "ZKCNT_PSOPE_USSHSELCT"},
                          {120, false, 120, "ZKCNT_PSOPE_USSHSELCT"},
                          {4, true, 4, "ZKCNT_PSOPE_USSHSELCT"}};
    for (const Case& c : cases) {
        // A new dialog for each case, so that no rows or notes remain from the case before.
        TDlgZKCntOpe dlg(*ctx, boxes, host);
        dlg.ini_Data();
        std::vector<TKXZKCsmCntUserInfo> users;
        // Places run against the order of insertion: with 5 entrants the first gets place 5 and
        // the last place 1. Row 0 can therefore show place 1 only if the list was really sorted.
        for (int i = 0; i < c.count; ++i) users.push_back(entrant(i, 100 - i, c.count - i));
        // Index 1 exists because the withdrawn case has 4 entrants. Place 0 must then show as an
        // empty cell.
        if (c.withdrawn) users[1].csmctuser_seqnum = 0;
        dlg.ntRec_UsLstIf_PsJS(QStringLiteral("L1"), users);
        ASSERT_EQ(dlg.LstVw_PJSUsLst->topLevelItemCount(), c.rows) << c.count;
        EXPECT_EQ(dlg.Lbl_PSJSUsList_Note->text(), ctx->text(c.note));
        if (c.rows == 0) {
            EXPECT_EQ(dlg.LstVw_PJSUsLst->headerItem()->text(1), ctx->text("CAP_USNICK"));
            continue;
        }
        // The row count is part of the column caption and is left out when the list is empty, as
        // checked above.
        EXPECT_EQ(dlg.LstVw_PJSUsLst->headerItem()->text(1),
                  ctx->text("CAP_USNICK") + QStringLiteral(" ( %1 )").arg(c.rows));
        // Sorted by place, ascending; with a withdrawn entrant (empty place)
        // pairs including it compare by score.
        if (!c.withdrawn)
            EXPECT_EQ(dlg.LstVw_PJSUsLst->topLevelItem(0)->text(4), QStringLiteral("1"));
        else {
            // All rows are searched, because the position of the entrant without a place is not
            // fixed.
            bool found = false;
            for (int r = 0; r < c.rows; ++r) found |= dlg.LstVw_PJSUsLst->topLevelItem(r)->text(4).isEmpty();
            EXPECT_TRUE(found);
        }
    }
}

TEST_F(LeagueDialog, EntrantButtonFollowsStageAndAsksOnce) {
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    // First row: the Go league at stage 5 (sorted by game kind).
    EXPECT_TRUE(dlg.SBtn_Sh_PJSUSList->S_Enabled());
    // Stage 5 opens the entrant list but not the results.
    EXPECT_FALSE(dlg.SBtn_Sh_PJSRst->S_Enabled());
    dlg.SBtn_Sh_PJSUSListClick();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].first, TDlgZKCntOpe::kTrsEntrants);
    EXPECT_EQ(host.sent[0].second, QStringList{QStringLiteral("L1")});
    // The league list is locked while the answer is awaited, so the selection cannot move away
    // from the league that was asked for. The answer below unlocks it.
    EXPECT_FALSE(dlg.LstVw_PsIf_UsLstCnt->isEnabled());
    dlg.ntRec_UsLstIf_PsJS(QStringLiteral("L1"), {entrant(1, 3, 1)});
    EXPECT_TRUE(dlg.LstVw_PsIf_UsLstCnt->isEnabled());
    // The Chinese chess league at stage 3 offers neither button.
    dlg.LstVw_PsIf_UsLstCnt->clearSelection();
    dlg.LstVw_PsIf_UsLstCnt->topLevelItem(1)->setSelected(true);
    EXPECT_FALSE(dlg.SBtn_Sh_PJSUSList->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Sh_PJSRst->S_Enabled());
}

TEST_F(LeagueDialog, SearchRefusesBlankSameAndTooLongText) {
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    dlg.Edit_UserID->setText(QStringLiteral("   "));
    dlg.Btn_SearchUserClick();
    // Blanks alone do not count as a name: a message is shown and nothing is sent.
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(boxes.texts.value(0), ctx->text("ZKCNT_PSOPE_SUSEMPSDATA"));
    // A hostile-size input is cut to the edit's limit before it is sent.
    dlg.Edit_UserID->setText(QString(5000, QLatin1Char('x')));
    dlg.Btn_SearchUserClick();
    ASSERT_EQ(host.sent.size(), 1u);
    // The search text travels as the second field. Of the 5000 characters typed, kSearchMaxLength
    // arrive.
    EXPECT_EQ(host.sent[0].second.value(1).size(), TDlgZKCntOpe::kSearchMaxLength);
    EXPECT_EQ(host.sent[0].second.value(0), QStringLiteral("0"));
    EXPECT_FALSE(dlg.Btn_SearchUser->S_Enabled());
    // The answer fills page 6; the same nick is then refused.
    TKXZKCntUserJSClrPtInfo info;
    // The id belongs to a league from SetUp, and the answer's single row supplies the 7 and the 2
    // that the labels show below.
    info.cntseq_id = QStringLiteral("L1");
    info.cuser_ctscr = 7;
    info.cuser_ctrank = 2;
    info.cuser_isctactv = true;
    dlg.ntRec_ClrJSCntIfLst(QStringLiteral("u3001"), QStringLiteral("小红"), {info});
    EXPECT_TRUE(dlg.Btn_SearchUser->S_Enabled());
    EXPECT_EQ(dlg.LstVw_UsIf_CtLst->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.ShpLb_UsIf_CnsOwScr->text(), QStringLiteral("7"));
    EXPECT_EQ(dlg.ShpLb_UsIf_CnsOwSeq->text(), QStringLiteral("2"));
    EXPECT_TRUE(dlg.Memo_UsIf_Info->toPlainText().contains(ctx->text("ZKCNT_PSOPE_USINJSING")));
    dlg.Edit_UserID->setText(QStringLiteral("小红"));
    dlg.Btn_SearchUserClick();
    // Still 1: the nick of the result already on show is turned down with a message and causes no
    // second request.
    EXPECT_EQ(host.sent.size(), 1u);
    EXPECT_TRUE(boxes.texts.last().contains(QStringLiteral("小红")));
    // Searching oneself switches to the own page.
    dlg.Edit_UserID->setText(QStringLiteral("小明"));
    // This nick is the one selfNick() returns. The dialog turns to page 4 and sends nothing.
    dlg.Btn_SearchUserClick();
    EXPECT_EQ(dlg.PgCtrl_All->currentIndex(), 4);
    EXPECT_EQ(host.sent.size(), 1u);
    // A searched nickname that looks like markup is shown as its characters.
    const QString hostile = QStringLiteral("<img src=x><a href=y>z</a>");
    dlg.ntRec_ClrJSCntIfLst(QStringLiteral("u3002"), hostile, {info});
    EXPECT_TRUE(dlg.Lbl_SchUser->text().contains(hostile));
    // The format has to be set explicitly, because a QLabel left on automatic detection would draw
    // such a text as rich text.
    EXPECT_EQ(dlg.Lbl_SchUser->textFormat(), Qt::PlainText);
}

// A request that could not go out is told as such once, and the dialog does
// not wait for an answer to it.
TEST_F(LeagueDialog, ARequestThatCouldNotGoOutIsToldAndNotWaitedFor) {
    // The third case needs a team league with one pairing to select; the two leagues from SetUp
    // offer none.
    TKXZKContestInfo team = level(QStringLiteral("T1"), 0, 5);
    team.zkcnt_type = ZKCNT_TYPE_UTJS;
    TKXZKCntGrpVsTableInfo vt;
    vt.gpvt_seqid = QStringLiteral("V1");
    team.reset_GRPVtInfo({vt});
    host.mng.add_NewJSContest(&team);
    // Set before any dialog is built, so that all three actions meet a host that refuses to send.
    host.sendsGoOut = false;
    struct Case {
        const char* name;
        // act starts the request, and stillUsable looks at the controls that would be disabled
        // while waiting for an answer.
        std::function<void(TDlgZKCntOpe&)> act;
        std::function<bool(TDlgZKCntOpe&)> stillUsable;
    };
    const Case cases[] = {
        {"entrants", [](TDlgZKCntOpe& d) { d.SBtn_Sh_PJSUSListClick(); },
         [](TDlgZKCntOpe& d) { return d.SBtn_Sh_PJSUSList->S_Enabled() && d.LstVw_PsIf_UsLstCnt->isEnabled(); }},
        {"search",
         [](TDlgZKCntOpe& d) {
             d.Edit_UserID->setText(QStringLiteral("小红"));
             d.Btn_SearchUserClick();
         },
         [](TDlgZKCntOpe& d) { return d.Btn_SearchUser->S_Enabled(); }},
        {"team pairing",
         [](TDlgZKCntOpe& d) {
             // The contest is selected first, because that selection fills the pairing list from
             // which the next line takes its row.
             d.LstVw_GrpVtb_Cnt->topLevelItem(0)->setSelected(true);
             d.LstVw_GrpVtb_TbLst->topLevelItem(0)->setSelected(true);
             d.Mnu_ReqClrGpVtIfClick();
         },
         [](TDlgZKCntOpe& d) { return d.LstVw_GrpVtb_TbLst->isEnabled() && d.LstVw_GrpVtb_Cnt->isEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by the cases, so the counter starts again at 0 and each case must
        // report exactly one failure.
        host.sendFailures = 0;
        TDlgZKCntOpe dlg(*ctx, boxes, host);
        dlg.ini_Data();
        c.act(dlg);
        EXPECT_EQ(host.sendFailures, 1);
        EXPECT_TRUE(c.stillUsable(dlg));
    }
    EXPECT_TRUE(host.sent.empty());
}

// Every contest and pairing list fits its frame: no column runs past the
// visible area, the stage column is wide enough for its text, and the
// level column shows the level of the record.
TEST_F(LeagueDialog, ContestListsFitTheirFrameAndShowTheLevel) {
    // Compares three things: the sum of the column widths with the visible width, the scroll range
    // with 0, and each cell's text width with its column. The last one catches texts that would be
    // cut off although the columns fit.
    const auto fits = [](const QTreeWidget* list) {
        int used = 0;
        for (int c = 0; c < list->columnCount(); ++c) used += list->header()->sectionSize(c);
        EXPECT_LE(used, list->viewport()->width()) << list->objectName().toStdString();
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << list->objectName().toStdString();
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* row = list->topLevelItem(r);
            for (int c = 0; c < list->columnCount(); ++c)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(row->text(c)), list->header()->sectionSize(c))
                    << list->objectName().toStdString() << " " << row->text(c).toStdString();
        }
    };
    {
        // Without a team league the team list of group score contests shows.
        TDlgZKCntOpe plain(*ctx, boxes, host);
        plain.ini_Data();
        plain.show();
        plain.sel_Page(plain.tsbtn_list[1]);
        QApplication::processEvents();
        ASSERT_TRUE(plain.LstVw_GrpIf_GrpScrLst->isVisible());
        fits(plain.LstVw_GrpIf_GrpScrLst);
    }
    // Added only after the first dialog is gone, since the team page looks different once a team
    // league exists. Level code 42 is the one expected as ZKCNT_JSUNTLEV_2 below.
    TKXZKContestInfo team = level(QStringLiteral("T1"), 2, 5, 42);
    team.zkcnt_type = ZKCNT_TYPE_UTJS;
    host.mng.add_NewJSContest(&team);
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    dlg.show();
    // Each list is paired with the index of the page it is on; a list on a hidden page would not
    // be visible and could not be measured.
    const std::pair<int, QTreeWidget*> lists[] = {
        {0, dlg.LstVw_PsIf_CntLevLst}, {1, dlg.LstVw_GrpIf_CntLst}, {1, dlg.LstVw_GrpIf_GrpLst},
        {2, dlg.LstVw_PsVtb_Cnt},      {2, dlg.LstVw_PsVtb_TbLst},  {3, dlg.LstVw_GrpVtb_Cnt},
        {3, dlg.LstVw_GrpVtb_TbLst},   {4, dlg.LstVw_SfIf_CtLst},   {4, dlg.LstVw_SfIf_VsTbl},
        {5, dlg.LstVw_UsIf_CtLst},     {5, dlg.LstVw_UsIf_VsTbl},   {6, dlg.LstVw_PsIf_UsLstCnt}};
    for (const auto& [page, list] : lists) {
        dlg.sel_Page(dlg.tsbtn_list[size_t(page)]);
        // Lets pending show and layout events run first, so the widths measured are those of the
        // page as displayed.
        QApplication::processEvents();
        ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
        fits(list);
    }
    // The contest lists' game column holds the game's picture alone.
    for (QTreeWidget* list :
         {dlg.LstVw_PsIf_CntLevLst, dlg.LstVw_GrpIf_CntLst, dlg.LstVw_PsVtb_Cnt, dlg.LstVw_GrpVtb_Cnt,
          dlg.LstVw_SfIf_CtLst, dlg.LstVw_UsIf_CtLst, dlg.LstVw_PsIf_UsLstCnt})
        EXPECT_EQ(list->header()->sectionSize(0), 32) << list->objectName().toStdString();
    // Connects a row's contest id with the text key of its level: codes 21, 23 and 42 end in the
    // level number 1, 3 and 2.
    const struct {
        QTreeWidget* list;
        const char* id;
        const char* levelKey;
    } levels[] = {{dlg.LstVw_PsIf_CntLevLst, "L1", "ZKCNT_JSLEV_1"},
                  {dlg.LstVw_PsIf_CntLevLst, "L2", "ZKCNT_JSLEV_3"},
                  {dlg.LstVw_PsIf_UsLstCnt, "L1", "ZKCNT_JSLEV_1"},
                  {dlg.LstVw_GrpIf_CntLst, "T1", "ZKCNT_JSUNTLEV_2"}};
    for (const auto& l : levels) {
        // Each text contains the empty string, so this returns all top-level rows. The right one
        // is then found by the contest id kept in its user data, which does not depend on the
        // sorting.
        const QList<QTreeWidgetItem*> rows = l.list->findItems(QString(), Qt::MatchContains);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const QTreeWidgetItem* r) {
            return r->data(0, Qt::UserRole).toString() == QLatin1String(l.id);
        });
        ASSERT_NE(row, rows.end()) << l.id;
        // The game is drawn, not named.
        EXPECT_TRUE((*row)->text(0).isEmpty()) << l.id;
        const TKXZKContestInfo* contest = host.mng.get_ContestInfo(QLatin1String(l.id));
        ASSERT_NE(contest, nullptr);
        // Icons are compared as 16 pixel images, because two QIcon objects made separately cannot
        // be compared by content directly.
        EXPECT_EQ((*row)->icon(0).pixmap(16).toImage(), host.gameIcon(contest->zkcnt_chstype).pixmap(16).toImage())
            << l.id;
        EXPECT_EQ((*row)->toolTip(0), contest->get_ChsTypeShowStr()) << l.id;
        EXPECT_FALSE((*row)->text(1).isEmpty()) << l.id;
        EXPECT_EQ((*row)->text(1), ctx->text(l.levelKey)) << l.id;
    }
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    dlg.sel_Page(dlg.tsbtn_list[1]);
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueInfoDialogTeams.png")));
    dlg.sel_Page(dlg.tsbtn_list[0]);
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueInfoDialogContests.png")));
}

TEST_F(LeagueDialog, PictureWithContent) {
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    std::vector<TKXZKCsmCntUserInfo> users;
    // Scores fall by 3 while places rise, from 50 at place 1 to 29 at place 8, so the picture
    // shows a plausible ranking.
    for (int i = 0; i < 8; ++i) users.push_back(entrant(i, 50 - i * 3, i + 1));
    dlg.ntRec_UsLstIf_PsJS(QStringLiteral("L1"), users);
    dlg.sel_Page(dlg.tsbtn_list[6]);
    dlg.show();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    const QImage shot = dlg.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueInfoDialog.png")));
    EXPECT_EQ(dlg.LstVw_PJSUsLst->topLevelItemCount(), 8);
}

// A page without contests disables its lists, but their captions read as
// plainly as those of a list with rows.
TEST_F(LeagueDialog, CaptionsOfAnEmptyListLookEnabled) {
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    dlg.sel_Page(dlg.tsbtn_list[1]);
    dlg.show();
    QApplication::processEvents();
    // SetUp adds personal leagues only, so the team list has no rows and is disabled, which is the
    // state this test needs.
    ASSERT_FALSE(dlg.LstVw_GrpIf_CntLst->isEnabled());
    const QImage captions = dlg.LstVw_GrpIf_CntLst->header()->grab().toImage();
    ASSERT_FALSE(captions.isNull());
    // Starts at white and keeps the lowest grey value of the header picture. Dark letters bring it
    // below 80, while captions drawn in a pale disabled colour would not.
    int darkest = 255;
    for (int y = 0; y < captions.height(); ++y)
        for (int x = 0; x < captions.width(); ++x) darkest = std::min(darkest, qGray(captions.pixel(x, y)));
    EXPECT_LT(darkest, 80);
    EXPECT_TRUE(dlg.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueInfoDialogEmptyTeams.png")));
}

// The own and the searched participation pages caption the record list.
TEST_F(LeagueDialog, ParticipationPagesCaptionTheirRecordList) {
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    const QString caption = lang.text(QStringLiteral("ZKCNT_PSOPE_CNTSCORCAP"));
    ASSERT_FALSE(caption.isEmpty());
    for (const char* name : {"Lbl_SeIf_CntScr", "Lbl_User_CntScr"}) {
        // The labels are found by object name, so renaming them in the dialog makes this test
        // fail. A missing one stops the test before it is used.
        const QLabel* label = dlg.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), caption) << name;
        EXPECT_TRUE(label->font().bold()) << name;
    }
    // Having the same parent shows that each caption stands on the page of its own record list and
    // not on the other one.
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Lbl_SeIf_CntScr"))->parentWidget(),
              dlg.LstVw_SfIf_CtScr->parentWidget());
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Lbl_User_CntScr"))->parentWidget(),
              dlg.LstVw_UsIf_CtScr->parentWidget());
}

// A group score contest lists two rows per first-stage pairing, each side's
// group (its logo when known) and branch; second-stage pairings stay in the memo.
TEST_F(LeagueDialog, GroupScoreContestListsTheFirstStagePairingsTeamByTeam) {
    // The contest is built from its id alone, and the kind is checked at once because the rows
    // expected later depend on it.
    TKXZKContestInfo contest(QStringLiteral("2~x~0~31~7~D~T"));
    ASSERT_EQ(contest.zkcnt_type, ZKCNT_TYPE_UTSCR);
    contest.zkcnt_info = QStringLiteral("团体积分赛");
    // Side one is always group 401, the one with a logo, and side two is 402, which the host does
    // not know. Its name therefore has to come from the record.
    const auto pairing = [&](const char* id, qint32 stage, const char* second) {
        TKXZKCntGroupPtInfo part;
        part.gpscrct_vtpid = QLatin1String(id);
        part.gpscrct_seqid = contest.zkcnt_seqid;
        part.gpscrct_stage = stage;
        part.gpscrct_gpid_1 = 401;
        part.gpscrct_gpnm_1 = QStringLiteral("东城棋社");
        part.gpscrct_gpbchnm_1 = QStringLiteral("一队");
        part.gpscrct_gpid_2 = 402;
        part.gpscrct_gpnm_2 = QString::fromUtf8(second);
        part.gpscrct_gpbchnm_2 = QStringLiteral("二队");
        return part;
    };
    // The two lists are the pairings of the first and the second stage. Only p1 may produce rows;
    // p2 has a different opponent name so that it can be recognised in the memo.
    host.mng.add_ListGrpGminfo(&contest, {pairing("p1", 1, "西城棋社")}, {pairing("p2", 2, "南城棋社")});
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    dlg.sel_Page(dlg.tsbtn_list[1]);
    ASSERT_EQ(dlg.LstVw_GrpIf_CntLst->topLevelItemCount(), 1);
    dlg.LstVw_GrpIf_CntLst->topLevelItem(0)->setSelected(true);
    const QTreeWidget* rows = dlg.LstVw_GrpIf_GrpScrLst;
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("东城棋社"));
    EXPECT_EQ(rows->topLevelItem(0)->text(2), QStringLiteral("一队"));
    // The logo is one plain colour of 16 by 16 pixels, so its middle pixel is enough to identify
    // it.
    EXPECT_EQ(rows->topLevelItem(0)->icon(1).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::darkRed));
    EXPECT_EQ(rows->topLevelItem(1)->text(1), QStringLiteral("西城棋社"));
    EXPECT_EQ(rows->topLevelItem(1)->text(2), QStringLiteral("二队"));
    EXPECT_TRUE(rows->topLevelItem(1)->icon(1).isNull());
    EXPECT_TRUE(dlg.Memo_GpIf_GrpIF->toPlainText().contains(QStringLiteral("南城棋社")));
}

namespace {

// Fills one game between two players with a nick and a group id for each side; the remaining
// fields keep their defaults. The nicks are read as UTF-8 because they hold Chinese characters.
TKXZKCntUsVsTableInfo userPairing(const char* gmid, const char* a, qint32 ga, const char* b, qint32 gb) {
    TKXZKCntUsVsTableInfo vt;
    vt.usvt_gmid = QLatin1String(gmid);
    vt.usvt_usnick_1 = QString::fromUtf8(a);
    vt.usvt_usgrpid_1 = ga;
    vt.usvt_usnick_2 = QString::fromUtf8(b);
    vt.usvt_usgrpid_2 = gb;
    return vt;
}

TEST_F(LeagueDialog, TeamPairingResultsAreAskedForAndShown) {
    // The pairing carries both group ids as well as the names, because the logo is looked up by id
    // while the names and branches make up the title.
    TKXZKContestInfo team = level(QStringLiteral("T1"), 0, 5);
    team.zkcnt_type = ZKCNT_TYPE_UTJS;
    TKXZKCntGrpVsTableInfo vt;
    vt.gpvt_seqid = QStringLiteral("V1");
    vt.gpvt_grpname_1 = QStringLiteral("东城棋社");
    vt.gpvt_bchname_1 = QStringLiteral("一队");
    vt.gpvt_grpname_2 = QStringLiteral("西城棋社");
    vt.gpvt_bchname_2 = QStringLiteral("二队");
    vt.gpvt_grpid_1 = 401;
    vt.gpvt_grpid_2 = 402;
    team.reset_GRPVtInfo({vt});
    host.mng.add_NewJSContest(&team);
    TDlgZKCntOpe dlg(*ctx, boxes, host);
    dlg.ini_Data();
    ASSERT_EQ(dlg.LstVw_GrpVtb_Cnt->topLevelItemCount(), 1);
    dlg.LstVw_GrpVtb_Cnt->topLevelItem(0)->setSelected(true);
    ASSERT_EQ(dlg.LstVw_GrpVtb_TbLst->topLevelItemCount(), 1);
    // A known group with a logo draws it beside its name; an unknown one has none.
    const QTreeWidgetItem* pairingRow = dlg.LstVw_GrpVtb_TbLst->topLevelItem(0);
    EXPECT_EQ(pairingRow->text(3), QStringLiteral("东城棋社"));
    EXPECT_EQ(pairingRow->icon(3).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::darkRed));
    EXPECT_TRUE(pairingRow->icon(6).isNull());
    dlg.LstVw_GrpVtb_TbLst->topLevelItem(0)->setSelected(true);
    dlg.Mnu_ReqClrGpVtIfClick();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].first, TDlgZKCntOpe::kTrsTeamPairing);
    // The contest id comes first and the pairing id second, the same order in which the answer
    // names them.
    EXPECT_EQ(host.sent[0].second, (QStringList{QStringLiteral("T1"), QStringLiteral("V1")}));
    EXPECT_FALSE(dlg.LstVw_GrpVtb_TbLst->isEnabled());

    // The second row lists the other group's player first: each stands
    // beside his own group, and the unknown group stays empty.
    dlg.ntRec_JsCtGrpVt_ClrUsVtInfo(QStringLiteral("T1"), QStringLiteral("V1"),
                                    {userPairing("G1", "甲", 401, "乙", 402), userPairing("G2", "丙", 402, "丁", 401)});
    EXPECT_EQ(host.shownRows, 2);
    EXPECT_TRUE(host.shownTitle.contains(QStringLiteral("东城棋社【 一队 】 VS 西城棋社【 二队 】")))
        << host.shownTitle.toStdString();
    ASSERT_EQ(host.shownSecondRow.size(), 8);
    // In G2 the player of group 402 comes first. His nick is in column 3 and his group in column 4
    // is empty, as the lookup has no 402; column 6 names group 401 for his opponent.
    EXPECT_EQ(host.shownSecondRow[3], QStringLiteral("丙"));
    EXPECT_TRUE(host.shownSecondRow[4].isEmpty());
    EXPECT_EQ(host.shownSecondRow[6], QStringLiteral("东城棋社"));
    // The list is usable again once the answer has been handled.
    EXPECT_TRUE(dlg.LstVw_GrpVtb_TbLst->isEnabled());

    // A pairing that is not found gives an empty title.
    dlg.ntRec_JsCtGrpVt_ClrUsVtInfo(QStringLiteral("T1"), QStringLiteral("V9"), {});
    // 0 means that a results dialog was shown without rows: another kind of dialog would give -1,
    // and without any dialog the 2 from before would remain.
    EXPECT_EQ(host.shownRows, 0);
}

}  // namespace

}  // namespace league_info_dialog_test
