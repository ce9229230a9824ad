// Small maths layer over glm with the game's conventions baked in:
// +x right, +y up, +z forward; every angle in the API is in degrees.
// Euler angles are (x = pitch, y = yaw, z = roll) and compose as
// Ry(yaw) * Rx(pitch) * Rz(roll): roll first, then pitch, then yaw.
#pragma once
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lompat {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // glm stores (w, x, y, z); Quat(1, 0, 0, 0) is identity

// A distinct type rather than a Vec4 alias, so a colour is never passed
// where a position is expected. Alpha defaults to opaque: Color{1, 0, 0} is red.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

inline Vec3 vecForward() { return {0.0f, 0.0f, 1.0f}; }
inline Vec3 vecUp() { return {0.0f, 1.0f, 0.0f}; }
inline Vec3 vecRight() { return {1.0f, 0.0f, 0.0f}; }
inline Vec3 vecZero() { return {0.0f, 0.0f, 0.0f}; }
inline Vec3 vecOne() { return {1.0f, 1.0f, 1.0f}; }
inline Quat quatIdentity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// ---- scalars ----
float clamp01(float t);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);
// Wraps t into [0, length); 0 when length <= 0.
float repeat(float t, float length);
// Never passes target; a negative maxDelta moves away from it.
float moveTowards(float current, float target, float maxDelta);
// Mixed tolerance: absolute near zero, relative for large magnitudes.
bool approxEqual(float a, float b, float eps = 1e-5f);
bool approxEqual(Vec3 a, Vec3 b, float eps = 1e-5f);

// ---- angles (degrees) ----
// Shortest signed turn from current to target, in (-180, 180].
float deltaAngle(float current, float target);
// Interpolates along the shortest turn; the result is not wrapped.
float lerpAngle(float a, float b, float t);
// Steps along the shortest turn, returning target itself once within reach.
float moveTowardsAngle(float current, float target, float maxDelta);

// ---- vectors ----
Vec3 lerp(Vec3 a, Vec3 b, float t);  // t clamped to [0, 1]
Color lerp(Color a, Color b, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
float distance(Vec3 a, Vec3 b);
// Unit vector, or zero for vectors shorter than 1e-6 (no NaNs from tiny input).
Vec3 normalizedOrZero(Vec3 v);
// v without its component along normal; v itself when normal is zero.
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
// Unsigned angle in [0, 180]; 0 if either vector is zero.
float angleBetween(Vec3 a, Vec3 b);

// ---- rotations ----
Quat fromEuler(Vec3 degrees);
// Each angle in [0, 360). At pitch +-90 yaw and roll are indistinguishable,
// so the whole turn is reported as yaw and roll is 0.
Vec3 toEuler(Quat q);
// Right-handed turn about axis (need not be unit); identity for a zero axis.
Quat angleAxis(float degrees, Vec3 axis);
Vec3 rotate(Quat q, Vec3 v);
// Maps +z to forward and +y as near to up as possible; identity for a zero
// forward. When up is parallel to forward (or zero), the shortest turn from +z.
Quat lookRotation(Vec3 forward, Vec3 up = vecUp());
// Shortest-path spherical interpolation, t clamped to [0, 1].
Quat slerp(Quat a, Quat b, float t);
// Turns by at most maxDegrees towards to (never past it, never away).
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// Smallest turn taking a to b, in [0, 180].
float angleBetween(Quat a, Quat b);

// ---- springs ----
// Critically damped follow: eases towards target without overshooting it.
// velocity is state the caller keeps between frames. smoothTime is roughly
// the time to arrive (at least 0.0001); speed is capped at maxSpeed.
// A deltaTime <= 0 changes nothing.
float smoothDamp(float current, float target, float& velocity, float smoothTime,
                 float deltaTime, float maxSpeed = kInfinity);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed = kInfinity);

}  // namespace lompat
