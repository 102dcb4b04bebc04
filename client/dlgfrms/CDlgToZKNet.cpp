/*
 * Shows a small frameless wait box and, once it is on screen, hands one checked web address to the
 * opener and closes itself. iniJmpUrl has to accept an address before the box is shown: it stores
 * the target and sets isload_. Without that flag showEvent schedules no jump and the box stays
 * open.
 */
#include "CDlgToZKNet.h"

#include <QLabel>
#include <QTimer>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/ImageControl.h"
#include "client/controls/CKXPlainLabel.h"

TDlgToZKNet::TDlgToZKNet(const TKXUiContext& ctx, UrlOpener opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Image_Bg(new ImageControl(this)),
      Label1(new TKXPlainLabel(this)),
      opener_(std::move(opener)) {
    setFixedSize(428, 55);
    setStyleSheet(QStringLiteral("TDlgToZKNet{background:#363636;}"));
    setAutoFillBackground(true);
    controls::setColor(*this, QColor(0x36, 0x36, 0x36), QPalette::Window);
    Image_Bg->setObjectName(QStringLiteral("Image_Bg"));
    Image_Bg->setGeometry(1, 1, width() - 2, height() - 2);
    if (ctx.pictures.bak_bmpList.size() > 10) TKXGoDrawUtil::draw_BakImg(Image_Bg, ctx.pictures.bak_bmpList[10]);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(20, 19);
    Label1->setFont(ctx.fonts.SFT_BIG.font);
    controls::setColor(*Label1, kxcolor::toQColor(0x000080));
    Label1->setText(ctx.text("CAP_WAITMSG_DATAUPD"));
    Label1->adjustSize();
}

QUrl TDlgToZKNet::webUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

bool TDlgToZKNet::iniJmpUrl(const QString& jpurl) {
    const QUrl url = webUrl(jpurl);
    // A refused address leaves an earlier accepted target and its flag as they were.
    if (url.isEmpty()) return false;
    target_ = url;
    isload_ = true;
    return true;
}

void TDlgToZKNet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero timer runs the jump from the event loop after this handler has returned, so
    // accept() does not close the dialog in the middle of its own show event.
    if (isload_) QTimer::singleShot(0, this, &TDlgToZKNet::WebBs_SShowDocumentComplete);
}

void TDlgToZKNet::WebBs_SShowDocumentComplete() {
    if (!isload_) return;
    if (opener_) opener_(target_);
    accept();
}
