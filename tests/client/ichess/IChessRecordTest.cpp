/*
 * Checks how a chess game record is written as XML, read back, saved to disk and turned into texts
 * for windows and lists. A sample record and its expected text form a pair: the byte comparison
 * ties them together, so a change to one needs the same change in the other. The reading tests
 * expect 1 for success and a negative code for a refusal, mostly with an error text. Tests that
 * touch the disk work in temporary folders.
 */
#include "AllocationProbe.h"
#include "TestSupport.h"
#include "client/ichess/CKXICQiPu.h"
#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "platform/LanguageTexts.h"
#include "platform/LegacyText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ichess_record_test {

using namespace ichess;

namespace {

// Passed to a record as its way of naming levels. Shown texts and file names then read L5, while
// the XML keeps the plain 5.
QString levelText(qint32 level) { return QStringLiteral("L%1").arg(level); }

// Fills the header and all three optional sections: added stones, marks and steps. The marks and
// steps are chosen to reach the writer's special cases.
TKXICQiPu fullRecord() {
    TKXICQiPu qp(nullptr, levelText);
    TKXIChsGameRuleInfo rule;
    rule.game_type = 2;
    rule.time_base = 600;
    rule.time_step = 5;
    rule.time_sec = 30;
    qp.set_QiPuAttrInfo(&rule, "2014-09-28 10:46:35", "Hall 3", "p1", "5", "p2", "7", "WR+", "a note");
    qp.add_stones = {{KXIC_KING, QPoint(4, 7), 1}, {KXIC_KING, QPoint(4, 0), 2}};
    // The writer keeps one character of a mark and leaves out an empty one, so of these two only A
    // at 33 reaches the file.
    qp.add_marks = {{QPoint(3, 3), "AB"}, {QPoint(2, 2), ""}};
    KXIC_MOVPOS good;
    good.src_pos = QPoint(4, 6);
    good.dst_pos = QPoint(4, 4);
    good.stp_note = "good";
    KXIC_MOVPOS promote;
    promote.src_pos = QPoint(0, 1);
    promote.dst_pos = QPoint(0, 0);
    // A pawn going from (0, 1) to (0, 0) reaches the last rank, so its step carries a promotion
    // code. Having no note, it is written as a self-closing element.
    promote.pwn_chg = 10;
    qp.stone_id = {good, promote};
    return qp;
}

// Spacing, attribute order and CR LF line ends are all part of the comparison, and nothing follows
// the closing tag. A position is written as its x digit and then its y digit, so (4, 7) becomes
// 47.
const char kFullRecord[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<qipu type=\"2\">\r\n"
    "<gmname>2</gmname>\r\n"
    "<gmdatetime>2014-09-28 10:46:35</gmdatetime>\r\n"
    "<gmlocation>Hall 3</gmlocation>\r\n"
    "<totaltime>600</totaltime>\r\n"
    "<steptime>5</steptime>\r\n"
    "<sectime>30</sectime>\r\n"
    "<whiteid>p1</whiteid>\r\n"
    "<whitelevel>5</whitelevel>\r\n"
    "<blackid>p2</blackid>\r\n"
    "<blacklevel>7</blacklevel>\r\n"
    "<result>WR+</result>\r\n"
    "<sccnote>a note</sccnote>\r\n"
    "<addst>\r\n"
    "  <sstn  cdnt=\"47\"  color=\"1\"  type=\"1\"  />\r\n"
    "  <sstn  cdnt=\"40\"  color=\"2\"  type=\"1\"  />\r\n"
    "</addst>\r\n"
    "<addmark>\r\n"
    "  <admk  mkpos=\"33\"  mkval=\"A\" />\r\n"
    "</addmark>\r\n"
    "<steplist>\r\n"
    "  <step  prev=\"46\"  next=\"44\"  pwchg=\"0\">good</step>\r\n"
    "  <step  prev=\"01\"  next=\"00\"  pwchg=\"10\" />\r\n"
    "</steplist>\r\n"
    "</qipu>";

}  // namespace

TEST(IChessRecord, WritesTheFormatByteForByte) {
    EXPECT_EQ(fullRecord().get_SaveQiPuString().toUtf8(), QByteArray(kFullRecord));
    // A record file is the same text in UTF-8 behind a byte order mark.
    EXPECT_EQ(fullRecord().recordFileBytes(), QByteArray("\xEF\xBB\xBF") + kFullRecord);

    // Header elements are written even when empty, while the note, stones and steps disappear
    // completely when there is nothing in them.
    TKXICQiPu headerOnly;
    headerOnly.game_white = "w";
    const QString text = headerOnly.get_SaveQiPuString();
    EXPECT_TRUE(
        text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qipu type=\"2\">\r\n<gmname></gmname>"));
    EXPECT_TRUE(text.endsWith("<result></result>\r\n</qipu>"));
    EXPECT_FALSE(text.contains("sccnote") || text.contains("addst") || text.contains("steplist"));
}

TEST(IChessRecord, ReadsBackWhatItWrites) {
    const TKXICQiPu original = fullRecord();
    TKXICQiPu read;
    ASSERT_EQ(read.loadFromString(original.get_SaveQiPuString(), false), 1);
    // The name was not set directly; it comes from game type 2 in the rule.
    EXPECT_EQ(read.game_name, "2");
    EXPECT_EQ(read.game_datetime, original.game_datetime);
    EXPECT_EQ(read.game_white, "p1");
    EXPECT_EQ(read.game_blacklevel, "7");
    EXPECT_EQ(read.qp_note, "a note");
    EXPECT_EQ(read.add_stones, original.add_stones);
    // Marks are not compared with the original list, because writing already cut AB to A and
    // dropped the empty one.
    ASSERT_EQ(read.add_marks.size(), 1);
    EXPECT_EQ(read.add_marks[0].mk_val, "A");
    EXPECT_EQ(read.stone_id, original.stone_id);
}

TEST(IChessRecord, AnyTextReadsBack) {
    TKXICQiPu qp;
    // Mixes markup characters, a false end tag, a line break, a tab, Chinese and a character
    // outside the basic plane. A standard XML reader folds a raw CR LF into LF, yet the comparison
    // wants both characters back.
    const QString nasty = QStringLiteral("<b>&amp; \"q\" 'a' </qipu>\r\nline\ttab \u4e2d\u6587 \U0001F600 ]]>");
    qp.game_white = nasty;
    qp.qp_note = nasty;
    // Spaces at either end belong to the value, so reading must not trim them.
    qp.game_result = QStringLiteral("  spaced  ");
    KXIC_MOVPOS mv;
    mv.src_pos = QPoint(4, 6);
    mv.dst_pos = QPoint(4, 4);
    mv.stp_note = nasty;
    qp.stone_id = {mv};
    // The emoji takes two UTF-16 units. Cutting the mark to one character has to keep the pair
    // together and drop only the x; cutting to one unit would leave half a character.
    qp.add_marks = {{QPoint(1, 1), "\""}, {QPoint(1, 2), "\U0001F600x"}};
    TKXICQiPu read;
    ASSERT_EQ(read.loadFromString(qp.get_SaveQiPuString(), false), 1);
    EXPECT_EQ(read.game_white, nasty);
    EXPECT_EQ(read.qp_note, nasty);
    EXPECT_EQ(read.game_result, qp.game_result);
    EXPECT_EQ(read.stone_id[0].stp_note, nasty);
    EXPECT_EQ(read.add_marks[0].mk_val, "\"");
    EXPECT_EQ(read.add_marks[1].mk_val, "\U0001F600");
}

TEST(IChessRecord, ReadingIsLenientAboutCaseAndOrder) {
    TKXICQiPu qp;
    // Element and attribute names match in any case, and next may come before prev. Unknown
    // elements and attributes are passed over, and the root's 2 is accepted although its attribute
    // is called kind.
    const QString text = QStringLiteral(
        "<QIPU kind=\"2\"><UNKNOWN>x</UNKNOWN><StepList><Step NEXT=\"44\" PREV=\"46\" PWCHG=\"0\" extra=\"1\"/>"
        "<other/></StepList><WhiteID>w</WhiteID></QIPU>");
    ASSERT_EQ(qp.loadFromString(text, false), 1);
    EXPECT_EQ(qp.game_white, "w");
    ASSERT_EQ(qp.stone_id.size(), 1);
    EXPECT_EQ(qp.stone_id[0].src_pos, QPoint(4, 6));
}

TEST(IChessRecord, RefusesMalformedRecords) {
    // The codes separate the reasons: -2 for type 1, -3 for another type or none, -1 for broken
    // XML or a bad value. Bad values include a position of one digit, a letter where a digit
    // belongs, a missing next and a promotion code of 7. Later checks pick entries 0 and 5 by
    // index, so new cases belong at the end.
    const struct {
        const char* text;
        qint32 result;
    } cases[] = {
        {"<qipu type=\"1\"><whiteid>w</whiteid></qipu>", -2},
        {"<qipu type=\"3\"><whiteid>w</whiteid></qipu>", -3},
        {"<qipu><whiteid>w</whiteid></qipu>", -3},
        {"<qipu type=\"2\"><whiteid>w</whiteid>", -1},
        {"not xml at all", -1},
        {"<qipu type=\"2\"><steplist><step prev=\"46\" next=\"44\" pwchg=\"0\"/>"
         "<step prev=\"4\" next=\"44\" pwchg=\"0\"/></steplist></qipu>",
         -1},
        {"<qipu type=\"2\"><steplist><step prev=\"46\" next=\"44\" pwchg=\"q\"/></steplist></qipu>", -1},
        {"<qipu type=\"2\"><steplist><step prev=\"46\" next=\"44\" pwchg=\"7\"/></steplist></qipu>", -1},
        {"<qipu type=\"2\"><steplist><step prev=\"46\" pwchg=\"0\"/></steplist></qipu>", -1},
        {"<qipu type=\"2\"><addst><sstn cdnt=\"47\" color=\"x\" type=\"1\"/></addst></qipu>", -1},
        {"<qipu type=\"2\"><addst><sstn cdnt=\"4a\" color=\"1\" type=\"1\"/></addst></qipu>", -1},
        {"<qipu type=\"2\"><addmark><admk mkpos=\"\" mkval=\"A\"/></addmark></qipu>", -1},
    };
    for (const auto& c : cases) {
        // A fresh record and error text for each case keep one refusal from covering for another.
        TKXICQiPu qp;
        QString error;
        EXPECT_EQ(qp.loadFromString(QString::fromLatin1(c.text), false, &error), c.result) << c.text;
        EXPECT_FALSE(error.isEmpty()) << c.text;
    }
    // The moves before a bad step stay, and the read says it failed.
    TKXICQiPu partial;
    // Entry 5 has a good step 46-44 followed by one whose prev is the single digit 4, so exactly
    // one move remains.
    EXPECT_EQ(partial.loadFromString(QString::fromLatin1(cases[5].text), false), -1);
    EXPECT_EQ(partial.stone_id.size(), 1);
    // A Chinese chess record reads nothing.
    TKXICQiPu chinese;
    EXPECT_EQ(chinese.loadFromString(QString::fromLatin1(cases[0].text), false), -2);
    EXPECT_TRUE(chinese.game_white.isEmpty());
}

TEST(IChessRecord, LoadsFilesInEveryEncodingAndRefusesShortOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TKXICQiPu qp = fullRecord();
    // The name has to be outside ASCII; otherwise the UTF-8 and legacy files could not be told
    // apart by what is read.
    qp.game_white = QStringLiteral("\u68cb\u624b");
    const QString xml = qp.get_SaveQiPuString();
    // The same text is stored in three ways. The legacy bytes sit under a declaration that still
    // says utf-8, so the reader cannot rely on that line. The UTF-16 case copies the string's
    // memory at two bytes per unit, which fits the mark FF FE on a little-endian machine.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8bom.icf", qp.recordFileBytes()},
        {"utf16le.icf",
         QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2)},
        {"legacy.icf", platform::encodeLegacyText(xml)},
    };
    for (const auto& f : files) {
        const QString path = dir.filePath(f.name);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        // Closing flushes the buffered bytes before the record opens the same path.
        out.close();
        TKXICQiPu read;
        EXPECT_EQ(read.loadFromFile(path), 1) << f.name;
        EXPECT_EQ(read.game_white, qp.game_white) << f.name;
        EXPECT_EQ(read.stone_id.size(), 2) << f.name;
    }
    const QString shortPath = dir.filePath("short.icf");
    QFile shortFile(shortPath);
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    // Nine bytes are too few for a record; the load gives -1, the same as for a file that does not
    // exist.
    shortFile.write("<qipu t=2");
    shortFile.close();
    TKXICQiPu read;
    QString error;
    EXPECT_EQ(read.loadFromFile(shortPath, &error), -1);
    EXPECT_EQ(read.loadFromFile(dir.filePath("missing.icf"), &error), -1);
    EXPECT_FALSE(error.isEmpty());
}

TEST(IChessRecord, ReadsASmallFileInASmallBufferAndRefusesAHugeOne) {
    QTemporaryDir dir;
    const QString small = dir.filePath("small.icf");
    const QString huge = dir.filePath("huge.icf");
    ASSERT_TRUE(testsupport::writeFile(small, fullRecord().recordFileBytes()));
    // A sparse file has the size without filling the disk, so the limit can be tested cheaply.
    ASSERT_TRUE(testsupport::writeSparseFile(huge, testsupport::kOverEveryCapBytes));
    TKXICQiPu read;
    QString error;
    EXPECT_EQ(read.loadFromFile(huge, &error), -1);
    EXPECT_TRUE(error.contains("too large")) << error.toStdString();
    // The skip comes after the size check, so that part runs in every build and only the memory
    // measurement depends on AddressSanitizer.
    if (!testsupport::AllocationProbe::available()) GTEST_SKIP() << "the allocation probe needs AddressSanitizer";
    testsupport::AllocationProbe probe;
    EXPECT_EQ(read.loadFromFile(small), 1);
    // Reading into a buffer as big as the limit, instead of one that fits the file, would show up
    // here as a large block.
    EXPECT_LT(probe.largest(), testsupport::kLargeBlockBytes);
}

TEST(IChessRecord, SavesAfterAGameUnderASafeName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TKXICQiPu qp = fullRecord();
    QString path;
    QString error;
    // The folder comes from the date passed in, with no leading zero in the month: 2014-9. The
    // file name joins both players with their levels and the digits of the game's own time,
    // 20140928104635.
    ASSERT_TRUE(qp.saveToFile(dir.path(), &path, &error, QDate(2014, 9, 28))) << error.toStdString();
    EXPECT_EQ(path, QDir(dir.path()).filePath("2014-9/p1(L5)vsp2(L7)20140928104635.icf"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), qp.recordFileBytes());

    // Nicknames cannot lead the file out of its folder.
    qp.game_white = QStringLiteral("../../evil");
    qp.game_black = QStringLiteral("a/b\\c:d");
    ASSERT_TRUE(qp.saveToFile(dir.path(), &path, &error, QDate(2014, 9, 28)));
    // Only the folder and the suffix are fixed here; how the separators in the nicks are replaced
    // is left open.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).filePath("2014-9"));
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith(".icf"));

    // A folder that cannot be made is reported, not thrown.
    const QString blocker = dir.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Cleared so that the text found below must come from this failure. The target is a plain
    // file, so no month folder can be created under it.
    error.clear();
    EXPECT_FALSE(qp.saveToFile(blocker, &path, &error, QDate(2014, 9, 28)));
    EXPECT_FALSE(error.isEmpty());
}

TEST(IChessRecord, SaveAsChoosesTheFormatAndRefusesEmptyRecords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const platform::MapLanguageTexts texts{{"ERR_NOSGFINFOTOSAVE", "Nothing to save"}};
    TKXICQiPu empty(&texts);
    QString error;
    // A record without content is turned down with the text from the language map, and the check
    // further down confirms that no file was left behind.
    EXPECT_FALSE(empty.saveToFile_AllFmt(dir.filePath("x.pgn"), &error));
    EXPECT_EQ(error, "Nothing to save");
    EXPECT_FALSE(empty.saveToFileByNODate(dir.filePath("x.icf"), &error));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pgn")));

    TKXICQiPu qp = fullRecord();
    qp.pgn_filecont = QStringLiteral("[Event \"\u6bd4\u8d5b\"]\r\n1. e4  *");
    // The suffix decides, and its case counts: .pgn writes pgn_filecont in the legacy encoding,
    // .PGN gets the XML record.
    ASSERT_TRUE(qp.saveToFile_AllFmt(dir.filePath("game.pgn"), &error));
    ASSERT_TRUE(qp.saveToFile_AllFmt(dir.filePath("game.PGN"), &error));
    QFile pgn(dir.filePath("game.pgn"));
    ASSERT_TRUE(pgn.open(QIODevice::ReadOnly));
    EXPECT_EQ(pgn.readAll(), platform::encodeLegacyText(qp.pgn_filecont));
    QFile upper(dir.filePath("game.PGN"));
    ASSERT_TRUE(upper.open(QIODevice::ReadOnly));
    EXPECT_EQ(upper.readAll(), qp.recordFileBytes());
    // Saving under a chosen name does not create missing folders, unlike the save after a game.
    EXPECT_FALSE(qp.saveToFile_AllFmt(dir.filePath("no/such/folder/game.icf"), &error));
    EXPECT_EQ(qp.saveDialogFileName(), "p1(L5)vsp2(L7)2014-09-28");
}

TEST(IChessRecord, TextsForWindowsAndLists) {
    const platform::MapLanguageTexts texts{
        {"GAME_WHITE", "White"},      {"GAME_BLACK", "Black"},      {"GAME_TPFDSP", "Friendly"},
        {"CAP_SGFDATE", "Date"},      {"GAME_LMTMCAP", "%S1% min"}, {"GAME_LMTMCAPS", "%s1% sec"},
        {"GAME_ONESTEPADSEC", "Add"}, {"CAP_SGFRESULT", "Result"},  {"MSG_GMOVWTW_R", "White wins by resignation"}};
    TKXICQiPu qp(&texts, levelText);
    qp.game_name = "2";
    qp.game_white = "p1";
    qp.game_whitelevel = "5";
    qp.game_black = "p2";
    // A level that is not a number is shown as it stands, while 5 goes through levelText and
    // becomes L5.
    qp.game_blacklevel = "strong";
    qp.game_datetime = "2014-09-28 10:46:35";
    // 600 seconds are shown as 10 minutes, and the later 45 stays in seconds. The two texts spell
    // their placeholder %S1% and %s1%, and both get filled in.
    qp.game_alltime = "600";
    qp.game_steptime = "5";
    // The code is in lower case, yet the text for resignation is found.
    qp.game_result = "wr+";
    EXPECT_EQ(qp.get_QPInfoShowStrList(),
              (QStringList{"White : p1( L5 )", "Black : p2( strong )", "Friendly", "Date : 2014-09-28 10:46:35",
                           "10 min", "Add : 5", "Result : White wins by resignation"}));
    qp.game_alltime = "45";
    qp.game_steptime = "x";
    // The simple list drops the labels, and the expected lines contain none for the step time x.
    EXPECT_EQ(qp.get_QPInfoShowStrListSimple(),
              (QStringList{"p1( L5 )", "p2( strong )", "Friendly", "2014-09-28 10:46:35", "45 sec",
                           "White wins by resignation"}));
    EXPECT_EQ(qp.get_QPDate(), "2014-09-28");
    // A value with no date in it gives an empty string instead of part of the text.
    qp.game_datetime = "abc";
    EXPECT_EQ(qp.get_QPDate(), "");
    EXPECT_EQ(qp.get_GameOverString("unknown"), "unknown");
    EXPECT_EQ(TKXICQiPu::get_GMBKResultInteger("WE-"), 2);
    // Black's win WL- gives 1 in lower case too; the draw SEQ gives 3.
    EXPECT_EQ(TKXICQiPu::get_GMBKResultInteger("wl-"), 1);
    EXPECT_EQ(TKXICQiPu::get_GMBKResultInteger("SEQ"), 3);
    EXPECT_FALSE(TKXICQiPu::is_FilsSvFmt_Pgn("a.PGN"));
    EXPECT_TRUE(TKXICQiPu::is_FilsSvFmt_Pgn("a.pgn"));
}

}  // namespace ichess_record_test
