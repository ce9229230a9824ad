// The score text, the shop cover that lifts once the score is high enough, and the key
// hint of a desktop.
#pragma once
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/platformer/key_hint_record.h"

namespace lompat {

class Registry;
class Text;

class playerUi : public Component {
public:
    Text* text = nullptr;
    bool iniSCORE = false;

    void onActivate() override;
    void onFrame() override;

    static void registerType(Registry& registry);
};

class playerShopUnlock : public Component {
public:
    int scoreharusberapa = 0;

    void onActivate() override;

    static void registerType(Registry& registry);
};

// A line naming the keyboard's keys. A touch screen has none of them: once a finger lands,
// the hint goes, in this scene and in every later one of the app run.
class keyHint : public Component {
public:
    using Record = KeyHintRecord;
    // This app run's record.
    Record& shared() const { return world().record<Record>(); }

    void onActivate() override;
    void onFrame() override;

    static void registerType(Registry& registry);
};

}  // namespace lompat
