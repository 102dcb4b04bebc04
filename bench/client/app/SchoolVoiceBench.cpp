// The voice of a Go school lesson from end to end, as a teacher and a
// student meet it on one machine: the teacher's real main window captures a
// block from its microphone, its school room encodes it and sends it on the
// connection; the test peer relays it to the student (on the connection or
// as a UDP datagram, as the student chose); the student decodes the block and
// hands it to its voice output. The delay from the moment the microphone
// delivers a block's last sample to the moment the decoded speech reaches the
// student's speakers is measured per block; the median and the 99th
// percentile are printed. A block holds 400 ms of speech, which the
// microphone needs anyway before it can be sent; that time is not part of
// the measured delay.

#include "BenchWindow.h"

#include "client/app/CZKMFormSchool.h"
#include "client/go/CFrameSchoolRoom.h"
#include "client/res/ACMWaveOut.h"
#include "client/res/AudioDevices.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/res/cilbc.h"
#include "tests/client/protocol/SchoolRelayClient.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr qint32 kRoom = 100;
constexpr int kRate = 8000;
constexpr qint32 kTrsRecChannel = 111;

// Time since the start of the program, in nanoseconds.
qint64 now() {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.nsecsElapsed();
}

using benchwin::waitFor;

// A microphone that speaks a tone when told; it remembers when it last spoke.
class BenchMicrophone final : public TKXAudioCaptureDevice {
public:
    bool start(qint32, std::function<void(QByteArrayView)> onBytes) override {
        onBytes_ = std::move(onBytes);
        return true;
    }
    void stop() override { onBytes_ = nullptr; }
    bool running() const { return bool(onBytes_); }
    void speak(const QByteArray& pcm) {
        spokenAt = now();
        if (onBytes_) onBytes_(pcm);
    }
    qint64 spokenAt = 0;

private:
    std::function<void(QByteArrayView)> onBytes_;
};

// The student's speakers: when decoded speech last arrived.
class TimedSpeaker final : public TKXAudioPlaybackDevice {
public:
    bool open() override { return true; }
    void write(const QByteArray& pcm) override {
        playedAt = now();
        bytes += pcm.size();
    }
    void pause() override {}
    void resume() override {}
    void setVolume(quint32) override {}
    void setPlaybackRate(quint32) override {}
    void close() override {}
    qint64 playedAt = 0;
    qint64 bytes = 0;
};

QByteArray speechBand(int samples) {
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        const double v =
            3000 * std::sin(2 * std::numbers::pi * 220 * t) + 2000 * std::sin(2 * std::numbers::pi * 900 * t);
        const auto s = qint16(std::lround(v));
        pcm[2 * i] = char(s & 0xFF);
        pcm[2 * i + 1] = char((s >> 8) & 0xFF);
    }
    return pcm;
}

QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

// The teacher's window in its school room with voice, and a student in the
// room who decodes what it receives into its own voice output.
class Lesson : public benchwin::LoggedInWindow {
public:
    Lesson()
        : benchwin::LoggedInWindow(relayHallScript(), [this](TZKMFormEnv& env) {
              env.captureDevice = [this] {
                  auto mic = std::make_unique<BenchMicrophone>();
                  microphone = mic.get();
                  return mic;
              };
          }) {
        ok = ok && student.logIn(peer.normalPort()) && form->RES_MIX && form->RES_MIX->ilbc_encoder;
        if (!ok) return;
        form->dotrs_AppCrtSCLRM(QStringLiteral("lesson"), true, QString(), 0, 0, 0);
        ok = waitFor([&] { return form->school().teacherRoom(kRoom) != nullptr; });
        if (!ok) return;
        room = form->school().teacherRoom(kRoom);
        net::sendBody(student, NetSocket::Normal, 904, net::SequenceBuilder().integer(kRoom).string("u1002").build());
        ok = microphone && waitFor([&] { return room->Is_OtherUser && !student.school.calls.isEmpty(); });
        if (!ok) return;
        auto speaker = std::make_unique<TimedSpeaker>();
        speakers = speaker.get();
        if (form->CNTRULE_DIC) rules = *form->CNTRULE_DIC;
        block = speechBand(rules.SDBFUT_ILBC * platform::codec::kFrameSamples);
        output = std::make_unique<TACMWaveOut>(
            rules, [] { return 80; }, std::move(speaker));
        output->OpenByFormat_Ilbc();
        stream = std::make_unique<IlbcStreamDecoder>(form->RES_MIX->ilbcCodec());
    }

    // From now on the student listens over UDP or on the connection.
    bool listenOverUdp(bool udp) {
        if (udp && !student.announceUdp(peer.udpPort())) return false;
        student.send(kTrsRecChannel, {QString::number(kRoom), udp ? QStringLiteral("1") : QStringLiteral("0")});
        // The peer has taken the choice when a block arrives the chosen way.
        return delayOfOneBlock(udp).has_value();
    }

    // One block spoken by the teacher and played by the student: the delay
    // in nanoseconds, or nothing when it did not arrive.
    std::optional<qint64> delayOfOneBlock(bool udp) {
        const qsizetype before = udp ? student.datagrams.size() : student.school.voice.size();
        microphone->speak(block);
        const bool arrived =
            waitFor([&] { return (udp ? student.datagrams.size() : student.school.voice.size()) > before; }, 5000);
        if (!arrived) return std::nullopt;
        const QByteArray coded = udp ? student.datagrams.takeLast() : student.school.voice.takeLast();
        qint32 count = 0;
        output->PlayBack(dec_IlbcDatagram(*stream, coded, count));
        if (count <= 0) return std::nullopt;
        return speakers->playedAt - microphone->spokenAt;
    }

    BenchMicrophone* microphone = nullptr;
    TFrameSchoolRoom* room = nullptr;
    scltest::SchoolClient student{QStringLiteral("u1002")};
    TKXZKContestDftRuleValues rules;
    TimedSpeaker* speakers = nullptr;
    std::unique_ptr<TACMWaveOut> output;
    std::unique_ptr<IlbcStreamDecoder> stream;
    // One capture block of the window's rules (by default 20 frames of 20 ms).
    QByteArray block;
};

// Made in main() after the application and gone before it.
Lesson* theLesson = nullptr;

double percentile(std::vector<qint64> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = std::min(values.size() - 1, size_t(std::ceil(p * double(values.size()))) - 1);
    return double(values[at]) / 1e6;
}

// Arg: 0 the student listens on the connection, 1 over UDP.
void BM_SchoolVoiceTeacherToStudentDelay(benchmark::State& state) {
    Lesson& lesson = *theLesson;
    const bool udp = state.range(0) == 1;
    if (!lesson.ok) {
        state.SkipWithError("the teacher's room or the student did not come up through the test peer");
        return;
    }
    if (!lesson.listenOverUdp(udp)) {
        state.SkipWithError("the student's choice of how to listen did not take");
        return;
    }
    std::vector<qint64> delays;
    for (auto _ : state) {
        const std::optional<qint64> delay = lesson.delayOfOneBlock(udp);
        if (!delay) {
            state.SkipWithError("a voice block did not reach the student");
            return;
        }
        delays.push_back(*delay);
        state.SetIterationTime(double(*delay) / 1e9);
    }
    state.counters["median_ms"] = percentile(delays, 0.5);
    state.counters["p99_ms"] = percentile(delays, 0.99);
    state.counters["block_ms"] = lesson.rules.SDBFUT_ILBC * 20.0;
}
BENCHMARK(BM_SchoolVoiceTeacherToStudentDelay)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

int main(int argc, char** argv) { return benchwin::runBenchmarks(argc, argv, theLesson); }
