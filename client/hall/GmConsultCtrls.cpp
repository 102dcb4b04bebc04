/*
 * Builds the widgets that the game-condition dialogs share and converts between list items and the
 * values behind them. A list holds only texts, so an item's position is its link to a constant
 * table: reading goes from selectedIndex to valueAt, and loading goes from indexOf to
 * setCurrentIndex. Items must therefore be added in the order of their table. The widgets are
 * created under the parent passed in, and the structs and TakeBack only keep pointers to them.
 */
#include "GmConsultCtrls.h"

#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace gmconsult {

namespace {

constexpr int kButtonW = 100;
constexpr int kButtonH = 32;
constexpr int kButtonGap = 12;

}  // namespace

// The first match wins. The fallback is returned unchecked, so a caller can pass -1 to detect a
// missing value, as TakeBack::load does.
int indexOf(std::span<const qint32> table, qint32 value, int fallback) {
    const auto it = std::find(table.begin(), table.end(), value);
    return it == table.end() ? fallback : int(it - table.begin());
}

qint32 valueAt(std::span<const qint32> table, int index, qint32 fallback) {
    return index >= 0 && index < int(table.size()) ? table[std::size_t(index)] : fallback;
}

// Stops at the shorter of count and the table, so a count that is too large is harmless.
QStringList firstTexts(std::span<const QString> texts, std::size_t count) {
    QStringList out;
    for (std::size_t i = 0; i < count && i < texts.size(); ++i) out << texts[i];
    return out;
}

QStringList numberTexts(std::span<const qint32> table) {
    QStringList texts;
    for (const qint32 v : table) texts << QString::number(v);
    return texts;
}

QComboBox* makeList(QWidget* parent, const QString& name, const QStringList& items, int dft, const QRect& geometry) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(std::clamp(dft, 0, int(items.size()) - 1));
    list->setGeometry(geometry);
    return list;
}

ListRow makeListRow(QWidget* parent, const QString& labelName, const QString& caption, const QString& listName,
                    const QStringList& items, int dft, QPoint at, int labelW, int listW) {
    constexpr int kRowH = 26;
    constexpr int kGap = 6;
    // The list starts after the label and the gap: with at.x() 10 and labelW 112 it begins at x
    // 128.
    ListRow row{makeTextLabel(parent, labelName, caption, QRect(at.x(), at.y(), labelW, kRowH)),
                makeList(parent, listName, items, dft, QRect(at.x() + labelW + kGap, at.y(), listW, kRowH))};
    row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

QLabel* makeTextLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
    QLabel* label = halldlg::makeLabel(parent, "", caption);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QStringList keyTexts(const TKXUiContext& ctx, std::initializer_list<const char*> keys) {
    QStringList out;
    for (const char* key : keys) out << ctx.text(key);
    return out;
}

QString withColon(const TKXUiContext& ctx, const char* key) { return ctx.text(key) + QStringLiteral(" :"); }

int selectedIndex(const QComboBox* list) {
    // An empty list is answered first because its upper bound would be -1, below the lower bound,
    // which std::clamp does not allow. A current index of -1 (nothing selected) becomes 0.
    return list->count() == 0 ? 0 : std::clamp(list->currentIndex(), 0, list->count() - 1);
}

TakeBack::TakeBack(QCheckBox* box, QComboBox* count) : box_(box), count_(count) {
    // The connection runs between the two widgets and does not involve this object, so it outlives
    // a TakeBack that is copied or dropped. It reacts to changes only, hence the explicit sync for
    // the starting state.
    QObject::connect(box_, &QCheckBox::toggled, count_, &QWidget::setEnabled);
    syncEnabled();
}

qint32 TakeBack::read() const {
    // With the box ticked and item 1 selected this gives 3.
    return box_->isChecked() ? valueAt(kTakeBackCounts, selectedIndex(count_), kTakeBackCounts[0]) : 0;
}

void TakeBack::load(qint32 count) const {
    box_->setChecked(count > 0);
    if (count > 0) {
        // load(3) selects item 1. load(4) finds no item, so read() afterwards gives the count that
        // was already selected.
        const int item = indexOf(kTakeBackCounts, count, -1);
        if (item >= 0) count_->setCurrentIndex(item);
    }
    // setChecked emits toggled only when the state changes, so the list is synced here for the
    // unchanged case.
    syncEnabled();
}

void TakeBack::syncEnabled() const { count_->setEnabled(box_->isChecked()); }

// Items 0, 1 and 2 give 1, 2 and 0. An empty list counts as item 0 and gives 1.
qint32 colourOf(const QComboBox* list) { return valueAt(kColourOfItem, selectedIndex(list), 0); }

void selectColour(QComboBox* list, qint32 colour, int fallbackItem) {
    list->setCurrentIndex(indexOf(kColourOfItem, colour, fallbackItem));
}

QLabel* makeTitleLabel(QWidget* parent, const char* name, const TKXUiContext& ctx, const QColor& color) {
    QLabel* label = halldlg::makeLabel(parent, name, QString());
    halldlg::setLabelStyle(label, ctx.fonts.SFT_XBIG.font, true, color);
    return label;
}

AnswerButtons makeAnswerButtons(QWidget* parent, const TKXUiContext& ctx, int right, int top) {
    AnswerButtons b{halldlg::makeButton(parent, "Btn_Agree", ctx.text("GAME_REQ"), ctx),
                    halldlg::makeButton(parent, "Btn_Edit", ctx.text("GAME_REREQ"), ctx),
                    halldlg::makeButton(parent, "Btn_Cancel", ctx.text("GAME_CANCEL"), ctx)};
    // Places the buttons from right to left: with right 400, cancel gets x 300, edit 188 and agree
    // 76, and agree then moves to 188.
    int x = right - kButtonW;
    for (TKXImgGdiBitBtn* btn : {b.cancel, b.edit, b.agree}) {
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(btn, ctx.pictures, ctx.fonts.SFT_BIG, false);
        btn->setGeometry(x, top, kButtonW, kButtonH);
        x -= kButtonW + kButtonGap;
    }
    // The edit button is never offered; the agree button takes its place.
    b.agree->move(b.edit->pos());
    b.edit->hide();
    return b;
}

void setAgreeCaption(TKXImgGdiBitBtn* agree, const TKXUiContext& ctx, bool isFirst) {
    // makeAnswerButtons starts with the proposal caption, so a dialog that answers one has to call
    // this.
    agree->setCaption(ctx.text(isFirst ? "GAME_REQ" : "GAME_AGREE"));
}

}  // namespace gmconsult
