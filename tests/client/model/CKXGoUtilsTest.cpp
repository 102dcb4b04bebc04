/*
 * Compares the helper functions of TKXGoUtils with literal results, edge cases included. They
 * cover splitting and joining text, chat commands, packed board codes, times and dates, system
 * version codes and integers as bytes. The functions are called on the class without an object.
 * Where they need a control or the time, the tests pass in FakeLines or a ManualClock, so the
 * results don't depend on a window or on when the test runs.
 */
#include "client/model/CKXGoUtils.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QTimeZone>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A separator ends a part and doesn't open a new one: "a;b;" gives two parts, ";" gives one empty
// part and the empty text gives none. Empty parts at the front or in the middle are kept.
TEST(TextUtils, SplitsLikeTheClientExpects) {
    const std::pair<QString, QStringList> cases[] = {
        {"a;b;", {"a", "b"}}, {"a;;b", {"a", "", "b"}}, {";a", {"", "a"}}, {"abc", {"abc"}}, {";", {""}}, {"", {}},
    };
    for (const auto& [in, parts] : cases) {
        EXPECT_EQ(TKXGoUtils::to_getStrLstBySplit(in, ";"), parts) << in.toStdString();
        int size = -1;
        // Starts with old content, and size with -1, so that the case with no parts also shows
        // that both are overwritten.
        TKXGoDArray res{"old"};
        TKXGoUtils::to_getStrBySplit(in, ";", size, res);
        EXPECT_EQ(size, parts.size());
        EXPECT_EQ(res, parts);
    }
    // The separator may be longer than one character; if it is left out, as in the next check, the
    // text is split at \n.
    EXPECT_EQ(TKXGoUtils::to_getStrLstBySplit("x\r\ny\r\n", "\r\n"), (QStringList{"x", "y"}));
    EXPECT_EQ(TKXGoUtils::to_getStrLstBySplit("x\ny"), (QStringList{"x", "y"}));
}

// A text control held in memory; scrolling is just noted in a flag.
class FakeLines final : public TKXLinesControl {
public:
    QStringList lines() const override { return lines_; }
    void clearLines() override { lines_.clear(); }
    void addLine(const QString& line) override { lines_ << line; }
    void scrollToBottom() override { scrolled = true; }
    QStringList lines_;
    bool scrolled = false;
};

TEST(TextUtils, LineControls) {
    FakeLines memo;
    // The old line shows the difference between the two calls: put replaces the content, while add
    // appends to it.
    memo.lines_ = {"old"};
    TKXGoUtils::put_StringsToMemo("a\nb", memo);
    EXPECT_EQ(memo.lines_, (QStringList{"a", "b"}));
    TKXGoUtils::add_StringsToMemo("c", memo);
    EXPECT_EQ(memo.lines_, (QStringList{"a", "b", "c"}));
    TKXGoUtils::put_StringsToRchEdit("x\r\ny", memo);
    EXPECT_EQ(memo.lines_, (QStringList{"x", "y"}));
    // An empty text clears the control and leaves no empty line behind.
    TKXGoUtils::put_StringsToMemo("", memo);
    EXPECT_TRUE(memo.lines_.isEmpty());

    bool any = true;
    // Lines of nothing but white space count as no text: the result is empty and the flag, set to
    // true beforehand, is cleared.
    memo.lines_ = {" ", "", "\t"};
    EXPECT_EQ(TKXGoUtils::get_MemoLinesString(&memo, any), "");
    EXPECT_FALSE(any);
    // Lines are joined with \r\n, so the empty second line still shows as the break after "a".
    memo.lines_ = {"a", ""};
    EXPECT_EQ(TKXGoUtils::get_MemoLinesString(&memo, any), "a\r\n");
    EXPECT_TRUE(any);
    memo.lines_ = {"a", "b"};
    // This variant joins the lines without a break between them.
    EXPECT_EQ(TKXGoUtils::get_RchEditLinesString2(&memo, any), "ab");
    // A null control is read as one without text.
    EXPECT_EQ(TKXGoUtils::get_MemoLinesString(nullptr, any), "");
    EXPECT_FALSE(any);
    TKXGoUtils::DoScroll_RchEdt_Btm(memo);
    EXPECT_TRUE(memo.scrolled);
}

TEST(TextUtils, SmallTexts) {
    EXPECT_EQ(TKXGoUtils::trimDtStr("2026-03-05 12:34:56"), "20260305123456");
    EXPECT_EQ(TKXGoUtils::get_FileNewLineStr(), "\r");
    EXPECT_EQ(TKXGoUtils::cvtStringToUTF8String(QString::fromUtf8("围棋")), QString::fromUtf8("围棋"));
    QString host;
    int port = 0;
    TKXGoUtils::get_HtmlSvAddAndPort("game.example:8080", host, port);
    EXPECT_EQ(host, "game.example");
    EXPECT_EQ(port, 8080);
    // A port that isn't a number voids the host as well, giving an empty host and -1.
    TKXGoUtils::get_HtmlSvAddAndPort("game.example:x", host, port);
    EXPECT_EQ(host, "");
    EXPECT_EQ(port, -1);
    // Without a colon the whole text is taken as the port, and the host is emptied.
    TKXGoUtils::get_HtmlSvAddAndPort("81", host, port);
    EXPECT_EQ(host, "");
    EXPECT_EQ(port, 81);
}

TEST(TextUtils, ChatCommands) {
    // Spaces around the command are ignored. A result of 0 means no command, whether the slashes
    // or the number are missing.
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd(" ///12 "), 12);
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd("///"), 0);
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd("///x"), 0);
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd("12"), 0);

    QString msg = "keep";
    // With a message argument the code is exactly the five characters after the slashes, so
    // "00042hello" splits into 42 and "hello".
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd("///00042hello", msg), 42);
    EXPECT_EQ(msg, "hello");
    // Reset to a known text, because a refused command must leave the caller's message as it was.
    msg = "keep";
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd("///0004", msg), 0);  // code needs five characters
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsCmd("///abcdehello", msg), 0);
    EXPECT_EQ(msg, "keep");

    // Here a refusal gives -1, where the command functions above give 0.
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsToRoom("/12"), 12);
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsToRoom("/"), -1);
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsToRoom("/ab"), -1);
    EXPECT_EQ(TKXGoUtils::parse_ChatMsgIsToRoom("12"), -1);
}

TEST(BoardCodings, PacksAndUnpacks) {
    // Each part takes one byte, so -1 is packed as 0xFF: 255 << 16 | 255 << 8 | 1 is 0xFFFF01.
    const qint32 v = TKXGoUtils::get_GoStoneMsgLongInt(-1, -1, 1);
    EXPECT_EQ(v, 0xFFFF01);
    // Unpacking gives unsigned bytes, so the -1 that went in comes out as 255.
    EXPECT_EQ(TKXGoUtils::get_GoStoneMsgInfo(v), (std::array<quint8, 3>{255, 255, 1}));
    const qint32 m = TKXGoUtils::get_GoMarkMsgLongInt(3, 18, QChar(u'A'));
    EXPECT_EQ(m, (3 << 16) | (18 << 8) | 'A');
    EXPECT_EQ(TKXGoUtils::get_GoMarkMsgInfo(m), (std::array<quint8, 3>{3, 18, 'A'}));
}

TEST(BoardCodings, StoneAndMarkListsRoundTrip) {
    // Unlike the packed form, the text form keeps negative coordinates, so -1 survives the round
    // trip.
    const QList<TKXGoPointCode> stones{{3, 4, 1}, {-1, -1, 2}};
    const QString text = TKXGoUtils::to_getStringByStoneList(stones);
    EXPECT_EQ(text, "3,4,1;-1,-1,2;");
    const auto back = TKXGoUtils::to_getStoneListByString(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2);
    EXPECT_EQ((*back)[1].pos_x, -1);
    EXPECT_EQ((*back)[1].code, 2);
    EXPECT_EQ(TKXGoUtils::to_getStringByStoneList({}), "");

    const QList<TKXGoPointCode> marks{{0, 1, 'B'}};
    EXPECT_EQ(TKXGoUtils::to_getStringByMarkList(marks), "0,1,B;");
    // Three parts yield two marks: "7,7" is left out, and of "Cx" only the first character is
    // used.
    const auto marksBack = TKXGoUtils::to_getMarkListByString("0,1,B;7,7;2,2,Cx;");
    ASSERT_TRUE(marksBack);
    ASSERT_EQ(marksBack->size(), 2);  // the two-field part is skipped
    EXPECT_EQ((*marksBack)[1].code, 'C');

    // The empty text gives no value at all and not an empty list, although an empty list is
    // written as the empty text.
    EXPECT_FALSE(TKXGoUtils::to_getStoneListByString(""));
    EXPECT_FALSE(TKXGoUtils::to_getStoneListByString("1,x,2;"));  // not a number: refused
}

TEST(BoardCodings, RecentResults) {
    int size = -1;
    TKXGoDInteger res;
    // A character that isn't a digit counts as 0 and still takes its place, so "21x0" becomes 2,
    // 1, 0, 0.
    TKXGoUtils::to_getScrIDFromNetStr("21x0", size, res);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(res, (TKXGoDInteger{2, 1, 0, 0}));
    TKXGoUtils::to_getScrIDFromNetStr("", size, res);
    // res has four entries even when nothing was received, so the number of results has to be
    // taken from size.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(res.size(), 4);
}

TEST(TimeTexts, ClockTexts) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours may grow past two digits, while zero
    // and negative values both give a bare "0".
    const std::pair<qint64, QString> show[] = {
        {0, "0"}, {-3, "0"}, {3725, "01:02:05"}, {360000, "100:00:00"}, {59, "00:00:59"}};
    for (const auto& [s, t] : show) EXPECT_EQ(TKXGoUtils::get_TimeStringShow(s), t) << s;
    // Hours are dropped here, so 3725 shows as 02 : 05 and a full hour as 00 : 00.
    const std::pair<qint64, QString> mid[] = {{-5, "0"}, {3725, "02 : 05"}, {3600, "00 : 00"}, {61, "01 : 01"}};
    for (const auto& [s, t] : mid) EXPECT_EQ(TKXGoUtils::get_TimeMidSecStringShow(s), t) << s;
    // Reading back needs two digits per field and minutes below 60, but accepts a dash as
    // separator. Bad texts give -1; 99:59:59 gives 359999.
    const std::pair<QString, int> back[] = {{"01:02:03", 3723}, {"01-02-03", 3723}, {"1:02:03", -1},
                                            {"00:60:00", -1},   {"aa:00:00", -1},   {"99:59:59", 359999}};
    for (const auto& [t, s] : back) EXPECT_EQ(TKXGoUtils::get_TimeStringToIntVal(t), s) << t.toStdString();
}

TEST(TimeTexts, DurationsInWords) {
    const platform::MapLanguageTexts lang{
        {"GAME_TMSNDCAP", "%1%s"}, {"GAME_TMMINCAP", "%1%m"}, {"GAME_TMHORCAP", "%1%h"}, {"MNGS_OPETIME_DAY", "%1%d"}};
    // Only the largest unit is shown and the rest is cut off, not rounded: 3599 seconds give 59m
    // and 86399 give 23h. A negative duration gives an empty text.
    const std::pair<qint64, QString> cases[] = {{-1, ""},      {0, "0s"},      {59, "59s"},  {60, "1m"},
                                                {3599, "59m"}, {86399, "23h"}, {86400, "1d"}};
    for (const auto& [s, t] : cases) EXPECT_EQ(TKXGoUtils::get_TimeShowStr(lang, s), t) << s;
}

TEST(TimeTexts, DatesFromTheClock) {
    platform::ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 45)));
    EXPECT_EQ(TKXGoUtils::get_NowTimeString(clock), "14:07");
    EXPECT_EQ(TKXGoUtils::get_NowSec(clock), 9);
    // The value comes from the clock that is passed in, so a fixed clock gives a fixed result.
    EXPECT_EQ(TKXGoUtils::get_RandomInt(clock), 1);
    // The milliseconds are not padded: 45 ms appear as .45 and not as .045.
    EXPECT_EQ(TKXGoUtils::get_NowDatetimeString2(clock), "14:07:09.45");
    clock.advance(1000);
    EXPECT_EQ(TKXGoUtils::get_BoolRandomInt(clock), 0);

    // Half past midnight in a zone eight hours ahead of UTC: the UTC date is still the 4th.
    clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(0, 30), QTimeZone(8 * 3600)));
    EXPECT_EQ(TKXGoUtils::get_SysNowDate(clock), "2026-03-04");
    // The month is written without a leading zero, unlike in the date above.
    EXPECT_EQ(TKXGoUtils::get_SysYearAndMonthStr(clock), "2026-3");
    // Date and time of day of the date-time text belong to the same day.
    EXPECT_EQ(TKXGoUtils::get_NowDatetimeString(clock), "2026-03-05 00:30:00");
}

TEST(SystemInfo, VersionCodes) {
    // The result depends on the first argument as well as on the version pair, and an unknown
    // first argument such as 9 gives -1.0. EXPECT_EQ compares doubles exactly, so a value that is
    // merely close would fail.
    EXPECT_EQ(TKXGoUtils::osVersionCode(0, 3, 1), 1.0);
    EXPECT_EQ(TKXGoUtils::osVersionCode(1, 4, 10), 2.1);
    EXPECT_EQ(TKXGoUtils::osVersionCode(1, 4, 90), 2.2);
    EXPECT_EQ(TKXGoUtils::osVersionCode(2, 3, 51), 4.1);
    EXPECT_EQ(TKXGoUtils::osVersionCode(2, 5, 1), 4.4);
    EXPECT_EQ(TKXGoUtils::osVersionCode(2, 6, 1), 6.1);
    EXPECT_EQ(TKXGoUtils::osVersionCode(2, 10, 0), 6.2);
    EXPECT_EQ(TKXGoUtils::osVersionCode(2, 3, 10), 4.0);
    EXPECT_EQ(TKXGoUtils::osVersionCode(9, 1, 0), -1.0);
    EXPECT_TRUE(TKXGoUtils::get_NowOsIsSuperXP());
}

TEST(Collections, ClearOwningContainers) {
    // The list owns its elements, so clearing it also frees them.
    std::vector<std::unique_ptr<int>> list;
    list.push_back(std::make_unique<int>(1));
    TKXGoUtils::clr_ListObj(&list);
    EXPECT_TRUE(list.empty());
    // The container type has to be named here, because it can't be deduced from nullptr. The call
    // must simply return.
    TKXGoUtils::clr_ListObj<std::vector<int>>(nullptr);
}

// Integers and their four big-endian bytes, both ways.
TEST(GoUtils, IntegersTravelAsFourBigEndianBytes) {
    // The bytes run from high to low: 300 is 1 * 256 + 44, hence 00 00 01 2C. -1 and the smallest
    // value cover the sign bit.
    const struct {
        qint32 value;
        const char* bytes;
    } cases[] = {{0, "\x00\x00\x00\x00"},
                 {300, "\x00\x00\x01\x2C"},
                 {-1, "\xFF\xFF\xFF\xFF"},
                 {std::numeric_limits<qint32>::min(), "\x80\x00\x00\x00"}};
    for (const auto& c : cases) {
        // The length is given explicitly because the data contains zero bytes, at which a plain C
        // string would end.
        const QByteArray bytes(c.bytes, 4);
        EXPECT_EQ(TKXGoUtils::TrsInt32_ToBytes(c.value), bytes) << c.value;
        EXPECT_EQ(TKXGoUtils::TrsBytes_ToInt32(bytes), c.value) << c.value;
        // The casts keep a byte such as 0xFF at 255 where char is signed.
        EXPECT_EQ(TKXGoUtils::TrsBytes_ToInt32(quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2]), quint8(bytes[3])),
                  c.value);
    }
    // Fewer than four bytes give 0, the same result as four zero bytes.
    EXPECT_EQ(TKXGoUtils::TrsBytes_ToInt32(QByteArray("\x01\x02", 2)), 0);
    // Bytes after the fourth are ignored, so the trailing 09 doesn't change the 7.
    EXPECT_EQ(TKXGoUtils::TrsBytes_ToInt32(QByteArray("\x00\x00\x00\x07\x09", 5)), 7);
}

}  // namespace
