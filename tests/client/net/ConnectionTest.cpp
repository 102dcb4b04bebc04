// The login sequence, heart beat and UDP pre-connection end to end against
// the test peer over real sockets on 127.0.0.1. Timers run on a manual clock.
#include "BodyReader.h"
#include "CKXGOTRANSOBJ.h"
#include "ServerConnection.h"
#include "TKXGONETUtils.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <map>

namespace {

// The main window as far as the connection sees it: records what it is asked.
class FakeMainWindow final : public ConnectionHost, public TransActionHost {
public:
    // The connection hands its messages in here, and the root passes them on to the registered
    // message class. The hook runs first and on the same call stack, so a test whose hook does not
    // return holds back the handling of that message.
    void opt_netcommand(const TKXGONETSERMessage& message) override {
        if (beforeDispatch) beforeDispatch(message);
        root->do_ReceiveTrs(message);
    }
    // May stay empty, which is why it is tested before the call. Tests set it to watch messages
    // pass or to block one of them.
    std::function<void(const TKXGONETSERMessage&)> beforeDispatch;
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void show_AppWarnMsgBox(const QString& text) override { log << "warn " + text; }
    // The suffix records whether the wait box was still up when this box opened. Since logHas
    // compares whole entries, a test that looks for the plain text fails if the wait box had not
    // been hidden first.
    void Show_KXFMsgDlg2(const QString& text) override { log << "info " + text + (waitVisible ? " (wait shown)" : ""); }
    void do_SysWaitDlg_Show(const QString& text, bool) override {
        waitVisible = true;
        log << "wait " + text;
    }
    void do_SysWaitDlg_Close(bool) override { waitVisible = false; }
    bool isWaitDlgVisible() const override { return waitVisible; }
    void setWaitDlgVisible(bool visible) override { waitVisible = visible; }
    void setDrawingFrozen(bool) override {}
    void to_TerminateApp() override { log << "terminate"; }
    void doWait_LdResOk_A() override {}
    void doWait_LdResOk_B() override {}
    void loginReplyArrived(const QString& userId, const QString&) override { ownUser = userId; }
    void showProfilePage(int kind) override { log << QStringLiteral("profile %1").arg(kind); }
    void startChatBan(int seconds) override { log << QStringLiteral("chat ban %1").arg(seconds); }
    QString get_ErrorResultString(qint32 code) const override { return QStringLiteral("error %1").arg(code); }
    QString get_TimeShowStr(qint32 seconds) const override { return QStringLiteral("%1 s").arg(seconds); }
    // The heart beat is started before the entry is logged, so a test that has waited for "hall"
    // can count on the first beat being under way. loginAndReachHall and the beat counts build on
    // that.
    void Show_Hall() override {
        connection->startHeartBeat();
        log << "hall";
    }
    void Hall_Lock() override {}
    void ini_HtKeyObj() override {}
    // Takes the wait box down as well, since the end of login closes it without a call to
    // do_SysWaitDlg_Close.
    void dotrs_RecInfoOver(bool) override {
        waitVisible = false;
        log << "info over";
    }
    void startContestRoomCheck(int) override {}
    void enableServerChoice() override { log << "choose server"; }
    bool to_QuitGmAndSclRooms(bool) override { return true; }
    bool isMainResLoaded() const override { return true; }
    void doFree_MainRes() override {}
    void doIni_MainRes_Sct() override {}
    void doFree_AllRoomPages() override {}
    void Show_LoginFrame() override { log << "login frame"; }
    void doSclRm_PlaySd(const QByteArray& bytes) override { log << QStringLiteral("voice %1").arg(bytes.size()); }
    void opt_Error(qint32 msghead, qint32 errorcode) override {
        log << QStringLiteral("opt_Error %1 %2").arg(msghead).arg(errorcode);
    }
    // An exception that reaches the host becomes a log entry, so it shows up in the joined log
    // that some assertions print.
    void KXGlobExceptionHandler(const std::exception& error, qint32) override { log << error.what(); }

    // Neither pointer is owned. The root and the connection are built from this host, so they
    // cannot be passed to its constructor; the fixture sets both before any message can arrive.
    TKXGONETTransActionRoot* root = nullptr;
    ServerConnection* connection = nullptr;
    QStringList log;
    QString ownUser;
    bool waitVisible = false;
};

// The hall lists as the hall would take them: rooms, and users by list kind,
// decoded with the body converters.
struct HallLists {
    TKXGoRoomListManager rooms;
    // Keyed by the list kind that HallListsReader derives from the operation; a kind that was not
    // received has no entry until someone indexes it.
    std::map<int, TKXGoUserListManager> users;
    // Starts true and drops to false for good as soon as a list message is handled after "info
    // over" was logged. It therefore proves the order of the messages and not just their arrival.
    bool beforeEndOfLogin = true;
};

// Stands in for the room-list and user-list message classes.
class HallListsReader final : public TKXGONETTransActionBean {
public:
    // Keeps references to both arguments, so the hall and the host must outlive the handling of
    // list messages.
    HallListsReader(HallLists& hall, FakeMainWindow& host) : hall_(hall), host_(host) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        // Checked before the body is read, so even an empty list that comes too late is noticed.
        if (host_.log.contains("info over")) hall_.beforeEndOfLogin = false;
        const TKXGONETSERObject* body = msg.MSG_Body.get();
        const qint32 op = msg.get_Head_Operation();
        // Operation 102 carries rooms; whatever else reaches this class is read as a list of
        // users.
        if (op == 102) {
            for (const auto& room : readRecordList<TKXGoRoomInfo>(body, trs_SERToRoomInfo))
                hall_.rooms.add_room(room.get());
        } else {
            // The kinds do not follow the order of the operations: 101 gives 1, 103 gives 3 and
            // 104 gives 2. Any other operation lands in kind 0, where it cannot be mistaken for
            // one of the lists the test checks.
            const int kind = op == 101 ? 1 : op == 103 ? 3 : op == 104 ? 2 : 0;
            for (const auto& user : readRecordList<TKXGoUserInfo>(body, trs_SERToUserInfo))
                hall_.users[kind].add_user(user.get());
        }
        return 0;
    }
    // The reader takes part in receiving alone, so a request to send reports that nothing was
    // sent.
    bool do_SendTrs(const QStringList&) override { return false; }

private:
    HallLists& hall_;
    FakeMainWindow& host_;
};

// The peer's half of a login that succeeds. Query 41 is answered with the port for the normal
// connection, and login 1 with result 0 and the user id. A beat 2102 gets its reply 2103, as often
// as it comes. The first datagram brings 109, which stops the UDP sending, and 115. Lines with
// "expect" count as pending until they are met, which tests check with pendingExpectations.
const char* const kLoginOkScript = R"(
expect query 41: send 1 42 i:$NORMALPORT
expect query 43:
expect normal 1: send 0 1 [i:0,i:0,i:0,s:u1]
on normal 2102: send 0 2103 n
udp: send 2 109 n; send 1 115 n
)";

// The same sequence with a login reply of the test's choice put in for %1, such as
// [i:3007,i:60,i:0,s:u1]. $NORMALPORT is left in the text for the peer to fill in. Query 43 is an
// "on" rule here, so a login that breaks off or is repeated leaves no expectation open.
QString loginScript(const QString& reply) {
    return QStringLiteral(
               "expect query 41: send 1 42 i:$NORMALPORT\non query 43:\nexpect normal 1: send 0 1 %1\n"
               "on normal 2102: send 0 2103 n\nudp: send 2 109 n; send 1 115 n\n")
        .arg(reply);
}

// The order of the members matters: the root needs the host, and the connection needs the root,
// the host, the texts and the clock, so each is declared after what it refers to. Destruction runs
// the other way, which takes the peers down first and the connection before everything it refers
// to.
class ConnectionTest : public ::testing::Test {
protected:
    // The host's pointers are set before the message classes are registered and before the UDP
    // socket opens, so nothing can call into a host that is half set up. "u1" and "key" come back
    // in the login body that the first test checks byte by byte.
    ConnectionTest() {
        host.root = &root;
        host.connection = &connection;
        registerConnectionMessages(root, connection, host);
        connection.setLaunchValues(QStringLiteral("u1"), QStringLiteral("key"), QStringLiteral("pw"));
        EXPECT_TRUE(connection.activateUdp());
    }

    // Starts a peer with the script and adds it to the server list.
    TestPeer& addPeer(const QString& script, const QString& id) {
        peers.push_back(std::make_unique<TestPeer>());
        TestPeer& peer = *peers.back();
        EXPECT_TRUE(peer.listen());
        QString error;
        EXPECT_TRUE(peer.loadScript(script, &error)) << error.toStdString();
        servers.append({id, "server " + id, {{"127.0.0.1", peer.udpPort(), peer.queryPort()}}});
        connection.setServerList(servers);
        return peer;
    }

    // Runs the event loop while it polls, which the sockets need to make progress. The limit
    // counts real milliseconds and is independent of the manual clock.
    bool waitFor(const std::function<bool()>& done, int ms = 5000) { return QTest::qWaitFor(done, ms); }
    // Compares whole entries, not parts of them: "voice" does not find "voice 100".
    bool logHas(const QString& entry) const { return host.log.contains(entry); }
    bool waitForLog(const QString& entry) {
        return waitFor([&] { return logHas(entry); });
    }

    // Leaves the connection in a settled state: in the hall, UDP acknowledged and the first heart
    // beat answered. It must return void, because the ASSERT macros leave the function with a
    // plain return.
    void loginAndReachHall(TestPeer& peer) {
        connection.optLogin_Rdy();
        ASSERT_TRUE(waitForLog("hall"));
        // The manual clock stands still by itself, so the one tick that sends the first datagram
        // is given here. The peer's answer to that datagram completes the login.
        clock.advance(ServerConnection::kUdpPreConnectMs);
        ASSERT_TRUE(waitFor([&] { return connection.state() == ServerConnection::LoginState::InHall; }));
        // The first beat's reply may still be on its way. Waiting for it keeps a test that counts
        // beats or moves the clock from starting with the reply watch running.
        ASSERT_TRUE(waitFor([&] { return !connection.isReplyWatchArmed(); }));
        EXPECT_EQ(peer.unexpectedCount(), 0);
    }

    // Short stand-alone texts from which the expected log entries follow: "kicked for %1%" with 60
    // seconds, shown by the host as "60 s", becomes "warn kicked for 60 s".
    platform::MapLanguageTexts texts{
        {"ERR_CONNECT", "no connection"},       {"ERR_NETRCVFLOW", "too much"}, {"MSG_TICKOFF_SHOW", "kicked for %1%"},
        {"MSG_LOGIN_SRVOF", "from %1% to %2%"}, {"MSG_WSSVUDPINFO", "udp"},     {"CAP_WAITMSG_DATAUPD", "updating"}};
    platform::ManualClock clock;
    FakeMainWindow host;
    TKXGONETTransActionRoot root{host};
    ServerConnection connection{root, host, texts, clock};
    QList<ServerEntry> servers;
    std::vector<std::unique_ptr<TestPeer>> peers;
};

}  // namespace

TEST_F(ConnectionTest, LoginSequenceReachesTheHallAndUdpStopsAtTheAcknowledgement) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    loginAndReachHall(peer);

    EXPECT_EQ(peer.receivedOps(PeerPort::Query), (QList<qint32>{41, 43}));
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal), (QList<qint32>{1, 2102}));
    // Frames of both ports share one list in order of arrival: 41, 43 and then the login at index
    // 2.
    const auto& login = peer.received()[2];
    // Tag 30 opens a sequence of 0x15 = 21 bytes. Each item is a tag byte, a length of four bytes
    // and its data: "u1" takes 5 + 2 = 7 bytes, "key" 5 + 3 = 8 and the last item 5 + 1 = 6, which
    // makes 21. The launch value "pw" does not appear.
    EXPECT_EQ(login.body.toHex(), QByteArray("3000000015040000000275310400000003") + QByteArray("6b6579010000000101"));
    // One tick was given and one datagram went out, holding nothing but the user id.
    EXPECT_EQ(peer.datagrams(), (QList<QByteArray>{"u1"}));
    EXPECT_FALSE(connection.isUdpPreConnecting());
    EXPECT_TRUE(connection.isHeartBeatRunning());
    EXPECT_EQ(host.ownUser, QStringLiteral("u1"));
    EXPECT_TRUE(logHas("info over"));
    EXPECT_FALSE(logHas("terminate"));
    EXPECT_EQ(peer.pendingExpectations(), 0);
}

TEST_F(ConnectionTest, HeartBeatKeepsTheConnectionWhileAnsweredAndDropsItWhenNot) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    loginAndReachHall(peer);
    for (int beat = 0; beat < 3; ++beat) {
        clock.advance(ServerConnection::kDefaultHeartBeatMs);
        // The beat sent on entering the hall counts as well, so the first round expects 2 and the
        // last one 4.
        ASSERT_TRUE(waitFor([&] { return peer.receivedOps(PeerPort::Normal).count(2102) == beat + 2; }));
        // Each reply is waited for before the clock moves on; otherwise the watch of one beat
        // would run into the next round.
        ASSERT_TRUE(waitFor([&] { return !connection.isReplyWatchArmed(); }));
    }
    // An empty script takes away the rule for 2102, while the peer goes on recording what it
    // receives.
    ASSERT_TRUE(peer.loadScript(QString()));  // the server stops answering
    clock.advance(ServerConnection::kDefaultHeartBeatMs);
    ASSERT_TRUE(waitFor([&] { return peer.receivedOps(PeerPort::Normal).count(2102) == 5; }));
    EXPECT_TRUE(connection.isReplyWatchArmed());
    // heart beats go on; the watch runs from the first unanswered one, which
    // went out when the clock passed it (the login advanced it by one UDP tick)
    clock.advance(ServerConnection::kDefaultReplyWatchMs - ServerConnection::kUdpPreConnectMs - 1);
    // Five beats had gone out. Three more fall due within this advance, and none of them may
    // restart the watch that the fifth one armed.
    ASSERT_TRUE(waitFor([&] { return peer.receivedOps(PeerPort::Normal).count(2102) == 8; }));
    EXPECT_FALSE(logHas("terminate"));
    // Say beats start at 0 with interval H, the UDP tick is U and the watch lasts W. The login
    // left the clock at U and four rounds brought it to U + 4H, yet the fifth beat was due at 4H.
    // The advance by W - U - 1 then reaches 4H + W - 1, one millisecond short of the limit, and
    // this step reaches it.
    clock.advance(1);
    // Before it gives up, the connection still sends 2104, so the peer sees the reason for the end
    // and not just a closed socket.
    ASSERT_TRUE(waitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(2104); }));
    EXPECT_TRUE(logHas("warn no connection"));
    EXPECT_TRUE(logHas("terminate"));
    EXPECT_EQ(connection.state(), ServerConnection::LoginState::Ended);
}

TEST_F(ConnectionTest, LoginResults) {
    // A reply with too few items, or with a string where the result number belongs, is reported as
    // an error of message 1 and leaves the connection open. For 3006 the ban is the sent time plus
    // 5 seconds: 30 gives 35. A negative time counts as 0 and gives 5, and a sum past the 32-bit
    // range stays at 2147483647.
    const struct {
        const char* reply;
        const char* expected;
        // Stands for two outcomes that go together: the program is told to terminate and the
        // connection is down.
        bool ends;
    } cases[] = {
        {"[i:3004,i:0,i:0,s:u1]", "profile 1", false},
        {"[i:3012,i:0,i:0,s:u1]", "profile 2", false},
        {"[i:3007,i:60,i:0,s:u1]", "warn kicked for 60 s", true},
        {"[i:3002,i:0,i:0,s:u1]", "warn error 3002", true},
        {"[i:0,i:0]", "opt_Error 1 1001", false},
        {"[s:0,i:0,i:0,s:u1]", "opt_Error 1 1001", false},
        {"[i:3006,i:2147483647,i:0,s:u1]", "chat ban 2147483647", false},
        {"[i:3006,i:-2147483648,i:0,s:u1]", "chat ban 5", false},
        {"[i:3006,i:30,i:0,s:u1]", "chat ban 35", false},
    };
    for (const auto& c : cases) {
        host.log.clear();
        // The peers of earlier rows are kept, so a connection left open by a row still has its
        // partner when the next login replaces it.
        servers.clear();
        TestPeer& peer = addPeer(loginScript(QString::fromLatin1(c.reply)), "1");
        connection.optLogin_Rdy();
        ASSERT_TRUE(waitForLog(QString::fromLatin1(c.expected))) << c.reply << " " << host.log.join("|").toStdString();
        EXPECT_EQ(logHas("terminate"), c.ends) << c.reply;
        EXPECT_EQ(connection.isConnected(), !c.ends) << c.reply;
        EXPECT_EQ(peer.unexpectedCount(), 0);
    }
    // the chat-banned login still reaches the hall with the end of login
    EXPECT_TRUE(connection.isUdpPreConnecting());
    clock.advance(ServerConnection::kUdpPreConnectMs);
    EXPECT_TRUE(waitFor([&] { return connection.state() == ServerConnection::LoginState::InHall; }));
}

TEST_F(ConnectionTest, Result3011MovesToTheNamedServerOrTheNext) {
    // Server "2" exists and "9" does not. In the second case the connection falls back to the
    // server after the current one, so both cases end at index 1.
    for (const char* named : {"2", "9"}) {
        host.log.clear();
        servers.clear();
        peers.clear();
        addPeer(loginScript(QStringLiteral("[i:3011,i:%1,i:0,s:u1]").arg(QLatin1String(named))), "1");
        TestPeer& second = addPeer(kLoginOkScript, "2");
        // Raised by hand so that the check of the info entry means something: were the wait box
        // still up when the info box opens, the entry would carry the "(wait shown)" suffix and
        // not be found.
        host.waitVisible = true;
        connection.optLogin_Rdy(QStringLiteral("1"));
        ASSERT_TRUE(waitForLog("hall")) << host.log.join("|").toStdString();
        EXPECT_TRUE(logHas("info from server 1 to server 2"));  // the wait box is hidden under the box
        // Indexes count from zero, so 1 is the server with id "2".
        EXPECT_EQ(connection.Server_Index(), 1);
        EXPECT_EQ(second.receivedOps(PeerPort::Normal).first(), 1);
    }
    // Starts at a value that is no valid index, so the check below shows that the call filled it
    // in.
    int index = -1;
    ASSERT_TRUE(connection.get_ServerNext(index));
    EXPECT_EQ(index, 0);  // from the last server to the first
}

// An id given at the start that is not in the list leads to index 0, although a second server is
// there to be chosen.
TEST_F(ConnectionTest, UnknownServerIdConnectsToTheFirst) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    addPeer(kLoginOkScript, "2");
    connection.optLogin_Rdy(QStringLiteral("77"));
    ASSERT_TRUE(waitForLog("hall"));
    EXPECT_EQ(connection.Server_Index(), 0);
    EXPECT_EQ(peer.receivedOps(PeerPort::Query).first(), 41);
}

TEST_F(ConnectionTest, LostConnectionAndServerDropEndTheProgram) {
    // The peer either closes the socket or sends 2101. The client must treat both alike: the same
    // warning, the same end and no more heart beats.
    for (const char* how : {"close", "send 0 2101 n"}) {
        host.log.clear();
        servers.clear();
        peers.clear();
        TestPeer& peer = addPeer(QString::fromLatin1(kLoginOkScript) + "on normal 7777: " + how + "\n", "1");
        loginAndReachHall(peer);
        // Sent while everything still works, to show that this kind of beat goes out as operation
        // 2100.
        connection.dts_SdHrtBeatWithGmPlay(7, 60, 1);
        ASSERT_TRUE(waitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(2100); }));
        // a frame of operation 7777 makes the peer drop the client
        connection.net_SendMsg(TKXGONETUtils::crt_Msg(0, 7777, std::make_unique<TKXGONETSERNullObject>()));
        ASSERT_TRUE(waitForLog("terminate")) << how;
        EXPECT_TRUE(logHas("warn no connection"));
        EXPECT_FALSE(connection.isHeartBeatRunning());
    }
}

TEST_F(ConnectionTest, SocketErrorWhileQueryingEndsWithOneServerAndOffersAChoiceWithTwo) {
    // a port that nobody listens on
    quint16 closedPort = 0;
    {
        // Listening without a port number makes the system pick a free one. The probe closes at
        // the end of the block, after which a connection to that port is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    servers = {{"1", "server 1", {{"127.0.0.1", 1, closedPort}}}};
    connection.setServerList(servers);
    connection.optLogin_Rdy();
    ASSERT_TRUE(waitForLog("terminate"));
    EXPECT_TRUE(logHas("warn no connection"));

    // The same failure with a second server in the list: the user is now offered a choice where
    // the program ended before. The host merely logged the earlier termination, so the same
    // connection can start another login.
    host.log.clear();
    servers.append({"2", "server 2", {{"127.0.0.1", 1, closedPort}}});
    connection.setServerList(servers);
    connection.optLogin_Rdy();
    ASSERT_TRUE(waitForLog("choose server"));
    EXPECT_TRUE(logHas("warn no connection"));
    EXPECT_FALSE(logHas("terminate"));
}

TEST_F(ConnectionTest, VoiceDatagramsAreTakenOnlyFromTheServerRoute) {
    // The two lengths lie on either side of a limit: 99 bytes are not taken as voice, 100 bytes
    // are.
    TestPeer& peer = addPeer(QString::fromLatin1(kLoginOkScript) + "on normal 7000: datagram 99; datagram 100\n", "1");
    loginAndReachHall(peer);
    // A socket on the same address but another port. Its datagram of 200 bytes is long enough for
    // voice, so its sender is what rules it out.
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(QByteArray(200, 'x'), QHostAddress::LocalHost, connection.udpLocalPort());
    connection.net_SendMsg(TKXGONETUtils::crt_Msg(0, 7000, std::make_unique<TKXGONETSERNullObject>()));
    ASSERT_TRUE(waitForLog("voice 100"));
    // Gives a wrongly accepted datagram the time to show up before the entries are counted.
    QTest::qWait(50);
    EXPECT_EQ(host.log.filter("voice").size(), 1);
}

TEST_F(ConnectionTest, UdpIsSentEverySecondUntilAcknowledged) {
    // With the rule for datagrams removed, nothing acknowledges them. The text must match that
    // line of loginScript exactly, or the peer would go on answering.
    TestPeer& peer = addPeer(loginScript("[i:0,i:0,i:0,s:u1]").remove("udp: send 2 109 n; send 1 115 n\n"), "1");
    connection.optLogin_Rdy();
    ASSERT_TRUE(waitForLog("hall"));
    for (int tick = 1; tick <= 3; ++tick) {
        clock.advance(ServerConnection::kUdpPreConnectMs);
        // Waiting after each tick ties one datagram to one tick; a burst at the end would not
        // pass.
        ASSERT_TRUE(waitFor([&] { return peer.datagrams().size() == tick; }));
    }
    // The acknowledgement travels over the normal connection, not over UDP.
    peer.sendOnNormal(TKXGONETUtils::crt_Msg(2, 109, std::make_unique<TKXGONETSERNullObject>()));
    ASSERT_TRUE(waitFor([&] { return !connection.isUdpPreConnecting(); }));
    // Five more ticks would raise the count to 8 if the timer were still running.
    clock.advance(5 * ServerConnection::kUdpPreConnectMs);
    QTest::qWait(50);
    EXPECT_EQ(peer.datagrams().size(), 3);
}

TEST_F(ConnectionTest, LogOutToQuitSendsTheLogOutAndShowsNoBox) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    loginAndReachHall(peer);
    EXPECT_TRUE(connection.to_LogOutForQuit(false));
    // The log-out must reach the peer before the socket closes, so the frame is checked first and
    // the closed connection after it.
    ASSERT_TRUE(waitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(2); }));
    ASSERT_TRUE(waitFor([&] { return peer.openConnections() == 0; }));
    QTest::qWait(50);
    EXPECT_FALSE(logHas("warn no connection"));
    EXPECT_FALSE(logHas("terminate"));
}

TEST_F(ConnectionTest, ServerChangeChosenByTheUser) {
    // The reply to 25 names the result, the server to go to and a new key. The key replaces the
    // one from the launch values and must appear in the login at the second server.
    TestPeer& first = addPeer(QString::fromLatin1(kLoginOkScript) + "on normal 25: send 1 26 [i:0,s:2,s:k2]\n", "1");
    TestPeer& second = addPeer(kLoginOkScript, "2");
    loginAndReachHall(first);
    connection.dts_DSnd_TrsSvKey(QStringLiteral("1"));  // the server in use: nothing
    connection.dts_DSnd_TrsSvKey(QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return second.receivedOps(PeerPort::Normal).contains(1); }));
    // One request for two calls shows that asking for the server in use sent nothing.
    EXPECT_EQ(first.receivedOps(PeerPort::Normal).count(25), 1);
    // The old server is not simply dropped: it gets a log-out as well.
    ASSERT_TRUE(waitFor([&] { return first.receivedOps(PeerPort::Normal).contains(2); }));
    EXPECT_EQ(connection.PT_GM_USKEY(), QStringLiteral("k2"));
    const auto& login = second.received().back();
    EXPECT_TRUE(login.body.contains("k2"));
    EXPECT_FALSE(logHas("warn no connection"));
    EXPECT_FALSE(logHas("terminate"));
}

TEST_F(ConnectionTest, TheHallScriptLogsTheTestUserIntoASmallHall) {
    HallLists hall;
    // The reader takes the place of both list classes under their registered names; the hall and
    // the host are passed through to its constructor.
    ASSERT_TRUE(root.registerClassOf<HallListsReader>("TKXGONTAct_RoomAllList", hall, host));
    ASSERT_TRUE(root.registerClassOf<HallListsReader>("TKXGONTAct_UserList", hall, host));
    connection.setLaunchValues(QStringLiteral("demo"), QStringLiteral("key"), QString());
    // Read from the source tree, so a change to the script of the peer tool has to keep this test
    // passing.
    const QByteArray script = testsupport::readFile(testsupport::sourceDir() + "/tools/testpeer/hall.peer");
    TestPeer& peer = addPeer(QString::fromUtf8(script), "1");
    loginAndReachHall(peer);
    EXPECT_TRUE(logHas("info over"));
    EXPECT_EQ(host.ownUser, QStringLiteral("demo"));
    EXPECT_EQ(peer.pendingExpectations(), 0);
    // The lists must be handled before the end of login, since the hall opens with them.
    EXPECT_TRUE(hall.beforeEndOfLogin);

    ASSERT_EQ(hall.rooms.get_size(), 3);
    const TKXGoRoomInfo* game = hall.rooms.get_room(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->room_type, 3);
    EXPECT_EQ(game->room_users, 3);
    EXPECT_EQ(game->rm_fuser_nknm, QStringLiteral("青山"));
    EXPECT_EQ(game->rm_suser_level, QStringLiteral("15"));
    EXPECT_EQ(game->room_status, 3);
    EXPECT_EQ(game->room_msg, QStringLiteral("友谊对局"));
    const TKXGoRoomInfo* lesson = hall.rooms.get_room(3);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->room_type, 1);
    EXPECT_TRUE(lesson->is_lock);
    EXPECT_FALSE(lesson->is_csmmny);
    // A room without a second player has an empty name; Qt treats null and empty strings as equal
    // here.
    EXPECT_EQ(hall.rooms.get_room(2)->rm_suser_nknm, QString());

    ASSERT_EQ(hall.users[1].get_size(), 5);
    const TKXGoUserInfo* manager = hall.users[1].get_user("u1009");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->ustype_IsZKCntMng());
    EXPECT_FALSE(hall.users[1].get_user("demo")->ustype_IsZKCntMng());
    const TKXGoUserInfo* self = hall.users[1].get_user("demo");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->user_level, 10);
    EXPECT_EQ(self->usScore_GO, 1500);
    EXPECT_EQ(self->usScore_WZQ, 1200);  // the record's last item
    const TKXGoUserInfo* player = hall.users[1].get_user("u1001");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->user_nickname, QStringLiteral("青山"));
    EXPECT_EQ(player->user_wins, 230);
    EXPECT_EQ(player->us_cchs_level, 3);
    EXPECT_EQ(player->user_act, 3);
    EXPECT_EQ(player->user_countryid, 86);
    EXPECT_EQ(player->user_faceid, QStringLiteral("U10007"));
    ASSERT_EQ(hall.users[3].get_size(), 1);
    EXPECT_NE(hall.users[3].get_user("u1003"), nullptr);
}

TEST_F(ConnectionTest, ClosingTheNormalSocketOnPurposeIsNoLostConnection) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    loginAndReachHall(peer);
    ASSERT_TRUE(connection.isConnected());

    connection.closeNormalSocket();
    // These three checks run without the event loop in between, so the close has to take effect
    // inside the call.
    EXPECT_FALSE(connection.isConnected());
    EXPECT_FALSE(connection.isHeartBeatRunning());
    EXPECT_FALSE(connection.isReplyWatchArmed());
    ASSERT_TRUE(waitFor([&] { return peer.openConnections() == 0; }));
    // the peer's side of the close reaches no handler of the client
    QTest::qWait(50);
    EXPECT_FALSE(logHas("warn no connection"));
    EXPECT_FALSE(logHas("terminate"));
    // nothing more goes out
    EXPECT_FALSE(connection.net_SendMsg(TKXGONETUtils::crt_Msg(0, 7777, std::make_unique<TKXGONETSERNullObject>())));
}

// A box without a countdown holds the handler of one message while the
// server floods: the bytes wait in the bounded receive queue, not in the
// socket, and past the bound the connection ends with its own message.
TEST_F(ConnectionTest, AFloodBehindAWaitingBoxEndsTheConnectionWithItsMessage) {
    // The flood has to exceed what the receive queue may hold while the box blocks; otherwise
    // "terminate" would not come and both waits would run out.
    TestPeer& peer =
        addPeer(QString::fromLatin1(kLoginOkScript) + "on normal 7779: send 0 7780 n; flood 100 0 7781 524288\n", "1");
    loginAndReachHall(peer);
    bool boxShown = false;
    // The wait inside the hook runs a nested event loop. Socket reads go on in it while the
    // handler of 7780 has not returned, which is how the queue fills behind the box.
    host.beforeDispatch = [&](const TKXGONETSERMessage& message) {
        if (message.get_Head_Operation() != 7780) return;
        boxShown = true;
        // The box waits for its user, who never comes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return logHas("terminate"); }, 20000));
    };
    connection.net_SendMsg(TKXGONETUtils::crt_Msg(0, 7779, std::make_unique<TKXGONETSERNullObject>()));
    // Allows more time than the wait inside the hook, which has to finish before this one can.
    ASSERT_TRUE(waitFor([&] { return logHas("terminate"); }, 30000));
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(logHas("warn too much"));
    EXPECT_FALSE(logHas("warn no connection"));
    EXPECT_FALSE(connection.isHeartBeatRunning());
}

// A flood read at once is handed over in passes: between two of them the
// event loop runs (a zero timer fires), and every message comes, in order.
TEST_F(ConnectionTest, AFloodIsHandedOverInPassesWithTheWindowsTurnsBetween) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    loginAndReachHall(peer);
    constexpr int kFlood = 4000;
    QList<qint32> seen;
    // Counts the messages since the zero timer last fired; the timer sets it back to 0. The
    // highest value reached is kept in mostBetweenTurns, which would be 4000 if the whole flood
    // were handled in one go.
    int sinceTurn = 0;
    int mostBetweenTurns = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] { sinceTurn = 0; });
    host.beforeDispatch = [&](const TKXGONETSERMessage& message) {
        // Other traffic, such as replies to heart beats, must not enter the count or the order.
        if (message.get_Head_Operation() != 7790) return;
        BodyReader body(message.MSG_Body.get());
        seen << body.integer(0);
        mostBetweenTurns = std::max(mostBetweenTurns, ++sinceTurn);
    };
    // Joined into one buffer, so the peer writes it in one piece and the client can find many
    // frames in a single read.
    QByteArray flood;
    for (int i = 0; i < kFlood; ++i)
        flood += TKXGONETUtils::crt_Msg(0, 7790, net::SequenceBuilder().integer(i).build());
    turns.start();
    ASSERT_TRUE(peer.sendOnNormal(flood));
    ASSERT_TRUE(waitFor([&] { return seen.size() == kFlood; }, 60000));
    for (int i = 0; i < kFlood; ++i) ASSERT_EQ(seen[i], i);
    EXPECT_LE(mostBetweenTurns, ServerConnection::kPassMessages);
    EXPECT_FALSE(logHas("warn too much"));
}

// The client falls behind: more than the queue may hold waits unread in the
// socket (its read events do not reach the connection meanwhile). Bytes not
// yet read are not held: every message comes and the connection stays.
TEST_F(ConnectionTest, BytesWaitingUnreadInTheSocketEndNoConnection) {
    TestPeer& peer = addPeer(kLoginOkScript, "1");
    loginAndReachHall(peer);
    QTcpSocket* normal = nullptr;
    // The connection does not give out its socket, so it is found by elimination: the connected
    // child whose remote port is not the query port.
    for (QTcpSocket* s : connection.findChildren<QTcpSocket*>())
        if (s->state() == QAbstractSocket::ConnectedState && s->peerPort() != peer.queryPort()) normal = s;
    ASSERT_NE(normal, nullptr);
    const QByteArray list = TKXGONETUtils::crt_Msg(
        0, 7791, net::SequenceBuilder().string(QString(ReceiveQueue::maxFrameLength / 8, QLatin1Char('x'))).build());
    constexpr int kLists = 20;
    // Guards the premise: if the limits change so that all lists fit into the queue, the test
    // would prove nothing.
    ASSERT_GT(qint64(kLists) * list.size(), ReceiveQueue::maxHeldBytes);
    int handled = 0;
    host.beforeDispatch = [&](const TKXGONETSERMessage& message) { handled += message.get_Head_Operation() == 7791; };
    {
        // Blocks the signals of the socket but not its reading, so bytes gather in the socket's
        // own buffer and the connection hears nothing of them.
        const QSignalBlocker behind(normal);
        for (int i = 0; i < kLists; ++i) ASSERT_TRUE(peer.sendOnNormal(list));
        // The socket takes what it takes while the connection does not read.
        qint64 last = -1;
        // Ends when everything has arrived or when half a second brought no new bytes. The start
        // value -1 makes sure that the first round runs.
        while (normal->bytesAvailable() != last && normal->bytesAvailable() < kLists * list.size()) {
            last = normal->bytesAvailable();
            QTest::qWait(500);
        }
    }
    // The socket tells of its bytes again.
    emit normal->channelReadyRead(0);
    // Also stops at the warning, so a failure shows at once and not after a minute.
    ASSERT_TRUE(waitFor([&] { return handled == kLists || logHas("warn too much"); }, 60000));
    EXPECT_EQ(handled, kLists);
    EXPECT_FALSE(logHas("warn too much"));
    EXPECT_TRUE(connection.isConnected());
}
