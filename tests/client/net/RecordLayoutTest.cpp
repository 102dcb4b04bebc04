/*
 * Exercises RecordLayout, which maps the items of a sequence to struct members by position, along
 * with the list readers built around such records. One layout is read in two ways: readWhole gives
 * null if an item is missing or of the wrong kind, and readPartial keeps what it read up to that
 * point. The list tests pass readWhole as the item reader, so its null results decide which
 * entries are left out.
 */
#include "CKXGOTRANSOBJ.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

using net::SequenceBuilder;

namespace {

// The initial values differ from those the tests expect to read, so an untouched member can be
// told from one that was filled.
struct Sample {
    qint32 number = -1;
    QString text = QStringLiteral("initial");
    bool flag = false;
    qint64 money = -1;
};

// Built once and shared by the tests. The order of the calls is the order of the items, and skip
// uses up a position without a member.
const RecordLayout<Sample>& sampleLayout() {
    static const RecordLayout<Sample> layout = RecordLayout<Sample>()
                                                   .integer(&Sample::number)
                                                   .string(&Sample::text)
                                                   .skip()
                                                   .boolean(&Sample::flag)
                                                   .int64Text(&Sample::money);
    return layout;
}

}  // namespace

TEST(RecordLayout, WholeRecordAndExtraItems) {
    // The sixth item, 99, lies beyond the layout and is ignored.
    const auto seq =
        SequenceBuilder().integer(7).string("seven").null().boolean(true).string("9000000000").integer(99).build();
    const auto s = sampleLayout().readWhole(seq.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->number, 7);
    EXPECT_EQ(s->text, QStringLiteral("seven"));
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->money, 9000000000LL);
}

TEST(RecordLayout, ShortOrWrongKindStopsWherePartialOrGivesNullWhenWhole) {
    const auto shortSeq = SequenceBuilder().integer(7).string("seven").build();
    // The integer 8 stands where text belongs. Reading stops there, so the later true never
    // reaches flag.
    const auto wrongKind = SequenceBuilder().integer(7).integer(8).null().boolean(true).build();
    for (const auto* record : {shortSeq.get(), wrongKind.get()}) {
        EXPECT_FALSE(sampleLayout().readWhole(record));
        const auto partial = sampleLayout().readPartial(record);
        EXPECT_EQ(partial->number, 7);
        EXPECT_FALSE(partial->flag);
        EXPECT_EQ(partial->money, -1);
    }
    EXPECT_EQ(sampleLayout().readPartial(nullptr)->number, -1);
    // Text that is not a number does not fail the record: "12x" has the right kind and gives 0,
    // not the initial -1.
    const auto notNumber = SequenceBuilder().integer(1).string("a").null().boolean(false).string("12x").build();
    EXPECT_EQ(sampleLayout().readWhole(notNumber.get())->money, 0);
}

TEST(RecordLayout, ListsSkipFailingItems) {
    // The bare integer and the one-item record are dropped, so the record numbered 3 moves up to
    // index 1.
    const auto list = SequenceBuilder()
                          .sequence(SequenceBuilder().integer(1).string("a").null().boolean(true).string("1"))
                          .integer(5)
                          .sequence(SequenceBuilder().integer(2))
                          .sequence(SequenceBuilder().integer(3).string("c").null().boolean(false).string("3"))
                          .build();
    const auto items =
        readRecordList<Sample>(list.get(), [](const TKXGONETSERObject* v) { return sampleLayout().readWhole(v); });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->number, 3);
    EXPECT_TRUE(
        readRecordList<Sample>(nullptr, [](const TKXGONETSERObject*) { return std::unique_ptr<Sample>(); }).empty());
}

TEST(StringLists, BothWays) {
    QStringList list{"old"};
    // Reading replaces the old content and ends at the first item that is not text, so "d" is not
    // reached.
    const auto seq = SequenceBuilder().string("a").string("b").integer(3).string("d").build();
    trs_SERToStrList(seq.get(), list);
    EXPECT_EQ(list, (QStringList{"a", "b"}));
    // A null sequence leaves the list as it was, still holding "a" and "b".
    trs_SERToStrList(nullptr, list);
    EXPECT_EQ(list.size(), 2);
    const auto back = trs_StrListToSER({"x", QString::fromUtf8("中")});
    QStringList again;
    trs_SERToStrList(back.get(), again);
    EXPECT_EQ(again, (QStringList{"x", QString::fromUtf8("中")}));
}
