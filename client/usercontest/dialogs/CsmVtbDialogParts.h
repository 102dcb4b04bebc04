#pragma once

// What the pairing dialogs of user-created contests share: the frame with
// its light ground, the OK and Cancel buttons at the bottom right (Cancel
// closes with result 2), the export of the arrangement, and the columns of
// the order-building dialogs.

#include "client/model/TDbListStrPkg.h"
#include "client/usercontest/TLstvwToXLSUtil.h"

#include <QColor>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct TKXUiFonts;
class QAbstractItemView;
class QDialog;
class QHeaderView;
class QIcon;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;
class TKXDlgRpSkinIntface;
class TKXImgGdiBitBtn;
class TKXZKCsmCntClrInfo;
class TKXZKCsmCntRwdMng;
class TKXZKCsmCntUserInfo;
struct TKXZKCsmCntEnv;
class TXPanelSkinForm;
struct TKXUiContext;

// The dialog's size, font, skin and title; ground is the light panel the
// controls stand on, the answer its column layout.
QVBoxLayout* setUpPairingDialog(TXPanelSkinForm& dlg, const char* name, QSize size, const TKXUiContext& ctx,
                                QWidget*& ground);

// What a pairing dialog exports: the text file's lines (cells joined by
// tabs) under the captions, in titled sections or as one table under the
// first title, and the workbook's columns.
struct TCsmPairingExport {
    QStringList captions;
    bool sectioned = false;
    std::vector<TDbListStrPkg> sections;
    QStringList titles;
    QString bookTitle;
    QStringList bookCaptions;
    QList<qint32> widths;
    std::vector<TDbListStrPkg> columns;
    std::vector<TLvXlsMergeDscObj> merges;
    QList<qint32> numberColumns;  // the columns (from 1) of set numbers
};
// The export of the dialog as it stands; none when it holds nothing to export.
using TCsmExportCollect = std::function<std::optional<TCsmPairingExport>()>;

// OK and Cancel at the bottom right, the export button at the left: it
// offers a text file or a workbook, named after the dialog's title.
void addPairingButtons(TKXDlgRpSkinIntface& dlg, QWidget* ground, QVBoxLayout* column, const TKXUiContext& ctx,
                       TKXImgGdiBitBtn*& ok, TKXImgGdiBitBtn*& cancel, TCsmExportCollect collect);

// Lines "k<tab>cell<tab>cell..." for k from 1 to the longest column, a
// missing cell given as missing.
TDbListStrPkg numberedLines(const std::vector<QStringList>& columns, const QString& missing);
// A package of the texts.
TDbListStrPkg packageOf(const QStringList& texts);
// The numbers 1 to n, one per entry.
TDbListStrPkg numbersTo(qsizetype n);

// Writes what collect gives to the file the user chooses and tells how it went.
void exportPairings(TKXDlgRpSkinIntface& dlg, const TKXUiContext& ctx, bool book, const TCsmExportCollect& collect);
// The box after a list was written (or not) with the writer's answer.
void showExportResult(TKXDlgRpSkinIntface& dlg, const TKXUiContext& ctx, qint32 code, bool book);
// The export's file, chosen under a name proposed from the list's title; a
// "/" or another character no file name may hold does not reach the name.
QString chooseExportFileFor(TKXDlgRpSkinIntface& dlg, const QString& title, bool book);

// The contest's record as the contest area holds it now; when it is gone the
// dialog says so and closes with result 2, and the answer is none.
TKXZKCsmCntClrInfo* recordOrClose(TKXDlgRpSkinIntface& dlg, const TKXZKCsmCntEnv& env, const QString& cntid);

// The workbook fonts of the main window's fonts, in points (a size set in
// pixels counts 96 to the inch).
TLvXlsFonts sheetFontsOf(const TKXUiFonts& fonts);

// A list of whole-row selection with the given column captions.
QTreeWidget* pairingList(QWidget* parent, const char* name, const QStringList& captions);

// Icons of the main window's icon list by index; none for -1.
using TCsmIcons = std::function<QIcon(qint32 index)>;
TCsmIcons iconsOf(const TKXZKCsmCntEnv& env);
// Unplaced entrants: a 22-pixel mark column, then the nick with the
// entrant's icon and his id as the row's data (Qt::UserRole).
inline constexpr int kCsmNickColumn = 1;
QTreeWidget* entrantList(QWidget* parent, const QString& name);
// Appends the entrant's row; nothing without a list or an entrant.
QTreeWidgetItem* addRgsInfo_ToLstVw_Single(QTreeWidget* list, const TKXZKCsmCntUserInfo* entrant,
                                           const TCsmIcons& icons);
// The selected rows of the list carry image 20 in column 0, the others none.
void followSelectionMark(QTreeWidget* list, const TCsmIcons& icons);
// A click on a header orders the rows of the view's contest list model.
void sortOnHeaderClick(QAbstractItemView* view, QHeaderView* header);

// One listed row of a reward table: its caption and its row number.
struct TCsmRewardRow {
    QString caption;
    qint32 seq = 0;
};
// The rows of a reward table as every reward list shows them: kind 12 its
// first and second prizes, then its rounds from the last one; any other
// kind by row number with row 0 (every other entrant) last.
std::vector<TCsmRewardRow> rewardRows(const TKXZKCsmCntRwdMng& rwd, qint32 kind,
                                      const std::function<QString(const char*)>& text);

// An order of appearance: a mark column, the number under numberCaption
// and the entrant.
QTreeWidget* orderList(QWidget* parent, const QString& name, const QString& numberCaption, const TKXUiContext& ctx);

// One side of an order-building dialog: its caption, its unplaced entrants
// and the two arrows under them (disabled); the dialog adds its order lists
// to the column's layout.
struct TCsmOrderColumn {
    QWidget* column = nullptr;
    QVBoxLayout* layout = nullptr;
    QLabel* caption = nullptr;
    QTreeWidget* unplaced = nullptr;
    TKXImgGdiBitBtn* right = nullptr;  // into the order
    TKXImgGdiBitBtn* left = nullptr;   // back out of it
};
TCsmOrderColumn orderColumn(QWidget* parent, QChar letter, const QColor& captionColour, const TKXUiContext& ctx);
