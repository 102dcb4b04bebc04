// Tab strips, list views, the draughts move grid and the game icon.
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTreeWidget>

#include "CKXGoDrawUtil.h"
#include "CKXImgGdiBitBtn.h"
#include "ImageControl.h"
#include "client/model/GameTypes.h"

// ---- tab strip ----

void TKXGoDrawUtil::SfTbNbk_DwBtnDown(QStackedWidget* ntbkctrl, const ImageControl* linebkimg, ImageControl* lineimg,
                                      const QList<TKXImgGdiBitBtn*>& btnlist, TKXImgGdiBitBtn* dwbtn, int dwtop,
                                      int nmtop, int dwhgt, int nmhgt) {
    if (!lineimg || !dwbtn) return;
    // The line under the strip starts again from its background.
    lineimg->setPicture(linebkimg ? controls::cutUnder(*linebkimg, *lineimg) : controls::blankImage(lineimg->size()));
    // A button's place in the list is also the index of its page, so the list must keep the order
    // of the stacked widget. A button past the last page still goes down but turns no page.
    for (int i = 0; i < btnlist.size(); ++i) {
        TKXImgGdiBitBtn* btn = btnlist[i];
        const bool chosen = btn == dwbtn;
        if (chosen && ntbkctrl && i < ntbkctrl->count()) ntbkctrl->setCurrentIndex(i);
        btn->setGeometry(btn->x(), chosen ? dwtop : nmtop, btn->width(), chosen ? dwhgt : nmhgt);
        btn->setDown(chosen);
    }
    // The new size and state must be in the picture before its rows are copied below, so it is
    // rebuilt here and not left to the later paint event.
    dwbtn->to_rePaint();
    const QImage& face = dwbtn->shownPicture();
    QImage line = lineimg->picture().copy();
    if (face.width() >= 3 && face.height() >= 4 && !line.isNull()) {
        // Button position in coordinates of the line image, plus one for the left column that the
        // copy drops: a button at 50 over a line at 10 gives 41. Both need the same parent.
        const int a = dwbtn->x() - lineimg->x() + 1;
        QPainter p(&line);
        // Takes two rows just above the last two, without the outer columns: a face of 120 by 28
        // gives 118 by 2 pixels from (1, 24). They overwrite the top of the line under the chosen
        // tab.
        p.drawImage(QPoint(a, 0), face.copy(1, face.height() - 4, face.width() - 2, 2));
        p.end();
        lineimg->setPicture(std::move(line));
    }
    lineimg->raise();
}

// ---- game icon ----

void TKXGoDrawUtil::set_ChessType_ImgShow(ImageControl* simg, int chstype, const TKXSkinPictures& p) {
    if (!simg) return;
    // A type other than these two falls through to the third list.
    const QList<QImage>& icons = chstype == kChessTypeGo       ? p.StoneIconList_GO
                                 : chstype == kChessTypeCChess ? p.StoneIconList_CC
                                                               : p.StoneIconList_IC;
    simg->setPicture(listPicture(icons, 4));
}

// ---- list views ----

void TKXGoDrawUtil::clrAllItem_InListView(QTreeWidget* lstvw) {
    if (!lstvw) return;
    // Counts down so that the remaining indexes stay valid; a taken item belongs to the caller and
    // has to be deleted.
    for (int i = lstvw->topLevelItemCount() - 1; i >= 0; --i) delete lstvw->takeTopLevelItem(i);
    lstvw->clear();
}

void TKXGoDrawUtil::clrAllCpImg_InListView(QTreeWidget* lstvw) {
    if (!lstvw) return;
    lstvw->setUpdatesEnabled(false);
    for (int i = lstvw->topLevelItemCount() - 1; i >= 0; --i) lstvw->topLevelItem(i)->setIcon(0, QIcon());
    lstvw->setUpdatesEnabled(true);
}

void TKXGoDrawUtil::clrAllCpemp_InListView(QTreeWidget* lstvw) {
    if (!lstvw) return;
    for (int i = lstvw->topLevelItemCount() - 1; i >= 0; --i) lstvw->topLevelItem(i)->setText(0, QString());
}

void TKXGoDrawUtil::setLstAllItem_IsCheck(QTreeWidget* lstvw, bool ischeck) {
    if (!lstvw) return;
    // Only items that show a check box take the mark.
    for (int i = 0; i < lstvw->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstvw->topLevelItem(i);
        // setCheckState on an item without this data would give it a check box.
        if (item->data(0, Qt::CheckStateRole).isValid()) item->setCheckState(0, ischeck ? Qt::Checked : Qt::Unchecked);
    }
}

// ---- draughts move grid ----

namespace {

// Move numbers in the normal font, moves bold (the current one red), centred.
class PDStrGridDelegate final : public QStyledItemDelegate {
public:
    PDStrGridDelegate(const TKXUiFonts& fonts, QObject* parent)
        : QStyledItemDelegate(parent), norm_(fonts.SFT_NORM.font), big_(fonts.SFT_BIG.font) {
        norm_.setBold(false);
        big_.setBold(true);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* grid = qobject_cast<const QTableWidget*>(option.widget);
        // Fills the cell with the plain base brush, so a selection leaves no highlight; the red
        // pen alone marks the current move.
        p->fillRect(option.rect, option.palette.brush(QPalette::Base));
        const QString text = index.data().toString();
        if (text.isEmpty()) return;
        const bool current =
            grid && index.column() != 0 && index.row() == grid->currentRow() && index.column() == grid->currentColumn();
        p->save();
        p->setFont(index.column() == 0 ? norm_ : big_);
        p->setPen(current ? Qt::red : Qt::black);
        const QFontMetrics fm(p->font());
        const QRect r = option.rect;
        // Centred by hand: 30 pixels of text in a 60 pixel cell start 15 in. Text wider than the
        // cell starts at its left edge and loses its end, not its start.
        const int x = r.left() + qMax(0, (r.width() - fm.horizontalAdvance(text)) / 2);
        const int y = r.top() + qMax(0, (r.height() - fm.height()) / 2);
        p->drawText(QRect(x, y, r.right() - x + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
        p->restore();
    }

private:
    QFont norm_, big_;
};

// Sizes the columns with the parent panel and keeps the wheel from scrolling the grid.
class PDStrGridHooks final : public QObject {
public:
    // As a child of the grid this object goes with it. Wheel events arrive at the viewport, not at
    // the table itself, hence the second filter.
    PDStrGridHooks(QWidget* panel, QTableWidget* grid) : QObject(grid), panel_(panel), viewport_(grid->viewport()) {
        panel->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_ && event->type() == QEvent::Resize) TKXGoDrawUtil::PDStrGrid_ParentPnl_BaseResize(panel_);
        // Swallows the wheel over the viewport; the resize still goes on to the panel.
        return watched == viewport_ && event->type() == QEvent::Wheel;
    }

private:
    QWidget* panel_;
    QWidget* viewport_;
};

}  // namespace

void TKXGoDrawUtil::ini_PDStrGrid_Ctrl(QTableWidget* strgridctrl, QWidget* prntpnl, const TKXUiFonts& fonts,
                                       const QCursor& cursor) {
    if (!strgridctrl || !prntpnl) return;
    strgridctrl->horizontalHeader()->hide();
    strgridctrl->verticalHeader()->hide();
    strgridctrl->setColumnCount(3);
    strgridctrl->setRowCount(0);
    strgridctrl->setCursor(cursor);
    // A grid waiting for a game is disabled but keeps the look of a move list.
    QPalette look = strgridctrl->palette();
    for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Text})
        look.setBrush(QPalette::Disabled, role, look.brush(QPalette::Active, role));
    strgridctrl->setPalette(look);
    strgridctrl->setItemDelegate(new PDStrGridDelegate(fonts, strgridctrl));
    new PDStrGridHooks(prntpnl, strgridctrl);
    PDStrGrid_ParentPnl_BaseResize(prntpnl);
}

void TKXGoDrawUtil::PDStrGrid_ParentPnl_BaseResize(QWidget* sender) {
    if (!sender) return;
    const QObjectList& kids = sender->children();
    QTableWidget* grid = nullptr;
    // The search stops at the first child that is a widget, so the grid has to come before other
    // widgets in the panel; otherwise nothing is sized.
    for (QObject* o : kids)
        if (o->isWidgetType()) {
            grid = qobject_cast<QTableWidget*>(o);
            break;
        }
    if (!grid || grid->columnCount() < 3) return;
    // The 36 pixel number column and 30 spare pixels come off first: a panel 266 wide gives two
    // move columns of 100.
    const int half = (sender->width() - 66) / 2;
    grid->setColumnWidth(0, 36);
    grid->setColumnWidth(1, half);
    grid->setColumnWidth(2, half);
}
