#pragma once

#include <QAbstractProxyModel>
#include <QString>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Where a row sorts: the ranks in order (lower first), then the text, then
// the order of arrival. Ranks carry the direction of the sort already.
struct THallSortKey {
    std::array<qint64, 4> rank{};
    QString text;  // compared case-insensitively (stored case-folded)
    quint64 seq = 0;
    int sourceRow = -1;
};

// A sorting proxy over a flat source model whose rows hold at most one
// object each. Rows without data (the key function answers nothing) are
// left out. The order lives in an order-statistic tree, so a changed,
// arriving or leaving row costs O(log n) and touches only its own place:
// the rest of the list is never re-sorted for one row. The full order is
// rebuilt only by invalidateOrder().
class THallSortProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    // The sort key of a source row without its arrival number, or nothing
    // for a row that holds no object.
    using KeyFunction = std::function<std::optional<THallSortKey>(int sourceRow)>;

    explicit THallSortProxy(QObject* parent = nullptr);
    ~THallSortProxy() override;

    void setKeyFunction(KeyFunction keyOf);
    // Texts sort descending instead of ascending.
    void setTextDescending(bool descending);
    // Recomputes every key and sorts the whole list again.
    void invalidateOrder();

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // The proxy row of a source row, -1 when it is not shown.
    int proxyRowOf(int sourceRow) const;
    int sourceRowOf(int proxyRow) const;

private:
    struct Less {
        bool textDescending = false;
        bool operator()(const THallSortKey& a, const THallSortKey& b) const;
    };
    using Tree = __gnu_pbds::tree<THallSortKey, __gnu_pbds::null_type, Less, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

    void clearTree();
    void rebuild();
    void sourceRowsInserted(const QModelIndex& parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void sourceReset();
    void sourceLayoutChanged();
    void rowChanged(int sourceRow);
    void insertRow(int sourceRow, THallSortKey key);
    std::optional<THallSortKey> keyOf(int sourceRow);

    KeyFunction keyOf_;
    Less less_;
    Tree tree_;
    std::vector<std::optional<THallSortKey>> keys_;  // by source row
    quint64 nextSeq_ = 0;
    QList<QMetaObject::Connection> connections_;
};
