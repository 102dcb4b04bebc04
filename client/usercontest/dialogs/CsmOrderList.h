#pragma once

// An order of appearance filled from a list of unplaced entrants: the
// editing the order-building dialogs of user-created contests share. It
// owns no widget; the dialog gives it its two lists and updates its arrow
// buttons on changed(). A filled order row shows the entrant's nick and
// holds his id.

#include "CsmVtbDialogParts.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

class TCsmOrderList final : public QObject {
    Q_OBJECT
public:
    static constexpr int kNumber = 1, kEntrant = 2;

    // The lists' rows carry the selection mark and the entrants' icons.
    TCsmOrderList(QTreeWidget* unplaced, QTreeWidget* order, TCsmIcons icons, QObject* parent);

    // Whether the entrant of that id may leave the order again (any by default).
    void setMayTakeBack(std::function<bool(const QString& id)> may) { mayTakeBack_ = std::move(may); }
    void clear();
    void addUnplaced(const TKXZKCsmCntUserInfo& entrant);
    // An order row at the end, numbered on from first; empty without entrant.
    void addRow(const TKXZKCsmCntUserInfo* entrant);
    // The order rows numbered from first on.
    void setFirstNumber(int first);
    // The row of the order (or, with unplaced, of the unplaced list) selected.
    void select(int row, bool unplaced = false);

    // The selected order row is empty.
    bool canPlace() const;
    // The selected order row is filled with an entrant who may leave it.
    bool canTakeBack() const;
    bool unplacedSelected() const;
    // The selected unplaced entrant into the selected empty order row.
    void place();
    // The selected order row emptied, its entrant unplaced again.
    void takeBack();

    // Entrant ids row by row, empty for an empty row.
    QStringList ids() const;
    // Nicks of at least minChars characters, row by row.
    QStringList nicks(int minChars) const;
    int unplacedCount() const;

signals:
    void changed();

private:
    QTreeWidgetItem* selectedRow() const;
    void fill(QTreeWidgetItem* row, const QString& nick, const QString& id, const QIcon& icon);

    QTreeWidget* const unplaced_;
    QTreeWidget* const order_;
    std::function<bool(const QString&)> mayTakeBack_;
    TCsmIcons icons_;
    int first_ = 1;
};
