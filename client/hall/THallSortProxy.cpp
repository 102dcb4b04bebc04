#include "THallSortProxy.h"

#include <algorithm>

bool THallSortProxy::Less::operator()(const THallSortKey& a, const THallSortKey& b) const {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (!a.text.isEmpty() || !b.text.isEmpty()) {
        if (const int c = a.text.compare(b.text); c != 0) return textDescending ? c > 0 : c < 0;
    }
    return a.seq < b.seq;
}

// ---- ordered keys ----

void THallOrderedKeys::clear() {
    blocks_.clear();
    lasts_.clear();
    counts_.clear();
    size_ = 0;
}

size_t THallOrderedKeys::blockOf(const THallSortKey& key) const {
    // The first block whose last key is not before the key; the last block
    // for a key after all.
    const auto it = std::lower_bound(lasts_.begin(), lasts_.end(), key, less_);
    return it == lasts_.end() ? lasts_.size() - 1 : size_t(it - lasts_.begin());
}

int THallOrderedKeys::before(size_t block) const {
    int count = 0;
    for (size_t i = 0; i < block; ++i) count += counts_[i];
    return count;
}

int THallOrderedKeys::rank(const THallSortKey& key) const {
    if (blocks_.empty()) return 0;
    const size_t b = blockOf(key);
    const auto& keys = blocks_[b];
    return before(b) + int(std::lower_bound(keys.begin(), keys.end(), key, less_) - keys.begin());
}

int THallOrderedKeys::insert(const THallSortKey& key) {
    if (blocks_.empty()) {
        blocks_.push_back({key});
        lasts_.push_back(key);
        counts_.push_back(1);
        size_ = 1;
        return 0;
    }
    const size_t b = blockOf(key);
    auto& keys = blocks_[b];
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, less_);
    const int position = before(b) + int(at - keys.begin());
    keys.insert(at, key);
    ++counts_[b];
    ++size_;
    if (keys.size() > kMaxBlock) {
        // Split the block in two halves.
        std::vector<THallSortKey> upper(std::make_move_iterator(keys.begin() + kMaxBlock / 2),
                                        std::make_move_iterator(keys.end()));
        keys.resize(kMaxBlock / 2);
        lasts_[b] = keys.back();
        counts_[b] = int(keys.size());
        lasts_.insert(lasts_.begin() + qsizetype(b) + 1, upper.back());
        counts_.insert(counts_.begin() + qsizetype(b) + 1, int(upper.size()));
        blocks_.insert(blocks_.begin() + qsizetype(b) + 1, std::move(upper));
    } else {
        lasts_[b] = keys.back();
    }
    return position;
}

int THallOrderedKeys::erase(const THallSortKey& key) {
    if (blocks_.empty()) return -1;
    const size_t b = blockOf(key);
    auto& keys = blocks_[b];
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, less_);
    if (at == keys.end() || less_(key, *at)) return -1;
    const int position = before(b) + int(at - keys.begin());
    keys.erase(at);
    --counts_[b];
    --size_;
    if (keys.empty()) {
        blocks_.erase(blocks_.begin() + qsizetype(b));
        lasts_.erase(lasts_.begin() + qsizetype(b));
        counts_.erase(counts_.begin() + qsizetype(b));
    } else {
        lasts_[b] = keys.back();
    }
    return position;
}

const THallSortKey& THallOrderedKeys::at(int position) const {
    size_t b = 0;
    while (position >= counts_[b]) position -= counts_[b++];
    return blocks_[b][size_t(position)];
}

// ---- proxy ----

THallSortProxy::THallSortProxy(QObject* parent)
    : QAbstractProxyModel(parent), tree_([this](const THallSortKey& a, const THallSortKey& b) { return less_(a, b); }) {}

THallSortProxy::~THallSortProxy() = default;

void THallSortProxy::setKeyFunction(KeyFunction keyOf) {
    keyOf_ = std::move(keyOf);
    invalidateOrder();
}

void THallSortProxy::setTextDescending(bool descending) { less_.textDescending = descending; }

std::optional<THallSortKey> THallSortProxy::keyOf(int sourceRow) {
    if (!keyOf_) return std::nullopt;
    std::optional<THallSortKey> key = keyOf_(sourceRow);
    if (key) key->sourceRow = sourceRow;
    return key;
}

void THallSortProxy::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connections_ << connect(source, &QAbstractItemModel::rowsInserted, this, &THallSortProxy::sourceRowsInserted)
                     << connect(source, &QAbstractItemModel::rowsRemoved, this, &THallSortProxy::sourceRowsRemoved)
                     << connect(source, &QAbstractItemModel::dataChanged, this, &THallSortProxy::sourceDataChanged)
                     << connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                [this] { beginResetModel(); })
                     << connect(source, &QAbstractItemModel::modelReset, this, &THallSortProxy::sourceReset)
                     << connect(source, &QAbstractItemModel::layoutChanged, this,
                                &THallSortProxy::sourceLayoutChanged)
                     << connect(source, &QAbstractItemModel::headerDataChanged, this,
                                &QAbstractItemModel::headerDataChanged);
    }
    rebuild();
    endResetModel();
}

void THallSortProxy::clearTree() { tree_.clear(); }

void THallSortProxy::rebuild() {
    clearTree();
    keys_.clear();
    nextSeq_ = 0;
    const QAbstractItemModel* source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    keys_.resize(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        std::optional<THallSortKey> key = keyOf(row);
        if (!key) continue;
        key->seq = nextSeq_++;
        tree_.insert(*key);
        keys_[size_t(row)] = std::move(key);
    }
}

void THallSortProxy::invalidateOrder() {
    if (!sourceModel()) return;
    // Keep the arrival numbers so that ties keep their order.
    std::vector<std::optional<quint64>> seqs(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i]) seqs[i] = keys_[i]->seq;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<QPersistentModelIndex> sources;
    sources.reserve(persistent.size());
    for (const QModelIndex& index : persistent) sources << mapToSource(index);
    clearTree();
    for (size_t row = 0; row < keys_.size(); ++row) {
        std::optional<THallSortKey> key = keyOf(int(row));
        if (key) {
            key->seq = seqs[row] ? *seqs[row] : nextSeq_++;
            tree_.insert(*key);
        }
        keys_[row] = std::move(key);
    }
    QModelIndexList moved;
    moved.reserve(sources.size());
    for (const QPersistentModelIndex& source : std::as_const(sources)) moved << mapFromSource(source);
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void THallSortProxy::sourceReset() {
    rebuild();
    endResetModel();
}

void THallSortProxy::sourceLayoutChanged() {
    beginResetModel();
    rebuild();
    endResetModel();
}

void THallSortProxy::insertRow(int sourceRow, THallSortKey key) {
    key.seq = nextSeq_++;
    key.sourceRow = sourceRow;
    const int at = tree_.rank(key);
    beginInsertRows({}, at, at);
    tree_.insert(key);
    keys_[size_t(sourceRow)] = std::move(key);
    endInsertRows();
}

void THallSortProxy::sourceRowsInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    if (size_t(first) != keys_.size()) {
        // Rows of this proxy's sources arrive at the end only; anything
        // else is taken as a new list.
        beginResetModel();
        rebuild();
        endResetModel();
        return;
    }
    keys_.resize(keys_.size() + size_t(last - first + 1));
    for (int row = first; row <= last; ++row)
        if (std::optional<THallSortKey> key = keyOf(row)) insertRow(row, std::move(*key));
}

void THallSortProxy::sourceRowsRemoved(const QModelIndex& parent, int, int) {
    if (parent.isValid()) return;
    beginResetModel();
    rebuild();
    endResetModel();
}

void THallSortProxy::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (!topLeft.isValid() || topLeft.parent().isValid()) return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) rowChanged(row);
}

void THallSortProxy::rowChanged(int sourceRow) {
    if (sourceRow < 0 || size_t(sourceRow) >= keys_.size()) return;
    std::optional<THallSortKey>& old = keys_[size_t(sourceRow)];
    std::optional<THallSortKey> now = keyOf(sourceRow);
    if (!old && !now) return;
    if (!old) {
        insertRow(sourceRow, std::move(*now));
        return;
    }
    const int from = tree_.rank(*old);
    if (!now) {
        beginRemoveRows({}, from, from);
        tree_.erase(*old);
        old.reset();
        endRemoveRows();
        return;
    }
    now->seq = old->seq;
    if (now->rank != old->rank || now->text != old->text) {
        // The place among the other rows (the row itself not counted).
        const int to = tree_.rank(*now) - (less_(*old, *now) ? 1 : 0);
        if (to != from) {
            // The destination counts rows before the move.
            beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            tree_.erase(*old);
            tree_.insert(*now);
            old = std::move(now);
            endMoveRows();
            emit dataChanged(index(to, 0), index(to, columnCount() - 1));
            return;
        }
        tree_.erase(*old);
        tree_.insert(*now);
        old = std::move(now);
    }
    emit dataChanged(index(from, 0), index(from, columnCount() - 1));
}

QModelIndex THallSortProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || !sourceModel()) return {};
    const int row = sourceRowOf(proxyIndex.row());
    return row < 0 ? QModelIndex() : sourceModel()->index(row, proxyIndex.column());
}

QModelIndex THallSortProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    const int row = proxyRowOf(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

int THallSortProxy::proxyRowOf(int sourceRow) const {
    if (sourceRow < 0 || size_t(sourceRow) >= keys_.size() || !keys_[size_t(sourceRow)]) return -1;
    return tree_.rank(*keys_[size_t(sourceRow)]);
}

int THallSortProxy::sourceRowOf(int proxyRow) const {
    if (proxyRow < 0 || proxyRow >= tree_.size()) return -1;
    return tree_.at(proxyRow).sourceRow;
}

QModelIndex THallSortProxy::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex THallSortProxy::parent(const QModelIndex&) const { return {}; }

int THallSortProxy::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : tree_.size(); }

int THallSortProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool THallSortProxy::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && rowCount() > 0; }
