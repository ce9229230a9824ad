// HadiahReward: a gift panel that shows its amount of coins and adds it to the one coin
// total when claimed.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;

class HadiahReward : public Component {
public:
    static constexpr int kCoins = 10;

    ObjectRef TOTALHADIAH;
    int randomcoin = 0;
    int randomgacha = 0;  // held, never used

    void onActivate() override;
    void CLAIM_REWARD();

    static void registerType(Registry& registry);
};

}  // namespace lompat
