#pragma once

// The paging of one server record list, widget-free: the last page asked
// for, whether a request is under way and whether the list is complete;
// and the watch on a list view that asks for the next page when the user
// scrolls to its end.

#include <QObject>

#include <functional>

class QAbstractItemView;

class TKXQPListPages {
public:
    static constexpr int kPageSize = 28;

    // The list is not complete, nothing is pending, and the last row shown
    // (first row plus the rows in view) lies beyond the scroll range.
    bool wants_More(qint32 scrollMax, qint32 scrollPos, qint32 visibleRows) const {
        return !is_enough && !is_inreq && scrollPos + visibleRows > scrollMax;
    }
    // A page of count entries came: fewer than a page ends the list.
    void take_Page(qsizetype count) {
        is_inreq = false;
        if (count < kPageSize) is_enough = true;
    }
    // A new search: nothing asked for yet.
    void reset() { page_index = 0, is_enough = false, is_inreq = false; }

    qint32 page_index = 0;
    bool is_enough = false;
    bool is_inreq = false;
};

// Calls wantMore after the view handled a scroll, a down-arrow key or the
// wheel, when its rows are scrolled to the end (or all fit).
class TKXQPListScrollWatch final : public QObject {
public:
    TKXQPListScrollWatch(QAbstractItemView& view,
                         std::function<void(qint32 scrollMax, qint32 scrollPos, qint32 rows)> check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkNow();

    QAbstractItemView& view_;
    std::function<void(qint32, qint32, qint32)> check_;
};
