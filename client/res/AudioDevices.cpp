/*
 * Implements the voice input, voice output and mixer interfaces on the machine's own devices.
 * Recording is pushed: the Qt source signals new data and the bytes go straight to the caller's
 * callback. Playback is pulled: write only appends to a PcmQueue, from which the running sink
 * reads at its own pace. Both Qt devices use one fixed PCM format and refuse to start when the
 * card does not support it. Callers get their objects from the three factory functions at the end.
 */
#include "AudioDevices.h"

#include "PcmQueue.h"

#include "platform/SoundMixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

// Must agree with kIlbcPcmFormat: 8000 samples of 2 bytes make 16000 bytes a second, so a
// 1600-byte buffer holds 100 ms.
QAudioFormat pcmFormat() {
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class SilentCaptureDevice final : public TKXAudioCaptureDevice {
public:
    bool start(qint32, std::function<void(QByteArrayView)>) override { return true; }
    void stop() override {}
};

// open answers true so that callers run the same path with or without a sound card.
class SilentPlaybackDevice final : public TKXAudioPlaybackDevice {
public:
    bool open() override { return true; }
    void write(const QByteArray&) override {}
    void pause() override {}
    void resume() override {}
    void setVolume(quint32) override {}
    void setPlaybackRate(quint32) override {}
    void close() override {}
};

class QtCaptureDevice final : public TKXAudioCaptureDevice {
public:
    explicit QtCaptureDevice(const QAudioDevice& device) : device_(device) {}
    ~QtCaptureDevice() override { stop(); }

    bool start(qint32 bufferBytes, std::function<void(QByteArrayView)> onBytes) override {
        // Ends a running capture first, so a start that fails leaves the device stopped rather
        // than still recording for the old callback.
        stop();
        if (!device_.isFormatSupported(pcmFormat())) return false;
        source_ = std::make_unique<QAudioSource>(device_, pcmFormat());
        // Qt takes the buffer size only before start.
        source_->setBufferSize(bufferBytes);
        QIODevice* io = source_->start();
        if (!io) {
            source_.reset();
            return false;
        }
        // io is also the context object, so the connection ends with it and the callback cannot
        // run for a source already destroyed.
        QObject::connect(io, &QIODevice::readyRead, io, [io, onBytes = std::move(onBytes)] {
            const QByteArray bytes = io->readAll();
            if (!bytes.isEmpty()) onBytes(bytes);
        });
        return true;
    }

    void stop() override {
        if (source_) source_->stop();
        source_.reset();
    }

private:
    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
};

// Calls made while closed are ignored, apart from the queue limit. A volume is not remembered
// either: each open makes a new sink, so the caller has to set it again afterwards.
class QtPlaybackDevice final : public TKXAudioPlaybackDevice {
public:
    explicit QtPlaybackDevice(const QAudioDevice& device) : device_(device) {}
    ~QtPlaybackDevice() override { close(); }

    bool open() override {
        close();
        if (!device_.isFormatSupported(pcmFormat())) return false;
        sink_ = std::make_unique<QAudioSink>(device_, pcmFormat());
        // The queue must be readable before the sink starts pulling from it.
        queue_.open(QIODevice::ReadOnly);
        sink_->start(&queue_);
        return true;
    }
    void write(const QByteArray& pcm) override {
        if (sink_) queue_.append(pcm);
    }
    void pause() override {
        if (sink_) sink_->suspend();
    }
    void resume() override {
        if (sink_) sink_->resume();
    }
    void setVolume(quint32 volumeWord) override {
        // Only the low word, the left volume, counts, because the sink has a single factor: 0x8000
        // gives 32768 / 65535, about 0.5.
        if (sink_) sink_->setVolume((volumeWord & 0xFFFF) / 65535.0);
    }
    void setPlaybackRate(quint32) override {}  // the output plays at one speed
    void setQueueLimit(qint64 bytes) override { queue_.setLimit(bytes); }
    void close() override {
        // The sink goes first because it reads from queue_; the member order keeps the same rule
        // on destruction.
        if (sink_) sink_->stop();
        sink_.reset();
        queue_.close();
        queue_.clear();
    }

private:
    QAudioDevice device_;
    PcmQueue queue_;
    std::unique_ptr<QAudioSink> sink_;
};

class CardMixer final : public TKXAudioMixer {
public:
    qint32 deviceCount() const override { return platform::soundCardCount(); }
    qint32 open(qint32 deviceId) override {
        close();
        const QString device =
            deviceId == kDefaultDevice ? QStringLiteral("default") : QStringLiteral("hw:%1").arg(deviceId);
        int error = 0;
        mixer_ = platform::SoundMixer::open(device, error);
        return error;
    }
    bool setLineVolume(quint8 kind, quint32 value) override {
        static constexpr platform::MixerLine kLines[] = {platform::MixerLine::Speakers, platform::MixerLine::Microphone,
                                                         platform::MixerLine::WaveOut,
                                                         platform::MixerLine::Synthesizer};
        // kind is the index into kLines, so the table order is part of the interface; 4 and above
        // answer false.
        if (!mixer_ || kind >= std::size(kLines)) return false;
        return mixer_->setVolume(kLines[kind], value);
    }
    qint32 close() override {
        if (!mixer_) return 0;
        // The result is fetched before reset, which destroys the mixer object.
        const qint32 result = mixer_->close();
        mixer_.reset();
        return result;
    }

private:
    std::unique_ptr<platform::SoundMixer> mixer_;
};

}  // namespace

std::unique_ptr<TKXAudioCaptureDevice> makeDefaultCaptureDevice() {
    // The default device is looked up once, here; the object keeps it even if the system default
    // changes later.
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return std::make_unique<SilentCaptureDevice>();
    return std::make_unique<QtCaptureDevice>(device);
}

std::unique_ptr<TKXAudioPlaybackDevice> makeDefaultPlaybackDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return std::make_unique<SilentPlaybackDevice>();
    return std::make_unique<QtPlaybackDevice>(device);
}

std::unique_ptr<TKXAudioMixer> makeDefaultMixer() { return std::make_unique<CardMixer>(); }
