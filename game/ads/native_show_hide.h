// nativeshowhide: alternates a native-ad object each time its own object is activated.
// interval_animation: an animated ad element that is reset when the app is paused.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Animator;

class nativeshowhide : public Component {
public:
    int interval = 0;
    ObjectRef NATIBEGAMEOBJECT;

    void onActivate() override;
    void onStart() override;
    static void registerType(Registry& registry);
};

class interval_animation : public Component {
public:
    Animator* anim = nullptr;
    bool resetrandom = false;

    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    static void registerType(Registry& registry);
};

}  // namespace lompat
