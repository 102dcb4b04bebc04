// The league management dialog of contest managers on its own: the league
// and level lists, creating, ending, stages and games, entrants and team
// standings, and the score-contest switch.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <map>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/contest/dialogs/CDlgZKCntMng.h"
#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"

namespace league_management_dialog_test {

namespace {

class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

// The dialog's surroundings, replaced by records the tests can read. The fixture owns it and each
// dialog is a local of its test, so the host outlives the dialogs that keep using it.
class Host final : public TDlgZKCntMngHost {
public:
    TKXZKCntGmMng mng;
    bool scoreOpen = true;
    // Requests in the order they were sent, each with its own fields. Nothing is removed unless a
    // test clears it, so a check that nothing was sent has to compare sizes.
    std::vector<std::pair<qint32, QStringList>> sent;
    QStringList messages;
    TKXZKCntGmMng& contests() override { return mng; }
    bool scoreContestsOpen() const override { return scoreOpen; }
    // Always reports success, so the dialog goes on as if the request were under way and stays in
    // its waiting state until the test delivers a reply.
    bool sendRequest(qint32 trs, const QStringList& fields) override {
        sent.emplace_back(trs, fields);
        return true;
    }
    // Puts the code into the text, so 15009 becomes "错误 15009" and a test can tell which error
    // reached the user.
    QString errorText(qint32 code) const override { return QStringLiteral("错误 %1").arg(code); }
    void message(const QString& text) override { messages << text; }
    void dialogClosed() override {}
    // The main window knows group 301 only.
    TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const override {
        // Deliberately narrower than groupName below, which also knows 302. Through the difference
        // a test can see which of the two sources a cell was filled from.
        return [](qint32 grpid) -> std::optional<TDlgCntUsVtbClrInfo::Group> {
            if (grpid != 301) return std::nullopt;
            return TDlgCntUsVtbClrInfo::Group{QStringLiteral("东城棋社"), QImage()};
        };
    }
    // Returns at once instead of running the dialog, which would block the test. The row count and
    // title are taken here because the dialog may be gone once the call is over.
    int showModal(QDialog& dlg) override {
        auto* results = qobject_cast<TDlgCntUsVtbClrInfo*>(&dlg);
        // -1 marks a dialog of another type, which keeps it apart from a results dialog with 0
        // rows.
        shownRows = results ? results->LstVw_UsVtb->topLevelItemCount() : -1;
        shownTitle = dlg.windowTitle();
        return 1;
    }
    int shownRows = -1;
    QString shownTitle;
    QString groupName(qint32 grpid) const override {
        return grpid == 301 ? QStringLiteral("东城棋社") : grpid == 302 ? QStringLiteral("西城棋社") : QString();
    }
    // A game's icon in a colour of its own.
    QIcon gameIcon(qint32 chstype) const override {
        QPixmap p(16, 16);
        // The hue is the game number times 60: game 0 gives 0, game 1 gives 60, game 2 gives 120.
        // The registration test works out the same colours again, so both places must change
        // together.
        p.fill(QColor::fromHsv(chstype * 60, 255, 230));
        return QIcon(p);
    }
    // Five tree pictures, each in a grey of its own.
    QList<QImage> treeImages() const override {
        QList<QImage> images;
        for (int i = 0; i < 5; ++i) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(treeColour(i));
            images << image;
        }
        return images;
    }
    // qRgb sets full alpha, so even picture 0, which is black, is not the value 0. pictureOf can
    // therefore use 0 for a row without a picture.
    static QRgb treeColour(int index) { return qRgb(40 * index, 40 * index, 40 * index); }
};

// The colour of a row's picture in a column; 0 for none.
QRgb pictureOf(const QTreeWidgetItem* row, int column) {
    // One pixel from the middle is enough because the test pictures are filled with a single
    // colour. A null icon is caught first, as its pixmap would have no pixel to read.
    const QIcon icon = row->icon(column);
    return icon.isNull() ? 0 : icon.pixmap(16, 16).toImage().pixel(8, 8);
}

// Builds a league or one of its levels: a league is given an empty parent and level 0, a level
// names its league's id. Both active flags get the same value, and the text carries the level
// number, so level 22 reads "第 22 级说明".
TKXZKContestInfo contestOf(const QString& id, const QString& parent, qint32 level, qint32 stage, bool active) {
    TKXZKContestInfo c;
    c.set_ContestSeqID(id);
    c.zkcnt_prntseqid = parent;
    c.zkcnt_level = level;
    c.zkcnt_nowstage = stage;
    c.zkcnt_Isactive = active;
    c.zkcnt_stg_Isactive = active;
    c.zkcnt_allinfo = QStringLiteral("第 %1 级说明").arg(level);
    return c;
}

const QString kRoot = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
// The fourth part of a level's id is the level number handed to contestOf, 22 here and 21 below.
// The two must agree, as the tests find levels by id and expect them in order of level.
const QString kLevelA = QStringLiteral("2~9~0~22~2026-01-01");
const QString kLevelB = QStringLiteral("2~9~0~21~2026-01-01");

// Gives each test a fresh host, so contests, requests and messages do not carry over from one test
// to the next.
struct LeagueManagement : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    NoBoxes boxes;
    Host host;
    void SetUp() override {
        // The texts have to be loaded before the context is made from them. The tests compare
        // labels and messages with the same lang object.
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
    }
    // Adds one league with an active level 22 and an inactive level 21. Level 22 is passed first
    // on purpose, so a list that starts with 21 proves sorting and not insertion order.
    void addLeague() {
        TKXZKContestInfo root = contestOf(kRoot, QString(), 0, 0, true);
        // Replaces the text from contestOf with one of two lines, so that the change of line break
        // in the update request can be checked.
        root.zkcnt_allinfo = QStringLiteral("秋季联赛\n第二行");
        std::vector<TKXZKContestInfo> levels{contestOf(kLevelA, kRoot, 22, 3, true),
                                             contestOf(kLevelB, kRoot, 21, 3, false)};
        host.mng.add_NewJSContest(&root, levels);
    }
    // Searches from the newest request back, so earlier ones of the same kind do not matter. The
    // result is empty when there was none of that kind, which some tests use as proof that nothing
    // went out.
    QStringList lastSent(qint32 trs) const {
        for (auto it = host.sent.rbegin(); it != host.sent.rend(); ++it)
            if (it->first == trs) return it->second;
        return {};
    }
};

TEST_F(LeagueManagement, WithoutLeaguesTheInformationPageSaysSoAndEndingIsOff) {
    TDlgZKCntMng dlg(*ctx, boxes, host);
    // The manager is still empty here. The reload must cope with that: a fixed text in the memo,
    // no level rows and the buttons off.
    dlg.reLoad_ZkJSCntInfo();
    EXPECT_EQ(dlg.Memo_IfUp_All->toPlainText(), lang.text("ZKCNT_OPE_NOANYCTTOSEE"));
    EXPECT_FALSE(dlg.RdBtn_Stg_LvAll->isEnabled());
    EXPECT_FALSE(dlg.SBtn_Stg_EndAll->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_UpdCntInfo->S_Enabled());
    EXPECT_EQ(dlg.LstVw_CntLvList->topLevelItemCount(), 0);
}

TEST_F(LeagueManagement, TheFirstLeagueAndItsLevelsAreShownSortedByLevel) {
    addLeague();
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    ASSERT_EQ(dlg.LstVw_JSList->topLevelItemCount(), 1);
    ASSERT_EQ(dlg.LstVw_CntLvList->topLevelItemCount(), 2);
    // Rows carry their contest id as user data in column 0. The tests identify rows by it, not by
    // the visible text.
    EXPECT_EQ(dlg.LstVw_CntLvList->topLevelItem(0)->data(0, Qt::UserRole).toString(), kLevelB);
    EXPECT_EQ(dlg.Memo_IfUp_All->toPlainText(), QStringLiteral("秋季联赛\n第二行"));
    // The first level (21) is not active: no stage operation, no games.
    EXPECT_FALSE(dlg.SBtn_Stg_StgOpe->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Stg_GmStart->S_Enabled());
    // Row 1 is level 22, the active one. Its games are not running yet, so starting is offered and
    // stopping is not.
    dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(1));
    EXPECT_TRUE(dlg.SBtn_Stg_GmStart->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Stg_GmOver->S_Enabled());
    EXPECT_EQ(dlg.Memo_IfUp_SubCt->toPlainText(), QStringLiteral("第 22 级说明"));

    // The information update sends the texts of the three memos.
    dlg.BtnDo_UpdPSJSCntInfo();
    const QStringList info = lastSent(TDlgZKCntMng::kTrsUpdateInfo);
    ASSERT_EQ(info.size(), 5);
    EXPECT_EQ(info[0], kRoot);
    EXPECT_EQ(info[1], kLevelA);
    // The memo holds a bare line feed, but the request carries a carriage return and line feed.
    // The text is converted on sending and not in the memo, as the check of the memo above shows.
    EXPECT_EQ(info[2], QStringLiteral("秋季联赛\r\n第二行"));
    // The lists stay locked while the request is open, so the selection it belongs to cannot
    // change. An error reply must unlock them too, or the dialog would remain unusable.
    EXPECT_FALSE(dlg.LstVw_JSList->isEnabled());
    dlg.ntRec_UpdJsCntInfo_Error(15009);
    EXPECT_EQ(host.messages.last(), QStringLiteral("错误 15009"));
    EXPECT_TRUE(dlg.LstVw_JSList->isEnabled());
    EXPECT_TRUE(dlg.SBtn_UpdCntInfo->S_Enabled());

    // Starting the games locks the stage page until the reply.
    dlg.BtnDo_CntGmActvMng(true);
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsGames), (QStringList{kRoot, kLevelA, QStringLiteral("1")}));
    EXPECT_FALSE(dlg.SBtn_Stg_EndAll->S_Enabled());
    EXPECT_FALSE(dlg.LstVw_CntLvList->isEnabled());
    // Plays the server's part. The reply method takes no data, so the new state has to be in the
    // manager before it is called; in the other order the buttons would still show stopped games.
    host.mng.get_ContestInfo(kLevelA)->zkcnt_game_Isactive = true;
    dlg.ntRec_JSPSCnt_GMActive();
    EXPECT_TRUE(dlg.SBtn_Stg_GmOver->S_Enabled());
    EXPECT_TRUE(dlg.LstVw_CntLvList->isEnabled());
}

TEST_F(LeagueManagement, RowsShowTheirGameAndTheSelectedRowItsMark) {
    addLeague();
    TKXZKContestInfo chess = contestOf(QStringLiteral("1~8~1~2~2026~1~2026-01-01"), QString(), 0, 0, true);
    TKXZKContestInfo draughts = contestOf(QStringLiteral("1~7~3~1~2026~1~2026-01-01"), QString(), 0, 0, true);
    // These two leagues have no levels, which is needed below to see the level list become empty
    // when one of them is selected.
    host.mng.add_NewJSContest(&chess, {});
    host.mng.add_NewJSContest(&draughts, {});
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    ASSERT_EQ(dlg.LstVw_JSList->topLevelItemCount(), 3);
    // Go shows picture 2, Chinese chess 3, draughts none.
    const std::map<QString, QRgb> games{
        {kRoot, Host::treeColour(2)}, {chess.zkcnt_seqid, Host::treeColour(3)}, {draughts.zkcnt_seqid, 0}};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* row = dlg.LstVw_JSList->topLevelItem(i);
        // The expected picture is looked up by the row's id, so this check does not depend on the
        // order of the leagues. An id that is not in the map makes at() throw and fails the test.
        EXPECT_EQ(pictureOf(row, 1), games.at(row->data(0, Qt::UserRole).toString())) << i;
        // Column 0 holds the mark of the selected row. After a reload that is row 0, so the other
        // two must have no picture there.
        EXPECT_EQ(pictureOf(row, 0), i == 0 ? Host::treeColour(0) : 0) << i;
    }
    const auto rowOf = [&](const QString& id) {
        for (int i = 0; i < dlg.LstVw_JSList->topLevelItemCount(); ++i)
            if (dlg.LstVw_JSList->topLevelItem(i)->data(0, Qt::UserRole).toString() == id)
                return dlg.LstVw_JSList->topLevelItem(i);
        // The cast gives this return the same type as the one in the loop. With a plain nullptr
        // the lambda's return type could not be deduced.
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    QTreeWidget* levels = dlg.LstVw_CntLvList;
    dlg.LstVw_JSList->setCurrentItem(rowOf(draughts.zkcnt_seqid));
    // The mark has to leave the old row as well as appear on the new one, so both rows are checked
    // after each change.
    EXPECT_EQ(pictureOf(rowOf(kRoot), 0), 0u);
    EXPECT_EQ(pictureOf(rowOf(draughts.zkcnt_seqid), 0), Host::treeColour(0));
    EXPECT_EQ(levels->topLevelItemCount(), 0);

    // The levels of the Go league: the first selected, then the second.
    dlg.LstVw_JSList->setCurrentItem(rowOf(kRoot));
    EXPECT_EQ(pictureOf(rowOf(draughts.zkcnt_seqid), 0), 0u);
    ASSERT_EQ(levels->topLevelItemCount(), 2);
    EXPECT_EQ(pictureOf(levels->topLevelItem(0), 0), Host::treeColour(0));
    EXPECT_EQ(pictureOf(levels->topLevelItem(1), 0), 0u);
    levels->setCurrentItem(levels->topLevelItem(1));
    EXPECT_EQ(pictureOf(levels->topLevelItem(0), 0), 0u);
    EXPECT_EQ(pictureOf(levels->topLevelItem(1), 0), Host::treeColour(0));
    for (int c = 1; c < 3; ++c) EXPECT_EQ(pictureOf(levels->topLevelItem(1), c), 0u) << c;
}

TEST_F(LeagueManagement, EndingSendsTheFieldsOfEachChoice) {
    addLeague();
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    dlg.SBtn_Stg_EndAllClick();
    // The fields are the league, the level, a flag for all levels and a flag for the whole league.
    // Ending the league gives an empty level with 0 and 1, all levels an empty level with 1 and 0,
    // and one level its id with 0 and 0.
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEndPersonal),
              (QStringList{kRoot, QString(), QStringLiteral("0"), QStringLiteral("1")}));
    // No reply is delivered in this test, so the dialog is reloaded before the next choice is
    // tried.
    dlg.reLoad_ZkJSCntInfo();
    dlg.RdBtn_Stg_LvAll->setChecked(true);
    dlg.SBtn_Stg_EndLvClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEndPersonal),
              (QStringList{kRoot, QString(), QStringLiteral("1"), QStringLiteral("0")}));
    dlg.reLoad_ZkJSCntInfo();
    dlg.RdBtn_Stg_LvSel->setChecked(true);
    // The selected level (21) is not active: refused with the text, nothing sent.
    const size_t before = host.sent.size();
    dlg.SBtn_Stg_EndLvClick();
    EXPECT_EQ(host.sent.size(), before);
    EXPECT_EQ(host.messages.last(), lang.text("ZKCNT_OPE_ENDONELELBEDEL"));
    dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(1));
    dlg.SBtn_Stg_EndLvClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEndPersonal),
              (QStringList{kRoot, kLevelA, QStringLiteral("0"), QStringLiteral("0")}));
}

// Works without a league and without a reload: creating depends on the game and kind buttons
// alone. The button goes off with the request and comes back with the error reply, so that the
// user can try again.
TEST_F(LeagueManagement, CreatingTakesTheGameAndKind) {
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.RdBtn_Crt_IC->setChecked(true);
    dlg.RdBtn_Crt_GRP->setChecked(true);
    dlg.BtnDo_CrtNewJs();
    const QStringList fields = lastSent(TDlgZKCntMng::kTrsCreateTeam);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0], QStringLiteral("2"));
    EXPECT_FALSE(dlg.SBtn_CrtNewJS->S_Enabled());
    dlg.ntRec_CrtNewJsCnt_Error(15001);
    EXPECT_TRUE(dlg.SBtn_CrtNewJS->S_Enabled());
}

// The game and kind buttons as a user clicks them, a chosen one again too:
// each row keeps one game and one kind chosen.
TEST_F(LeagueManagement, ClickedGameAndKindButtonsChooseWhatIsCreated) {
    // The clicks are object names, pressed in order. The other two members are the request
    // expected afterwards and its first field.
    struct Case {
        std::vector<const char*> clicks;
        qint32 trs;
        const char* game;
    };
    // The first case clicks a game alone and expects a personal contest, so personal is the kind
    // chosen at the start. The fourth clicks the same game twice with a kind in between: the
    // second click must neither clear the game nor change the kind.
    const Case cases[] = {
        {{"RdBtn_Crt_GO"}, TDlgZKCntMng::kTrsCreatePersonal, "0"},
        {{"RdBtn_Crt_CC", "RdBtn_Crt_PS"}, TDlgZKCntMng::kTrsCreatePersonal, "1"},
        {{"RdBtn_Crt_GRP", "RdBtn_Crt_GO"}, TDlgZKCntMng::kTrsCreateTeam, "0"},
        {{"RdBtn_Crt_IC", "RdBtn_Crt_GRP", "RdBtn_Crt_IC"}, TDlgZKCntMng::kTrsCreateTeam, "2"},
        {{"RdBtn_Crt_GRP", "RdBtn_Crt_CC", "RdBtn_Crt_PS"}, TDlgZKCntMng::kTrsCreatePersonal, "1"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case brings back the initial choices. The host is shared between
        // the cases, so its requests are cleared by hand.
        TDlgZKCntMng dlg(*ctx, boxes, host);
        host.sent.clear();
        std::string clicked;
        for (const char* name : c.clicks) {
            // Finds the button by its object name, which must therefore equal the member's name.
            // The check for null stops the test before the click would use a missing button.
            auto* button = dlg.findChild<QRadioButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            button->click();
            clicked += std::string(name) + " ";
        }
        const int games =
            int(dlg.RdBtn_Crt_GO->isChecked()) + dlg.RdBtn_Crt_CC->isChecked() + dlg.RdBtn_Crt_IC->isChecked();
        EXPECT_EQ(games, 1) << clicked;
        // For two booleans, being different means that exactly one of them is set.
        EXPECT_NE(dlg.RdBtn_Crt_PS->isChecked(), dlg.RdBtn_Crt_GRP->isChecked()) << clicked;
        dlg.BtnDo_CrtNewJs();
        ASSERT_EQ(host.sent.size(), 1u) << clicked;
        EXPECT_EQ(host.sent[0].first, c.trs) << clicked;
        EXPECT_EQ(host.sent[0].second.value(0), QLatin1String(c.game)) << clicked;
    }
}

TEST_F(LeagueManagement, EntrantsTeamStandingsAndTheScoreSwitch) {
    addLeague();
    TKXZKContestInfo team = contestOf(QStringLiteral("2~9~0~41~2026-01-01"), kRoot, 41, 3, true);
    TKXZKCntUntJSGrpInfo a;
    a.group_name = QStringLiteral("东城棋社");
    // The places are 1 and 2 in the order of storing, so a list that starts with 西城棋社 must have
    // been ordered from the highest place down.
    a.group_nowseq = 1;
    TKXZKCntUntJSGrpInfo b;
    b.group_name = QStringLiteral("西城棋社");
    b.group_nowseq = 2;
    team.reset_GrpPtpLst({a, b});
    // Added in a call of its own, after the league. Its parent id is what ties it to that league,
    // and it then appears among the league's levels.
    host.mng.add_NewJSContest(&team);
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    // Level 21 is at stage 3 without stored lists: only the entrant button.
    EXPECT_TRUE(dlg.SBtn_Sh_PJSUSList->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_Sh_PJSRst->S_Enabled());
    dlg.SBtn_Sh_PJSUSListClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsEntrants), QStringList{kLevelB});
    TKXZKCsmCntUserInfo u;
    u.csmctuser_id = QStringLiteral("u1");
    u.csmctuser_nick = QStringLiteral("甲");
    dlg.ntRec_UsLstIf_PsJS(kLevelB, {u});
    EXPECT_EQ(dlg.LstVw_PJSUsLst->topLevelItemCount(), 1);
    // An empty answer keeps the rows.
    dlg.ntRec_UsLstIf_PsJS(kLevelB, {});
    EXPECT_EQ(dlg.LstVw_PJSUsLst->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.Lbl_PSJSUsList_Note->text(), lang.text("ZKCNT_OPE_IFPLSSELSUBSEE"));

    // Team places are listed from the highest.
    for (int i = 0; i < dlg.LstVw_CntLvList->topLevelItemCount(); ++i)
        if (dlg.LstVw_CntLvList->topLevelItem(i)->data(0, Qt::UserRole).toString().contains(QStringLiteral("~41~")))
            dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(i));
    ASSERT_EQ(dlg.LstVw_GrpIf_GrpLst->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.LstVw_GrpIf_GrpLst->topLevelItem(0)->text(1), QStringLiteral("西城棋社"));

    // The score switch follows the area's flag.
    EXPECT_TRUE(dlg.SBtn_ZKScrCtStop->S_Enabled());
    EXPECT_FALSE(dlg.SBtn_ZKScrCtStart->S_Enabled());
    dlg.SBtn_ZKScrCtClick(false);
    // Switching off sends "2". The buttons do not follow the click itself: they change once the
    // host's flag has changed and the notification makes the dialog read it again.
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsScoreContests), QStringList{QStringLiteral("2")});
    host.scoreOpen = false;
    dlg.dRec_ZKScrCntAtvNow();
    EXPECT_TRUE(dlg.SBtn_ZKScrCtStart->S_Enabled());

    dlg.sel_Page(dlg.tsbtn_list[2]);
    dlg.LstVw_CntLvList->setCurrentItem(dlg.LstVw_CntLvList->topLevelItem(1));
    dlg.show();
    // Lets the event loop run for a moment, so that the window is laid out and painted before it
    // is captured.
    QTest::qWait(30);
    // Saving does not create directories, so without this the image could not be written on a
    // first run.
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueManagementDialog.png")));
    dlg.sel_Page(dlg.tsbtn_list[0]);
    QTest::qWait(30);
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueManagementCreate.png")));
}

}  // namespace

namespace {

// The scores are fixed at 3 and 2, and the remark contains the game id, so a row or note shows
// which pairing it came from. The names go through UTF-8 because they are Chinese, while the ids
// are plain ASCII.
TKXZKCntUsVsTableInfo userPairing(const char* gmid, qint32 status, const char* a, const char* b) {
    TKXZKCntUsVsTableInfo vt;
    vt.usvt_gmid = QLatin1String(gmid);
    vt.usvt_gmstus = status;
    vt.usvt_usnick_1 = QString::fromUtf8(a);
    vt.usvt_usscr_1 = 3;
    vt.usvt_usnick_2 = QString::fromUtf8(b);
    vt.usvt_usscr_2 = 2;
    vt.usvt_otherinfo = QStringLiteral("说明 %1\n第二行").arg(QLatin1String(gmid));
    return vt;
}

// Leaves the group ids unset. A test that needs names from the host's directory must fill them in
// itself.
TKXZKCntGrpVsTableInfo teamPairing(const char* id, qint32 status) {
    TKXZKCntGrpVsTableInfo vt;
    vt.gpvt_seqid = QLatin1String(id);
    vt.gpvt_ctrnd = 2;
    vt.gpvt_gmstus = status;
    vt.gpvt_grpname_1 = QStringLiteral("东城棋社");
    vt.gpvt_bchname_1 = QStringLiteral("一队");
    vt.gpvt_grpname_2 = QStringLiteral("西城棋社");
    vt.gpvt_bchname_2 = QStringLiteral("二队");
    return vt;
}

QStringList column(const QTreeWidget* list, int c) {
    QStringList cells;
    for (int r = 0; r < list->topLevelItemCount(); ++r) cells << list->topLevelItem(r)->text(c);
    return cells;
}

// Clears first so that exactly one row is selected, whatever was selected before. The row must
// exist: for a number out of range topLevelItem gives null, which is used here without a check.
void selectRow(QTreeWidget* list, int row) {
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
}

}  // namespace

// Page 4: a personal knockout level's pairings, moved into the operation
// list and back, an operation refused for mixed states except the first
// one, the request and its reply.
TEST_F(LeagueManagement, PersonalPairingTableOperations) {
    addLeague();
    // Stored in the order 甲, 丙, 戊 but expected as 戊, 甲, 丙 in the table. The states differ as well:
    // 1, 2 and 8, where 8 is the bye.
    host.mng.get_ContestInfo(kLevelA)->reset_USVtInfo({userPairing("3~9~0~22~D~2~3", 1, "甲", "乙"),
                                                       userPairing("3~9~0~22~D~x", 2, "丙", "丁"),
                                                       userPairing("3~9~0~22~D~1~1", 8, "戊", "己")});
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    EXPECT_TRUE(dlg.tsbtn_list[3]->S_Enabled());
    TDlgZKCntMng::VtbPage& page = dlg.vtbPs;
    // The first level has no pairings: the page stays empty and disabled.
    EXPECT_EQ(page.table->topLevelItemCount(), 0);
    EXPECT_FALSE(page.refresh->S_Enabled());
    selectRow(dlg.LstVw_CntLvList, 1);
    ASSERT_EQ(page.table->topLevelItemCount(), 3);
    // In the level's order. Set letter and table from fields 5 and 6; a
    // six-field id gives none; a bye has no second side.
    EXPECT_EQ(column(page.table, 0), (QStringList{"A", "B", ""}));
    EXPECT_EQ(column(page.table, 1), (QStringList{"1", "3", ""}));
    EXPECT_EQ(column(page.table, 4), (QStringList{"", "乙", "丁"}));
    EXPECT_TRUE(page.table->isEnabled());
    EXPECT_TRUE(page.refresh->S_Enabled());
    EXPECT_FALSE(page.apply->S_Enabled());
    EXPECT_FALSE(page.choice->isEnabled());
    EXPECT_FALSE(page.down->S_Enabled());
    // Maps a position in the choice box to the operation number that is sent. The text key is one
    // higher than the number: position 1 has number 4 and shows ZKCNT_VTBOPE_5.
    EXPECT_EQ(page.ids, (QList<qint32>{0, 4, 5, 6}));
    EXPECT_EQ(page.choice->itemText(1), lang.text("ZKCNT_VTBOPE_5"));
    // Without this the comparison above could also pass with two empty strings, if the key had no
    // text.
    EXPECT_FALSE(page.choice->itemText(1).isEmpty());
    // The table cell shows the remark on one line, with a space for the line break. The note field
    // further down keeps the break.
    EXPECT_EQ(page.table->topLevelItem(1)->text(7), QStringLiteral("说明 3~9~0~22~D~2~3 第二行"));
    // The team page shows nothing for a personal level.
    EXPECT_EQ(dlg.vtbGrp.table->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg.vtbGrp.table->isEnabled());

    selectRow(page.table, 1);
    EXPECT_TRUE(page.down->S_Enabled());
    EXPECT_EQ(page.note->toPlainText(), QStringLiteral("说明 3~9~0~22~D~2~3\n第二行"));
    dlg.moveVtb(page, true);
    EXPECT_EQ(column(page.ope, 2), QStringList{"甲"});
    EXPECT_FALSE(page.down->S_Enabled());
    EXPECT_TRUE(page.apply->S_Enabled());
    EXPECT_TRUE(page.choice->isEnabled());
    // Row 1 is now 丙, since 甲 has left the table. The operation list then holds states 1 and 2,
    // the mix that the refusal below needs.
    selectRow(page.table, 1);
    dlg.moveVtb(page, true);
    // A user pairing in a bye may be moved too.
    selectRow(page.table, 0);
    EXPECT_TRUE(page.down->S_Enabled());

    // States 1 and 2 with an operation other than the first: refused.
    page.choice->setCurrentIndex(1);
    dlg.BtnDo_USVtIfOpe();
    // value() gives an empty string for an index out of range, so the check fails in the normal
    // way even if there was no message at all.
    EXPECT_EQ(host.messages.value(host.messages.size() - 1), lang.text("ZKCNT_VTBOPE_STNOTEQ"));
    EXPECT_TRUE(lastSent(TDlgZKCntMng::kTrsPersonalPairingOpe).isEmpty());
    EXPECT_FALSE(page.apply->S_Enabled());

    // Moving one back up puts it at the end of the table.
    selectRow(page.ope, 0);
    EXPECT_TRUE(page.up->S_Enabled());
    dlg.moveVtb(page, false);
    // 甲 comes after 戊 because the row is appended. The original order returns with a refill, not
    // with the move.
    EXPECT_EQ(column(page.table, 2), (QStringList{"戊", "甲"}));
    EXPECT_EQ(column(page.ope, 2), QStringList{"丙"});
    selectRow(page.ope, 0);
    dlg.moveVtb(page, false);
    EXPECT_EQ(page.ope->topLevelItemCount(), 0);
    EXPECT_FALSE(page.apply->S_Enabled());
    EXPECT_FALSE(page.choice->isEnabled());

    // The first operation goes out for pairings of mixed states, with the note.
    for (int i = 0; i < 2; ++i) {
        selectRow(page.table, 0);
        dlg.moveVtb(page, true);
    }
    page.choice->setCurrentIndex(0);
    page.note->setPlainText(QStringLiteral("补赛\n明晚"));
    dlg.BtnDo_USVtIfOpe();
    // The fields are the league, the level, the operation number and the note with its line breaks
    // converted, then one field for each moved pairing. The length of the request therefore varies
    // with the list.
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsPersonalPairingOpe),
              (QStringList{kRoot, kLevelA, QString::number(page.ids[0]), QStringLiteral("补赛\r\n明晚"),
                           QStringLiteral("3~9~0~22~D~1~1"), QStringLiteral("3~9~0~22~D~2~3")}));
    EXPECT_FALSE(dlg.LstVw_JSList->isEnabled());
    EXPECT_FALSE(page.table->isEnabled());
    EXPECT_FALSE(page.apply->S_Enabled());
    dlg.ntRec_JSPSCnt_VtIfLst();
    EXPECT_TRUE(dlg.LstVw_JSList->isEnabled());
    // The reply fills the table from the manager again: all three pairings are back and the
    // operation list is empty, although two rows had been moved out.
    EXPECT_EQ(page.table->topLevelItemCount(), 3);
    EXPECT_EQ(page.ope->topLevelItemCount(), 0);

    // The refresh asks for the table; a refusal shows its text and refills.
    dlg.SBtn_PSCntVtb_RefhClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsPersonalPairings), (QStringList{kRoot, kLevelA}));
    EXPECT_FALSE(dlg.LstVw_CntLvList->isEnabled());
    dlg.ntRec_JSPSCnt_VtIfLstError(15021);
    EXPECT_EQ(host.messages.last(), QStringLiteral("错误 15021"));
    EXPECT_TRUE(dlg.LstVw_CntLvList->isEnabled());
    EXPECT_TRUE(page.refresh->S_Enabled());

    dlg.sel_Page(dlg.tsbtn_list[3]);
    dlg.show();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueManagementPairings.png")));
}

// Each cell of a pairing's row, the set letter and the table cut from the
// game id's fields 5 and 6 when it has seven fields or more (a last field
// left empty is no field).
TEST_F(LeagueManagement, PairingRowsShowEachCellOfTheirPairing) {
    addLeague();
    struct Case {
        const char* gmid;
        const char* set;
        const char* table;
    };
    // The limits of the cutting. "D~2~" loses its empty last field and has six left, so both cells
    // stay empty. "D~2~~" keeps seven and gives B with an empty table. 26 becomes Z, 27 has no
    // letter, and a field that is not a number, such as x, is shown as it stands.
    const Case cases[] = {{"3~9~0~22~D~2~3", "B", "3"},    {"3~9~0~22~D~3~12~7", "C", "12"},
                          {"3~9~0~22~D~x~5", "x", "5"},    {"3~9~0~22~D~2~", "", ""},
                          {"3~9~0~22~D~2~~", "B", ""},     {"3~9~0~22~D~27~4", "", "4"},
                          {"3~9~0~22~D~26~1~~", "Z", "1"}, {"", "", ""}};
    std::vector<TKXZKCntUsVsTableInfo> pairings;
    // The players and the state are the same in all rows, so differences between rows come from
    // the game id alone.
    for (const Case& c : cases) pairings.push_back(userPairing(c.gmid, 1, "甲", "乙"));
    host.mng.get_ContestInfo(kLevelA)->reset_USVtInfo(pairings);
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    selectRow(dlg.LstVw_CntLvList, 1);
    const QTreeWidget* table = dlg.vtbPs.table;
    ASSERT_EQ(table->topLevelItemCount(), int(std::size(cases)));
    // The table has its own order, so each case looks for its row by id. The empty id works too,
    // because just one pairing has it.
    const auto rowOf = [table](const QString& gmid) -> QTreeWidgetItem* {
        for (int r = 0; r < table->topLevelItemCount(); ++r)
            if (table->topLevelItem(r)->data(0, Qt::UserRole).toString() == gmid) return table->topLevelItem(r);
        return nullptr;
    };
    for (const Case& c : cases) {
        const QString gmid = QLatin1String(c.gmid);
        const QTreeWidgetItem* row = rowOf(gmid);
        ASSERT_NE(row, nullptr) << c.gmid;
        // Column 6, the state's text, has its own tests with the pairing.
        const QStringList expected{QLatin1String(c.set),
                                   QLatin1String(c.table),
                                   QStringLiteral("甲"),
                                   QStringLiteral("3"),
                                   QStringLiteral("乙"),
                                   QStringLiteral("2"),
                                   QStringLiteral("说明 %1 第二行").arg(gmid).simplified()};
        QStringList cells;
        for (int col : {0, 1, 2, 3, 4, 5, 7}) cells << row->text(col);
        EXPECT_EQ(cells, expected) << c.gmid;
    }
    // The note shown on selection is the pairing's own, with its line break.
    dlg.vtbPs.table->clearSelection();
    rowOf(QStringLiteral("3~9~0~22~D~3~12~7"))->setSelected(true);
    EXPECT_EQ(dlg.vtbPs.note->toPlainText(), QStringLiteral("说明 3~9~0~22~D~3~12~7\n第二行"));
}

// Page 5: decided team pairings cannot be moved; a double click asks for
// the user pairings behind one, which the results dialog then shows.
TEST_F(LeagueManagement, TeamPairingTableAndItsUserPairings) {
    const QString root = QStringLiteral("1~8~1~2~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~8~1~41~2026-01-01");
    TKXZKContestInfo league = contestOf(root, QString(), 0, 0, true);
    std::vector<TKXZKContestInfo> levels{contestOf(level, root, 41, 3, true)};
    std::vector<TKXZKCntGrpVsTableInfo> teams{teamPairing("V1", 1), teamPairing("V2", 8), teamPairing("V3", 5)};
    for (TKXZKCntGrpVsTableInfo& vt : teams) {
        // The stored name differs from the one in the host's directory on purpose, so that the
        // table shows which of them it uses.
        vt.gpvt_grpid_1 = 301;
        vt.gpvt_grpname_1 = QStringLiteral("旧名");
        vt.gpvt_grpid_2 = 302;
    }
    levels[0].reset_GRPVtInfo(teams);
    host.mng.add_NewJSContest(&league, levels);
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    TDlgZKCntMng::VtbPage& page = dlg.vtbGrp;
    ASSERT_EQ(page.table->topLevelItemCount(), 3);
    EXPECT_EQ(dlg.vtbPs.table->topLevelItemCount(), 0);
    EXPECT_EQ(column(page.table, 4), (QStringList{"二队", "", "二队"}));
    // Group names from the main window's records: 302 is unknown there.
    EXPECT_EQ(column(page.table, 2), (QStringList{"东城棋社", "东城棋社", "东城棋社"}));
    // The pairing does carry a name for group 302, but the cell stays empty: the table does not
    // fall back on the stored name when the lookup finds nothing.
    EXPECT_EQ(column(page.table, 5), (QStringList{"", "", ""}));
    // A bye and a decided pairing stay where they are.
    for (int row : {1, 2}) {
        selectRow(page.table, row);
        EXPECT_FALSE(page.down->S_Enabled()) << row;
        // Called although the button is off. The move itself must refuse such rows, not just the
        // button.
        dlg.moveVtb(page, true);
        EXPECT_EQ(page.ope->topLevelItemCount(), 0) << row;
    }
    selectRow(page.table, 0);
    EXPECT_TRUE(page.down->S_Enabled());

    // The checks further down say that the note stays enabled, which would prove nothing if it had
    // been off from the start.
    ASSERT_TRUE(page.note->isEnabled());
    // The signal is raised directly, as a double click with the mouse would need a visible window
    // and a position.
    emit page.table->itemDoubleClicked(page.table->topLevelItem(0), 0);
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsTeamPairingGames), (QStringList{level, QStringLiteral("V1")}));
    EXPECT_FALSE(page.table->isEnabled());
    EXPECT_FALSE(dlg.LstVw_JSList->isEnabled());
    // The note is not locked by the request, so it is usable after it.
    EXPECT_TRUE(page.note->isEnabled());
    TKXZKCntUsVsTableInfo game;
    game.usvt_gmid = QStringLiteral("G1");
    game.usvt_usnick_1 = QStringLiteral("甲");
    game.usvt_usnick_2 = QStringLiteral("乙");
    // The answer names the level and the pairing it belongs to, the same two values as in the
    // request. The results dialog opens within this call, so the host's records can be read right
    // after it.
    dlg.ntRec_JsCtGrpVt_ClrUsVtInfo(level, QStringLiteral("V1"), {game});
    EXPECT_EQ(host.shownRows, 1);
    // The title uses the names stored in the pairing, hence 旧名 for group 301, whereas the table
    // shows the name from the directory.
    EXPECT_TRUE(host.shownTitle.contains(QStringLiteral("旧名【 一队 】 VS 西城棋社【 二队 】")));
    EXPECT_TRUE(page.table->isEnabled());
    EXPECT_TRUE(dlg.LstVw_JSList->isEnabled());
    EXPECT_TRUE(page.down->S_Enabled());
    EXPECT_TRUE(page.note->isEnabled());

    // An operation on the team table carries the pairing ids.
    dlg.moveVtb(page, true);
    page.choice->setCurrentIndex(2);
    dlg.BtnDo_GRPVtIfOpe();
    // The same layout as for personal pairings. The fourth field is empty because V1 has no remark
    // and no note was typed.
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsTeamPairingOpe),
              (QStringList{root, level, QString::number(page.ids[2]), QString(), QStringLiteral("V1")}));
    dlg.ntRec_JSGRPCnt_VtIfLstError(15030);
    EXPECT_EQ(host.messages.last(), QStringLiteral("错误 15030"));
    EXPECT_EQ(page.table->topLevelItemCount(), 3);

    // Without a level nothing is asked.
    const std::size_t before = host.sent.size();
    dlg.LstVw_CntLvList->clearSelection();
    dlg.doBtn_ReqJsCtGrpVtClrInfo();
    EXPECT_EQ(host.sent.size(), before);
}

// Page 8's second tab: the request, and one row per group score contest with
// the names of its groups from the directory (an unknown group stays empty).
TEST_F(LeagueManagement, GroupScoreRegistrationsListTheGroups) {
    TDlgZKCntMng dlg(*ctx, boxes, host);
    dlg.reLoad_ZkJSCntInfo();
    dlg.SBtn_GetGrpScrRgsClick();
    EXPECT_EQ(lastSent(TDlgZKCntMng::kTrsGroupScoreRegistrations), QStringList{QStringLiteral("0")});
    EXPECT_FALSE(dlg.SBtn_GetGrpScrRgs->S_Enabled());
    // Each entry is the game, the level and the groups. The levels 32, 31 and 33 show the texts
    // ending in 2, 1 and 3, and the rows keep the order of the answer.
    TZkGrpCtRgsInfo go{0, 32, {301, 302}};
    TZkGrpCtRgsInfo chess{1, 31, {302, 999}};
    TZkGrpCtRgsInfo none{2, 33, {}};
    dlg.dRec_GrpScrRgsList({go, chess, none});
    EXPECT_TRUE(dlg.SBtn_GetGrpScrRgs->S_Enabled());
    ASSERT_EQ(dlg.LstVw_GrpScrRgs->topLevelItemCount(), 3);
    EXPECT_EQ(column(dlg.LstVw_GrpScrRgs, 1), (QStringList{lang.text("ZKCNT_PSUNTLEV_2"), lang.text("ZKCNT_PSUNTLEV_1"),
                                                           lang.text("ZKCNT_PSUNTLEV_3")}));
    // An unknown group keeps its place: 999 adds an empty name, so the separator stays at the end.
    // A contest without groups gives an empty cell.
    EXPECT_EQ(column(dlg.LstVw_GrpScrRgs, 2),
              (QStringList{QStringLiteral("东城棋社 ; 西城棋社"), QStringLiteral("西城棋社 ; "), QString()}));
    // The game as its icon in a narrow first column, with no text.
    EXPECT_EQ(dlg.LstVw_GrpScrRgs->columnWidth(0), 30);
    for (int r = 0; r < 3; ++r) {
        const QTreeWidgetItem* row = dlg.LstVw_GrpScrRgs->topLevelItem(r);
        EXPECT_TRUE(row->text(0).isEmpty());
        // Row r holds game r in this answer, so the row number can stand for the game when the
        // expected colour is worked out.
        EXPECT_EQ(row->icon(0).pixmap(16, 16).toImage().pixel(8, 8), QColor::fromHsv(r * 60, 255, 230).rgb());
    }
    // A new answer replaces the rows.
    dlg.dRec_GrpScrRgsList({go});
    EXPECT_EQ(dlg.LstVw_GrpScrRgs->topLevelItemCount(), 1);
    // Both indexes count from 0: 7 is page 8, and 1 is its second tab.
    dlg.sel_Page(dlg.tsbtn_list[7]);
    dlg.PageControl1->setCurrentIndex(1);
    dlg.show();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(
        dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/leagueManagementGroupRegistrations.png")));
}

}  // namespace league_management_dialog_test
