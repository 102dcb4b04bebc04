// The group directory of 1,000 and 10,000 groups in the open group dialog,
// and the member tree of the group page for a group of 500 and 5,000
// members: one group's row changing (a member joined), the directory sorted
// by another column, and one member coming online and going offline. A row
// that changes must not make the views lay out every row again: the summary
// at the end gives the time at both sizes and their ratio. Each step
// includes the event loop's pass that paints the result. Goal: a sort of
// 10,000 groups within 50 ms (the sort reads each row's keys once, not at
// each comparison).

#include "ControlsTestSupport.h"
#include "bench/support/FlatnessReporter.h"
#include "tests/client/groups/FakeGroupHost.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace groupstest;

constexpr int kSmall = 1000;
constexpr int kLarge = 10000;
constexpr int kRepetitions = 5;
constexpr int kBranches = 8;

// A directory of groups groups, and the dialog shown on it.
struct FilledDirectory {
    FakeGroupHost host;
    AnsweringBoxes boxes;
    TKXUiContext ctx = controlstest::makeContext(host.lang);
    std::unique_ptr<TDlgZKUsGrpInfoOpe2> dialog;

    explicit FilledDirectory(int groups) {
        for (int i = 1; i <= groups; ++i) {
            KXUsGrp_GrpInfo g;
            g.zkgrp_id = 400 + i;
            g.zkgrp_name = QStringLiteral("棋友会%1").arg(i);
            g.zkgrp_usercount = (i * 37) % 500;
            g.zkgrp_imgidx = i % 3 + 1;
            g.zkgrp_chmplist = {{0, 31 + i % 4, i % 5}};
            const KXUsGrp_GrpInfo derived(g);
            host.dir.add_GroupInfo(&derived);
        }
        dialog = std::make_unique<TDlgZKUsGrpInfoOpe2>(ctx, boxes, host);
        dialog->show();
        QCoreApplication::processEvents();
    }
};

// A group of members members in kBranches branches, on the group page.
struct FilledGroup {
    FakeGroupHost host;
    TKXUiContext ctx = controlstest::makeContext(host.lang);
    std::unique_ptr<TFrameUsGrp> page;

    explicit FilledGroup(int members) {
        std::vector<KXUsGrp_GUnit> units(kBranches);
        std::vector<KXUsGrp_GUser> users(static_cast<size_t>(members));
        for (int b = 0; b < kBranches; ++b) {
            units[size_t(b)].gunit_id = b + 1;
            units[size_t(b)].gunit_name = QStringLiteral("分部%1").arg(b + 1);
            units[size_t(b)].gunit_level = b % 5 + 1;
        }
        for (int i = 0; i < members; ++i) {
            KXUsGrp_GUser& u = users[size_t(i)];
            u.guser_id = QStringLiteral("u%1").arg(i);
            u.guser_name = QStringLiteral("会员%1").arg(i);
            u.guser_gunit = i % (kBranches + 1);
            u.guser_type = 4;
            if (i % 3 == 0) host.online.insert(u.guser_id);
        }
        std::vector<const KXUsGrp_GUnit*> u;
        std::vector<const KXUsGrp_GUser*> m;
        for (const auto& x : units) u.push_back(&x);
        for (const auto& x : users) m.push_back(&x);
        page = std::make_unique<TFrameUsGrp>(ctx, host);
        page->resize(260, 600);
        page->zkgrp_RecGpSfInfo(12, QStringLiteral("星光"), "0", "", u, m);
        page->show();
        QCoreApplication::processEvents();
    }
};

// One group's member count changes and its row shows it.
void BM_DirectoryRow(benchmark::State& state) {
    FilledDirectory dir(int(state.range(0)));
    const qint32 gid = 400 + qint32(state.range(0)) / 2;
    KXUsGrp_GrpInfo changed(*dir.host.dir.get_GroupInfo(gid));
    for (auto _ : state) {
        ++changed.zkgrp_usercount;
        dir.host.dir.add_GroupInfo(&changed);
        dir.dialog->dirModel->updateGroup(gid);
        QCoreApplication::processEvents();
    }
}

// The directory sorted by another column, as a header click does it.
void BM_DirectorySort(benchmark::State& state) {
    FilledDirectory dir(int(state.range(0)));
    int column = TKXGrpDirModel::kId;
    for (auto _ : state) {
        column = column == TKXGrpDirModel::kId ? TKXGrpDirModel::kMembers : TKXGrpDirModel::kId;
        dir.dialog->dirProxy->sortBy(column);
        QCoreApplication::processEvents();
    }
}

// One member comes online and goes offline again: its row moves twice.
void BM_MemberOnline(benchmark::State& state) {
    FilledGroup grp(int(state.range(0)) / 2);
    const QString id = QStringLiteral("u%1").arg(state.range(0) / 4 + 1);
    grp.host.self.ustp_grp = 4;
    for (auto _ : state) {
        grp.host.online.insert(id);
        grp.host.group.InCome_GrpUser(id);
        grp.host.online.erase(id);
        grp.host.group.OutLeave_GrpUser(id);
        QCoreApplication::processEvents();
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_DirectoryRow)->Apply(sizes)->Iterations(200);
BENCHMARK(BM_DirectorySort)->Apply(sizes)->Iterations(10);
BENCHMARK(BM_MemberOnline)->Apply(sizes)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::FlatnessReporter reporter(kSmall, kLarge, "groups (members: half)",
                                            "Processor time for one directory row (BM_DirectoryRow), a directory "
                                            "sort (BM_DirectorySort) and one member online and offline "
                                            "(BM_MemberOnline, a group of half as many members)");
    benchsupport::runInterleaved(argc, argv, reporter);
    return 0;
}
