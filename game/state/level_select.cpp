// Level buttons, in-level groups, paging, the plain scene button and the unlock.
#include "game/state/level_select.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/state/player_save.h"
#include "game/state/pref_keys.h"

namespace lompat {

// Carries a level choice from one scene to the next through the preference store. A level button
// writes its number to the selectlevel entry and loads a scene shortly afterwards; an in-level
// group compares its own number with that entry and either switches its objects on or is
// destroyed. Unlocking uses separate entries, one per level name, which bukalevel writes and the
// level buttons read when they are activated. Page turning stays within its component and stores
// nothing.
void aktiflevelberapa::onActivate() {
    PrefStore& prefs = world().prefs();
    if (LEVELingame) {
        if (storedFieldValue(prefs, LOMPAT_STORE_FIELD(PlayerSave::Record, selectlevel), 0) == selectlevelberapa) {
            setActive(ALLOBJECT, true);
        } else {
            world().destroy(object());
            return;
        }
    }
    if (LEVELSELECT_ui) {
        btn = object().get<Button>();
        text = object().getInChildren<Text>();
        // A key with no value yet reads as 0. For key "3" and number 3, a stored 3 shows "3",
        // while 0 shows "?" and the button stops reacting.
        const int stored = unlockValue(inilevelberapa, prefs.getInt(levelKey(inilevelberapa), 0));
        if (text) text->text = label(stored, selectlevelberapa);
        // This only closes a button; an open one keeps whatever interactable value it already had.
        if (btn && !isOpen(stored, selectlevelberapa)) btn->interactable = false;
    }
}

void aktiflevelberapa::SELECT_LEVEL() {
    // The store only: the level scene reads the choice when it starts.
    saveFieldValue(world().prefs(), LOMPAT_STORE_FIELD(PlayerSave::Record, selectlevel), selectlevelberapa);
    startRoutine("pindahlevel", pindahlevel());
}

Routine aktiflevelberapa::pindahlevel() {
    co_await wait(kSelectDelay);
    world().loadScene(namascene);
}

// The scene shows its own first page; the pages are switched only by the buttons.
void panelselectlevel::onStart() {
    // Both fields are registered as scene values too, but starting replaces them with 1 and 3.
    inilevel = 1;
    maxlevel = 3;
}

void panelselectlevel::TAMBAH() {
    // With maxlevel 3 the pages run 1, 2, 3 and back to 1.
    inilevel = next(inilevel, maxlevel);
    showPage();
}

void panelselectlevel::KURANGI() {
    inilevel = previous(inilevel, maxlevel);
    showPage();
}

void panelselectlevel::showPage() {
    // The first test is "below 2", so a page number under 1 would also show the first page. With
    // maxlevel 3, the fourth and fifth objects are switched off on every page turn.
    setActive(level1, inilevel < 2);
    setActive(level2, inilevel == 2);
    setActive(level3, inilevel == 3);
    setActive(level4, inilevel == 4);
    setActive(level5, inilevel == 5);
}

void btnSELECTLEVEL::GANTI_MAP() { world().loadScene(NAMA_SCENE); }

// The value must equal the number on the level's button, not merely be non-zero: "level4" holding
// 3 leaves button 4 closed. A repeated activation writes the same value again.
void bukalevel::onActivate() { world().prefs().setInt(levelKey(inilevelberapa), selectlevelberapa); }

void aktiflevelberapa::registerType(Registry& r) {
    using A = aktiflevelberapa;
    r.component<A>("aktiflevelberapa")
        .LOMPAT_FIELD(A, selectlevelberapa)
        .LOMPAT_FIELD(A, inilevelberapa)
        .LOMPAT_FIELD(A, namascene)
        .LOMPAT_FIELD(A, LEVELSELECT_ui)
        .LOMPAT_FIELD(A, LEVELingame)
        .LOMPAT_FIELD(A, ALLOBJECT)
        .op("SELECT_LEVEL", &A::SELECT_LEVEL);
}

void panelselectlevel::registerType(Registry& r) {
    using P = panelselectlevel;
    r.component<P>("panelselectlevel")
        .LOMPAT_FIELD(P, inilevel)
        .LOMPAT_FIELD(P, maxlevel)
        .LOMPAT_FIELD(P, level1)
        .LOMPAT_FIELD(P, level2)
        .LOMPAT_FIELD(P, level3)
        .LOMPAT_FIELD(P, level4)
        .LOMPAT_FIELD(P, level5)
        .op("TAMBAH", &P::TAMBAH)
        .op("KURANGI", &P::KURANGI);
}

void btnSELECTLEVEL::registerType(Registry& r) {
    r.component<btnSELECTLEVEL>("btnSELECTLEVEL")
        .LOMPAT_FIELD(btnSELECTLEVEL, NAMA_SCENE)
        .op("GANTI_MAP", &btnSELECTLEVEL::GANTI_MAP);
}

void bukalevel::registerType(Registry& r) {
    r.component<bukalevel>("bukalevel")
        .LOMPAT_FIELD(bukalevel, selectlevelberapa)
        .LOMPAT_FIELD(bukalevel, inilevelberapa);
}

}  // namespace lompat
