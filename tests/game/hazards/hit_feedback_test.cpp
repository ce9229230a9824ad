// The flash, squash and sound a hit shows: on a walker struck by a missile, on a target hit
// by a swing, again during a flash, and cut short by deactivation.
#include <gtest/gtest.h>

#include "game/hazards/destructible.h"
#include "game/hazards/enemy.h"
#include "game/hazards/hit_feedback.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace lompat {
namespace {

using testing::HazardFixture;

// Hits are delivered by hand to a walker or a breakable target that carries HitFeedback, and the
// tests read back the drawn colour, the scale and the number of sounds made. The sound is a
// template whose builds are counted, so one copy stands for one sound played. Colour, squash and
// sound are checked right after the contact, before another frame runs, and the return to rest
// after stepping past the flash, which lasts 0.15 s.
class SoundTemplate : public Template {
public:
    // Mutable because build() is const yet has to count its calls.
    mutable int copies = 0;
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        ++copies;
        Object& o = w.newObject(name_);
        o.add<AudioSource>().clip = "hit";
        return o;
    }

private:
    std::string name_ = "HitSound";
};

// The two colours differ in every channel, so an exact comparison tells a flash from rest.
const Color kRest{0.5f, 0.6f, 0.7f}, kFlash{1, 0.3f, 0.25f};

// The feedback keeps a pointer to the sound template, so the fixture owns it for as long as the
// tests deliver hits.
struct FeedbackFixture : HazardFixture {
    SoundTemplate sound;
    // A walker at (0, 0, 20) with its drawn model as a child, or a target drawn by itself.
    void startWalker() {
        start([&](World& w) {
            Object& o = w.newObject("Walker");
            o.transform().setPosition({0, 0, 20});
            o.add<Rigidbody>();
            o.add<CapsuleCollider>();
            // Three hit points keep the walker alive through the two strikes that one test
            // delivers.
            o.add<Enemy>().darah = 3;
            feedback(o, 0.2f);
            // The renderer sits on a child, so the tests look for colour and scale on the model
            // and not on the walker itself.
            Object& model = w.newObject("Model", &o);
            model.add<MeshRenderer>().color = kRest;
        });
    }
    void startTarget() {
        start([&](World& w) {
            Object& o = w.newObject("Target");
            o.transform().setPosition({0, 0, 5});
            o.add<Rigidbody>().isKinematic = true;
            o.add<BoxCollider>();
            o.add<MeshRenderer>().color = kRest;
            o.add<ObjectBisaDestroy>();
            feedback(o, 0);
        });
    }
    void feedback(Object& o, float squash) {
        auto& fb = o.add<HitFeedback>();
        fb.flashColor = kFlash;
        fb.squash = squash;
        fb.sound = &sound;
    }
    // Each call makes a fresh object tagged as an attack and collides it with the walker's solid
    // capsule, so the walker takes damage and shows its feedback from the same contact.
    void missileStrikes() {
        Collider& c = thing("playerattack1", false);
        world.deliverCollisionEnter(*world.find("Walker")->get<CapsuleCollider>(), c, Collision{});
    }
    MeshRenderer& model() { return *world.find("Walker/Model")->get<MeshRenderer>(); }
    HitFeedback& walkerFeedback() { return *world.find("Walker")->get<HitFeedback>(); }
};

TEST(HitFeedback, AStruckWalkerFlashesSquashesAndThumpsThenComesBack) {
    FeedbackFixture f;
    f.startWalker();
    f.frames(5);
    EXPECT_EQ(f.model().color, kRest);
    EXPECT_EQ(f.sound.copies, 0);
    f.missileStrikes();
    EXPECT_EQ(f.walkerFeedback().hits, 1);
    EXPECT_TRUE(f.walkerFeedback().flashing);
    EXPECT_EQ(f.model().color, kFlash);
    // A squash of 0.2 widens x and z to 1 + 0.2 and flattens y to 1 - 0.2.
    EXPECT_TRUE(approxEqual(f.model().object().transform().localScale(), {1.2f, 0.8f, 1.2f}));
    // The thump is heard where the walker stands.
    ASSERT_EQ(f.sound.copies, 1);
    EXPECT_TRUE(approxEqual(f.world.find("HitSound")->transform().position(), {0, 0, 20}));
    // Half way the squash has eased half back; the colour holds to the end.
    f.seconds(0.075);
    EXPECT_EQ(f.model().color, kFlash);
    // 0.075 s is 4.5 frames, which seconds() turns into a whole number. Half a frame shifts the
    // scale by about 0.011, within the 0.02 allowed.
    EXPECT_NEAR(f.model().object().transform().localScale().x, 1.1f, 0.02f);
    // The total is now about 0.175 s, past the end of the flash.
    f.seconds(0.1);
    EXPECT_FALSE(f.walkerFeedback().flashing);
    EXPECT_EQ(f.model().color, kRest);
    EXPECT_TRUE(approxEqual(f.model().object().transform().localScale(), {1, 1, 1}));
}

// The second hit arrives while the model is coloured and squashed. The rest state must not be
// taken from that moment, or the model would end in the flash colour.
TEST(HitFeedback, ASecondHitDuringAFlashStartsItAfreshAndStillEndsAtRest) {
    FeedbackFixture f;
    f.startWalker();
    f.missileStrikes();
    f.seconds(0.1);
    f.missileStrikes();
    EXPECT_EQ(f.walkerFeedback().hits, 2);
    EXPECT_EQ(f.sound.copies, 2);
    EXPECT_TRUE(approxEqual(f.model().object().transform().localScale(), {1.2f, 0.8f, 1.2f}));
    // At 0.2 s the first flash would have ended at 0.15, but the second, begun at 0.1, runs until
    // 0.25. The next step reaches 0.3.
    f.seconds(0.1);
    EXPECT_TRUE(f.walkerFeedback().flashing);
    f.seconds(0.1);
    EXPECT_EQ(f.model().color, kRest);
    EXPECT_TRUE(approxEqual(f.model().object().transform().localScale(), {1, 1, 1}));
}

TEST(HitFeedback, AWalkerSwitchedOffMidFlashIsLeftAtRest) {
    FeedbackFixture f;
    f.startWalker();
    f.missileStrikes();
    // No frame follows, so the rest state has to be restored by the deactivation itself; a flash
    // waiting for later frames would leave the model coloured.
    f.world.find("Walker")->setActive(false);
    EXPECT_FALSE(f.walkerFeedback().flashing);
    EXPECT_EQ(f.model().color, kRest);
    EXPECT_TRUE(approxEqual(f.model().object().transform().localScale(), {1, 1, 1}));
}

TEST(HitFeedback, EverySwingThatHurtsATargetFlashesItAndNothingElseDoes) {
    FeedbackFixture f;
    f.startTarget();
    Object& target = *f.world.find("Target");
    auto& fb = *target.get<HitFeedback>();
    const Vec3 scale = target.transform().localScale();
    int expected = 0;
    for (const char* tag : {"playerHIT", "playerHIT2", "playerJUMPATTACK", "playerattack1", "PLAYER"}) {
        SCOPED_TRACE(tag);
        // hitFor decides which tags hurt, so the feedback is held to the same rule as the damage.
        const bool hurts = ObjectBisaDestroy::hitFor(tag).has_value();
        f.world.deliverTriggerEnter(*target.get<BoxCollider>(), f.thing(tag, true));
        if (hurts) ++expected;
        EXPECT_EQ(fb.hits, expected);
        EXPECT_EQ(f.sound.copies, expected);
        EXPECT_EQ(target.get<MeshRenderer>()->color, hurts ? kFlash : kRest);
        // 0.2 s outlasts the flash, so each tag starts from the rest colour.
        f.seconds(0.2);
        EXPECT_EQ(target.get<MeshRenderer>()->color, kRest);
    }
    // This fixes the number of hurting tags at three of the five; otherwise a hitFor that matched
    // nothing would let the loop pass without one flash.
    EXPECT_EQ(expected, 3);
    // No squash: the target's own bulge is the only change of its scale.
    EXPECT_EQ(target.transform().localScale(), scale);
}

}  // namespace
}  // namespace lompat
