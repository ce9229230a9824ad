// ButtonPROMOSI and creditbutton.
#include "game/ads/promotion_buttons.h"

#include "engine/core/world.h"
#include "engine/platform/os.h"
#include "engine/platform/settings.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {

// Registers two button components, each with one text field, and turns their presses into
// addresses for the platform to open. ButtonPROMOSI builds its store address from a settings
// prefix plus PACKAGE1, while creditbutton opens its field as it stands.
void ButtonPROMOSI::registerType(Registry& r) {
    using B = ButtonPROMOSI;
    r.component<B>("ButtonPROMOSI")
        .LOMPAT_FIELD(B, PACKAGE1)
        .op("BUTTONCLICK", &B::BUTTONCLICK)
        .op("BUTTON_MOREAPP", &B::BUTTON_MOREAPP);
}

void ButtonPROMOSI::onStart() {
    // The match must be exact; any other identifier leaves the button as it was set up.
    if (PACKAGE1 != world().os().packageIdentifier) return;
    // An object without a Button is left alone.
    if (auto* button = object().get<Button>()) button->interactable = false;
}

void ButtonPROMOSI::BUTTONCLICK() { world().os().openUrl(world().settings().get("storeDetailsPrefix").append(PACKAGE1)); }
void ButtonPROMOSI::BUTTON_MOREAPP() { world().os().openUrl(world().settings().get("developerPage")); }

void creditbutton::registerType(Registry& r) {
    r.component<creditbutton>("creditbutton")
        .LOMPAT_FIELD(creditbutton, LINK_CREDIT)
        .op("BUTTON_CREDIT", &creditbutton::BUTTON_CREDIT);
}

void creditbutton::BUTTON_CREDIT() { world().os().openUrl(LINK_CREDIT); }

}  // namespace lompat
