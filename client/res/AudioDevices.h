#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <memory>

// The wave format header of the voice formats.
struct TWaveFormatEx {
    quint16 wFormatTag = 0;
    quint16 nChannels = 0;
    quint32 nSamplesPerSec = 0;
    quint32 nAvgBytesPerSec = 0;
    quint16 nBlockAlign = 0;
    quint16 wBitsPerSample = 0;
    quint16 cbSize = 0;
    quint16 wSamplesPerBlock = 0;  // GSM 6.10 only
};

inline constexpr quint16 kWaveFormatPcm = 1;
inline constexpr quint16 kWaveFormatGsm610 = 49;
// 8 kHz 16-bit mono PCM: speech codec capture and playback.
inline constexpr TWaveFormatEx kIlbcPcmFormat{kWaveFormatPcm, 1, 8000, 16000, 2, 16, 0, 0};
// GSM 6.10 as lesson voice stores it: blocks of 65 bytes holding 320 samples.
inline constexpr TWaveFormatEx TGSM610{kWaveFormatGsm610, 1, 8000, 1625, 65, 0, 2, 320};

// A sound card input delivering 8 kHz 16-bit mono PCM.
class TKXAudioCaptureDevice {
public:
    virtual ~TKXAudioCaptureDevice() = default;
    // Starts delivering recorded bytes to onBytes (on the calling thread's
    // event loop) with a device buffer of bufferBytes; false when it cannot.
    virtual bool start(qint32 bufferBytes, std::function<void(QByteArrayView)> onBytes) = 0;
    virtual void stop() = 0;
};

// A sound card output playing 8 kHz 16-bit mono PCM, blocks one after the other.
class TKXAudioPlaybackDevice {
public:
    virtual ~TKXAudioPlaybackDevice() = default;
    virtual bool open() = 0;
    virtual void write(const QByteArray& pcm) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Volume word: the left volume in the low 16 bits, the right in the high.
    virtual void setVolume(quint32 volumeWord) = 0;
    // 16.16 fixed-point speed factor; a device that cannot change speed ignores it.
    virtual void setPlaybackRate(quint32 rate) = 0;
    // Drops what is queued and closes.
    virtual void close() = 0;
    // At most `bytes` wait to be played, the oldest dropped to make room (0:
    // no limit). A device that keeps no queue of its own has nothing to bound.
    virtual void setQueueLimit(qint64 bytes) { (void)bytes; }
};

// The machine's default devices through Qt Multimedia; a silent device when
// the machine has none (a capture that never delivers, an output that drops).
std::unique_ptr<TKXAudioCaptureDevice> makeDefaultCaptureDevice();
std::unique_ptr<TKXAudioPlaybackDevice> makeDefaultPlaybackDevice();

// The sound card mixer: line kinds 0 speakers, 1 microphone, 2 wave output, 3 synthesizer.
class TKXAudioMixer {
public:
    // The mixer of the default sound card; other identifiers count the cards from 0.
    static constexpr qint32 kDefaultDevice = -1;

    virtual ~TKXAudioMixer() = default;
    virtual qint32 deviceCount() const = 0;
    // 0 when the mixer device opened, else an error code.
    virtual qint32 open(qint32 deviceId) = 0;
    // False when the line or its volume control is not there.
    virtual bool setLineVolume(quint8 kind, quint32 value) = 0;
    virtual qint32 close() = 0;
};

// The machine's sound cards' mixers (through ALSA); no mixer device on a
// machine without a sound card.
std::unique_ptr<TKXAudioMixer> makeDefaultMixer();
