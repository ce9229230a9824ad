// Media components: animation controller, camera, light, mesh renderer with material
// parameters, audio source, and a transform path clip for moving scenery. Headless runs
// keep their state exactly; a windowed front-end draws and plays from the same state.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;

// Values by name in a small flat table. Room for the few names a component uses is made
// when it is created, so a name set for the first time during play allocates nothing.
template <class V>
class NamedValues {
public:
    NamedValues() { items_.reserve(8); }
    void put(std::string_view name, V value) {
        for (auto& [n, v] : items_)
            if (n == name) {
                v = value;
                return;
            }
        items_.emplace_back(std::string(name), value);
    }
    V get(std::string_view name, V fallback) const {
        for (const auto& [n, v] : items_)
            if (n == name) return v;
        return fallback;
    }

private:
    std::vector<std::pair<std::string, V>> items_;
};

// Bool and trigger parameters by name. A trigger stays set until reset (a state graph
// would consume it on a transition; ours has no transitions to take).
class Animator : public Component {
public:
    std::string controller;  // the state graph; empty: none assigned
    float speed = 1.f;

    bool hasController() const { return !controller.empty(); }
    void setBool(std::string_view name, bool value) { bools_.put(name, value); }
    bool getBool(std::string_view name) const { return bools_.get(name, false); }
    void setTrigger(std::string_view name) { triggers_.put(name, true); }
    void resetTrigger(std::string_view name) { triggers_.put(name, false); }
    bool isTriggerSet(std::string_view name) const { return triggers_.get(name, false); }

private:
    NamedValues<bool> bools_, triggers_;
};

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;
    float depth = 0.f;
};

enum class Shadows { None, Hard, Soft };

class Light : public Component {
public:
    Color color{1, 1, 1};
    float intensity = 1.f;
    std::string shadowMode = "None";  // scene value: None, Hard or Soft

    Shadows shadows() const;
    void setShadows(Shadows s);
};

class MeshRenderer : public Component {
public:
    std::string mesh = "cube";
    Color color{1, 1, 1};

    void setFloat(std::string_view name, float value) { floats_.put(name, value); }
    float getFloat(std::string_view name, float fallback = 0.f) const { return floats_.get(name, fallback); }

private:
    NamedValues<float> floats_;
};

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    float destroyAfter = 0;  // a one-shot sound object removes itself after this long; 0 keeps it

    void onActivate() override;
    void play() { ++plays_; playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && live(); }
    int plays() const { return plays_; }
    Routine expire();

private:
    int plays_ = 0;
    bool playing_ = false;
};

// Moves its object through a closed or back-and-forth path of points given relative to
// where the object starts, at a steady speed, in physics steps so bodies riding on it
// see every move before the simulation step.
class PathMover : public Component {
public:
    std::vector<float> points;  // x, y, z triples
    float speed = 2.f;
    bool pingPong = true;  // otherwise the last point leads back to the first

    void onCreate() override;
    void onPhysicsStep() override;

private:
    Vec3 point(std::size_t i) const;
    std::size_t count() const { return points.size() / 3; }
    Vec3 origin_{0, 0, 0};
    std::size_t target_ = 1;
    int direction_ = 1;
};

void registerMedia(Registry& registry);

}  // namespace lompat
