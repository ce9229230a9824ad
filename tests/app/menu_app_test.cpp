// The main menu in a whole app run: its music plays through the sound output across scene
// changes and sound switches, and its quit button ends the run as closing the window does.
#include "app/app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/ui/ui.h"
#include "engine/window/audio_player.h"
#include "game/util/sound_keepers.h"

namespace lompat {
namespace {

void frames(App& app, int n) {
    for (int i = 0; i < n; ++i) app.frame(1.0 / 60);
}

TEST(MenuApp, TheMusicPlaysOnThroughScenesAndTheSoundSwitch) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioPlayer player;
    std::string error;
    ASSERT_TRUE(player.open(std::string(LOMPAT_CONTENT_DIR) + "/sounds", error)) << error;
    App app{AppOptions{}};
    std::vector<std::string> errors;
    ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
    app.start("mainmenu");
    frames(app, 2);
    const AudioSource* music = app.world().find("MusicKeeper")->get<AudioSource>();
    ASSERT_NE(music, nullptr);
    player.sync(app.world());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(player.voices(), 2);  // the music and the sound keeper's chime
    app.world().find("Canvas/SoundOff")->get<Button>()->click();
    frames(app, 1);
    player.sync(app.world());
    EXPECT_EQ(player.voices(), 1);
    EXPECT_TRUE(music->isPlaying());
    app.world().loadScene("level1");
    frames(app, 3);
    ASSERT_EQ(app.world().activeScene().name, "level1");
    player.sync(app.world());
    EXPECT_EQ(player.voices(), 1) << "the kept music, still the one voice";
    EXPECT_EQ(app.world().find("MusicKeeper")->get<AudioSource>(), music);
    app.world().record<MusicKeeperRecord>().MUTE_SOUND_VOLUME = true;
    frames(app, 1);
    player.sync(app.world());
    EXPECT_EQ(player.voices(), 0);
}

TEST(MenuApp, TheQuitButtonAsksToQuitAndTheEndOfTheRunSavesTheStore) {
    namespace fs = std::filesystem;
    fs::path prefs = fs::temp_directory_path() / ("lompat-menu-quit-" + std::to_string(::getpid()) + ".json");
    fs::remove(prefs);
    AppOptions options;
    options.prefsPath = prefs.string();
    auto app = std::make_unique<App>(options);
    std::vector<std::string> errors;
    ASSERT_TRUE(app->load(errors)) << (errors.empty() ? "" : errors.front());
    app->start("mainmenu");
    frames(*app, 2);
    app->prefs().setInt("kept", 7);
    EXPECT_FALSE(app->os().quitRequested());
    app->world().find("Canvas/Exit")->get<Button>()->click();
    EXPECT_TRUE(app->os().quitRequested());
    // The play loops stop at the request; the app run then ends as at any quit.
    app.reset();
    std::stringstream saved;
    saved << std::ifstream(prefs).rdbuf();
    EXPECT_NE(saved.str().find("\"kept\""), std::string::npos) << saved.str();
    fs::remove(prefs);
}

}  // namespace
}  // namespace lompat
