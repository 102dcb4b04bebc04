// The record study board: loading replays the record and builds its PGN,
// set-ups keep the castling their kings and rooks allow, the free study and
// the set-up mode with their letter marks.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/ichess/CKXICQPStudyMng.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ichess_study_mng_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;
using ichess::test::stonesFromPlacement;

namespace {

// Tests the record study board by feeding it saved record text and by real mouse clicks on the
// painter's mark layer. Loading replays the moves and sets Index_QPStep, which the doqp_ calls
// then move about. do_BeginStudy has to come before clicks can add study moves, which gather in
// St_AddMoves apart from the record; do_EndStudy drops them again. Messages from the board arrive
// in the fixture's notes through noteSink, while refusals shown as boxes are recorded by the
// environment.
QString recordText(const QList<KXIC_MOVPOS>& moves, const QString& placement = QString()) {
    TKXICQiPu record;
    record.game_white = QStringLiteral("白棋手");
    record.game_black = QStringLiteral("黑棋手");
    record.stone_id = moves;
    if (!placement.isEmpty()) record.add_stones = stonesFromPlacement(placement);
    record.add_marks = {KXIC_MARK{sq("e5"), QStringLiteral("A")}};
    return record.get_SaveQiPuString();
}

const QList<KXIC_MOVPOS> kOpening{
    {sq("e2"), sq("e4")}, {sq("e7"), sq("e5")}, {sq("g1"), sq("f3")}, {sq("b8"), sq("c6")}};

struct StudyFixture : ::testing::Test {
    StudyFixture() : env(QSize(500, 490)) {}
    void SetUp() override {
        env.show();
        manager = std::make_unique<TKXICQPStudyMng>(&env.panel, env.mix, env.services());
        manager->noteSink = [this](const QString& t) { notes << t; };
    }
    // Gives the middle of a square in layer pixels, mirrored when black is at the bottom. With a
    // unit of 60 and white below, e1 is (4, 7) and gives (4 * 60 + 30, 7 * 60 + 30) = (270, 450).
    QPoint pixelOf(const char* square) const {
        const QPoint s = manager->is_WhiteDown ? sq(square) : trs_ICFlipPos(sq(square));
        const int u = manager->painter().ST_UnitSz;
        return QPoint(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    void click(const char* square) {
        QTest::mouseClick(&manager->painter().ctl_StMKLayer(), Qt::LeftButton, {}, pixelOf(square));
    }

    ChessBoardEnv env;
    std::unique_ptr<TKXICQPStudyMng> manager;
    QStringList notes;
};

TEST_F(StudyFixture, LoadingReplaysTheRecordAndBuildsItsPgn) {
    ASSERT_TRUE(manager->Load_QPString(recordText(kOpening), true));
    EXPECT_EQ(manager->Mng_Mode, TKXICQPStudyMng::ICQP_RECORD);
    EXPECT_EQ(manager->Index_QPStep, 4);
    EXPECT_EQ(manager->board().stoneAt(sq("c6")).c_type, KXIC_KNIGHT);
    // Line ends and spacing are compared exactly: a blank line parts the tags from the moves, and
    // two spaces stand before Nc6.
    EXPECT_TRUE(manager->Manul_Chs.pgn_filecont.contains(QStringLiteral("\r\n\r\n1. e4 e5 2. Nf3  Nc6")))
        << manager->Manul_Chs.pgn_filecont.toStdString();
    EXPECT_FALSE(manager->doqp_goNext()) << "at the end";
    // After one ply only e2 to e4 has been played, so e5 is empty again.
    EXPECT_TRUE(manager->doqp_QP_goJump(1));
    EXPECT_EQ(manager->board().stoneAt(sq("e5")).c_type, KXIC_EMPTY);
    // A target past the end is cut to the last ply, here 4.
    EXPECT_TRUE(manager->doqp_QP_goJump(1000));
    EXPECT_EQ(manager->Index_QPStep, 4);
    EXPECT_TRUE(manager->doqp_goStart());
    EXPECT_EQ(manager->board().stoneAt(sq("e2")).c_type, KXIC_PAWN);
    EXPECT_TRUE(manager->doqp_goNext());
    EXPECT_EQ(manager->Index_QPStep, 1);
    env.screenshot(QStringLiteral("ichess_study_board"));
}

TEST_F(StudyFixture, UnreadableRecordChangesNothing) {
    ASSERT_TRUE(manager->Load_QPString(recordText(kOpening), true));
    // A failed load must leave the loaded record and its position as they were, so nothing may be
    // replaced before the new text has been read.
    EXPECT_FALSE(manager->Load_QPString(QStringLiteral("<not a record"), true));
    EXPECT_FALSE(manager->Load_QPObject(nullptr, true));
    EXPECT_EQ(manager->Index_QPStep, 4);
    EXPECT_EQ(manager->Manul_Chs.stone_id.size(), 4);
}

TEST_F(StudyFixture, SetUpRecordKeepsCastlingForKingAndRookAtHome) {
    // Each side has one rook at home: white may castle only on the king's side, black only on the
    // queen's.
    ASSERT_TRUE(manager->Load_QPString(recordText({}, QStringLiteral("r3k3/8/8/8/8/8/8/4K2R")), true));
    ASSERT_TRUE(manager->do_BeginStudy());
    click("e1");
    click("g1");
    ASSERT_EQ(manager->St_AddMoves.size(), 1);
    // Castling is stored as one study move with its flag set; the rook's part is not a move of its
    // own, so Index_StdStep is 2 after both sides have castled.
    EXPECT_TRUE(manager->St_AddMoves[0].is_kcmv);
    EXPECT_EQ(manager->board().stoneAt(sq("f1")).c_type, KXIC_ROOK);
    click("e8");
    click("c8");
    EXPECT_EQ(manager->board().stoneAt(sq("d8")).c_type, KXIC_ROOK);
    EXPECT_EQ(manager->Index_StdStep, 2);
    // Ending the study goes back to the set-up position.
    EXPECT_TRUE(manager->do_EndStudy());
    EXPECT_EQ(manager->board().stoneAt(sq("e1")).c_type, KXIC_KING);
    EXPECT_TRUE(manager->St_AddMoves.isEmpty());
}

TEST_F(StudyFixture, StudyMateIsNotedAndTheDiagramCarriesTheStudy) {
    ASSERT_TRUE(manager->Load_QPString(recordText({}, QStringLiteral("7k/8/6K1/8/8/8/8/R7")), true));
    // Set after the board exists, so the text must be looked up when the mate is noted.
    env.lang.set(QStringLiteral("MSG_CHSKINGBEDD"), QStringLiteral("将死"));
    manager->localUserId = QStringLiteral("me");
    ASSERT_TRUE(manager->do_BeginStudy());
    click("a1");
    // The rook holds the last rank and the king on g6 covers g7 and h7: mate.
    click("a8");
    EXPECT_EQ(notes, QStringList{QStringLiteral("将死")});
    const auto dgm = manager->get_NowScmDgm();
    EXPECT_EQ(dgm->sdgm_usid, QStringLiteral("me"));
    TKXICQiPu back;
    // The diagram carries a full record: the three set-up pieces as its start and the single study
    // move as its game.
    ASSERT_EQ(back.loadFromString(dgm->sdgm_qpinfo, false), 1);
    ASSERT_EQ(back.stone_id.size(), 1);
    EXPECT_EQ(back.stone_id[0].dst_pos, sq("a8"));
    EXPECT_EQ(back.add_stones.size(), 3);
}

TEST_F(StudyFixture, SetUpModePlacesAndRemovesPieces) {
    manager->clear_Board();
    EXPECT_EQ(manager->Mng_Mode, TKXICQPStudyMng::ICQP_SETUP);
    manager->add_mode = TKXICQPStudyMng::ICQPADD_STONE;
    // The piece is given without a square; the click that follows supplies it.
    ASSERT_TRUE(manager->set_AddToBoardStone(KXIC_Stone{KXIC_KING, {}, KXIC_COL_WHITE}));
    click("e1");
    click("d1");  // a second white king is refused
    ASSERT_EQ(env.boxes.asked.size(), 1);
    ASSERT_TRUE(manager->set_AddToBoardStone(KXIC_Stone{KXIC_PAWN, {}, KXIC_COL_BLACK}));
    click("d5");
    EXPECT_EQ(manager->board().addStones().size(), 2);
    // In set-up mode the five-step back call takes off placed pieces, here both, where in a record
    // it moves the position.
    EXPECT_TRUE(manager->doqp_goPres5());
    EXPECT_TRUE(manager->board().addStones().isEmpty());
    EXPECT_EQ(manager->board().stoneAt(sq("e1")).c_type, KXIC_EMPTY);
}

TEST_F(StudyFixture, LetterMarksStopAtZ) {
    ASSERT_TRUE(manager->Load_QPString(recordText(kOpening), true));
    ASSERT_TRUE(manager->do_BeginStudy());
    manager->add_mode = TKXICQPStudyMng::ICQPADD_CHAR;
    const int u = manager->painter().ST_UnitSz;
    // Clicks 27 different squares, one more than there are letters, row by row from a8; i = 26
    // gives column 2, row 3, which is c5. The last click must add no mark.
    for (int i = 0; i < 27; ++i)
        QTest::mouseClick(&manager->painter().ctl_StMKLayer(), Qt::LeftButton, {},
                          QPoint((i % 8) * u + 4, (i / 8) * u + 4));
    ASSERT_EQ(manager->Add_Marks.size(), 26);
    EXPECT_EQ(manager->Add_Marks.last().mk_val, QStringLiteral("Z"));
}

}  // namespace

}  // namespace ichess_study_mng_test
