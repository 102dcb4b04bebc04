#include "platform/LegacyText.h"

#include <gtest/gtest.h>

TEST(LegacyText, DecodesByMarkUtf8OrGb18030) {
    const QString text = QString::fromUtf8("黑方 白方 abc");
    const QByteArray gb = platform::encodeLegacyText(text);
    ASSERT_NE(gb, text.toUtf8());
    EXPECT_FALSE(platform::isValidUtf8(gb));

    QByteArray utf16le("\xFF\xFE", 2);
    utf16le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);

    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"utf8", text.toUtf8()},
                 {"utf8 bom", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
                 {"utf16le bom", utf16le},
                 {"gb18030", gb}};
    for (const Case& c : cases) EXPECT_EQ(platform::decodeLegacyText(c.bytes), text) << c.name;
    EXPECT_EQ(platform::decodeLegacyText(QByteArray("plain ascii")), QStringLiteral("plain ascii"));
    EXPECT_TRUE(platform::decodeLegacyText(QByteArray()).isEmpty());
}
