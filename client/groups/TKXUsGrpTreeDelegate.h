#pragma once

// Draws the member tree's branch rows as the group page shows them: an open
// folder while a branch with members is expanded, a closed one otherwise,
// and the branch's game-kind image after its name.

#include <QImage>
#include <QStyledItemDelegate>

class QTreeView;

class TKXUsGrpTreeDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The model gives a branch's game-kind image index under this role.
    static constexpr int kGameImageRole = Qt::UserRole + 1;
    static constexpr int kFolderOpen = 1;

    TKXUsGrpTreeDelegate(QTreeView& view, QList<QImage> images);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTreeView& view_;
    QList<QImage> images_;
};
