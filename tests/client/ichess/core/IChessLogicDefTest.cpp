/*
 * Checks the conversions between board values and text, and the small helpers around them, with no
 * board involved. Columns 0 to 7 stand for a to h, while rows run downwards from rank 8 at 0 to
 * rank 1 at 7. Values out of range mostly give an empty text, false or a fixed fallback.
 */
#include "client/ichess/core/CKXICLogicDef.h"
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

using namespace ichess;

TEST(IChessLogicDef, SquareTextsBothWays) {
    EXPECT_EQ(KXIC_PGNMOV::trs_ZkCodToPgn(QPoint(0, 0)), "a8");
    EXPECT_EQ(KXIC_PGNMOV::trs_ZkCodToPgn(QPoint(7, 7)), "h1");
    // Column 8 has no letter, so only the rank part remains.
    EXPECT_EQ(KXIC_PGNMOV::trs_ZkCodToPgn(QPoint(8, 0)), "8");
    // Starts at a value no square has, so the 7 below must have been written by the call: 8 - 1 =
    // 7.
    qint32 v = -5;
    EXPECT_TRUE(KXIC_PGNMOV::trs_PgnCodToZk_Y("1", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(KXIC_PGNMOV::trs_PgnCodToZk_X("E", v));
    EXPECT_EQ(v, 4);
    EXPECT_FALSE(KXIC_PGNMOV::trs_PgnCodToZk_X("i", v));
    EXPECT_FALSE(KXIC_PGNMOV::trs_PgnCodToZk_Y("9", v));
    // One character serves for either axis here; the digit 3 is read as a rank and gives 8 - 3 =
    // 5.
    EXPECT_TRUE(KXIC_PGNMOV::trs_PgnCodToZk_XY("3", v));
    EXPECT_EQ(v, 5);
    QPoint p;
    EXPECT_TRUE(KXIC_PGNMOV::trs_PgnCodToZk("e1", p));
    EXPECT_EQ(p, QPoint(4, 7));
    EXPECT_FALSE(KXIC_PGNMOV::trs_PgnCodToZk("e9", p));
    EXPECT_FALSE(KXIC_PGNMOV::trs_PgnCodToZk("e", p));
}

TEST(IChessLogicDef, PieceLettersAndResults) {
    // A letter that is not recognised falls back to the pawn, whose own letter is the empty text.
    EXPECT_EQ(KXIC_PGNMOV::trs_StType_PgnToZk("q"), KXIC_PAWN);  // case-sensitive
    EXPECT_EQ(KXIC_PGNMOV::trs_StType_PgnToZk("N"), KXIC_KNIGHT);
    EXPECT_EQ(KXIC_PGNMOV::trs_StType_ZkToPgn(KXIC_PAWN), "");
    EXPECT_EQ(KXIC_PGNMOV::trs_ZKIcStToPgn_Fen(KXIC_Stone{KXIC_BISHOP, {}, KXIC_COL_BLACK}), "b");
    EXPECT_EQ(KXIC_PGNMOV::trs_ZKIcStToPgn_Fen(KXIC_Stone{KXIC_ROOK, {}, KXIC_COL_WHITE}), "R");
    EXPECT_EQ(KXIC_PGNMOV::trs_ZKIcStToPgn_Fen(KXIC_Stone{7, {}, KXIC_COL_WHITE}), "");
    EXPECT_EQ(KXIC_PGNMOV::trs_ZKIcStToPgn_Fen(KXIC_Stone{KXIC_ROOK, {}, 3}), "");
    EXPECT_EQ(trs_ICFlipPos(QPoint(0, 7)), QPoint(7, 0));
    EXPECT_EQ(trs_ICFlipPos(-1, 3), QPoint(0, 0));
    EXPECT_EQ(get_ICPgnRstStr(0), "*");
    EXPECT_EQ(get_ICPgnRstStr(-1), "*");
    EXPECT_EQ(get_ICPgnRstStr(3), "1/2-1/2");
    EXPECT_EQ(get_ICOtherCol(1), 2);
    EXPECT_EQ(get_ICOtherCol(0), -1);
    // The two records differ only in their last argument, which is_EqualPos leaves out of the
    // comparison.
    const TKXICMvRcd a(QPoint(4, 6), QPoint(4, 7), false, false, 10);
    const TKXICMvRcd b(QPoint(4, 6), QPoint(4, 7), false, false, 11);
    EXPECT_TRUE(a.is_EqualPos(&b));
    EXPECT_FALSE(a.is_EqualPos(nullptr));
}

TEST(IChessLogicDef, RuleNotes) {
    const platform::MapLanguageTexts texts{{"CGR_NOTE_E", "Note"},
                                           {"CGR_NOTE_CAP", "Rule"},
                                           {"CGR_ALRD_ICE", "%1% moves without capture"},
                                           {"CGR_LPEQ_ICE", "repeated %1% times"},
                                           {"CGR_SKDM_ICE", "two knights"},
                                           {"CGR_SKMX_ICE", "minor pieces"}};
    // Codes 101 and 102 wrap the rule in the note and caption texts, while 1001 to 1004 give the
    // bare rule. The %1% mark becomes 50 or 3, and the unknown codes 99 and 500 give an empty
    // text.
    EXPECT_EQ(get_ICSRuleNote(101, &texts), "Note ( Rule : 50 moves without capture )");
    EXPECT_EQ(get_ICSRuleNote(102, &texts), "Note ( Rule : repeated 3 times )");
    EXPECT_EQ(get_ICSRuleNote(1001, &texts), "50 moves without capture");
    EXPECT_EQ(get_ICSRuleNote(1002, &texts), "repeated 3 times");
    EXPECT_EQ(get_ICSRuleNote(1003, &texts), "two knights");
    EXPECT_EQ(get_ICSRuleNote(1004, &texts), "minor pieces");
    EXPECT_EQ(get_ICSRuleNote(99, &texts), "");
    EXPECT_EQ(get_ICSRuleNote(500, &texts), "");
}
