// The speech codec behind the three entry points: GSM 06.10 full rate from
// libgsm. A 20-ms frame of 160 samples codes to 33 bytes, sent in a 38-byte
// frame whose last 5 bytes are zero.

#include "IlbcCodecApi.h"

#if __has_include(<gsm.h>)
#include <gsm.h>
#else
#include <gsm/gsm.h>
#endif

#include <cstring>
#include <memory>

namespace {

constexpr int kGsmFrameBytes = 33;
static_assert(kGsmFrameBytes <= platform::codec::kCodedFrameBytes);

struct GsmDeleter {
    void operator()(gsm_state* state) const { gsm_destroy(state); }
};
using GsmHandle = std::unique_ptr<gsm_state, GsmDeleter>;

// The coder keeps its filter state from frame to frame, one state per direction.
struct CodecState {
    GsmHandle encoder;
    GsmHandle decoder;
};

CodecState& codecState() {
    static CodecState state;
    return state;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int ilbc_init() {
    CodecState& state = codecState();
    state.encoder.reset(gsm_create());
    state.decoder.reset(gsm_create());
    return state.encoder && state.decoder ? 1 : 0;
}

__attribute__((visibility("default"))) int ilbc_encoder(const std::int16_t* pin, std::uint8_t* pout) {
    CodecState& state = codecState();
    if (!state.encoder || !pin || !pout) return 0;
    gsm_signal samples[platform::codec::kFrameSamples];
    std::memcpy(samples, pin, sizeof samples);
    std::memset(pout, 0, platform::codec::kCodedFrameBytes);
    gsm_encode(state.encoder.get(), samples, pout);
    return platform::codec::kCodedFrameBytes;
}

__attribute__((visibility("default"))) int ilbc_decoder(const std::uint8_t* pin, std::int16_t* pout) {
    CodecState& state = codecState();
    if (!state.decoder || !pin || !pout) return 0;
    gsm_byte frame[kGsmFrameBytes];
    std::memcpy(frame, pin, sizeof frame);
    gsm_signal samples[platform::codec::kFrameSamples];
    // A frame that is not GSM (a wrong signature) plays as silence.
    if (gsm_decode(state.decoder.get(), frame, samples) != 0) std::memset(samples, 0, sizeof samples);
    std::memcpy(pout, samples, sizeof samples);
    return platform::codec::kFrameSamples;
}

}  // extern "C"
