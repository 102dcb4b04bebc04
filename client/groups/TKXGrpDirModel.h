#pragma once

// The directory of all groups as a table model keyed by group id, and the
// order the group dialog sorts it in. A changed group updates its own row.

#include "client/social/TKXZKGroupListMng.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QSortFilterProxyModel>

#include <array>
#include <unordered_map>
#include <vector>

class TKXGrpDirModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns: 0 empty, 1 id, 2 name, 3 logo, 4 members, 5 honour, 6 creator.
    enum Column { kBlank, kId, kName, kLogo, kMembers, kHonour, kCreator, kColumns };

    TKXGrpDirModel(const TKXZKGroupListMng& dir, QList<QImage> logos, QObject* parent = nullptr);

    // Rows for the given groups, in their order.
    void setGroups(const std::vector<const KXUsGrp_GrpInfo*>& groups);
    // The row of that group shows the directory's record anew.
    void updateGroup(qint32 gid);
    void setHeaders(const QStringList& captions) { headers_ = captions; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    qint32 groupIdAt(int row) const;
    // Null when the group left the directory meanwhile.
    const KXUsGrp_GrpInfo* groupAt(int row) const;

private:
    const TKXZKGroupListMng& dir_;
    QList<QImage> logos_;
    QStringList headers_;
    std::vector<qint32> ids_;
    std::unordered_map<qint32, int> rowOf_;
};

// The order of the directory by the chosen column: the id column ascending;
// the honour column descending; any other column by member count
// descending, then honour descending, then id ascending.
class TKXGrpDirSortProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // The column chosen; sorting happens only with more than two rows.
    void sortBy(int column);
    int cmp_srt = TKXGrpDirModel::kHonour;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Id, honour and member count of a source row, as the model gives them.
    using Keys = std::array<qint64, 3>;
    Keys keysOf(int row) const;
    // Each source row's keys, read once for the sort sortBy makes and
    // dropped after it; other sorts read the model.
    std::vector<Keys> keys_;
};
