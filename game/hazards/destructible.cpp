// Targets the runner smashes, the random colour and difficulty sizing of course pieces,
// and animations that run only near the runner.
#include "game/hazards/destructible.h"

#include "engine/core/contact.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "game/hazards/hit_feedback.h"
#include "game/state/player_save_record.h"

namespace lompat {

namespace {

Vec3 randomVelocity(Random& r, int sideLo, int sideHi, int upLo, int upHi) {
    const int a = r.range(sideLo, sideHi);
    const int b = r.range(upLo, upHi);
    const int c = r.range(sideLo, sideHi);
    return Vec3{static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)};
}

}  // namespace

std::optional<ObjectBisaDestroy::Hit> ObjectBisaDestroy::hitFor(std::string_view tag) {
    if (tag == "playerHIT") return Hit{1.2f, false};
    if (tag == "playerHIT2") return Hit{1.7f, true};
    if (tag == "playerJUMPATTACK") return Hit{0.07f, true};
    return std::nullopt;
}

Object* ObjectBisaDestroy::runner() {
    if (!runner_) runner_ = world().findWithTag("PLAYER");
    return runner_.get();
}

void ObjectBisaDestroy::onStart() {
    darah = 1;
    bisasummoncoin = true;
    rb = object().get<Rigidbody>();
    if (iniBOXCOLIDER) box = object().get<BoxCollider>();
    else mesh = object().get<CapsuleCollider>();
    const Vec3 s = object().transform().localScale();
    sizesavex = sizex = s.x;
    sizesavey = sizey = s.y;
    sizesavez = s.z;
}

void ObjectBisaDestroy::onTriggerEnter(Collider& other) {
    if (const auto h = hitFor(other.tag())) hit(*h);
}

void ObjectBisaDestroy::hit(const Hit& h) {
    sedangdiserang = true;
    darah -= h.damage / DEFENSE;
    const Vec3 here = object().transform().position();
    Object* bar = TARGETDARAH.get();
    if (bar) bar->setActive(true);
    if (Object* fill = TARGETDARAHfull.get()) fill->transform().setLocalScale(Vec3{darah, 1, 0});
    if (bar) bar->transform().setLocalPosition(here);
    if (Object* player = runner()) {
        distanceplayer = distance(here, player->transform().position());
        distanceplayersize = distanceplayer / kBarGrowDistance;
        if (bar) bar->transform().setLocalScale(Vec3{distanceplayersize + 1, distanceplayersize + 1, 0});
    }
    const Vec3 jolt = randomVelocity(world().random(), -5, 4, 0, 4);
    if (rb) rb->setVelocity(jolt);
    if (h.bulge) {
        if (sizex <= sizesavex) sizex += kBulge;
        if (sizey <= sizesavey) sizey += kBulge;
    }
    if (auto* feedback = object().get<HitFeedback>()) feedback->play();
}

void ObjectBisaDestroy::followCamera() {
    Object* bar = TARGETDARAH.get();
    Object* cam = world().findWithTag("MainCamera");
    if (bar && cam) bar->transform().setRotation(lookRotation(cam->transform().position() - bar->transform().position()));
    const Vec3 here = object().transform().position();
    if (Object* player = runner(); player && distance(here, player->transform().position()) > distanceplayer + kBarHideBeyond) {
        setActive(TARGETDARAH, false);
        sedangdiserang = false;
    }
    // Moved since the hit: the bar stays where it was until the next one.
    if (bar && bar->transform().localPosition().x != here.x) sedangdiserang = false;
}

void ObjectBisaDestroy::onFrame() {
    if (sedangdiserang) followCamera();

    if (sizex > sizesavex) sizex -= kShrinkPerFrame;
    if (sizey > sizesavey) sizey -= kShrinkPerFrame;
    Transform& t = object().transform();
    // Written only when it differs: an unchanged scale must not wake the physics body.
    if (const Vec3 want{sizex, sizey, sizesavez}; t.localScale() != want) t.setLocalScale(want);

    if (destroyed()) destroyedStep();
}

void ObjectBisaDestroy::destroyedStep() {
    darah = 0;
    if (rb) rb->isKinematic = false;
    if (!sekali) {
        if (iniBOXCOLIDER && box) box->setEnabled(false);
        if (!iniBOXCOLIDER && mesh) mesh->setEnabled(false);
        const Vec3 burst = randomVelocity(world().random(), -15, 14, 10, 24);
        if (rb) rb->setVelocity(burst);
        sekali = true;
    }
    if (Object* bar = TARGETDARAH.get(); bar && bar->transform().localPosition().x == object().transform().position().x) {
        bar->setActive(false);
        sedangdiserang = false;
    }
    if (bisasummoncoin) {
        if (berapakoin < jumlahkoin) throwCoin();
        else bisasummoncoin = false;
    }
    if (!counted_ && routineCount("DestroySEKARANG") == 0) startRoutine("DestroySEKARANG", DestroySEKARANG());
    setActive(ikutDestroy_1, false);
    setActive(ikutDestroy_2, false);
}

void ObjectBisaDestroy::throwCoin() {
    const Transform& t = object().transform();
    if (SummonCOIN) {
        Object& coin = world().spawn(*SummonCOIN, t.position(), t.rotation());
        const Vec3 v = randomVelocity(world().random(), -7, 6, 3, 6);
        if (auto* body = coin.get<Rigidbody>()) body->setVelocity(v);
    }
    ++berapakoin;
}

Routine ObjectBisaDestroy::DestroySEKARANG() {
    co_await wait(kGoneAfter);
    if (!counted_) world().record<PlayerSaveRecord>().jumlahMUSUH -= 1;
    counted_ = true;
    // A bar left floating over nothing would stay for good: it goes with its object.
    setActive(TARGETDARAH, false);
    world().destroy(object());
}

void ObjectBisaDestroy::registerType(Registry& r) {
    using D = ObjectBisaDestroy;
    r.component<D>("ObjectBisaDestroy")
        .LOMPAT_FIELD(D, darah)
        .LOMPAT_FIELD(D, DEFENSE)
        .LOMPAT_FIELD(D, sekali)
        .LOMPAT_FIELD(D, sizesavex)
        .LOMPAT_FIELD(D, sizesavey)
        .LOMPAT_FIELD(D, sizesavez)
        .LOMPAT_FIELD(D, sizex)
        .LOMPAT_FIELD(D, sizey)
        .LOMPAT_FIELD(D, TARGETDARAH)
        .LOMPAT_FIELD(D, TARGETDARAHfull)
        .LOMPAT_FIELD(D, sedangdiserang)
        .LOMPAT_FIELD(D, distanceplayer)
        .LOMPAT_FIELD(D, distanceplayersize)
        .LOMPAT_FIELD(D, iniBOXCOLIDER)
        .LOMPAT_FIELD(D, SummonCOIN)
        .LOMPAT_FIELD(D, bisasummoncoin)
        .LOMPAT_FIELD(D, berapakoin)
        .LOMPAT_FIELD(D, jumlahkoin)
        .LOMPAT_FIELD(D, ikutDestroy_1)
        .LOMPAT_FIELD(D, ikutDestroy_2);
}

void newAnimMeshRandom::resize(float part, float sign) {
    Transform& t = object().transform();
    const Vec3 s = t.localScale();
    sizeXawal = s.x;
    sizeYawal = s.y;
    sizeZawal = s.z;
    sizeXmode = part * sizeXawal;
    sizeYmode = part * sizeYawal;
    sizeZmode = part * sizeZawal;
    t.setLocalScale(Vec3{sizeXawal + sign * sizeXmode, sizeYawal + sign * sizeYmode, sizeZawal + sign * sizeZmode});
}

void newAnimMeshRandom::onStart() {
    anim = object().get<Animator>();
    if (RandomMaterial) {
        // Our renderers have no material of their own: the mesh kit entry they draw is it.
        mat = object().get<MeshRenderer>();
        namamaterial = mat ? mat->mesh : std::string();
        if (namamaterial.find("warna") == std::string::npos) RandomMaterial = false;
    }
    if (ini_EASYMODE_otomatis) resize(kEasyGrow, 1);
    if (ini_HARDMODE_otomatis) resize(kHardShrink, -1);
    if (RandomMaterial) {
        randomnomor = world().random().range(1, kColours);
        if (anim) anim->setTrigger("rw" + std::to_string(randomnomor));
    } else if (anim) {
        anim->setEnabled(false);
    }
    if (AddMeshCollider) {
        auto& shape = object().add<MeshCollider>();
        if (mat || (mat = object().get<MeshRenderer>())) shape.mesh = mat->mesh;
        else shape.mesh = "cube";
    }
}

void newAnimMeshRandom::registerType(Registry& r) {
    using N = newAnimMeshRandom;
    r.component<N>("newAnimMeshRandom")
        .LOMPAT_FIELD(N, randomnomor)
        .LOMPAT_FIELD(N, RandomMaterial)
        .LOMPAT_FIELD(N, AddMeshCollider)
        .LOMPAT_FIELD(N, namamaterial)
        .LOMPAT_FIELD(N, ini_EASYMODE_otomatis)
        .LOMPAT_FIELD(N, ini_HARDMODE_otomatis)
        .LOMPAT_FIELD(N, sizeXawal)
        .LOMPAT_FIELD(N, sizeYawal)
        .LOMPAT_FIELD(N, sizeZawal)
        .LOMPAT_FIELD(N, sizeXmode)
        .LOMPAT_FIELD(N, sizeYmode)
        .LOMPAT_FIELD(N, sizeZmode);
}

void animatorDETECT::onStart() {
    anim = object().get<Animator>();
    player_go = world().findWithTag("PLAYER");
    if (!anim) return;
    anim->speed = ANIMSPEED + 1;
    if (!anim->hasController()) setEnabled(false);
}

void animatorDETECT::onFrame() {
    if (!anim) {
        setEnabled(false);
        return;
    }
    Object* player = player_go.get();
    if (!player) return;
    anim->setEnabled(distance(object().transform().position(), player->transform().position()) <= kRange);
}

void animatorDETECT::registerType(Registry& r) {
    r.component<animatorDETECT>("animatorDETECT")
        .LOMPAT_FIELD(animatorDETECT, player_go)
        .LOMPAT_FIELD(animatorDETECT, ANIMSPEED);
}

}  // namespace lompat
