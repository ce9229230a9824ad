// The walker's chase, hops, death and comeback, its contacts, and the creature animator.
#include "game/hazards/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/contact.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "game/hazards/hit_feedback.h"

namespace lompat {

namespace {

// Turns `from` towards `to` by at most maxDegrees; an angle too small to measure is
// taken outright, so the turn never stalls short of the goal.
Quat turnTowards(Quat from, Quat to, float maxDegrees) {
    const float d = std::min(1.f, std::abs(glm::dot(from, to)));
    if (d > 1.f - 1e-6f) return to;
    const float angle = glm::degrees(2.f * std::acos(d));
    return slerp(from, to, std::min(1.f, maxDegrees / angle));
}

}  // namespace

void Enemy::onActivate() {
    anim = object().getInChildren<Animator>();
    rigid = object().get<Rigidbody>();
    wayPoint = world().findWithTag("PLAYER");
    target = wayPoint;
    jump = Vec3{0, 2, 0};
    bisaloncat = true;
    darahawal = darah;
    sekalimati = true;
}

void Enemy::setAnimBool(const char* name, bool on) {
    if (anim) anim->setBool(name, on);
}

void Enemy::hop(float times) {
    if (rigid) rigid->addImpulse(jump * times);
}

void Enemy::moveToGoal() {
    Transform& t = object().transform();
    const Vec3 from = t.position();
    const Vec3 to = moveTowards(from, wayPointPos, speed * static_cast<float>(world().time().deltaTime));
    // A standing walker is not moved at all, so its body can come to rest.
    if (to != from) t.setPosition(to);
}

void Enemy::onFrame() {
    // Without a runner to walk to there is nothing to do, dying included.
    Object* goal = wayPoint.get();
    if (!goal) return;
    if (darah <= 0) {
        if (!sekalimati) return;
        Log::line("pocong mati");
        setAnimBool("run", false);
        setAnimBool("dead", true);
        speed = 0;
        startRoutine("isdead", isdead());
        sekalimati = false;
        return;
    }
    if (!sekalimati) {
        setAnimBool("run", false);
        setAnimBool("dead", false);
        sekalimati = true;
    }
    wayPointPos = goal->transform().position();
    // Two moves a frame, the second with the speed this frame's state gives.
    moveToGoal();
    chaseStep(distance(object().transform().position(), goal->transform().position()));
    moveToGoal();
}

void Enemy::chaseStep(float distanceToGoal) {
    if (distanceToGoal > kArrived && bisajalan) {
        Transform& t = object().transform();
        if (Object* facing = target.get()) t.setRotation(turnTowards(t.rotation(), facing->transform().rotation(), kTurnPerFrame));
        // One small hop pending at a time: the first of the original per-frame timers to
        // fire cancelled the rest, which fires at the same moments.
        if (routineCount("JUMP") == 0) startRoutine("JUMP", JUMP());
        if (bisaloncat) {
            hop(static_cast<float>(world().random().range(kBigHopMin, kBigHopMax)));
            bisaloncat = false;
        }
        setAnimBool("run", true);
        speed = kChaseSpeed;
    }
    if (distanceToGoal <= kArrived) {
        speed = 0;
        setAnimBool("run", false);
    }
}

void Enemy::onTriggerEnter(Collider& other) {
    if (!other.compareTag("PLAYER")) return;
    if (darah > 0) startRoutine("BISAJALAN", BISAJALAN());
    Log::line("bisajalan pocong true");
}

void Enemy::onCollisionEnter(Collision& collision) {
    if (collision.compareTag("playerattack1")) {
        --darah;
        bisajalan = true;
        if (auto* feedback = object().get<HitFeedback>()) feedback->play();
    }
    if (collision.compareTag("TANAH")) bisaloncat = true;
}

Routine Enemy::BISAJALAN() {
    co_await wait(1);
    bisajalan = true;
    stopRoutine("BISAJALAN");
}

Routine Enemy::JUMP() {
    co_await wait(kHopEvery);
    hop(kSmallHop);
}

Routine Enemy::isdead() {
    co_await wait(2);
    world().destroy(object());
}

Routine Enemy::respawntime() {
    co_await wait(10);
    darah += darahawal;
    hop(15);
    bisajalan = true;
    co_await wait(0.5);
    bisajalan = false;
}

void Enemy::startRespawn() { startRoutine("respawntime", respawntime()); }

void Enemy::RANDOMPOSISI() {
    Random& r = world().random();
    randomposisi = r.range(1, 4);
    int x = 0, z = 0;
    switch (randomposisi) {
        case 1:  // x above -200 and at most -180
            x = r.range(-199, -180);
            z = r.range(-250, 249);
            break;
        case 2:
            x = r.range(300, 349);
            z = r.range(-250, 249);
            break;
        case 3:
            x = r.range(-250, 349);
            z = r.range(250, 269);
            break;
        default:  // z above -270 and at most -250
            x = r.range(-250, 349);
            z = r.range(-269, -250);
            break;
    }
    randomX = static_cast<float>(x);
    randomZ = static_cast<float>(z);
    const int y = r.range(200, 269);
    object().transform().setPosition(Vec3{randomX, static_cast<float>(y), randomZ});
}

void Enemy::registerType(Registry& r) {
    using E = Enemy;
    r.component<E>("Enemy")
        .LOMPAT_FIELD(E, darah)
        .LOMPAT_FIELD(E, darahawal)
        .LOMPAT_FIELD(E, wayPoint)
        .LOMPAT_FIELD(E, target)
        .LOMPAT_FIELD(E, wayPointPos)
        .LOMPAT_FIELD(E, speed)
        .LOMPAT_FIELD(E, randomposisi)
        .LOMPAT_FIELD(E, randomX)
        .LOMPAT_FIELD(E, randomZ)
        .LOMPAT_FIELD(E, sekalimati)
        .LOMPAT_FIELD(E, bisajalan)
        .LOMPAT_FIELD(E, jump)
        .LOMPAT_FIELD(E, bisaloncat)
        .op("RANDOMPOSISI", &E::RANDOMPOSISI)
        .op("respawntime", &E::startRespawn);
}

float EnemyAnimator::levelSpeed(bool l1, bool l2, bool l3, bool l4, bool l5) {
    float s = 0;
    if (l1) s = 1.f;
    if (l2) s = 1.5f;
    if (l3) s = 2.f;
    if (l4) s = 2.5f;
    if (l5) s = 3.f;
    return s;
}

void EnemyAnimator::onCreate() {
    // An attack is started every frame near the runner and waits up to 4 s: room for that
    // many (at 60 frames a second) ahead, so that a steady frame takes none from the heap.
    constexpr std::size_t kPending = (kAttackDelayMax + 1) * 60;
    world().scheduler().reserve(attack(), kPending);
}

void EnemyAnimator::onStart() {
    anim = object().get<Animator>();
    player_go = world().findWithTag("PLAYER");
    if (!anim) return;
    if (const float s = levelSpeed(level1, level2, level3, level4, level5); s > 0) anim->speed = s;
    anim->speed += world().random().range(0.f, kSpeedSpread);
}

void EnemyAnimator::onFrame() {
    Object* player = player_go.get();
    if (!player) return;
    const bool near = distance(object().transform().position(), player->transform().position()) <= kAttackRange;
    if (near) startRoutine("attack", attack());
    if (anim) anim->setEnabled(near);
}

Routine EnemyAnimator::attack() {
    co_await wait(world().random().range(0, kAttackDelayMax));
    if (anim) anim->setTrigger("attack");
}

void EnemyAnimator::registerType(Registry& r) {
    using A = EnemyAnimator;
    r.component<A>("EnemyAnimator")
        .LOMPAT_FIELD(A, player_go)
        .LOMPAT_FIELD(A, level1)
        .LOMPAT_FIELD(A, level2)
        .LOMPAT_FIELD(A, level3)
        .LOMPAT_FIELD(A, level4)
        .LOMPAT_FIELD(A, level5);
}

void LostInRavine::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("jurang")) world().destroy(object());
}

void LostInRavine::registerType(Registry& r) { r.component<LostInRavine>("LostInRavine"); }

}  // namespace lompat
