/*
 * Checks how result codes become what the user sees: opt_Error picks a kind of display and its
 * text from a head and a code, and two further lookups give plain refusal and lottery texts. All
 * tests read the same small dictionary, whose gaps are deliberate inputs too. The same code can
 * give different texts in different lookups.
 */
#include "client/app/ResultCodeTexts.h"

#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>

namespace result_code_texts_test {

namespace {

class ResultCodeTextsTest : public ::testing::Test {
protected:
    // "%1%" marks the place of a value. ERR_NETMSG gets the head and code there, while the refusal
    // text for 13014 drops the mark and puts nothing in its place.
    platform::MapLanguageTexts lang_{
        {QStringLiteral("ERR_NETMSG"), QStringLiteral("网络错误 %1%")},
        {QStringLiteral("ERR_LOGINED"), QStringLiteral("已经登录")},
        {QStringLiteral("ERR_RMFLOW"), QStringLiteral("房间已满")},
        {QStringLiteral("ERR_USERNOTEXISTMSG"), QStringLiteral("用户不存在")},
        {QStringLiteral("ERR_UNPWD"), QStringLiteral("密码错误")},
        {QStringLiteral("ERR_ZKCT_GPUSINCT"), QStringLiteral("队员%1%已在比赛中")},
        {QStringLiteral("MSG_OPE_FAIL"), QStringLiteral("操作失败")},
        {QStringLiteral("USGP_ERR_MNYOFGRFD"), QStringLiteral("基金不足")},
        {QStringLiteral("KXR_SGSXP"), QStringLiteral("已签到")},
        {QStringLiteral("ERR_CSCT_16007"), QStringLiteral("次数已满")},
        {QStringLiteral("ERR_LOTRM_STOPED"), QStringLiteral("已停止")},
        {QStringLiteral("CAP_CLOSE"), QStringLiteral("关闭")},
        {QStringLiteral("CAP_RELOGIN"), QStringLiteral("重新登录")},
    };
    // Declared after lang_ because members are built in declaration order and this one is built
    // from it.
    ResultCodeTexts texts_{lang_};
};

TEST_F(ResultCodeTextsTest, ErrorDisplayByCode) {
    struct Case {
        qint32 head;
        qint32 code;
        ErrorDisplayKind kind;
        QString text;
    };
    const QString network = QStringLiteral("网络错误 【 1 , 1001 】");
    // The head matters as well as the code: 1001 asks for a new login under head 1 but shows
    // nothing under head 105. Codes 8001 and 8012 are contest money errors, while 8013 under head
    // 1300 falls to the general network text, as does code 0 under head -1.
    const Case cases[] = {
        {1, -5, ErrorDisplayKind::Nothing, QString()},
        {1, 1000, ErrorDisplayKind::AbnormalDisconnect, QString()},
        {1, 3001, ErrorDisplayKind::MessageBox, QStringLiteral("已经登录")},
        {1, 9001, ErrorDisplayKind::MessageBoxStopAutoApply, QStringLiteral("房间已满")},
        {1, 2001, ErrorDisplayKind::EnableSearchMessageBox, QStringLiteral("用户不存在")},
        {1, 9004, ErrorDisplayKind::MessageBox, QString()},  // no text in the dictionary
        {1, 8001, ErrorDisplayKind::ContestMoneyError, QString()},
        {1, 8012, ErrorDisplayKind::ContestMoneyError, QString()},
        {105, 1001, ErrorDisplayKind::Nothing, QString()},
        {1, 1001, ErrorDisplayKind::ReloginQuery, network},
        {1300, 8013, ErrorDisplayKind::MessageBoxEndIfHidden, QStringLiteral("网络错误 【 1300 , 8013 】")},
        {-1, 0, ErrorDisplayKind::MessageBoxEndIfHidden, QStringLiteral("网络错误 【 -1 , 0 】")},
    };
    for (const Case& c : cases) {
        const ErrorDisplay display = texts_.opt_Error(c.head, c.code);
        EXPECT_EQ(display.kind, c.kind) << c.code;
        EXPECT_EQ(display.text, c.text) << c.code;
    }
    // The relogin query also carries the captions of its two buttons, taken from CAP_CLOSE and
    // CAP_RELOGIN.
    const ErrorDisplay relogin = texts_.opt_Error(1, 1001);
    EXPECT_EQ(relogin.closeCaption, QStringLiteral("关闭"));
    EXPECT_EQ(relogin.reloginCaption, QStringLiteral("重新登录"));
}

TEST_F(ResultCodeTextsTest, RefusalTexts) {
    EXPECT_EQ(texts_.get_ErrorResultString(3002), QStringLiteral("密码错误"));
    EXPECT_EQ(texts_.get_ErrorResultString(13014), QStringLiteral("队员已在比赛中"));
    EXPECT_EQ(texts_.get_ErrorResultString(13013), QStringLiteral("基金不足"));
    EXPECT_EQ(texts_.get_ErrorResultString(17022), QStringLiteral("操作失败 : 已签到"));
    // Code 17023 finds no detail text here, so the prefix stands alone. Code 3013 gives an empty
    // text, whereas 3001 and -7 get the general sentence with their number, although opt_Error has
    // a text of its own for 3001.
    EXPECT_EQ(texts_.get_ErrorResultString(17023), QStringLiteral("操作失败 : "));
    EXPECT_EQ(texts_.get_ErrorResultString(3013), QString());
    EXPECT_EQ(texts_.get_ErrorResultString(3001), QStringLiteral("发生错误，错误码：3001"));
    EXPECT_EQ(texts_.get_ErrorResultString(-7), QStringLiteral("发生错误，错误码：-7"));
}

TEST_F(ResultCodeTextsTest, LotteryTexts) {
    // 16001 gives its text alone, while 16007 puts the failure text and a full-width mark before
    // it. 3002 is empty here, though get_ErrorResultString has a text for it.
    EXPECT_EQ(texts_.get_ErrRstStr_Loty(16001), QStringLiteral("已停止"));
    EXPECT_EQ(texts_.get_ErrRstStr_Loty(16007), QStringLiteral("操作失败 ！ 次数已满"));
    EXPECT_EQ(texts_.get_ErrRstStr_Loty(16002), QString());
    EXPECT_EQ(texts_.get_ErrRstStr_Loty(3002), QString());
}

}  // namespace

}  // namespace result_code_texts_test
