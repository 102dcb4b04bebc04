#pragma once

// The bodies of the protocol's messages as the message tables give them,
// written by hand in bodies/*.tbl, and a check of frames against them: every
// frame a client sends and every frame the peer sends to a client.
//
// One row a line; "#" starts a comment.
//   send TRS OP TYPE SHAPE   a transaction the client sends: its id, the head
//                            operation and the message type on the wire; a
//                            transaction that sends two frames (a request
//                            and an answer) has a row for each; TRS "-": a
//                            frame a handler builds without a transaction
//   none TRS                 a transaction whose class sends nothing
//   recv OP TYPE SHAPE       a message the client receives (TYPE "*": any)
//   shape NAME SHAPE         a named record, used as {NAME}
// SHAPE:
//   -          a Null body
//   I S B N    one Integer, String, Boolean or Null value
//   A          any one value
//   [ITEMS]    a Sequence of comma-separated ITEMS; [] an empty one
//   {NAME}     a named shape
// I, S and B may carry the value a sample body holds there: I=19, S="3~1",
// B=0 (where the readers check more than the kind).
// An ITEM is a SHAPE or a group (X, Y | Z) of items, each optionally marked
// ? (may be missing), * (zero or more) or + (one or more). A group's
// alternatives are split by "|", and its items stand flat in the Sequence.
//
// A frame fits a direction when its head is one Integer, its attachment is
// Null and its body fits one row of that direction with its operation and
// message type.

#include "client/net/CKXGOSEROBJ.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace peerwire {

struct Node;
using NodePtr = std::shared_ptr<const Node>;

enum class Direction { FromClient, ToClient };

struct BodyRow {
    Direction direction;
    qint32 trsId;  // sends only; 0 for none
    qint32 op;
    qint32 msgType;  // -1: any type (receives only)
    NodePtr shape;
    QString text;   // the row's shape as written
    QString where;  // file:line
};

class WireTable {
public:
    // The tables built into the peer.
    static const WireTable& instance();
    // Rows from text; on failure error says where and what. name is the text's
    // file name in messages.
    static std::optional<WireTable> parse(const QString& text, const QString& name, QString* error);
    // Several files' texts; the shapes of any of them serve all.
    static std::optional<WireTable> parseAll(const std::vector<std::pair<QString, QString>>& namedTexts,
                                             QString* error);

    // Empty when the frame fits a row of the direction, else what differs.
    QString check(Direction direction, const TKXGONETSERMessage& message) const;
    // Empty when a body fits the row's shape.
    static QString checkBody(const BodyRow& row, const TKXGONETSERObject* body);

    // The frames a transaction may send; none for an unknown one.
    std::vector<const BodyRow*> sendRows(qint32 trsId) const;
    // A transaction whose class sends nothing ("none" rows).
    bool sendsNothing(qint32 trsId) const { return sendsNothing_.contains(trsId); }
    std::vector<const BodyRow*> rowsOf(Direction direction, qint32 op) const;
    const std::vector<BodyRow>& rows() const { return rows_; }

    // A value's kinds, written as a shape (long lists shortened).
    static QString describe(const TKXGONETSERObject* value);
    // A body that fits the row: every item there once, Integers 1, Strings
    // "1", Booleans true unless the row gives a sample value, the first of
    // alternatives.
    static SerObjectPtr sample(const BodyRow& row);

private:
    std::vector<BodyRow> rows_;
    QHash<qint32, std::vector<int>> sendByTrs_;
    QHash<qint32, QString> sendsNothing_;   // where each "none" row stands
    QHash<qint64, std::vector<int>> byOp_;  // direction and op
};

}  // namespace peerwire
