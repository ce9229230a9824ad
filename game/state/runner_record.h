// The course runner's shared record, in the state family so the menus can raise the
// revive request without seeing the runner.
#pragma once
#include "engine/core/object.h"

namespace lompat {

struct RunnerRecord {
    bool BANGKIT = false;             // revive request
    bool PLAYERSUDAHFINISH = false;   // the level is finished
    int save_skill1 = 0, save_skill2 = 0, save_skill3 = 0, save_skill4 = 0, save_skill5 = 0;
    ObjectRef targetLOOKAT;           // the look target
    bool animJALAN = false;           // walking
    bool RESETpos = false;            // look-target reset request
    bool iniEASYstatic = false, iniMEDIUMstatic = false, iniHARDstatic = false;
};

}  // namespace lompat
