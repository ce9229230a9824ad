// The ad manager's prompts as the player meets them in the real content: each is drawn on
// top of the scene it comes into, every one of its controls can be pressed where it is
// drawn, and once answered it leaves the scene's own controls free again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "game/ads/admob_full_setting.h"
#include "game/input/touch_sticks.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::expectEveryControlReachable;

struct PromptRun {
    App app{AppOptions{}};
    explicit PromptRun(int npaValue) {
        std::vector<std::string> errors;
        EXPECT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
        app.prefs().setInt("npaValue", npaValue);
        app.start("mainmenu");
        app.frame(1.0 / 60);
    }
    World& world() { return app.world(); }
    ADMOBFULLSETTING& manager() { return *world().find("AdManager")->get<ADMOBFULLSETTING>(); }
    Object& spawn(const Template* t) {
        EXPECT_NE(t, nullptr);
        Object& o = world().spawn(*t, {}, {});
        app.frame(1.0 / 60);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.frame(1.0 / 60);
    }
};

TEST(DialogPanels, TheMainMenusPromptsCanBeAnsweredWhereTheyAreDrawn) {
    PromptRun run(1);
    World& w = run.world();
    Object* consent = w.findWithTag("ConsentQuestion");
    ASSERT_NE(consent, nullptr);  // a first start asks
    expectEveryControlReachable(w, *consent);
    // Prompts that come together lie in a fixed order (consent on top, then the internet
    // notice, the rating question, the picture dialog): each is checked once those above
    // it are answered.
    w.find("PanelGdpr/Backdrop/Window/Yes")->get<Button>()->click();
    run.frames(1);
    ASSERT_EQ(w.findWithTag("ConsentQuestion"), nullptr);

    for (const Template* t : {run.manager().PANELRATEUS, run.manager().internetnotif}) {
        Object& prompt = run.spawn(t);
        SCOPED_TRACE(prompt.name());
        expectEveryControlReachable(w, prompt);
        w.destroy(prompt);
        run.frames(1);
    }

    Object* dialog = run.manager().Panel_Dialog_Gambar.get();
    ASSERT_NE(dialog, nullptr);
    dialog->setActive(true);
    expectEveryControlReachable(w, *dialog);
}

// The rating question comes into whichever scene is the third load, so it must be
// answerable there, drawn over the scene's own panels; once answered the scene's controls
// are free again.
TEST(DialogPanels, TheRatingQuestionInEveryScene) {
    for (const char* scene : {"level1", "level2", "level3", "stall", "levelselect", "skillshop", "arena"}) {
        SCOPED_TRACE(scene);
        PromptRun run(0);
        World& w = run.world();
        w.loadScene(scene);
        run.frames(2);
        Object& question = run.spawn(run.manager().PANELRATEUS);
        expectEveryControlReachable(w, question);
        Object* later = w.find("PanelRateUs/Backdrop/Window/Later");
        ASSERT_NE(later, nullptr);
        later->get<Button>()->click();
        run.frames(1);
        EXPECT_EQ(w.findWithTag("RatingQuestion"), nullptr);
        if (Object* cover = w.find("Canvas/Item5/Cover")) cover->setActive(false);  // the shop's locked item
        Object* canvas = w.find("Canvas");
        ASSERT_NE(canvas, nullptr);
        expectEveryControlReachable(w, *canvas);
    }
}

}  // namespace
}  // namespace lompat
