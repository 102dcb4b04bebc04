// The league management dialog on a personal knockout level of 100 (or
// 1,000) entrants over 30 rounds: 1,500 (or 15,000) pairings. The manager
// selects the level, which builds its pairing table, and changes the page to
// the table and back. Both steps may grow with the pairings but no faster:
// the summary gives the time at both sizes, and a linear step has a ratio of
// about 10. Goal: the table of 1,000 entrants built within 50 ms (its rows
// hold their cells and give them out, with no value list per column).

#include "ControlsTestSupport.h"
#include "bench/support/FlatnessReporter.h"
#include "client/contest/dialogs/CDlgZKCntMng.h"
#include "client/contest/CKXZKContestOBJ.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSmall = 100;
constexpr int kLarge = 1000;
constexpr int kRounds = 30;
constexpr int kRepetitions = 5;

const QString kRoot = QStringLiteral("1~9~0~1~2026~1~2026-01-01");
const QString kBig = QStringLiteral("2~9~0~21~2026-01-01");
const QString kEmpty = QStringLiteral("2~9~0~22~2026-01-01");

class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

class Host final : public TDlgZKCntMngHost {
public:
    TKXZKCntGmMng mng;
    TKXZKCntGmMng& contests() override { return mng; }
    bool scoreContestsOpen() const override { return true; }
    bool sendRequest(qint32, const QStringList&) override { return true; }
    QString errorText(qint32) const override { return {}; }
    void message(const QString&) override {}
    void dialogClosed() override {}
    TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const override { return {}; }
    int showModal(QDialog&) override { return 1; }
    QString groupName(qint32) const override { return {}; }
    // The benchmark times the lists, not their pictures: no game icons, no tree pictures.
    QIcon gameIcon(qint32) const override { return {}; }
    QList<QImage> treeImages() const override { return {}; }
};

TKXZKContestInfo contest(const QString& id, const QString& parent) {
    TKXZKContestInfo c;
    c.set_ContestSeqID(id);
    c.zkcnt_prntseqid = parent;
    c.zkcnt_nowstage = 3;
    c.zkcnt_Isactive = true;
    c.zkcnt_stg_Isactive = true;
    return c;
}

// A league whose first level holds every round's pairings, shown in the dialog.
struct ShownLeague {
    platform::MapLanguageTexts lang;
    TKXUiContext ctx = controlstest::makeContext(lang);
    NoBoxes boxes;
    Host host;
    std::unique_ptr<TDlgZKCntMng> dialog;

    explicit ShownLeague(int entrants) {
        TKXZKContestInfo root = contest(kRoot, QString());
        std::vector<TKXZKContestInfo> levels{contest(kBig, kRoot), contest(kEmpty, kRoot)};
        std::vector<TKXZKCntUsVsTableInfo> pairings;
        for (int round = 1; round <= kRounds; ++round) {
            for (int table = 1; table <= entrants / 2; ++table) {
                TKXZKCntUsVsTableInfo vt;
                vt.usvt_gmid = QStringLiteral("3~9~0~21~D~%1~%2").arg(round).arg(table);
                vt.usvt_ctrnd = round;
                vt.usvt_usnick_1 = QStringLiteral("棋手%1").arg(table * 2);
                vt.usvt_usnick_2 = QStringLiteral("棋手%1").arg(table * 2 + 1);
                vt.usvt_gmstus = round < kRounds ? 5 : 1;
                pairings.push_back(vt);
            }
        }
        levels[0].reset_USVtInfo(pairings);
        host.mng.add_NewJSContest(&root, levels);
        dialog = std::make_unique<TDlgZKCntMng>(ctx, boxes, host);
        dialog->reLoad_ZkJSCntInfo();
        dialog->show();
        QCoreApplication::processEvents();
    }

    void selectLevel(int row) {
        dialog->LstVw_CntLvList->clearSelection();
        dialog->LstVw_CntLvList->topLevelItem(row)->setSelected(true);
    }
};

int rowOf(const ShownLeague& league, const QString& id) {
    for (int r = 0; r < league.dialog->LstVw_CntLvList->topLevelItemCount(); ++r)
        if (league.dialog->LstVw_CntLvList->topLevelItem(r)->data(0, Qt::UserRole).toString() == id) return r;
    return 0;
}

// Selecting the level builds its pairing table (after a level without one).
void BM_BuildTable(benchmark::State& state) {
    ShownLeague league(int(state.range(0)));
    const int big = rowOf(league, kBig);
    const int empty = rowOf(league, kEmpty);
    league.dialog->sel_Page(league.dialog->tsbtn_list[3]);
    for (auto _ : state) {
        state.PauseTiming();
        league.selectLevel(empty);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        league.selectLevel(big);
        QCoreApplication::processEvents();
    }
    if (league.dialog->vtbPs.table->topLevelItemCount() != kRounds * int(state.range(0)) / 2)
        state.SkipWithError("the table is not complete");
}

// The pairing page shown and left again, its table filled.
void BM_PageChange(benchmark::State& state) {
    ShownLeague league(int(state.range(0)));
    league.selectLevel(rowOf(league, kBig));
    for (auto _ : state) {
        league.dialog->sel_Page(league.dialog->tsbtn_list[3]);
        QCoreApplication::processEvents();
        league.dialog->sel_Page(league.dialog->tsbtn_list[2]);
        QCoreApplication::processEvents();
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BuildTable)->Apply(sizes)->Iterations(10);
BENCHMARK(BM_PageChange)->Apply(sizes)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::FlatnessReporter reporter(kSmall, kLarge, "entrants",
                                            "Processor time for building a level's pairing table of 30 rounds "
                                            "(BM_BuildTable) and for showing and leaving its page "
                                            "(BM_PageChange); linear growth gives a ratio of about 10");
    benchsupport::runInterleaved(argc, argv, reporter);
    return 0;
}
