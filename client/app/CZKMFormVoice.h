#pragma once

// The program's voice services for the rooms that play or capture voice
// (the school rooms and the lesson replay room): voice players on the
// playback device the main window was given, at the user's volume; and the
// one volume pop-up beside a room's button, for the microphone or a player.

#include "client/dlgfrms/CDlgSdMVolCtrl.h"
#include "client/res/AudioDevices.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <functional>
#include <memory>

class QWidget;
class TACMWaveOut;
class TKXAudioMixer;
class TZKMForm;

class TZKMFormVoice final {
public:
    // playbackDevice: the device of each player (null: the machine's default).
    using PlaybackDevice = std::function<std::unique_ptr<TKXAudioPlaybackDevice>()>;
    // mixer: the microphone volume's mixer (null: the machine's).
    using Mixer = std::function<std::unique_ptr<TKXAudioMixer>()>;
    TZKMFormVoice(TZKMForm& form, PlaybackDevice playbackDevice, const Mixer& mixer);
    ~TZKMFormVoice();

    // A fresh, closed player; its volume follows the user's setting.
    std::unique_ptr<TACMWaveOut> crt_WaveOut();
    // The volume pop-up beside a button: the microphone's, else the
    // player's (the microphone's when there is no player). It is modal; the
    // volumes it sets become the main window's.
    void doSDlg_SdVolCtrl(QWidget* button, bool ismic, TACMWaveOut* player);
    // The volume pop-up, once it was opened.
    TDlgSdMVolCtrl* volumePopup() const { return Dlg_SdMVolCtrl.get(); }
    // The voice buffer counts of the rule parameters.
    const TKXZKContestDftRuleValues& rules() const;

private:
    TZKMForm& form_;
    PlaybackDevice playbackDevice_;
    TKXZKContestDftRuleValues defaultRules_;
    // The machine's mixer for the microphone volume, and the volume pop-up
    // (gone before the players it controls).
    std::unique_ptr<TKXAudioMixer> mixer_;
    TKXVolumeState volumes_;
    std::unique_ptr<TDlgSdMVolCtrl> Dlg_SdMVolCtrl;
};
