// The runner: movement, the look target, jumping, cameras, contacts, deaths, revive,
// finish and restart.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "tests/game/platformer/runner_fixture.h"

namespace lompat {
namespace {

using testing::RunnerFixture;

// Drives the runner through a small level built in code and checks what it leaves behind in its
// own fields, the world's records, the stored preferences and the copy counts of the spawned
// templates. Level changes go into level.setUp and stored values into prefs before start(), which
// builds the scene and runs one frame; records, input and contacts follow after it. Contacts are
// delivered by hand and time passes only through frames of 0.02 s, so a cooldown of one second
// needs run(1.02), 51 frames. Tests about walking straight untag the look target in setUp, since
// the runner otherwise turns towards it.
void noLookTarget(World& w, PlayerControlFps&) { w.find("Target")->setTag("Untagged"); }

// Stick deflection on each axis, from -1 to 1; holdStick turns it into a press up to 50 units from
// the pad's centre.
struct StickCase {
    float x, y;
};

// Both axes add up by absolute value, so direction is lost: {-0.5, 0.25} gives 5 * 0.75 * 0.2 =
// 0.75 units along +z, and {0.7, 0.7} gives 1.4, more than a full push on one axis. The start
// position is read after start(), so the first frame does not count.
TEST(Runner, StickOnlyEverWalksForwardAtSpeedTimesSummedDeflection) {
    for (StickCase c : {StickCase{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.5f, 0.25f}}) {
        SCOPED_TRACE(::testing::Message() << "stick " << c.x << ", " << c.y);
        RunnerFixture f;
        f.level.setUp = noLookTarget;
        f.start();
        const Vec3 before = f.player().transform().position();
        f.holdStick(c.x, c.y);
        f.run(0.2);
        const Vec3 moved = f.player().transform().position() - before;
        EXPECT_NEAR(moved.z, 5 * (std::fabs(c.x) + std::fabs(c.y)) * 0.2f, 1e-3);
        EXPECT_NEAR(moved.x, 0, 1e-5);
        EXPECT_NEAR(moved.y, 0, 1e-5);
    }
}

TEST(Runner, StickPushesTheLookTargetAlongItsOwnAxes) {
    // Horizontal moves the target backwards along its forward axis, vertical along its right.
    RunnerFixture f;
    f.start();
    f.target().transform().setPosition({0, 0, 10});  // beyond 4 units: slow speeds
    // The start frame ran with the target close to the runner, where the speeds are the fast ones.
    // Setting both to 1 by hand makes the step 1 * 0.02 = 0.02 whether the frame recomputes them
    // before or after moving the target.
    f.runner().tambahanSPEEDlookat = f.runner().tambahanSPEEDlookatZ = 1;
    f.holdStick(1, 0);
    f.world.frame(0.02);
    EXPECT_NEAR(f.target().transform().position().z, 10 - 0.02f, 1e-4);
    EXPECT_FLOAT_EQ(f.runner().tambahanSPEEDlookat, 1);
    PointerEvent up;
    // Releases the first hold before the second press, so that the stick carries the vertical
    // deflection alone. The reference position is then read again, because the first frame already
    // moved the target.
    f.stick().onPointerUp(up);
    f.holdStick(0, 1);
    const Vec3 before = f.target().transform().position();
    f.world.frame(0.02);
    EXPECT_NEAR(f.target().transform().position().x - before.x, 0.02f, 1e-4);
}

// A distance from the runner at the origin and the speed expected for both axes.
struct LookCase {
    float distance;
    float speed;
};

// The limit itself belongs to the fast side: 4.0 still gives 20, 4.1 gives 1. One frame is enough,
// as the speeds are recomputed from the current distance.
TEST(Runner, LookTargetSpeedIsSlowBeyondFourUnitsAndFastWithin) {
    for (LookCase c : {LookCase{3.9f, 20}, {4.0f, 20}, {4.1f, 1}, {12, 1}}) {
        SCOPED_TRACE(c.distance);
        RunnerFixture f;
        f.start();
        f.target().transform().setPosition({0, 0, c.distance});
        f.world.frame(0.02);
        EXPECT_FLOAT_EQ(f.runner().tambahanSPEEDlookat, c.speed);
        EXPECT_FLOAT_EQ(f.runner().tambahanSPEEDlookatZ, c.speed);
    }
}

// The key is queued before the ten frames and already counts in the first of them: 10 * 0.02 * 5 =
// 1.0. The sign survives only in arahmaju, -1 for S, while the distance is the same as for walking
// forward. The walking state is held twice, in the record and in the animator, and both must clear
// in the frame that sees the release.
TEST(Runner, KeysWalkForwardAndReleaseResetsTheTarget) {
    RunnerFixture f;
    f.level.setUp = noLookTarget;
    f.start();
    f.world.input().queueKey(Key::S, true);
    f.run(0.2);
    EXPECT_FLOAT_EQ(f.runner().arahmaju, -1);
    EXPECT_TRUE(f.world.record<RunnerRecord>().animJALAN);
    EXPECT_NEAR(f.player().transform().position().z, 1.0f, 1e-3);  // S walks forward too
    f.world.input().queueKey(Key::S, false);
    f.world.frame(0.02);
    EXPECT_FLOAT_EQ(f.runner().arahmaju, 0);
    EXPECT_FALSE(f.world.record<RunnerRecord>().animJALAN);
    EXPECT_FALSE(f.animator().getBool("jalan"));
}

// With the target at (3, 0, 0) and the runner at the origin, a single frame must turn forward from
// +z to +x. Both stand at the same height, so only the heading is covered here.
TEST(Runner, FacesTheLookTargetEveryFrame) {
    RunnerFixture f;
    f.start();
    f.target().transform().setPosition({3, 0, 0});
    f.world.frame(0.02);
    const Vec3 forward = f.player().transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-4);
    EXPECT_NEAR(forward.z, 0, 1e-4);
}

// The jump overwrites all three components, so {3, 0, 1} becomes {0, 9, 0} and the sideways speed
// is gone. bisaloncat is the gate: false after the first press, it makes the second one a no-op.
// 26 frames take the clock just past the half second, when the velocity is overwritten again, with
// -6 upwards.
TEST(Runner, JumpReplacesVelocityAndPullsDownHalfASecondLater) {
    RunnerFixture f;
    f.start();
    f.body().setVelocity({3, 0, 1});
    f.runner().BTNJUMP();
    EXPECT_EQ(f.body().velocity(), (Vec3{0, 9, 0}));
    EXPECT_FALSE(f.runner().bisaloncat);
    EXPECT_TRUE(f.animator().getBool("jump"));
    f.body().setVelocity({0, 1, 0});
    f.runner().BTNJUMP();  // in the air: nothing
    EXPECT_EQ(f.body().velocity(), (Vec3{0, 1, 0}));
    f.run(0.52);
    EXPECT_EQ(f.body().velocity(), (Vec3{0, -6, 0}));
}

TEST(Runner, PullDownIsSkippedDuringAHighJump) {
    RunnerFixture f;
    f.start();
    f.runner().BTNJUMP();
    // Set after the jump, while the pull-down is already pending, so the flag has to be looked at
    // when the pull-down falls due and not when it is scheduled. The exact match also needs
    // nothing else, gravity included, to change the velocity over the 30 frames.
    f.runner().highjump = true;
    f.body().setVelocity({0, 14, 0});
    f.run(0.6);
    EXPECT_EQ(f.body().velocity(), (Vec3{0, 14, 0}));
}

TEST(Runner, JumpLeavesAMovingPlatform) {
    RunnerFixture f;
    f.start();
    Collider& platform = f.thing("TANAHANIM");
    // A scaled parent would show up in the runner's local scale; after the jump it must be exactly
    // 1 on every axis again, not a leftover of 4.
    platform.object().transform().setLocalScale({4, 1, 4});
    f.enter(platform);
    EXPECT_EQ(f.player().parent(), &platform.object());
    EXPECT_TRUE(f.runner().sedang_di_TANAHANIM);
    // Contact sets the flag and the parent at once, but the detector sphere follows the flag in
    // the next frame. The same delay applies after the jump, hence the second frame below.
    f.world.frame(0.02);
    EXPECT_TRUE(f.runner().sphere_detect->enabled());
    f.runner().BTNJUMP();
    EXPECT_EQ(f.player().parent(), nullptr);
    EXPECT_EQ(f.player().transform().localScale(), (Vec3{1, 1, 1}));
    f.world.frame(0.02);
    EXPECT_FALSE(f.runner().sphere_detect->enabled());
}

// Numbers 0 and 1 both show Cam1, so the wrap from 4 through 0 to 1 keeps the same camera for two
// presses. Starting at 1, the first press gives 2.
TEST(Runner, CameraButtonCyclesTwoThreeFourZeroOne) {
    RunnerFixture f;
    f.start();
    const int expected[] = {2, 3, 4, 0, 1, 2};
    for (int n : expected) {
        f.runner().BTN_GANTTI_CAMERA();
        EXPECT_EQ(f.runner().cameranomor, n);
        EXPECT_EQ(f.active("Cam1"), n < 2);
        EXPECT_EQ(f.active("Cam2"), n == 2);
        EXPECT_EQ(f.active("Cam3"), n == 3);
        EXPECT_EQ(f.active("Cam4"), n == 4);
    }
}

TEST(Runner, ShadowToggleSwitchesHardShadows) {
    RunnerFixture f;
    f.start();
    Light& sun = *f.world.find("Sun")->get<Light>();
    f.runner().BTN_SHADOWONOFF(true);
    EXPECT_EQ(sun.shadows(), Shadows::Hard);
    f.runner().BTN_SHADOWONOFF(false);
    EXPECT_EQ(sun.shadows(), Shadows::None);
    EXPECT_FALSE(f.runner().shadowON);
}

// Both keys are handled in the same frame. The skills reach the record and the preferences,
// whereas the coins change in the record alone, so the stored UANG stays absent.
TEST(Runner, DeveloperKeysFillSkillsAndCoins) {
    RunnerFixture f;
    f.start();
    EXPECT_EQ(f.world.record<RunnerRecord>().save_skill3, 2);
    f.world.input().queueKey(Key::Z, true);
    f.world.input().queueKey(Key::Keypad0, true);
    f.world.frame(0.02);
    EXPECT_EQ(f.world.record<RunnerRecord>().save_skill1, 100);
    EXPECT_EQ(f.world.prefs().getInt("save_skill5"), 100);
    EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 100000);
    EXPECT_EQ(f.world.prefs().find("UANG"), std::nullopt);
}

// The scene position (1, 2, 3) has to be stored as the start point before the runner moves to the
// respawn, otherwise posxAWALlevel1 would read 7. The respawn replaces the position as a whole: y
// has no stored value and becomes 0, not the scene's 2. The stored rotation goes to the camera
// rig.
TEST(Runner, StartUsesStoredStartAndRespawnPoints) {
    RunnerFixture f;
    f.world.prefs().setFloat("saveposXlevel1", 7);
    f.world.prefs().setFloat("saverotYlevel1", 90);
    f.level.setUp = [](World& w, PlayerControlFps&) { w.find("Player")->transform().setPosition({1, 2, 3}); };
    f.start();
    EXPECT_FLOAT_EQ(f.world.prefs().getFloat("posxAWALlevel1"), 1);
    EXPECT_FLOAT_EQ(f.world.prefs().getFloat("posyAWALlevel1"), 2);
    EXPECT_NEAR(f.player().transform().position().x, 7, 1e-5);
    EXPECT_NEAR(f.player().transform().position().y, 0, 1e-5);
    EXPECT_NEAR(f.world.find("Rig")->transform().eulerAngles().y, 90, 1e-3);
}

// With nothing stored the respawn reads as zero, which counts as no respawn at all. The scene
// position then becomes the respawn in memory, but is not written to the preferences.
TEST(Runner, ZeroStoredRespawnStartsWhereTheSceneIs) {
    RunnerFixture f;
    f.level.setUp = [](World& w, PlayerControlFps&) { w.find("Player")->transform().setPosition({4, 1, -2}); };
    f.start();
    EXPECT_EQ(f.player().transform().position(), (Vec3{4, 1, -2}));
    EXPECT_FLOAT_EQ(f.runner().saveposX, 4);
    EXPECT_EQ(f.world.prefs().find("saveposXlevel1"), std::nullopt);
}

// One row per tag of the contact table.
struct ContactCase {
    // Tags are compared with their case: "enemy" and "ENEMY" are different rows with different
    // results.
    const char* tag;
    // Optional; runs after start() and before the contact, to give the runner a state that the
    // contact should change or leave alone.
    std::function<void(RunnerFixture&)> before;
    // Required, since the loop calls it without a null test. It gets the touched collider too, for
    // rows that look at its object or touch it again.
    std::function<void(RunnerFixture&, Collider&)> check;
};

// A new fixture for each row keeps deaths, cooldowns and the finish flag of one contact from
// reaching the next.
TEST(Runner, EachContactRow) {
    const ContactCase cases[] = {
        {"FINISH", nullptr,
         [](RunnerFixture& f, Collider&) {
             EXPECT_TRUE(f.world.record<RunnerRecord>().PLAYERSUDAHFINISH);
             EXPECT_TRUE(f.active("Win"));
             EXPECT_EQ(f.world.prefs().getInt("savelevel1"), 100);
         }},
        {"Finish", nullptr, [](RunnerFixture& f, Collider&) { EXPECT_TRUE(f.world.record<RunnerRecord>().PLAYERSUDAHFINISH); }},
        {"TANAHANIM", nullptr,
         [](RunnerFixture& f, Collider& c) {
             EXPECT_EQ(f.player().parent(), &c.object());
             EXPECT_TRUE(f.runner().IsGround);
             EXPECT_TRUE(f.runner().bisaloncat);
         }},
        {"TANAH", [](RunnerFixture& f) { f.body().setVelocity({1, -5, 0}), f.body().setAngularVelocity({0, 2, 0}); },
         [](RunnerFixture& f, Collider&) {
             EXPECT_TRUE(f.runner().IsGround);
             EXPECT_EQ(f.runner().kejauhan_lava, 10);
             EXPECT_EQ(f.body().velocity(), (Vec3{0, 0, 0}));
             EXPECT_EQ(f.body().angularVelocity(), (Vec3{0, 0, 0}));
             EXPECT_FALSE(f.animator().getBool("jump"));
         }},
        {"TANAH_SKILL", [](RunnerFixture& f) { f.body().setVelocity({1, -5, 0}); },
         [](RunnerFixture& f, Collider&) {
             EXPECT_TRUE(f.runner().IsGround);
             EXPECT_EQ(f.body().velocity(), (Vec3{1, -5, 0}));  // only plain ground stops the body
         }},
        {"enemy", [](RunnerFixture& f) { f.player().transform().setPosition({9, 9, 9}); },
         [](RunnerFixture& f, Collider&) {
             // No checkpoint was touched, so the respawn is the scene position, the origin. This
             // contact sends the runner back without counting a death.
             EXPECT_EQ(f.player().transform().position(), (Vec3{0, 0, 0}));
             EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 0);
         }},
        {"jurang", nullptr,
         [](RunnerFixture& f, Collider&) {
             EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 1);
             EXPECT_TRUE(f.active("Control"));  // a fall leaves the controls
             EXPECT_TRUE(f.active("NativeAds"));
             EXPECT_EQ(f.level.gameOver.copies, 1);
         }},
        {"TIMER", nullptr,
         [](RunnerFixture& f, Collider& c) {
             EXPECT_TRUE(c.object().destroyRequested());
             // 60 at this point plus 10 from the pickup; the same step takes 999 to 1009 after a
             // win.
             EXPECT_EQ(f.world.record<PlayerSaveRecord>().timerGAMEOVER, 70);
             EXPECT_EQ(f.level.coinSound.copies, 1);
         }},
        {"ENEMY", nullptr,
         [](RunnerFixture& f, Collider&) {
             EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 1);
             EXPECT_EQ(f.world.prefs().getInt("saveDEADlevel1"), 1);
             // Unlike the fall above, this death hides the controls, switches to the game over
             // camera and stops the walking.
             EXPECT_FALSE(f.active("Control"));
             EXPECT_TRUE(f.active("CamGameOver"));
             EXPECT_FALSE(f.runner().bisajalan);
             EXPECT_TRUE(f.animator().isTriggerSet("dead"));
         }},
        {"TUNGTUNG", nullptr,
         [](RunnerFixture& f, Collider& c) {
             EXPECT_EQ(f.level.tungSound.copies, 1);
             EXPECT_FALSE(f.runner().bisasuaratungtung);
             // Touches the same object again inside the cooldown: the sound count must stay at 1
             // until the flag comes back, which it has done 7.1 s later.
             f.enter(c);
             EXPECT_EQ(f.level.tungSound.copies, 1);
             f.run(7.1);
             EXPECT_TRUE(f.runner().bisasuaratungtung);
         }},
        {"Untagged", nullptr,
         [](RunnerFixture& f, Collider&) {
             EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 0);
             EXPECT_FALSE(f.runner().IsGround);
         }},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.tag);
        RunnerFixture f;
        f.start();
        if (c.before) c.before(f);
        Collider& other = f.thing(c.tag);
        f.enter(other);
        c.check(f, other);
    }
}

TEST(Runner, LeavingGroundOfEachKindClearsIsGround) {
    for (const char* tag : {"TANAH", "TANAHANIM", "TANAH_SKILL"}) {
        SCOPED_TRACE(tag);
        RunnerFixture f;
        f.start();
        Collider& ground = f.thing(tag);
        f.enter(ground);
        f.exit(ground);
        EXPECT_FALSE(f.runner().IsGround);
    }
}

// These are solid colliders, not triggers, so the contact arrives as a collision. The second bump
// comes with no frame in between and is ignored completely: no score, no sound, and the object
// stays. That is why it can still be counted after 51 frames.
TEST(Runner, BumpingTungTungCountsOncePerSecond) {
    RunnerFixture f;
    f.start();
    Collider& first = f.thing("TUNGTUNG", false);
    Collider& second = f.thing("TUNGTUNG", false);
    f.collide(first);
    f.collide(second);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().scoreTUNGTUNG, 1);
    EXPECT_TRUE(first.object().destroyRequested());
    EXPECT_FALSE(second.object().destroyRequested());
    EXPECT_EQ(f.level.thanksSound.copies, 1);
    f.run(1.02);
    f.collide(second);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().scoreTUNGTUNG, 2);
}

// Touching ground first sets IsGround, and that flag makes the ravine harmless. The ravine row of
// the contact table, where no ground was touched, counts a death.
TEST(Runner, RavineOnGroundDoesNothing) {
    RunnerFixture f;
    f.start();
    f.enter(f.thing("TANAH"));
    f.enter(f.thing("jurang"));
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 0);
    EXPECT_TRUE(f.runner().bisajalan);
}

TEST(Runner, TwoEnemyHitsWhileDeadCountOneDeath) {
    RunnerFixture f;
    f.start();
    Collider& platform = f.thing("TANAHANIM");
    Collider& enemy = f.thing("ENEMY");
    f.enter(enemy);
    // The platform is touched between the two hits, so the parent check at the end covers the
    // second hit, whose death is not counted.
    f.enter(platform);
    f.enter(enemy);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 1);
    EXPECT_EQ(f.level.gameOver.copies, 1);
    EXPECT_EQ(f.player().parent(), nullptr);  // the platform is still dropped
}

// The countdown stays at zero for all five frames, so a check without a guard would count five
// deaths instead of one.
TEST(Runner, CountdownAtZeroKillsOnce) {
    RunnerFixture f;
    f.start();
    f.world.record<PlayerSaveRecord>().timerGAMEOVER = 0;
    f.run(0.1);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 1);
    EXPECT_TRUE(f.active("CamGameOver"));
}

// The coin and the respawn are taken at every contact, the level count and the reward card at most
// once per second. The second contact follows with no frame between: coins go from 1 to 2 and
// saveposX from 5 to 6, while the level count and the card count stay at 1.
TEST(Runner, CheckpointStoresRespawnAndRaisesTheLevelOncePerSecond) {
    RunnerFixture f;
    f.start();
    f.run(1.02);  // the start guard has passed
    f.player().transform().setPosition({5, 1, 8});
    f.player().transform().setEulerAngles({0, 30, 0});
    f.enter(f.thing("CHECKPOINT"));
    EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 1);
    EXPECT_EQ(f.world.prefs().getInt("UANG"), 1);
    EXPECT_FLOAT_EQ(f.world.prefs().getFloat("saveposXlevel1"), 5);
    EXPECT_FLOAT_EQ(f.world.prefs().getFloat("saveposZlevel1"), 8);
    EXPECT_NEAR(f.world.prefs().getFloat("saverotYlevel1"), 30, 1e-3);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG, 1);
    EXPECT_EQ(f.world.prefs().getInt("interval_checkpoint"), 0);
    EXPECT_EQ(f.level.reward.copies, 1);
    // A second one within the second: coin and respawn, nothing more.
    f.player().transform().setPosition({6, 1, 8});
    f.enter(f.thing("CHECKPOINT"));
    EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 2);
    EXPECT_FLOAT_EQ(f.runner().saveposX, 6);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG, 1);
    EXPECT_EQ(f.level.reward.copies, 1);
}

// The cadence is stored before start() because the runner takes it over there. At -1 the
// checkpoint spawns the effect and counts up to 0; the next one, after the guard of a second,
// finds 0 and spawns the reward card.
TEST(Runner, NegativeCadenceSpawnsTheEffectUntilItCountsUpToZero) {
    RunnerFixture f;
    f.world.prefs().setInt("interval_checkpoint", -1);
    f.start();
    f.run(1.02);
    f.enter(f.thing("CHECKPOINT"));
    EXPECT_EQ(f.level.effect.copies, 1);
    EXPECT_EQ(f.level.reward.copies, 0);
    EXPECT_EQ(f.runner().interval_checkpoint, 0);
    f.run(1.02);
    f.enter(f.thing("CHECKPOINT"));
    EXPECT_EQ(f.level.reward.copies, 1);
}

// Which of the two ad networks has an interstitial ready, and the debug text expected for it. With
// both ready, AdMob comes first.
struct ReviveCase {
    bool admob, unity;
    const char* line;
};

TEST(Runner, ReviveStandsTwoAboveTheCheckpointAndAsksForAnInterstitial) {
    for (ReviveCase c : {ReviveCase{true, true, "\ninterval inter = 0 showw admob inter"},
                         {false, true, "\ninterval inter = 1 showw unity inter"},
                         {false, false, "\ninterval inter = 2 admob & unity is not ready"}}) {
        SCOPED_TRACE(c.line);
        RunnerFixture f;
        f.start();
        // Sets the respawn directly instead of touching a checkpoint; the revived runner stands at
        // y 1 + 2 = 3, with x and z unchanged.
        f.runner().saveposX = 3, f.runner().saveposY = 1, f.runner().saveposZ = 4;
        f.world.record<AdManagerRecord>().admob_inter_isload = c.admob;
        f.world.record<AdManagerRecord>().unityads_inter_isreadytoshow = c.unity;
        // Left untouched in the scene on purpose: reviving also removes remaining time pickups,
        // which the lookup by name below confirms.
        f.thing("TIMER");
        f.enter(f.thing("ENEMY"));
        // BANGKIT is a request, not a state: the next frame carries out the revival and sets it
        // back to false.
        f.world.record<RunnerRecord>().BANGKIT = true;
        f.world.frame(0.02);
        EXPECT_EQ(f.world.record<AdManagerRecord>().Debugtext, c.line);
        // Holds in the third case too: the request is raised even when neither network is ready.
        EXPECT_TRUE(f.world.record<AdManagerRecord>().SHOW_INTER);
        EXPECT_EQ(f.player().transform().position(), (Vec3{3, 3, 4}));
        EXPECT_EQ(f.world.record<PlayerSaveRecord>().timerGAMEOVER, 59);
        EXPECT_EQ(f.world.find("TIMERThing"), nullptr);
        EXPECT_TRUE(f.active("Control"));
        EXPECT_FALSE(f.active("CamGameOver"));
        EXPECT_FALSE(f.active("NativeAds"));
        EXPECT_TRUE(f.runner().bisajalan);
        EXPECT_FALSE(f.runner().animmatisekali);
        EXPECT_TRUE(f.animator().isTriggerSet("hidup"));
        // Dying set this trigger; it has to be cleared along with setting "hidup", or the animator
        // would hold both.
        EXPECT_FALSE(f.animator().isTriggerSet("dead"));
        EXPECT_FALSE(f.world.record<RunnerRecord>().BANGKIT);
    }
}

// The difficulty flags are independent, not exclusive, and their rewards add up: easy and hard
// together pay 10 + 50 = 60.
struct RewardCase {
    bool easy, medium, hard;
    int coins;
};

TEST(Runner, FinishPaysByDifficulty) {
    for (RewardCase c : {RewardCase{true, false, false, 10}, {false, true, false, 25}, {false, false, true, 50},
                         {true, false, true, 60}, {false, false, false, 0}}) {
        SCOPED_TRACE(c.coins);
        RunnerFixture f;
        f.level.setUp = [c](World&, PlayerControlFps& p) {
            p.iniEASY = c.easy, p.iniMEDIUM = c.medium, p.iniHARD = c.hard;
        };
        f.start();
        f.enter(f.thing("FINISH"));
        EXPECT_EQ(f.world.record<InventoryRecord>().UANG, c.coins);
        // The default of -1 tells a missing key from a stored 0: a level without a difficulty pays
        // nothing and does not write the coins at all.
        EXPECT_EQ(f.world.prefs().getInt("UANG", -1), c.coins == 0 ? -1 : c.coins);
        EXPECT_EQ(f.world.record<RunnerRecord>().iniHARDstatic, c.hard);
        f.enter(f.thing("FINISH"));  // once only
        EXPECT_EQ(f.world.record<InventoryRecord>().UANG, c.coins);
    }
}

// Each value is compared with its own best, not the run as a whole. 2 minutes 50 seconds against 3
// and 10 leaves 2 and 10, from two different runs, and 3 deaths do not replace the stored 1.
TEST(Runner, BestMinutesSecondsAndDeathsAreSeparateMinima) {
    RunnerFixture f;
    f.world.prefs().setInt("saveHIGHSCOREtimerlevel1", 3);
    f.world.prefs().setInt("saveHIGHSCOREdetiklevel1", 10);
    f.world.prefs().setInt("saveHIGHSCOREDEADlevel1", 1);
    f.start();
    f.world.record<PlayerSaveRecord>().saveSCOREtimer = 2;
    f.world.record<PlayerSaveRecord>().detik = 50;
    f.world.record<PlayerSaveRecord>().saveDEAD = 3;
    f.enter(f.thing("FINISH"));
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveHIGHSCOREtimer, 2);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveHIGHSCOREdetik, 10);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveHIGHSCOREDEAD, 1);
    EXPECT_EQ(f.world.prefs().getInt("saveHIGHSCOREtimerlevel1"), 2);
    EXPECT_EQ(f.world.prefs().getInt("saveHIGHSCOREdetiklevel1"), 10);
}

TEST(Runner, ClearingTheEnemiesFinishesWithTheWinCamera) {
    RunnerFixture f;
    f.level.setUp = [](World&, PlayerControlFps& p) { p.iniMEDIUM = true; };
    f.start();
    // No enemies left is noticed in the frame, without a contact. The count stays 0 afterwards, so
    // the second frame shows that the 25 coins are paid once.
    f.world.record<PlayerSaveRecord>().jumlahMUSUH = 0;
    f.world.frame(0.02);
    EXPECT_TRUE(f.world.record<RunnerRecord>().PLAYERSUDAHFINISH);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().timerGAMEOVER, 999);
    EXPECT_TRUE(f.active("CamWin"));
    EXPECT_FALSE(f.active("Control"));
    EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 25);
    f.world.frame(0.02);
    EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 25);
    f.enter(f.thing("TIMER"));
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().timerGAMEOVER, 1009);
}

// The start point is the scene position recorded by start(), not the respawn. Restarting makes it
// the respawn again, in the preferences as well, and clears deaths, seconds, score and the finish
// flag. The level count and the saved rotation keep their values.
TEST(Runner, RestartGoesBackToTheStartAndKeepsTheLevelCount) {
    RunnerFixture f;
    f.level.setUp = [](World& w, PlayerControlFps&) { w.find("Player")->transform().setPosition({1, 0, 1}); };
    f.start();
    f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG = 4;
    f.world.record<PlayerSaveRecord>().saveDEAD = 2;
    f.world.record<PlayerSaveRecord>().detik = 30;
    f.world.record<PlayerSaveRecord>().scoreTUNGTUNG = 3;
    f.world.record<RunnerRecord>().PLAYERSUDAHFINISH = true;
    f.runner().saverotY = 45;
    f.player().transform().setPosition({20, 5, 20});
    f.runner().PLAYERrestartgame();
    EXPECT_EQ(f.player().transform().position(), (Vec3{1, 0, 1}));
    EXPECT_FLOAT_EQ(f.world.prefs().getFloat("saveposXlevel1"), 1);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().LEVELBERAPASEKARANG, 4);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().saveDEAD, 0);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().detik, 0);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().scoreTUNGTUNG, 0);
    EXPECT_EQ(f.world.prefs().getInt("saveDEADlevel1", -1), 0);
    EXPECT_FALSE(f.world.record<RunnerRecord>().PLAYERSUDAHFINISH);
    EXPECT_FLOAT_EQ(f.runner().saverotY, 45);
}

}  // namespace
}  // namespace lompat
