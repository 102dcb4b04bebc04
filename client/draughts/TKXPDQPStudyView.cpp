#include "TKXPDQPStudyView.h"

#include "CKXPDMoveGrid.h"
#include "CKXPDQPStudyMnger.h"

#include <QColor>
#include <QTableWidget>
#include <QTextEdit>

namespace draughts {

void TKXPDQPStudyView::bind_QPStudyView(TKXPDQPStudyMnger& mnger, QTableWidget* grid, QTextEdit* info) {
    mnger_ = &mnger;
    grid_ = grid;
    info_ = info;
}

void TKXPDQPStudyView::show_LoadedQP() {
    doSGrid_IniAll(grid_, mnger_->record());
    info_->clear();
    for (const QString& line : mnger_->record().get_QPInfo_List()) info_->append(line.toHtmlEscaped());
    info_->moveCursor(QTextCursor::End);
}

void TKXPDQPStudyView::append_QPInfo(const QString& text, const QColor& colour) {
    info_->append(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour.name(), text.toHtmlEscaped()));
    info_->moveCursor(QTextCursor::End);
}

void TKXPDQPStudyView::set_AddStones(bool adding, const QString& firstnote) {
    if (!adding) {
        mnger_->doAddStn_Stop();
        return;
    }
    mnger_->doAddStn_Start();
    doSGrid_DelAllPdn(grid_);
    grid_->setEnabled(false);
    if (is_fstaddst) return;
    is_fstaddst = true;
    info_->append(QStringLiteral("==="));
    append_QPInfo(firstnote, QColor(128, 0, 0));
}

void TKXPDQPStudyView::select_ShownMove() { doSGrid_SelStIdx(grid_, mnger_->record(), mnger_->qp_now_stidx); }

void TKXPDQPStudyView::goQP_Jump(qint32 jmpto) {
    if (mnger_->Mng_Mode == PD_MNG_RECORD) mnger_->goQP_Jump(jmpto);
}

void TKXPDQPStudyView::goQP_Next() {
    if (mnger_->Mng_Mode == PD_MNG_RECORD && mnger_->goQP_Next()) select_ShownMove();
}

void TKXPDQPStudyView::goQP_End() {
    if (mnger_->Mng_Mode == PD_MNG_RECORD && mnger_->goQP_End()) select_ShownMove();
}

void TKXPDQPStudyView::goQP_Pres() {
    if (mnger_->doBtn_GoBackOne() && mnger_->Mng_Mode == PD_MNG_RECORD) select_ShownMove();
}

void TKXPDQPStudyView::goQP_Start() {
    if (mnger_->doBtn_GoBackStart() && mnger_->Mng_Mode == PD_MNG_RECORD && grid_->rowCount() > 0)
        grid_->setCurrentCell(0, 0);
}

void TKXPDQPStudyView::StGrid_StmvMouseDown(int row, int col) {
    if (grid_->rowCount() == 0 || gridText(grid_, 0, 0) != QLatin1String("1")) return;
    if (row < 0 || row >= grid_->rowCount() || col < 0 || col > 2) return;
    const QString blackFirst = QString::fromLatin1(PD_BLACK_FIRST);
    int selRow = row;
    int selCol = col;
    if (gridText(grid_, row, col) == blackFirst) {
        selRow = selCol = 0;
    } else if (col == 0) {
        selCol = 1;
        if (gridText(grid_, row, 1) == blackFirst) selRow = selCol = 0;
    } else if (col == 2 && gridText(grid_, row, col).isEmpty()) {
        selCol = 1;
    }
    grid_->setCurrentCell(selRow, selCol);
    goQP_Jump(TKXPDQiPu::get_GridSelIdx(selCol, selRow, &mnger_->record()));
}

}  // namespace draughts
