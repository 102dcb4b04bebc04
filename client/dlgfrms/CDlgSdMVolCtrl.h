#pragma once

#include "PopupWndBase.h"

class QLabel;
class QSlider;
class TACMWaveOut;
class TKXAudioMixer;

// The main window's volume values (percent) and the mixer for the microphone.
struct TKXVolumeState {
    qint32 sdvol_mic = 90;
    qint32 sdvol_wave = 80;
    TKXAudioMixer* mixer = nullptr;
};

// A vertical volume slider for the microphone or for voice playback.
class TDlgSdMVolCtrl : public TKPopupWndBase {
    Q_OBJECT
public:
    explicit TDlgSdMVolCtrl(TKXVolumeState& volumes, QWidget* parent = nullptr);

    void set_IsMicroPhoneSet(bool isset);
    void set_WaveOutCtrl(TACMWaveOut* wotctrl);
    bool is_setMicrophone() const { return is_setMicrophone_; }
    QSlider* TrackBar1;
    QLabel* Img_Micro;
    QLabel* Img_Wave;
    // The scale beside the slider.
    QLabel* Image1;

    void TrackBar1Change(int position);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TKXVolumeState& volumes_;
    TACMWaveOut* waveout_ctrl = nullptr;
    bool is_setMicrophone_ = false;
};
