#include "ACMWaveOut.h"

#if __has_include(<gsm.h>)
#include <gsm.h>
#else
#include <gsm/gsm.h>
#endif

#include <cmath>

namespace {

constexpr qint32 kGsmBlockBytes = 65;  // two GSM frames of 32 and 33 bytes
constexpr qint32 kGsmBlockSamples = 320;
constexpr quint32 kNormalRate = 0x10000;

}  // namespace

void TACMWaveOut::GsmDecoderDeleter::operator()(gsm_state* state) const { gsm_destroy(state); }

quint32 volumeOfPercent(qint32 percent) {
    return static_cast<quint32>(std::nearbyint(percent / 100.0 * 65535.0));  // rounds halves to even
}

TACMWaveOut::TACMWaveOut(const TKXZKContestDftRuleValues& rules, std::function<qint32()> sdvolWave,
                         std::unique_ptr<TKXAudioPlaybackDevice> device)
    : rules_(rules), sdvolWave_(std::move(sdvolWave)), device_(std::move(device)) {}

TACMWaveOut::~TACMWaveOut() { Close(); }

void TACMWaveOut::OpenByFormat_Ilbc() {
    mode_.set_BfMkData(2, rules_);
    Open(&kIlbcPcmFormat);
}

void TACMWaveOut::Open() {
    mode_.set_BfMkData(1, rules_);
    Open(&TGSM610);
}

void TACMWaveOut::Open(const TWaveFormatEx* format) {
    if (!closed) Close();
    if (!format || !device_) return;
    if (mode_.sdfmt_mk < 1 || mode_.sizebuf < 1) mode_.set_BfMkData(2, rules_);
    gsmInput_ = format->wFormatTag == kWaveFormatGsm610;
    if (gsmInput_) {
        // Blocks of 65 bytes: the frame layout of GSM 6.10 in wave files.
        gsm_.reset(gsm_create());
        if (!gsm_) return;
        int wav49 = 1;
        gsm_option(gsm_.get(), GSM_OPT_WAV49, &wav49);
    }
    if (!device_->open()) return;
    device_->setQueueLimit(queueLimitBytes_);
    closed = false;
    inpause = false;
    set_NowWOutValue(sdvolWave_ ? sdvolWave_() : 80);
}

QByteArray TACMWaveOut::decodeGsm(QByteArrayView data) {
    const qsizetype blocks = data.size() / kGsmBlockBytes;
    QByteArray pcm(blocks * kGsmBlockSamples * 2, '\0');
    auto* out = reinterpret_cast<gsm_signal*>(pcm.data());
    gsm_byte frame[33];
    for (qsizetype b = 0; b < blocks; ++b) {
        const auto* block = reinterpret_cast<const gsm_byte*>(data.data()) + b * kGsmBlockBytes;
        // The first frame takes 32.5 bytes, the second the rest; libgsm reads 33 and 32.
        for (int half = 0; half < 2; ++half) {
            const int offset = half == 0 ? 0 : 33;
            const int length = half == 0 ? 33 : 32;
            std::memcpy(frame, block + offset, length);
            gsm_signal* samples = out + (b * 2 + half) * 160;
            if (gsm_decode(gsm_.get(), frame, samples) != 0) std::fill(samples, samples + 160, gsm_signal{0});
        }
    }
    return pcm;
}

void TACMWaveOut::set_QueueLimitMs(qint32 ms) {
    queueLimitBytes_ = ms > 0 ? qint64(ms) * kIlbcPcmFormat.nAvgBytesPerSec / 1000 : 0;
    if (!closed) device_->setQueueLimit(queueLimitBytes_);
}

void TACMWaveOut::PlayBack(QByteArrayView data) {
    if (closed) return;
    const QByteArray pcm = gsmInput_ ? decodeGsm(data) : data.first(data.size() & ~qsizetype{1}).toByteArray();
    if (pcm.isEmpty()) return;
    device_->write(pcm);
    inplying = true;
    inpause = false;
}

void TACMWaveOut::PlayPause() {
    if (!inplying) return;
    device_->pause();
    inpause = true;
}

void TACMWaveOut::PlayContinue() {
    if (!inpause) return;
    inpause = false;
    device_->resume();
}

void TACMWaveOut::PlayChangeSpeed(qint32 sprate) {
    if (!inplying || sprate == 0) return;
    const quint32 rate = sprate > 0 ? static_cast<quint32>(std::min<qint64>(qint64(sprate) * kNormalRate, UINT32_MAX))
                                    : static_cast<quint32>(kNormalRate / (-qint64(sprate)));
    device_->setPlaybackRate(rate);
}

void TACMWaveOut::set_NowWOutValue(qint32 val) {
    if (val < 0 || val > 100 || closed) return;
    const quint32 v = volumeOfPercent(val);
    device_->setVolume(v | (v << 16));
}

void TACMWaveOut::Close() {
    if (closed) return;
    closed = true;
    inplying = false;
    inpause = false;
    device_->close();
}

qint32 set_MixerVolume(TKXAudioMixer& mixer, quint8 kind, quint32 value) {
    const qint32 devices = mixer.deviceCount();
    if (devices < 1) return devices - 1;
    // The default card's mixer, not the second card's: a card's mixer holds its recording volume too, and most
    // machines have a single card, which would never have its microphone set.
    if (const qint32 error = mixer.open(TKXAudioMixer::kDefaultDevice); error != 0) return error;
    mixer.setLineVolume(kind, value);
    return mixer.close();
}

qint32 set_MicVolumePercent(TKXAudioMixer& mixer, qint32 p) { return set_MixerVolume(mixer, 1, volumeOfPercent(p)); }
