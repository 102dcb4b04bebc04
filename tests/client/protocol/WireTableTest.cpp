// The test peer's message tables: the shapes' notation, the check of a frame
// against its rows, and the tables built into the peer, which hold a row for
// every transaction the client sends and every message it reads.

#include "client/net/TKXGONETUtils.h"
#include "client/net/TransActionCatalogue.h"
#include "tools/testpeer/PeerScript.h"
#include "tools/testpeer/WireTable.h"

#include <gtest/gtest.h>

namespace wire_table_test {

namespace {

using peerwire::Direction;
using peerwire::WireTable;

// A parse failure is recorded without ending the test, and an empty table comes back, so a caller
// must check that a row exists before it takes front() of a result.
WireTable tableOf(const QString& text) {
    QString error;
    std::optional<WireTable> table = WireTable::parse(text, QStringLiteral("t.tbl"), &error);
    EXPECT_TRUE(table) << error.toStdString();
    return table ? std::move(*table) : WireTable();
}

// Builds a body from the peer script's notation. A text that does not parse is recorded as a
// failure, and the caller still gets a pointer, so the test runs on to its own checks. The
// release() hands ownership over to the SerObjectPtr.
SerObjectPtr value(const char* text) {
    QString error;
    auto v = parsePeerValue(QString::fromUtf8(text), &error);
    EXPECT_TRUE(v) << text << ": " << error.toStdString();
    return SerObjectPtr(v.release());
}

// One shape, one body and the expected verdict. The shape is pasted into a table row, while the
// body goes through the script parser, so the two use different notations.
struct ShapeCase {
    const char* shape;
    const char* body;  // in the peer script's notation
    bool fits;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, ABodyFitsItsShapeOrNot) {
    const ShapeCase& c = GetParam();
    // The shape pair is declared ahead of the row because some cases refer to it as {pair}. The
    // row reads as transaction 1, operation 2, type 0, then the shape under test.
    const WireTable table = tableOf(QStringLiteral("shape pair [S, I]\nsend 1 2 0 %1\n").arg(QLatin1String(c.shape)));
    const auto rows = table.sendRows(1);
    // This has to be an ASSERT: front() on an empty list is undefined, and a shape that fails to
    // parse leaves the table without rows.
    ASSERT_EQ(rows.size(), 1u);
    const peerwire::BodyRow* row = rows.front();
    const SerObjectPtr body = value(c.body);
    // checkBody answers with a text describing the mismatch, and an empty text means the body
    // fits.
    EXPECT_EQ(WireTable::checkBody(*row, body.get()).isEmpty(), c.fits) << c.shape << " / " << c.body;
}

// The failing cases matter as much as the fitting ones, since a lenient matcher would pass the
// rest. For [I, (I, S)*] against [i:1,i:2], the group can start at i:2 but finds no S, and with
// zero repeats i:2 is left over, so neither way fits. For [I*, I, S] against [i:1,i:2,s:x], the
// repeat may keep only i:1, so that i:2 and s:x fill the last two items.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        // A single value is not a Sequence of one.
        ShapeCase{"I", "i:1", true}, ShapeCase{"I", "[i:1]", false}, ShapeCase{"S", "[s:id]", false},
        ShapeCase{"[S]", "s:id", false}, ShapeCase{"-", "n", true}, ShapeCase{"-", "[]", false},
        ShapeCase{"A", "[i:1,s:x]", true}, ShapeCase{"[S, S, B]", "[s:a,s:b,b:1]", true},
        ShapeCase{"[S, S, B]", "[s:a,s:b]", false}, ShapeCase{"[S, S, B]", "[s:a,s:b,i:1]", false},
        ShapeCase{"[S, S, B]", "[s:a,s:b,b:1,b:0]", false}, ShapeCase{"[I, S?]", "[i:1]", true},
        ShapeCase{"[I, S?]", "[i:1,s:x]", true}, ShapeCase{"[I, S?]", "[i:1,i:2]", false},
        // One Sequence of pairs at item 2, against pairs spread from item 2 on.
        ShapeCase{"[I, I, [[I, I]*]]", "[i:1,i:2,[[i:3,i:4],[i:5,i:6]]]", true},
        ShapeCase{"[I, I, [[I, I]*]]", "[i:1,i:2,[]]", true},
        ShapeCase{"[I, I, [[I, I]*]]", "[i:1,i:2,[i:3,i:4],[i:5,i:6]]", false},
        ShapeCase{"[I, (I, S)*]", "[i:1,i:2,s:a,i:3,s:b]", true}, ShapeCase{"[I, (I, S)*]", "[i:1,i:2]", false},
        ShapeCase{"[(I|S)+]", "[]", false}, ShapeCase{"[(I|S)+]", "[s:a,i:1,s:b]", true},
        ShapeCase{"[{pair}*]", "[[s:a,i:1],[s:b,i:2]]", true}, ShapeCase{"[{pair}*]", "[[s:a,i:1],[s:b]]", false},
        // A repeat gives back what the items after it need.
        ShapeCase{"[I*, I, S]", "[i:1,i:2,s:x]", true}, ShapeCase{"[I*, I, S]", "[s:x]", false},
        ShapeCase{"[]", "[]", true}, ShapeCase{"[]", "[i:1]", false},
        // A sample value does not narrow the kind.
        ShapeCase{"[I=19, S=\"3~1\", B=0]", "[i:5,s:x,b:1]", true}));

// A sample must pass the check of the very row it was made from, so sample() and checkBody() have
// to agree on each notation used here, including the row whose shape is a bare dash.
TEST(WireTableTest, ASampleBodyFitsItsRowWithTheValuesItGives) {
    const WireTable table = tableOf(QStringLiteral(
        "shape pair [S, I]\nrecv 5 1 [I=19, S=\"3~1\", B=0, {pair}*, (I|S), S?, [N]+, A]\nrecv 6 1 -\n"));
    for (const peerwire::BodyRow* row :
         {table.rowsOf(Direction::ToClient, 5).front(), table.rowsOf(Direction::ToClient, 6).front()}) {
        const SerObjectPtr body = WireTable::sample(*row);
        EXPECT_EQ(WireTable::checkBody(*row, body.get()), QString()) << row->text.toStdString();
    }
    // The exact sample is pinned too. Given values are used as they stand (19, 3~1, 0), {pair}*
    // and [N]+ appear once, (I|S) takes its first alternative, S? is present, and an item without
    // a value gets 1, with A becoming an integer.
    const SerObjectPtr body = WireTable::sample(*table.rowsOf(Direction::ToClient, 5).front());
    EXPECT_EQ(body->get_Encoded(), value("[i:19,s:3~1,b:0,[s:1,i:1],i:1,s:1,[n],i:1]")->get_Encoded());
}

// Parsing must fail and report a position. Lines are counted from 1 and comment lines count as
// well, so the fault below "# rows" is at t.tbl:2. A clash names both places, the later line
// first.
TEST(WireTableTest, AFaultInATableIsNamedByItsFileAndLine) {
    const struct {
        const char* text;
        // Only the start of the message is compared. Cases that give just the position leave the
        // wording after it free.
        const char* error;
    } cases[] = {
        {"send 1 2 0 [I,", "t.tbl:1"},
        {"# rows\nrecv 5 1 [{nowhere}]", "t.tbl:2: no shape {nowhere}"},
        {"send 1 2 0 I\nsend 1 2 0 S", "t.tbl:2: transaction 1 also at t.tbl:1"},
        {"send 1 2 0 I\nnone 1", "t.tbl:2: transaction 1 has another row"},
        {"none x", "t.tbl:1: none TRS expected"},
        {"shape x I\nshape x S", "t.tbl:2: shape x also at t.tbl:1"},
        {"take 1 2 0 I", "t.tbl:1: send, none, recv or shape expected"},
        {"recv x 1 I", "t.tbl:1: a number expected"},
        {"send 1 2 0 I S", "t.tbl:1"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(WireTable::parse(QString::fromUtf8(c.text), QStringLiteral("t.tbl"), &error)) << c.text;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << c.text << " gave " << error.toStdString();
    }
}

// The rows cover the special forms: a star for any type, a dash for a send without a transaction,
// none for a transaction that sends nothing, and two rows under one transaction, allowed here
// because their operations differ.
TEST(WireTableTest, AFrameIsHeldToTheRowsOfItsDirectionOperationAndType) {
    const WireTable table =
        tableOf(QStringLiteral("send 3684 3599 0 I  # one operation\nrecv 3600 1 B\nrecv 42 * [I, I]\n"
                               "send 1102 702 0 I\nsend 1102 703 1 [I, B]\nsend - 3800 0 [S]\nnone 2640\n"));
    // The arguments are type and then operation, the reverse of the order in a table row: frame(1,
    // 3600, ...) belongs to "recv 3600 1".
    const auto frame = [](qint32 type, qint32 op, const char* body) {
        return TKXGONETSERMessage(TKXGONETUtils::crt_Msg(type, op, value(body)));
    };
    EXPECT_EQ(table.check(Direction::FromClient, frame(0, 3599, "i:1")), QString());
    // The row wants a bare I, so the [I] in the message describes the body that arrived.
    EXPECT_NE(table.check(Direction::FromClient, frame(0, 3599, "[i:1]")).indexOf(QStringLiteral("body [I]")), -1);
    // The same operation the other way has no row.
    EXPECT_NE(table.check(Direction::ToClient, frame(0, 3599, "i:1")).indexOf(QStringLiteral("no row")), -1);
    // The operation has a row, but for type 1 and not 0. The message must name the type that would
    // have matched.
    EXPECT_NE(table.check(Direction::ToClient, frame(0, 3600, "b:1")).indexOf(QStringLiteral("type 1")), -1);
    EXPECT_EQ(table.check(Direction::ToClient, frame(1, 3600, "b:1")), QString());
    EXPECT_EQ(table.check(Direction::ToClient, frame(2, 42, "[i:1,i:2]")), QString());
    // A default-constructed message has to be reported as a mismatch and not pass for want of
    // anything to compare.
    EXPECT_NE(table.check(Direction::FromClient, TKXGONETSERMessage()), QString());
    // A request and its answer under one transaction; a frame a handler builds.
    EXPECT_EQ(table.sendRows(1102).size(), 2u);
    EXPECT_EQ(table.check(Direction::FromClient, frame(1, 703, "[i:5,b:1]")), QString());
    EXPECT_EQ(table.check(Direction::FromClient, frame(0, 3800, "[s:x]")), QString());
    // 3800 is an operation here. Its row has a dash for the transaction, so check() finds it by
    // operation while a lookup by transaction finds nothing.
    EXPECT_TRUE(table.sendRows(3800).empty());
    EXPECT_TRUE(table.sendsNothing(2640));
}

// Every id of the client's catalogue has its row: the peer can hold every
// frame a client sends, and every message a client reads, to the tables.
TEST(WireTableTest, TheBuiltInTablesHaveARowForEveryTransactionAndEveryMessageRead) {
    const WireTable& table = WireTable::instance();
    // Gaps are gathered over all families and reported together at the end, so one run lists every
    // row that has to be added.
    QStringList sends, reads;
    for (const FamilyRows& rows : idFamilies()) {
        const IdFamily family = rows.family;
        for (const SendRow& row : sendRows(family))
            if (table.sendRows(row.trsId).empty() && !table.sendsNothing(row.trsId))
                sends << QStringLiteral("%1 %2").arg(row.trsId).arg(row.className);
        // An entry is covered when a row for its operation has the same type. A row type of -1
        // covers any type, and an entry with kAnyMessageType is content with any row of its
        // operation.
        for (const ReceiveRow& row : receiveRows(family)) {
            bool found = false;
            for (const peerwire::BodyRow* body : table.rowsOf(Direction::ToClient, row.op))
                found = found || body->msgType == -1 || row.msgType == kAnyMessageType || body->msgType == row.msgType;
            if (!found) reads << QStringLiteral("%1/%2 %3").arg(row.op).arg(row.msgType).arg(row.className);
        }
    }
    EXPECT_TRUE(sends.isEmpty()) << "transactions without a row:\n" << sends.join(u'\n').toStdString();
    EXPECT_TRUE(reads.isEmpty()) << "messages read without a row:\n" << reads.join(u'\n').toStdString();
}

}  // namespace

}  // namespace wire_table_test
