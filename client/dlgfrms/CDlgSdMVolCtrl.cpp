#include "CDlgSdMVolCtrl.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

#include <functional>

#include "client/res/ACMWaveOut.h"
#include "client/controls/CKXPlainLabel.h"

namespace {

const QColor kInk(0x30, 0x30, 0x30);

QPixmap picture(int width, int height, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

// A microphone: the head on its stand.
QPixmap microphonePicture() {
    return picture(18, 18, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(0x70, 0x70, 0x78));
        p.drawRoundedRect(QRectF(6.5, 1.5, 5, 9), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4, 4, 10, 9), 180 * 16, 180 * 16);
        p.drawLine(QPointF(9, 13), QPointF(9, 16));
        p.drawLine(QPointF(6, 16.5), QPointF(12, 16.5));
    });
}

// A speaker with its sound waves.
QPixmap speakerPicture() {
    return picture(18, 18, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0x70, 0x70, 0x78));
        p.drawPolygon(QPolygonF({{2, 6.5}, {5, 6.5}, {9, 3}, {9, 15}, {5, 11.5}, {2, 11.5}}));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(8, 6, 5, 6), -60 * 16, 120 * 16);
        p.drawArc(QRectF(7, 3, 9, 12), -60 * 16, 120 * 16);
    });
}

// The scale: a wedge that widens towards the top (100 %), with a tick at
// each quarter.
QPixmap scalePicture(int width, int height) {
    return picture(width, height, [width, height](QPainter& p) {
        const qreal top = 8, bottom = height - 8;
        QLinearGradient fill(0, top, 0, bottom);
        fill.setColorAt(0, QColor(0xD0, 0x40, 0x30));
        fill.setColorAt(1, QColor(0x40, 0xA0, 0x40));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({{2, top}, {width - 12.0, top}, {2, bottom}}));
        p.setPen(QPen(kInk, 1));
        for (int quarter = 0; quarter <= 4; ++quarter) {
            const qreal y = top + (bottom - top) * quarter / 4;
            p.drawLine(QPointF(width - 9.0, y), QPointF(width - 3.0, y));
        }
    });
}

}  // namespace

TDlgSdMVolCtrl::TDlgSdMVolCtrl(TKXVolumeState& volumes, QWidget* parent)
    : TKPopupWndBase(parent),
      TrackBar1(new QSlider(Qt::Vertical, this)),
      Img_Micro(new TKXPlainLabel(this)),
      Img_Wave(new TKXPlainLabel(this)),
      Image1(new TKXPlainLabel(this)),
      volumes_(volumes) {
    resize(50, 126);
    // Panel1: the two pictures on the top 25 pixels; Panel3: the slider and
    // the scale on the bottom 100.
    Img_Micro->setObjectName(QStringLiteral("Img_Micro"));
    Img_Wave->setObjectName(QStringLiteral("Img_Wave"));
    Img_Micro->setGeometry(16, 4, 18, 18);
    Img_Wave->setGeometry(16, 4, 18, 18);
    Img_Micro->setPixmap(microphonePicture());
    Img_Wave->setPixmap(speakerPicture());
    Img_Micro->hide();
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(1, 25, 21, 100);
    TrackBar1->setRange(0, 100);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::NoTicks);
    // Position 0 at the top means 100 %.
    TrackBar1->setInvertedAppearance(true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(22, 25, 27, 100);
    Image1->setPixmap(scalePicture(27, 100));
    connect(TrackBar1, &QSlider::valueChanged, this, &TDlgSdMVolCtrl::TrackBar1Change);
}

void TDlgSdMVolCtrl::set_IsMicroPhoneSet(bool isset) {
    is_setMicrophone_ = isset;
    Img_Micro->setVisible(isset);
    Img_Wave->setVisible(!isset);
}

void TDlgSdMVolCtrl::set_WaveOutCtrl(TACMWaveOut* wotctrl) {
    waveout_ctrl = wotctrl;
    is_setMicrophone_ = false;
}

void TDlgSdMVolCtrl::showEvent(QShowEvent* event) {
    TKPopupWndBase::showEvent(event);
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(100 - (is_setMicrophone_ ? volumes_.sdvol_mic : volumes_.sdvol_wave));
    TrackBar1->setFocus();
}

void TDlgSdMVolCtrl::TrackBar1Change(int position) {
    const qint32 v = 100 - position;
    if (is_setMicrophone_) {
        if (volumes_.mixer) set_MicVolumePercent(*volumes_.mixer, v);
        volumes_.sdvol_mic = v;
    } else {
        if (waveout_ctrl) waveout_ctrl->set_NowWOutValue(v);
        volumes_.sdvol_wave = v;
    }
}
