// button_watch_ad: a watch-an-ad button, pressable only while a rewarded ad is loaded and
// the offer has rested for more than 30 seconds since the last use.
#pragma once
#include "engine/core/component.h"

namespace lompat {

class Registry;
class Button;

class button_watch_ad : public Component {
public:
    static constexpr float kRest = 30;  // seconds

    Button* btn = nullptr;  // its own button, taken at start

    void onStart() override;
    void onFrame() override;
    void WATCH_REWARD();

    static void registerType(Registry& registry);
};

}  // namespace lompat
