#pragma once

#include <QTreeView>

// A report-style list view of a long flat list. A changed row that is not
// on screen needs no repaint, so the view does not look for it among all
// rows; a row that moves to another place only repaints what is on screen,
// without laying out every row again.
class THallListView : public QTreeView {
    Q_OBJECT
public:
    explicit THallListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    void listRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination, int row);
    // True when a row from first to last (top-level rows) may be on screen.
    bool showsAnyOf(int first, int last) const;

    QMetaObject::Connection moved_;
};
