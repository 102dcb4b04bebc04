#pragma once

// The speech codec library "KXGOSR.dat": a shared library loaded at run time
// with C entry points over 20-ms frames of 160 16-bit samples (8 kHz mono)
// and 38-byte iLBC frames.

#include <cstdint>

namespace platform::codec {

constexpr int kFrameSamples = 160;
constexpr int kPcmFrameBytes = kFrameSamples * 2;  // 320
constexpr int kCodedFrameBytes = 38;

// Exported symbol names (plain C names in place of the decorated names
// "_ilbc_init@0", "_ilbc_encoder@8", "_ilbc_decoder@8").
constexpr const char* kInitSymbol = "ilbc_init";
constexpr const char* kEncoderSymbol = "ilbc_encoder";
constexpr const char* kDecoderSymbol = "ilbc_decoder";

// Non-zero when the codec is ready; starts the library's one encoder and
// one decoder afresh.
using TICDLLIni = int (*)();
// Encodes kFrameSamples samples into kCodedFrameBytes bytes; answers the bytes written.
using TICDLLEncdr = int (*)(const std::int16_t* pin, std::uint8_t* pout);
// Decodes kCodedFrameBytes bytes into kFrameSamples samples; answers the
// samples written. A frame that is not valid iLBC decodes to silence.
using TICDLLDecdr = int (*)(const std::uint8_t* pin, std::int16_t* pout);

// Decoders of their own, one per voice stream (decoding carries state from
// frame to frame). Libraries without these entry points offer only the one
// decoder above.
constexpr const char* kDecoderCreateSymbol = "ilbc_decoder_create";
constexpr const char* kDecoderFreeSymbol = "ilbc_decoder_free";
constexpr const char* kDecodeSymbol = "ilbc_decode";

// A new decoder state, or nullptr.
using TICDLLDecCreate = void* (*)();
using TICDLLDecFree = void (*)(void* state);
// As TICDLLDecdr, with the given state.
using TICDLLDecode = int (*)(void* state, const std::uint8_t* pin, std::int16_t* pout);

}  // namespace platform::codec
