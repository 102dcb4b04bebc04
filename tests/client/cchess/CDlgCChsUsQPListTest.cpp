// One user's Chinese chess record list on its own: repeated entries skipped,
// an empty page that leaves the list open, a new user starting afresh, and
// a double click asking for the record with the list held.

#include "ControlsTestSupport.h"

#include "client/cchess/CDlgCChsUsQPList.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "platform/LanguageTexts.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace cdlg_cchs_us_qplist_test {

namespace {

using namespace cchess;

class Boxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

class Host final : public TKXUserQPListHost {
public:
    void dotrs_ReqUserQPList(const QString& usid, const QString& nick, qint32 page) override {
        sent << QStringLiteral("list %1 %2 %3").arg(usid, nick).arg(page);
    }
    void dotrs_ReqUserQPInfo(const QString& num) override { sent << "record " + num; }
    void userQPListClosed() override { sent << QStringLiteral("closed"); }
    QStringList sent;
};

QList<KXCChsQPList_Info> page(int first, int count) {
    QList<KXCChsQPList_Info> list;
    for (int i = first; i < first + count; ++i) {
        KXCChsQPList_Info e;
        e.cchsqp_id = QStringLiteral("q%1").arg(i);
        e.cchsqp_rdnick = QStringLiteral("红%1").arg(i);
        e.cchsqp_bkuserid = QStringLiteral("u1");
        e.cchsqp_result = QStringLiteral("RM-");
        list << e;
    }
    return list;
}

TEST(CChsUsQPListTest, RepeatedEntriesEmptyPagesAndANewUser) {
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    Boxes boxes;
    Host host;
    TDlgCChsUsQPList dlg(ctx, boxes, host);
    dlg.set_UserID(QStringLiteral("u1"));
    dlg.set_UserNick(QStringLiteral("甲"));
    dlg.set_PageIndex(0);
    dlg.resize(760, 300);
    dlg.show();

    // A full page with two records listed twice: 26 rows, the list stays open.
    QList<KXCChsQPList_Info> first = page(0, 26);
    first << first.at(0) << first.at(1);
    dlg.add_SgfListInToLv(first);
    EXPECT_EQ(dlg.model().rowCount(), 26);
    EXPECT_EQ(dlg.entryCount(), 26);
    EXPECT_FALSE(dlg.pages().is_enough);
    // Black (the listed user) won: his colour on every row.
    EXPECT_EQ(dlg.model().rowAt(0)->colour, QColor(128, 0, 0));

    // Scrolled to the end, the next page is asked; an empty answer ends the
    // request without ending the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.LstVw_UserSGF->verticalScrollBar()->maximum() > 0; }, 2000));
    dlg.LstVw_UserSGF->verticalScrollBar()->setValue(dlg.LstVw_UserSGF->verticalScrollBar()->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.pages().is_inreq; }, 2000));
    EXPECT_EQ(host.sent, QStringList{QStringLiteral("list u1 甲 1")});
    dlg.add_SgfListInToLv({});
    EXPECT_FALSE(dlg.pages().is_inreq);
    EXPECT_FALSE(dlg.pages().is_enough);
    EXPECT_EQ(dlg.model().rowCount(), 26);

    // A short page ends it.
    dlg.add_SgfListInToLv(page(26, 3));
    EXPECT_TRUE(dlg.pages().is_enough);
    EXPECT_EQ(dlg.model().rowCount(), 29);

    // A double click asks for the record and holds the list until it comes.
    dlg.LstVw_UserSGF->setCurrentIndex(dlg.model().index(27, 1));
    dlg.LstVw_UserSGFDblClick();
    EXPECT_EQ(host.sent.last(), QStringLiteral("record q27"));
    EXPECT_FALSE(dlg.LstVw_UserSGF->isEnabled());

    // Emptied for another user: the same ids are listed again.
    dlg.clr_allList();
    dlg.set_PageIndex(0);
    EXPECT_EQ(dlg.entryCount(), 0);
    EXPECT_FALSE(dlg.pages().is_enough);
    dlg.add_SgfListInToLv(page(0, 2));
    EXPECT_EQ(dlg.model().rowCount(), 2);
    controlstest::screenshot(dlg, QStringLiteral("cchess_user_record_list"));
}

}  // namespace

}  // namespace cdlg_cchs_us_qplist_test
