// The reward screens as a player meets them: the menu's right column, the daily calendar
// the first start of a day opens, the quest board and the gifts. Every control can be
// pressed where it is drawn, nothing lies on top of another, and all stays clear of the
// banner at the bottom of the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/scene_io/scene_file.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::expectEveryControlReachable;

using testing::kStandardBottomBanner;
using testing::overlaps;

Rect rectOf(World& w, const std::string& path) {
    Object* o = w.find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->get<RectTransform>()->screenRect() : Rect{};
}

// The children of `parent` named in `names` lie inside it, apart from each other and clear
// of the banner.
void expectLaidOut(World& w, const std::string& parent, const std::vector<std::string>& names) {
    const Rect outer = rectOf(w, parent);
    EXPECT_FALSE(overlaps(outer, kStandardBottomBanner)) << parent << " covers the banner";
    const Rect screen = Canvas::screenRect();
    EXPECT_TRUE(screen.contains(outer.min()) && screen.contains(outer.max())) << parent;
    std::vector<Rect> rects;
    for (const std::string& n : names) {
        const Rect r = rectOf(w, parent + "/" + n);
        EXPECT_TRUE(outer.contains(r.min()) && outer.contains(r.max())) << n << " outside " << parent;
        for (std::size_t k = 0; k < rects.size(); ++k) EXPECT_FALSE(overlaps(r, rects[k])) << n << " on " << names[k];
        rects.push_back(r);
    }
}

struct MenuApp {
    App app{AppOptions{}};
    World* w = nullptr;
    MenuApp() {
        std::vector<std::string> errors;
        EXPECT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
        // Consent was answered in an earlier run: its question would cover the menu (the
        // prompts' own check is in tests/game/ads/dialog_panels_test.cpp).
        app.prefs().setInt("npaValue", 0);
        app.start("mainmenu");
        app.frame(1.0 / 60);
        w = &app.world();
    }
    Object& spawn(const char* name) {
        const Template* t = app.scenes().findTemplate(name, nullptr);
        EXPECT_NE(t, nullptr) << name;
        Object& o = w->spawn(*t, {0, 0, 0}, Quat{1, 0, 0, 0});
        app.frame(1.0 / 60);
        return o;
    }
};

TEST(RewardScreens, TheRightColumnSitsInItsPlaceAndLeavesTheMenuFree) {
    MenuApp m;
    World& w = *m.w;
    Object* calendar = w.find("DailyCalendar");
    ASSERT_NE(calendar, nullptr) << "a fresh store's first start of the day opens the calendar";
    w.destroy(*calendar);
    m.app.frame(1.0 / 60);
    // The right column: x 1080 to 1265, y 90 to 260 from the top.
    const Rect column{1080, 720 - 260, 185, 170};
    for (const char* b : {"Canvas/Daily", "Canvas/Quests", "Canvas/WatchAd"}) {
        const Rect r = rectOf(w, b);
        EXPECT_TRUE(column.contains(r.min()) && column.contains(r.max())) << b;
        for (Object* other : testing::controlsUnder<Button>(*w.find("Canvas")))
            if (other->path() != b && other->parent() == w.find("Canvas")) {
                EXPECT_FALSE(overlaps(r, other->get<RectTransform>()->screenRect())) << b << " on " << other->path();
            }
    }
    expectEveryControlReachable(w, *w.find("Canvas"));
}

TEST(RewardScreens, EveryPanelsControlsCanBePressedWhereTheyAreDrawn) {
    MenuApp m;
    World& w = *m.w;
    Object* calendar = w.find("DailyCalendar");
    ASSERT_NE(calendar, nullptr);
    expectEveryControlReachable(w, *calendar);
    std::vector<std::string> cards{"Title", "Close"};
    for (int day = 1; day <= 20; ++day) cards.push_back((day < 10 ? "Day0" : "Day") + std::to_string(day));
    expectLaidOut(w, "DailyCalendar/Board", cards);
    expectLaidOut(w, "DailyCalendar/Board/Day07", {"Day", "Amount", "Claim"});
    w.destroy(*calendar);
    m.app.frame(1.0 / 60);

    Object& quests = m.spawn("QuestBoard");
    expectEveryControlReachable(w, quests);
    expectLaidOut(w, "QuestBoard/Board", {"Title", "Hint", "Close", "Quest05", "Quest15", "Quest30"});
    expectLaidOut(w, "QuestBoard/Board/Quest15", {"Claim", "Amount", "Coins"});
    // The gift a quest or a day gives comes over the board it came from.
    Object& gift = m.spawn("RewardGift");
    expectEveryControlReachable(w, gift);
    expectLaidOut(w, "RewardGift/Card", {"Title", "Amount", "Coins", "Claim"});
    w.destroy(gift);
    w.destroy(quests);
    m.app.frame(1.0 / 60);

    Object* received = w.find("AdManager/RewardCanvas/RewardReceived");
    ASSERT_NE(received, nullptr);
    received->setActive(true);
    expectEveryControlReachable(w, *received);
    expectLaidOut(w, "AdManager/RewardCanvas/RewardReceived/Card", {});
    for (const char* part : {"Message", "Amount", "Close"}) {
        const Rect card = rectOf(w, "AdManager/RewardCanvas/RewardReceived/Card");
        const Rect r = rectOf(w, std::string("AdManager/RewardCanvas/RewardReceived/") + part);
        EXPECT_TRUE(card.contains(r.min()) && card.contains(r.max())) << part;
    }
    // Modal: the menu's buttons are covered while it is up.
    UiRouter router;
    EXPECT_NE(router.hitTest(w, screenCenter(*w.find("Canvas/WatchAd"))), w.find("Canvas/WatchAd"));
}

}  // namespace
}  // namespace lompat
