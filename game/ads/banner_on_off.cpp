// The banner toggles.
#include "game/ads/banner_on_off.h"

#include "engine/scene_io/registry.h"
#include "game/ads/ad_manager_record.h"

namespace lompat {

namespace {
using R = AdManagerRecord;
}  // namespace

// Turns the activation and deactivation of a scene object into banner requests for the ad manager.
// Nothing is shown or hidden here: a toggle copies its size and position choice to the shared
// AdManagerRecord and then raises show or hide flags there. Both events first need
// INTERNETSUDAHAKTIF, then offer themselves to hybridCase, which may take the event over and so
// leave the ordinary flags untouched. The three component names register one common set of fields
// and operations, and admobbannerOnOff adds its own for the hybrid case.
template <class T>
void BannerToggle::registerToggle(Registry& r, const char* name) {
    r.component<T>(name)
        .LOMPAT_FIELD(T, onENABLE_HIDE)
        .LOMPAT_FIELD(T, onENABLE_SHOW_TOP)
        .LOMPAT_FIELD(T, onENABLE_SHOW_BOTTOM)
        .LOMPAT_FIELD(T, onDISABLE_HIDE)
        .LOMPAT_FIELD(T, onDISABLE_SHOW_TOP)
        .LOMPAT_FIELD(T, onDISABLE_SHOW_BOTTOM)
        .LOMPAT_FIELD(T, size__SMALL)
        .LOMPAT_FIELD(T, size__NORMAL)
        .LOMPAT_FIELD(T, size__BIG)
        .LOMPAT_FIELD(T, posisi__LEFT)
        .LOMPAT_FIELD(T, posisi__CENTER)
        .LOMPAT_FIELD(T, posisi__RIGHT)
        .op("BANNER_CONFIGURATION", &T::BANNER_CONFIGURATION)
        .op("onENABLE_BANNER", &T::onENABLE_BANNER)
        .op("onDISABLE_BANNER", &T::onDISABLE_BANNER);
}

void ADMOBbanneronoff_biasa::registerType(Registry& r) { registerToggle<ADMOBbanneronoff_biasa>(r, "ADMOBbanneronoff_biasa"); }
void ANYMINDbannerOnOff::registerType(Registry& r) { registerToggle<ANYMINDbannerOnOff>(r, "ANYMINDbannerOnOff"); }

// The members chained after the shared list exist only on this class, so they cannot go into
// registerToggle, which is also instantiated for the two plain toggles.
void admobbannerOnOff::registerType(Registry& r) {
    using T = admobbannerOnOff;
    registerToggle<T>(r, "admobbannerOnOff");
    r.component<T>("admobbannerOnOff")
        .LOMPAT_FIELD(T, sekaliINSTAL)
        .op("onENABLE_KHUSUS", &T::onENABLE_KHUSUS)
        .op("onDISABLE_KHUSUS", &T::onDISABLE_KHUSUS)
        .op("INSTAL_UNITYADS", &T::INSTAL_UNITYADS);
}

void BannerToggle::onActivate() { askAsActivated(); }

void BannerToggle::askAsActivated() {
    // The internet flag is tested first because hybridCase can have effects: while offline it is
    // not called, so sekaliINSTAL is not used up by an activation that came too early.
    if (!world().record<AdManagerRecord>().INTERNETSUDAHAKTIF || hybridCase(true)) return;
    // Size and position go to the record before the show flag, so the request never stands there
    // with the previous toggle's layout.
    BANNER_CONFIGURATION();
    onENABLE_BANNER();
}

void BannerToggle::onDeactivate() {
    if (!world().record<AdManagerRecord>().INTERNETSUDAHAKTIF || hybridCase(false)) return;
    BANNER_CONFIGURATION();
    onDISABLE_BANNER();
}

void BannerToggle::BANNER_CONFIGURATION() {
    R& s = world().record<AdManagerRecord>();
    // Group by group, each set flag wins over the ones before it; a group with none set
    // leaves the manager's choice alone.
    auto group = [&](const bool (&mine)[3], bool R::*const (&theirs)[3]) {
        // With size__SMALL and size__BIG both set, k = 0 writes true, false, false and k = 2 then
        // writes false, false, true, so BIG remains. One set flag is enough to clear the other two
        // on the record.
        for (int k = 0; k < 3; ++k)
            if (mine[k])
                for (int j = 0; j < 3; ++j) s.*theirs[j] = j == k;
    };
    // The order must match kSizes and kPlaces below, since index k here selects the member at
    // index k there.
    const bool sizes[3] = {size__SMALL, size__NORMAL, size__BIG};
    const bool places[3] = {posisi__LEFT, posisi__CENTER, posisi__RIGHT};
    static constexpr bool R::*kSizes[3] = {&R::size__SMALL, &R::size__NORMAL, &R::size__BIG};
    static constexpr bool R::*kPlaces[3] = {&R::posisi__LEFT, &R::posisi__CENTER, &R::posisi__RIGHT};
    group(sizes, kSizes);
    group(places, kPlaces);
}

// The three tests are independent, so one event can raise several requests. Flags are only raised,
// never cleared here.
void BannerToggle::onENABLE_BANNER() {
    R& s = world().record<AdManagerRecord>();
    if (onENABLE_SHOW_BOTTOM) {
        s.SHOW_Banner_BOTTOM = true;
        world().record<AdManagerRecord>().debug("\non enable banner bottom called");
    }
    if (onENABLE_SHOW_TOP) {
        s.SHOW_Banner_TOP = true;
        world().record<AdManagerRecord>().debug("\non enable banner top called");
    }
    if (onENABLE_HIDE) {
        s.HIDE_Banner = true;
        world().record<AdManagerRecord>().debug("\non enable banner hide called");
    }
}

void BannerToggle::onDISABLE_BANNER() {
    R& s = world().record<AdManagerRecord>();
    world().record<AdManagerRecord>().debug("\non disable called");
    if (onDISABLE_SHOW_TOP) {
        world().record<AdManagerRecord>().debug("\non disable banner show");
        s.SHOW_Banner_TOP = true;
    }
    if (onDISABLE_SHOW_BOTTOM) {
        world().record<AdManagerRecord>().debug("\non disable banner bottom");
        s.SHOW_Banner_BOTTOM = true;
    }
    if (onDISABLE_HIDE) {
        world().record<AdManagerRecord>().debug("\non disable banner hide");
        s.HIDE_Banner = true;
    }
}

// Returns false, leaving the event to the ordinary path, unless both WEB_BLOG_AKTIF and
// hybrid_native_banner are set.
bool admobbannerOnOff::hybridCase(bool activated) {
    const R& s = world().record<AdManagerRecord>();
    if (!s.WEB_BLOG_AKTIF || !s.hybrid_native_banner) return false;
    // Returning true without doing anything still takes the event: the caller then raises no
    // ordinary banner flag.
    if (!s.aktifkan_banner_unityads) return true;
    if (!activated) onDISABLE_KHUSUS();
    else if (!sekaliINSTAL) {
        // The first activation that gets here goes to INSTAL_UNITYADS and sets sekaliINSTAL; the
        // second and later ones go to onENABLE_KHUSUS. Deactivation does not reset the flag.
        INSTAL_UNITYADS();
        sekaliINSTAL = true;
    } else {
        onENABLE_KHUSUS();
    }
    return true;
}

// Raises no SHOW or HIDE flag on the record, unlike onENABLE_BANNER.
void admobbannerOnOff::onENABLE_KHUSUS() {
    if (onENABLE_SHOW_BOTTOM) world().record<AdManagerRecord>().debug("\non enable banner_KHUSUS_unity bottom called");
    if (onENABLE_SHOW_TOP) world().record<AdManagerRecord>().debug("\non enable banner_KHUSUS_unity top called");
    if (onENABLE_HIDE) {
        world().record<AdManagerRecord>().debug("\n unityads banner hide");
        world().record<AdManagerRecord>().debug("\non enable banner_KHUSUS_unity hide called");
    }
}

void admobbannerOnOff::onDISABLE_KHUSUS() {
    if (onDISABLE_SHOW_BOTTOM) world().record<AdManagerRecord>().debug("\non disable banner_KHUSUS_unity bottom called");
    if (onDISABLE_SHOW_TOP) world().record<AdManagerRecord>().debug("\non disable banner_KHUSUS_unity top called");
    if (onDISABLE_HIDE) {
        world().record<AdManagerRecord>().debug("\n unityads banner hide");
        world().record<AdManagerRecord>().debug("\non disable banner_KHUSUS_unity hide called");
    }
}

// The secondary network is already started by the manager; nothing more to do here.
void admobbannerOnOff::INSTAL_UNITYADS() {}

}  // namespace lompat
