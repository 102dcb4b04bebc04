/*
 * Exports a small contest to text files and xlsx workbooks, then reads the files back and compares
 * titles, captions, rows and cell types. The fixture fills a two-sided contest and hands it to the
 * exporter, while some tests call the list writers of TLstvwToXLSUtil directly. Text files are
 * compared as bytes or as lines after the byte-order mark. Workbooks are read through python3, so
 * those checks are skipped where it is not installed. Files go to a temporary folder per test, and
 * a second write to the same path needs the replace flag.
 */
#include "UserContestFixture.h"

#include "tests/support/WorkbookCells.h"

#include "client/usercontest/TKXZKCsmCntExport.h"
#include "client/usercontest/TLstvwToXLSUtil.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace uctest;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// expected content fails in the normal way.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a text export after its byte-order mark; empty without one.
QStringList linesOf(const QString& path) {
    const QByteArray bytes = bytesOf(path);
    if (!bytes.startsWith("\xEF\xBB\xBF")) return {};
    // Drops the three mark bytes before decoding. A text that ends with CR LF gives a last empty
    // entry, and a lone LF stays inside its entry, so a wrong line ending shows up in the
    // comparisons.
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
}

// Shared state of the export tests. gtest builds a new object for each test, so a test may change
// the contest or its environment without affecting the others. The temporary folder is removed
// with the fixture.
class ContestExportTest : public ::testing::Test {
protected:
    // The exporter member is already constructed from t.rec and t.env when this body runs. The
    // tests therefore depend on it seeing entrants, scores and settings that are added afterwards.
    ContestExportTest() : t(12, 3) {
        // Commas, double quotes and Chinese letters in the names check that they are read back
        // exactly as written here.
        t.rec.zkcsmct_name = QStringLiteral("秋季杯, \"决赛\"");
        t.rec.zkcsmct_gpnmlist = {QStringLiteral("红方"), "Blue, \"B\""};
        t.enter("a", "Ann", "1");
        t.enter("b", "张三", "1");
        t.enter("c", "Cy, \"the\" 2nd", "2");
        // Puts b ahead of a on side 1 although a was entered first, which makes the sort by score
        // visible.
        t.rec.zkcsmct_usermap.at("b").csmctuser_score = 9;
        t.invest("i", QStringLiteral("投资人甲").toUtf8().constData(), 1234567, "2");
        t.env.groupName = [](qint32) { return QStringLiteral("棋友会"); };
        // The one entrant with a group id; the others show what is written when there is no group.
        t.rec.zkcsmct_usermap.at("a").csmctuser_grpid = 401;
    }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    Contest t;
    QTemporaryDir dir;
    // Stands after t because members are initialised in the order of their declaration and this
    // one takes t.rec and t.env.
    TKXZKCsmCntExport out{t.rec, t.env};
    QString msg;
};

}  // namespace

TEST_F(ContestExportTest, WorkbookReadBackGivesTheSameCells) {
    ASSERT_TRUE(out.doDtOut_XLS_CntUs(file("entrants.xlsx"), msg)) << msg.toStdString();
    const QStringList cells = testsupport::workbookCells(file("entrants.xlsx"));
    // An empty list is taken to mean that python3 is missing. The export itself has been asserted
    // by then, but the money workbook further down is skipped too.
    if (cells.isEmpty()) GTEST_SKIP() << "no python3 to read the workbook";
    // Row 1 holds the title, row 2 the side captions, row 3 the column captions, and the entrants
    // start in row 4. The markers %1% to %4% are expected unfilled here, whereas the text export
    // has the name in place of the first one.
    const QString title = QStringLiteral("B1=『秋季杯, \"决赛\"』ZKCSMCT_UIF_USER %1%|%2%|%3%|%4%");
    EXPECT_TRUE(cells.contains(title)) << cells.join('\n').toStdString();
    // Side captions over their columns, a gap column between the sides.
    EXPECT_TRUE(cells.contains(QStringLiteral("B2=『红方』ZKCSMCT_UIF_USER %1%|%2%|%3%|%4%")));
    EXPECT_TRUE(cells.contains(QStringLiteral("G2=『Blue, \"B\"』ZKCSMCT_UIF_USER %1%|%2%|%3%|%4%")));
    // Each side spans four columns: B to E, then F as the gap, then G to J. Another column per
    // side would move both merges and the start of the second side.
    EXPECT_TRUE(cells.contains("merge=B2:E2"));
    EXPECT_TRUE(cells.contains("merge=G2:J2"));
    EXPECT_TRUE(cells.contains("B3=CAP_USNICK %1%|%2%|%3%|%4%"));
    // Each side sorted: the higher score first.
    EXPECT_TRUE(cells.contains(QStringLiteral("B4=张三")));
    EXPECT_TRUE(cells.contains(QStringLiteral("D4=9")));
    EXPECT_TRUE(cells.contains(QStringLiteral("B5=Ann")));
    EXPECT_TRUE(cells.contains(QStringLiteral("C5=棋友会")));
    EXPECT_TRUE(cells.contains(QStringLiteral("G4=Cy, \"the\" 2nd")));
    // A file of this name would mean that an unfinished workbook was left beside the finished one.
    EXPECT_FALSE(QFile::exists(file("entrants.xlsx.part")));

    ASSERT_TRUE(out.doDtOut_XLS_IjtInfo(file("money.xlsx"), msg));
    const QStringList money = testsupport::workbookCells(file("money.xlsx"));
    // The one investment is for side 2 and is expected from column E on, not from G as in the
    // entrants' workbook, so the column positions differ between the two lists.
    EXPECT_TRUE(money.contains(QStringLiteral("E4=投资人甲"))) << money.join('\n').toStdString();
    EXPECT_TRUE(money.contains(QStringLiteral("F4=1234567")));
}

TEST_F(ContestExportTest, TextFileHasOneSectionPerSide) {
    ASSERT_TRUE(out.doDtOut_Txt_RgsUs(file("registered.txt"), msg));
    const QStringList lines = linesOf(file("registered.txt"));
    // linesOf gives an empty list when the mark is missing, and at(0) must not be called on that.
    ASSERT_FALSE(lines.isEmpty());
    // Two sides need one separator; a second one would mean that it was also written before the
    // first side or after the last.
    EXPECT_EQ(lines.count(QStringLiteral("===============")), 1);
    EXPECT_EQ(lines.at(0), QStringLiteral("ZKCSMCT_RGSSOME 『 红方 』 |%2%|%3%|%4%"));
    EXPECT_EQ(lines.at(2), QStringLiteral("CAP_USNICK %1%|%2%|%3%|%4%\tCAP_GROUP %1%|%2%|%3%|%4%"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Ann\t棋友会")));
    // Cy has no group: the tab stays and the field after it is empty, so the row keeps its two
    // fields.
    EXPECT_TRUE(lines.contains(QStringLiteral("Cy, \"the\" 2nd\t")));

    // Kind 15 gives a single list, and the third field names the backed entrant where kind 12 has
    // a side.
    Contest prt(15, 3);
    prt.rec.zkcsmct_name = "P";
    prt.invest("i", "Ivy", 20000, "Ann");
    TKXZKCsmCntExport single(prt.rec, prt.env);
    ASSERT_TRUE(single.doDtOut_Txt_IjtInfo(file("single.txt"), msg));
    const QStringList one = linesOf(file("single.txt"));
    ASSERT_GE(one.size(), 4);
    EXPECT_EQ(one.at(0), QStringLiteral("ZKCSMCT_JTMNYIF_CAP 『 P 』 |%2%|%3%|%4%"));
    EXPECT_EQ(one.at(1), QString());
    // Two tabs mean three captions, matching the three fields of the row below.
    EXPECT_EQ(one.at(2).count(u'\t'), 2);
    EXPECT_EQ(one.at(3), QStringLiteral("Ivy\t20,000\tAnn"));
}

TEST_F(ContestExportTest, AnExistingFileIsReplacedOnlyByChoice) {
    const QString path = file("kept.txt");
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("earlier");
    // Closing flushes the buffered bytes, so the exports and bytesOf find them on disk.
    before.close();
    EXPECT_FALSE(out.doDtOut_Txt_CntUs(path, msg));
    EXPECT_EQ(keyOf(msg), "DTT_MSG_FRPSE");
    EXPECT_FALSE(out.doDtOut_XLS_CntUs(path, msg));
    // Checked after both refusals, so neither the text writer nor the workbook writer may have
    // emptied the file before refusing.
    EXPECT_EQ(bytesOf(path), "earlier");
    EXPECT_TRUE(out.doDtOut_Txt_CntUs(path, msg, true));
    EXPECT_NE(bytesOf(path), "earlier");
    // A folder that cannot be written leaves nothing behind.
    EXPECT_FALSE(out.doDtOut_XLS_CntUs(file("missing/sub/list.xlsx"), msg));
    // A file that cannot be created has its own key, apart from the DTT_MSG_FRPSE of a file that
    // already exists.
    EXPECT_EQ(keyOf(msg), "DTT_MSG_XLSET");
}

// The workbook takes the main window's fonts: the normal font for the
// columns, the extra big size for the title, the big size for the side row.
TEST_F(ContestExportTest, WorkbookCellsTakeTheGivenFonts) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "no python3 to read the workbook";
    // The sizes stand in the order normal, big, extra big: 13.5 is expected in row 1, 10.5 in row
    // 2 and 9 from row 3 on.
    t.env.sheetFonts = {QStringLiteral("Noto Sans CJK SC"), 9, 10.5, 13.5};
    const QString path = file("fonts.xlsx");
    ASSERT_TRUE(out.doDtOut_XLS_CntUs(path, msg)) << msg.toStdString();
    // Follows the style number s of each cell to its cellXfs entry, and from there by fontId to
    // the name and size of the font. A missing s or fontId counts as 0. The output has lines such
    // as "B1=Noto Sans CJK SC 13.5".
    static const char* const kReader = R"(
import sys, zipfile, xml.etree.ElementTree as ET
ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
styles = ET.fromstring(z.read('xl/styles.xml'))
fonts = [(f.find(ns + 'name').get('val'), f.find(ns + 'sz').get('val')) for f in styles.find(ns + 'fonts')]
xfs = [int(x.get('fontId', '0')) for x in styles.find(ns + 'cellXfs')]
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for c in sheet.iter(ns + 'c'):
    name, size = fonts[xfs[int(c.get('s', '0'))]]
    print('%s=%s %s' % (c.get('r'), name, size))
)";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kReader), path});
    // waitForFinished needs no running event loop. It returns false when the process does not
    // start or takes longer than 30 seconds, and the exit code is looked at only after it
    // succeeds.
    ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    const QStringList read = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const char* expected : {"B1=Noto Sans CJK SC 13.5", "B2=Noto Sans CJK SC 10.5", "B3=Noto Sans CJK SC 9",
                                 "B4=Noto Sans CJK SC 9", "C5=Noto Sans CJK SC 9"})
        EXPECT_TRUE(read.contains(QLatin1String(expected))) << expected << "\n" << read.join(u'\n').toStdString();
}

// List columns are as wide as their pixels allow in characters; numbers
// in a number column are number cells, other text (leading zeros,
// formulas, names) text.
TEST_F(ContestExportTest, ListWorkbookColumnsAndNumberCells) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "no python3 to read the workbook";
    // For 157 pixels, 157 / 10.5 is 14.95, so 14 + 1 gives 15; 21 pixels give exactly 2 + 1. For
    // 10, 0 and -40 the formula gives 1, 1 and -3, and the lower limit of 2 applies.
    const struct {
        qint32 px;
        qint32 chars;  // floor(px / 10.5) + 1, at least 2
    } widths[] = {{157, 15}, {21, 3}, {10, 2}, {0, 2}, {-40, 2}};
    // "1,000" loses its separator and becomes 1000, while "1,00" is no proper grouping and stays
    // text. "007" stays text because a number would lose its zeros.
    const struct {
        const char* text;
        const char* cell;  // type and value read back
    } cells[] = {{"12", "n:12"},     {"007", "s:007"}, {"1,000", "n:1000"},
                 {"-3.5", "n:-3.5"}, {"Ann", "s:Ann"}, {"1,00", "s:1,00"}};
    QList<qint32> colwids;
    QStringList captions;
    for (const auto& w : widths) {
        colwids << TLstvwToXLSUtil::charsOfPixels(w.px);
        captions << QStringLiteral("c");
    }
    // There are five captions and widths but one data column: the widths are tested by themselves,
    // and the samples stand below each other in column B.
    std::vector<TDbListStrPkg> columns(1);
    for (const auto& c : cells) columns[0].str_list << QString::fromUtf8(c.text);
    const QString path = file("list.xlsx");
    // {1} marks the first column, counted from 1, as a number column, and the last argument
    // permits replacing.
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(path, QString(), colwids, captions, columns, {}, {1}, true),
              TLstvwToXLSUtil::kWritten);
    // A cell of type s holds an index into the shared string table, so the script looks up the
    // text before printing it. Widths are floored because the stored value may carry a fraction
    // beyond the character count.
    static const char* const kReader = R"(
import sys, zipfile, math, xml.etree.ElementTree as ET
ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
shared = [''.join(t.text or '' for t in si.iter(ns + 't')) for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(ns + 'si')]
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for col in sheet.iter(ns + 'col'):
    print('col%s=%d' % (col.get('min'), math.floor(float(col.get('width')))))
for c in sheet.iter(ns + 'c'):
    v = c.find(ns + 'v').text
    print('%s=%s' % (c.get('r'), 's:' + shared[int(v)] if c.get('t') == 's' else 'n:' + v))
)";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kReader), path});
    ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    const QStringList read = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The first list column is sheet column B, number 2, so the 157 pixels are looked for as
    // col2=15.
    for (size_t i = 0; i < std::size(widths); ++i)
        EXPECT_TRUE(read.contains(QStringLiteral("col%1=%2").arg(i + 2).arg(widths[i].chars)))
            << widths[i].px << "\n"
            << read.join(u'\n').toStdString();
    // The samples start in row 3, below the captions, so "007" is looked for as B4=s:007.
    for (size_t i = 0; i < std::size(cells); ++i)
        EXPECT_TRUE(read.contains(QStringLiteral("B%1=%2").arg(i + 3).arg(QString::fromUtf8(cells[i].cell))))
            << cells[i].text << "\n"
            << read.join(u'\n').toStdString();
}

// Only number columns hold number cells: the same texts in a text column,
// a nickname of digits among them, stay text as written.
TEST_F(ContestExportTest, OnlyNumberColumnsHoldNumberCells) {
    const char* const texts[] = {"12345678901234", "1,000", "3.50", "0"};
    // Both columns get identical texts, so a difference read back can come only from the kind of
    // the column.
    std::vector<TDbListStrPkg> columns(2);
    for (const char* text : texts) {
        columns[0].str_list << QString::fromUtf8(text);
        columns[1].str_list << QString::fromUtf8(text);
    }
    const QString path = file("kinds.xlsx");
    const QStringList captions{QStringLiteral("昵称"), QStringLiteral("积分")};
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(path, QString(), {14, 14}, captions, columns, {}, {2}, true),
              TLstvwToXLSUtil::kWritten);
    // The second argument puts the cell type, n: or s:, before each value; without it
    // 12345678901234 would look the same in both columns.
    const QStringList cells = testsupport::workbookCells(path, true);
    if (cells.isEmpty()) GTEST_SKIP() << "no python3 to read the workbook";
    // As a number "3.50" reads back as 3.5, while the text column keeps its spelling. Fourteen
    // digits are few enough for a double to hold exactly.
    const struct {
        const char* nick;
        const char* score;
    } expected[] = {
        {"s:12345678901234", "n:12345678901234"}, {"s:1,000", "n:1000"}, {"s:3.50", "n:3.5"}, {"s:0", "n:0"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(cells.contains(QStringLiteral("B%1=%2").arg(i + 3).arg(QLatin1String(expected[i].nick))))
            << i << "\n"
            << cells.join(u'\n').toStdString();
        EXPECT_TRUE(cells.contains(QStringLiteral("C%1=%2").arg(i + 3).arg(QLatin1String(expected[i].score))))
            << i << "\n"
            << cells.join(u'\n').toStdString();
    }

    // The contest lists say which of their columns are numbers.
    t.rec.zkcsmct_usermap.at("a").csmctuser_nick = QStringLiteral("12345678901234");
    ASSERT_TRUE(out.doDtOut_XLS_CntUs(file("digits.xlsx"), msg)) << msg.toStdString();
    const QStringList entrants = testsupport::workbookCells(file("digits.xlsx"), true);
    // The entrant with 9 points takes row 4, so the nickname of digits stands in row 5.
    EXPECT_TRUE(entrants.contains(QStringLiteral("B5=s:12345678901234"))) << entrants.join(u'\n').toStdString();
    EXPECT_TRUE(entrants.contains(QStringLiteral("D4=n:9")));
    ASSERT_TRUE(out.doDtOut_XLS_IjtInfo(file("money.xlsx"), msg));
    EXPECT_TRUE(testsupport::workbookCells(file("money.xlsx"), true).contains(QStringLiteral("F4=n:1234567")));
}

// The list-view writers: no title; the header line, then each item's
// caption followed by its sub-items; the file holds one more CR LF. The
// workbook has its captions in row 2 and the items from row 3, the caption
// in column B.
TEST_F(ContestExportTest, ListViewFormsWriteTheListAsItShows) {
    TLstvwContent list;
    list.captions = {QStringLiteral("#"), QStringLiteral("昵称"), QStringLiteral("积分")};
    list.widths = {21, 157, 42};
    // The tab inside the second nickname has to come out as a space, or it would split the field
    // and shift the score by one column.
    list.items = {{QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("12")},
                  {QStringLiteral("2"), QStringLiteral("B\tob"), QStringLiteral("3")}};
    // Columns count from 0 here, with the item caption as column 0, so 2 is the score. The
    // overload that takes separate columns counts from 1. Column 0 is not named, so its "1" is
    // read back as text.
    list.numberColumns = {2};
    const QString text = QStringLiteral("#\t昵称\t积分\r\n1\tAnn\t12\r\n2\tB ob\t3\r\n");
    EXPECT_EQ(TLstvwToXLSUtil::get_LstVwTxtString(list).toStdString(), text.toStdString());
    TLstvwContent bare = list;
    bare.showHeaders = false;
    EXPECT_EQ(TLstvwToXLSUtil::get_LstVwTxtString(bare).toStdString(), "1\tAnn\t12\r\n2\tB ob\t3\r\n");

    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(file("list.txt"), list, true), TLstvwToXLSUtil::kWritten);
    EXPECT_EQ(bytesOf(file("list.txt")), QByteArray("\xEF\xBB\xBF") + (text + QStringLiteral("\r\n")).toUtf8());
    // A bare name without a folder comes back as kRefused even though replacing is permitted.
    EXPECT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(QStringLiteral("a.txt"), list, true), TLstvwToXLSUtil::kRefused);

    // Two lists in one file, parted by the separator line.
    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToTxtFile(file("lists.txt"), {QStringLiteral("甲"), QStringLiteral("乙")},
                                                  {list, bare}, true),
              TLstvwToXLSUtil::kWritten);
    // Each list has its title, a blank line and its lines, and the separator has a blank line on
    // both sides. Unlike the file with one list, this one ends without an extra CR LF.
    const QString both = QStringLiteral("甲\r\n\r\n") + text + QStringLiteral("\r\n===============\r\n\r\n乙\r\n\r\n") +
                         QStringLiteral("1\tAnn\t12\r\n2\tB ob\t3\r\n");
    EXPECT_EQ(bytesOf(file("lists.txt")), QByteArray("\xEF\xBB\xBF") + both.toUtf8());

    ASSERT_EQ(TLstvwToXLSUtil::LstvwDataToXLSFile(file("list.xlsx"), list, true), TLstvwToXLSUtil::kWritten);
    const QStringList cells = testsupport::workbookCells(file("list.xlsx"), true);
    if (cells.isEmpty()) GTEST_SKIP() << "no python3 to read the workbook";
    for (const char* cell :
         {"B2=s:#", "C2=s:昵称", "D2=s:积分", "B3=s:1", "C3=s:Ann", "D3=n:12", "C4=s:B ob", "D4=n:3"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(cell))) << cell << "\n" << cells.join(u'\n').toStdString();
    // Without a title, row 1 must hold no cell. The pattern wants the 1 right after the column
    // letters, so a cell such as B11 does not match.
    for (const QString& cell : cells) EXPECT_FALSE(cell.contains(QRegularExpression(QStringLiteral("^[A-Z]+1="))));
}
