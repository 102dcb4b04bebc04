// Texts the model builds, read with the program's own language list: what
// the code fills in shows, and each refusal gives its own reason.

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXSysMailListMng.h"
#include "tests/support/LanguageList.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace own_texts_test {

namespace {

const platform::MapLanguageTexts& ownTexts() {
    static const platform::MapLanguageTexts texts = [] {
        platform::MapLanguageTexts t;
        testsupport::loadLanguageList(t);
        return t;
    }();
    return texts;
}

class NoProps final : public TKXPropsTexts {
public:
    void parse_PropsCtListStr(const QString&, QString& result) const override { result.clear(); }
};

TEST(OwnTexts, ADiagramCaptionNamesItsMoveInEveryGame) {
    for (const int chesstype : {0, 1, 2}) {
        const QString caption = TKXGoUtils::get_HtmlBocVYDgmNoteCap(ownTexts(), 37, chesstype);
        EXPECT_TRUE(caption.contains(QStringLiteral(R"(<font color="#800000">37</font>)")))
            << chesstype << ": " << caption.toStdString();
    }
}

TEST(OwnTexts, ANicknameRefusalGivesItsOwnReason) {
    QString tooShort, badCharacter;
    EXPECT_FALSE(TKXGoUtils::chkUsNick_IsVid(ownTexts(), QStringLiteral("甲"), tooShort));
    EXPECT_FALSE(TKXGoUtils::chkUsNick_IsVid(ownTexts(), QStringLiteral("甲 乙"), badCharacter));
    // One character is too short; a blank is a character not allowed.
    EXPECT_TRUE(tooShort.contains(QStringLiteral("两个字符"))) << tooShort.toStdString();
    EXPECT_FALSE(tooShort.contains(QStringLiteral("不允许"))) << tooShort.toStdString();
    EXPECT_TRUE(badCharacter.contains(QStringLiteral("不允许"))) << badCharacter.toStdString();
    EXPECT_FALSE(badCharacter.contains(QStringLiteral("两个字符"))) << badCharacter.toStdString();
}

TEST(OwnTexts, ABetResultMailNamesTheRoomTheSideAndTheAmount) {
    const NoProps props;
    const TKXSysMailTexts tx{ownTexts(), props};
    // Parts after the code: room, side, third part, outcome, money kind, an
    // unused one, amount.
    for (const char* outcome : {"0", "1", "2", "3"}) {
        QString mail = QStringLiteral("%0003%");
        for (const QString& p : QStringList{"101", "黑方", "第1局", outcome, "3", "x", "25000"}) mail += QChar(1) + p;
        const QString text = TKXSysMailListMng::SMail_MCont(tx, mail);
        for (const char* shown : {"101", "黑方", "第1局", "25,000", "铜币"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown)))
                << outcome << " " << shown << ": " << text.toStdString();
    }
}

}  // namespace

}  // namespace own_texts_test
