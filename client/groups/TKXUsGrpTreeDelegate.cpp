/*
 * Lets the base class paint the row and then draws the game image over it, just behind the text.
 * The base paint calls the overridden initStyleOption, which is how the open folder gets into the
 * row.
 */
#include "TKXUsGrpTreeDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTreeView>

namespace {
constexpr int kGap = 6;
}

TKXUsGrpTreeDelegate::TKXUsGrpTreeDelegate(QTreeView& view, QList<QImage> images)
    : QStyledItemDelegate(&view), view_(view), images_(std::move(images)) {}

void TKXUsGrpTreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const bool branch = !index.parent().isValid();
    if (branch && index.model()->rowCount(index) > 0 && view_.isExpanded(index) && kFolderOpen < images_.size())
        option->icon = QIcon(QPixmap::fromImage(images_[kFolderOpen]));
}

void TKXUsGrpTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    bool known = false;
    // known stays false when the model gives no value for this role, as for member rows, and
    // nothing more is drawn.
    const int img = index.data(kGameImageRole).toInt(&known);
    if (!known || img < 0 || img >= images_.size()) return;
    // The option passed in does not yet hold the row's text and icon, so a filled copy is needed
    // to measure where the text ends.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const QImage& game = images_[img];
    const int x = text.left() + opt.fontMetrics.horizontalAdvance(opt.text) + kGap;
    if (x >= option.rect.right()) return;
    const QSize size = game.size().scaled(opt.decorationSize, Qt::KeepAspectRatio);
    painter->drawImage(QRect(QPoint(x, option.rect.center().y() - size.height() / 2), size), game);
}
