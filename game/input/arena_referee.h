// ArenaReferee: the rules of the arena round. At start the count of targets left
// (PlayerSave's jumlahMUSUH, which each destroyed target lowers) becomes the number of
// targets in the scene; the round is won when it reaches 0 while the player lives
// (PlayerControl's VICTORY) and lost when the player dies. Either way the HUD goes.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;

class ArenaReferee : public Component {
public:
    ObjectRef player;                  // the object with the PlayerControl
    ObjectRef hud;                     // hidden when the round ends
    std::string targetTag = "target";  // what the targets are tagged
    bool won = false, lost = false;

    void onStart() override;
    void onFrame() override;

    static void registerType(Registry& registry);
};

}  // namespace lompat
