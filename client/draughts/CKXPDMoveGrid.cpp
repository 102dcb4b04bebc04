/*
 * Fills and edits the table that lists a game's moves in white and black pairs. There is no
 * separate counter: the row count and the empty cells tell where the next move goes and which one
 * is last. Adding and deleting therefore have to leave the same layout that a full refill would
 * give, or the single blank row that stands for no moves.
 */
#include "CKXPDMoveGrid.h"

#include "CKXPDQiPu.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/TKXUiContext.h"

#include <QCursor>
#include <QFontInfo>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace draughts {

namespace {

void setText(QTableWidget* g, int row, int col, const QString& text) {
    if (QTableWidgetItem* item = g->item(row, col)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    // The flags leave out Qt::ItemIsEditable, so a new cell can be selected but not typed into.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    g->setItem(row, col, item);
}

void selectCell(QTableWidget* g, int row, int col) {
    if (row < 0 || row >= g->rowCount()) return;
    g->setCurrentCell(row, col);
}

void appendRow(QTableWidget* g, const QString& number, const QString& white, const QString& black) {
    const int row = g->rowCount();
    g->setRowCount(row + 1);
    setText(g, row, 0, number);
    setText(g, row, 1, white);
    setText(g, row, 2, black);
}

}  // namespace

QString gridText(const QTableWidget* sgridctrl, int row, int col) {
    if (!sgridctrl) return {};
    const QTableWidgetItem* item = sgridctrl->item(row, col);
    return item ? item->text() : QString();
}

void doSGrid_SelStIdx(QTableWidget* sgridctrl, const TKXPDQiPu& qpobj, qint32 stidx) {
    if (!sgridctrl) return;
    // Both start at -1, so a move for which no cell is reported leaves the selection as it is.
    qint32 col = -1;
    qint32 row = -1;
    TKXPDQiPu::get_GridColRow(stidx, &qpobj, col, row);
    if (col < 0 || row < 0 || row >= sgridctrl->rowCount()) return;
    sgridctrl->setCurrentCell(row, col);
}

void doSGrid_IniAll(QTableWidget* sgridctrl, const QList<TPDPdnDsc>& stmvlst, bool iswtfst) {
    if (!sgridctrl) return;
    sgridctrl->setRowCount(0);
    if (stmvlst.isEmpty()) return;
    QStringList cells;
    // The filler takes white's place in row 1, which lets the loop below pair the texts two by two
    // whoever began.
    if (!iswtfst) cells << QString::fromLatin1(PD_BLACK_FIRST);
    for (const TPDPdnDsc& m : stmvlst) cells << m.pdn_dsc_simp;
    for (qsizetype i = 0; i < cells.size(); i += 2)
        appendRow(sgridctrl, QString::number(i / 2 + 1), cells[i], i + 1 < cells.size() ? cells[i + 1] : QString());
    // An odd number of texts ends in white's column, an even one in black's. Black first with two
    // moves gives three texts: row 1 holds the filler and the first move, row 2 the second move,
    // and its column 1 is selected.
    selectCell(sgridctrl, sgridctrl->rowCount() - 1, cells.size() % 2 == 1 ? 1 : 2);
}

void doSGrid_IniAll(QTableWidget* sgridctrl, const TKXPDQiPu& qpobj) {
    doSGrid_IniAll(sgridctrl, qpobj.stone_id, qpobj.isfst_wt);
}

void doSGrid_AddOnePdn(QTableWidget* sgridctrl, const TPDPdnDsc& pdndsc, bool iswtfst) {
    if (!sgridctrl) return;
    const int rows = sgridctrl->rowCount();
    // A lone row without a number is the blank row left by the delete functions; it is dropped so
    // that numbering starts at 1.
    if (rows == 0 || (rows == 1 && gridText(sgridctrl, 0, 0).isEmpty())) {
        sgridctrl->setRowCount(0);
        if (iswtfst) {
            appendRow(sgridctrl, QStringLiteral("1"), pdndsc.pdn_dsc_simp, QString());
            selectCell(sgridctrl, 0, 1);
        } else {
            appendRow(sgridctrl, QStringLiteral("1"), QString::fromLatin1(PD_BLACK_FIRST), pdndsc.pdn_dsc_simp);
            selectCell(sgridctrl, 0, 2);
        }
        return;
    }
    // A filled black cell closes the last row. The old row count is also the index of the new row,
    // as rows count from 0 but move numbers from 1.
    if (!gridText(sgridctrl, rows - 1, 2).isEmpty()) {
        appendRow(sgridctrl, QString::number(rows + 1), pdndsc.pdn_dsc_simp, QString());
        selectCell(sgridctrl, rows, 1);
        return;
    }
    setText(sgridctrl, rows - 1, 2, pdndsc.pdn_dsc_simp);
    selectCell(sgridctrl, rows - 1, 2);
}

void doSGrid_DelLstPdn(QTableWidget* sgridctrl) {
    if (!sgridctrl) return;
    const int rows = sgridctrl->rowCount();
    if (rows == 0) return;
    if (rows > 1) {
        if (!gridText(sgridctrl, rows - 1, 2).isEmpty()) {
            setText(sgridctrl, rows - 1, 2, QString());
            selectCell(sgridctrl, rows - 1, 1);
        } else {
            // The last row held white's move alone, so the whole row goes and black's move above
            // becomes the last one.
            sgridctrl->setRowCount(rows - 1);
            selectCell(sgridctrl, rows - 2, 2);
        }
        return;
    }
    if (!gridText(sgridctrl, 0, 2).isEmpty()) {
        setText(sgridctrl, 0, 2, QString());
        // The filler is not a move. When black's opening move is taken back, number and filler go
        // too, leaving the blank row that doSGrid_AddOnePdn recognises.
        if (gridText(sgridctrl, 0, 1) == QLatin1String(PD_BLACK_FIRST)) {
            setText(sgridctrl, 0, 0, QString());
            setText(sgridctrl, 0, 1, QString());
        }
    } else {
        setText(sgridctrl, 0, 0, QString());
        setText(sgridctrl, 0, 1, QString());
    }
}

void doSGrid_DelAllPdn(QTableWidget* sgridctrl) {
    if (!sgridctrl) return;
    sgridctrl->setRowCount(0);
    appendRow(sgridctrl, QString(), QString(), QString());
    selectCell(sgridctrl, 0, 0);
}

QCursor kxCursor(const QImage& cursor) {
    return cursor.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(cursor));
}

QTableWidget* crt_PDMoveGrid(QWidget* parent, const QImage& cursor) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QStringLiteral("StGrid_Stmv"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The layout installs itself on the parent, which must not have another layout yet.
    auto* fill = new QVBoxLayout(parent);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(grid);
    TKXUiFonts fonts;
    fonts.SFT_NORM.font = grid->font();
    fonts.SFT_BIG.font = grid->font();
    // QFontInfo gives the size really used; QFont::pixelSize() is -1 for a font set in points.
    fonts.SFT_BIG.font.setPixelSize(QFontInfo(grid->font()).pixelSize() + 2);
    TKXGoDrawUtil::ini_PDStrGrid_Ctrl(grid, parent, fonts, kxCursor(cursor));
    return grid;
}

}  // namespace draughts
