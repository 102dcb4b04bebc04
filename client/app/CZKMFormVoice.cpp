/*
 * Supplies voice players and runs the volume pop-up for the main window, which makes this object
 * on first use. Volumes are copied from the form before the pop-up opens and back after it closes,
 * so the form holds the lasting values.
 */
#include "CZKMFormVoice.h"

#include "CZKMForm.h"

#include "client/res/ACMWaveOut.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

TZKMFormVoice::TZKMFormVoice(TZKMForm& form, PlaybackDevice playbackDevice, const Mixer& mixer)
    : form_(form), playbackDevice_(std::move(playbackDevice)), mixer_(mixer ? mixer() : makeDefaultMixer()) {
    // Only a borrowed pointer; mixer_ keeps the ownership.
    volumes_.mixer = mixer_.get();
}

TZKMFormVoice::~TZKMFormVoice() = default;

TZKMFormVoice& TZKMForm::voice() {
    if (!voice_) voice_ = std::make_unique<TZKMFormVoice>(*this, env_.playbackDevice, env_.mixer);
    return *voice_;
}

const TKXZKContestDftRuleValues& TZKMFormVoice::rules() const {
    // The defaults stand in until the form has its own rules.
    return form_.CNTRULE_DIC ? static_cast<const TKXZKContestDftRuleValues&>(*form_.CNTRULE_DIC) : defaultRules_;
}

std::unique_ptr<TACMWaveOut> TZKMFormVoice::crt_WaveOut() {
    auto device = playbackDevice_ ? playbackDevice_() : makeDefaultPlaybackDevice();
    // The volume is read from the form at each call, so the form must outlive the player.
    return std::make_unique<TACMWaveOut>(
        rules(), [&form = form_] { return form.sdvol_wave; }, std::move(device));
}

// Beside the button: its left at the button's right edge, its bottom 6
// pixels above the button's bottom, inside the work area.
void TZKMFormVoice::doSDlg_SdVolCtrl(QWidget* button, bool ismic, TACMWaveOut* player) {
    if (!button) return;
    if (!Dlg_SdMVolCtrl) Dlg_SdMVolCtrl = std::make_unique<TDlgSdMVolCtrl>(volumes_, &form_);
    volumes_.sdvol_mic = form_.sdvol_mic;
    volumes_.sdvol_wave = form_.sdvol_wave;
    Dlg_SdMVolCtrl->set_IsMicroPhoneSet(ismic || !player);
    if (!ismic && player) Dlg_SdMVolCtrl->set_WaveOutCtrl(player);
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 1, button->height() - 6));
    const QScreen* screen = button->screen() ? button->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    const int width = Dlg_SdMVolCtrl->width();
    // With a width of 200 and a right edge of 1919, a corner at 1800 would reach 2000, so x
    // becomes 1719.
    const int x = corner.x() + width > area.right() ? area.right() - width : std::max(corner.x(), area.left());
    const int y = std::max(corner.y() - Dlg_SdMVolCtrl->height(), area.top());
    Dlg_SdMVolCtrl->move(x, y);
    Dlg_SdMVolCtrl->ShowModal();
    // The player may go before the pop-up is opened again.
    Dlg_SdMVolCtrl->set_WaveOutCtrl(nullptr);
    form_.sdvol_mic = volumes_.sdvol_mic;
    form_.sdvol_wave = volumes_.sdvol_wave;
}
