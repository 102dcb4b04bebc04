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

    bool isBound() const { return ilbc_encoder && ilbc_decoder; }
};

// Encodes n frames of 320 bytes (160 samples) from pcm into n * 38 bytes;
// count is the sum of the encoder's results. Only the whole frames that pcm
// holds are encoded; an unbound codec gives nothing.
QByteArray enc_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView pcm, qint32 n, qint32& count);

// Decodes size div 38 frames of data into 320 bytes of PCM each (a shorter
// remainder is ignored); count is the byte count of the PCM.
QByteArray dec_IlbcFrames(const TKXIlbcCodec& codec, QByteArrayView data, qint32& count);

// Voice datagrams from the network carry whole coded frames: at least one, at
// most what one datagram can hold.
inline constexpr qsizetype kMaxVoiceDatagramBytes = 65507;
bool is_IlbcVoiceDatagram(QByteArrayView datagram);

// Decodes a voice datagram; one of another length is dropped (nothing, count 0).
QByteArray dec_IlbcDatagram(const TKXIlbcCodec& codec, QByteArrayView datagram, qint32& count);
