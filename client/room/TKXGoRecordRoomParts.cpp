/*
 * Builds the widgets that record rooms share: the step bar, the button column, menu items and the
 * layout that sets them around the board. The widgets belong to their Qt parents; the returned
 * structs hold plain pointers, which assignTo copies into the caller's variables. No signal is
 * connected here, so a button does nothing until the caller connects it. Small helpers read the
 * jump field, append text to a memo, colour a background and place a dialog.
 */
#include "TKXGoRecordRoomParts.h"

#include "platform/LanguageTexts.h"

#include <algorithm>

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace recordroom {

namespace {

QString text(const platform::LanguageTexts& lang, const char* key) { return lang.text(QLatin1String(key)); }

}  // namespace

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QList<QWidget*> StepButtons::all() const { return {start, pres5, pres, next, next5, end, jumpEdit, jump}; }

// Seven of the eight parameters have the same type, so swapped arguments compile and bind the
// wrong button.
void StepButtons::assignTo(QPushButton*& toStart, QPushButton*& toPres5, QPushButton*& toPres, QPushButton*& toNext,
                           QPushButton*& toNext5, QPushButton*& toEnd, QLineEdit*& toJumpEdit,
                           QPushButton*& toJump) const {
    toStart = start;
    toPres5 = pres5;
    toPres = pres;
    toNext = next;
    toNext5 = next5;
    toEnd = end;
    toJumpEdit = jumpEdit;
    toJump = jump;
}

StepButtons makeStepButtons(QWidget& bar, const platform::LanguageTexts& lang) {
    const auto nav = [&](const char* name, const char* symbol, const char* hint) {
        QPushButton* b = makeButton(&bar, name, QString::fromUtf8(symbol));
        b->setToolTip(text(lang, hint));
        b->setFixedWidth(40);
        return b;
    };
    // The order of the values must match the order of the struct's fields. The buttons get a
    // parent but no place; the caller has to lay them out.
    StepButtons s{nav("Btn_goStart", "|◀", "HINT_GOSTART"),
                  nav("Btn_goPres5", "◀◀", "HINT_GOPRES5"),
                  nav("Btn_goPres", "◀", "HINT_GOPRES"),
                  nav("Btn_goNext", "▶", "HINT_GONEXT"),
                  nav("Btn_goNext5", "▶▶", "HINT_GONEXT5"),
                  nav("Btn_goEnd", "▶|", "HINT_GOEND"),
                  new QLineEdit(&bar),
                  nullptr};
    s.jumpEdit->setObjectName(QStringLiteral("Edit_GoJump"));
    // Keeps the input to digits up to 9999. A 0 can still be typed and is turned down by
    // jumpNumber.
    s.jumpEdit->setValidator(new QIntValidator(0, 9999, s.jumpEdit));
    s.jumpEdit->setFixedWidth(48);
    s.jump = nav("Btn_goJump", "→", "HINT_GOJUMP");
    return s;
}

std::optional<int> jumpNumber(const QLineEdit& edit) {
    bool ok = false;
    const int number = edit.text().trimmed().toInt(&ok);
    // " 25 " gives 25, while an empty field and 0 give nothing. The number is not compared with
    // the length of the record; that is left to the caller.
    if (!ok || number <= 0) return std::nullopt;
    return number;
}

void appendInfoLines(QPlainTextEdit& memo, const QStringList& lines) {
    memo.appendPlainText(QStringLiteral(" =============="));
    for (const QString& line : lines) memo.appendPlainText(u' ' + line);
    // Appending follows the text only if the memo was already at its end, so the bar is moved
    // there explicitly.
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
}

// The grid has no parent yet: the caller must add it to the column's layout, which then owns it.
ColumnButtons makeColumnButtons(QWidget& column, const platform::LanguageTexts& lang) {
    ColumnButtons b{makeButton(&column, "Btn_ROrbit", text(lang, "CAP_ORBITJUDGE")),
                    makeButton(&column, "Btn_RStudy", text(lang, "CAP_STUDYGO")),
                    makeButton(&column, "Btn_RShowNum", text(lang, "CAP_SHOWNUM")),
                    makeButton(&column, "Btn_RMenu", text(lang, "CAP_MENU")),
                    makeButton(&column, "Btn_RExtRoom", text(lang, "CAP_EXITROOM")),
                    new QGridLayout};
    // Starts disabled; the caller enables it once there is a menu to open.
    b.menu->setEnabled(false);
    b.grid->addWidget(b.orbit, 0, 0);
    b.grid->addWidget(b.study, 0, 1);
    b.grid->addWidget(b.showNum, 0, 2);
    b.grid->addWidget(b.menu, 1, 0);
    // The middle cell of the second row stays empty, which puts the exit button under the third
    // column.
    b.grid->addWidget(b.exitRoom, 1, 2);
    return b;
}

void ColumnButtons::assignTo(QPushButton*& toOrbit, QPushButton*& toStudy, QPushButton*& toShowNum,
                             QPushButton*& toMenu, QPushButton*& toExitRoom) const {
    toOrbit = orbit;
    toStudy = study;
    toShowNum = showNum;
    toMenu = menu;
    toExitRoom = exitRoom;
}

QAction* makeMenuItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

QWidget* makeColumn(QWidget& room) {
    auto* column = new QWidget(&room);
    column->setObjectName(QStringLiteral("Panel_Right"));
    column->setFixedWidth(kColumnWidth);
    return column;
}

void layOutRoom(QWidget& room, QWidget& board, QWidget& bar, QWidget& column) {
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(&board, 1);
    left->addWidget(&bar);
    // The room must not have a layout yet, as Qt does not install a second one. Spare width and
    // height go to the board; the bar and the column take only what they need.
    auto* whole = new QHBoxLayout(&room);
    whole->setContentsMargins(2, 2, 2, 2);
    whole->addLayout(left, 1);
    whole->addWidget(&column);
}

void setPaleGround(QWidget& frame) {
    // Without this a plain child widget shows its parent's background and the palette colour has
    // no effect.
    frame.setAutoFillBackground(true);
    QPalette ground = frame.palette();
    ground.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE6));
    frame.setPalette(ground);
}

void centreOverWindow(QWidget& dialog, const QWidget* owner) {
    const QWidget* window = owner ? owner->window() : nullptr;
    // The owner's screen comes first, then the dialog's, then the primary one; with none the
    // dialog stays where it is. Without an owner it is centred on the free area of the screen.
    const QScreen* screen = window && window->screen() ? window->screen() : dialog.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect over = window ? window->frameGeometry() : area;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(over.center());
    // Kept on the screen, its title bar first.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    // The outer max decides for a dialog that is too tall: with the area from 0 to 1039 and a
    // height of 1200 the inner value is -160, and the top becomes 0. A height of 400 allows a top
    // of at most 640.
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    dialog.move(frame.topLeft());
}

}  // namespace recordroom
