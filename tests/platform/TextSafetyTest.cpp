#include "platform/TextSafety.h"

#include "ShownToolTip.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TextSafety, EscapeHtml) {
    EXPECT_EQ(platform::escapeHtml("<img src=x onerror=alert(1)>"), "&lt;img src=x onerror=alert(1)&gt;");
    EXPECT_EQ(platform::escapeHtml("\"');x('&"), "&quot;&#39;);x(&#39;&amp;");
    EXPECT_EQ(platform::escapeHtml(QString::fromUtf8("棋")), QString::fromUtf8("棋"));
}

// Item hints keep the line breaks of old text lists: they show as lines.
TEST(TextSafety, PlainToolTipShowsTheTextAsTyped) {
    struct Case {
        QString in, shown;
    } cases[] = {{"<b>粗</b><img src=x>", "<b>粗</b><img src=x>"},
                 {"a  &amp;  b", "a  &amp;  b"},
                 {"\r\n名称\r\n  说明\r行", "\n名称\n  说明\n行"},
                 {"<qt>plain</qt>", "<qt>plain</qt>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(testsupport::shownToolTip(platform::plainToolTip(c.in)), c.shown);
    }
    EXPECT_TRUE(platform::plainToolTip(QString()).isEmpty());
}

TEST(TextSafety, EscapeScriptString) {
    EXPECT_EQ(platform::escapeScriptString("a'b\"c\\d</script>\n"),
              "a\\u0027b\\u0022c\\\\d\\u003c/script\\u003e\\u000a");
}

TEST(TextSafety, SanitizeFileName) {
    struct Case {
        QString in, out;
    } cases[] = {{"黑棋vs白棋", QString::fromUtf8("黑棋vs白棋")},
                 {"../../etc/passwd", "_.._etc_passwd"},
                 {"..", "unnamed"},
                 {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
                 {QString("tab\there") + QChar(0x7F), "tab_here_"},
                 {"  ", "unnamed"},
                 {".hidden", "hidden"},
                 {"name. ", "name"}};
    for (const Case& c : cases) EXPECT_EQ(platform::sanitizeFileName(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(platform::sanitizeFileName(QString(300, 'x')).size(), 120);
}

TEST(TextSafety, UniqueFilePathNeverNamesAnExistingFile) {
    QTemporaryDir dir;
    EXPECT_EQ(platform::uniqueFilePath(dir.path(), "game.sgf"), dir.filePath("game.sgf"));
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("game.sgf"), "x"));
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("game(2).sgf"), "x"));
    EXPECT_EQ(platform::uniqueFilePath(dir.path(), "game.sgf"), dir.filePath("game(3).sgf"));
}

TEST(TextSafety, EscapeXmlReadsBackAndDropsWhatXmlCannotCarry) {
    EXPECT_EQ(platform::escapeXml("a<b>&\"c\"\r\n\t", false), "a&lt;b&gt;&amp;\"c\"&#13;\n\t");
    EXPECT_EQ(platform::escapeXml("\"x\"\n\t", true), "&quot;x&quot;&#10;&#9;");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(platform::escapeXml(QString("a") + QChar(0x01) + emoji + QChar(0xD800), true), "a" + emoji)
        << "control characters and lone surrogates are left out; pairs are kept";
}
