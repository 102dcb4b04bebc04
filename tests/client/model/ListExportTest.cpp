#include "client/model/CKXGoUtils.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>

#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The entries of a zip archive by name (stored or deflated), read through its central directory.
QMap<QString, QByteArray> readZip(const QByteArray& zip) {
    QMap<QString, QByteArray> out;
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    const qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0 || eocd + 22 > zip.size()) return out;
    qsizetype p = u32(eocd + 16);
    for (int n = u16(eocd + 10); n > 0 && p + 46 <= zip.size(); --n) {
        const quint16 method = u16(p + 10);
        const quint32 csize = u32(p + 20);
        const quint32 usize = u32(p + 24);
        const quint16 nameLen = u16(p + 28);
        const qsizetype next = p + 46 + nameLen + u16(p + 30) + u16(p + 32);
        const QString name = QString::fromUtf8(zip.mid(p + 46, nameLen));
        const qsizetype local = u32(p + 42);
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        const QByteArray raw = zip.mid(data, csize);
        if (method == 0) {
            out[name] = raw;
        } else {
            QByteArray inflated(static_cast<qsizetype>(usize), '\0');
            z_stream zs{};
            inflateInit2(&zs, -MAX_WBITS);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
            zs.avail_in = static_cast<uInt>(raw.size());
            zs.next_out = reinterpret_cast<Bytef*>(inflated.data());
            zs.avail_out = static_cast<uInt>(inflated.size());
            inflate(&zs, Z_FINISH);
            inflateEnd(&zs);
            out[name] = inflated;
        }
        p = next;
    }
    return out;
}

TKXListViewData sampleList() {
    TKXListViewData data;
    data.columns = {{"Name", 80}, {"Score", 3}, {"Note", 40}};
    data.items = {{"alice", "1200", "=1+2"}, {"<b>bob</b>", "900"}, {"a\tb", "7", QString("line1\nline2") + QChar(1)}};
    return data;
}

class ListExport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(ListExport, TextFormReadsBack) {
    const QString file = path("export.txt");
    const TKXListViewData data = sampleList();
    ASSERT_TRUE(TKXGoUtils::LstData_ToTxt(file, &data));
    const QByteArray bytes = testsupport::readFile(file);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    ASSERT_EQ(lines.size(), 5);  // header, three items, nothing after the last line end
    EXPECT_EQ(lines[0], "Name\tScore\tNote");
    EXPECT_EQ(lines[1].split('\t'), (QStringList{"alice", "1200", "=1+2"}));
    EXPECT_EQ(lines[2].split('\t'), (QStringList{"<b>bob</b>", "900", ""}));
    EXPECT_EQ(lines[3].split('\t'), (QStringList{"a b", "7", QString("line1 line2") + QChar(1)}));
    EXPECT_EQ(lines[4], "");
}

TEST_F(ListExport, HiddenHeadersWriteNoHeaderRow) {
    TKXListViewData data = sampleList();
    data.showColumnHeaders = false;
    EXPECT_TRUE(TKXGoUtils::LstData_TxtString(data).startsWith("alice\t"));
    ASSERT_TRUE(TKXGoUtils::LstData_ToXLSFile(path("noheads.xlsx"), &data, {}));
    const auto zip = readZip(testsupport::readFile(path("noheads.xlsx")));
    EXPECT_FALSE(zip.value("xl/sharedStrings.xml").contains("Score"));
}

TEST_F(ListExport, RefusesMissingListAndShortNames) {
    const TKXListViewData data = sampleList();
    EXPECT_FALSE(TKXGoUtils::LstData_ToTxt(path("x.txt"), nullptr));
    EXPECT_FALSE(TKXGoUtils::LstData_ToTxt("a.txt", &data));
    EXPECT_FALSE(TKXGoUtils::LstData_ToXLSFile("a.xlsx", &data, {}));
    EXPECT_FALSE(TKXGoUtils::LstData_ToXLSFile(path("x.xlsx"), nullptr, {}));
    EXPECT_FALSE(TKXGoUtils::LstData_ToTxt(path("missing/dir/x.txt"), &data));
    EXPECT_FALSE(TKXGoUtils::LstData_ToXLSFile(path("missing/dir/x.xlsx"), &data, {}));
}

TEST_F(ListExport, WorkbookHoldsPlainStrings) {
    const QString file = path("export.xlsx");
    testsupport::writeFile(file, "old");
    const TKXListViewData data = sampleList();
    ASSERT_TRUE(TKXGoUtils::LstData_ToXLSFile(file, &data, {"Tarnelo", "https://www.example.net"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"export.xlsx"});
    const auto zip = readZip(testsupport::readFile(file));
    ASSERT_TRUE(zip.contains("xl/worksheets/sheet1.xml"));
    const QByteArray sheet = zip.value("xl/worksheets/sheet1.xml");
    const QByteArray strings = zip.value("xl/sharedStrings.xml");
    EXPECT_FALSE(sheet.contains("<f>"));
    EXPECT_TRUE(strings.contains("<t>=1+2</t>"));
    EXPECT_TRUE(strings.contains("&lt;b&gt;bob&lt;/b&gt;"));
    EXPECT_TRUE(strings.contains("<t>Name</t>"));
    EXPECT_FALSE(strings.contains('\x01'));
    EXPECT_EQ(sheet.count("t=\"s\""), 3 + 3 + 2 + 3);
    EXPECT_TRUE(zip.value("docProps/core.xml").contains("Tarnelo"));
    EXPECT_TRUE(zip.value("docProps/app.xml").contains("https://www.example.net"));
    EXPECT_TRUE(zip.value("xl/workbook.xml").contains("name=\"Sheet1\""));
}

TEST_F(ListExport, NarrowColumnsGetTheSmallestWidth) {
    TKXListViewData narrow = sampleList();
    TKXListViewData six = sampleList();
    six.columns[1].width = 6;
    TKXListViewData seven = sampleList();
    seven.columns[1].width = 7;
    const auto cols = [this](const TKXListViewData& data, const QString& name) {
        EXPECT_TRUE(TKXGoUtils::LstData_ToXLSFile(path(name), &data, {}));
        const QByteArray sheet = readZip(testsupport::readFile(path(name))).value("xl/worksheets/sheet1.xml");
        const qsizetype from = sheet.indexOf("<col min=\"2\"");
        return sheet.mid(from, sheet.indexOf("/>", from) - from);
    };
    EXPECT_FALSE(cols(narrow, "narrow.xlsx").isEmpty());
    EXPECT_EQ(cols(narrow, "narrow.xlsx"), cols(six, "six.xlsx"));
    EXPECT_NE(cols(six, "six.xlsx"), cols(seven, "seven.xlsx"));
}

TEST_F(ListExport, SpreadsheetFileTests) {
    QString fn1, fn2;
    EXPECT_FALSE(TKXGoUtils::Is_XLSFileExist(""));
    EXPECT_FALSE(TKXGoUtils::Is_XLSOXFileExist(path("book"), fn1, fn2));
    testsupport::writeFile(path("book.xls"), "x");
    testsupport::writeFile(path("book.xlsx"), "x");
    EXPECT_TRUE(TKXGoUtils::Is_XLSFileExist(path("book")));
    EXPECT_TRUE(TKXGoUtils::Is_XLSOXFileExist(path("book"), fn1, fn2));
    EXPECT_EQ(fn1, path("book.xls"));
    EXPECT_EQ(fn2, path("book.xlsx"));
    // A name that already holds ".xls" is tested alone.
    EXPECT_FALSE(TKXGoUtils::Is_XLSOXFileExist(path("book.XLS"), fn1, fn2));
    EXPECT_EQ(fn1, path("book.XLS"));
    EXPECT_EQ(fn2, "");
    EXPECT_FALSE(TKXGoUtils::Is_XLSFileExist(path("other")));
}

}  // namespace
