// The runner's skill buttons: jumps with a fixed upward speed, summons spawned next to
// the runner, and the jump to the next checkpoint. Several buttons share one stock.
#include <string>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/stored_field.h"
#include "game/platformer/player_control_fps.h"
#include "game/state/player_save.h"

namespace lompat {

namespace {

using R = PlayerControlFps::Record;
constexpr StoredField<R, int> kSkillStocks[] = {
    LOMPAT_STORE_FIELD(R, save_skill1), LOMPAT_STORE_FIELD(R, save_skill2), LOMPAT_STORE_FIELD(R, save_skill3),
    LOMPAT_STORE_FIELD(R, save_skill4), LOMPAT_STORE_FIELD(R, save_skill5),
};

}  // namespace

const StoredField<R, int>& PlayerControlFps::skillStock(int n) { return kSkillStocks[static_cast<std::size_t>(n - 1)]; }

std::string PlayerControlFps::skillStockKey(std::string_view number) { return std::string("save_skill").append(number); }

int& PlayerControlFps::readStock(int n) {
    int& count = shared.*skillStock(n).member;
    count = storedFieldValue(world().prefs(), skillStock(n), 0);
    return count;
}

void PlayerControlFps::spendStock(int n) {
    shared.*skillStock(n).member -= 1;
    saveField(world().prefs(), shared, skillStock(n));
}

void PlayerControlFps::BTN_SKILL_1_doubleJUMP() {
    if (readStock(1) <= 0) return;
    if (anim) anim->setBool("jump", true);
    if (rb) rb->setVelocity({0, 8, 0});
    stopRoutine("jumpturun");
    spendStock(1);
}

void PlayerControlFps::BTN_SKILL_2_HIGHJUMP() {
    if (readStock(2) <= 0 || highjump) return;
    if (anim) anim->setBool("jump", true);
    if (rb) rb->setVelocity({0, 17, 0});
    highjump = true;
    spendStock(2);
}

void PlayerControlFps::summon(int n, const Template* t) {
    if (readStock(n) <= 0) return;
    spawnAtRunner(t);
    spendStock(n);
}

void PlayerControlFps::BTN_SKILL_1_SUMMON() { summon(1, SUMMON_skill_1); }
void PlayerControlFps::BTN_SKILL_2_SUMMON() { summon(2, SUMMON_skill_2); }
void PlayerControlFps::BTN_SKILL_3_SUMMON() { summon(3, SUMMON_skill_3); }
void PlayerControlFps::BTN_SKILL_4_SUMMON() { summon(4, SUMMON_skill_4); }

void PlayerControlFps::BTN_SKILL_5_SUMMON() {
    if (readStock(5) <= 0) return;
    if (rb) rb->setVelocity({0, 6, 0});
    startRoutine("skill5", skill5());
    spendStock(5);
}

Routine PlayerControlFps::skill5() {
    co_await wait(0.1);
    spawnAtRunner(SUMMON_skill_5);
    // Presses within the wait give one summon: the first to finish ends the others.
    stopRoutine("skill5");
}

void PlayerControlFps::BTN_SKILL_SKIP_LEVEL() {
    if (readStock(1) <= 0) return;
    const int reached = PlayerSave::shared.LEVELBERAPASEKARANG;
    // A slot no marker ever registered holds the origin: staying beats a jump there.
    if (reached >= 0 && reached <= 49) {
        const Vec3 slot = *PlayerSave::shared.posisiSlot(reached + 1);
        if (glm::dot(slot, slot) >= 1e-10f) {
            placeAtRest(slot);
            // As after a revive: a look target left at the old place would turn the
            // runner back there.
            shared.RESETpos = true;
        }
    }
    spendStock(1);
}

}  // namespace lompat
