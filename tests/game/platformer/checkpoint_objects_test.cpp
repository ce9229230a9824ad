// Checkpoint markers, the reward panel, health pickups and score coins.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/random.h"
#include "game/platformer/checkpoint_objects.h"
#include "tests/game/platformer/runner_fixture.h"

namespace lompat {
namespace {

using testing::RunnerFixture;
using testing::TaggedTemplate;

// A marker set up as a checkpoint at `at`: its sphere, animator and flag.
Object& marker(World& w, const std::string& name, Vec3 at, bool checkpoint = true) {
    Object& m = w.newObject(name);
    m.setTag("CHECKPOINT");
    m.transform().setPosition(at);
    m.add<SphereCollider>().isTrigger = true;
    m.add<Animator>();
    Object& flag = w.newObject("Flag", &m);
    auto& l = m.add<logicOBJECT>();
    l.iniCHECKPOINT = checkpoint;
    l.checkpointOBJ = &flag;
    return m;
}

// Wants both the collider off and the flag inactive, so a false result says only that at least one
// of them is still on.
bool hidden(Object& m) {
    return !m.get<SphereCollider>()->enabled() && !m.findChild("Flag")->activeSelf();
}

TEST(CheckpointMarkers, TakeNumbersInActivationOrderAndFillFiftySlots) {
    RunnerFixture f;
    f.level.setUp = [](World& w, PlayerControlFps&) {
        // Only the even ones are checkpoints, which shows that numbering doesn't depend on
        // iniCHECKPOINT. The z of 2 * i tells the slots apart: slot 50 must hold the 100 of M50.
        for (int i = 1; i <= 51; ++i) marker(w, "M" + std::to_string(i), {0, 1, 2.f * i}, i % 2 == 0);
    };
    f.start();
    for (int i = 1; i <= 51; ++i) EXPECT_EQ(f.world.find("M" + std::to_string(i))->get<logicOBJECT>()->nomorposisi, i);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().NOMORCHECKPOINT, 51);
    EXPECT_EQ(*f.world.record<PlayerSaveRecord>().posisiSlot(50), (Vec3{0, 1, 100}));
    // The fifty-first fills nothing and keeps a zero copy.
    EXPECT_EQ(f.world.find("M51")->get<logicOBJECT>()->posisinya, (Vec3{0, 0, 0}));
}

// A marker that has stored its position keeps its number when activated again and refreshes its
// slot. One at the origin stores 0, 0, 0, the same copy that a marker without a slot has, and it
// is counted anew each time: 2 at the start, then 3 and 4, each filling a further slot.
TEST(CheckpointMarkers, AReactivatedMarkerRewritesItsOwnSlotOneAtTheOriginTakesANewNumber) {
    RunnerFixture f;
    f.level.setUp = [](World& w, PlayerControlFps&) {
        marker(w, "Moving", {0, 1, 5});
        marker(w, "Origin", {0, 0, 0});
    };
    f.start();
    Object& moving = *f.world.find("Moving");
    Object& origin = *f.world.find("Origin");
    EXPECT_EQ(origin.get<logicOBJECT>()->nomorposisi, 2);
    moving.setActive(false);
    moving.transform().setPosition({3, 1, 9});
    moving.setActive(true);
    EXPECT_EQ(moving.get<logicOBJECT>()->nomorposisi, 1);
    EXPECT_EQ(*f.world.record<PlayerSaveRecord>().posisiSlot(1), (Vec3{3, 1, 9}));
    for (int expected : {3, 4}) {
        origin.setActive(false);
        origin.setActive(true);
        EXPECT_EQ(origin.get<logicOBJECT>()->nomorposisi, expected);
        EXPECT_EQ(*f.world.record<PlayerSaveRecord>().posisiSlot(expected), (Vec3{0, 0, 0}));
    }
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().NOMORCHECKPOINT, 4);
}

struct KeyCase {
    Vec3 at;
    const char* key;
};

TEST(CheckpointMarkers, StateKeyIsSaveSceneAndThePositionNow) {
    for (KeyCase c : {KeyCase{{12, 2.5f, -0.75f}, "savelevel1122.5-0.75"}, {{0, 1.5f, 20}, "savelevel101.520"},
                      {{0, 0, 0}, "savelevel1000"}, {{0.1f, -3, 1e6f}, "savelevel10.1-31e+06"}}) {
        SCOPED_TRACE(c.key);
        RunnerFixture f;
        f.level.setUp = [](World& w, PlayerControlFps&) { marker(w, "M", {7, 7, 7}); };
        f.start();
        Object& m = *f.world.find("M");
        // Moved away from 7, 7, 7 after the start, which proves that the key is built from the
        // position at the time of the call. Stored progress thus belongs to a place, not to an
        // object.
        m.transform().setPosition(c.at);
        EXPECT_EQ(m.get<logicOBJECT>()->stateKey(), c.key);
    }
}

// Tags differ by case: the runner carries PLAYER, the coin collector Player, and only the first
// reaches a marker. The trigger call itself hides the marker, stops its animator and stores 100,
// with no frame needed.
TEST(CheckpointMarkers, ReachedByThePlayerOnlyAndRemembered) {
    RunnerFixture f;
    f.level.setUp = [](World& w, PlayerControlFps&) { marker(w, "M", {0, 1.5f, 20}); };
    f.start();
    Object& m = *f.world.find("M");
    Collider& other = f.thing("Player");  // the coin collector's tag is not the runner's
    f.world.deliverTriggerEnter(*m.get<SphereCollider>(), other);
    EXPECT_FALSE(hidden(m));
    f.world.deliverTriggerEnter(*m.get<SphereCollider>(), *f.player().get<CapsuleCollider>());
    EXPECT_TRUE(hidden(m));
    EXPECT_FALSE(m.get<Animator>()->enabled());
    EXPECT_EQ(m.get<logicOBJECT>()->savecheckpoint, 100);
    EXPECT_EQ(f.world.prefs().getInt("savelevel101.520"), 100);
}

// The stored number decides how a marker starts: 100 hides it, while with nothing stored
// savecheckpoint becomes 1 and the marker stays open. Once PLAYERSUDAHFINISH is set, a frame
// writes 0 to both the prefs and savecheckpoint and shows the marker again.
TEST(CheckpointMarkers, AStoredReachStartsHiddenAndTheFinishReopensEveryFrame) {
    RunnerFixture f;
    f.world.prefs().setInt("savelevel101.520", 100);
    f.level.setUp = [](World& w, PlayerControlFps&) {
        marker(w, "Reached", {0, 1.5f, 20});
        marker(w, "Open", {0, 1.5f, 30});
        marker(w, "Same", {0, 1.5f, 20});  // the same position shares the key
    };
    f.start();
    EXPECT_TRUE(hidden(*f.world.find("Reached")));
    EXPECT_TRUE(hidden(*f.world.find("Same")));
    EXPECT_FALSE(hidden(*f.world.find("Open")));
    EXPECT_EQ(f.world.find("Open")->get<logicOBJECT>()->savecheckpoint, 1);
    f.world.record<RunnerRecord>().PLAYERSUDAHFINISH = true;
    f.world.frame(0.02);
    EXPECT_FALSE(hidden(*f.world.find("Reached")));
    EXPECT_EQ(f.world.prefs().getInt("savelevel101.520"), 0);
    EXPECT_EQ(f.world.find("Reached")->get<logicOBJECT>()->savecheckpoint, 0);
}

// The limit is inclusive: at 55 the animator still runs, at 55.1 it is off.
TEST(CheckpointMarkers, AnimationRunsWithinFiftyFiveUnitsOfTheRunner) {
    for (float d : {10.f, 55.f, 55.1f, 200.f}) {
        SCOPED_TRACE(d);
        RunnerFixture f;
        f.level.setUp = [d](World& w, PlayerControlFps&) { marker(w, "M", {0, 0, d}); };
        f.start();
        f.world.frame(0.02);
        EXPECT_EQ(f.world.find("M")->get<Animator>()->enabled(), d <= 55);
    }
}

// Without iniCHECKPOINT the stored 100 is ignored and the runner's touch hides nothing, yet the
// marker still takes number 1 and writes its position to that slot.
TEST(CheckpointMarkers, AMarkerThatIsNoCheckpointOnlyRegisters) {
    RunnerFixture f;
    f.world.prefs().setInt("savelevel101.520", 100);
    f.level.setUp = [](World& w, PlayerControlFps&) { marker(w, "M", {0, 1.5f, 20}, false); };
    f.start();
    Object& m = *f.world.find("M");
    EXPECT_FALSE(hidden(m));
    f.world.deliverTriggerEnter(*m.get<SphereCollider>(), *f.player().get<CapsuleCollider>());
    EXPECT_FALSE(hidden(m));
    EXPECT_EQ(*f.world.record<PlayerSaveRecord>().posisiSlot(1), (Vec3{0, 1.5f, 20}));
}

struct DrawCase {
    int lo, hi;  // gacha values
    int coinsLo, coinsHi;
};

TEST(CheckpointReward, CoinsDrawnByGachaRange) {
    // The fixed seed repeats the same draws on each run. The set's size demands that every allowed
    // amount turns up within 200 draws, 4 - 2 + 1 = 3 of them for 94 to 99. The 7 passed in lies
    // outside all three spans, so handing it back would break the upper bound.
    Random random(3);
    for (DrawCase c : {DrawCase{1, 80, 1, 2}, {81, 92, 1, 3}, {94, 99, 2, 4}}) {
        for (int gacha = c.lo; gacha <= c.hi; ++gacha) {
            std::set<int> seen;
            for (int i = 0; i < 200; ++i) {
                const int coins = Reward_Checkpoint::coinsFor(gacha, 7, random);
                EXPECT_GE(coins, c.coinsLo);
                EXPECT_LE(coins, c.coinsHi);
                seen.insert(coins);
            }
            EXPECT_EQ(static_cast<int>(seen.size()), c.coinsHi - c.coinsLo + 1) << "gacha " << gacha;
        }
    }
    // 93 keeps what the panel held, and nothing ever pays 0.
    EXPECT_EQ(Reward_Checkpoint::coinsFor(93, 7, random), 7);
    EXPECT_EQ(Reward_Checkpoint::coinsFor(93, 0, random), 1);
}

// The panel is built when start() runs the level's setup, so reward() must not be called before
// that.
struct RewardFixture : RunnerFixture {
    ObjectRef panel;
    RewardFixture() {
        level.setUp = [this](World& w, PlayerControlFps&) {
            Object& p = w.newObject("Reward");
            p.add<RectTransform>();
            Object& amount = w.newObject("Amount", &p);
            amount.add<RectTransform>();
            amount.add<Text>();
            auto& r = p.add<Reward_Checkpoint>();
            r.TOTALHADIAH = &amount;
            panel = &p;
        };
    }
    Reward_Checkpoint& reward() { return *panel->get<Reward_Checkpoint>(); }
};

TEST(CheckpointReward, EachShowingDrawsAfreshAndNeverShowsPlusZero) {
    RewardFixture f;
    f.start();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Without this reset a gacha of 93 would keep the previous showing's coins. From 0 it has
        // to come out as 1.
        f.reward().randomcoin = 0;  // a template holding 0
        f.panel->setActive(false);
        f.panel->setActive(true);
        const Reward_Checkpoint& r = f.reward();
        EXPECT_GE(r.randomgacha, 1);
        EXPECT_LE(r.randomgacha, 99);
        EXPECT_EQ(r.tambahancoin, 0);
        EXPECT_EQ(r.jumlahcoin, r.randomcoin);
        EXPECT_EQ(f.world.find("Reward/Amount")->get<Text>()->text, "+" + std::to_string(r.jumlahcoin));
        seen.insert(r.jumlahcoin);
    }
    // A 4 comes only from a gacha of 94 to 99. If 1 to 99 are drawn evenly, that makes about 6 /
    // 99 / 3 * 300 = 6 showings, so a much shorter loop could miss it.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// Claiming doesn't use up the reward: two presses add 3 each, 10 + 3 + 3 = 16, in the record and
// the prefs alike. SHOW_INTER is set only when detik_interval is strictly above
// detik_interval_inter, so 40 against 40 asks for nothing.
TEST(CheckpointReward, ClaimPaysEachPressAndAsksForAnInterstitialPastTheInterval) {
    for (float since : {40.f, 40.5f}) {
        SCOPED_TRACE(since);
        RewardFixture f;
        f.start();
        f.world.record<AdManagerRecord>().detik_interval = since;
        f.world.record<AdManagerRecord>().detik_interval_inter = 40;
        f.world.record<InventoryRecord>().UANG = 10;
        f.reward().jumlahcoin = 3;
        f.reward().CLAIM_REWARD();
        f.reward().CLAIM_REWARD();
        EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 16);
        EXPECT_EQ(f.world.prefs().getInt("UANG"), 16);
        const bool asks = since > 40;
        EXPECT_EQ(f.world.record<AdManagerRecord>().SHOW_INTER, asks);
        EXPECT_EQ(f.world.record<AdManagerRecord>().Debugtext.find("\nDETIKWAKTU >60 lsg show inter karna belom show dari tadi") !=
                      std::string::npos,
                  asks);
    }
}

// The number 7 gives the pickup its prefs key, DARAH7. The linked object starts inactive, so
// finding it active means that the pickup has switched it on.
struct PickupFixture : RunnerFixture {
    TaggedTemplate sound{"PickupSound"};
    ObjectRef pickup, linked;
    PickupFixture() {
        level.setUp = [this](World& w, PlayerControlFps&) {
            Object& l = w.newObject("Linked");
            l.setActive(false);
            Object& p = w.newObject("Pickup");
            p.transform().setPosition({1, 2, 3});
            p.add<SphereCollider>();
            auto& d = p.add<DarahObject>();
            d.iniNOMOBERAPAR = 7;
            d.checkpoint = &l;
            d.suaraCHECKPOINT = &sound;
            pickup = &p;
            linked = &l;
        };
    }
    // Hands the collision to the world directly. PLAYER stands for the runner's own capsule;
    // another tag gets a new thing that carries it. Call this only while the pickup exists,
    // because the reference is empty once the pickup has been taken.
    void collide(const std::string& tag) {
        Collider& other = tag == "PLAYER" ? *player().get<CapsuleCollider>() : thing(tag, false);
        Collision c;
        c.collider = &other;
        world.deliverCollisionEnter(*pickup->get<SphereCollider>(), other, c);
    }
};

TEST(HealthPickup, ThePlayerTakesItForGoodOtherTagsDoNothing) {
    PickupFixture f;
    f.start();
    f.world.frame(0.02);
    EXPECT_FALSE(f.linked->activeSelf());
    f.collide("Player");
    f.world.frame(0.02);
    EXPECT_TRUE(f.pickup);
    EXPECT_FALSE(f.world.prefs().hasKey("DARAH7"));
    // The stored number, the health and the sound are checked before a frame runs, so the
    // collision call itself must produce them. The pickup's removal is checked after the next
    // frame.
    f.collide("PLAYER");
    EXPECT_EQ(f.world.prefs().getInt("DARAH7"), 100);
    EXPECT_FLOAT_EQ(f.world.record<PlayerSaveRecord>().DARAHplayer, 1);
    EXPECT_EQ(f.sound.copies, 1);
    EXPECT_EQ(f.world.findWithTag("PickupSound")->transform().position(), (Vec3{1, 2, 3}));
    f.world.frame(0.02);
    EXPECT_FALSE(f.pickup);
}

// No collision is involved: changing the number in the prefs is enough to switch the linked object
// at the next frame, on for 100 and off for 0.
TEST(HealthPickup, TheLinkedObjectFollowsTheStoredNumberEveryFrame) {
    PickupFixture f;
    f.world.prefs().setInt("DARAH7", 100);
    f.start();
    f.world.frame(0.02);
    EXPECT_TRUE(f.linked->activeSelf());
    f.world.prefs().setInt("DARAH7", 0);
    f.world.frame(0.02);
    EXPECT_FALSE(f.linked->activeSelf());
}

struct CoinFixture : RunnerFixture {
    ObjectRef coin;
    CoinFixture() {
        level.setUp = [this](World& w, PlayerControlFps&) {
            Object& c = w.newObject("Coin");
            c.add<Rigidbody>();
            c.add<SphereCollider>();
            c.add<checkpoint>().scorepoint = true;
            coin = &c;
        };
    }
};

// The field is whole x from 20 to 39 and whole z from -100 to 799, at a fixed height of 20.
// Comparing with the floor is what demands whole numbers.
void expectInTheField(Vec3 p) {
    EXPECT_GE(p.x, 20);
    EXPECT_LE(p.x, 39);
    EXPECT_EQ(p.y, 20);
    EXPECT_GE(p.z, -100);
    EXPECT_LE(p.z, 799);
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.z, std::floor(p.z));
}

// The tags work the other way round from the markers: Player scores and the runner's PLAYER
// doesn't. A touch adds one to the score and moves the coin to another random spot, so the same
// coin can score again.
TEST(ScoreCoin, LandsOnARandomSpotAndScoresForTheCollectorOnly) {
    CoinFixture f;
    f.start();
    expectInTheField(f.coin->transform().position());
    EXPECT_EQ(f.coin->get<checkpoint>()->rigid, f.coin->get<Rigidbody>());
    // The runner's own tag is not the collector's.
    f.world.deliverTriggerEnter(*f.coin->get<SphereCollider>(), *f.player().get<CapsuleCollider>());
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().highscoresave, 0);
    std::set<float> spots;
    Collider& collector = f.thing("Player");
    for (int i = 1; i <= 20; ++i) {
        f.world.deliverTriggerEnter(*f.coin->get<SphereCollider>(), collector);
        EXPECT_EQ(f.world.record<PlayerSaveRecord>().highscoresave, i);
        EXPECT_EQ(f.world.prefs().getInt("highscoresave"), i);
        expectInTheField(f.coin->transform().position());
        spots.insert(f.coin->transform().position().z);
    }
    // There are 900 possible z values, so a few repeats among 20 landings are allowed for, while a
    // coin that stayed put would leave just one.
    EXPECT_GT(spots.size(), 10u);
}

TEST(ScoreCoin, WithoutItsFlagItStaysAndScoresNothing) {
    CoinFixture f;
    // inner is a copy of the fixture's setup, taken before this lambda replaces it; calling
    // f.level.setUp from in here would call the lambda itself without end. It must run first,
    // since it creates the coin whose flag is cleared next.
    f.level.setUp = [&f, inner = f.level.setUp](World& w, PlayerControlFps& p) {
        inner(w, p);
        f.coin->get<checkpoint>()->scorepoint = false;
    };
    f.start();
    EXPECT_EQ(f.coin->transform().position(), (Vec3{0, 0, 0}));
    f.world.deliverTriggerEnter(*f.coin->get<SphereCollider>(), f.thing("Player"));
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().highscoresave, 0);
}

}  // namespace
}  // namespace lompat
