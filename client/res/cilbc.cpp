#include "cilbc.h"

#include <algorithm>
#include <array>
#include <cstring>

using platform::codec::kCodedFrameBytes;
using platform::codec::kFrameSamples;
using platform::codec::kPcmFrameBytes;

QByteArray enc_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView pcm, qint32 n, qint32& count) {
    count = 0;
    if (!codec.isBound()) return QByteArray();
    const qint32 frames = std::clamp<qint64>(n, 0, pcm.size() / kPcmFrameBytes);
    QByteArray out(qsizetype(frames) * kCodedFrameBytes, '\0');
    std::array<std::int16_t, kFrameSamples> samples{};
    std::array<std::uint8_t, kCodedFrameBytes> frame{};
    for (qint32 f = 0; f < frames; ++f) {
        std::memcpy(samples.data(), pcm.data() + qsizetype(f) * kPcmFrameBytes, kPcmFrameBytes);
        count += codec.ilbc_encoder(samples.data(), frame.data());
        std::memcpy(out.data() + qsizetype(f) * kCodedFrameBytes, frame.data(), kCodedFrameBytes);
    }
    return out;
}

QByteArray dec_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView data, qint32& count) {
    count = 0;
    if (!codec.isBound()) return QByteArray();
    const qsizetype frames = data.size() / kCodedFrameBytes;
    QByteArray out(frames * kPcmFrameBytes, '\0');
    std::array<std::uint8_t, kCodedFrameBytes> frame{};
    std::array<std::int16_t, kFrameSamples> samples{};
    for (qsizetype f = 0; f < frames; ++f) {
        std::memcpy(frame.data(), data.data() + f * kCodedFrameBytes, kCodedFrameBytes);
        codec.ilbc_decoder(frame.data(), samples.data());
        std::memcpy(out.data() + f * kPcmFrameBytes, samples.data(), kPcmFrameBytes);
    }
    count = static_cast<qint32>(out.size());
    return out;
}

bool is_IlbcVoiceDatagram(QByteArrayView datagram) {
    return !datagram.isEmpty() && datagram.size() <= kMaxVoiceDatagramBytes &&
           datagram.size() % kCodedFrameBytes == 0;
}

QByteArray dec_IlbcDatagram(const TKXIlbcCodec& codec, QByteArrayView datagram, qint32& count) {
    count = 0;
    if (!is_IlbcVoiceDatagram(datagram)) return QByteArray();
    return dec_IlbcFrames(codec, datagram, count);
}
