#pragma once

// The member tree of the own group as an item model: branches as roots,
// members as their children, in the order the group keeps. It follows the
// group's changes row by row.

#include "client/social/TKXUserGroup.h"

#include <QAbstractItemModel>
#include <QImage>

namespace platform {
class LanguageTexts;
}

class TKXUsGrpTreeModel final : public QAbstractItemModel, public TKXUserGroupView {
    Q_OBJECT
public:
    // images: the tree image list (folders, game kinds, member images).
    TKXUsGrpTreeModel(TKXUserGroup& group, const platform::LanguageTexts& lang, QList<QImage> images,
                      QObject* parent = nullptr);
    ~TKXUsGrpTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;

    // The member of a child row, the branch of a root row; null otherwise.
    const KXUsGrp_GUser* userAt(const QModelIndex& index) const;
    const KXUsGrp_GUnit* unitAt(const QModelIndex& index) const;
    QModelIndex indexOfUser(const QString& usid) const;

    // ---- TKXUserGroupView
    void grp_AboutToReset() override { beginResetModel(); }
    void grp_Reset() override { endResetModel(); }
    void grp_AboutToInsert(int parentRow, int row) override;
    void grp_Inserted() override;
    void grp_AboutToRemove(int parentRow, int row) override;
    void grp_Removed() override;
    void grp_Changed(int parentRow, int row) override;
    void grp_Repaint() override;

private:
    QModelIndex parentIndex(int parentRow) const;
    QImage image(int idx) const;

    TKXUserGroup& group_;
    const platform::LanguageTexts& lang_;
    QList<QImage> images_;
};
