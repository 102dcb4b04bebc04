/*
 * Lays out and paints a double-line frame, a flat button and a captioned panel over a background
 * picture. Setters and events store colours, shapes and rectangles, and the paint handlers draw
 * from what is stored. Both frames take the height of their top line from the caption label, and a
 * child widget covers the line behind the text. The panel also cuts two copies from the background
 * control, one for its own area and one for the patch behind the caption, so geometry has to be
 * settled before a copy is cut.
 */
#include "CXShapeGroup.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ImageControl.h"
#include "CKXPlainLabel.h"

namespace {

void drawShape(QPainter& p, const QRect& r, TXShapeGroup::TShapeType t, const QPen& pen, const QBrush& brush) {
    p.setPen(pen);
    p.setBrush(brush);
    // The half-pixel shift centres a one-pixel pen on pixels: for x 0 and width 99 the sides run
    // at 0.5 and 98.5, inside pixels 0 and 98.
    const QRectF rf(r.x() + 0.5, r.y() + 0.5, r.width() - 1, r.height() - 1);
    if (t == TXShapeGroup::stRoundRect)
        p.drawRoundedRect(rf, 4, 4);
    else
        p.drawRect(rf);
}

}  // namespace

TXShapeGroup::TXShapeGroup(QWidget* parent) : QWidget(parent), Show_Label(new TKXPlainLabel(this)) {
    Show_Label->setObjectName(QStringLiteral("Show_Label"));
    Show_Label->setAutoFillBackground(true);
    Show_Label->move(8, 0);
    to_SetResize();
}

void TXShapeGroup::setFont(const KXFont& f) {
    Show_Label->setFont(f.font);
    Show_Label->adjustSize();
    to_SetResize();
}

void TXShapeGroup::setLabel_Color(const QColor& c) { controls::setColor(*Show_Label, c, QPalette::Window); }

void TXShapeGroup::setCaption(const QString& text) {
    Show_Label->setText(text);
    Show_Label->adjustSize();
}

QString TXShapeGroup::Caption() const { return Show_Label->text(); }

// Both lines change shape together, so they stay parallel and comparing one of them is enough for
// the early return.
void TXShapeGroup::setOutShape(TShapeType t) {
    if (t == outShape_) return;
    outShape_ = t;
    inShape_ = t;
    update();
}

void TXShapeGroup::setInShape(TShapeType t) {
    if (t == inShape_) return;
    inShape_ = t;
    outShape_ = t;
    update();
}

void TXShapeGroup::setOutBrush(const QBrush& b) {
    outBrush_ = b;
    update();
}

void TXShapeGroup::setOutPen(const QPen& p) {
    outPen_ = p;
    update();
}

void TXShapeGroup::setInBrush(const QBrush& b) {
    inBrush_ = b;
    update();
}

void TXShapeGroup::setInPen(const QPen& p) {
    inPen_ = p;
    update();
}

// Puts the top line at half the label's preferred height, so it has to run again after a font or
// size change. With a label 16 high in a 100 by 50 widget, the outer rectangle covers x 0..98 and
// y 8..48, and the inner one x 1..99 and y 9..49.
void TXShapeGroup::to_SetResize() {
    const int t = Show_Label->sizeHint().height() / 2;
    outRect_ = QRect(0, t, width() - 1, height() - t - 1);
    inRect_ = QRect(1, t + 1, width() - 1, height() - t - 1);
    update();
}

void TXShapeGroup::resizeEvent(QResizeEvent*) { to_SetResize(); }

void TXShapeGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The inner shape goes first, so the outer line stays on top where the two cross.
    drawShape(p, inRect_, inShape_, inPen_, inBrush_);
    drawShape(p, outRect_, outShape_, outPen_, outBrush_);
}

// ---- bevel button ----

TXBevelButton::TXBevelButton(QWidget* parent) : QWidget(parent) {
    // Until other colours are set, hover and press look alike on the face and only the bevel shows
    // a press.
    F_BBtnColor = F_EnterColor = F_DownColor = face_ = palette().color(QPalette::Button);
}

void TXBevelButton::setKX_BBtnColor(const QColor& c) {
    F_BBtnColor = c;
    face_ = c;
    update();
}

void TXBevelButton::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void TXBevelButton::setKX_Font(const KXFont& f) {
    setFont(f.font);
    // The raw colour value is kept beside the converted one so that KX_Font can return exactly
    // what was set.
    fontTColor_ = f.color;
    s_bkfontcol = kxcolor::toQColor(f.color);
    if (enabled_) fontColor_ = s_bkfontcol;
    update();
}

KXFont TXBevelButton::KX_Font() const { return {font(), fontTColor_}; }

void TXBevelButton::setButtonEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    setEnabled(on);
    if (on) {
        fontColor_ = s_bkfontcol;
        face_ = F_BBtnColor;
    } else {
        // The caption colour is parked here while the grey one shows; setKX_Font writes to the
        // same field, so a colour set meanwhile appears on enabling.
        s_bkfontcol = fontColor_;
        fontColor_ = QColor(0xC0, 0xC0, 0xC0);
        face_ = palette().color(QPalette::Button);
    }
    update();
}

void TXBevelButton::enterEvent(QEnterEvent*) {
    face_ = F_EnterColor;
    s_isin = true;
    update();
}

void TXBevelButton::leaveEvent(QEvent*) {
    face_ = F_BBtnColor;
    s_isin = false;
    update();
}

void TXBevelButton::mousePressEvent(QMouseEvent*) {
    face_ = F_DownColor;
    sunken_ = true;
    update();
}

void TXBevelButton::mouseReleaseEvent(QMouseEvent* e) {
    sunken_ = false;
    face_ = s_isin ? F_EnterColor : F_BBtnColor;
    update();
    // Releasing any button raises the bevel, but a click needs the left one let go inside the
    // widget. The signal comes last, so its handlers find the button already raised.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit OnClick();
}

void TXBevelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), face_);
    const QColor light = sunken_ ? QColor(0x80, 0x80, 0x80) : Qt::white;
    const QColor dark = sunken_ ? Qt::white : QColor(0x80, 0x80, 0x80);
    p.setPen(light);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(dark);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(fontColor_);
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

// ---- captioned group panel ----

TKXZKGroup::TKXZKGroup(QWidget* parent)
    : QWidget(parent),
      sCtrl_BkImg(new ImageControl(this)),
      sCtrl_LbImg(new ImageControl(this)),
      sCtrl_Label(new TKXPlainLabel(this)) {
    sCtrl_BkImg->setObjectName(QStringLiteral("sCtrl_BkImg"));
    sCtrl_LbImg->setObjectName(QStringLiteral("sCtrl_LbImg"));
    sCtrl_BkImg->hide();  // its picture is painted under the frame by the panel
    sCtrl_Label->setObjectName(QStringLiteral("sCtrl_Label"));
    sCtrl_Label->setAttribute(Qt::WA_TranslucentBackground);
    sCtrl_Label->move(12, 3);
    sCtrl_LbImg->move(3, 1);
    // Stacking matters: the patch has to cover the panel's frame line, and the label has to stand
    // above the patch.
    sCtrl_LbImg->raise();
    sCtrl_Label->raise();
    doReDraw_BkImg();
}

// The control is only pointed to, not owned, and is read again at each later cut, so it has to
// outlive its use here. Null stops further cutting and leaves the existing copies in place.
void TKXZKGroup::setS_BkImgCtrl(ImageControl* ctrl) {
    if (ctrl == f_pnl_bkimg) return;
    f_pnl_bkimg = ctrl;
    if (ctrl) doReDraw_BkImg();
}

void TKXZKGroup::setS_Spacing(int s) {
    if (s == f_Lb_Spacing) return;
    f_Lb_Spacing = s;
    doReSet_CtrlPs_LbImg();
}

void TKXZKGroup::setS_Alignment(TAlignment a) {
    if (a == f_Lb_Alignment) return;
    f_Lb_Alignment = a;
    // The label moves first because the patch takes its position from it.
    doReset_CtrlPs_Label();
    doReSet_CtrlPs_LbImg();
}

void TKXZKGroup::setCaption(const QString& text) {
    if (text == sCtrl_Label->text()) return;
    sCtrl_Label->setText(text);
    sCtrl_Label->adjustSize();
    doReSet_CtrlPs_LbImg();
}

void TKXZKGroup::setS_Font(const KXFont& f) {
    sCtrl_Label->setFont(f.font);
    controls::setColor(*sCtrl_Label, kxcolor::toQColor(f.color));
    sCtrl_Label->adjustSize();
    doReSet_CtrlPs_LbImg();
}

void TKXZKGroup::doReDraw_BkImg() {
    // Even hidden, this control needs the panel's geometry, since its position and size choose the
    // part that is cut.
    sCtrl_BkImg->setGeometry(rect());
    if (f_pnl_bkimg) sCtrl_BkImg->setPicture(controls::cutUnder(*f_pnl_bkimg, *sCtrl_BkImg));
    doReSet_CtrlPs_All();
}

void TKXZKGroup::doReSet_CtrlPs_All() {
    const int top = sCtrl_Label->y() + sCtrl_Label->height() / 2;
    // The top line runs through the label's middle: with y 3 and height 16 in a 200 by 100 panel,
    // the frame covers x 2..197 and y 11..97.
    frame_ = QRect(2, top, width() - 2 * 2, height() - top - 2);
    doReset_CtrlPs_Label();
    doReSet_CtrlPs_LbImg();
    update();
}

// Spacing counts from the aligned edge and is ignored when centred. For a panel 200 wide, a label
// 60 wide and spacing 12, left is 12, 70 or 128.
void TKXZKGroup::doReset_CtrlPs_Label() {
    const int w = sCtrl_Label->width();
    const int left = f_Lb_Alignment == taLeftJustify ? f_Lb_Spacing
                     : f_Lb_Alignment == taCenter    ? (width() - w) / 2
                                                     : width() - w - f_Lb_Spacing;
    sCtrl_Label->move(left, sCtrl_Label->y());
}

// The patch reaches two pixels past the label on each side, which leaves a gap between frame line
// and text. It has to follow every move or resize of the label.
void TKXZKGroup::doReSet_CtrlPs_LbImg() {
    sCtrl_LbImg->setGeometry(sCtrl_Label->x() - 2, sCtrl_Label->y() - 2, sCtrl_Label->width() + 4,
                             sCtrl_Label->height() + 4);
    if (f_pnl_bkimg) sCtrl_LbImg->setPicture(controls::cutUnder(*f_pnl_bkimg, *sCtrl_LbImg));
}

void TKXZKGroup::resizeEvent(QResizeEvent*) { doReDraw_BkImg(); }

void TKXZKGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, sCtrl_BkImg->picture());
    const QRect& r = frame_;
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(Qt::white);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}
