// The flash, squash and sound of a hit.
#include "game/hazards/hit_feedback.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/scene_io/registry.h"

namespace lompat {

void HitFeedback::play() {
    ++hits;
    if (sound) world().spawn(*sound, object().transform().position(), quatIdentity());
    if (!flashing) {
        // Taken at rest only: a hit during a flash must not keep the flash as the rest.
        shown_ = object().getInChildren<MeshRenderer>();
        if (!shown_) return;
        restColor_ = shown_->color;
        restScale_ = shown_->object().transform().localScale();
    }
    flashing = true;
    left_ = flashTime;
    stopRoutine("fade");
    startRoutine("fade", fade());
}

void HitFeedback::show(float amount) {
    if (!shown_) return;
    shown_->color = amount > 0 ? flashColor : restColor_;
    const float s = squash * amount;
    shown_->object().transform().setLocalScale(restScale_ * Vec3{1 + s, 1 - s, 1 + s});
}

Routine HitFeedback::fade() {
    while (left_ > 0) {
        show(left_ / flashTime);
        co_await wait(0);
        left_ -= static_cast<float>(world().time().deltaTime);
    }
    show(0);
    flashing = false;
}

// Routines end with the object: a flash cut short must not stay on.
void HitFeedback::onDeactivate() {
    if (!flashing) return;
    show(0);
    flashing = false;
}

void HitFeedback::registerType(Registry& r) {
    r.component<HitFeedback>("HitFeedback")
        .LOMPAT_FIELD(HitFeedback, flashColor)
        .LOMPAT_FIELD(HitFeedback, flashTime)
        .LOMPAT_FIELD(HitFeedback, squash)
        .LOMPAT_FIELD(HitFeedback, sound)
        .LOMPAT_FIELD(HitFeedback, hits)
        .LOMPAT_FIELD(HitFeedback, flashing)
        .op("PLAY", &HitFeedback::play);
}

}  // namespace lompat
