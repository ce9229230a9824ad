// The banner toggles: components on scene objects (menus, level HUDs) that configure the
// banner's size and position and ask the ad manager to show it at the top or bottom, or
// to hide it, when their object is activated or deactivated. Three names for one
// behaviour, as scenes use them; admobbannerOnOff also has the hybrid case of the
// secondary network's native banner.
#pragma once
#include <memory>

#include "engine/core/component.h"

namespace lompat {

class Registry;
class PrimaryAd;

class BannerToggle : public Component {
public:
    bool onENABLE_HIDE = false, onENABLE_SHOW_TOP = false, onENABLE_SHOW_BOTTOM = false;
    bool onDISABLE_HIDE = false, onDISABLE_SHOW_TOP = false, onDISABLE_SHOW_BOTTOM = false;
    bool size__SMALL = false, size__NORMAL = false, size__BIG = false;
    bool posisi__LEFT = false, posisi__CENTER = false, posisi__RIGHT = false;
    std::shared_ptr<PrimaryAd> bannerView;  // held, never used

    void onActivate() override;
    void onDeactivate() override;
    // What the toggle asks for as its object wakes. The ad manager asks again once a network
    // serves banners, for the toggles that woke before then.
    void askAsActivated();

    void BANNER_CONFIGURATION();
    void onENABLE_BANNER();
    void onDISABLE_BANNER();

protected:
    template <class T>
    static void registerToggle(Registry& registry, const char* name);
    // The hybrid case of admobbannerOnOff; true when it took the event.
    virtual bool hybridCase(bool) { return false; }
};

class ADMOBbanneronoff_biasa : public BannerToggle {
public:
    static void registerType(Registry& registry);
};

class ANYMINDbannerOnOff : public BannerToggle {
public:
    static void registerType(Registry& registry);
};

class admobbannerOnOff : public BannerToggle {
public:
    bool sekaliINSTAL = false;

    void onENABLE_KHUSUS();
    void onDISABLE_KHUSUS();
    void INSTAL_UNITYADS();
    static void registerType(Registry& registry);

protected:
    bool hybridCase(bool activated) override;
};

}  // namespace lompat
