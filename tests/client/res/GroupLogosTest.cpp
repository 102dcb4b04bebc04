/*
 * Builds small group files in a temporary folder, lets the resource mixer load them through a fake
 * host and checks the logos, the cached icons and the error text. A file is four leading bytes, a
 * text length, the text, a logo count and one bitmap holding the logos as a grid. The damaged
 * variants falsify a length or count, or cut the file short, and must leave no logos behind.
 */
#include "client/res/CKXGoResourceMIX.h"

#include "FakeResourceHost.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

namespace {


// The length and the count in the group file are stored high byte first.
QByteArray bigEndian(qint32 v) {
    QByteArray bytes(4, '\0');
    qToBigEndian(v, bytes.data());
    return bytes;
}

// A group file with count logos in a grid of 30 a row; logo 30 holds a red square.
QByteArray groupFile(qint32 count, std::optional<qint32> declaredLength = std::nullopt) {
    const QByteArray text = "GRP_DOC_TITLE=test\n";
    // Two rows of 30 cells, 24 pixels square, give room for 60 logos whatever count is declared.
    QImage grid(30 * 24, 2 * 24, QImage::Format_RGB32);
    grid.fill(Qt::white);
    // Logo 30 is the first cell of the second row, with its corner at (0, 24), so the square
    // covers 4 to 19 both ways inside the cell. The painter is a temporary and has finished before
    // the image is saved.
    QPainter(&grid).fillRect(4, 28, 16, 16, Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    grid.save(&buffer, "BMP");
    return QByteArray(4, '\0') + bigEndian(declaredLength.value_or(qint32(text.size()))) + text + bigEndian(count) +
           bmp;
}

void writeGroupFile(const QString& folder, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath("ZKUsGrp.dat"));
    // A failed assertion here only leaves this helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(GroupLogos, CellsAreCutRowByRowAndCachedAsIcons) {
    QTemporaryDir dir;
    writeGroupFile(dir.path(), groupFile(31));
    FakeResourceHost host(dir.path());
    TKXGoResourceMIX mix(host);
    mix.load_usgrplogos();
    ASSERT_TRUE(mix.res_OK) << mix.res_err_str.toStdString();
    EXPECT_EQ(mix.GroupDoc_List, QByteArray("GRP_DOC_TITLE=test\n"));
    ASSERT_EQ(mix.ListBmp_UsGrpLogo.size(), 31);
    // Pixel (12, 12) of logo 30 is (12, 36) in the grid, inside the red square.
    EXPECT_EQ(mix.ListBmp_UsGrpLogo[30].pixel(12, 12), qRgb(255, 0, 0));
    // White becomes transparent in the logos held in memory, while the icon file checked below
    // keeps a white background.
    EXPECT_EQ(qAlpha(mix.ListBmp_UsGrpLogo[30].pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(mix.ListBmp_UsGrpLogo[29].pixel(12, 12)), 0);
    const QImage icon(QDir(dir.path()).filePath("other/usicon/30.bmp"));
    EXPECT_EQ(icon.size(), QSize(22, 22));
    EXPECT_EQ(icon.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(GroupLogos, MissingOrDamagedFilesAreRefused) {
    const QString damaged = QStringLiteral("ZKUsGrp.dat文件损坏!");
    // The empty byte array stands for a file that is not there. 61 logos is one more than the 60
    // cells, and the cuts at 99 and 120 bytes fall after the 31 bytes before the picture, so the
    // count is readable but the pixels are not.
    const std::pair<QByteArray, QString> cases[] = {{QByteArray(), QStringLiteral("ZKUsGrp.dat 没有找到!")},
                                                    {groupFile(1).left(99), damaged},
                                                    {groupFile(61), damaged},  // more logos than the picture holds
                                                    {groupFile(2147483647), damaged},
                                                    {groupFile(-1), damaged},
                                                    {groupFile(1, 1 << 30), damaged},  // text length past the end
                                                    {groupFile(1, -5), damaged},
                                                    {groupFile(1).left(120), damaged}};  // picture cut off
    for (const auto& [bytes, message] : cases) {
        QTemporaryDir dir;
        if (!bytes.isEmpty()) writeGroupFile(dir.path(), bytes);
        FakeResourceHost host(dir.path());
        TKXGoResourceMIX mix(host);
        mix.load_usgrplogos();
        EXPECT_FALSE(mix.res_OK);
        EXPECT_EQ(mix.res_err_str, message);
        EXPECT_TRUE(mix.ListBmp_UsGrpLogo.isEmpty());
    }
}

TEST(GroupLogos, TheGeneratedFileLoads) {
    QTemporaryDir dir;
    // The file is copied because loading writes icons below the host's folder, which should not be
    // the real program folder.
    QFile::copy(QStringLiteral(MBNQ_PROGRAM_FOLDER "/ZKUsGrp.dat"), QDir(dir.path()).filePath("ZKUsGrp.dat"));
    FakeResourceHost host(dir.path());
    TKXGoResourceMIX mix(host);
    mix.load_usgrplogos();
    EXPECT_TRUE(mix.res_OK);
    EXPECT_EQ(mix.ListBmp_UsGrpLogo.size(), 8);
}
