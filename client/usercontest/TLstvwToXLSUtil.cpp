/*
 * Exports list contents as tab-separated text or as a workbook written with libxlsxwriter. Callers
 * either pass prepared strings or a TLstvwContent, which get_LstVwContent reads from a Qt item
 * model. A TDbListStrPkg is used in two ways: its strings are finished lines for the text
 * functions, but the cells of one column for the workbook functions. Text goes through
 * writeTextBytes and workbooks through writeBookFile, and both refuse an existing target unless
 * replace is set. The result codes tell refusal, an existing file and a failed write apart.
 */
#include "TLstvwToXLSUtil.h"

#include "platform/SaveFile.h"
#include "platform/TextSafety.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kMinFileNameLength = 8;
constexpr int kMaxCellChars = 32767;
const char* const kSeparator = "===============";
constexpr double kTitleHeight = 36;
constexpr double kMergeHeight = 32;
constexpr double kCaptionHeight = 28;
constexpr double kRowHeight = 24;
constexpr double kPlainHeight = 16;
constexpr double kLeastWidth = 2;
constexpr double kPixelsPerChar = 10.5;
constexpr qint32 kRed = 255;

// Measures the string as passed, folder included, so an empty name and a bare "a.txt" are both
// refused.
bool refusedName(const QString& filename) { return filename.size() < kMinFileNameLength; }

const QString kLineEnd = QStringLiteral("\r\n");

// Text files: a whole file or none, an existing one only when replaced.
qint32 writeTextBytes(const QString& filename, const QString& text, bool replace) {
    // The existence test comes before the encoding and the write, so the caller can ask the user
    // and call again with replace set.
    if (!replace && QFileInfo::exists(filename)) return TLstvwToXLSUtil::kExists;
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheet programs and editors
    // recognise the encoding.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return platform::saveFileAtomically(filename, bytes) ? TLstvwToXLSUtil::kWritten : TLstvwToXLSUtil::kWriteFailed;
}

qint32 writeText(const QString& filename, const QStringList& lines, bool replace) {
    QString text;
    for (const QString& line : lines) text += line + kLineEnd;
    return writeTextBytes(filename, text, replace);
}

// A line's cells may not hold the separators of the text form.
QString textCell(QString text) {
    // Each separator becomes one blank, so a name with a tab in it stays in its column and one
    // with a line break stays on its line.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}

QStringList section(const QString& title, const QString& captions, const TDbListStrPkg& lines) {
    // The strings of lines are added unchanged: they are whole rows whose tabs already separate
    // the cells.
    QStringList out{title, QString(), captions};
    for (const QString& line : lines.str_list) out << line;
    return out;
}

// Control characters cannot stand in the workbook's XML.
QByteArray sheetText(QString text) {
    // A workbook cell holds at most 32767 characters, and a longer string would make the library's
    // write call fail and with it the export.
    text.truncate(kMaxCellChars);
    for (QChar& c : text)
        if (c.unicode() < 0x20) c = u' ';
    return text.toUtf8();
}

lxw_color_t rgbOf(qint32 bgr) {
    const quint32 v = quint32(bgr);
    // Swaps the outer bytes, since the colours come with red lowest while the library wants red
    // highest: 255 (0x0000FF) becomes 0xFF0000.
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

// A plain number, its digits grouped by commas or not, as a number; any
// other text (ids with leading zeros, names, formulas) stays text.
struct SheetNumber {
    double value = 0;
    bool grouped = false;
};
std::optional<SheetNumber> numberOf(const QString& cell) {
    // At most 15 digits before the point, about what a double holds exactly; longer ids would lose
    // digits as numbers. "0" and "-12.50" match, "007" does not.
    const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]{1,6})?$"));
    // The commas must split the digits into threes: "1,234,567" matches, "1234,567" does not and
    // stays text. A decimal part is not accepted in this form.
    const QRegularExpression grouped(QStringLiteral("^-?[1-9][0-9]{0,2}(,[0-9]{3}){1,4}$"));
    const bool isGrouped = grouped.match(cell).hasMatch();
    if (!isGrouped && !plain.match(cell).hasMatch()) return std::nullopt;
    bool ok = false;
    // The commas are removed for parsing, so "1,234" yields 1234, and the grouped flag lets the
    // sheet show the comma again.
    const double v = QString(cell).remove(u',').toDouble(&ok);
    return ok ? std::optional<SheetNumber>(SheetNumber{v, isGrouped}) : std::nullopt;
}

struct WorkbookCloser {
    // workbook_close both writes the file and frees the workbook, so even an early return can
    // leave a file at the path; writeBookFile removes it.
    void operator()(lxw_workbook* wb) const { workbook_close(wb); }
};

void setFont(lxw_format* f, const TLvXlsFonts& fonts, double size) {
    // An empty name or a size of 0 keeps the library's default font setting.
    if (!fonts.name.isEmpty()) format_set_font_name(f, fonts.name.toUtf8().constData());
    if (size > 0) format_set_font_size(f, size);
}

// captionSize: the caption row's font size, 0 for the columns' own.
bool writeBook(const QString& path, const QString& title, const QList<qint32>& widths, const QStringList& captions,
               const std::vector<TDbListStrPkg>& columns, const std::vector<TLvXlsMergeDscObj>& merges,
               const QList<qint32>& numeric, const TLvXlsFonts& fonts, double captionSize = 0) {
    size_t rows = 0;
    for (const TDbListStrPkg& column : columns) rows = std::max(rows, size_t(column.str_list.size()));
    // Three rows are reserved for title, merged captions and captions, and one column for the left
    // margin. The test runs before the workbook is created, so nothing is written when the data
    // cannot fit.
    if (rows + 3 > LXW_ROW_MAX || qsizetype(widths.size()) + 1 >= LXW_COL_MAX) return false;
    const QByteArray pathBytes = QFile::encodeName(path);
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new(pathBytes.constData()));
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), "Sheet1");
    lxw_format* centred = workbook_add_format(wb.get());
    lxw_format* bold = workbook_add_format(wb.get());
    lxw_format* titled = workbook_add_format(wb.get());
    lxw_format* thousands = workbook_add_format(wb.get());
    if (!ws || !centred || !bold || !titled || !thousands) return false;
    format_set_num_format(thousands, "#,##0");
    for (lxw_format* f : {centred, bold, titled, thousands}) {
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    }
    format_set_bold(bold);
    format_set_bold(titled);
    for (lxw_format* f : {centred, thousands}) setFont(f, fonts, fonts.normSize);
    setFont(bold, fonts, captionSize > 0 ? captionSize : fonts.normSize);
    setFont(titled, fonts, fonts.xbigSize > 0 ? fonts.xbigSize : 16);
    format_set_font_color(titled, rgbOf(kRed));
    const bool hasMerges = !merges.empty();
    const bool hasTitle = title.size() >= 2;
    // Column 0 is a narrow empty margin, which is why data columns count from 1 below. From here
    // ok carries the first failure on, and the remaining steps are skipped.
    bool ok = worksheet_set_column(ws, 0, 0, kLeastWidth, nullptr) == LXW_NO_ERROR;
    for (qsizetype i = 0; ok && i < widths.size(); ++i) {
        const auto col = lxw_col_t(i + 1);
        // One character of room is added to each width, and nothing gets narrower than the margin:
        // a width of 0 gives 2, a width of 10 gives 11.
        ok = worksheet_set_column(ws, col, col, std::max<double>(kLeastWidth, widths[i] + 1), centred) == LXW_NO_ERROR;
    }
    // Row 0 is kept even without a title, just lower, so the rows beneath do not shift.
    ok = ok && worksheet_set_row(ws, 0, hasTitle ? kTitleHeight : kPlainHeight, nullptr) == LXW_NO_ERROR;
    if (ok && hasTitle) {
        const lxw_col_t last = lxw_col_t(std::max<qsizetype>(1, widths.size()));
        const QByteArray t = sheetText(title);
        // The library refuses to merge a single cell, so with one column the title is written as
        // an ordinary string.
        ok = (last > 1 ? worksheet_merge_range(ws, 0, 1, 0, last, t.constData(), titled)
                       : worksheet_write_string(ws, 0, 1, t.constData(), titled)) == LXW_NO_ERROR;
    }
    if (ok && hasMerges) {
        ok = worksheet_set_row(ws, 1, kMergeHeight, nullptr) == LXW_NO_ERROR;
        for (const TLvXlsMergeDscObj& m : merges) {
            // A range outside the columns is passed over without failing the export. With 4
            // columns, 2 to 4 is drawn while 0 to 2 and 3 to 5 are left out.
            if (!ok || m.clm_1 < 1 || m.clm_2 < m.clm_1 || m.clm_2 > widths.size()) continue;
            // A format of its own for each merged caption, because the text colour belongs to the
            // format and can differ between them.
            lxw_format* f = workbook_add_format(wb.get());
            if (!f) return false;
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            setFont(f, fonts, fonts.bigSize);
            format_set_font_color(f, rgbOf(m.txtcolor));
            const QByteArray c = sheetText(m.mgcaption);
            ok = (m.clm_2 > m.clm_1
                      ? worksheet_merge_range(ws, 1, lxw_col_t(m.clm_1), 1, lxw_col_t(m.clm_2), c.constData(), f)
                      : worksheet_write_string(ws, 1, lxw_col_t(m.clm_1), c.constData(), f)) == LXW_NO_ERROR;
        }
    }
    // Data follows whatever is present: with merges and captions it starts in row 3, with captions
    // alone in row 2, with neither in row 1.
    lxw_row_t row = hasMerges ? 2 : 1;
    if (ok && !captions.isEmpty()) {
        ok = worksheet_set_row(ws, row, kCaptionHeight, bold) == LXW_NO_ERROR;
        for (qsizetype i = 0; ok && i < captions.size(); ++i)
            if (!captions[i].isEmpty())
                ok = worksheet_write_string(ws, row, lxw_col_t(i + 1), sheetText(captions[i]).constData(), bold) ==
                     LXW_NO_ERROR;
        ++row;
    }
    for (size_t r = 0; ok && r < rows; ++r) {
        ok = worksheet_set_row(ws, lxw_row_t(row + r), kRowHeight, nullptr) == LXW_NO_ERROR;
        for (size_t c = 0; ok && c < columns.size(); ++c) {
            const QStringList& cells = columns[c].str_list;
            // Columns may differ in length; a short one simply ends early, and empty cells are not
            // written.
            if (r >= size_t(cells.size()) || cells[qsizetype(r)].isEmpty()) continue;
            const QString& cell = cells[qsizetype(r)];
            const auto at_row = lxw_row_t(row + r);
            const auto at_col = lxw_col_t(c + 1);
            // Numbers as numbers in number columns only; anything else text,
            // so a formula or a nickname of digits stays text.
            const std::optional<SheetNumber> number = numeric.contains(qint32(c + 1)) ? numberOf(cell) : std::nullopt;
            if (number)
                ok = worksheet_write_number(ws, at_row, at_col, number->value, number->grouped ? thousands : centred) ==
                     LXW_NO_ERROR;
            else
                ok = worksheet_write_string(ws, at_row, at_col, sheetText(cell).constData(), centred) == LXW_NO_ERROR;
        }
    }
    // Closing is what writes the file, so its result counts too. release hands the workbook over
    // so that the deleter does not close it a second time; if ok is already false, the deleter
    // does the closing.
    return ok && workbook_close(wb.release()) == LXW_NO_ERROR;
}

}  // namespace

// Fractions are dropped: 105 pixels give 10 characters, 100 give 9. Zero and negative widths give
// 0, which writeBook raises to its least width.
qint32 TLstvwToXLSUtil::charsOfPixels(qint32 px) { return px > 0 ? qint32(px / kPixelsPerChar) : 0; }

qint32 TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const QStringList& colcaps,
                                           const std::vector<TDbListStrPkg>& itemcaps, const QStringList& titnmlst,
                                           bool replace) {
    if (refusedName(filename) || itemcaps.empty()) return kRefused;
    QStringList captions;
    for (const QString& c : colcaps) captions << textCell(c);
    const QString captionLine = captions.join(u'\t');
    QStringList lines;
    for (size_t i = 0; i < itemcaps.size(); ++i) {
        if (i > 0) lines << QString() << QLatin1String(kSeparator) << QString();
        // value gives an empty title when there are fewer titles than lists, so the section keeps
        // its layout with a blank first line.
        lines << section(titnmlst.value(qsizetype(i)), captionLine, itemcaps[i]);
    }
    return writeText(filename, lines, replace);
}

qint32 TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const QStringList& colcaps,
                                           const TDbListStrPkg& dbstrobj, const QString& titnmlst, bool replace) {
    if (refusedName(filename) || colcaps.isEmpty()) return kRefused;
    QStringList lines;
    // A title under two characters is left out along with its line; the blank line before the
    // captions stays.
    if (titnmlst.size() >= 2) lines << titnmlst;
    QStringList captions;
    for (const QString& c : colcaps) captions << textCell(c);
    lines << QString() << captions.join(u'\t') << dbstrobj.str_list;
    return writeText(filename, lines, replace);
}

namespace {

// Written beside the target and renamed over it: a failed export leaves no
// half file and an earlier file as it was.
qint32 writeBookFile(const QString& filename, bool replace, const std::function<bool(const QString&)>& write) {
    // A short name is reported as kBookFailed here, not as kRefused as in the text functions.
    if (refusedName(filename)) return TLstvwToXLSUtil::kBookFailed;
    if (!replace && QFileInfo::exists(filename)) return TLstvwToXLSUtil::kExists;
    const QFileInfo target(filename);
    // The part file lies in the target's own folder, so the rename stays on one file system and
    // does not have to copy.
    const QString part = platform::uniqueFilePath(target.absolutePath(), target.fileName() + QStringLiteral(".part"));
    if (!write(part)) {
        QFile::remove(part);
        return TLstvwToXLSUtil::kBookFailed;
    }
    std::error_code ec;
    // The error_code form reports a failure instead of throwing, so the part file can still be
    // removed and a result returned.
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(filename).toStdString(), ec);
    if (ec) QFile::remove(part);
    return ec ? TLstvwToXLSUtil::kBookFailed : TLstvwToXLSUtil::kWritten;
}

// An item's cells, one per column when the list has columns.
QStringList itemCells(const TLstvwContent& list, const QStringList& item) {
    QStringList cells = item;
    if (!list.captions.isEmpty()) {
        // With 3 captions, an item of 5 cells is cut to 3 and one of 2 gets an empty third cell.
        // This keeps later cells under their captions.
        cells = cells.mid(0, list.captions.size());
        while (cells.size() < list.captions.size()) cells << QString();
    }
    return cells;
}

}  // namespace

// Widths are in characters here and number columns count from 1; the overload for TLstvwContent
// converts pixels and zero-based columns before it writes.
qint32 TLstvwToXLSUtil::LstvwDataToXLSFile(const QString& filename, const QString& titlename,
                                           const QList<qint32>& colwids, const QStringList& colcaps,
                                           const std::vector<TDbListStrPkg>& itemcaps,
                                           const std::vector<TLvXlsMergeDscObj>& merglst, const QList<qint32>& numcols,
                                           bool replace, const TLvXlsFonts& fonts) {
    return writeBookFile(filename, replace, [&](const QString& part) {
        return writeBook(part, titlename, colwids, colcaps, itemcaps, merglst, numcols, fonts);
    });
}

TLstvwContent TLstvwToXLSUtil::get_LstVwContent(const QAbstractItemModel& model, const QList<int>& widths,
                                                const QList<qint32>& numcols, bool showHeaders) {
    TLstvwContent list;
    list.showHeaders = showHeaders;
    list.numberColumns = numcols;
    for (int c = 0; c < model.columnCount(); ++c) {
        list.captions << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // A column without a given width gets 0.
        list.widths << qint32(widths.value(c));
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data(Qt::DisplayRole).toString();
        list.items.push_back(cells);
    }
    return list;
}

QString TLstvwToXLSUtil::get_LstVwTxtString(const TLstvwContent& lstctrl) {
    QString text;
    const auto line = [&](const QStringList& cells) {
        QStringList clean;
        for (const QString& c : cells) clean << textCell(c);
        text += clean.join(u'\t') + kLineEnd;
    };
    // Hiding the headers drops just their line; the captions still fix the number of cells per
    // item through itemCells.
    if (lstctrl.showHeaders && !lstctrl.captions.isEmpty()) line(lstctrl.captions);
    for (const QStringList& item : lstctrl.items) line(itemCells(lstctrl, item));
    return text;
}

qint32 TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const TLstvwContent& lstctrl, bool replace) {
    if (refusedName(filename)) return kRefused;
    // The extra line end closes the file with a blank line, and an empty list still produces a
    // file.
    return writeTextBytes(filename, get_LstVwTxtString(lstctrl) + kLineEnd, replace);
}

qint32 TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const QStringList& titnmlst,
                                           const std::vector<TLstvwContent>& ctrllst, bool replace) {
    if (refusedName(filename) || ctrllst.empty()) return kRefused;
    QString text;
    for (size_t i = 0; i < ctrllst.size(); ++i) {
        // The previous list already ends its last line, so this yields a blank line, the separator
        // and another blank line.
        if (i > 0) text += kLineEnd + QLatin1String(kSeparator) + kLineEnd + kLineEnd;
        text += textCell(titnmlst.value(qsizetype(i))) + kLineEnd + kLineEnd + get_LstVwTxtString(ctrllst[i]);
    }
    return writeTextBytes(filename, text, replace);
}

qint32 TLstvwToXLSUtil::LstvwDataToXLSFile(const QString& filename, const TLstvwContent& lstctrl, bool replace,
                                           const TLvXlsFonts& fonts) {
    QList<qint32> widths;
    for (const qint32 px : lstctrl.widths) widths << charsOfPixels(px);
    // The workbook is filled by column while the items are rows, so the cells are regrouped here.
    // Starting with one column per caption keeps the columns in place even when there are no
    // items.
    std::vector<TDbListStrPkg> columns(size_t(lstctrl.captions.size()));
    for (const QStringList& item : lstctrl.items) {
        const QStringList cells = itemCells(lstctrl, item);
        // Takes effect for lists without captions, where itemCells leaves an item's length as it
        // is.
        if (columns.size() < size_t(cells.size())) columns.resize(size_t(cells.size()));
        for (qsizetype c = 0; c < cells.size(); ++c) columns[size_t(c)].str_list << cells[c];
    }
    // The sheet's data columns count from 1 at the items' captions.
    QList<qint32> numeric;
    for (const qint32 c : lstctrl.numberColumns) numeric << c + 1;
    // With headers hidden the caption row is omitted and the data moves up to row 1 of the sheet.
    const QStringList captions = lstctrl.showHeaders ? lstctrl.captions : QStringList();
    return writeBookFile(filename, replace, [&](const QString& part) {
        // No title and no merged captions in this form; the caption row takes the big font size
        // instead of the columns' own.
        return writeBook(part, QString(), widths, captions, columns, {}, numeric, fonts, fonts.bigSize);
    });
}
