#pragma once

// The protocol's vocabulary as constant tables: for every transaction id the
// client sends, the message class that builds it; for every operation (and
// message type) the client receives, the message class that reads it.
// Look-ups are O(1) through an index built once from the tables.

#include <QHash>
#include <QtGlobal>

#include <array>
#include <span>
#include <vector>

// One range of ids per game family, for transaction ids and operations alike.
enum class IdFamily { General, ChineseChess, InternationalChess, Draughts, Gomoku, None };

// The families with ids, in the order of their ranges.
inline constexpr int kIdFamilyCount = int(IdFamily::None);

// The family of an id: the first family whose range ends above it, so up to
// 19999 (and every negative id) General, then 10000 ids per family; None above
// the last range.
IdFamily familyOf(qint32 id);

struct SendRow {
    qint32 trsId;
    const char* className;
};

// A row with msgType -1 matches every message type.
struct ReceiveRow {
    qint32 op;
    qint32 msgType;
    const char* className;
};

inline constexpr qint32 kAnyMessageType = -1;

// A family's range end (its ids are below it and at or above the previous
// family's end) and its tables.
struct FamilyRows {
    IdFamily family;
    qint32 idsBelow;
    std::span<const SendRow> send;
    std::span<const ReceiveRow> receive;
};

// Every family with ids, one row each, in the order of their ranges.
const std::array<FamilyRows, kIdFamilyCount>& idFamilies();

std::span<const SendRow> sendRows(IdFamily family);
std::span<const ReceiveRow> receiveRows(IdFamily family);

// Class names and the index over the tables. Classes are numbered
// 0..classCount()-1 in first-seen order.
class TransActionCatalogue {
public:
    static const TransActionCatalogue& instance();

    int classCount() const { return int(classNames_.size()); }
    const char* className(int classIndex) const { return classNames_[size_t(classIndex)]; }
    // -1 when the catalogue has no class of that name.
    int classIndex(const char* className) const;

    // The class of a transaction id in its family's send table, -1 for none.
    int sendClass(qint32 trsId) const;
    // The class of a received operation and message type: the row with that
    // type, else the row for any type; -1 for none.
    int receiveClass(qint32 op, qint32 msgType) const;

private:
    TransActionCatalogue();
    int internClass(const char* name);

    std::vector<const char*> classNames_;
    QHash<QByteArray, int> classByName_;
    QHash<qint32, int> sendIndex_;
    QHash<qint64, int> receiveIndex_;
};
