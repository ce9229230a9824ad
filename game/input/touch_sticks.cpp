// The look stick, the move stick and the swipe pad: one drag routine, a few numbers each.
#include "game/input/touch_sticks.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {

void TouchControl::onActivate() {
    bgImg = object().get<Image>();
    joystickImg = nullptr;
    if (!object().children().empty()) joystickImg = object().children().front()->get<Image>();
}

float TouchControl::Horizontal() const {
    return inputVector.x != 0 ? inputVector.x : world().input().getAxis("Horizontal");
}

float TouchControl::Vertical() const {
    return inputVector.z != 0 ? inputVector.z : world().input().getAxis("Vertical");
}

RectTransform* TouchControl::padRect() const { return bgImg ? bgImg->object().get<RectTransform>() : nullptr; }

Vec2 TouchControl::knob() const {
    if (!joystickImg) return {0, 0};
    const auto* r = joystickImg->object().get<RectTransform>();
    return r ? r->anchoredPosition : Vec2{0, 0};
}

void TouchControl::placeKnob(Vec2 p) {
    if (!joystickImg) return;
    if (auto* r = joystickImg->object().get<RectTransform>()) r->anchoredPosition = p;
}

bool TouchControl::drag(const PointerEvent& e) {
    const RectTransform* pad = padRect();
    if (!pad) return false;
    const Rect area = pad->screenRect();
    if (area.width <= 0 || area.height <= 0) return false;
    const Vec2 local = pad->screenToLocal(e.position);
    Vec3 v{local.x / area.width * scale_, 0, local.y / area.height * scale_};
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    if (length > 1) v /= length;
    inputVector = v;
    placeKnob({v.x * area.width / divisor_, v.z * area.height / divisor_});
    return true;
}

void TouchControl::rest() {
    inputVector = Vec3{0, 0, 0};
    placeKnob({0, 0});
}

// Look stick.

void ControlAnalog::onPointerDown(PointerEvent& e) {
    held_ = true;
    onDrag(e);
}

void ControlAnalog::onDrag(PointerEvent& e) {
    if (!drag(e)) return;
    auto& s = world().record<PlayerControlRecord>();
    const Vec2 k = knob();
    s.SpeedUpkirikananslow = 1;
    s.KANAN = k.x > 2;
    s.KIRI = k.x < -2;
    s.ATAS = k.y > 2;
    s.BAWAH = k.y < -2;
}

// While held, and once more when let go (the knob at rest gives 0): a stick at rest
// leaves the speeds to the swipe pad, whose unit speeds it would otherwise wipe out.
void ControlAnalog::onFrame() {
    if (!held_ && !settling_) return;
    settling_ = false;
    const Vec2 k = knob();
    world().record<PlayerControlRecord>().SpeedUpkirikanan = k.x / 80;
    world().record<PlayerControlRecord>().SpeedUpatasbawah = k.y / 90;
}

void ControlAnalog::letGo() {
    if (held_) settling_ = true;
    held_ = false;
    rest();
    auto& s = world().record<PlayerControlRecord>();
    s.KANAN = s.KIRI = s.ATAS = s.BAWAH = false;
}

void ControlAnalog::onPointerUp(PointerEvent&) { letGo(); }

// A stick hidden under a finger gets no release: it lets go here, and its speeds, which
// its frame step would have brought to 0, go there at once.
void ControlAnalog::onDeactivate() {
    const bool held = held_;
    letGo();
    settling_ = false;
    if (!held) return;
    world().record<PlayerControlRecord>().SpeedUpkirikanan = 0;
    world().record<PlayerControlRecord>().SpeedUpatasbawah = 0;
}

// Move stick.

void ControlAnalogmove::onDrag(PointerEvent& e) { drag(e); }

void ControlAnalogmove::walkFromKnob() {
    auto& s = world().record<PlayerControlRecord>();
    const Vec2 k = knob();
    s.gerakkanan = k.x > 20;
    s.gerakkiri = k.x < -20;
    s.gerakmaju = k.y > 20;
    s.gerakmundur = k.y < -20;
}

void ControlAnalogmove::onFrame() { walkFromKnob(); }

void ControlAnalogmove::onPointerUp(PointerEvent&) { rest(); }

// Hidden while held: the walk flags would otherwise outlive the scene.
void ControlAnalogmove::onDeactivate() {
    rest();
    walkFromKnob();
}

// Swipe pad.

// A direction flag follows its test; a flag that turns true sets its unit speed, and one
// that turns false leaves the speed as it was.
static void swipe(bool& flag, bool beyond, float& speed, float unit, const char* line) {
    flag = beyond;
    if (!beyond) return;
    speed = unit;
    Log::line(line);
}

void ControlSwipe::onPointerDown(PointerEvent& e) {
    xposstart = 0;
    yposstart = 0;
    onDrag(e);
}

void ControlSwipe::onDrag(PointerEvent& e) {
    if (!drag(e)) return;
    auto& s = world().record<PlayerControlRecord>();
    const Vec2 k = knob();
    xpos = k.x;
    ypos = k.y;
    // The factor the look applies to both turn speeds; the look stick is not alone in
    // setting it, or a swipe would turn nothing until that stick had been touched.
    s.SpeedUpkirikananslow = 1;
    swipe(s.KANAN, xpos > xposstart + 8, s.SpeedUpkirikanan, 1, "right");
    swipe(s.KIRI, xpos < xposstart - 8, s.SpeedUpkirikanan, -1, "left");
    swipe(s.ATAS, ypos > yposstart + 8, s.SpeedUpatasbawah, 1, "atas");
    swipe(s.BAWAH, ypos < yposstart - 8, s.SpeedUpatasbawah, -1, "bawah");
}

// A lifted finger stops the turn through the speeds; the direction flags keep their last
// values (the look adds its sensitivity extra only to a turn that has a speed).
void ControlSwipe::onPointerUp(PointerEvent&) {
    auto& s = world().record<PlayerControlRecord>();
    s.SpeedUpkirikanan = 0;
    s.SpeedUpatasbawah = 0;
    const Vec2 k = knob();
    xpos = xposstart = k.x;
    ypos = yposstart = k.y;
}

void ControlSwipe::onDeactivate() {
    PointerEvent none;
    onPointerUp(none);
}

template <class T>
static TypeBuilder<T> touchControl(Registry& r, const char* name) {
    return r.component<T>(name).LOMPAT_FIELD(T, inputVector);
}

void ControlAnalog::registerType(Registry& r) { touchControl<ControlAnalog>(r, "ControlAnalog"); }

void ControlAnalogmove::registerType(Registry& r) { touchControl<ControlAnalogmove>(r, "ControlAnalogmove"); }

void ControlSwipe::registerType(Registry& r) {
    touchControl<ControlSwipe>(r, "ControlSwipe")
        .LOMPAT_FIELD(ControlSwipe, xpos)
        .LOMPAT_FIELD(ControlSwipe, xposstart)
        .LOMPAT_FIELD(ControlSwipe, ypos)
        .LOMPAT_FIELD(ControlSwipe, yposstart);
}

void PlayerControlShared::registerRecord(Registry& r) {
    r.record<Record>("PlayerControl")
        .LOMPAT_FIELD(Record, mati)
        .LOMPAT_FIELD(Record, warningdekat)
        .LOMPAT_FIELD(Record, gerakmaju)
        .LOMPAT_FIELD(Record, gerakmundur)
        .LOMPAT_FIELD(Record, gerakkiri)
        .LOMPAT_FIELD(Record, gerakkanan)
        .LOMPAT_FIELD(Record, SpeedUpkirikanan)
        .LOMPAT_FIELD(Record, SpeedUpatasbawah)
        .LOMPAT_FIELD(Record, SpeedUpkirikananslow)
        .LOMPAT_FIELD(Record, bisagerak)
        .LOMPAT_FIELD(Record, KANAN)
        .LOMPAT_FIELD(Record, KIRI)
        .LOMPAT_FIELD(Record, ATAS)
        .LOMPAT_FIELD(Record, BAWAH)
        .LOMPAT_FIELD(Record, ATTACK1)
        .LOMPAT_FIELD(Record, SPECIALATTACK1)
        .LOMPAT_FIELD(Record, analogtersentuh)
        .LOMPAT_FIELD(Record, analogfast)
        .LOMPAT_FIELD(Record, analogslow)
        .LOMPAT_FIELD(Record, TEMBAKANIM)
        .LOMPAT_FIELD(Record, SIAPTEMBAKANIM);
}

}  // namespace lompat
