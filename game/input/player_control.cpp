// The mouse-look player's steps: keys, turn requests, the moving average of the look,
// attack animations, walking, death and its panels; and its registration.
#include "game/input/player_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/contact.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "game/state/player_save_record.h"

namespace lompat {

// Turns the shared control record into looking, walking and animation once a frame. Keys are
// gathered first, then turn moves the requested angles and smooth averages them; a living player
// takes that rotation before it walks, so its steps follow the new heading. A collision with an
// enemy only clears hidup, and the next frame step spawns the game-over panel, with sekali keeping
// it to one until the next activation.
float PlayerControl::ClampAngle(float angle, float min, float max) {
    const float a = std::fmod(angle, 360.f);
    if (a < min) return min;
    if (a > max) return max;
    return a;
}

// Room for the longest the lists get, so a frame never allocates.
void PlayerControl::onCreate() {
    const auto room = static_cast<std::size_t>(std::clamp(frameCounter, 1.f, 4096.f)) + 1;
    rotArrayX.reserve(room);
    rotArrayY.reserve(room);
}

void PlayerControl::onActivate() {
    sekali = true;
    hidup = true;
    shared().mati = false;
    shared().bisagerak = true;
    shared().analogtersentuh = false;
}

void PlayerControl::onStart() {
    if (auto* rb = object().get<Rigidbody>()) rb->freezeRotation = true;
    originalRotation = object().transform().localRotation();
    anim = object().get<Animator>();
}

void PlayerControl::keys() {
    Record& c = shared();
    const Input& in = world().input();
    struct KeyFlag {
        Key key;
        bool* flag;
    };
    for (KeyFlag k : {KeyFlag{Key::W, &c.gerakmaju}, {Key::S, &c.gerakmundur},
                      {Key::D, &c.gerakkanan}, {Key::A, &c.gerakkiri}}) {
        // An idle key writes nothing, so a flag set by the move stick survives. A held key writes
        // true every frame, restoring the flag after a centred stick has cleared it.
        if (in.getKey(k.key)) *k.flag = true;
        if (in.getKeyUp(k.key)) *k.flag = false;
    }
}

// Per frame, not per second: the sticks' speeds are already per-frame amounts. The
// sensitivity extra strengthens a turn under way; a released swipe keeps its direction
// flags but has no speed left, and must not go on turning by the extra alone.
void PlayerControl::turn() {
    Record& c = shared();
    const float e = world().record<PlayerSaveRecord>().speedsensitivetambahan;
    const float s = c.SpeedUpkirikananslow;
    const float ex = c.SpeedUpkirikanan != 0 ? e : 0;
    const float ey = c.SpeedUpatasbawah != 0 ? e : 0;
    // Speeds carry their own sign, while the extra takes its sign from the flag: with s = 1 and an
    // extra of 0.2, speed 0.5 to the right adds 0.7, and -0.5 to the left adds -0.7.
    if (c.KANAN) rotationX += s * c.SpeedUpkirikanan + ex;
    if (c.KIRI) rotationX += s * c.SpeedUpkirikanan - ex;
    // Tested before the step, so rotationY can pass the limit by one step: 29.9 + 0.7 gives 30.6,
    // and then it stops. The clamp in smooth keeps the view itself at 30.
    if (c.ATAS && !(rotationY > maximumY)) {
        rotationY += s * c.SpeedUpatasbawah + ey;
        Log::line("atas");
    }
    if (c.BAWAH && !(rotationY < minimumY)) {
        rotationY += s * c.SpeedUpatasbawah - ey;
        Log::line("bawah");
    }
}

static float pushAndAverage(std::vector<float>& list, float value, float bound) {
    // With a bound of 20 the list reaches 20, drops its oldest and is averaged over 19. Early on,
    // the mean covers the few angles there are.
    list.push_back(value);
    // A bound of 1 or less still keeps the newest angle: an empty list has no mean.
    if (static_cast<float>(list.size()) >= bound && list.size() > 1) list.erase(list.begin());
    float sum = 0;
    for (float v : list) sum += v;
    return sum / static_cast<float>(list.size());
}

void PlayerControl::smooth() {
    // Averaging comes before wrapping, so a full turn makes no jump: 359 and 361 average to 360,
    // which wraps to 0, where 359 and 1 would average to 180.
    rotAverageY = ClampAngle(pushAndAverage(rotArrayY, rotationY, frameCounter), minimumY, maximumY);
    rotAverageX = ClampAngle(pushAndAverage(rotArrayX, rotationX, frameCounter), minimumX, maximumX);
    yQuaternion = angleAxis(rotAverageY, Vec3{-1, 0, 0});
    xQuaternion = angleAxis(rotAverageX, Vec3{0, 1, 0});
}

void PlayerControl::setReady(bool on) {
    if (!anim) return;
    anim->setBool("siapattack", on);
    if (on)
        anim->setTrigger("siapattack");
    else
        anim->resetTrigger("siapattack");
}

void PlayerControl::animate() {
    Record& c = shared();
    if (c.TEMBAKANIM) {
        if (anim) {
            anim->setTrigger("attack1");
            if (anim->getBool("siapattack")) setReady(false);
        }
        // Cleared even without an animator, so a request is used up once and does not linger.
        c.TEMBAKANIM = false;
    }
    if (c.SIAPTEMBAKANIM) {
        if (anim) setReady(!anim->getBool("siapattack"));
        c.SIAPTEMBAKANIM = false;
    }
}

// The heading's directions in the ground plane: looking up or down neither lifts the
// player nor slows it.
static Vec3 flat(Vec3 v) {
    v.y = 0;
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    // A look straight up or down has no heading in the plane; zero avoids dividing by almost
    // nothing.
    return length > 1e-6f ? v / length : Vec3{0, 0, 0};
}

void PlayerControl::walk() {
    Record& c = shared();
    Transform& t = object().transform();
    const Vec3 forward = flat(t.forward()), right = flat(t.right());
    Vec3 step{0, 0, 0};
    if (c.gerakmaju) step += forward;
    if (c.gerakmundur) step -= forward;
    if (c.gerakkanan) step += right;
    if (c.gerakkiri) step -= right;
    // One flag at a deltaTime of 0.02 moves 3 * 0.02 = 0.06 units.
    if (step != Vec3{0, 0, 0}) t.setPosition(t.position() + step * (kWalkSpeed * static_cast<float>(world().time().deltaTime)));
    if (anim) anim->setBool("run", c.gerakmaju || c.gerakmundur || c.gerakkanan || c.gerakkiri);
}

void PlayerControl::onFrame() {
    Record& c = shared();
    keys();
    turn();
    smooth();
    if (hidup) {
        // Yaw comes before pitch, so the pitch turns about the already turned sideways axis and
        // adds no roll relative to the starting rotation.
        object().transform().setLocalRotation(originalRotation * xQuaternion * yQuaternion);
        animate();
        walk();
    } else if (sekali) {
        spawnHere(PANELGAMEOVER);
        sekali = false;
    }
    if (c.warningdekat) c.warningdekat = false;
}

void PlayerControl::onCollisionEnter(Collision& collision) {
    if (collision.compareTag("ENEMY")) hidup = false;
}

void PlayerControl::spawnHere(const Template* t) {
    if (t) world().spawn(*t, object().transform().position(), object().transform().rotation());
}

void PlayerControl::VICTORY() { spawnHere(PANELWIN); }

void PlayerControl::SIAPTEMBAK() {
    // Sets the trigger alone; the bool that animate toggles stays as it was.
    if (anim) anim->setTrigger("siapattack");
}

void PlayerControl::TEMBAK() {
    if (anim) anim->setTrigger("attack1");
}

void PlayerControl::registerType(Registry& r) {
    r.component<PlayerControl>("PlayerControl")
        .LOMPAT_FIELD(PlayerControl, PANELGAMEOVER)
        .LOMPAT_FIELD(PlayerControl, PANELWIN)
        .LOMPAT_FIELD(PlayerControl, minimumX)
        .LOMPAT_FIELD(PlayerControl, maximumX)
        .LOMPAT_FIELD(PlayerControl, minimumY)
        .LOMPAT_FIELD(PlayerControl, maximumY)
        .LOMPAT_FIELD(PlayerControl, rotationX)
        .LOMPAT_FIELD(PlayerControl, rotationY)
        .LOMPAT_FIELD(PlayerControl, rotArrayX)
        .LOMPAT_FIELD(PlayerControl, rotArrayY)
        .LOMPAT_FIELD(PlayerControl, rotAverageX)
        .LOMPAT_FIELD(PlayerControl, rotAverageY)
        .LOMPAT_FIELD(PlayerControl, frameCounter)
        .LOMPAT_FIELD(PlayerControl, hidup)
        .LOMPAT_FIELD(PlayerControl, sekali)
        .op("VICTORY", &PlayerControl::VICTORY)
        .op("SIAPTEMBAK", &PlayerControl::SIAPTEMBAK)
        .op("TEMBAK", &PlayerControl::TEMBAK);
    // The sticks' own registerType methods do not register the record they write, so it is done
    // here.
    registerRecord(r);
}

}  // namespace lompat
