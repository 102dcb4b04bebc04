#include "IlbcDecoder.h"

#include "IlbcFrame.h"
#include "IlbcLpc.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstring>

namespace platform::codec::ilbc {

namespace {

constexpr int kQuietestLevel = 3;  // the state level nearest zero

struct ContextDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// A frame of near silence on the mean spectrum. libavcodec starts from an
// empty spectrum instead of the mean one, which makes the first frame of a
// stream burst out loud; one such frame first gives it the mean.
std::array<std::uint8_t, kFrameBytes> primingFrame() {
    FrameParams params;
    params.lsf = quantiseLsf(kLsfMean);
    params.start = 1;
    params.stateFirst = 1;
    params.scaleIndex = 0;
    params.state.fill(kQuietestLevel);
    return packFrame(params);
}

}  // namespace

struct Decoder::State {
    std::unique_ptr<AVCodecContext, ContextDeleter> context;
    std::unique_ptr<AVPacket, PacketDeleter> packet;
    std::unique_ptr<AVFrame, FrameDeleter> frame;
};

Decoder::Decoder() {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ILBC);
    if (!codec) return;
    auto state = std::make_unique<State>();
    state->context.reset(avcodec_alloc_context3(codec));
    state->packet.reset(av_packet_alloc());
    state->frame.reset(av_frame_alloc());
    if (!state->context || !state->packet || !state->frame) return;
    AVCodecContext* c = state->context.get();
    c->block_align = kFrameBytes;  // the 20-ms mode
    c->sample_rate = 8000;
    av_channel_layout_default(&c->ch_layout, 1);
    if (avcodec_open2(c, codec, nullptr) < 0 || c->sample_fmt != AV_SAMPLE_FMT_S16) return;
    state_ = std::move(state);
    std::array<std::int16_t, kFrameSamples> discarded{};
    if (!decode(primingFrame().data(), discarded.data())) state_.reset();
}

Decoder::~Decoder() = default;

bool Decoder::decode(const std::uint8_t* frame, std::int16_t* pcm) {
    std::fill_n(pcm, kFrameSamples, std::int16_t{0});
    // The library is given well-formed frames only.
    if (!state_ || !unpackFrame(frame)) return false;
    AVPacket* packet = state_->packet.get();
    if (av_new_packet(packet, kFrameBytes) < 0) return false;
    std::memcpy(packet->data, frame, kFrameBytes);
    const int sent = avcodec_send_packet(state_->context.get(), packet);
    av_packet_unref(packet);
    if (sent < 0) return false;
    bool decoded = false;
    AVFrame* out = state_->frame.get();
    while (avcodec_receive_frame(state_->context.get(), out) == 0) {
        if (!decoded && out->nb_samples == kFrameSamples && out->format == AV_SAMPLE_FMT_S16) {
            std::memcpy(pcm, out->data[0], sizeof(std::int16_t) * kFrameSamples);
            decoded = true;
        }
        av_frame_unref(out);
    }
    return decoded;
}

}  // namespace platform::codec::ilbc
