#include "TZkCtRgsStsListModel.h"

#include "CKXZKContestOBJ.h"
#include "TKXZKCntListModels.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"

#include <algorithm>
#include <iterator>

using platform::model::langText;
using platform::model::langTexts;

namespace {

constexpr const char* kColumns[] = {nullptr,
                                    "ZKCNT_LVCLM_CNTTP",
                                    "ZKCNT_LVCLM_CHSTP",
                                    "ZKCNT_LVCLM_LEVEL",
                                    "ZKCNT_LVCLM_BERGSCAP",
                                    "ZKCNT_LVCLM_BECTSTNEED"};
constexpr int kAreaWidths[] = {1, 218, 40, 50, 80, 80};
constexpr int kHallWidths[] = {1, 118, 54, 56, 64, 60};
constexpr int kGameColumn = 2;
// Icons of the games beyond the three first ones; any other game shows the last.
constexpr qint32 kLastGameIcon = 30;

QString levelText(qint32 level) {
    if (level > TZkCtRgsStsInfoLstMng::kPersonalLevels) return get_CntLevelStrByCode(langTexts(), level);
    return get_CntUnitLevText(level);
}

}  // namespace

QString get_RsgLimitOneStr(const TZkCtRgsStsInfo& entry) {
    const auto split = TZkCtRgsStsInfoLstMng::gameAndLevel(entry.rgs_id);
    if (!split || split->second < 1 || split->second > TZkCtRgsStsInfoLstMng::kPersonalLevels) return {};
    if (qint64(entry.rgs_rstct) - entry.rgs_nowct != 1) return {};
    return langTexts()
        .text(QStringLiteral("ZKCNT_MSG_PSRGSNOTE"))
        .replace(QStringLiteral("%2%"), levelText(split->second))
        .replace(QStringLiteral("%1%"), get_ChessTypeCaption(split->first, true));
}

TZkCtRgsStsListModel::TZkCtRgsStsListModel(const TZkCtRgsStsInfoLstMng& entries, bool inArea, QObject* parent)
    : QAbstractTableModel(parent), entries_(entries), inArea_(inArea) {}

void TZkCtRgsStsListModel::add_RgsInfo(const std::vector<TZkCtRgsStsInfo>& rgslst) {
    if (rgslst.empty()) return;
    beginResetModel();
    ids_.clear();
    rows_.clear();
    for (const TZkCtRgsStsInfo& entry : rgslst) {
        if (rows_.contains(entry.rgs_id)) continue;
        rows_.insert(entry.rgs_id, int(ids_.size()));
        ids_.push_back(entry.rgs_id);
    }
    endResetModel();
    if (ids_.size() > 2) sortRows();
}

void TZkCtRgsStsListModel::add_RgsInfo_One(qint32 id, bool sort) {
    if (!entries_.get_rgsif(id)) return;
    if (const auto found = rows_.constFind(id); found != rows_.constEnd()) {
        emit dataChanged(index(*found, 0), index(*found, columnCount() - 1));
    } else {
        const int row = int(ids_.size());
        beginInsertRows({}, row, row);
        ids_.push_back(id);
        rows_.insert(id, row);
        endInsertRows();
    }
    if (sort && ids_.size() > 2) sortRows();
}

// Most registrations first; equal counts by ascending id.
void TZkCtRgsStsListModel::sortRows() {
    emit layoutAboutToBeChanged();
    const auto count = [this](qint32 id) {
        const TZkCtRgsStsInfo* entry = entries_.get_rgsif(id);
        return entry ? entry->rgs_nowct : 0;
    };
    std::stable_sort(ids_.begin(), ids_.end(), [&](qint32 a, qint32 b) {
        const qint32 ca = count(a);
        const qint32 cb = count(b);
        return ca != cb ? ca > cb : a < b;
    });
    rows_.clear();
    for (int row = 0; row < int(ids_.size()); ++row) rows_.insert(ids_[size_t(row)], row);
    emit layoutChanged();
}

void TZkCtRgsStsListModel::del_all() {
    beginResetModel();
    ids_.clear();
    rows_.clear();
    endResetModel();
}

qint32 TZkCtRgsStsListModel::idAt(int row) const { return row >= 0 && row < rowCount() ? ids_[size_t(row)] : -1; }

int TZkCtRgsStsListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ids_.size()); }

int TZkCtRgsStsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kColumns));
}

QString TZkCtRgsStsListModel::cell(const TZkCtRgsStsInfo& entry, int column) const {
    const auto split = TZkCtRgsStsInfoLstMng::gameAndLevel(entry.rgs_id);
    const qint32 level = split ? split->second : 0;
    switch (column) {
    case 1: {
        if (!split) return {};
        const QString kind = QString::number(get_CntTypeBySeqCode(level));
        return inArea_ ? get_CntTypeStrByType(langTexts(), kind) : get_CntTypeCapByType(langTexts(), kind);
    }
    case 3: return split ? levelText(level) : QString();
    case 4: return QString::number(entry.rgs_nowct);
    case 5: return QString::number(entry.rgs_rstct);
    default: return {};
    }
}

QVariant TZkCtRgsStsListModel::data(const QModelIndex& index, int role) const {
    const TZkCtRgsStsInfo* entry = entries_.get_rgsif(idAt(index.row()));
    if (!entry || index.column() < 0 || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole: return cell(*entry, index.column());
    case TKXZKListRole::Icon: {
        if (index.column() != kGameColumn) return {};
        const auto split = TZkCtRgsStsInfoLstMng::gameAndLevel(entry->rgs_id);
        const qint32 icon = get_ChessTypeIconIdx(split ? split->first : 0);
        return icon >= 0 ? icon : kLastGameIcon;
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    // Even rows RGB (238, 253, 243), odd rows RGB (255, 240, 240).
    case TKXZKListRole::Background: return index.row() % 2 == 0 ? 0x00F3FDEE : 0x00F0F0FF;
    default: return {};
    }
}

QVariant TZkCtRgsStsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole: return kColumns[section] ? langTexts().text(QLatin1String(kColumns[section])) : QString();
    case TKXZKListRole::Width: return (inArea_ ? kAreaWidths : kHallWidths)[section];
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}
