// Modal panels and the time-holding scene marker.
#include "engine/ui/prompts.h"

#include "engine/core/world.h"
#include "engine/scene_io/registry.h"

namespace lompat {

// Ties these components to the world's prompt queue: activation raises a panel or asks for time to
// be held, and deactivation undoes it.
void ModalPanel::onActivate() { world().prompts().raise(object(), rank, coversPlay); }
void ModalPanel::onDeactivate() { world().prompts().lower(object()); }

void PromptsHoldTime::onActivate() { world().prompts().holdTimeHere(true); }
void PromptsHoldTime::onDeactivate() { world().prompts().holdTimeHere(false); }

bool promptWaiting(const Object& object) {
    // Without a live ModalPanel the answer is false and the queue is not asked.
    const auto* panel = object.get<ModalPanel>();
    return panel && panel->live() && object.world().prompts().isWaiting(object);
}

void registerPrompts(Registry& r) {
    r.component<ModalPanel>("ModalPanel").LOMPAT_FIELD(ModalPanel, rank).LOMPAT_FIELD(ModalPanel, coversPlay);
    r.component<PromptsHoldTime>("PromptsHoldTime");
}

}  // namespace lompat
