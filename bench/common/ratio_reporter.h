// ratio_reporter.h: a console reporter that keeps each benchmark's processor time per
// iteration (steadier than wall time on a shared machine; with repetitions, the median),
// so that a program can print its results as ratios to a floor measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || median)
                ns_[r.run_name.str()] =
                    r.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
    }

    // Nanoseconds per iteration of a benchmark that ran, else null.
    const double* nanoseconds(const std::string& name) const {
        const auto it = ns_.find(name);
        return it == ns_.end() ? nullptr : &it->second;
    }

    // Every benchmark as a ratio to the floor, one line each.
    void printRatiosTo(const std::string& floor, const char* what) const {
        const double* f = nanoseconds(floor);
        if (!f) return;
        std::printf("\nRatio to the floor (%s, %.1f us):\n", what, *f / 1e3);
        for (const auto& [name, ns] : ns_) std::printf("  %-34s %8.2f x\n", name.c_str(), ns / *f);
    }

private:
    std::map<std::string, double> ns_;
};

// Runs the benchmarks of this program through a RatioReporter and hands it to report.
template <class Report>
int runWithRatios(int argc, char** argv, Report report) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}
