#pragma once

// The console report of a benchmark run at a small and a large size, then,
// per benchmark, the processor time per iteration at both sizes (median and
// spread of the repetitions) and the ratio, large over small, of the medians
// and of the minima. On a shared machine other work only ever adds time, so
// the minima are the steadier figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

class FlatnessReporter : public benchmark::ConsoleReporter {
public:
    // small and large: the size arguments; what: the unit of a sample, unitNote: what one iteration is.
    FlatnessReporter(int small, int large, std::string what, std::string unitNote)
        : small_(small), large_(large), what_(std::move(what)), unitNote_(std::move(unitNote)) {}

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
        std::printf("\nProcessor time %s, median of the repetitions [min-max], in microseconds:\n",
                    unitNote_.c_str());
        const std::string small = std::to_string(small_), large = std::to_string(large_);
        for (auto& [name, bySize] : times_) {
            if (!bySize.count(small) || !bySize.count(large)) continue;
            std::vector<double>& a = bySize[small];
            std::vector<double>& b = bySize[large];
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            std::printf("%-22s %6s %s %6.2f [%.2f-%.2f]   %6s %s %6.2f [%.2f-%.2f]   ratio %.2f"
                        " (minima %.2f)\n",
                        name.c_str(), small.c_str(), what_.c_str(), median(a), a.front(), a.back(), large.c_str(),
                        what_.c_str(), median(b), b.front(), b.back(), median(b) / median(a),
                        b.front() / a.front());
        }
        finalizeMore();
    }

protected:
    // Further lines after the ratios.
    virtual void finalizeMore() {}

    // The median of sorted values.
    static double median(const std::vector<double>& values) {
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> times_;

private:
    int small_, large_;
    std::string what_, unitNote_;
};

}  // namespace benchsupport
