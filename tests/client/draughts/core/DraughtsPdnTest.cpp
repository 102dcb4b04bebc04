// Reading PDN text as this program and others write it.
#include "DraughtsBoardSupport.h"

#include <gtest/gtest.h>

using namespace draughts;

namespace {

QStringList moveTexts(const TKXPdPdnParser& parser) {
    QStringList texts;
    for (const TPDPdnDsc& m : parser.pdn_stmv_list) texts.append(m.pdn_dsc_all);
    return texts;
}

}  // namespace

TEST(DraughtsPdnReader, TagsFenAndMoves) {
    TKXPdPdnParser parser;
    ASSERT_TRUE(parser.parse_PdnString(
        QStringLiteral("[Event \"Club \\\"open\\\"\"]\r\n[FEN \"W:W31,K45:B5,12\"]\r\n1. 31-27 12-17 2. 27-22 *")));
    // Tag names come out in lower case, and their values sit at the same index in pdn_val_list.
    EXPECT_EQ(parser.pdn_key_list, (QStringList{QStringLiteral("event"), QStringLiteral("fen")}));
    EXPECT_EQ(parser.pdn_val_list.first(), QStringLiteral("Club \"open\""));
    EXPECT_TRUE(parser.is_wfst);
    // Stones keep the order of the FEN text: 31, K45, 5, 12. Index 1 is therefore the white king
    // and index 3 the black man on 12.
    ASSERT_EQ(parser.pdn_addstn_list.size(), 4);
    EXPECT_EQ(parser.pdn_addstn_list[1].st_sps, 45);
    EXPECT_EQ(parser.pdn_addstn_list[1].st_tp, PD_KIND_KING);
    EXPECT_EQ(parser.pdn_addstn_list[1].st_pt, pt(45));
    EXPECT_EQ(parser.pdn_addstn_list[3].st_col, PD_COL_BLACK);
    EXPECT_EQ(moveTexts(parser), (QStringList{"31-27", "12-17", "27-22"}));
}

TEST(DraughtsPdnReader, MoveTextsOtherProgramsWrite) {
    struct Case {
        const char* text;
        QStringList moves;
    };
    // Comments, bracketed variations, $ codes and !? marks drop out, and move numbers may be glued
    // on, split by spaces or missing. Results such as 1-1 and 2-0 look like moves but must not be
    // listed. A capital X becomes x. Of two games only the first is read, and a bracket or brace
    // inside a quoted tag value has no meaning of its own.
    const Case cases[] = {
        {"32-28 19-23", {"32-28", "19-23"}},
        {"1. 32-28 {good move (book)} 19-23 (2. 37-32 14-19) 2. 37-32", {"32-28", "19-23", "37-32"}},
        {"1. 32-28\r\n19-23 2. 37-32\n14-19 3.\n41-37", {"32-28", "19-23", "37-32", "14-19", "41-37"}},
        {"1.32-28 19-23 2 . 37-32", {"32-28", "19-23", "37-32"}},
        {"1. 32-28! 19-23?! $2 2. 37-32 ; a line comment 14-19\n 3. 41-37 2-0", {"32-28", "19-23", "37-32", "41-37"}},
        {"1. 32-28 1-1", {"32-28"}},
        {"1. 32x23x14 2. 27X18x9", {"32x23x14", "27x18x9"}},
        {"[Event \"a\"]\n1. 32-28 *\n\n[Event \"b\"]\n1. 33-29 *", {"32-28"}},
        {"[Event \"a ] { b\"]\n% escaped line 1. 40-35\n1. 32-28", {"32-28"}},
    };
    for (const Case& c : cases) {
        TKXPdPdnParser parser;
        ASSERT_TRUE(parser.parse_PdnString(QString::fromLatin1(c.text))) << c.text;
        EXPECT_EQ(moveTexts(parser), c.moves) << c.text;
    }
}

TEST(DraughtsPdnReader, BlackFirstFromALaterMove) {
    TKXPdPdnParser parser;
    ASSERT_TRUE(
        parser.parse_PdnString(QStringLiteral("[FEN \"B:W31-35,K44:B16-20\"]\n23... 18-22 24. 31-27 22x31 25. 36x27")));
    // With Black to start, the list opens with Black's move and has no placeholder for the absent
    // white one.
    EXPECT_FALSE(parser.is_wfst);
    // The ranges expand to single stones: 31-35 gives five, K44 one and 16-20 five, eleven in all.
    EXPECT_EQ(parser.pdn_addstn_list.size(), 11);
    EXPECT_EQ(moveTexts(parser), (QStringList{"18-22", "31-27", "22x31", "36x27"}));
    // The same parser is used again, so moves left from the first text would show up here. The
    // dots also stand apart from the move number this time.
    ASSERT_TRUE(parser.parse_PdnString(QStringLiteral("[FEN \"B:W31-50:B1-20\"]\n1. ... 18-22 2. 31-27")));
    EXPECT_EQ(moveTexts(parser), (QStringList{"18-22", "31-27"}));
}

TEST(DraughtsPdnReader, OneMoveText) {
    const std::optional<TPDPdnDsc> path = TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("27x18x9"));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->is_eat);
    EXPECT_EQ(path->pdn_src_dt, 27);
    EXPECT_EQ(path->pdn_dst_dt, 9);
    // Only squares between start and end are kept here; the short form leaves them out and the
    // full form keeps them.
    EXPECT_EQ(path->pdn_mvmid, QList<qint32>{18});
    EXPECT_EQ(path->pdn_dsc_simp, QStringLiteral("27x9"));
    EXPECT_EQ(path->pdn_dsc_all, QStringLiteral("27x18x9"));
    EXPECT_TRUE(TKXPdPdnParser::doGet_PdnStUnit(QStringLiteral("27x9"))->pdn_mvmid.isEmpty());
    // The refusals cover a quiet move with three squares, a missing or non-numeric square, numbers
    // outside 1 to 50, and a leading sign, which a plain number conversion would accept.
    for (const char* bad : {"...", "*", "32-28-23", "32x", "0-5", "32-51", "3a-28", "32x1a", "-32-28", "+32-28"})
        EXPECT_FALSE(TKXPdPdnParser::doGet_PdnStUnit(QString::fromLatin1(bad))) << bad;
}

TEST(DraughtsPdnReader, FenValues) {
    struct Case {
        const char* fen;
        bool ok;
        qsizetype pieces;
        bool whiteFirst;
    };
    // W31-50 and B1-20 give 20 + 20 = 40 stones. One colour alone is enough and a final dot is
    // allowed. A man on its own promotion row is refused (W5, B46) while a king there is fine; a
    // square named twice or a falling range is refused as well.
    for (const Case& c :
         {Case{"W:W31-50:B1-20", true, 40, true}, Case{"B:W18,24,K10:B12,K22.", true, 5, false},
          Case{"W:B12,16", true, 2, true}, Case{"W:W5", false, 0, true}, Case{"W:B46", false, 0, true},
          Case{"W:WK5:BK46", true, 2, true}, Case{"W:W31,31", false, 0, true}, Case{"W:W20-10", false, 0, true},
          Case{"W:W3x", false, 0, true}, Case{"X:W31", false, 0, true}, Case{"", false, 0, true}}) {
        PdStoneList stones;
        // Starts as false, so a true result for White must have been written by the call.
        bool whiteFirst = false;
        EXPECT_EQ(TKXPdPdnParser::parseFenValue(QString::fromLatin1(c.fen), stones, whiteFirst), c.ok) << c.fen;
        // The piece count and side to move given for refused values are fillers and are not
        // compared.
        if (!c.ok) continue;
        EXPECT_EQ(stones.size(), c.pieces) << c.fen;
        EXPECT_EQ(whiteFirst, c.whiteFirst) << c.fen;
    }
}

TEST(DraughtsPdnReader, MalformedTextIsRefusedWhole) {
    struct Case {
        QString text;
        qint32 code;
    };
    // A null text and a blank one have different codes. The last text repeats nine characters; the
    // division rounds down, so one more copy is needed to pass the limit. With a limit of 100 that
    // would be 12 copies, 108 characters.
    const Case cases[] = {
        {QString(), PDN_ERR_EMPTY},
        {QStringLiteral("   \r\n "), PDN_ERR_NOTHING},
        {QStringLiteral("{only a comment}"), PDN_ERR_NOTHING},
        {QStringLiteral("[Event \"x\"\n1. 32-28"), PDN_ERR_TAG},
        {QStringLiteral("[Event \"x]\n1. 32-28"), PDN_ERR_TAG},
        {QStringLiteral("[Event \"x\"]\n1. 32-28 {open comment 19-23"), PDN_ERR_MOVES},
        {QStringLiteral("1. 32-28 (19-23"), PDN_ERR_MOVES},
        {QStringLiteral("1. 32-28 19-23)"), PDN_ERR_MOVES},
        {QStringLiteral("1. 32-28 hello 19-23"), PDN_ERR_MOVES},
        {QStringLiteral("1. 32-28 2-0 2. 37-32"), PDN_ERR_MOVES},
        {QStringLiteral("[FEN \"W:W31,K60:B1\"]\n1. 31-27"), PDN_ERR_FEN},
        {QStringLiteral("1. 32-28 ").repeated(PDN_MAX_CHARS / 9 + 1), PDN_ERR_TOO_LARGE},
    };
    for (const Case& c : cases) {
        TKXPdPdnParser parser;
        EXPECT_FALSE(parser.parse_PdnString(c.text)) << c.text.left(60).toStdString();
        EXPECT_EQ(parser.parse_result, c.code) << c.text.left(60).toStdString();
        // Several of these texts hold a good tag or move before the fault, and none of it may
        // remain after a failure.
        EXPECT_TRUE(parser.pdn_stmv_list.isEmpty());
        EXPECT_TRUE(parser.pdn_key_list.isEmpty());
    }
}
