/*
 * Parses a RIFF wave held in memory and plays its samples on the default audio output. The format
 * is checked in full before a device is opened for it. The sample buffer and the sink reading from
 * it are members because playback goes on after play_Wave returns, and each new call first tears
 * both down.
 */
#include "CKXGoSoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

#include <algorithm>

namespace {

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

}  // namespace

std::optional<TKXGoWaveData> parse_WaveFile(const QByteArray& wave) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return std::nullopt;
    TKXGoWaveData data;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= wave.size()) {
        const QByteArray id = wave.mid(pos, 4);
        const quint32 length = le32(wave.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // The loop condition keeps body within wave.size(), so the difference cannot be negative
        // before the cast.
        if (length > quint32(wave.size() - body)) return std::nullopt;
        if (id == "fmt ") {
            if (length < 16) return std::nullopt;
            const char* f = wave.constData() + body;
            if (le16(f) != 1)  // PCM only
                return std::nullopt;
            data.channels = le16(f + 2);
            // Capped before the cast to int, so a huge rate cannot turn negative; 1000000 still
            // fails the 192000 limit below.
            data.sampleRate = int(std::min<quint32>(le32(f + 4), 1000000));
            data.bitsPerSample = le16(f + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            data.samples = wave.mid(body, qsizetype(length));
            break;
        }
        // Chunks are padded to an even length: a 5-byte chunk moves pos on by 6 bytes.
        pos = body + qsizetype(length) + (length & 1);
    }
    const bool playable = haveFormat && (data.bitsPerSample == 8 || data.bitsPerSample == 16) && data.channels >= 1 &&
                          data.channels <= 2 && data.sampleRate >= 1000 && data.sampleRate <= 192000 &&
                          !data.samples.isEmpty();
    if (!playable) return std::nullopt;
    return data;
}

TKXGoWavePlayer::TKXGoWavePlayer() = default;

TKXGoWavePlayer::~TKXGoWavePlayer() { stop(); }

void TKXGoWavePlayer::stop() {
    // The sink reads from buffer_ through a plain pointer, so it is stopped and destroyed before
    // the buffer goes.
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.reset();
}

void TKXGoWavePlayer::play_Wave(const QByteArray& wave) {
    // Runs before parsing, so a wave that cannot be played still silences the current one.
    stop();
    const auto data = parse_WaveFile(wave);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!data || device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(data->sampleRate);
    format.setChannelCount(data->channels);
    format.setSampleFormat(data->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(data->samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
}
