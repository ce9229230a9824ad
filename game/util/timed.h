// Small timed and spawning components the scenes attach to objects: switch an object off
// or on after a delay, remove it, spawn copies of templates, and buttons that spawn or
// remove. Every delay is a routine started when the own object is activated, so each
// activation gives one full delay.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Template;
class Rigidbody2D;
class Button;

class deaktiftimer : public Component {
public:
    float berapadetik = 0;
    void onActivate() override;
    Routine waktuberjalan();
    static void registerType(Registry& registry);
};

class Deaktif_timer2 : public Component {
public:
    float berapadetik = 0;
    bool DESTROY_aja = false;
    bool NONAKTIF_aja = false;
    bool INICOIN = false;
    bool INIISIPELURU = false;
    Rigidbody2D* rigi = nullptr;

    // The sideways speed a thrown pick-up pops out with, both bounds included.
    static constexpr int kThrowMin = -5, kThrowMax = 4;
    static constexpr float kThrowDown = -4;

    void onActivate() override;
    Routine deaktif();
    static void registerType(Registry& registry);
};

class deaktive : public Component {
public:
    float berapadetik = 0;
    ObjectRef target;
    bool destroysaja = false;
    void onActivate() override;
    Routine Nonaktif();
    static void registerType(Registry& registry);
};

class sadetikhilang : public Component {
public:
    static constexpr double kDelay = 0.6;
    void onActivate() override;
    Routine ini();
    static void registerType(Registry& registry);
};

class starcoroutineaktif : public Component {
public:
    float berapadetik = 0;
    ObjectRef TARGET;
    void onActivate() override;
    Routine mulai();
    static void registerType(Registry& registry);
};

// PANELAKTIF is the object shown; a copy spawned takes a template, PANELAKTIFsummon,
// since an object in a scene and a template are different kinds of thing here.
class SummonAkti : public Component {
public:
    ObjectRef PANELAKTIF;
    const Template* PANELAKTIFsummon = nullptr;
    bool hanyaAKTIF = false;
    bool hanyaSUMMON = false;
    static constexpr double kDelay = 0.3;
    void onActivate() override;
    Routine mulai();
    static void registerType(Registry& registry);
};

class summon_timer : public Component {
public:
    const Template* Summon_Timer = nullptr;
    static constexpr double kEvery = 5;
    // Where a copy lands: x above -3050 up to -2986, z from -42 to 24, at a height of 25.
    static constexpr int kXMin = -3049, kXMax = -2986, kZMin = -42, kZMax = 24;
    static constexpr float kHeight = 25;
    void onActivate() override;
    Routine mulai_summon();
    static void registerType(Registry& registry);
};

class PrefabSummon : public Component {
public:
    const Template* prefab = nullptr;
    const Template* prefabB = nullptr;
    const Template* prefabC = nullptr;
    const Template* prefabD = nullptr;
    bool aktifinA = false, aktifinB = false, aktifinC = false, aktifinD = false;
    void onActivate() override;
    static void registerType(Registry& registry);
};

class ButtonSummon : public Component {
public:
    const Template* targetsummon = nullptr;
    void SUMMON();
    static void registerType(Registry& registry);
};

class btn_summon : public Component {
public:
    const Template* targetSUMMON = nullptr;
    ObjectRef gambar;
    Button* btn = nullptr;

    // Whether the button serves in a scene of this name (the words are case-sensitive).
    static bool servesIn(const std::string& scene);

    void onStart() override;
    void onFrame() override;
    void xCLICKSUMMON();
    static void registerType(Registry& registry);
};

class btn_destroy : public Component {
public:
    void DESTROY_THIS();
    static void registerType(Registry& registry);
};

}  // namespace lompat
