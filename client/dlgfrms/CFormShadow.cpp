/*
 * Keeps a separate translucent window aligned with a form and paints a blurred copy of the form's
 * outline in it. Changed settings and the form's filtered events end in follow(), which hides the
 * window or else rebuilds the picture if needed, places it and shows it. FNeedRebuildBlend marks
 * the cached picture as stale, so a plain move of the form repositions the window without blurring
 * again.
 */
#include "CFormShadow.h"

#include <QEvent>
#include <QPainter>

TFormShadow::TFormShadow(QWidget* form)
    : QWidget(form, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                        Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setParentForm(form);
}

TFormShadow::~TFormShadow() {
    // FForm is a QPointer and reads null once the form is destroyed, so the filter is removed from
    // a living form only.
    if (FForm) FForm->removeEventFilter(this);
}

void TFormShadow::setParentForm(QWidget* form) {
    if (form == FForm) return;
    if (FForm) FForm->removeEventFilter(this);
    FForm = form;
    if (FForm) FForm->installEventFilter(this);
    FNeedRebuildBlend = true;
    follow();
}

void TFormShadow::setActive(bool value) {
    if (value == FActive) return;
    FActive = value;
    follow();
}

void TFormShadow::setShadowOffset(int value) {
    if (value == FShadowOffset) return;
    FShadowOffset = value;
    FNeedRebuildBlend = true;
    follow();
}

void TFormShadow::setShadowColor(TColor value) {
    if (value == FShadowColor) return;
    FShadowColor = value;
    FNeedRebuildBlend = true;
    follow();
}

void TFormShadow::ResetShadow() {
    FNeedRebuildBlend = true;
    follow();
}

QImage TFormShadow::buildShadow(QSize formSize, const QRegion& formRegion, int offset, TColor color) {
    const int W = formSize.width() + 2 * kMargin, H = formSize.height() + 2 * kMargin;
    if (W <= 0 || H <= 0) return {};
    // Intensity: the form's shape in white on black, blurred three times.
    std::vector<quint8> v(static_cast<size_t>(W) * H, 0);
    const QRegion shape =
        (formRegion.isEmpty() ? QRegion(QRect(QPoint(0, 0), formSize)) : formRegion).translated(kMargin, kMargin);
    // The rectangles are clipped to the picture. QRect::right() is inclusive, hence the + 1: a
    // form 100 wide runs from 16 to 115, which is 100 pixels.
    for (const QRect& r : shape)
        for (int y = qMax(0, r.top()); y <= qMin(H - 1, r.bottom()); ++y)
            std::fill_n(v.begin() + static_cast<size_t>(y) * W + qMax(0, r.left()),
                        qMax(0, qMin(W - 1, r.right()) - qMax(0, r.left()) + 1), quint8(255));
    const auto at = [&](int x, int y) {
        return int(v[static_cast<size_t>(qBound(0, y, H - 1)) * W + qBound(0, x, W - 1)]);
    };
    // Each pass averages the four diagonal neighbours at distance d; the largest sum, 4 * 255 =
    // 1020, shifts down to 255 and fits a byte. The buffer is read and written in place, so the
    // rows above already hold this pass's values and another loop order would give another
    // picture.
    for (int d = 1; d <= 3; ++d)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                v[static_cast<size_t>(y) * W + x] =
                    quint8((at(x - d, y - d) + at(x + d, y - d) + at(x - d, y + d) + at(x + d, y + d)) >> 2);
    const QColor c = kxcolor::toQColor(color);
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const int a = v[static_cast<size_t>(y) * W + x];
            // The premultiplied format needs colour channels scaled by alpha: red 200 at alpha 51
            // is stored as 40.
            line[x] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
        }
    }
    // Clear where the form lies, keeping the cut corners' shadow.
    const int fx = kMargin - offset, fy = kMargin - offset, fw = formSize.width(), fh = formSize.height();
    for (int y = 0; y < fh; ++y) {
        const int keep = (y == 0 || y == fh - 1) ? 2 : (y == 1 || y == fh - 2) ? 1 : 0;
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(fy + y));
        for (int x = keep; x < fw - keep; ++x)
            if (fx + x >= 0 && fx + x < W && fy + y >= 0 && fy + y < H) line[fx + x] = 0;
    }
    return img;
}

void TFormShadow::follow() {
    if (!FForm) return;
    const bool normal = !(FForm->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (!FActive || !normal || !FForm->isVisible()) {
        hide();
        return;
    }
    const QSize want = FForm->size() + QSize(2 * kMargin, 2 * kMargin);
    if (FBlendBmp.size() != want) FNeedRebuildBlend = true;
    if (FNeedRebuildBlend) {
        FNeedRebuildBlend = false;
        FBlendBmp = buildShadow(FForm->size(), FForm->mask(), FShadowOffset, FShadowColor);
    }
    // The picture is shifted by the offset less the margin: with offset 2 a form at (100, 100)
    // gets its shadow window at (86, 86), 32 pixels wider and higher than itself.
    setGeometry(QRect(FForm->pos() + QPoint(FShadowOffset - kMargin, FShadowOffset - kMargin), want));
    show();
    FForm->raise();
    update();
}

bool TFormShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FForm) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange: follow(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormShadow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Source mode replaces the pixels with their alpha, so the cleared middle becomes transparent
    // instead of being blended over what was there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, FBlendBmp);
}
