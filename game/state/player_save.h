// PlayerSave: the saved level state every scene shares, loaded from the preference
// store at the start of each scene that holds the component, and the play-time ticker.
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "game/state/player_save_record.h"

namespace lompat {

class Registry;

class PlayerSave : public Component {
public:
    using Record = PlayerSaveRecord;
    // This app run's record.
    Record& shared() const { return world().record<Record>(); }

    // Scene value: start the play-time ticker in this scene.
    bool countPlayTime = false;

    void onStart() override;
    void MULAIAKTIFPLAYERPREF();
    Routine waktuberjalan();
    Routine aktifkan();

    static void registerType(Registry& registry);
};

}  // namespace lompat
