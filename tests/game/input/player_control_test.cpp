// The mouse-look player: keys, turn requests, the moving average of the look, walking,
// attack animations, death and its panels; its attacks; the arena round's referee.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/input/input_fixture.h"

namespace lompat {
namespace {

using testing::InputFixture;
using Shared = PlayerControlShared;

// Drives the player as the touch controls do, by writing requests into PlayerControlRecord, or by
// queueing keys, then steps 0.02 s frames and reads the result from the player's fields, its
// animator, its body and the copy counters of the templates. Requested angles go to rotationX and
// rotationY at once, while the body turns by the mean of the angles kept in rotArrayX and
// rotArrayY. InputFixture::start() already runs one frame, so tests of exact values must reset,
// prefill or measure from the state that frame leaves. The attack and referee tests use the same
// player and end it through an enemy contact.
struct ClampCase {
    float angle, min, max, expected;
};

TEST(PlayerControl, ClampAngleTakesTheSignedRemainderThenClamps) {
    // The remainder keeps the sign of the angle: -725 leaves -5, and 395 leaves 35, which is then
    // clamped to 30. Clamping first would turn 370 into 360 instead of 10.
    const ClampCase cases[] = {
        {10, -360, 360, 10},   {370, -360, 360, 10}, {-370, -360, 360, -10}, {720, -360, 360, 0},
        {-725, -30, 30, -5},   {45, -30, 30, 30},    {-45, -30, 30, -30},    {30, -30, 30, 30},
        {395, -30, 30, 30},    {-390, -30, 30, -30}, {359.5f, -360, 360, 359.5f},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(PlayerControl::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

// Turning right at one degree a frame for 30 frames, then no more.
TEST(PlayerControl, TheLookIsTheMeanOfTheLastNineteenRequestedYaws) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    auto& p = f.control();
    f.world.record<PlayerControlRecord>().KANAN = true;
    f.world.record<PlayerControlRecord>().SpeedUpkirikanan = 1;
    f.world.record<PlayerControlRecord>().SpeedUpkirikananslow = 1;
    // Drops the sample left by the frame inside start(), so that the list holds exactly the angles
    // 1, 2, 3 and so on.
    p.rotArrayX.clear();
    p.rotationX = 0;
    for (int n = 1; n <= 30; ++n) {
        f.frames(1);
        const int kept = std::min(n, 19);
        // At n = 30 the list holds 12 to 30, whose mean is 30 - 18 / 2 = 21.
        const float mean = static_cast<float>(n) - static_cast<float>(kept - 1) / 2;  // of n-kept+1 .. n
        ASSERT_EQ(p.rotArrayX.size(), static_cast<std::size_t>(kept)) << n;
        ASSERT_NEAR(p.rotAverageX, mean, 1e-4) << n;
    }
    EXPECT_NEAR(p.rotAverageX, 21, 1e-4);  // 9 behind the request
    f.world.record<PlayerControlRecord>().KANAN = false;
    // The list now holds eighteen times 30 and a single 29, so the mean is just below 30; the next
    // frame pushes the 29 out.
    f.frames(17);
    EXPECT_LT(p.rotAverageX, 30);
    f.frames(1);
    EXPECT_NEAR(p.rotAverageX, 30, 1e-4);  // caught up once the last of the 19 is the request
    EXPECT_NEAR(f.playerObject().transform().eulerAngles().y, 30, 1e-3);
}

TEST(PlayerControl, PitchMayPassItsLimitByOneStepButTheLookNeverDoes) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    auto& p = f.control();
    f.world.record<PlayerControlRecord>().ATAS = true;
    f.world.record<PlayerControlRecord>().SpeedUpatasbawah = 4;
    f.world.record<PlayerControlRecord>().SpeedUpkirikananslow = 1;
    for (int i = 0; i < 60; ++i) {
        f.frames(1);
        ASSERT_LE(p.rotAverageY, 30);
    }
    // From 0 in steps of 4 the request reaches 28, steps once more to 32 and stops there, being
    // above 30.
    EXPECT_FLOAT_EQ(p.rotationY, 32);  // 28 was not above 30: one more step
    // By now the kept samples are all 32; the mean is clamped separately, and the body does not
    // follow the extra step.
    EXPECT_FLOAT_EQ(p.rotAverageY, 30);
    EXPECT_EQ(Log::lines().back(), "atas");
    f.world.record<PlayerControlRecord>().ATAS = false;
    f.world.record<PlayerControlRecord>().BAWAH = true;
    f.world.record<PlayerControlRecord>().SpeedUpatasbawah = -4;
    // From 32 down to -32 takes 16 steps, and the remaining frames fill the whole list with the
    // new angle.
    f.frames(60);
    EXPECT_FLOAT_EQ(p.rotationY, -32);
    EXPECT_FLOAT_EQ(p.rotAverageY, -30);
    EXPECT_EQ(Log::lines().back(), "bawah");
}

struct TurnCase {
    bool right, left;
    float speed, slow, sensitivity;
    float perFrame;
};

TEST(PlayerControl, TheSensitivityExtraAddsToTheTurnEitherWay) {
    // The turn is speed times slow, with the sensitivity added in the direction of the turn: 0.75
    // * 1 + 0.5 = 1.25, and -0.5 * 1 - 0.2 = -0.7. A speed of 0 turns nothing, whatever the
    // sensitivity.
    const TurnCase cases[] = {
        {true, false, 0.75f, 1, 0, 0.75f},
        {true, false, 0.75f, 1, 0.5f, 1.25f},
        {false, true, -0.5f, 1, 0.2f, -0.7f},
        {false, true, -1, 0, 0.3f, -0.3f},  // swipe speed before any look-stick drag: the extra alone
        {false, false, 1, 1, 2, 0},
        {true, false, 0, 1, 0.5f, 0},  // a released swipe: its flag stays, its speed is 0
        {false, true, 0, 1, 0.5f, 0},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.speed << " " << c.sensitivity);
        InputFixture f;
        f.start([&](World& w) { f.player(w); });
        f.world.record<PlayerControlRecord>().KANAN = c.right;
        f.world.record<PlayerControlRecord>().KIRI = c.left;
        f.world.record<PlayerControlRecord>().SpeedUpkirikanan = c.speed;
        f.world.record<PlayerControlRecord>().SpeedUpkirikananslow = c.slow;
        f.world.record<PlayerSaveRecord>().speedsensitivetambahan = c.sensitivity;
        const float before = f.control().rotationX;
        f.frames(4);
        // Measures the requested angle, which changes in the same frame; the averaged look would
        // still lag behind after 4 frames.
        EXPECT_NEAR(f.control().rotationX - before, 4 * c.perFrame, 1e-4);
    }
}

struct WalkCase {
    std::vector<Key> keys;
    float yaw;
    Vec3 perSecond;
};

TEST(PlayerControl, WalkFlagsWalkThreeUnitsASecondAlongTheHeading) {
    // The directions add up without being scaled back to 3, so a diagonal walk is faster than a
    // straight one.
    const WalkCase cases[] = {
        {{Key::W}, 0, {0, 0, 3}},
        {{Key::S}, 0, {0, 0, -3}},
        {{Key::D}, 0, {3, 0, 0}},
        {{Key::A}, 0, {-3, 0, 0}},
        {{Key::W, Key::D}, 0, {3, 0, 3}},  // about 4.24 together
        {{Key::W, Key::S}, 0, {0, 0, 0}},
        {{Key::W}, 90, {3, 0, 0}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.keys.size() << " keys, yaw " << c.yaw);
        InputFixture f;
        f.start([&](World& w) { f.player(w); });
        auto& p = f.control();
        p.rotationX = c.yaw;
        p.rotationY = 20;  // looking up: the walk stays in the ground plane
        // With 18 samples in place, the first frame adds the nineteenth and the mean is the wanted
        // yaw at once. Otherwise the player would swing round during the walk and its path would
        // curve.
        p.rotArrayX.assign(18, c.yaw);
        p.rotArrayY.assign(18, 20);
        for (Key k : c.keys) f.world.input().queueKey(k, true);
        const Vec3 before = f.playerObject().transform().position();
        // 50 frames of 0.02 s make one second, so the distance moved equals the speed.
        f.frames(50);
        const Vec3 moved = f.playerObject().transform().position() - before;
        EXPECT_NEAR(moved.x, c.perSecond.x, 1e-3);
        EXPECT_NEAR(moved.y, 0, 1e-4);
        EXPECT_NEAR(moved.z, c.perSecond.z, 1e-3);
        // W and S together cancel the movement, but their flags are both set, and the run
        // animation follows the flags.
        const bool walking = c.perSecond != Vec3{0, 0, 0} || c.keys.size() > 1;
        EXPECT_EQ(f.animator().getBool("run"), walking);
        for (Key k : c.keys) f.world.input().queueKey(k, false);
        f.frames(1);
        EXPECT_FALSE(f.world.record<PlayerControlRecord>().gerakmaju || f.world.record<PlayerControlRecord>().gerakmundur || f.world.record<PlayerControlRecord>().gerakkanan ||
                     f.world.record<PlayerControlRecord>().gerakkiri);
        EXPECT_FALSE(f.animator().getBool("run"));
    }
}

TEST(PlayerControl, TheMoveStickWalksWithoutKeys) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    // Nothing clears the flag while no key is released, so one write lasts for all 50 frames.
    f.world.record<PlayerControlRecord>().gerakmaju = true;
    f.frames(50);
    EXPECT_NEAR(f.playerObject().transform().position().z, 3, 1e-3);
}

TEST(PlayerControl, AttackAnimationRequestsAreCarriedOutOnceAndCleared) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    Animator& a = f.animator();
    f.world.record<PlayerControlRecord>().SIAPTEMBAKANIM = true;
    f.frames(1);
    // The stance is a bool and a trigger of the same name; the animator keeps them apart, so both
    // are checked.
    EXPECT_TRUE(a.getBool("siapattack"));
    EXPECT_TRUE(a.isTriggerSet("siapattack"));
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().SIAPTEMBAKANIM);
    f.world.record<PlayerControlRecord>().TEMBAKANIM = true;
    f.frames(1);
    EXPECT_TRUE(a.isTriggerSet("attack1"));
    EXPECT_FALSE(a.getBool("siapattack"));  // the strike ends the ready stance
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().TEMBAKANIM);
    f.world.record<PlayerControlRecord>().SIAPTEMBAKANIM = true;
    f.frames(1);
    EXPECT_TRUE(a.getBool("siapattack"));
    // The request is a toggle: made while the stance is on, it ends the stance and takes back the
    // trigger as well.
    f.world.record<PlayerControlRecord>().SIAPTEMBAKANIM = true;
    f.frames(1);
    EXPECT_FALSE(a.getBool("siapattack"));
    EXPECT_FALSE(a.isTriggerSet("siapattack"));
}

TEST(PlayerControl, ASecondEnemyContactSpawnsNoSecondPanel) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    // Set by hand before any contact, to show that this flag alone neither kills the player nor
    // brings up the panel.
    f.world.record<PlayerControlRecord>().mati = true;
    f.collide("enemy");  // only "ENEMY" kills
    f.frames(1);
    EXPECT_TRUE(f.control().hidup);
    f.collide("ENEMY");
    EXPECT_FALSE(f.control().hidup);
    // The contact itself only marks the death; the panel comes with the next frame.
    EXPECT_EQ(f.gameOver.copies, 0);
    // Asks for a walk and a turn, so the unchanged position and rotation below show that the dead
    // ignore requests.
    f.world.record<PlayerControlRecord>().gerakmaju = true;
    f.world.record<PlayerControlRecord>().KANAN = true;
    f.world.record<PlayerControlRecord>().SpeedUpkirikanan = f.world.record<PlayerControlRecord>().SpeedUpkirikananslow = 1;
    const Quat facing = f.playerObject().transform().rotation();
    f.frames(1);
    EXPECT_EQ(f.gameOver.copies, 1);
    f.collide("ENEMY");
    f.frames(30);
    EXPECT_EQ(f.gameOver.copies, 1);
    EXPECT_EQ(f.playerObject().transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(f.playerObject().transform().rotation(), facing);
    // Activated again: alive, and the panel armed once more.
    f.playerObject().setActive(false);
    f.playerObject().setActive(true);
    EXPECT_TRUE(f.control().hidup);
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().mati);
    EXPECT_TRUE(f.world.record<PlayerControlRecord>().bisagerak);
    f.collide("ENEMY");
    f.frames(1);
    EXPECT_EQ(f.gameOver.copies, 2);
}

TEST(PlayerControl, AListBoundOfOneKeepsTheNewestAngle) {
    InputFixture f;
    f.start([&](World& w) {
        f.player(w);
        // Set while the scene is built, so that the bound already holds in the frame start() runs.
        w.find("Player")->get<PlayerControl>()->frameCounter = 1;
    });
    f.control().rotationX = 12;
    f.frames(3);
    // The mean needs at least one sample, so trimming must not empty the list even at this bound.
    EXPECT_EQ(f.control().rotArrayX.size(), 1u);
    EXPECT_FLOAT_EQ(f.control().rotAverageX, 12);
}

TEST(PlayerAttack, EachAttackSwitchesItsVolumeOnForAMomentThenWaitsItsRecovery) {
    struct Case {
        void (PlayerAttack::*op)();
        const char* volume;
        float on, recovery;
    };
    const Case cases[] = {{&PlayerAttack::ATTACK, "Player/Hit", 0.2f, 0.35f},
                          {&PlayerAttack::ATTACK2, "Player/Hit2", 0.2f, 0.9f},
                          {&PlayerAttack::JUMP_ATTACK, "Player/JumpHit", 0.55f, 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        InputFixture f;
        f.start([&](World& w) { f.player(w); });
        Object& volume = *f.world.find(c.volume);
        (f.attack().*c.op)();
        EXPECT_TRUE(volume.activeSelf());
        EXPECT_TRUE(f.world.record<PlayerControlRecord>().TEMBAKANIM);
        f.frames(1);
        EXPECT_TRUE(f.animator().isTriggerSet("attack1"));
        // The cast drops fractions, 0.55 / 0.02 = 27.5 giving 27, so one more frame is added to be
        // past the time.
        f.frames(static_cast<int>(c.on / 0.02f) + 1);
        EXPECT_FALSE(volume.activeSelf());
        (f.attack().*c.op)();  // too soon
        EXPECT_FALSE(volume.activeSelf());
        // Counts from the end of the switched-on time, because the recovery runs from the attack
        // itself: for the first case 1 + 11 + 8 = 20 frames are 0.4 s, past 0.35.
        f.frames(static_cast<int>((c.recovery - c.on) / 0.02f) + 1);
        (f.attack().*c.op)();
        EXPECT_TRUE(volume.activeSelf());
    }
}

TEST(PlayerAttack, KeysAttackAndTheDeadDoNot) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    f.world.input().queueKey(Key::J, true);
    f.frames(1);
    EXPECT_TRUE(f.world.find("Player/Hit")->activeSelf());
    f.world.input().queueKey(Key::Space, true);
    f.frames(1);
    EXPECT_TRUE(f.world.find("Player/JumpHit")->activeSelf());
    // The fixture's body has no gravity, so the jump speed is still exactly 5 after the frame.
    EXPECT_FLOAT_EQ(f.playerObject().get<Rigidbody>()->velocity().y, 5);
    f.collide("ENEMY");
    // K would switch on Hit2, which has not been used yet, so no recovery can be the reason that
    // it stays off.
    f.world.input().queueKey(Key::K, true);
    f.frames(1);
    EXPECT_FALSE(f.world.find("Player/Hit2")->activeSelf());
}

TEST(PlayerAttack, ShootFiresAlongTheHeadingOnlyAndWaitsItsRecovery) {
    InputFixture f;
    f.start([&](World& w) { f.player(w); });
    auto& p = f.control();
    p.rotationX = 90;
    p.rotationY = -25;  // looking down: the missile still flies level
    p.rotArrayX.assign(18, 90);
    p.rotArrayY.assign(18, -25);
    f.playerObject().transform().setPosition({2, 1.4f, 3});
    // The body takes its heading from the averaged look in a frame, so one has to pass before the
    // shot.
    f.frames(1);
    f.attack().SHOOT();
    ASSERT_EQ(f.missile.copies, 1);
    Object* shot = f.world.findWithTag("Missile");
    ASSERT_NE(shot, nullptr);
    const Vec3 heading = shot->transform().forward();
    EXPECT_NEAR(heading.x, 1, 1e-4);
    EXPECT_NEAR(heading.y, 0, 1e-4);
    EXPECT_NEAR(shot->transform().position().x, 2, 1e-4);
    EXPECT_NEAR(shot->transform().position().z, 3, 1e-4);
    f.frames(60);
    f.attack().SHOOT();  // 1.2 s on: too soon
    EXPECT_EQ(f.missile.copies, 1);
    // 76 frames are 1.52 s, so the recovery must end somewhere after 1.2 s and by then.
    f.frames(16);
    f.attack().SHOOT();
    EXPECT_EQ(f.missile.copies, 2);
    f.collide("ENEMY");
    // Two seconds, longer than the recovery, so that only the death can hold back this shot.
    f.frames(100);
    f.attack().SHOOT();
    EXPECT_EQ(f.missile.copies, 2);
}

TEST(ArenaReferee, CountsTheTargetsAndWinsOnTheLastWhileThePlayerLives) {
    InputFixture f;
    f.start([&](World& w) {
        f.player(w);
        f.addReferee(w);
        // The targets must exist before the scene's first frame, as the count is expected right
        // after start().
        for (const char* name : {"T1", "T2", "T3"}) w.newObject(name).setTag("target");
    });
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().jumlahMUSUH, 3);
    // The count is written directly; the three targets stay in the scene, so the win depends on
    // the record and not on the objects left.
    f.world.record<PlayerSaveRecord>().jumlahMUSUH = 1;
    f.frames(5);
    EXPECT_EQ(f.win.copies, 0);
    EXPECT_TRUE(f.world.find("Hud")->activeSelf());
    f.world.record<PlayerSaveRecord>().jumlahMUSUH = 0;
    f.frames(5);
    EXPECT_TRUE(f.referee().won);
    // Five frames with the count at 0 still give one panel, so the win is declared once and not
    // again each frame.
    EXPECT_EQ(f.win.copies, 1);
    EXPECT_FALSE(f.world.find("Hud")->activeSelf());
    f.collide("ENEMY");  // after the win a walker changes nothing
    f.frames(5);
    EXPECT_EQ(f.gameOver.copies, 0);
    EXPECT_FALSE(f.referee().lost);
}

TEST(ArenaReferee, ThePlayersDeathEndsTheRoundWithoutAWin) {
    InputFixture f;
    f.start([&](World& w) {
        f.player(w);
        f.addReferee(w);
        w.newObject("T1").setTag("target");
    });
    f.collide("ENEMY");
    f.frames(1);
    EXPECT_TRUE(f.referee().lost);
    EXPECT_FALSE(f.world.find("Hud")->activeSelf());
    // The last target falls after the death: a round already lost must not turn into a win, and
    // the one panel stays the game-over panel.
    f.world.record<PlayerSaveRecord>().jumlahMUSUH = 0;
    f.frames(5);
    EXPECT_EQ(f.win.copies, 0);
    EXPECT_EQ(f.gameOver.copies, 1);
}

}  // namespace
}  // namespace lompat
