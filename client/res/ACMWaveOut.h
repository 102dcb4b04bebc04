#pragma once

#include "ACMWaveIn.h"
#include "AudioDevices.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <memory>

struct gsm_state;

// Voice playback: speech codec PCM (8 kHz 16-bit mono) or GSM 6.10 lesson
// voice, decoded here and played as PCM. Blocks play one after the other.
class TACMWaveOut {
public:
    // sdvolWave: the main window's voice volume in percent, applied at each open.
    explicit TACMWaveOut(const TKXZKContestDftRuleValues& rules, std::function<qint32()> sdvolWave,
                         std::unique_ptr<TKXAudioPlaybackDevice> device = makeDefaultPlaybackDevice());
    ~TACMWaveOut();
    TACMWaveOut(const TACMWaveOut&) = delete;
    TACMWaveOut& operator=(const TACMWaveOut&) = delete;

    void OpenByFormat_Ilbc();
    // GSM 6.10.
    void Open();
    // Opens the output for the format; nullptr does nothing.
    void Open(const TWaveFormatEx* format);
    // Queues a copy of the bytes: PCM (an odd last byte is dropped) or whole
    // 65-byte GSM blocks (a shorter remainder is dropped). Nothing when closed.
    void PlayBack(QByteArrayView data);
    void PlayPause();
    void PlayContinue();
    // sprate > 0: sprate times faster; sprate < 0: 1/|sprate| of the speed. Only while playing.
    void PlayChangeSpeed(qint32 sprate);
    // 0 ... 100 percent, only while open.
    void set_NowWOutValue(qint32 val);
    // Live voice: at most `ms` of PCM wait to be played, the oldest dropped
    // first (0: no limit, as for a recorded lesson played as a whole).
    void set_QueueLimitMs(qint32 ms);
    void Close();

    bool closed = true;
    bool inplying = false;
    bool inpause = false;
    const TKXWaveBufferMode& bufferMode() const { return mode_; }

private:
    struct GsmDecoderDeleter {
        void operator()(gsm_state* state) const;
    };

    QByteArray decodeGsm(QByteArrayView data);

    const TKXZKContestDftRuleValues& rules_;
    std::function<qint32()> sdvolWave_;
    std::unique_ptr<TKXAudioPlaybackDevice> device_;
    TKXWaveBufferMode mode_;
    bool gsmInput_ = false;
    qint64 queueLimitBytes_ = 0;
    std::unique_ptr<gsm_state, GsmDecoderDeleter> gsm_;
};

// v = p / 100 * 65535 to the nearest integer, halves to even.
quint32 volumeOfPercent(qint32 percent);

// Sets the volume of one line of the default card's mixer: kind 0 speakers, 1
// microphone, 2 wave output, 3 synthesizer. Answers the result of closing
// the mixer (0), the error when it does not open, or the number of mixer
// devices minus 1 when there is none.
qint32 set_MixerVolume(TKXAudioMixer& mixer, quint8 kind, quint32 value);
qint32 set_MicVolumePercent(TKXAudioMixer& mixer, qint32 p);
