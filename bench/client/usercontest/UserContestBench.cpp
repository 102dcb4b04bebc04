// A user-created contest of 200 (or 2,000) entrants with 11 rounds played:
// the 12th round's pairings installed, its games opened and their user
// order rebuilt; and an entrant list of a side built and sorted the way the
// exports lay it out. Both must stay linear in the number of entrants: the
// complexity report gives the fit.

#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The round to be installed; the contest's history holds the rounds before it, 1 to 11.
constexpr int kRounds = 12;

class NoTexts final : public platform::LanguageTexts {
public:
    QString text(const QString&) const override { return {}; }
};

// A contest as it stands just before round 12, with the environment that the operations on it
// need.
struct Contest {
    explicit Contest(int entrants) {
        rec.zkcsmct_cttype = 15;
        rec.zkcsmct_nowstage = 3;
        rec.zkcsmct_stgisactive = true;
        for (int i = 0; i < entrants; ++i) {
            TKXZKCsmCntUserInfo e;
            e.csmctuser_id = QStringLiteral("u%1").arg(i);
            e.csmctuser_nick = QStringLiteral("棋手%1").arg(i);
            // Alternates between 1 and 2, so an even number of entrants falls into two equal
            // sides.
            e.csmctuser_appwhich = QString::number(1 + i % 2);
            e.csmctuser_score = (i * 7919) % 101;
            e.csmctuser_seqnum = i + 1;
            rec.add_OneRgsUsInfo(&e);
        }
        // At 2,000 entrants each round adds 1,000 rows, so the history reaches 11,000. Work that
        // scanned it for each entrant would show up in the fit.
        for (int round = 1; round < kRounds; ++round) {
            const auto rows = pairings(round, entrants);
            rec.zkcsmct_hisvtlist.insert(rec.zkcsmct_hisvtlist.end(), rows.begin(), rows.end());
        }
        rec.zkcsmct_nowround = kRounds - 1;
    }
    static std::vector<TKXZKCntUsVsTableInfo> pairings(int round, int entrants) {
        std::vector<TKXZKCntUsVsTableInfo> rows;
        for (int t = 0; t + 1 < entrants; t += 2) {
            TKXZKCntUsVsTableInfo r;
            r.usvt_gmid = QStringLiteral("5~c~%1~%2").arg(round).arg(t / 2 + 1);
            r.usvt_ctrnd = round;
            r.usvt_usid_1 = QStringLiteral("u%1").arg(t);
            // The opponent shifts with the round and wraps at the end. In round 12 with 200
            // entrants, u0 meets u13 and u188 meets u1, as 201 % 200 = 1; there each entrant has
            // exactly one game.
            r.usvt_usid_2 = QStringLiteral("u%1").arg((t + 1 + round) % entrants);
            rows.push_back(r);
        }
        return rows;
    }
    NoTexts lang;
    TKXZKContestDftRuleValues rules;
    TKXGoUserInfo self;
    // Built from lang, rules and self, and so declared after them.
    TKXZKCsmCntEnv env{lang, rules, &self, {}, {}, {}, {}};
    TKXZKCsmCntClrInfo rec;
};

void PairARound(benchmark::State& state) {
    const int entrants = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Installing a round changes the record, so each pass needs a contest still at round 11.
        // Making it is untimed, but its destruction at the end of the pass falls within the time.
        Contest c(entrants);
        const auto rows = Contest::pairings(kRounds, entrants);
        QStringList games;
        for (const auto& r : rows) games << r.usvt_gmid;
        state.ResumeTiming();
        TKXZKCsmCntClrOpe ope(c.rec, c.env);
        // The order counts: the rows must be installed before their games can be opened by id, and
        // the user order is rebuilt from the result.
        ope.upd_NowVtbList_NextRnd(rows);
        ope.upd_LstVtInfo(4, games);
        ope.reset_UsGmOrderData();
        benchmark::DoNotOptimize(c.rec.zkcsmct_usgmvtlist);
    }
    state.SetComplexityN(entrants);
}

void SideListSorted(benchmark::State& state) {
    const int entrants = int(state.range(0));
    Contest c(entrants);
    c.rec.zkcsmct_cttype = 12;
    TKXZKCsmCntClrOpe ope(c.rec, c.env);
    for (auto _ : state) {
        // A list of its own for each pass, so the sort starts from the same order each time and
        // not from a sorted one.
        auto side = ope.get_RgsUsLst(1);
        // A negative comparison puts l first; entrants that compare equal keep the order they had
        // in the side list.
        std::stable_sort(side.begin(), side.end(),
                         [&](auto* l, auto* r) { return TKXZKCsmUsSort_Compare(l, r, &c.self) < 0; });
        benchmark::DoNotOptimize(side.data());
    }
    state.SetComplexityN(entrants);
}

}  // namespace

// The fit uses the N set by SetComplexityN. The second benchmark is fitted to n log n because it
// contains a comparison sort.
BENCHMARK(PairARound)->Arg(200)->Arg(2000)->Complexity(benchmark::oN);
BENCHMARK(SideListSorted)->Arg(200)->Arg(2000)->Complexity(benchmark::oNLogN);
