// The menu buttons' delayed scene changes, the level select's rules, the pause panel, and
// the sound keepers, on small scenes built in code.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media.h"
#include "engine/platform/os.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/register.h"
#include "game/state/level_select.h"
#include "game/state/mainmenu.h"
#include "game/util/sound_keepers.h"

namespace lompat {
namespace {

// Scenes by name, each built by a function; the build index is the order of `names`.
struct Scenes : SceneProvider {
    std::vector<std::string> names{"menu", "select", "level1", "level2"};
    // A name without an entry here is still a valid scene; it simply loads empty.
    std::map<std::string, std::function<void(World&)>> build;
    int sceneCount() const override { return static_cast<int>(names.size()); }
    std::string sceneName(int i) const override { return names[static_cast<std::size_t>(i)]; }
    int sceneIndex(std::string_view n) const override {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == n) return static_cast<int>(i);
        // A name outside the list has no build index.
        return -1;
    }
    void buildScene(World& w, const std::string& name) override {
        if (auto it = build.find(name); it != build.end()) it->second(w);
    }
};

// A world with the game's types registered and scenes from code. Member order matters: the world
// is built from the platform's services, and it holds a pointer to the scenes, so both are
// declared before it and outlive it.
struct Fixture {
    Registry registry;
    Scenes scenes;
    PlatformServices platform;
    Os& os = platform.os();
    World world{platform.services()};
    Fixture() {
        registerGame(registry);
        world.setSceneProvider(&scenes);
    }
    void frames(double seconds) {
        // Steps of 0.01 seconds. The added 0.5 rounds to the nearest count, since 0.29 * 100 comes
        // out just under 29 and would be cut to 28. Zero seconds run no frame.
        for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) world.frame(0.01);
    }
};

// ---- Delayed changes ----

struct PressCase {
    const char* name;
    // The first entry's time counts from the scene's start-up frames, so 0 presses at once.
    std::vector<std::pair<double, const char*>> presses;  // seconds after the last, operation
    const char* scene;                                      // active scene afterwards
    int reloads;                                            // loads of the starting scene
};

// The first press's delay ends first: its change loads the scene, which ends the other
// press's routine with the old scene.

TEST(MainMenu, LastPressWithinTheDelayDecides) {
    const std::vector<PressCase> cases = {
        {"change", {{0, "GANTI_SCENE"}}, "level2", 0},
        {"restart", {{0, "RESTART_SCENE"}}, "level1", 1},
        {"change then restart", {{0, "GANTI_SCENE"}, {0.05, "RESTART_SCENE"}}, "level1", 1},
        {"restart then change", {{0, "RESTART_SCENE"}, {0.05, "GANTI_SCENE"}}, "level2", 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        int level1Loads = 0;
        // The builder runs on each load of level1, which makes it the place to count reloads. It
        // captures the counter by reference, so the counter must outlive the loads.
        f.scenes.build["level1"] = [&](World& w) {
            ++level1Loads;
            w.newObject("Panel").add<mainmenu>().gantiscenestring = "level2";
        };
        f.world.loadSceneNow("level1");
        // The load that set up the test is not a reload.
        level1Loads = 0;
        f.frames(0.02);
        // Time since the first press, which the checks below are measured from.
        double since = 0;
        for (const auto& [after, op] : c.presses) {
            f.frames(after);
            since += after;
            mainmenu& m = *f.world.find("Panel")->get<mainmenu>();
            if (std::string(op) == "GANTI_SCENE") m.GANTI_SCENE();
            else m.RESTART_SCENE();
        }
        f.frames(0.13 - since);
        // The one load is the set-up's own, 0.13 seconds after the first press.
        EXPECT_EQ(f.world.sceneLoads(), 1u) << "nothing changes before 0.15 s";
        // Now 0.18 seconds after the first press. A second press at 0.05 would reach its own delay
        // only at 0.20, so the change seen here comes at the end of the first delay but goes where
        // the last press pointed.
        f.frames(0.05);
        EXPECT_EQ(f.world.activeScene().name, c.scene);
        // Runs past the end of a second press's delay, so a second load would show in the scene or
        // in the count.
        f.frames(0.3);
        EXPECT_EQ(f.world.activeScene().name, c.scene);
        EXPECT_EQ(level1Loads, c.reloads);
    }
}

TEST(MainMenu, AutomaticChangeWaitsTwoAndAHalfSecondsAfterActivation) {
    Fixture f;
    f.scenes.build["menu"] = [](World& w) {
        Object& o = w.newObject("Auto");
        // Made inactive before the component is added, so loading the scene does not start the
        // wait.
        o.setActive(false);
        auto& m = o.add<mainmenu>();
        m.GANTIsceneotomatis = true;
        m.gantiscenestring = "select";
    };
    f.world.loadSceneNow("menu");
    // Longer than the whole wait: had it begun with the scene, the change would have happened by
    // now.
    f.frames(3);
    EXPECT_EQ(f.world.activeScene().name, "menu") << "an inactive panel waits for its activation";
    f.world.find("Auto")->setActive(true);
    // This and the next step check 2.45 and 2.55 seconds, either side of the 2.5.
    f.frames(2.45);
    EXPECT_EQ(f.world.activeScene().name, "menu");
    f.frames(0.1);
    EXPECT_EQ(f.world.activeScene().name, "select");
}

TEST(MainMenu, SoundButtonsSetTheSoundKeepersFlagOnlyAndExitQuits) {
    Fixture f;
    f.scenes.build["menu"] = [](World& w) { w.newObject("Menu").add<mainmenu>(); };
    f.world.loadSceneNow("menu");
    mainmenu& m = *f.world.find("Menu")->get<mainmenu>();
    m.MUTE_SOUND();
    EXPECT_TRUE(f.world.record<AudioKeeperRecord>().MUTE_SOUND_VOLUME);
    // The two keepers have flags of the same name in separate records, so each button is checked
    // against both.
    EXPECT_FALSE(f.world.record<MusicKeeperRecord>().MUTE_SOUND_VOLUME);
    m.PLAY_SOUND();
    EXPECT_FALSE(f.world.record<AudioKeeperRecord>().MUTE_SOUND_VOLUME);
    m.MUTE_MUSIC();
    EXPECT_TRUE(f.world.record<MusicKeeperRecord>().MUTE_SOUND_VOLUME);
    EXPECT_FALSE(f.world.record<AudioKeeperRecord>().MUTE_SOUND_VOLUME);
    // Set after the scene has loaded, so the button must read the record when it is pressed.
    f.world.record<AdManagerRecord>().link_YOUTUBE = "https://video.example/channel";
    m.KLIK_YOUTUBE();
    ASSERT_EQ(f.os.opened().size(), 1u);
    EXPECT_EQ(f.os.opened()[0], "https://video.example/channel");
    EXPECT_FALSE(f.os.quitRequested());
    // Quitting is a request recorded by the platform, which is why the test can go on and read it.
    m.EXIT();
    EXPECT_TRUE(f.os.quitRequested());
}

TEST(PauseGame, TheGameStandsStillWhileThePanelIsShown) {
    Fixture f;
    f.scenes.build["level1"] = [](World& w) {
        Object& p = w.newObject("Pause");
        // Inactive before the component is added, or the level would begin paused.
        p.setActive(false);
        p.add<pausegame>();
    };
    f.world.loadSceneNow("level1");
    Object& pause = *f.world.find("Pause");
    pause.setActive(true);
    EXPECT_EQ(f.world.time().timeScale, 0);
    // Restores the time by itself; the panel is still active afterwards.
    pause.get<pausegame>()->RESUME();
    EXPECT_EQ(f.world.time().timeScale, 1);
    // Called directly because the panel is already active and switching it on again would change
    // nothing. It stops time once more, so the next check shows that hiding the panel restores it.
    pause.get<pausegame>()->onActivate();
    pause.setActive(false);
    EXPECT_EQ(f.world.time().timeScale, 1);
    pause.setActive(true);
    // Time scale belongs to the world and not to the scene: unless the panel restores it when it
    // goes, the next level would stand still.
    f.world.loadSceneNow("level2");  // leaving the level ends the pause
    EXPECT_EQ(f.world.time().timeScale, 1);
}

// ---- Level select ----

TEST(LevelSelect, PagingWrapsBothWays) {
    struct Case { int page, pages, next, previous; };
    // Within range the pages wrap, 3 of 3 going on to 1 and 1 going back to 3. Out of range, next
    // gives 1 for both 5 and 0, while previous turns 5 into 4 and 0 into 3. A single page leads to
    // itself both ways.
    const Case cases[] = {{1, 3, 2, 3}, {2, 3, 3, 1}, {3, 3, 1, 2}, {5, 3, 1, 4}, {0, 3, 1, 3}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " of " << c.pages);
        EXPECT_EQ(panelselectlevel::next(c.page, c.pages), c.next);
        EXPECT_EQ(panelselectlevel::previous(c.page, c.pages), c.previous);
    }
}

TEST(LevelSelect, PagesFollowTheButtonsFromTheScenesFirstPage) {
    Fixture f;
    f.scenes.build["select"] = [](World& w) {
        auto& pages = w.newObject("Pages").add<panelselectlevel>();
        ObjectRef* refs[] = {&pages.level1, &pages.level2, &pages.level3, &pages.level4, &pages.level5};
        for (int i = 0; i < 5; ++i) {
            Object& p = w.newObject("P" + std::to_string(i + 1));
            // Only the first page is shown at the beginning, as the component does not have to
            // correct it.
            p.setActive(i == 0);
            *refs[i] = &p;
        }
        // Deliberately wrong values: the start must replace them with page 1 of 3, whatever the
        // scene stored.
        pages.inilevel = 4;
        pages.maxlevel = 5;
    };
    f.world.loadSceneNow("select");
    f.frames(0.02);
    // One digit per page, so "00100" means that page 3 alone is shown.
    auto shown = [&] {
        std::string s;
        for (int i = 1; i <= 5; ++i) s += f.world.find("P" + std::to_string(i))->activeSelf() ? '1' : '0';
        return s;
    };
    auto& pages = *f.world.find("Pages")->get<panelselectlevel>();
    EXPECT_EQ(pages.inilevel, 1);
    EXPECT_EQ(pages.maxlevel, 3);
    EXPECT_EQ(shown(), "10000");
    // Goes back from page 1 to page 3, forward again over the end, then once all the way round.
    // Pages 4 and 5 exist but stay hidden because the last page is 3.
    const std::vector<std::pair<const char*, std::string>> steps = {
        {"KURANGI", "00100"}, {"TAMBAH", "10000"}, {"TAMBAH", "01000"}, {"TAMBAH", "00100"}, {"TAMBAH", "10000"}};
    for (const auto& [op, expected] : steps) {
        if (std::string(op) == "TAMBAH") pages.TAMBAH();
        else pages.KURANGI();
        EXPECT_EQ(shown(), expected) << op;
    }
}

TEST(LevelSelect, LevelButtonsOpenOnlyForTheirOwnNumber) {
    struct Case { const char* key; const char* stored; int number; const char* label; bool open; };
    // key: the button's name part; stored: the value under its key, or null for no key.
    // The first level's key counts as 1 even before any scene start wrote it.
    const Case cases[] = {
        {"1", nullptr, 1, "1", true}, {"1", "1", 1, "1", true}, {"2", "2", 2, "2", true},
        {"2", "1", 2, "?", false}, {"2", "3", 2, "?", false}, {"1", "0", 1, "1", true},
        {"2", nullptr, 2, "?", false}, {"1", nullptr, 2, "?", false}, {"3", "0", 3, "?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key level" << c.key << " number " << c.number << " stored "
                                        << (c.stored ? c.stored : "none"));
        Fixture f;
        // Skipped for null, so that the missing key itself is tested and not a stored 0.
        if (c.stored) f.world.prefs().setInt(std::string("level") + c.key, std::stoi(c.stored));
        f.scenes.build["select"] = [&](World& w) {
            Object& b = w.newObject("Button");
            b.add<Button>();
            // A text that is neither a number nor a question mark, so an untouched label fails the
            // check.
            w.newObject("Label", &b).add<Text>().text = "x";
            auto& a = b.add<aktiflevelberapa>();
            a.LEVELSELECT_ui = true;
            a.selectlevelberapa = c.number;
            a.inilevelberapa = c.key;
        };
        f.world.loadSceneNow("select");
        // No frame has run since the load: the label and the button must be right before the
        // player first sees them.
        EXPECT_EQ(f.world.find("Button/Label")->get<Text>()->text, c.label);
        EXPECT_EQ(f.world.find("Button")->get<Button>()->interactable, c.open);
        // The same rule through the static helpers, with a missing key passed as 0. Key 1 with 0
        // gives the unlock value 1, and the label for number 1 is then "1".
        EXPECT_EQ(aktiflevelberapa::label(aktiflevelberapa::unlockValue(c.key, c.stored ? std::stoi(c.stored) : 0), c.number),
                  c.label);
    }
}

TEST(LevelSelect, ChoosingALevelStoresItAndLoadsItHalfASecondLater) {
    Fixture f;
    f.scenes.build["select"] = [](World& w) {
        auto& a = w.newObject("Level2").add<aktiflevelberapa>();
        a.selectlevelberapa = 2;
        a.namascene = "level2";
    };
    f.world.loadSceneNow("select");
    f.frames(0.02);
    f.world.find("Level2")->get<aktiflevelberapa>()->SELECT_LEVEL();
    // Stored at the press, before the delay, so the level finds the choice when it loads.
    EXPECT_EQ(f.world.prefs().getInt("selectlevel", 0), 2);
    // Checked at 0.45 and 0.55 seconds, either side of the half second.
    f.frames(0.45);
    EXPECT_EQ(f.world.activeScene().name, "select");
    f.frames(0.1);
    EXPECT_EQ(f.world.activeScene().name, "level2");
}

TEST(LevelSelect, OnlyTheChosenLevelsGroupStays) {
    Fixture f;
    // The choice must be stored before the load, since the guards read it as the level begins.
    f.world.prefs().setInt("selectlevel", 2);
    f.scenes.build["level1"] = [](World& w) {
        for (int n = 1; n <= 3; ++n) {
            Object& group = w.newObject("Group" + std::to_string(n));
            // All groups start hidden, so the chosen guard has to show its own group; leaving
            // things alone would fail.
            group.setActive(false);
            auto& guard = w.newObject("Guard" + std::to_string(n)).add<aktiflevelberapa>();
            guard.LEVELingame = true;
            guard.selectlevelberapa = n;
            guard.ALLOBJECT = &group;
        }
    };
    f.world.loadSceneNow("level1");
    // Gives the guards time to start and the unwanted ones time to be destroyed.
    f.frames(0.02);
    // A guard whose number was not chosen removes itself and leaves its group hidden.
    EXPECT_EQ(f.world.find("Guard1"), nullptr);
    EXPECT_NE(f.world.find("Guard2"), nullptr);
    EXPECT_EQ(f.world.find("Guard3"), nullptr);
    EXPECT_TRUE(f.world.find("Group2")->activeSelf());
    EXPECT_FALSE(f.world.find("Group1")->activeSelf());
    EXPECT_FALSE(f.world.find("Group3")->activeSelf());
}

TEST(LevelSelect, AShownWinPanelOpensTheNextLevel) {
    Fixture f;
    f.scenes.build["level1"] = [](World& w) {
        Object& win = w.newObject("Win");
        // Hidden first, so that loading the level does not already open the next one.
        win.setActive(false);
        auto& open = win.add<bukalevel>();
        open.selectlevelberapa = 2;
        open.inilevelberapa = "2";
    };
    f.world.loadSceneNow("level1");
    f.frames(0.02);
    // The key is absent, not 0: a hidden panel writes nothing.
    EXPECT_EQ(f.world.prefs().find("level2"), std::nullopt);
    f.world.find("Win")->setActive(true);
    // Written during the activation, without a frame. The value equals the level's number, which
    // is what the level button compares it with.
    EXPECT_EQ(f.world.prefs().getInt("level2", 0), 2);
}

// ---- Sound keepers ----

// A menu with both keepers, "Sound" and "Music", tagged "keeper".
void buildKeepers(World& w) {
    Object& sound = w.newObject("Sound");
    sound.setTag("keeper");
    sound.add<AudioSource>();
    sound.add<DontDestroyAudio>();
    Object& music = w.newObject("Music");
    music.setTag("keeper");
    music.add<AudioSource>();
    music.add<DontDestroyMUSIC>();
}

TEST(SoundKeepers, OneOfEachKindSurvivesEnteringTheMenuAgain) {
    Fixture f;
    f.scenes.build["menu"] = buildKeepers;
    // The menu is entered three times and builds a new pair each time, so later pairs must remove
    // themselves. The other two scenes are empty: keepers found there were carried over.
    for (const char* scene : {"menu", "level1", "menu", "select", "menu"}) {
        SCOPED_TRACE(scene);
        f.world.loadSceneNow(scene);
        // A surplus keeper is not gone at once; these frames let it start and be removed before
        // the count.
        f.frames(0.03);
        // One sound and one music keeper, both in the kept set below and none left in the scene
        // itself.
        EXPECT_EQ(f.world.countWithTag("keeper"), 2);
        EXPECT_EQ(f.world.keptRoots().size(), 2u);
    }
    EXPECT_TRUE(f.world.record<AudioKeeperRecord>().created);
    EXPECT_TRUE(f.world.record<MusicKeeperRecord>().created);
}

// A keeper placed below another object cannot be kept across scenes; the keeper of the next
// scene still becomes the kept one instead of removing itself for a keeper that is gone.
TEST(SoundKeepers, AKeeperBelowAnotherObjectLeavesTheNextOneKept) {
    Fixture f;
    f.scenes.build["select"] = [](World& w) {
        Object& panel = w.newObject("Panel");
        Object& music = w.newObject("Music", &panel);
        music.setTag("keeper");
        music.add<AudioSource>();
        music.add<DontDestroyMUSIC>();
    };
    f.scenes.build["menu"] = buildKeepers;
    f.world.loadSceneNow("select");
    f.frames(0.03);
    // The flag stays clear because this keeper goes away with its scene. If it were set, the
    // menu's music keeper would take itself for a duplicate and no music would remain.
    EXPECT_FALSE(f.world.record<MusicKeeperRecord>().created);
    EXPECT_TRUE(f.world.keptRoots().empty());
    f.world.loadSceneNow("menu");
    f.frames(0.03);
    EXPECT_EQ(f.world.countWithTag("keeper"), 2);
    EXPECT_EQ(f.world.keptRoots().size(), 2u);
    EXPECT_TRUE(f.world.record<MusicKeeperRecord>().created);
}

TEST(SoundKeepers, EachKeeperFollowsItsOwnFlag) {
    struct Case { bool soundMuted, musicMuted; };
    // All four combinations, so a keeper that reads the other one's flag fails in the mixed cases.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundMuted << " music " << c.musicMuted);
        Fixture f;
        f.scenes.build["menu"] = buildKeepers;
        f.world.loadSceneNow("menu");
        // Set after the load, so the keepers have to pick up the change while running.
        f.world.record<AudioKeeperRecord>().MUTE_SOUND_VOLUME = c.soundMuted;
        f.world.record<MusicKeeperRecord>().MUTE_SOUND_VOLUME = c.musicMuted;
        f.frames(0.02);
        EXPECT_EQ(f.world.find("Sound")->get<AudioSource>()->enabled(), !c.soundMuted);
        EXPECT_EQ(f.world.find("Music")->get<AudioSource>()->enabled(), !c.musicMuted);
    }
}

TEST(SoundKeepers, MuteSoundOnAKeeperWithItsFlagClearLastsOneFrame) {
    Fixture f;
    f.scenes.build["menu"] = buildKeepers;
    f.world.loadSceneNow("menu");
    f.frames(0.02);
    auto& keeper = *f.world.find("Music")->get<DontDestroyMUSIC>();
    keeper.MUTE_SOUND();
    // The direct call switches the source off without touching the record's flag.
    EXPECT_FALSE(keeper.audio->enabled());
    // The next update sets the source from the flag again, so a lasting mute must go through the
    // record.
    f.frames(0.01);
    EXPECT_TRUE(keeper.audio->enabled());
}

TEST(SoundKeepers, TheMutePairShowsOneButtonAtATime) {
    Fixture f;
    f.scenes.build["menu"] = [](World& w) {
        for (const char* name : {"Muted", "Playing"}) {
            Object& b = w.newObject(name);
            b.add<Button>();
            // The picture sits on a child, so the component has to switch it along with the
            // button.
            w.newObject("Picture", &b).add<Image>();
            auto& s = b.add<BTNSummon>();
            (std::string(name) == "Muted" ? s.ini_muteAudio : s.ini_unmuteAudio) = true;
        }
    };
    f.world.loadSceneNow("menu");
    // Goes there and back, so both buttons are seen to hide and to return.
    for (bool muted : {false, true, false}) {
        f.world.record<MusicKeeperRecord>().MUTE_SOUND_VOLUME = muted;
        f.frames(0.01);
        EXPECT_EQ(f.world.find("Muted")->get<Button>()->enabled(), muted);
        EXPECT_EQ(f.world.find("Muted/Picture")->get<Image>()->enabled(), muted);
        EXPECT_EQ(f.world.find("Playing")->get<Button>()->enabled(), !muted);
        EXPECT_EQ(f.world.find("Playing/Picture")->get<Image>()->enabled(), !muted);
    }
}

TEST(BackButton, ShowsItsTargetWhileTheBackKeyIsDownOrTapped) {
    Fixture f;
    f.scenes.build["menu"] = [](World& w) {
        Object& target = w.newObject("Panel");
        target.setActive(false);
        w.newObject("Back").add<backbutton>().Target = &target;
    };
    f.world.loadSceneNow("menu");
    f.frames(0.02);
    Object& panel = *f.world.find("Panel");
    EXPECT_FALSE(panel.activeSelf());
    // Press and release arrive in the same frame, so the key is already up when the frame runs;
    // such a quick tap must still count.
    f.world.input().queueKey(Key::Escape, true);
    f.world.input().queueKey(Key::Escape, false);
    f.frames(0.01);
    EXPECT_TRUE(panel.activeSelf());
    // Hidden again with the key up: the tap must not show the panel a second time.
    panel.setActive(false);
    f.frames(0.01);
    EXPECT_FALSE(panel.activeSelf());
    // No release follows, so the key stays down for the remaining frames.
    f.world.input().queueKey(Key::Escape, true);
    f.frames(0.01);
    panel.setActive(false);
    f.frames(0.01);
    EXPECT_TRUE(panel.activeSelf()) << "held: shown again every frame";
}

TEST(AnimationReset, EveryActivationSetsTheResetTrigger) {
    Fixture f;
    f.scenes.build["menu"] = [](World& w) {
        // Two components with the same duty, each on an object of its own and held to the same
        // checks.
        for (const char* name : {"A", "B"}) {
            Object& o = w.newObject(name);
            o.add<Animator>();
            if (std::string(name) == "A") o.add<animreset>();
            else o.add<resetanim>();
        }
    };
    f.world.loadSceneNow("menu");
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        Object& o = *f.world.find(name);
        Animator& anim = *o.get<Animator>();
        // Loading the scene is the first activation. No frame runs in this test, so the animator
        // has no chance to use up the trigger.
        EXPECT_TRUE(anim.isTriggerSet("reset"));
        // Cleared by hand so that the next activation has something to set.
        anim.resetTrigger("reset");
        o.setActive(false);
        // Switching off must not set it; only the activation that follows does.
        EXPECT_FALSE(anim.isTriggerSet("reset"));
        o.setActive(true);
        EXPECT_TRUE(anim.isTriggerSet("reset"));
    }
}

}  // namespace
}  // namespace lompat
