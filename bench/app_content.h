// Loading the shipped content into an app for a benchmark that plays a scene.
#pragma once
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/app.h"

namespace bench {

// False, with the benchmark skipped and the first problem named, when the content does not load.
inline bool loadContent(lompat::App& app, benchmark::State& state) {
    std::vector<std::string> errors;
    if (app.load(errors)) return true;
    state.SkipWithError(errors.empty() ? "content did not load" : errors.front().c_str());
    return false;
}

}  // namespace bench
