#include "CDlgSdMVolCtrl.h"

#include <QLabel>
#include <QSlider>

#include "client/res/ACMWaveOut.h"
#include "client/controls/CKXPlainLabel.h"

TDlgSdMVolCtrl::TDlgSdMVolCtrl(TKXVolumeState& volumes, QWidget* parent)
    : TKPopupWndBase(parent),
      TrackBar1(new QSlider(Qt::Vertical, this)),
      Img_Micro(new TKXPlainLabel(this)),
      Img_Wave(new TKXPlainLabel(this)),
      volumes_(volumes) {
    resize(50, 126);
    Img_Micro->setObjectName(QStringLiteral("Img_Micro"));
    Img_Wave->setObjectName(QStringLiteral("Img_Wave"));
    Img_Micro->setGeometry(16, 4, 18, 18);
    Img_Wave->setGeometry(16, 4, 18, 18);
    Img_Micro->hide();
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(14, 26, 21, 100);
    TrackBar1->setRange(0, 100);
    TrackBar1->setPageStep(1);
    // Position 0 at the top means 100 %.
    TrackBar1->setInvertedAppearance(true);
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
