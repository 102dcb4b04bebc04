#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

class QAudioSink;
class QBuffer;

// Plays the short sounds of a board: one at a time, a new sound cuts the one
// playing. Tests record what was played instead.
class TKXGoSoundOutput {
public:
    virtual ~TKXGoSoundOutput() = default;
    // wave: a complete RIFF wave file; one that cannot be played is dropped.
    virtual void play_Wave(const QByteArray& wave) = 0;
};

// The samples of a PCM wave file and their format.
struct TKXGoWaveData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 or 16
    QByteArray samples;
};

// Reads a RIFF wave file of 8- or 16-bit PCM; nothing for anything else,
// a chunk that runs past the end, or a format outside what sound cards take.
std::optional<TKXGoWaveData> parse_WaveFile(const QByteArray& wave);

// The machine's default sound output; silent where the machine has none.
class TKXGoWavePlayer final : public TKXGoSoundOutput {
public:
    TKXGoWavePlayer();
    ~TKXGoWavePlayer() override;
    TKXGoWavePlayer(const TKXGoWavePlayer&) = delete;
    TKXGoWavePlayer& operator=(const TKXGoWavePlayer&) = delete;

    void play_Wave(const QByteArray& wave) override;

private:
    void stop();

    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
};
