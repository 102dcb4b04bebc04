// The contest tab of the main window logged in to the test peer: the score
// contest buttons through a registration, its refusal, a cancel and the
// timers that re-enable them; the money refresh; the hall's contest-game
// list filled from a new score-contest round; the game-over question.

#include "GoGameWindow.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormGroups.h"
#include "client/contest/dialogs/CDlgGrpCtRgsNt.h"
#include "client/contest/dialogs/CDlgZKCntMng.h"
#include "client/contest/dialogs/CDlgZKCntOpe.h"
#include "client/app/CZKMFormGroups.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/app/CZKMFormHall.h"
#include "client/app/CZKMFormHallChat.h"
#include "client/app/TFmZKArea.h"
#include "client/app/TFmZKAreaCsm.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"
#include "client/usercontest/dialogs/CDlgCmRtLmtGrp.h"
#include "client/usercontest/dialogs/CDlgCsmCtCrt.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "ModalAnswer.h"
#include "client/contest/CKXZKContestOBJ.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/controls/ImageControl.h"
#include "client/controls/WebPane.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/social/CKXUserGroup.h"
#include "client/social/TKXZKGroupListMng.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"
#include "TestPeer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QFontMetrics>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <QTabBar>

namespace main_window_contest_area_test {

namespace {

using net::SequenceBuilder;

// Fixture for the contest tab, run against a scripted peer that answers the login. Tests drive the
// window from two sides: a click sends a request over the socket, which is looked up with
// sentOps() after a wait, while receive() puts a server message straight into the window's
// dispatcher, so its effect can be checked on the next line. The remaining helpers set up the
// leagues, ladder games and hall pages that several tests start from.
class MainWindowContestAreaTest : public gowindow::GoWindowTest {
protected:
    // The peer has to be up before a test builds its window, because each test begins with
    // loggedIn(form) and stops there when the login yields nothing.
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
    // Hands the built message to the dispatcher directly instead of sending it through the peer.
    // The handlers have run when this returns, which is why the checks after it need no wait. It
    // wraps a sequence body; messages whose body is a bare integer or string, such as 4517 or
    // 3522, are built by hand in the tests.
    static void receive(TZKMForm& form, qint32 op, SequenceBuilder& body) {
        form.trsRoot().do_ReceiveTrs(TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, op, body.build())));
    }
    // A Go league (root) with one level a manager runs, as the server sends it at login.
    static void receiveManagedLeague(TZKMForm& form, const QString& root, const QString& level) {
        // One level record inside the list of levels: id, a flag, its text, 2 entrants, stage 2,
        // then a number and three flags. It ends there, without the list of pairings that other
        // tests append as a last element. The stage matters to the caller: the manager test moves
        // this level from 2 to 3.
        SequenceBuilder levels;
        levels.sequence(SequenceBuilder()
                            .string(level)
                            .boolean(true)
                            .string("第一级")
                            .integer(2)
                            .integer(2)
                            .integer(0)
                            .boolean(true)
                            .boolean(true)
                            .boolean(false));
        // The league record wraps the levels: root id, name, stage text, a flag, then the list.
        // Message 3561 is the one that creates a league, so the area holds both root and level
        // afterwards and get_ContestInfo(level) finds the level.
        SequenceBuilder league;
        league.string(root).string("秋季联赛").string("报名阶段").boolean(false).sequence(levels);
        receive(form, 3561, league);
    }
    // A user-created ladder contest listed by the area (unless not listed) with one game.
    static TKXZKGameInfo addLadderGame(TFmZKArea& area, const QString& id, bool listed = true) {
        // Leaving out this base record is the whole difference between a listed and an unlisted
        // contest. The game below is added in both cases, so a test can tell the effect of a
        // missing contest from that of a missing game.
        if (listed) {
            TKXZKContestInfo base;
            base.zkcnt_seqid = id;
            base.zkcnt_type = ZKCNT_TYPE_PSPLG;
            base.zkcnt_IsCsmCnt = true;
            area.ZKCnt_Mng.add_NewCsmCtBaseInfo(&base, false);
        }
        // The game id is the contest id with "~G" added, so contest "2~31~0~121~D" gets game
        // "2~31~0~121~D~G". Status 3 is a running game. The copy handed back lets the caller name
        // the game in messages without looking it up.
        TKXZKGameInfo game;
        game.zkgm_seqid = id + QStringLiteral("~G");
        game.zkgm_cntseqid = id;
        game.zkgm_cnttype = ZKCNT_TYPE_PSPLG;
        game.zkgm_status = 3;
        area.ZKCnt_Mng.add_OneGmInfo(&game);
        return game;
    }
    // The hall with its contest-game list and its contest pane in front.
    static void showContestPages(TZKMForm& form) {
        // The hall page is brought to the front first, then the room area is switched to the
        // contest games, then the fifth tab button opens the contest pane. Screenshots taken after
        // this show both parts laid out.
        form.PageControl_Main->setCurrentWidget(form.TabSheet_Hall);
        TFrameHall& hall = *form.hallFrame();
        hall.SBtn_HallRm_AllClick(hall.SBtn_HallRm_Cnt);
        hall.SBtn_TBSht[4]->OnClick();
    }
    // A Go league level L1 of root R1 that the own user may apply to.
    static void mayApplyToGoLevel(TFmZKArea& area) {
        // Puts the model into the state in which the Go knockout button can apply: the level is
        // known, the own Go state is 3 and the own league id is the level's parent, R1. It writes
        // the fields directly, with no server message, so a caller who needs the button's look to
        // follow has to set that itself.
        TKXZKContestInfo level;
        level.zkcnt_seqid = QStringLiteral("L1");
        level.zkcnt_prntseqid = QStringLiteral("R1");
        level.zkcnt_type = ZKCNT_TYPE_PSJS;
        level.zkcnt_chstype = 0;
        area.ZKCnt_Mng.add_NewJSContest(&level);
        area.ZKCnt_SelfPtPMng.jscnt_sts_go = 3;
        area.ZKCnt_SelfPtPMng.self_jscntid_go = QStringLiteral("R1");
    }
    // The operation numbers in the order the peer got them, repeats included, so a test can count
    // a second request of the same kind. The list is built anew at each call, which is what lets a
    // wait condition see requests that arrive later.
    QList<qint32> sentOps() const {
        QList<qint32> ops;
        for (const auto& r : peer.received()) ops << r.op;
        return ops;
    }
};

// Appends one number and four amounts given as text; the last amount is the one that becomes the
// own copper balance. It returns the same builder, so the fields that follow in a reply can be
// chained on.
SequenceBuilder& money(SequenceBuilder& b, const char* copper) {
    return b.integer(3).string("100").string("0").string("0").string(copper);
}

// Walks one button through its whole cycle, each step starting from the state the last one left:
// request 3551 and acceptance 3552 take the score state from 0 to 1, cancel 3553 and its answer
// 3554 bring it back to 0, and a second request refused with 4551 leaves it at 0 but turns the
// money check on. Steps can't be reordered without changing the expected counts and captions.
TEST_F(MainWindowContestAreaTest, RegisterRefuseCancelAndTheButtonTimers) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    EXPECT_EQ(area.parentWidget(), form.TabSheet_ZKArea);
    TKXImgGdiBitBtn* go = area.SBtn_AppCt_PS[0];
    TKXImgGdiBitBtn* chess = area.SBtn_AppCt_PS[1];
    EXPECT_EQ(go->Caption(), form.langTexts().text("ZKCNT_USAPPCT_PS_GO"));
    // Every button shows its game's picture, and the captions fit.
    for (const auto* b : area.SBtn_AppCt_PS) {
        EXPECT_FALSE(b->S_ShowPic().isNull()) << b->objectName().toStdString();
        // Measures the caption in the large font and adds the picture's width and 16 pixels for
        // the gaps. A longer translation or a wider picture that no longer fits fails here instead
        // of being cut off on screen.
        EXPECT_LE(QFontMetrics(form.uiContext().fonts.SFT_XBIG.font).horizontalAdvance(b->Caption()) +
                      b->S_ShowPic().width() + 16,
                  b->width())
            << b->objectName().toStdString();
    }
    for (const auto* b : area.SBtn_AppCtIn_JS) EXPECT_FALSE(b->S_ShowPic().isNull()) << b->objectName().toStdString();

    // The request disables only its own button until the reply.
    go->OnClick();
    // The click goes through a real connection, so the request reaches the peer a little later.
    // The wait ends as soon as 3551 is there and gives up after 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3551); }, 5000));
    EXPECT_FALSE(go->S_Enabled());
    EXPECT_TRUE(chess->S_Enabled());
    SequenceBuilder ok;
    // The amount 9876543210 is larger than 4294967295, the most 32 bits can hold, so the check of
    // omny_copp below fails if the balance is narrowed anywhere on its way from text to purse.
    money(ok.integer(0), "9876543210").boolean(false).integer(3).integer(1).integer(100).integer(40).integer(7);
    receive(form, 3552, ok);
    EXPECT_EQ(*area.ZKCnt_SelfPtPMng.scoreState(0), 1);
    EXPECT_EQ(form.USER_INFO->omny_copp, 9876543210LL);
    EXPECT_EQ(go->Caption(), form.langTexts().text("ZKCNT_USCANCELCT_GO"));
    // Acceptance alone does not free the button. It already carries the cancel caption but stays
    // disabled until 5000 ms have passed on the test's clock, which the next line moves forward
    // without any real waiting.
    EXPECT_FALSE(go->S_Enabled());
    clock.advance(5000);
    EXPECT_TRUE(go->S_Enabled());

    // The cancel: a balance of 0 is a balance.
    const bool chessEnabled = chess->S_Enabled();
    // The chess button's state is noted before the click rather than assumed, since this step is
    // about the cancel leaving it as it was, whatever that was.
    go->OnClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3553); }, 5000));
    EXPECT_FALSE(go->S_Enabled());
    EXPECT_EQ(chess->S_Enabled(), chessEnabled);
    SequenceBuilder cancelled;
    money(cancelled.integer(0), "0");
    receive(form, 3554, cancelled);
    // Unlike the acceptance, the answer to a cancel frees the button at once: no clock step stands
    // between the message and the check, and the caption is back to the registration text.
    EXPECT_EQ(*area.ZKCnt_SelfPtPMng.scoreState(0), 0);
    EXPECT_EQ(form.USER_INFO->omny_copp, 0);
    EXPECT_TRUE(go->S_Enabled());
    EXPECT_EQ(go->Caption(), form.langTexts().text("ZKCNT_USAPPCT_PS_GO"));

    // A refused registration shows the offer to buy money, gives the button
    // back and turns the money check on.
    go->OnClick();
    // Request 3551 was already sent once at the start, so waiting for "contains" would succeed
    // immediately. Counting to 2 waits for this second click's request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().count(3551) == 2; }, 5000));
    EXPECT_FALSE(go->S_Enabled());
    // The refusal carries a number and the code 15016. The effects checked next are three: the
    // button comes back, the money check is on for later clicks, and the score state stays 0
    // because nothing was registered.
    receive(form, 4551, SequenceBuilder().integer(0).integer(15016));
    EXPECT_TRUE(go->S_Enabled());
    EXPECT_TRUE(area.PsScr_AppChkMny);
    EXPECT_EQ(*area.ZKCnt_SelfPtPMng.scoreState(0), 0);
    // With the check on, the next click offers money first: 购买游戏币/取消.
    boxes.requests.clear();
    go->OnClick();
    // With PsScr_AppChkMny set, the click stops at the question. The list of requests was emptied
    // before it, so exactly one entry must be this question, and the count of 3551 stays at 2
    // because the registration does not go out.
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].okCaption + u'/' + boxes.requests[0].cancelCaption, QStringLiteral("购买游戏币/取消"));
    EXPECT_EQ(sentOps().count(3551), 2);

    form.PageControl_Main->setCurrentWidget(form.TabSheet_ZKArea);
    screenshot(area, "contest_area.png");
    screenshot(form, "contest_tab_main_window.png");
    // The area fills its page, not a block in a corner of it.
    EXPECT_EQ(area.size(), form.TabSheet_ZKArea->size());
    // The page's hidden tab leaves no mark on the tab bar: the hall's tab,
    // not the current one, has no active veil, and no caption shows outside
    // it (the frame's outline aside, in the bar's bottom rows).
    QTabBar* bar = form.PageControl_Main->tabBar();
    // The tab bar is drawn into a picture while the contest page is current, so that leftovers of
    // the hidden tab would show as dark pixels. The same bar is drawn again further down with the
    // hall current, for comparison.
    const QImage tabs = bar->grab().toImage();
    const QRect hall = bar->tabRect(0);
    ASSERT_FALSE(hall.isEmpty());
    // A hidden tab may report an empty rectangle or merely count as not visible; either is
    // accepted.
    EXPECT_TRUE(bar->tabRect(1).isEmpty() || !bar->isTabVisible(1));
    int marked = 0;
    // Counts dark pixels, those with a value below 90, outside the hall tab. The tab's rectangle
    // is widened by 2 pixels on each side so its own border is not counted, and the lowest 3 rows
    // are left out because the page frame's outline runs there.
    for (int y = 0; y < tabs.height() - 3; ++y)
        for (int x = 0; x < tabs.width(); ++x)
            if (!hall.adjusted(-2, -2, 2, 2).contains(x, y) && tabs.pixelColor(x, y).value() < 90) ++marked;
    EXPECT_EQ(marked, 0);
    form.PageControl_Main->setCurrentWidget(form.TabSheet_Hall);
    const QImage hallCurrent = bar->grab().toImage();
    // A point 3 pixels in from the tab's lower left corner lies on its background, away from the
    // caption. Comparing the same point in both pictures shows the veil: the current tab has to be
    // more than 15 steps lighter than when it was not current.
    const QPoint inside(hall.left() + 3, hall.bottom() - 3);
    EXPECT_GT(hallCurrent.pixelColor(inside).lightness(), tabs.pixelColor(inside).lightness() + 15);
    form.PageControl_Main->setCurrentWidget(form.TabSheet_ZKArea);
}

// Sends message 3005 several times to one purse and checks that gold, silver and copper each land
// in their own field. The rows build on each other, because an amount that can't be used leaves
// the former balance in place.
TEST_F(MainWindowContestAreaTest, ReceivedBalancesKeepEachMoneyInItsOwnSlot) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TKXGoUserInfo& self = *form.USER_INFO;
    // Diamonds are no part of the message. The 5 set here must survive every row, which shows that
    // no balance is written into the wrong slot.
    self.omny_dmd = 5;
    // Money received: giver, kind, amount, gold, silver, copper, commission.
    struct Case {
        const char* gold;
        const char* silver;
        const char* copper;
        qint64 goldAfter, silverAfter, copperAfter;
    };
    // The third row sends an empty gold and "abc" for copper and expects 0 for both, which are the
    // balances the second row left. The fourth row makes the rule plain: "x" for silver keeps the
    // 12 from the row before, while 40 and 30 are taken over. Negative amounts are ignored as
    // well, so the last row changes nothing. Moving a row changes what the next one has to expect.
    const Case cases[] = {{"7", "8", "9", 7, 8, 9},
                          {"0", "0", "0", 0, 0, 0},
                          {"", "12", "abc", 0, 12, 0},
                          {"40", "x", "30", 40, 12, 30},
                          {"-1", "-5", "-9999999999", 40, 12, 30}};
    for (const Case& c : cases) {
        // Rows share all their check lines, so the three texts are added to a failure message to
        // tell which row it was.
        SCOPED_TRACE(std::string(c.gold) + '/' + c.silver + '/' + c.copper);
        SequenceBuilder given;
        // Giver, kind and given amount are the same in each row; the new balances come from the
        // three texts after them, and the commission closes the record.
        given.string("u1002").integer(2).string("1").string(c.gold).string(c.silver).string(c.copper).string("0");
        receive(form, 3005, given);
        EXPECT_EQ(self.omny_gold, c.goldAfter);
        EXPECT_EQ(self.omny_silv, c.silverAfter);
        EXPECT_EQ(self.omny_copp, c.copperAfter);
        EXPECT_EQ(self.omny_dmd, 5);
    }
}

// Follows one score round from its arrival to the end of a game: message 3555 fills the lists and
// sets the own state, a finished game leads to the question about the next round, and 3557 changes
// the game's status. The screenshot part then checks how the list draws the same two games.
TEST_F(MainWindowContestAreaTest, ARoundFillsTheHallListAndTheGameOverAsksForTheNextRound) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    // Builds one game record: game id, room, then id, nick, score and two further numbers for each
    // of the two players, and last a flag, the status 3, -1 and an empty result. The player's id
    // serves as nick too, so either one can be looked for in the pane.
    const auto game = [](const char* gmid, qint32 room, const char* first, const char* second) {
        SequenceBuilder g;
        g.string(gmid)
            .integer(room)
            .string(first)
            .string(first)
            .integer(1500)
            .integer(86)
            .integer(0)
            .string(second)
            .string(second)
            .integer(1400)
            .integer(86)
            .integer(0)
            .boolean(true)
            .integer(3)
            .integer(-1)
            .string("");
        return g;
    };
    const char* contest = "2~x~0~5~7~D~T";
    // A round message: contest, round number 1, the list of games, and two lists that are empty
    // here but must be present because the fields are read by position.
    receive(form, 3555,
            SequenceBuilder()
                .string(contest)
                .integer(1)
                .sequence(SequenceBuilder()
                              .sequence(game("3~x~0~5~7~D~x~1~1", 700, "demo", "u1002"))
                              .sequence(game("3~x~0~5~7~D~x~1~2", 701, "u1001", "u1003")))
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder()));
    // Both games are listed, although the own user plays just in the first. That one game is
    // enough to move the own score state to 2 and to disable the registration button.
    EXPECT_EQ(area.ZKCnt_Mng.hallModel().rowCount(), 2);
    EXPECT_EQ(*area.ZKCnt_SelfPtPMng.scoreState(0), 2);
    EXPECT_FALSE(area.SBtn_AppCt_PS[0]->S_Enabled());
    EXPECT_EQ(form.hallFrame()->LstVw_GmInfoList_All->model()->rowCount(), 2);

    // A won game of round 1 asks for the next round; a draw asks nothing.
    boxes.shown.clear();
    // The last two arguments are the win and the draw. The game was won, so the text offering the
    // next round must be the one box shown.
    area.doMsg_CntGmOver(0, contest, "3~x~0~5~7~D~x~1~1", true, false);
    EXPECT_EQ(boxes.shown, QStringList{form.langTexts().text("ZKGMOV_RDYNXT")});
    // The list of boxes is not emptied in between, so a size that stays at 1 means the draw added
    // nothing.
    area.doMsg_CntGmOver(0, contest, "3~x~0~5~7~D~x~1~1", false, true);
    EXPECT_EQ(boxes.shown.size(), 1);
    // The game's status reaches the list.
    receive(form, 3557,
            SequenceBuilder().string(contest).string("3~x~0~5~7~D~x~1~1").integer(5).integer(1).string("B+R"));
    // The status is read back from the area's own record of the game, which 3557 reached through
    // the contest id and game id it carries.
    EXPECT_EQ(area.get_GameInfo("3~x~0~5~7~D~x~1~1")->zkgm_status, 5);
    // The round's standings are in the contest pane.
    EXPECT_TRUE(form.hallFrame()->WBSw_ZKCntTopInfo->toPlainText().contains("u1003"));
    showContestPages(form);
    screenshot(*form.hallFrame(), "contest_area_hall_games.png");
    // The game column shows the game's picture; the contest kind is not cut.
    QTreeView& list = *form.hallFrame()->LstVw_GmInfoList_All;
    // Column 2 is the game column. Its cell is drawn alone, and a valid rectangle is required
    // first since an empty one would give nothing to count.
    const QRect cell = list.visualRect(list.model()->index(0, 2));
    ASSERT_TRUE(cell.isValid());
    const QImage shot = list.viewport()->grab(cell).toImage();
    // The cell's corner pixel stands for the background. More than 10 pixels of another colour
    // mean that something is painted in the cell; its content is not compared with a certain
    // picture.
    const QColor blank = shot.pixelColor(0, 0);
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) marked += shot.pixelColor(x, y) != blank ? 1 : 0;
    EXPECT_GT(marked, 10);
    const QString kind = list.model()->index(0, 3).data().toString();
    EXPECT_FALSE(kind.isEmpty());
    // The text and the cell margins on both sides.
    EXPECT_LE(list.fontMetrics().horizontalAdvance(kind) + 6, list.header()->sectionSize(3));
}

// A contest room in the hall names its contest, not its game id, and its
// state follows the status changes of its game.
TEST_F(MainWindowContestAreaTest, AContestRoomInTheHallNamesItsContestAndFollowsItsGame) {
    // Covers both ways in which a contest room can get its line: room 700 belongs to a game the
    // area holds, room 701 to one it has never been told of. The status steps afterwards touch the
    // first and must leave the second alone.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    const char* contest = "2~x~0~5~7~D~T";
    const QString gameId = QStringLiteral("3~x~0~5~7~D~x~1~1");
    SequenceBuilder g;
    // Neither player is the own user, so the room's text can't depend on taking part. The bytes
    // made by toUtf8() live until the end of this whole chained statement, long enough for the
    // builder's call; a pointer kept beyond it would dangle.
    g.string(gameId.toUtf8().constData())
        .integer(700)
        .string("u1002")
        .string("u1002")
        .integer(1500)
        .integer(86)
        .integer(0)
        .string("u1003")
        .string("u1003")
        .integer(1400)
        .integer(86)
        .integer(0)
        .boolean(true)
        .integer(3)
        .integer(-1)
        .string("");
    receive(form, 3555,
            SequenceBuilder()
                .string(contest)
                .integer(1)
                .sequence(SequenceBuilder().sequence(g))
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder()));
    ASSERT_NE(area.get_GameInfo(gameId), nullptr);
    TFrameHall& hall = *form.hallFrame();
    // Adds a room of type 11, a contest room, in status 1, tied to its game by room_zkcnt_gmid
    // alone. That id is all the hall has to find the game's contest.
    const auto addRoom = [&](qint32 number, const QString& game) {
        TKXGoRoomInfo room;
        room.room_num = number;
        room.room_type = 11;
        room.room_status = 1;
        room.room_zkcnt_gmid = game;
        hall.roomAll_Add(&room, false);
    };
    // No message has named this game, so the hall can't name a contest for it. The line then falls
    // back to the text get_GmShowStr() makes of the id, which must not show the raw id with its
    // "~" separators.
    const QString unknownGame = QStringLiteral("3~x~0~5~7~D~x~2~4");
    addRoom(700, gameId);
    addRoom(701, unknownGame);
    QAbstractItemModel& rooms = *hall.ListView_RmInfo_All->model();
    // Finds a room by the number shown in column 0, because the row may change with the list's
    // order. -1 stands for a room that is not listed.
    const auto rowOf = [&](qint32 number) {
        for (int r = 0; r < rooms.rowCount(); ++r)
            if (rooms.index(r, 0).data().toString() == QString::number(number)) return r;
        return -1;
    };
    // Column 9 holds the contest line. It only has to begin with the contest kind's text, so what
    // follows it may vary.
    const QString line = rooms.index(rowOf(700), 9).data().toString();
    EXPECT_TRUE(line.startsWith(form.langTexts().text("ZKCNT_PSCAP"))) << line.toStdString();
    EXPECT_EQ(rooms.index(rowOf(701), 9).data().toString(), TKXZKGameInfo::get_GmShowStr(unknownGame));
    EXPECT_FALSE(TKXZKGameInfo::get_GmShowStr(unknownGame).contains(QLatin1Char('~')));

    // Game status 3 is a running room, 4 a paused one, any other an ended one.
    const qint32 steps[][2] = {{3, 1}, {4, 3}, {5, 4}};
    for (const auto& step : steps) {
        receive(form, 3557,
                SequenceBuilder()
                    .string(contest)
                    .string(gameId.toUtf8().constData())
                    .integer(step[0])
                    .integer(1)
                    .string("B+R"));
        // The room is looked up again after each message instead of being kept as a pointer. Its
        // record and the text shown in column 8 are checked separately, since the record could
        // change without the list being refreshed.
        ASSERT_NE(hall.get_RoomInfo_InAll(700), nullptr);
        EXPECT_EQ(hall.get_RoomInfo_InAll(700)->room_status, step[1]) << step[0];
        EXPECT_EQ(rooms.index(rowOf(700), 8).data().toString(),
                  hall.get_RoomInfo_InAll(700)->get_RMShowString_Status());
    }
    // After all three steps the other room still has its first status, as none of the messages
    // named its game.
    EXPECT_EQ(hall.get_RoomInfo_InAll(701)->room_status, 1);
}

// A new contest game redraws its hall room; games removed before play
// leave their rooms marked as such, games removed after play do not.
TEST_F(MainWindowContestAreaTest, GamesRemovedBeforePlayMarkTheirHallRooms) {
    // The rooms come first and the games later, the order that shows whether the hall refreshes a
    // line it has already drawn. Then one game is removed before play and the other after it, and
    // only the first room may change.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    TFrameHall& hall = *form.hallFrame();
    const QString contest = QStringLiteral("2~x~0~5~7~E~T");
    const QString ids[] = {QStringLiteral("3~x~0~5~7~E~x~1~1"), QStringLiteral("3~x~0~5~7~E~x~1~2")};
    constexpr qint32 kFirstRoom = 730;
    QAbstractItemModel& rooms = *hall.ListView_RmInfo_All->model();
    // A missing room yields the text "(no row)", which can't be mistaken for an empty line, so a
    // failed comparison tells at once whether the row or its text was wrong.
    const auto line = [&](qint32 number) {
        for (int r = 0; r < rooms.rowCount(); ++r)
            if (rooms.index(r, 0).data().toString() == QString::number(number))
                return rooms.index(r, 9).data().toString();
        return QStringLiteral("(no row)");
    };
    std::vector<TKXZKGameInfo> games;
    for (qint32 i = 0; i < 2; ++i) {
        TKXGoRoomInfo room;
        room.room_num = kFirstRoom + i;
        room.room_type = 11;
        room.room_status = 1;
        room.room_zkcnt_gmid = ids[i];
        hall.roomAll_Add(&room, false);
        // At this point the area knows neither game, so the line is the plain text made from the
        // id. The later check that it differs is meaningful because of this one.
        ASSERT_EQ(line(kFirstRoom + i), TKXZKGameInfo::get_GmShowStr(ids[i]));
        TKXZKGameInfo game;
        game.zkgm_seqid = ids[i];
        game.zkgm_cntseqid = contest;
        game.zkgm_rmid = kFirstRoom + i;
        games.push_back(game);
    }
    // Both games arrive in one call. Each carries its room number, which leads the area to the
    // room whose line has to be drawn again.
    area.dRec_JSPSCnt_NewCntGame(games);
    for (qint32 i = 0; i < 2; ++i) {
        // Two checks for one line: it no longer is the fallback text, and it equals what the hall
        // side computes for that game now.
        EXPECT_NE(line(kFirstRoom + i), TKXZKGameInfo::get_GmShowStr(ids[i])) << i;
        EXPECT_EQ(line(kFirstRoom + i), form.hallSide().contestGameLine(ids[i])) << i;
    }

    // The third argument tells whether the games go before play. The first call has it true and
    // must mark room 730; the second has it false, and room 731 keeps its status 1 and stays
    // unmarked.
    area.dRec_JSPSCnt_CntGmDel(QString(), contest, true, {ids[0]});
    area.dRec_JSPSCnt_CntGmDel(QString(), contest, false, {ids[1]});
    const TKXGoRoomInfo* removed = hall.get_RoomInfo_InAll(kFirstRoom);
    const TKXGoRoomInfo* played = hall.get_RoomInfo_InAll(kFirstRoom + 1);
    ASSERT_TRUE(removed && played);
    EXPECT_TRUE(removed->is_delpreang);
    // Status 4 is an ended room, the same value that a finished game leads to; the flag
    // is_delpreang is what tells the two apart and gives the room its own text in column 9.
    EXPECT_EQ(removed->room_status, 4);
    EXPECT_EQ(line(kFirstRoom), form.langTexts().text("ZKCNT_OPE_GMRMDELPREANG"));
    EXPECT_FALSE(played->is_delpreang);
    EXPECT_EQ(played->room_status, 1);
}

// A group score round: its pairings' games go into the hall's contest-game
// list and the pairings into the contest pane; the contest takes the round
// and whether it goes on.
TEST_F(MainWindowContestAreaTest, AGroupRoundFillsTheListAndTheContestPane) {
    // One pairing of two groups with two games is sent as round 2, then an empty round 3 for the
    // same contest. The first message has to fill the game list and the pane, the second has to
    // change the round and the flag of the contest already held.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    // The same record as for a personal score game, except that the last number of each player is
    // his group: 412 for the first side and 530 for the second, matching the groups of the pairing
    // below.
    const auto game = [](const char* gmid, qint32 room, const char* first, const char* second) {
        SequenceBuilder g;
        g.string(gmid)
            .integer(room)
            .string(first)
            .string(first)
            .integer(1500)
            .integer(86)
            .integer(412)
            .string(second)
            .string(second)
            .integer(1400)
            .integer(86)
            .integer(530)
            .boolean(true)
            .integer(3)
            .integer(-1)
            .string("");
        return g;
    };
    const char* contest = "2~x~0~31~7~D~T";
    // A pairing names both sides in the same way: group number, group name, branch number, branch
    // name. Then follow a number and the list of its games, so the games travel inside their
    // pairing rather than beside it.
    SequenceBuilder pairing;
    pairing.string("p1")
        .integer(412)
        .string("松风棋社")
        .integer(3)
        .string("东院")
        .integer(530)
        .string("临江棋社")
        .integer(1)
        .string("北院")
        .integer(0)
        .sequence(SequenceBuilder()
                      .sequence(game("3~x~0~31~7~D~x~1~1", 710, "demo", "u1002"))
                      .sequence(game("3~x~0~31~7~D~x~1~2", 711, "u1001", "u1003")));
    receive(form, 3575,
            SequenceBuilder()
                .string(contest)
                .integer(2)
                .boolean(true)
                .sequence(SequenceBuilder().sequence(pairing))
                .sequence(SequenceBuilder()));
    EXPECT_EQ(form.hallFrame()->LstVw_GmInfoList_All->model()->rowCount(), 2);
    // The pointer is kept on purpose and read again after the next message. This fails if the area
    // swaps the contest's record for a new one instead of updating it, which other holders of the
    // pointer rely on too.
    const TKXZKContestInfo* held = area.get_ContestInfo(contest);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->zkcnt_CtRound, 2);
    EXPECT_TRUE(held->zkcnt_ctn_Isactive);
    const QString pane = form.hallFrame()->WBSw_ZKCntTopInfo->toPlainText();
    for (const char* name : {"松风棋社", "临江棋社", "东院", "北院"}) EXPECT_TRUE(pane.contains(name)) << name;
    // The next round message of the same contest updates the held record.
    receive(form, 3575,
            SequenceBuilder()
                .string(contest)
                .integer(3)
                .boolean(false)
                .sequence(SequenceBuilder())
                .sequence(SequenceBuilder()));
    // The empty lists of pairings do not keep the message from being used: the round moves from 2
    // to 3 and the flag for going on is cleared.
    EXPECT_EQ(held->zkcnt_CtRound, 3);
    EXPECT_FALSE(held->zkcnt_ctn_Isactive);
    showContestPages(form);
    screenshot(*form.hallFrame(), "contest_area_group_round.png");
}

}  // namespace

// The Go knockout button applies, becomes the ready button on acceptance,
// waits while ready, and is enabled again on a refusal.
TEST_F(MainWindowContestAreaTest, KnockoutButtonAppliesAndReadies) {
    // The own Go state shows the way: 3 may apply, 4 accepted, 1 ready. The server messages set
    // the state, and the button follows from it.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    TKXImgGdiBitBtn* go = area.SBtn_AppCtIn_JS[0];
    mayApplyToGoLevel(area);

    // The request takes its league and level from the model, which mayApplyToGoLevel() has filled
    // just before. The button is disabled while the answer is out, so a second click can't apply
    // twice.
    go->OnClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3519); }, 5000));
    EXPECT_FALSE(go->S_Enabled());
    // Acceptance names root and level. Besides the state it must create the own participation
    // entry for L1, which the later messages for this level refer to.
    receive(form, 3520, SequenceBuilder().string("R1").string("L1"));
    EXPECT_EQ(area.ZKCnt_SelfPtPMng.jscnt_sts_go, 4);
    ASSERT_NE(area.ZKCnt_SelfPtPMng.get_JsCntInfo("L1"), nullptr);

    // The body of 3522 is a bare text and no sequence, so receive() can't build it. After it the
    // user is ready and the button stays disabled until a game or a refusal comes.
    form.trsRoot().do_ReceiveTrs(TKXGONETSERMessage(
        TKXGONETUtils::crt_Msg(1, 3522, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("L1")))));
    EXPECT_EQ(area.ZKCnt_SelfPtPMng.jscnt_sts_go, 1);
    EXPECT_FALSE(go->S_Enabled());

    // The refusal of getting ready names the level and a code, and it gives the button back so
    // that the user can try again.
    receive(form, 4523, SequenceBuilder().string("L1").integer(15002));
    EXPECT_TRUE(go->S_Enabled());
}

// The contests at login: a running score game registers its player, the
// own league standing lets him get ready at once, and the leagues and the
// user-created contests are in the contest pane.
TEST_F(MainWindowContestAreaTest, TheContestsAtLoginSetTheOwnStateAndThePane) {
    // Message 3581 carries everything about contests that a fresh login needs. The test fills four
    // of its lists and checks that each one reaches its place: the own score state, the knockout
    // button, the participation entry and the pane.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    const char* root = "1~9~0~1~2026~1~2026-01-01";
    const char* level = "2~9~0~21~2026-01-01";
    // The own user, demo, is a player of this running game. That alone must set his score state to
    // 2, without any registration in this session.
    SequenceBuilder game;
    game.string("3~x~0~5~7~D~x~1~1")
        .integer(700)
        .string("demo")
        .string("demo")
        .integer(1500)
        .integer(86)
        .integer(0)
        .string("u1002")
        .string("u1002")
        .integer(1400)
        .integer(86)
        .integer(0)
        .boolean(true)
        .integer(3)
        .integer(-1)
        .string("");
    // The same shape as the body of a round message, so a contest told at login and one told later
    // can be read alike.
    SequenceBuilder score;
    score.string("2~x~0~5~7~D~T")
        .integer(1)
        .sequence(SequenceBuilder().sequence(game))
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder());
    // Here the second number after the text is the stage, 3, and the record ends with an empty
    // list of pairings.
    SequenceBuilder levelRecord;
    levelRecord.string(level)
        .boolean(true)
        .string("第一级")
        .integer(2)
        .integer(3)
        .integer(0)
        .boolean(true)
        .boolean(true)
        .boolean(true)
        .sequence(SequenceBuilder());
    SequenceBuilder league;
    league.string(root)
        .string("春季联赛")
        .string("第一阶段")
        .boolean(false)
        .sequence(SequenceBuilder().sequence(levelRecord));
    // The own standing names root, level, user and nick, then nine numbers, a flag and one more
    // number. The 2 in eighth place is the score read back as cuser_ctscr at the end; no other
    // number here is 2, so a field read from the wrong place would show.
    SequenceBuilder standing;
    standing.string(root)
        .string(level)
        .string("demo")
        .string("demo")
        .integer(0)
        .integer(1)
        .integer(0)
        .integer(0)
        .integer(1)
        .integer(0)
        .integer(0)
        .integer(2)
        .integer(1)
        .boolean(true)
        .integer(0);
    // A user-created contest in its short form: id, owner, name, kind and a number. This is enough
    // to list it in the pane; its details are not part of the login.
    SequenceBuilder userContest;
    userContest.string("2~7~0~16~u1002~2026-12-15~20:00")
        .string("u1002")
        .string("周末擂台")
        .integer(ZKCNT_TYPE_PSPLG)
        .integer(0);
    // Wraps a single record into a list, since each part of the message is a list even when it has
    // one entry. It takes a reference that is not const, so the record must be a named builder and
    // not a temporary.
    const auto one = [](SequenceBuilder& record) {
        SequenceBuilder list;
        list.sequence(record);
        return list;
    };
    SequenceBuilder body;
    // Nine lists whose meaning comes from their position: score contests first, leagues third,
    // standings seventh, user-created contests eighth. The empty ones hold the places of the
    // others; leaving one out would shift all that follow.
    body.sequence(one(score))
        .sequence(SequenceBuilder())
        .sequence(one(league))
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder())
        .sequence(one(standing))
        .sequence(one(userContest))
        .sequence(SequenceBuilder());
    receive(form, 3581, body);

    EXPECT_EQ(*area.ZKCnt_SelfPtPMng.scoreState(0), 2);
    EXPECT_FALSE(area.SBtn_AppCt_PS[0]->S_Enabled());
    // The standing puts the Go state at 4, the same as after an accepted application, so the
    // button is enabled and already shows the caption for getting ready.
    EXPECT_EQ(area.ZKCnt_SelfPtPMng.jscnt_sts_go, 4);
    EXPECT_TRUE(area.SBtn_AppCtIn_JS[0]->S_Enabled());
    EXPECT_EQ(area.SBtn_AppCtIn_JS[0]->Caption(), form.langTexts().text("ZKCNT_USAPPCTGM_JS_GO"));
    ASSERT_NE(area.ZKCnt_SelfPtPMng.get_JsCntInfo(QLatin1String(level)), nullptr);
    EXPECT_EQ(area.ZKCnt_SelfPtPMng.get_JsCntInfo(QLatin1String(level))->cuser_ctscr, 2);
    EXPECT_NE(area.get_ContestInfo(QLatin1String(root)), nullptr);
    const QString pane = form.hallFrame()->WBSw_ZKCntTopInfo->toPlainText();
    for (const char* shown : {"春季联赛", "第一阶段", "周末擂台", "u1002"})
        EXPECT_TRUE(pane.contains(QString::fromUtf8(shown))) << shown;
}

// A league created, its texts rewritten and a level updated: each shows
// the league anew in the contest pane.
TEST_F(MainWindowContestAreaTest, ALeagueCreatedRewrittenOrUpdatedIsShownInTheContestPane) {
    // Three messages change one league in turn, and the pane is checked after each. The level
    // keeps its id throughout, so each change has to find the record made by the first.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    const char* root = "1~9~0~1~2026~1~2026-01-01";
    const char* level = "2~9~0~21~2026-01-01";
    // One builder for the level record in both its uses: inside the league's list at creation, and
    // alone as the body of the update. The text and the number of entrants are what varies.
    const auto levelRecord = [&](const char* info, qint32 entrants) {
        SequenceBuilder record;
        record.string(level)
            .boolean(true)
            .string(info)
            .integer(entrants)
            .integer(2)
            .integer(0)
            .boolean(true)
            .boolean(true)
            .boolean(false)
            .sequence(SequenceBuilder());
        return record;
    };
    // The pane is read afresh at each check, because the contest text is written again with every
    // change.
    const auto pane = [&] { return form.hallFrame()->WBSw_ZKCntTopInfo->toPlainText(); };
    SequenceBuilder levels;
    levels.sequence(levelRecord("第一级", 0));
    SequenceBuilder created;
    created.string(root).string("春季联赛").string("报名阶段").boolean(false).sequence(levels);
    receive(form, 3561, created);
    EXPECT_TRUE(pane().contains(QStringLiteral("春季联赛"))) << pane().toStdString();
    // Root and level say what is rewritten; the three texts are the league's name, the stage text
    // and the level's text, in this order.
    SequenceBuilder texts;
    texts.string(root).string(level).string("秋季联赛").string("预选赛阶段").string("高段组");
    receive(form, 3512, texts);
    EXPECT_TRUE(pane().contains(QStringLiteral("秋季联赛"))) << pane().toStdString();
    EXPECT_TRUE(pane().contains(QStringLiteral("预选赛阶段"))) << pane().toStdString();
    // The update carries the level record alone, without the league's id. The area therefore has
    // to find the league through the level it already holds.
    SequenceBuilder updated = levelRecord("高段组（已满）", 2);
    receive(form, 3588, updated);
    EXPECT_TRUE(pane().contains(QStringLiteral("高段组（已满）"))) << pane().toStdString();
}

// Requests that could not go out tell the connection's error, not a
// function that is not open yet.
TEST_F(MainWindowContestAreaTest, ARequestThatCouldNotGoOutShowsTheConnectionError) {
    // The connection is closed after the login, so the window is complete and only sending fails.
    // Two different senders, the knockout button and a diagram for the hall, must report the same
    // error.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    TKXImgGdiBitBtn* go = area.SBtn_AppCtIn_JS[0];
    mayApplyToGoLevel(area);
    // The helper sets only the model, so the button is enabled by hand. That gives the check after
    // the click its meaning: with no request out, no answer will ever free the button, so a failed
    // send must not leave it disabled.
    go->setS_Enabled(true);
    form.connection().closeNormalSocket();
    const QString error = form.langTexts().text(QStringLiteral("ERR_CONNECT"));

    boxes.shown.clear();
    go->OnClick();
    EXPECT_EQ(boxes.shown, QStringList{error});
    EXPECT_TRUE(go->S_Enabled());

    boxes.shown.clear();
    // Permission for the hall's chat is set first, so that the missing connection and not a
    // refused permission is what the diagram meets.
    form.IS_CanChatAll = true;
    TKXOrvanSmcDgm diagram;
    diagram.sdgm_usid = QStringLiteral("u1001");
    form.goWatch().dSnd_HGpSmcDgm(-1, diagram);
    EXPECT_EQ(boxes.shown, QStringList{error});
}

// A user-created contest's link in the hall chat asks for its details, which
// open its information dialog; an unknown contest asks nothing.
TEST_F(MainWindowContestAreaTest, AContestLinkInTheHallChatAsksForTheContestsDetails) {
    // The area holds only the base record of the contest and not its details, so opening the link
    // has to ask the server for them.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    TKXZKContestInfo base;
    base.zkcnt_seqid = QStringLiteral("2~7~0~121~D");
    base.zkcnt_type = ZKCNT_TYPE_PSPLG;
    base.zkcnt_IsCsmCnt = true;
    area.ZKCnt_Mng.add_NewCsmCtBaseInfo(&base, false);

    // Counts the requests whose body contains the contest's id, whatever their operation. The two
    // ids differ in their second part, 7 against 9, so neither can be counted for the other.
    const auto asked = [&](const QString& id) {
        qsizetype n = 0;
        for (const auto& r : peer.received()) n += r.body.contains(id.toUtf8()) ? 1 : 0;
        return n;
    };
    // The unknown contest is tried first. Both would use the same connection, so once the request
    // for the known one has arrived, one sent earlier would have arrived too, and the count of 0
    // needs no further wait.
    form.hallChat()->showCsmContest(QStringLiteral("2~9~0~121~D"));
    form.hallChat()->showCsmContest(base.zkcnt_seqid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked(base.zkcnt_seqid) == 1; }, 5000));
    EXPECT_EQ(asked(QStringLiteral("2~9~0~121~D")), 0);
}

// The hall's registration list follows the whole report and the single
// updates: most registrations first, an update rewrites its row in place.
TEST_F(MainWindowContestAreaTest, RegistrationReportsFillTheHallsStatusList) {
    // Sends a full report (3601) and then single updates (3602), and reads the list column by
    // column. Sorting, texts and limits are all checked through the view's model.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    // Appends one entry and returns the list, so calls can be nested. The innermost call adds
    // first: the nested line below sends ids 7, 1003 and 31 in that order.
    const auto entry = [](SequenceBuilder& list, qint32 id, qint32 registered, qint32 limit) -> SequenceBuilder& {
        return list.sequence(SequenceBuilder().integer(id).integer(registered).integer(limit));
    };
    SequenceBuilder list;
    entry(entry(entry(list, 7, 3, 8), 1003, 6, 8), 31, 2, 4);
    receive(form, 3601, list);
    QTreeView& view = *form.hallFrame()->LstVw_RgsIf_All;
    ASSERT_NE(view.model(), nullptr);
    const auto column = [&view](int c) {
        QStringList cells;
        for (int r = 0; r < view.model()->rowCount(); ++r) cells << view.model()->index(r, c).data().toString();
        return cells;
    };
    // The entries were sent with 3, 6 and 2 registrations; the list has to show 6, 3, 2. So row 0
    // is id 1003, row 1 is id 7 and row 2 is id 31, which the text checks below rely on.
    EXPECT_EQ(column(4), (QStringList{"6", "3", "2"}));
    EXPECT_EQ(column(3).value(2), form.langTexts().text("ZKCNT_PSUNTLEV_1"));
    EXPECT_EQ(column(1).value(0), form.langTexts().text("ZKCNT_PSCAP"));
    // The width of all columns is taken while the three rows of the first report are shown, and is
    // compared at the very end with the visible width, once the page is in front and laid out.
    int used = 0;
    for (int c = 0; c < view.model()->columnCount(); ++c) used += view.header()->sectionSize(c);
    // Id 31 goes from 2 of 4 to 7 of 8. There are still three rows, so the entry was replaced and
    // not added, and it has moved from the last place to the first, with its limit in column 5 now
    // 8.
    receive(form, 3602, SequenceBuilder().integer(31).integer(7).integer(8));
    EXPECT_EQ(column(4), (QStringList{"7", "6", "3"}));
    EXPECT_EQ(column(5).value(0), QStringLiteral("8"));
    // One place left in a personal level: the hall is told.
    receive(form, 3602, SequenceBuilder().integer(1003).integer(7).integer(8));
    // Id 1003 now has 7 of 8 places taken. The notice is waited for because the hall's text pane
    // need not show it before the message call returns.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.hallFrame()->WBsw_HallInfo->toPlainText().contains(QStringLiteral("只差一人")); }, 2000));
    form.PageControl_Main->setCurrentWidget(form.TabSheet_Hall);
    form.hallFrame()->SBtn_TBSht[1]->OnClick();
    screenshot(*form.hallFrame(), "hall_registration_status.png");
    EXPECT_LE(used, view.viewport()->width());
}

// The hall's user-created contest list fits columns 5 to 7 to its width:
// above the least width of its form, columns 5 and 7 take what the others
// leave (the wide form sets column 6 to 96).
TEST_F(MainWindowContestAreaTest, TheUserContestListFitsItsColumnsToItsWidth) {
    // The list adapts when its size changes, so it must really be on screen: the hall page and its
    // tab are opened, the form is shown, and visibility is asserted before measuring.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    form.PageControl_Main->setCurrentWidget(form.TabSheet_Hall);
    TFrameHall& hall = *form.hallFrame();
    hall.SBtn_TBSht[3]->OnClick();
    form.show();
    QTreeView& view = *hall.LstVw_CsmCnt_All;
    ASSERT_TRUE(view.isVisible());
    for (const int width : {1200, 1500}) {
        view.resize(width, view.height());
        const QHeaderView& header = *view.header();
        // The width 96 of column 6 tells which of the two layouts is in force, so the test needs
        // no knowledge of the limit at which they change.
        const bool wide = header.sectionSize(6) == 96;
        // At width 1200 columns 5 and 7 together must take 814 in the wide layout, or 854 in the
        // other; at 1500 it is 1114 or 1154. The fixed part, 386 or 346, belongs to the other
        // columns.
        EXPECT_EQ(header.sectionSize(5) + header.sectionSize(7), width - (wide ? 386 : 346)) << width;
    }
}

// A game of a user-created contest changes its status: the contest's
// current pairing of that game takes the result. A contest the area does
// not list leaves its pairing alone.
TEST_F(MainWindowContestAreaTest, AUserCreatedContestsGameStatusReachesItsPairing) {
    // Runs the same message against two contests that differ in one point, whether the area lists
    // them. Both have a game and a detail with a pairing, so the missing base record is what must
    // stop the result.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed");
        const QString id = QStringLiteral("2~%1~0~121~D").arg(listed ? 31 : 32);
        const TKXZKGameInfo game = addLadderGame(area, id, listed);
        // The detail is stored for the unlisted contest too. Its current pairing names the game in
        // status 3 with no result yet, which is what the message should or should not overwrite.
        TKXZKCsmCntClrInfo detail;
        detail.zkcsmct_seqid = id;
        detail.zkcsmct_cttype = ZKCNT_TYPE_PSPLG;
        TKXZKCntUsVsTableInfo pairing;
        pairing.usvt_gmid = game.zkgm_seqid;
        pairing.usvt_gmstus = 3;
        pairing.usvt_usid_1 = QStringLiteral("u1002");
        pairing.usvt_usid_2 = QStringLiteral("u1003");
        detail.zkcsmct_nowvtlist = {pairing};
        area.ZKCnt_Mng.add_OneCsmCntClrInfo(&detail);

        SequenceBuilder body;
        body.string(id.toUtf8().constData())
            .string(game.zkgm_seqid.toUtf8().constData())
            .integer(5)
            .integer(2)
            .string("W+R");
        receive(form, 3557, body);
        // This pointer into the store is used again after the second message below, so the status
        // has to be written into the held detail.
        const TKXZKCsmCntClrInfo* held = area.ZKCnt_Mng.get_CsmCntClrInfo(id);
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->zkcsmct_nowvtlist.size(), 1);
        EXPECT_EQ(held->zkcsmct_nowvtlist[0].usvt_gmstus, listed ? 5 : 3);
        // For the unlisted contest the expected winner is the pairing's own starting value, which
        // means untouched.
        EXPECT_EQ(held->zkcsmct_nowvtlist[0].usvt_winner, listed ? 2 : pairing.usvt_winner);
        EXPECT_EQ(area.get_GameInfo(game.zkgm_seqid)->zkgm_status, listed ? 5 : 3);
        if (!listed) continue;
        // Any status reaches the pairing, -1 too.
        SequenceBuilder none;
        // The second message goes to the listed contest alone. A status of -1 with winner 1 must
        // be taken over as it is and not be read as "no change".
        none.string(id.toUtf8().constData())
            .string(game.zkgm_seqid.toUtf8().constData())
            .integer(-1)
            .integer(1)
            .string("");
        receive(form, 3557, none);
        EXPECT_EQ(held->zkcsmct_nowvtlist[0].usvt_gmstus, -1);
        EXPECT_EQ(held->zkcsmct_nowvtlist[0].usvt_winner, 1);
    }
}

// A game of a ladder contest ends: a win or a loss asks whether to get ready
// for the next game while the playing stage is active and the user's ready
// status allows it; a draw, a stopped stage, a contest without its detail or
// a refusal sends nothing.
TEST_F(MainWindowContestAreaTest, LadderGameOverAsksToGetReadyForTheNextGame) {
    // Drives the end of a game through a table: what happened, what state the contest is in, how
    // the question is answered, and whether request 3863 goes out. The question and the request
    // are checked apart, because a declined question is shown and still sends nothing.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    struct Case {
        const char* name;
        bool iswin;
        bool isstdoff;
        bool detail;
        bool active;
        int answer;
        const char* asked;  // the question's text key; null: no question
        bool sent;
    };
    // The last two rows repeat the won game with one condition removed each, the active stage or
    // the contest's detail. As their answer would be 1, the missing request comes from the missing
    // question and not from a refusal.
    const Case cases[] = {
        {"won", true, false, true, true, 1, "ZKGM_MOGM_WIN", true},
        {"lost", false, false, true, true, 1, "ZKGM_MOGM_LOSS", true},
        {"declined", true, false, true, true, 0, "ZKGM_MOGM_WIN", false},
        {"drawn", false, true, true, true, 1, nullptr, false},
        {"stage stopped", true, false, true, false, 1, nullptr, false},
        {"no detail", true, false, false, true, 1, nullptr, false},
    };
    int contestNo = 0;
    for (const Case& c : cases) {
        // Each row gets a contest of its own, so a ready state or detail left by an earlier row
        // can't decide a later one.
        const QString id = QStringLiteral("2~%1~0~121~D").arg(++contestNo);
        const TKXZKGameInfo game = addLadderGame(area, id);
        if (c.detail) {
            TKXZKCsmCntClrInfo detail;
            detail.zkcsmct_seqid = id;
            detail.zkcsmct_cttype = ZKCNT_TYPE_PSPLG;
            detail.zkcsmct_nowstage = usercontest::kStagePlaying;
            detail.zkcsmct_stgisactive = c.active;
            area.ZKCnt_Mng.add_OneCsmCntClrInfo(&detail);
        }
        boxes.shown.clear();
        boxes.requests.clear();
        // The answer refers to the current row, so it is valid only within this pass of the loop;
        // it is set again for each row and cleared after the last, before anything else could ask.
        boxes.answerOf = [&c](const TKXQueryRequest&) { return c.answer; };
        // Earlier rows may have sent the same request, so the checks compare with this number
        // instead of expecting 0 or 1.
        const qsizetype before = sentOps().count(3863);
        EXPECT_TRUE(area.doMsg_CntGmOver(0, id, game.zkgm_seqid, c.iswin, c.isstdoff).isEmpty()) << c.name;
        if (c.asked) {
            // The question must come once, and the time of 20 and both captions belong to it, so a
            // change in any of them is noticed here.
            ASSERT_EQ(boxes.requests.size(), 1) << c.name;
            const TKXQueryRequest& asked = boxes.requests[0];
            EXPECT_EQ(asked.text, form.langTexts().text(QLatin1String(c.asked))) << c.name;
            EXPECT_EQ(asked.showTime, 20) << c.name;
            EXPECT_EQ(asked.okCaption, form.langTexts().text("CAP_GMRDY")) << c.name;
            EXPECT_EQ(asked.cancelCaption, form.langTexts().text("ZKGMOV_CNPZKS_NO")) << c.name;
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty()) << c.name;
        }
        if (c.sent) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().count(3863) == before + 1; }, 5000)) << c.name;
            const auto& frames = peer.received();
            // Searches from the end, since requests of earlier rows are still in the list. The
            // latest 3863 must name this row's contest.
            const auto last = std::find_if(frames.rbegin(), frames.rend(), [](const auto& r) { return r.op == 3863; });
            ASSERT_NE(last, frames.rend());
            EXPECT_TRUE(last->body.contains(id.toUtf8())) << c.name;
        } else {
            // There is nothing to wait for when no request is expected, so a short pause gives a
            // wrong one the chance to arrive before the count is compared.
            QTest::qWait(50);
            EXPECT_EQ(sentOps().count(3863), before) << c.name;
        }
    }
    boxes.answerOf = nullptr;
}

namespace {

// A Go knockout level with a parent id made from its own, so "L9" belongs to "RL9". It is in stage
// 5, and its level number 22 is the one the dialog shows with the text ZKCNT_JSLEV_2.
TKXZKContestInfo knockoutLevel(const char* id) {
    TKXZKContestInfo c;
    c.zkcnt_seqid = QLatin1String(id);
    c.zkcnt_prntseqid = QStringLiteral("R") + c.zkcnt_seqid;
    c.zkcnt_type = ZKCNT_TYPE_PSJS;
    c.zkcnt_chstype = 0;
    c.zkcnt_nowstage = 5;
    c.zkcnt_level = 22;
    c.zkcnt_info = QStringLiteral("秋季围棋联赛");
    return c;
}

// Appends one entrant to the list: id, nick, two numbers left at 0, score and place. It returns
// the list and not the entrant, so further entrants can follow.
SequenceBuilder& player(SequenceBuilder& list, const char* id, const char* nick, qint32 score, qint32 place) {
    return list.sequence(SequenceBuilder().string(id).string(nick).integer(0).integer(0).integer(score).integer(place));
}

// Opens the league dialog for an ordinary user and then feeds it through the area: messages arrive
// at the window, the area stores or forwards them, and the open dialog has to show the result.
TEST_F(MainWindowContestAreaTest, ContestButtonOpensTheLeagueDialogThatTheAreaFeeds) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    TKXZKContestInfo level = knockoutLevel("L9");
    // The level is stored before the dialog opens, since the dialog fills its list of contests
    // from the area's model when it comes up.
    area.ZKCnt_Mng.add_NewJSContest(&level);

    EXPECT_EQ(form.getDlg_ZKCntOpe(), nullptr);
    form.Btn_BaseTools[6]->OnClick();
    EXPECT_EQ(form.PageControl_Main->currentWidget(), form.TabSheet_ZKArea);
    TDlgZKCntOpe* dlg = form.getDlg_ZKCntOpe();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(dlg->LstVw_PsIf_UsLstCnt->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_PsIf_UsLstCnt->topLevelItem(0)->text(1), form.langTexts().text("ZKCNT_JSLEV_2"));
    // Asking for the contests again must bring back the same dialog, so pointers and entries stay
    // what they were.
    form.doRBtn_Cnt();
    EXPECT_EQ(form.getDlg_ZKCntOpe(), dlg);

    // An entrant list is cached by the area and shown by the dialog.
    SequenceBuilder players;
    player(players, "u301", "甲", 12, 1);
    player(players, "u302", "乙", 9, 2);
    SequenceBuilder body;
    body.string("L9").sequence(players);
    // The list is checked in two places: in the area, where it is kept under the level's id, and
    // in the dialog, which shows both entrants.
    receive(form, 3586, body);
    ASSERT_NE(area.get_PSJS_UsListInfo(QStringLiteral("L9")), nullptr);
    EXPECT_EQ(area.get_PSJS_UsListInfo(QStringLiteral("L9"))->size(), 2u);
    EXPECT_EQ(dlg->LstVw_PJSUsLst->topLevelItemCount(), 2);

    // A search goes out; its answer and its refusal reach the dialog.
    dlg->sel_Page(dlg->tsbtn_list[5]);
    dlg->Edit_UserID->setText(QStringLiteral("棋友丙"));
    dlg->Btn_SearchUserClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3517); }, 5000));
    // The search button is disabled while its request is out, and the refusal below has to free
    // it. Only the bare code comes back, with no word of which user was searched.
    EXPECT_FALSE(dlg->Btn_SearchUser->S_Enabled());
    // The refusal's body is the bare code.
    form.trsRoot().do_ReceiveTrs(
        TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, 4517, std::make_unique<TKXGONETSERIntegerObject>(3003))));
    EXPECT_TRUE(dlg->Btn_SearchUser->S_Enabled());
    // The answer is delivered although the refusal has already ended the search, which saves a
    // second request; the dialog takes the found user's id from it all the same.
    receive(form, 3518, SequenceBuilder().string("u303").string("棋友丙").sequence(SequenceBuilder()));
    EXPECT_EQ(dlg->srchus_id, QStringLiteral("u303"));
    EXPECT_EQ(dlg->user_reqsts, 2);
    dlg->sel_Page(dlg->tsbtn_list[6]);
    screenshot(*dlg, "league_info_dialog_main_window.png");

    // Closing drops the kept dialog.
    dlg->close();
    // The getter is polled because the dialog may be dropped only after close() has returned. The
    // pointer dlg must not be used from here on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.getDlg_ZKCntOpe() == nullptr; }, 2000));
}

// The same button as for ordinary users leads a contest manager to the management dialog. The test
// then goes through its pages and checks one rule again and again: a request locks the lists, and
// both the answer and the refusal have to unlock them.
TEST_F(MainWindowContestAreaTest, ContestManagersGetTheManagementDialogThatTheAreaFeeds) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    // This value makes the own user a contest manager. It must be set before the dialog is asked
    // for, since that is the moment when one of the two dialogs is chosen.
    form.USER_INFO->ustp_ptf = 9;
    TFmZKArea& area = form.zkArea();
    const QString root = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~9~0~21~2026-01-01");
    receiveManagedLeague(form, root, level);
    form.doRBtn_Cnt();
    EXPECT_EQ(form.getDlg_ZKCntOpe(), nullptr);
    TDlgZKCntMng* mng = form.getDlg_ZKCntMng();
    ASSERT_NE(mng, nullptr);
    EXPECT_TRUE(mng->isVisible());
    ASSERT_EQ(mng->LstVw_CntLvList->topLevelItemCount(), 1);
    EXPECT_EQ(mng->opest_list.isEmpty(), false);
    // The Go league shows the Go picture of the tree pictures; the selected
    // league and level show the selection mark.
    ASSERT_NE(form.RES_MIX, nullptr);
    // Entry 0 is the selection mark and entry 2 the Go picture, so the list must have at least
    // three entries before it is indexed.
    const QList<QImage>& trees = form.RES_MIX->ZKGrpTvBmp_List;
    ASSERT_GT(trees.size(), 2);
    // The picture's middle as in the resource, its colour-keyed corner transparent.
    const auto picture = [](const QTreeWidgetItem* row, int column, const QImage& expected) {
        const QIcon icon = row->icon(column);
        if (icon.isNull()) return false;
        const QImage shown = icon.pixmap(expected.size()).toImage();
        const QPoint middle(expected.width() / 2, expected.height() / 2);
        return shown.size() == expected.size() && shown.pixel(middle) == expected.pixel(middle) &&
               qAlpha(shown.pixel(0, expected.height() - 1)) == 0;
    };
    ASSERT_EQ(mng->LstVw_JSList->topLevelItemCount(), 1);
    EXPECT_TRUE(picture(mng->LstVw_JSList->topLevelItem(0), 1, trees[2]));
    EXPECT_TRUE(picture(mng->LstVw_JSList->topLevelItem(0), 0, trees[0]));
    EXPECT_TRUE(picture(mng->LstVw_CntLvList->topLevelItem(0), 0, trees[0]));
    // A stage operation goes out; the reply moves the level on and the
    // dialog reloads from the model.
    mng->sel_Page(mng->tsbtn_list[2]);
    // The level came with stage 2. The request 3507 locks the list of levels until its answer is
    // there.
    mng->BtnDo_CntStgMng();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3507); }, 5000));
    EXPECT_FALSE(mng->LstVw_CntLvList->isEnabled());
    // The answer names stage 2 as the one dealt with, and the level moves on to 3. The start
    // button for games becomes usable as a result of that stage.
    receive(form, 3508, SequenceBuilder().string(root).string(level).integer(2));
    EXPECT_EQ(area.get_ContestInfo(level)->zkcnt_nowstage, 3);
    EXPECT_TRUE(mng->LstVw_CntLvList->isEnabled());
    EXPECT_TRUE(mng->SBtn_Stg_GmStart->S_Enabled());
    // A refused game start shows its text and gives the page back.
    mng->BtnDo_CntGmActvMng(true);
    // The lock is set by the call itself, before any answer, so it can be checked without waiting
    // for the request to arrive.
    EXPECT_FALSE(mng->LstVw_JSList->isEnabled());
    form.trsRoot().do_ReceiveTrs(
        TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, 4509, std::make_unique<TKXGONETSERIntegerObject>(3003))));
    EXPECT_TRUE(mng->LstVw_JSList->isEnabled());
    mng->sel_Page(mng->tsbtn_list[2]);
    screenshot(*mng, "league_management_dialog_main_window.png");

    // A pairing operation goes out; its reply updates the level's pairing
    // and the page shows it again.
    const QString gmid = QStringLiteral("3~9~0~21~D~1~2");
    TKXZKCntUsVsTableInfo pairing;
    pairing.usvt_gmid = gmid;
    pairing.usvt_gmstus = 1;
    pairing.usvt_usnick_1 = QStringLiteral("甲");
    pairing.usvt_usnick_2 = QStringLiteral("乙");
    // The pairing is written into the model directly, which the dialog does not notice by itself;
    // the reload on the next line is what puts it into the table.
    area.get_ContestInfo(level)->reset_USVtInfo({pairing});
    mng->reLoad_ZkJSCntInfo();
    // A reference to the dialog's own page, so it shows the state after each reload as well. The
    // rows in it are made anew, though, so they are fetched again each time.
    TDlgZKCntMng::VtbPage& page = mng->vtbPs;
    ASSERT_EQ(page.table->topLevelItemCount(), 1);
    // The row has to be selected before moveVtb(), which takes the selected rows over into the
    // list of pairings to work on. The request 3515 is then made from that list.
    page.table->topLevelItem(0)->setSelected(true);
    mng->moveVtb(page, true);
    mng->BtnDo_USVtIfOpe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3515); }, 5000));
    EXPECT_FALSE(page.table->isEnabled());
    // The answer carries the operation 0, the note and the games it applies to. The note must
    // reach the pairing in the model first and then column 7 of the table.
    receive(form, 3516,
            SequenceBuilder().string(root).string(level).integer(0).string("改期").sequence(
                SequenceBuilder().string(gmid)));
    EXPECT_EQ(area.get_ContestInfo(level)->get_USVtInfoLst().at(0)->usvt_otherinfo, QStringLiteral("改期"));
    EXPECT_TRUE(mng->LstVw_JSList->isEnabled());
    ASSERT_EQ(page.table->topLevelItemCount(), 1);
    EXPECT_EQ(page.table->topLevelItem(0)->text(7), QStringLiteral("改期"));
    // Once the operation is done, the list of pairings to work on is empty again, so the same
    // pairing can't be sent twice by accident.
    EXPECT_EQ(page.ope->topLevelItemCount(), 0);
    // A refused refresh shows the text and gives the lists back.
    mng->SBtn_PSCntVtb_RefhClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3513); }, 5000));
    EXPECT_FALSE(mng->LstVw_CntLvList->isEnabled());
    form.trsRoot().do_ReceiveTrs(
        TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, 4513, std::make_unique<TKXGONETSERIntegerObject>(3003))));
    EXPECT_TRUE(mng->LstVw_CntLvList->isEnabled());
    EXPECT_TRUE(page.refresh->S_Enabled());
    mng->sel_Page(mng->tsbtn_list[3]);
    screenshot(*mng, "league_management_pairings_main_window.png");

    // The group registrations name the groups of the directory.
    KXUsGrp_GrpInfo group;
    // The registrations carry only group numbers, so the group has to be in the directory for its
    // name to be found.
    group.zkgrp_id = 301;
    group.zkgrp_name = QStringLiteral("东城棋社");
    ASSERT_NE(form.groups(), nullptr);
    form.groups()->GrpInfo_LstMng()->add_GroupInfo(&group);
    mng->SBtn_GetGrpScrRgsClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3603); }, 5000));
    receive(form, 3604,
            SequenceBuilder().sequence(
                SequenceBuilder().integer(0).integer(32).sequence(SequenceBuilder().integer(301).integer(777))));
    ASSERT_EQ(mng->LstVw_GrpScrRgs->topLevelItemCount(), 1);
    // The reply lists 301 and 777. Just the first is in the directory, and its name with the
    // separator is all the cell shows.
    EXPECT_EQ(mng->LstVw_GrpScrRgs->topLevelItem(0)->text(2), QStringLiteral("东城棋社 ; "));
    // The game shows as the main window's Go icon.
    EXPECT_TRUE(mng->LstVw_GrpScrRgs->topLevelItem(0)->text(0).isEmpty());
    EXPECT_FALSE(mng->LstVw_GrpScrRgs->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(mng->SBtn_GetGrpScrRgs->S_Enabled());
}

// A pairing operation answered with no pairing named gives the manager's
// pairing page back all the same.
TEST_F(MainWindowContestAreaTest, APairingAnswerNamingNoPairingGivesThePageBack) {
    // An answer with an empty note and an empty list changes no pairing, but it still ends the
    // request. The setup therefore goes all the way to a really locked page.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    form.USER_INFO->ustp_ptf = 9;
    const QString root = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~9~0~21~2026-01-01");
    receiveManagedLeague(form, root, level);
    form.doRBtn_Cnt();
    TDlgZKCntMng* mng = form.getDlg_ZKCntMng();
    ASSERT_NE(mng, nullptr);
    TKXZKCntUsVsTableInfo pairing;
    pairing.usvt_gmid = QStringLiteral("3~9~0~21~D~1~2");
    pairing.usvt_gmstus = 1;
    form.zkArea().get_ContestInfo(level)->reset_USVtInfo({pairing});
    mng->reLoad_ZkJSCntInfo();
    TDlgZKCntMng::VtbPage& page = mng->vtbPs;
    ASSERT_EQ(page.table->topLevelItemCount(), 1);
    page.table->topLevelItem(0)->setSelected(true);
    mng->moveVtb(page, true);
    mng->BtnDo_USVtIfOpe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(3515); }, 5000));
    // Without this check the test could pass on a page that was never locked.
    ASSERT_FALSE(page.table->isEnabled());
    receive(form, 3516, SequenceBuilder().string(root).string(level).integer(0).string("").sequence(SequenceBuilder()));
    EXPECT_TRUE(page.table->isEnabled());
    EXPECT_TRUE(mng->LstVw_JSList->isEnabled());
}

// A league manager's refusals reach his open management dialog only: for a
// user who is no contest manager, or a manager who has closed the dialog,
// they show nothing.
TEST_F(MainWindowContestAreaTest, ManagersRefusalsWithoutTheManagementDialogShowNothing) {
    // The same refusals are delivered in two situations without an open management dialog: to an
    // ordinary user, and to a manager who has just closed it.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    // Each of these has the bare code as its body, so one loop can send them all. A refusal added
    // for a further manager operation belongs in this list.
    const qint32 refusals[] = {4503, 4505, 4507, 4509, 4511, 4513, 4515, 4525, 4527, 4529, 4531, 4535};
    const auto receiveAll = [&] {
        for (qint32 op : refusals)
            form.trsRoot().do_ReceiveTrs(
                TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, op, std::make_unique<TKXGONETSERIntegerObject>(3003))));
    };
    receiveAll();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
    EXPECT_TRUE(boxes.requests.isEmpty());

    form.USER_INFO->ustp_ptf = 9;
    form.doRBtn_Cnt();
    TDlgZKCntMng* mng = form.getDlg_ZKCntMng();
    ASSERT_NE(mng, nullptr);
    // The dialog is opened once and closed, so the second pass also covers a pointer left over
    // from it: the getter must be null before the refusals arrive.
    mng->close();
    ASSERT_EQ(form.getDlg_ZKCntMng(), nullptr);
    receiveAll();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
    EXPECT_TRUE(boxes.requests.isEmpty());
}

// The window's notices show a face code as the face's picture, and a
// user-created contest's card names its kind.
TEST_F(MainWindowContestAreaTest, NoticesShowFacesAndAUserContestsKind) {
    // Checks the text the window's web helper makes and not its drawing: a face code in two kinds
    // of notice, and the kind named on a contest's card.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    const QString face = form.RootPath_EXE + QStringLiteral("other/faces/1001.gif");
    // A code becomes a picture when its file is there, so a missing one is created. The six bytes
    // of a GIF header are enough, because only the path goes into the text and the picture is not
    // decoded here.
    if (!QFile::exists(face)) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(face).path()));
        QFile f(face);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a");
    }
    // The expected markup comes from the same function that the notices should use, so the test
    // does not depend on how a picture is written out.
    const QString picture = TKXGoUtils::get_HtmlOnlyIMGString(face, true);
    const TKXWebMsgUtil& web = form.webMsgUtil();
    EXPECT_TRUE(web.get_NmMngSysWebMsg(QStringLiteral("欢迎///1001"), true).contains(picture));
    EXPECT_TRUE(web.get_CmInRmWebMsg(5, QStringLiteral("欢迎///1001")).contains(picture));

    TKXWebContestInfo contest;
    contest.zkcnt_IsCsmCnt = true;
    contest.zkcnt_name = QStringLiteral("周末番棋");
    // Kind 11 is the one named in the expected text; the spaces around the name are written as
    // markup, which the comparison has to repeat.
    contest.zkcnt_type = 11;
    const QString card = web.get_CsmCntHtmlStr(&contest);
    EXPECT_TRUE(card.contains(QStringLiteral("【&nbsp;自建番棋赛&nbsp;】"))) << card.toStdString();
}

// The notice depends on three things: the reminder setting, the own user being in the list, and
// the choice made in the dialog. The test calls the area three times and counts how often the
// dialog is run.
TEST_F(MainWindowContestAreaTest, GroupRegistrationNoticeOnlyForRegisteredMembers) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    int shown = 0;
    // Takes the place of running the dialog, so no window blocks the test. It ticks the box
    // against further registrations and presses OK, which must end in INFO_USER_IsAcGrpCt being
    // switched off.
    area.runGrpCtRgsNt = [&](TDlgGrpCtRgsNt& notice) {
        ++shown;
        notice.Chk_NoRgs->setChecked(true);
        notice.SBtn_OkClick();
        return notice.result();
    };
    form.SETTING_DIC->INFO_USER_IsGrpCtRmd = true;
    form.SETTING_DIC->INFO_USER_IsAcGrpCt = true;
    TKXZKGrpScrAppOk reply;
    reply.uslist = {QStringLiteral("someone-else")};
    area.zkcnt_Rec_GrpScrCt_AppOk(reply);
    EXPECT_EQ(shown, 0);
    // The own user is added to the list that was ignored before, so his presence is the single
    // difference between the two calls.
    reply.uslist << form.USER_INFO->user_id;
    area.zkcnt_Rec_GrpScrCt_AppOk(reply);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(form.SETTING_DIC->INFO_USER_IsGrpCtRmd);
    EXPECT_FALSE(form.SETTING_DIC->INFO_USER_IsAcGrpCt);
    // The acceptance changed: the settings go to the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentOps().contains(201); }, 5000));
    // With the reminder off nothing is shown.
    form.SETTING_DIC->INFO_USER_IsGrpCtRmd = false;
    area.zkcnt_Rec_GrpScrCt_AppOk(reply);
    EXPECT_EQ(shown, 1);
}

// A league that asks for personal details: the registration waits for the
// details dialog, sends nothing when it is cancelled and sends the details
// with the registration on OK.
TEST_F(MainWindowContestAreaTest, ALeagueRegistrationCarriesTheAttachedDetails) {
    // Registers twice for the same contest: the first time the details dialog is cancelled and
    // nothing may go out, the second time it is filled in and the request must contain what was
    // typed.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    TKXZKContestInfo base;
    base.zkcnt_seqid = QStringLiteral("7~csm~0~16~own~2026~1");
    base.zkcnt_type = 16;
    base.zkcnt_nowstage = 2;
    area.rec_NewCsmCtBaseInfo(base);
    TKXZKCsmCntClrInfo rec;
    rec.zkcsmct_seqid = base.zkcnt_seqid;
    rec.zkcsmct_cttype = 16;
    rec.zkcsmct_chstype = 4;
    rec.zkcsmct_name = QStringLiteral("阶段联赛");
    rec.zkcsmct_owuserid = "own";
    rec.zkcsmct_nowstage = 2;
    rec.zkcsmct_stgisactive = true;
    // This flag makes the registration stop for the details dialog. The stage, the active flag and
    // the open registration below must all be right too, so that the registration gets as far as
    // the dialog.
    rec.zkcsmct_NdRgsAttInfo = true;
    rec.zkcsmct_gdbrgsstus = 1;  // its registration open
    rec.zkcsmct_rrgslist.resize(1);
    area.rec_OneCsmCntClrInfo(usercontest::kFromManage, rec);
    ASSERT_TRUE(area.get_CsmCntClrInfo(rec.zkcsmct_seqid));
    // Collects the bodies of all registration requests, 3816, so the same call serves for "none so
    // far" and for looking into the one that came.
    const auto registrations = [this] {
        std::vector<QByteArray> bodies;
        for (const auto& r : peer.received())
            if (r.op == 3816) bodies.push_back(r.body);
        return bodies;
    };

    qint32 askedGame = -1;
    // The answer has to be prepared before the registration is called, because the dialog runs
    // inside that call. It notes the game the dialog was opened for, which must be the contest's
    // own, 4.
    apptest::answerNextModal<TDlgCsmCtRgsAtcIf>(form, [&](TDlgCsmCtRgsAtcIf& d) {
        askedGame = d.now_chstp;
        d.reject();
    });
    EXPECT_FALSE(area.do_RgsCsmCnt(rec.zkcsmct_seqid, 0));
    EXPECT_EQ(askedGame, 4);
    // Gives a request sent by mistake 100 ms to reach the peer before the list is required to be
    // empty.
    QTest::qWait(100);
    EXPECT_TRUE(registrations().empty());
    // A new skin reaches the kept dialog's panel at once.
    ASSERT_TRUE(form.Dlg_CtRgsAtIf);
    // The cancelled dialog is kept for next time, so it has to follow a change of skin while
    // hidden. The skin is one strong green, and the panel's middle pixel is compared by its colour
    // parts, which allows for shading.
    QImage skin(800, 600, QImage::Format_RGB32);
    skin.fill(QColor(10, 200, 30));
    form.reDraw_BkImg(skin);
    {
        const QImage& panel = form.Dlg_CtRgsAtIf->Img_PnlBk->picture();
        ASSERT_FALSE(panel.isNull());
        const QColor at = panel.pixelColor(panel.width() / 2, panel.height() / 2);
        EXPECT_GT(at.green(), at.red());
        EXPECT_GT(at.green(), at.blue());
    }

    apptest::answerNextModal<TDlgCsmCtRgsAtcIf>(form, [](TDlgCsmCtRgsAtcIf& d) {
        d.Edt_Name->setText(QStringLiteral("张三"));
        d.Edt_Phone->setText(QStringLiteral("13800138000"));
        d.Edt_CtId->setText(QStringLiteral("110101199001011234"));
        d.Edt_Address->setText(QStringLiteral("北京市东城区"));
        d.SBtn_OkClick();
    });
    ASSERT_TRUE(area.do_RgsCsmCnt(rec.zkcsmct_seqid, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !registrations().empty(); }, 5000));
    const QByteArray body = registrations().front();
    const QByteArray phone("13800138000");
    // The typed text may travel with one byte or with two bytes for each character. This builds
    // the second form, with a zero byte before each digit, and the check accepts either.
    QByteArray wide;
    for (char c : phone) wide.append('\0').append(c);
    EXPECT_TRUE(body.contains(phone) || body.contains(wide)) << body.toHex().toStdString();
}

// The detail of a ladder contest that lists the own user among its entrants
// makes the contest his, though he registered elsewhere; other kinds and
// other entrants do not.
TEST_F(MainWindowContestAreaTest, ALadderContestsDetailListingTheOwnUserMakesItHis) {
    // The rule needs both conditions, the ladder kind 16 and the own user among the entrants. Each
    // of the other two rows breaks one of them.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    const QString own = form.USER_INFO->user_id;
    const struct {
        qint32 kind;
        QString entrant;
        bool his;
    } cases[] = {{16, own, true}, {16, QStringLiteral("someone-else"), false}, {12, own, false}};
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TKXZKContestInfo base;
        // The running number gives each row a new contest, so the mark set in the first row can't
        // be seen in the next.
        base.zkcnt_seqid = QStringLiteral("%1~csm~0~%2~other~2026~1").arg(++serial).arg(c.kind);
        base.zkcnt_type = c.kind;
        base.zkcnt_IsCsmCnt = true;
        area.rec_NewCsmCtBaseInfo(base);
        TKXZKCsmCntClrInfo rec;
        rec.zkcsmct_seqid = base.zkcnt_seqid;
        rec.zkcsmct_cttype = c.kind;
        rec.zkcsmct_owuserid = QStringLiteral("other");
        TKXZKCsmCntUserInfo entrant;
        entrant.csmctuser_id = c.entrant;
        entrant.csmctuser_appwhich = QStringLiteral("1");
        rec.add_OneRgsUsInfo(&entrant);
        // The base record is stored first, as it is the one that gets marked: the detail brings
        // the list of entrants, and zkcnt_selfinct is then read from the base record.
        area.rec_OneCsmCntClrInfo(usercontest::kFromManage, rec);
        const TKXZKContestInfo* held = area.get_CsmCntBaseInfo(base.zkcnt_seqid);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->zkcnt_selfinct, c.his);
    }
}

// A manager's validation tells the owner what became of his contest's two
// groups: a change of the limit, a validation with the groups kept, or a
// validation with new groups; fewer than two groups or another owner's
// contest tell nothing.
TEST_F(MainWindowContestAreaTest, AManagersValidationTellsTheOwnerAboutHisGroups) {
    // The message to the owner depends on the mark, on whether the two groups differ from those
    // held, and on whose contest it is. The table goes through these and gives the text expected,
    // or none.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_NE(form.groups(), nullptr);
    const std::pair<qint32, const char*> groups[] = {{7, "东城棋社"}, {8, "西城棋社"}, {9, "南城棋社"}};
    // The ids in the validation become names through the directory, so all three groups have to be
    // entered before the table is run.
    for (const auto& [id, name] : groups) {
        KXUsGrp_GrpInfo group;
        group.zkgrp_id = id;
        group.zkgrp_name = QString::fromUtf8(name);
        form.groups()->GrpInfo_LstMng()->add_GroupInfo(&group);
    }
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    const QString own = form.USER_INFO->user_id;
    const QString name = QStringLiteral("棋社对抗赛");
    // Puts the expected text together from the same language entry and placeholders as the
    // program, so the table need hold only the arguments, including the spaces around the group
    // names.
    const auto fill = [&](const char* key, const QStringList& args) {
        return platform::fillPlaceholders(form.langTexts().text(QLatin1String(key)), args);
    };
    // Each contest starts with groups 7 and 8. So {7, 8} with mark 0 is no change and tells
    // nothing, {7, 9} with mark 0 tells of the new limit, {7, 8} with mark 1 is validated as it
    // stood, and {9, 8} with mark 1 is validated with new groups. A single id or another owner
    // leaves the user without a message.
    const struct {
        QString owner;
        qint32 mark;
        QList<qint32> ids;
        QString told;  // empty: nothing
    } cases[] = {
        {own, 0, {7, 8}, {}},
        {own, 0, {7, 9}, fill("ZKCSMCT_MNG_EDRG01", {name, QStringLiteral(" 东城棋社 , 南城棋社 ")})},
        {own, 1, {7, 8}, fill("ZKCSMCT_MNG_VDOK01", {name})},
        {own, 1, {9, 8}, fill("ZKCSMCT_MNG_VDOK02", {name, QStringLiteral(" 南城棋社 , 西城棋社 ")})},
        {own, 1, {9}, {}},
        {QStringLiteral("other"), 1, {9, 8}, {}},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(serial);
        TKXZKContestInfo base;
        base.zkcnt_seqid = QStringLiteral("%1~csm~0~13~x~2026~1").arg(++serial);
        base.zkcnt_type = 13;
        base.zkcnt_IsCsmCnt = true;
        base.zkcnt_csm_ownusid = c.owner;
        area.rec_NewCsmCtBaseInfo(base);
        TKXZKCsmCntClrInfo rec;
        rec.zkcsmct_seqid = base.zkcnt_seqid;
        rec.zkcsmct_cttype = 13;
        rec.zkcsmct_name = name;
        rec.zkcsmct_owuserid = c.owner;
        // Both sides are limited to one listed group each. The numbers are kept as texts here,
        // while the validation brings them as integers.
        rec.zkcsmct_rrgslist = {{2, {QStringLiteral("7")}}, {2, {QStringLiteral("8")}}};
        area.rec_OneCsmCntClrInfo(usercontest::kFromManage, rec);
        const qsizetype before = boxes.shown.size();
        area.dRed_Cmc_MngVdCnt(base.zkcnt_seqid, c.mark, c.ids);
        if (c.told.isEmpty()) {
            EXPECT_EQ(boxes.shown.size(), before);
        } else {
            ASSERT_EQ(boxes.shown.size(), before + 1);
            EXPECT_EQ(boxes.shown.last(), c.told);
        }
        // The mark is stored in every row, including those that tell the owner nothing.
        EXPECT_EQ(area.get_CsmCntClrInfo(base.zkcnt_seqid)->zkcsmct_mngvdst, c.mark);
    }
}

// An investment is checked for its amount, then the own money, then the
// side; too little money is left for the caller's offer to buy money.
TEST_F(MainWindowContestAreaTest, AnInvestmentChecksAmountThenMoneyThenSide) {
    // Several things are wrong at once in most steps, and the message shown tells which check came
    // first. None of the calls may succeed, and no request may reach the peer by the end.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    TKXZKContestInfo base;
    base.zkcnt_seqid = QStringLiteral("9~csm~0~12~other~2026~1");
    base.zkcnt_type = 12;
    base.zkcnt_IsCsmCnt = true;
    base.zkcnt_nowstage = 2;
    area.rec_NewCsmCtBaseInfo(base);
    TKXZKCsmCntClrInfo rec;
    rec.zkcsmct_seqid = base.zkcnt_seqid;
    rec.zkcsmct_cttype = 12;
    rec.zkcsmct_owuserid = QStringLiteral("other");
    rec.zkcsmct_pmtjnvnt = true;
    rec.zkcsmct_gpnmlist = {QStringLiteral("红方"), QStringLiteral("蓝方")};
    TKXZKCsmCntUserInfo entrant;
    // The own user is entered for side "1", so an investment in side "2" is the wrong side
    // throughout the table.
    entrant.csmctuser_id = form.USER_INFO->user_id;
    entrant.csmctuser_appwhich = QStringLiteral("1");
    rec.add_OneRgsUsInfo(&entrant);
    area.rec_OneCsmCntClrInfo(usercontest::kFromManage, rec);
    const QString moneyText = QStringLiteral("您的游戏币不足10,000铜币，建议购买游戏币。");
    // Row one has a bad amount, no money and the wrong side, and must complain of the amount. Row
    // two has a good amount of 10000 but 5000 copper, and must speak of the money. Row three can
    // pay, so the side is left to be refused.
    const struct {
        qint64 copper;
        qint64 amount;
        const char* side;
        const char* boxed;  // part of the plain box's text; none: no box
        bool offered;       // the offer to buy money is handed back
    } cases[] = {
        {0, 1, "2", "投资额须在", false},                // a bad amount comes first
        {5000, 10000, "2", nullptr, true},               // then too little money
        {50000, 10000, "2", "只能投资支持该方", false},  // then the wrong side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount + c.copper);
        form.USER_INFO->omny_copp = c.copper;
        const qsizetype before = boxes.shown.size();
        QString noMoney;
        // Too little money is no box: the text comes back through the last argument, so the caller
        // can offer to buy money with it. In the other rows that text stays empty.
        EXPECT_FALSE(area.do_IjtCsmCnt(rec.zkcsmct_seqid, QLatin1String(c.side), c.amount, &noMoney));
        ASSERT_EQ(boxes.shown.size(), before + (c.boxed ? 1 : 0));
        if (c.boxed) {
            EXPECT_TRUE(boxes.shown.last().contains(QString::fromUtf8(c.boxed))) << boxes.shown.last().toStdString();
        }
        EXPECT_EQ(noMoney, c.offered ? moneyText : QString());
    }
    // Before all of them, the stage: over, or past its registration.
    form.USER_INFO->omny_copp = 50000;
    // The amount 0 would be refused as well, yet the stage has to be named: 99 is a contest that
    // is over, 3 one whose registration has ended.
    for (const auto& [stage, told] :
         {std::pair{99, "比赛已结束。"}, std::pair{3, "只有在报名阶段才能修改比赛资金。"}}) {
        // The stage is changed in the held base record, as a message would do, and the detail
        // still says nothing of it. The check must therefore look at the base record.
        form.zkArea().ZKCnt_Mng.get_CsmCntBaseInfo(base.zkcnt_seqid)->zkcnt_nowstage = stage;
        QString noMoney;
        EXPECT_FALSE(area.do_IjtCsmCnt(rec.zkcsmct_seqid, QStringLiteral("1"), 0, &noMoney));
        EXPECT_EQ(boxes.shown.last(), QString::fromUtf8(told)) << stage;
    }
    // A contest the area does not list is lost.
    {
        QString noMoney;
        EXPECT_FALSE(area.do_IjtCsmCnt(QStringLiteral("9~csm~0~12~gone~2026~1"), QStringLiteral("1"), 10000, &noMoney));
        EXPECT_EQ(boxes.shown.last(), form.langTexts().text("USGP_CNT_SCRDATALOSE"));
    }
    // After a short pause for anything on its way, the investment request 3819 must not have been
    // sent by any of the calls above.
    QTest::qWait(50);
    EXPECT_FALSE(sentOps().contains(3819));
}

// Own contests listed at login arrive as a creation does: only the answer
// to a creation this program asked for tells of it and opens the contest.
TEST_F(MainWindowContestAreaTest, OnlyTheOwnRequestMakesAnOwnContestACreation) {
    // Contests of the same look arrive several times, and only the request made before tells a
    // creation from a listing. The three parts cover no request, an answered one and a refused
    // one.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    const QString createdText = form.langTexts().text(QStringLiteral("ZKCSMCT_MSG_CRTOK"));
    ASSERT_FALSE(createdText.isEmpty());
    int serial = 0;
    // An own contest of the kind arrives with its detail already held, so
    // that showing it would open its dialog at once.
    const auto arrives = [&](qint32 kind) {
        const QString id = QStringLiteral("%1~csm~0~%2~own~2026~1").arg(++serial).arg(kind);
        TKXZKCsmCntClrInfo rec;
        rec.zkcsmct_seqid = id;
        rec.zkcsmct_cttype = kind;
        rec.zkcsmct_name = QStringLiteral("自办赛%1").arg(serial);
        rec.zkcsmct_owuserid = form.USER_INFO->user_id;
        // The detail is stored before the base record. A contest taken for a creation could then
        // open its dialog without asking the server, so a wrong decision would be visible at once.
        area.rec_OneCsmCntClrInfo(usercontest::kFromManage, rec);
        TKXZKContestInfo base;
        base.zkcnt_seqid = id;
        base.zkcnt_type = kind;
        base.zkcnt_IsCsmCnt = true;
        base.zkcnt_name = rec.zkcsmct_name;
        base.zkcnt_csm_ownusid = form.USER_INFO->user_id;
        base.zkcnt_csm_ownusnick = form.USER_INFO->user_nickname;
        area.rec_NewCsmCtBaseInfo(base);
        return id;
    };
    const auto toldCreated = [&] { return boxes.shown.count(createdText); };
    // Asks for both, a dialog for this kind and its being visible, since a dialog may exist
    // without being shown.
    const auto shownDialog = [&](qint32 kind) {
        const TDlgCsmCtIfInterface* dlg = area.getDlg_CsmCtIf(kind);
        return dlg && dlg->isVisible();
    };
    // Returns whether the request went out. From then on, the next own contest of this kind counts
    // as its answer.
    const auto ask = [&](qint32 kind) {
        TKXZKCmCCreate request;
        request.cmcname = QStringLiteral("新比赛");
        request.cmctp = kind;
        return area.do_CsmCntCrt(request);
    };

    // Listed at login: kept, but no creation.
    EXPECT_TRUE(area.get_CsmCntBaseInfo(arrives(11)));
    EXPECT_EQ(toldCreated(), 0);
    EXPECT_FALSE(shownDialog(11));

    // Asked for and answered: told and shown, once.
    ASSERT_TRUE(ask(11));
    arrives(11);
    EXPECT_EQ(toldCreated(), 1);
    EXPECT_TRUE(shownDialog(11));
    // A second contest of the same kind without a new request. The count stays at 1, so the first
    // arrival has used the request up.
    arrives(11);
    EXPECT_EQ(toldCreated(), 1);

    // A refused request is over: a later own contest of that kind is no creation.
    ASSERT_TRUE(ask(12));
    // The refusal must take back the request for kind 12. Otherwise the contest that arrives next
    // would be announced as created.
    area.dRec_CmC_AppCrt_Err(12, 17001);
    arrives(12);
    EXPECT_EQ(toldCreated(), 1);
    EXPECT_FALSE(shownDialog(12));
}

// A side limited to listed groups shows them in the group-limit window,
// named from the group directory.
TEST_F(MainWindowContestAreaTest, AGroupLimitOpensItsGroupList) {
    // Goes from the stored contest to its dialog and from there to the window of permitted groups.
    // The group's name is found through the directory, because the contest holds only the number
    // 301.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_NE(form.groups(), nullptr);
    KXUsGrp_GrpInfo group;
    group.zkgrp_id = 301;
    group.zkgrp_name = QStringLiteral("东城棋社");
    form.groups()->GrpInfo_LstMng()->add_GroupInfo(&group);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    TKXZKCsmCntClrInfo rec;
    rec.zkcsmct_seqid = QStringLiteral("5~csm~0~12~other~2026~1");
    rec.zkcsmct_cttype = 12;
    rec.zkcsmct_name = QStringLiteral("棋社对抗赛");
    rec.zkcsmct_owuserid = QStringLiteral("other");
    rec.zkcsmct_gpnmlist = {QStringLiteral("红方"), QStringLiteral("蓝方")};
    // Two sides: the first is limited to the listed group 301, the second has neither limit nor
    // list. The button used below belongs to the first.
    rec.zkcsmct_rrgslist = {{2, {QStringLiteral("301")}}, {0, {}}};
    area.rec_OneCsmCntClrInfo(usercontest::kFromManage, rec);
    TKXZKContestInfo base;
    base.zkcnt_seqid = rec.zkcsmct_seqid;
    base.zkcnt_type = 12;
    base.zkcnt_IsCsmCnt = true;
    base.zkcnt_name = rec.zkcsmct_name;
    area.rec_NewCsmCtBaseInfo(base);
    // The details are already held, so the dialog is open when this returns, without waiting for
    // the server.
    area.doLstVw_ReqCsmClrInfo(rec.zkcsmct_seqid);
    auto* dlg = dynamic_cast<TDlgCsmCtIfPages*>(area.getDlg_CsmCtIf(12));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->isVisible());
    QStringList listed;
    // Prepared before the button is pressed, as the window runs inside that call. It collects the
    // names from column 1 and closes the window, so the list can be compared afterwards.
    apptest::answerNextModal<TDlgCmRtLmtGrpInfo>(form, [&](TDlgCmRtLmtGrpInfo& d) {
        for (int r = 0; r < d.LstVw_GpLst->topLevelItemCount(); ++r)
            listed << d.LstVw_GpLst->topLevelItem(r)->text(1).trimmed();
        d.SBtnOKClick();
    });
    const int boxesBefore = int(boxes.shown.size());
    emit dlg->SBtn_BsIf_UsLmt[0]->OnClick();
    EXPECT_EQ(listed, QStringList{QStringLiteral("东城棋社")});
    // The names are shown in the window alone; a message box in its place or beside it would raise
    // this count.
    EXPECT_EQ(int(boxes.shown.size()), boxesBefore);
}

// The hall's contest list waits while a contest's details are asked for: it
// comes back with the answer, and with a refusal.
TEST_F(MainWindowContestAreaTest, TheContestListWaitsForTheDetailsItAskedFor) {
    // The list is locked between the question and its answer, so it can't ask for two contests at
    // once. Both ways out are tried, one contest answered and one refused.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFrameHall* hall = form.hallFrame();
    ASSERT_TRUE(hall && hall->LstVw_CsmCnt_All);
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    const auto baseOf = [&](const QString& id) {
        TKXZKContestInfo base;
        base.zkcnt_seqid = id;
        base.zkcnt_type = 12;
        base.zkcnt_IsCsmCnt = true;
        base.zkcnt_name = QStringLiteral("棋社对抗赛");
        area.rec_NewCsmCtBaseInfo(base);
    };
    const QString answered = QStringLiteral("5~csm~0~12~other~2026~1");
    const QString refused = QStringLiteral("5~csm~0~12~other~2026~2");
    baseOf(answered);
    baseOf(refused);
    // Only the base record is held, so the details have to be asked for, and the list is disabled
    // from here until an answer comes.
    area.doLstVw_ReqCsmClrInfo(answered);
    EXPECT_FALSE(hall->LstVw_CsmCnt_All->isEnabled());
    TKXZKCsmCntClrInfo rec;
    rec.zkcsmct_seqid = answered;
    rec.zkcsmct_cttype = 12;
    rec.zkcsmct_name = QStringLiteral("棋社对抗赛");
    rec.zkcsmct_owuserid = QStringLiteral("other");
    // The answer is marked as asked for by the list, the same mark the refusal below carries. The
    // lock is lifted and the dialog for kind 12 opens.
    area.rec_OneCsmCntClrInfo(usercontest::kFromList, rec);
    EXPECT_TRUE(hall->LstVw_CsmCnt_All->isEnabled());
    ASSERT_NE(area.getDlg_CsmCtIf(12), nullptr);
    EXPECT_TRUE(area.getDlg_CsmCtIf(12)->isVisible());
    area.doLstVw_ReqCsmClrInfo(refused);
    EXPECT_FALSE(hall->LstVw_CsmCnt_All->isEnabled());
    area.dRec_CmC_ApClrIf_Err(usercontest::kFromList, 2);
    EXPECT_TRUE(hall->LstVw_CsmCnt_All->isEnabled());
}

// The wizard offers to buy money when the own stake is above the purse;
// taking the offer opens the purchase page.
TEST_F(MainWindowContestAreaTest, TheWizardsBuyOfferOpensThePurchasePage) {
    // Fills the wizard up to the stake and then goes on with too little money. The offer has to
    // come up without moving the wizard to its next page.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    form.USER_INFO->omny_copp = 1000000;
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    area.toShowDlg_CsmCntCrt(11);
    TDlgCsmCtCrt* wizard = area.getDlg_CsmCntCrt(11);
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizard->isVisible());
    wizard->Edt_FQ_CtNm->setText(QStringLiteral("周末邀请赛"));
    wizard->Btn_NextClick();
    ASSERT_EQ(wizard->opestep_idx, 2);
    // The purse holds 1,000,000, half of the stake. The stake is typed with separators, so it has
    // to be read as two million and not stop at the first comma.
    wizard->Edt_FQ_SfMny->setText(QStringLiteral("2,000,000"));
    const QString buy = form.langTexts().text(QStringLiteral("ZKCNT_USCNTMNY_BUYVIRMNY"));
    // Emptied right before the click, so the one page counted at the end was opened by this offer.
    plain.opened.clear();
    wizard->Btn_NextClick();
    ASSERT_FALSE(boxes.requests.isEmpty());
    EXPECT_EQ(boxes.requests.last().okCaption, buy);
    EXPECT_EQ(boxes.requests.last().cancelCaption, QStringLiteral("取消"));
    // The page the user filled stays in front.
    EXPECT_EQ(wizard->opestep_idx, 2);
    EXPECT_EQ(plain.opened.size(), 1);
}

}  // namespace

// The end of a branch's contest has two parts: its play is always closed and the group's fund set,
// while a reward is recorded only if something was won. The table varies the winnings, with the
// same branch and players each time.
TEST_F(MainWindowContestAreaTest, AGroupBranchWinEndsItsPlayAndRecordsTheReward) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    ASSERT_NE(form.groups(), nullptr);
    TKXUserGroup& own = form.groups()->SelfGrp_Obj();
    struct Case {
        const char* name;
        const char* winmny;
        qint32 rwddmd;
        bool recorded;
    };
    // Copper and diamonds count separately: either is enough for a record. "lots" is no number and
    // counts as nothing won, so with 0 diamonds that row must leave no record.
    const Case cases[] = {
        {"copper won", "5000000", 0, true},
        {"diamonds only", "0", 2, true},
        {"nothing won", "0", 0, false},
        {"amount not a number", "lots", 0, false},
    };
    for (const Case& c : cases) {
        KXUsGrp_GUnit unit;
        unit.gunit_id = 3;
        unit.gunit_name = QStringLiteral("围棋一队");
        unit.gunit_level = 2;
        unit.gunit_cnt_scr.ctgrp_cntstus = 4;
        unit.gunit_cnt_scr.ctgrp_ctid_clrct = QStringLiteral("grp-1");
        // Two players took part, but only u2 is a member of the group set up below. The other
        // stands for someone who has left since.
        unit.gunit_cnt_scr.ctgrp_uslst = {QStringLiteral("u2"), QStringLiteral("left-the-group")};
        KXUsGrp_GUser member;
        member.guser_id = QStringLiteral("u2");
        member.guser_name = QStringLiteral("小林");
        member.guser_gunit = 3;
        member.guser_type = 4;
        // Sets the own group up again for each row, with the branch back in play. The list of
        // rewards is emptied on the next line, as it would otherwise still hold the rows before.
        own.IniKXGroup(12, QStringLiteral("星光棋社"), 1, {&unit}, {&member});
        own.GpFundMnger.clrLst_Wct();
        TKXZKGrpScrWin win;
        win.cntid = QStringLiteral("grp-1");
        win.bchid = 3;
        win.winseq = 2;
        win.mnytp = 3;
        win.winmny = QString::fromLatin1(c.winmny);
        win.nowfd = QStringLiteral("9000000");
        win.rwddmd = c.rwddmd;
        // The result names contest and branch. After it the branch is looked up again and must be
        // out of play, whatever was won.
        area.zkcnt_Rec_GrpScrCntSfWin(win);
        const KXUsGrp_GUnit* after = own.getUnitRcd(3);
        ASSERT_NE(after, nullptr) << c.name;
        EXPECT_EQ(after->gunit_cnt_scr.ctgrp_cntstus, -1) << c.name;
        EXPECT_TRUE(after->gunit_cnt_scr.ctgrp_ctid_clrct.isEmpty()) << c.name;
        EXPECT_EQ(own.group_mnycount, "9000000") << c.name;
        const auto& rewards = own.GpFundMnger.winctlst.records;
        ASSERT_EQ(rewards.size(), c.recorded ? 1u : 0u) << c.name;
        if (!c.recorded) continue;
        EXPECT_EQ(rewards[0].wct_bchid, 3);
        EXPECT_EQ(rewards[0].wct_bchname, QStringLiteral("围棋一队"));
        // The amount is kept as the text that came, so the row with diamonds alone records "0".
        EXPECT_EQ(rewards[0].wct_count, QString::fromLatin1(c.winmny));
        EXPECT_EQ(rewards[0].wct_position, 2);
        EXPECT_FALSE(rewards[0].wct_date.isEmpty());
        EXPECT_EQ(rewards[0].wct_uslst, QStringList({QStringLiteral("小林")}));  // members only
    }
}

// A round-1 pairing of an own branch makes it play with the own group's
// players of its games and the user a player of the contest; in a later
// round without it, the branch is out.
TEST_F(MainWindowContestAreaTest, AGroupRoundSetsTheOwnBranchsPlayAndALaterRoundWithoutItEndsIt) {
    // Sends the same contest twice. In round 1 the pairing brings the own branch into play; in
    // round 2 the branch is gone and its play has to be closed by the absence alone.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    ASSERT_NE(form.groups(), nullptr);
    TKXUserGroup& own = form.groups()->SelfGrp_Obj();
    KXUsGrp_GUnit unit;
    unit.gunit_id = 3;
    unit.gunit_name = QStringLiteral("东院");
    unit.gunit_cnt_scr.ctgrp_cntstus = 0;
    own.IniKXGroup(412, QStringLiteral("松风棋社"), 1, {&unit}, {});
    // A game with both players and their groups. The group numbers matter here, because they
    // decide which player belongs to the own branch.
    const auto game = [](const char* gmid, const char* first, qint32 firstGroup, const char* second,
                         qint32 secondGroup) {
        TKXZKGameInfo g;
        g.set_gmSeqId(QString::fromLatin1(gmid));
        g.zkgm_fstusid = QString::fromLatin1(first);
        g.zkgm_fstusgroup = firstGroup;
        g.zkgm_sctusid = QString::fromLatin1(second);
        g.zkgm_sctusgroup = secondGroup;
        return g;
    };
    // The own group, 412 with branch 3, is the second side of the pairing, so a search of the
    // first side alone would miss it.
    TKXZKCntGroupPtInfo pairing;
    pairing.gpscrct_vtpid = QStringLiteral("p1");
    pairing.gpscrct_gpid_1 = 530;
    pairing.gpscrct_gpbchid_1 = 1;
    pairing.gpscrct_gpid_2 = 412;
    pairing.gpscrct_gpbchid_2 = 3;
    // The own players sit on different sides: demo is second in one game, u1003 first in the
    // other. The branch's players must therefore be picked by group, which gives demo and u1003 in
    // the order of the games.
    pairing.gpscrct_cntlist = {game("3~x~0~31~7~D~T~1~1~1", "u1002", 530, "demo", 412),
                               game("3~x~0~31~7~D~T~1~1~2", "u1003", 412, "u1001", 530)};
    TKXZKCntData_GRPScrCnt round;
    round.cntinfo = TKXZKContestInfo(QStringLiteral("2~x~0~31~7~D~T"));
    round.cntinfo.zkcnt_CtRound = 1;
    round.cntinfo.zkcnt_ctn_Isactive = true;
    round.gmlst_1 = {pairing};
    area.zkcnt_Rec_GrpScrCntInfo(round);
    const TKXZKCntGroupPtPInfo& entry = own.getUnitRcd(3)->gunit_cnt_scr;
    EXPECT_EQ(entry.ctgrp_cntstus, 4);
    EXPECT_EQ(entry.ctgrp_ctid_clrct, round.cntinfo.zkcnt_seqid);
    EXPECT_EQ(entry.ctgrp_uslst, QStringList({"demo", "u1003"}));
    // The own user plays in one of these games, so he also gets a participation of his own in the
    // contest, besides the branch's entry.
    const TKXZKCntUserPtPInfo* part = area.ZKCnt_SelfPtPMng.get_ScrCntInfo(round.cntinfo.zkcnt_seqid);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->ctuspt_userstus, 2);
    EXPECT_EQ(part->ctuspt_dout_stage, 1);

    // Round 2 goes on without the branch: its play ends.
    round.cntinfo.zkcnt_CtRound = 2;
    // The list gmlst_1 still holds the first pairing, but the round number is now 2, and the
    // pairing does not keep the branch in play.
    area.zkcnt_Rec_GrpScrCntInfo(round);
    EXPECT_EQ(own.getUnitRcd(3)->gunit_cnt_scr.ctgrp_cntstus, -1);
    EXPECT_TRUE(own.getUnitRcd(3)->gunit_cnt_scr.ctgrp_ctid_clrct.isEmpty());
}

// Message 3544 registers a branch for a knockout level and 3548 brings its players. Both name
// group and branch, and they may touch the own group's record only if both are right and the level
// was registered.
TEST_F(MainWindowContestAreaTest, AnOwnBranchsKnockoutRegistrationAndLineUpAreKept) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TKXGoUserInfo* me = form.USER_INFO.get();
    ASSERT_NE(me, nullptr);
    ASSERT_NE(form.groups(), nullptr);
    TKXUserGroup& own = form.groups()->SelfGrp_Obj();
    // The own user belongs to group 12; the row with group 13 must leave the own branch 3
    // untouched although the branch number fits.
    me->user_orgid = 12;
    const QString root = QStringLiteral("1~5~0~2~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~5~0~41~2026-01-01");
    const QString other = QStringLiteral("2~5~0~42~2026-01-01");
    struct Case {
        const char* name;
        qint32 grpid;
        qint32 bchid;
        QString lineupLevel;
        bool registered;
        QStringList lineup;  // the registration's members afterwards
    };
    const QStringList fielded{QStringLiteral("u2"), QStringLiteral("u3")};
    const Case cases[] = {
        {"own branch", 12, 3, level, true, fielded},
        {"another group", 13, 3, level, false, {}},
        {"no such branch", 12, 9, level, false, {}},
        {"line-up of another level", 12, 3, other, true, {}},
    };
    // The group is built again for each row, so the registration kept by the first row is gone
    // before the next begins.
    for (const Case& c : cases) {
        KXUsGrp_GUnit unit;
        unit.gunit_id = 3;
        unit.gunit_name = QStringLiteral("围棋一队");
        own.IniKXGroup(12, QStringLiteral("星光棋社"), 1, {&unit}, {});
        receive(form, 3544, SequenceBuilder().string(root).string(level).integer(c.grpid).integer(c.bchid));
        SequenceBuilder ids;
        for (const QString& id : fielded) ids.string(id);
        // The players are sent in every row, also where the registration was refused or is for
        // another level. In the last row the registration stays, but its list of players stays
        // empty.
        receive(form, 3548,
                SequenceBuilder().string(root).string(c.lineupLevel).integer(c.grpid).integer(c.bchid).sequence(ids));
        const KXUsGrp_GUnit* after = own.getUnitRcd(3);
        ASSERT_NE(after, nullptr) << c.name;
        const TKXZKCntGroupPtPInfo* reg = after->get_JSCntPtpInfo(level);
        ASSERT_EQ(reg != nullptr, c.registered) << c.name;
        // Counts the entries as well, so that players sent for an unregistered level can't create
        // an entry of their own unnoticed.
        EXPECT_EQ(after->gunit_cnt_jsmap.size(), c.registered ? 1u : 0u) << c.name;
        if (!reg) continue;
        EXPECT_EQ(reg->ctgrp_ctid_js, root) << c.name;
        EXPECT_EQ(reg->ctgrp_cntstus, 0) << c.name;
        EXPECT_EQ(reg->ctgrp_uslst, c.lineup) << c.name;
    }
}

// Message 3516 reports an operation on listed games. The first part checks note, game status and
// room status for three operations, the second what becomes of games whose pairing is cancelled.
TEST_F(MainWindowContestAreaTest, APairingOperationNotesItsGamesAndSetsTheirStatus) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    const QString root = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~9~0~21~2026-01-01");
    const QString gmid = QStringLiteral("3~9~0~21~9~3~1~7");
    receive(form, 3561,
            SequenceBuilder()
                .string(root)
                .string("秋季联赛")
                .string("报名阶段")
                .boolean(false)
                .sequence(SequenceBuilder().sequence(SequenceBuilder()
                                                         .string(level)
                                                         .boolean(true)
                                                         .string("第一级")
                                                         .integer(2)
                                                         .integer(3)
                                                         .integer(0)
                                                         .boolean(true)
                                                         .boolean(true)
                                                         .boolean(true))));
    // The game's hall room.
    TFrameHall& hall = *form.hallFrame();
    constexpr qint32 kRoom = 740;
    TKXGoRoomInfo room;
    room.room_num = kRoom;
    room.room_type = 11;
    // The room starts in status 2, which none of the rows expects, so each expected value proves
    // that the room was changed.
    room.room_status = 2;
    room.room_zkcnt_gmid = gmid;
    hall.roomAll_Add(&room, false);
    struct Case {
        qint32 opecode;
        qint32 status;      // the game's afterwards
        qint32 roomStatus;  // its hall room's
    };
    // Operation 0 leaves the game at status 1, which is neither running nor paused, so its room
    // counts as ended, 4. Operation 4 makes the game 3 and the room 1; operation 6 makes the game
    // 4, paused, and the room 3.
    for (const Case& c : {Case{0, 1, 4}, Case{4, 3, 1}, Case{6, 4, 3}}) {
        TKXZKGameInfo game;
        game.zkgm_seqid = gmid;
        game.zkgm_cntseqid = level;
        game.zkgm_status = 1;
        game.zkgm_rmid = kRoom;
        // The game is stored again with status 1 before each operation, so the rows do not depend
        // on what the last one left.
        area.ZKCnt_Mng.add_OneGmInfo(&game);
        const QString note = QStringLiteral("第 %1 号操作").arg(c.opecode);
        // The list also names a game that the area does not hold. It must be passed over without
        // keeping the known game from being changed.
        receive(form, 3516,
                SequenceBuilder().string(root).string(level).integer(c.opecode).string(note).sequence(
                    SequenceBuilder().string(gmid).string("3~9~0~21~9~3~1~99")));
        const TKXZKGameInfo* after = area.get_GameInfo(gmid);
        ASSERT_NE(after, nullptr) << c.opecode;
        EXPECT_EQ(after->zkgm_status, c.status) << c.opecode;
        EXPECT_EQ(after->zkgm_vstbinfo, note) << c.opecode;
        EXPECT_EQ(hall.get_RoomInfo_InAll(kRoom)->room_status, c.roomStatus) << c.opecode;
    }
    // Cancelling a pairing drops its game before play; its room is marked.
    // A listed id without a pairing drops nothing.
    TKXZKCntUsVsTableInfo pairing;
    pairing.usvt_gmid = gmid;
    // Gives the level a pairing for the first game only. The other game is held by the area and
    // named in the message too, but has no pairing.
    area.ZKCnt_Mng.get_ContestInfo(level)->upd_USVtInfo(pairing);
    TKXZKGameInfo other;
    other.zkgm_seqid = QStringLiteral("3~9~0~21~9~3~1~98");
    other.zkgm_cntseqid = level;
    area.ZKCnt_Mng.add_OneGmInfo(&other);
    // Operation 5 cancels. The game with the pairing disappears and its room is marked as removed
    // before play, while the game without one stays where it was.
    receive(form, 3516,
            SequenceBuilder().string(root).string(level).integer(5).string("").sequence(
                SequenceBuilder().string(gmid).string(other.zkgm_seqid)));
    EXPECT_EQ(area.get_GameInfo(gmid), nullptr);
    EXPECT_NE(area.get_GameInfo(other.zkgm_seqid), nullptr);
    EXPECT_EQ(hall.get_RoomInfo_InAll(kRoom)->room_status, 4);
    EXPECT_TRUE(hall.get_RoomInfo_InAll(kRoom)->is_delpreang);
}

// One result has to reach up to two places: the pairing in the level's table in any case, and the
// own participation only when the own user plays in it. Both rows are set up alike except for the
// first side's user.
TEST_F(MainWindowContestAreaTest, AGameResultReachesItsPairingAndTheOwnParticipation) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    const QString selfid = form.USER_INFO->user_id;
    const QString root = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
    const QString level = QStringLiteral("2~9~0~21~2026-01-01");
    struct Case {
        const char* name;
        QString side;  // the user id of the pairing's first side
        bool ownUpdated;
    };
    for (const Case& c : {Case{"own pairing", selfid, true}, Case{"others' pairing", QStringLiteral("u7777"), false}}) {
        // The rows use different games, ending in 1 and 2, so the result of the first can't be
        // taken for that of the second.
        const QString gmid = QStringLiteral("3~9~0~21~9~3~1~%1").arg(c.ownUpdated ? 1 : 2);
        // The level in stage 2 keeps its finished games; its table has the pairing.
        receive(form, 3561,
                SequenceBuilder()
                    .string(root)
                    .string("秋季联赛")
                    .string("报名阶段")
                    .boolean(false)
                    .sequence(SequenceBuilder().sequence(SequenceBuilder()
                                                             .string(level)
                                                             .boolean(true)
                                                             .string("第一级")
                                                             .integer(2)
                                                             .integer(2)
                                                             .integer(0)
                                                             .boolean(true)
                                                             .boolean(true)
                                                             .boolean(true)
                                                             .sequence(SequenceBuilder().sequence(SequenceBuilder()
                                                                                                      .string(gmid)
                                                                                                      .string(c.side)
                                                                                                      .string("甲")
                                                                                                      .integer(0)
                                                                                                      .integer(0)
                                                                                                      .string("u8888")
                                                                                                      .string("乙")
                                                                                                      .integer(0)
                                                                                                      .integer(0)
                                                                                                      .boolean(true)
                                                                                                      .integer(4)
                                                                                                      .integer(-1)
                                                                                                      .string("")
                                                                                                      .string(""))))));
        // The game is held in status 4, as in the pairing and in the participation, so a 5 found
        // later in any of them comes from the message.
        TKXZKGameInfo game;
        game.zkgm_seqid = gmid;
        game.zkgm_cntseqid = level;
        game.zkgm_status = 4;
        area.ZKCnt_Mng.add_OneGmInfo(&game);
        // The own participation names this very game in both rows, even when others play it. The
        // game id alone must therefore not be enough; the user ids of the pairing decide.
        TKXZKCntUserJSClrPtInfo part;
        part.jsseq_id = root;
        part.cntseq_id = level;
        part.cuser_vtbinfo.usvt_gmid = gmid;
        part.cuser_vtbinfo.usvt_gmstus = 4;
        area.ZKCnt_SelfPtPMng.add_JsCntInfo(&part);

        receive(form, 3557, SequenceBuilder().string(level).string(gmid).integer(5).integer(2).string("W+R"));
        const TKXZKCntUsVsTableInfo* vt = area.get_ContestInfo(level)->get_OneUsVtInfo(gmid);
        // The pairing takes status, winner and result in both rows, no matter who plays.
        ASSERT_NE(vt, nullptr) << c.name;
        EXPECT_EQ(vt->usvt_gmstus, 5) << c.name;
        EXPECT_EQ(vt->usvt_winner, 2) << c.name;
        EXPECT_EQ(vt->usvt_resscr, QStringLiteral("W+R")) << c.name;
        const TKXZKCntUserJSClrPtInfo* own = area.ZKCnt_SelfPtPMng.get_JsCntInfo(level);
        ASSERT_NE(own, nullptr) << c.name;
        // In the row of others, status 4 and winner 0 are what the participation was set up with.
        EXPECT_EQ(own->cuser_vtbinfo.usvt_gmstus, c.ownUpdated ? 5 : 4) << c.name;
        EXPECT_EQ(own->cuser_vtbinfo.usvt_winner, c.ownUpdated ? 2 : 0) << c.name;
    }
}

// The level is worked out from the score of the game asked for, so three different scores give
// three different levels. Games 3 and -1 have no score here and give -1.
TEST_F(MainWindowContestAreaTest, TheOwnContestLevelFollowsTheScoreOfEachGame) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TKXGoUserInfo& me = *form.USER_INFO;
    me.usScore_GO = 500;
    me.usScore_CC = 2500;
    me.usScore_IC = 20000;
    me.usScore_IsIni = true;
    struct Case {
        qint32 chstype;
        qint32 level;
    };
    // Scores 500, 2500 and 20000 lie in the first, the third and the top level.
    for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{2, kContestLevelCount}, Case{3, -1}, Case{-1, -1}})
        EXPECT_EQ(form.get_SelfCntScrLevel(c.chstype), c.level) << c.chstype;
    // The scores themselves are still there; without the flag they do not count as known, and the
    // answer is -1.
    me.usScore_IsIni = false;
    EXPECT_EQ(form.get_SelfCntScrLevel(0), -1);
}

// A server change or return to the login starts the contests again: the
// new hall's lists show nothing of the old server's contests, and what the
// new server tells is shown.
TEST_F(MainWindowContestAreaTest, AServerChangeEmptiesTheContestsAndTheirLists) {
    // Fills the area with one official and one user-created contest, starts the main resources
    // anew, and checks both the store and the lists of the new hall. The last step makes sure that
    // the new hall is connected to the store and not just empty.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    // Kinds from 11 upwards are user-created, so kind 7 gives an official contest and kind 12 a
    // user-created one from the same helper.
    const auto contestOf = [](const char* id, qint32 type) {
        TKXZKContestInfo c;
        c.zkcnt_seqid = QString::fromLatin1(id);
        c.zkcnt_type = type;
        c.zkcnt_IsCsmCnt = type >= 11;
        c.zkcnt_name = QStringLiteral("周末邀请赛");
        return c;
    };
    TKXZKGameInfo game;
    game.zkgm_seqid = QStringLiteral("3~d~0~101~1");
    game.zkgm_cntseqid = QStringLiteral("2~d~0~101");
    game.zkgm_chstype = 0;
    game.zkgm_status = 4;
    game.zkgm_rmid = 7300;
    const TKXZKContestInfo official = contestOf("2~d~0~101", 7);
    area.ZKCnt_Mng.add_NewContestGame(&official, {game});
    area.csmEvents().rec_NewCsmCtBaseInfo(contestOf("5~csm~0~12~other~2026~1", 12));
    // The reference is taken before the change and used after it, so the store must be emptied in
    // place rather than replaced.
    TKXZKCntGmMng& store = area.ZKCnt_Mng;
    ASSERT_EQ(store.hallModel().rowCount(), 1);
    ASSERT_EQ(store.csmModel(0).rowCount(), 1);

    // Freeing comes before the second start, the order a change of server takes. No login follows,
    // so whatever the lists show afterwards must come from the old contests or from the last step
    // here.
    form.doFree_MainRes();
    form.doIni_MainRes_Sct();
    EXPECT_EQ(store.get_ContestInfo(QStringLiteral("2~d~0~101")), nullptr);
    EXPECT_EQ(store.get_GameInfo(game.zkgm_seqid), nullptr);
    EXPECT_EQ(store.get_CsmCntBaseInfo(QStringLiteral("5~csm~0~12~other~2026~1")), nullptr);
    // The hall is fetched again, because the one from before belongs to the resources just freed.
    TFrameHall* hall = form.hallFrame();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->LstVw_GmInfoList_All->model()->rowCount(), 0);
    EXPECT_EQ(hall->LstVw_CsmCnt_All->model()->rowCount(), 0);

    // A contest told after the change has to appear in the new list, which shows that its model
    // follows the store.
    area.csmEvents().rec_NewCsmCtBaseInfo(contestOf("5~csm~0~12~other~2026~2", 12));
    EXPECT_EQ(hall->LstVw_CsmCnt_All->model()->rowCount(), 1);
}

// Only the own contests that are not over count against the most a user
// may hold; a contest manager may always create.
TEST_F(MainWindowContestAreaTest, OnlyOwnContestsNotOverCountAgainstTheMost) {
    // Stands exactly at the limit, with as many own contests as are allowed. Whether one of them
    // is over decides the answer.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKAreaCsm& csm = form.zkArea().csmEvents();
    // The limit comes from the contest rules when they are loaded, otherwise it is 3. It must be
    // above 0, or the loop would create nothing.
    const qint32 most = form.CNTRULE_DIC ? form.CNTRULE_DIC->pmt_csmct_maxct : 3;
    ASSERT_GT(most, 0);
    for (qint32 n = 0; n < most; ++n) {
        TKXZKContestInfo own;
        // The ids name u1001 throughout, while the owner field holds the own user. It is the owner
        // field that makes them count.
        own.zkcnt_seqid = QStringLiteral("5~csm~0~11~u1001~2026~%1").arg(n);
        own.zkcnt_type = 11;
        own.zkcnt_IsCsmCnt = true;
        own.zkcnt_name = QStringLiteral("我的比赛%1").arg(n);
        own.zkcnt_csm_ownusid = form.USER_INFO->user_id;
        // The first one is over.
        own.zkcnt_nowstage = n == 0 ? 99 : 1;
        csm.rec_NewCsmCtBaseInfo(own);
    }
    // The text is filled only on a refusal, so a successful check must leave it as it was. With a
    // limit of 3, two contests count here, as the first is in stage 99.
    QString msg = QStringLiteral("untouched");
    EXPECT_TRUE(csm.is_SelfCanCrtMoreCt(msg));
    EXPECT_EQ(msg, QStringLiteral("untouched"));

    // Puts the contest that was over back into stage 1. Now as many count as are allowed, and the
    // refusal names the limit.
    form.zkArea().ZKCnt_Mng.get_CsmCntBaseInfo(QStringLiteral("5~csm~0~11~u1001~2026~0"))->zkcnt_nowstage = 1;
    EXPECT_FALSE(csm.is_SelfCanCrtMoreCt(msg));
    EXPECT_EQ(msg, QStringLiteral("您最多可同时创建%1个比赛。").arg(most));
}

// With the money check on and too little copper the fee box offers the
// purchase page, which its OK opens at once; nothing is sent.
TEST_F(MainWindowContestAreaTest, TooLittleCopperForTheFeeOffersThePurchasePage) {
    // Combines the fee from the level table with the money check that a refused registration turns
    // on. The offer has to come before any request, so the peer must not see one.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    TKXGoUserInfo& me = *form.USER_INFO;
    ASSERT_NE(form.UsLevDic_LstMng, nullptr);
    const qint32 fee = form.UsLevDic_LstMng->get_ScrCt_Fee(0, me.user_level);
    ASSERT_GT(fee, 0);
    // One copper short of the fee, the narrowest case in which the offer must appear.
    me.omny_copp = fee - 1;
    // Set by hand instead of through a refusal. Without it the first click would send the request
    // and leave the decision to the server.
    area.PsScr_AppChkMny = true;
    const int sentBefore = int(sentOps().count(3551));
    boxes.requests.clear();
    plain.opened.clear();
    area.SBtn_AppCt_PS[0]->OnClick();
    ASSERT_EQ(boxes.requests.size(), 1);
    // The money kind -1 has no caption.
    EXPECT_EQ(boxes.requests[0].text, QStringLiteral("报名费为%1，您的余额不足。").arg(fee));
    EXPECT_EQ(boxes.requests[0].okCaption, QStringLiteral("购买游戏币"));
    EXPECT_EQ(boxes.requests[0].showTime, 20);
    EXPECT_EQ(plain.opened.size(), 1);
    // Allows 200 ms for a request sent by mistake, then compares with the count taken before the
    // click.
    QTest::qWait(200);
    EXPECT_EQ(int(sentOps().count(3551)), sentBefore);
    EXPECT_EQ(area.SBtn_AppCt_PS[0]->Caption(), form.langTexts().text("ZKCNT_USAPPCT_PS_GO"));
    EXPECT_FALSE(area.SBtn_AppCt_PS[0]->S_Enabled());
}

// The end of the own last stage names the place won with the prize.
TEST_F(MainWindowContestAreaTest, TheLastStagesPrizeNamesThePlaceWon) {
    // Message 3556 ends a stage and carries the place with the prize. The table checks how the
    // sentence is put together from the place, the copper and the diamonds.
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFmZKArea& area = form.zkArea();
    struct Case {
        qint32 place;
        const char* money;
        qint32 diamonds;
        QString shown;
    };
    // Place 1 and place 2 have names of their own in the text. A prize part that is 0 is left out;
    // when both are there, the diamonds come before the copper, though the message sends the
    // copper first.
    const Case cases[] = {
        {1, "5000", 0, QStringLiteral("恭喜您获得冠军，奖励5000铜币。")},
        {2, "0", 3, QStringLiteral("恭喜您获得亚军，奖励3钻石。")},
        {1, "800", 2, QStringLiteral("恭喜您获得冠军，奖励2钻石和800铜币。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        TKXZKContestInfo contest;
        contest.zkcnt_seqid = QStringLiteral("2~x~0~5~7~D~T");
        contest.zkcnt_type = ZKCNT_TYPE_PSSCR;
        // The contest must be held before the message arrives, since the message brings only its
        // id and not its kind. It is stored in every pass, so no row depends on the one before.
        area.ZKCnt_Mng.store().add_OneContestInfo(&contest);
        boxes.shown.clear();
        // Place, money kind 3 and amount come first, then three balances as text, and the diamonds
        // close the record. The copper balance of 9000 must not be mistaken for the prize.
        receive(form, 3556,
                SequenceBuilder()
                    .string(contest.zkcnt_seqid)
                    .integer(3)
                    .boolean(true)
                    .boolean(false)
                    .integer(c.place)
                    .integer(3)
                    .string(c.money)
                    .string("0")
                    .string("0")
                    .string("9000")
                    .integer(c.diamonds));
        EXPECT_EQ(boxes.shown, QStringList{c.shown});
    }
}

}  // namespace main_window_contest_area_test
