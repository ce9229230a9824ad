// Shared records and the console belong to one app run: two runs in one process, side by
// side or one after the other, never see each other's values or lines.
#include "app/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_manager_record.h"
#include "game/platformer/key_hint_record.h"
#include "game/stall/inventory_record.h"

namespace lompat {
namespace {

// An app run in an empty scene: the records, no content.
struct AppRun {
    App app{AppOptions{}};
    AppRun() { app.start("mainmenu", true); }
    World& world() { return app.world(); }
    // A shared field as scenarios reach it, through the registry.
    bool touchSeen() {
        const SharedField* f = app.registry().sharedField("keyHint.touchSeen");
        return *static_cast<bool*>(f->address(world().records()));
    }
};

TEST(AppRecords, TwoRunsSideBySideHaveARecordEach) {
    AppRun first;
    first.world().record<AdManagerRecord>().SHOW_INTER = true;
    first.world().record<KeyHintRecord>().touchSeen = true;
    first.world().record<InventoryRecord>().UANG = 500;
    AppRun second;
    EXPECT_FALSE(second.world().record<AdManagerRecord>().SHOW_INTER);
    EXPECT_FALSE(second.touchSeen());
    EXPECT_EQ(second.world().record<InventoryRecord>().UANG, 0);
    second.world().record<KeyHintRecord>().touchSeen = false;
    EXPECT_TRUE(first.touchSeen());
    EXPECT_TRUE(first.world().record<AdManagerRecord>().SHOW_INTER);
    EXPECT_EQ(first.world().record<InventoryRecord>().UANG, 500);
}

TEST(AppRecords, ARunAfterAnotherStartsFresh) {
    {
        AppRun first;
        first.world().record<AdManagerRecord>().SHOW_INTER = true;
        first.world().record<KeyHintRecord>().touchSeen = true;
    }
    AppRun second;
    EXPECT_FALSE(second.world().record<AdManagerRecord>().SHOW_INTER);
    EXPECT_FALSE(second.touchSeen());
}

TEST(AppRecords, ARestartStartsFreshButReadsWhatWasStored) {
    AppRun run;
    run.world().record<KeyHintRecord>().touchSeen = true;
    run.world().record<InventoryRecord>().UANG = 70;
    run.world().prefs().setInt("UANG", 70);
    run.app.restart();
    run.app.start("mainmenu", true);
    EXPECT_FALSE(run.touchSeen());
    EXPECT_EQ(run.world().record<InventoryRecord>().UANG, 70);  // a stored field, read at the start
}

bool logged(App& app, const std::string& line) {
    const auto& lines = app.log().all();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AppConsole, EachRunWritesItsOwnConsole) {
    auto first = std::make_unique<AppRun>();
    Log::line("first run");
    AppRun second;
    Log::line("second run");
    EXPECT_TRUE(logged(first->app, "first run"));
    EXPECT_FALSE(logged(first->app, "second run"));
    EXPECT_TRUE(logged(second.app, "second run"));
    EXPECT_FALSE(logged(second.app, "first run"));
    // The older run ends first: the newer one's console stays the one written to.
    first.reset();
    Log::line("after the first");
    EXPECT_TRUE(logged(second.app, "after the first"));
}

TEST(AppConsole, ARestartStartsAnEmptyConsole) {
    AppRun run;
    Log::line("before the restart");
    run.app.restart();
    EXPECT_FALSE(logged(run.app, "before the restart"));
}

}  // namespace
}  // namespace lompat
