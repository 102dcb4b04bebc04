/*
 * Derives the page and list widths from the dialog's width and wraps row selection for tree views
 * that sit directly on a QStandardItemModel.
 */
#pragma once

// Layout constants and list-view helpers shared by the contest dialog's pages.

#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QString>
#include <QTreeView>

namespace grpjncnt {

inline constexpr int kClientW = 680;
inline constexpr int kClientH = 510;
inline constexpr int kLeftW = 128;
inline constexpr int kPageW = kClientW - kLeftW;
// 680 - 128 gives a page of 552, and 16 less leaves 536 for the list.
inline constexpr int kBchListW = kPageW - 16;
inline constexpr int kMemberListW = 220;
inline constexpr int kIdRole = Qt::UserRole + 1;
inline const QString kMaroon = QStringLiteral("color: #800000;");
inline const QString kBlue = QStringLiteral("color: #0000ff;");
inline const QString kBoldBlue = QStringLiteral("color: #0000ff; font-weight: bold;");
inline const QString kBoldMaroon = QStringLiteral("color: #800000; font-weight: bold;");

// The cast is unchecked: a list on a proxy or another model must not be passed.
inline QStandardItemModel& modelOf(const QTreeView& list) { return *static_cast<QStandardItemModel*>(list.model()); }

inline int selectedRow(const QTreeView& list) {
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    // Gives -1 when nothing is selected, so test it before using it as a row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

inline void clearSelection(QTreeView& list) {
    // Keeps handlers of the selection signals from running; selectRow does let them run.
    const QSignalBlocker block(list.selectionModel());
    list.selectionModel()->clearSelection();
}

inline void selectRow(QTreeView& list, int row) {
    list.selectionModel()->select(list.model()->index(row, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace grpjncnt
