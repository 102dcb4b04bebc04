#pragma once

// The fund history of the own group: five lists of fund records, fetched from
// the server a page of 28 at a time (index 0 the newest), with live records
// put in front as they happen. Records handed in are copied.
//
// The server counts its pages from its newest record, so records that arrive
// between two page requests shift the later pages: a page that begins with
// records the list already ends with repeats them, and those are skipped. A
// first page that holds records already put in front live skips them too.

#include "CKXUserGroup.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The five history lists, in the order of their requests.
enum class TKXGrpFundList { RcMny = 0, WnCnt, BetRs, Cumst, DpMny };

inline constexpr int kGrpFundPageSize = 28;

// One history list with its paging state.
template <typename T>
class TKXGpFundHistory {
public:
    std::vector<T> records;
    bool answered = false;  // a page answer came since the last reset
    bool reqing = false;    // a page request is in flight
    bool rqengh = false;    // every page has been received
    qint32 pgeidx = 0;      // the next page to ask for

    void clear() {
        records.clear();
        paged_ = 0;
        live_ = 0;
    }
    void reset() {
        clear();
        answered = reqing = rqengh = false;
        pgeidx = 0;
    }
    void addLive(const T& record, bool atfront);
    // A page answer; the state steps as the server's pages go.
    template <typename Page>
    void takePage(const Page* page);

private:
    // Records at the end that came from pages, and records in front that
    // came live before the first page.
    size_t paged_ = 0;
    size_t live_ = 0;
};

class TKXGpFundMnger {
public:
    // request sends the page request of one list; false when nothing went.
    using Request = std::function<bool(TKXGrpFundList list, qint32 groupid, qint32 pgidx)>;
    TKXGpFundMnger(qint32 groupid, Request request) : group_id(groupid), request_(std::move(request)) {}
    void setRequest(Request request) { request_ = std::move(request); }
    TKXGpFundMnger(const TKXGpFundMnger&) = delete;
    TKXGpFundMnger& operator=(const TKXGpFundMnger&) = delete;

    qint32 group_id = 0;
    TKXGpFundHistory<TKXZKGroupRcMnyObj> rcmnylst;
    TKXGpFundHistory<TKXZKGroupWinCntObj> winctlst;
    TKXGpFundHistory<TKXZKGroupBetObj> betrslst;
    TKXGpFundHistory<TKXZKGroupCstmObj> cumstlst;
    TKXGpFundHistory<TKXZKGroupDspMnyObj> dpmnylst;

    void ini_allInfo();
    void clrLst_Rcm() { rcmnylst.clear(); }
    void clrLst_Wct() { winctlst.clear(); }
    void clrLst_Bet() { betrslst.clear(); }
    void clrLst_Cum() { cumstlst.clear(); }
    void clrLst_Drp() { dpmnylst.clear(); }
    void addOne_RcMnyRcd(const TKXZKGroupRcMnyObj* rcd, bool atfront) { add(rcmnylst, rcd, atfront); }
    void addOne_WnCntRcd(const TKXZKGroupWinCntObj* rcd, bool atfront) { add(winctlst, rcd, atfront); }
    void addOne_DpMnyRcd(const TKXZKGroupDspMnyObj* rcd, bool atfront) { add(dpmnylst, rcd, atfront); }
    void dReq_MoreRcMnyRcd() { more(rcmnylst, TKXGrpFundList::RcMny); }
    void dReq_MoreWnCntRcd() { more(winctlst, TKXGrpFundList::WnCnt); }
    void dReq_MoreBetRsRcd() { more(betrslst, TKXGrpFundList::BetRs); }
    void dReq_MoreCumstRcd() { more(cumstlst, TKXGrpFundList::Cumst); }
    void dReq_MoreDpMnyRcd() { more(dpmnylst, TKXGrpFundList::DpMny); }
    void dReq_More(TKXGrpFundList list);
    template <typename Page>
    void dRec_HisRcMnyRcd(const Page* page) {
        rcmnylst.takePage(page);
    }
    template <typename Page>
    void dRec_HisWnCntRcd(const Page* page) {
        winctlst.takePage(page);
    }
    template <typename Page>
    void dRec_HisBetRsRcd(const Page* page) {
        betrslst.takePage(page);
    }
    template <typename Page>
    void dRec_HisCumstRcd(const Page* page) {
        cumstlst.takePage(page);
    }
    template <typename Page>
    void dRec_HisDpMnyRcd(const Page* page) {
        dpmnylst.takePage(page);
    }

    // The state of one list by its number.
    bool isReqing(TKXGrpFundList list) const;
    bool isComplete(TKXGrpFundList list) const;

private:
    template <typename T>
    static void add(TKXGpFundHistory<T>& list, const T* rcd, bool atfront) {
        if (rcd) list.addLive(*rcd, atfront);
    }
    template <typename T>
    void more(TKXGpFundHistory<T>& list, TKXGrpFundList which) {
        if (list.reqing || list.rqengh) return;
        if (request_ && request_(which, group_id, list.pgeidx)) list.reqing = true;
    }

    Request request_;
};

// Whether a live record and one of a page are the same movement; a live
// donation carries no date and matches any.
bool isSameFundRecord(const TKXZKGroupRcMnyObj& live, const TKXZKGroupRcMnyObj& paged);
template <typename T>
bool isSameFundRecord(const T& live, const T& paged) {
    return live == paged;
}

template <typename T>
void TKXGpFundHistory<T>::addLive(const T& record, bool atfront) {
    if (!atfront) {
        records.push_back(record);
        return;
    }
    records.insert(records.begin(), record);
    if (!answered) ++live_;
}

template <typename T>
template <typename Page>
void TKXGpFundHistory<T>::takePage(const Page* page) {
    reqing = false;
    const bool first = !answered;
    answered = true;
    if (!page || page->empty()) return;
    // The longest head of the page that repeats the tail of the paged records.
    size_t overlap = std::min(page->size(), paged_);
    for (; overlap > 0; --overlap) {
        bool same = true;
        for (size_t i = 0; i < overlap && same; ++i) same = records[records.size() - overlap + i] == *(*page)[i];
        if (same) break;
    }
    std::vector<bool> liveTaken(first ? live_ : 0, false);
    for (size_t i = overlap; i < page->size(); ++i) {
        const T& rcd = *(*page)[i];
        bool seen = false;
        for (size_t k = 0; k < liveTaken.size() && !seen; ++k) {
            if (!liveTaken[k] && isSameFundRecord(records[k], rcd)) seen = liveTaken[k] = true;
        }
        if (seen) continue;
        records.push_back(rcd);
        ++paged_;
    }
    if (first) live_ = 0;
    rqengh = page->size() < size_t(kGrpFundPageSize);
    ++pgeidx;
}

// Sums and products of fund amounts; none where 64 bits would overflow.
std::optional<qint64> grpFundSum(qint64 a, qint64 b);
std::optional<qint64> grpFundProduct(qint64 a, qint64 b);
