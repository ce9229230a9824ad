// A stall built in code for the stall component, shop, clock and serving tests: the
// shared records reset, an empty "stall" scene, and helpers to add components and run.
#pragma once
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "game/register.h"
#include "game/stall/player_inventory.h"
#include "tests/game/tagged_template.h"

namespace lompat::testing {

struct StallWorld {
    Registry registry;
    PlatformServices platform;
    World world{platform.services()};
    PlayerInventory::Record& inv = world.record<InventoryRecord>();

    StallWorld() {
        registerGame(registry);
        world.loadSceneNow("stall", true);
    }
    // An awake object with component C (and set-up), plus any engine components first.
    template <class C, class... Before>
    C& make(const std::string& name = "Stall", const std::function<void(C&)>& set = nullptr) {
        Object& o = world.newObject(name);
        (o.add<Before>(), ...);
        C& c = o.add<C>();
        if (set) set(c);
        world.wake(o);
        return c;
    }
    // The stall component, past its start (the record loaded from the store).
    PlayerInventory& startedStall() {
        PlayerInventory& stall = make<PlayerInventory>();
        world.frame(0.02);
        return stall;
    }
    void run(double seconds, double dt = 0.02) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5); i < n; ++i) world.frame(dt);
    }
    PrefStore& prefs() { return world.prefs(); }
};

}  // namespace lompat::testing
