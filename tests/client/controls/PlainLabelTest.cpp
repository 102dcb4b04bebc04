#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include "CKXPlainLabel.h"
#include "TestSupport.h"

namespace {

const QString kHostileNick = QStringLiteral("<img src=x><a href=y>z</a>");

TEST(PlainLabelTest, ShowsMarkupAsItsCharacters) {
    ASSERT_TRUE(Qt::mightBeRichText(kHostileNick));
    TKXPlainLabel byText(kHostileNick);
    TKXPlainLabel bySet;
    bySet.setText(kHostileNick);
    for (const TKXPlainLabel* label : {&byText, &bySet}) {
        EXPECT_EQ(label->text(), kHostileNick);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // Shown as text, the whole string needs its own width; read as markup
        // it would shrink to the link's one letter and a broken image.
        EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(kHostileNick));
    }
}

// Every label of the client is made as the client's label, so no text from
// outside can reach one in Qt's automatic format.
TEST(PlainLabelTest, ClientMakesNoLabelInAutomaticFormat) {
    const QRegularExpression made(
        QStringLiteral(R"(new\s+QLabel\b|<\s*QLabel\s*>\s*\(|public\s+QLabel\b|Qt::AutoText)"));
    const QString root = testsupport::sourceDir() + QStringLiteral("/client");
    QStringList offenders;
    int scanned = 0;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/controls/CKXPlainLabel.h"))) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++scanned;
        const QString source = QString::fromUtf8(file.readAll());
        auto match = made.globalMatch(source);
        while (match.hasNext()) {
            const auto m = match.next();
            offenders << path.mid(root.size() + 1) + u':' +
                             QString::number(source.left(m.capturedStart()).count(u'\n') + 1);
        }
    }
    EXPECT_GT(scanned, 100);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u' ').toStdString();
}

}  // namespace
