#include "CDialogWaitSvInfo.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/ImageControl.h"
#include "client/controls/CKXPlainLabel.h"

namespace {
constexpr int kWidth = 386;
constexpr int kHeight = 52;
const QColor kPanelColour(0xC5, 0xDE, 0xC5);
}  // namespace

TDialogWaitSvInfo::TDialogWaitSvInfo(const TKXUiContext& ctx, const QByteArray& waitAnimation)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Panel_Bak(new QWidget(this)),
      Image_Bg(new ImageControl(Panel_Bak)),
      Image1(new TKXPlainLabel(Panel_Bak)),
      Label1(new TKXPlainLabel(Panel_Bak)),
      ctx_(ctx),
      animationBytes_(waitAnimation) {
    setObjectName(QStringLiteral("TDialogWaitSvInfo"));
    Panel_Bak->setObjectName(QStringLiteral("Panel_Bak"));
    Image_Bg->setObjectName(QStringLiteral("Image_Bg"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    setFixedSize(kWidth, kHeight);
    controls::setColor(*this, Qt::black, QPalette::Window);
    setAutoFillBackground(true);
    Panel_Bak->setGeometry(0, 0, kWidth, kHeight);
    controls::setColor(*Panel_Bak, kPanelColour, QPalette::Window);
    Panel_Bak->setAutoFillBackground(true);
    Image_Bg->setGeometry(0, 0, kWidth, kHeight);
    Image1->move(14, 8);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(58, 0);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    ini_AllCtrls();
}

TDialogWaitSvInfo::~TDialogWaitSvInfo() {
    if (animation_) animation_->stop();
}

void TDialogWaitSvInfo::ini_AllCtrls() {
    setFont(ctx_.fonts.SFT_BIG.font);
    Label1->setFont(ctx_.fonts.SFT_BIG.font);
    set_ShowMsg(ctx_.text("MSG_WSSVUDPINFO"));
    if (!animationBytes_.isEmpty()) {
        animationBuffer_ = std::make_unique<QBuffer>(&animationBytes_);
        animationBuffer_->open(QIODevice::ReadOnly);
        animation_ = std::make_unique<QMovie>(animationBuffer_.get());
        if (animation_->isValid()) {
            animation_->jumpToFrame(0);
            Image1->resize(animation_->currentImage().size());
            Image1->setMovie(animation_.get());
            animation_->start();
        }
    }
}

void TDialogWaitSvInfo::set_ShowMsg(const QString& msgstr) {
    Label1->setText(msgstr);
    Label1->adjustSize();
    Label1->move(58, (kHeight - Label1->height()) / 2);
}

void TDialogWaitSvInfo::do_PaintBkImg(const QImage& skin, QPoint skinOrigin) {
    if (skin.isNull()) return;
    Image_Bg->setPicture(skin.copy(QRect(skinOrigin, QSize(kWidth, kHeight))));
    TKXGoDrawUtil::draw_Image_RecAndMore(Image_Bg, 186, false);
}
