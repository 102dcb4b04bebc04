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

// A row's place as the proxy keeps it: the ranks, the source row and the
// arrival number. The text stays in a table by source row, so that the keys
// are small, of one size and lie side by side in memory.
struct THallPlacedKey {
    std::array<qint32, 3> rank{};
    qint32 sourceRow = -1;
    quint64 seq = 0;
    bool hasText = false;
};

// The order of placed keys: ranks, then texts, then arrival.
class THallKeyOrder {
public:
    // texts: the text of each source row; it must outlive the order.
    explicit THallKeyOrder(const std::vector<QString>& texts) : texts_(texts) {}

    void setTextDescending(bool descending) { textDescending_ = descending; }
    const QString& textOf(const THallPlacedKey& key) const { return texts_[size_t(key.sourceRow)]; }
    // True when a sorts before b; a key's text is given for keys not yet in
    // the table.
    bool before(const THallPlacedKey& a, const QString& aText, const THallPlacedKey& b, const QString& bText) const {
        // Rank by rank: every step of a search compares keys.
        for (size_t i = 0; i < a.rank.size(); ++i)
            if (a.rank[i] != b.rank[i]) return a.rank[i] < b.rank[i];
        if (a.hasText || b.hasText) {
            if (const int c = aText.compare(bText); c != 0) return textDescending_ ? c > 0 : c < 0;
        }
        return a.seq < b.seq;
    }
    bool operator()(const THallPlacedKey& a, const THallPlacedKey& b) const {
        return before(a, textOf(a), b, textOf(b));
    }

private:
    const std::vector<QString>& texts_;
    bool textDescending_ = false;
};

// Placed keys in order, with positions: a list of short sorted blocks whose
// last keys sit in one array, and the block sizes in a binary indexed tree.
// Finding, inserting and removing a key, and the key at a position, read
// that array, a few sizes and one block, so a change costs a few cache lines
// however long the list is.
class THallOrderedKeys {
public:
    explicit THallOrderedKeys(const THallKeyOrder& order) : order_(order) {}

    int size() const { return size_; }
    void clear();
    // Replaces the contents with these keys (in any order).
    void assign(std::vector<THallPlacedKey> keys);
    // The position the key has (or would have); text is the key's text.
    int rank(const THallPlacedKey& key, const QString& text) const;
    // Inserts the key; its position.
    int insert(const THallPlacedKey& key, const QString& text);
    // Removes the key; its position, -1 when it was not there.
    int erase(const THallPlacedKey& key, const QString& text);
    // The key at a position; reading positions in order costs a step each.
    const THallPlacedKey& at(int position) const;

    // Where a key is or would go: a block and a place in it. A change of
    // one key finds its old and new spot once and moves it between them.
    struct Spot {
        size_t block = 0;
        size_t offset = 0;
    };
    // The block where the key is or would go; the list must not be empty.
    size_t blockOf(const THallPlacedKey& key, const QString& text) const;
    // Starts loading a block, ahead of a search and shift in it.
    void prefetchBlock(size_t block) const;
    // The spot of the key in its block (found by blockOf).
    Spot spotIn(size_t block, const THallPlacedKey& key, const QString& text) const;
    int positionOf(const Spot& spot) const { return before(spot.block) + int(spot.offset); }
    // Moves the key at spot from to the spot to, both found with the key
    // still at from, and stores it as key there.
    void move(const Spot& from, Spot to, const THallPlacedKey& key);

private:
    static constexpr size_t kMaxBlock = 32;
    // The place of the first key not before the given one in a block.
    size_t lowerBound(size_t block, const THallPlacedKey& key, const QString& text) const;
    // The number of keys in the blocks before a block.
    int before(size_t block) const;
    void sizeChanged(size_t block, int delta);
    // Inserts the key at a spot, splitting a full block.
    void insertAt(const Spot& spot, const THallPlacedKey& key);
    // Removes the key at a spot, dropping an emptied block.
    void eraseAt(const Spot& spot);
    // Rebuilds the tree of block sizes after blocks came or went.
    void recount();

    const THallKeyOrder& order_;
    std::vector<std::vector<THallPlacedKey>> blocks_;
    std::vector<THallPlacedKey> lasts_;  // the last key of each block
    std::vector<int> sizeTree_;          // block sizes, binary indexed from 1
    int size_ = 0;
    // The block of the last position read and the number of keys before
    // it; a view reads rows in order. cursorStart_ -1: none.
    mutable size_t cursorBlock_ = 0;
    mutable int cursorStart_ = -1;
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
    // Texts sort descending instead of ascending (takes effect at the next
    // invalidateOrder()).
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
    // Every row of the hall lists can be selected and has no children; a
    // view asks this of every row when it lays the list out.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Starts loading what a change of a source row reads first.
    void prefetchSourceRow(int sourceRow) const;
    // The proxy row of a source row, -1 when it is not shown.
    int proxyRowOf(int sourceRow) const;
    int sourceRowOf(int proxyRow) const;

private:
    void rebuild();
    // Places every row again by its key; rows placed before keep their
    // arrival numbers.
    void placeAll(bool keepArrival);
    THallPlacedKey placed(const THallSortKey& key, int sourceRow, quint64 seq) const;
    void sourceRowsInserted(const QModelIndex& parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void sourceReset();
    void sourceLayoutChanged();
    void rowChanged(int sourceRow);
    void insertRow(int sourceRow, THallSortKey key);
    void placeArrivals(int first, int last);
    std::optional<THallSortKey> keyOf(int sourceRow) const;

    // From this many source rows on, an insertion is one change of layout.
    static constexpr int kBulkRows = 64;

    KeyFunction keyOf_;
    std::vector<QString> texts_;  // by source row
    THallKeyOrder order_{texts_};
    THallOrderedKeys tree_{order_};
    std::vector<std::optional<THallPlacedKey>> keys_;  // by source row
    quint64 nextSeq_ = 0;
    // Source rows just inserted, shown after the placed rows until they take
    // their places (ascending).
    std::vector<int> tail_;
    bool textDescending_ = false;
    QList<QMetaObject::Connection> connections_;
};
