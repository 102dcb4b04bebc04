#pragma once

// Voice doubles of the school room tests: a synthetic tone, its energy in
// received PCM, a microphone the test speaks into and speakers it listens to.

#include "client/res/AudioDevices.h"

#include <QByteArray>

#include <cmath>
#include <functional>
#include <numbers>

namespace schooltest {

constexpr int kRate = 8000;
constexpr double kTone = 440.0;

// PCM of a tone, 16-bit little-endian mono at 8 kHz, from sample `from` on.
inline QByteArray tone(double hz, int samples, int from = 0) {
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto v = qint16(std::lround(8000.0 * std::sin(2.0 * std::numbers::pi * hz * (from + i) / kRate)));
        pcm[2 * i] = char(v & 0xFF);
        pcm[2 * i + 1] = char((v >> 8) & 0xFF);
    }
    return pcm;
}

// The energy of PCM at one frequency (Goertzel).
inline double energyAt(const QByteArray& pcm, double hz) {
    const int n = int(pcm.size() / 2);
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hz / kRate);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        const auto x = qint16(quint8(pcm[2 * i]) | (quint8(pcm[2 * i + 1]) << 8));
        const double s = x + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// A microphone the test speaks into.
class ToneMicrophone final : public TKXAudioCaptureDevice {
public:
    bool start(qint32, std::function<void(QByteArrayView)> onBytes) override {
        onBytes_ = std::move(onBytes);
        return true;
    }
    void stop() override { onBytes_ = nullptr; }
    bool running() const { return bool(onBytes_); }
    // Delivers `ms` of the tone.
    void speak(int ms) {
        const int samples = ms * kRate / 1000;
        if (onBytes_) onBytes_(tone(kTone, samples, spoken_));
        spoken_ += samples;
    }

private:
    std::function<void(QByteArrayView)> onBytes_;
    int spoken_ = 0;
};

// Speakers the test listens to.
class RecordingSpeaker final : public TKXAudioPlaybackDevice {
public:
    bool open() override {
        ++opens;
        return true;
    }
    void write(const QByteArray& pcm) override { played += pcm; }
    void pause() override {}
    void resume() override {}
    void setVolume(quint32 v) override { volume = v; }
    void setPlaybackRate(quint32) override {}
    void close() override { ++closes; }
    void setQueueLimit(qint64 bytes) override { limit = bytes; }
    QByteArray played;
    quint32 volume = 0;
    int opens = 0;
    int closes = 0;
    qint64 limit = -1;
};

// A sound card mixer that keeps the last volume set.
class RecordingMixer final : public TKXAudioMixer {
public:
    qint32 deviceCount() const override { return 1; }
    qint32 open(qint32 deviceId) override {
        openedId = deviceId;
        return 0;
    }
    bool setLineVolume(quint8 k, quint32 v) override {
        kind = k;
        value = v;
        return true;
    }
    qint32 close() override { return 0; }
    qint32 openedId = -2;
    int kind = -1;
    quint32 value = 0;
};

}  // namespace schooltest
