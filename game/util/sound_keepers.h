// The two persistent players (sound effects and music) with a mute flag each, the
// mute-state buttons that show the music's flag, the animation resets and the back key.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/util/sound_keeper_record.h"

namespace lompat {

class Registry;
class Template;
class AudioSource;
class Animator;
class Image;
class Button;

// One class per keeper, so each has its own pair of shared flags.
template <class Self>
class SoundKeeper : public Component {
public:
    using Record = SoundKeeperRecord<Self>;
    // This app run's record.
    Record& shared() const { return world().template record<Record>(); }

    AudioSource* audio = nullptr;

    void onStart() override;
    void onFrame() override;

    // Off or on until the next frame step sets it from the flag again.
    void MUTE_SOUND();
    void PLAY_SOUND();

protected:
    static void registerKeeper(Registry& registry, const char* name);
};

class DontDestroyAudio : public SoundKeeper<DontDestroyAudio> {
public:
    static void registerType(Registry& registry);
};

class DontDestroyMUSIC : public SoundKeeper<DontDestroyMUSIC> {
public:
    static void registerType(Registry& registry);
};

// Both keepers' members are made once, in sound_keepers.cpp.
extern template class SoundKeeper<DontDestroyAudio>;
extern template class SoundKeeper<DontDestroyMUSIC>;

// On a one-shot sound (a coin, a thump, a notice): silent while the sound keeper's flag
// (SOUND OFF) is set, so switching sound off silences the game's effects too, not only
// the keeper's own chime. It plays on at no volume, so it still removes itself.
class SoundEffect : public Component {
public:
    void onActivate() override;
    void onFrame() override;
    static void registerType(Registry& registry);

private:
    AudioSource* audio_ = nullptr;
    float loudness_ = 1.f;
};

class BTNSummon : public Component {
public:
    const Template* targetSUMMON = nullptr;
    bool ini_muteAudio = false;
    bool ini_unmuteAudio = false;
    Image* img = nullptr;
    Button* btn = nullptr;

    void onStart() override;
    void onFrame() override;

    void xCLICKSUMMON();
    void CLICK_DESTROY_THIS_OBJECT();

    static void registerType(Registry& registry);
};

// Looks up its controller on every activation.
class animreset : public Component {
public:
    Animator* anim = nullptr;
    void onActivate() override;
    static void registerType(Registry& registry);
};

// Looks up its controller once, when created.
class resetanim : public Component {
public:
    Animator* anim = nullptr;
    void onCreate() override;
    void onActivate() override;
    static void registerType(Registry& registry);
};

class backbutton : public Component {
public:
    ObjectRef Target;
    void onFrame() override;
    static void registerType(Registry& registry);
};

}  // namespace lompat
