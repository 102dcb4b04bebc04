/*
 * Writes Go games as SGF text, reads SGF from strings and files, and turns results, rules and
 * times into captions. Most tests fill a TKXGoSGFInfo or load one through read(), then compare its
 * moves (stone_id), setup stones (add_stones, with the black points also in yield_stones) and
 * labels (add_marks). A load returns 1 on success and -1 on failure, when load_Error() tells why
 * and the record is left empty. Points count from 0 and a pass is (-1, -1). Captions come from the
 * one table in texts(), so a changed entry there changes expected strings in many tests.
 */
#include "AllocationProbe.h"
#include "CKXGoSGFInfo.h"
#include "TKXGoSgfUnitFile.h"
#include "TestSupport.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GoTestPrinters.h"

#include <gtest/gtest.h>

namespace sgf_record_test {

namespace {

using gocolour::Black;
using gocolour::White;

// Built once and kept for the whole run, so the reference stays valid between tests. Several
// entries start with a blank because the captions are joined without adding one: "3" + " stones" +
// " and a half" gives "3 stones and a half".
const platform::MapLanguageTexts& texts() {
    static const platform::MapLanguageTexts map{{"GAME_RES_BKW", "Black wins by %S1%%S2%"},
                                                {"GAME_RES_WTW", "White wins by %S1%%S2%"},
                                                {"MSG_GAMEOVERCHN", " stones"},
                                                {"MSG_GAMEOVERJPN", " points"},
                                                {"MSG_CHNRESHALF", " and a half"},
                                                {"MSG_CHNRESPREOVER", " and "},
                                                {"MSG_GAMESTANDOFF", "Draw"},
                                                {"MSG_BLACKTIMERWIN", "Black wins on time"},
                                                {"GAME_RES_NOUSE", "No result"},
                                                {"APP_LV", "1"},
                                                {"ERR_NOSGFINFOTOSAVE", "Nothing to save"},
                                                {"CAP_SGFCAP", "Go records"},
                                                {"MSG_GAMEOVER", "Game over"},
                                                {"MSG_BLACKWIN", "Black wins by "},
                                                {"MSG_BLACKLOSS", "Black loses by "},
                                                {"MSG_BLACKWINJPN", "Black wins by %1% points"},
                                                {"MSG_BLACKLOSSJPN", "Black loses by %1% points"},
                                                {"MSG_GMOVESC_WW", "White wins, escape"},
                                                {"CAP_RULE_CHN", "Chinese rule"},
                                                {"CAP_BLACK", "Black"},
                                                {"CAP_WHITE", "White"},
                                                {"CAP_SGFDATE", "Date"},
                                                {"GAME_RANDOM", "Even"},
                                                {"CAP_SGFCOUNT", "Moves"},
                                                {"CAP_SGFRESULT", "Result"},
                                                {"GAME_TPCONT", "Contest"},
                                                {"GAME_LMTMCAP", "%S1% minutes"},
                                                {"GAME_LMSCSCTCAP", "%S1% seconds x %S2%"}};
    return map;
}

// A failed load is reported with the reader's own message, but the record is still returned, so
// the calling test goes on with an empty one.
TKXGoSGFInfo read(const QString& text) {
    TKXGoSGFInfo record;
    EXPECT_EQ(record.loadFromString(text, false, texts()), 1) << record.load_Error().toStdString();
    return record;
}

// Takes x, y and colour. The stones carry no comment, so stones read from a file have to lose
// theirs before a comparison.
QList<TKXGoStone> moves(std::initializer_list<std::tuple<int, int, int>> list) {
    QList<TKXGoStone> out;
    for (const auto& [x, y, c] : list) out.append(TKXGoStone(x, y, c));
    return out;
}

TEST(SgfRecord, WritesTheFixedPropertyOrder) {
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.setStone(TKXGoStone(3, 15, Black));
    // Columns and rows become letters from a = 0, so (3, 15) is written as dp. The pass is written
    // as tt, a point just outside the 19-line board.
    record.setStone(TKXGoStone(-1, -1, White));
    EXPECT_EQ(record.create_SgfString(),
              "(;GM[1]FF[4]AP[KXGO:SGFParser]SZ[19]GN[]RU[]DT[]RE[]PC[]PB[]BR[]PW[]WR[]TM[]KM[]HA[0];B[dp];W[tt])");
    // Setup and labels belong to the root node. They are written before the first move even though
    // the moves were added earlier.
    record.setYieldStones({{3, 3}, {15, 15}});
    record.add_stones.append(TKXGoStone(2, 16, White));
    record.setAddMarks({{4, 4, u'A', 0}});
    EXPECT_TRUE(record.create_SgfString().contains("HA[0]AB[dd][pp]AW[cq]LB[ee:A];B[dp]"));
}

TEST(SgfRecord, EscapesTextsSoNoNameBreaksTheFile) {
    TKXGoSGFInfo record;
    record.initial_sgf();
    // Without the backslash the value would end after "evil", and PW[x would be read as the other
    // player's name.
    record.game_black = "evil]PW[x";
    record.game_white = "back\\slash";
    record.game_location = "line\nbreak";
    // A label can itself be the closing bracket, so its character needs the same escaping as the
    // names.
    record.setAddMarks({{1, 2, u']', 0}});
    record.setStone(TKXGoStone(0, 0, Black));
    const QString text = record.create_SgfString();
    EXPECT_TRUE(text.contains("PB[evil\\]PW[x]")) << text.toStdString();
    const TKXGoSGFInfo back = read(text);
    EXPECT_EQ(back.game_black, record.game_black);
    EXPECT_EQ(back.game_white, record.game_white);
    EXPECT_EQ(back.game_location, record.game_location);
    EXPECT_EQ(back.add_marks, record.add_marks);
    EXPECT_EQ(back.stone_id, record.stone_id);
}

TEST(SgfRecord, RoundTripsOurOwnRecords) {
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.game_road = 13;
    record.game_hate = 2;
    record.game_name = "名人戦";
    record.game_datetime = "2026-12-13 10:00:00";
    // BC+3.5 cannot come back unchanged, because the reader replaces it with a caption. That is
    // why game_result is missing from the field list below and is checked separately.
    record.game_result = "BC+3.5";
    record.game_rule = "chn";
    record.game_black = "黑";
    record.game_blacklevel = "5d";
    record.game_white = "白";
    record.game_whitelevel = "6d";
    record.game_timelimit = "60";
    record.game_bgmode = "3.75";
    record.game_location = "here";
    record.setYieldStones({{3, 3}, {9, 9}});
    record.add_stones.append(TKXGoStone(2, 2, White));
    record.setAddMarks({{5, 5, u'B', 0}});
    record.setStones(moves({{2, 10, Black}, {-1, -1, White}, {12, 0, Black}}));

    const TKXGoSGFInfo back = read(record.create_SgfString());
    EXPECT_EQ(back.game_road, 13);
    EXPECT_EQ(back.game_hate, 2);
    EXPECT_EQ(back.stone_id, record.stone_id);
    // The setup survives as a whole: add_stones holds both colours, while yield_stones repeats
    // only the black points.
    EXPECT_EQ(back.add_stones, record.add_stones);
    EXPECT_EQ(back.yield_stones, record.yield_stones);
    EXPECT_EQ(back.add_marks, record.add_marks);
    for (auto field :
         {&TKXGoSGFInfo::game_name, &TKXGoSGFInfo::game_datetime, &TKXGoSGFInfo::game_rule, &TKXGoSGFInfo::game_black,
          &TKXGoSGFInfo::game_blacklevel, &TKXGoSGFInfo::game_white, &TKXGoSGFInfo::game_whitelevel,
          &TKXGoSGFInfo::game_timelimit, &TKXGoSGFInfo::game_bgmode, &TKXGoSGFInfo::game_location})
        EXPECT_EQ(back.*field, record.*field);
    EXPECT_EQ(back.game_result, "Black wins by 3 stones and a half") << "read results become captions";
}

struct ReadCase {
    const char* name;
    const char* text;
    // The expected main line, without comments.
    QList<TKXGoStone> moves;
};

TEST(SgfRecord, ReadsWhatOtherProgramsWrite) {
    // The escaping case is the hardest to see: in C[x\]B[aa\\] the first bracket is escaped, so
    // B[aa belongs to the comment, and the double backslash is one literal backslash before the
    // real end. Only B[bb] is a move. In nested variations the first branch is followed at each
    // level, giving aa, bb, cc. Text before the record may contain a "(", since a record starts
    // only where a ";" follows it, blanks allowed between.
    const ReadCase cases[] = {
        {"comment and time after the move", "(;SZ[19];B[pd]C[a comment]BL[300];W[dp]WL[299.5]OW[3])",
         moves({{15, 3, Black}, {3, 15, White}})},
        {"comment before the move", "(;SZ[19];C[first]B[pd])", moves({{15, 3, Black}})},
        {"blanks and line breaks everywhere", "\n( ;\tSZ [19]\r\n ; B\n[pd] \n;\nW[dp]\n)\n",
         moves({{15, 3, Black}, {3, 15, White}})},
        {"passes as tt and as empty values", "(;SZ[19];B[tt];W[];B[aa])",
         moves({{-1, -1, Black}, {-1, -1, White}, {0, 0, Black}})},
        {"the main line is the first variation", "(;SZ[19];B[pd](;W[dp];B[dd])(;W[dd]))",
         moves({{15, 3, Black}, {3, 15, White}, {3, 3, Black}})},
        {"nested variations", "(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))",
         moves({{0, 0, Black}, {1, 1, White}, {2, 2, Black}})},
        {"unknown properties and old long names", "(;FF[3]XX[1]MULTIGOGM[1];White[cc]TR[aa][bb])",
         moves({{2, 2, White}})},
        {"escaped brackets in a comment", "(;C[x\\]B[aa\\\\];B[bb]C[\\]])", moves({{1, 1, Black}})},
        {"text before the record and a second game", "junk (;SZ[9];B[ee])(;SZ[19];B[aa])", moves({{4, 4, Black}})},
        {"a \"(\" in the text before the record", "Notes (see below)\n( ;SZ[9];B[ee];W[cc])",
         moves({{4, 4, Black}, {2, 2, White}})},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QList<TKXGoStone> read_moves = read(QString::fromUtf8(c.text)).stone_id;
        // Only points and colours are compared here; the comment text has its own check after the
        // loop.
        for (TKXGoStone& m : read_moves) m.st_exp.clear();
        EXPECT_EQ(read_moves, c.moves);
    }
    // A comment is stored in st_exp of the move whose node holds it.
    const TKXGoSGFInfo comment = read("(;SZ[19];B[pd]C[a comment]BL[300])");
    EXPECT_EQ(comment.stone_id.front().st_exp, "a comment");
    // A record that gives no size is taken as 19 lines.
    const TKXGoSGFInfo defaultSize = read("(;GN[x];B[aa])");
    EXPECT_EQ(defaultSize.game_road, 19);

    const TKXGoSGFInfo setup = read("(;SZ[9]AB[aa:bb][ee]AW[cc]AE[bb];B[dd])");
    // aa:bb is a rectangle of four points, walked column by column. AE[bb] removes (1, 1) again,
    // which leaves three, and ee makes four.
    EXPECT_EQ(setup.yield_stones, (QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {4, 4}}));
    // Four black points and the white one at cc.
    EXPECT_EQ(setup.add_stones.size(), 5);
    EXPECT_EQ(setup.add_stones.back(), TKXGoStone(2, 2, White));
}

TEST(SgfRecord, LaterSetupEntriesReplaceEarlierOnesAtAnyCount) {
    // Placed points follow in the order of their last entry; setup may span
    // the nodes before the first move.
    const TKXGoSGFInfo order = read("(;SZ[19]AB[aa][bb]AW[aa];AB[cc][bb]AE[dd];B[dd])");
    // Traced: aa and bb are placed black, aa turns white and moves behind bb, cc follows, and the
    // second bb moves to the end. That leaves aa, cc, bb. AE[dd] clears a point that was empty and
    // changes nothing.
    EXPECT_EQ(order.add_stones, moves({{0, 0, White}, {2, 2, Black}, {1, 1, Black}}));
    EXPECT_EQ(order.yield_stones, (QList<QPoint>{{2, 2}, {1, 1}}));

    // Ten thousand whole-board rectangles: 3.6 million placements, each at
    // constant cost, so the file reads at once.
    QString text = "(;SZ[19]";
    // Each round covers all 361 points twice. The white rectangle names its corners in reverse and
    // must still fill the board.
    for (int i = 0; i < 5000; ++i) text += "AB[aa:ss]AW[ss:aa]";
    text += "AE[jj];B[jj])";
    QTemporaryDir dir;
    const QString path = dir.filePath("rectangles.sgf");
    ASSERT_TRUE(testsupport::writeFile(path, text.toLatin1()));
    TKXGoSGFInfo record;
    ASSERT_EQ(record.loadFromFile(path, texts()), 1) << record.load_Error().toStdString();
    // White was placed last, so the whole board is white except (9, 9), which AE[jj] clears for
    // the first move. The column order also shows that a reversed rectangle is walked from its top
    // left corner.
    QList<TKXGoStone> whiteBoard;
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            if (x != 9 || y != 9) whiteBoard.append(TKXGoStone(x, y, White));
    EXPECT_EQ(record.add_stones, whiteBoard);
    EXPECT_TRUE(record.yield_stones.isEmpty());
    EXPECT_EQ(record.stone_id, moves({{9, 9, Black}}));
}

TEST(SgfRecord, SmallFilesNeedNoBufferOfTheWholeCap) {
    QTemporaryDir dir;
    const QString small = dir.filePath("small.sgf");
    const QString huge = dir.filePath("huge.sgf");
    ASSERT_TRUE(testsupport::writeFile(small, "(;SZ[19];B[pd];W[dp])"));
    // One byte over the limit. A sparse file has this size without its content being written to
    // disk.
    ASSERT_TRUE(testsupport::writeSparseFile(huge, TKXGoSGFInfo::MaxFileBytes + 1));
    TKXGoSGFInfo record;
    EXPECT_EQ(record.loadFromFile(huge, texts()), -1);
    EXPECT_TRUE(record.load_Error().contains("too large")) << record.load_Error().toStdString();
    // The size limit is checked above this line, so that part also runs in builds without the
    // probe.
    if (!testsupport::AllocationProbe::available()) GTEST_SKIP() << "the allocation probe needs AddressSanitizer";
    testsupport::AllocationProbe probe;
    EXPECT_EQ(record.loadFromFile(small, texts()), 1);
    // The buffer has to follow the size of the file: reserving the full limit for a few bytes
    // would show up as one large block.
    EXPECT_LT(probe.largest(), testsupport::kLargeBlockBytes);
    EXPECT_EQ(record.stone_id.size(), 2);
}

TEST(SgfRecord, RefusesMalformedAndUnsupportedRecordsWholly) {
    // Some reasons are less plain than others. jj is (9, 9), one past the last point ii of a
    // 9-line board. B and W may not share a node. A variation must hold a node, and no node may
    // follow a closed variation. Setup is refused once a move has been played. A property needs a
    // value, and rectangles and labels must stay on the board.
    const char* const bad[] = {"(;SZ[21];B[aa])",         "(;SZ[7];B[aa])",         "(;SZ[x];B[aa])",
                               "(;SZ[19:13];B[aa])",      "(;GM[2];B[aa])",         "(;HA[two];B[aa])",
                               "(;SZ[19];B[pd]",          "(;SZ[19];B[pd)",         "(;SZ[19];B[pd]]))",
                               "(;SZ[9];B[jj])",          "(;SZ[19];B[aa]W[bb])",   "(;SZ[19]()B[aa])",
                               "(;SZ[19](;B[aa]);W[bb])", "(;SZ[19];B[aa];AB[cc])", "(;SZ[19];B[aa]C)",
                               "(;SZ[9]AB[aa:zz];B[aa])", "no record at all",       "(;SZ[9]LB[zz:A];B[aa])"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The record is filled by a good load first, so the checks below prove that a failed load
        // clears old moves, setup and names and does not mix them with parts of the bad text.
        TKXGoSGFInfo record = read("(;SZ[19]PB[old]AB[aa];B[pd];W[dd])");
        EXPECT_EQ(record.loadFromString(QString::fromLatin1(text), false, texts()), -1);
        EXPECT_FALSE(record.load_Error().isEmpty());
        EXPECT_TRUE(record.stone_id.isEmpty());
        EXPECT_TRUE(record.add_stones.isEmpty());
        EXPECT_TRUE(record.game_black.isEmpty());
    }
}

TEST(SgfRecord, DeepVariationsNeedNoDeepStack) {
    const int depth = 20000;
    // The extra closing bracket belongs to the root. Black plays the same point at each level,
    // which also shows that the reader checks neither turns nor occupied points.
    const QString nested = "(;SZ[19]" + QString("(;B[aa]").repeated(depth) + QString(")").repeated(depth + 1);
    EXPECT_EQ(read(nested).stone_id.size(), depth);
    TKXGoSGFInfo record;
    // The same nesting without its closing brackets has to end in an ordinary error, after all the
    // levels have been opened.
    EXPECT_EQ(record.loadFromString(QString("(;B[aa]").repeated(depth), false, texts()), -1);
}

TEST(SgfRecord, ReadsRecordsInEveryEncoding) {
    // Written by fixtures/sgf/make_fixtures.py: one game, six encodings.
    const QDir dir(testsupport::sourceDir() + "/tests/client/go/fixtures/sgf");
    struct FileCase {
        const char* file;
        const char* black;
        const char* white;
        const char* comment;
    };
    const char* const chineseComment = "星位开局，白棋占小目";
    const FileCase files[] = {{"utf8-bom.sgf", "张三", "李四", chineseComment},
                              {"utf16le-bom.sgf", "张三", "李四", chineseComment},
                              {"utf16be-bom.sgf", "山田 太郎", "鈴木 はなこ", "定石です"},
                              {"gb18030.sgf", "张三", "李四", chineseComment},
                              {"gb18030-no-ca.sgf", "张三", "李四", chineseComment},
                              {"shift-jis.sgf", "山田 太郎", "鈴木 はなこ", "定石です"}};
    // The files share these moves; names and comments are Chinese or Japanese depending on the
    // file.
    const QList<TKXGoStone> game =
        moves({{15, 3, Black}, {3, 15, White}, {15, 15, Black}, {3, 3, White}, {5, 2, Black}, {2, 5, White}});
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.file);
        TKXGoSGFInfo record;
        ASSERT_EQ(record.loadFromFile(dir.filePath(f.file), texts()), 1) << record.load_Error().toStdString();
        EXPECT_EQ(record.game_black, QString::fromUtf8(f.black));
        EXPECT_EQ(record.game_white, QString::fromUtf8(f.white));
        // Stops here on a wrong count, because the next line reads the second move by index.
        ASSERT_EQ(record.stone_id.size(), game.size());
        EXPECT_EQ(record.stone_id.at(1).st_exp, QString::fromUtf8(f.comment));
        for (TKXGoStone& m : record.stone_id) m.st_exp.clear();
        EXPECT_EQ(record.stone_id, game);
    }
    TKXGoSGFInfo chinese;
    ASSERT_EQ(chinese.loadFromFile(dir.filePath("gb18030.sgf"), texts()), 1);
    // The last character lies outside the basic Unicode plane, so it takes four bytes in GB18030
    // and two units in a QString.
    EXPECT_EQ(chinese.game_name, QString::fromUtf8("友谊赛 𠀀")) << "four-byte GB18030 characters";

    QTemporaryDir temp;
    const QString tiny = temp.filePath("tiny.sgf");
    testsupport::writeFile(tiny, "(;B[aa])\n");
    // The nine bytes are well-formed SGF, yet loadFromFile refuses a file this short. The record
    // still held a game from the load above, and that has to be gone. A path without a file gives
    // -1 as well.
    EXPECT_EQ(chinese.loadFromFile(tiny, texts()), -1);
    EXPECT_TRUE(chinese.stone_id.isEmpty());
    EXPECT_EQ(chinese.loadFromFile(temp.filePath("missing.sgf"), texts()), -1);
}

// Property values are cut on the raw bytes and decoded one by one with the
// declared character set; a value that does not decode stays, as Latin-1.
TEST(SgfRecord, CutsValuesOnBytesBeforeDecodingThem) {
    struct Case {
        const char* name;
        QByteArray head;  // the root's properties before the players
        QByteArray black, white;
        // Null when the black name does not decode. The test then expects its raw bytes as
        // Latin-1, so the cut Korean name gives seven characters for seven bytes.
        const char* blackText;
        const char* whiteText;
    };
    const QByteArray kim = QByteArray::fromHex("b1e8c3b6bcf6");
    const QByteArray lee = QByteArray::fromHex("c0ccbfb5c8f1");
    // In the case of the cut name the white name still decodes, so one bad value does not change
    // how the others are read. An unknown or unsuitable character set does not make the load fail
    // either.
    const Case cases[] = {
        {"EUC-KR", "CA[EUC-KR]", kim, lee, "김철수", "이영희"},
        // A name cut inside its last character: the lead byte stood before "]".
        {"EUC-KR, a cut name", "CA[EUC-KR]", kim + QByteArray::fromHex("c3"), lee, nullptr, "이영희"},
        {"Big5", "CA[Big5]", QByteArray::fromHex("a4fda470a9fa"), "Lee", "王小明", "Lee"},
        {"Shift-JIS, lower case", "CA[shift_jis]", QByteArray::fromHex("91ce8bc7"), "B", "対局", "B"},
        {"GB18030 without CA", "", QByteArray::fromHex("d5c5c8fd"), "Li", "张三", "Li"},
        {"UTF-8", "CA[UTF-8]", "张三", "李四", "张三", "李四"},
        {"an unknown set", "CA[no-such-set]", "Kim", "Lee", "Kim", "Lee"},
        // The declared set has two-byte units; the file's bytes are single.
        {"UTF-16LE declared, single bytes", "CA[UTF-16LE]", "caf\xE9", "Lee", "café", "Lee"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("record.sgf"));
        // The text is joined as bytes and written unconverted, so the file holds exactly the
        // encoding named by its case.
        testsupport::writeFile(path, "(;GM[1]FF[4]" + c.head + "SZ[19]PB[" + c.black + "]PW[" + c.white + "];B[pd])\n");
        TKXGoSGFInfo record;
        ASSERT_EQ(record.loadFromFile(path, texts()), 1) << record.load_Error().toStdString();
        EXPECT_EQ(record.game_black, c.blackText ? QString::fromUtf8(c.blackText) : QString::fromLatin1(c.black));
        EXPECT_EQ(record.game_white, QString::fromUtf8(c.whiteText));
        EXPECT_EQ(record.stone_id, moves({{15, 3, Black}}));
    }
}

// Files of other programs, read when the outside corpus is at hand.
TEST(SgfRecord, ReadsTheFilesOfOtherPrograms) {
    const QDir dir(testsupport::sharedDataDir() + "/sgf");
    // The corpus is optional: without it the test is skipped and does not fail.
    if (!dir.exists("utf8bom.sgf")) GTEST_SKIP() << "no outside SGF corpus at " << dir.path().toStdString();
    struct FileCase {
        const char* file;
        int moves;
        const char* black;
    };
    const FileCase files[] = {{"utf8bom.sgf", 164, "Kitani Minoru"},
                              {"utf16le.sgf", 164, "Kitani Minoru"},
                              {"chinese.sgf", 2, "古力"},
                              {"japanese.sgf", 2, "井山 裕太"},
                              {"korean.sgf", 2, "이세돌"},
                              {"complex.sgf", 186, ""},
                              {"no-ca.sgf", 7, ""}};
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.file);
        TKXGoSGFInfo record;
        ASSERT_EQ(record.loadFromFile(dir.filePath(f.file), texts()), 1) << record.load_Error().toStdString();
        EXPECT_EQ(record.stone_id.size(), f.moves);
        EXPECT_EQ(record.game_black, QString::fromUtf8(f.black));
    }
    // The return values are not checked again, because the loop above has already left the test if
    // one of these files did not load.
    TKXGoSGFInfo utf8, utf16;
    utf8.loadFromFile(dir.filePath("utf8bom.sgf"), texts());
    utf16.loadFromFile(dir.filePath("utf16le.sgf"), texts());
    // The same game in two encodings has to give equal moves.
    EXPECT_EQ(utf8.stone_id, utf16.stone_id);
    TKXGoSGFInfo chinese;
    chinese.loadFromFile(dir.filePath("chinese.sgf"), texts());
    EXPECT_EQ(chinese.stone_id.back().st_exp, "围棋 is fun");
    TKXGoSGFInfo problem;
    problem.loadFromFile(dir.filePath("no-ca.sgf"), texts());
    EXPECT_EQ(problem.add_stones.size(), 22);
    EXPECT_EQ(problem.stone_id.front(), TKXGoStone(12, 2, Black, -1));
    // This file declares no character set, so the Chinese comment comes out right only if the
    // reader works out the encoding itself.
    EXPECT_TRUE(problem.stone_id.back().st_exp.startsWith("严厉"));
}

TEST(SgfRecord, SavesUnderASafeNameWithoutReplacingFiles) {
    QTemporaryDir root;
    TKXGoSGFInfo record;
    record.initial_sgf();
    // Both names contain characters that would act as path separators or drive marks if they went
    // into the file name unchanged.
    record.game_black = "../../etc/passwd";
    record.game_white = "b\\c:d";
    record.game_datetime = "2026-12-13 09:05:00";
    record.setStone(TKXGoStone(3, 3, Black));
    // A fixed clock makes the folder predictable. Saving goes by this date and not by the game's:
    // 4 March 2026 gives "2026-3", with no leading zero, although the game is dated December.
    const platform::ManualClock now(QDateTime(QDate(2026, 3, 4), QTime(1, 2), Qt::UTC));
    const QString first = record.saveToFile(root.path(), now);
    const QString second = record.saveToFile(root.path(), now);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // The second save has to pick another name, or it would overwrite the first file.
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(root.path()).filePath("2026-3"));
    EXPECT_FALSE(QFileInfo(first).fileName().contains("/"));
    const QByteArray bytes = testsupport::readFile(first);
    // Saved files start with the UTF-8 byte-order mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF(;GM[1]FF[4]"));
    TKXGoSGFInfo back;
    ASSERT_EQ(back.loadFromFile(first, texts()), 1);
    // The replacements concern only the file name; the record itself keeps the player's name as
    // typed.
    EXPECT_EQ(back.game_black, record.game_black);

    QString shown, proposed;
    TKXGoSGFInfo empty;
    empty.initial_sgf();
    // The path callback may be null here, because a record without moves is reported before a path
    // is asked for.
    EXPECT_FALSE(empty.saveToFileByNODate(
        root.path(), nullptr, [&](const QString& t) { shown = t; }, texts()));
    EXPECT_EQ(shown, "Nothing to save");
    const QString chosen = root.filePath("chosen.sgf");
    EXPECT_TRUE(record.saveToFileByNODate(
        root.path(),
        [&](const QString&, const QString& name, const QString&) {
            proposed = name;
            return chosen;
        },
        nullptr, texts()));
    // The name is black, "vs", white and the date without its time. Separators and the colon
    // become "_" and the leading dots are dropped, so "../../etc/passwd" ends as "_.._etc_passwd"
    // and "b\c:d" as "b_c_d".
    EXPECT_EQ(proposed, "_.._etc_passwdvsb_c_d2026-12-13.sgf");
    EXPECT_TRUE(QFileInfo::exists(chosen));
}

TEST(SgfRecord, LabelTextsAndRecordUnits) {
    const QList<Stone_Mark> marks{{0, 1, u'A', 0}, {18, 18, u'\u4E00', 0}};
    const QString text = TKXGoSGFInfo::create_AdMkSgfString(marks);
    EXPECT_EQ(text, QString::fromUtf8("LB[ab:A][ss:一]"));
    EXPECT_EQ(TKXGoSGFInfo::get_AddMkByMkSgfString(text), marks);
    // This reader is more lenient than loading a record: a label off the board or without a
    // character stays in the list instead of failing the whole text. The point zz becomes (-1,
    // -1).
    EXPECT_EQ(TKXGoSGFInfo::get_AddMkByMkSgfString("LB[zz:A][a]").size(), 2);
    EXPECT_EQ(TKXGoSGFInfo::get_AddMkByMkSgfString("LB[zz:A][a]").at(0), (Stone_Mark{-1, -1, u'A', 0}));
    EXPECT_TRUE(TKXGoSGFInfo::get_AddMkByMkSgfString("XX[aa:A]").isEmpty());
    EXPECT_EQ(TKXGoSGFInfo::create_AdMkSgfString({{-1, -1, u'A', 0}, {2, 3, u'B', 0}, {-2, -2, u'C', 0}}), "LB[cd:B]")
        << "points no record holds are left out, so the file reads back";
    // When no label is left, the LB key is left out too, since a key without a value could not be
    // read back.
    EXPECT_EQ(TKXGoSGFInfo::create_AdMkSgfString({{-1, -1, u'A', 0}}), "");

    const QString unit = TKXGoSGFInfo::get_SGFToSGFUNStr({"(;B[aa])", "(;B[bb])", "(;B[cc])"});
    // Separators stand only between records, so three records need two and a single record is
    // returned unchanged.
    EXPECT_EQ(unit.count(TKXGoSGFInfo::get_SGFUNSpitString()), 2);
    EXPECT_EQ(TKXGoSGFInfo::get_SGFUNListSGF(unit), (QStringList{"(;B[aa])", "(;B[bb])", "(;B[cc])"}));
    EXPECT_EQ(TKXGoSGFInfo::get_SGFToSGFUNStr({"one"}), "one");
    // An empty text gives no records, not one empty record.
    EXPECT_TRUE(TKXGoSGFInfo::get_SGFUNListSGF("").isEmpty());
}

TEST(SgfRecord, LabelTextsDropBlanksInsideEveryValue) {
    QString text = "lb";
    // With blanks removed each value reads ab:X, the point (0, 1) with the label X. The lower-case
    // key is accepted as well.
    for (int i = 0; i < 3000; ++i) text += "[ a\tb\r\n: X]";
    text += "[c c : ]";
    const QList<Stone_Mark> marks = TKXGoSGFInfo::get_AddMkByMkSgfString(text);
    ASSERT_EQ(marks.size(), 3001);
    EXPECT_EQ(marks.front(), (Stone_Mark{0, 1, u'X', 0}));
    EXPECT_EQ(marks.at(2999), (Stone_Mark{0, 1, u'X', 0}));
    // Without blanks only "cc:" is left. The entry is kept with the point (-2, -2), which
    // create_AdMkSgfString leaves out when writing.
    EXPECT_EQ(marks.back(), (Stone_Mark{-2, -2, u'A', 0})) << "a label left without its character";
}

TEST(SgfCaptions, ResultsRulesAndDescriptions) {
    const auto& t = texts();
    // The second argument chooses the wording: 1 counts in stones with fractions in words, 2 in
    // points. The sign is seen from black, so a minus is a win for white. Letter case does not
    // matter, and a text that fits no known form, such as W+R, comes back unchanged.
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultString("BC+3.5", 1, t), "Black wins by 3 stones and a half");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultString("bc-6.5", 2, t), "White wins by 6.5 points");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultString("ST", 1, t), "Draw");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultString("RK", 1, t), "No result");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultString("W+R", 1, t), "W+R");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultString("B", 1, t), "B");

    EXPECT_EQ(TKXGoSGFInfo::get_ChineseResultCaption(0, t), "");
    // The parts are 2, " and ", "1/4" and " stones". Without a whole number the joining text is
    // left out, as 0.75 shows. A lone half keeps the leading blank of its table entry.
    EXPECT_EQ(TKXGoSGFInfo::get_ChineseResultCaption(2.25, t), "2 and 1/4 stones");
    EXPECT_EQ(TKXGoSGFInfo::get_ChineseResultCaption(0.5, t), " and a half stones");
    EXPECT_EQ(TKXGoSGFInfo::get_ChineseResultCaption(0.75, t), "3/4 stones");
    EXPECT_EQ(TKXGoSGFInfo::get_ChineseResultCaption(7, t), "7 stones");

    // Negative numbers are codes for how the game ended, not margins: -2 and -6 give their own
    // marks. A positive margin is written from black's side, so white winning by 7.5 becomes
    // BC-7.5. A text that is no number gives NOUSE.
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultSaveString("b", "-2"), "BT+");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultSaveString("w", "7.5"), "BC-7.5");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultSaveString("B", "0"), "ST");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultSaveString("B", "-6"), "SJT");
    EXPECT_EQ(TKXGoSGFInfo::get_GMResultSaveString("B", "x"), "NOUSE");

    EXPECT_EQ(TKXGoSGFInfo::get_GMBKResultInteger("st"), 3);
    EXPECT_EQ(TKXGoSGFInfo::get_GMBKResultInteger("SJT"), 9);
    // A plus gives 1 and a minus gives 2, whatever number follows or even with none; the special
    // marks above have values of their own.
    EXPECT_EQ(TKXGoSGFInfo::get_GMBKResultInteger("BC+2"), 1);
    EXPECT_EQ(TKXGoSGFInfo::get_GMBKResultInteger("BJ-"), 2);

    // The fourth argument switches between stones and points. The wording stays on black's side,
    // so the second result reads as a loss for black.
    EXPECT_EQ(TKXGoSGFInfo::get_CntGmRstShowStr(1, "2.5", true, true, t), "Black wins by 2 stones and a half");
    EXPECT_EQ(TKXGoSGFInfo::get_CntGmRstShowStr(2, "6.5", true, false, t), "Black loses by 6.5 points");
    EXPECT_EQ(TKXGoSGFInfo::get_CntGmRstShowStr(2, "-7", true, false, t), "White wins, escape");
    EXPECT_EQ(TKXGoSGFInfo::get_CntGmRstShowStr(-1, "1", true, false, t), "Game over");

    EXPECT_EQ(TKXGoSGFInfo::get_GMRuleShowString("CHN", t), "Chinese rule");
    // An unknown rule is shown as it was stored, while an unknown game type gives an empty text.
    EXPECT_EQ(TKXGoSGFInfo::get_GMRuleShowString("other", t), "other");
    EXPECT_EQ(TKXGoSGFInfo::get_GMTypeString(1, t), "Contest");
    EXPECT_EQ(TKXGoSGFInfo::get_GMTypeString(4, t), "");

    TKXGoSGFInfo record;
    record.initial_sgf();
    record.game_black = "B";
    record.game_blacklevel = "1d";
    // The name holds a game type as a number here, and the list shows that type's caption in its
    // place.
    record.game_name = "1";
    record.game_rule = "chn";
    record.game_datetime = "2026-12-13 10:00";
    record.game_result = "ST";
    record.setStone(TKXGoStone(1, 1, Black));
    // Empty fields keep their place: white has neither name nor level and still gets a line with
    // empty brackets.
    EXPECT_EQ(record.get_SGFBaseInfoList(t),
              (QStringList{"Black: B( 1d )", "White: (  )", "Contest", "Chinese rule", "Date : 2026-12-13 10:00",
                           "Even", "Moves: 1", "Result: Draw"}));
    EXPECT_EQ(record.get_SgfDate(), "2026-12-13");

    TKXGOGameRuleInfo rule;
    rule.game_road = 13;
    rule.yield_count = 2;
    rule.game_rule = 2;
    rule.time_base = 3600;
    rule.time_sec = 30;
    rule.time_count = 3;
    record.setBaseInfoByRule(&rule, t);
    EXPECT_EQ(record.game_rule, "jpn");
    EXPECT_EQ(record.game_road, 13);
    // The base time is given in seconds and shown in minutes, 3600 / 60 = 60, followed by the 30
    // seconds and their count.
    EXPECT_EQ(record.game_timelimit, QString::fromUtf8("60 minutes，30 seconds x 3"));
    KXGO_GAMEINFO info;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. This route writes the limit as a clock
    // time and replaces the sentence set from the rule.
    info.gm_lmttm = 3725;
    info.bk_name = "b";
    record.set_SGFGameInfo(info);
    EXPECT_EQ(record.game_timelimit, "01:02:05");
    EXPECT_EQ(record.game_black, "b");
}

}  // namespace

// A unit saved with a byte-order mark reads as the same records as one
// without; a file too short to hold a record reads as nothing.
TEST(SgfUnitFile, ReadsUnitsWithOrWithoutAByteOrderMark) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString unit = TKXGoSGFInfo::get_SGFToSGFUNStr(
        {QStringLiteral("(;GM[1]SZ[19];B[pd])"), QStringLiteral("(;GM[1]SZ[19];B[dd])")});
    // The file closes when the lambda returns, so the bytes are on disk before the returned path
    // is read.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString plain = write(QStringLiteral("plain.sgn"), unit.toUtf8());
    const QString marked = write(QStringLiteral("marked.sgn"), QByteArray("\xEF\xBB\xBF") + unit.toUtf8());
    EXPECT_EQ(readSgfUnitFile(plain), unit);
    // The mark must be gone from the text, or it would stand in front of the first record of the
    // unit.
    EXPECT_EQ(readSgfUnitFile(marked), unit);
    EXPECT_EQ(TKXGoSGFInfo::get_SGFUNListSGF(readSgfUnitFile(marked)).size(), 2);
    // Three bytes are too few for a record. This and the nonexistent file both give an empty text,
    // so the caller cannot tell the two apart.
    EXPECT_TRUE(readSgfUnitFile(write(QStringLiteral("short.sgn"), "(;)")).isEmpty());
    EXPECT_TRUE(readSgfUnitFile(dir.filePath(QStringLiteral("missing.sgn"))).isEmpty());
}

}  // namespace sgf_record_test
