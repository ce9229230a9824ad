// The followers' steps and the overhead camera's pinch, pan and wheel.
#include "game/input/camera_follow.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {

void PositionFollower::onStart() { startRoutine("mulaifollow", mulaifollow()); }

// The offset is measured once, from where both stand when the wait ends: a follower at x 5 and a
// runner at x 2 give offsetX 3. With no runner at that moment the routine ends for good, player
// stays null and onFrame does nothing.
Routine PositionFollower::mulaifollow() {
    co_await wait(kSearchDelay);
    Object* runner = world().findWithTag("PLAYER");
    if (!runner) co_return;
    player_go = runner;
    player = &runner->transform();
    const Vec3 own = object().transform().position(), at = player->position();
    offsetX = own.x - at.x;
    offsetZ = own.z - at.z;
    found();
}

void PositionFollower::onFrame() {
    // The transform is only trusted while the runner's object lives.
    if (!player || !player_go) return;
    Transform& t = object().transform();
    const Vec3 own = t.position(), at = player->position();
    // This distance counts height and is taken to the runner, not to the goal, so a follower
    // within 1 unit of the runner holds still whatever its offset.
    if (distance(own, at) <= 1) return;
    // Keeping its own y stops the follower from bobbing with the runner's jumps.
    const Vec3 goal{at.x + offsetX, own.y, at.z + offsetZ};
    t.setPosition(smoothDamp(own, goal, velocity, dampTime, static_cast<float>(world().time().deltaTime)));
}

void FollowPosisiTarget::registerType(Registry& r) {
    using F = FollowPosisiTarget;
    // The raw player pointer is not registered; mulaifollow fills it.
    r.component<F>("FollowPosisiTarget")
        .LOMPAT_FIELD(F, offsetX)
        .LOMPAT_FIELD(F, offsetZ)
        .LOMPAT_FIELD(F, dampTime)
        .LOMPAT_FIELD(F, velocity)
        .LOMPAT_FIELD(F, player_go)
        .LOMPAT_FIELD(F, endSEARCH);
}

void CameraTracksPlayer::registerType(Registry& r) {
    using C = CameraTracksPlayer;
    r.component<C>("CameraTracksPlayer")
        .LOMPAT_FIELD(C, offsetX)
        .LOMPAT_FIELD(C, offsetZ)
        .LOMPAT_FIELD(C, dampTime)
        .LOMPAT_FIELD(C, velocity)
        .LOMPAT_FIELD(C, player_go);
}

Quat nlerp(Quat from, Quat to, float t) {
    // A long frame can ask for more than the whole turn: 0.2 s at speed 9 gives 1.8, which becomes
    // 1 and lands on the goal instead of overshooting.
    t = std::clamp(t, 0.f, 1.f);
    // q and -q are the same rotation, so flipping the sign changes only the path. It also keeps
    // the blend below from cancelling to zero length, which could not be normalised.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

void RotationFollower::onFrame() {
    Object* goal = target.get();
    if (!goal) return;
    Transform& t = object().transform();
    // A share of the remaining turn, so the motion slows near the goal: at 60 frames a second and
    // speed 9, about 0.15 a frame.
    const float fraction = static_cast<float>(world().time().deltaTime) * rotateSpeed;
    t.setRotation(nlerp(t.rotation(), goal->transform().rotation(), fraction));
}

void FollowRotasiTarget::registerType(Registry& r) {
    using F = FollowRotasiTarget;
    r.component<F>("FollowRotasiTarget").LOMPAT_FIELD(F, target).LOMPAT_FIELD(F, rotateSpeed);
}

void followtarget::registerType(Registry& r) {
    using F = followtarget;
    r.component<F>("followtarget").LOMPAT_FIELD(F, target).LOMPAT_FIELD(F, rotateSpeed);
}

Vec3 screenToWorldPoint(const Camera& camera, Vec2 screenPoint, Vec2 screenSize) {
    const Transform& t = camera.object().transform();
    if (!camera.orthographic || screenSize.y <= 0) return t.position();
    // orthographicSize is half the visible height: size 5 on a 1000 pixel high screen gives 0.01
    // units per pixel.
    const float perPixel = 2 * camera.orthographicSize / screenSize.y;
    const Vec2 off = (screenPoint - screenSize * 0.5f) * perPixel;
    return t.position() + t.right() * off.x + t.up() * off.y;
}

Camera* CameraZoomInOut::mainCamera() const {
    Object* o = world().findWithTag("MainCamera");
    return o ? o->get<Camera>() : nullptr;
}

void CameraZoomInOut::onFrame() {
    Camera* camera = mainCamera();
    if (!camera) return;
    Input& in = world().input();
    const Vec2 screen = Canvas::screenSize();
    const auto& touches = in.touches();
    const bool touchDown = !touches.empty() && touches.front().phase == PointerPhase::Down;
    const bool pressed = in.getMouseButtonDown(0) || touchDown;
    const bool held = in.getMouseButton(0) || !touches.empty();
    const Vec2 pointer = !touches.empty() ? touches.front().position : in.mousePosition();

    // Set before the pan below, so a drag's first frame moves nothing.
    if (pressed) touchStart = screenToWorldPoint(*camera, pointer, screen);
    if (touches.size() == 2) {
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        const float now = glm::length(a.position - b.position);
        // Position minus delta is where each finger was before: a gap growing from 100 to 200
        // pixels zooms by 1.
        const float before = glm::length((a.position - a.delta) - (b.position - b.delta));
        zoom((now - before) * kPinchScale);
    } else if (held) {
        const Vec3 w = screenToWorldPoint(*camera, pointer, screen);
        // Brings the grabbed point back under the pointer: grabbed at x 3 with the pointer now
        // over x 5, the shift is -2.
        camera->object().transform().translate(touchStart - w);
    }
    zoom(in.getAxis("Mouse ScrollWheel"));
}

// A positive increment shrinks the view, so it zooms in: size 5 with increment 1 becomes 4, held
// within the two limits.
void CameraZoomInOut::zoom(float increment) {
    if (Camera* camera = mainCamera())
        camera->orthographicSize = std::clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void CameraZoomInOut::registerType(Registry& r) {
    using C = CameraZoomInOut;
    r.component<C>("CameraZoomInOut")
        .LOMPAT_FIELD(C, touchStart)
        .LOMPAT_FIELD(C, zoomOutMin)
        .LOMPAT_FIELD(C, zoomOutMax)
        .op("zoom", &C::zoom);
}

}  // namespace lompat
