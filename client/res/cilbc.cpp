#include "cilbc.h"

#include <algorithm>
#include <array>
#include <cstring>

using platform::codec::kCodedFrameBytes;
using platform::codec::kFrameSamples;
using platform::codec::kPcmFrameBytes;

IlbcStreamDecoder::IlbcStreamDecoder(const TKXIlbcCodec& codec) : codec_(codec) {
    if (codec_.hasStreamDecoders()) state_ = codec_.ilbc_decCreate();
}

IlbcStreamDecoder::~IlbcStreamDecoder() {
    if (state_) codec_.ilbc_decFree(state_);
}

void IlbcStreamDecoder::decode(const std::uint8_t* frame, std::int16_t* pcm) {
    if (state_)
        codec_.ilbc_decode(state_, frame, pcm);
    else if (codec_.ilbc_decoder)
        codec_.ilbc_decoder(frame, pcm);
}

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

QByteArray dec_IlbcFrames(IlbcStreamDecoder& stream, QByteArrayView data, qint32& count) {
    count = 0;
    if (!stream.isBound()) return QByteArray();
    const qsizetype frames = data.size() / kCodedFrameBytes;
    QByteArray out(frames * kPcmFrameBytes, '\0');
    std::array<std::uint8_t, kCodedFrameBytes> frame{};
    std::array<std::int16_t, kFrameSamples> samples{};
    for (qsizetype f = 0; f < frames; ++f) {
        std::memcpy(frame.data(), data.data() + f * kCodedFrameBytes, kCodedFrameBytes);
        samples.fill(0);
        stream.decode(frame.data(), samples.data());
        std::memcpy(out.data() + f * kPcmFrameBytes, samples.data(), kPcmFrameBytes);
    }
    count = static_cast<qint32>(out.size());
    return out;
}

QByteArray dec_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView data, qint32& count) {
    IlbcStreamDecoder stream(codec);
    return dec_IlbcFrames(stream, data, count);
}

bool is_IlbcVoiceDatagram(QByteArrayView datagram) {
    return datagram.size() >= kMinVoiceDatagramBytes && datagram.size() <= kMaxVoiceDatagramBytes;
}

QByteArray dec_IlbcDatagram(IlbcStreamDecoder& stream, QByteArrayView datagram, qint32& count) {
    count = 0;
    if (!is_IlbcVoiceDatagram(datagram)) return QByteArray();
    return dec_IlbcFrames(stream, datagram, count);
}
