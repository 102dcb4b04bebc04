/*
 * Decides which list request may go out and remembers the last search of each list. search and
 * searchCategory drop empty or repeated searches and hand the rest to start; nextPage continues
 * the same search page by page. The caller gets a Request to send and reports a received page
 * through take_Answer, which books it on the category or the search list.
 */
#include "TKXGoSrvListSearch.h"

TKXGoSrvListSearch::Request TKXGoSrvListSearch::start(List list, qint32 kind, const QString& text, qint32 grpid) {
    srch_grpid = grpid;
    listGroup_[list] = grpid;
    pages_[list].reset();
    pages_[list].is_inreq = true;
    return Request{kind, text, grpid, 0, true};
}

std::optional<TKXGoSrvListSearch::Request> TKXGoSrvListSearch::search(qint32 kind, const QString& text, qint32 grpid,
                                                                      bool& emptyText) {
    const QString trimmed = text.trimmed();
    emptyText = trimmed.isEmpty() && kind != kKindAll;
    if (emptyText || kind < kKindCategory) return std::nullopt;
    // Kind, trimmed text and group must all match to count as a repeat: " abc " after "abc" is
    // dropped, the same text in another group is searched again.
    const bool repeat = srch_oth_tp == kind && srch_oth_data == trimmed && listGroup_[kListSearch] == grpid;
    if (repeat) return std::nullopt;
    srch_oth_tp = kind;
    srch_oth_data = trimmed;
    return start(kListSearch, kind, trimmed, grpid);
}

std::optional<TKXGoSrvListSearch::Request> TKXGoSrvListSearch::searchCategory(const QString& cattext, qint32 grpid) {
    if (cattext.isEmpty() || pages_[kListCategory].is_inreq) return std::nullopt;
    if (sentCategory_ && srch_type_data == cattext && listGroup_[kListCategory] == grpid) return std::nullopt;
    sentCategory_ = true;
    srch_type_data = cattext;
    return start(kListCategory, kKindCategory, cattext, grpid);
}

std::optional<TKXGoSrvListSearch::Request> TKXGoSrvListSearch::nextPage(List list, qint32 grpid, qint32 scrollMax,
                                                                        qint32 scrollPos, qint32 rows) {
    TKXQPListPages& p = pages_[list];
    // Without an earlier search there is nothing to continue: srch_oth_tp starts at 0, below
    // kKindCategory.
    const bool sent = list == kListCategory ? sentCategory_ : srch_oth_tp >= kKindCategory;
    if (!sent || !p.wants_More(scrollMax, scrollPos, rows)) return std::nullopt;
    const qint32 kind = list == kListCategory ? kKindCategory : srch_oth_tp;
    const QString& text = list == kListCategory ? srch_type_data : srch_oth_data;
    // The page count belongs to the old group's results, so a changed group begins again at page
    // 0.
    if (listGroup_[list] != grpid) return start(list, kind, text, grpid);
    p.is_inreq = true;
    return Request{kind, text, grpid, ++p.page_index, false};
}

TKXGoSrvListSearch::List TKXGoSrvListSearch::take_Answer(qint32 kind, qint32 grpid, qsizetype count) {
    srch_grpid = grpid;
    const List list = listOf(kind);
    pages_[list].take_Page(count);
    return list;
}
