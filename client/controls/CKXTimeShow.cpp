/*
 * Draws two small widgets, a clock and a captioned shape, each painting its own frame and leaving
 * the text to a child label. Changes to text, font or size end in place(), which fits the label to
 * its text and positions it again. For the clock, recolour() caches the field colour in inner_ for
 * paintEvent(), while the text colour is worked out from show_enb when it is needed.
 */
#include "CKXTimeShow.h"

#include <QLabel>
#include <QPainter>

#include "ImageControl.h"
#include "CKXPlainLabel.h"

TKXTimeShow::TKXTimeShow(QWidget* parent) : QWidget(parent), Show_Label(new TKXPlainLabel(this)) {
    Show_Label->setObjectName(QStringLiteral("Show_Label"));
    Show_Label->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = Show_Label->font();
    f.setBold(true);
    Show_Label->setFont(f);
    Show_Label->setText(QStringLiteral("00:00:00"));
    resize(86, 26);
    // Calls recolourText() and not recolour(), which would overwrite the initial value of inner_.
    recolourText();
    place();
}

// Zero and negative times give "0" at any size. Smaller sizes drop the higher parts without
// carrying them over: 3725 seconds give "01:02:05" for size 3, "02:05" for size 2 and "5" for size
// 1.
QString TKXTimeShow::timeText(int v, int size) {
    if (v <= 0) return QStringLiteral("0");
    const int h = v / 3600, m = (v / 60) % 60, s = v % 60;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    switch (size) {
    case 3: return two(h) + u':' + two(m) + u':' + two(s);
    case 2: return two(m) + u':' + two(s);
    default: return QString::number(s);
    }
}

void TKXTimeShow::setS_Time(int v) {
    // Times at or below zero count as equal, so going from 0 to -5 changes nothing, and the
    // initial "00:00:00" stays until a positive time arrives.
    if (v == show_tm || (v <= 0 && show_tm <= 0)) return;
    show_tm = v;
    Show_Label->setText(timeText(v, TmShow_Size));
    Show_Label->adjustSize();
    place();
    recolour();
}

void TKXTimeShow::setS_Enabled(bool b) {
    if (b == show_enb) return;
    show_enb = b;
    recolour();
}

void TKXTimeShow::setS_Font(const KXFont& f) {
    // Takes just the font from f; the text colour keeps coming from FntCol_Actv or FntCol_DisEnb.
    Show_Label->setFont(f.font);
    recolourText();
    place();
}

void TKXTimeShow::setS_TimeSize(int n) {
    if (n < 1 || n > 3 || n == TmShow_Size) return;
    TmShow_Size = n;
    to_Repaint();
}

void TKXTimeShow::to_Repaint() {
    place();
    recolour();
}

QString TKXTimeShow::text() const { return Show_Label->text(); }

QColor TKXTimeShow::innerColor() const { return inner_; }

QColor TKXTimeShow::textColor() const { return kxcolor::toQColor(show_enb ? FntCol_Actv : FntCol_DisEnb); }

void TKXTimeShow::recolour() {
    // The disabled state wins over the time, so a stopped clock shows SColor_SFalse even at zero.
    inner_ = kxcolor::toQColor(!show_enb ? SColor_SFalse : show_tm <= 0 ? SColor_TmZero : SColor_TmSup);
    recolourText();
}

void TKXTimeShow::recolourText() {
    controls::setColor(*Show_Label, textColor());
    update();
}

void TKXTimeShow::place() {
    Show_Label->adjustSize();
    Show_Label->move(qMax(0, (width() - Show_Label->width()) / 2), qMax(0, (height() - Show_Label->height()) / 2));
}

void TKXTimeShow::resizeEvent(QResizeEvent*) { place(); }

void TKXTimeShow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x31, 0x31, 0x31), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel pen inside the widget: at width 86 the outline runs
    // from 0.5 to 85.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 4, 4);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(innerColor());
    p.drawRoundedRect(QRectF(1.5, 1.5, width() - 3, height() - 3), 3, 3);
}

// ---- shape label ----

TXShapeLabel::TXShapeLabel(QWidget* parent) : QWidget(parent), label_(new TKXPlainLabel(this)) {
    label_->setObjectName(QStringLiteral("Show_Label"));
    label_->setAttribute(Qt::WA_TranslucentBackground);
    place();
}

void TXShapeLabel::setCaption(const QString& text) {
    label_->setText(text);
    place();
}

QString TXShapeLabel::Caption() const { return label_->text(); }

void TXShapeLabel::setFont(const KXFont& f) {
    label_->setFont(f.font);
    controls::setColor(*label_, kxcolor::toQColor(f.color));
    place();
}

void TXShapeLabel::setS_Alignment(TAlignment a) {
    s_LabAlignment = a;
    place();
}

void TXShapeLabel::setS_Spacing(int s) {
    s_LabSpacing = s;
    place();
}

void TXShapeLabel::place() {
    label_->adjustSize();
    const int top = qMax(0, (height() - label_->height()) / 2);
    // Any alignment other than taLeftJustify centres the label, and s_LabSpacing then has no
    // effect.
    const int left = s_LabAlignment == taLeftJustify ? s_LabSpacing : qMax(0, (width() - label_->width()) / 2);
    label_->move(left, top);
}

void TXShapeLabel::resizeEvent(QResizeEvent*) { place(); }

void TXShapeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(outPen_, 1));
    p.setBrush(outBrush_);
    const QRectF outline(0.5, 0.5, width() - 1, height() - 1);
    if (outShape_ == TXShapeGroup::stRoundRect)
        p.drawRoundedRect(outline, 4, 4);
    else
        p.drawRect(outline);
}
