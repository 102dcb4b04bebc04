/*
 * Runs the paged fund history of a group against a small simulated server with pages of 28, and
 * checks the overflow-guarded arithmetic and the spending texts. Fund holds the manager and notes
 * each page request through the callback given to it; the test then cuts the requested page out of
 * Server and hands it back. While a request is in flight the list sends no other, so the tests
 * alternate between asking and answering.
 */
#include "client/social/TKXGpFundMnger.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace {

using Page = std::vector<std::unique_ptr<TKXZKGroupRcMnyObj>>;

// The number goes into both the user id and the sum: gift 6 has "u6" and "600". Live notices are
// built with an empty date and page records with "d", which tells afterwards which of two copies
// was kept.
TKXZKGroupRcMnyObj gift(int n, const QString& date = QStringLiteral("d")) {
    TKXZKGroupRcMnyObj g;
    g.sdmy_userid = QStringLiteral("u%1").arg(n);
    g.sdmy_mytp = 3;
    g.sdmy_count = QString::number(100 * n);
    g.sdmy_dttm = date;
    return g;
}

// The server's list, newest first, and its pages of 28.
struct Server {
    std::vector<int> ids;  // newest first
    // Pages are cut from the list as it stands at the call, so an arrival shifts the later
    // records: with 60 to 1 stored, page 1 starts at 32, and after 61 arrives it starts at 33. An
    // index past the end gives an empty page.
    Page page(qint32 idx) const {
        Page out;
        for (size_t i = size_t(idx) * 28; i < ids.size() && out.size() < 28; ++i)
            out.push_back(std::make_unique<TKXZKGroupRcMnyObj>(gift(ids[i])));
        return out;
    }
    void arrive(int id) { ids.insert(ids.begin(), id); }
};

struct Fund {
    QList<std::pair<int, qint32>> requests;
    // The callback captures this, so a Fund must stay where it was built. requests is declared
    // first and so exists before the manager that writes to it.
    TKXGpFundMnger mng{12, [this](TKXGrpFundList l, qint32 gid, qint32 pg) {
                           EXPECT_EQ(gid, 12);
                           requests << std::pair{int(l), pg};
                           return true;
                       }};
    // Cuts the leading "u" off each user id, undoing gift(), so that order and repeats can be
    // compared as numbers.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& r : mng.rcmnylst.records) out.push_back(r.sdmy_userid.mid(1).toInt());
        return out;
    }
};

// range(0, 1) is empty, which gives the case without records.
std::vector<int> range(int from, int to) {  // from down to to
    std::vector<int> out;
    for (int i = from; i >= to; --i) out.push_back(i);
    return out;
}

}  // namespace

TEST(GroupFundRecords, PagesOf28EndTheListWhenShort) {
    // An empty page (after an exact multiple of 28) ends nothing: the next
    // request asks for the same page again.
    struct Case {
        int records;
        int requests;  // page requests until a short or empty page
        bool complete;
        qint32 pgeidx;
    };
    // With 28 records page 0 is full and the index becomes 1; the second request gets an empty
    // page, which leaves the index at 1 and the list open. With 55 the second page holds 27, so
    // the list is complete at index 2.
    for (const Case c : {Case{0, 1, false, 0}, Case{27, 1, true, 1}, Case{28, 2, false, 1}, Case{56, 3, false, 2},
                         Case{55, 2, true, 2}, Case{29, 2, true, 2}}) {
        Server server;
        server.ids = range(c.records, 1);
        Fund f;
        for (bool more = true; more;) {
            const auto before = f.requests.size();
            f.mng.dReq_MoreRcMnyRcd();
            ASSERT_EQ(f.requests.size(), before + 1) << c.records;
            EXPECT_TRUE(f.mng.isReqing(TKXGrpFundList::RcMny));
            f.mng.dReq_MoreRcMnyRcd();  // nothing while in flight
            EXPECT_EQ(f.requests.size(), before + 1);
            const Page p = server.page(f.requests.back().second);
            f.mng.dRec_HisRcMnyRcd(&p);
            more = p.size() == 28;
        }
        EXPECT_EQ(f.requests.size(), c.requests) << c.records;
        EXPECT_EQ(f.ids(), server.ids) << c.records;
        EXPECT_EQ(f.mng.rcmnylst.rqengh, c.complete) << c.records;
        EXPECT_EQ(f.mng.rcmnylst.pgeidx, c.pgeidx) << c.records;
        f.mng.dReq_MoreRcMnyRcd();
        // A complete list sends nothing more, while an open one asks once again for the index it
        // stopped at.
        EXPECT_EQ(f.requests.size(), c.requests + (c.complete ? 0 : 1)) << c.records;
        if (!c.complete) {
            EXPECT_EQ(f.requests.back().second, c.pgeidx) << c.records;
        }
    }
}

TEST(GroupFundRecords, RecordsArrivingBetweenPagesAreNeitherLostNorRepeated) {
    Server server;
    server.ids = range(60, 1);
    Fund f;
    f.mng.dReq_MoreRcMnyRcd();
    const Page p0 = server.page(0);
    f.mng.dRec_HisRcMnyRcd(&p0);
    // Two donations between the pages: one live notice, one the client missed.
    server.arrive(61);
    const TKXZKGroupRcMnyObj live = gift(61, QString());
    f.mng.addOne_RcMnyRcd(&live, true);
    server.arrive(62);
    // After 61 and 62 arrive, page 1 starts at 34, so 34 and 33 come a second time and must be
    // skipped. Page 2 holds only 6 to 1 and completes the list.
    for (int i = 0; i < 2; ++i) {
        f.mng.dReq_MoreRcMnyRcd();
        const Page p = server.page(f.requests.back().second);
        f.mng.dRec_HisRcMnyRcd(&p);
    }
    EXPECT_TRUE(f.mng.rcmnylst.rqengh);
    std::vector<int> expect = {61};
    const auto old = range(60, 1);
    expect.insert(expect.end(), old.begin(), old.end());
    EXPECT_EQ(f.ids(), expect);  // 62 shows with the next reset, as the server counts it first
}

TEST(GroupFundRecords, ALiveDonationBeforeTheFirstPageIsNotShownTwice) {
    Server server;
    server.ids = range(5, 1);
    Fund f;
    server.arrive(6);
    const TKXZKGroupRcMnyObj live = gift(6, QString());
    f.mng.addOne_RcMnyRcd(&live, true);
    // The server already counts 6, so it comes both as the live notice and on page 0.
    f.mng.dReq_MoreRcMnyRcd();
    const Page p = server.page(0);
    f.mng.dRec_HisRcMnyRcd(&p);
    EXPECT_EQ(f.ids(), range(6, 1));
    // The empty date proves that the live record stayed; the copy from the page would carry "d".
    EXPECT_EQ(f.mng.rcmnylst.records[0].sdmy_dttm, QString());
}

TEST(GroupFundRecords, ResetAndClearing) {
    Fund f;
    f.mng.dReq_MoreBetRsRcd();
    std::vector<std::unique_ptr<TKXZKGroupBetObj>> bets;
    for (int i = 0; i < 28; ++i) bets.push_back(std::make_unique<TKXZKGroupBetObj>());
    for (int i = 0; i < 28; ++i) bets[size_t(i)]->gpbet_count = QString::number(i);
    f.mng.dRec_HisBetRsRcd(&bets);
    // Clearing drops the records but keeps the page index, so the next request is for page 1.
    f.mng.clrLst_Bet();
    EXPECT_TRUE(f.mng.betrslst.records.empty());
    f.mng.dReq_MoreBetRsRcd();
    EXPECT_EQ(f.requests.back(), (std::pair{int(TKXGrpFundList::BetRs), qint32(1)}));
    // Unlike clearing, this also ends the request in flight and puts the index back to 0.
    f.mng.ini_allInfo();
    EXPECT_FALSE(f.mng.isReqing(TKXGrpFundList::BetRs));
    f.mng.dReq_MoreBetRsRcd();
    EXPECT_EQ(f.requests.back(), (std::pair{int(TKXGrpFundList::BetRs), qint32(0)}));
    // A missing page only ends the flight.
    f.mng.dRec_HisBetRsRcd<decltype(bets)>(nullptr);
    EXPECT_FALSE(f.mng.isReqing(TKXGrpFundList::BetRs));
    EXPECT_EQ(f.mng.betrslst.pgeidx, 0);
}

TEST(GroupFundRecords, SumsThatWouldOverflowAreRefused) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    EXPECT_EQ(grpFundSum(kMax - 1, 1), kMax);
    EXPECT_EQ(grpFundSum(kMax, 1), std::nullopt);
    // The largest qint64 ends in 807, and a third of it, rounded down, times 3 ends in 806 and
    // still fits. One more in the factor adds 3 and passes the limit.
    EXPECT_EQ(grpFundProduct(kMax / 3, 3), kMax / 3 * 3);
    EXPECT_EQ(grpFundProduct(kMax / 3 + 1, 3), std::nullopt);
    // The first factor is beyond 32 bits, so a product worked out in 32 bits would fail here.
    EXPECT_EQ(grpFundProduct(4'000'000'000LL, 3), 12'000'000'000LL);
}

TEST(GroupFundRecords, SpendingReasons) {
    const platform::MapLanguageTexts lang{{"USGP_MNY_CTM_JNCNT", "报名比赛%1%"}, {"USGP_MNY_CTM_BET", "押注%1%"}};
    TKXZKGroupCstmObj c;
    c.gpctm_note = QStringLiteral("杯赛");
    c.gpctm_type = 1;
    EXPECT_EQ(c.get_CtmReasonShowStr(lang), QStringLiteral("报名比赛杯赛"));
    // Type 1 puts the note in place of %1% in a language text; type 3 shows the note alone.
    c.gpctm_type = 3;
    EXPECT_EQ(c.get_CtmReasonShowStr(lang), QStringLiteral("杯赛"));
}
