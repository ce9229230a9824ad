// The components that put panels in the world's prompt queue: a modal panel is raised
// while it is active and lowered when it goes; a scene marker asks for game time to stand
// still while a prompt or a full-screen ad is up. Drawing and pointer routing skip a
// waiting panel with everything under it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;

class ModalPanel : public Component {
public:
    // Lower ranks are shown first (the game's order is listed in docs/prompts.md).
    int rank = 0;
    // False for a card that leaves play visible and playable: it queues, but time runs on.
    bool coversPlay = true;

    void onActivate() override;
    void onDeactivate() override;
};

// On a course or the arena: the round stops while anything covers it.
class PromptsHoldTime : public Component {
public:
    void onActivate() override;
    void onDeactivate() override;
};

// A raised panel behind another prompt or a full-screen ad: not drawn, takes no presses.
bool promptWaiting(const Object& object);

void registerPrompts(Registry& registry);

}  // namespace lompat
