// The game record: PDN writing, loading, saving and the texts it shows.
#include "AllocationProbe.h"
#include "DraughtsTestSupport.h"
#include "TestSupport.h"

#include "platform/LanguageTexts.h"
#include "platform/LegacyText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace draughts;

namespace {

// Holds the texts and names that record() builds its records on; both live until the test ends.
class DraughtsRecord : public ::testing::Test {
protected:
    TKXPDQiPu record() const { return TKXPDQiPu(texts, names); }

    // The time texts carry placeholders, %S1% or %1%, that the record fills with a number: 900
    // seconds comes out as "15 minutes".
    platform::MapLanguageTexts texts{{"ERR_NOSGFINFOTOSAVE", "Nothing to save"},
                                     {"APP_TITLE", "Board games"},
                                     {"GAME_LMTMCAP", "%S1% minutes"},
                                     {"GAME_LMTMCAPS", "%S1% seconds"},
                                     {"GAME_ONESTEPADSEC", "Added"},
                                     {"GAME_TMSNDCAP", "%1% s"},
                                     {"GAME_WHITE", "White"},
                                     {"GAME_BLACK", "Black"},
                                     {"CAP_SGFDATE", "Date"},
                                     {"CAP_SGFRESULT", "Result"},
                                     {"VRGM_RESTSTDOFF", "Draw"},
                                     {"MSG_GMOVWTF_T", "White lost on time"}};
    FakeRecordNames names;
};

// A failed save is reported with its error text but does not end the test, because EXPECT_TRUE
// carries on.
QString savedText(TKXPDQiPu& qp) {
    QString text;
    QString error;
    EXPECT_TRUE(qp.do_SaveQP_ToStriFnc(text, error)) << error.toStdString();
    return text;
}

// Parses each text and plays it in order, so the sides must alternate from the side to move. The
// move function returns 0 for a refusal. ASSERT_GT then leaves this helper only: the calling test
// goes on with the board as it stands.
void play(TKXPDBoard& board, std::initializer_list<const char*> moves) {
    for (const char* m : moves) {
        const TPDPdnDsc dsc = *TKXPdPdnParser::doGet_PdnStUnit(QString::fromLatin1(m));
        ASSERT_GT(board.doMvStn_Dt(&dsc, true), 0) << m;
    }
}

}  // namespace

// A complete turn ends in a space and a line break, while a turn still waiting for Black stops
// right after White's move. With Black to start, the first move fills Black's half of turn 1
// behind "1...", so three moves give one in turn 1 and two in turn 2. Legality plays no part here:
// 32-28 is written as a black move.
TEST_F(DraughtsRecord, MoveTextLayout) {
    TKXPDQiPu qp = record();
    qp.set_StnList(QStringList{"32-28", "19-23"});
    EXPECT_EQ(qp.doCrtQPStr_StMv(), QStringLiteral("1. 32-28 19-23 \r\n"));
    qp.set_StnList(QStringList{"32-28", "19-23", "37-32"});
    EXPECT_EQ(qp.doCrtQPStr_StMv(), QStringLiteral("1. 32-28 19-23 \r\n2. 37-32"));
    qp.isfst_wt = false;
    EXPECT_EQ(qp.doCrtQPStr_StMv(), QStringLiteral("1... 32-28 \r\n2. 19-23 37-32 \r\n"));
    qp.set_StnList(QStringList{"19-23"});
    qp.isfst_wt = false;
    EXPECT_EQ(qp.doCrtQPStr_StMv(), QStringLiteral("1... 19-23"));
}

TEST_F(DraughtsRecord, TagsResultAndFen) {
    TKXPDQiPu qp = record();
    ASSERT_EQ(
        qp.Load_QPPdn(QStringLiteral(
            "[Event \"1\"][Date \"2026-12-13\"][White \"Anna <7>\"][Black \"Bo\"][Result \"1/2-1/2\"]\n1. 32-28")),
        PDN_OK);
    // Event "1" is looked up as game kind 1, and "Anna <7>" is split into the name and the level.
    EXPECT_EQ(qp.game_name, QStringLiteral("Rated game"));
    EXPECT_EQ(qp.game_white, QStringLiteral("Anna"));
    EXPECT_EQ(qp.game_whitelevel, QStringLiteral("7"));
    EXPECT_EQ(qp.game_rst_qp, PD_RST_DRAW);
    // The tags are written from the fields, not copied from the input: the date gets dots and
    // level 7 becomes L7 through levelListText. Bo has no level and so no brackets.
    EXPECT_EQ(qp.doCrt_QPStr_Dsc(),
              QStringLiteral("[Event \"Rated game\"]\r\n[Date \"2026.12.13\"]\r\n[White \"Anna (L7)\"]\r\n"
                             "[Black \"Bo\"]\r\n[Result \"1/2-1/2\"]\r\n"));

    TKXPDQiPu blank = record();
    EXPECT_EQ(blank.get_QPSvStr_RstStr(), QStringLiteral("*"));
    TPDStone man;
    man.set_StVal(PD_KIND_MAN, PD_COL_BLACK, pt(12).x(), pt(12).y(), 12);
    TPDStone king;
    // The square number is -1 but the cell is that of 16, so the expected K16 has to come from the
    // cell.
    king.set_StVal(PD_KIND_KING, PD_COL_BLACK, pt(16).x(), pt(16).y(), -1);
    blank.add_stones = {man, king};
    EXPECT_EQ(blank.doCrt_QPStr_Fen(), QStringLiteral("[FEN \"W:B12,K16\"]\r\n"));
}

TEST_F(DraughtsRecord, PlayedGameRoundTrips) {
    // A set-up game with a king capture that two routes make between the
    // same squares: the record names the route in full and reads it back.
    TKXPDBoard board;
    setUp(board, "W:WK46,35:B9,18,21,41,15");
    const QList<TPDMvPsMk> moves = board.legalMoves();
    ASSERT_EQ(moves.size(), 2);
    // Both routes run from 46 to 26 and take three pieces, so the victims tell them apart: 41, 9
    // and 21 on this one, 41, 18 and 21 on the other. This one leaves 18 on the board for the
    // later 18-22.
    const auto via14 =
        std::find_if(moves.begin(), moves.end(), [](const TPDMvPsMk& m) { return m.eatpslst.contains(pt(9)); });
    ASSERT_NE(via14, moves.end());
    ASSERT_EQ(board.doMvStn_Dt(&*via14, pt(26), true), 2);
    // In the last move the king takes 27, turns on 18 and takes 29, which leaves it alone on 40.
    play(board, {"15-20", "35-30", "18-22", "30-24", "20x29", "26-31", "22-27", "31x40"});

    TKXPDQiPu qp = record();
    qp.set_StnList(fenStones("W:WK46,35:B9,18,21,41,15"), board.history(), true);
    qp.game_white = QStringLiteral("Anna");
    const QString text = savedText(qp);
    // The turning squares 14 and 3 are written out because 46x26 would not say which route was
    // played.
    EXPECT_TRUE(text.contains(QStringLiteral("1. 46x14x3x26 15-20")));
    EXPECT_TRUE(text.contains(QStringLiteral("[FEN \"W:WK46,35:B9,18,21,41,15\"]")));

    TKXPDQiPu loaded = record();
    ASSERT_EQ(loaded.Load_QPPdn(text), PDN_OK);
    ASSERT_EQ(loaded.stone_id.size(), qp.stone_id.size());
    TKXPDBoard replay;
    // The replay needs the loaded set-up and side to move as well as the moves. On the other route
    // 18 would be gone and 18-22 refused, so reaching the end shows that the right route came
    // back.
    replay.ini_StoneToBoard(loaded.add_stones, loaded.isfst_wt);
    for (const TPDPdnDsc& m : loaded.stone_id) ASSERT_GT(replay.doMvStn_Dt(&m, true), 0);
    EXPECT_EQ(replay.get_NowBoardStones(), board.get_NowBoardStones());
    EXPECT_EQ(savedText(loaded), text);
}

TEST_F(DraughtsRecord, BlackFirstRecordRoundTrips) {
    TKXPDQiPu qp = record();
    const QString text = QStringLiteral("[FEN \"B:W31-50:B1-20\"]\n1... 18-22 2. 31-27 22x31 3. 36x27 *");
    ASSERT_EQ(qp.Load_QPPdn(text), PDN_OK);
    EXPECT_FALSE(qp.isfst_wt);
    // The extra move makes the game differ from the loaded text, so saving has to write the moves
    // anew. It must be legal for Black after 36x27, as the second load checks the game again.
    qp.stone_id.append(*TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("17-22")));
    const QString written = savedText(qp);
    EXPECT_TRUE(written.contains(QStringLiteral("1... 18-22 \r\n2. 31-27 22x31 \r\n3. 36x27 17-22 \r\n")));
    TKXPDQiPu again = record();
    ASSERT_EQ(again.Load_QPPdn(written), PDN_OK);
    EXPECT_EQ(again.stone_id, qp.stone_id);
    EXPECT_FALSE(again.isfst_wt);
}

TEST_F(DraughtsRecord, LoadedTextIsKeptUntilTheGameChanges) {
    TKXPDQiPu qp = record();
    const QString text = QStringLiteral("[Event \"Club\"]\n1. 32-28 {the usual} 19-23\n");
    ASSERT_EQ(qp.Load_QPPdn(text), PDN_OK);
    // The note in braces survives because the loaded text itself is given back, not one written
    // from the moves.
    EXPECT_EQ(savedText(qp), text);
    qp.stone_id.append(*TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("28x19")));
    const QString extended = savedText(qp);
    EXPECT_TRUE(extended.contains(QStringLiteral("1. 32-28 19-23 \r\n2. 28x19")));
    // With the loaded moves restored the original text counts again, so adding a move must not
    // discard it for good.
    qp.del_LastMvDsc();
    EXPECT_EQ(savedText(qp), text);
}

// A man on 19 cannot step to 25; 37-32 ignores the capture 28x19 that White must make; 19-23 moves
// a black man on White's turn; 31-27 moves a white man on Black's. The first two games begin with
// legal moves, so the empty list shows that a refused load keeps no part of the game.
TEST_F(DraughtsRecord, IllegalGamesAreRefused) {
    for (const char* text :
         {"1. 32-28 19-25", "1. 32-28 19-23 2. 37-32", "1. 19-23", "[FEN \"B:W31:B16\"]\n1. 31-27"}) {
        TKXPDQiPu qp = record();
        EXPECT_EQ(qp.Load_QPPdn(QString::fromLatin1(text)), PDN_ERR_ILLEGAL) << text;
        EXPECT_TRUE(qp.stone_id.isEmpty());
        EXPECT_TRUE(qp.qp_note.isEmpty());
    }
    TKXPDQiPu qp = record();
    // An unclosed comment is a reading error, not an illegal move, so the code differs. The record
    // stays empty and saving it fails.
    EXPECT_EQ(qp.Load_QPPdn(QStringLiteral("1. 32-28 {")), PDN_ERR_MOVES);
    QString saved;
    QString error;
    EXPECT_FALSE(qp.do_SaveQP_ToStriFnc(saved, error));
    EXPECT_EQ(error, QStringLiteral("Nothing to save"));
}

TEST_F(DraughtsRecord, FilesInTheLegacyCodePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TKXPDQiPu qp = record();
    qp.game_white = QStringLiteral("棋手甲");
    // A slash in a name would split a file name into folders; the check on the bare file name
    // below covers it.
    qp.game_black = QStringLiteral("棋手/乙");
    qp.game_whitelevel = QStringLiteral("7");
    qp.game_blacklevel = QStringLiteral("3");
    qp.game_datetime = QStringLiteral("2026-01-05 10:00:00");
    qp.set_StnList(QStringList{"32-28", "19-23"});
    const QString path = dir.filePath(QStringLiteral("game.pdn"));
    QString error;
    ASSERT_TRUE(qp.do_SaveQP_ToFileFnc(path, error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), platform::encodeLegacyText(savedText(qp)));
    TKXPDQiPu loaded = record();
    ASSERT_EQ(loaded.Load_QPPdnFile(path, error), PDN_OK);
    // The "(L7)" form stays part of the name on loading, unlike "<7>", which is split off.
    EXPECT_EQ(loaded.game_white, QStringLiteral("棋手甲 (L7)"));
    EXPECT_EQ(loaded.stone_id.size(), 2);

    const QString own = qp.do_SaveQP_SelfGm(dir.path(), QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC), error);
    ASSERT_FALSE(own.isEmpty()) << error.toStdString();
    EXPECT_TRUE(own.startsWith(dir.filePath(QStringLiteral("2026-1/"))));
    // The time is the 10:00:00 of game_datetime, not the 9:00 passed in, and the level is written
    // as levelName gives it.
    EXPECT_TRUE(own.endsWith(QStringLiteral("(Level 3)20260105100000.pdn")));
    // Skips the slash, the six characters of 2026-1 and the next slash, 8 in all, to reach the
    // bare file name.
    EXPECT_FALSE(own.mid(dir.path().size() + 8).contains(u'/'));
    QFile ownFile(own);
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(platform::decodeLegacyText(ownFile.readAll()).contains(QStringLiteral("FEN")));
    EXPECT_EQ(loaded.Load_QPPdnFile(dir.filePath(QStringLiteral("missing.pdn")), error), PDN_ERR_EMPTY);
}

TEST_F(DraughtsRecord, ReadsASmallFileInASmallBufferAndRefusesAHugeOne) {
    QTemporaryDir dir;
    TKXPDQiPu qp = record();
    qp.set_StnList(QStringList{"32-28", "19-23"});
    const QString small = dir.filePath(QStringLiteral("small.pdn"));
    const QString huge = dir.filePath(QStringLiteral("huge.pdn"));
    QString error;
    ASSERT_TRUE(qp.do_SaveQP_ToFileFnc(small, error));
    ASSERT_TRUE(testsupport::writeSparseFile(huge, testsupport::kOverEveryCapBytes));
    TKXPDQiPu loaded = record();
    // Checked before the skip below, so the size limit is tested in builds without the probe too.
    EXPECT_EQ(loaded.Load_QPPdnFile(huge, error), PDN_ERR_TOO_LARGE);
    if (!testsupport::AllocationProbe::available()) GTEST_SKIP() << "the allocation probe needs AddressSanitizer";
    testsupport::AllocationProbe probe;
    EXPECT_EQ(loaded.Load_QPPdnFile(small, error), PDN_OK);
    // The largest single block counts: a reader that set aside a big fixed buffer for this
    // two-move file would go over the bound.
    EXPECT_LT(probe.largest(), testsupport::kLargeBlockBytes);
    EXPECT_EQ(loaded.stone_id.size(), 2);
}

TEST_F(DraughtsRecord, MovesFromTheGameBeingPlayed) {
    TKXPDBoard board;
    board.ini_StoneToBoard();
    play(board, {"32-28", "19-23", "28x19", "14x23", "37-32", "10-14", "41-37", "5-10", "46-41", "20-24"});
    TKXPDQiPu qp = record();
    qp.set_StnList(board.history(), true);
    EXPECT_EQ(qp.stone_id.size(), 2);
    // The third argument is a count here. The last three of the ten moves are 5-10, 46-41 and
    // 20-24, so the record begins in the middle of a turn, with Black.
    qp.set_StnList(PdStoneList{}, board.history(), qint32(3));
    EXPECT_FALSE(qp.isfst_wt);
    ASSERT_EQ(qp.stone_id.size(), 3);
    EXPECT_EQ(qp.stone_id.first().pdn_dsc_all, QStringLiteral("5-10"));
    qp.doSet_MvList_Count(1);
    EXPECT_EQ(qp.stone_id.size(), 1);
}

TEST_F(DraughtsRecord, HeaderOfAGameJustPlayedAndInfoLines) {
    TKXPDQiPu qp = record();
    qp.set_QPProp_WithGm(QStringLiteral("Friendly"), QStringLiteral("2026-12-13"), QStringLiteral("Anna"),
                         QStringLiteral("7"), QStringLiteral("Bo"), QString(), 900, 3, PD_RST_DRAW);
    EXPECT_EQ(qp.game_location, QStringLiteral("Board games"));
    // 900 seconds become 900 / 60 = 15 minutes, while the 30 of the second call is below a minute
    // and stays in seconds.
    EXPECT_EQ(qp.game_alltime, QStringLiteral("15 minutes"));
    EXPECT_EQ(qp.game_steptime, QStringLiteral("Added:3 s"));
    EXPECT_EQ(qp.get_QPInfo_List(), (QStringList{" Friendly ", " White : Anna < L7 >", " Black : Bo",
                                                 " Date : 2026-12-13", " Result : Draw"}));
    qp.set_QPProp_WithGm({}, {}, {}, {}, {}, {}, 30, 0, 0);
    EXPECT_EQ(qp.game_alltime, QStringLiteral("30 seconds"));
}

TEST_F(DraughtsRecord, GameEndReasonsAndGridCells) {
    // Case does not matter: wt- is read like WT-, White losing on time, so Black wins. An unknown
    // code gives no result, and its text is handed back as it is.
    EXPECT_EQ(TKXPDQiPu::get_GameOverItval(QStringLiteral("wt-")), PD_RST_BLACK);
    EXPECT_EQ(TKXPDQiPu::get_GameOverItval(QStringLiteral("SEQ")), PD_RST_DRAW);
    EXPECT_EQ(TKXPDQiPu::get_GameOverItval(QStringLiteral("??")), PD_RST_NONE);
    EXPECT_EQ(TKXPDQiPu::get_GameOverString(QStringLiteral("WT-"), texts), QStringLiteral("White lost on time"));
    EXPECT_EQ(TKXPDQiPu::get_GameOverString(QStringLiteral("XYZ"), texts), QStringLiteral("XYZ"));
    EXPECT_EQ(TKXPDQiPu::get_GameOverItval(1, false), PD_RST_BLACK);
    EXPECT_EQ(TKXPDQiPu::get_GameOverItval(2, true), PD_RST_BLACK);
    EXPECT_EQ(TKXPDQiPu::get_GameOverItval(4, true), PD_RST_NONE);

    TKXPDQiPu qp = record();
    qint32 col = 0;
    qint32 row = 0;
    for (qint32 move = 1; move <= 6; ++move) {
        for (bool whiteFirst : {true, false}) {
            // The two mappings must undo each other for either starting side. In the move grid,
            // move 3 is column 1 of row 1 with White first, but column 2 of row 1 with Black
            // first.
            qp.isfst_wt = whiteFirst;
            TKXPDQiPu::get_GridColRow(move, &qp, col, row);
            EXPECT_EQ(TKXPDQiPu::get_GridSelIdx(col, row, &qp), move) << move << whiteFirst;
        }
    }
    TKXPDQiPu::get_GridColRow(1, nullptr, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(TKXPDQiPu::get_GridSelIdx(1, 0, nullptr), -1);
}
