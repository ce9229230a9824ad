// The stall scene as shipped: every control can be pressed where it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/stall/serving.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::expectEveryControlReachable;

TEST(StallScene, EveryControlOfEachPanelCanBePressed) {
    App app{AppOptions{}};
    std::vector<std::string> errors;
    ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
    app.start("stall");
    World& w = app.world();
    Object* canvas = w.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    expectEveryControlReachable(w, *canvas);
    for (const char* panel : {"Canvas/ShopPanel", "Canvas/WardrobePanel"}) {
        SCOPED_TRACE(panel);
        Object* p = w.find(panel);
        ASSERT_NE(p, nullptr);
        p->setActive(true);
        expectEveryControlReachable(w, *p);
        p->setActive(false);
    }
}

void collectCards(Object& o, std::vector<Text*>& out) {
    if (o.get<OrderCard>() && o.get<Text>()) out.push_back(o.get<Text>());
    for (Object* child : o.children()) collectCards(*child, out);
}

// A card first shown mid-game (the buyer reaching the order spot) writes its order into
// room made when the buyer came, so the frame that shows it takes nothing from the heap.
TEST(StallScene, ABuyersOrderCardsHaveRoomForTheLongestOrderBeforeTheyShow) {
    App app{AppOptions{}};
    std::vector<std::string> errors;
    ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
    app.start("stall");
    World& w = app.world();
    const std::string scene = "stall";
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Template* t = app.scenes().findTemplate("Pembeli" + std::to_string(k), &scene);
        ASSERT_NE(t, nullptr);
        Object& buyer = w.spawn(*t, {0, 0.9f, 30}, quatIdentity());
        std::vector<Text*> cards;
        collectCards(buyer, cards);
        ASSERT_FALSE(cards.empty());
        for (Text* card : cards) {
            const char* before = card->text.data();
            setText(card, "Bakso 12\nToge\nBihun\nMie\nPangsit");
            EXPECT_EQ(card->text.data(), before) << "the card's text moved to a larger buffer";
        }
    }
}

}  // namespace
}  // namespace lompat
