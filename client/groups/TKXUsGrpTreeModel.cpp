/*
 * Serves the tree straight from group_ without keeping a copy of its branches or members. A child
 * index carries its branch's id instead of the branch's row, so the parent row is looked up afresh
 * whenever it is needed. The group announces its changes through the grp_ methods, which turn them
 * into the begin, end and dataChanged calls that Qt views rely on.
 */
#include "TKXUsGrpTreeModel.h"

#include "TKXUsGrpTreeDelegate.h"

#include "platform/LanguageTexts.h"

#include <QPixmap>

namespace {

// A child row's internal id is its branch id + 1; a root row's is 0.
constexpr quintptr kRoot = 0;

}  // namespace

TKXUsGrpTreeModel::TKXUsGrpTreeModel(TKXUserGroup& group, const platform::LanguageTexts& lang, QList<QImage> images,
                                     QObject* parent)
    : QAbstractItemModel(parent), group_(group), lang_(lang), images_(std::move(images)) {
    group_.bindView(this);
}

// The group is called here, so it must outlive the model.
TKXUsGrpTreeModel::~TKXUsGrpTreeModel() { group_.bindView(nullptr); }

// Branches are the only rows with children, and column 0 is the only column. A member of branch 4
// gets the internal id 5. A negative branch id is refused, since -1 would become 0 and make the
// member look like a root row.
QModelIndex TKXUsGrpTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    if (!parent.isValid()) return row < group_.unitNodeCount() ? createIndex(row, 0, kRoot) : QModelIndex();
    if (parent.internalId() != kRoot) return {};
    const KXUsGrp_GUnit* unit = group_.unitAtRow(parent.row());
    if (!unit || row >= group_.userNodeCount(parent.row()) || unit->gunit_id < 0) return {};
    return createIndex(row, 0, quintptr(unit->gunit_id) + 1);
}

// Undoes the + 1 of index() and asks for the branch's present row; an id that is no longer found
// gives an invalid index.
QModelIndex TKXUsGrpTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kRoot) return {};
    const int row = group_.unitRowOf(qint32(child.internalId() - 1));
    return row < 0 ? QModelIndex() : createIndex(row, 0, kRoot);
}

int TKXUsGrpTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return group_.unitNodeCount();
    if (parent.internalId() != kRoot) return 0;
    return group_.userNodeCount(parent.row());
}

const KXUsGrp_GUnit* TKXUsGrpTreeModel::unitAt(const QModelIndex& index) const {
    return index.isValid() && index.internalId() == kRoot ? group_.unitAtRow(index.row()) : nullptr;
}

const KXUsGrp_GUser* TKXUsGrpTreeModel::userAt(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kRoot) return nullptr;
    const int unitrow = group_.unitRowOf(qint32(index.internalId() - 1));
    return group_.userAtRow(unitrow, index.row());
}

QModelIndex TKXUsGrpTreeModel::indexOfUser(const QString& usid) const {
    int unitrow = -1;
    const int row = group_.userRowOf(usid, &unitrow);
    return row < 0 || unitrow < 0 ? QModelIndex() : index(row, 0, index(unitrow, 0));
}

QImage TKXUsGrpTreeModel::image(int idx) const { return idx >= 0 && idx < images_.size() ? images_[idx] : QImage(); }

QVariant TKXUsGrpTreeModel::data(const QModelIndex& index, int role) const {
    // Members are tried first. The empty value for their other roles also keeps the delegate from
    // drawing a game image on them.
    if (const KXUsGrp_GUser* user = userAt(index)) {
        if (role == Qt::DisplayRole) return user->guser_name;
        if (role == Qt::DecorationRole) return image(user->get_UsImgIdx());
        if (role == Qt::UserRole) return user->guser_id;
        return {};
    }
    const KXUsGrp_GUnit* unit = unitAt(index);
    if (!unit) return {};
    if (role == Qt::DisplayRole) {
        // Branch 0 shows its bare name, without a level, and gives no game image below.
        if (unit->gunit_id == 0) return unit->gunit_name;
        return unit->gunit_name + QStringLiteral(" 【 ") + unit->get_BchLevelString(lang_) + QStringLiteral(" 】");
    }
    // The folder; the group page's delegate opens it while the branch is expanded.
    if (role == Qt::DecorationRole) return image(0);
    if (role == TKXUsGrpTreeDelegate::kGameImageRole && unit->gunit_id != 0) return unit->get_BchCheImgIdx();
    return {};
}

// A negative parentRow means the invisible root, so the row concerned is then a branch itself.
QModelIndex TKXUsGrpTreeModel::parentIndex(int parentRow) const {
    return parentRow < 0 ? QModelIndex() : createIndex(parentRow, 0, kRoot);
}

// One row is announced at a time. Qt needs this call before the group changes its data and
// grp_Inserted after it; the same holds for the removal pair.
void TKXUsGrpTreeModel::grp_AboutToInsert(int parentRow, int row) { beginInsertRows(parentIndex(parentRow), row, row); }

void TKXUsGrpTreeModel::grp_Inserted() { endInsertRows(); }

void TKXUsGrpTreeModel::grp_AboutToRemove(int parentRow, int row) { beginRemoveRows(parentIndex(parentRow), row, row); }

void TKXUsGrpTreeModel::grp_Removed() { endRemoveRows(); }

void TKXUsGrpTreeModel::grp_Changed(int parentRow, int row) {
    const QModelIndex changed = parentRow < 0 ? index(row, 0) : index(row, 0, index(parentRow, 0));
    emit dataChanged(changed, changed);
}

// Roles and images of members may have changed anywhere: the rows' data is
// announced anew, the rows stay.
void TKXUsGrpTreeModel::grp_Repaint() {
    for (int u = 0; u < group_.unitNodeCount(); ++u) {
        const QModelIndex unit = index(u, 0);
        emit dataChanged(unit, unit);
        const int n = group_.userNodeCount(u);
        // One dataChanged may cover only rows of the same parent, so each branch gets a signal for
        // its own members. An empty branch is left out because n - 1 would be no valid row.
        if (n > 0) emit dataChanged(index(0, 0, unit), index(n - 1, 0, unit));
    }
}
