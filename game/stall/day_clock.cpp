// The day clock, the ambient light and the material tint.
#include "game/stall/day_clock.h"

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/stall/player_inventory.h"

namespace lompat {

void UIjamsiangmalam::onActivate() { text = object().get<Text>(); }

void UIjamsiangmalam::onStart() { startRoutine("MULAIJAM", MULAIJAM()); }

Routine UIjamsiangmalam::MULAIJAM() {
    for (;;) {
        co_await wait(0.8);
        tick();
    }
}

// Hour 24 is shown for one tick before the clock wraps to 00:00; the minute stands still
// in that tick.
void UIjamsiangmalam::tick() {
    PlayerInventory::Record& s = PlayerInventory::shared;
    PrefStore& prefs = world().prefs();
    if (s.JAM > 23) {
        s.JAM = 0;
    } else if (s.MENIT < 59) {
        s.MENIT += 1;
    } else {
        s.JAM += 1;
        if (s.JAM >= 12) {
            s.JAMSORE -= 1;
            LOMPAT_SAVE(prefs, s, JAMSORE);
        }
        s.MENIT = 0;
    }
    if (s.JAM == 12) {
        s.JAMSORE = 12;
        LOMPAT_SAVE(prefs, s, JAMSORE);
    }
    show();
    LOMPAT_SAVE(prefs, s, JAM);
}

void UIjamsiangmalam::show() {
    const PlayerInventory::Record& s = PlayerInventory::shared;
    TextLine line;
    if (s.JAM < 10) line.add("0");
    line.add(s.JAM).add(s.MENIT < 10 ? ":0" : ":").add(s.MENIT);
    setText(text, line.view());
}

float UIjamsiangmalam::brightness() {
    const PlayerInventory::Record& s = PlayerInventory::shared;
    int h = s.JAM > 11 ? s.JAMSORE : s.JAM;
    return static_cast<float>(h) * 0.09f;
}

// The text also follows changes made between ticks (the loaded hour, waking up at 7:00),
// so the clock never shows a time the day has left.
void UIjamsiangmalam::onFrame() {
    show();
    float v = brightness();
    PlayerInventory::shared.intensitascahaya = v;
    world().environment().ambientLight = Color{v, v, v, 1};
}

void UIjamsiangmalam::registerType(Registry& r) {
    r.component<UIjamsiangmalam>("UIjamsiangmalam");
}

void hsvcontrolmaterial::onActivate() { rend = object().get<MeshRenderer>(); }

void hsvcontrolmaterial::onFrame() {
    if (!rend) return;
    rend->setFloat("_HueShift", 1);
    rend->setFloat("_Sat", 1);
    rend->setFloat("_Val", PlayerInventory::shared.intensitascahaya);
}

void hsvcontrolmaterial::registerType(Registry& r) { r.component<hsvcontrolmaterial>("hsvcontrolmaterial"); }

}  // namespace lompat
