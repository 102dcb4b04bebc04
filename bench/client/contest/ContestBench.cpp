// The contest manager holding 500 (or 5,000) personal score contests with
// four games each (20,000 registrations at the large size), the hall's
// contest-game list shown sorted in the hall's list view; then single game updates as the
// server sends them. The cost of one update must not grow with the number
// of contests: the summary gives the per-update time at both sizes and their
// ratio.

#include "bench/support/FlatnessReporter.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/hall/THallListView.h"

#include <QApplication>
#include <QSortFilterProxyModel>

#include <memory>

namespace {

constexpr int kSmall = 500;
constexpr int kLarge = 5000;
constexpr int kGamesPerContest = 4;
constexpr int kUpdates = 20000;
constexpr int kRepetitions = 5;

QString contestId(int n) { return QStringLiteral("2~x~%1~%2~%3~D~T").arg(n % 5).arg(1 + n % 14).arg(n); }
QString gameId(int n, int g) {
    return QStringLiteral("3~x~%1~%2~%3~D~x~1~%4").arg(n % 5).arg(1 + n % 14).arg(n).arg(g + 1);
}

struct ShownContests {
    explicit ShownContests(int contests) : count(contests) {
        for (int n = 0; n < contests; ++n) {
            TKXZKContestInfo contest;
            contest.set_ContestSeqID(contestId(n));
            std::vector<TKXZKGameInfo> games;
            for (int g = 0; g < kGamesPerContest; ++g) {
                TKXZKGameInfo game;
                game.set_gmSeqId(gameId(n, g));
                game.zkgm_cntseqid = contest.zkcnt_seqid;
                game.zkgm_rmid = n * kGamesPerContest + g;
                game.zkgm_fstusid = QStringLiteral("a%1").arg(game.zkgm_rmid);
                game.zkgm_sctusid = QStringLiteral("b%1").arg(game.zkgm_rmid);
                game.zkgm_status = 3;
                games.push_back(game);
            }
            manager.add_NewContestGame(&contest, games);
        }
        proxy.setSourceModel(&manager.hallModel());
        view.setModel(&proxy);
        view.setUniformRowHeights(true);
        view.setSortingEnabled(true);
        view.sortByColumn(0, Qt::AscendingOrder);
        view.resize(800, 400);
        view.show();
        QApplication::processEvents();
    }
    int count;
    TKXZKCntGmMng manager;
    QSortFilterProxyModel proxy;
    THallListView view;
};

void BM_GameStatusUpdate(benchmark::State& state) {
    ShownContests shown(int(state.range(0)));
    quint32 r = 12345;
    for (auto _ : state) {
        r = r * 1103515245u + 12345u;
        const int n = int((r >> 8) % quint32(shown.count));
        const int g = int((r >> 4) % kGamesPerContest);
        shown.manager.upd_OneGmInfo(gameId(n, g), 3 + int(r % 2), -1, QString());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_GameStatusUpdate)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Repetitions(kRepetitions)
    ->Iterations(kUpdates)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::FlatnessReporter reporter(kSmall, kLarge, "contests", "Processor time per game update");
    benchsupport::runInterleaved(argc, argv, reporter);
    return 0;
}
