#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

const platform::MapLanguageTexts& inputLang() {
    static const platform::MapLanguageTexts texts{{"MSG_DATAEP_ERRIPT", "Fill in %1%"},
                                                  {"LGIN_USID", "Id"},
                                                  {"LGIN_MSG_IDML", "bad id"},
                                                  {"LGIN_USNK", "Nick"},
                                                  {"LGIN_RNT_UNK", "too short"},
                                                  {"LGIN_USNK_NT", "bad nick"},
                                                  {"CAP_PWD", "Pwd"},
                                                  {"LGIN_MSG_PDLM", "at least %1%"}};
    return texts;
}

TEST(InputChecks, RequiredField) {
    QString msg = "keep";
    EXPECT_FALSE(TKXGoUtils::chkEdtIptData_IsEmpty(inputLang(), " x ", "Name", msg));
    EXPECT_EQ(msg, "keep");
    EXPECT_TRUE(TKXGoUtils::chkEdtIptData_IsEmpty(inputLang(), " \t ", "Name", msg));
    EXPECT_EQ(msg, "Fill in Name");
}

TEST(InputChecks, UserIds) {
    QString msg;
    EXPECT_FALSE(TKXGoUtils::chkUsID_IsVid(inputLang(), "", msg));
    EXPECT_EQ(msg, QString::fromUtf8("Fill in 【 Id 】"));
    const char* accepted[] = {"a@b.c", "someone@mail.example.cn"};
    for (const char* id : accepted) {
        EXPECT_TRUE(TKXGoUtils::chkUsID_IsVid(inputLang(), id, msg)) << id;
        EXPECT_EQ(msg, "");
    }
    const char* refused[] = {"a@b.c.",  "ab@cde", "a@.bc", "@ab.cd", "abcd.e@",
                             "a@b@c.d", "a@b.",   "a@bc",  "ab@c",   " a@b.c."};
    for (const char* id : refused) {
        EXPECT_FALSE(TKXGoUtils::chkUsID_IsVid(inputLang(), id, msg)) << id;
        EXPECT_EQ(msg, "bad id") << id;
    }
}

TEST(InputChecks, Nicks) {
    QString msg;
    EXPECT_FALSE(TKXGoUtils::chkUsNick_IsVid(inputLang(), "", msg));
    EXPECT_EQ(msg, "Fill in Nick");
    EXPECT_FALSE(TKXGoUtils::chkUsNick_IsVid(inputLang(), "a", msg));
    EXPECT_EQ(msg, QString::fromUtf8("【Nick】 too short"));
    const QString accepted[] = {"ab_(1)", QString::fromUtf8("棋手"), "[x].y@z"};
    for (const QString& nick : accepted) {
        EXPECT_TRUE(TKXGoUtils::chkUsNick_IsVid(inputLang(), nick, msg)) << nick.toStdString();
        EXPECT_EQ(msg, "");
    }
    const QString refused[] = {"a b", "a-b", QString::fromUtf8("caf\u00e9"), "<img>", "x\"y"};
    for (const QString& nick : refused) {
        EXPECT_FALSE(TKXGoUtils::chkUsNick_IsVid(inputLang(), nick, msg)) << nick.toStdString();
        EXPECT_EQ(msg, "bad nick");
    }
}

TEST(InputChecks, Passwords) {
    QString msg;
    EXPECT_FALSE(TKXGoUtils::chkUsPwd_IsVid(inputLang(), "", 6, msg));
    EXPECT_EQ(msg, QString::fromUtf8("Fill in 【 Pwd 】"));
    EXPECT_FALSE(TKXGoUtils::chkUsPwd_IsVid(inputLang(), "12345", 6, msg));
    EXPECT_EQ(msg, "at least 6");
    EXPECT_TRUE(TKXGoUtils::chkUsPwd_IsVid(inputLang(), "123456", 6, msg));
    EXPECT_EQ(msg, "");
}

}  // namespace
