// The information dialog of a staged league (kind 16) with 200 or 2,000
// entrants and a pairing for each pair of them: showing the contest
// (BM_OpenDialog) and turning through its pages (BM_TurnPages), each with
// the event loop's pass that paints the result. Both must stay well under
// a noticeable wait at 2,000 entrants.

#include "ControlsTestSupport.h"
#include "bench/support/FlatnessReporter.h"
#include "client/usercontest/dialogs/CDlgCsmCtIf.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSmall = 200;
constexpr int kLarge = 2000;
constexpr int kRepetitions = 5;

// Returns the key itself, so that a label looked up here still has some text to lay out and paint.
class NoTexts final : public platform::LanguageTexts {
public:
    QString text(const QString& key) const override { return key; }
};

// Answers at once without showing a box, so a query cannot stop the run to wait for a click.
class QuietBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 2; }
};

// The contest record and the host its dialog talks to, in one object. The constructor fills the
// record first and only then creates the dialog, which is given this object as its host and may
// call back into it.
struct League final : TDlgCsmCtIfHost {
    explicit League(int entrants) {
        rec.zkcsmct_seqid = "1~csm~0~16~own~2026~1";
        rec.zkcsmct_cttype = 16;
        rec.zkcsmct_name = QStringLiteral("阶段联赛");
        rec.zkcsmct_nowstage = 3;
        rec.zkcsmct_stgisactive = true;
        rec.zkcsmct_rndcount = 8;
        rec.zkcsmct_rrgslist.resize(1);
        for (int i = 0; i < entrants; ++i) {
            TKXZKCsmCntUserInfo e;
            e.csmctuser_id = QStringLiteral("u%1").arg(i);
            e.csmctuser_nick = QStringLiteral("棋手%1").arg(i);
            e.csmctuser_appwhich = QStringLiteral("0");
            // Spreads the scores over 0 to 100 without a random generator: i = 0, 1, 2, 3 gives 0,
            // 41, 82, 22. As 101 is prime, the values repeat only after 101 entrants.
            e.csmctuser_score = (i * 7919) % 101;
            rec.zkcsmct_usermap[e.csmctuser_id] = e;
        }
        // Pairs neighbours, so 2,000 entrants give 1,000 rows; with an odd number the last entrant
        // would get none.
        for (int t = 0; t + 1 < entrants; t += 2) {
            TKXZKCntUsVsTableInfo r;
            r.usvt_gmid = QStringLiteral("g%1").arg(t);
            // t is even, so the rows take rounds 1, 3, 5 and 7 in turn.
            r.usvt_ctrnd = 1 + t % 8;
            r.usvt_usnick_1 = QStringLiteral("棋手%1").arg(t);
            r.usvt_usnick_2 = QStringLiteral("棋手%1").arg(t + 1);
            r.usvt_gmstus = 5;
            rec.zkcsmct_hisvtlist.push_back(r);
        }
        dialog = newCsmCtIf(16, ctx, boxes, *this);
        dialog->show();
        // The first layout and paint happen here, before a benchmark starts its timed loop.
        QCoreApplication::processEvents();
    }
    TKXZKCsmCntEnv env() const override { return TKXZKCsmCntEnv{lang, rules, &self, {}, {}, {}, {}}; }
    // Hands out the address of the one record held here, which stays owned by this object; another
    // id gets null.
    TKXZKCsmCntClrInfo* record(const QString& id) override { return id == rec.zkcsmct_seqid ? &rec : nullptr; }
    // The requests from here on are refused or ignored, so the dialog can only display and nothing
    // changes the record between passes.
    bool doRgs(const QString&, qint32, QString&) override { return false; }
    bool doIjt(const QString&, const QString&, qint64, QString&) override { return false; }
    void buyMoney() override {}
    bool isManager() const override { return false; }
    bool sendPreDel(const QString&, const QString&) override { return false; }
    bool sendDestroy(const QString&) override { return false; }
    bool sendMngURgs(const QString&, qint32, const QStringList&) override { return false; }
    bool roomsOf(const QStringList&, QList<qint32>&) const override { return false; }
    bool sendRmDel(const QString&, const QList<qint32>&) override { return false; }
    bool sendNmOver(const QString&) override { return false; }
    bool selfInCtGaming(const QString&) const override { return false; }
    bool sendGmRdy(const QString&, bool) override { return false; }
    bool sendGmActv(const QString&, bool) override { return false; }
    bool sendMngVd(const QString&, qint32, const QList<qint32>&) override { return false; }
    bool sendSpcGtm(const QString&, const QString&) override { return false; }
    bool sendSpcDws(const QString&, qint32) override { return false; }
    QString errorText(qint32) const override { return {}; }
    // Returns a result without running the dialog, since a nested event loop would never end in an
    // unattended run.
    int showModal(QDialog&) override { return 2; }
    bool showRgsLmt(const TKXZKCsmCntClrInfo&, const TKXZKCsmCntRgsRstnInfo&) override { return false; }
    void dialogClosed(qint32) override {}

    // The order of these members matters. ctx is made from lang and so must follow it, and dialog
    // comes last so that it is destroyed first, while the record, context and boxes it was given
    // still exist.
    NoTexts lang;
    TKXZKContestDftRuleValues rules;
    TKXGoUserInfo self;
    QuietBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(lang);
    TKXZKCsmCntClrInfo rec;
    std::unique_ptr<TDlgCsmCtIfInterface> dialog;
};

void BM_OpenDialog(benchmark::State& state) {
    League league(int(state.range(0)));
    for (auto _ : state) {
        // The dialog was created with the league, so its construction is not in the time; each
        // pass hands over the same record again.
        league.dialog->to_ShowCntClrInfo(&league.rec);
        QCoreApplication::processEvents();
    }
}

void BM_TurnPages(benchmark::State& state) {
    League league(int(state.range(0)));
    // The pages get their contents before the timing starts, which leaves only the turning and
    // painting in the loop.
    league.dialog->to_ShowCntClrInfo(&league.rec);
    // The cast is unchecked: it relies on newCsmCtIf returning a dialog derived from
    // TDlgCsmCtIfPages for kind 16.
    auto* pages = static_cast<TDlgCsmCtIfPages*>(league.dialog.get());
    for (auto _ : state) {
        for (qint32 p = 0; p < pages->pageCount(); ++p) {
            pages->sel_Page(p);
            // repaint() paints at once. With update() the requests would be merged until the event
            // loop runs, and the pages in between would never be painted.
            pages->repaint();
        }
        QCoreApplication::processEvents();
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
}

// The iterations are fixed so that both sizes do the same number of passes, ten in each of the
// five repetitions.
BENCHMARK(BM_OpenDialog)->Apply(sizes)->Iterations(10);
BENCHMARK(BM_TurnPages)->Apply(sizes)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is kept, so the run can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Takes the same two constants as sizes(), so that the reporter looks for the sizes that were
    // really run.
    benchsupport::FlatnessReporter reporter(kSmall, kLarge, "entrants",
                                            "Processor time to show a kind-16 contest in its information dialog "
                                            "(BM_OpenDialog) and to turn through its pages (BM_TurnPages)");
    benchsupport::runInterleaved(argc, argv, reporter);
    return 0;
}
