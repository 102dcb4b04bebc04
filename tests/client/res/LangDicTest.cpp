/*
 * Checks the language dictionary from raw text lines up to the captions of record categories.
 * Plain lookups work as soon as the object is built, but chat phrases and category tables exist
 * only after ini_allIf(). That call needs a distinct pair of category prefixes and reports failure
 * without them. Captions are then found from a prefix followed by a five-digit number.
 */
#include "CKXGOLangDic.h"
#include "TextListLines.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The two go prefixes are parameters so that a test can make them equal. The CC game gets only its
// second level and fifth sub-category text, to show what missing texts do.
QByteArray recList(const QByteArray& goRec, const QByteArray& goQpun) {
    QByteArray list = "KXGO_RECSL_KEY=" + goRec + "\nKXGO_QPUNSL_KEY=" + goQpun +
                      "\nKXCC_RECSL_KEY=CCR\nKXCC_QPUNSL_KEY=CCQ\nKXIC_RECSL_KEY=ICR\nKXIC_QPUNSL_KEY=ICQ\n";
    for (int i = 1; i <= 7; ++i) list += "KXGO_RECLV_" + QByteArray::number(i) + "=L" + QByteArray::number(i) + "\n";
    for (int j = 1; j <= 8; ++j) list += "KXGO_RECSD_" + QByteArray::number(j) + "=S" + QByteArray::number(j) + "\n";
    list += "KXCC_RECLV_2=CC2\nKXCC_RECSD_5=CS5\n";
    return list;
}

}  // namespace

TEST(TextListLines, SkipsTheByteOrderMarkAndCarriageReturns) {
    EXPECT_EQ(textListLines(QByteArray("\xEF\xBB\xBFTitle=first\r\nTITLE=second\nUrl=a=b=c")),
              (QStringList{"Title=first", "TITLE=second", "Url=a=b=c"}));
}

TEST(LangDic, FirstLineOfAKeyWinsAndValuesKeepTheirEquals) {
    // The line without an equals sign is skipped, and only the first equals sign of a line splits
    // it, so "Url=a=b=c" keeps "a=b=c".
    TKXGOLangDic dic(QByteArray("\xEF\xBB\xBFTitle=first\r\nTITLE=second\nnoequals\nUrl=a=b=c\n"));
    EXPECT_EQ(dic.get_String("title"), "first");
    EXPECT_EQ(dic.get_String("URL"), "a=b=c");
    EXPECT_TRUE(dic.get_String("noequals").isEmpty());
}

TEST(LangDic, LooksUpCaseInsensitivelyAndIgnoresTheSection) {
    TKXGOLangDic dic(QByteArray("MSG_SUREQUIT=确定退出吗？\nAPP_TITLE=棋=院\n"));
    EXPECT_EQ(dic.get_String("msg_surequit"), QString::fromUtf8("确定退出吗？"));
    EXPECT_EQ(dic.get_String("ANY", "app_title"), QString::fromUtf8("棋=院"));
    // The same lookup is made through the base interface, which is how code that knows only
    // LanguageTexts reaches it.
    const platform::LanguageTexts& texts = dic;
    EXPECT_EQ(texts.text("APP_TITLE"), QString::fromUtf8("棋=院"));
    EXPECT_TRUE(dic.get_String("NOPE").isEmpty());
}

TEST(LangDic, ChatPhrasesComeFromTheirKeys) {
    TKXGOLangDic dic(QByteArray("CHAT_1_0=问候\nCHAT_1_3=你好\nCHAT_8_6=再见\n"));
    // Without category prefixes the tables fail; the phrases are built first.
    EXPECT_FALSE(dic.ini_allIf());
    EXPECT_EQ(dic.CHAT_PRMSG[1][0], QString::fromUtf8("问候"));
    EXPECT_EQ(dic.CHAT_PRMSG[1][3], QString::fromUtf8("你好"));
    EXPECT_EQ(dic.CHAT_PRMSG[8][6], QString::fromUtf8("再见"));
    EXPECT_TRUE(dic.CHAT_PRMSG[2][1].isEmpty());
}

TEST(LangDic, RecordCategoryCaptionsUnderBothPrefixes) {
    TKXGOLangDic dic(recList("GR", "GQ"));
    ASSERT_TRUE(dic.ini_allIf());
    // 10203 is 10000 + 2 * 100 + 3. Rows count from 0, so row 2 takes the third level text, L3,
    // while sub-category 3 takes S3 directly.
    EXPECT_EQ(dic.get_RecUNTypeCaption("GR10203").toStdString(), "L3-S3");
    EXPECT_EQ(dic.get_RecUNTypeCaption("GQ10203").toStdString(), "L3-S3");
    EXPECT_EQ(dic.GORCUN_TPKEYLIST[6][8], 10608);
    // The leading digit tells the games apart: go numbers start at 10000, CC at 20000 and IC at
    // 30000.
    EXPECT_EQ(dic.ICRCUN_TPKEYLIST[4][1], 30401);
    ASSERT_EQ(dic.GORCUN_TPTEXTLIST.size(), 7);
    // Position 0 of a row holds the level text, so the sub-categories can be indexed from 1.
    EXPECT_EQ(dic.GORCUN_TPTEXTLIST[0], (QStringList{"L1", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}));
    // A missing text leaves its part of the caption empty.
    EXPECT_EQ(dic.get_CCRecUNTypeCaption("CCR20105").toStdString(), "CC2-CS5");
    // Row 0 and sub-category 1 have no CC texts, so only the dash remains. An unknown prefix or a
    // row past the table gives an empty string instead.
    EXPECT_EQ(dic.get_CCRecUNTypeCaption("CCQ20001").toStdString(), "-");
    EXPECT_TRUE(dic.get_CCRecUNTypeCaption("GR10203").isEmpty());
    EXPECT_TRUE(dic.get_ICRecUNTypeCaption("ICR30901").isEmpty());
}

TEST(LangDic, EqualPrefixesFailAndLeaveNoTables) {
    // With equal prefixes a key could not be assigned to one of the two kinds, so the build fails
    // and leaves the tables empty.
    TKXGOLangDic dic(recList("SAME", "SAME"));
    EXPECT_FALSE(dic.ini_allIf());
    EXPECT_TRUE(dic.GORCUN_TPCAP.isEmpty());
    EXPECT_TRUE(dic.GORCUN_TPTEXTLIST.isEmpty());
    EXPECT_TRUE(dic.get_RecUNTypeCaption("SAME10001").isEmpty());
}

TEST(LangDic, CaptionsAreEmptyBeforeTheTablesAreBuilt) {
    // ini_allIf() is deliberately not called, although the list itself would satisfy it.
    TKXGOLangDic dic(recList("GR", "GQ"));
    EXPECT_TRUE(dic.get_RecUNTypeCaption("GR10001").isEmpty());
}
