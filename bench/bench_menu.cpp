// A frame of the main menu as a player meets it on a day's first start, with the bundled
// settings pages read: the ad manager live with its banner, the running announcement, the
// day's calendar open under the quest board (whose cards read the minutes played every
// frame) and the picture dialog up. It must not allocate; it fails when it does.
#include <benchmark/benchmark.h>

#include "alloc_hook.h"
#include "app_content.h"
#include "app/app.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/scene_io/scene_file.h"
#include "game/ads/ad_manager_record.h"

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    app.http().serveBundled(app.pagesDir(), lompat::httpLimitsFrom(app.settings()).maxBody);
    app.prefs().setInt("npaValue", 0);
    app.prefs().setFloat("menit_bermain", 12);
    app.start("mainmenu");
    lompat::World& world = app.world();
    for (int i = 0; i < 30; ++i) app.frame(1.0 / 60);
    const lompat::Template* board = app.scenes().findTemplate("QuestBoard", nullptr);
    if (!board) return state.SkipWithError("no quest board template");
    world.spawn(*board, {0, 0, 0}, lompat::quatIdentity());
    for (int i = 0; i < 600; ++i) app.frame(1.0 / 60);
    // The first start's banner request comes before the networks are up; ask again, as
    // the menu's banner toggle does when the menu is entered once more.
    auto& ads = world.record<lompat::AdManagerRecord>();
    ads.size__NORMAL = ads.posisi__CENTER = ads.SHOW_Banner_BOTTOM = true;
    // Past the pages, the network start, the picture and a play-clock minute.
    for (int i = 0; i < 4000; ++i) app.frame(1.0 / 60);
    if (!world.find("DailyCalendar") || !world.find("QuestBoard"))
        return state.SkipWithError("the calendar or the quest board is not open");
    lompat::Object* dialog = world.find("AdManager/DialogCanvas/Panel_Dialog_Gambar");
    if (!dialog || !dialog->activeInHierarchy()) return state.SkipWithError("the picture dialog is not up");
    if (!world.record<lompat::AdManagerRecord>().INTERNETSUDAHAKTIF || app.ads().banners().empty())
        return state.SkipWithError("the ad manager is not live");
    lompat::Log::clear();

    long long frames = 0;
    bench::timeSteadyFrames(state, frames, [&] {
        app.frame(1.0 / 60);
        ++frames;
    });
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
