// PlayerInventory: the stall record. Its coin total UANG is the one coin total of all
// scenes; every writer stores it under "UANG" at once.
#pragma once
#include "engine/core/component.h"

namespace lompat {

class Registry;

class PlayerInventory : public Component {
public:
    struct Record {
        int UANG = 0;
    };
    static Record shared;

    static void registerType(Registry& registry);
};

}  // namespace lompat
