/*
 * Drives the real main window from start-up to close, with fakes in place of message boxes, the
 * browser, the login frame and the program's exit. MainWindowTest::env() wires those fakes, a
 * manual clock and a local TCP server into the form; do_Set_GmTp then starts the two loaders, and
 * startUp() waits until their results are taken over. Tests that need the hall, the resources or
 * the room lists call startUp() first, while the others work on a form that has only been
 * constructed. Timers move only when a test advances the clock. BoxTest checks the query and wait
 * boxes alone, without a main window.
 */
#include "client/res/CKXGoResourceMIX.h"
#include "client/app/CZKMFormHall.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGroups.h"
#include "client/app/CZKMFormIChsBroadcast.h"
#include "client/app/CZKMFormIChsGame.h"
#include "client/app/CZKMFormIChsRecords.h"
#include "client/app/CZKMFormSchool.h"
#include "client/app/CZKMFormRewardRooms.h"
#include "client/app/CDialogSysInfoQuery.h"
#include "client/app/CDialogWaitSvInfo.h"
#include "client/app/CZKMForm.h"
#include "client/app/CZKMModelServices.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/TKXGmFullScrWnd.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/protocol/RewardRoomMessages.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/room/TKXGoFrameInterface.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include "ProgramFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSemaphore>
#include <QIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <utility>
#include <limits>
#include <thread>

namespace main_window_test {

namespace {

// Message boxes answered at once from a list of answers (then OK).
class FakeQueryBoxes final : public TKXQueryBoxes {
public:
    // Notes the request before anything else, so a box opened from whileOpen gets the next index
    // in asked. An answer of 1 agrees and 2 refuses.
    int ask(const TKXQueryRequest& request) override {
        asked.push_back(request);
        // The hook is emptied before it runs; otherwise a box opened inside it would run it again
        // without end.
        if (auto run = std::exchange(whileOpen, {})) run();
        // An empty list agrees, so a test that must refuse has to queue a 2 for each box it
        // expects.
        if (answers.empty()) return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::vector<TKXQueryRequest> asked;
    // Runs once while the next box is open.
    std::function<void()> whileOpen;
};

class FakeEntryBoxes final : public EntryBoxes {
public:
    // Answers false every time and keeps caption and text joined by a bar, so tests can check the
    // whole text by matching from the bar on.
    bool warnOkCancel(const QString& caption, const QString& text) override {
        shown << caption + u'|' + text;
        return false;
    }
    void warnOk(const QString& caption, const QString& text) override { shown << caption + u'|' + text; }
    // Reports success without opening anything; the addresses pile up in opened for the test to
    // compare.
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    QStringList shown;
    QList<QUrl> opened;
};

// A full-screen contest window that keeps the title it is given.
class TitledFullScreen final : public QWidget, public TKXGmFullScrWnd {
public:
    // The dialog list returns this number when the window is added, which is how the test knows
    // that it was accepted.
    qint32 get_RoomNum() const override { return 12; }
    QString get_RoomCtGmId() const override { return QStringLiteral("g12"); }
    void upd_AllDlgTitle(const QString& titstr) override { title = titstr; }
    TKXGoFrameInterface* get_GmRmFrame() const override { return nullptr; }
    void Show_KXFMsgDlg(const QString&) override {}
    QString title;
};

// A login frame that records what the window asks of it.
class FakeLoginFrame final : public QWidget, public TKXLoginFrameSeam {
public:
    // The host becomes the Qt parent and so deletes the frame; a test keeps just a raw pointer to
    // it.
    explicit FakeLoginFrame(QWidget* host) : QWidget(host) {}
    QWidget* widget() override { return this; }
    void setServerListVisible(bool visible) override { listShown << visible; }
    void enableServerChoice() override { ++choices; }
    void loginReplyArrived(const QString&) override {}
    void showProfilePage(int) override {}
    QList<bool> listShown;
    int choices = 0;
};

// Servers without a UDP service (port 9, discard).
QByteArray serverList(const QList<quint16>& queryPorts) {
    // One port makes one server entry. The number of ports thus decides whether a test gets the
    // direct login of a single server or the server list of several.
    QList<std::pair<quint16, quint16>> ports;
    for (quint16 port : queryPorts) ports.append({port, 9});
    return apptest::localServerList(ports);
}

// A program folder with links to the generated libraries of the build.
class MainWindowTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The server listens on a free port
    // and nothing ever answers its connections, so a login stays at the query.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    }

    // The lambdas hold this fixture, so the form must be gone before it; forms are locals of the
    // test body, which end first. Without ports the fixture's own server is the single entry.
    TZKMFormEnv env(QList<quint16> ports = {}) {
        if (ports.isEmpty()) ports = {server.serverPort()};
        TZKMFormEnv e{clock, plain, folder.path()};
        e.boxes = &boxes;
        e.serverList = serverList(ports);
        // Called with the letter of the loader at work. Waiting on the gate holds loader A without
        // blocking the event loop, and the exception stands for a loader that breaks down.
        e.loaderWork = [this](char loader) {
            if (loader == 'A' && holdA) gateA.acquire();
            if (loader == failIn) throw std::runtime_error("loader failed");
        };
        // Counts the requests to quit instead of ending the test process.
        e.quitApplication = [this] { ++quits; };
        return e;
    }

    // Keeps handling events for up to 20 seconds. A timeout marks the test as failed but returns
    // from this helper alone, so the caller goes on with its next line.
    static void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(QTest::qWaitFor(done, 20000)); }

    // Starts the form and waits until both loaders are taken over.
    void startUp(TZKMForm& form) {
        // Leave holdA off and failIn at 0 when using this: a held or failing loader never reaches
        // the state waited for, and the wait runs into its timeout.
        form.do_Set_GmTp(true, 0, QStringLiteral("u1"), QStringLiteral("key"), QStringLiteral("secret"));
        waitFor([&] { return form.Is_LoadMainRes && form.isEnabled(); });
    }

    QTemporaryDir folder;
    QTcpServer server;
    // Stands still until advance() is called, so the countdown and blink tests need no real
    // waiting.
    platform::ManualClock clock;
    FakeQueryBoxes boxes;
    FakeEntryBoxes plain;
    // Starts without permits, so acquire() blocks until a test releases one.
    QSemaphore gateA;
    // Read by the loader while it works, like failIn; both must be set before do_Set_GmTp starts
    // it.
    bool holdA = false;
    // Zero matches no loader letter, so by default none fails.
    char failIn = 0;
    int quits = 0;
};

TEST_F(MainWindowTest, OneServerLogsInWhileLoaderARunsThenBuildsTheHallSide) {
    holdA = true;
    TZKMForm form(env());
    form.do_Set_GmTp(true, 0, QStringLiteral("u1"), QStringLiteral("key"), QStringLiteral("secret"));
    ASSERT_FALSE(form.Is_TerminaForm);
    // The game marker lives in the window's property, not in the title people read.
    EXPECT_EQ(form.property(TZKMForm::kGameMarkerProperty).toString(), QString(QChar(0x80)));
    EXPECT_TRUE(form.PT_GM_TITLE.startsWith(form.langTexts().text(QStringLiteral("APP_CAP"))));
    EXPECT_FALSE(form.windowTitle().contains(QChar(0x80)));
    EXPECT_TRUE(form.isWaitDlgVisible());
    EXPECT_FALSE(form.isEnabled());
    // The port query reaches the server while loader A still waits, and the
    // user-interface thread keeps handling events.
    waitFor([&] { return server.hasPendingConnections(); });
    EXPECT_FALSE(form.get_IsLoadRes_A());
    // The connection is already under way while the resources are still loading, so login does not
    // wait for loader A.
    EXPECT_EQ(form.connection().state(), ServerConnection::LoginState::Querying);

    // One permit is enough, since loader A passes the gate once; after that both loaders can be
    // taken over.
    gateA.release();
    waitFor([&] { return form.Is_LoadMainRes && form.isEnabled(); });
    EXPECT_TRUE(form.get_IsLoadRes_A());
    EXPECT_TRUE(form.get_IsLoadRes_B());
    EXPECT_EQ(form.thdres_a, nullptr);
    EXPECT_EQ(form.sctlgn_mark, 3);
    EXPECT_TRUE(form.frame_hall);
    // One server: the wait box stays until the hall shows.
    EXPECT_TRUE(form.isWaitDlgVisible());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(plain.shown.isEmpty());
}

TEST_F(MainWindowTest, TwoServersShowTheServerListOnceTheLoadersAreDone) {
    FakeLoginFrame* frame = nullptr;
    // Two entries are all that counts here. Nothing needs to listen on ports 1 and 2, because no
    // connection is started before a server is chosen.
    TZKMFormEnv e = env({1, 2});
    e.loginFrameFactory = [&frame](TZKMForm&, QWidget* host) { return frame = new FakeLoginFrame(host); };
    TZKMForm form(std::move(e));
    startUp(form);
    ASSERT_NE(frame, nullptr);
    // Exactly two calls: the list is hidden while the loaders run and shown once afterwards.
    EXPECT_EQ(frame->listShown, (QList<bool>{false, true}));
    EXPECT_FALSE(form.isWaitDlgVisible());
    // With a single server the state is Querying by this time; with two it stays Closed until
    // somebody chooses.
    EXPECT_EQ(form.connection().state(), ServerConnection::LoginState::Closed);
    // The change of server is offered in the title; a full-screen contest
    // window takes the title without the page's part.
    auto window = std::make_unique<TitledFullScreen>();
    // Taken before the move, since the dialog list owns the window afterwards; the reference is
    // good until del_AllDlg().
    TitledFullScreen& full = *window;
    ASSERT_EQ(form.dialogs().CtGmDlg_List.add_Dlg(std::move(window)), 12);
    form.update_FormCaption();
    EXPECT_TRUE(form.S_Title().contains(QStringLiteral("【 ")));
    const auto* server = form.connection().get_NowSrvInfo();
    const QString base =
        form.PT_GM_TITLE + QStringLiteral("【 ") + (server ? server->Server_Name : QString()) + QStringLiteral(" 】");
    EXPECT_EQ(full.title, base);
    // Both titles share the base of game title and server name; the main window alone adds the
    // name of the hall page.
    EXPECT_EQ(form.S_Title(), base + form.langTexts().text(QStringLiteral("CAP_HALLNAME")));
    form.dialogs().CtGmDlg_List.del_AllDlg();
}

TEST_F(MainWindowTest, FailingLoaderEndsTheProgramWithoutAMessage) {
    // Loader A finishes normally, so one broken loader out of two must be enough to end the
    // program.
    failIn = 'B';
    TZKMForm form(env());
    form.do_Set_GmTp(true, 0, QStringLiteral("u1"), QStringLiteral("key"), QString());
    waitFor([&] { return form.Is_TerminaForm; });
    // At least one, because the way down may ask to quit more than once.
    EXPECT_GE(quits, 1);
    EXPECT_FALSE(form.isWaitDlgVisible());
    EXPECT_TRUE(plain.shown.isEmpty());
    // Closing now asks nothing.
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(MainWindowTest, InvalidGameTypeEndsAtOnce) {
    TZKMForm form(env());
    form.do_Set_GmTp(true, 5, QStringLiteral("u1"), QStringLiteral("key"), QString());
    EXPECT_TRUE(form.Is_TerminaForm);
    EXPECT_EQ(quits, 1);
    // The type is refused before the resource object is made, so no loader is left to wait for.
    EXPECT_EQ(form.RES_MIX, nullptr);
}

TEST_F(MainWindowTest, DestroyingWhileALoaderRunsWaitsForIt) {
    holdA = true;
    auto form = std::make_unique<TZKMForm>(env());
    form->do_Set_GmTp(true, 0, QStringLiteral("u1"), QStringLiteral("key"), QString());
    // Makes sure that a loader is really running; otherwise the destruction below would have
    // nothing to wait for.
    ASSERT_NE(form->thdres_a, nullptr);
    // The gate opens from another thread because form.reset() blocks this one. The 100 ms give the
    // destructor time to reach its wait while loader A is still held.
    std::thread releaser([this] {
        QThread::msleep(100);
        gateA.release();
    });
    // The loader goes on using the resources until it returns; the window
    // frees them only after that.
    form.reset();
    // A std::thread that is destroyed unjoined ends the whole process, and this one still uses the
    // fixture's gate.
    releaser.join();
}

TEST_F(MainWindowTest, HallShowsWithHeartBeatAndUnlocksAtTheEndOfLogin) {
    TZKMForm form(env());
    startUp(form);
    form.Show_Hall();
    // The lock holds the pages disabled while the hall is already visible; the end of the login
    // data below lifts it.
    form.Hall_Lock();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.connection().isHeartBeatRunning());
    EXPECT_TRUE(form.Panel_FrameLogin->isHidden());
    EXPECT_FALSE(form.PageControl_Main->isEnabled());
    EXPECT_TRUE(form.S_Title().endsWith(form.PageControl_Main->tabText(0)));

    form.dotrs_RecInfoOver(true);
    EXPECT_TRUE(form.PageControl_Main->isEnabled());
    EXPECT_FALSE(form.isWaitDlgVisible());
    EXPECT_TRUE(form.Tm_FulTmRwd->isActive());
    // The text "secret" is what startUp() handed in as the last argument; it must not turn up in
    // the jump page's text.
    EXPECT_FALSE(form.ZKUSLoginJmp_Html.contains(QStringLiteral("secret")));

    // The window as a picture, for a person to look at.
    const QImage shot = form.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    ASSERT_TRUE(shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/main_window.png")));
    // Two different pixels show that the picture is not one flat colour.
    EXPECT_NE(shot.pixelColor(5, 5), shot.pixelColor(shot.width() / 2, shot.height() / 2));

    // The reward-room wait counts down to below 0 and stops.
    clock.advance(1000 * (form.CNTRULE_DIC->pmt_etipt + 1));
    EXPECT_TRUE(form.Timer_RwdRm_DwCt->isActive());
    clock.advance(1000);
    EXPECT_FALSE(form.Timer_RwdRm_DwCt->isActive());
    // An hour without a server: the reward count goes up, and the missing
    // heart-beat answers end the program.
    clock.advance(form.CNTRULE_DIC->pmt_ftmrwd);
    EXPECT_EQ(form.Self_FullTmCt, 1);
    EXPECT_TRUE(form.Is_TerminaForm);
}

TEST_F(MainWindowTest, SharedModelReadsTheMainWindow) {
    TZKMForm form(env());
    startUp(form);
    TZKMModelServices services(form);
    // Declared after the form and the services, so it ends before the objects it refers to.
    const platform::model::SharedModelServicesScope scope(services);
    const QString title = platform::model::langText(QStringLiteral("APP_TITLE"));
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(title, form.langTexts().text(QStringLiteral("APP_TITLE")));
    // Compares addresses: the shared model must hand out the form's own user object, not a copy.
    EXPECT_EQ(platform::model::sharedModelServices().selfUser(), form.USER_INFO.get());
    EXPECT_EQ(platform::model::sharedModelServices().currentServerName(), QStringLiteral("Local 1"));
    // A room's game comes from the hall's room list.
    ASSERT_NE(form.hallFrame(), nullptr);
    TKXGoRoomInfo chess;
    chess.room_num = 31;
    chess.chess_type = 2;
    form.hallFrame()->roomAll_Add(&chess, true);
    EXPECT_EQ(platform::model::sharedModelServices().get_RoomChessType(31), 2);
    // Room 32 is not in the hall's list and the program serves no single game yet, which gives 0.
    EXPECT_EQ(platform::model::sharedModelServices().get_RoomChessType(32), 0);
    // A room the hall does not list is of the one game the program serves.
    form.PT_GM_TYPE = 3;
    EXPECT_EQ(platform::model::sharedModelServices().get_RoomChessType(32), 3);
    // The game of a listed room wins over the game type of the program.
    EXPECT_EQ(platform::model::sharedModelServices().get_RoomChessType(31), 2);
    form.PT_GM_TYPE = 0;

    // A group's name and logo come from the group directory.
    ASSERT_NE(form.groups(), nullptr);
    ASSERT_NE(form.RES_MIX, nullptr);
    // The text lists read once are freed by their readers; the language and
    // level lists stay for the whole run.
    for (const QByteArray* read :
         {&form.RES_MIX->ServDic_List, &form.RES_MIX->CtRgsAtIf_List, &form.RES_MIX->WdShdDic_List,
          &form.RES_MIX->WebUrlDic_List, &form.RES_MIX->SysDftRuleDic_List, &form.RES_MIX->UsAdClrIfDic_List,
          &form.RES_MIX->GroupDoc_List})
        EXPECT_TRUE(read->isEmpty());
    EXPECT_FALSE(form.RES_MIX->LangDic_List.isEmpty());
    EXPECT_FALSE(form.RES_MIX->UsLevDic_List.isEmpty());
    // The checks below read element 1 of the logos, so two pictures are the least that will do.
    ASSERT_GE(form.RES_MIX->ListBmp_UsGrpLogo.size(), 2);
    KXUsGrp_GrpInfo group;
    group.zkgrp_id = 301;
    group.zkgrp_name = QStringLiteral("东城棋社");
    // Logo numbers start at 1 while the list starts at 0: number 2 is element 1 of the logos, and
    // the same logo is picture 401 in the hall's icon list.
    group.zkgrp_imgidx = 2;
    form.groups()->GrpInfo_LstMng()->add_GroupInfo(&group);
    EXPECT_EQ(platform::model::sharedModelServices().get_GroupName(301), QStringLiteral("东城棋社"));
    EXPECT_EQ(platform::model::sharedModelServices().get_GroupName(302), QString());
    EXPECT_EQ(platform::model::sharedModelServices().get_GroupLogoImgidx(301), 401);
    EXPECT_EQ(platform::model::sharedModelServices().get_GroupLogoImgidx(302), -1);
    // Logo 2 is the second picture, in the group contest dialog too.
    if (form.RES_MIX->ListBmp_UsGrpLogo.size() > 2) {
        // If these two pictures were alike, the comparison below could not tell a logo number that
        // is off by one.
        ASSERT_NE(form.RES_MIX->ListBmp_UsGrpLogo.at(1), form.RES_MIX->ListBmp_UsGrpLogo.at(2));
    }
    EXPECT_EQ(form.groups()->groupLogo(301), form.RES_MIX->ListBmp_UsGrpLogo.at(1));
    EXPECT_TRUE(form.groups()->groupLogo(302).isNull());
    // The hall's user-list icons hold that logo at that index.
    ASSERT_GT(form.hallSide().IMGLIST_ICONS().size(), 401);
    EXPECT_FALSE(form.hallSide().IMGLIST_ICONS().at(401).isNull());
}

// The record file dialogs of each game name that game's records.
TEST_F(MainWindowTest, RecordFileDialogsNameTheirGamesRecords) {
    TZKMForm form(env());
    startUp(form);
    QStringList filters;
    QTimer answer;
    // c.open() blocks in the file dialog's own event loop, so only a timer can reach the dialog.
    // On each tick it notes the filters and rejects the dialog, which lets open() return.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = files->nameFilters();
            files->reject();
        }
    });
    answer.start(20);
    struct Case {
        const char* what;
        std::function<void()> open;
        QStringList expected;
    };
    const Case cases[] = {
        {"Go lesson record", [&] { form.school().choose_SgfFile(); }, {QStringLiteral("围棋棋谱 (*.sgf)")}},
        {"international chess record",
         [&] { form.ichsRecords().chooseRecordFile(); },
         {QStringLiteral("国际象棋棋谱文件 (*.icf)")}},
        {"international chess save",
         [&] { form.ichsRecords().chooseSaveFile(QStringLiteral("a.icf")); },
         {QStringLiteral("PGN棋谱文件(*.pgn)"), QStringLiteral("国际象棋棋谱文件(*.icf)")}},
        {"international chess broadcast save",
         [&] { form.ichsGame().broadcast().chooseRecordFile(QStringLiteral("a.icf")); },
         {QStringLiteral("PGN棋谱文件(*.pgn)"), QStringLiteral("国际象棋棋谱文件(*.icf)")}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a dialog that never appears fails on an empty list instead of
        // passing on the filters of the case before.
        filters.clear();
        c.open();
        EXPECT_EQ(filters, c.expected) << c.what;
    }
}

// Each room's tab shows the picture of its kind: its game's, the lottery's
// and the reward room's; a relay room's tab has none.
TEST_F(MainWindowTest, RoomTabsShowThePictureOfTheirKind) {
    struct Case {
        qint32 chess, roomType, picture;
    };
    // The room kind is looked at before the game: a Go lottery gives 8, not the 0 of Go, and a
    // Chinese chess contest room gives 1 while its relay room gives -1.
    const Case cases[] = {{kChessTypeGo, TKXGoFrameInterface::kRmLottery, 8},
                          {kChessTypeGo, TKXGoFrameInterface::kRmReward, 9},
                          {kChessTypeGo, TKXGoFrameInterface::kRmGamePlay, 0},
                          {kChessTypeCChess, TKXGoFrameInterface::kRmContestGame, 1},
                          {kChessTypeIChess, TKXGoFrameInterface::kRmBocLookOn, 2},
                          {kChessTypeDraughts, TKXGoFrameInterface::kRmRecordView, 11},
                          {kChessTypeGomoku, TKXGoFrameInterface::kRmGamePlay, 12},
                          {kChessTypeCChess, TKXGoFrameInterface::kRmRelay, -1},
                          {kChessTypeIChess, TKXGoFrameInterface::kRmRelay, -1},
                          {kChessTypeGo, TKXGoFrameInterface::kRmRelay, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(TZKMForm::roomTabImage(c.chess, c.roomType), c.picture) << c.chess << " " << c.roomType;

    TZKMForm form(env());
    startUp(form);
    ASSERT_NE(form.RES_MIX, nullptr);
    const QList<QImage>& pictures = form.RES_MIX->HallRmTabList;
    ASSERT_EQ(pictures.size(), TKXGoResourceMIX::kTabImages);
    // Neighbours must differ, so that a tab showing the picture next to the right one is noticed.
    for (int i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]) << i;
    // A Go play room, a lottery and a reward room, as the server opens them.
    ASSERT_NE(form.hallFrame(), nullptr);
    // The lottery and reward rooms go into the hall's list before they are entered; room 300 is
    // opened without an entry there.
    for (const qint32 room : {301, 302}) {
        TKXGoRoomInfo listed;
        listed.room_num = room;
        form.hallFrame()->roomAll_Add(&listed, true);
    }
    form.dotrs_CrtGameRoom(300);
    TKXLotteryRoomEntry lottery;
    lottery.rmid = 301;
    form.rewardRooms().dRec_CmInLotteryRm(lottery);
    TKXRewardRoomEntry reward;
    reward.rmid = 302;
    form.rewardRooms().dRec_CmInReWardRm(reward);
    // Two tabs exist already, so the three rooms take positions 2, 3 and 4 in the order they were
    // opened.
    ASSERT_EQ(form.PageControl_Main->count(), 5);
    const int shown[] = {0, 8, 9};
    for (int k = 0; k < 3; ++k) {
        const QImage& picture = pictures[shown[k]];
        const QImage tab = form.PageControl_Main->tabIcon(2 + k).pixmap(picture.size()).toImage();
        // The trip through the tab's pixmap can change the pixel format, so both sides are brought
        // to ARGB32 before they are compared.
        EXPECT_EQ(tab.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32)) << k;
    }
    form.resize(1024, 700);
    form.show();
    // Makes the lottery's tab the active one; the play room's tab at 2 serves as the inactive
    // example below.
    form.PageControl_Main->setCurrentIndex(3);
    // Gives the event loop time to lay out and paint the tabs before they are grabbed.
    QTest::qWait(50);
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR)));
    QTabBar* bar = form.PageControl_Main->tabBar();
    const QImage strip = bar->grab().toImage();
    EXPECT_TRUE(strip.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/main_room_tabs.png")));
    // Tabs 30 high; the active tab (the lottery's) lies under a veil far
    // lighter than the others', each of which has a grey outline.
    EXPECT_EQ(bar->tabRect(3).height(), 30);
    const QRect active = bar->tabRect(3), other = bar->tabRect(2);
    // Both ground colours are taken near the lower left corner, a few pixels inside the tab's
    // edge, so that the outline is not measured with them.
    const QColor activeGround = strip.pixelColor(active.left() + 3, active.bottom() - 3);
    const QColor otherGround = strip.pixelColor(other.left() + 4, other.bottom() - 5);
    EXPECT_GT(activeGround.lightness(), otherGround.lightness() + 15)
        << activeGround.name().toStdString() << " " << otherGround.name().toStdString();
    const QColor outline = strip.pixelColor(other.left() + 1, other.center().y());
    // Adds up the distances of the three channels from 75. A grey of 80 gives 15 and passes; one
    // of 84 gives 27 and fails.
    EXPECT_LE(std::abs(outline.red() - 75) + std::abs(outline.green() - 75) + std::abs(outline.blue() - 75), 24)
        << outline.name().toStdString();
}

TEST_F(MainWindowTest, ChatBanAsksTheServerOnceTheCountDownIsOver) {
    TZKMForm form(env());
    form.startChatBan(3);
    EXPECT_FALSE(form.IS_CanChatAll);
    // Three seconds bring the count to 0, but the timer still runs; it takes the fourth tick to
    // stop it.
    clock.advance(3000);
    EXPECT_TRUE(form.Tm_ChkPmtMsg->isActive());
    EXPECT_EQ(form.fbtmsg_dwct, 0);
    clock.advance(1000);
    EXPECT_FALSE(form.Tm_ChkPmtMsg->isActive());
}

TEST_F(MainWindowTest, BlinksEndInTheAttentionLookAndRunSideBySide) {
    TZKMForm form(env());
    TKXImgGdiBitBtn* group = form.Btn_BaseTools[5];
    TKXImgGdiBitBtn* mail = form.Btn_BaseTools[9];
    form.setFsAtn_NewGpInfo(true);
    clock.advance(600 * 3);
    // Starts three ticks after the group blink. The group's index stands at 7 right after this
    // call, so a second blink does not restart the first.
    form.setFsAtn_NewMail(true);
    EXPECT_EQ(form.atten_grp_idx, 7);
    // Twenty more ticks outlast both blinks, although the mail button began later.
    clock.advance(600 * 20);
    EXPECT_FALSE(form.Timer_GrpAtten->isActive());
    EXPECT_FALSE(form.istn_grp);
    EXPECT_FALSE(form.istn_mail);
    // Attention look: black text.
    EXPECT_EQ(group->S_FontColor(), TColor(0));
    EXPECT_EQ(mail->S_FontColor(), TColor(0));
    // Taking the notice back restores white text; the end of the blinking alone leaves the text
    // black.
    form.setFsAtn_NewGpInfo(false);
    EXPECT_EQ(group->S_FontColor(), TColor(0xFFFFFF));
}

TEST_F(MainWindowTest, WaitBoxLocksAndUnlocksTheHall) {
    TZKMForm form(env());
    form.do_SysWaitDlg_Show(QStringLiteral("wait please"), true);
    ASSERT_NE(form.waitBox(), nullptr);
    EXPECT_EQ(form.waitBox()->Label1->text(), QStringLiteral("wait please"));
    EXPECT_FALSE(form.Panel_SPF_ContBase->isEnabled());
    EXPECT_FALSE(form.Panel_RightTools->isEnabled());
    // With false the box goes but the hall stays locked, for a caller that still has work to do
    // before the user may go on.
    form.do_SysWaitDlg_Close(false);
    EXPECT_EQ(form.waitBox(), nullptr);
    EXPECT_FALSE(form.Panel_SPF_ContBase->isEnabled());
    // Closing without a box still unlocks.
    form.do_SysWaitDlg_Close(true);
    EXPECT_TRUE(form.Panel_SPF_ContBase->isEnabled());
    EXPECT_TRUE(form.PageControl_Main->isEnabled());
}

TEST_F(MainWindowTest, HotKeyTogglesTheClientAndBringsBackTheSameDialogs) {
    // Declared before the form because the hot-key object, owned by the form, is built on these
    // texts.
    platform::MapLanguageTexts texts;
    TZKMForm form(env());
    form.KXHotKey_Obj = std::make_unique<TKXHotKeySetting>(form, texts);
    form.KXHotKey_Obj->ini_HtKeyObj(true, true, false, false, 'K');
    ASSERT_TRUE(form.KXHotKey_Obj->hky_issetted);
    // The window and its flag are both set to shown, so that the first accepted key press means
    // hide.
    form.do_SetSelfVisible(true);
    form.Is_SelfShowWnd = true;
    auto* shown = new QDialog(&form);
    // Never shown: it must stay hidden when the others come back, which separates remembering the
    // visible dialogs from showing every child.
    auto* hidden = new QDialog(&form);
    shown->show();

    // Laid out as in a Windows hot-key message, with the key in the high word and the modifiers in
    // the low word: 'K' is 0x4B, so the value is 0x4B0000 plus the modifier bit.
    const qintptr ctrlK = ('K' << 16) | TKXHotKeySetting::kModControl;
    const qintptr altK = ('K' << 16) | TKXHotKeySetting::kModAlt;
    // Alt+K is not the key that was set, so the message must change nothing.
    form.windowMessage(TZKMForm::kWmHotKey, 0, altK);
    EXPECT_TRUE(form.isVisible());
    // While a new hot key is being chosen, even the right combination is ignored; otherwise
    // pressing it in the settings would hide the window.
    form.Is_InSettingHotkey = true;
    form.windowMessage(TZKMForm::kWmHotKey, 0, ctrlK);
    EXPECT_TRUE(form.isVisible());
    form.Is_InSettingHotkey = false;

    // The key minimises the client (a hidden one could never take the key
    // again) and hides its dialogs; the key brings it back.
    form.windowMessage(TZKMForm::kWmHotKey, 0, ctrlK);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.Is_SelfShowWnd);
    EXPECT_FALSE(shown->isVisible());
    form.windowMessage(TZKMForm::kWmHotKey, 0, ctrlK);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    // So does restoring the window from the task bar, with the same dialogs.
    form.windowMessage(TZKMForm::kWmHotKey, 0, ctrlK);
    ASSERT_FALSE(shown->isVisible());
    form.showNormal();
    EXPECT_TRUE(form.Is_SelfShowWnd);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    // The key itself works application-wide.
    form.activateWindow();
    // A shortcut reaches the window only while it is active, so the key press has to wait for
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(form.Is_SelfShowWnd);
}

TEST_F(MainWindowTest, CloseAsksAndStaysOpenWhenRefused) {
    TZKMForm form(env());
    form.show();
    boxes.answers = {2};
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(boxes.asked.size(), 1u);
    // The question about closing passes a negative time, unlike the notices, which pass their
    // seconds, such as 20.
    EXPECT_LT(boxes.asked[0].showTime, 0);
    // Esc asks nothing and closes nothing.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(quits, 0);
    // Esc closing a pop-up menu does only that.
    ASSERT_NE(form.PMnu_AssTol, nullptr);
    form.PMnu_AssTol->popup(form.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PMnu_AssTol->isVisible(); }, 2000));
    QTest::keyClick(form.PMnu_AssTol, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.PMnu_AssTol->isVisible(); }, 2000));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.asked.size(), 1u);
    boxes.answers = {2};
    EXPECT_FALSE(form.close());
    ASSERT_EQ(boxes.asked.size(), 2u);

    // A game being played asks again; refusing that keeps the window too.
    form.Is_LoadMainRes = true;
    form.UsIs_GmPlying = true;
    // Agrees to the first question and refuses the second, so this attempt adds two boxes to the
    // two before: four in all.
    boxes.answers = {1, 2};
    EXPECT_FALSE(form.close());
    EXPECT_EQ(boxes.asked.size(), 4u);

    // Before the hall side is built only the first question comes.
    form.Is_LoadMainRes = false;
    boxes.answers = {1};
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxes.asked.size(), 5u);
    // The refused attempts asked for no exit; the one accepted close asks exactly once.
    EXPECT_EQ(quits, 1);
}

TEST_F(MainWindowTest, OnlyExhaustedMemoryEndsTheProgram) {
    TZKMForm form(env());
    // An ordinary exception is swallowed: no notice, and the program goes on.
    form.KXGlobExceptionHandler(std::runtime_error("plain"), 701);
    EXPECT_TRUE(plain.shown.isEmpty());
    EXPECT_FALSE(form.Is_TerminaForm);
    form.KXGlobExceptionHandler(std::bad_alloc(), 701);
    // The notice goes through the plain entry box, not through the query boxes that the other
    // messages use.
    ASSERT_EQ(plain.shown.size(), 1);
    EXPECT_TRUE(plain.shown[0].endsWith(QStringLiteral(" ( errhdid= 701)")));
    EXPECT_TRUE(form.Is_TerminaForm);
    EXPECT_EQ(quits, 1);
}

// The message of a received frame names its head operation, an empty head's -1 too.
TEST_F(MainWindowTest, TheMemoryNoticeNamesTheHeadOfTheMessageBeingHandled) {
    const std::bad_alloc error;
    // The wording of what() differs between standard libraries, so it is read from the object
    // instead of being written out here.
    const QString what = QString::fromLocal8Bit(error.what());
    struct Case {
        // Without a value the handler is called without a head, and the notice must then end after
        // the error text.
        std::optional<qint32> head;
        QString shown;
    };
    for (const Case& c :
         {Case{-1, what + " ( errhdid= -1)"}, Case{0, what + " ( errhdid= 0)"}, Case{std::nullopt, what}}) {
        plain.shown.clear();
        // A new form for each case, because handling exhausted memory marks the form as
        // terminating.
        TZKMForm form(env());
        if (c.head)
            form.KXGlobExceptionHandler(error, *c.head);
        else
            form.KXGlobExceptionHandler(error);
        ASSERT_EQ(plain.shown.size(), 1);
        // The bar ends the caption, so matching from it on checks the complete text and not just
        // its tail.
        EXPECT_TRUE(plain.shown[0].endsWith(u'|' + c.shown)) << plain.shown[0].toStdString();
    }
}

TEST_F(MainWindowTest, MessageBoxWrappers) {
    TZKMForm form(env());
    // An empty text opens no box at all, so callers may pass a message that can be empty.
    form.Show_KXFMsgDlg(QString());
    EXPECT_TRUE(boxes.asked.empty());
    form.Show_KXFMsgDlg(QStringLiteral("note"));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].onlyQuit);
    EXPECT_EQ(boxes.asked[0].showTime, 20);
    boxes.answers = {2};
    // The wrapper hands the box's answer back unchanged, here the queued 2, and passes on its own
    // captions and time.
    EXPECT_EQ(form.Show_KXFMsgDlg_UsSure(QStringLiteral("sure?"), QStringLiteral("y"), QStringLiteral("n"), 7), 2);
    EXPECT_EQ(boxes.asked[1].okCaption, QStringLiteral("y"));
    EXPECT_EQ(boxes.asked[1].showTime, 7);
    form.Show_VrMnyToBuy();
    EXPECT_LT(boxes.asked[2].showTime, 0);

    // The move to the next server's notice is a box of its own even over
    // another box: it is shown before its caller goes on.
    std::size_t whenBack = 0;
    boxes.whileOpen = [&] {
        form.Show_KXFMsgDlg2(QStringLiteral("next server"));
        whenBack = boxes.asked.size();
    };
    // Three boxes came before, so this one has index 3 and the notice opened over it index 4,
    // which makes five by the time the inner call is back.
    form.Show_KXFMsgDlg_UsSure(QStringLiteral("sure?"), 20);
    EXPECT_EQ(whenBack, 5u);
    EXPECT_EQ(boxes.asked[4].text, QStringLiteral("next server"));
    EXPECT_EQ(boxes.asked[4].showTime, 20);
    EXPECT_TRUE(boxes.asked[4].onlyQuit);
}

TEST_F(MainWindowTest, BarredRoomsChatBanAndKicks) {
    TZKMForm form(env());
    startUp(form);
    // Start-up may have asked something already; the indexes below count from here.
    boxes.asked.clear();
    form.dotrs_UserRecTickOffRm(12, true);
    // The second removal from room 12 tells the user again but adds no second entry to the list.
    form.dotrs_UserRecTickOffRm(12, false);
    EXPECT_EQ(form.FbdRm_EnterList, QList<qint32>({12}));
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_TRUE(boxes.asked[0].text.startsWith(form.langTexts().text(QStringLiteral("USER_HALLRMCD")) + ":12>"));

    form.dotrs_UserRecPermitMsg(7);  // not barred: nothing
    EXPECT_TRUE(form.FbdRm_ChatList.isEmpty());
    form.dotrs_UserRecForbidMsg(7, true);
    // Barred twice but permitted once below: the room must be free after that, so a repeated ban
    // may not pile up.
    form.dotrs_UserRecForbidMsg(7, false);
    EXPECT_TRUE(form.is_InForbitChatRm(7));
    form.dotrs_UserRecPermitMsg(7);
    EXPECT_FALSE(form.is_InForbitChatRm(7));

    // A ban of ten seconds counts down from fifteen and tells the user.
    form.dts_RecIsFbtMsgAll(10, true, true);
    // The countdown gets five seconds on top of the ban: 10 becomes 15.
    EXPECT_EQ(form.fbtmsg_dwct, 15);
    EXPECT_FALSE(form.IS_CanChatAll);
    ASSERT_EQ(boxes.asked.size(), 3u);
    // The placeholder for the length of the ban must have been filled in before the text is shown.
    EXPECT_FALSE(boxes.asked[2].text.contains(QStringLiteral("%1%")));
    form.dts_RecIsFbtMsgAll(0, false, false);
    EXPECT_TRUE(form.IS_CanChatAll);
    EXPECT_EQ(boxes.asked.size(), 3u);
    // The longest ban the wire carries holds the countdown at its end.
    form.dts_RecIsFbtMsgAll(std::numeric_limits<qint32>::max(), true, false);
    // Five more seconds would overflow qint32 here, so the count stays at 2147483647 instead of
    // turning negative.
    EXPECT_EQ(form.fbtmsg_dwct, std::numeric_limits<qint32>::max());
    form.dts_RecIsFbtMsgAll(0, false, false);

    EXPECT_EQ(form.get_FlashFilePath(7), form.RootPath_EXE + "other/flash/he.swf");
    // Numbers without a file, such as 8 and 0, give an empty path and not a folder without a file
    // name.
    EXPECT_TRUE(form.get_FlashFilePath(8).isEmpty());
    EXPECT_TRUE(form.get_FlashFilePath(0).isEmpty());
}

// A chat ban everywhere takes the send-diagram button off the shown study
// windows; its end gives it back.
TEST_F(MainWindowTest, AChatBanEverywhereSwitchesTheShownStudyWindowsDiagrams) {
    TZKMForm form(env());
    startUp(form);
    form.cchsGame().toShowStudyDlgText_CC(QString(), -1, 0);
    cchess::TDlgCChsQPStudy* study = form.cchsGame().studyWindow();
    ASSERT_TRUE(study && study->isVisible());
    // The window must offer diagrams before the ban, or the check after it would pass without any
    // switching.
    ASSERT_TRUE(study->CanSdDgm());
    form.dts_RecIsFbtMsgAll(60, true, false);
    EXPECT_FALSE(study->CanSdDgm());
    form.dts_RecIsFbtMsgAll(0, false, false);
    EXPECT_TRUE(study->CanSdDgm());
    study->close();
}

TEST_F(MainWindowTest, ReceivedSwitchesChangeOnlyTheTransportedOnes) {
    TZKMForm form(env());
    startUp(form);
    // This switch and the next are not carried by the message. They start as true while almost all
    // received bytes are false, so overwriting them would show.
    form.SETTING_DIC->INFO_USER_IsRMInvate = true;
    form.SETTING_DIC->INFO_USER_IsRcBetMsg = true;
    USER_SETTING received;
    received.bytes.fill(false);
    // Byte 1 is the Chinese chess invitation: it alone is on, so a shifted byte order would turn
    // up at a neighbouring switch.
    received.bytes[1] = true;
    form.dotrs_RspUserSetInfo(received);
    EXPECT_FALSE(form.SETTING_DIC->INFO_USER_IsGmInvate);
    EXPECT_TRUE(form.SETTING_DIC->INFO_USER_CCHSInvate);
    EXPECT_FALSE(form.SETTING_DIC->INFO_USER_WZQInvate);
    EXPECT_FALSE(form.SETTING_DIC->INFO_SYS_NMAILADLG);
    EXPECT_FALSE(form.SETTING_DIC->INFO_USER_IsAcGrpCt);
    EXPECT_TRUE(form.SETTING_DIC->INFO_USER_IsRMInvate);
    EXPECT_TRUE(form.SETTING_DIC->INFO_USER_IsRcBetMsg);
    // The invitations are also kept in the user's own record, which has to follow the received
    // bytes as the settings do.
    EXPECT_FALSE(form.USER_INFO->is_invated);
    EXPECT_TRUE(form.USER_INFO->us_cchs_isinvated);
}

TEST(MainWindowServices, PhraseNumbersAndVolumePopupPlacement) {
    // The two numbers are packed in decimal: 20000 + 8 × 100 + 6 = 20806.
    EXPECT_EQ(TZKMForm::preMsg_TrsToCmd(8, 6), 20806);
    const QSize popup(100, 200);
    struct Case {
        int x, y;
        QPoint expected;
    };
    // The pop-up opens above the point and is kept inside a width of 1000. For (950, 500) x is cut
    // to 1000 - 100 = 900 and y is 500 - 200 = 300; a negative x or y becomes 0.
    for (const Case& c : {Case{-5, 500, {0, 300}}, Case{950, 500, {900, 300}}, Case{10, 50, {10, 0}}})
        EXPECT_EQ(TZKMForm::volumePopupPos(c.x, c.y, popup, 1000), c.expected);
}

// ---- The boxes themselves

class BoxTest : public ::testing::Test {
protected:
    // Declared before ctx, which is initialised from it; swapping the two members would hand over
    // texts that are not yet constructed.
    platform::MapLanguageTexts texts{{QStringLiteral("CAP_OK"), QStringLiteral("OK")},
                                     {QStringLiteral("USGP_MSG_URNTNT"), QStringLiteral("Do not remind me")}};
    TKXUiContext ctx{texts, {}, {}, {}, {}};
    // Provides just the fonts and the skin that the boxes draw with, so they can be built without
    // loading the program's resources.
    void SetUp() override {
        QFont f;
        f.setPixelSize(14);
        ctx.fonts.SFT_NORM = ctx.fonts.SFT_BIG = {f, 0};
        f.setPixelSize(18);
        ctx.fonts.SFT_XBIG = {f, 0};
        ctx.skin = QImage(64, 64, QImage::Format_ARGB32);
        ctx.skin.fill(QColor(40, 90, 160));
    }
};

TEST_F(BoxTest, CountDownRefusesAndTheCheckBoxBoxLaysOutBelowTheMessage) {
    TDialogSysInfoQuery box(ctx);
    box.set_ShowInfo(QStringLiteral("a message"));
    box.set_ShowTime(1);
    box.show();
    // The tick is called directly instead of waiting a second. With a time of 1 the first tick
    // shows 0 and the second closes the box with 2, the refusing answer.
    box.Timer1Timer();
    EXPECT_TRUE(box.Btn_Cancel->Caption().endsWith(QStringLiteral("(0)")));
    box.Timer1Timer();
    EXPECT_EQ(box.result(), 2);

    TDialogSysInfoQuery3 remind(ctx);
    remind.set_ShowInfo(QStringLiteral("a message"));
    // The label's height depends on the font and the text, so the layout is checked relative to
    // it: a label 20 high gives a box 186 high, buttons at 96 and the reminder line at 56.
    const int lh = remind.Label_Info->height();
    EXPECT_EQ(remind.height(), lh + 166);
    EXPECT_EQ(remind.Btn_OK->y(), lh + 76);
    EXPECT_EQ(remind.Btn_Cancel->y(), lh + 76);
    EXPECT_EQ(remind.Lbl_NotRmd->y(), lh + 36);
    EXPECT_EQ(remind.Lbl_NotRmd->text(), QStringLiteral("Do not remind me"));
    remind.show();
    // The click goes to the text and not to the check box, which must be ticked all the same.
    QTest::mouseClick(remind.Lbl_NotRmd, Qt::LeftButton);
    EXPECT_TRUE(remind.isNotRemindChecked());
}

TEST_F(BoxTest, WaitBoxPaintsItsBackgroundFromTheSkin) {
    TDialogWaitSvInfo wait(ctx, QByteArray());
    wait.set_ShowMsg(QStringLiteral("Waiting for the server"));
    wait.do_PaintBkImg(ctx.skin, QPoint(0, 0));
    wait.show();
    // The size holds after the message was set, so the text does not stretch the box.
    EXPECT_EQ(wait.size(), QSize(386, 52));
    EXPECT_EQ(wait.Label1->x(), 58);
    // The background comes from do_PaintBkImg() alone, which is why it is called before the box is
    // shown.
    EXPECT_FALSE(wait.Image_Bg->picture().isNull());
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(wait.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/wait_box.png")));
}

// The hall's web jumps go to the system's browser, web addresses only.
TEST_F(MainWindowTest, WebJumpsOpenOnlyWebAddresses) {
    TZKMForm form(env());
    startUp(form);
    ASSERT_NE(form.hallChat(), nullptr);
    // A script, a local file, a web address without a host and plain text: the scheme alone is not
    // enough, the host must be there too.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "http://", "not an address"})
        form.hallChat()->doNet_LogAndJump(QString::fromLatin1(refused));
    EXPECT_TRUE(plain.opened.isEmpty());
    form.hallChat()->doNet_LogAndJump(QStringLiteral("https://example.org/news?id=3"));
    form.hallChat()->doNet_ZKHomeQPNetPage();
    // An empty home address would make the expected list below meaningless, so it is ruled out
    // first.
    ASSERT_FALSE(form.LGURL_DIC->NTURL_HOMEQP.isEmpty());
    EXPECT_EQ(plain.opened,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.org/news?id=3")), QUrl(form.LGURL_DIC->NTURL_HOMEQP)}));
}

}  // namespace

}  // namespace main_window_test
