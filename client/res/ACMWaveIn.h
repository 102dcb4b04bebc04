#pragma once

#include "AudioDevices.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

struct TKXZKContestDftRuleValues;

// Buffer modes of the voice components: 1 for GSM 6.10 (one buffer of one
// second), any other value for speech codec PCM (buffers of 20-ms frames).
struct TKXWaveBufferMode {
    qint32 sdfmt_mk = -1;
    qint32 bfunt_ct = 0;
    qint32 bf_ct = 0;
    qint32 sizebuf = 0;

    // The buffer sizes of a mode, the PCM ones from the rule parameters.
    void set_BfMkData(qint32 sdfmtin, const TKXZKContestDftRuleValues& rules);
};

// Voice capture: 8 kHz 16-bit mono PCM in buffers of sizebuf bytes; every
// filled buffer goes to OnData.
class TACMWaveIn {
public:
    // Called with a private copy of one filled buffer, valid during the call.
    using TOnData = std::function<void(const char* data, qint32 size)>;

    explicit TACMWaveIn(const TKXZKContestDftRuleValues& rules,
                        std::unique_ptr<TKXAudioCaptureDevice> device = makeDefaultCaptureDevice());
    ~TACMWaveIn();
    TACMWaveIn(const TACMWaveIn&) = delete;
    TACMWaveIn& operator=(const TACMWaveIn&) = delete;

    void OpenByFormat_Ilbc();
    // Starts capture (restarting it when it runs); format nullptr does nothing.
    void Open(const TWaveFormatEx* format);
    void Close();
    void set_BfMkData(qint32 sdfmtin);

    bool closed() const { return closed_; }
    const TKXWaveBufferMode& bufferMode() const { return mode_; }

    TOnData OnData;

private:
    void receive(QByteArrayView bytes);

    const TKXZKContestDftRuleValues& rules_;
    std::unique_ptr<TKXAudioCaptureDevice> device_;
    TKXWaveBufferMode mode_;
    bool closed_ = true;
    QByteArray filling_;  // the buffer being filled
};
