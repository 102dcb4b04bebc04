#pragma once

#include <QAbstractProxyModel>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Where a row sorts: the ranks in order (lower first), then the text, then
// the order of arrival. Ranks carry the direction of the sort already.
struct THallSortKey {
    std::array<qint32, 3> rank{};
    int sourceRow = -1;
    quint64 seq = 0;
    QString text;  // compared case-insensitively (stored case-folded)
};

// Sort keys in order, with positions: a list of short sorted blocks whose
// last keys sit in one array. Finding, inserting and removing a key reads
// that array and one block, so a change costs a few cache lines however
// long the list is.
class THallOrderedKeys {
public:
    using Less = std::function<bool(const THallSortKey&, const THallSortKey&)>;

    explicit THallOrderedKeys(Less less) : less_(std::move(less)) {}

    int size() const { return size_; }
    void clear();
    // The position the key has (or would have).
    int rank(const THallSortKey& key) const;
    // Inserts the key; its position.
    int insert(const THallSortKey& key);
    // Removes the key; its position, -1 when it was not there.
    int erase(const THallSortKey& key);
    const THallSortKey& at(int position) const;

private:
    static constexpr size_t kMaxBlock = 128;
    size_t blockOf(const THallSortKey& key) const;
    int before(size_t block) const;

    Less less_;
    std::vector<std::vector<THallSortKey>> blocks_;
    std::vector<THallSortKey> lasts_;  // the last key of each block
    std::vector<int> counts_;          // the size of each block
    int size_ = 0;
};

// A sorting proxy over a flat source model whose rows hold at most one
// object each. Rows without data (the key function answers nothing) are
// left out. A changed, arriving or leaving row is placed by its key alone
// and touches only its own place: the rest of the list is never re-sorted
// for one row. The full order is rebuilt only by invalidateOrder().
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
    // A flat list: only the root has rows.
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

    // The proxy row of a source row, -1 when it is not shown.
    int proxyRowOf(int sourceRow) const;
    int sourceRowOf(int proxyRow) const;

private:
    struct Less {
        bool textDescending = false;
        bool operator()(const THallSortKey& a, const THallSortKey& b) const;
    };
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
    THallOrderedKeys tree_;
    std::vector<std::optional<THallSortKey>> keys_;  // by source row
    quint64 nextSeq_ = 0;
    QList<QMetaObject::Connection> connections_;
};
