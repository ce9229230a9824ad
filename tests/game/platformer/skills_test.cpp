// The runner's skill buttons, their shared stocks and the checkpoint skip.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/platformer/skill_shop.h"
#include "tests/game/platformer/runner_fixture.h"

namespace lompat {
namespace {

using testing::RunnerFixture;
using testing::TaggedTemplate;

using Op = void (PlayerControlFps::*)();

// One row per skill button: its handler, the stock it draws on and the velocity it leaves. The
// first two tests walk this table with a fresh fixture per row, start the level, call the handler
// through the member pointer, then read the stored stocks, the body and the summon copies. The
// later tests each set up one situation by hand, such as a stock two buttons share, a routine
// already running or a checkpoint slot that is empty.
struct SkillCase {
    const char* name;
    Op op;
    // The n of "save_skill<n>"; for a summon row also one more than its index in
    // SkillFixture::summons.
    int stock;
    Vec3 velocity;  // what the body is set to; zero where the skill sets none
};

// Stocks overlap: the double jump, summon 1 and the skip draw on stock 1, the high jump and summon
// 2 on stock 2. Names matter too, since the first test takes a row for a summon by the prefix
// "summon".
const SkillCase kSkills[] = {
    {"double jump", &PlayerControlFps::BTN_SKILL_1_doubleJUMP, 1, {0, 8, 0}},
    {"high jump", &PlayerControlFps::BTN_SKILL_2_HIGHJUMP, 2, {0, 17, 0}},
    {"summon 1", &PlayerControlFps::BTN_SKILL_1_SUMMON, 1, {0, 0, 0}},
    {"summon 2", &PlayerControlFps::BTN_SKILL_2_SUMMON, 2, {0, 0, 0}},
    {"summon 3", &PlayerControlFps::BTN_SKILL_3_SUMMON, 3, {0, 0, 0}},
    {"summon 4", &PlayerControlFps::BTN_SKILL_4_SUMMON, 4, {0, 0, 0}},
    {"summon 5", &PlayerControlFps::BTN_SKILL_5_SUMMON, 5, {0, 6, 0}},
    {"skip", &PlayerControlFps::BTN_SKILL_SKIP_LEVEL, 1, {0, 0, 0}},
};

std::string stockKey(int n) { return "save_skill" + std::to_string(n); }

struct SkillFixture : RunnerFixture {
    TaggedTemplate summons[5]{TaggedTemplate{"Summon1"}, TaggedTemplate{"Summon2"}, TaggedTemplate{"Summon3"},
                              TaggedTemplate{"Summon4"}, TaggedTemplate{"Summon5"}};
    SkillFixture() {
        level.setUp = [this](World&, PlayerControlFps& p) {
            p.SUMMON_skill_1 = &summons[0];
            p.SUMMON_skill_2 = &summons[1];
            p.SUMMON_skill_3 = &summons[2];
            p.SUMMON_skill_4 = &summons[3];
            p.SUMMON_skill_5 = &summons[4];
        };
    }
    // The default of -1 tells a key that was never written from a stock of 0.
    int stored(int n) { return world.prefs().getInt(stockKey(n), -1); }
    int copies() {
        int n = 0;
        for (auto& s : summons) n += s.copies;
        return n;
    }
};

TEST(Skills, EachSpendsOneUseOfItsOwnStockAndCarriesOutItsEffect) {
    for (const SkillCase& c : kSkills) {
        SCOPED_TRACE(c.name);
        SkillFixture f;
        f.start();
        // No component is zero or matches a jump's, so a double jump that changed only the height
        // would leave {3, 8, 1} and fail.
        f.body().setVelocity({3, -2, 1});  // replaced whole by a jump
        (f.runner().*c.op)();
        // A fresh start stores 2 in each stock, so the one used must read 1 and the other four
        // still 2.
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.stored(n), n == c.stock ? 1 : 2) << "stock " << n;
        // A zero row means the velocity is not checked, not that the body must stand still.
        if (c.velocity != Vec3{0, 0, 0}) {
            EXPECT_EQ(f.body().velocity(), c.velocity);
        }
        // The fifth summon appears only after a wait, so copies are counted once that has passed.
        f.run(0.2);
        const bool summons = std::string(c.name).starts_with("summon");
        EXPECT_EQ(f.copies(), summons ? 1 : 0);
        // With the total already held to 1, this shows that the copy came from the button's own
        // template.
        if (summons) {
            EXPECT_EQ(f.summons[c.stock - 1].copies, 1);
        }
    }
}

// The -3 shows that any count below one blocks the skill, not just 0, and that a negative count is
// left as it is.
TEST(Skills, NothingHappensWithoutAUseLeft) {
    for (int left : {0, -3}) {
        for (const SkillCase& c : kSkills) {
            SCOPED_TRACE(::testing::Message() << c.name << " with " << left);
            SkillFixture f;
            f.start();
            // Written after the start, so the press has to go by the store and not by the 2 uses
            // it began with.
            f.world.prefs().setInt(stockKey(c.stock), left);
            f.body().setVelocity({1, 2, 3});
            const Vec3 at = f.player().transform().position();
            (f.runner().*c.op)();
            f.run(0.2);
            EXPECT_EQ(f.stored(c.stock), left);
            EXPECT_EQ(f.body().velocity(), (Vec3{1, 2, 3}));
            EXPECT_EQ(f.player().transform().position(), at);
            EXPECT_EQ(f.copies(), 0);
        }
    }
}

TEST(Skills, TheStoreIsTheAuthority) {
    // A use bought elsewhere (the shop) counts at once; the shared count is read again.
    SkillFixture f;
    f.start();
    f.world.prefs().setInt("save_skill2", 7);
    f.runner().BTN_SKILL_2_SUMMON();
    // 7 from the store less the one spent. Counting down from the 2 uses of a fresh start would
    // give 1.
    EXPECT_EQ(f.world.record<RunnerRecord>().save_skill2, 6);
    EXPECT_EQ(f.stored(2), 6);
}

TEST(Skills, AFreshStartStoresTheTwoFirstUsesAndKeepsStoredOnes) {
    SkillFixture f;
    // Written before the start, which fills in 2 only where a stock has no stored value.
    f.world.prefs().setInt("save_skill4", 9);
    f.start();
    EXPECT_EQ(f.stored(1), 2);
    EXPECT_EQ(f.stored(4), 9);
    EXPECT_EQ(f.world.record<RunnerRecord>().save_skill4, 9);
}

TEST(Skills, DoubleJumpStopsTheFallRoutine) {
    SkillFixture f;
    f.start();
    // The ordinary jump sets the fall routine going. Were it still running after the skill, its
    // end at 0.5 s would fall inside the 0.6 s below, where a changed velocity or jump flag shows.
    f.runner().BTNJUMP();
    f.runner().BTN_SKILL_1_doubleJUMP();
    f.run(0.6);  // past the fall routine's 0.5 s
    EXPECT_EQ(f.body().velocity(), (Vec3{0, 8, 0}));
    EXPECT_TRUE(f.animator().getBool("jump"));
}

TEST(Skills, HighJumpUnderWayKeepsItsStock) {
    SkillFixture f;
    f.start();
    f.runner().BTN_SKILL_2_HIGHJUMP();
    EXPECT_TRUE(f.runner().highjump);
    // A velocity the high jump never sets, so a second press that took effect would show as a
    // height of 17.
    f.body().setVelocity({0, 1, 0});
    f.runner().BTN_SKILL_2_HIGHJUMP();
    EXPECT_EQ(f.stored(2), 1);
    EXPECT_EQ(f.body().velocity(), (Vec3{0, 1, 0}));
}

TEST(Skills, SharedStockGreysOutTheOtherButtonNextFrame) {
    // Stock 1 feeds the double jump and the skip: either empties it for both.
    for (Op use : {&PlayerControlFps::BTN_SKILL_1_doubleJUMP, &PlayerControlFps::BTN_SKILL_SKIP_LEVEL}) {
        SkillFixture f;
        Object* buttons[2] = {};
        // Captures locals by reference, which holds because f.start() runs in the same scope.
        f.level.setUp = [&](World& w, PlayerControlFps&) {
            for (int i = 0; i < 2; ++i) {
                Object& b = w.newObject(i ? "SkipButton" : "JumpButton");
                b.add<RectTransform>();
                b.add<Image>();
                b.add<Button>();
                b.add<Text>();
                auto& counter = b.add<buttonSKILL>();
                counter.NOMORBERAPA = 1;
                // The object serves as its own counter text, so button and label are read from one
                // place.
                counter.txt = &b;
                buttons[i] = &b;
            }
        };
        // Stored before the start, which would otherwise put 2 there and leave one use after the
        // press.
        f.world.prefs().setInt("save_skill1", 1);
        f.start();
        for (Object* b : buttons) {
            EXPECT_TRUE(b->get<Button>()->interactable);
            EXPECT_EQ(b->get<Text>()->text, "1");
        }
        (f.runner().*use)();
        // The counters catch up with the stock on a frame, not within the press.
        f.world.frame(0.02);
        for (Object* b : buttons) {
            EXPECT_FALSE(b->get<Button>()->interactable);
            // An empty stock shows no text at all rather than "0".
            EXPECT_EQ(b->get<Text>()->text, "");
        }
    }
}

struct SkipCase {
    int reached;
    bool moves;  // to the slot after the reached count
};

// With 49 reached the target is slot 50, the last one. With 50 or 77 there is no slot to go to,
// and a count of -1 is refused as well.
TEST(Skills, SkipGoesToTheNextCheckpointSlotOnlyUpToFortyNineReached) {
    for (SkipCase c : {SkipCase{0, true}, {2, true}, {49, true}, {50, false}, {77, false}, {-1, false}}) {
        SCOPED_TRACE(c.reached);
        SkillFixture f;
        f.start();
        // Slots are numbered from 1. Each has its own z, so the position tells which was taken: 0
        // reached leads to slot 1 at z = 10, 49 to slot 50 at z = 500.
        for (int n = 1; n <= 50; ++n) *f.world.record<PlayerSaveRecord>().posisiSlot(n) = Vec3{0, 1.5f, 10.f * n};
        f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG = c.reached;
        const Vec3 at = f.player().transform().position();
        f.runner().BTN_SKILL_SKIP_LEVEL();
        const Vec3 next{0, 1.5f, 10.f * static_cast<float>(c.reached + 1)};
        EXPECT_EQ(f.player().transform().position(), c.moves ? next : at);
        EXPECT_EQ(f.world.record<RunnerRecord>().RESETpos, c.moves);  // the look target follows
        EXPECT_EQ(f.stored(1), 1);  // spent either way
        // The skip moves the runner but leaves the reached count alone.
        EXPECT_EQ(f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG, c.reached);
    }
}

TEST(Skills, SkipToASlotNoMarkerRegisteredStaysPut) {
    // An empty slot holds the origin; jumping there would drop the runner off the course.
    SkillFixture f;
    f.start();
    // The skip now aims at slot 4, which nothing in this test has filled.
    f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG = 3;
    const Vec3 at = f.player().transform().position();
    f.runner().BTN_SKILL_SKIP_LEVEL();
    EXPECT_EQ(f.player().transform().position(), at);
    EXPECT_EQ(f.stored(1), 1);
}

// Each press takes its use at once and starts its own waiting routine, so the stock goes 2, 1, 0
// although a single copy comes out.
TEST(Skills, TwoQuickPressesOfTheFifthSpendTwoUsesForOneSummon) {
    SkillFixture f;
    f.start();
    f.runner().BTN_SKILL_5_SUMMON();
    f.world.frame(0.02);
    f.runner().BTN_SKILL_5_SUMMON();
    EXPECT_EQ(f.runner().routineCount("skill5"), 2);
    // Long enough for both waits to end, so the copy count is final and no routine is left.
    f.run(0.3);
    EXPECT_EQ(f.summons[4].copies, 1);
    EXPECT_EQ(f.stored(5), 0);
    EXPECT_EQ(f.runner().routineCount("skill5"), 0);
}

TEST(Skills, FifthSummonAppearsWhereTheRunnerIsAfterItsWait) {
    SkillFixture f;
    f.start();
    f.runner().BTN_SKILL_5_SUMMON();
    // Moved during the wait: a position taken at the press would put the copy at the old place.
    f.player().transform().setPosition({4, 5, 6});
    f.run(0.12);
    ASSERT_EQ(f.summons[4].copies, 1);
    Object* copy = f.world.findWithTag("Summon5");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (Vec3{4, 5, 6}));
}

}  // namespace
}  // namespace lompat
