// Sound: voices follow the AudioSource state (play, loop, stop, switched off, gone), and
// a missing clip is silent with one console line. Runs on SDL's silent output driver.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/window/audio_player.h"

namespace lompat {
namespace {

TEST(AudioPlayer, VoicesFollowTheSources) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioPlayer player;
    std::string error;
    ASSERT_TRUE(player.open(std::string(LOMPAT_CONTENT_DIR) + "/sounds", error)) << error;
    World world;
    Object& speaker = world.createObject("Speaker");
    AudioSource& s = speaker.add<AudioSource>();  // plays on activation
    s.clip = "tungtungtung";
    s.loop = true;
    player.sync(world);
    EXPECT_EQ(player.voices(), 1);
    player.sync(world);
    EXPECT_EQ(player.voices(), 1);  // still the one voice

    s.setEnabled(false);  // as a sound keeper's mute flag does
    player.sync(world);
    EXPECT_EQ(player.voices(), 0);
    s.setEnabled(true);  // plays again on activation
    player.sync(world);
    EXPECT_EQ(player.voices(), 1);
    s.stop();
    player.sync(world);
    EXPECT_EQ(player.voices(), 0);
    s.play();
    player.sync(world);
    EXPECT_EQ(player.voices(), 1);
    speaker.setActive(false);
    player.sync(world);
    EXPECT_EQ(player.voices(), 0);
}

TEST(AudioPlayer, AMissingClipIsSilentWithOneLine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::clear();
    AudioPlayer player;
    std::string error;
    ASSERT_TRUE(player.open(std::string(LOMPAT_CONTENT_DIR) + "/sounds", error)) << error;
    World world;
    for (const char* clip : {"no_such_clip", "../sounds/coin", "no_such_clip"}) {
        Object& o = world.createObject("Speaker");
        o.add<AudioSource>().clip = clip;
        player.sync(world);
    }
    EXPECT_EQ(player.voices(), 0);
    int lines = 0;
    for (const auto& l : Log::lines()) lines += l.find("no sound clip") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 2);  // one per name, the path-like one refused as well
}

}  // namespace
}  // namespace lompat
