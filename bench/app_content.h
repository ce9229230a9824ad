// Loading the shipped content into an app for a benchmark that plays a scene.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/scene_io/scene_file.h"

namespace bench {

// False, with the benchmark skipped and the first problem named, when the content does not load.
inline bool loadContent(lompat::App& app, benchmark::State& state) {
    std::vector<std::string> errors;
    if (app.load(errors)) return true;
    state.SkipWithError(errors.empty() ? "content did not load" : errors.front().c_str());
    return false;
}

// The stall with its spawners off, past 7:00 (when customers are sent home), and a crowd
// of 16 buyers walking in from the street and 20 passers-by along it. False (skipped) when
// a template is missing.
inline bool stallWithCrowd(lompat::App& app, benchmark::State& state, const std::function<void()>& frame) {
    app.prefs().setInt("MEJALEVELBERAPA", 4);  // room for 16 buyers
    app.start("stall");
    lompat::World& world = app.world();
    for (const char* spawner : {"BuyerSpawner", "WalkerSpawner"}) world.find(spawner)->setActive(false);
    for (int i = 0; i < 60; ++i) frame();
    const std::string scene = "stall";
    auto spawn = [&](const std::string& name, lompat::Vec3 at) {
        const lompat::Template* t = app.scenes().findTemplate(name, &scene);
        if (t) world.spawn(*t, at, lompat::quatIdentity());
        return t != nullptr;
    };
    for (int i = 0; i < 16; ++i)
        if (!spawn("Pembeli" + std::to_string(i % 5 + 1), {(i % 2 ? 1.2f : -1.2f), 0.9f, -12.f + 1.5f * static_cast<float>(i / 2)}))
            return state.SkipWithError("no buyer template"), false;
    for (int i = 0; i < 20; ++i)
        if (!spawn("Pejalan" + std::to_string(i % 5 + 1), {-28.f + 1.2f * static_cast<float>(i), 0.9f, -12.f + (i % 2 ? 1.f : -1.f)}))
            return state.SkipWithError("no passer-by template"), false;
    for (int i = 0; i < 60; ++i) frame();
    return true;
}

}  // namespace bench
