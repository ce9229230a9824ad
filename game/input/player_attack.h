// PlayerAttack: the mouse-look player's three attacks. Each switches on an attack volume
// of its own for a moment (a trigger the destructible targets know by its tag) and asks
// PlayerControl for the attack animation; a volume switched on inside a target hits it.
// A fourth, SHOOT, fires a missile straight ahead, the one thing that hurts a walker.
// Buttons call the operations; J, K, Space and L do the same on a keyboard.
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Template;

class PlayerAttack : public Component {
public:
    // The volumes, inactive at rest: a swing ahead ("playerHIT"), a heavy swing ahead
    // ("playerHIT2") and a ring around the player for the jump attack ("playerJUMPATTACK").
    ObjectRef HIT, HIT2, JUMPATTACK;
    float hitTime = 0.2f;        // seconds a volume stays on
    float recovery = 0.35f;      // seconds from one swing to the next
    float recovery2 = 0.9f;      // the heavy swing
    float jumpRecovery = 1.1f;   // the jump attack, about one hop
    float jumpSpeed = 5.f;       // upward speed of the hop
    const Template* MISSILE = nullptr;  // spawned at the player, turned to its heading
    float shootRecovery = 1.5f;

    void onFrame() override;
    void onDeactivate() override;

    void ATTACK();
    void ATTACK2();
    void JUMP_ATTACK();
    void SHOOT();

    static void registerType(Registry& registry);

private:
    enum Kind { Light, Heavy, Jump, Shoot };
    bool swing(Kind kind, const ObjectRef& volume, float recoverFor);
    Routine hitOff();
    Routine hit2Off();
    Routine jumpOff();
    std::array<double, 4> readyAt_{0, 0, 0, 0};
};

}  // namespace lompat
