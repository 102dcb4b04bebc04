#pragma once

// Tables of two seats filled from a list of unplaced entrants: the editing
// the pair-building dialogs of user-created contests share. It owns no
// widget; the dialog gives it its two lists and updates its arrow buttons
// on changed().

#include "CsmVtbDialogParts.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class TCsmSeatTable final : public QObject {
    Q_OBJECT
public:
    static constexpr int kNumber = 1, kSeatA = 2, kSeatB = 3;

    // The lists' rows carry the selection mark and the entrants' icons.
    TCsmSeatTable(QTreeWidget* unplaced, QTreeWidget* tables, TCsmIcons icons, QObject* parent);

    // Seated nicks show the entrant's icon (the default) or none.
    void setSeatIcons(bool show) { seatIcons_ = show; }
    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    // Both lists emptied; the entrants listed unplaced, with half as many
    // empty tables (rounded up).
    void start(const std::vector<const TKXZKCsmCntUserInfo*>& entrants);
    // Table row (appended when missing) seated with the two nicks; seated
    // entrants leave the unplaced list.
    void seat(int row, const QString& nickA, const QString& nickB);
    // The tables held: one row per pair of nicks, nobody unplaced, the
    // first table selected and no unplaced entrant.
    // Each seat shows the pairing's own icon of its player (-1: none).
    struct Held {
        QString nickA, nickB;
        qint32 iconA = -1, iconB = -1;
    };
    void showHeld(const std::vector<Held>& pairs);
    // The first table and the first unplaced entrant selected.
    void selectFirst();

    // Which seats of the selected table are free: 3 both, 1 the first, 2
    // the second, 0 none or no table selected.
    qint32 freeSeats() const;
    // Which seats of the selected table hold a nick of at least minChars
    // characters: 3 both, 2 the second, 1 the first, 0 none.
    qint32 filledSeats(int minChars) const;
    bool unplacedSelected() const;
    bool tableSelected() const;
    // The selected unplaced entrant into the first or second seat.
    void place(bool first);
    // The first or second seat of the selected table emptied.
    void empty(bool first);

    // Entrant ids of the first and second seats, table by table (empty for
    // a free seat); tables with both seats free are left out with skipFree.
    std::vector<QStringList> seatIds(bool skipFree) const;
    // Nicks of the first and second seats, table by table (empty when free).
    std::vector<QStringList> seatNicks() const;
    QStringList unplacedNicks() const;
    bool anySeated() const;

signals:
    void changed();

private:
    QTreeWidgetItem* addTable();
    void selectUnplaced(int row);
    QString idOf(const QString& nick) const;
    void setSeat(QTreeWidgetItem* table, int seat, const QString& nick);

    QTreeWidget* const unplaced_;
    QTreeWidget* const tables_;
    // Copies: the dialog may outlive the record the entrants came from.
    std::map<QString, TKXZKCsmCntUserInfo> byNick_;
    TCsmIcons icons_;
    bool editable_ = false;
    bool seatIcons_ = true;
};
