#pragma once

#include "platform/codec/IlbcCodecApi.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// The speech codec's entry points as the resource mixer holds them once the
// codec library is bound.
struct TKXIlbcCodec {
    platform::codec::TICDLLIni ilbc_ini = nullptr;
    platform::codec::TICDLLEncdr ilbc_encoder = nullptr;
    platform::codec::TICDLLDecdr ilbc_decoder = nullptr;
    // Decoders of their own, one per stream; null when the library lacks them.
    platform::codec::TICDLLDecCreate ilbc_decCreate = nullptr;
    platform::codec::TICDLLDecFree ilbc_decFree = nullptr;
    platform::codec::TICDLLDecode ilbc_decode = nullptr;

    bool isBound() const { return ilbc_encoder && ilbc_decoder; }
    bool hasStreamDecoders() const { return ilbc_decCreate && ilbc_decFree && ilbc_decode; }
};

// The decoder of one voice stream (a speaker, a recorded lesson): decoding
// carries state from frame to frame, so streams do not share one. With a
// library that offers no decoders of their own it uses the library's one.
class IlbcStreamDecoder {
public:
    explicit IlbcStreamDecoder(const TKXIlbcCodec& codec);
    ~IlbcStreamDecoder();
    IlbcStreamDecoder(const IlbcStreamDecoder&) = delete;
    IlbcStreamDecoder& operator=(const IlbcStreamDecoder&) = delete;

    bool isBound() const { return codec_.isBound(); }
    // Decodes 38 bytes into 160 samples.
    void decode(const std::uint8_t* frame, std::int16_t* pcm);

private:
    TKXIlbcCodec codec_;
    void* state_ = nullptr;
};

// Encodes n frames of 320 bytes (160 samples) from pcm into n * 38 bytes;
// count is the sum of the encoder's results. Only the whole frames that pcm
// holds are encoded; an unbound codec gives nothing.
QByteArray enc_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView pcm, qint32 n, qint32& count);

// Decodes size div 38 frames of data into 320 bytes of PCM each (a shorter
// remainder is ignored) with the stream's decoder; count is the byte count
// of the PCM.
QByteArray dec_IlbcFrames(IlbcStreamDecoder& stream, QByteArrayView data, qint32& count);
// The same for data that is a stream of its own (a recorded lesson's voice).
QByteArray dec_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView data, qint32& count);

// Voice datagrams from the network: at least 100 bytes (shorter ones are not
// voice), at most what one datagram can hold; a partial last frame is ignored.
inline constexpr qsizetype kMinVoiceDatagramBytes = 100;
inline constexpr qsizetype kMaxVoiceDatagramBytes = 65507;
bool is_IlbcVoiceDatagram(QByteArrayView datagram);

// Decodes a voice datagram; anything else is dropped (nothing, count 0).
QByteArray dec_IlbcDatagram(IlbcStreamDecoder& stream, QByteArrayView datagram, qint32& count);
