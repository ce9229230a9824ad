// The runner's skill buttons: jumps with a fixed upward speed, summons spawned next to
// the runner, and the jump to the next checkpoint. Several buttons share one stock.
#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pref_store.h"
#include "game/platformer/player_control_fps.h"
#include "game/state/player_save_record.h"
#include "game/state/pref_keys.h"

namespace lompat {

namespace {

const std::string& stockKey(int n) {
    static const std::array<std::string, 5> keys{numberKey("save_skill", 1), numberKey("save_skill", 2),
                                                 numberKey("save_skill", 3), numberKey("save_skill", 4),
                                                 numberKey("save_skill", 5)};
    return keys[static_cast<std::size_t>(n - 1)];
}

}  // namespace

int& PlayerControlFps::readStock(int n) {
    int& count = *skillCharges()[static_cast<std::size_t>(n - 1)];
    count = world().prefs().getInt(stockKey(n), 0);
    return count;
}

void PlayerControlFps::spendStock(int n) {
    int& count = *skillCharges()[static_cast<std::size_t>(n - 1)];
    count -= 1;
    world().prefs().setInt(stockKey(n), count);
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
    const int reached = world().record<PlayerSaveRecord>().LEVELBERAPASEKARANG;
    // A slot no marker ever registered holds the origin: staying beats a jump there.
    if (reached >= 0 && reached <= 49) {
        const Vec3 slot = *world().record<PlayerSaveRecord>().posisiSlot(reached + 1);
        if (glm::dot(slot, slot) >= 1e-10f) {
            placeAtRest(slot);
            // As after a revive: a look target left at the old place would turn the
            // runner back there.
            shared().RESETpos = true;
        }
    }
    spendStock(1);
}

}  // namespace lompat
