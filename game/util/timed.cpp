// The timed, spawning and summon-button components.
#include "game/util/timed.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace {

// A copy of the template at the component's own position and rotation.
void spawnAtOwn(Component& c, const Template* t) {
    // An unset template means no spawn, so callers pass their fields without checking them.
    if (!t) return;
    const Transform& at = c.object().transform();
    c.world().spawn(*t, at.position(), at.rotation());
}

}  // namespace

// The wait counts from activation, so an object switched on again later gets another full
// berapadetik seconds before it is switched off.
void deaktiftimer::onActivate() { startRoutine("waktuberjalan", waktuberjalan()); }

Routine deaktiftimer::waktuberjalan() {
    co_await wait(berapadetik);
    object().setActive(false);
}

void Deaktif_timer2::onActivate() {
    // Either flag is enough for the throw; an object with neither only runs the timer.
    if (INIISIPELURU || INICOIN) {
        rigi = object().get<Rigidbody2D>();
        // The number is drawn before the body is checked, so an object without a Rigidbody2D still
        // advances the world's random sequence.
        const int sideways = world().random().range(kThrowMin, kThrowMax);
        // This replaces the body's velocity instead of adding to it, so a reused object does not
        // keep its earlier speed. The sideways part is a whole number and the other part is the
        // same for each throw.
        if (rigi) rigi->velocity = Vec2{static_cast<float>(sideways), kThrowDown};
    }
    startRoutine("deaktif", deaktif());
}

Routine Deaktif_timer2::deaktif() {
    co_await wait(berapadetik);
    // The two flags are tested separately; with neither set, the object stays as it is when the
    // wait ends.
    if (DESTROY_aja) world().destroy(object());
    if (NONAKTIF_aja) object().setActive(false);
}

void deaktive::onActivate() { startRoutine("Nonaktif", Nonaktif()); }

Routine deaktive::Nonaktif() {
    co_await wait(berapadetik);
    // Destroying applies to this object and leaves target alone; otherwise only target is switched
    // off and this object stays.
    if (destroysaja) world().destroy(object());
    else setActive(target, false);
}

void sadetikhilang::onActivate() { startRoutine("ini", ini()); }

Routine sadetikhilang::ini() {
    co_await wait(kDelay);
    object().setActive(false);
}

// The wait is started by this object's own activation, so the component belongs on an object other
// than TARGET: on an inactive TARGET it would not get to run.
void starcoroutineaktif::onActivate() { startRoutine("mulai", mulai()); }

Routine starcoroutineaktif::mulai() {
    co_await wait(berapadetik);
    setActive(TARGET, true);
}

void SummonAkti::onActivate() {
    // The two modes can be combined: the copy appears at once and PANELAKTIF follows after kDelay.
    if (hanyaSUMMON) spawnAtOwn(*this, PANELAKTIFsummon);
    if (hanyaAKTIF) startRoutine("mulai", mulai());
}

Routine SummonAkti::mulai() {
    co_await wait(kDelay);
    setActive(PANELAKTIF, true);
}

void summon_timer::onActivate() { startRoutine("mulai_summon", mulai_summon()); }

// Spawns, then starts the next wait, for as long as the object stays active.
Routine summon_timer::mulai_summon() {
    for (;;) {
        co_await wait(kEvery);
        // The check comes after the wait on purpose. Skipping a round before waiting would loop
        // without ever suspending and hang the game.
        if (!Summon_Timer) continue;
        Random& random = world().random();
        // Both coordinates are whole numbers, so copies land on a grid at the fixed height
        // kHeight. Only the rotation comes from this object; its position plays no part.
        const int x = random.range(kXMin, kXMax);
        const int z = random.range(kZMin, kZMax);
        world().spawn(*Summon_Timer, Vec3{static_cast<float>(x), kHeight, static_cast<float>(z)},
                      object().transform().rotation());
    }
}

void PrefabSummon::onActivate() {
    // The four switches are independent, so one activation can place up to four copies at the same
    // spot, and a later activation places them again.
    if (aktifinA) spawnAtOwn(*this, prefab);
    if (aktifinB) spawnAtOwn(*this, prefabB);
    if (aktifinC) spawnAtOwn(*this, prefabC);
    if (aktifinD) spawnAtOwn(*this, prefabD);
}

void ButtonSummon::SUMMON() { spawnAtOwn(*this, targetsummon); }

bool btn_summon::servesIn(const std::string& scene) {
    // The match is case-sensitive and may fall anywhere in the name: "minigame2" counts through
    // "game", but "Game1" does not match any of the words.
    for (const char* word : {"gameplay", "game", "GAMEPLAY", "GAME"})
        if (scene.find(word) != std::string::npos) return true;
    return false;
}

void btn_summon::onStart() { btn = object().get<Button>(); }

void btn_summon::onFrame() {
    // Working this out each frame keeps the button in step with the active scene's name. It also
    // means a value written to interactable elsewhere lasts only until the next frame step.
    const bool serves = servesIn(world().activeScene().name);
    if (btn) btn->interactable = serves;
    setActive(gambar, serves);
}

// The scene is not checked again here; onFrame holds presses back through the button's
// interactable flag.
void btn_summon::xCLICKSUMMON() { spawnAtOwn(*this, targetSUMMON); }

void btn_destroy::DESTROY_THIS() { world().destroy(object()); }

void deaktiftimer::registerType(Registry& r) {
    r.component<deaktiftimer>("deaktiftimer").LOMPAT_FIELD(deaktiftimer, berapadetik);
}

void Deaktif_timer2::registerType(Registry& r) {
    using D = Deaktif_timer2;
    r.component<D>("Deaktif_timer2")
        .LOMPAT_FIELD(D, berapadetik)
        .LOMPAT_FIELD(D, DESTROY_aja)
        .LOMPAT_FIELD(D, NONAKTIF_aja)
        .LOMPAT_FIELD(D, INICOIN)
        .LOMPAT_FIELD(D, INIISIPELURU);
}

void deaktive::registerType(Registry& r) {
    r.component<deaktive>("deaktive")
        .LOMPAT_FIELD(deaktive, berapadetik)
        .LOMPAT_FIELD(deaktive, target)
        .LOMPAT_FIELD(deaktive, destroysaja);
}

// No fields are registered because the delay is the constant kDelay, unlike the timers that take
// berapadetik from the scene.
void sadetikhilang::registerType(Registry& r) { r.component<sadetikhilang>("sadetikhilang"); }

void starcoroutineaktif::registerType(Registry& r) {
    r.component<starcoroutineaktif>("starcoroutineaktif")
        .LOMPAT_FIELD(starcoroutineaktif, berapadetik)
        .LOMPAT_FIELD(starcoroutineaktif, TARGET);
}

void SummonAkti::registerType(Registry& r) {
    r.component<SummonAkti>("SummonAkti")
        .LOMPAT_FIELD(SummonAkti, PANELAKTIF)
        .LOMPAT_FIELD(SummonAkti, PANELAKTIFsummon)
        .LOMPAT_FIELD(SummonAkti, hanyaAKTIF)
        .LOMPAT_FIELD(SummonAkti, hanyaSUMMON);
}

void summon_timer::registerType(Registry& r) {
    // Only the template is a scene value; the interval, height and ranges are constants of the
    // class.
    r.component<summon_timer>("summon_timer").LOMPAT_FIELD(summon_timer, Summon_Timer);
}

void PrefabSummon::registerType(Registry& r) {
    using P = PrefabSummon;
    r.component<P>("PrefabSummon")
        .LOMPAT_FIELD(P, prefab)
        .LOMPAT_FIELD(P, prefabB)
        .LOMPAT_FIELD(P, prefabC)
        .LOMPAT_FIELD(P, prefabD)
        .LOMPAT_FIELD(P, aktifinA)
        .LOMPAT_FIELD(P, aktifinB)
        .LOMPAT_FIELD(P, aktifinC)
        .LOMPAT_FIELD(P, aktifinD);
}

void ButtonSummon::registerType(Registry& r) {
    r.component<ButtonSummon>("ButtonSummon").LOMPAT_FIELD(ButtonSummon, targetsummon).op("SUMMON", &ButtonSummon::SUMMON);
}

void btn_summon::registerType(Registry& r) {
    // The button pointer is left out since onStart looks it up on the object itself.
    r.component<btn_summon>("btn_summon")
        .LOMPAT_FIELD(btn_summon, targetSUMMON)
        .LOMPAT_FIELD(btn_summon, gambar)
        .op("xCLICKSUMMON", &btn_summon::xCLICKSUMMON);
}

void btn_destroy::registerType(Registry& r) { r.component<btn_destroy>("btn_destroy").op("DESTROY_THIS", &btn_destroy::DESTROY_THIS); }

}  // namespace lompat
