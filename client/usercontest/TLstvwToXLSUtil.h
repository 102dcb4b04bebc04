#pragma once

// Writes contest lists to files: UTF-8 text files with a byte-order mark
// and CR LF lines, and spreadsheet workbooks written directly. A file is
// written whole or not at all, and an existing file is replaced only when
// the caller says the user chose to.

#include "client/model/TDbListStrPkg.h"

#include <QStringList>

#include <vector>

class QAbstractItemModel;

// One merged caption cell of the workbook's second row.
struct TLvXlsMergeDscObj {
    qint32 clm_1 = 0;  // first and last data column covered, from 1
    qint32 clm_2 = 0;
    QString mgcaption;
    qint32 txtcolor = 0;  // BGR
};

// The workbook's fonts, from the main window's: the columns take the normal
// font's name and size, the title the extra big size, the merged row the big
// size. An empty name or a size of 0 leaves the workbook's own.
struct TLvXlsFonts {
    QString name;
    double normSize = 0;
    double bigSize = 0;
    double xbigSize = 0;
};

// What the list-view writers read of a list view: whether it shows its
// column headers, the captions and pixel widths of its columns, and each
// item's caption followed by its sub-items.
struct TLstvwContent {
    bool showHeaders = true;
    QStringList captions;
    QList<qint32> widths;
    std::vector<QStringList> items;
    // The list columns (from 0) whose cells are written as numbers.
    QList<qint32> numberColumns;
};

class TLstvwToXLSUtil {
public:
    // Answers of the writers.
    static constexpr qint32 kWritten = 0;
    static constexpr qint32 kRefused = 1;  // text files: no list or no name
    static constexpr qint32 kNoBook = 1;   // workbooks: the workbook could not be made
    static constexpr qint32 kBookFailed = 2;
    static constexpr qint32 kExists = 3;       // the file is there and may not be replaced
    static constexpr qint32 kWriteFailed = 4;  // text files: the file could not be written, the old one stays

    // A list column's pixel width as the character width the workbook
    // writer takes (it adds one).
    static qint32 charsOfPixels(qint32 px);

    // A list's content as its view shows it: every column of the model,
    // the first one as the items' captions.
    static TLstvwContent get_LstVwContent(const QAbstractItemModel& model, const QList<int>& widths,
                                          const QList<qint32>& numcols, bool showHeaders = true);
    // The header line (when headers show), then one line per item: its
    // caption and one sub-item per further column, joined by TAB; every
    // line ends in CR LF.
    static QString get_LstVwTxtString(const TLstvwContent& lstctrl);
    // The list's text and one more CR LF.
    static qint32 LstvwDataToTxtFile(const QString& filename, const TLstvwContent& lstctrl, bool replace = false);
    // Several lists in one file, each under its title, parted by a
    // separator line.
    static qint32 LstvwDataToTxtFile(const QString& filename, const QStringList& titnmlst,
                                     const std::vector<TLstvwContent>& ctrllst, bool replace = false);
    // A workbook of the list: no title row, the captions in row 2 (when
    // headers show), the items from the next row, the caption in sheet
    // column 2 and the sub-items after it.
    static qint32 LstvwDataToXLSFile(const QString& filename, const TLstvwContent& lstctrl, bool replace = false,
                                     const TLvXlsFonts& fonts = {});
    // Sections of lines under the column captions, each with its title.
    static qint32 LstvwDataToTxtFile(const QString& filename, const QStringList& colcaps,
                                     const std::vector<TDbListStrPkg>& itemcaps, const QStringList& titnmlst,
                                     bool replace = false);
    // One section; the title line only for a title of two characters or more.
    static qint32 LstvwDataToTxtFile(const QString& filename, const QStringList& colcaps, const TDbListStrPkg& dbstrobj,
                                     const QString& titnmlst, bool replace = false);
    // One column package per data column from sheet column 2, with a title
    // row and merged captions when given. Cells of the data columns in
    // numcols (from 1) that read as numbers are written as numbers; every
    // other cell is text.
    static qint32 LstvwDataToXLSFile(const QString& filename, const QString& titlename, const QList<qint32>& colwids,
                                     const QStringList& colcaps, const std::vector<TDbListStrPkg>& itemcaps,
                                     const std::vector<TLvXlsMergeDscObj>& merglst, const QList<qint32>& numcols,
                                     bool replace = false, const TLvXlsFonts& fonts = {});
};
