// The main window with its real connection against the test peer, started as
// a program of its own on free ports of 127.0.0.1. The window runs offscreen,
// the test answers its boxes and runs its timers on a manual clock.
#include "client/app/CZKMForm.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace end_to_end_test {

namespace {

constexpr int kWaitMs = 15000;

bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

// The test peer program: follows a script and reports every frame it gets.
class PeerProcess {
public:
    struct Frame {
        QString port;
        qint32 op = 0;
        QByteArray body;
    };

    PeerProcess(const QString& folder, const QByteArray& script) {
        const QString path = QDir(folder).filePath(QStringLiteral("peer%1.peer").arg(quintptr(this)));
        EXPECT_TRUE(testsupport::writeFile(path, script));
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        process_.start(QStringLiteral(MBNQ_TESTPEER), {path});
        EXPECT_TRUE(waitFor([this] { return udpPort != 0 || process_.state() == QProcess::NotRunning; }))
            << "the peer did not start";
    }

    ~PeerProcess() {
        process_.kill();
        process_.waitForFinished();
    }

    QList<qint32> ops(const QString& port) const {
        QList<qint32> list;
        for (const Frame& frame : frames)
            if (frame.port == port) list << frame.op;
        return list;
    }
    bool received(qint32 op) const { return ops(QStringLiteral("normal")).contains(op); }
    // The body of the first frame of op on the normal connection.
    QByteArray body(qint32 op) const {
        for (const Frame& frame : frames)
            if (frame.port == QLatin1String("normal") && frame.op == op) return frame.body;
        return {};
    }

    quint16 queryPort = 0;
    quint16 udpPort = 0;
    std::vector<Frame> frames;

private:
    void readLines() {
        while (process_.canReadLine()) {
            const QList<QByteArray> words = process_.readLine().trimmed().split(' ');
            if (words.value(0).startsWith("query=") && words.size() == 3) {
                queryPort = quint16(words[0].mid(6).toUShort());
                udpPort = quint16(words[2].mid(4).toUShort());
            } else if (words.value(0) == "frame" && words.size() >= 4) {
                frames.push_back(
                    {QString::fromLatin1(words[1]), words[3].toInt(), QByteArray::fromHex(words.value(4))});
            }
        }
    }

    QProcess process_;
};

// Every box the window shows, as "caption|text" (plain warnings) or "title|text".
class RecordingBoxes final : public TKXQueryBoxes, public EntryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.title + u'|' + request.text;
        buttons << request.okCaption + u'/' + request.cancelCaption;
        if (whenAsked) whenAsked();
        return 1;
    }
    bool warnOkCancel(const QString& caption, const QString& text) override {
        shown << caption + u'|' + text;
        return false;
    }
    void warnOk(const QString& caption, const QString& text) override { shown << caption + u'|' + text; }
    bool openUrl(const QUrl&) override { return true; }
    bool hasText(const QString& text) const {
        return std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.endsWith(u'|' + text); });
    }
    QStringList shown;
    // Each question's buttons, "ok/cancel" (empty: the box's own).
    QStringList buttons;
    // Runs while a box is up.
    std::function<void()> whenAsked;
};

// A login frame that records what the window asks of it.
class RecordingLoginFrame final : public QWidget, public TKXLoginFrameSeam {
public:
    explicit RecordingLoginFrame(QWidget* host) : QWidget(host) {}
    QWidget* widget() override { return this; }
    void setServerListVisible(bool) override {}
    void enableServerChoice() override {}
    void loginReplyArrived(const QString&) override {}
    void showProfilePage(int kind) override { profilePages << kind; }
    QList<int> profilePages;
};

// The login of user "demo": port query, login with the reply given, UDP
// acknowledgement and end of login; heart beats answered or not.
QByteArray loginScript(const char* reply, bool answerHeartBeat = true) {
    QByteArray script = "expect query 41: send 1 42 i:$NORMALPORT\non query 43:\n";
    script += "expect normal 1: send 0 1 " + QByteArray(reply) + "\n";
    if (answerHeartBeat) script += "on normal 2102: send 0 2103 n\n";
    script += "on normal 2: close\nudp: send 2 109 n; send 1 115 n\n";
    return script;
}

QByteArray serverList(const std::vector<std::unique_ptr<PeerProcess>>& peers) {
    QList<std::pair<quint16, quint16>> ports;
    for (const auto& peer : peers) ports.append({peer->queryPort, peer->udpPort});
    return apptest::localServerList(ports);
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
    }

    PeerProcess& addPeer(const QByteArray& script) {
        peers.push_back(std::make_unique<PeerProcess>(folder.path(), script));
        return *peers.back();
    }

    // Creates the main window against the peers and starts it as user "demo".
    TZKMForm& start(bool withLoginFrame = false) {
        TZKMFormEnv env{clock, boxes, folder.path()};
        env.boxes = &boxes;
        env.serverList = serverList(peers);
        env.quitApplication = [this] { ++quits; };
        if (withLoginFrame) {
            env.loginFrameFactory = [this](TZKMForm&, QWidget* host) {
                return loginFrame = new RecordingLoginFrame(host);
            };
        }
        form = std::make_unique<TZKMForm>(std::move(env));
        form->do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QStringLiteral("secret"));
        return *form;
    }

    // Waits for the login reply, lets the UDP pre-connection send its
    // datagram and waits for the peer's end of login.
    void reachHall() {
        using State = ServerConnection::LoginState;
        ASSERT_TRUE(waitFor([this] { return form->connection().state() == State::WaitingEndOfLogin; }))
            << boxes.shown.join(u'\n').toStdString();
        clock.advance(ServerConnection::kUdpPreConnectMs);
        ASSERT_TRUE(waitFor([this] { return form->connection().state() == State::InHall; }));
        ASSERT_TRUE(waitFor([this] { return form->PageControl_Main->isEnabled() && form->isEnabled(); }));
    }

    QString text(const char* key) const { return form->langTexts().text(QString::fromLatin1(key)); }

    void expectEndedWith(const char* key) {
        ASSERT_TRUE(waitFor([this] { return quits > 0; }));
        EXPECT_TRUE(form->Is_TerminaForm);
        EXPECT_EQ(form->connection().state(), ServerConnection::LoginState::Ended);
        EXPECT_FALSE(text(key).isEmpty());
        EXPECT_TRUE(boxes.hasText(text(key))) << boxes.shown.join(u'\n').toStdString();
        EXPECT_FALSE(form->isWaitDlgVisible());
    }

    QTemporaryDir folder;
    platform::ManualClock clock;
    RecordingBoxes boxes;
    int quits = 0;
    RecordingLoginFrame* loginFrame = nullptr;
    std::vector<std::unique_ptr<PeerProcess>> peers;
    std::unique_ptr<TZKMForm> form;
};

TEST_F(EndToEndTest, OneServerLogsInToTheUnlockedHall) {
    PeerProcess& peer = addPeer(testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/login.peer"));
    TZKMForm& window = start();
    reachHall();

    EXPECT_EQ(peer.ops(QStringLiteral("query")), (QList<qint32>{41, 43}));
    ASSERT_TRUE(waitFor([&] { return peer.received(2102); }));
    EXPECT_EQ(peer.ops(QStringLiteral("normal")).first(), 1);
    EXPECT_TRUE(peer.body(1).contains("demo"));
    EXPECT_FALSE(peer.body(1).contains("secret"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Panel_FrameLogin->isHidden());
    EXPECT_TRUE(window.PageControl_Main->isVisible());
    EXPECT_EQ(window.PageControl_Main->currentIndex(), 0);
    EXPECT_TRUE(window.frame_hall);
    EXPECT_FALSE(window.isWaitDlgVisible());
    EXPECT_TRUE(window.connection().isHeartBeatRunning());
    EXPECT_EQ(window.USER_INFO->user_id, QStringLiteral("demo"));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'\n').toStdString();
    EXPECT_EQ(quits, 0);

    // The heart beat goes on with the window's clock and the peer answers it.
    clock.advance(window.CNTRULE_DIC->pmt_nmsdht);
    ASSERT_TRUE(waitFor([&] { return peer.ops(QStringLiteral("normal")).count(2102) == 2; }));
    ASSERT_TRUE(waitFor([&] { return !window.connection().isReplyWatchArmed(); }));
    EXPECT_FALSE(window.Is_TerminaForm);
}

TEST_F(EndToEndTest, ServerKeyMovesTheLoginToTheOtherServer) {
    PeerProcess& first = addPeer(loginScript("[i:0,i:0,i:0,s:demo]") + "on normal 25: send 1 26 [i:0,s:1002,s:key2]\n");
    PeerProcess& second = addPeer(loginScript("[i:0,i:0,i:0,s:demo]"));
    TZKMForm& window = start();
    reachHall();
    ASSERT_EQ(window.currentServer()->Server_ID, QStringLiteral("1001"));

    window.connection().dts_DSnd_TrsSvKey(QStringLiteral("1002"));
    // The first server gets the request and the log-out (after the heart beat,
    // the first mail lists' request, the prices and own items and, with two
    // servers listed, the user-count request), the second a login with the
    // key of the reply.
    ASSERT_TRUE(waitFor([&] { return second.received(1); }));
    EXPECT_EQ(first.ops(QStringLiteral("normal")).mid(1), (QList<qint32>{2102, 1510, 3200, 70, 25, 2}));
    EXPECT_TRUE(second.body(1).contains("key2"));
    reachHall();
    EXPECT_EQ(window.currentServer()->Server_ID, QStringLiteral("1002"));
    EXPECT_TRUE(window.frame_hall);
    EXPECT_TRUE(window.connection().isHeartBeatRunning());
    EXPECT_FALSE(window.isWaitDlgVisible());
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'\n').toStdString();
    EXPECT_EQ(quits, 0);
}

// The notice comes while the move waits: no query to the next server has
// started and the wait box is hidden under it; after it, the move goes on.
TEST_F(EndToEndTest, LoginReplyNamingAnotherServerMovesThere) {
    addPeer(loginScript("[i:3011,i:1002,i:0,s:demo]"));
    PeerProcess& second = addPeer(loginScript("[i:0,i:0,i:0,s:demo]"));
    struct Seen {
        ServerConnection::LoginState state;
        bool waitShown;
    };
    std::vector<Seen> seen;
    boxes.whenAsked = [&] { seen.push_back({form->connection().state(), form->isWaitDlgVisible()}); };
    TZKMForm& window = start();
    reachHall();
    EXPECT_EQ(window.currentServer()->Server_ID, QStringLiteral("1002"));
    EXPECT_TRUE(second.received(1));
    ASSERT_EQ(boxes.shown.size(), 1) << boxes.shown.join(u'\n').toStdString();
    EXPECT_EQ(boxes.shown[0], text("APP_TITLE") + u'|' +
                                  platform::fillPlaceholders(text("MSG_LOGIN_SRVOF"),
                                                             {QStringLiteral("Local 1"), QStringLiteral("Local 2")}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].state, ServerConnection::LoginState::Querying);
    EXPECT_FALSE(seen[0].waitShown);
    EXPECT_EQ(quits, 0);
}

TEST_F(EndToEndTest, RefusedLoginShowsTheTextOfItsCodeAndEnds) {
    const struct {
        const char* reply;
        const char* key;
    } cases[] = {{"[i:3002,i:0,i:0,s:demo]", "ERR_UNPWD"}, {"[i:3013,i:0,i:0,s:demo]", "ERR_LOGIN_GMKEYNVD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        peers.clear();
        boxes.shown.clear();
        quits = 0;
        addPeer(loginScript(c.reply));
        start();
        expectEndedWith(c.key);
        EXPECT_EQ(boxes.shown.size(), 1);
        form.reset();
    }
}

TEST_F(EndToEndTest, FirstLoginShowsTheProfilePage) {
    for (const auto& [reply, kind] :
         {std::pair{"[i:3004,i:0,i:0,s:demo]", 1}, std::pair{"[i:3012,i:0,i:0,s:demo]", 2}}) {
        SCOPED_TRACE(reply);
        peers.clear();
        loginFrame = nullptr;
        PeerProcess& peer = addPeer(loginScript(reply));
        TZKMForm& window = start(true);
        ASSERT_TRUE(waitFor([&] { return loginFrame && !loginFrame->profilePages.isEmpty(); }));
        EXPECT_EQ(loginFrame->profilePages, QList<int>{kind});
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(loginFrame->isVisible());
        EXPECT_FALSE(window.PageControl_Main->isVisible());
        // The profile page is for the user: nothing hides or locks it.
        ASSERT_TRUE(waitFor([&] { return window.isEnabled(); }));
        EXPECT_FALSE(window.isWaitDlgVisible());
        EXPECT_TRUE(window.Panel_SPF_ContBase->isEnabled());
        EXPECT_TRUE(window.connection().isConnected());
        EXPECT_EQ(peer.ops(QStringLiteral("normal")), QList<qint32>{1});
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_EQ(quits, 0);
        form.reset();
    }
}

TEST_F(EndToEndTest, PeerClosingEndsTheProgramWithTheConnectionText) {
    // The peer answers the first heart beat and closes the connection at the next.
    PeerProcess& peer = addPeer(loginScript("[i:0,i:0,i:0,s:demo]", false) +
                                "expect normal 2102: send 0 2103 n\non normal 2102: close\n");
    TZKMForm& window = start();
    reachHall();
    ASSERT_TRUE(waitFor([&] { return !window.connection().isReplyWatchArmed(); }));
    clock.advance(window.CNTRULE_DIC->pmt_nmsdht);
    ASSERT_TRUE(waitFor([&] { return peer.ops(QStringLiteral("normal")).count(2102) == 2; }));
    expectEndedWith("ERR_CONNECT");
    EXPECT_FALSE(window.connection().isHeartBeatRunning());
    EXPECT_FALSE(window.connection().isConnected());
}

TEST_F(EndToEndTest, UnansweredHeartBeatEndsTheProgramWithTheConnectionText) {
    PeerProcess& peer = addPeer(loginScript("[i:0,i:0,i:0,s:demo]", false));
    TZKMForm& window = start();
    reachHall();
    const int watch = window.CNTRULE_DIC->pmt_nmrcht;
    clock.advance(watch - ServerConnection::kUdpPreConnectMs - 1);
    ASSERT_TRUE(waitFor([&] { return peer.ops(QStringLiteral("normal")).count(2102) >= 2; }));
    EXPECT_EQ(quits, 0);
    clock.advance(1);
    expectEndedWith("ERR_CONNECT");
    // The server is told before the sockets close.
    ASSERT_TRUE(waitFor([&] { return peer.received(2104); }));
}

TEST_F(EndToEndTest, OrderlyQuitLogsOut) {
    PeerProcess& peer = addPeer(loginScript("[i:0,i:0,i:0,s:demo]"));
    TZKMForm& window = start();
    reachHall();
    EXPECT_TRUE(window.close());
    ASSERT_TRUE(waitFor([&] { return peer.received(2); }));
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0], text("APP_TITLE") + u'|' + text("MSG_SUREQUIT"));
    EXPECT_EQ(boxes.buttons, QStringList{QStringLiteral("确定/取消")});
    // Closing the connection after the log-out is no lost connection.
    EXPECT_FALSE(boxes.hasText(text("ERR_CONNECT")));
    EXPECT_FALSE(window.connection().isHeartBeatRunning());
}

}  // namespace

}  // namespace end_to_end_test
