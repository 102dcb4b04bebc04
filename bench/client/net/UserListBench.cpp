// Decoding a hall user-list frame and converting every user record: the
// cost should grow linearly with the number of users.
#include "CKXGOTRANSOBJ.h"
#include "TKXGONETUtils.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one frame whose body is a list with a nested sequence per user. Each record has 33
// fields: two strings, five groups of three integers and a boolean (20), five integers and a
// string, then five more integers.
QByteArray userListFrame(int users) {
    using net::SequenceBuilder;
    SequenceBuilder list;
    for (int i = 0; i < users; ++i) {
        SequenceBuilder user;
        user.string(QString::number(1000000 + i)).string(QString::fromUtf8("棋手") + QString::number(i));
        for (int game = 0; game < 5; ++game) user.integer(i % 30).integer(i).integer(i / 2).boolean(i % 2 == 0);
        user.integer(1).integer(0).integer(0).integer(86).integer(i % 100).string(QString::number(i % 40));
        for (int game = 0; game < 5; ++game) user.integer(1500 + i % 700);
        list.sequence(user);
    }
    return TKXGONETUtils::crt_Msg(2, 101, list.build());
}

void decodeAndConvertUserList(benchmark::State& state) {
    const QByteArray frame = userListFrame(int(state.range(0)));
    for (auto _ : state) {
        // The message is built and destroyed inside the loop, so the time covers freeing the
        // decoded tree as well as parsing it.
        const TKXGONETSERMessage message(frame);
        const auto users = readRecordList<TKXGoUserInfo>(message.MSG_Body.get(), trs_SERToUserInfo);
        benchmark::DoNotOptimize(users.data());
        // A record lost in conversion would make the run look faster, so a short list marks the
        // run as failed.
        if (users.size() != size_t(state.range(0))) state.SkipWithError("users lost");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["frame_bytes"] = double(frame.size());
}

// The two halves on their own.
void decodeUserList(benchmark::State& state) {
    const QByteArray frame = userListFrame(int(state.range(0)));
    for (auto _ : state) {
        const TKXGONETSERMessage message(frame);
        benchmark::DoNotOptimize(message.MSG_Body.get());
    }
}

void convertUserList(benchmark::State& state) {
    const QByteArray frame = userListFrame(int(state.range(0)));
    // Decoded once, ahead of the loop, so that only the conversion is timed; the message must
    // outlive the loop, which reads its body on each pass.
    const TKXGONETSERMessage message(frame);
    for (auto _ : state) {
        const auto users = readRecordList<TKXGoUserInfo>(message.MSG_Body.get(), trs_SERToUserInfo);
        benchmark::DoNotOptimize(users.data());
    }
}

}  // namespace

// The sizes are a factor of ten apart, so linear cost shows as about ten times the time.
BENCHMARK(decodeUserList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(convertUserList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeAndConvertUserList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
