/*
 * Checks how a chess record is written out as XML and read back, and what the reader does with
 * input it cannot accept. A fixture owns one record, which most of the tests fill with the same
 * sample, save to text or bytes and load again into a second record for comparison. Other tests
 * feed hand-written XML to the loader and look at both the result code and what is left in the
 * fields. The later ones go through real files in temporary folders, covering encodings, size
 * limits and file names, and the last checks the readable texts made from result codes, game types
 * and times.
 */
#include "client/cchess/CKXCCQiPu.h"

#include "AllocationProbe.h"
#include "TestSupport.h"
#include "platform/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ckxccqi_pu_test {

using namespace cchess;

namespace {

// The table is a function-local static, so it is built on the first call and the returned
// reference stays valid for every record constructed with it.
const platform::MapLanguageTexts& recordTexts() {
    // The two time entries carry the placeholder %S1%, which is replaced by the number: 30 becomes
    // "30 seconds" and 600 becomes "10 minutes" in the info line test.
    static const platform::MapLanguageTexts texts{
        {QStringLiteral("GAME_RED"), QStringLiteral("Red")},
        {QStringLiteral("GAME_BLACK"), QStringLiteral("Black")},
        {QStringLiteral("GAME_TPCONT"), QStringLiteral("Rated")},
        {QStringLiteral("ZKCNT_TBCAP_GMALL"), QStringLiteral("All")},
        {QStringLiteral("CAP_SGFDATE"), QStringLiteral("Date")},
        {QStringLiteral("GAME_LMTMCAPS"), QStringLiteral("%S1% seconds")},
        {QStringLiteral("GAME_LMTMCAP"), QStringLiteral("%S1% minutes")},
        {QStringLiteral("GAME_ONESTEPADSEC"), QStringLiteral("Added")},
        {QStringLiteral("CAP_SGFRESULT"), QStringLiteral("Result")},
        {QStringLiteral("MSG_GMOVRDF_L"), QStringLiteral("red loses on time")},
        {QStringLiteral("MSG_GMOVESC_BW"), QStringLiteral("black wins, red left")},
    };
    return texts;
}

// Stands in for the level naming callback. A numeric level such as "7" comes out as "L7", while a
// level like "master" is shown as it is, which the file name and info line tests rely on.
QString levelName(qint32 level) { return QStringLiteral("L%1").arg(level); }

class QiPuTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the record starts empty each time.
    TKXCCQiPu record{recordTexts(), levelName};

    // Appends its stone, marks and moves without clearing the lists, so a second call on the same
    // record would double them. Tests that count two moves or one stone depend on a single call.
    void fillSample() {
        record.game_name = QStringLiteral("1");
        record.game_datetime = QStringLiteral("2024-03-05 10:20:30");
        record.game_alltime = QStringLiteral("600");
        record.game_steptime = QStringLiteral("0");
        record.game_sectime = QStringLiteral("30");
        record.game_red = QStringLiteral("Alice");
        record.game_redlevel = QStringLiteral("5");
        record.game_black = QStringLiteral("Bob");
        record.game_blacklevel = QStringLiteral("6");
        record.game_result = QStringLiteral("RL+");
        record.qp_note = QStringLiteral("good game");
        // The id 101 is deliberately not zero: after a reload the id is expected to be 0, which
        // shows that it did not travel through the file.
        record.add_stones.append(CXCCStone(KXCC_JIANG, KXCC_COL_RD, 101, QPoint(4, 9)));
        // A mark of two characters, of which only the first is written: the layout test expects
        // mkval="1".
        record.add_marks.append({QPoint(2, 3), QStringLiteral("12")});
        // A mark without text is left out of the saved file, so these two marks produce a single
        // admk element.
        record.add_marks.append({QPoint(5, 5), QString()});
        record.addLastStep(CXCCMovPs(QPoint(1, 9), QPoint(2, 7)));
        CXCCMovPs commented(QPoint(7, 0), QPoint(6, 2));
        // The ampersand makes the note need escaping; in the file it has to appear as a&amp;b.
        commented.stp_note = QStringLiteral("a&b");
        record.addLastStep(commented);
    }

    qint32 load(const char* text) { return record.loadFromString(QString::fromUtf8(text), false); }
};

// Compares whole bytes because spacing and line ends are part of the format: a UTF-8 byte order
// mark comes first, lines end in a lone carriage return, and nothing follows the closing tag. A
// square is written as its column digit and then its row digit, so QPoint(4, 9) gives "49" and
// QPoint(7, 0) gives "70". The empty location still gets its pair of tags.
TEST_F(QiPuTest, WritesTheFileLayoutByteForByte) {
    fillSample();
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
        "<qipu type=\"1\">\r"
        "<gmname>1</gmname>\r"
        "<gmdatetime>2024-03-05 10:20:30</gmdatetime>\r"
        "<gmlocation></gmlocation>\r"
        "<totaltime>600</totaltime>\r"
        "<steptime>0</steptime>\r"
        "<sectime>30</sectime>\r"
        "<whiteid>Alice</whiteid>\r"
        "<whitelevel>5</whitelevel>\r"
        "<blackid>Bob</blackid>\r"
        "<blacklevel>6</blacklevel>\r"
        "<result>RL+</result>\r"
        "<sccnote>good game</sccnote>\r"
        "<addst>\r"
        "  <sstn  cdnt=\"49\"  color=\"1\"  type=\"1\"  />\r"
        "</addst>\r"
        "<addmark>\r"
        "  <admk  mkpos=\"23\"  mkval=\"1\" />\r"
        "</addmark>\r"
        "<steplist>\r"
        "  <step  prev=\"19\"  next=\"27\" />\r"
        "  <step  prev=\"70\"  next=\"62\">a&amp;b</step>\r"
        "</steplist>\r"
        "</qipu>";
    EXPECT_EQ(record.get_SaveQiPuBytes(), expected);
}

TEST_F(QiPuTest, EmptyRecordHasOnlyTheHeadersAndNothingToSave) {
    const QString text = record.get_SaveQiPuString();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<qipu type=\"1\">\r<gmname></gmname>\r")));
    // The closing tag follows the result directly, so an empty note and empty stone, mark and step
    // lists write no elements at all, unlike the empty header fields.
    EXPECT_TRUE(text.endsWith(QStringLiteral("<result></result>\r</qipu>")));
    // Two opening lines, the XML declaration and the root tag, plus eleven header fields from
    // gmname to result make 13 carriage returns; the last line has none.
    EXPECT_EQ(text.count(u'\r'), 13);
    EXPECT_FALSE(record.hasContentToSave());
    // One mark is enough to make the record worth saving, even with no moves and no names.
    record.add_marks.append({QPoint(1, 1), QStringLiteral("A")});
    EXPECT_TRUE(record.hasContentToSave());
}

TEST_F(QiPuTest, AnyTextReadsBackUnchanged) {
    fillSample();
    // Mixes markup characters, quotes, a CDATA end, line breaks, a tab, a Chinese character and
    // one outside the basic plane, which QString holds as two code units. XML parsers turn a raw
    // carriage return into a line feed, so the line breaks survive only if the writer escapes
    // them.
    const QString hostile = QStringLiteral("A&B <c> \"q\" 'a' ]]> \r\n line\rcr\ttab  end ") + QChar(0x68CB) +
                            QString::fromUtf8("\xF0\x9F\x98\x80");
    record.game_red = hostile;
    // Text that already looks like an entity must have its ampersand escaped again, or it would
    // read back as a bare "&".
    record.game_black = QStringLiteral("&amp; stays literal");
    record.qp_note = hostile;
    record.stone_id[0].stp_note = hostile;
    // This value is stored in an attribute delimited by double quotes, so an unescaped quote would
    // end the attribute early.
    record.add_marks[0].mk_val = QStringLiteral("\"");
    record.add_marks.append({QPoint(0, 0), QString::fromUtf8("\xF0\x9F\x98\x80x")});  // the first character is a pair

    TKXCCQiPu copy(recordTexts(), levelName);
    ASSERT_EQ(copy.loadFromString(record.get_SaveQiPuString(), false), TKXCCQiPu::kLoaded);
    EXPECT_EQ(copy.game_red, hostile);
    EXPECT_EQ(copy.game_black, record.game_black);
    EXPECT_EQ(copy.qp_note, hostile);
    ASSERT_EQ(copy.stone_id.size(), 2);
    EXPECT_EQ(copy.stone_id[0].stp_note, hostile);
    EXPECT_EQ(copy.stone_id[1].stp_note, QStringLiteral("a&b"));
    EXPECT_EQ(copy.stone_id[1].src_pos, QPoint(7, 0));
    // The record holds three marks, but the one with empty text was not written, so two come back.
    ASSERT_EQ(copy.add_marks.size(), 2);
    EXPECT_EQ(copy.add_marks[0].mk_val, QStringLiteral("\""));
    // The cut to one character keeps both halves of the surrogate pair and drops the "x" after it.
    EXPECT_EQ(copy.add_marks[1].mk_val, QString::fromUtf8("\xF0\x9F\x98\x80"));
    ASSERT_EQ(copy.add_stones.size(), 1);
    EXPECT_EQ(copy.add_stones[0].c_pos, QPoint(4, 9));
    EXPECT_EQ(copy.add_stones[0].c_id, 0);  // ids are not stored
    // The copy has lost the stone id, the empty mark and the trailing "x", yet saves to the same
    // text, because none of these was written the first time.
    EXPECT_EQ(copy.get_SaveQiPuString(), record.get_SaveQiPuString());

    // Characters XML cannot carry are left out rather than breaking the file.
    record.game_red = QStringLiteral("a") + QChar(1) + QStringLiteral("b") + QChar(0xD800);
    ASSERT_EQ(copy.loadFromString(record.get_SaveQiPuString(), false), TKXCCQiPu::kLoaded);
    EXPECT_EQ(copy.game_red, QStringLiteral("ab"));
}

TEST_F(QiPuTest, RefusesMalformedRecordsWithoutThrowing) {
    // Each row pairs an input with its expected code. A square needs exactly two digits, so "1",
    // "1a", "-1" and "ab" are all refused, and 99999999999 is refused as a number too large for 32
    // bits.
    const struct {
        const char* text;
        qint32 result;
    } cases[] = {
        {"", TKXCCQiPu::kMalformed},
        {"not xml at all", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><gmname>x</gmname>", TKXCCQiPu::kMalformed},  // cut short
        {"<qipu type=\"1\"><a></b></qipu>", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><steplist><step prev=\"1\" next=\"27\"/></steplist></qipu>", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><steplist><step prev=\"1a\" next=\"27\"/></steplist></qipu>", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><steplist><step prev=\"-1\" next=\"27\"/></steplist></qipu>", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><addmark><admk mkpos=\"ab\" mkval=\"x\"/></addmark></qipu>", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><addst><sstn cdnt=\"49\" color=\"red\" type=\"1\"/></addst></qipu>", TKXCCQiPu::kMalformed},
        {"<qipu type=\"1\"><addst><sstn cdnt=\"49\" color=\"1\" type=\"99999999999\"/></addst></qipu>",
         TKXCCQiPu::kMalformed},
        {"<qipu type=\"2\"><gmname>x</gmname></qipu>", TKXCCQiPu::kIChessRecord},
        {"<qipu type=\"3\"></qipu>", TKXCCQiPu::kOtherRecord},
        {"<qipu version=\"7\" type=\"1\"></qipu>", TKXCCQiPu::kOtherRecord},  // the first attribute decides
        {"<qipu></qipu>", TKXCCQiPu::kOtherRecord},
        {"<qipu type=\"2\"><a></b></qipu>", TKXCCQiPu::kMalformed},  // well-formedness first
        {"<other type=\"1\"></other>", TKXCCQiPu::kLoaded},          // the root's name is not looked at
    };
    for (const auto& c : cases) {
        // Puts a value back before each row, so that the check after the load proves the loader
        // cleared it, whichever code it returned.
        record.game_red = QStringLiteral("old");
        EXPECT_EQ(load(c.text), c.result) << c.text;
        EXPECT_TRUE(record.game_red.isEmpty()) << c.text;
    }
}

// The faulty step comes last, after a valid name and a valid step, so the loader has already met
// good data when it fails. The empty fields show that this data is dropped and not kept as a
// partial record.
TEST_F(QiPuTest, AFailedLoadLeavesNothingHalfRead) {
    EXPECT_EQ(load("<qipu type=\"1\"><whiteid>Alice</whiteid><steplist><step prev=\"19\" next=\"27\"/>"
                   "<step prev=\"x\" next=\"27\"/></steplist></qipu>"),
              TKXCCQiPu::kMalformed);
    EXPECT_TRUE(record.game_red.isEmpty());
    EXPECT_TRUE(record.stone_id.isEmpty());
    EXPECT_TRUE(record.qipu_cont.isEmpty());
}

TEST_F(QiPuTest, ReadsNamesInAnyCaseAndMissingAttributesAsDefaults) {
    // Besides the mixed case, each list holds one complete element, one with no attributes and,
    // for marks and steps, one with an unknown name. The unknown ones are skipped without failing
    // the load, which is why each list ends up with two entries.
    ASSERT_EQ(load("<QIPU TYPE=\"1\"><WhiteID>Alice</WhiteID><SccNote>n<b>x</b></SccNote><unknown>u</unknown>"
                   "<AddMark><ADMK MKPOS=\"12\" MKVAL=\"A\"/><admk/><other/></AddMark>"
                   "<AddSt><SSTN CDNT=\"40\" COLOR=\"2\" TYPE=\"1\"/><sstn/></AddSt>"
                   "<StepList><STEP PREV=\"40\" NEXT=\"41\">c</STEP><step/><skip/></StepList></QIPU>"),
              TKXCCQiPu::kLoaded);
    EXPECT_EQ(record.game_red, QStringLiteral("Alice"));
    // Text inside a nested element is joined to the text around it: "n" and "x" give "nx".
    EXPECT_EQ(record.qp_note, QStringLiteral("nx"));
    ASSERT_EQ(record.add_marks.size(), 2);
    EXPECT_EQ(record.add_marks[0].mk_pos, QPoint(1, 2));
    EXPECT_EQ(record.add_marks[1].mk_pos, QPoint(0, 0));  // not the previous mark's square
    EXPECT_TRUE(record.add_marks[1].mk_val.isEmpty());    // nor its text
    ASSERT_EQ(record.add_stones.size(), 2);
    EXPECT_EQ(record.add_stones[0].c_col, KXCC_COL_BK);
    // A stone or a move without a square gets (-1, -1), which is off the board, while a mark
    // without one falls back to (0, 0), a real square.
    EXPECT_EQ(record.add_stones[1].c_pos, QPoint(-1, -1));
    EXPECT_EQ(record.add_stones[1].c_type, 0);
    ASSERT_EQ(record.stone_id.size(), 2);
    EXPECT_EQ(record.stone_id[0].stp_note, QStringLiteral("c"));
    EXPECT_EQ(record.stone_id[1].src_pos, QPoint(-1, -1));

    // A move without squares is written without them and reads back the same.
    TKXCCQiPu copy(recordTexts(), levelName);
    ASSERT_EQ(copy.loadFromString(record.get_SaveQiPuString(), false), TKXCCQiPu::kLoaded);
    EXPECT_EQ(copy.stone_id[1].dst_pos, QPoint(-1, -1));
    EXPECT_EQ(copy.add_stones[1].c_pos, QPoint(-1, -1));
}

// The same record is stored in three encodings, and each must give back the same name. The text
// being encoded still declares utf-8 in its first line, so for two of the files the loader cannot
// go by that declaration.
TEST_F(QiPuTest, ReadsFilesInUtf8Utf16AndTheLegacyCodePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fillSample();
    // Two Chinese characters, whose bytes differ between the three encodings, so a wrong guess by
    // the loader would change the name.
    record.game_red = QString::fromUtf8("\xE7\xBA\xA2\xE6\x96\xB9");  // Chinese text
    const QString text = record.get_SaveQiPuString();

    // The flag puts a byte order mark at the front. The UTF-8 bytes start with one too, which
    // leaves gb.ccf as the file without any mark.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // Looked up by name, so it depends on the codecs that Qt was built with.
    QStringEncoder gb("GB18030");
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {{"utf8.ccf", record.get_SaveQiPuBytes()}, {"utf16.ccf", utf16(text)}, {"gb.ccf", gb(text)}};
    for (const auto& f : files) {
        const QString path = dir.filePath(QLatin1String(f.name));
        ASSERT_TRUE(testsupport::writeFile(path, f.bytes));
        TKXCCQiPu loaded(recordTexts(), levelName);
        ASSERT_EQ(loaded.loadFromFile(path), TKXCCQiPu::kLoaded) << f.name;
        EXPECT_EQ(loaded.game_red, record.game_red) << f.name;
        EXPECT_EQ(loaded.stone_id.size(), 2) << f.name;
    }
    // These seven bytes are well-formed XML, yet the file is refused as malformed, whereas the
    // string <qipu></qipu> gives kOtherRecord above.
    ASSERT_TRUE(testsupport::writeFile(dir.filePath(QStringLiteral("short.ccf")), "<qipu/>"));
    EXPECT_EQ(record.loadFromFile(dir.filePath(QStringLiteral("short.ccf"))), TKXCCQiPu::kMalformed);
    // A file that does not exist returns the same code as a broken one, so a caller cannot tell
    // the two apart by the result.
    EXPECT_EQ(record.loadFromFile(dir.filePath(QStringLiteral("missing.ccf"))), TKXCCQiPu::kMalformed);
    ASSERT_TRUE(testsupport::writeFile(dir.filePath(QStringLiteral("ichess.ccf")), "<qipu type=\"2\"></qipu>"));
    EXPECT_EQ(record.loadFromFile(dir.filePath(QStringLiteral("ichess.ccf"))), TKXCCQiPu::kIChessRecord);
}

TEST_F(QiPuTest, ReadsASmallFileInASmallBufferAndRefusesAHugeOne) {
    QTemporaryDir dir;
    fillSample();
    const QString small = dir.filePath(QStringLiteral("small.ccf"));
    const QString huge = dir.filePath(QStringLiteral("huge.ccf"));
    ASSERT_TRUE(testsupport::writeFile(small, record.get_SaveQiPuBytes()));
    ASSERT_TRUE(testsupport::writeSparseFile(huge, testsupport::kOverEveryCapBytes));
    TKXCCQiPu loaded(recordTexts(), levelName);
    // Checked before the skip below, so the refusal of an oversized file is also tested in builds
    // without AddressSanitizer.
    EXPECT_EQ(loaded.loadFromFile(huge), TKXCCQiPu::kMalformed);
    if (!testsupport::AllocationProbe::available()) GTEST_SKIP() << "the allocation probe needs AddressSanitizer";
    // Created after the files are written and the huge one is refused, so that the small load is
    // the work being measured.
    testsupport::AllocationProbe probe;
    EXPECT_EQ(loaded.loadFromFile(small), TKXCCQiPu::kLoaded);
    EXPECT_LT(probe.largest(), testsupport::kLargeBlockBytes);
}

TEST_F(QiPuTest, SavesUnderASanitisedNameInTheMonthFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fillSample();
    // Slashes become underscores and the leading dots disappear, so this name cannot climb out of
    // the folder: it ends up as "_.._evil_name".
    record.game_red = QStringLiteral("../../evil/name");
    record.game_blacklevel = QStringLiteral("master");
    QString error;
    // The date passed in differs from the game's own date, to show where each is used: the folder
    // 2024-3 comes from the argument, with no leading zero in the month, and the stamp
    // 20240305102030 comes from game_datetime.
    const QString path = record.saveToFile(dir.path(), QDate(2024, 3, 9), &error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    const QFileInfo info(path);
    EXPECT_EQ(info.absolutePath(), QDir(dir.filePath(QStringLiteral("2024-3"))).absolutePath());
    EXPECT_EQ(info.fileName(), QStringLiteral("_.._evil_name(L5)vsBob(master)20240305102030.ccf"));
    EXPECT_EQ(testsupport::readFile(path), record.get_SaveQiPuBytes());
    // The proposed name carries the game's date alone, where the saved file's name also has the
    // time of day.
    EXPECT_EQ(record.proposedFileName(), QStringLiteral("_.._evil_name(L5)vsBob(master)2024-03-05.ccf"));
}

TEST(QiPuTexts, ResultCodesTypesAndInfoLines) {
    const auto& texts = recordTexts();
    // The code is matched in any case, and one that is not known is handed back unchanged instead
    // of giving an empty text.
    EXPECT_EQ(TKXCCQiPu::get_GameOverString(QStringLiteral("rl-"), texts), QStringLiteral("red loses on time"));
    EXPECT_EQ(TKXCCQiPu::get_GameOverString(QStringLiteral("XYZ"), texts), QStringLiteral("XYZ"));
    // The codes here ending in a minus give 1 and ST and SEQ give 3. Everything else gives 2,
    // including unknown and empty codes, so 2 by itself does not prove that a known result was
    // recorded.
    const std::pair<const char*, qint32> results[] = {{"RE-", 1}, {"RL-", 1},   {"rj-", 1}, {"ST", 3}, {"seq", 3},
                                                      {"RE+", 2}, {"NOUSE", 2}, {"XYZ", 2}, {"", 2}};
    for (const auto& [code, value] : results)
        EXPECT_EQ(TKXCCQiPu::get_GMBKResultInteger(QLatin1String(code)), value) << code;
    EXPECT_EQ(TKXCCQiPu::get_GMTypeString(1, texts), QStringLiteral("Rated"));
    EXPECT_TRUE(TKXCCQiPu::get_GMTypeString(10, texts).isEmpty());

    TKXCCQiPu record(texts, levelName);
    record.game_red = QStringLiteral("Alice");
    record.game_redlevel = QStringLiteral("7");
    record.game_black = QStringLiteral("Bob");
    record.game_blacklevel = QStringLiteral("master");
    record.game_name = QStringLiteral("1");
    record.game_datetime = QStringLiteral("2024-03-05 10:20:30");
    record.game_alltime = QStringLiteral("30");
    // A step time that is not a number leaves an empty string in its place in the list, so the
    // list keeps its seven entries and later lines do not move up.
    record.game_steptime = QStringLiteral("none");
    record.game_result = QStringLiteral("RE-");
    EXPECT_EQ(record.get_QPInfoShowStrList(),
              (QStringList{QStringLiteral("Red : Alice( L7 )"), QStringLiteral("Black : Bob( master )"),
                           QStringLiteral("Rated"), QStringLiteral("Date : 2024-03-05 10:20:30"),
                           QStringLiteral("30 seconds"), QString(), QStringLiteral("Result : black wins, red left")}));
    // From seconds to minutes: 600 is shown as 10 minutes, while the 30 above stayed in seconds.
    record.game_alltime = QStringLiteral("600");
    record.game_steptime = QStringLiteral("5");
    record.game_name = QStringLiteral("7");
    EXPECT_EQ(record.get_QPInfoShowStrListSimple(),
              (QStringList{QStringLiteral("Alice( L7 )"), QStringLiteral("Bob( master )"), QStringLiteral("All"),
                           QStringLiteral("2024-03-05 10:20:30"), QStringLiteral("10 minutes"),
                           QStringLiteral("Added : 5"), QStringLiteral("black wins, red left")}));
    EXPECT_EQ(record.get_QPDate(), QStringLiteral("2024-03-05"));
    // A value that holds a time but no date must give an empty string, not the time.
    record.game_datetime = QStringLiteral("12:00");
    EXPECT_TRUE(record.get_QPDate().isEmpty());
}

}  // namespace

}  // namespace ckxccqi_pu_test
