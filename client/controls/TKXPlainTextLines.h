#pragma once

// A plain-text memo seen as lines for the text transfers of TKXGoUtils, and
// its text as the rooms send it: the lines joined with CR LF, empty when no
// line holds more than blanks (TKXGoUtils::get_MemoLinesString).

#include "client/model/CKXGoUtils.h"

#include <QPlainTextEdit>
#include <QScrollBar>

class TKXPlainTextLines final : public TKXLinesControl {
public:
    explicit TKXPlainTextLines(QPlainTextEdit& memo) : memo_(memo) {}

    QStringList lines() const override { return memo_.toPlainText().split(u'\n'); }
    void clearLines() override { memo_.clear(); }
    void addLine(const QString& line) override { memo_.appendPlainText(line); }
    void scrollToBottom() override { memo_.verticalScrollBar()->setValue(memo_.verticalScrollBar()->maximum()); }

    // The memo's text as get_MemoLinesString gives it.
    static QString text(QPlainTextEdit& memo) {
        TKXPlainTextLines lines(memo);
        bool filled = false;
        return TKXGoUtils::get_MemoLinesString(&lines, filled);
    }

private:
    QPlainTextEdit& memo_;
};
