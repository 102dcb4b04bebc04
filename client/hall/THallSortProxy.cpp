/*
 * Sorts a flat source model by keys that a callback supplies, and moves a single row when its key
 * changes. An ordered container holds the placed keys in short sorted blocks; the proxy turns
 * source signals into searches and edits of it. Texts lie outside the keys in a table by source
 * row that the comparisons read, so the text of a placed row may be replaced only after the
 * searches for its change are done. Proxy row numbers are not stored: they come from ranking a
 * key, or from reading the key at a position. Source changes that may renumber rows end in a full
 * rebuild.
 */
#include "THallSortProxy.h"

#include "client/model/Prefetch.h"

#include <algorithm>
#include <bit>

// ---- ordered keys ----

void THallOrderedKeys::clear() {
    cursorStart_ = -1;
    blocks_.clear();
    lasts_.clear();
    sizeTree_.clear();
    size_ = 0;
}

void THallOrderedKeys::assign(std::vector<THallPlacedKey> keys) {
    clear();
    // Arrival numbers settle every tie between the proxy's keys, so the sort need not be stable.
    // The comparison reads the text table, which must be filled by now.
    std::sort(keys.begin(), keys.end(), order_);
    // Half-full blocks leave room for arrivals before the first split.
    constexpr size_t kFill = kMaxBlock / 2;
    // 40 keys become blocks of 16, 16 and 8, with the keys at 15, 31 and 39 as their last keys.
    for (size_t first = 0; first < keys.size(); first += kFill) {
        const size_t last = std::min(keys.size(), first + kFill);
        blocks_.emplace_back(keys.begin() + qsizetype(first), keys.begin() + qsizetype(last));
        lasts_.push_back(keys[last - 1]);
    }
    size_ = int(keys.size());
    recount();
}

size_t THallOrderedKeys::blockOf(const THallPlacedKey& key, const QString& text) const {
    // The first block whose last key is not before the key; the last block
    // for a key after all.
    const auto it = std::partition_point(lasts_.begin(), lasts_.end(), [&](const THallPlacedKey& last) {
        return order_.before(last, order_.textOf(last), key, text);
    });
    // With no blocks, size() - 1 would wrap around, hence the callers' checks for an empty list.
    return it == lasts_.end() ? lasts_.size() - 1 : size_t(it - lasts_.begin());
}

// Gives the block's size when all its keys come before the given one, which happens in the last
// block for a key after the whole list.
size_t THallOrderedKeys::lowerBound(size_t block, const THallPlacedKey& key, const QString& text) const {
    const auto& keys = blocks_[block];
    const auto it = std::partition_point(keys.begin(), keys.end(), [&](const THallPlacedKey& stored) {
        return order_.before(stored, order_.textOf(stored), key, text);
    });
    return size_t(it - keys.begin());
}

// Entry i of the tree sums as many blocks as the lowest set bit of i, ending with block i - 1;
// clearing that bit goes to the entry before that span. For block 6, entry 6 gives blocks 4 and 5,
// then entry 4 gives blocks 0 to 3.
int THallOrderedKeys::before(size_t block) const {
    int count = 0;
    for (size_t i = block; i > 0; i &= i - 1) count += sizeTree_[i];
    return count;
}

// Adding the lowest set bit leads to the next entry whose span includes this block. For block 2
// that is entry 3, then 4, then 8, as far as the tree goes.
void THallOrderedKeys::sizeChanged(size_t block, int delta) {
    for (size_t i = block + 1; i < sizeTree_.size(); i += i & (~i + 1)) sizeTree_[i] += delta;
}

// Builds the tree in one pass: each entry is complete when reached and adds its sum to the next
// wider one. Sizes 5, 3, 4 give entries 5, 8, 4. Needed whenever block numbers shift, because the
// spans then cover other blocks.
void THallOrderedKeys::recount() {
    sizeTree_.assign(blocks_.size() + 1, 0);
    for (size_t i = 1; i < sizeTree_.size(); ++i) {
        sizeTree_[i] += int(blocks_[i - 1].size());
        if (const size_t parent = i + (i & (~i + 1)); parent < sizeTree_.size()) sizeTree_[parent] += sizeTree_[i];
    }
}

int THallOrderedKeys::rank(const THallPlacedKey& key, const QString& text) const {
    if (blocks_.empty()) return 0;
    const size_t b = blockOf(key, text);
    return before(b) + int(lowerBound(b, key, text));
}

int THallOrderedKeys::insert(const THallPlacedKey& key, const QString& text) {
    // The search needs at least one block, so the first key makes its own.
    if (blocks_.empty()) {
        cursorStart_ = -1;
        blocks_.push_back({key});
        lasts_.push_back(key);
        size_ = 1;
        recount();
        return 0;
    }
    const Spot spot = spotIn(blockOf(key, text), key, text);
    const int position = positionOf(spot);
    insertAt(spot, key);
    return position;
}

int THallOrderedKeys::erase(const THallPlacedKey& key, const QString& text) {
    if (blocks_.empty()) return -1;
    const Spot spot = spotIn(blockOf(key, text), key, text);
    const auto& keys = blocks_[spot.block];
    // The search stops at the first key not before the wanted one. If the wanted key sorts before
    // that one, or the block ends there, it is not stored.
    if (spot.offset == keys.size() || order_.before(key, text, keys[spot.offset], order_.textOf(keys[spot.offset])))
        return -1;
    const int position = positionOf(spot);
    eraseAt(spot);
    return position;
}

void THallOrderedKeys::insertAt(const Spot& spot, const THallPlacedKey& key) {
    // Positions and block numbers may shift, so the remembered reading place no longer holds.
    cursorStart_ = -1;
    const size_t b = spot.block;
    auto& keys = blocks_[b];
    keys.insert(keys.begin() + qsizetype(spot.offset), key);
    ++size_;
    // The 33rd key splits the block into 16 and 17.
    if (keys.size() > kMaxBlock) {
        // Split the block in two halves.
        std::vector<THallPlacedKey> upper(keys.begin() + kMaxBlock / 2, keys.end());
        keys.resize(kMaxBlock / 2);
        lasts_[b] = keys.back();
        lasts_.insert(lasts_.begin() + qsizetype(b) + 1, upper.back());
        // This can move the blocks in memory, so the reference keys must not be used afterwards.
        blocks_.insert(blocks_.begin() + qsizetype(b) + 1, std::move(upper));
        recount();
    } else {
        lasts_[b] = keys.back();
        sizeChanged(b, 1);
    }
}

void THallOrderedKeys::eraseAt(const Spot& spot) {
    cursorStart_ = -1;
    const size_t b = spot.block;
    auto& keys = blocks_[b];
    keys.erase(keys.begin() + qsizetype(spot.offset));
    --size_;
    // An empty block has no last key to search by, so it goes together with its entry in lasts_.
    if (keys.empty()) {
        blocks_.erase(blocks_.begin() + qsizetype(b));
        lasts_.erase(lasts_.begin() + qsizetype(b));
        recount();
    } else {
        lasts_[b] = keys.back();
        sizeChanged(b, -1);
    }
}

// Compares no keys, so the caller may already have changed the text table. Both spots must come
// from searches made before that change.
void THallOrderedKeys::move(const Spot& from, Spot to, const THallPlacedKey& key) {
    if (from.block == to.block) {
        // Within one block: the keys between the two spots shift by one.
        cursorStart_ = -1;
        auto& keys = blocks_[from.block];
        const auto first = keys.begin();
        // The target offset still counts the moving key. From 2 to 5, the keys at 3 and 4 slide to
        // 2 and 3 and the key lands at 4; from 5 to 2, the keys at 2 to 4 slide up and it lands at
        // 2.
        if (to.offset > from.offset) {
            std::move(first + qsizetype(from.offset) + 1, first + qsizetype(to.offset), first + qsizetype(from.offset));
            keys[to.offset - 1] = key;
        } else {
            std::move_backward(first + qsizetype(to.offset), first + qsizetype(from.offset),
                               first + qsizetype(from.offset) + 1);
            keys[to.offset] = key;
        }
        lasts_[from.block] = keys.back();
        return;
    }
    const bool dropsBlock = blocks_[from.block].size() == 1;
    eraseAt(from);
    // Dropping an emptied block lowers the number of each block after it, the target's included.
    if (dropsBlock && to.block > from.block) --to.block;
    insertAt(to, key);
}

// The position must lie within the list; it is not checked here. The reference holds only until
// the next change of the list.
const THallPlacedKey& THallOrderedKeys::at(int position) const {
    if (cursorStart_ >= 0 && position >= cursorStart_) {
        // The block read last or the one after it.
        int offset = position - cursorStart_;
        size_t block = cursorBlock_;
        const int first = int(blocks_[block].size());
        // A reader going down the list steps into the next block here without a search of the
        // tree.
        if (offset >= first && block + 1 < blocks_.size() && offset - first < int(blocks_[block + 1].size())) {
            offset -= first;
            cursorStart_ += first;
            cursorBlock_ = ++block;
        }
        if (offset < int(blocks_[block].size())) return blocks_[block][size_t(offset)];
    }
    // Descends the tree of block sizes to the block holding the position.
    size_t block = 0;
    int offset = position;
    // Takes each span that ends at or before the position, widest first. With blocks of 16, 16 and
    // 8 and position 20, the span of 32 is too wide, the span of 16 is taken, and block 1 at
    // offset 4 remains.
    for (size_t step = std::bit_floor(sizeTree_.size() - 1); step > 0; step >>= 1) {
        if (block + step < sizeTree_.size() && sizeTree_[block + step] <= offset) {
            block += step;
            offset -= sizeTree_[block];
        }
    }
    cursorBlock_ = block;
    cursorStart_ = position - offset;
    return blocks_[block][size_t(offset)];
}

void THallOrderedKeys::prefetchBlock(size_t block) const {
    const auto& keys = blocks_[block];
    platform::model::prefetchBytes(keys.data(), keys.size() * sizeof(THallPlacedKey));
}

THallOrderedKeys::Spot THallOrderedKeys::spotIn(size_t block, const THallPlacedKey& key, const QString& text) const {
    return {block, lowerBound(block, key, text)};
}

// ---- proxy ----

THallSortProxy::THallSortProxy(QObject* parent) : QAbstractProxyModel(parent) {}

THallSortProxy::~THallSortProxy() = default;

void THallSortProxy::setKeyFunction(KeyFunction keyOf) {
    keyOf_ = std::move(keyOf);
    invalidateOrder();
}

void THallSortProxy::setTextDescending(bool descending) { textDescending_ = descending; }

std::optional<THallSortKey> THallSortProxy::keyOf(int sourceRow) const {
    if (!keyOf_) return std::nullopt;
    std::optional<THallSortKey> key = keyOf_(sourceRow);
    // Overrides whatever row number the key function filled in.
    if (key) key->sourceRow = sourceRow;
    return key;
}

THallPlacedKey THallSortProxy::placed(const THallSortKey& key, int sourceRow, quint64 seq) const {
    // Noting whether there is a text lets two keys without one be compared without reading the
    // text table.
    return {key.rank, sourceRow, seq, !key.text.isEmpty()};
}

void THallSortProxy::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    // Without this, signals of the former source would still change the rows of the new one.
    for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connections_ << connect(source, &QAbstractItemModel::rowsInserted, this, &THallSortProxy::sourceRowsInserted)
                     << connect(source, &QAbstractItemModel::rowsRemoved, this, &THallSortProxy::sourceRowsRemoved)
                     << connect(source, &QAbstractItemModel::dataChanged, this, &THallSortProxy::sourceDataChanged)
                     << connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); })
                     << connect(source, &QAbstractItemModel::modelReset, this, &THallSortProxy::sourceReset)
                     << connect(source, &QAbstractItemModel::layoutChanged, this, &THallSortProxy::sourceLayoutChanged)
                     << connect(source, &QAbstractItemModel::headerDataChanged, this,
                                &QAbstractItemModel::headerDataChanged);
    }
    rebuild();
    endResetModel();
}

void THallSortProxy::rebuild() {
    // With the old slots gone, arrival numbers start again in source row order.
    keys_.clear();
    nextSeq_ = 0;
    placeAll(false);
}

void THallSortProxy::placeAll(bool keepArrival) {
    const QAbstractItemModel* source = sourceModel();
    const size_t rows = source ? size_t(source->rowCount()) : 0;
    keys_.resize(rows);
    texts_.assign(rows, QString());
    std::vector<THallPlacedKey> all;
    all.reserve(rows);
    for (size_t row = 0; row < rows; ++row) {
        std::optional<THallSortKey> key = keyOf(int(row));
        std::optional<THallPlacedKey>& slot = keys_[row];
        if (!key) {
            slot.reset();
            continue;
        }
        // A row that had no place gets a fresh number even when the others keep theirs, so it
        // comes after them among equal keys.
        slot = placed(*key, int(row), keepArrival && slot ? slot->seq : nextSeq_++);
        texts_[row] = std::move(key->text);
        all.push_back(*slot);
    }
    // The direction changes only here, just before a full sort: searches in a list sorted the
    // other way would go wrong.
    order_.setTextDescending(textDescending_);
    tree_.assign(std::move(all));
}

void THallSortProxy::invalidateOrder() {
    if (!sourceModel()) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<QPersistentModelIndex> sources;
    sources.reserve(persistent.size());
    // Proxy rows are about to change, so each persistent index is remembered by its source row
    // while the old order can still answer.
    for (const QModelIndex& index : persistent) sources << mapToSource(index);
    // Ties keep their order: rows keep their arrival numbers.
    placeAll(true);
    QModelIndexList moved;
    moved.reserve(sources.size());
    for (const QPersistentModelIndex& source : std::as_const(sources)) moved << mapFromSource(source);
    // The two lists pair up by position. An index whose row is no longer shown becomes invalid.
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void THallSortProxy::sourceReset() {
    rebuild();
    endResetModel();
}

// Source rows may have new numbers, which makes the tables by source row useless, so this is a
// reset rather than a layout change.
void THallSortProxy::sourceLayoutChanged() {
    beginResetModel();
    rebuild();
    endResetModel();
}

void THallSortProxy::insertRow(int sourceRow, THallSortKey key) {
    // Has to come before the text is moved out of the key, since it notes whether there is one.
    const THallPlacedKey place = placed(key, sourceRow, nextSeq_++);
    // The text table may change freely for a row that is not placed.
    QString& text = texts_[size_t(sourceRow)];
    text = std::move(key.text);
    const int at = tree_.rank(place, text);
    // Announced before the tree changes, so that the row count still is the old one at this point.
    beginInsertRows({}, at, at);
    tree_.insert(place, text);
    keys_[size_t(sourceRow)] = place;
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
    // The new slots are empty, which means not placed, until a row's key is known.
    keys_.resize(keys_.size() + size_t(last - first + 1));
    texts_.resize(keys_.size());
    if (last - first + 1 >= kBulkRows) {
        placeArrivals(first, last);
        return;
    }
    for (int row = first; row <= last; ++row)
        if (std::optional<THallSortKey> key = keyOf(row)) insertRow(row, std::move(*key));
}

// Many rows at once come in at the end of the list, then take their places
// in one change of the layout: a view lays the list out once, not per row.
void THallSortProxy::placeArrivals(int first, int last) {
    std::vector<std::pair<int, THallSortKey>> coming;
    coming.reserve(size_t(last - first + 1));
    for (int row = first; row <= last; ++row)
        if (std::optional<THallSortKey> key = keyOf(row)) coming.emplace_back(row, std::move(*key));
    if (coming.empty()) return;
    // With 100 placed rows, 64 arrivals first show as rows 100 to 163.
    const int at = tree_.size();
    beginInsertRows({}, at, at + int(coming.size()) - 1);
    for (const auto& each : coming) tail_.push_back(each.first);
    endInsertRows();

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<QPersistentModelIndex> sources;
    sources.reserve(persistent.size());
    for (const QModelIndex& index : persistent) sources << mapToSource(index);
    // The indexes above were mapped through the tail, so it can be emptied only now; from here on
    // the rows are found by their keys.
    tail_.clear();
    for (auto& [row, key] : coming) {
        const THallPlacedKey place = placed(key, row, nextSeq_++);
        QString& text = texts_[size_t(row)];
        text = std::move(key.text);
        tree_.insert(place, text);
        keys_[size_t(row)] = place;
    }
    QModelIndexList moved;
    moved.reserve(sources.size());
    for (const QPersistentModelIndex& source : std::as_const(sources)) moved << mapFromSource(source);
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Removal renumbers the source rows behind it, and both tables and the placed keys go by those
// numbers, so everything is rebuilt.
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

// A row may appear, vanish, stay or move. The searches and row numbers come first, then the
// announcement, then the changes to the text table, tree and slot.
void THallSortProxy::rowChanged(int sourceRow) {
    if (sourceRow < 0 || size_t(sourceRow) >= keys_.size()) return;
    std::optional<THallPlacedKey>& old = keys_[size_t(sourceRow)];
    std::optional<THallSortKey> now = keyOf(sourceRow);
    if (!old && !now) return;
    if (!old) {
        insertRow(sourceRow, std::move(*now));
        return;
    }
    QString& text = texts_[size_t(sourceRow)];
    // Each block is found once, and the blocks of the old and the new place
    // load together before they are searched and shifted.
    const size_t oldBlock = tree_.blockOf(*old, text);
    tree_.prefetchBlock(oldBlock);
    std::optional<THallPlacedKey> place;
    size_t newBlock = oldBlock;
    if (now) {
        // Keeping the arrival number keeps the row's turn among equal keys.
        const THallPlacedKey changed = placed(*now, sourceRow, old->seq);
        // The texts are compared only when one of the keys has one.
        const bool textChanged = (changed.hasText || old->hasText) && now->text != text;
        if (changed.rank != old->rank || textChanged) {
            place = changed;
            newBlock = tree_.blockOf(changed, now->text);
            if (newBlock != oldBlock) tree_.prefetchBlock(newBlock);
        }
    }
    const THallOrderedKeys::Spot from = tree_.spotIn(oldBlock, *old, text);
    const int fromRow = tree_.positionOf(from);
    if (!now) {
        beginRemoveRows({}, fromRow, fromRow);
        // The search needs the old text, so the text is cleared after it.
        tree_.erase(*old, text);
        old.reset();
        text.clear();
        endRemoveRows();
        return;
    }
    if (!place) {
        // The key is the same, but what the cells show may not be, so the whole row is reported.
        emit dataChanged(index(fromRow, 0), index(fromRow, columnCount() - 1));
        return;
    }
    const THallOrderedKeys::Spot to = tree_.spotIn(newBlock, *place, now->text);
    // The place among the other rows (the row itself not counted).
    const int toRow = tree_.positionOf(to) - (order_.before(*old, text, *place, now->text) ? 1 : 0);
    // If row 3 is to stand before row 7, the spot is 7, less 1 for the row itself, so it ends at 6
    // and the announced destination is 7. A spot of 4 gives row 3 again: no move.
    const bool moves = toRow != fromRow;
    // The destination counts rows before the move.
    if (moves) beginMoveRows({}, fromRow, fromRow, {}, toRow > fromRow ? toRow + 1 : toRow);
    // Both spots are found and the old key has been compared, so the old text is no longer needed.
    text = std::move(now->text);
    tree_.move(from, to, *place);
    old = place;
    if (moves) endMoveRows();
    // Sent after the move, with the row's new number.
    emit dataChanged(index(toRow, 0), index(toRow, columnCount() - 1));
}

QModelIndex THallSortProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || !sourceModel()) return {};
    const int row = sourceRowOf(proxyIndex.row());
    return row < 0 ? QModelIndex() : sourceModel()->index(row, proxyIndex.column());
}

// A source row that is not shown maps to an invalid index.
QModelIndex THallSortProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    const int row = proxyRowOf(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

void THallSortProxy::prefetchSourceRow(int sourceRow) const {
    if (sourceRow >= 0 && size_t(sourceRow) < keys_.size()) __builtin_prefetch(&keys_[size_t(sourceRow)]);
}

int THallSortProxy::proxyRowOf(int sourceRow) const {
    if (sourceRow < 0 || size_t(sourceRow) >= keys_.size()) return -1;
    // A row without a key is either left out or still waiting in the tail, which is ascending and
    // can be searched by halves.
    if (!keys_[size_t(sourceRow)]) {
        const auto it = std::lower_bound(tail_.begin(), tail_.end(), sourceRow);
        return it != tail_.end() && *it == sourceRow ? tree_.size() + int(it - tail_.begin()) : -1;
    }
    return tree_.rank(*keys_[size_t(sourceRow)], texts_[size_t(sourceRow)]);
}

int THallSortProxy::sourceRowOf(int proxyRow) const {
    if (proxyRow < 0) return -1;
    // Rows past the placed ones come from the tail. With 100 placed rows, row 103 is entry 3 of
    // it.
    if (proxyRow >= tree_.size()) {
        const size_t inTail = size_t(proxyRow - tree_.size());
        return inTail < tail_.size() ? tail_[inTail] : -1;
    }
    return tree_.at(proxyRow).sourceRow;
}

QModelIndex THallSortProxy::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    // An index carries just row and column, so what it refers to is looked up in the current order
    // when it is mapped.
    return createIndex(row, column);
}

QModelIndex THallSortProxy::parent(const QModelIndex&) const { return {}; }

int THallSortProxy::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tree_.size() + int(tail_.size());
}

int THallSortProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool THallSortProxy::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && rowCount() > 0; }

Qt::ItemFlags THallSortProxy::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The source's own flags are not consulted.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
