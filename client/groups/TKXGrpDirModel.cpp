/*
 * The model stores only group ids in row order and looks the record up in the directory at each
 * read. A changed record therefore needs just a repaint signal, and a row whose group has gone
 * still shows its id. The proxy orders rows by the plain numbers that data gives under
 * Qt::UserRole, and sortBy collects these before it starts the sort.
 */
#include "TKXGrpDirModel.h"

namespace {

// Honour is held as text. "1200" gives 1200, while a missing group or text such as "12a" gives 0.
qint64 honourOf(const KXUsGrp_GrpInfo* g) {
    bool ok = false;
    const qint64 v = g ? g->zkgrp_Honor_Ct.toLongLong(&ok) : 0;
    return ok ? v : 0;
}

}  // namespace

TKXGrpDirModel::TKXGrpDirModel(const TKXZKGroupListMng& dir, QList<QImage> logos, QObject* parent)
    : QAbstractTableModel(parent), dir_(dir), logos_(std::move(logos)) {}

void TKXGrpDirModel::setGroups(const std::vector<const KXUsGrp_GrpInfo*>& groups) {
    beginResetModel();
    ids_.clear();
    rowOf_.clear();
    ids_.reserve(groups.size());
    for (const KXUsGrp_GrpInfo* g : groups) {
        // Skips nulls and repeated ids, so each id has one row and rowOf_ and ids_ stay in step.
        if (!g || rowOf_.count(g->zkgrp_id)) continue;
        rowOf_.emplace(g->zkgrp_id, int(ids_.size()));
        ids_.push_back(g->zkgrp_id);
    }
    endResetModel();
}

void TKXGrpDirModel::updateGroup(qint32 gid) {
    const auto found = rowOf_.find(gid);
    if (found == rowOf_.end()) return;
    emit dataChanged(index(found->second, 0), index(found->second, kColumns - 1));
}

int TKXGrpDirModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ids_.size()); }

int TKXGrpDirModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

// A row out of range gives id 0 instead of reading past the vector.
qint32 TKXGrpDirModel::groupIdAt(int row) const { return row >= 0 && row < int(ids_.size()) ? ids_[size_t(row)] : 0; }

const KXUsGrp_GrpInfo* TKXGrpDirModel::groupAt(int row) const { return dir_.get_GroupInfo(groupIdAt(row)); }

QVariant TKXGrpDirModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const qint32 gid = groupIdAt(index.row());
    const KXUsGrp_GrpInfo* g = dir_.get_GroupInfo(gid);
    if (role == Qt::TextAlignmentRole)
        return index.column() == kId ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    // Numbers for sorting: as display text, "10" would come before "9".
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case kId: return gid;
        case kMembers: return g ? g->zkgrp_usercount : 0;
        case kHonour: return honourOf(g);
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == kLogo && g) {
        // Logo numbers count from 1 and must name a picture held.
        if (g->zkgrp_imgidx >= 1 && g->zkgrp_imgidx <= logos_.size()) return logos_[g->zkgrp_imgidx - 1];
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case kId: return QString::number(gid);
    case kName: return g ? g->zkgrp_name : QString();
    case kMembers: return g ? QString::number(g->zkgrp_usercount) : QString();
    case kHonour: return g ? g->zkgrp_Honor_Ct : QString();
    case kCreator: return g ? g->zkgrp_crtusname : QString();
    default: return {};
    }
}

QVariant TKXGrpDirModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A section without a caption falls back to the base class, which shows its number.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers_[section];
}

void TKXGrpDirSortProxy::sortBy(int column) {
    cmp_srt = column;
    if (rowCount() > 2) {
        const int rows = sourceModel()->rowCount();
        keys_.resize(size_t(rows));
        for (int r = 0; r < rows; ++r) keys_[size_t(r)] = keysOf(r);
        // sort does nothing when column and order are unchanged, and they are the same at each
        // call, so the old order must be dropped first.
        invalidate();
        sort(0, Qt::AscendingOrder);
        rowCount();  // the new order is built here, while the keys are held
        keys_.clear();
    }
}

TKXGrpDirSortProxy::Keys TKXGrpDirSortProxy::keysOf(int row) const {
    const auto value = [this, row](int column) {
        return sourceModel()->index(row, column).data(Qt::UserRole).toLongLong();
    };
    return {value(TKXGrpDirModel::kId), value(TKXGrpDirModel::kHonour), value(TKXGrpDirModel::kMembers)};
}

bool TKXGrpDirSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto keys = [this](const QModelIndex& at) {
        const size_t row = size_t(at.row());
        // Outside sortBy the keys are empty, for instance when a changed row makes the proxy sort
        // again, and the model is read instead.
        return row < keys_.size() ? keys_[row] : keysOf(at.row());
    };
    // The names follow the order in which keysOf fills the array: id, honour, members.
    const auto [lid, lh, lm] = keys(left);
    const auto [rid, rh, rm] = keys(right);
    if (cmp_srt == TKXGrpDirModel::kId) return lid < rid;
    if (cmp_srt == TKXGrpDirModel::kHonour) return lh > rh;
    // 30 members with honour 5 come before 20 with honour 900; between two groups of 30, honour
    // 900 comes before 5.
    if (lm != rm) return lm > rm;
    if (lh != rh) return lh > rh;
    return lid < rid;
}
