// Sound keepers, mute-state buttons, animation resets and the back key.
#include "game/util/sound_keepers.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {

template <class Self>
void SoundKeeper<Self>::onStart() {
    audio = object().template get<AudioSource>();
    if (shared().created) {
        // The scene was entered again: the first keeper plays on, this copy goes.
        world().destroy(object());
        return;
    }
    world().keepAcrossScenes(object());
    // A keeper below another object cannot be kept (the world says so): it plays with its
    // scene, and the keepers of later scenes must not take it for the one kept.
    if (object().parent()) return;
    shared().created = true;
}

template <class Self>
void SoundKeeper<Self>::onFrame() {
    if (audio) audio->setEnabled(!shared().MUTE_SOUND_VOLUME);
}

template <class Self>
void SoundKeeper<Self>::MUTE_SOUND() {
    if (audio) audio->setEnabled(false);
}

template <class Self>
void SoundKeeper<Self>::PLAY_SOUND() {
    if (audio) audio->setEnabled(true);
}

template <class Self>
void SoundKeeper<Self>::registerKeeper(Registry& r, const char* name) {
    r.component<Self>(name).op("MUTE_SOUND", &Self::MUTE_SOUND).op("PLAY_SOUND", &Self::PLAY_SOUND);
    r.record<Record>(name)
        .LOMPAT_FIELD(Record, created)
        .LOMPAT_FIELD(Record, MUTE_SOUND_VOLUME);
}

template class SoundKeeper<DontDestroyAudio>;
template class SoundKeeper<DontDestroyMUSIC>;

void DontDestroyAudio::registerType(Registry& r) { registerKeeper(r, "DontDestroyAudio"); }
void DontDestroyMUSIC::registerType(Registry& r) { registerKeeper(r, "DontDestroyMUSIC"); }

void SoundEffect::onActivate() {
    if (!audio_) {
        audio_ = object().get<AudioSource>();
        if (audio_) loudness_ = audio_->volume;
    }
    onFrame();
}

void SoundEffect::onFrame() {
    if (audio_) audio_->volume = world().record<AudioKeeperRecord>().MUTE_SOUND_VOLUME ? 0.f : loudness_;
}

void SoundEffect::registerType(Registry& r) { r.component<SoundEffect>("SoundEffect"); }

void BTNSummon::onStart() {
    if (!ini_muteAudio && !ini_unmuteAudio) return;
    img = object().getInChildren<Image>();
    btn = object().get<Button>();
}

void BTNSummon::onFrame() {
    if (!ini_muteAudio && !ini_unmuteAudio) return;
    const bool muted = world().record<MusicKeeperRecord>().MUTE_SOUND_VOLUME;
    bool shown = true;
    if (ini_muteAudio) shown = muted;
    if (ini_unmuteAudio) shown = !muted;
    if (img) img->setEnabled(shown);
    if (btn) btn->setEnabled(shown);
}

void BTNSummon::xCLICKSUMMON() {
    if (!targetSUMMON) return;
    const Transform& t = object().transform();
    world().spawn(*targetSUMMON, t.position(), t.rotation());
}

void BTNSummon::CLICK_DESTROY_THIS_OBJECT() { world().destroy(object()); }

void animreset::onActivate() {
    anim = object().get<Animator>();
    if (anim) anim->setTrigger("reset");
}

void resetanim::onCreate() { anim = object().get<Animator>(); }

void resetanim::onActivate() {
    if (anim) anim->setTrigger("reset");
}

// A press let go within the same frame counts as held in it, or a quick tap of a
// phone's back key would do nothing.
void backbutton::onFrame() {
    const Input& in = world().input();
    if (in.getKey(Key::Escape) || in.getKeyDown(Key::Escape)) setActive(Target, true);
}

void BTNSummon::registerType(Registry& r) {
    r.component<BTNSummon>("BTNSummon")
        .LOMPAT_FIELD(BTNSummon, targetSUMMON)
        .LOMPAT_FIELD(BTNSummon, ini_muteAudio)
        .LOMPAT_FIELD(BTNSummon, ini_unmuteAudio)
        .op("xCLICKSUMMON", &BTNSummon::xCLICKSUMMON)
        .op("CLICK_DESTROY_THIS_OBJECT", &BTNSummon::CLICK_DESTROY_THIS_OBJECT);
}

void animreset::registerType(Registry& r) { r.component<animreset>("animreset"); }
void resetanim::registerType(Registry& r) { r.component<resetanim>("resetanim"); }
void backbutton::registerType(Registry& r) { r.component<backbutton>("backbutton").LOMPAT_FIELD(backbutton, Target); }

}  // namespace lompat
