/*
 * Lays a translucent wash over the dialog's background and puts a striped list 3 pixels inside it.
 * The frame gets its list from the static makeList, which other frames can call for lists of their
 * own. Filling the list is left to the caller, who runs colourRows once the rows are in.
 */
#include "CFmListViewSf.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

// Lighter washes than a skin picture's (a white veil of 138 or 188) keep the
// frames' cream and yellow texts readable over the generated skin.
QColor betFrameTint(int dwmark) {
    switch (dwmark) {
    case 1: return QColor(255, 255, 255, 60);
    case 2: return QColor(0, 0, 0, 88);
    default: return QColor(0, 0, 0, 40);
    }
}

TFmListViewSf::TFmListViewSf(std::initializer_list<TKXListColumn> columns, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFmListViewSf"));
    LstVw_Ctrl = makeList(this, "LstVw_Ctrl", columns);
}

void TFmListViewSf::do_SetDraw_DkLgt(bool islight) {
    dw_mark = islight ? 1 : 2;
    update();
}

void TFmListViewSf::do_RelignAll() {
    if (LstVw_Ctrl) LstVw_Ctrl->setGeometry(rect().adjusted(3, 3, -3, -3));
    update();
}

void TFmListViewSf::resizeEvent(QResizeEvent*) { do_RelignAll(); }

void TFmListViewSf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), betFrameTint(dw_mark));
}

QTreeWidget* TFmListViewSf::makeList(QWidget* parent, const char* name, std::initializer_list<TKXListColumn> columns) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSortingEnabled(false);
    list->setIndentation(0);
    QStringList captions;
    for (const TKXListColumn& c : columns) captions << c.caption;
    // The labels create the columns, so they come before the section calls below, which need
    // existing sections.
    list->setHeaderLabels(captions);
    QHeaderView* header = list->header();
    header->setDefaultAlignment(Qt::AlignCenter);
    // With a stretched last section, a fixed width on the last column would be ignored.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    int col = 0;
    for (const TKXListColumn& c : columns) {
        if (c.width > 0) {
            header->setSectionResizeMode(col, QHeaderView::Fixed);
            header->resizeSection(col, c.width);
        } else {
            header->setSectionResizeMode(col, QHeaderView::Stretch);
        }
        ++col;
    }
    QPalette pal = list->palette();
    // The area below the last row shows the Base colour, so it matches an even row.
    pal.setColor(QPalette::Base, rowColour(0));
    list->setPalette(pal);
    return list;
}

QColor TFmListViewSf::rowColour(int row) { return row % 2 == 1 ? QColor(255, 240, 240) : QColor(238, 241, 253); }

// Run it again after inserting or removing a row: the colour is stored in the cells, and a shifted
// row would keep its old stripe.
void TFmListViewSf::colourRows(QTreeWidget& list) {
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        for (int col = 0; col < list.columnCount(); ++col) {
            item->setBackground(col, rowColour(row));
            item->setTextAlignment(col, Qt::AlignCenter);
        }
    }
}
