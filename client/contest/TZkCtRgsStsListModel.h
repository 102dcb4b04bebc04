#pragma once

// The hall's registration status list: one row per entry of the latest whole
// report and of every single report after it, most registrations first. The
// entries themselves are kept by the status store the rows point into.

#include "TZkCtRgsStsInfoLstMng.h"

#include <QAbstractTableModel>
#include <QHash>

#include <vector>

// The note that a personal score contest lacks one registration (its level
// and game named); empty for any other entry.
QString get_RsgLimitOneStr(const TZkCtRgsStsInfo& entry);

class TZkCtRgsStsListModel final : public QAbstractTableModel {
public:
    // inArea: the contest tab's captions and widths, else the short ones.
    TZkCtRgsStsListModel(const TZkCtRgsStsInfoLstMng& entries, bool inArea, QObject* parent = nullptr);

    // A whole report (stored already): its entries are the rows. An empty
    // report leaves the rows as they are.
    void add_RgsInfo(const std::vector<TZkCtRgsStsInfo>& rgslst);
    // One stored entry: its row is rewritten in place or appended; sorted when asked.
    void add_RgsInfo_One(qint32 id, bool sort);
    // No rows (the store was emptied).
    void del_all();
    qint32 idAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void sortRows();
    QString cell(const TZkCtRgsStsInfo& entry, int column) const;

    const TZkCtRgsStsInfoLstMng& entries_;
    const bool inArea_;
    std::vector<qint32> ids_;
    // Row of each registration id.
    QHash<qint32, int> rows_;
};
