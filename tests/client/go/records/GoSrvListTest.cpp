// The server's recorded-lesson and record-unit lists: the search state,
// the group limit, the access check before an item is fetched and the fee
// question, each driven through the dialog as a user meets it.

#include "ControlsTestSupport.h"
#include "FakeModelServices.h"
#include "RecordsTestSupport.h"

#include "client/go/records/CDialogServSGFUN.h"
#include "client/go/records/CDialogServVied.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGOLangDic.h"

#include "client/model/CKXGoUtils.h"
#include "client/net/NetSender.h"
#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace go_srv_list_test {

namespace {

using S = TKXGoSrvListSearch;

// ---- the search state

TEST(GoSrvListSearchTest, SearchesAreRefusedWhenEmptyOrRepeated) {
    // The steps share one state object, and what counts as a repeat depends on the searches
    // accepted before it, so moving a line changes the meaning of those after it.
    S s;
    bool empty = false;
    // Two blanks count as no text for an uploader search: no request comes back and the flag is
    // raised. The search for all items below goes through with an equally empty text.
    EXPECT_FALSE(s.search(S::kKindUploader, "  ", 0, empty));
    EXPECT_TRUE(empty);
    const auto all = s.search(S::kKindAll, "", 0, empty);
    ASSERT_TRUE(all);
    // The refused call above left the flag true, so false here shows that an accepted search
    // resets it.
    EXPECT_FALSE(empty);
    EXPECT_EQ(all->kind, S::kKindAll);
    EXPECT_TRUE(all->fresh);
    EXPECT_FALSE(s.search(S::kKindAll, "", 0, empty)) << "the same search with the same group";
    EXPECT_TRUE(s.search(S::kKindAll, "", 401, empty)) << "another group";
    // The text is trimmed before it goes into the request, so " li " is sent as "li".
    const auto byName = s.search(S::kKindUploader, " li ", 401, empty);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->text, "li");
    // A kind the state does not know is refused even though it has a text.
    EXPECT_FALSE(s.search(999, "x", 0, empty));

    // A category search without a category gives no request, and unlike search() it has no flag to
    // report that.
    EXPECT_FALSE(s.searchCategory("", 0));
    ASSERT_TRUE(s.searchCategory("c10101", 0));
    EXPECT_FALSE(s.searchCategory("c10102", 0)) << "a category request is under way";
    // Taking the answer ends the request under way. The next two lines then separate the two
    // reasons for a refusal: c10101 is still refused as a repeat, while c10102, refused a moment
    // ago, now goes through.
    s.take_Answer(S::kKindCategory, 0, 3);
    EXPECT_FALSE(s.searchCategory("c10101", 0)) << "the same category and group";
    EXPECT_TRUE(s.searchCategory("c10102", 0));
}

TEST(GoSrvListSearchTest, PagesUntilAShortPageAndStartsOverForAnotherGroup) {
    S s;
    bool empty = false;
    ASSERT_TRUE(s.search(S::kKindAll, "", 0, empty));
    // The last three numbers decide whether the end of the list is in view. Here 0 + 30 is past
    // 10, so the end is visible, and the refusal comes from the unanswered first page alone.
    EXPECT_FALSE(s.nextPage(S::kListSearch, 0, 10, 0, 30)) << "the first page is still on its way";
    // The answer names its kind, and take_Answer returns the list it belongs to. A full page
    // leaves is_enough false, because more items may follow.
    EXPECT_EQ(s.take_Answer(S::kKindAll, 0, TKXQPListPages::kPageSize), S::kListSearch);
    EXPECT_FALSE(s.pages(S::kListSearch).is_enough);
    EXPECT_FALSE(s.nextPage(S::kListSearch, 0, 40, 0, 20)) << "the end is not in view";
    // 21 + 20 = 41 reaches past 40, so the end is in view, where 0 + 20 above fell short of it.
    // Pages count from 0, which makes this one page 1, and fresh is false because its items join
    // those already listed.
    const auto next = s.nextPage(S::kListSearch, 0, 40, 21, 20);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 1);
    EXPECT_FALSE(next->fresh);
    EXPECT_EQ(next->kind, S::kKindAll);
    // An answer with fewer items than a full page, here none, marks the list as complete. The call
    // that gave page 1 above is then refused with the very same numbers.
    s.take_Answer(S::kKindAll, 0, 0);
    EXPECT_TRUE(s.pages(S::kListSearch).is_enough);
    EXPECT_FALSE(s.nextPage(S::kListSearch, 0, 40, 21, 20));

    // A category list scrolled after the group changed is searched afresh.
    ASSERT_TRUE(s.searchCategory("c10101", 0));
    // A full page keeps the category list open for more, so the changed group decides what the
    // next call does.
    s.take_Answer(S::kKindCategory, 0, TKXQPListPages::kPageSize);
    // The list was filled for group 0 and is now scrolled with group 402. Page 1 of the new group
    // would not fit the rows shown, so the request starts again at page 0 and keeps the category
    // text.
    const auto fresh = s.nextPage(S::kListCategory, 402, 40, 21, 20);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->fresh);
    EXPECT_EQ(fresh->page, 0);
    EXPECT_EQ(fresh->grpid, 402);
    EXPECT_EQ(fresh->text, "c10101");
}

// ---- the dialogs

// Answers every box with a set result and keeps what was asked.
class AnsweringBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        asked << request.text;
        return answer;
    }
    QStringList asked;
    // The dialogs take 1 as a confirmation; the fee test uses 2 to decline.
    int answer = 1;
};

// Record requests pass through the real TKXGoRecordRequests and end up as frames in the fixture's
// sender. The other requests leave a line in the log, whose exact wording and order the tests
// compare.
class ListHost final : public TKXGoSrvListHost {
public:
    explicit ListHost(TKXGONETTransActionRoot& root) : requests(root) {}
    TKXGoRecordRequests& recordRequests() override { return requests; }
    // Groups below 400 have no name here. The group list drops a group without a name, which the
    // test with group 399 relies on.
    QString groupName(qint32 grpid) const override {
        return grpid >= 400 ? QStringLiteral("棋社%1").arg(grpid) : QString();
    }
    // Group 405 alone has a logo.
    QImage groupLogo(qint32 grpid) const override {
        if (grpid != 405) return {};
        QImage logo(16, 16, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        return logo;
    }
    void doSnd_GpOw_RdUnLst(qint32 kind, qint32 game) override {
        log << QStringLiteral("groups %1 %2").arg(kind).arg(game);
    }
    void doSnd_UsCms_Qry(const TKXUsCsmFee& fee) override {
        log << QStringLiteral("pay %1 %2").arg(fee.csmcount).arg(fee.mnkey);
    }
    QString ask_ItemPassword(bool hasFee) override {
        // The log also keeps whether a fee was mentioned, so a test can tell the question for a
        // locked lesson from that for a locked and paid one.
        log << QStringLiteral("password%1").arg(hasFee ? " with fee" : "");
        return password;
    }
    void openBuyGold() override { log << "buy"; }
    void listClosed(qint32 param) override { log << QStringLiteral("closed %1").arg(param); }

    TKXGoRecordRequests requests;
    QString password;
    QStringList log;
};

// Each field follows from i, so a test can rebuild an item and compare it with what is shown.
// Lesson 0 has the id v0, the uploader teacher0, a category ending in 10101 and a length of 600
// seconds.
TKXGoVidInfo lesson(int i, bool locked = false, bool paid = false, qint32 group = 0) {
    TKXGoVidInfo v;
    v.vid_id = QStringLiteral("v%1").arg(i);
    v.vid_usid = QStringLiteral("teacher%1").arg(i % 3);
    v.vid_name = QStringLiteral("第%1课 星位定式").arg(i);
    v.vid_tpid = QStringLiteral("围棋棋谱10%1").arg(101 + i % 8);
    // i % 18 keeps the day between 10 and 27, so it has two digits and exists in the month for
    // each i from 0 up.
    v.vid_updatime = QStringLiteral("2026-11-%1 20:00").arg(10 + i % 18);
    v.vid_langug = QStringLiteral("普通话");
    v.vid_tmlength = 600 + 37 * i;
    v.vid_islock = locked;
    v.vid_iscsmf = paid;
    v.vid_grpid = group;
    return v;
}

QList<TKXGoVidInfo> lessons(int first, int count) {
    QList<TKXGoVidInfo> out;
    // The end is exclusive: lessons(28, 2) gives v28 and v29, which continue lessons(0, 28)
    // without a gap or a repeat.
    for (int i = first; i < first + count; ++i) out << lesson(i);
    return out;
}

class GoSrvListDialogTest : public ::testing::Test {
protected:
    GoSrvListDialogTest() : dic(readLanguage()), host(root) {
        // The language list has to be loaded before the loop below, which copies three of its
        // texts into the model services.
        recordstest::loadLanguageList(lang);
        dic.ini_allIf();
        for (const char* key : {"MNY_NOTE6", "MNY_GOLD", "MNY_COPPER"})
            services.setText(QLatin1String(key), lang.text(QLatin1String(key)));
        services.groupNames.insert(402, QStringLiteral("棋社402"));
        // The user's gold is the limit the fee test works against: 500 can just be paid, 501 can
        // not.
        services.self.omny_gold = 500;
        registerGoRecordMessages(root, sender, target);
    }
    // Static, because it runs in the constructor's initialiser list, before the members declared
    // after dic exist.
    static QByteArray readLanguage() {
        return testsupport::readFile(testsupport::sourceDir() +
                                     QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
    }
    // A list request: [kind, text, group, mark 1, page].
    static QByteArray listFrame(qint32 op, qint32 kind, const QString& text, qint32 group, qint32 page) {
        // The expected frame is built with the client's own message helpers and compared as whole
        // bytes, so a field with a wrong value or in the wrong place makes the test fail.
        return TKXGONETUtils::crt_Msg(
            0, op, net::SequenceBuilder().integer(kind).string(text).integer(group).integer(1).integer(page).build());
    }
    static QByteArray itemFrame(qint32 op, const QString& id, const QString& password) {
        return TKXGONETUtils::crt_Msg(0, op, net::SequenceBuilder().string(id).string(password).build());
    }
    // The frames sent since the last call.
    QList<QByteArray> takeSent() {
        // Emptying the store lets a check see just the frames of its own step. Tests also call
        // this and drop the result to get rid of the frames sent while a dialog was set up.
        QList<QByteArray> out = sender.frames;
        sender.frames.clear();
        return out;
    }
    void showLessons(TDialogServVied& dlg) {
        dlg.show();
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    static void selectRow(QTreeView* view, int row) { view->setCurrentIndex(view->model()->index(row, 1)); }

    FakeModelServices services;
    platform::MapLanguageTexts lang;
    TKXGOLangDic dic;
    AnsweringBoxes boxes;
    class : public TransActionHost {
        void opt_Error(qint32, qint32) override {}
        void KXGlobExceptionHandler(const std::exception&, qint32) override {}
    } netHost;
    class : public NetSender {
    public:
        bool net_SendMsg(NetSocket socket, const QByteArray& bytes) override {
            // Frames for other sockets are dropped but still reported as sent, so a request on the
            // wrong socket shows up as a missing frame.
            if (socket == NetSocket::Normal) frames.append(bytes);
            return true;
        }
        QList<QByteArray> frames;
    } sender;
    // Members are built in the order of their declaration. root has to stay below netHost, which
    // it is initialised with, and above host, whose constructor receives root.
    TKXGONETTransActionRoot root{netHost};
    // Answers arriving through the network layer go nowhere. The tests hand lists straight to the
    // dialog with add_UnListInfoToList, which keeps the moment of an answer under their control.
    class : public TKXGoRecordTarget {
        void dotrs_GetRspUserSGFListSingle(const GoSgfList&) override {}
        void dotrs_GetRspUserSGFInfoSingle(const QString&) override {}
        void dts_GOSclRspQPLIST(const QString&, qint32, const GoSgfList&) override {}
        void dts_GOSclRspQPINFO(qint32, const QString&) override {}
        void dts_GORspVRGmQPList(qint32, const GoVRGmQPList&) override {}
        void dts_GORspBocQPList(qint32, const GoVRGmQPList&) override {}
        void dts_GORspVRGmQPInfo(qint32, const QString&, const GoDiagramList&) override {}
        void dts_GORspBocQPInfo(qint32, const QString&, const GoDiagramList&) override {}
        void dotrs_RspSRVSGFUNLIST(qint32, qint32, qint32, const QList<TKXGoSgfUnInfo>&) override {}
        void dotrs_RspSRVSGFUNINFO(const QString&) override {}
        void dotrs_RspSRVVIDLIST(qint32, qint32, qint32, const QList<TKXGoVidInfo>&) override {}
        void dotrs_RspSRVVIDINFO(const QByteArray&) override {}
    } target;
    ListHost host;
};

TEST_F(GoSrvListDialogTest, FirstShowingListsAllLessonsAndScrollingFetchesTheNextPage) {
    // One dialog goes through showing, paging, a text search and a category search. Each stage
    // starts from the state the one before it left, such as the kind box and the selected tree
    // node.
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TDialogServVied dlg(ctx, boxes, dic, host);
    showLessons(dlg);
    EXPECT_EQ(host.log, QStringList{"groups 2 0"});
    // The frame is spelled with bare numbers, so a changed constant in the client shows up here as
    // a different frame. 180 lists lessons and 182 fetches one; the unit list uses 170 and 172.
    EXPECT_EQ(takeSent(), QList<QByteArray>{listFrame(180, 1003, "", 0, 0)});
    EXPECT_TRUE(dlg.isWaiting());
    EXPECT_FALSE(dlg.SBtn_ToSearch->isEnabled());

    dlg.add_UnListInfoToList(S::kKindAll, 0, 1, lessons(0, 28));
    EXPECT_FALSE(dlg.isWaiting());
    EXPECT_EQ(dlg.PgCtrl_All->currentIndex(), TKXGoSrvListDialog::kTabSearch);
    const TKXQPListModel& results = dlg.model(TKXGoSrvListDialog::kTabSearch);
    ASSERT_EQ(results.rowCount(), 28);
    // Number, uploader, name, category, length, language, access, time.
    const QStringList first = results.rowAt(0)->cells;
    EXPECT_EQ(first.value(0), "v0");
    EXPECT_EQ(first.value(3), dic.get_RecUNTypeCaption(lesson(0).vid_tpid));
    // Without this line the comparison above would also hold if the dictionary had no caption and
    // both sides were empty.
    EXPECT_FALSE(first.value(3).isEmpty());
    // Lesson 0 lasts 600 seconds, which is 10 minutes and 0 seconds.
    EXPECT_EQ(first.value(4), platform::fillPlaceholders(lang.text("KXREC_TMDSC"), {"10", "0"}));
    EXPECT_EQ(first.value(6), lang.text("CAP_LKFREE"));

    QScrollBar* bar = dlg.LstView_ScrResult->verticalScrollBar();
    // The scroll bar has no range until the view has laid out its rows. Before that, setting the
    // maximum would change nothing and no page would be asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, 2000));
    bar->setValue(bar->maximum());
    EXPECT_EQ(takeSent(), QList<QByteArray>{listFrame(180, 1003, "", 0, 1)});
    EXPECT_FALSE(dlg.isWaiting()) << "a next page does not wait";
    // Setting a scroll bar to the value it already has emits no signal, so the bar moves off the
    // end and back to raise the event again.
    bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
    EXPECT_TRUE(takeSent().isEmpty()) << "the page is still on its way";
    // Two items are less than a full page, so they are added to the 28 rows and close the list.
    dlg.add_UnListInfoToList(S::kKindAll, 0, 1, lessons(28, 2));
    EXPECT_EQ(results.rowCount(), 30);
    EXPECT_TRUE(dlg.search().pages(S::kListSearch).is_enough);

    // Searching by uploader needs a text.
    dlg.ComboBox_SchKey->setCurrentIndex(1);
    dlg.SBtn_ToSearch->click();
    EXPECT_EQ(boxes.asked, QStringList{lang.text("MSG_SRCHDATA_NOTEMPTY")});
    EXPECT_TRUE(takeSent().isEmpty());
    // The blanks around the name do not reach the frame checked below, as the search state trims
    // them.
    dlg.Edit_SchText->setText(" teacher1 ");
    dlg.SBtn_ToSearch->click();
    EXPECT_EQ(takeSent(), QList<QByteArray>{listFrame(180, 1004, "teacher1", 0, 0)});
    EXPECT_EQ(results.rowCount(), 0) << "a new search empties its list";
    // The timer's handler is called directly, so the test need not wait for the real time limit.
    dlg.Timer_SCtrlTimer();
    EXPECT_FALSE(dlg.isWaiting()) << "the wait ends without an answer";

    // A double click on a category searches it; a level does nothing.
    QTreeWidgetItem* level = dlg.Tvw_Tips->topLevelItem(1);
    ASSERT_NE(level, nullptr);
    dlg.Tvw_Tips->setCurrentItem(level);
    dlg.Tvw_TipsDblClick(level);
    EXPECT_TRUE(takeSent().isEmpty());
    // Categories are numbered 10001 + 100 * level + type, both from 0. Level 1 and type 2 give the
    // 10103 expected in the frame below.
    QTreeWidgetItem* type = level->child(2);
    dlg.Tvw_TipsDblClick(type);
    EXPECT_TRUE(takeSent().isEmpty()) << "only the selected node searches";
    dlg.Tvw_Tips->setCurrentItem(type);
    dlg.Tvw_TipsDblClick(type);
    EXPECT_EQ(takeSent(), QList<QByteArray>{listFrame(180, 1000, dic.HDSTR_KXGOREC + "10103", 0, 0)});
    // One free, one locked and one paid lesson. The free tab gets the first and the VIP tab the
    // other two, since either a password or a fee keeps a lesson out of the free tab.
    QList<TKXGoVidInfo> category{lesson(3), lesson(4, true, false), lesson(5, false, true)};
    dlg.add_UnListInfoToList(S::kKindCategory, 0, 1, category);
    EXPECT_EQ(dlg.PgCtrl_All->currentIndex(), TKXGoSrvListDialog::kTabAll);
    EXPECT_EQ(dlg.model(TKXGoSrvListDialog::kTabAll).rowCount(), 3);
    EXPECT_EQ(dlg.model(TKXGoSrvListDialog::kTabFree).rowCount(), 1);
    EXPECT_EQ(dlg.model(TKXGoSrvListDialog::kTabVip).rowCount(), 2);
    EXPECT_EQ(dlg.model(TKXGoSrvListDialog::kTabAll).rowAt(1)->cells.value(6), lang.text("MNY_CONDCAP"));

    dlg.resize(993, 596);
    QTest::qWait(50);
    controlstest::screenshot(dlg, "go_lesson_list");
    dlg.close();
    EXPECT_EQ(host.log.last(), "closed 2");
}

TEST_F(GoSrvListDialogTest, AccessCheckAsksWhatTheLessonNeedsBeforeFetchingIt) {
    struct Case {
        const char* what;
        TKXGoVidInfo item;
        QString password;   // what the user types
        QStringList asked;  // the host's log
        QString sent;       // the password fetched with; null: nothing fetched
        bool refusedBox = false;
    };
    const Case cases[] = {
        {"free", lesson(1), "", {}, ""},
        {"locked", lesson(2, true), "1234", {"password"}, "1234"},
        {"locked, no password", lesson(3, true), "", {"password"}, QString()},
        {"locked and paid", lesson(4, true, true), "", {"password with fee"}, ""},
        {"paid only", lesson(5, false, true), "", {}, ""},
        {"own group", lesson(6, false, false, 401), "", {}, ""},
        {"another group", lesson(7, false, false, 402), "", {}, QString(), true},
    };
    // The user belongs to group 401, so lesson 6 is open to him and lesson 7 of group 402 is
    // refused with a box.
    services.self.user_orgid = 401;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    for (const Case& c : cases) {
        // A new dialog for each case, because a fetched lesson leaves the search button disabled
        // and the panel showing.
        TDialogServVied dlg(ctx, boxes, dic, host);
        showLessons(dlg);
        dlg.add_UnListInfoToList(S::kKindAll, 0, 1, QList<TKXGoVidInfo>{c.item});
        // Showing the dialog has already sent a list request and logged a group request. Both are
        // cleared so that what follows comes from the double click.
        takeSent();
        host.log.clear();
        boxes.asked.clear();
        host.password = c.password;
        selectRow(dlg.LstView_ScrResult, 0);
        dlg.LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
        EXPECT_EQ(host.log, c.asked) << c.what;
        const QList<QByteArray> sent = takeSent();
        // isNull and not isEmpty: a free lesson is fetched with an empty password, while a null
        // string means no fetch. The locked and paid lesson also goes out with an empty password,
        // but a lesson that is just locked stops there.
        if (c.sent.isNull())
            EXPECT_TRUE(sent.isEmpty()) << c.what;
        else
            EXPECT_EQ(sent, QList<QByteArray>{itemFrame(182, c.item.vid_id, c.sent)}) << c.what;
        // A fetch under way shows the panel and disables the search button. After a refusal the
        // dialog has to stay usable.
        EXPECT_EQ(dlg.Panel_ShowInfo->isVisible(), !c.sent.isNull()) << c.what;
        EXPECT_EQ(dlg.SBtn_ToSearch->isEnabled(), c.sent.isNull()) << c.what;
        if (c.refusedBox) {
            // ASSERT rather than EXPECT, as first() below must not be called on an empty list.
            ASSERT_EQ(boxes.asked.size(), 1) << c.what;
            EXPECT_TRUE(boxes.asked.first().contains(QStringLiteral("棋社402"))) << boxes.asked.first().toStdString();
        } else {
            EXPECT_TRUE(boxes.asked.isEmpty()) << c.what;
        }
    }
}

TEST_F(GoSrvListDialogTest, FeeQuestionPaysWhenConfirmedAndAffordableElseSuggestsBuying) {
    struct Case {
        const char* what;
        int answer;
        qint32 amount;
        QStringList log;
        bool enabledAfter;
    };
    const Case cases[] = {
        {"confirmed", 1, 500, {"pay 500 v1"}, false},
        {"declined", 2, 100, {}, true},
        {"too dear", 1, 501, {"buy"}, true},
    };
    const TKXUiContext ctx = controlstest::makeContext(lang);
    for (const Case& c : cases) {
        TDialogServVied dlg(ctx, boxes, dic, host);
        showLessons(dlg);
        // The controls are switched off as they are during a fetch, so the last check shows
        // whether the question released them. After a confirmed payment they stay off.
        dlg.set_SrchCtrlEnableForAll(false);
        host.log.clear();
        boxes.asked.clear();
        boxes.answer = c.answer;
        // The host's log gives back the amount as csmcount and "v1" as mnkey, hence "pay 500 v1".
        // With 501 the user also confirms, but the dialog turns to buying gold because he owns
        // 500.
        dlg.doRec_UsCms_Qry({2, 0, 1, c.amount, "v1", "u1"});
        EXPECT_EQ(host.log, c.log) << c.what;
        ASSERT_FALSE(boxes.asked.isEmpty()) << c.what;
        EXPECT_TRUE(boxes.asked.first().contains(lang.text("KXREC_FILESGD"))) << c.what;
        EXPECT_TRUE(boxes.asked.first().contains(TKXGoUtils::to_splitMoneyStr(c.amount))) << c.what;
        EXPECT_EQ(dlg.SBtn_ToSearch->isEnabled(), c.enabledAfter) << c.what;
    }
}

TEST_F(GoSrvListDialogTest, WrongPasswordIsShownForLessonsOnlyAndGroupsLimitTheSearch) {
    const TKXUiContext ctx = controlstest::makeContext(lang);
    TDialogServVied vied(ctx, boxes, dic, host);
    TDialogServSGFUN units(ctx, boxes, dic, host);
    showLessons(vied);
    units.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&units));
    takeSent();
    boxes.asked.clear();
    boxes.answer = 2;
    vied.set_SrchCtrlEnableForAll(false);
    // Code 18002 brings up the password text for lessons. The unit list below stays silent on the
    // same code, yet both must release their controls, or the user could not search again.
    vied.doRec_UsCms_QryErr({2, 0, 1, 100, {}, {}}, 18002);
    EXPECT_EQ(boxes.asked, QStringList{lang.text("ERR_RMUNPWD")});
    EXPECT_TRUE(vied.SBtn_ToSearch->isEnabled());
    boxes.asked.clear();
    units.set_SrchCtrlEnableForAll(false);
    units.doRec_UsCms_QryErr({3, 0, 1, 100, {}, {}}, 18002);
    EXPECT_TRUE(boxes.asked.isEmpty());
    EXPECT_TRUE(units.SBtn_ToSearch->isEnabled());
    EXPECT_TRUE(units.ComboBox_SchKey->isEnabled()) << "the unit list leaves its kind box alone";
    // Another code does raise a box in the unit list, so its silence above is not for errors in
    // general.
    units.doRec_UsCms_QryErr({3, 0, 1, 100, {}, {}}, 18003);
    EXPECT_EQ(boxes.asked.size(), 1);

    // Groups the program knows become rows; the limit sends the first one.
    TFmSchLmtGrp& groups = units.groupFrame();
    EXPECT_FALSE(groups.Is_ShowGpList());
    // Four groups come in and three rows remain: 399 has no name from the host and is left out,
    // while 406 stays although its second value is 0.
    units.do_RecGpOwnIfLst({{401, 12}, {399, 3}, {405, 7}, {406, 0}});
    ASSERT_EQ(groups.LstVw_Grps->topLevelItemCount(), 3);
    // The group name with its logo, when the group has one.
    for (int row = 0; row < 3; ++row) {
        const QTreeWidgetItem* item = groups.LstVw_Grps->topLevelItem(row);
        EXPECT_EQ(!item->icon(1).isNull(), item->text(1) == QStringLiteral("棋社405")) << row;
    }
    EXPECT_TRUE(groups.Is_ShowGpList());
    EXPECT_EQ(groups.get_GrpSel(), 0) << "the limit is off";
    // The rows alone limit nothing, as the 0 above shows. Ticking the box makes the first row,
    // 401, the group sent with searches.
    groups.ChkBox_LmGrp->click();
    EXPECT_EQ(groups.get_GrpSel(), 401);
    // "40" is found in all three names. The first search may hit the row already selected, so it
    // gives 401, and the fourth starts over after 406.
    for (qint32 hit : {401, 405, 406, 401}) {
        groups.do_SrchGps(QStringLiteral("40"));
        EXPECT_EQ(groups.get_GrpSel(), hit) << "searches cycle through the hits";
    }
    units.ComboBox_SchKey->setCurrentIndex(0);
    units.SBtn_ToSearch->click();
    EXPECT_EQ(takeSent(), QList<QByteArray>{listFrame(170, 1003, "", 401, 0)});
    units.add_UnListInfoToList(S::kKindAll, 401, 1, {});
    EXPECT_TRUE(units.search().pages(S::kListSearch).is_enough);
    groups.Btn_FreshClick();
    EXPECT_EQ(host.log.last(), "groups 1 0");

    TKXGoSgfUnInfo unit;
    unit.qpun_id = "u7";
    unit.qpun_usid = "teacher";
    unit.qpun_name = QStringLiteral("定式集");
    unit.qpun_tpid = dic.HDSTR_KXGOQPUN + "10203";
    unit.qpun_updatime = "2026-12-01";
    units.Edit_SchText->setText("u7");
    units.ComboBox_SchKey->setCurrentIndex(2);
    units.SBtn_ToSearch->click();
    takeSent();
    units.add_UnListInfoToList(S::kKindNumber, 401, 1, {unit});
    const QStringList cells = units.model(TKXGoSrvListDialog::kTabSearch).rowAt(0)->cells;
    // A unit has six columns against the eight of a lesson: length and language are missing, so
    // the access text moves up to the fifth place.
    EXPECT_EQ(cells, (QStringList{"u7", "teacher", QStringLiteral("定式集"), dic.get_RecUNTypeCaption(unit.qpun_tpid),
                                  lang.text("CAP_LKFREE"), "2026-12-01"}));
    units.resize(944, 563);
    QTest::qWait(50);
    controlstest::screenshot(units, "go_record_units");
    // The unit has no lock, fee or group, so a double click fetches it without a question and with
    // an empty password.
    selectRow(units.LstView_ScrResult, 0);
    units.LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
    EXPECT_EQ(takeSent(), QList<QByteArray>{itemFrame(172, "u7", "")});
}

}  // namespace

}  // namespace go_srv_list_test
