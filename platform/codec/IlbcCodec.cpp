// The entry points of the speech codec library: the iLBC encoder of this
// folder and libavcodec's iLBC decoder.

#include "IlbcCodecApi.h"
#include "IlbcDecoder.h"
#include "IlbcEncoder.h"

#include <memory>
#include <new>

namespace {

namespace ilbc = platform::codec::ilbc;

// The library's own encoder and decoder behind the three original entry points.
struct SharedCodec {
    std::unique_ptr<ilbc::Encoder> encoder;
    std::unique_ptr<ilbc::Decoder> decoder;
};

SharedCodec& sharedCodec() {
    static SharedCodec codec;
    return codec;
}

int decodeWith(ilbc::Decoder* decoder, const std::uint8_t* pin, std::int16_t* pout) {
    if (!decoder || !pin || !pout) return 0;
    decoder->decode(pin, pout);  // silence for a frame it refuses
    return platform::codec::kFrameSamples;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int ilbc_init() {
    SharedCodec& codec = sharedCodec();
    codec.encoder = std::make_unique<ilbc::Encoder>();
    codec.decoder = std::make_unique<ilbc::Decoder>();
    if (!codec.decoder->ready()) codec.decoder.reset();
    return codec.decoder ? 1 : 0;
}

__attribute__((visibility("default"))) int ilbc_encoder(const std::int16_t* pin, std::uint8_t* pout) {
    ilbc::Encoder* encoder = sharedCodec().encoder.get();
    if (!encoder || !pin || !pout) return 0;
    encoder->encode(pin, pout);
    return platform::codec::kCodedFrameBytes;
}

__attribute__((visibility("default"))) int ilbc_decoder(const std::uint8_t* pin, std::int16_t* pout) {
    return decodeWith(sharedCodec().decoder.get(), pin, pout);
}

__attribute__((visibility("default"))) void* ilbc_decoder_create() {
    auto decoder = std::unique_ptr<ilbc::Decoder>(new (std::nothrow) ilbc::Decoder());
    if (!decoder || !decoder->ready()) return nullptr;
    return decoder.release();
}

__attribute__((visibility("default"))) void ilbc_decoder_free(void* state) {
    std::unique_ptr<ilbc::Decoder> owned(static_cast<ilbc::Decoder*>(state));
}

__attribute__((visibility("default"))) int ilbc_decode(void* state, const std::uint8_t* pin, std::int16_t* pout) {
    return decodeWith(static_cast<ilbc::Decoder*>(state), pin, pout);
}

}  // extern "C"
