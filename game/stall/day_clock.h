// The stall's day clock and lighting. UIjamsiangmalam ticks one game minute every 0.8 s,
// shows the time and sets the scene's brightness from the hour (darkest at midnight,
// brightest at noon); hsvcontrolmaterial tints a material with that brightness.
#pragma once
#include "engine/core/component.h"

namespace lompat {

class Registry;
class Text;
class MeshRenderer;

class UIjamsiangmalam : public Component {
public:
    Text* text = nullptr;

    void onActivate() override;
    void onStart() override;
    void onFrame() override;
    Routine MULAIJAM();

    // One tick of the clock in the shared record (stores what the clock stores).
    void tick();
    // The time as "HH:MM" (the hour without a leading zero from 10 on).
    void show();
    // Brightness of the current hour: h x 0.09, with h mirrored in the afternoon.
    float brightness() const;

    static void registerType(Registry& registry);
};

class hsvcontrolmaterial : public Component {
public:
    MeshRenderer* rend = nullptr;

    void onActivate() override;
    void onFrame() override;

    static void registerType(Registry& registry);
};

}  // namespace lompat
