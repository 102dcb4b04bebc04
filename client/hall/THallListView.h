#pragma once

#include <QTreeView>

// A report-style list view of a long flat list. A changed row that is not
// on screen needs no repaint, so the view does not look for it among all
// rows.
class THallListView : public QTreeView {
    Q_OBJECT
public:
    explicit THallListView(QWidget* parent = nullptr);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};
