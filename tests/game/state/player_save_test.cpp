// PlayerSave's scene-start loading, its routines, and the preference key builders.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "game/register.h"
#include "game/state/pref_keys.h"
#include "game/state/player_save.h"

namespace lompat {
namespace {

// A one-scene game. The scene is called "level3" because the per-level preference keys end in the
// active scene's name, and any other name gets index -1. countPlayTime is set while the scene is
// built, before a frame has run, and the two ticker tests depend on it.
struct LevelScene : SceneProvider {
    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return "level3"; }
    int sceneIndex(std::string_view n) const override { return n == "level3" ? 0 : -1; }
    void buildScene(World& w, const std::string&) override { w.newObject("Save").add<PlayerSave>().countPlayTime = true; }
};

// Members are built in the order they are declared and destroyed in reverse. The world takes its
// services from platform and keeps a pointer to scene, so both must stay above it.
struct Fixture {
    Registry registry;
    LevelScene scene;
    PlatformServices platform;
    World world{platform.services()};
    Fixture() {
        registerGame(registry);
        world.setSceneProvider(&scene);
    }
    // Dereferences the lookup unchecked, so call it only after "level3" has been loaded and the
    // "Save" object exists.
    PlayerSave& save() { return *world.find("Save")->get<PlayerSave>(); }
};

TEST(PlayerSave, SceneStartLoadsStoredKeysWithTheirDefaults) {
    Fixture f;
    PrefStore& p = f.world.prefs();
    // Stored before the load because the scene start reads the store. The key is the field's
    // prefix plus the scene name, "saveDEAD" + "level3".
    p.setInt("saveDEADlevel3", 4);
    p.setInt("saveHIGHSCOREtimerlevel3", 2);
    p.setInt("highscoresave", 55);
    p.setInt("selectlevel", 3);
    f.world.record<PlayerSaveRecord>().duit = 9;           // no key: keeps its value
    // Differs from the 1 expected below, which shows that the scene start sets this field and does
    // not keep it.
    f.world.record<PlayerSaveRecord>().DARAHplayer = 0.25f;
    f.world.record<PlayerSaveRecord>().NOMORCHECKPOINT = 6;  // never reset by a scene start
    f.world.loadSceneNow("level3");
    f.world.frame(0.02);
    const auto& s = f.world.record<PlayerSaveRecord>();
    EXPECT_EQ(s.saveDEAD, 4);
    EXPECT_EQ(s.saveHIGHSCOREtimer, 2);
    // No key was stored for this field or the next, so 1000 is their fallback, while
    // saveSCOREtimer falls back to 0.
    EXPECT_EQ(s.saveHIGHSCOREdetik, 1000);
    EXPECT_EQ(s.saveHIGHSCOREDEAD, 1000);
    EXPECT_EQ(s.saveSCOREtimer, 0);
    EXPECT_EQ(s.highscoresave, 55);
    EXPECT_EQ(s.selectlevel, 3);
    EXPECT_EQ(s.duit, 9);
    EXPECT_FLOAT_EQ(s.DARAHplayer, 1);
    EXPECT_EQ(s.NOMORCHECKPOINT, 6);
    // The test never stored this key and passes 0 as the fallback, so a 1 can only have been
    // written by the scene start.
    EXPECT_EQ(p.getInt("level1", 0), 1);
    EXPECT_EQ(p.find("saveDEADlevel1"), std::nullopt);
}

TEST(PlayerSave, TickerCountsSecondsAndStoresTheTotal) {
    Fixture f;
    // One second below a full two minutes: the next tick gives 120, and 120 / 60 makes the minute
    // field 2, where 119 would give 1.
    f.world.prefs().setInt("MAINBERAPALAMA", 119);
    f.world.loadSceneNow("level3");
    for (int i = 0; i < 61; ++i) f.world.frame(1.0 / 60);  // start, then one second
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().MAINBERAPALAMA, 120);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().MAINBERAPALAMAmenit, 2);
    // The store is checked as well as the record: a tick must write the new total out, or the next
    // run would begin from the old one.
    EXPECT_EQ(f.world.prefs().getInt("MAINBERAPALAMA", 0), 120);
    EXPECT_EQ(f.save().routineCount("waktuberjalan"), 1);
}

// Adding one to the largest int is undefined behaviour in C++, so the tick has to leave both the
// record and the stored total at that value.
TEST(PlayerSave, TickerStopsAtTheTopOfAnInt) {
    Fixture f;
    f.world.prefs().setInt("MAINBERAPALAMA", std::numeric_limits<int>::max());
    f.world.loadSceneNow("level3");
    for (int i = 0; i < 61; ++i) f.world.frame(1.0 / 60);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().MAINBERAPALAMA, std::numeric_limits<int>::max());
    EXPECT_EQ(f.world.prefs().getInt("MAINBERAPALAMA", 0), std::numeric_limits<int>::max());
}

TEST(PlayerSave, AktifkanWaitsTwoSecondsAndEnds) {
    Fixture f;
    f.world.loadSceneNow("level3");
    f.world.frame(0.02);
    f.save().MULAIAKTIFPLAYERPREF();
    EXPECT_EQ(f.save().routineCount("aktifkan"), 1);
    // 99 frames of 0.02 s make 1.98 s, just short of the wait; the single frame after the loop
    // brings it to 2 s and the routine ends.
    for (int i = 0; i < 99; ++i) f.world.frame(0.02);
    EXPECT_EQ(f.save().routineCount("aktifkan"), 1);
    f.world.frame(0.02);
    EXPECT_EQ(f.save().routineCount("aktifkan"), 0);
}

// Slots count from one while the array counts from zero, so slot n is posisi[n - 1], and a number
// outside 1 to 50 gives null. The registered names posisi_1 and up must stop at the same bound.
TEST(PlayerSave, PositionSlotsRunFromOneToFifty) {
    PlayerSave::Record r;
    EXPECT_EQ(r.posisiSlot(0), nullptr);
    EXPECT_EQ(r.posisiSlot(51), nullptr);
    ASSERT_NE(r.posisiSlot(1), nullptr);
    ASSERT_NE(r.posisiSlot(50), nullptr);
    EXPECT_EQ(r.posisiSlot(1), &r.posisi[0]);
    EXPECT_EQ(r.posisiSlot(50), &r.posisi[49]);
    Registry reg;
    registerGame(reg);
    EXPECT_NE(reg.sharedField("PlayerSave.posisi_50"), nullptr);
    EXPECT_EQ(reg.sharedField("PlayerSave.posisi_51"), nullptr);
    EXPECT_NE(reg.sharedField("PlayerInventory.UANG"), nullptr);
    EXPECT_NE(reg.sharedField("PlayerControlFps.targetLOOKAT"), nullptr);
}

}  // namespace
}  // namespace lompat

namespace lompat {
namespace {

TEST(PrefKeys, PrefixFollowedDirectlyByTheRest) {
    World world;
    world.loadSceneNow("level3", true);
    EXPECT_EQ(sceneKey("saveDEAD", world), "saveDEADlevel3");
    EXPECT_EQ(numberKey("save_skill", 3), "save_skill3");
    EXPECT_EQ(numberKey("DARAH", -2), "DARAH-2");
    // The numbers are joined with nothing between them, so 5 and 300 read as 5300.
    EXPECT_EQ(numbersKey("SAVE", {5, 300}), "SAVE5300");
    // Coordinates follow the scene name as x, y, z in their shortest text: 5, 0, 0 gives "500",
    // and 0.1f is written as 0.1, without the digits that widening to double would add.
    struct Case {
        Vec3 at;
        const char* key;
    } cases[] = {
        {{5, 0, 0}, "savelevel3500"},
        {{12, 2.5f, -0.75f}, "savelevel3122.5-0.75"},
        {{0.1f, 100, 1.25f}, "savelevel30.11001.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(positionKey("save", world, c.at), c.key);
}

TEST(PrefKeys, TheLevelKeysFollowTheActiveScene) {
    World world;
    // Returning to level3 after level2 shows that the keys are right again after a change back,
    // not only on the first visit.
    for (const char* scene : {"level3", "level2", "level3"}) {
        world.loadSceneNow(scene, true);
        const SceneKeys& k = sceneKeys(world);
        EXPECT_EQ(k.saveSCOREtimer, std::string("saveSCOREtimer") + scene);
        EXPECT_EQ(k.detik, std::string("detik") + scene);
        EXPECT_EQ(k.posxAWAL, std::string("posxAWAL") + scene);
        EXPECT_EQ(k.save, std::string("save") + scene);
        EXPECT_EQ(&sceneKeys(world), &k);  // built once, then the same keys
    }
}

}  // namespace
}  // namespace lompat
