#pragma once

// The console report, then per benchmark the processor time per iteration
// at two sizes (median and spread of the repetitions) and the ratio, large
// over small, of the medians and of the minima. On a shared machine other
// work only ever adds time, so the minima are the steadier figure. The
// goal of such a benchmark is a flat ratio: the cost of one step does not
// grow with the size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

class FlatnessReporter : public benchmark::ConsoleReporter {
public:
    // small and large: the two sizes as benchmark arguments; what: what a
    // size counts ("users"); heading: what the times are.
    FlatnessReporter(int small, int large, std::string what, std::string heading)
        : small_(std::to_string(small)),
          large_(std::to_string(large)),
          what_(std::move(what)),
          heading_(std::move(heading)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const double seconds = run.cpu_accumulated_time / double(run.iterations);
            times_[run.run_name.function_name][run.run_name.args].push_back(seconds * 1e6);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%s, median of the repetitions [min-max], in microseconds:\n", heading_.c_str());
        for (auto& [name, bySize] : times_) {
            if (!bySize.count(small_) || !bySize.count(large_)) continue;
            std::vector<double>& a = bySize[small_];
            std::vector<double>& b = bySize[large_];
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            std::printf("%-22s %6s %s %6.2f [%.2f-%.2f]   %6s %s %6.2f [%.2f-%.2f]   ratio %.2f (minima %.2f)\n",
                        name.c_str(), small_.c_str(), what_.c_str(), median(a), a.front(), a.back(), large_.c_str(),
                        what_.c_str(), median(b), b.front(), b.back(), median(b) / median(a), b.front() / a.front());
        }
        reportMore();
    }

protected:
    // Times per iteration in microseconds, by benchmark and by size.
    using Times = std::map<std::string, std::map<std::string, std::vector<double>>>;

    // Further lines after the ratios.
    virtual void reportMore() {}
    Times& times() { return times_; }

    // The median of sorted values.
    static double median(const std::vector<double>& values) {
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

private:
    const std::string small_, large_, what_, heading_;
    Times times_;
};

// Runs the registered benchmarks into reporter, the repetitions of the
// sizes interleaved (so that a busy spell of the machine falls on both
// alike) unless the command line says otherwise.
inline void runInterleaved(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

}  // namespace benchsupport
