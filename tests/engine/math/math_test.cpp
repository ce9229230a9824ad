/*
 * Checks the math helpers against tables of inputs and expected results, then against rules that
 * must hold at each step of a longer run. Angles are in degrees, with +x right, +y up and +z
 * forward, and a yaw of 90 turns forward to right. Rotations are mostly compared by where they
 * send vectors, since a quaternion and its negative are the same rotation. Euler results are also
 * held against a separate double-precision calculation, so an error shared by both conversion
 * directions cannot hide.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace lompat {
namespace {

const Vec3 kBack{0, 0, -1};
const Vec3 kDown{0, -1, 0};
const Vec3 kLeft{-1, 0, 0};

::testing::AssertionResult near(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
    // The tolerance bounds the length of the difference, not each component. A NaN makes the
    // comparison false and so fails.
    if (glm::length(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") want (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Two quaternions are the same rotation when they move every basis vector alike.
::testing::AssertionResult sameRotation(Quat a, Quat b, float tol = 1e-4f) {
    // Three basis vectors settle a rotation completely. The first one that differs returns its own
    // failure message.
    for (Vec3 v : {vecRight(), vecUp(), vecForward()}) {
        auto r = near(rotate(a, v), rotate(b, v), tol);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// Ry(y) * Rx(x) * Rz(z) written out from the textbook matrices, in double,
// so Euler results are checked against something that shares no code.
Vec3 referenceRotate(Vec3 deg, Vec3 v) {
    const double k = std::numbers::pi / 180.0;
    const double cx = std::cos(deg.x * k), sx = std::sin(deg.x * k);
    const double cy = std::cos(deg.y * k), sy = std::sin(deg.y * k);
    const double cz = std::cos(deg.z * k), sz = std::sin(deg.z * k);
    double x = v.x, y = v.y, z = v.z;
    // Each turn changes two coordinates from their old values, so t holds the first result until
    // the second is computed. For (90, 0, 90) and right, roll gives (0, 1, 0), pitch gives (0, 0,
    // 1), and yaw 0 leaves forward.
    double t = cz * x - sz * y;  // roll about z
    y = sz * x + cz * y;
    x = t;
    t = cx * y - sx * z;  // pitch about x
    z = sx * y + cx * z;
    y = t;
    t = cy * x + sy * z;  // yaw about y
    z = -sy * x + cy * z;
    x = t;
    return Vec3(float(x), float(y), float(z));
}

TEST(MathEuler, ComposesYawPitchRollInThatOrder) {
    struct Case {
        Vec3 euler, in, out;
    };
    // The single-axis rows fix the sign of each turn, the combined ones the order. With (90, 90,
    // 0), pitch leaves right alone and yaw takes it to back; yaw first would give back and then
    // pitch would lift it to up.
    const std::vector<Case> cases = {
        {{0, 0, 0}, vecForward(), vecForward()},
        {{0, 90, 0}, vecForward(), vecRight()},
        {{0, -90, 0}, vecForward(), kLeft},
        {{0, 180, 0}, vecForward(), kBack},
        {{90, 0, 0}, vecForward(), kDown},
        {{-90, 0, 0}, vecForward(), vecUp()},
        {{0, 0, 90}, vecRight(), vecUp()},
        {{0, 0, -90}, vecRight(), kDown},
        {{0, 0, 90}, vecForward(), vecForward()},
        // Each combo gives a different answer under any other order.
        {{90, 90, 0}, vecRight(), kBack},          // pitch before yaw
        {{90, 0, 90}, vecRight(), vecForward()},   // roll before pitch
        {{0, 90, 90}, vecRight(), vecUp()},        // roll before yaw
        {{90, 90, 90}, vecRight(), vecRight()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(rotate(fromEuler(c.euler), c.in), c.out))
            << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
    }
    // Angles beyond a full turn and below zero must work without being wrapped first.
    for (Vec3 e : {Vec3(30, 45, 60), Vec3(-20, 135, 10), Vec3(75, -160, 300), Vec3(400, 10, -725)}) {
        for (Vec3 v : {vecRight(), vecUp(), vecForward(), Vec3(0.3f, -0.5f, 0.8f)}) {
            EXPECT_TRUE(near(rotate(fromEuler(e), v), referenceRotate(e, v)))
                << "euler (" << e.x << ", " << e.y << ", " << e.z << ")";
        }
    }
}

TEST(MathEuler, ToEulerRoundTripsIntoZeroTo360) {
    const std::vector<Vec3> cases = {
        {0, 0, 0},        {10, 20, 30},      {350, 190, 270},   {-30, -45, -60},
        {200, 0, 0},      {135, 250, -100},  {735, -400, 1000}, {45, 359.9999f, 0.0001f},
        {-0.0001f, 0, 0}, {90, 30, 20},      {-90, 30, 20},     {270, 0, 45},
        {450, 10, 10},    {89.9999f, 10, 50}, {-89.9999f, 10, 50}, {90.0001f, 80, -170},
        {89.99f, 123, 77}, {-89.9f, 300, 200}, {60, 90, 180},
    };
    // The numbers that come back may differ from those that went in, as several triples describe
    // one rotation, so range and effect are checked instead. The upper bound is strict because
    // adding 360 to a tiny negative angle can round to 360 itself in float.
    for (Vec3 e : cases) {
        const Vec3 back = toEuler(fromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        for (Vec3 v : {vecRight(), vecUp(), vecForward()}) {
            EXPECT_TRUE(near(referenceRotate(back, v), referenceRotate(e, v)))
                << "euler (" << e.x << ", " << e.y << ", " << e.z << ") came back as (" << back.x
                << ", " << back.y << ", " << back.z << ")";
        }
    }
}

TEST(MathEuler, ToEulerCanonicalValues) {
    struct Case {
        Vec3 in, out;
    };
    // At pitch 90, yaw and roll turn about the same line and only their difference counts: 30 - 20
    // = 10. At -90 it is their sum, 30 + 20 = 50. The last row gives 0 - 90, which wraps to 270.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 200, -10}, {330, 200, 350}},
        {{200, 0, 0}, {340, 180, 180}},   // pitch past vertical flips yaw and roll
        {{90, 30, 20}, {90, 10, 0}},      // gimbal: roll folds into yaw
        {{-90, 30, 20}, {270, 50, 0}},
        {{90, 0, 90}, {90, 270, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 got = toEuler(fromEuler(c.in));
        for (int i = 0; i < 3; ++i) {
            // Compared as angles, so that 359.9999 passes for 0.
            EXPECT_NEAR(deltaAngle(got[i], c.out[i]), 0.0f, 1e-3f)
                << "in (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ") axis " << i << " got "
                << got[i];
        }
    }
    EXPECT_EQ(toEuler(fromEuler({90, 30, 20})).z, 0.0f);
    EXPECT_EQ(toEuler(quatIdentity()), vecZero());
    // A quaternion of length zero gives zero angles instead of NaN, and the next line shows that a
    // length other than 1 does not change the result.
    EXPECT_EQ(toEuler(Quat(0, 0, 0, 0)), vecZero());
    EXPECT_TRUE(near(toEuler(Quat(2, 0, 0, 0) * fromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f));
}

TEST(MathRotation, LookRotation) {
    const float r2 = std::sqrt(0.5f);
    struct Case {
        Vec3 forward, up, wantForward, wantUp;
    };
    // Forward is met exactly, while up is only a hint from which the part along forward is
    // removed. For forward (0, 1, 1) and up (0, 1, 0) this leaves (0, 0.5, -0.5), or (0, r2, -r2)
    // at unit length. Input lengths do not matter. With up parallel to forward or zero, the turn
    // from +z decides; for straight back that turn has no single axis, and the table fixes the one
    // that keeps up.
    const std::vector<Case> cases = {
        {vecForward(), vecUp(), vecForward(), vecUp()},
        {vecRight(), vecUp(), vecRight(), vecUp()},
        {kBack, vecUp(), kBack, vecUp()},
        {{0, 0, 5}, {0, 3, 0}, vecForward(), vecUp()},
        {vecForward(), vecRight(), vecForward(), vecRight()},
        {vecForward(), {1, 1, 0}, vecForward(), {r2, r2, 0}},
        {{1, 0, 1}, vecUp(), {r2, 0, r2}, vecUp()},
        {{0, 1, 1}, vecUp(), {0, r2, r2}, {0, r2, -r2}},
        {vecForward(), {0, 1, 1}, vecForward(), vecUp()},
        // up parallel to forward: shortest turn from +z
        {vecUp(), vecUp(), vecUp(), kBack},
        {kDown, vecUp(), kDown, vecForward()},
        {vecRight(), vecRight(), vecRight(), vecUp()},
        {kBack, vecForward(), kBack, vecUp()},
        {vecRight(), vecZero(), vecRight(), vecUp()},
    };
    for (const Case& c : cases) {
        const Quat q = lookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        EXPECT_TRUE(near(rotate(q, vecForward()), c.wantForward))
            << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ")";
        EXPECT_TRUE(near(rotate(q, vecUp()), c.wantUp))
            << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ") up ("
            << c.up.x << ", " << c.up.y << ", " << c.up.z << ")";
    }
    EXPECT_TRUE(sameRotation(lookRotation(vecRight()), fromEuler({0, 90, 0})));
    EXPECT_TRUE(sameRotation(lookRotation(kDown), fromEuler({90, 0, 0})));
    // A direction carries no roll, so only a rotation with roll 0 can be recovered from it.
    EXPECT_TRUE(sameRotation(lookRotation(rotate(fromEuler({-25, 140, 0}), vecForward())),
                             fromEuler({-25, 140, 0})));
    EXPECT_EQ(lookRotation(vecZero()), quatIdentity());
}

TEST(MathRotation, AnglesBetween) {
    struct QCase {
        Quat a, b;
        float degrees;
    };
    const std::vector<QCase> qcases = {
        {quatIdentity(), fromEuler({0, 90, 0}), 90},
        {fromEuler({0, 10, 0}), fromEuler({0, 350, 0}), 20},
        {quatIdentity(), fromEuler({0, 180, 0}), 180},
        {quatIdentity(), -fromEuler({0, 30, 0}), 30},  // -q is the same rotation
        {fromEuler({0, 0, 40}), fromEuler({0, 0, 40}), 0},
        {quatIdentity(), fromEuler({0.01f, 0, 0}), 0.01f},
        {quatIdentity(), fromEuler({90, 90, 0}), 120},
    };
    // The 0.01 degree row rules out a plain arccosine in float: the cosine of half that angle is
    // about 1 - 4e-9, which rounds to 1 and would give 0. In the 120 row the quaternion's w is cos
    // 45 times cos 45, or 0.5, and twice its arccosine is 120.
    for (const QCase& c : qcases) EXPECT_NEAR(angleBetween(c.a, c.b), c.degrees, 1e-4f) << c.degrees;

    struct VCase {
        Vec3 a, b;
        float degrees;
    };
    const std::vector<VCase> vcases = {
        {vecForward(), vecRight(), 90},    {vecForward(), kBack, 180},
        {vecForward(), {0, 2, 2}, 45},     {{3, 0, 0}, {1, 0, 0}, 0},
        {vecZero(), kBack, 0},             {{-0.0f, 0, 0}, {-1, -1, -1}, 0},
        {{1, 1e-4f, 0}, {1, 0, 0}, 0.0057295779f},
    };
    // The last row asks the same of vectors at an even tighter tolerance. A zero vector has no
    // direction, and its angle is defined as 0.
    for (const VCase& c : vcases) EXPECT_NEAR(angleBetween(c.a, c.b), c.degrees, 1e-5f) << c.degrees;
}

TEST(MathRotation, SlerpAndRotateTowards) {
    const Quat a = fromEuler({0, 10, 0});
    const Quat b = fromEuler({0, 350, 0});
    // Yaw 10 and yaw 350 lie 20 degrees apart through 0, so the midpoint is no turn at all; the
    // long way would give 180. Factors outside 0 to 1 stop at the ends.
    EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), quatIdentity()));  // short way round
    EXPECT_TRUE(sameRotation(slerp(a, b, -3.0f), a));
    EXPECT_TRUE(sameRotation(slerp(a, b, 7.0f), b));
    EXPECT_TRUE(sameRotation(slerp(quatIdentity(), fromEuler({0, 0, 120}), 0.25f), fromEuler({0, 0, 30})));
    EXPECT_TRUE(sameRotation(slerp(quatIdentity(), fromEuler({0, 50, 0}), 0.2f), fromEuler({0, 10, 0})));
    EXPECT_TRUE(sameRotation(slerp(a, a, 0.5f), a));

    struct Case {
        Vec3 from, to;
        float maxDegrees;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 90, 0}, 30},  {{0, 0, 0}, {0, 90, 0}, 90},  {{0, 0, 0}, {0, 90, 0}, 500},
        {{0, 0, 0}, {0, 350, 0}, 5},  {{10, 20, 30}, {-40, 200, 5}, 12.5f},
        {{0, 0, 0}, {0, 179, 0}, 0.001f}, {{0, 0, 0}, {0, 45, 0}, 0}, {{0, 0, 0}, {0, 45, 0}, -10},
    };
    for (const Case& c : cases) {
        const Quat from = fromEuler(c.from), to = fromEuler(c.to);
        const float total = angleBetween(from, to);
        // A negative limit counts as 0 here and leaves the rotation where it is, unlike the scalar
        // moveTowards, which backs away from its target.
        const float step = std::clamp(c.maxDegrees, 0.0f, total);
        const Quat got = rotateTowards(from, to, c.maxDegrees);
        EXPECT_NEAR(angleBetween(from, got), step, 2e-4f) << c.maxDegrees;
        EXPECT_NEAR(angleBetween(got, to), total - step, 2e-4f) << c.maxDegrees;  // on the arc
    }
    EXPECT_TRUE(sameRotation(rotateTowards(quatIdentity(), b, 5), fromEuler({0, 355, 0})));
    // The limit is just over the 20 degrees between them, so the target itself must come back,
    // equal in each component.
    EXPECT_EQ(rotateTowards(a, b, 20.001f), b);  // arrives exactly
}

TEST(MathScalar, Helpers) {
    struct Case {
        float got, want;
    };
    // lerp from 1e8 to 0.1 must end on 0.1 exactly; adding the rounded difference to the start
    // would lose it. repeat(-1e-6, 360) must be 0, because 360 less so little rounds to 360, which
    // is out of range. lerpAngle does not wrap its result: halfway from 350 to 10 is 360. Equal
    // ends in inverseLerp and a length of 0 in repeat give 0 rather than a division by zero.
    const std::vector<Case> cases = {
        {clamp01(-0.5f), 0},          {clamp01(0.25f), 0.25f},       {clamp01(3), 1},
        {lerp(2, 6, 0.25f), 3},       {lerp(2, 6, -1), 2},           {lerp(2, 6, 2), 6},
        {lerp(1e8f, 0.1f, 1), 0.1f},  {inverseLerp(2, 6, 3), 0.25f}, {inverseLerp(6, 2, 3), 0.75f},
        {inverseLerp(2, 6, 9), 1},    {inverseLerp(2, 6, -9), 0},    {inverseLerp(4, 4, 4), 0},
        {repeat(725, 360), 5},        {repeat(-1, 360), 359},        {repeat(-720, 360), 0},
        {repeat(2.5f, 1), 0.5f},      {repeat(5, 0), 0},             {repeat(-1e-6f, 360), 0},
        {moveTowards(0, 10, 3), 3},   {moveTowards(0, -10, 3), -3},  {moveTowards(9, 10, 3), 10},
        {moveTowards(4, 4, 1), 4},    {moveTowards(0, 10, -2), -2},
        {lerpAngle(350, 10, 0.5f) - 360, 0}, {lerpAngle(10, 50, 0.5f), 30},
        {moveTowardsAngle(350, 10, 5), 355}, {moveTowardsAngle(350, 10, 30), 10},
        {moveTowardsAngle(10, 350, 5), 5},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << "case " << i;

    EXPECT_TRUE(approxEqual(1.0f, 1.000001f));
    EXPECT_FALSE(approxEqual(1.0f, 1.0001f));
    // The gap of 1 is one part in a million here, the same proportion as in the first check above.
    EXPECT_TRUE(approxEqual(1e6f, 1e6f + 1.0f));  // relative at large magnitudes
    EXPECT_FALSE(approxEqual(0.0f, 1e-4f));
    EXPECT_TRUE(approxEqual(0.0f, 0.1f, 0.2f));
    EXPECT_TRUE(approxEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(approxEqual(Vec3(1, 2, 3), Vec3(1, 2.01f, 3)));

    for (float r : {repeat(-1e-6f, 360), repeat(-1e-30f, 1), repeat(1e9f + 7, 360), repeat(-3.0f, 3)}) {
        EXPECT_GE(r, 0.0f);
        // The lengths are not carried along, so a result above 1 is held to 360 and the others to
        // 1. A tiny negative input that rounded up to the length 1 would still fail, as 1 is not
        // below 1.
        EXPECT_LT(r, r > 1 ? 360.0f : 1.0f);
    }
}

TEST(MathScalar, DeltaAngle) {
    struct Case {
        float current, target, want;
    };
    // The result lies above -180 and up to 180, so an exact half turn is +180 in either direction.
    // From 1000 to -1000 is -2000, and six full turns added make 160.
    const std::vector<Case> cases = {
        {0, 90, 90},      {0, 270, -90},   {0, 180, 180},    {180, 0, 180},   {0, -180, 180},
        {0, 540, 180},    {10, 350, -20},  {350, 10, 20},    {-720, 45, 45},  {0, 181, -179},
        {0, 179.5f, 179.5f}, {0, 360, 0},  {0, -0.5f, -0.5f}, {0, -1e-6f, 0}, {1000, -1000, 160},
    };
    for (const Case& c : cases) {
        const float d = deltaAngle(c.current, c.target);
        EXPECT_NEAR(d, c.want, 1e-4f) << c.current << " -> " << c.target;
        EXPECT_GT(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
}

TEST(MathVector, Helpers) {
    struct Case {
        Vec3 got, want;
    };
    // Moving 2 along (3, 4, 0), which is 5 long, covers two fifths of it: (1.2, 1.6, 0). Plane
    // normals and rotation axes need not be unit length. A zero normal leaves the vector alone, a
    // zero axis gives no turn, and a vector too short to normalize becomes zero.
    const std::vector<Case> cases = {
        {lerp(Vec3(0, 0, 0), Vec3(4, 8, -4), 0.25f), {1, 2, -1}},
        {lerp(Vec3(0, 0, 0), Vec3(4, 8, -4), 5), {4, 8, -4}},
        {lerp(Vec3(1e8f), Vec3(0.1f), 1), Vec3(0.1f)},
        {moveTowards(Vec3(0, 0, 0), Vec3(3, 4, 0), 2), {1.2f, 1.6f, 0}},
        {moveTowards(Vec3(0, 0, 0), Vec3(3, 4, 0), 5), {3, 4, 0}},
        {moveTowards(Vec3(1, 1, 1), Vec3(1, 1, 1), 0), {1, 1, 1}},
        {projectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}},
        {projectOnPlane({1, 1, 0}, {1, 1, 0}), {0, 0, 0}},
        {projectOnPlane({1, 2, 3}, vecZero()), {1, 2, 3}},
        {normalizedOrZero({0, 0, -7}), kBack},
        {normalizedOrZero({1e-8f, 0, 0}), vecZero()},
        {normalizedOrZero(vecZero()), vecZero()},
        {rotate(angleAxis(90, {0, 2, 0}), vecForward()), vecRight()},
        {rotate(angleAxis(90, vecZero()), vecForward()), vecForward()},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(near(cases[i].got, cases[i].want, 1e-6f)) << "case " << i;
    EXPECT_FLOAT_EQ(distance({1, 2, 3}, {4, 6, 3}), 5);

    // The first colour leaves alpha out and gets 1, so halfway to alpha 0 is 0.5.
    const Color c = lerp(Color{1, 0, 0}, Color{0, 0, 1, 0}, 0.5f);
    EXPECT_EQ(c, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(Color{}.a, 1.0f);
}

TEST(MathVector, MoveTowardsNeverOvershoots) {
    for (float step : {0.3f, 1.0f, 7.0f, 100.0f}) {
        float x = -5;
        Vec3 p(-5, 2, 9);
        const Vec3 goal(4, -1, 0.5f);
        // Even the smallest step, 0.3, covers the 17.5 units in 59 rounds. The remaining rounds
        // show that the value stays put once it has arrived, and the final checks ask for exact
        // equality.
        for (int i = 0; i < 200; ++i) {
            const float prevX = x;
            const Vec3 prevP = p;
            x = moveTowards(x, 12.5f, step);
            p = moveTowards(p, goal, step);
            EXPECT_LE(x, 12.5f);
            EXPECT_LE(x - prevX, step + 1e-5f);
            EXPECT_LE(distance(prevP, p), step + 1e-4f);
            EXPECT_LE(distance(p, goal), distance(prevP, goal));
        }
        EXPECT_EQ(x, 12.5f);
        EXPECT_EQ(p, goal);
    }
}

TEST(MathSpring, SmoothDamp) {
    struct Case {
        float start, target, velocity, smoothTime, dt;
    };
    const std::vector<Case> cases = {
        {0, 10, 0, 0.3f, 1 / 60.0f},    {0, 10, 0, 0.3f, 0.25f},  {5, -3, 0, 1.0f, 1 / 30.0f},
        {0, 1, 100, 0.5f, 0.1f},        // fast start would fly past
        {0, 1, 0, 0, 1 / 60.0f},        // smoothTime clamped, not divided by zero
        {0, 1, 0, 0.05f, 2.0f},         // huge step
        {-2, 2, -5, 0.2f, 1 / 60.0f},   // initially moving away
    };
    for (const Case& c : cases) {
        float x = c.start, v = c.velocity;
        // The vector form runs alongside the scalar one with its own velocity. Both velocities are
        // read and updated by each call, so they must be carried from step to step.
        Vec3 p(c.start, 0, 0), pv(c.velocity, 0, 0);
        const Vec3 goal(c.target, 0, 0);
        // Makes one comparison serve both directions: the signed distance past the target must
        // stay at or below 0, with no tolerance.
        const float sign = c.target > c.start ? 1.0f : -1.0f;
        for (int i = 0; i < 2000; ++i) {
            x = smoothDamp(x, c.target, v, c.smoothTime, c.dt);
            p = smoothDamp(p, goal, pv, c.smoothTime, c.dt);
            ASSERT_LE(sign * (x - c.target), 0.0f) << "overshot at step " << i;
            ASSERT_LE(sign * (p.x - goal.x), 0.0f) << "vec overshot at step " << i;
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(v));
        }
        EXPECT_NEAR(x, c.target, 1e-4f);
        EXPECT_TRUE(near(p, goal));
    }

    // Speed is capped, yet really approaches the cap.
    const float maxSpeed = 5, dt = 1 / 60.0f;
    float x = 0, v = 0, top = 0;
    Vec3 p(0), pv(0);
    // This goal is 1000 units away. At no more than 5 units per second, ten seconds cover at most
    // 50, so the whole run stays far from the target and the cap decides the speed.
    const Vec3 far(600, 0, 800);
    for (int i = 0; i < 600; ++i) {
        const float prevX = x;
        const Vec3 prevP = p;
        x = smoothDamp(x, 1000, v, 0.3f, dt, maxSpeed);
        p = smoothDamp(p, far, pv, 0.3f, dt, maxSpeed);
        EXPECT_LE((x - prevX) / dt, maxSpeed * 1.001f);
        EXPECT_LE(distance(prevP, p) / dt, maxSpeed * 1.001f);
        top = std::max(top, (x - prevX) / dt);
    }
    // Without this lower bound, a function that hardly moved would pass the speed limit checks
    // above.
    EXPECT_GT(top, maxSpeed * 0.95f);
    EXPECT_NEAR(glm::length(pv), maxSpeed, maxSpeed * 0.05f);
    // The cap has to shorten the velocity as a whole. Capping x and z separately would make them
    // equal and bend the path away from the goal.
    EXPECT_TRUE(near(normalizedOrZero(pv), normalizedOrZero(far)));

    // No time passing changes nothing.
    float still = 3, sv = 2;
    // Zero and negative time leave both position and velocity as they were. Working the velocity
    // out by dividing by such a dt would give infinity or a reversed sign.
    for (float dt0 : {0.0f, -0.1f}) {
        EXPECT_EQ(smoothDamp(still, 7, sv, 0.3f, dt0), 3);
        EXPECT_EQ(sv, 2);
    }
}

}  // namespace
}  // namespace lompat
