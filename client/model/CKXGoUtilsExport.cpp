// Export of a list view's rows to an .xlsx workbook or a tab-separated text file.
#include "CKXGoUtils.h"

#include "platform/TextSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <filesystem>

namespace {

constexpr int kMinFileNameLength = 8;
constexpr int kMaxCellChars = 32767;  // what a spreadsheet cell holds
const QString kXls = QStringLiteral(".xls");
const QString kXlsx = QStringLiteral(".xlsx");

// Both exporters call this before they dereference lstctrl, so the null test here is what protects
// them. The length counts the whole string, path and extension included: "a.xlsx" has 6 characters
// and is refused, "out.xlsx" has 8 and passes.
bool refused(const QString& filename, const TKXListViewData* lstctrl) {
    return !lstctrl || filename.size() < kMinFileNameLength;
}

// The flag alone is not enough: with no columns there are no captions, so no header row is written
// or counted.
bool hasHeaderRow(const TKXListViewData& data) { return data.showColumnHeaders && !data.columns.isEmpty(); }

// Cells per row: one per column, at least the item's caption. Missing
// sub-items are empty cells.
int cellCount(const TKXListViewData& data) { return std::max<int>(1, static_cast<int>(data.columns.size())); }

// With three columns and an item of two strings, column 2 yields an empty string instead of an
// out-of-range access. Strings beyond the last column are never asked for, because callers loop up
// to cellCount.
QString cellOf(const QStringList& item, int col) { return col < item.size() ? item[col] : QString(); }

// A text cell may not hold the separators of the text form.
QString textCell(QString text) {
    // Each separator becomes one blank, so a CR LF pair turns into two and the length stays the
    // same.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}

// Control characters cannot stand in the workbook's XML; they become blanks.
QString sheetCell(QString text) {
    // The library rejects a longer string with an error, which would make writeRow fail and with
    // it the whole export.
    text.truncate(kMaxCellChars);
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') c = u' ';
    return text;
}

// workbook_close both writes the file and frees the workbook, so an early return may still leave a
// file at the path. LstData_ToXLSFile removes it when writeWorkbook reports failure.
struct WorkbookDeleter {
    void operator()(lxw_workbook* wb) const { workbook_close(wb); }
};

bool writeWorkbook(const QString& path, const TKXListViewData& data, const TKXExportInfo& info) {
    // Checked before anything is created. The header takes one row of the sheet's limit, so it
    // counts along with the items.
    const qsizetype rows = data.items.size() + (hasHeaderRow(data) ? 1 : 0);
    if (rows > LXW_ROW_MAX || data.columns.size() > LXW_COL_MAX) return false;

    const QByteArray pathBytes = QFile::encodeName(path);
    std::unique_ptr<lxw_workbook, WorkbookDeleter> wb(workbook_new(pathBytes.constData()));
    if (!wb) return false;
    // props holds bare pointers into these two arrays, so they must stay alive and unchanged until
    // workbook_set_properties has returned.
    QByteArray author = info.author.toUtf8();
    QByteArray company = info.company.toUtf8();
    lxw_doc_properties props{};
    props.author = author.data();
    props.company = company.data();
    if (workbook_set_properties(wb.get(), &props) != LXW_NO_ERROR) return false;

    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), "Sheet1");
    lxw_format* centred = workbook_add_format(wb.get());
    if (!ws || !centred) return false;
    format_set_align(centred, LXW_ALIGN_CENTER);
    format_set_align(centred, LXW_ALIGN_VERTICAL_CENTER);
    worksheet_set_default_row(ws, 16, LXW_FALSE);
    for (qsizetype c = 0; c < data.columns.size(); ++c) {
        // Widths of 5 and less, zero and negative ones included, become 6 pixels: 0 gives 6, 120
        // stays 120. The test runs on the signed value, before the cast could turn a negative
        // width into a huge one.
        const int w = data.columns[c].width;
        const auto col = static_cast<lxw_col_t>(c);
        if (worksheet_set_column_pixels(ws, col, col, static_cast<uint32_t>(w > 5 ? w : 6), centred) != LXW_NO_ERROR)
            return false;
    }

    lxw_row_t row = 0;
    // Writes at the shared row counter and then advances it, also for a row whose cells are all
    // empty, so items keep their places. Empty cells are skipped and show the column's centred
    // format.
    const auto writeRow = [&](const QStringList& cells) {
        for (int c = 0; c < cellCount(data); ++c) {
            const QString text = sheetCell(cellOf(cells, c));
            if (text.isEmpty()) continue;
            // Always a string cell: a text that looks like a formula stays text.
            if (worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), text.toUtf8().constData(), centred) !=
                LXW_NO_ERROR)
                return false;
        }
        ++row;
        return true;
    };
    if (hasHeaderRow(data)) {
        QStringList captions;
        for (const auto& column : data.columns) captions << column.caption;
        if (!writeRow(captions)) return false;
    }
    for (const QStringList& item : data.items)
        if (!writeRow(item)) return false;
    // release() takes the workbook from the unique_ptr first, so it is closed once only, and the
    // result of writing the file can be returned, which the deleter would drop.
    return workbook_close(wb.release()) == LXW_NO_ERROR;
}

// A folder of that name does not count as an existing file.
bool exists(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

// A name containing ".xls" in any case, which covers ".xlsx", is tested as it stands. Otherwise
// "report" is tried as "report.xls" and then "report.xlsx".
bool TKXGoUtils::Is_XLSFileExist(const QString& filename) {
    if (filename.isEmpty()) return false;
    if (filename.contains(kXls, Qt::CaseInsensitive)) return exists(filename);
    return exists(filename + kXls) || exists(filename + kXlsx);
}

// With an extension in the name, fn1 receives it even when the file is absent, so only the return
// value tells. Without one, fn1 (.xls) and fn2 (.xlsx) are filled just for files that exist. Both
// are cleared before filename is read, so neither may be the same object as filename.
bool TKXGoUtils::Is_XLSOXFileExist(const QString& filename, QString& fn1, QString& fn2) {
    fn1.clear();
    fn2.clear();
    if (filename.isEmpty()) return false;
    if (filename.contains(kXls, Qt::CaseInsensitive)) {
        fn1 = filename;
        return exists(filename);
    }
    if (exists(filename + kXls)) fn1 = filename + kXls;
    if (exists(filename + kXlsx)) fn2 = filename + kXlsx;
    return !fn1.isEmpty() || !fn2.isEmpty();
}

bool TKXGoUtils::LstData_ToXLSFile(const QString& filename, const TKXListViewData* lstctrl, const TKXExportInfo& info) {
    if (refused(filename, lstctrl)) return false;
    // Written beside the target and renamed over it, so a failed export
    // leaves an earlier file of that name as it was.
    const QFileInfo target(filename);
    const QString part = platform::uniqueFilePath(target.absolutePath(), target.fileName() + QStringLiteral(".part"));
    if (!writeWorkbook(part, *lstctrl, info)) {
        QFile::remove(part);
        return false;
    }
    std::error_code ec;
    // QFile::rename would refuse an existing target, while this call replaces it. The error_code
    // overload reports failure through ec instead of throwing.
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(filename).toStdString(), ec);
    if (ec) QFile::remove(part);
    return !ec;
}

// Every line, the last one included, ends in CR LF. Without a header row and items the result is
// empty.
QString TKXGoUtils::LstData_TxtString(const TKXListViewData& lstctrl) {
    const QString tab = QStringLiteral("\t");
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    if (hasHeaderRow(lstctrl)) {
        QStringList captions;
        for (const auto& column : lstctrl.columns) captions << textCell(column.caption);
        text += captions.join(tab) + crlf;
    }
    for (const QStringList& item : lstctrl.items) {
        QStringList cells;
        for (int c = 0; c < cellCount(lstctrl); ++c) cells << textCell(cellOf(item, c));
        text += cells.join(tab) + crlf;
    }
    return text;
}

bool TKXGoUtils::LstData_ToTxt(const QString& filename, const TKXListViewData* lstctrl) {
    if (refused(filename, lstctrl)) return false;
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The UTF-8 byte order mark, which lets programs reading the text recognise its encoding.
    // Write results are not tested here because QSaveFile remembers a failed write and commit()
    // then returns false, leaving an earlier file untouched.
    file.write("\xEF\xBB\xBF");
    file.write(LstData_TxtString(*lstctrl).toUtf8());
    return file.commit();
}
