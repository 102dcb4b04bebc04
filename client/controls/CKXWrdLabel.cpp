/*
 * Draws a caption as wrapped lines and sizes itself to fit them. Setters that change something
 * call to_rePaint, which measures the text, fills drawlines and resizes the widget; paintEvent
 * then just draws those lines. Both must work out the line height in the same way, or the text
 * will not match the widget's height.
 */
#include "CKXWrdLabel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "ImageControl.h"

TKXWrdLabel::TKXWrdLabel(QWidget* parent) : QWidget(parent) {
    s_font.font = font();
    resize(120, 28);
}

void TKXWrdLabel::setCaption(const QString& value) {
    // Set before the comparison, so that an explicitly set empty caption also counts and
    // paintEvent does not replace it with the object name.
    hassetcap = true;
    if (value == kx_caption) return;
    kx_caption = value;
    to_rePaint();
}

void TKXWrdLabel::setFont(const KXFont& value) {
    s_font = value;
    to_rePaint();
}

void TKXWrdLabel::setS_MaxLineWidth(int value) {
    if (value == s_maxwidth) return;
    s_maxwidth = value;
    to_rePaint();
}

void TKXWrdLabel::setS_LineSpace(int value) {
    if (value == s_linedsc) return;
    s_linedsc = value;
    to_rePaint();
}

void TKXWrdLabel::setS_BKTimageCtrl(ImageControl* value) {
    // Null is ignored and keeps the former background. The control is not owned, and paintEvent
    // dereferences it, so it must outlive its use here.
    if (!value) return;
    ctrl_bkgimg = value;
    to_rePaint();
}

QStringList TKXWrdLabel::wrap(const QString& caption, const QFontMetrics& fm, int limit) {
    // A line break in the caption starts a line of its own.
    if (caption.contains(u'\n')) {
        QStringList out;
        for (const QString& line : caption.split(u'\n')) out << wrap(line, fm, limit);
        return out;
    }
    // An empty line is returned as one empty entry, so a blank line in the caption keeps its
    // height.
    if (caption.isEmpty() || fm.horizontalAdvance(caption) <= limit) return {caption};
    QStringList out;
    qsizetype start = 0, len = 1;
    // With characters 10 pixels wide and a limit of 25, ABCDE becomes AB, CD and E. A piece is
    // stored once one more character would exceed the limit; the rest is added after the loop.
    while (start + len < caption.size()) {
        const QString piece = caption.mid(start, len);
        if (fm.horizontalAdvance(piece) > limit) {
            ++len;
        } else if (fm.horizontalAdvance(caption.mid(start, len + 1)) > limit) {
            out << piece;
            start += len;
            len = 1;
        } else {
            ++len;
        }
    }
    out << caption.mid(start);
    return out;
}

void TKXWrdLabel::to_rePaint() {
    const QFontMetrics fm(s_font.font);
    int W = 0;
    for (const QString& line : kx_caption.split(u'\n')) W = std::max(W, fm.horizontalAdvance(line));
    const int L = fm.height() + s_linedsc;
    s_width = W + 12;
    // Zero means no maximum. With a maximum of 100 and a longer text, the widget is 100 wide and
    // lines wrap at 88, leaving the 12 pixels of margin.
    if (s_maxwidth > 0 && s_maxwidth < s_width) s_width = s_maxwidth;
    drawlines = wrap(kx_caption, fm, s_width - 12);
    resize(s_width, qMax(1, int(drawlines.size()) * L));
    update();
}

void TKXWrdLabel::paintEvent(QPaintEvent*) {
    if (is_fstpnt) {
        is_fstpnt = false;
        if (!hassetcap && kx_caption.isEmpty()) {
            kx_caption = objectName();
            hassetcap = true;
            to_rePaint();
        }
    }
    QPainter p(this);
    if (ctrl_bkgimg) p.drawImage(0, 0, controls::cutUnder(*ctrl_bkgimg, *this));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(s_font.font);
    p.setPen(kxcolor::toQColor(s_font.color));
    const QFontMetrics fm(s_font.font);
    const int L = fm.height() + s_linedsc;
    for (int i = 0; i < drawlines.size(); ++i) p.drawText(QPoint(0, i * L + fm.ascent()), drawlines[i]);
}
