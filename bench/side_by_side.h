// Two runs timed block by block in one benchmark, one after the other in each iteration,
// so that both see the same machine: their mean and quickest block times (the quickest
// are steadier on a busy machine) and the ratios of the first to the second as counters.
#pragma once
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

class SideBySide {
public:
    // Seconds of one block of each.
    void add(double first, double second) {
        first_ += first;
        second_ += second;
        firstBest_ = std::min(firstBest_, first);
        secondBest_ = std::min(secondBest_, second);
    }
    // NAME_us and best_NAME_us of each, ratio and best_ratio.
    void report(benchmark::State& state, const std::string& first, const std::string& second) const {
        const double n = static_cast<double>(state.iterations());
        state.counters[first + "_us"] = first_ / n * 1e6;
        state.counters[second + "_us"] = second_ / n * 1e6;
        state.counters["ratio"] = first_ / second_;
        state.counters["best_" + first + "_us"] = firstBest_ * 1e6;
        state.counters["best_" + second + "_us"] = secondBest_ * 1e6;
        state.counters["best_ratio"] = firstBest_ / secondBest_;
    }

private:
    double first_ = 0, second_ = 0, firstBest_ = 1e9, secondBest_ = 1e9;
};

}  // namespace bench
