// The spawner: one spawn, the cap by table level, the cycle by the day clock; and the
// clothing variants of spawned people.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/stall/street_fixture.h"

namespace lompat {
namespace {

using testing::StreetFixture;
using testing::TaggedTemplate;
// Checks when SummonNPC spawns, whom it spawns and which clothing variant stays visible. The
// spawner, the clothing and the tests meet in one shared inventory record, which holds the clock,
// the table level, the buyer count, the cap and the last clothing draw. To predict random waits, a
// test seeds the world's generator and replays the same draws on a second one, so the replay must
// follow the spawner's order of draws exactly. Clock and count values are set before the cycle
// that should read them, because a wait already drawn is not drawn again.
PlayerInventory::Record& inv(StreetFixture& f) { return f.world.record<InventoryRecord>(); }

// A person with the five clothing variants as children.
class DressedTemplate : public Template {
public:
    const std::string& name() const override { return name_; }
    // The root's tag is how a test finds the people among all objects, and each child's name
    // carries the same number as its variant, from 1 to 5.
    Object& build(World& w) const override {
        Object& root = w.newObject(name_);
        root.setTag(name_);
        for (int n = 1; n <= 5; ++n) w.newObject("Baju" + std::to_string(n), &root).add<randomBAJUnpc>().iniBAJUnomor = n;
        return root;
    }

private:
    std::string name_ = "Dressed";
};

struct SpawnerFixture : StreetFixture {
    // Waits are whole seconds and half a second is exact in binary, so each spawn time falls on a
    // frame without rounding drift.
    static constexpr double kFrame = 0.5;
    TaggedTemplate people[5]{TaggedTemplate{"Person1"}, TaggedTemplate{"Person2"}, TaggedTemplate{"Person3"},
                             TaggedTemplate{"Person4"}, TaggedTemplate{"Person5"}};

    // Adds a spawner at a position and angle other than the defaults, so a copy placed at the
    // origin would be noticed. Its cycle begins in the next frame; calling SUMMON_NPC directly
    // spawns at once without it.
    SummonNPC& spawner(bool buyers, bool passersBy) {
        Object& o = world.createObject("Spawner");
        o.transform().setPosition({3, 0, -2});
        o.transform().setEulerAngles({0, 90, 0});
        auto& s = o.add<SummonNPC>();
        s.iniNPCPEMBELI = buyers;
        s.iniNPChanyajalan = passersBy;
        // Pointers to the five separate slots let the loop fill them by index: NPC1 gets
        // people[0], NPC5 gets people[4].
        const Template** slots[] = {&s.NPC1, &s.NPC2, &s.NPC3, &s.NPC4, &s.NPC5};
        for (int i = 0; i < 5; ++i) *slots[i] = &people[i];
        return s;
    }
    int spawned() const {
        int n = 0;
        for (const TaggedTemplate& p : people) n += p.copies;
        return n;
    }
    // Runs half-second frames until game time t.
    void until(double t) {
        while (world.time().time < t - 1e-9) world.frame(kFrame);
    }
    // The first frame, in which spawners start; returns its time.
    double start() {
        world.frame(kFrame);
        return world.time().time;
    }
    // The next spawn comes at t exactly, not a frame earlier.
    void expectSpawnAt(double t) {
        const int before = spawned();
        // Stops one frame short of t; together with the second check this pins the spawn to a
        // single frame.
        until(t - kFrame);
        EXPECT_EQ(spawned(), before) << "just before " << t;
        until(t);
        EXPECT_EQ(spawned(), before + 1) << "at " << t;
    }
    // What one spawn takes from the generator: the clothing, then the person.
    static void spawnDraws(Random& draws) { draws.range(1, 5), draws.range(1, 5); }
};

// The cap is four buyers per table level and stops growing at level 4: level 3 gives 12, levels 4
// and 5 both give 16.
struct CapCase {
    int level;
    int cap;
};

TEST(Spawner, EverySpawnCopiesTheCountsAndSetsTheCapFromTheTableLevel) {
    // A level below 1 leaves the cap as it was (7 here).
    for (CapCase c : {CapCase{-1, 7}, {0, 7}, {1, 4}, {2, 8}, {3, 12}, {4, 16}, {5, 16}}) {
        SCOPED_TRACE(c.level);
        SpawnerFixture f;
        SummonNPC& s = f.spawner(true, false);
        inv(f).MEJALEVELBERAPA = c.level;
        inv(f).maksimaljumlahPEMBELI = 7;
        inv(f).jumlahPEMBELI = 3;
        s.SUMMON_NPC();
        EXPECT_EQ(inv(f).maksimaljumlahPEMBELI, c.cap);
        EXPECT_EQ(s.jumlahpembeliCOPY, 3);
        // The copy holds the old 7 and not the new cap, so the copies are taken before the cap is
        // set.
        EXPECT_EQ(s.jumlahmaksimalpembeliCOPY, 7);
    }
}

TEST(Spawner, ASpawnDrawsTheClothingThenThePersonAndPlacesItAtTheSpawner) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SpawnerFixture f;
        SummonNPC& s = f.spawner(true, false);
        f.world.random().setSeed(seed);
        s.SUMMON_NPC();
        // Same seed, same sequence: this generator repeats what the spawn drew. Swapping the two
        // draws below would compare clothing with person.
        Random draws(seed);
        EXPECT_EQ(inv(f).randombajuNPC, draws.range(1, 5));
        EXPECT_EQ(s.randomnpc, draws.range(1, 5));
        ASSERT_EQ(f.spawned(), 1);
        // The drawn person counts from 1, the array from 0.
        const TaggedTemplate& person = f.people[s.randomnpc - 1];
        EXPECT_EQ(person.copies, 1);
        const Object& copy = *f.world.findWithTag(person.name());
        EXPECT_EQ(copy.transform().position(), (Vec3{3, 0, -2}));
        EXPECT_NEAR(copy.transform().eulerAngles().y, 90, 1e-3);
    }
}

TEST(Spawner, AnEmptyTemplateSlotSpawnsNobody) {
    SpawnerFixture f;
    SummonNPC& s = f.spawner(true, false);
    s.NPC3 = nullptr;
    int expected = 0;
    bool drewEmpty = false;
    // Enough spawns for the empty slot to be drawn; the check after the loop fails if it never
    // was, so the test cannot pass without meeting the case.
    for (int i = 0; i < 40; ++i) {
        s.SUMMON_NPC();
        if (s.randomnpc == 3)
            drewEmpty = true;
        else
            ++expected;
        EXPECT_EQ(f.spawned(), expected);
    }
    EXPECT_TRUE(drewEmpty);
}

TEST(Spawner, NightWaitsApplyAtFiveFiftyNineAndDayCyclesFromSix) {
    SpawnerFixture f;
    // The last minute that still counts as night.
    inv(f).JAM = 5;
    inv(f).MENIT = 59;
    f.world.random().setSeed(11);
    f.spawner(false, true);
    const double t0 = f.start();
    EXPECT_EQ(f.spawned(), 1);  // a passer-by spawner spawns one at its start
    inv(f).JAM = 6;              // the cycle under way keeps its night wait
    inv(f).MENIT = 0;

    Random draws(11);
    // The first cycle's wait comes first in the sequence, before the two draws of the start spawn,
    // although both happen in the same frame.
    const int night = draws.range(30, 59);
    SpawnerFixture::spawnDraws(draws);
    f.expectSpawnAt(t0 + night);
    // The draws of the spawn just seen; the day wait of the next cycle follows them.
    SpawnerFixture::spawnDraws(draws);
    f.expectSpawnAt(t0 + night + draws.range(4, 29));
}

TEST(Spawner, ABuyerSpawnerBringsNobodyAtNight) {
    SpawnerFixture f;
    inv(f).JAM = 22;
    // Set by hand because the cap starts at 0, which would keep buyers away by day as well and
    // hide the effect of the night.
    inv(f).maksimaljumlahPEMBELI = 4;
    f.spawner(true, false);
    // At no more than 59 seconds each, at least five night waits end in this time.
    f.until(300);
    EXPECT_EQ(f.spawned(), 0);
    inv(f).JAM = 10;
    f.until(300 + 59 + 14);  // the night wait under way, then a day cycle
    EXPECT_GE(f.spawned(), 1);
}

TEST(Spawner, ABuyerCycleAtTheCapSpawnsNobodyAndTheNextCycleTriesAgain) {
    SpawnerFixture f;
    f.world.random().setSeed(5);
    inv(f).MEJALEVELBERAPA = 2;
    // Matches level 2, so the spawn that sets the cap again leaves it at 8.
    inv(f).maksimaljumlahPEMBELI = 8;
    inv(f).jumlahPEMBELI = 8;
    f.spawner(true, false);
    const double t0 = f.start();
    Random draws(5);
    const int first = draws.range(7, 14);
    f.until(t0 + first);
    EXPECT_EQ(f.spawned(), 0);
    inv(f).jumlahPEMBELI = 7;
    // The second wait directly follows the first in the sequence: a cycle stopped by the cap draws
    // neither clothing nor person.
    f.expectSpawnAt(t0 + first + draws.range(7, 14));
    EXPECT_EQ(inv(f).maksimaljumlahPEMBELI, 8);
}

TEST(Spawner, BothFlagsSpawnABuyerThenAPasserByWithoutCapFourToTwentyNineSecondsLater) {
    SpawnerFixture f;
    f.world.random().setSeed(3);
    inv(f).MEJALEVELBERAPA = 1;
    inv(f).maksimaljumlahPEMBELI = 4;
    f.spawner(true, true);
    const double t0 = f.start();
    // The start spawn that comes with the passer-by flag.
    EXPECT_EQ(f.spawned(), 1);
    Random draws(3);
    const int buyerWait = draws.range(7, 14);
    // Draws of the start spawn, which come after the buyer wait although that spawn happens first.
    SpawnerFixture::spawnDraws(draws);
    f.expectSpawnAt(t0 + buyerWait);
    inv(f).jumlahPEMBELI = 4;  // full: the passer-by comes anyway
    SpawnerFixture::spawnDraws(draws);
    const int walkerWait = draws.range(4, 29);
    f.expectSpawnAt(t0 + buyerWait + walkerWait);
    SpawnerFixture::spawnDraws(draws);
    f.until(t0 + buyerWait + walkerWait + draws.range(7, 14));  // the next buyer cycle: at the cap
    // The start spawn, one buyer and one passer-by; the second buyer cycle added nobody.
    EXPECT_EQ(f.spawned(), 3);
}

TEST(Spawner, ASpawnerWithNeitherFlagNeverSpawnsAndWaitsTenSecondsBetweenDayCycles) {
    SpawnerFixture f;
    f.world.random().setSeed(9);
    // A high cap, so that a full street cannot be the reason nobody comes.
    inv(f).maksimaljumlahPEMBELI = 16;
    SummonNPC& s = f.spawner(false, false);
    const double t0 = f.start();
    f.until(t0 + 5);
    inv(f).JAM = 3;  // the next cycle draws a night wait: that draw shows when it began
    f.until(t0 + SummonNPC::kIdleCycleSeconds - SpawnerFixture::kFrame);
    Random untouched(9);
    // Reads from a copy of the world's generator, since taking a value from the original would
    // shift the sequence under test. Equal values mean nothing has been drawn so far.
    EXPECT_EQ(Random(f.world.random()).value(), untouched.value());
    f.until(t0 + SummonNPC::kIdleCycleSeconds);
    Random oneDraw(9);
    oneDraw.range(30, 59);
    // Exactly one draw has been made, so the second cycle began at this frame.
    EXPECT_EQ(Random(f.world.random()).value(), oneDraw.value());
    f.until(t0 + 200);
    EXPECT_EQ(f.spawned(), 0);
    // The cycle still runs as a single routine after many rounds.
    EXPECT_EQ(s.routineCount("MULAISUMMON"), 1);
}

TEST(Spawner, NoBuyerComesBeforeASpawnHasSetTheCap) {
    SpawnerFixture f;
    f.spawner(true, false);
    f.until(60);
    EXPECT_EQ(f.spawned(), 0);
    EXPECT_EQ(inv(f).maksimaljumlahPEMBELI, 0);
    SummonNPC& walkers = f.spawner(false, true);
    TaggedTemplate walker{"Walker"};
    // One template of its own in every slot keeps the passers-by out of spawned(), which then
    // counts buyers alone.
    walkers.NPC1 = walkers.NPC2 = walkers.NPC3 = walkers.NPC4 = walkers.NPC5 = &walker;
    f.world.frame(SpawnerFixture::kFrame);  // its start spawn sets the cap
    EXPECT_EQ(walker.copies, 1);
    EXPECT_EQ(inv(f).maksimaljumlahPEMBELI, 4);
    // The longest buyer wait by day, so the cycle under way ends within it; two short waits of 7
    // would fit too, hence at least one.
    f.until(f.world.time().time + 14);
    EXPECT_GE(f.spawned(), 1);
}

TEST(Spawner, TwoSpawnsInOneFrameBothWearTheLaterClothingDraw) {
    // Looks for a seed whose first and second clothing draws differ, skipping the person draw
    // between them. With equal draws the test could not tell which one the people wear.
    std::uint64_t seed = 1;
    for (; seed < 100; ++seed) {
        Random draws(seed);
        const int first = draws.range(1, 5);
        draws.range(1, 5);
        if (draws.range(1, 5) != first) break;
    }
    SpawnerFixture f;
    DressedTemplate dressed;
    SummonNPC& s = f.spawner(true, false);
    // Whichever person is drawn, it is a dressed one.
    s.NPC1 = s.NPC2 = s.NPC3 = s.NPC4 = s.NPC5 = &dressed;
    f.world.random().setSeed(seed);
    s.SUMMON_NPC();
    const int firstDraw = inv(f).randombajuNPC;
    s.SUMMON_NPC();
    const int later = inv(f).randombajuNPC;
    ASSERT_NE(firstDraw, later);
    f.world.frame(SpawnerFixture::kFrame);  // the variants start: each keeps only the drawn one
    int people = 0;
    f.world.forEachObject([&](Object& o) {
        if (!o.compareTag("Dressed")) return;
        ++people;
        // The record keeps a single clothing draw and the variants read it when they start, so the
        // second spawn's number decides for both people.
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(o.findChild("Baju" + std::to_string(n))->activeSelf(), n == later) << n;
    });
    EXPECT_EQ(people, 2);
}

TEST(ClothingVariant, EveryVariantStaysWhileNothingWasDrawn) {
    SpawnerFixture f;
    DressedTemplate dressed;
    // Spawned straight from the template, past the spawner, so no clothing has been drawn.
    Object& person = f.world.spawn(dressed, {0, 0, 0}, quatIdentity());
    f.world.frame(SpawnerFixture::kFrame);
    for (Object* variant : person.children()) EXPECT_TRUE(variant->activeSelf());
}

}  // namespace
}  // namespace lompat
