// Reading a settings page: extracting, splitting and applying a 200-line page, for the
// dialog page and the main page. Target: at most 50 microseconds each. The heap a page at
// the body cap made of nothing but line breaks takes while it is read and kept: at most
// eight times the cap. And the ad manager's steady frame, which must not allocate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "alloc_hook.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "game/ads/admob_full_setting.h"
#include "game/register.h"

namespace {
using namespace lompat;

// A page as a host serves it: HTML around the markers, 200 plausible lines between them.
std::string page200(bool dialog) {
    std::string p = "<!DOCTYPE html><html><head><title>settings</title></head><body><div class=\"post\"><pre>\n";
    for (int i = 0; i < 200; ++i) {
        std::string line;
        if (i == 0) line = "#AWAL_CODE_HTML webaktif";
        else if (dialog && i == 1) line = "com.copycat.one,com.copycat.two,com.copycat.three";
        else if (dialog && i == 3) line = "hybrid_hpk_adrequest=true";
        else if (dialog && i == 7) line = "hybrid_nativebanner=true aktifkan_banner_unityads=true";
        else if (dialog && i == 72) line = "detik_interval_inter=true";
        else if (dialog && i == 73) line = "45";
        else if (dialog && i == 155) line = "iklantext=true";
        else if (!dialog && i >= 12 && i <= 72) line = "ca-app-pub-1111111111111111/10000000" + std::to_string(i);
        else line = "setting line " + std::to_string(i) + " https://lompatgames.example/item/" + std::to_string(i);
        p.append(line).append("\r\n");
    }
    p.append("#AKHIR_CODE_HTML\n</pre></div><div class=\"footer\">footer</div></body></html>\n");
    return p;
}

struct Manager {
    Registry registry;
    PlatformServices platform;
    World world{platform.services()};
    ADMOBFULLSETTING* m;
    Manager() {
        registerGame(registry);
        world.os().packageIdentifier = "com.lompat.game";
        m = &world.createObject("AdManager").add<ADMOBFULLSETTING>();
    }
};

template <bool Dialog>
void BM_ReadPage200(benchmark::State& state) {
    Manager f;
    const std::string body = page200(Dialog);
    auto read = [&] {
        bool valid = Dialog ? f.m->takeDialogPage(body) : f.m->takeMainPage(body);
        benchmark::DoNotOptimize(valid);
        f.world.record<AdManagerRecord>().Debugtext.clear();  // the frame step trims it in the game
    };
    read();  // the lists take their shape once
    long long before = bench::allocations.load();
    long long reads = 0;
    for (auto _ : state) {
        read();
        ++reads;
        if ((reads & 1023) == 0) Log::clear();  // the main page writes one console line a read
    }
    state.counters["allocs_per_read"] = double(bench::allocations.load() - before) / double(reads ? reads : 1);
    state.counters["lines"] = double(Dialog ? f.m->STRINGSETTING_dialog->size() : f.m->STRINGSETTING->size());
    Log::clear();
}

// A page at the body cap of line breaks only (after a first line that makes it valid, so
// the record takes its lines too): the heap it takes at its peak, over the cap. The body
// is handed over as a routine hands over a finished request's body.
template <bool Dialog>
void BM_PageOfLineBreaksAtTheCap(benchmark::State& state) {
    const std::size_t cap = HttpLimits{}.maxBody;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Manager f;
        std::string body(cap, '\n');
        body.replace(0, 8, "webaktif");
        bench::resetPeak();
        const long long before = bench::liveBytes.load();
        state.ResumeTiming();
        bool valid = Dialog ? f.m->takeDialogPage(std::move(body)) : f.m->takeMainPage(std::move(body));
        benchmark::DoNotOptimize(valid);
        state.PauseTiming();
        // The body handed in counts as taken: it was live before the read began.
        worst = std::max(worst, double(bench::peakBytes.load() - before + static_cast<long long>(cap)) / double(cap));
        const auto& lines = Dialog ? f.m->STRINGSETTING_dialog : f.m->STRINGSETTING;
        if (!valid || lines->size() != cap - 7 || (Dialog ? f.world.record<AdManagerRecord>().STRINGSETTING_dialogstatic
                                                          : f.world.record<AdManagerRecord>().STRINGSETTINGstatic) != lines)
            state.SkipWithError("the page was not read as one shared list");
        f.world.record<AdManagerRecord>().Debugtext.clear();
        Log::clear();
        state.ResumeTiming();
    }
    state.counters["peak_heap_over_cap"] = worst;
    if (worst > 8) state.SkipWithError("a page at the cap takes more than eight times the cap");
}

// The ad manager's frame step once the chain has run: counters, play clock, the stored
// play seconds. A steady frame allocates nothing.
void BM_AdManagerSteadyFrame(benchmark::State& state) {
    Manager f;
    f.world.record<AdManagerRecord>().INTERNETSUDAHAKTIF = true;
    f.m->AKTIFKAN_REWARD = true;
    // Past the start, the first stores and the offline probe's 500 retries.
    for (int i = 0; i < 700; ++i) f.world.frame(1.0 / 60);
    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        f.world.frame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations.load() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_AdManagerSteadyFrame);

BENCHMARK_TEMPLATE(BM_ReadPage200, true)->Name("BM_DialogPage200")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadPage200, false)->Name("BM_MainPage200")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PageOfLineBreaksAtTheCap, true)->Name("BM_DialogPageOfLineBreaksAtTheCap")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PageOfLineBreaksAtTheCap, false)->Name("BM_MainPageOfLineBreaksAtTheCap")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
