// Clip loading (SDL_LoadWAV, converted to the device's format) and mixing.
#include "engine/window/audio_player.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/media/media.h"

namespace lompat {

namespace {

// Plays the world's AudioSource components through an SDL audio device. sync() walks the active
// objects and compares each source's play counter with the last one seen, to start, restart,
// update or drop voices; clip() loads each sound once as mono floats at the device's rate. SDL
// calls mix() on its own thread to add the voices together, so sync() changes voices_ only under
// the device lock. Until open() has succeeded, sync() does nothing.
bool plainName(const std::string& name) {
    // Slashes and dots are refused, so a name can only mean a file directly inside the sounds
    // folder.
    if (name.empty() || name.size() > 64) return false;
    // isalnum is undefined for negative values, hence the cast to unsigned char.
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

}  // namespace

AudioPlayer::~AudioPlayer() {
    // Closed first, so the callback has stopped before the clips and voices it reads are
    // destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioPlayer::open(const std::string& soundsDir, std::string& error) {
    soundsDir_ = soundsDir;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioPlayer::mix;
    want.userdata = this;
    // With 0 for allowed changes, SDL converts to the hardware's format itself, so mix() can count
    // on floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = std::string("no sound: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before the device is unpaused, because mix() divides by channels_.
    rate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

const AudioPlayer::Clip* AudioPlayer::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    // A failed name is remembered, so it is logged once and the disk is not tried again.
    if (missing_.count(name)) return nullptr;
    const std::string path = soundsDir_ + "/" + name + ".wav";
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!plainName(name) || !SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
        missing_.insert(name);
        Log::line("no sound clip " + path + "; the sound stays silent");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, rate_);
    // SDL converts in place, so the buffer must hold the largest stage of the conversion. 1000
    // bytes of 16-bit mono at the device's rate are 500 samples, which take 2000 bytes as floats.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    Clip c;
    c.samples.resize(bytes / sizeof(float));
    std::memcpy(c.samples.data(), buffer.data(), c.samples.size() * sizeof(float));
    // Voices keep a pointer to this entry, so it must not be erased or moved while one is playing.
    return &clips_.emplace(name, std::move(c)).first->second;
}

void AudioPlayer::follow(const AudioSource& s) {
    auto [it, fresh] = seen_.try_emplace(&s, Seen{s.sequence(), 0, true});
    Seen& seen = it->second;
    // The address alone does not identify a source: a new one may reuse the memory of a destroyed
    // one, and its different sequence resets the record.
    if (!fresh && seen.sequence != s.sequence()) seen = Seen{s.sequence(), 0, true};
    seen.present = true;
    auto voice = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &s && v.sequence == s.sequence(); });
    // Several plays between two syncs count as one start: going from 2 to 4 restarts the voice
    // once.
    const bool started = s.plays() > seen.plays;
    seen.plays = s.plays();
    if (!s.isPlaying()) {
        if (voice != voices_.end()) voices_.erase(voice);
        return;
    }
    if (voice != voices_.end()) {
        voice->seen = true;
        voice->volume = std::clamp(s.volume, 0.f, 1.f);
        voice->loop = s.loop;
        if (started) voice->position = 0;
        return;
    }
    if (!started) return;  // played out earlier
    const Clip* c = clip(s.clip);
    if (!c || c->samples.empty()) return;
    voices_.push_back(Voice{&s, s.sequence(), c, 0, std::clamp(s.volume, 0.f, 1.f), s.loop, true});
}

void AudioPlayer::visit(Object& o) {
    // Skipped sources lose both voice and record in sync(). One that is still playing when shown
    // again therefore counts as newly started and sounds from the beginning.
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const AudioSource*>(c.get())) follow(*s);
    for (Object* child : o.children()) visit(*child);
}

void AudioPlayer::sync(World& world) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    // Flags are cleared, set again by follow() during the walk, and whatever stays unmarked is
    // removed. This way a vanished source is never dereferenced, only its stored address compared.
    for (auto& v : voices_) v.seen = false;
    for (auto& [source, s] : seen_) s.present = false;
    for (Object* root : world.sceneRoots()) visit(*root);
    for (Object* root : world.keptRoots()) visit(*root);
    // Sources that went (their object destroyed or hidden) stop sounding.
    std::erase_if(voices_, [](const Voice& v) { return !v.seen || (!v.loop && v.position >= v.clip->samples.size()); });
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.present; });
    SDL_UnlockAudioDevice(device_);
}

int AudioPlayer::voices() const { return static_cast<int>(voices_.size()); }

void AudioPlayer::mix(void* self, std::uint8_t* stream, int bytes) {
    auto& p = *static_cast<AudioPlayer*>(self);
    float* out = reinterpret_cast<float*>(stream);
    // One frame is a sample for every channel: 8192 bytes in stereo are 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(p.channels_);
    std::fill(out, out + frames * static_cast<std::size_t>(p.channels_), 0.f);
    for (Voice& v : p.voices_) {
        const auto& samples = v.clip->samples;
        for (std::size_t f = 0; f < frames; ++f) {
            // Wrapping to 0 is valid only because follow() starts no voice for an empty clip.
            if (v.position >= samples.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            const float s = samples[v.position++] * v.volume;
            for (int ch = 0; ch < p.channels_; ++ch) out[f * static_cast<std::size_t>(p.channels_) + static_cast<std::size_t>(ch)] += s;
        }
    }
    // Voices add up, so two at 0.8 reach 1.6 and are cut to 1.
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(p.channels_); ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace lompat
