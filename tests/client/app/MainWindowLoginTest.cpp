// The login frame, the server list dialog, the dialog managers and the
// general handler inside the main window.

#include "client/app/CZKMForm.h"
#include "client/app/TZKMFormHosts.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/hall/CDlgSrvLst.h"
#include "client/net/CKXGOSEROBJ.h"
#include "client/net/TKXGONETUtils.h"

#include "tests/support/TestSupport.h"

#include "ProgramFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace main_window_login_test {

namespace {

class AnsweringBoxes final : public TKXQueryBoxes {
public:
    // Returning 1 at once lets the code that asked carry on without a user. The text is kept so
    // that a test can check which question or message came up, or that none did.
    int ask(const TKXQueryRequest& request) override {
        texts << request.text;
        return 1;
    }
    QStringList texts;
};

// The query port becomes SEVPORT in the server list, and the UDP port becomes SEVUDPPORT.
struct LocalServer {
    quint16 queryPort;
    quint16 udpPort;
};

// A server list of Go servers on 127.0.0.1, ids 1001, 1002, ...
QByteArray goServers(const QList<LocalServer>& servers) {
    QByteArray text = "SERVERCOUNT=" + QByteArray::number(servers.size()) + "\n";
    for (int i = 0; i < servers.size(); ++i) {
        // List positions count from 0 but the keys from 1: the entry at i = 1 gives
        // SERVERID2=1002, SEVNAME2=Local 2 and SEVPORT2_1 with its own port.
        const QByteArray n = QByteArray::number(i + 1);
        text += "SERVERID" + n + "=100" + n + "\nSEVNAME" + n + "=Local " + n + "\nSEVRTCT" + n + "=1\n";
        text += "SEVADDRESS" + n + "_1=127-0-0-1\nSEVPORT" + n + "_1=" + QByteArray::number(servers[i].queryPort);
        text += "\nSEVUDPPORT" + n + "_1=" + QByteArray::number(servers[i].udpPort) + "\n";
    }
    return text;
}

// Builds a message as if it had come from the server, for handing straight to do_ReceiveTrs
// without a socket. The operation comes first here but second in crt_Msg; both are qint32, so the
// compiler would not notice a swap.
TKXGONETSERMessage received(qint32 op, qint32 type, std::unique_ptr<TKXGONETSERObject> body) {
    return TKXGONETSERMessage(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

// One entry of the user count message, with the server id before the count.
std::unique_ptr<TKXGONETSERSequenceObject> countRecord(qint32 servid, qint32 count) {
    auto record = std::make_unique<TKXGONETSERSequenceObject>();
    record->append(std::make_unique<TKXGONETSERIntegerObject>(servid));
    record->append(std::make_unique<TKXGONETSERIntegerObject>(count));
    return record;
}

// A program folder with links to the generated libraries, and two local
// servers that accept connections and answer nothing.
class MainWindowLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        // With no port given the system picks a free one. Listening has to come before
        // twoServers(), because serverPort() is 0 until then.
        ASSERT_TRUE(first.listen(QHostAddress::LocalHost));
        ASSERT_TRUE(second.listen(QHostAddress::LocalHost));
    }

    TZKMFormEnv env(const QList<LocalServer>& servers) {
        // The form works with the fixture's own clock and boxes, so a test can advance the time
        // and read what was shown while the form lives.
        TZKMFormEnv e{clock, plain, folder.path()};
        e.boxes = &boxes;
        e.serverList = goServers(servers);
        e.loginFrameFactory = createLoginFrame;
        // A request to quit is only counted; really quitting would end the test program's event
        // loop.
        e.quitApplication = [this] { ++quits; };
        return e;
    }
    // Only the query ports have a listener here; the fixture opens no UDP socket for port 9.
    QList<LocalServer> twoServers() const { return {{first.serverPort(), 9}, {second.serverPort(), 9}}; }

    static void startUp(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        // The window is disabled while it loads, so both conditions together mark the end of the
        // start. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Is_LoadMainRes && form.isEnabled(); }, 20000));
    }

    QTemporaryDir folder;
    QTcpServer first;
    QTcpServer second;
    platform::ManualClock clock;
    AnsweringBoxes boxes;
    apptest::RecordingEntryBoxes plain;
    int quits = 0;
};

TEST_F(MainWindowLoginTest, TwoServersShowTheLoginFrameWhoseChoiceStartsTheLogin) {
    TZKMForm form(env(twoServers()));
    startUp(form);
    TFrameLogin* frame = form.loginFrameWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), form.Panel_FrameLogin);
    EXPECT_TRUE(frame->PnlSvLstBk->isVisible());
    EXPECT_TRUE(frame->PnlSvLstBk->isEnabled());
    // The frame was made while the window was still disabled; the first
    // server is chosen, so the login button takes clicks from the start.
    EXPECT_TRUE(frame->SBtn_SvSel->S_Enabled());
    EXPECT_TRUE(frame->SBtn_SvSel->isEnabled());
    ASSERT_EQ(frame->LstVw_SrvIf_All->topLevelItemCount(), 2);
    // With two servers nothing is contacted until the user has chosen. The event loop already ran
    // in startUp, so an early connection would have shown up.
    EXPECT_FALSE(first.hasPendingConnections() || second.hasPendingConnections());

    frame->LstVw_SrvIf_All->setCurrentItem(frame->LstVw_SrvIf_All->topLevelItem(1));
    frame->SBtn_SvSelClick();
    // The list is locked as soon as the login starts, which keeps a second choice from being made
    // during the first.
    EXPECT_FALSE(frame->PnlSvLstBk->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.hasPendingConnections(); }, 10000));
    EXPECT_FALSE(first.hasPendingConnections());
    EXPECT_EQ(form.currentServer()->Server_ID, QStringLiteral("1002"));
}

// A server that takes the connection but never answers the port query: after
// a while the user learns it and may choose a server again.
TEST_F(MainWindowLoginTest, UnansweredPortQueryGivesTheServerChoiceBack) {
    TZKMForm form(env(twoServers()));
    startUp(form);
    TFrameLogin* frame = form.loginFrameWidget();
    ASSERT_NE(frame, nullptr);
    // No row is picked here, so the click takes the preselected first server.
    frame->SBtn_SvSelClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.hasPendingConnections(); }, 10000));
    // The server takes the query and keeps silent.
    QTcpSocket* accepted = first.nextPendingConnection();
    // Bytes on the socket prove that the query has gone out. Advancing the clock before that could
    // use up the time before the wait for an answer had begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted->bytesAvailable() > 0; }, 10000));
    // Checks the exact limit: one millisecond short of the timeout nothing is shown and the list
    // stays locked, and the next millisecond brings the message.
    clock.advance(ServerConnection::kPortQueryTimeoutMs - 1);
    EXPECT_TRUE(plain.shown.isEmpty());
    EXPECT_FALSE(frame->PnlSvLstBk->isEnabled());
    clock.advance(1);
    EXPECT_EQ(plain.shown, QStringList{form.langTexts().text(QStringLiteral("ERR_SVNOANSWER"))});
    // If the text were missing from the language file, the comparison above could still hold with
    // two empty strings.
    EXPECT_FALSE(plain.shown.value(0).isEmpty());
    EXPECT_EQ(form.connection().state(), ServerConnection::LoginState::Closed);
    EXPECT_TRUE(frame->PnlSvLstBk->isEnabled());
    EXPECT_TRUE(frame->SBtn_SvSel->S_Enabled());
    EXPECT_EQ(quits, 0);
    // The other server can be chosen now.
    frame->LstVw_SrvIf_All->setCurrentItem(frame->LstVw_SrvIf_All->topLevelItem(1));
    frame->SBtn_SvSelClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.hasPendingConnections(); }, 10000));
}

TEST_F(MainWindowLoginTest, OneServerLogsInWithoutALoginFrame) {
    TZKMForm form(env({{first.serverPort(), 9}}));
    startUp(form);
    EXPECT_EQ(form.loginFrameWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.hasPendingConnections(); }, 10000));
}

// The general handler is registered: the profile replies reach the login frame.
TEST_F(MainWindowLoginTest, ProfileRepliesReachTheLoginFrame) {
    TZKMForm form(env(twoServers()));
    startUp(form);
    TFrameLogin* frame = form.loginFrameWidget();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(form.gnrlTrsBean(), nullptr);

    // The body value 1 opens the profile panel in its kProfileWithNick form, which the refusal
    // below relies on.
    form.trsRoot().do_ReceiveTrs(received(50, 1, std::make_unique<TKXGONETSERIntegerObject>(1)));
    EXPECT_TRUE(frame->Pnl_AddUsIf->isVisible());
    EXPECT_EQ(frame->addrgsif_mark, TFrameLogin::kProfileWithNick);

    frame->Edt_UPft_Nk->setText(QStringLiteral("Taken"));
    // Puts the fields in the locked state, so that the reply has something to unlock.
    frame->doSet_UsRgsCtrlEnb(false);
    // The refusal must show its error text, unlock the nickname field and keep what was typed, so
    // the user can correct it.
    form.trsRoot().do_ReceiveTrs(received(52, 1, std::make_unique<TKXGONETSERIntegerObject>(3008)));
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_EQ(boxes.texts.last(), form.get_ErrorResultString(3008));
    EXPECT_TRUE(frame->Edt_UPft_Nk->isEnabled());
    EXPECT_TRUE(frame->Lbl_UPft_NkNote->isVisible());
    EXPECT_EQ(frame->Edt_UPft_Nk->text(), QStringLiteral("Taken"));
}

TEST_F(MainWindowLoginTest, ServerListDialogShowsTheReceivedCounts) {
    TZKMForm form(env(twoServers()));
    startUp(form);
    auto counts = std::make_unique<TKXGONETSERSequenceObject>();
    // The 12 sent for server 1001 does not appear in the dialog: its row reads 1/5000, while the
    // 34 for server 1002 is shown as received.
    counts->append(countRecord(1001, 12));
    counts->append(countRecord(1002, 34));
    form.trsRoot().do_ReceiveTrs(received(71, 1, std::move(counts)));
    EXPECT_FALSE(form.SBtn_Mn_ChgServer->isHidden());

    QStringList shown;
    bool buttonDisabled = false;
    // OnClick returns only after the dialog is closed, so the check is queued beforehand and runs
    // inside the dialog's own event loop. It also has to close the dialog, or OnClick would keep
    // waiting.
    QTimer::singleShot(0, &form, [&] {
        auto* dlg = form.findChild<TDlgSrvLst*>(QStringLiteral("DlgSrvLst"));
        if (!dlg) return;
        buttonDisabled = !form.SBtn_Mn_ChgServer->S_Enabled();
        for (int i = 0; i < dlg->LstVw_SrvIf_All->topLevelItemCount(); ++i)
            shown << dlg->LstVw_SrvIf_All->topLevelItem(i)->text(2);
        dlg->SBtn_CloseClick();
    });
    form.SBtn_Mn_ChgServer->OnClick();
    // The server in use counts the hall's users and the user.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1/5000"), QStringLiteral("34/5000")}));
    EXPECT_TRUE(buttonDisabled);
    EXPECT_TRUE(form.SBtn_Mn_ChgServer->S_Enabled());
    EXPECT_EQ(form.findChild<TDlgSrvLst*>(), nullptr);
}

// A kept dialog that reports its close with 2032 is freed after its close.
TEST_F(MainWindowLoginTest, KeptDialogReportingItsCloseIsFreedAfterIt) {
    TZKMForm form(env({{first.serverPort(), 9}}));
    auto made = std::make_unique<QDialog>();
    // The pointer is taken before ownership moves to the dialog manager. QPointer does not own the
    // dialog and turns null when it is deleted, which lets the test see the moment of freeing.
    QPointer<QDialog> dlg = made.get();
    ASSERT_EQ(form.dialogs().ZKMDlg_Mnger.add_Dlg(DLGTP_UserInfo, std::move(made), true), 1);
    bool aliveAfterMessage = false;
    // QDialog emits finished from within reject(), so the dialog is still running its own code
    // when the message is sent. Deleting it right there would pull the object away under that
    // call.
    QObject::connect(dlg, &QDialog::finished, dlg, [&] {
        platform::sendMessage(form, WM_DROP_KEPTDLG, DLGTP_UserInfo, DLGTP_UserInfo);
        aliveAfterMessage = !dlg.isNull();
    });
    dlg->show();
    dlg->reject();
    EXPECT_TRUE(aliveAfterMessage);
    // The manager forgets the dialog at once, but the object itself goes later from the event
    // loop, hence the wait that follows.
    EXPECT_EQ(form.dialogs().getDlg_ByDgTpid(DLGTP_UserInfo), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.isNull(); }, 5000));
}

// The main window in-process against the test peer: two servers, the first
// of which does not answer; the user picks the peer's.
TEST(MainWindowEndToEnd, TwoServersTheLoginFrameAndItsChoice) {
    QProcess peer;
    peer.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("testpeer")),
               {apptest::hallPeerScriptPath()});
    ASSERT_TRUE(peer.waitForStarted(10000));
    ASSERT_TRUE(peer.waitForReadyRead(10000));
    // The peer's first output line names its ports as pairs parted by spaces: "query=40001
    // udp=40002" would give port["query"] = 40001 and port["udp"] = 40002.
    const QString ports = QString::fromLatin1(peer.readLine()).trimmed();
    QMap<QString, quint16> port;
    for (const QString& pair : ports.split(u' '))
        port.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1).toUShort());
    // value() gives 0 for a name that is not in the map, so an unexpected line stops the test here
    // and not in a later timeout.
    ASSERT_NE(port.value(QStringLiteral("query")), 0);

    QTemporaryDir folder;
    apptest::linkProgramFiles(folder.path());
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));

    // Real time is used because the peer is a separate process. The clock and boxes are declared
    // before the form and so outlive it.
    platform::SystemClock clock;
    AnsweringBoxes boxes;
    apptest::RecordingEntryBoxes plain;
    TZKMFormEnv e{clock, plain, folder.path()};
    e.boxes = &boxes;
    e.serverList =
        goServers({{silent.serverPort(), 9}, {port.value(QStringLiteral("query")), port.value(QStringLiteral("udp"))}});
    e.loginFrameFactory = createLoginFrame;
    e.quitApplication = [] {};
    TZKMForm form(std::move(e));
    form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.loginFrameWidget() && form.loginFrameWidget()->PnlSvLstBk->isVisible(); }, 20000));

    TFrameLogin* frame = form.loginFrameWidget();
    // Row 1 is the peer; the silent server holds row 0, the preselected one.
    frame->LstVw_SrvIf_All->setCurrentItem(frame->LstVw_SrvIf_All->topLevelItem(1));
    frame->SBtn_SvSelClick();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form.connection().state() == ServerConnection::LoginState::InHall; }, 20000));
    // Once in the hall the login frame is removed and the main pages are enabled, which may happen
    // a little after the state changes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form.loginFrameWidget() == nullptr && form.PageControl_Main->isEnabled(); }, 5000));
    EXPECT_EQ(form.currentServer()->Server_ID, QStringLiteral("1002"));
    // The preselected server must not have been tried before or beside the chosen one.
    EXPECT_FALSE(silent.hasPendingConnections());
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
    peer.kill();
    // Waits for the killed process to end, as QProcess complains when it is destroyed while its
    // process still runs.
    peer.waitForFinished(5000);
}

}  // namespace

}  // namespace main_window_login_test
