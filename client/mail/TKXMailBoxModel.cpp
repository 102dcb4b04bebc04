/*
 * Keeps a deque of mail ids in row order and a separate set of ticked ids, and fetches the mail
 * record from the store whenever a cell is read. Views read through data(), which finds the record
 * with mailAt() and its texts with cells(). Because ticks are stored by id, they follow a mail
 * that moves to another row. Changes to the id list are bracketed by the model's begin and end
 * calls so that attached views stay in step. The store is held by reference and must outlive the
 * model, and a changed record shows reliably only after rowChanged().
 */
#include "TKXMailBoxModel.h"

#include "platform/TextSafety.h"

#include <algorithm>

TKXMailBoxModel::TKXMailBoxModel(const TKXUsMailMng& store, qint32 maildir, QStringList headers, QImage readIcon,
                                 QImage unreadIcon, QObject* parent)
    : QAbstractTableModel(parent),
      store_(store),
      maildir_(maildir),
      headers_(std::move(headers)),
      readIcon_(std::move(readIcon)),
      unreadIcon_(std::move(unreadIcon)) {}

// The table is flat, so a valid parent, meaning a cell, has no rows or columns below it.
int TKXMailBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ids_.size()); }

int TKXMailBoxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size());
}

// The row is checked before ids_ is indexed; callers must test for null, which data() shows as a
// blank cell.
const TKXUsMailInfo* TKXMailBoxModel::mailAt(int row) const {
    return row >= 0 && row < int(ids_.size()) ? store_.get_Mail(maildir_, ids_[size_t(row)]) : nullptr;
}

QStringList TKXMailBoxModel::cells(const TKXUsMailInfo& m) const {
    // Column 0 stays empty because it carries the tick box and icon. The order here must match the
    // headers given to the constructor.
    switch (maildir_) {
    case kMailSys: return {QString(), m.mail_title, m.mail_datetm};
    case kMailSnd: return {QString(), m.rcus_nk, m.mail_title, m.mail_datetm};
    case kMailRpt: return {QString(), m.sdus_nk, m.rcus_nk, m.mail_title, m.mail_datetm};
    default: return {QString(), m.sdus_nk, m.mail_title, m.mail_datetm};
    }
}

QVariant TKXMailBoxModel::data(const QModelIndex& index, int role) const {
    const TKXUsMailInfo* mail = index.isValid() ? mailAt(index.row()) : nullptr;
    if (!mail) return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QStringList c = cells(*mail);
        return index.column() < c.size() ? c[index.column()] : QString();
    }
    case Qt::CheckStateRole:
        // The other columns return an empty value, which makes views draw no tick box there.
        if (index.column() == 0) return ticked_.contains(mail->mail_id) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (index.column() == 0) return mail->is_readed ? readIcon_ : unreadIcon_;
        return {};
    case Qt::FontRole: {
        QFont f;
        f.setBold(!mail->is_readed);
        return f;
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant() : platform::plainToolTip(data(index, Qt::DisplayRole).toString());
    default: return {};
    }
}

bool TKXMailBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != 0 || !mailAt(index.row())) return false;
    const QString& id = ids_[size_t(index.row())];
    // A partially checked value counts as unticked.
    if (value.toInt() == Qt::Checked)
        ticked_.insert(id);
    else
        ticked_.remove(id);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant TKXMailBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags TKXMailBoxModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

// Ids already present are not filtered out. With 50 rows and 20 new ids, rows 50 to 69 are
// announced.
void TKXMailBoxModel::appendIds(const std::deque<QString>& ids) {
    if (ids.empty()) return;
    const int first = int(ids_.size());
    beginInsertRows({}, first, first + int(ids.size()) - 1);
    ids_.insert(ids_.end(), ids.begin(), ids.end());
    endInsertRows();
}

void TKXMailBoxModel::appendMails(const QList<const TKXUsMailInfo*>& mails) {
    std::deque<QString> ids;
    for (const TKXUsMailInfo* m : mails)
        if (m) ids.push_back(m->mail_id);
    appendIds(ids);
}

// An id already listed is moved, not duplicated, and its tick survives because ticked_ is not
// touched.
void TKXMailBoxModel::insertTop(const QString& id) {
    const int old = rowOf(id);
    if (old >= 0) {
        beginRemoveRows({}, old, old);
        ids_.erase(ids_.begin() + old);
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    ids_.push_front(id);
    endInsertRows();
}

void TKXMailBoxModel::removeIds(const QSet<QString>* ids) {
    // The ids may be scattered over many rows, so one reset replaces many row removals; attached
    // views lose their selection.
    beginResetModel();
    if (ids) {
        ids_.erase(std::remove_if(ids_.begin(), ids_.end(), [ids](const QString& id) { return ids->contains(id); }),
                   ids_.end());
        // Without this, a removed mail that is added again would come back ticked.
        ticked_.subtract(*ids);
    } else {
        ids_.clear();
        ticked_.clear();
    }
    endResetModel();
}

int TKXMailBoxModel::rowOf(const QString& id) const {
    const auto at = std::find(ids_.begin(), ids_.end(), id);
    return at == ids_.end() ? -1 : int(at - ids_.begin());
}

QStringList TKXMailBoxModel::tickedIds() const {
    QStringList out;
    // The set has no order, so the rows are walked instead.
    if (ticked_.isEmpty()) return out;
    for (const QString& id : ids_)
        if (ticked_.contains(id)) out << id;
    return out;
}

void TKXMailBoxModel::tickAll(bool ticked) {
    if (ticked)
        ticked_ = QSet<QString>(ids_.begin(), ids_.end());
    else
        ticked_.clear();
    // An empty box has no valid first or last index to announce.
    if (!ids_.empty()) emit dataChanged(index(0, 0), index(int(ids_.size()) - 1, 0), {Qt::CheckStateRole});
}

void TKXMailBoxModel::rowChanged(const QString& id) {
    const int row = rowOf(id);
    // Reading a mail alters both icon and font, so the whole row is announced; an unknown id is
    // ignored.
    if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}
