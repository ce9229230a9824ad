// The score text and the shop cover that lifts once the score is high enough.
#pragma once
#include "engine/core/component.h"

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

}  // namespace lompat
