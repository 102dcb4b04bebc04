#pragma once

// The iLBC speech decoder, 20-ms mode, through libavcodec. Decoding is
// stateful: one decoder per stream.

#include <cstdint>
#include <memory>

namespace platform::codec::ilbc {

class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // False when libavcodec could not open its decoder.
    bool ready() const { return state_ != nullptr; }

    // Decodes one 38-byte frame into 160 samples. A frame that is not valid
    // 20-ms iLBC, or that the library refuses, gives silence and false.
    bool decode(const std::uint8_t* frame, std::int16_t* pcm);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::codec::ilbc
