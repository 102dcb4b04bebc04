// The dialog managers and the main window's dialog access: kept dialogs by
// id, numbered message dialogs, full-screen windows, the two drop messages
// and window placement. Headless; monitors come from the fake host.
#include "client/app/CDialogSysInfoQuery.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/dlgfrms/CDialogFlashCtrl.h"
#include "platform/LanguageTexts.h"
#include "platform/WindowMessage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QTest>

#include <thread>

namespace dialog_managers_test {

namespace {

// Runs posted window messages, then the deletions they deferred.
void settle() {
    // Outside a running event loop Qt keeps DeferredDelete events queued unless that type is asked
    // for, hence the second call. Three rounds cover messages and deletions that themselves post
    // more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Answers from public fields, so a test changes the client's state between two calls by assigning
// to them. hotKeyList and unfreezes work the other way: they record what the code under test asked
// of the host.
class FakeHost final : public DialogAccessHost {
public:
    QRect mainWindowRect() const override { return mainRect; }
    bool isMainWindowShown() const override { return mainShown; }
    bool Is_SelfShowWnd() const override { return selfShown; }
    void addHotKeyShowWindow(QWidget& dlg) override { hotKeyList.append(&dlg); }
    void unfreezeDrawing() override { ++unfreezes; }
    QList<QWidget*> singleDialogs() const override { return singles; }
    QList<MonitorArea> monitors() const override { return screens; }

    // Most expected positions derive from this rectangle: a 200x100 dialog centred over it lands
    // at 100 + (400 - 200) / 2 = 200 and 50 + (300 - 100) / 2 = 150.
    QRect mainRect{100, 50, 400, 300};
    bool mainShown = true;
    bool selfShown = true;
    QList<QWidget*> hotKeyList;
    int unfreezes = 0;
    QList<QWidget*> singles;
    // Each entry is the whole monitor followed by its work area. The two differ in height, so a
    // position computed from the wrong one shows up in the checks.
    QList<MonitorArea> screens{{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}};
};

// The main window as far as window messages go.
class FakeMainWindow final : public QObject, public platform::WindowMessageReceiver {
public:
    explicit FakeMainWindow(DialogAccess& access) : access_(access) {}
    void windowMessage(quint32 msg, qintptr wparam, qintptr lparam) override {
        access_.windowMessage(msg, wparam, lparam);
    }

private:
    DialogAccess& access_;
};

// A dialog that tells the main window it closes, from its own close handling,
// and goes on using itself afterwards.
class ClosingDialog final : public QDialog {
public:
    // With post set the drop message waits in the event queue until settle(); otherwise it is
    // handled inside closeEvent, while the dialog's own code is still on the stack.
    ClosingDialog(FakeMainWindow& main, quint32 msg, bool post) : main_(main), msg_(msg), post_(post) {}
    // Set separately from construction because a message dialog learns its id from add_Dlg, after
    // it has been built.
    void setId(qint32 id) { id_ = id; }
    int closeRuns = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        // The id travels in both message parameters, the same form in which the tests send drop
        // messages directly.
        if (post_)
            platform::postMessage(&main_, msg_, id_, id_);
        else
            platform::sendMessage(main_, msg_, id_, id_);
        ++closeRuns;  // the dialog must still exist here
        QDialog::closeEvent(event);
    }

private:
    FakeMainWindow& main_;
    quint32 msg_;
    bool post_;
    qint32 id_ = 0;
};

class FakeFullScreen final : public QWidget, public TKXGmFullScrWnd {
public:
    // A failing window throws from upd_AllDlgTitle before storing the title, which lets a test
    // check that one broken window does not keep the caption from the others.
    FakeFullScreen(qint32 room, QString gameId, bool failing = false)
        : room_(room), gameId_(std::move(gameId)), failing_(failing) {}
    qint32 get_RoomNum() const override { return room_; }
    QString get_RoomCtGmId() const override { return gameId_; }
    void upd_AllDlgTitle(const QString& titstr) override {
        if (failing_) throw std::runtime_error("broken window");
        title = titstr;
    }
    TKXGoFrameInterface* get_GmRmFrame() const override { return nullptr; }
    void Show_KXFMsgDlg(const QString& showstr) override { title = showstr; }
    QString title;

private:
    qint32 room_;
    QString gameId_;
    bool failing_;
};

class DialogAccessTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so drop messages still queued find mainWindow and
    // access alive, and deferred deletions do not leak into the next test.
    ~DialogAccessTest() override { settle(); }

    // A shown dialog of the given size kept under dgtp.
    QWidget* keep(qint32 dgtp, QSize size = {200, 100}) {
        // The dialog is kept hidden; a test that needs it visible calls show() on the returned
        // pointer. The manager owns it, so that pointer is good only until the dialog is dropped
        // or replaced.
        auto dlg = std::make_unique<QDialog>();
        // Without a frame, pos() is the top left corner of the content, so positions can be
        // compared exactly.
        dlg->setWindowFlag(Qt::FramelessWindowHint);  // as the skinned dialogs
        dlg->resize(size);
        QWidget* raw = dlg.get();
        // The last argument allows replacement: calling keep twice with one id drops the first
        // dialog.
        EXPECT_EQ(access.ZKMDlg_Mnger.add_Dlg(dgtp, std::move(dlg), true), 1);
        return raw;
    }

    // Order matters: access holds on to host and mainWindow refers to access, so each is built
    // after what it uses and destroyed before it.
    FakeHost host;
    DialogAccess access{host};
    FakeMainWindow mainWindow{access};
};

}  // namespace

// add_Dlg returns 1 when it takes the dialog and 0 when it refuses. An occupied id is refused
// unless replacement is allowed, and a null dialog is refused even then, leaving the kept one in
// place.
TEST_F(DialogAccessTest, KeptDialogsOnePerIdFreedThroughTheEventLoop) {
    TZKMDlgMnger& mng = access.ZKMDlg_Mnger;
    std::unique_ptr<QWidget> first = std::make_unique<QDialog>();
    QPointer<QWidget> a = first.get();
    EXPECT_EQ(mng.add_Dlg(DLGTP_UserInfo, std::move(first), true), 1);
    EXPECT_EQ(access.getDlg_ByDgTpid(DLGTP_UserInfo), a);
    EXPECT_EQ(access.getDlg_As<QDialog>(DLGTP_UserInfo), a);

    // Declared as a pointer to QWidget on purpose: moving from a unique_ptr<QDialog> would convert
    // it into a temporary, and a refused dialog would die with that temporary instead of staying
    // in this variable.
    std::unique_ptr<QWidget> second = std::make_unique<QDialog>();
    EXPECT_EQ(mng.add_Dlg(DLGTP_UserInfo, std::move(second), false), 0);
    ASSERT_TRUE(second) << "a refused dialog stays with the caller";
    EXPECT_EQ(mng.add_Dlg(DLGTP_UserInfo, nullptr, true), 0);
    EXPECT_EQ(access.getDlg_ByDgTpid(DLGTP_UserInfo), a);

    QPointer<QWidget> b = second.get();
    EXPECT_EQ(mng.add_Dlg(DLGTP_UserInfo, std::move(second), true), 1);
    EXPECT_EQ(access.getDlg_ByDgTpid(DLGTP_UserInfo), b);
    settle();
    EXPECT_TRUE(a.isNull());

    mng.del_Dlg(DLGTP_SrchUser);  // nothing kept there
    // Dropping takes the dialog out of the lookup at once but leaves the object alive until the
    // event loop runs, so code still executing inside the dialog can finish.
    mng.del_Dlg(DLGTP_UserInfo);
    EXPECT_EQ(access.getDlg_ByDgTpid(DLGTP_UserInfo), nullptr);
    EXPECT_FALSE(b.isNull());
    settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(mng.get_DlgCount(), 0);
}

// Covers both ways a close can reach the manager. When sent, the drop happens in the middle of
// closeEvent; when posted, it happens in settle(). Either way the object must outlive close().
TEST_F(DialogAccessTest, AClosingDialogIsFreedOnlyAfterItsCloseReturned) {
    for (const bool post : {true, false}) {
        auto made = std::make_unique<ClosingDialog>(mainWindow, WM_DROP_KEPTDLG, post);
        made->setId(DLGTP_SrchUser);
        // A QPointer turns null when its object is destroyed, so the test can tell a living dialog
        // from a freed one without touching freed memory.
        QPointer<ClosingDialog> dlg = made.get();
        std::unique_ptr<QWidget> widget = std::move(made);
        ASSERT_EQ(access.ZKMDlg_Mnger.add_Dlg(DLGTP_SrchUser, std::move(widget), true), 1);
        dlg->show();
        dlg->close();
        ASSERT_FALSE(dlg.isNull()) << "post " << post;
        EXPECT_EQ(dlg->closeRuns, 1);
        settle();
        EXPECT_TRUE(dlg.isNull()) << "post " << post;
        EXPECT_EQ(access.getDlg_ByDgTpid(DLGTP_SrchUser), nullptr);

        // the next request builds a fresh dialog under the same id
        int made_count = 0;
        // The factory runs only if nothing is kept under the id. The second call therefore returns
        // the first call's dialog, and made_count stays at 1.
        QDialog* fresh = access.getDlg_OrCreate<QDialog>(DLGTP_SrchUser, [&] {
            ++made_count;
            return std::make_unique<QDialog>();
        });
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(access.getDlg_OrCreate<QDialog>(DLGTP_SrchUser,
                                                  [&] {
                                                      ++made_count;
                                                      return std::make_unique<QDialog>();
                                                  }),
                  fresh);
        EXPECT_EQ(made_count, 1);
        access.ZKMDlg_Mnger.del_Dlg(DLGTP_SrchUser);
        settle();
    }
}

// A new number is one above the highest in use, and numbering restarts once the list is empty.
// Traced here: 0 and 1 are given, 0 is dropped, the next is 2 because 1 is still open; after 1 and
// 2 go, the next is 0 again. A null dialog gets -1.
TEST_F(DialogAccessTest, MessageDialogIdsStartAgainAtZeroWhenNoneIsOpen) {
    TKXDlgListMng& list = access.MsgDlg_List;
    EXPECT_EQ(list.add_Dlg(nullptr), -1);
    EXPECT_EQ(list.add_Dlg(std::make_unique<QDialog>()), 0);
    EXPECT_EQ(list.add_Dlg(std::make_unique<QDialog>()), 1);
    access.windowMessage(WM_DROP_LISTDLG, 0, 0);
    EXPECT_EQ(list.add_Dlg(std::make_unique<QDialog>()), 2) << "one still open: the next higher number";
    access.windowMessage(WM_DROP_LISTDLG, 1, 1);
    access.windowMessage(WM_DROP_LISTDLG, 2, 2);
    EXPECT_EQ(list.get_DlgCount(), 0);
    EXPECT_EQ(list.add_Dlg(std::make_unique<QDialog>()), 0);
    list.del_AllDlg();
    settle();
}

// del_AllDlg closes each dialog, and each close asks for its own removal, either during the loop
// or later from the queue. Neither may free a dialog twice or upset the loop.
TEST_F(DialogAccessTest, DroppingAllMessageDialogsFreesEachOnceWhileTheirClosesDropThem) {
    TKXDlgListMng& list = access.MsgDlg_List;
    for (const bool post : {false, true}) {
        int destroyed = 0;
        QList<QPointer<ClosingDialog>> dialogs;
        for (int i = 0; i < 3; ++i) {
            auto dlg = std::make_unique<ClosingDialog>(mainWindow, WM_DROP_LISTDLG, post);
            // Counting destroyed signals shows that each of the three dialogs is freed, which the
            // empty list alone would not prove.
            QObject::connect(dlg.get(), &QObject::destroyed, [&destroyed] { ++destroyed; });
            ClosingDialog* raw = dlg.get();
            dialogs.append(raw);
            raw->setId(list.add_Dlg(std::move(dlg)));
            raw->show();
        }
        list.del_AllDlg();  // each close re-enters del_Dlg for its own id
        // The list is empty at once even when the drop messages are still queued, while the
        // objects themselves live on until settle().
        EXPECT_EQ(list.get_DlgCount(), 0);
        for (const auto& dlg : dialogs) {
            ASSERT_FALSE(dlg.isNull());
            EXPECT_EQ(dlg->closeRuns, 1);
        }
        // a dialog opened before the posted close messages arrive is not
        // taken for one of the old ones
        auto later = std::make_unique<QDialog>();
        QPointer<QWidget> kept = later.get();
        // In the posted round the three old drop messages are still waiting at this point. They
        // are delivered by the settle() below and must not remove this dialog.
        const qint32 id = list.add_Dlg(std::move(later));
        settle();
        EXPECT_EQ(destroyed, 3) << "post " << post;
        EXPECT_EQ(list.get_Dlg(id), kept) << "post " << post;
        list.del_Dlg(id);
        settle();
    }
}

TEST_F(DialogAccessTest, MessageDialogIdsAreUniqueAcrossThreads) {
    TKXDlgListMng& list = access.MsgDlg_List;
    constexpr int kThreads = 4, kEach = 50;
    // Widgets may be created only in the GUI thread, so all are built here up front and the worker
    // threads do no more than hand them over.
    std::vector<std::vector<std::unique_ptr<QWidget>>> widgets(kThreads);
    for (auto& w : widgets) {
        for (int i = 0; i < kEach; ++i) w.push_back(std::make_unique<QWidget>());
    }
    std::vector<std::vector<qint32>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread appends to its own inner vector, so the ids need no lock; the list is
            // the one object the threads share.
            for (auto& w : widgets[size_t(t)]) ids[size_t(t)].push_back(list.add_Dlg(std::move(w)));
        });
    }
    for (auto& th : threads) th.join();
    QSet<qint32> all;
    for (const auto& v : ids) {
        for (const qint32 id : v) all.insert(id);
    }
    // 4 threads with 50 dialogs each must give 200 different ids, the highest being 199. A number
    // given twice would shrink the set, and a skipped one would raise the maximum.
    EXPECT_EQ(all.size(), kThreads * kEach);
    EXPECT_EQ(*std::max_element(all.begin(), all.end()), kThreads * kEach - 1);
    list.del_AllDlg();
    settle();
}

// Full-screen windows are keyed by the room number they report, and add_Dlg returns that number.
// It returns -1 for null or for a room that already has a window.
TEST_F(DialogAccessTest, FullScreenWindowsByRoom) {
    TKXGmFullScrDlgMng& wins = access.CtGmDlg_List;
    EXPECT_EQ(wins.add_Dlg(nullptr), -1);
    EXPECT_EQ(wins.add_Dlg(std::make_unique<FakeFullScreen>(7, "g7")), 7);
    EXPECT_EQ(wins.add_Dlg(std::make_unique<FakeFullScreen>(9, "g9", true)), 9);
    // Typed as the interface pointer so that the refused window stays in this variable rather than
    // in a converted temporary.
    std::unique_ptr<TKXGmFullScrWnd> twin = std::make_unique<FakeFullScreen>(7, "other");
    EXPECT_EQ(wins.add_Dlg(std::move(twin)), -1);
    EXPECT_TRUE(twin) << "a refused window stays with the caller";
    EXPECT_EQ(wins.get_DlgCount(), 2);

    EXPECT_EQ(access.get_GmFullScrDlg(7)->get_RoomCtGmId(), "g7");
    EXPECT_EQ(access.get_GmFullScrDlg(8), nullptr);
    EXPECT_EQ(access.get_GmFullScrDlg_WithGmID("g9")->get_RoomNum(), 9);
    EXPECT_EQ(access.get_GmFullScrDlg_WithGmID("g1"), nullptr);

    wins.upd_AllDlgTitle("caption");  // window 9 fails; window 7 still gets it
    EXPECT_EQ(static_cast<FakeFullScreen*>(access.get_GmFullScrDlg(7))->title, "caption");

    // The interface is not itself a widget, so reaching the QWidget side of the same object takes
    // a dynamic_cast across its two bases.
    QPointer<QWidget> seven = dynamic_cast<QWidget*>(access.get_GmFullScrDlg(7));
    wins.del_Dlg(7);
    EXPECT_EQ(access.get_GmFullScrDlg(7), nullptr);
    settle();
    EXPECT_TRUE(seven.isNull());
    wins.del_AllDlg();
    EXPECT_EQ(wins.get_DlgCount(), 0);
}

TEST_F(DialogAccessTest, OtherMessagesAreNotTaken) {
    // The result says whether the message kind belongs to the dialog managers, not whether a
    // dialog was dropped.
    EXPECT_FALSE(access.windowMessage(2024, 1, 1));
    // The value's low 32 bits are all zero, so merely cutting it to 32 bits would turn it into id
    // 0.
    EXPECT_TRUE(access.windowMessage(WM_DROP_KEPTDLG, 0, qintptr(1) << 40));  // names no dialog
}

TEST_F(DialogAccessTest, ContestDialogsByKind) {
    // The ids follow no single formula. Kinds 11 to 15 map to kind + 49 and kind + 54, but for
    // kind 16 the first would give 65, which is the information dialog of kind 11; it has 71 and
    // 72 instead.
    const struct {
        qint32 kind, creation, information;
    } kinds[] = {{11, 60, 65}, {12, 61, 66}, {13, 62, 67}, {14, 63, 68}, {15, 64, 69}, {16, 71, 72}};
    for (const auto& k : kinds) {
        QWidget* crt = keep(k.creation);
        QWidget* inf = keep(k.information);
        EXPECT_EQ(access.getDlg_CsmCntCrt(k.kind), crt) << k.kind;
        EXPECT_EQ(access.getDlg_CsmCtIf_ByType(k.kind), inf) << k.kind;
    }
    // Kinds just outside the table, 17 above and 10 below, give null rather than a neighbour's
    // dialog.
    EXPECT_EQ(access.getDlg_CsmCntCrt(17), nullptr);
    EXPECT_EQ(access.getDlg_CsmCtIf_ByType(10), nullptr);

    // a hidden information dialog is returned but not moved
    QWidget* inf = access.getDlg_CsmCtIf_ByType(11);
    inf->move(5, 5);
    EXPECT_EQ(access.getCsmDlg_ClrIfVisible(11, true), inf);
    EXPECT_EQ(inf->pos(), QPoint(5, 5));
    inf->show();
    // Now that it is visible, the dialog is moved from (5, 5) to the centre of the main window.
    EXPECT_EQ(access.getCsmDlg_ClrIf(11, true), inf);
    EXPECT_EQ(inf->pos(), QPoint(200, 150));
}

TEST_F(DialogAccessTest, Placement) {
    QWidget* dlg = keep(DLGTP_UserInfo, {200, 100});
    access.showDlg_InCenter(*dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->pos(), QPoint(200, 150));  // over the main window
    EXPECT_TRUE(host.hotKeyList.isEmpty());

    // a dialog wider than the main window starts at its left edge
    QWidget* wide = keep(DLGTP_SrchUser, {600, 200});
    // Plain centring would give x = 100 + (400 - 600) / 2 = 0, left of the main window, so x is
    // held at 100. The height fits, so y is 50 + (300 - 200) / 2 = 100.
    access.set_DlgInSFmCenter(*wide);
    EXPECT_EQ(wide->pos(), QPoint(100, 100));

    // two monitors: over the main window, inside its monitor's work area
    host.screens.append({QRect(1000, 0, 1200, 900), QRect(1000, 0, 1200, 860)});
    host.mainRect.moveTo(1500, 100);
    // The main window now lies on the second monitor, and centring gives 1500 + 100 = 1600 and 100
    // + 100 = 200, well inside the work area.
    access.setSDlg_ToFront(dlg);
    EXPECT_EQ(dlg->pos(), QPoint(1600, 200));
    host.mainRect.moveTo(2000, 700);  // partly off the monitor
    // Centring would give (2100, 800), but the work area ends at x = 2200 and y = 860. Pulled back
    // by its own size of 200x100, the dialog lands at (2000, 760).
    access.setSDlg_ToFront(dlg);
    EXPECT_EQ(dlg->pos(), QPoint(2000, 760));
    // a hidden main window: the middle of its monitor
    host.mainShown = false;
    // The work area counts here, not the whole monitor: 1000 + (1200 - 200) / 2 = 1500 and (860 -
    // 100) / 2 = 380, where the full height of 900 would give 400.
    access.setSDlg_ToFront(dlg);
    EXPECT_EQ(dlg->pos(), QPoint(1500, 380));
    host.mainShown = true;
    wide->move(1, 1);
    access.setSDlg_ToFront(wide);  // hidden: left alone
    EXPECT_EQ(wide->pos(), QPoint(1, 1));

    EXPECT_FALSE(access.showDlg_InRestore(nullptr));
    EXPECT_TRUE(access.showDlg_InRestore(wide));
    EXPECT_TRUE(wide->isVisible());

    // while the hot key hides the client a shown dialog goes straight to its list
    host.selfShown = false;
    QWidget* third = keep(DLGTP_ZKUserMail);
    access.showDlg_InCenter(*third);
    EXPECT_FALSE(third->isVisible());
    EXPECT_EQ(host.hotKeyList, QList<QWidget*>{third});
}

TEST_F(DialogAccessTest, StayOnTopSwitchLeavesTheUploadDialogNormal) {
    QWidget* info = keep(DLGTP_UserInfo);
    QWidget* upload = keep(DLGTP_UpdSvd);
    QDialog single, hiddenSingle;
    // The host's list may hold null for a dialog that does not exist, and the switch must pass
    // over it. Hidden single dialogs keep their flag as it was.
    host.singles = {&single, nullptr, &hiddenSingle};
    for (QWidget* w : {info, upload, static_cast<QWidget*>(&single)}) w->show();

    access.set_SmDlgsOnTop(true);
    EXPECT_TRUE(isStayOnTop(*info));
    EXPECT_FALSE(isStayOnTop(*upload));
    EXPECT_TRUE(isStayOnTop(single));
    EXPECT_FALSE(isStayOnTop(hiddenSingle));
    // Qt hides a widget when its window flags change, so the switch has to show the dialog again.
    EXPECT_TRUE(info->isVisible());

    // The upload dialog is passed over when switching on, but switching off clears its flag too.
    setStayOnTop(*upload, true);
    access.set_SmDlgsOnTop(false);
    EXPECT_FALSE(isStayOnTop(*info));
    EXPECT_FALSE(isStayOnTop(*upload));
    EXPECT_FALSE(isStayOnTop(single));
}

TEST_F(DialogAccessTest, ModalBoxTakesKeptDialogsOffTopOnlyWhileTheMainWindowShows) {
    QWidget* info = keep(DLGTP_UserInfo);
    info->show();
    QDialog box;
    box.setWindowFlag(Qt::FramelessWindowHint);
    box.resize(300, 200);
    // Starts as true so that the check fails if the timer callback below never runs.
    bool onTopDuring = true;
    // Fires once the box's own event loop is running, the one moment when the other dialogs' state
    // during the box can be seen. The value given to done() comes back from showModelDlg_InCenter.
    QTimer::singleShot(0, &box, [&] {
        onTopDuring = isStayOnTop(*info);
        box.done(4);
    });
    EXPECT_EQ(access.showModelDlg_InCenter(box, true), 4);
    EXPECT_FALSE(onTopDuring);
    EXPECT_TRUE(isStayOnTop(*info));
    EXPECT_TRUE(isStayOnTop(box));
    EXPECT_EQ(box.pos(), QPoint(150, 100));
    // One showing with a visible main window asks the host to unfreeze drawing twice; the second
    // showing, with it hidden, must add nothing to this count.
    EXPECT_EQ(host.unfreezes, 2);

    // hidden main window: the other dialogs are not touched
    host.mainShown = false;
    // Cleared first, so that putting dialogs back on top after the box would be noticed.
    setStayOnTop(*info, false);
    QTimer::singleShot(0, &box, [&] { box.done(1); });
    EXPECT_EQ(access.showModelDlg_InCenter(box, true), 1);
    EXPECT_FALSE(isStayOnTop(*info));
    EXPECT_EQ(host.unfreezes, 2);
}

// With the main window on the second monitor, modal dialogs open over it; a
// box raised by another window opens over that window and above it (on top
// when that window stays on top); a box of no window opens in the middle of
// the main window's monitor.
TEST_F(DialogAccessTest, BoxesOpenOverTheWindowThatRaisedThem) {
    // The work area starts 20 pixels below the monitor's top, so centring on the whole monitor
    // would give a different y.
    host.screens.append({QRect(1000, 0, 1200, 900), QRect(1000, 20, 1200, 860)});
    host.mainRect.moveTo(1500, 100);
    QDialog modal;
    modal.setWindowFlag(Qt::FramelessWindowHint);
    modal.resize(300, 200);
    QTimer::singleShot(0, &modal, [&] { modal.done(1); });
    EXPECT_EQ(access.showModelDlg_InCenter(modal, false), 1);
    EXPECT_EQ(modal.pos(), QPoint(1550, 150));

    platform::MapLanguageTexts lang;
    const TKXUiContext ctx{lang, {}, {}, {}, {}};
    TZKMQueryBoxes boxes(ctx, nullptr, [this](QWidget& box, const QRect& owner) { access.centreOver(box, owner); });
    struct Shown {
        QRect geometry;
        QWidget* parent = nullptr;
        bool onTop = false;
    };
    // Asks once and reports the box as it is shown.
    const auto ask = [&boxes] {
        Shown shown;
        // Scheduled before asking, because ask() blocks until the box is answered. The box is
        // measured before done(), while it is still shown. If no box is found the assertion leaves
        // just this callback, and the invalid default geometry then fails the caller's check.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            shown = {box->geometry(), box->parentWidget(), isStayOnTop(*box)};
            box->done(1);
        });
        TKXQueryRequest question;
        question.text = QStringLiteral("?");
        EXPECT_EQ(boxes.ask(question), 1);
        return shown;
    };
    const Shown alone = ask();
    ASSERT_TRUE(alone.geometry.isValid());
    EXPECT_EQ(alone.parent, nullptr);
    EXPECT_TRUE(alone.onTop);
    EXPECT_EQ(alone.geometry.topLeft(),
              QPoint(1000 + (1200 - alone.geometry.width()) / 2, 20 + (860 - alone.geometry.height()) / 2));

    // a stay-on-top window raising the box, modal (the wizard) or only
    // active (the money box, the mail window); and a plain one
    const struct {
        bool modal, onTop;
        QRect at;
    } owners[] = {{true, true, {1100, 300, 500, 400}},
                  {false, true, {1200, 100, 600, 500}},
                  {false, false, {1050, 400, 700, 300}}};
    for (const auto& o : owners) {
        QDialog owner;
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.setWindowFlag(Qt::WindowStaysOnTopHint, o.onTop);
        owner.setGeometry(o.at);
        Shown shown;
        if (o.modal) {
            // The question is asked from inside the owner's own modal loop, so two modal loops are
            // nested; the box must be answered before the owner can be closed.
            QTimer::singleShot(0, &owner, [&] {
                shown = ask();
                owner.done(1);
            });
            owner.exec();
        } else {
            owner.show();
            owner.activateWindow();
            // The box takes the active window as its parent, and activation may arrive later than
            // the call that asks for it, so asking at once could find no owner.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
            shown = ask();
            owner.hide();
        }
        ASSERT_TRUE(shown.geometry.isValid()) << o.modal;
        EXPECT_EQ(shown.parent, &owner) << o.modal;
        EXPECT_EQ(shown.onTop, o.onTop) << o.modal;
        const QSize size = shown.geometry.size();
        // The box sizes itself, so the expected corner is worked out from its measured size
        // instead of fixed numbers.
        EXPECT_EQ(shown.geometry.topLeft(),
                  o.at.topLeft() + QPoint((o.at.width() - size.width()) / 2, (o.at.height() - size.height()) / 2))
            << o.modal << o.onTop;
    }
}

// Hiding remembers which dialogs were visible. The one never shown must stay hidden when the
// others come back.
TEST_F(DialogAccessTest, HotKeyHidesShownDialogsAndShowsOnlyThoseAgain) {
    QWidget* shown = keep(DLGTP_UserInfo);
    QWidget* closed = keep(DLGTP_SrchUser);
    shown->show();
    const qint32 id = access.MsgDlg_List.add_Dlg(std::make_unique<QDialog>());
    QWidget* message = access.MsgDlg_List.get_Dlg(id);
    message->show();

    access.ZKMDlg_Mnger.to_HideAllDlg();
    access.MsgDlg_List.to_HideAllDlg();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(message->isVisible());

    access.ZKMDlg_Mnger.to_ShowAllDlg();
    access.MsgDlg_List.to_ShowAllDlg();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(closed->isVisible());
    access.del_AllDlg();
}

TEST_F(DialogAccessTest, ResultAnimationPlaysAtTheMainWindowsRightEdge) {
    // The file need not exist: the test checks the window's visibility, its place and the file
    // name handed to the movie, not any playback.
    const QString file = testsupport::sourceDir() + "/missing-animation.gif";
    access.showDlg_Flash(nullptr, true, file);  // no animation window: nothing
    TDialogFlashCtrl flash;
    access.showDlg_Flash(&flash, false, file);  // the setting is off
    EXPECT_FALSE(flash.isVisible());
    access.showDlg_Flash(&flash, true, file);
    EXPECT_TRUE(flash.isVisible());
    // The window is 500x360, so its right edge meets the main window's at x = 100 + 400 - 500 = 0,
    // and it is centred vertically at 50 + (300 - 360) / 2 = 20. Being taller than the main
    // window, it starts above it and is not held at its top.
    EXPECT_EQ(flash.pos(), QPoint(100 + 400 - 500, 50 + (300 - 360) / 2));
    EXPECT_EQ(flash.movie().fileName(), file);
    flash.to_Close();
}

}  // namespace dialog_managers_test
