/*
 * Keeps a read-only plain-text log: both add_GameInfo forms put a separator before their entry and
 * hand it to appendLines, which writes at the document's end and scrolls down.
 */
#include "TKXGameLogView.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString kSeparator = QStringLiteral("----------");
}

TKXGameLogView::TKXGameLogView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void TKXGameLogView::add_GameInfo(const QString& info) { appendLines({kSeparator, info}); }

void TKXGameLogView::add_GameInfo(const QStringList& infolist) {
    if (infolist.isEmpty()) return;
    QStringList lines{kSeparator};
    lines += infolist;
    appendLines(lines);
}

QStringList TKXGameLogView::lines() const { return toPlainText().split(u'\n'); }

void TKXGameLogView::appendLines(const QStringList& lines) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        // An empty document already holds one block, so the first line fills it; a new block there
        // would leave a blank line on top.
        if (!document()->isEmpty()) cursor.insertBlock();
        cursor.insertText(line);
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}
