// Start-up: process start to the first frame, as a player and QA meet it. Each benchmark
// spawns the lompat beside it (this build's, optimised) and times the whole process; the
// figure is the fastest of the runs, since the machine is shared and only a busy machine
// makes a run slower. The process also quits and saves after its one frame, so the
// figure is an upper bound of the time to the first frame.
//
// Goals: 20 ms for `play` of the shipped content (`headless_play_ms`) and for a one-line
// scenario run (`scenario_run_ms`), and at most 2 µs more for each object added to the
// content (`*_us_per_object`: the content copied with every scene's objects ten times over;
// play reads only the scene it starts in, so `play_us_per_first_scene_object` is its cost
// for each object added there).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kRuns = 40;

fs::path lompatBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "lompat"; }

// A scratch folder of this process, removed at exit.
const fs::path& scratch() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("lompat-bench-startup-" + std::to_string(::getpid()));
        Folder() {
            fs::create_directories(path);
            std::ofstream(path / "one.scn") << "step 1\n";
        }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

// Seconds the process took, or a negative number when it did not exit with 0.
double timeRun(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0;
    if (spawned) waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    posix_spawn_file_actions_destroy(&files);
    return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// The fastest of kRuns, in seconds; negative when a run failed.
double fastest(const std::vector<std::string>& args) {
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        const double t = timeRun(args);
        if (t < 0) return t;
        best = std::min(best, t);
    }
    return best;
}

std::vector<std::string> playArgs(const fs::path& content) {
    // One frame (a sixtieth of a second), back to back, without a window, on a fresh store.
    const fs::path store = scratch() / "store.json";
    fs::remove(store);
    return {lompatBinary().string(), "--content", content.string(), "play", "--headless", "--fast", "--seconds", "0.001",
            "--prefs", store.string()};
}

std::vector<std::string> runArgs(const fs::path& content) {
    return {lompatBinary().string(), "--content", content.string(), "run", (scratch() / "one.scn").string()};
}

int countObjects(const json& objects) {
    int n = 0;
    for (const json& o : objects) n += 1 + (o.contains("children") ? countObjects(o["children"]) : 0);
    return n;
}

// The shipped content with each scene's root objects `times` over (the copies renamed and
// inactive, so they are read, checked and built but change no behaviour).
struct Added {
    int all = 0;
    int firstScene = 0;  // in the scene play starts in
};
Added copyContent(const fs::path& to, int times) {
    const fs::path from = LOMPAT_CONTENT_DIR;
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    Added added;
    json build;
    std::ifstream(to / "build.json") >> build;
    const std::string first = build["scenes"][0].get<std::string>();
    for (const auto& entry : fs::directory_iterator(to / "scenes")) {
        json scene;
        std::ifstream(entry.path()) >> scene;
        json& objects = scene["objects"];
        const json originals = objects;
        for (int k = 1; k < times; ++k)
            for (json copy : originals) {
                copy["name"] = copy["name"].get<std::string>() + "Copy" + std::to_string(k);
                copy["active"] = false;
                objects.push_back(std::move(copy));
            }
        const int more = countObjects(objects) - countObjects(originals);
        added.all += more;
        if (entry.path().stem() == first) added.firstScene = more;
        std::ofstream(entry.path()) << scene.dump(1);
    }
    return added;
}

void report(benchmark::State& state, const char* name, double seconds) {
    if (seconds < 0) return state.SkipWithError("lompat did not exit with 0");
    state.counters[name] = seconds * 1000;
    state.counters["goal_ms"] = 20;
}

void BM_StartupHeadlessPlay(benchmark::State& state) {
    for (auto _ : state) report(state, "headless_play_ms", fastest(playArgs(LOMPAT_CONTENT_DIR)));
}
BENCHMARK(BM_StartupHeadlessPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartupScenarioRun(benchmark::State& state) {
    for (auto _ : state) report(state, "scenario_run_ms", fastest(runArgs(LOMPAT_CONTENT_DIR)));
}
BENCHMARK(BM_StartupScenarioRun)->Iterations(1)->Unit(benchmark::kMillisecond);

// The slope over ten times the objects: what each added object costs play and a run.
void BM_StartupPerObject(benchmark::State& state) {
    const fs::path big = scratch() / "content10x";
    const Added added = copyContent(big, 10);
    for (auto _ : state) {
        const double play = fastest(playArgs(LOMPAT_CONTENT_DIR)), playBig = fastest(playArgs(big));
        const double run = fastest(runArgs(LOMPAT_CONTENT_DIR)), runBig = fastest(runArgs(big));
        if (play < 0 || playBig < 0 || run < 0 || runBig < 0) return state.SkipWithError("lompat did not exit with 0");
        state.counters["objects_added"] = added.all;
        state.counters["play_10x_ms"] = playBig * 1000;
        state.counters["run_10x_ms"] = runBig * 1000;
        state.counters["play_us_per_object"] = (playBig - play) * 1e6 / added.all;
        state.counters["run_us_per_object"] = (runBig - run) * 1e6 / added.all;
        // Play reads only its first scene: what each object added there costs.
        state.counters["play_us_per_first_scene_object"] = (playBig - play) * 1e6 / added.firstScene;
        state.counters["goal_us"] = 2;
    }
}
BENCHMARK(BM_StartupPerObject)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
