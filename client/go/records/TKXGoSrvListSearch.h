#pragma once

// The search state of a server list of recorded lessons or record units,
// widget-free: the category list and the search list, each paged by 28,
// what was asked for last, and which request may go out.

#include "client/dlgfrms/TKXQPListPages.h"

#include <QString>

#include <optional>

class TKXGoSrvListSearch {
public:
    enum List { kListCategory = 0, kListSearch = 1 };
    // Search kinds: by category, by number, all, by uploader.
    static constexpr qint32 kKindCategory = 1000;
    static constexpr qint32 kKindNumber = 1002;
    static constexpr qint32 kKindAll = 1003;
    static constexpr qint32 kKindUploader = 1004;

    struct Request {
        qint32 kind = 0;
        QString text;
        qint32 grpid = 0;
        qint32 page = 0;
        // A new search: its list is emptied and the dialog waits.
        bool fresh = true;
    };

    // A search by kind and text (trimmed here). Nothing when the text is
    // empty for a kind other than all (emptyText set), when it repeats the
    // last search with the same group, or for a kind below 1000.
    std::optional<Request> search(qint32 kind, const QString& text, qint32 grpid, bool& emptyText);
    // A search by category text; nothing while a category request is under
    // way, when it repeats the last one with the same group, or without text.
    std::optional<Request> searchCategory(const QString& cattext, qint32 grpid);
    // The next page of a list scrolled to its end; a fresh search of that
    // list when the group changed since its last request.
    std::optional<Request> nextPage(List list, qint32 grpid, qint32 scrollMax, qint32 scrollPos, qint32 rows);
    // A page came for the search kind: the list it belongs to.
    List take_Answer(qint32 kind, qint32 grpid, qsizetype count);

    static List listOf(qint32 kind) { return kind == kKindCategory ? kListCategory : kListSearch; }
    const TKXQPListPages& pages(List list) const { return pages_[list]; }
    qint32 grpid() const { return srch_grpid; }

private:
    Request start(List list, qint32 kind, const QString& text, qint32 grpid);

    QString srch_type_data;
    qint32 srch_oth_tp = 0;
    QString srch_oth_data;
    bool sentCategory_ = false;
    qint32 srch_grpid = 0;
    // The group of each list's last request.
    qint32 listGroup_[2] = {0, 0};
    TKXQPListPages pages_[2];
};
