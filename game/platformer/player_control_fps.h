// PlayerControlFps: the runner. This file holds its shared record, which the menus,
// checkpoints, HUD and shop read and write.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;

class PlayerControlFps : public Component {
public:
    struct Record {
        bool BANGKIT = false;             // revive request
        bool PLAYERSUDAHFINISH = false;   // the level is finished
        int save_skill1 = 0, save_skill2 = 0, save_skill3 = 0, save_skill4 = 0, save_skill5 = 0;
        ObjectRef targetLOOKAT;           // the look target
        bool animJALAN = false;           // walking
        bool RESETpos = false;            // look-target reset request
    };
    static Record shared;

    static void registerType(Registry& registry);
};

}  // namespace lompat
