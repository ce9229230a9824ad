// nativeshowhide and interval_animation.
#include "game/ads/native_show_hide.h"

#include "engine/media/media.h"
#include "engine/scene_io/registry.h"

namespace lompat {

void nativeshowhide::registerType(Registry& r) {
    r.component<nativeshowhide>("nativeshowhide")
        .LOMPAT_FIELD(nativeshowhide, interval)
        .LOMPAT_FIELD(nativeshowhide, NATIBEGAMEOBJECT);
}

// The first activation comes before the start step, which then sets the interval that
// makes the second activation show the object.
void nativeshowhide::onActivate() {
    if (interval <= 0) {
        setActive(NATIBEGAMEOBJECT, false);
        ++interval;
    } else {
        setActive(NATIBEGAMEOBJECT, true);
        interval = 0;
    }
}

void nativeshowhide::onStart() { interval = 3; }

void interval_animation::registerType(Registry& r) {
    r.component<interval_animation>("interval_animation").LOMPAT_FIELD(interval_animation, resetrandom);
}

void interval_animation::onStart() { anim = object().get<Animator>(); }

void interval_animation::onFrame() { resetrandom = false; }

void interval_animation::onPause(bool) {
    if (anim) anim->setTrigger("nonaktif");
}

}  // namespace lompat
