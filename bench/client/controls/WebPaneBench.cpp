// Cost of appending one chat line to a web pane that already holds N lines.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "CKXGoUtils.h"
#include "CKXWebBSUtil.h"
#include "platform/LanguageTexts.h"

namespace {

QString chatLine(int i) {
    return TKXGoUtils::get_HtmlUsTextMsgString(QStringLiteral("user%1").arg(i % 97), QStringLiteral("Nick %1").arg(i),
                                               QStringLiteral("3d"),
                                               QStringLiteral("message number %1 with some words in it").arg(i), true);
}

void BM_AppendChatLine(benchmark::State& state) {
    const int existing = static_cast<int>(state.range(0));
    platform::MapLanguageTexts lang;
    WebPane pane;
    pane.resize(400, 300);
    pane.show();
    TKXWebBSUtil util(&pane, &pane, lang, [](int) {});
    for (int i = 0; i < existing - 1; ++i) util.add_WebShowMsg(chatLine(i));
    QApplication::processEvents();
    int n = existing;
    for (auto _ : state) {
        util.add_WebShowMsg(chatLine(n++));  // the existing-th line and a few after it
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AppendChatLine)->Arg(100)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
