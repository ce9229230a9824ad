// Media components and their registration.
#include "engine/media/media.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene_io/registry.h"

namespace lompat {

// Gives the media components their behaviour and binds their fields to names for the registry. A
// light stores its shadow mode as text and converts it on each access, with unknown text read as
// None. An audio source may start playing and schedule its own removal on activation. A path mover
// records its origin on creation, then spends a travel distance along its points in each physics
// step.
Shadows Light::shadows() const {
    if (shadowMode == "Hard") return Shadows::Hard;
    if (shadowMode == "Soft") return Shadows::Soft;
    return Shadows::None;
}

void Light::setShadows(Shadows s) {
    // Indexed by the enum's value, so the order here must match Shadows, and the spelling must
    // match what shadows() compares.
    static const std::string names[] = {"None", "Hard", "Soft"};
    shadowMode = names[static_cast<int>(s)];
}

void AudioSource::onActivate() {
    if (playOnAwake) play();
    if (destroyAfter > 0) startRoutine("expire", expire());
}

Routine AudioSource::expire() {
    co_await wait(destroyAfter);
    // Removes the whole object, not just this component.
    world().destroy(object());
}

void PathMover::onCreate() {
    // Points are offsets from this starting position, so it is read once, before any movement.
    origin_ = object().transform().localPosition();
    if (points.size() % 3 != 0)
        Log::line(std::string("PathMover on ").append(object().path()).append(": points must be x, y, z triples"));
    target_ = count() > 1 ? 1 : 0;
}

Vec3 PathMover::point(std::size_t i) const { return origin_ + Vec3{points[3 * i], points[3 * i + 1], points[3 * i + 2]}; }

void PathMover::onPhysicsStep() {
    if (count() < 2 || speed <= 0) return;
    Transform& t = object().transform();
    float budget = speed * static_cast<float>(world().time().deltaTime);
    // Several points may be passed in one step when they lie close together.
    for (int guard = 0; guard < 64 && budget > 0; ++guard) {
        Vec3 here = t.localPosition();
        Vec3 goal = point(target_);
        float left = distance(here, goal);
        if (left > budget) {
            t.setLocalPosition(moveTowards(here, goal, budget));
            return;
        }
        t.setLocalPosition(goal);
        // The rest carries on to the next point: with a budget of 1 and 0.4 to the goal, 0.6
        // remains. Coinciding points cost nothing, so there the pass limit ends the loop.
        budget -= left;
        const std::size_t n = count();
        if (pingPong) {
            // Turns round at either end before stepping: with three points, the goals after 2 are
            // 1, 0, 1, 2.
            if (target_ + 1 >= n) direction_ = -1;
            else if (target_ == 0) direction_ = 1;
            target_ = static_cast<std::size_t>(static_cast<long>(target_) + direction_);
        } else {
            // After the last point the goal is point 0 again, which closes the loop.
            target_ = (target_ + 1) % n;
        }
    }
}

void registerMedia(Registry& r) {
    r.component<Animator>("Animator").LOMPAT_FIELD(Animator, controller).LOMPAT_FIELD(Animator, speed);
    r.component<Camera>("Camera")
        .LOMPAT_FIELD(Camera, orthographic)
        .LOMPAT_FIELD(Camera, orthographicSize)
        .LOMPAT_FIELD(Camera, fieldOfView)
        .LOMPAT_FIELD(Camera, depth);
    r.component<Light>("Light").LOMPAT_FIELD(Light, color).LOMPAT_FIELD(Light, intensity).LOMPAT_FIELD(Light, shadowMode);
    r.component<MeshRenderer>("MeshRenderer").LOMPAT_FIELD(MeshRenderer, mesh).LOMPAT_FIELD(MeshRenderer, color);
    r.component<AudioSource>("AudioSource")
        .LOMPAT_FIELD(AudioSource, clip)
        .LOMPAT_FIELD(AudioSource, volume)
        .LOMPAT_FIELD(AudioSource, loop)
        .LOMPAT_FIELD(AudioSource, playOnAwake)
        .LOMPAT_FIELD(AudioSource, destroyAfter);
    r.component<PathMover>("PathMover").LOMPAT_FIELD(PathMover, points).LOMPAT_FIELD(PathMover, speed).LOMPAT_FIELD(PathMover, pingPong);
}

}  // namespace lompat
