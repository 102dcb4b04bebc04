/*
 * Keeps a room's user table as per-row copies of user records and shows it through a sorting
 * proxy. Rows are found by a linear search for the user id, so adding a listed user refreshes his
 * row instead of making a second one. Cell texts come from the row's copy, while the proxy ranks
 * and colours rows by the records it looks up through the host, so the two can differ until the
 * row is updated. resort takes one copy of the room's order and compares with it throughout;
 * colours ask for the order afresh.
 */
#include "TKXRoomUserList.h"

#include "TKXGoFrameHost.h"

#include "client/model/TKXGoUserInfo.h"
#include "platform/TextSafety.h"

TKXRoomUserModel::TKXRoomUserModel(const TKXGoFrameHost& host, qint32 chessType, QObject* parent)
    : QAbstractTableModel(parent), host_(host), chessType_(chessType) {
    // One empty caption per column from the start, so that setCaption can index the list without
    // growing it.
    for (int c = 0; c < ColumnCount; ++c) captions_ << QString();
}

TKXRoomUserModel::~TKXRoomUserModel() = default;

// A table has no child rows: for a valid parent the count must be 0, else a tree view would look
// for children under each row.
int TKXRoomUserModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TKXRoomUserModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TKXRoomUserModel::text(const TKXGoUserInfo& user, int column) const {
    switch (column) {
    case NickColumn: return user.user_nickname;
    case LevelColumn: return user.get_UsLevelStr_InLstVw(chessType_);
    case WinsColumn:
    case LossesColumn: {
        // One call yields both texts, so the two columns share this case and pick their half
        // afterwards.
        QString wins, losses;
        user.dget_WinLossStr_InLstVw(chessType_, wins, losses);
        return column == WinsColumn ? wins : losses;
    }
    case IdColumn: return user.user_id;
    default: return {};
    }
}

QVariant TKXRoomUserModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which userAt gives null, so this one check covers it along
    // with rows past the end.
    const TKXGoUserInfo* user = userAt(index.row());
    if (!user || index.column() < 0 || index.column() >= ColumnCount) return {};
    switch (role) {
    case Qt::DisplayRole: return text(*user, index.column());
    // Qt draws a tool tip as rich text when the string looks like markup, so the cell's text goes
    // through plainToolTip first.
    case Qt::ToolTipRole: return platform::plainToolTip(text(*user, index.column()).toString());
    case Qt::DecorationRole:
        if (index.column() == NickColumn) return host_.listIcon(rows_[size_t(index.row())].icon);
        if (index.column() == LevelColumn) return host_.listIcon(user->usicon_GetListVWIconIdx());
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == WinsColumn || index.column() == LossesColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant TKXRoomUserModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // value() gives an empty string for a section outside the list, where operator[] would assert.
    return captions_.value(section);
}

void TKXRoomUserModel::setCaption(int column, const QString& caption) {
    if (column < 0 || column >= ColumnCount || captions_[column] == caption) return;
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void TKXRoomUserModel::setChessType(qint32 chessType) {
    if (chessType_ == chessType) return;
    chessType_ = chessType;
    // The level, win and loss texts depend on the chess type, so every row is reported as changed.
    // An empty list has no valid corner indexes to report.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, ColumnCount - 1));
}

int TKXRoomUserModel::addUser(const TKXGoUserInfo& user) {
    const int existing = rowOf(user.user_id);
    if (existing >= 0) {
        updateUser(user);
        return existing;
    }
    const int row = int(rows_.size());
    // The range is inclusive and must be announced before the vector grows: with 5 rows the new
    // one is 5, first and last alike.
    beginInsertRows({}, row, row);
    rows_.push_back(Row{std::make_unique<TKXGoUserInfo>(&user), -1});
    endInsertRows();
    return row;
}

bool TKXRoomUserModel::updateUser(const TKXGoUserInfo& user) {
    const int row = rowOf(user.user_id);
    if (row < 0) return false;
    // The record is updated in place, so a pointer got from userAt stays good and the row keeps
    // its icon.
    rows_[size_t(row)].user->update_User(&user);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    return true;
}

bool TKXRoomUserModel::removeUser(const QString& usid) {
    const int row = rowOf(usid);
    if (row < 0) return false;
    beginRemoveRows({}, row, row);
    // Later rows move up by one (removing row 2 makes row 3 the new row 2), so row numbers kept
    // from before no longer fit. The erased row's record is destroyed with it.
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    return true;
}

void TKXRoomUserModel::clearUsers() {
    // A reset also fits an empty list, for which a removal range would run from 0 to -1.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int TKXRoomUserModel::rowOf(const QString& usid) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].user->user_id == usid) return int(i);
    return -1;
}

QString TKXRoomUserModel::userIdAt(int row) const {
    const TKXGoUserInfo* user = userAt(row);
    return user ? user->user_id : QString();
}

// The pointer belongs to the model and ends with its row; null for a row out of range.
const TKXGoUserInfo* TKXRoomUserModel::userAt(int row) const {
    return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].user.get() : nullptr;
}

void TKXRoomUserModel::setRowIcon(int row, qint32 icon) {
    // An unchanged icon sends no signal, so a pass over all rows repaints just those that differ.
    if (row < 0 || size_t(row) >= rows_.size() || rows_[size_t(row)].icon == icon) return;
    rows_[size_t(row)].icon = icon;
    emit dataChanged(index(row, NickColumn), index(row, NickColumn), {Qt::DecorationRole});
}

qint32 TKXRoomUserModel::rowIcon(int row) const {
    return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].icon : -1;
}

// ---- Sorting

TKXRoomUserSortProxy::TKXRoomUserSortProxy(const TKXGoFrameHost& host, std::function<TKXRoomUserOrder()> order,
                                           QObject* parent)
    : QSortFilterProxyModel(parent), host_(host), order_(std::move(order)) {
    // Icon and record changes must not move rows by themselves; the order changes when resort is
    // called.
    setDynamicSortFilter(false);
}

void TKXRoomUserSortProxy::resort() {
    current_ = order_();
    invalidate();
    // lessThan ignores the column given here, and the direction is already part of the order,
    // hence the fixed ascending sort.
    sort(TKXRoomUserModel::NickColumn, Qt::AscendingOrder);
}

// Takes just the id from the model's copy and resolves it to a live record. Null when the id is
// empty or the host has no such user; compare and cellColour both accept that.
const TKXGoUserInfo* TKXRoomUserSortProxy::rowUser(int sourceRow) const {
    const auto* model = qobject_cast<const TKXRoomUserModel*>(sourceModel());
    if (!model) return nullptr;
    const QString usid = model->userIdAt(sourceRow);
    if (usid.isEmpty()) return nullptr;
    const TKXGoUserInfo* self = host_.selfUser();
    return self && self->user_id == usid ? self : host_.get_UserInfo_InAll(usid);
}

bool TKXRoomUserSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return current_.compare(rowUser(left.row()), rowUser(right.row())) < 0;
}

QVariant TKXRoomUserSortProxy::data(const QModelIndex& index, int role) const {
    if (role == Qt::ForegroundRole && index.isValid()) {
        // The index is the proxy's, so it is mapped back before the user is looked up. Without a
        // colour of its own the cell falls through to the base class.
        if (const auto colour = order_().cellColour(rowUser(mapToSource(index).row()), index.column())) return *colour;
    }
    return QSortFilterProxyModel::data(index, role);
}

QStringList TKXRoomUserSortProxy::shownUserIds() const {
    QStringList ids;
    for (int row = 0; row < rowCount(); ++row) ids << index(row, TKXRoomUserModel::IdColumn).data().toString();
    return ids;
}
