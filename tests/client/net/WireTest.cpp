/*
 * The tests pin the wire format down to single bytes, for building as well as for decoding. A
 * frame is a four-byte length followed by one Sequence with the message type, the head, the body
 * and an attachment; each value in it is a tag byte, a four-byte length and its content. Two
 * complete frames in hex serve as references, and frameOf wraps arbitrary content for the
 * malformed cases. The later tests cover stepwise decoding, the list builder and the way
 * BodyReader reports failures.
 */
#include "BodyReader.h"
#include "CKXGOSEROBJ.h"
#include "NetTestSupport.h"
#include "TKXGONETUtils.h"

#include <gtest/gtest.h>

using nettest::hex;

namespace {

// The lengths nest: the type takes 9 bytes, the head 14, the body 9 and the Null 5, which makes 37
// or hex 25. With its own 5-byte header the Sequence has 42 bytes, hex 2A, and with the leading
// length the frame has 46.
const char* const kPortQueryHex =
    "00 00 00 2A | 30 00 00 00 25 | 02 00 00 00 04 00 00 00 00 | 30 00 00 00 09 02 00 00 00 04 00 00 00 29 |"
    " 02 00 00 00 04 00 00 00 01 | 05 00 00 00 00";

// Here the body is itself a Sequence of 66 bytes, hex 42: items of 9, 7, 9 and 9 bytes and an
// inner Sequence of 5 + 27. The outer content is 99 bytes, so the frame is 99 + 5 + 4 = 108 bytes
// long.
const char* const kGoMoveHex =
    "00 00 00 68 | 30 00 00 00 63 | 02 00 00 00 04 00 00 00 00 | 30 00 00 00 09 02 00 00 00 04 00 00 02 BD |"
    " 30 00 00 00 42 02 00 00 00 04 00 00 00 0C 04 00 00 00 02 61 62 02 00 00 00 04 00 00 01 2C 02 00 00 00 04"
    " 00 00 00 03 30 00 00 00 1B 02 00 00 00 04 00 00 00 01 02 00 00 00 04 00 00 00 03 02 00 00 00 04 00 00 00 0F"
    " | 05 00 00 00 00";

SerObjectPtr decode(const QByteArray& bytes) { return TKXGONETSERCodeUtils::decodeSEROBJ(bytes); }

// A frame around the given content of the outer Sequence.
QByteArray frameOf(const QByteArray& outerContent) {
    QByteArray seq;
    seq.append('\x30');
    TKXGONETSERObject::writeByteLength(seq, qint32(outerContent.size()));
    seq.append(outerContent);
    QByteArray frame = TKXGONETSERObject::writeByteLength(qint32(seq.size()));
    return frame + seq;
}

// Valid parts from which the tests below assemble frames, replacing one at a time with a broken
// one.
const QByteArray kTypeZero = hex("02 00000004 00000000");
const QByteArray kHeadOp7 = hex("30 00000009 02 00000004 00000007");
const QByteArray kNull = hex("05 00000000");

}  // namespace

TEST(Wire, PortQueryFrameIsBuiltByteForByte) {
    // The value is given as text, and the tag decides how it is encoded: "1" becomes a four-byte
    // Integer.
    const QByteArray frame = TKXGONETUtils::crt_NormMsg(0, 41, QStringLiteral("1"), SER_TAG_INTEGER);
    EXPECT_EQ(frame.toHex(' ').toStdString(), hex(kPortQueryHex).toHex(' ').toStdString());
    EXPECT_EQ(frame.size(), 46);
}

TEST(Wire, PortQueryFrameDecodes) {
    const TKXGONETSERMessage msg(hex(kPortQueryHex));
    ASSERT_TRUE(msg.isDecoded());
    EXPECT_EQ(msg.get_Msg_Type(), 0);
    EXPECT_EQ(msg.get_Head_Operation(), 41);
    EXPECT_EQ(serInteger(msg.MSG_Body.get()), 1);
    EXPECT_EQ(msg.MSG_Body_ATTTCH->get_Type(), SER_TAG_NULL);
    // Offset 28 is where the operation's value starts: 4 bytes of frame length, 5 of outer header,
    // 9 for the type, 5 for the head's header and 5 for the Integer's tag and length.
    EXPECT_EQ(TKXGONETSERObject::readByteLength(hex(kPortQueryHex).constData() + 28), 41);
}

TEST(Wire, RelayedGoMoveIsBuiltByteForByte) {
    auto body = net::SequenceBuilder()
                    .integer(12)
                    .string(QStringLiteral("ab"))
                    .integer(300)
                    .integer(3)
                    .sequence(net::SequenceBuilder().integer(1).integer(3).integer(15))
                    .build();
    const QByteArray frame = TKXGONETUtils::crt_Msg(0, 701, std::move(body));
    EXPECT_EQ(frame.toHex(' ').toStdString(), hex(kGoMoveHex).toHex(' ').toStdString());
    EXPECT_EQ(frame.size(), 108);
}

TEST(Wire, RelayedGoMoveDecodesAndReencodes) {
    const QByteArray bytes = hex(kGoMoveHex);
    const TKXGONETSERMessage msg(bytes);
    ASSERT_TRUE(msg.isDecoded());
    EXPECT_EQ(msg.get_Head_Operation(), 701);
    BodyReader r(msg);
    EXPECT_EQ(r.count(), 5);
    EXPECT_EQ(r.integer(0), 12);
    EXPECT_EQ(r.string(1), QStringLiteral("ab"));
    EXPECT_EQ(r.integer(2), 300);
    EXPECT_EQ(r.integer(3), 3);
    BodyReader inner = r.sequence(4);
    EXPECT_EQ(inner.count(), 3);
    EXPECT_EQ(inner.integer(2), 15);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(msg.create_NETMessage(), bytes);
}

TEST(Wire, ValueEncodings) {
    struct Case {
        std::unique_ptr<TKXGONETSERObject> value;
        const char* hexText;
    };
    // The length of a String counts UTF-8 bytes and not characters, so one Chinese character gives
    // 3. A null QString is encoded like an empty one, with length 0.
    Case cases[] = {
        {std::make_unique<TKXGONETSERIntegerObject>(-1), "02 00000004 FFFFFFFF"},
        {std::make_unique<TKXGONETSERStringObject>(QString::fromUtf8("中")), "04 00000003 E4B8AD"},
        {std::make_unique<TKXGONETSERStringObject>(QString()), "04 00000000"},
        {std::make_unique<TKXGONETSERBooleanObject>(true), "01 00000001 01"},
        {std::make_unique<TKXGONETSERNullObject>(), "05 00000000"},
        {std::make_unique<TKXGONETSERSequenceObject>(), "30 00000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value->get_Encoded().toHex(), hex(c.hexText).toHex()) << c.hexText;
}

TEST(Wire, IntegerExtremesSurvive) {
    // The smallest value is written as a subtraction because 2147483648 does not fit in a 32-bit
    // int literal.
    for (const qint32 v : {qint32(2147483647), qint32(-2147483647 - 1), qint32(0)}) {
        const auto decoded = decode(TKXGONETSERIntegerObject(v).get_Encoded());
        EXPECT_EQ(serInteger(decoded.get()), v);
    }
}

TEST(Wire, ReceivedStringGoesOutUnchangedEvenWhenNotUtf8) {
    // FF and FE never occur in valid UTF-8. Encoding anew from the decoded text would give other
    // bytes, so the value has to keep the ones it received.
    const QByteArray enc = hex("04 00000003 FF FE 41");
    const auto decoded = decode(enc);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->get_Encoded(), enc);
    EXPECT_TRUE(serString(decoded.get())->endsWith(QLatin1Char('A')));
}

TEST(Wire, BooleanParameters) {
    const struct {
        const char* text;
        // Just the exact text "0" means false. Empty text, "00" and even the word "false" all give
        // true.
        bool expected;
    } cases[] = {{"0", false}, {"", true}, {"1", true}, {"00", true}, {"false", true}};
    for (const auto& c : cases) {
        const auto v = TKXGONETUtils::crt_ParamValue(QString::fromLatin1(c.text), SER_TAG_BOOLEAN);
        ASSERT_TRUE(v);
        EXPECT_EQ(static_cast<TKXGONETSERBooleanObject&>(*v).get_Value(), c.expected) << c.text;
    }
}

TEST(Wire, FramesThatStayUndecoded) {
    const QByteArray good = frameOf(kTypeZero + kHeadOp7 + kNull + kNull);
    // Each entry departs from a valid frame in the way named beside it, so that a failure points
    // to one rule.
    const QByteArray cases[] = {
        good.left(8),                                                        // 8 bytes
        hex("00000004 05000000 00"),                                         // L = 4
        good.left(good.size() - 1),                                          // L beyond the bytes given
        hex("00000009 02 00000004 00000001"),                                // value is an Integer
        frameOf(kTypeZero + kHeadOp7 + kNull),                               // 3 elements
        frameOf(hex("04 00000000") + kHeadOp7 + kNull + kNull),              // type not an Integer
        frameOf(kTypeZero + kNull + kNull + kNull),                          // head not a Sequence
        frameOf(kTypeZero + hex("30 00000005 0500000000") + kNull + kNull),  // head starts with a Null
        // values from the network that must never be read past their end
        frameOf(kTypeZero + kHeadOp7 + hex("02 00000002 0001") + kNull),                   // short Integer
        frameOf(kTypeZero + kHeadOp7 + hex("01 00000000") + kNull),                        // empty Boolean
        frameOf(kTypeZero + kHeadOp7 + hex("30 0000000A 02FFFFFFFF 0500000000") + kNull),  // negative inner length
        frameOf(kTypeZero + kHeadOp7 + hex("30 0000000A 0700000000 0500000000") + kNull),  // unknown tag
        hex("FFFFFFF0 30 00000000 00000000"),                                              // negative frame length
    };
    for (const auto& bytes : cases) {
        const TKXGONETSERMessage msg(bytes);
        // Undecoded means nothing is kept: MSG_Type is null even in the cases where the type
        // itself was well formed and only a later part was broken.
        EXPECT_EQ(msg.MSG_STATUS, SER_MSG_STATUS_EMPTY) << bytes.toHex().constData();
        EXPECT_FALSE(msg.MSG_Type);
    }
}

TEST(Wire, FiveElementsDecodeAndTheFifthIsIgnored) {
    const TKXGONETSERMessage msg(frameOf(kTypeZero + kHeadOp7 + kNull + kNull + kNull));
    EXPECT_TRUE(msg.isDecoded());
    EXPECT_EQ(msg.get_Head_Operation(), 7);
}

TEST(Wire, SequenceTailsAreIgnored) {
    // three stray bytes; an element running past the content; content under 5 bytes
    const auto a = decode(hex("30 0000000C 02 00000004 00000005 AABBCC"));
    // The content is 16 bytes: a complete Integer of 9, then a String that claims 9 bytes with
    // only 2 left. The Integer is kept and the rest dropped. An element with a negative length, by
    // contrast, makes the whole frame undecodable.
    const auto b = decode(hex("30 00000010 02 00000004 00000005 04 00000009 4142"));
    const auto c = decode(hex("30 00000003 AABBCC"));
    EXPECT_EQ(BodyReader(a.get()).count(), 1);
    EXPECT_EQ(BodyReader(b.get()).count(), 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(BodyReader(c.get()).count(), 0);
}

TEST(Wire, DeepNestingIsRefused) {
    // Wraps a Null in 100 Sequences from the inside out, each with a correct length, so that the
    // depth is the sole reason for refusing it.
    QByteArray value = kNull;
    for (int i = 0; i < 100; ++i) {
        QByteArray outer("\x30", 1);
        TKXGONETSERObject::writeByteLength(outer, qint32(value.size()));
        value = outer + value;
    }
    EXPECT_FALSE(decode(value));
}

// A long frame is decoded a few values at a time: whatever the bytes, the
// result is the one of decoding at once, byte for byte.
TEST(Wire, AFrameDecodedInStepsGivesWhatItGivesAtOnce) {
    // Gives a Null inside the stated number of Sequences, which lets the cases below stand right
    // at the depth limit: 63 levels in the body decode and 64 do not.
    const auto nested = [](int levels) {
        QByteArray value = kNull;
        for (int i = 0; i < levels; ++i) {
            QByteArray outer("\x30", 1);
            TKXGONETSERObject::writeByteLength(outer, qint32(value.size()));
            value = outer + value;
        }
        return value;
    };
    struct Case {
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {hex(kGoMoveHex), true},
        {hex(kPortQueryHex), true},
        {frameOf(kTypeZero + kHeadOp7 + nested(63) + kNull), true},   // the deepest value at the greatest depth
        {frameOf(kTypeZero + kHeadOp7 + nested(64) + kNull), false},  // one deeper
        {frameOf(kTypeZero + kHeadOp7 + hex("30 00000010 02 00000004 00000005 04 00000009 4142") + kNull), true},
        {frameOf(kTypeZero + kHeadOp7 + hex("30 0000000A 02FFFFFFFF 0500000000") + kNull), false},
        {frameOf(kTypeZero + kHeadOp7 + hex("30 0000000A 0700000000 0500000000") + kNull), false},
        {frameOf(kTypeZero + kHeadOp7 + hex("02 00000002 0001") + kNull), false},
        {frameOf(kTypeZero + hex("30 00000005 0500000000") + kNull + kNull), false},
        {hex("00000009 02 00000004 00000001"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().left(80).constData());
        const TKXGONETSERMessage whole(c.bytes);
        EXPECT_EQ(whole.isDecoded(), c.decodes);
        const auto stepped = TKXGONETSERMessage::toDecode(c.bytes.constData(), c.bytes.size());
        // Starts at 1 because the call that finishes returns true and ends the loop without being
        // counted. decodeMore must return true for a frame that fails as well, or the loop would
        // not end for the bad cases.
        int steps = 1;
        while (!stepped->decodeMore(1)) ++steps;
        EXPECT_EQ(stepped->MSG_STATUS, whole.MSG_STATUS);
        EXPECT_EQ(stepped->create_NETMessage(), whole.create_NETMessage());
        if (c.decodes) {
            // More than four steps proves that the work was really divided. Bad frames are exempt,
            // since they may fail after very few values.
            EXPECT_GT(steps, 4);
        }
    }
}

TEST(Wire, EmptyHeadGivesOperationMinusOne) {
    // A head without elements is accepted, unlike one that starts with a Null, which leaves the
    // frame undecoded.
    const TKXGONETSERMessage msg(frameOf(kTypeZero + hex("30 00000000") + kNull + kNull));
    ASSERT_TRUE(msg.isDecoded());
    EXPECT_EQ(msg.get_Head_Operation(), -1);
}

TEST(Wire, ListBuilder) {
    // An empty result stands for refusal: more kinds than parameters, no parameters at all, or
    // text that is no number for an Integer.
    EXPECT_TRUE(TKXGONETUtils::crt_NormMsg(0, 5, QStringList{"1", "2"}, QList<int>{2, 2, 2}).isEmpty());
    EXPECT_TRUE(TKXGONETUtils::crt_NormMsg(0, 5, QStringList{}, QList<int>{}).isEmpty());
    EXPECT_TRUE(TKXGONETUtils::crt_NormMsg(0, 5, QStringList{"x"}, QList<int>{2}).isEmpty());
    // Kind 9 is unknown, so its parameter is left out and the body has two items instead of three;
    // "s" moves up to index 1. For a single value the same kind gives no frame at all, as the last
    // check shows.
    const TKXGONETSERMessage msg(
        TKXGONETUtils::crt_NormMsg(0, 5, QStringList{"7", "ignored", "s"}, QList<int>{2, 9, 4}));
    ASSERT_TRUE(msg.isDecoded());
    BodyReader r(msg);
    EXPECT_EQ(r.count(), 2);
    EXPECT_EQ(r.integer(0), 7);
    EXPECT_EQ(r.string(1), QStringLiteral("s"));
    EXPECT_TRUE(TKXGONETUtils::crt_NormMsg(0, 5, QStringLiteral("x"), 9).isEmpty());
}

TEST(Wire, ReaderFailsOnMissingOrWrongKind) {
    const auto seq = net::SequenceBuilder().string(QStringLiteral("12")).integer(4).build();
    BodyReader r(seq.get());
    EXPECT_EQ(r.integer(1), 4);
    EXPECT_TRUE(r.ok());
    // The 0 returned here could also be a real value, so a caller has to ask ok() before relying
    // on what was read.
    EXPECT_EQ(r.integer(0), 0);  // a String where an Integer is read
    EXPECT_FALSE(r.ok());
    BodyReader r2(seq.get());
    // Index 5 does not exist. The caller still gets a usable reader with no items, and the failure
    // is noted in the outer reader.
    BodyReader inner = r2.sequence(5);
    EXPECT_EQ(inner.count(), 0);
    EXPECT_FALSE(r2.ok());
    BodyReader r3(seq.get());
    // The same String "12" that integer() refused is valid here, because int64Text reads a number
    // sent as text.
    EXPECT_EQ(r3.int64Text(0), 12);
    EXPECT_TRUE(r3.ok());
}
