// The ad manager's steady frame with both networks live: a primary interstitial and
// rewarded ad loaded, the secondary network started with its interstitial and rewarded
// placements loaded, a banner up on each network and the reward-ready panel counting.
// It must not allocate; it fails when it does.
#include <benchmark/benchmark.h>

#include "alloc_hook.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/os.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "game/ads/admob_full_setting.h"
#include "game/register.h"

namespace {
using namespace lompat;

void BM_AdServingSteadyFrame(benchmark::State& state) {
    Registry registry;
    registerGame(registry);
    PlatformServices platform;
    World world{platform.services()};
    world.os().packageIdentifier = "com.lompat.game";
    Object& o = world.createObject("AdManager");
    auto& m = o.add<ADMOBFULLSETTING>();
    Object& ready = world.createObject("ReadyReward");
    m.PANEL_readyREWARD = ready.ref();
    m.AKTIFKAN_REWARD = true;
    for (int i = 0; i < 3; ++i) world.frame(1.0 / 60);

    auto& r = world.record<AdManagerRecord>();
    r.INTERNETSUDAHAKTIF = true;
    r.InterAdUnitID = "ca-app-pub-1/i";
    r.RewardAdUnitID = "ca-app-pub-1/r";
    r.BannerAdUnitID = "ca-app-pub-1/b";
    r.ADMOBinter = r.ADMOBreward = r.ADMOBbanner = r.UNITYADSbanner = r.UNITYADSinter = r.UNITYADSreward = true;
    r.size__NORMAL = r.posisi__CENTER = true;
    m.req_ADMOB_INTER();
    m.req_ADMOB_REWARD();
    m.REQ_BACKUP_ADS();
    for (int i = 0; i < 2; ++i) world.frame(1.0 / 60);
    m.KLIK_REQ_INTER();
    platform.ads().secondary().load(r._unityadsrewardAdUnitId);
    r.SHOW_Banner_BOTTOM = true;
    // Past the loads, the banners, the offline probe's 500 retries, the reward-ready
    // panel's first showing (60 s after the last offer) and a play-clock minute.
    for (int i = 0; i < 4000; ++i) world.frame(1.0 / 60);
    if (!r.admob_inter_isload || !r.unityads_inter_isreadytoshow || !r.unityads_reward_isready ||
        platform.ads().banners().size() != 2)
        state.SkipWithError("the networks are not both live");
    r.Debugtext.clear();
    Log::clear();

    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        world.frame(1.0 / 60);
        ++frames;
    }
    double perFrame = double(bench::allocations.load() - before) / double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("a steady frame allocates");
}
BENCHMARK(BM_AdServingSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
