// AudioSource components played through SDL audio: short WAV clips from content/sounds/,
// with volume, loop and stop; a source that is switched off (as the sound keepers' mute
// flags do) or gone falls silent. A missing clip is silent with one console line.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lompat {

class World;
class Object;
class AudioSource;

class AudioPlayer {
public:
    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Opens the default output; false (and silence from then on) without one.
    bool open(const std::string& soundsDir, std::string& error);
    // Frame step 11: voices follow the sources' state.
    void sync(World& world);
    // Voices sounding now (tests).
    int voices() const;

    struct Clip {
        std::vector<float> samples;  // mono, at the device's rate
    };

private:
    struct Voice {
        const AudioSource* source;
        std::uint64_t sequence;
        const Clip* clip;
        std::size_t position;
        float volume;
        bool loop;
        bool seen;
    };
    struct Seen {
        std::uint64_t sequence;
        int plays;
        bool present;
    };
    static void mix(void* self, std::uint8_t* stream, int bytes);
    void visit(Object& o);
    void follow(const AudioSource& s);
    const Clip* clip(const std::string& name);

    std::string soundsDir_;
    std::uint32_t device_ = 0;
    int rate_ = 44100, channels_ = 2;
    std::map<std::string, Clip, std::less<>> clips_;
    std::set<std::string, std::less<>> missing_;
    std::vector<Voice> voices_;  // shared with the mixing thread under the device lock
    std::map<const AudioSource*, Seen> seen_;
};

}  // namespace lompat
