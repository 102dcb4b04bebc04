#include "TKXPDRoomParts.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace draughts {

QTableWidget* crt_PDMoveGrid(QWidget* parent) {
    auto* grid = new QTableWidget(0, 3, parent);
    grid->setObjectName(QStringLiteral("StGrid_Stmv"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* fill = new QVBoxLayout(parent);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(grid);
    return grid;
}

}  // namespace draughts
