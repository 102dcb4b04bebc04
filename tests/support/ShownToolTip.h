#pragma once

// What a tool tip shows of its text, read as Qt's tip label reads it: a text
// that looks like rich text is shown as rich text (markup gone, an image an
// object character), any other text as it is.

#include <QString>
#include <QTextDocument>

namespace testsupport {

inline QString shownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

}  // namespace testsupport
