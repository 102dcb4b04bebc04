/*
 * Implements the label and edit controls of the skinned dialogs, and helpers that create, size and
 * style them. Text changes in TKXLinesEdit pass through enforceLimit, which uses adding_ to tell
 * the program's lines from typing and accepted_ to remember the last text let through.
 */
#include "HallDlgWidgets.h"

#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "CXPanelSkinForm.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/controls/CKXPlainLabel.h"

TKXClickLabel::TKXClickLabel(QWidget* parent) : TKXPlainLabel(parent) {}

void TKXClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, after dragging off it, does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

TKXLinesEdit::TKXLinesEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &TKXLinesEdit::enforceLimit);
}

QStringList TKXLinesEdit::lines() const {
    const QString text = toPlainText();
    // Splitting an empty text would give one empty line, hence the separate case.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TKXLinesEdit::addLine(const QString& line) {
    QString text = toPlainText();
    if (!text.isEmpty()) text += u'\n';
    // setPlainText emits textChanged before it returns, so the flag must be set around it for
    // enforceLimit to accept the whole text.
    adding_ = true;
    setPlainText(text + line);
    adding_ = false;
}

void TKXLinesEdit::scrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void TKXLinesEdit::enforceLimit() {
    const QString text = toPlainText();
    // Text already over the limit may still shrink: with a limit of 10 and 15 characters added by
    // the program, 14 is accepted but 16 is not.
    if (adding_ || maxLength_ <= 0 || text.size() <= maxLength_ || text.size() <= accepted_.size()) {
        accepted_ = text;
        return;
    }
    // Typing past the limit: the edit keeps what it held.
    const QSignalBlocker block(this);
    // The blocker above keeps this call from re-entering enforceLimit. Pasting 20 characters into
    // an empty edit limited to 10 leaves the first 10.
    setPlainText(accepted_.size() > maxLength_ ? accepted_ : text.left(maxLength_));
    accepted_ = toPlainText();
    // setPlainText puts the cursor at the start, so it is moved back to the end.
    moveCursor(QTextCursor::End);
}

TKXMoneyEdit::TKXMoneyEdit(QWidget* parent) : QLineEdit(parent) {}

namespace halldlg {

void setUpDialog(TXPanelSkinForm& dlg, const char* name, QSize client, const QFont& font, bool withMinIcon) {
    dlg.setObjectName(QLatin1String(name));
    dlg.setS_BoardSizeable(false);
    dlg.setS_WinIconMaxEnable(false);
    dlg.setS_WinIconMinEnable(withMinIcon);
    // The skinned frame takes 5 pixels on each side and 31 above.
    dlg.resize(client + QSize(10, 36));
    // Fixes the outer size, not the client size: a client of 400 by 300 becomes 410 by 336.
    dlg.setFixedSize(dlg.size());
    dlg.to_ReAlign();
    static_cast<QWidget&>(dlg).setFont(font);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = make<TKXPlainLabel>(parent, name);
    l->setText(caption);
    return l;
}

TKXClickLabel* makeClickLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = make<TKXClickLabel>(parent, name);
    l->setText(caption);
    return l;
}

TKXImgGdiBitBtn* makeButton(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = make<TKXImgGdiBitBtn>(parent, name);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
    b->setCaption(caption);
    return b;
}

void setDigitsOnly(QLineEdit* edit, int maxDigits, bool withCommas) {
    const QString chars = withCommas ? QStringLiteral("[0-9,]") : QStringLiteral("[0-9]");
    const QString pattern = maxDigits > 0 ? chars + QStringLiteral("{0,%1}").arg(maxDigits) : chars + u'*';
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    // The validator restrains typing only; the maximum length also cuts text set by the program.
    // Commas count towards it.
    if (maxDigits > 0) edit->setMaxLength(maxDigits);
}

void setLabelStyle(QLabel* label, const QFont& font, bool bold, const QColor& color) {
    QFont f = font;
    f.setBold(bold);
    label->setFont(f);
    controls::setColor(*label, color);
}

void setOptionLabelState(QLabel* label, bool on) {
    // Passing the label's own font keeps its family and size, so only weight and colour change.
    setLabelStyle(label, label->font(), on, on ? QColor(Qt::red) : QColor(Qt::black));
}

void setShown(std::initializer_list<QWidget*> widgets, bool on) {
    // The pointers are used unchecked, so the list must hold no null.
    for (QWidget* w : widgets) w->setVisible(on);
}

void setEnabled(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets) w->setEnabled(on);
}

}  // namespace halldlg
