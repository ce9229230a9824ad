// The score text and the shop cover.
#include "game/platformer/player_ui.h"

#include <charconv>
#include <string>

#include "engine/core/object.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/state/player_save.h"

namespace lompat {

void playerUi::onActivate() { text = object().get<Text>(); }

void playerUi::onFrame() {
    if (!iniSCORE || !text) return;
    char buffer[32] = "Score : ";
    char* start = buffer + 8;
    auto [end, ec] = std::to_chars(start, buffer + sizeof buffer, PlayerSave::shared.highscoresave);
    const std::string_view shown(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 8);
    if (text->text != shown) text->text.assign(shown);
}

void playerUi::registerType(Registry& r) { r.component<playerUi>("playerUi").field("iniSCORE", &playerUi::iniSCORE); }

void playerShopUnlock::onActivate() {
    if (PlayerSave::shared.highscoresave >= scoreharusberapa) object().setActive(false);
}

void playerShopUnlock::registerType(Registry& r) {
    r.component<playerShopUnlock>("playerShopUnlock").field("scoreharusberapa", &playerShopUnlock::scoreharusberapa);
}

}  // namespace lompat
