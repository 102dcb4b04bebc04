#pragma once

// The sound cards' mixers through ALSA: the volume of one line of a card.

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

struct _snd_mixer;

namespace platform {

// The lines a caller sets: the speakers (the master output), the
// microphone (what is recorded), the wave output and the synthesizer.
enum class MixerLine { Speakers, Microphone, WaveOut, Synthesizer };

// One control of a card's mixer as ALSA's simple mixer shows it.
struct MixerElement {
    QString name;
    bool playbackVolume = false;
    bool captureVolume = false;
};

// The control that holds the line's volume, as an index into elements; -1
// when the mixer has none. The microphone is the recording volume: the
// "Capture" control, else a microphone control that records, else the first
// control that records. The other lines are playback volumes by name:
// "Master", "PCM", "Synth".
int chooseMixerElement(const std::vector<MixerElement>& elements, MixerLine line);

// value (0 ... 65535) onto a control's range min ... max, to the nearest step.
long scaleMixerVolume(quint32 value, long min, long max);

// The sound cards of the machine.
int soundCardCount();

class SoundMixer final {
public:
    // The mixer of a control device ("default", "hw:1"); null with a
    // positive error code when it does not open.
    static std::unique_ptr<SoundMixer> open(const QString& device, int& error);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Sets every channel of the line's volume to value (0 ... 65535); false
    // when the line or its volume is not there.
    bool setVolume(MixerLine line, quint32 value);
    // 0, or a positive error code.
    int close();

private:
    explicit SoundMixer(_snd_mixer* handle) : handle_(handle) {}
    _snd_mixer* handle_;
};

}  // namespace platform
