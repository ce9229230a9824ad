// The effect that fires a projectile each time it is activated, and the projectile's
// upward throw and forward thrust.
#include <gtest/gtest.h>

#include "game/hazards/enemy.h"
#include "game/hazards/missile.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace lompat {
namespace {

using testing::HazardFixture;

// Each copy: a body, and the projectile component when `thrust` is set.
class ProjectileTemplate : public Template {
public:
    bool thrust = false;
    int forward = 0, upward = 0;
    float seconds = 0;
    mutable int copies = 0;

    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        Object& o = w.newObject("Projectile" + std::to_string(++copies));
        o.add<Rigidbody>();
        if (thrust) {
            auto& m = o.add<misileScript>();
            m.kecepatanmisile = forward;
            m.kecepatanmisilekeatas = upward;
            m.berapadetik = seconds;
        }
        return o;
    }

private:
    std::string name_ = "Projectile";
};

struct EffectFixture : HazardFixture {
    ProjectileTemplate projectile;
    // An effect at (1, 2, 3) turned 90 degrees about y (its forward is +x), inactive.
    void startEffect() {
        start([&](World& w) {
            Object& o = w.newObject("Effect");
            o.setActive(false);
            o.transform().setPosition({1, 2, 3});
            o.transform().setRotation(angleAxis(90, vecUp()));
            o.add<summonneweffect>().misile = &projectile;
        });
    }
    Object& effect() { return *world.find("Effect"); }
    Object* copy(int n) { return world.find("Projectile" + std::to_string(n)); }
    static Vec3 velocity(Object* o) { return o->get<Rigidbody>()->velocity(); }
};

TEST(summonneweffect, EveryActivationFiresOneCopyStraightAhead) {
    EffectFixture f;
    f.startEffect();
    EXPECT_EQ(f.projectile.copies, 0);
    f.effect().get<summonneweffect>()->speedtambahan = 5;
    f.effect().setActive(true);
    ASSERT_EQ(f.projectile.copies, 1);
    EXPECT_EQ(f.effect().get<summonneweffect>()->speedtambahan, 30);
    Object* first = f.copy(1);
    EXPECT_TRUE(approxEqual(first->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(approxEqual(first->transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(approxEqual(EffectFixture::velocity(first), {30, 0, 0}, 1e-4f));
    // Activated again, it fires again.
    f.frames(2);
    f.effect().setActive(false);
    f.effect().setActive(true);
    EXPECT_EQ(f.projectile.copies, 2);
    f.effect().setActive(false);
    f.effect().setActive(true);
    EXPECT_EQ(f.projectile.copies, 3);
}

TEST(summonneweffect, WithoutATemplateNothingIsFired) {
    EffectFixture f;
    f.startEffect();
    f.effect().get<summonneweffect>()->misile = nullptr;
    f.effect().setActive(true);
    f.frames(1);
    EXPECT_EQ(f.projectile.copies, 0);
}

TEST(misileScript, ThrownUpThenPushedForwardForItsTimeThenCoasts) {
    // Each row: forward push, upward speed, thrust seconds, frames after the launch frame
    // with thrust (the routine ends the thrust in the frame its wait runs out, after the
    // frame steps).
    struct Case {
        int forward, upward;
        float seconds;
        int thrustFrames;
    };
    for (const Case c : {Case{20, 8, 0.5f, 30}, Case{60, 3, 0.25f, 15}, Case{40, 5, 0.f, 1}}) {
        SCOPED_TRACE(c.seconds);
        EffectFixture f;
        f.projectile.thrust = true;
        f.projectile.forward = c.forward;
        f.projectile.upward = c.upward;
        f.projectile.seconds = c.seconds;
        f.startEffect();
        f.effect().setActive(true);
        Object* p = f.copy(1);
        auto* m = p->get<misileScript>();
        // The launch speed of 30 stands until the projectile's own start replaces it.
        EXPECT_TRUE(approxEqual(EffectFixture::velocity(p), {30, 0, 0}, 1e-4f));
        f.frames(1);
        EXPECT_TRUE(m->bisajalan);
        const float step = c.forward / 60.f;
        EXPECT_TRUE(approxEqual(EffectFixture::velocity(p), {step, float(c.upward), 0}, 1e-4f));
        f.frames(c.thrustFrames);
        EXPECT_FALSE(m->bisajalan);
        const Vec3 after = EffectFixture::velocity(p);
        EXPECT_NEAR(after.x, step * (c.thrustFrames + 1), 1e-3);
        EXPECT_NEAR(after.y, c.upward, 1e-4);
        f.frames(30);
        EXPECT_EQ(EffectFixture::velocity(p), after);
    }
}

TEST(misileScript, AReactivatedEffectsProjectilesEachGetTheirOwnThrow) {
    EffectFixture f;
    f.projectile.thrust = true;
    f.projectile.forward = 10;
    f.projectile.upward = 4;
    f.projectile.seconds = 1;
    f.startEffect();
    f.effect().setActive(true);
    f.seconds(0.5);
    f.effect().setActive(false);
    f.effect().setActive(true);
    f.frames(1);
    const Vec3 second = EffectFixture::velocity(f.copy(2));
    EXPECT_NEAR(second.y, 4, 1e-4);
    EXPECT_NEAR(second.x, 10 / 60.f, 1e-4);
    EXPECT_NEAR(EffectFixture::velocity(f.copy(1)).x, 10 * (0.5f + 1 / 60.f), 1e-3);
    EXPECT_TRUE(f.copy(1)->get<misileScript>()->bisajalan);
    f.seconds(0.6);
    EXPECT_FALSE(f.copy(1)->get<misileScript>()->bisajalan);
    EXPECT_TRUE(f.copy(2)->get<misileScript>()->bisajalan);
}

// A shot that strikes a walker goes, and the walker still counts its hit.
TEST(GoneOnImpact, TheFirstCollisionEndsTheProjectileAfterBothSidesHaveHadIt) {
    HazardFixture f;
    f.start([](World& w) {
        Object& walker = w.newObject("Walker");
        walker.add<CapsuleCollider>();
        walker.add<Enemy>().darah = 3;
        Object& shot = w.newObject("Shot");
        shot.setTag("playerattack1");
        shot.add<SphereCollider>();
        shot.add<GoneOnImpact>();
    });
    f.frames(3);
    ASSERT_NE(f.world.find("Shot"), nullptr);
    f.world.deliverCollisionEnter(*f.world.find("Shot")->get<SphereCollider>(), *f.world.find("Walker")->get<CapsuleCollider>(), Collision{});
    EXPECT_EQ(f.world.find("Walker")->get<Enemy>()->darah, 2);
    f.frames(1);
    EXPECT_EQ(f.world.find("Shot"), nullptr);
    EXPECT_EQ(f.world.find("Walker")->get<Enemy>()->darah, 2);
}

}  // namespace
}  // namespace lompat
