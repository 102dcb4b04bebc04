#include "ACMWaveIn.h"

#include "CKXZKContestDftRuleObj.h"

#include "platform/codec/IlbcCodecApi.h"

#include <algorithm>

namespace {

// Buffers of one capture, however the rule list sets them.
constexpr qint32 kMaxBuffers = 16;
constexpr qint32 kMaxFramesPerBuffer = 500;  // ten seconds

}  // namespace

void TKXWaveBufferMode::set_BfMkData(qint32 sdfmtin, const TKXZKContestDftRuleValues& rules) {
    sdfmt_mk = sdfmtin;
    if (sdfmt_mk == 1) {
        bf_ct = 1;
        bfunt_ct = 1;
        sizebuf = TGSM610.nAvgBytesPerSec;
    } else {
        bf_ct = std::clamp(rules.SDBFCT_ILBC, 1, kMaxBuffers);
        bfunt_ct = std::clamp(rules.SDBFUT_ILBC, 1, kMaxFramesPerBuffer);
        sizebuf = bfunt_ct * platform::codec::kPcmFrameBytes;
    }
}

TACMWaveIn::TACMWaveIn(const TKXZKContestDftRuleValues& rules, std::unique_ptr<TKXAudioCaptureDevice> device)
    : rules_(rules), device_(std::move(device)) {}

TACMWaveIn::~TACMWaveIn() { Close(); }

void TACMWaveIn::set_BfMkData(qint32 sdfmtin) { mode_.set_BfMkData(sdfmtin, rules_); }

void TACMWaveIn::OpenByFormat_Ilbc() {
    set_BfMkData(2);
    Open(&kIlbcPcmFormat);
}

void TACMWaveIn::Open(const TWaveFormatEx* format) {
    if (!closed_) Close();
    if (!format || !device_) return;
    if (mode_.sdfmt_mk < 1 || mode_.sizebuf < 1) set_BfMkData(2);
    filling_.clear();
    filling_.reserve(mode_.sizebuf);
    if (!device_->start(mode_.bf_ct * mode_.sizebuf, [this](QByteArrayView bytes) { receive(bytes); })) return;
    closed_ = false;
}

void TACMWaveIn::Close() {
    if (closed_) return;
    closed_ = true;
    device_->stop();
    filling_.clear();
}

void TACMWaveIn::receive(QByteArrayView bytes) {
    while (!closed_ && !bytes.isEmpty()) {
        const qsizetype take = std::min<qsizetype>(bytes.size(), mode_.sizebuf - filling_.size());
        filling_.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (filling_.size() < mode_.sizebuf) break;
        // The receiver gets its own copy; the buffer is filled again.
        const QByteArray buffer = filling_;
        filling_.clear();
        if (OnData) OnData(buffer.constData(), static_cast<qint32>(buffer.size()));
    }
}
