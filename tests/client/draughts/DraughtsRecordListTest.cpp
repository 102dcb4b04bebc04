// The user's draughts record list: pages of 28 entries fetched while the
// user scrolls, repeated entries kept once, the list closed by a short page,
// and a double click asking for the record.

#include "DraughtsViewSupport.h"

#include "ControlsTestSupport.h"

#include "client/draughts/CDlgUsQPListPD.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using draughts::TDlgUsQPListPD;
using draughts::TKXPDQPListPages;

// Records each request as one line of text, number first and then its arguments, so a test can
// compare both the content and the count of what was asked.
class ListHost final : public draughts::TKXPDQPListHost {
public:
    void dSnd_QPALL_UsQpList(const QString& usid, qint32 chstype, qint32 page) override {
        sent << QStringLiteral("411 %1 %2 %3").arg(usid).arg(chstype).arg(page);
    }
    void dSnd_QPALL_UsQpInfo(qint32 chstype, const QString& qpid) override {
        sent << QStringLiteral("412 %1 %2").arg(chstype).arg(qpid);
    }
    QString onlineNick(const QString& usid) const override { return usid == "u7" ? QStringLiteral("七号") : QString(); }
    void listClosed() override { ++closed; }
    QStringList sent;
    int closed = 0;
};

// Entries with ids first .. first + count - 1.
std::vector<std::unique_ptr<TXZKQPListInfo>> entries(int first, int count) {
    // The caller owns the entries, and the chess type is left unset on purpose of the later check
    // that taking a page fills it in.
    std::vector<std::unique_ptr<TXZKQPListInfo>> made;
    for (int i = first; i < first + count; ++i) {
        auto e = std::make_unique<TXZKQPListInfo>();
        e->sqpaif_id = QString::number(i);
        e->sqpaif_dt = QStringLiteral("2026-12-01");
        e->sqpaif_fusnk = QStringLiteral("白%1").arg(i);
        e->sqpaif_susnk = QStringLiteral("黑%1").arg(i);
        e->sqpaif_result = QStringLiteral("WR+");
        made.push_back(std::move(e));
    }
    return made;
}

// Borrows the entries without owning them, so the source vector must outlive the returned list.
QList<const TXZKQPListInfo*> view(const std::vector<std::unique_ptr<TXZKQPListInfo>>& list) {
    QList<const TXZKQPListInfo*> v;
    for (const auto& e : list) v << e.get();
    return v;
}

// The declaration order matters: ctx is built from services.lang, and the dialog, which uses the
// host and the services, is declared last so that it is destroyed first.
struct ListDialog {
    ListDialog() : ctx(controlstest::makeContext(services.lang)) {
        dlg = std::make_unique<TDlgUsQPListPD>(ctx, services.boxes, host);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) qWarning("the record list was not exposed");
    }
    void answer(int first, int count) {
        // The page lives only for this call, so whatever the dialog shows afterwards must not
        // point into it.
        const auto page = entries(first, count);
        const auto list = view(page);
        dlg->doRec_QPList(QStringLiteral("u7"), &list);
    }
    void scrollToEnd() {
        QScrollBar* bar = dlg->LstVw_UserSGF->verticalScrollBar();
        // A scroll bar signals only a changed value. A bar already at its maximum stays silent,
        // which is why a test moves it back to 0 before scrolling again.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    pdview::ViewServices services;
    TKXUiContext ctx;
    ListHost host;
    std::unique_ptr<TDlgUsQPListPD> dlg;
};

TEST(DraughtsRecordList, ScrollingToTheEndFetchesPagesUntilAShortOne) {
    ListDialog d;
    d.answer(1, 28);
    EXPECT_EQ(d.dlg->userId(), QStringLiteral("u7"));
    EXPECT_EQ(d.dlg->model().rowCount(), 28);
    EXPECT_FALSE(d.dlg->pages().is_enough);
    // The scroll range appears only once the view has laid out its rows; scrolling earlier would
    // change nothing and send no request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.dlg->LstVw_UserSGF->verticalScrollBar()->maximum() > 0; }, 3000));

    d.scrollToEnd();
    // The answer already given counts as page 0, so the first request made by scrolling is for
    // page 1, with 3 as the chess type.
    ASSERT_EQ(d.host.sent, QStringList{QStringLiteral("411 u7 3 1")});
    EXPECT_FALSE(d.dlg->LstVw_UserSGF->isEnabled());
    // While the page is pending, scrolling asks for nothing more.
    d.dlg->LstVw_UserSGF->verticalScrollBar()->setValue(0);
    d.scrollToEnd();
    EXPECT_EQ(d.host.sent.size(), 1);

    // The next page repeats three entries: 27 new ones close the list.
    d.answer(26, 30);
    EXPECT_EQ(d.dlg->model().rowCount(), 55);
    EXPECT_TRUE(d.dlg->pages().is_enough);
    EXPECT_TRUE(d.dlg->LstVw_UserSGF->isEnabled());
    d.scrollToEnd();
    EXPECT_EQ(d.host.sent.size(), 1);
    pdview::screenshot(*d.dlg, QStringLiteral("draughts_record_list.png"));
}

TEST(DraughtsRecordList, PagesCountOnlyNewEntries) {
    TKXPDQPListPages pages;
    const auto first = entries(1, 28);
    const auto firstView = view(first);
    // take_Page returns just the entries not seen before, and their number, not the page's length,
    // decides whether the list is finished.
    EXPECT_EQ(pages.take_Page(&firstView).size(), 28);
    EXPECT_FALSE(pages.is_enough);
    EXPECT_EQ(pages.qplist_mnger.get_Oneqplsinfo(QStringLiteral("5"))->sqpaif_chstype, TKXPDQPListPages::kChessType);
    // The same page again adds nothing and ends the list.
    EXPECT_TRUE(pages.take_Page(&firstView).isEmpty());
    EXPECT_TRUE(pages.is_enough);
    EXPECT_FALSE(pages.wants_More(10, 5, 10));
    // Going back to page 0 lifts the end mark, so the same arguments that were refused above are
    // now accepted.
    pages.set_PageIndex(0);
    EXPECT_TRUE(pages.wants_More(10, 5, 10));
    // Only the first argument differs from the accepted call: 10 lies within 5 + 10, while 20 lies
    // beyond it.
    EXPECT_FALSE(pages.wants_More(20, 5, 10));
    // Starting a request moves on from page 0 to 1 and marks it pending, which blocks further
    // requests even at the end of the list.
    EXPECT_EQ(pages.begin_Request(), 1);
    EXPECT_FALSE(pages.wants_More(10, 5, 10));
}

TEST(DraughtsRecordList, ADoubleClickAsksForTheRecordAndClosingReturns) {
    ListDialog d;
    d.answer(40, 3);
    // Rows keep the order of arrival, so row 1 of the ids 40, 41 and 42 is 41, the id expected in
    // the request.
    const QModelIndex second = d.dlg->model().index(1, 1);
    d.dlg->LstVw_UserSGF->setCurrentIndex(second);
    d.dlg->LstVw_UserSGFDblClick();
    EXPECT_EQ(d.host.sent, QStringList{QStringLiteral("412 3 41")});
    // The list is locked while the record is awaited; closing the dialog must still work in that
    // state and tell the host exactly once.
    EXPECT_FALSE(d.dlg->LstVw_UserSGF->isEnabled());
    d.dlg->close();
    EXPECT_EQ(d.host.closed, 1);
}

}  // namespace
