#include "ControlsTestSupport.h"

#include <QDir>
#include <QWidget>

namespace controlstest {

QImage screenshot(QWidget& widget, const QString& name) {
    const QImage img = widget.grab().toImage();
#ifdef MBNQ_SCREENSHOT_DIR
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    img.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
#else
    Q_UNUSED(name);
#endif
    return img;
}

QImage solidImage(int w, int h, const QColor& color) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(color);
    return img;
}

bool near(QColor a, QColor b, int tol) {
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol &&
           qAbs(a.blue() - b.blue()) <= tol && qAbs(a.alpha() - b.alpha()) <= tol;
}

}  // namespace controlstest
