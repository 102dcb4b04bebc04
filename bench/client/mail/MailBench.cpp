// A mail store of 10,000 (or 1,000) mails, the mail window opened on it and
// a further page of 28 arriving into the open window. Neither may grow
// with the number of mails held: the summary at the end gives the time at
// both sizes and their ratio.
//
// The store is filled the way the server fills it, page by page: half of
// the mails in the inbox, a quarter each in the favourites and the sent
// box. Each step includes the event loop's pass that paints the result.

#include "client/mail/CDlgZKUserMail.h"

#include "ControlsTestSupport.h"
#include "bench/support/FlatnessReporter.h"
#include "tests/client/mail/FakeMailHost.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace mailtest;

constexpr int kSmallStore = 1000;
constexpr int kLargeStore = 10000;
constexpr int kPage = 28;
constexpr int kRepetitions = 5;

// A store holding mails mails, and the pieces a mail window needs.
struct FilledStore {
    FakeHost host;
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(host.lang);
    std::unique_ptr<TDlgZKUserMail> dialog;
    int next = 0;

    explicit FilledStore(int mails) {
        host.autoOpen = false;
        host.store.set_SelfMailUser();
        host.store.dNtRec_FstMailLst(take(1), {}, {}, take(4), take(5));
        const int perBox[] = {mails / 2, 0, 0, mails / 4, mails / 4};
        for (const qint32 box : {1, 4, 5})
            while (host.store.mailIds(box).size() < size_t(perBox[box - 1]))
                host.store.dNtRec_MoreMailLst(box, take(box));
    }
    ~FilledStore() { close(); }

    // The next page of box.
    TKXUsMailList take(qint32 box) {
        TKXUsMailList list = page(next, kPage, box);
        next += kPage;
        return list;
    }

    void open() {
        dialog = std::make_unique<TDlgZKUserMail>(ctx, boxes, host);
        host.dialog = dialog.get();
        dialog->show();
        dialog->set_ToolsBtnDown(1);
        QCoreApplication::processEvents();
    }

    void close() {
        host.dialog = nullptr;
        dialog.reset();
    }
};

// The mail window opened on the store, showing the inbox.
void BM_OpenBox(benchmark::State& state) {
    FilledStore store(int(state.range(0)));
    for (auto _ : state) {
        store.open();
        state.PauseTiming();
        if (store.dialog->models[0]->rowCount() < int(state.range(0)) / 2) state.SkipWithError("the inbox is short");
        store.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The inbox's more button and the page of 28 it brings, shown. The page
// leaves again untimed, so the store keeps its size.
void BM_OnePage(benchmark::State& state) {
    FilledStore store(int(state.range(0)));
    store.open();
    TKXMailBoxModel& inbox = *store.dialog->models[0];
    for (auto _ : state) {
        store.dialog->dNtSnd_MoreMailLst(1);
        store.host.store.dNtRec_MoreMailLst(1, store.take(1));
        QCoreApplication::processEvents();
        state.PauseTiming();
        QStringList ids;
        for (int row = inbox.rowCount() - kPage; row < inbox.rowCount(); ++row) ids << inbox.idAt(row);
        store.host.store.dNtRec_MailBoxSelDel(0, 1, &ids);
        if (inbox.rowCount() < int(state.range(0)) / 2) state.SkipWithError("the inbox is short");
        state.ResumeTiming();
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmallStore)->Arg(kLargeStore)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_OpenBox)->Apply(sizes)->Iterations(20);
BENCHMARK(BM_OnePage)->Apply(sizes)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::FlatnessReporter reporter(kSmallStore, kLargeStore, "mails",
                                            "Processor time to open the mail window on its inbox (BM_OpenBox) and "
                                            "for one page of 28 (BM_OnePage)");
    benchsupport::runInterleaved(argc, argv, reporter);
    return 0;
}
