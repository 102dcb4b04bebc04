#include "SoundMixer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int firstWith(const std::vector<MixerElement>& elements, bool (*fits)(const MixerElement&)) {
    for (size_t i = 0; i < elements.size(); ++i)
        if (fits(elements[i])) return int(i);
    return -1;
}

int playbackNamed(const std::vector<MixerElement>& elements, const QString& name) {
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].playbackVolume && elements[i].name == name) return int(i);
    return -1;
}

}  // namespace

int chooseMixerElement(const std::vector<MixerElement>& elements, MixerLine line) {
    switch (line) {
    case MixerLine::Microphone: {
        int found = firstWith(
            elements, [](const MixerElement& e) { return e.captureVolume && e.name == QLatin1String("Capture"); });
        if (found < 0)
            found = firstWith(elements, [](const MixerElement& e) {
                return e.captureVolume && e.name.contains(QLatin1String("Mic"), Qt::CaseInsensitive);
            });
        if (found < 0) found = firstWith(elements, [](const MixerElement& e) { return e.captureVolume; });
        return found;
    }
    case MixerLine::Speakers: return playbackNamed(elements, QStringLiteral("Master"));
    case MixerLine::WaveOut: return playbackNamed(elements, QStringLiteral("PCM"));
    case MixerLine::Synthesizer: return playbackNamed(elements, QStringLiteral("Synth"));
    }
    return -1;
}

long scaleMixerVolume(quint32 value, long min, long max) {
    if (max <= min) return min;
    const double share = double(std::min<quint32>(value, 65535)) / 65535.0;
    return min + std::lround(share * double(max - min));
}

int soundCardCount() {
    int count = 0;
    for (int card = -1; snd_card_next(&card) == 0 && card >= 0;) ++count;
    return count;
}

std::unique_ptr<SoundMixer> SoundMixer::open(const QString& device, int& error) {
    snd_mixer_t* handle = nullptr;
    error = -snd_mixer_open(&handle, 0);
    if (error != 0) return nullptr;
    const QByteArray name = device.toLocal8Bit();
    int result = snd_mixer_attach(handle, name.constData());
    if (result == 0) result = snd_mixer_selem_register(handle, nullptr, nullptr);
    if (result == 0) result = snd_mixer_load(handle);
    if (result < 0) {
        snd_mixer_close(handle);
        error = -result;
        return nullptr;
    }
    return std::unique_ptr<SoundMixer>(new SoundMixer(handle));
}

SoundMixer::~SoundMixer() { close(); }

bool SoundMixer::setVolume(MixerLine line, quint32 value) {
    if (!handle_) return false;
    std::vector<MixerElement> elements;
    std::vector<snd_mixer_elem_t*> handles;
    for (snd_mixer_elem_t* elem = snd_mixer_first_elem(handle_); elem; elem = snd_mixer_elem_next(elem)) {
        if (!snd_mixer_selem_is_active(elem)) continue;
        elements.push_back({QString::fromLocal8Bit(snd_mixer_selem_get_name(elem)),
                            snd_mixer_selem_has_playback_volume(elem) != 0,
                            snd_mixer_selem_has_capture_volume(elem) != 0});
        handles.push_back(elem);
    }
    const int chosen = chooseMixerElement(elements, line);
    if (chosen < 0) return false;
    snd_mixer_elem_t* elem = handles[size_t(chosen)];
    long min = 0, max = 0;
    if (line == MixerLine::Microphone) {
        if (snd_mixer_selem_get_capture_volume_range(elem, &min, &max) < 0) return false;
        return snd_mixer_selem_set_capture_volume_all(elem, scaleMixerVolume(value, min, max)) == 0;
    }
    if (snd_mixer_selem_get_playback_volume_range(elem, &min, &max) < 0) return false;
    return snd_mixer_selem_set_playback_volume_all(elem, scaleMixerVolume(value, min, max)) == 0;
}

int SoundMixer::close() {
    if (!handle_) return 0;
    const int result = snd_mixer_close(handle_);
    handle_ = nullptr;
    return -result;
}

}  // namespace platform
