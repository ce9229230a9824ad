#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace lompat {

namespace {

constexpr double kRadToDeg = 57.295779513082320876798;

// Quaternion work that is sensitive to rounding (Euler extraction, slerp,
// angles) is done in double so float inputs lose nothing more in transit.
glm::dquat unitOrIdentity(Quat q) {
    glm::dquat d(q);
    const double len = glm::length(d);
    if (!(len > 1e-12)) return {1.0, 0.0, 0.0, 0.0};
    return d / len;
}

// [0, 360), computed in double and re-checked after narrowing, because
// 359.9999999 rounds to 360.0f.
float wrap360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into +0
    return f;
}

// Shortest turn taking +z to the unit vector f.
Quat shortestTurnFromForward(Vec3 f) {
    const Vec3 axis = glm::cross(vecForward(), f);
    const float s = glm::length(axis);
    const float c = glm::dot(vecForward(), f);
    if (s < 1e-6f) return c > 0.0f ? quatIdentity() : Quat(0.0f, 0.0f, 1.0f, 0.0f);  // 180 about +y
    return glm::angleAxis(std::atan2(s, c), axis / s);
}

}  // namespace

// ---- scalars ----

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float lerp(float a, float b, float t) {
    t = clamp01(t);
    return (1.0f - t) * a + t * b;  // exact at both ends
}

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float r = std::fmod(t, length);  // exact, unlike t - floor(t / length) * length
    if (r < 0.0f) r += length;
    if (r >= length) r = 0.0f;  // -tiny + length can round up to length
    return r;
}

float moveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if (std::fabs(diff) <= maxDelta || diff == 0.0f) return target;
    return current + (diff > 0.0f ? maxDelta : -maxDelta);
}

bool approxEqual(float a, float b, float eps) {
    if (a == b) return true;
    const float scale = std::max({1.0f, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= eps * scale;
}

bool approxEqual(Vec3 a, Vec3 b, float eps) {
    return approxEqual(a.x, b.x, eps) && approxEqual(a.y, b.y, eps) && approxEqual(a.z, b.z, eps);
}

// ---- angles ----

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (std::fabs(d) <= maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

// ---- vectors ----

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    return (1.0f - t) * a + t * b;
}

Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d * (maxDistanceDelta / dist);
}

float distance(Vec3 a, Vec3 b) { return glm::length(b - a); }

Vec3 normalizedOrZero(Vec3 v) {
    const float len = glm::length(v);
    if (!(len > 1e-6f)) return vecZero();
    return v / len;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    const float n2 = glm::dot(normal, normal);
    if (!(n2 > 1e-12f)) return v;
    return v - normal * (glm::dot(v, normal) / n2);
}

float angleBetween(Vec3 a, Vec3 b) {
    a = normalizedOrZero(a);
    b = normalizedOrZero(b);
    if (a == vecZero() || b == vecZero()) return 0.0f;
    // atan2 keeps precision at both ends, where acos of a dot product does not.
    return static_cast<float>(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg);
}

// ---- rotations ----

Quat fromEuler(Vec3 degrees) {
    const Quat yaw = glm::angleAxis(glm::radians(degrees.y), vecUp());
    const Quat pitch = glm::angleAxis(glm::radians(degrees.x), vecRight());
    const Quat roll = glm::angleAxis(glm::radians(degrees.z), vecForward());
    return yaw * pitch * roll;
}

Vec3 toEuler(Quat q) {
    const glm::dquat u = unitOrIdentity(q);
    const double w = u.w, x = u.x, y = u.y, z = u.z;
    // The needed entries of R = Ry * Rx * Rz (row, column).
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    // R's third column is (sin yaw cos pitch, -sin pitch, cos yaw cos pitch).
    const double cosPitch = std::hypot(m02, m22);
    double pitch, yaw, roll;
    if (cosPitch < 1e-5) {
        // Gimbal lock (within ~0.0006 deg): yaw and roll share one axis, so
        // report the combined turn as yaw, read from R's first column.
        pitch = m12 < 0.0 ? 90.0 : -90.0;
        yaw = std::atan2(-m20, m00) * kRadToDeg;
        roll = 0.0;
    } else {
        pitch = std::atan2(-m12, cosPitch) * kRadToDeg;
        yaw = std::atan2(m02, m22) * kRadToDeg;
        roll = std::atan2(m10, m11) * kRadToDeg;
    }
    return {wrap360(pitch), wrap360(yaw), wrap360(roll)};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const float len = glm::length(axis);
    if (!(len > 1e-6f)) return quatIdentity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Vec3 rotate(Quat q, Vec3 v) { return q * v; }

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = normalizedOrZero(forward);
    if (f == vecZero()) return quatIdentity();
    Vec3 right = glm::cross(normalizedOrZero(up), f);
    const float len = glm::length(right);
    if (len < 1e-6f) return shortestTurnFromForward(f);
    right /= len;
    const Vec3 trueUp = glm::cross(f, right);
    // Columns are the images of +x, +y, +z.
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat slerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    const glm::dquat qa = unitOrIdentity(a);
    glm::dquat qb = unitOrIdentity(b);
    double d = glm::dot(qa, qb);
    if (d < 0.0) {  // q and -q are one rotation; take the short way round
        qb = -qb;
        d = -d;
    }
    const double theta = std::acos(std::min(d, 1.0));
    const double s = std::sin(theta);
    glm::dquat r;
    if (s < 1e-9) {
        r = qa * (1.0 - t) + qb * static_cast<double>(t);
    } else {
        r = qa * (std::sin((1.0 - t) * theta) / s) + qb * (std::sin(t * theta) / s);
    }
    return Quat(glm::normalize(r));
}

float angleBetween(Quat a, Quat b) {
    const glm::dquat d = glm::conjugate(unitOrIdentity(a)) * unitOrIdentity(b);
    const double half = std::atan2(glm::length(glm::dvec3(d.x, d.y, d.z)), std::fabs(d.w));
    return static_cast<float>(2.0 * half * kRadToDeg);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= maxDegrees) return to;
    return slerp(from, to, maxDegrees / angle);  // slerp's clamp stops a negative step
}

// ---- springs ----
// Critically damped spring with omega = 2 / smoothTime; the polynomial
// approximates exp(-omega * dt) well for the step sizes games use.

namespace {

struct SpringStep {
    float omega, decay, maxChange;
};

SpringStep springStep(float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    return {omega, decay, std::max(0.0f, maxSpeed) * smoothTime};
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime,
                 float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    const SpringStep k = springStep(smoothTime, deltaTime, maxSpeed);
    // Chasing a target no further than maxChange caps the speed.
    const float change = std::clamp(current - target, -k.maxChange, k.maxChange);
    const float goal = current - change;
    const float temp = (velocity + k.omega * change) * deltaTime;
    velocity = (velocity - k.omega * temp) * k.decay;
    float out = goal + (change + temp) * k.decay;
    if ((target - current > 0.0f) == (out > target)) {  // went past: stop on it
        out = target;
        velocity = 0.0f;
    }
    return out;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    const SpringStep k = springStep(smoothTime, deltaTime, maxSpeed);
    Vec3 change = current - target;
    const float len = glm::length(change);
    if (len > k.maxChange) change *= k.maxChange / len;
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + k.omega * change) * deltaTime;
    velocity = (velocity - k.omega * temp) * k.decay;
    Vec3 out = goal + (change + temp) * k.decay;
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = vecZero();
    }
    return out;
}

}  // namespace lompat
