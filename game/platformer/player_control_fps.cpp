// Registration of the runner's shared record.
#include "game/platformer/player_control_fps.h"

#include "engine/scene_io/registry.h"

namespace lompat {

PlayerControlFps::Record PlayerControlFps::shared;

void PlayerControlFps::registerType(Registry& r) {
    r.component<PlayerControlFps>("PlayerControlFps");
    Record& s = shared;
    const std::string owner = "PlayerControlFps";
    r.shared(owner, "BANGKIT", &s.BANGKIT);
    r.shared(owner, "PLAYERSUDAHFINISH", &s.PLAYERSUDAHFINISH);
    r.shared(owner, "save_skill1", &s.save_skill1);
    r.shared(owner, "save_skill2", &s.save_skill2);
    r.shared(owner, "save_skill3", &s.save_skill3);
    r.shared(owner, "save_skill4", &s.save_skill4);
    r.shared(owner, "save_skill5", &s.save_skill5);
    r.shared(owner, "targetLOOKAT", &s.targetLOOKAT);
    r.shared(owner, "animJALAN", &s.animJALAN);
    r.shared(owner, "RESETpos", &s.RESETpos);
    r.record(owner, [] { shared = Record{}; });
}

}  // namespace lompat
