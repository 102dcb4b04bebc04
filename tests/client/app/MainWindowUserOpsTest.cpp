// The main window's user operations against the test peer's small hall:
// received short messages, the user menu, call-manager, a manager's call and
// being put off the service.

#include "client/mail/CDialogRecShortMsg.h"
#include "client/mail/CDlgZKUserMail.h"
#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormEconomy.h"
#include "client/app/CZKMFormMail.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CDlgToSrchUser.h"
#include "client/hall/CFrameHall.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/HallOps.h"
#include "client/net/MailOps.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "TestPeer.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace main_window_user_ops_test {

namespace {

// Boxes answered at once (then OK); a hook runs as each box shows.
class RecordingBoxes final : public TKXQueryBoxes {
public:
    // Records the request before the hook runs, so a hook can already see it in asked. Queued
    // answers are used in order, and once they run out each box gets 1: with answers = {2} the
    // first box returns 2 and the next returns 1.
    int ask(const TKXQueryRequest& request) override {
        asked.push_back(request);
        // Runs while the caller is still inside its box, which lets a test sample the window's
        // state at that moment instead of after the answer.
        if (onAsk) onAsk();
        if (answers.empty()) return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<TKXQueryRequest> asked;
    std::deque<int> answers;
    std::function<void()> onAsk;
};

// The Strings of a received body (a Sequence of values).
QStringList strings(const QByteArray& body) {
    // A lone string gives a one-entry list. In a sequence, integers become decimal text, so
    // "u1001" followed by 7 gives {"u1001", "7"}. Elements of other types are skipped, which
    // shifts later positions, and a body that is neither a string nor a sequence gives an empty
    // list.
    QStringList out;
    const SerObjectPtr value = TKXGONETSERCodeUtils::decodeSEROBJ(body);
    if (const auto* single = dynamic_cast<const TKXGONETSERStringObject*>(value.get())) return {single->get_Value()};
    const auto* seq = dynamic_cast<const TKXGONETSERSequenceObject*>(value.get());
    for (int i = 0; seq && i < seq->count(); ++i) {
        if (const auto* s = dynamic_cast<const TKXGONETSERStringObject*>(seq->at(i))) out << s->get_Value();
        if (const auto* n = dynamic_cast<const TKXGONETSERIntegerObject*>(seq->at(i)))
            out << QString::number(n->get_Value());
    }
    return out;
}

// Each test starts with a logged-in window connected to the peer. Tests either push a message
// through the peer, which needs a wait, or call a window handler directly and check the result at
// once.
class MainWindowUserOpsTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body but still runs TearDown, which is why TearDown
    // checks form for null.
    void SetUp() override {
        const QString error = apptest::startHallRun(folder, peer);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        TZKMFormEnv e{clock, plain, folder.path()};
        e.boxes = &boxes;
        e.serverList = apptest::localServerList({{peer.queryPort(), peer.udpPort()}});
        // Counts the request to quit, so the test process keeps running and the test can check it.
        e.quitApplication = [this] { ++quits; };
        form = std::make_unique<TZKMForm>(std::move(e));
        form->do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Read again at every poll because the hall frame may not exist yet. Once the wait
                // succeeds, hall is set and knows u1003, so tests use it without a null check.
                hall = form->hallFrame();
                return hall && hall->get_UserInfo_InFD(QStringLiteral("u1003"));
            },
            20000));
        // The form runs on the test's manual clock, so this delay has to be stepped over by hand
        // before waiting, in real time, for the pages to become enabled.
        clock.advance(ServerConnection::kUdpPreConnectMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->PageControl_Main->isEnabled(); }, 10000));
        // Drops boxes asked during login, so the counts in the tests start at zero.
        boxes.asked.clear();
    }

    void TearDown() override {
        if (form) form->dialogs().del_AllDlg();
    }

    // The Strings of the n-th frame of op the peer got (from 0), once it is there.
    QStringList waitForFrame(qint32 op, int n = 0) {
        // Stays empty until the wanted frame is found. Every poll scans the peer's whole record
        // again with a fresh counter, so frames that arrived before the call count too.
        QStringList found;
        const bool arrived = QTest::qWaitFor(
            [&] {
                int seen = 0;
                for (const TestPeer::Received& frame : peer.received()) {
                    // The counter moves only for frames that match both port and op. With n = 1
                    // the first match compares 0 with 1 and goes on, and the second match is
                    // returned.
                    if (frame.port == PeerPort::Normal && frame.op == op && seen++ == n) {
                        found = strings(frame.body);
                        return true;
                    }
                }
                return false;
            },
            5000);
        // The placeholder keeps a timeout distinct from a frame with an empty body and shows up
        // readably in a failed comparison.
        return arrived ? found : QStringList{QStringLiteral("(no frame)")};
    }
    // Counts what has arrived so far without waiting. To show that something was not sent, call
    // flushToPeer first.
    int framesOf(qint32 op) const { return int(peer.receivedOps(PeerPort::Normal).count(op)); }
    // Every frame sent before this has reached the peer.
    void flushToPeer() {
        // A new number for each call, so the frame of an earlier flush cannot end this wait. The
        // flush is itself a kOpUserCommand frame and adds one to that op's count.
        const QString mark = QString::number(++flushes);
        form->do_SendUsCmd(QStringLiteral("flush"), mark);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // value(1) gives an empty string for shorter bodies, so other user commands are
                // passed over without an index error.
                for (const TestPeer::Received& frame : peer.received())
                    if (frame.op == hallops::kOpUserCommand && strings(frame.body).value(1) == mark) return true;
                return false;
            },
            5000));
    }
    void block(const char* usid) {
        TKXGoUserInfo user;
        user.user_id = QString::fromLatin1(usid);
        user.user_nickname = QStringLiteral("Blocked");
        // List 2 is the one user_IsInPS is expected to find the user in; the assertion below
        // confirms it before a test relies on the block.
        hall->user_Add(2, &user, true);
        ASSERT_TRUE(hall->user_IsInPS(user.user_id));
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    RecordingBoxes boxes;
    apptest::RecordingEntryBoxes plain;
    int quits = 0;
    int flushes = 0;
    // Declared after the folder, peer, clock and boxes it works with, so it is destroyed before
    // them.
    std::unique_ptr<TZKMForm> form;
    TFrameHall* hall = nullptr;
};

}  // namespace

TEST_F(MainWindowUserOpsTest, AShortMessageFromTheServerOpensTheDialogAndItsAnswerReachesThePeer) {
    // The body holds the sender's id, then the text. It travels through the peer's connection, so
    // this test also covers the dispatch of op 152.
    net::SequenceBuilder body;
    body.string("u1001").string("<b>Hello</b>\nsecond line");
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 152, body.build())));
    TKXDlgListMng& list = form->dialogs().MsgDlg_List;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.get_DlgCount() == 1; }, 5000));
    // The dialog deletes itself after closing; QPointer turns null at that point, which the checks
    // below use.
    QPointer<TDialogRecShortMsg> dlg = qobject_cast<TDialogRecShortMsg*>(list.get_Dlg(0));
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->dlg_id, 0);
    EXPECT_EQ(dlg->sdus_id, QStringLiteral("u1001"));
    EXPECT_EQ(dlg->Edit_SdNick->text(), QStringLiteral("青山"));
    // The tags must come back literally, so the text is shown as plain text: read as HTML, the
    // tags would vanish and the line break would collapse.
    EXPECT_EQ(dlg->Memo_RecMsg->toPlainText(), QStringLiteral("<b>Hello</b>\nsecond line"));
    EXPECT_TRUE(dlg->Btn_OK->isEnabled());

    dlg->Memo_SdMsg->setPlainText(QStringLiteral("Thanks"));
    // Saving an image does not create missing folders.
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(dlg->grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/short-message.png")));
    QTest::mouseClick(dlg->Btn_OK, Qt::LeftButton);
    // Dropped from the list during its own close, freed only afterwards.
    EXPECT_EQ(list.get_DlgCount(), 0);
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->isVisible());
    // Deferred deletes are not carried out while the test body simply runs on, so they are
    // delivered explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dlg);
    EXPECT_EQ(waitForFrame(mailops::kOpShortMessage), (QStringList{"u1001", "Thanks"}));
}

TEST_F(MainWindowUserOpsTest, ShortMessagesFromBlockedOrUnknownSendersOrWithTheSwitchOff) {
    TKXDlgListMng& list = form->dialogs().MsgDlg_List;
    // A blocked sender is told so and nothing shows.
    block("u1002");
    // Called directly, so the list can be checked on the next line; only the answer to the peer
    // needs a wait.
    form->dotrs_UserRecSendShortMsg(QStringLiteral("u1002"), QStringLiteral("hi"));
    EXPECT_EQ(list.get_DlgCount(), 0);
    EXPECT_EQ(waitForFrame(hallops::kOpUserCommand), (QStringList{"u1002", "ps_02"}));

    // The switch off: nothing shows and nothing is answered.
    form->SETTING_DIC->INFO_USER_IsDrtMsg = false;
    form->dotrs_UserRecSendShortMsg(QStringLiteral("u1001"), QStringLiteral("hi"));
    EXPECT_EQ(list.get_DlgCount(), 0);
    form->SETTING_DIC->INFO_USER_IsDrtMsg = true;

    // A sender the hall does not know: the text shows, no answer.
    form->dotrs_UserRecSendShortMsg(QStringLiteral("u9999"), QStringLiteral("from afar"));
    ASSERT_EQ(list.get_DlgCount(), 1);
    auto* dlg = qobject_cast<TDialogRecShortMsg*>(list.get_Dlg(0));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Edit_SdNick->text().isEmpty());
    EXPECT_EQ(dlg->Memo_RecMsg->toPlainText(), QStringLiteral("from afar"));
    EXPECT_FALSE(dlg->Btn_OK->isEnabled());
    flushToPeer();
    // An answer to either of the two later messages would raise this to 3 or more.
    EXPECT_EQ(framesOf(hallops::kOpUserCommand), 2);  // ps_02 and the flush
    EXPECT_EQ(framesOf(mailops::kOpShortMessage), 0);
}

TEST_F(MainWindowUserOpsTest, TheUserMenuShowsOwnerOrManagerItemsAndActsOnItsTarget) {
    block("u1002");
    struct Case {
        qint32 selfType;  // 0 ordinary, 8 manager, 9 contest manager
        const char* target;
        bool ownerItems;  // also the game application and the money transfer
        bool managerMenu;
        bool messageAndMoney;  // enabled: not for a blocked target
    };
    // Type 9 gets the same items as an ordinary user; only type 8 swaps the owner items for the
    // manager menu. Blocking the target disables messages and money but hides nothing.
    for (const Case& c : {Case{0, "u1001", true, false, true}, Case{8, "u1001", false, true, true},
                          Case{9, "u1001", true, false, true}, Case{0, "u1002", true, false, false},
                          Case{8, "u1002", false, true, false}, Case{0, "demo", true, false, true}}) {
        form->USER_INFO->ustp_ptf = c.selfType;
        form->UsOpeMenu_rec = {7, QString::fromLatin1(c.target)};
        // Emitting the signal refreshes the items for the current target without opening a popup.
        emit form->PopMenu_User->aboutToShow();
        const std::string row = std::to_string(c.selfType) + " " + c.target;
        for (QAction* owner : {form->MenuUs_PlayApply, form->MenuUs_TrsMoney, form->MenuUs_TickOff,
                               form->MenuUs_ForbidMsg, form->MenuUs_PermitMsg})
            EXPECT_EQ(owner->isVisible(), c.ownerItems) << row << " " << owner->objectName().toStdString();
        // A submenu is shown or hidden through its menuAction, not through the QMenu widget.
        EXPECT_EQ(form->MenuUsMNG_FT->menuAction()->isVisible(), c.managerMenu) << row;
        for (QAction* always : {form->MenuUs_Usinfo, form->MenuUs_UsAddFd, form->MenuUs_UsSetPris, form->MenuUs_SdMsg})
            EXPECT_TRUE(always->isVisible()) << row;
        EXPECT_EQ(form->MenuUs_SdMsg->isEnabled(), c.messageAndMoney) << row;
        if (c.ownerItems) {
            EXPECT_EQ(form->MenuUs_TrsMoney->isEnabled(), c.messageAndMoney) << row;
        }
    }
    const platform::LanguageTexts& t = form->langTexts();
    EXPECT_EQ(form->MenuUs_PlayApply->text(), t.text(QStringLiteral("MENU_PLAYAPPLY")));
    EXPECT_EQ(form->MenuUs_SdMsg->text(), t.text(QStringLiteral("MENU_KXDMSG")));
    EXPECT_EQ(form->MenuUs_TrsMoney->text(), t.text(QStringLiteral("MENU_TRSMNY")));

    EXPECT_EQ(form->MenuUsMNG_FBTPTCom->text(), form->langTexts().text(QStringLiteral("MENU_TICKOFFPTFM")));
    EXPECT_FALSE(form->MenuUs_TickOff->text().isEmpty());

    // Room items act only for a room.
    form->USER_INFO->ustp_ptf = 0;
    // A first value of 0 stands for the hall and 7 for a room, so the first trigger must send
    // nothing and the second must name room 7.
    form->UsOpeMenu_rec = {0, QStringLiteral("u1001")};
    form->MenuUs_TickOff->trigger();
    form->UsOpeMenu_rec = {7, QStringLiteral("u1001")};
    form->MenuUs_ForbidMsg->trigger();
    EXPECT_EQ(waitForFrame(163), (QStringList{"7", "u1001"}));
    flushToPeer();
    EXPECT_EQ(framesOf(161), 0);
}

// The application goes out only from a room's list and never to a manager;
// the message entry writes mail to the user, the money entry opens the transfer.
TEST_F(MainWindowUserOpsTest, TheUserMenuAppliesWritesAndSendsMoneyToItsTarget) {
    TKXGoUserInfo manager;
    manager.user_id = QStringLiteral("u1009");
    manager.user_nickname = QStringLiteral("Manager");
    // The refusal depends on the target's type as the hall knows it, so a manager is added there
    // first.
    manager.ustp_ptf = 8;
    hall->user_Add(1, &manager, true);

    form->UsOpeMenu_rec = {0, QStringLiteral("u1001")};
    form->MenuUs_PlayApply->trigger();  // the hall: nothing
    form->UsOpeMenu_rec = {7, QStringLiteral("u1009")};
    form->MenuUs_PlayApply->trigger();
    // Exactly one box: the attempt from the hall asked nothing, and the one for u1009 was refused
    // with a message.
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked.front().text, form->langTexts().text(QStringLiteral("ERR_ZKADM_NOTAPPGM")));
    form->UsOpeMenu_rec = {7, QStringLiteral("u1001")};
    form->MenuUs_PlayApply->trigger();
    EXPECT_EQ(waitForFrame(hallops::kOpApply), QStringList{"u1001"});
    flushToPeer();
    EXPECT_EQ(framesOf(hallops::kOpApply), 1);

    ASSERT_NE(form->mail(), nullptr);
    // The target is still u1001 in room 7 from the application above; the mail and money entries
    // use it too.
    form->MenuUs_SdMsg->trigger();
    ASSERT_NE(form->mail()->dialog(), nullptr);
    EXPECT_TRUE(form->mail()->dialog()->isVisible());
    EXPECT_EQ(form->mail()->dialog()->Edt_Sd_Us->text(), QStringLiteral("青山"));

    ASSERT_EQ(form->economy().sendMoneyDialog(), nullptr);
    form->MenuUs_TrsMoney->trigger();
    ASSERT_NE(form->economy().sendMoneyDialog(), nullptr);
    EXPECT_TRUE(form->economy().sendMoneyDialog()->isVisible());
}

TEST_F(MainWindowUserOpsTest, CallManagerInTheHallOnlyDisablesTheButton) {
    ASSERT_EQ(form->PageControl_Main->currentIndex(), 0);
    // Enabled explicitly, so the disabled state checked below can only come from the click.
    form->SBtn_CallManager->setS_Enabled(true);
    form->SBtn_CallManagerClick();
    EXPECT_FALSE(form->SBtn_CallManager->S_Enabled());
    flushToPeer();
    EXPECT_EQ(framesOf(2008), 0);
}

TEST_F(MainWindowUserOpsTest, AManagerIsCalledOnlyWhenHeTakesCalls) {
    form->dotrs_NtMngBeCalled(5, QStringLiteral("u1001"), 2);
    EXPECT_TRUE(boxes.asked.empty());  // not a manager
    form->USER_INFO->ustp_ptf = 8;
    form->MngFnc_Set_IsRecMsg = false;
    form->dotrs_NtMngBeCalled(5, QStringLiteral("u1001"), 2);
    EXPECT_TRUE(boxes.asked.empty());  // calls switched off
    form->MngFnc_Set_IsRecMsg = true;
    boxes.answers = {2};
    form->dotrs_NtMngBeCalled(5, QStringLiteral("u1001"), 2);
    ASSERT_EQ(boxes.asked.size(), 1u);
    const TKXQueryRequest& box = boxes.asked.front();
    const platform::LanguageTexts& t = form->langTexts();
    const auto key = [&t](const char* k) { return t.text(QLatin1String(k)); };
    // The text carries the room number 5 from the call, and the nickname looked up for u1001.
    EXPECT_EQ(box.text, key("USER_HALLRMCD") + "=5  ；青山（" + key("CAP_USERID") + "：u1001），" +
                            key("MENU_CALLPTMNG") + "。" + key("MENU_CMNG_RMIMPOLITE"));
    EXPECT_EQ(box.okCaption, key("MENU_CMINROOM"));
    EXPECT_EQ(box.showTime, 15);
}

TEST_F(MainWindowUserOpsTest, PutOffTheServiceClosesTheSocketBeforeTheBoxAndEnds) {
    EXPECT_EQ(form->SysOpeTipInfo_RmOpe.size(), 3);
    // Starts as true, so the check below also fails if the hook never runs.
    bool connectedAtBox = true;
    boxes.onAsk = [&] { connectedAtBox = form->connection().isConnected(); };
    net::SequenceBuilder body;
    body.string("demo").integer(600).boolean(true);
    ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, 2003, body.build())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, 5000));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_FALSE(connectedAtBox);
    EXPECT_TRUE(form->Is_ToReLogin);
    EXPECT_TRUE(boxes.asked.front().text.contains(form->get_TimeShowStr(600)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.openConnections() == 0; }, 5000));
    // Leaves time for a late lost-connection notice to appear before checking that there is none.
    QTest::qWait(50);
    EXPECT_TRUE(plain.shown.isEmpty());  // no lost-connection notice
    EXPECT_EQ(boxes.asked.size(), 1u);
}

TEST_F(MainWindowUserOpsTest, TheUserSearchDialogIsKeptUntilClosed) {
    form->toShow_SUserDlg();
    QPointer<TDlgToSrchUser> first = form->getDlg_SrchUser();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    form->toShow_SUserDlg();
    EXPECT_EQ(form->getDlg_SrchUser(), first.data());
    first->close();
    // The form forgets the dialog on close, before the object is deleted, so the next call builds
    // a new one.
    EXPECT_EQ(form->getDlg_SrchUser(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    form->toShow_SUserDlg();
    ASSERT_NE(form->getDlg_SrchUser(), nullptr);
    EXPECT_TRUE(form->getDlg_SrchUser()->isVisible());
}

}  // namespace main_window_user_ops_test
